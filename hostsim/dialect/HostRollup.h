#pragma once
// GROUP BY ROLLUP(a, b, …): one grouping for each prefix of the list, from all of it down
// to none, joined by UNION ALL. A select-list term that is a rolled-up expression (outside
// an aggregate) is NULL where that expression is not grouped, and GROUPING(x) is 1 there.
#include "HostSqlLexer.h"

#include <QtCore/QString>

#include <vector>

// True with `expanded` holding the statement with its first ROLLUP written out; false
// when the statement has none (or one this does not place, which the parser then refuses).
bool ExpandRollup(const QString& statement, const std::vector<HostSqlToken>& tokens, QString& expanded);
