#include "HostCountRewrite.h"

namespace
{
using CountTokens = std::vector<HostSqlToken>;

// The index of the ")" that closes the "(" at open; -1 when none does.
int Closing(const CountTokens& tokens, int open)
{
    int depth = 0;
    for (int k = open; k < static_cast<int>(tokens.size()); ++k)
    {
        if (tokens[k].IsSymbol("("))
            ++depth;
        else if (tokens[k].IsSymbol(")") && --depth == 0)
            return k;
    }
    return -1;
}

// The first token in [from, to) at the depth of from that is the word; -1 when none is.
int FindAtTop(const CountTokens& tokens, int from, int to, const char* word)
{
    int depth = 0;
    for (int k = from; k < to; ++k)
    {
        if (tokens[k].IsSymbol("("))
            ++depth;
        else if (tokens[k].IsSymbol(")"))
            --depth;
        else if (depth == 0 && tokens[k].Is(word))
            return k;
    }
    return -1;
}

bool IsAggregateName(const HostSqlToken& token)
{
    static const char* const kAggregates[] = {"COUNT", "COUNT_BIG", "SUM", "MAX", "MIN", "AVG", "LISTAGG",
                                              "STDDEV", "STDDEV_POP", "STDDEV_SAMP", "VARIANCE", "VAR",
                                              "VAR_POP", "VAR_SAMP", "GROUPING", "XMLAGG", "ARRAY_AGG"};
    for (const char* name : kAggregates)
        if (token.Is(name))
            return true;
    return false;
}

// The list [from, to) may decide how many rows there are.
bool ListCountsRows(const CountTokens& tokens, int from, int to)
{
    int depth = 0;
    for (int k = from; k < to; ++k)
    {
        const HostSqlToken& t = tokens[k];
        if (t.IsSymbol("("))
            ++depth;
        else if (t.IsSymbol(")"))
            --depth;
        else if (t.Is("OVER") || (depth == 0 && IsAggregateName(t) && tokens[k + 1].IsSymbol("(")))
            return true;
    }
    return false;
}

// The position of "SELECT COUNT ( * ) FROM (" at the statement's top level, at the "(";
// -1 when the statement is not such a count.
int CountedDerivedTable(const CountTokens& tokens)
{
    const int end = static_cast<int>(tokens.size()) - 1;
    int depth = 0;
    for (int k = 0; k + 6 < end; ++k)
    {
        if (tokens[k].IsSymbol("("))
            ++depth;
        else if (tokens[k].IsSymbol(")"))
            --depth;
        if (depth == 0 && tokens[k].Is("SELECT") && tokens[k + 1].Is("COUNT") && tokens[k + 2].IsSymbol("(") &&
            tokens[k + 3].IsSymbol("*") && tokens[k + 4].IsSymbol(")") && tokens[k + 5].Is("FROM") &&
            tokens[k + 6].IsSymbol("("))
            return k + 6;
    }
    return -1;
}
} // namespace

namespace HostCountRewrite
{
bool CountsDerivedTable(const std::vector<HostSqlToken>& tokens)
{
    const int open = CountedDerivedTable(tokens);
    return open >= 0 && Closing(tokens, open) > 0;
}

bool DropUncountedColumns(std::vector<HostSqlToken>& tokens)
{
    const int open = CountedDerivedTable(tokens);
    if (open < 0)
        return false;
    const int close = Closing(tokens, open);
    if (close < 0)
        return false;
    // After the derived table: its correlation name, then at most OPTIMIZE FOR … or the end.
    int after = close + 1;
    if (tokens[after].Is("AS"))
        ++after;
    if (tokens[after].type != HostSqlToken::Type::Word && tokens[after].type != HostSqlToken::Type::QuotedName)
        return false;
    ++after;
    if (tokens[after].type != HostSqlToken::Type::End && !tokens[after].Is("OPTIMIZE"))
        return false;
    const int select = open + 1;
    if (!tokens[select].Is("SELECT") || tokens[select + 1].Is("DISTINCT"))
        return false;
    const int first = tokens[select + 1].Is("ALL") ? select + 2 : select + 1;
    const int from = FindAtTop(tokens, first, close, "FROM");
    if (from <= first || ListCountsRows(tokens, first, from))
        return false;
    for (const char* word : {"UNION", "EXCEPT", "INTERSECT", "FETCH", "OFFSET", "LIMIT", "GROUP", "HAVING"})
        if (FindAtTop(tokens, from, close, word) >= 0)
            return false;
    int bodyEnd = close;
    const int order = FindAtTop(tokens, from, close, "ORDER");
    if (order >= 0 && tokens[order + 1].Is("BY"))
        bodyEnd = order;
    HostSqlToken one = tokens[first];
    one.type = HostSqlToken::Type::Number;
    one.text = one.upper = QStringLiteral("1");
    one.length = 1;
    tokens.erase(tokens.begin() + bodyEnd, tokens.begin() + close);
    tokens.erase(tokens.begin() + first, tokens.begin() + from);
    tokens.insert(tokens.begin() + first, one);
    return true;
}
} // namespace HostCountRewrite
