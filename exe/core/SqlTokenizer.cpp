#include "SqlTokenizer.h"

namespace
{
// The end (exclusive) of a quoted stretch that starts at `at`, with doubled quotes
// inside; -1 when the closing quote is missing.
int QuotedEnd(const QString& text, int at, QChar quote)
{
    const int n = static_cast<int>(text.size());
    for (int i = at + 1; i < n; ++i)
    {
        if (text.at(i) != quote)
            continue;
        if (i + 1 < n && text.at(i + 1) == quote)
        {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}
} // namespace

std::vector<CSqlTokenizer::Span> CSqlTokenizer::Split(const CString& sql)
{
    const QString& text = sql.Q();
    const int n = static_cast<int>(text.size());
    std::vector<Span> spans;
    int codeStart = 0;
    auto closeCode = [&](int at)
    {
        if (at > codeStart)
            spans.push_back(Span{Kind::Code, codeStart, at - codeStart, true});
    };

    int i = 0;
    while (i < n)
    {
        const QChar ch = text.at(i);
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        Kind kind = Kind::Code;
        int end = -1;
        bool terminated = true;
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"'))
        {
            kind = ch == QLatin1Char('\'') ? Kind::StringLiteral : Kind::QuotedIdentifier;
            end = QuotedEnd(text, i, ch);
        }
        else if (ch == QLatin1Char('-') && next == QLatin1Char('-'))
        {
            kind = Kind::LineComment;
            const int lf = static_cast<int>(text.indexOf(QLatin1Char('\n'), i + 2));
            end = lf < 0 ? n : lf;
        }
        else if (ch == QLatin1Char('/') && next == QLatin1Char('*'))
        {
            kind = Kind::BlockComment;
            const int close = static_cast<int>(text.indexOf(QLatin1String("*/"), i + 2));
            end = close < 0 ? -1 : close + 2;
        }
        else
        {
            ++i;
            continue;
        }
        if (end < 0)
        {
            end = n;
            terminated = false;
        }
        closeCode(i);
        spans.push_back(Span{kind, i, end - i, terminated});
        i = end;
        codeStart = end;
    }
    closeCode(n);
    return spans;
}

CString CSqlTokenizer::RemoveComments(const CString& sql, Comments which, const CString& keptMarker)
{
    const QString& text = sql.Q();
    QString out;
    for (const Span& span : Split(sql))
    {
        const QStringView spanText = QStringView(text).mid(span.start, span.length);
        const bool removed = (span.kind == Kind::LineComment &&
                              (keptMarker.IsEmpty() || !spanText.startsWith(keptMarker.Q(), Qt::CaseInsensitive))) ||
                             (span.kind == Kind::BlockComment && which == Comments::All);
        if (!removed)
            out += spanText;
    }
    return CString(out);
}

std::vector<CString> CSqlTokenizer::SplitStatements(const CString& sql)
{
    const QString& text = sql.Q();
    std::vector<CString> statements;
    int statementStart = 0;
    auto closeStatement = [&](int end)
    {
        const QString statement = text.mid(statementStart, end - statementStart).trimmed();
        if (!statement.isEmpty())
            statements.emplace_back(statement);
    };
    for (const Span& span : Split(sql))
    {
        if (span.kind != Kind::Code)
            continue;
        for (int i = span.start; i < span.start + span.length; ++i)
        {
            if (text.at(i) != QLatin1Char(';'))
                continue;
            closeStatement(i);
            statementStart = i + 1;
        }
    }
    closeStatement(static_cast<int>(text.size()));
    return statements;
}
