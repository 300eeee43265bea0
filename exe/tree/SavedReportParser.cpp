#include "SavedReportParser.h"

#include "ComponentTypes.h"

#include <cstdlib>

namespace SavedReportParser
{
void ParseHeading(const CString& html, SavedReportRecord& record)
{
    const int start = html.Find("<H3>");
    if (start < 0)
        return;
    const int end = html.Find("<BR>", start + 4);
    if (end < 0)
        return;
    const CString heading = html.Mid(start + 4, end - start - 4);
    const int open = heading.Find('(');
    if (open < 0)
    {
        const CString code = GetComponentCodeFromName(heading);
        if (!code.IsEmpty())
        {
            record.m_strTitle = heading;
            record.m_strComponentCode = code;
        }
        return;
    }
    const int close = heading.Find(')');
    if (close < 0)
        return;
    record.m_strTitle = heading.Left(open);
    record.m_strComponentCode = heading.Mid(open + 1, 2);
    const CString systemPart = heading.Mid(close + 1);
    const int comma = systemPart.Find(", ");
    if (comma < 0)
        return;
    record.m_strSystem = systemPart.Left(comma);
    const CString rest = systemPart.Mid(comma + 2);
    const int blank = rest.Find(' ');
    if (blank < 0)
        return;
    record.m_strLibrary = rest.Left(blank);
    CString collections = rest.Mid(blank + 1);
    collections.Remove('(');
    collections.Remove(')');
    record.m_strCollections = collections;
}

std::vector<Section> ScanSections(const CString& html)
{
    std::vector<Section> sections;
    int at = 0;
    while (at < html.GetLength())
    {
        const int bold = html.Find("<B>", at);
        if (bold < 0)
            break;
        const int boldEnd = html.Find("</B>", bold + 3);
        if (boldEnd < 0)
            break;
        const CString text = html.Mid(bold + 3, boldEnd - bold - 3);
        at = boldEnd + 4;
        const int blank = text.Find(' ');
        if (blank < 0)
            continue;
        CString number = text.Left(blank);
        number.Remove('\n');
        const int index = std::atoi(number.GetString());
        if (index == 0)
            continue;
        Section section;
        section.index = index;
        section.description = text.Mid(blank + 1);
        const int nextBold = html.Find("<B>", at);
        const CString part = nextBold < 0 ? html.Mid(at) : html.Mid(at, nextBold - at);
        if (part.Find("<img") >= 0)
        {
            section.hasImage = true;
            const int source = part.Find("<img src");
            const int close = source < 0 ? -1 : part.Find("><BR>", source);
            // Without the usual markup the whole part stands for the name.
            section.screenshot = close < 0 ? part : part.Mid(source + 10, close - 1 - (source + 10));
        }
        sections.push_back(section);
    }
    return sections;
}

bool MatchesFilter(const SavedReportRecord& record, const CString& filter)
{
    if (filter.IsEmpty())
        return true;
    CString underscored = filter;
    underscored.Replace(" ", "_");
    for (CString field : {record.m_strFileName, record.m_strSystem, record.m_strLibrary, record.m_strCollections})
    {
        field.MakeUpper();
        if (field.Find(filter) >= 0 || field.Find(underscored) >= 0)
            return true;
    }
    return record.m_strComponentCode == filter;
}
} // namespace SavedReportParser
