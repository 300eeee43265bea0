#pragma once
// "SELECT COUNT(*) FROM (SELECT <list> FROM … [ORDER BY …]) X": the count of a derived
// table does not depend on its select list or its order, so, as the host's optimizer
// does, the list is not computed (it becomes "1") and the ORDER BY goes. Left as written
// when the list could change the row count: DISTINCT, aggregates or OLAP functions in the
// list, set operators, grouping, FETCH FIRST, OFFSET or LIMIT in the derived table.
#include "HostSqlLexer.h"

#include <vector>

namespace HostCountRewrite
{
// True when the statement (tokens ending with their End token) counts a derived table.
bool CountsDerivedTable(const std::vector<HostSqlToken>& tokens);
// True when the tokens (ending with their End token) were rewritten.
bool DropUncountedColumns(std::vector<HostSqlToken>& tokens);
} // namespace HostCountRewrite
