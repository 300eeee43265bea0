#include "StatementText.h"

#include "SqlTokenizer.h"

#include <atomic>

namespace
{
std::atomic<std::uint64_t> g_queryCounter{0};

void Append(CParsedStatement& record, QString& cleaned, QChar character, int source)
{
    record.m_vecTextToCleaned[static_cast<size_t>(source)] = static_cast<int>(cleaned.size());
    record.m_vecCleanedToText.push_back(source);
    cleaned.append(character);
}

// Copies the span with every CR, LF or CR LF made one line feed.
void CopyNormalised(CParsedStatement& record, QString& cleaned, const QString& text, int start, int length)
{
    for (int i = start; i < start + length; ++i)
    {
        const QChar c = text.at(i);
        if (c == '\r')
        {
            Append(record, cleaned, '\n', i);
            if (i + 1 < start + length && text.at(i + 1) == '\n')
                ++i;
        }
        else
            Append(record, cleaned, c, i);
    }
}
} // namespace

std::uint64_t CStatementText::NextQueryNumber()
{
    std::uint64_t current = g_queryCounter.load();
    while (!g_queryCounter.compare_exchange_weak(current, current + 1))
    {
    }
    return current + 1;
}

CParsedStatement CStatementText::Prepare(const CString& text, bool host)
{
    CParsedStatement record;
    record.m_strPrepared = text;
    if (!host)
    {
        record.m_strCleaned = text;
        return record;
    }
    const QString& source = text.Q();
    record.m_vecTextToCleaned.assign(static_cast<size_t>(source.size()), -1);
    QString cleaned;
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(text))
    {
        switch (span.kind)
        {
        case CSqlTokenizer::Kind::LineComment:
        {
            // The comment and its line end become one line feed; a CR that the comment
            // span holds is its line end, and the LF after it joins it.
            const int end = span.start + span.length;
            if (span.length > 0 && source.at(end - 1) == '\r')
            {
                Append(record, cleaned, '\n', end - 1);
                if (end < source.size() && source.at(end) == '\n')
                {
                    // Skipped by the code span that follows: mark it here.
                    record.m_vecTextToCleaned[static_cast<size_t>(end)] = -2;
                }
            }
            break;
        }
        case CSqlTokenizer::Kind::BlockComment:
            break;
        default:
        {
            int start = span.start;
            int length = span.length;
            if (length > 0 && record.m_vecTextToCleaned[static_cast<size_t>(start)] == -2)
            {
                record.m_vecTextToCleaned[static_cast<size_t>(start)] = -1;
                ++start;
                --length;
            }
            CopyNormalised(record, cleaned, source, start, length);
            break;
        }
        }
    }
    record.m_strCleaned = CString(cleaned);

    const std::uint64_t number = NextQueryNumber();
    CString upper = record.m_strCleaned;
    upper.MakeUpper();
    if (upper.Find("IFS_WRITE") >= 0)
    {
        record.m_bWrapAllowed = 0;
        return record;
    }
    CString head = upper;
    head.TrimLeft();
    if (head.Left(4) == "EXEC" || head.Left(4) == "CALL")
    {
        record.m_strPrepared = CString::Formatted("WITH QUERY_%llu AS (\r\n%s\r\n)\r\nSELECT * FROM QUERY_%llu",
                                                  static_cast<unsigned long long>(number), record.m_strCleaned,
                                                  static_cast<unsigned long long>(number));
        return record;
    }
    const int with = upper.Find("WITH");
    if (with < 0)
    {
        record.m_strPrepared =
            CString::Formatted("WITH QUERY_%llu AS (SELECT 1 FROM syskvd/sysdummy1)\r\n%s",
                               static_cast<unsigned long long>(number), record.m_strCleaned);
        return record;
    }
    int select = upper.Find("SELECT");
    if (select <= with)
        select = with + 4;
    record.m_strPrepared = record.m_strCleaned.Left(select) +
                           CString::Formatted("QUERY_%llu AS (SELECT 1 FROM syskvd/sysdummy1),\r\n",
                                              static_cast<unsigned long long>(number)) +
                           record.m_strCleaned.Mid(select);
    return record;
}

CString CStatementText::Shorten(const CString& text)
{
    if (text.GetLength() <= 200)
        return text;
    return text.Left(100) + "..." + text.Right(100);
}
