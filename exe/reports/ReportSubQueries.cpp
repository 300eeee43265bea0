#include "ReportSubQueries.h"

namespace
{
// Every "--" comment of the text up to its line feed, joined.
CString JoinedComments(const CString& sql)
{
    CString comments;
    for (int at = sql.Find("--"); at >= 0;)
    {
        const int end = sql.Find('\n', at);
        if (end < 0)
            break;
        comments += sql.Mid(at, end - at);
        at = sql.Find("--", end);
    }
    comments.Trim();
    return comments;
}
} // namespace

std::vector<CSubQueryBlock> CollectSubQueryBlocks(const CString& sql)
{
    std::vector<CSubQueryBlock> blocks;
    const CString comments = JoinedComments(sql);
    for (int number = 0; number < 100; ++number)
    {
        const CString marker = CString::Formatted("--%02d--", number);
        const int header = sql.Find(marker + "HEADER");
        if (header < 0)
            break;
        const int statement = sql.Find("--", header + 12);
        const int end = sql.Find(marker + "END");
        if (end < 0)
            break;
        if (statement < 0)
            continue;
        CString caption = sql.Mid(header + 12, statement - header - 12);
        caption.Trim();
        if (caption.IsEmpty())
            continue;
        CSubQueryBlock block;
        block.m_iNumber = number;
        block.m_strMarker = sql.Mid(header, 6);
        block.m_strCaption = caption;
        block.m_strSQL = comments + "\r\n" + (end > statement + 6 ? sql.Mid(statement + 6, end - statement - 6) : CString());
        blocks.push_back(block);
    }
    return blocks;
}
