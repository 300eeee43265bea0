#include "HostSqlTranslator.h"

#include <sqlite3.h>

HostSqlTranslator::HostSqlTranslator(HostSqlContext context) : m_context(std::move(context))
{
}

bool HostSqlTranslator::Translate(const QString& statement, HostSqlResult& result, HostSqlError& error) const
{
    // Placeholder: the statement goes through unchanged.
    error = HostSqlError{};
    result = HostSqlResult{};
    result.kind = HostStatementKind::Other;
    result.sqlite = statement;
    result.parameterCount = static_cast<int>(statement.count(QLatin1Char('?')));
    return true;
}

bool RegisterHostFunctions(sqlite3* db, const HostFunctionEnvironment& environment)
{
    Q_UNUSED(environment);
    return db != nullptr;
}
