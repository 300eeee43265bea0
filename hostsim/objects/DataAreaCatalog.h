#pragma once
// The catalogue view QSYS2/DATA_AREA_INFO over the data areas of the host's state: one row
// per data area with its library, name, type, length, decimals, value and text.
#include <string>

struct sqlite3;
class HostStore;

namespace DataAreaCatalog
{
// The view's table in the libraries database.
bool CreateTable(sqlite3* libraries, std::string& error);
// Whether the translated statement reads the view.
bool IsNamedIn(const std::string& sqliteText);
// The view's rows as the host's data areas are now.
bool Refresh(sqlite3* libraries, HostStore& store, std::string& error);
} // namespace DataAreaCatalog
