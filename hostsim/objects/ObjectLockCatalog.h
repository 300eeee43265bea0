#pragma once
// The catalogue view QSYS2/OBJECT_LOCK_INFO over the object locks of the host's state: one
// row per lock with the object's library, name, type and member, its ASP group, the lock's
// state, status and scope, and the qualified job that holds or waits for it.
#include <string>

struct sqlite3;
class HostStore;

namespace ObjectLockCatalog
{
// The view's table in the libraries database.
bool CreateTable(sqlite3* libraries, std::string& error);
// Whether the translated statement reads the view.
bool IsNamedIn(const std::string& sqliteText);
// The view's rows as the host's locks are now.
bool Refresh(sqlite3* libraries, HostStore& store, std::string& error);
} // namespace ObjectLockCatalog
