#pragma once
// The catalogue view QSYS2/OBJECT_PRIVILEGES over the private authorities of the host's
// state: one row per object and profile with the object's library, name and type, the
// profile and its authority (*ALL, *CHANGE, *USE, *EXCLUDE or USER DEFINED).
#include <string>

struct sqlite3;
class HostStore;

namespace ObjectPrivilegesCatalog
{
// The view's table in the libraries database.
bool CreateTable(sqlite3* libraries, std::string& error);
// Whether the translated statement reads the view.
bool IsNamedIn(const std::string& sqliteText);
// The view's rows as the host's authorities are now.
bool Refresh(sqlite3* libraries, HostStore& store, std::string& error);
} // namespace ObjectPrivilegesCatalog
