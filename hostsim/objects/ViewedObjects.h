#pragma once
// The host's data queues, user indexes, message files and authorization lists, the bytes of
// user spaces, and the SQL services that show them: DATA_AREA_INFO, DATA_QUEUE_ENTRIES,
// USER_SPACE and USER_INDEX_ENTRIES (table functions of release 7.3 and later),
// MESSAGE_FILE_DATA over every message file, AUTHORIZATION_LIST_INFO, JOURNAL_RECEIVER_INFO
// and DATA_QUEUE_INFO.
#include <string>
#include <vector>

struct sqlite3;
struct HostJob;
struct HostObjectInfo;

namespace ViewedObjects
{
// The tables and views in the libraries database.
bool CreateTables(sqlite3* libraries, std::string& error);
// The table functions in the database server's table.
void RegisterTableFunctions();
// The objects of the library ("*ALL": every library) that these tables keep.
void List(HostJob& job, const std::string& library, std::vector<HostObjectInfo>& objects);
// Deletes the object of the type (*DTAQ, *USRIDX, *MSGF, *AUTL, *JRNRCV) with what it holds;
// false when there is none.
bool Delete(sqlite3* libraries, const std::string& library, const std::string& name, const std::string& type);
// The demo's objects in USERLIB (the user space itself is the state file's): a data queue
// of three entries, a user index with entries, a message file, an authorization list of
// two users in QSYS, a journal with two receivers and the user space's bytes.
// Whether the receiver is its journal's attached one, which cannot be deleted.
bool ReceiverAttached(sqlite3* libraries, const std::string& library, const std::string& name);
bool GenerateDemo(sqlite3* libraries, std::string& error);
} // namespace ViewedObjects
