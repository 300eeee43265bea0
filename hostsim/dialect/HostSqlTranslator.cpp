#include "HostSqlTranslator.h"

#include "HostSqlLexer.h"
#include "HostRollup.h"
#include "HostSqlParser.h"

HostSqlTranslator::HostSqlTranslator(HostSqlContext context) : m_context(std::move(context)) {}

bool HostSqlTranslator::Translate(const QString& statement, HostSqlResult& result, HostSqlError& error) const
{
    error = HostSqlError{};
    result = HostSqlResult{};
    std::vector<HostSqlToken> tokens;
    if (!HostSqlLexer::Lex(statement, tokens, error))
        return false;
    // Each ROLLUP is written out as the groupings it stands for, one after another.
    QString expanded = statement;
    for (int round = 0; round < 8; ++round)
    {
        QString next;
        if (!ExpandRollup(expanded, tokens, next))
            break;
        expanded = next;
        if (!HostSqlLexer::Lex(expanded, tokens, error))
            return false;
    }
    HostSqlParser parser(m_context, expanded, std::move(tokens));
    return parser.Run(result, error);
}
