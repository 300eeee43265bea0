#include "RowCopyFormat.h"

#include "CopyOptions.h"
#include "HtmlHelpers.h"

#include <algorithm>

namespace
{
constexpr const char* kPositionMark = "<<POSITION>>";
constexpr int kTwipsPerInch = 1440;

CString EscapeHtmlCell(CString text)
{
    // "&" first, so that the entities it makes stay as they are.
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    return text;
}

CString LineBreaksTo(CString text, const char* with)
{
    text.Replace("\r\n", with);
    text.Replace("\n", with);
    text.Replace("\r", with);
    return text;
}
} // namespace

CRowCopyFormat::CRowCopyFormat() = default;

CRowCopyFormat::CRowCopyFormat(const CCopyOptions& options)
{
    const CString code = options.m_strFormatCode;
    m_kind = code == "CSV"    ? Kind::CSV
             : code == "HTML" ? Kind::HTML
             : code == "RTF"  ? Kind::RTF
             : code == "TXT"  ? Kind::Text
                              : Kind::Other;
    m_strFormatName = options.m_strFormatName;
    m_bHeaderWanted = options.m_bHeadings;
    m_bQuotes = options.m_bQuotes;
    m_bMultilines = options.m_bMultilines;
    if (m_kind == Kind::RTF)
    {
        m_strRowStart = options.m_strTableRowStart;
        m_strRowEnd = options.m_strTableRowEnd;
        m_strCellStart = options.m_strTableCellStart;
        m_strCellEnd = options.m_strTableCellEnd;
        m_strHeadingStart = options.m_strTableCellStart + "\\b ";
        m_strHeadingEnd = " \\b0 " + options.m_strTableCellEnd;
        m_strCellDefinition = options.m_strTableCellDefinition;
    }
    else
    {
        m_strRowStart = options.m_strRowStart;
        m_strRowEnd = options.m_strRowEnd;
        m_strCellStart = options.m_strCellStart;
        m_strCellEnd = options.m_strCellEnd;
        m_strHeadingStart = options.m_strHeadingStart;
        m_strHeadingEnd = options.m_strHeadingEnd;
    }
    m_strHeaderPrefix = options.m_strDocumentStart;
    m_strTrailer = options.m_strDocumentEnd;
    if (m_kind == Kind::HTML)
    {
        m_strHeaderPrefix += GetHTMLTableTag(TRUE, FALSE, TRUE, FALSE) + "\r\n";
        m_strTrailer = GetHTMLTableTag(FALSE, FALSE, TRUE, FALSE) + "\r\n" + m_strTrailer;
    }
}

void CRowCopyFormat::SetColumns(std::vector<Column> columns, int pixelsPerInch)
{
    m_vecColumns = std::move(columns);
    m_bHasColumns = true;
    m_nPixelsPerInch = pixelsPerInch > 0 ? pixelsPerInch : 96;
}

bool CRowCopyFormat::IsShown(int column) const
{
    if (!m_bHasColumns)
        return column >= 0;
    return column >= 0 && column < GetColumnCount() && m_vecColumns[static_cast<size_t>(column)].width > 0;
}

bool CRowCopyFormat::IsNumeric(int column) const
{
    return column >= 0 && column < GetColumnCount() && m_vecColumns[static_cast<size_t>(column)].numeric;
}

int CRowCopyFormat::RangeEnd(int first, int last, int cells, CString* borders) const
{
    const int count = m_bHasColumns ? GetColumnCount() : cells;
    if (last < 0 || last >= count)
        last = count - 1;
    if (m_kind != Kind::RTF || m_strCellDefinition.IsEmpty())
        return last;
    long edge = 0;
    for (int column = first; column <= last; ++column)
    {
        if (!IsShown(column))
            continue;
        CString border = m_strCellDefinition;
        if (border.Find(kPositionMark) >= 0)
        {
            const int width = column < GetColumnCount() ? m_vecColumns[static_cast<size_t>(column)].width : 0;
            edge += static_cast<long>(width) * kTwipsPerInch / m_nPixelsPerInch;
            border.Replace(kPositionMark, CString::Formatted("%ld", edge));
        }
        if (borders)
            *borders += border;
        if (edge > kMaxRtfTwips)
            return column;
    }
    return last;
}

