#pragma once
// How rows and cells are written when a list, tree, dialog or member is copied or
// exported: the clipboard format, the markup around headings, rows and cells, and
// whether quotes, headings and line breaks are kept. Filled for a chosen format by
// CVantrelPreferences::GetOutputFormat.
#include "CString.h"

class CCopyOptions
{
public:
    CCopyOptions();

    // The clipboard format is the registered HTML format.
    BOOL IsHTML() const;
    // The clipboard format is the registered rich-text format.
    BOOL IsRTF() const;
    // Plain text under the comma-separated format's display name.
    BOOL IsCSV() const;

    CString m_strFormatName;
    CString m_strFormatCode;
    UINT m_nClipboardFormat;
    UINT m_nHTMLFormat;
    UINT m_nRTFFormat;
    int m_nFontSize = 10;
    CString m_strDocumentStart;
    CString m_strDocumentEnd;
    CString m_strHeadingStart;
    CString m_strHeadingEnd;
    CString m_strRowStart;
    CString m_strRowEnd;
    CString m_strCellStart;
    CString m_strCellEnd;
    CString m_strTableCellDefinition; // "<<POSITION>>" is the cell's right edge
    CString m_strSpare;
    CString m_strTableRowStart;
    CString m_strTableRowEnd;
    CString m_strTableCellStart;
    CString m_strTableCellEnd;
    int m_nMode = 2;
    BOOL m_bQuotes = FALSE;
    BOOL m_bHeadings = TRUE;
    BOOL m_bMultilines = FALSE;
};

inline constexpr const char* kHtmlClipboardFormatName = "HTML Format";
inline constexpr const char* kRtfClipboardFormatName = "Rich Text Format";
