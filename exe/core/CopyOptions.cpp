#include "CopyOptions.h"

#include "ClipboardFormats.h"
#include "ResourceIds.h"

CCopyOptions::CCopyOptions()
    : m_nClipboardFormat(CF_TEXT), m_nHTMLFormat(RegisterClipboardFormat(kHtmlClipboardFormatName)),
      m_nRTFFormat(RegisterClipboardFormat(kRtfClipboardFormatName))
{
}

BOOL CCopyOptions::IsHTML() const { return m_nClipboardFormat == m_nHTMLFormat; }

BOOL CCopyOptions::IsRTF() const { return m_nClipboardFormat == m_nRTFFormat; }

BOOL CCopyOptions::IsCSV() const
{
    CString csvName;
    csvName.LoadString(IDS_FORMAT_CSV);
    return m_nClipboardFormat == CF_TEXT && !m_strFormatName.IsEmpty() && m_strFormatName == csvName;
}
