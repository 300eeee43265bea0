#pragma once
// The reference tables of the server library QZKMGUI (QAZKMPCRM, QAZKMVKENM, QAZKMOT,
// QAZKMST, QAPGMDESCS), each a file with its first member and a few rows.
#include <string>

struct sqlite3;

namespace ServerReferenceTables
{
bool Create(sqlite3* db, std::string& error);
} // namespace ServerReferenceTables
