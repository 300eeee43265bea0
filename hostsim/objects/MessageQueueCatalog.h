#pragma once
// The catalogue view QSYS2/MESSAGE_QUEUE_INFO over the messages on the host's message queues.
#include <string>

struct sqlite3;
class HostStore;

namespace MessageQueueCatalog
{
// The view's table in the libraries database.
bool CreateTable(sqlite3* libraries, std::string& error);
// Whether the translated statement reads the view.
bool IsNamedIn(const std::string& sqliteText);
// The view's rows as the queues hold their messages now.
bool Refresh(sqlite3* libraries, HostStore& store, std::string& error);
} // namespace MessageQueueCatalog
