#include "HostSqlLexer.h"

#include "HostSqlErrors.h"
#include "SqlTokenizer.h"

namespace
{
// The longest SQL name the host takes.
constexpr int kMaxNameLength = 128;

bool IsNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#') || c == QLatin1Char('$') ||
           c == QLatin1Char('@');
}

bool IsNamePart(QChar c)
{
    return IsNameStart(c) || c.isDigit();
}

void Push(std::vector<HostSqlToken>& tokens, HostSqlToken::Type type, const QString& text, int pos)
{
    HostSqlToken token;
    token.type = type;
    token.text = text;
    token.pos = pos;
    token.length = static_cast<int>(text.size());
    if (type == HostSqlToken::Type::Word)
        token.upper = text.toUpper();
    tokens.push_back(std::move(token));
}

// The code between literals and comments.
bool LexCode(const QString& sql, int start, int end, std::vector<HostSqlToken>& tokens, HostSqlError& error)
{
    static const char* const twoCharSymbols[] = {"<=", ">=", "<>", "!=", "||", "=>", "!<", "!>"};
    int i = start;
    while (i < end)
    {
        const QChar c = sql.at(i);
        if (c.isSpace())
        {
            ++i;
            continue;
        }
        if (IsNameStart(c))
        {
            int j = i + 1;
            while (j < end && IsNamePart(sql.at(j)))
                ++j;
            if (j - i > kMaxNameLength)
            {
                error = HostSqlErrors::TooLong(sql.mid(i, j - i), kMaxNameLength);
                return false;
            }
            Push(tokens, HostSqlToken::Type::Word, sql.mid(i, j - i), i);
            i = j;
            continue;
        }
        if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < end && sql.at(i + 1).isDigit()))
        {
            int j = i;
            while (j < end && sql.at(j).isDigit())
                ++j;
            if (j < end && sql.at(j) == QLatin1Char('.'))
            {
                ++j;
                while (j < end && sql.at(j).isDigit())
                    ++j;
            }
            if (j < end && (sql.at(j) == QLatin1Char('E') || sql.at(j) == QLatin1Char('e')))
            {
                int k = j + 1;
                if (k < end && (sql.at(k) == QLatin1Char('+') || sql.at(k) == QLatin1Char('-')))
                    ++k;
                if (k < end && sql.at(k).isDigit())
                {
                    while (k < end && sql.at(k).isDigit())
                        ++k;
                    j = k;
                }
            }
            Push(tokens, HostSqlToken::Type::Number, sql.mid(i, j - i), i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('?'))
        {
            Push(tokens, HostSqlToken::Type::Marker, QStringLiteral("?"), i);
            ++i;
            continue;
        }
        bool two = false;
        if (i + 1 < end)
        {
            const QString pair = sql.mid(i, 2);
            for (const char* symbol : twoCharSymbols)
                two = two || pair == QLatin1String(symbol);
            if (two)
            {
                Push(tokens, HostSqlToken::Type::Symbol, pair, i);
                i += 2;
                continue;
            }
        }
        if (QStringLiteral("(),./*+-=<>;:%").contains(c) || c == QChar(0x00AC))
        {
            Push(tokens, HostSqlToken::Type::Symbol, QString(c), i);
            ++i;
            continue;
        }
        error = HostSqlErrors::BadCharacter(c, i);
        return false;
    }
    return true;
}
} // namespace

bool HostSqlLexer::Lex(const QString& statement, std::vector<HostSqlToken>& tokens, HostSqlError& error)
{
    tokens.clear();
    // A NUL would end the text early on its way to SQLite: refused wherever it stands.
    const int nul = static_cast<int>(statement.indexOf(QChar(0)));
    if (nul >= 0)
    {
        error = HostSqlErrors::BadCharacter(QChar(0), nul);
        return false;
    }
    for (const CSqlTokenizer::Span& span : CSqlTokenizer::Split(CString(statement)))
    {
        const QString text = statement.mid(span.start, span.length);
        switch (span.kind)
        {
        case CSqlTokenizer::Kind::Code:
            if (!LexCode(statement, span.start, span.start + span.length, tokens, error))
                return false;
            break;
        case CSqlTokenizer::Kind::StringLiteral:
        case CSqlTokenizer::Kind::QuotedIdentifier:
            if (!span.terminated)
            {
                error = HostSqlErrors::Undelimited(text, span.start);
                return false;
            }
            if (span.kind == CSqlTokenizer::Kind::QuotedIdentifier && text.size() - 2 > kMaxNameLength)
            {
                error = HostSqlErrors::TooLong(text, kMaxNameLength);
                return false;
            }
            if (span.kind == CSqlTokenizer::Kind::QuotedIdentifier)
            {
                Push(tokens, HostSqlToken::Type::QuotedName, text, span.start);
            }
            else if (!tokens.empty() && tokens.back().type == HostSqlToken::Type::Word &&
                     (tokens.back().upper == QLatin1String("X") || tokens.back().upper == QLatin1String("UX")) &&
                     tokens.back().pos + tokens.back().length == span.start)
            {
                // X'C1C2': one hexadecimal constant.
                HostSqlToken& prefix = tokens.back();
                prefix.type = HostSqlToken::Type::String;
                prefix.text += text;
                prefix.length = static_cast<int>(prefix.text.size());
                prefix.upper.clear();
            }
            else
            {
                Push(tokens, HostSqlToken::Type::String, text, span.start);
            }
            break;
        case CSqlTokenizer::Kind::LineComment:
            break;
        case CSqlTokenizer::Kind::BlockComment:
            if (!span.terminated)
            {
                error = HostSqlErrors::Syntax(QStringLiteral("/*"), span.start, QStringLiteral("*/"));
                return false;
            }
            break;
        }
    }
    HostSqlToken end;
    end.type = HostSqlToken::Type::End;
    end.text = QStringLiteral("<END-OF-STATEMENT>");
    end.pos = static_cast<int>(statement.size());
    tokens.push_back(end);
    return true;
}
