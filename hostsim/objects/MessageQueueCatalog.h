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
// Inserts into the table (the view's columns) the messages of the queue; an empty library
// or queue takes every one.
bool Fill(sqlite3* db, const std::string& table, HostStore& store, const std::string& library, const std::string& queue,
          std::string& error);
// The table function MESSAGE_QUEUE_INFO(QUEUE_LIBRARY, QUEUE_NAME) of QSYS2, by position or
// name: the view's rows of that queue.
void RegisterTableFunction();
} // namespace MessageQueueCatalog