CString CRowCopyFormat::CleanValue(const CString& value, bool severalColumns) const
{
    CString cleaned = value;
    if (m_kind == Kind::HTML)
        cleaned = EscapeHtmlCell(cleaned);
    if (severalColumns)
    {
        if (m_strFormatName.Find("csv") >= 0 || m_kind == Kind::CSV)
        {
            cleaned.Replace(",", " ");
            cleaned = LineBreaksTo(cleaned, " ");
        }
        else if (m_strFormatName.Find("Tab") >= 0)
        {
            // A line break would end the row early, and removing it would join words.
            cleaned.Replace("\t", " ");
            cleaned = LineBreaksTo(cleaned, " ");
        }
    }
    if (m_bCommasToBlanks)
        cleaned.Replace(",", " ");
    return cleaned;
}

CString CRowCopyFormat::Finish(CString line) const
{
    // A value holding the row end would end the line early.
    if (!m_strRowEnd.IsEmpty())
        line.Replace(m_strRowEnd, "");
    return line + m_strRowEnd;
}

CString CRowCopyFormat::BuildRow(const std::vector<CString>& cells, int first, int last, bool single) const
{
    first = std::max(first, 0);
    const int cellCount = static_cast<int>(cells.size());
    CString borders;
    last = RangeEnd(first, last, cellCount, single ? nullptr : &borders);
    const auto cellAt = [&cells, cellCount](int column)
    { return column < cellCount ? cells[static_cast<size_t>(column)] : CString(); };
    if (single)
        return IsShown(first) ? cellAt(first) : CString();
    const bool several = last > first;
    CString line = m_strRowStart + borders;
    bool anyText = false;
    for (int column = first; column <= last; ++column)
    {
        if (!IsShown(column))
            continue;
        const CString value = cellAt(column);
        anyText = anyText || !value.IsEmpty();
        CString cleaned = CleanValue(value, several);
        if (m_kind == Kind::CSV && m_bQuotes && !IsNumeric(column))
            cleaned = "'" + cleaned + "'";
        line += m_strCellStart;
        line += cleaned;
        line += m_strCellEnd;
    }
    if (m_bSkipEmptyRows && !anyText)
        return CString();
    return Finish(line);
}

CString CRowCopyFormat::BuildHeading(const std::vector<CString>& captions, int first, int last) const
{
    first = std::max(first, 0);
    const int captionCount = static_cast<int>(captions.size());
    CString borders;
    last = RangeEnd(first, last, captionCount, &borders);
    CString lines[kMaxHeadingLines];
    for (CString& line : lines)
        line = m_strRowStart;
    lines[0] += borders;
    const CString emptyCell = m_strHeadingStart + m_strHeadingEnd;
    int used = 1;
    for (int column = first; column <= last; ++column)
    {
        if (!IsShown(column))
            continue;
        CString caption = column < captionCount ? captions[static_cast<size_t>(column)].Left(kMaxCaptionChars) : "";
        if (m_kind == Kind::CSV || m_strFormatName.Find("csv") >= 0)
            caption.Replace(",", " ");
        else if (last > first && m_strFormatName.Find("Tab") >= 0)
            caption.Replace("\t", " ");
        if (m_kind == Kind::HTML)
            caption = LineBreaksTo(EscapeHtmlCell(caption), "<BR>");
        const bool split = m_bMultilines && m_kind != Kind::HTML && m_kind != Kind::RTF && caption.Find("\n") >= 0;
        if (!split)
        {
            lines[0] += m_strHeadingStart + LineBreaksTo(caption, " ") + m_strHeadingEnd;
            for (int k = 1; k < kMaxHeadingLines; ++k)
                lines[k] += emptyCell;
            continue;
        }
        // Up to four parts at the first three line breaks; the last keeps any further ones.
        caption.Remove('\r');
        int part = 0;
        for (; part < kMaxHeadingLines; ++part)
        {
            const int at = part + 1 < kMaxHeadingLines ? caption.Find("\n") : -1;
            const CString piece = at >= 0 ? caption.Left(at) : caption;
            lines[part] += m_strHeadingStart + piece + m_strHeadingEnd;
            if (at < 0)
            {
                ++part;
                break;
            }
            caption = caption.Mid(at + 1);
        }
        used = std::max(used, part);
        for (int k = part; k < kMaxHeadingLines; ++k)
            lines[k] += emptyCell;
    }
    CString text;
    for (int k = 0; k < used; ++k)
        text += Finish(lines[k]);
    return text;
}
