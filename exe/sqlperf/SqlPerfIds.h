#pragma once
// Component types and command ids of the SQL performance reports.

namespace SqlPerfIds
{
constexpr int kPlanCacheComponentType = 9;
constexpr int kMonitorComponentType = 8;

// The statement commands of a report list's row menu.
constexpr unsigned int kCopyStatement = 37207;
constexpr unsigned int kRunStatement = 37210;
constexpr unsigned int kCopyStatementWithValues = 37212;
constexpr unsigned int kRunStatementWithValues = 37214;
// The SQL monitor's "Work with SQL Statement(s)" entries.
constexpr unsigned int kWorkWithStatements = 32964;
constexpr unsigned int kWorkWithStatementsAndVariables = 32976;
} // namespace SqlPerfIds
