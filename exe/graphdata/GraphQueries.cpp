#include "GraphQueries.h"

namespace
{
LookupQueryRunner g_runner;
} // namespace

bool RunGraphQuery(const CString& dataSource, const CString& sql, int rowLimit, IVantrelWindow* owner,
                   LookupRows& rows)
{
    rows = LookupRows();
    return g_runner ? g_runner(dataSource, sql, {}, rowLimit, owner, rows)
                    : RunLookupQueryOnDataManager(dataSource, sql, {}, rowLimit, owner, rows);
}

void SetGraphQueryRunner(LookupQueryRunner runner)
{
    g_runner = std::move(runner);
}
