#pragma once
// How rows and cells are written when the installer copies or exports a list: the
// clipboard format, the markup around the document, headings, rows and cells, and
// whether quotes, headings and line breaks are kept. CVantrelPreferences::GetOutputFormat
// fills it for a format's display name.
#include "CString.h"
#include "Win32Types.h"

struct CCopyOptions
{
    CString m_strFormatName;
    CString m_strFormatCode; // CSV, HTML, RTF, TXT
    UINT m_nClipboardFormat = 0;
    int m_nFontSize = 0;
    CString m_strDocumentStart;
    CString m_strDocumentEnd;
    CString m_strHeadingStart;
    CString m_strHeadingEnd;
    CString m_strRowStart;
    CString m_strRowEnd;
    CString m_strCellStart;
    CString m_strCellEnd;
    BOOL m_bQuotes = FALSE;
    BOOL m_bHeadings = TRUE;
    BOOL m_bMultilines = TRUE;
};
