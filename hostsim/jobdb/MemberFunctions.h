#pragma once
// The server library's functions over the member store: GETRECCNT, GETCHGDATE and
// GETMBRL2 on each job's connection, and the table function QZKMSPLIT.
struct sqlite3;

namespace MemberFunctions
{
bool Register(sqlite3* db);
} // namespace MemberFunctions
