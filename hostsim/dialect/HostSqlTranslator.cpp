#include "HostSqlTranslator.h"

#include "HostSqlLexer.h"
#include "HostSqlParser.h"

HostSqlTranslator::HostSqlTranslator(HostSqlContext context) : m_context(std::move(context)) {}

bool HostSqlTranslator::Translate(const QString& statement, HostSqlResult& result, HostSqlError& error) const
{
    error = HostSqlError{};
    result = HostSqlResult{};
    std::vector<HostSqlToken> tokens;
    if (!HostSqlLexer::Lex(statement, tokens, error))
        return false;
    HostSqlParser parser(m_context, statement, std::move(tokens));
    return parser.Run(result, error);
}
