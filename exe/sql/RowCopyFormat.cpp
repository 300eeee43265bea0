#include "RowCopyFormat.h"

#include "CopyOptions.h"
#include "HtmlHelpers.h"
#include "TextHelpers.h"

namespace
{
CString WithLineBreak(const CString& end)
{
    return end.Right(1) == "\n" ? end : end + "\r\n";
}

void BlankLineBreaks(CString& value)
{
    value.Replace("\r\n", " ");
    value.Replace("\r", " ");
    value.Replace("\n", " ");
}
} // namespace

CRowCopyFormat::CRowCopyFormat()
{
    m_strValueSeparator = "\t";
}

CRowCopyFormat::CRowCopyFormat(const CCopyOptions& options)
{
    const CString code = options.m_strFormatCode;
    m_kind = code == "CSV" ? Kind::CSV : code == "HTML" ? Kind::HTML : code == "TXT" ? Kind::Text : Kind::Other;
    m_bHeaderWanted = options.m_bHeadings;
    m_bCommasToBlanks = m_kind == Kind::CSV;
    m_strRowPrefix = options.m_strRowStart;
    m_strValuePrefix = options.m_strCellStart;
    m_strValueSeparator = options.m_strCellEnd;
    // Markup that opens a value also closes it after the last one; a bare end markup
    // only separates values. Each row gets its own line in the file.
    const CString rowEnd = WithLineBreak(options.m_strRowEnd);
    m_strLineEnd = options.m_strCellStart.IsEmpty() ? rowEnd : options.m_strCellEnd + rowEnd;
    m_strHeadingPrefix = options.m_strHeadingStart;
    m_strHeadingSeparator = options.m_strHeadingEnd;
    m_strHeadingLineEnd = options.m_strHeadingStart.IsEmpty() ? rowEnd : options.m_strHeadingEnd + rowEnd;
    m_strHeaderPrefix = options.m_strDocumentStart;
    m_strTrailer = options.m_strDocumentEnd;
    if (m_kind == Kind::HTML)
    {
        m_strHeaderPrefix += GetHTMLTableTag(TRUE, FALSE, TRUE, FALSE) + "\r\n";
        m_strTrailer = GetHTMLTableTag(FALSE, FALSE, TRUE, FALSE) + "\r\n" + m_strTrailer;
    }
}

CString CRowCopyFormat::CleanValue(const CString& value) const
{
    CString cleaned = value;
    switch (m_kind)
    {
    case Kind::CSV:
        BlankLineBreaks(cleaned);
        break;
    case Kind::Text:
        cleaned.Replace("\t", " ");
        BlankLineBreaks(cleaned);
        break;
    case Kind::HTML:
        ConvertHtmlEntities(cleaned, true);
        cleaned.Replace("\r", "<br>");
        cleaned.Replace("\n", "<br>");
        break;
    case Kind::Other:
        break;
    }
    if (m_bCommasToBlanks)
        cleaned.Replace(",", " ");
    return cleaned;
}

void CRowCopyFormat::AppendValue(CString& line, const CString& value, bool last) const
{
    line += m_strValuePrefix;
    line += CleanValue(value);
    line += last ? m_strLineEnd : m_strValueSeparator;
}

void CRowCopyFormat::AppendHeading(CString& line, const CString& caption, bool last) const
{
    line += m_strHeadingPrefix;
    line += CleanValue(caption);
    line += last ? m_strHeadingLineEnd : m_strHeadingSeparator;
}

CString CRowCopyFormat::FormatRow(const std::vector<CString>& values) const
{
    CString line = m_strRowPrefix;
    for (size_t i = 0; i < values.size(); ++i)
        AppendValue(line, values[i], i + 1 == values.size());
    return line;
}

CString CRowCopyFormat::FormatHeader(const std::vector<CString>& captions) const
{
    CString line = m_strRowPrefix;
    for (size_t i = 0; i < captions.size(); ++i)
        AppendHeading(line, captions[i], i + 1 == captions.size());
    return line;
}
