#include "StatementClauses.h"

#include "HostNames.h"
#include "SqlTokenizer.h"

#include <QtCore/QRegularExpression>

#include <climits>

namespace
{
bool IsClauseWordChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('$') || ch == QLatin1Char('#') ||
           ch == QLatin1Char('@');
}

bool ClauseKeywordAt(const QString& mask, int at, const char* keyword)
{
    const QString word = QString::fromLatin1(keyword);
    if (at < 0 || at + word.size() > mask.size() || mask.mid(at, word.size()) != word)
        return false;
    const bool before = at == 0 || !IsClauseWordChar(mask.at(at - 1));
    const int end = at + static_cast<int>(word.size());
    const bool after = end >= mask.size() || !IsClauseWordChar(mask.at(end));
    return before && after;
}

// The start of the word after the one at `at` of the given length.
int NextClauseWord(const QString& mask, int at, int length)
{
    int next = at + length;
    while (next < mask.size() && mask.at(next).isSpace())
        ++next;
    return next;
}

bool IsolationClauseAt(const QString& mask, int at)
{
    if (!ClauseKeywordAt(mask, at, "WITH"))
        return false;
    const int next = NextClauseWord(mask, at, 4);
    for (const char* level : {"UR", "CS", "RS", "RR", "NC"})
        if (ClauseKeywordAt(mask, next, level))
            return true;
    return false;
}

bool ReadOrFetchOnlyAt(const QString& mask, int at)
{
    if (!ClauseKeywordAt(mask, at, "FOR"))
        return false;
    const int next = NextClauseWord(mask, at, 3);
    return ClauseKeywordAt(mask, next, "READ") || ClauseKeywordAt(mask, next, "FETCH");
}
} // namespace

QString StatementCodeMask(const CString& sql)
{
    QString mask(sql.GetLength(), QLatin1Char(' '));
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(sql))
    {
        if (span.kind == CSqlTokenizer::Kind::Code)
            mask.replace(span.start, span.length, sql.Q().mid(span.start, span.length).toUpper());
    }
    return mask;
}

CStatementClauses ScanStatementClauses(const CString& sql)
{
    CStatementClauses clauses;
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(sql))
        if (!span.terminated)
            clauses.bTerminated = false;
    const QString mask = StatementCodeMask(sql);
    const QString& text = sql.Q();
    static const QRegularExpression fetchFirst(QStringLiteral("\\bFETCH\\s+FIRST\\b"));
    clauses.bFetchFirst = fetchFirst.match(mask).hasMatch();
    const int n = static_cast<int>(mask.size());
    int depth = 0;
    for (int i = 0; i < n; ++i)
    {
        const QChar ch = mask.at(i);
        if (ch == QLatin1Char('('))
            ++depth;
        else if (ch == QLatin1Char(')'))
            --depth;
        if (depth != 0)
            continue;
        const bool limitClause = ch == QLatin1Char(';') || ClauseKeywordAt(mask, i, "OPTIMIZE") ||
                                 ReadOrFetchOnlyAt(mask, i) || IsolationClauseAt(mask, i);
        if (clauses.iLimitAt < 0 && limitClause)
            clauses.iLimitAt = i;
        if (ClauseKeywordAt(mask, i, "ORDER"))
        {
            const int by = NextClauseWord(mask, i, 5);
            if (ClauseKeywordAt(mask, by, "BY"))
            {
                clauses.iOrderBy = i;
                if (text.mid(i, 5) == QLatin1String("ORDER") && text.mid(by, 2) == QLatin1String("BY"))
                    clauses.iUpperOrderBy = i;
                clauses.iTail = -1;
            }
        }
        else if (clauses.iTail < 0 &&
                 (limitClause || ClauseKeywordAt(mask, i, "FETCH") || ClauseKeywordAt(mask, i, "LIMIT")))
            clauses.iTail = i;
        else if (clauses.iTail < 0 && (ClauseKeywordAt(mask, i, "UNION") || ClauseKeywordAt(mask, i, "EXCEPT") ||
                                       ClauseKeywordAt(mask, i, "INTERSECT")))
        {
            clauses.iOrderBy = -1;
            clauses.iUpperOrderBy = -1;
        }
    }
    return clauses;
}

CString LimitStatementRows(const CString& sql, int rows, bool* limited)
{
    if (limited)
        *limited = false;
    if (rows < 1)
        return sql;
    CString text = sql;
    text.TrimRight();
    if (text.Right(1) == ";")
    {
        text = text.Left(text.GetLength() - 1);
        text.TrimRight();
    }
    CString work = StripSQLComments(text);
    work.Trim();
    work.MakeUpper();
    if (work.GetLength() <= 12 || !(work.Left(6) == "SELECT" || work.Left(4) == "WITH"))
        return sql;
    const CStatementClauses clauses = ScanStatementClauses(text);
    if (!clauses.bTerminated || clauses.bFetchFirst)
        return sql;
    const int at = clauses.iLimitAt;
    CString head = at >= 0 ? text.Left(at) : text;
    head.TrimRight();
    CString rest = at >= 0 ? text.Mid(at) : CString();
    if (rest.Left(1) == ";")
        rest = rest.Mid(1);
    rest.Trim();
    CString count;
    count.Format("%d", rows);
    if (limited)
        *limited = true;
    return head + "\nFETCH FIRST " + count + " ROWS ONLY" + (rest.IsEmpty() ? CString() : "\n" + rest);
}

int ParseRowLimitSetting(const CString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*\\+?(\\d+)"));
    const QRegularExpressionMatch match = number.match(text.Q());
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const qlonglong value = match.captured(1).toLongLong(&ok);
    return ok && value > 0 && value <= INT_MAX ? static_cast<int>(value) : 0;
}

bool IsValidSystemObjectName(const CString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Z$#@][A-Z0-9$#@_.]{0,9}$"));
    return valid.match(name.Q()).hasMatch();
}
