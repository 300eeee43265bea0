#pragma once
// The knowledge base's storage in QUSRSYS, as the server routine QZKMKBCRT makes it:
//   QAZKMKB1    one row per document (DOCID "D" and digits) or link (DOCID empty, URL set):
//               DOCID, TYPE (its folder), STATUS, COMPONENT, REQUESTOR, INTERESTEDPARTIES,
//               DESC, DETAILDESC, CREATIONDATE, MODIFIEDDATE, URL
//   QAZKMKBFLD  the folders, keyed by FOLDER, then FOLDERDESC (inserts give no column list)
//   QAZKMKBVK   a job-wait document's context: DOCID, LIBDESC, SYS, LIB, COL, TASKCOUNT,
//               INTERVAL, BLOCKENUM (numbers), PROCS, JOB (a thread's 32-character job
//               key: name 16, user 10, number 6), PROBDESC, BLOCKBCKT
//   QAZKMUSERS  the user names: USERNAME, MODIFIEDDATE
// and the folder of the document files, /QKVD/UserData/Vantrel/KB/, with its pictures' 0/.
#include <string>

struct sqlite3;

namespace KnowledgeBaseTables
{
inline constexpr const char* kDocumentFolder = "/QKVD/UserData/Vantrel/KB";
// Whether all four tables are there.
bool Exist(sqlite3* libraries);
// The tables that are missing, empty, with their catalogue entries, and the document folder.
bool Create(sqlite3* libraries, std::string& error);
} // namespace KnowledgeBaseTables
