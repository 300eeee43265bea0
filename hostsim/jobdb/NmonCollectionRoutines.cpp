// QZKMZRNMDL (library, collection): the product's routine that deletes an imported nmon
// collection: every table of the library named "NM", any text, "_" and the collection.
// QZKMZRNMCP (library, collection, target library, target name) copies those tables, with
// their data and comments, under the target's library and name.
// QZKMRUNQSH (script, work name) runs the twin of an installed list script of the IFS and
// returns its lines, one a row, in RETURN_TBL.
#include "AsciiText.h"
#include "CommandInterpreter.h"
#include "HostStore.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSql.h"
#include "HostSqlTranslator.h"
#include "JobCursor.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"
#include "QshInterpreter.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The tables of the collection in the library: "NM", any text, "_" and the collection.
std::vector<std::string> NmonTables(sqlite3* db, const std::string& library, const std::string& collection)
{
    std::string escaped;
    for (const char c : collection)
        escaped += c == '_' ? std::string("+_") : std::string(1, c);
    std::vector<std::string> tables;
    jobdb::SelectNames(db, "QSYS2/SYSTABLES", "TABLE_NAME", "TABLE_SCHEMA", library,
                       "TABLE_NAME LIKE 'NM%+_" + escaped + "' ESCAPE '+'", tables);
    return tables;
}

// The collection's data table names it; without one there is no such collection.
bool FindNmonCollection(sqlite3* db, const std::string& library, const std::string& collection,
                        wire::ErrorReply& error)
{
    if (jobdb::IsRoutineObjectName(collection) && HostCatalog::FindFile(db, library, "NMDB_" + collection))
        return true;
    error = JobDatabase::HostError("38501", -443, "SQL0443",
                                   "CPF9898 - Collection " + collection + " not found in library " + library + ".");
    return false;
}
} // namespace

bool JobDatabase::DeleteNmonCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                       const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                       wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    if (!FindNmonCollection(m_db, library, collection, error))
        return false;
    int64_t dropped = 0;
    if (!DropNmonTables(library, collection, error, &dropped))
        return false;
    reply.affectedRows = dropped;
    return true;
}

bool JobDatabase::CopyNmonCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                     const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                     wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    const std::string target = AsciiUpper(jobdb::TrimmedBlanks(values[2]));
    const std::string name = AsciiUpper(jobdb::TrimmedBlanks(values[3]));
    if (!FindRoutineLibrary(m_db, library, error) || !FindRoutineLibrary(m_db, target, error))
        return false;
    const auto fail = [&](const std::string& text)
    {
        error = HostError("38501", -443, "SQL0443", text);
        return false;
    };
    if (!FindNmonCollection(m_db, library, collection, error))
        return false;
    if (!jobdb::IsRoutineObjectName(name))
        return fail("CPF9898 - " + name + " is not a valid collection name.");
    if (HostCatalog::FindFile(m_db, target, "NMDB_" + name))
        return fail("CPF9898 - Collection " + name + " already exists in library " + target + ".");
    const std::vector<std::string> tables = NmonTables(m_db, library, collection);
    int64_t copied = 0;
    for (const std::string& table : tables)
    {
        const std::string copy = table.substr(0, table.size() - collection.size()) + name;
        std::string failure;
        if (!CopyCollectionTable(m_db, library, table, target, copy, failure))
            return fail("CPF9898 - " + table + " not copied: " + failure);
        // The record lies in the table's comment.
        HostCatalog::SetText(m_db, target, copy, "", HostCatalog::Text(m_db, library, table));
        HostSql(m_db, "INSERT OR REPLACE INTO hostsim_comments(library, name, column_name, kind, text) SELECT ?1, ?2, "
                      "column_name, kind, text FROM hostsim_comments WHERE library = ?3 AND name = ?4")
            .Bind(1, target)
            .Bind(2, copy)
            .Bind(3, library)
            .Bind(4, table)
            .Run();
        ++copied;
    }
    reply.affectedRows = copied;
    return true;
}

bool JobDatabase::DropNmonTables(const std::string& library, const std::string& collection, wire::ErrorReply& error,
                                 int64_t* dropped)
{
    const std::vector<std::string> tables = NmonTables(m_db, library, collection);
    std::vector<std::string> drops;
    for (const std::string& table : tables)
        drops.push_back("DROP TABLE " + library + "/" + table);
    if (!RunRoutineSteps(drops, "JobDatabase::DropNmonTables", error))
        return false;
    if (dropped)
        *dropped = static_cast<int64_t>(tables.size());
    return true;
}

namespace
{
// A modified time as the list scripts print it from ls -l: "Jan 2" and "Jan 2 10:00".
void ListedTimes(const std::string& local, std::string& date, std::string& time)
{
    struct stat info = {};
    date.clear();
    time.clear();
    if (::stat(local.c_str(), &info) != 0)
        return;
    std::tm parts = {};
    ::localtime_r(&info.st_mtime, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%b ", &parts);
    date = text + std::to_string(parts.tm_mday);
    std::strftime(text, sizeof text, " %H:%M", &parts);
    time = date + text;
}

// The lines the installed list script prints: its header, then a row per entry of its
// repository folder, by name (what a link leads outside the IFS to is left out).
std::vector<std::string> ListScriptLines(const std::string& ifsRoot, const std::string& key,
                                         const std::string& repository)
{
    namespace fs = std::filesystem;
    const bool directories = key == "ovelk";
    const std::string ending = key == "nmon" ? ".nmon" : ".xml";
    std::vector<std::string> lines = {directories ? "Directory,Date" : "Name,Size (bytes),Modified date,Time"};
    std::error_code code;
    const fs::path root = fs::weakly_canonical(ifsRoot, code);
    std::vector<std::string> names;
    for (auto entry = fs::directory_iterator(repository, code); !code && entry != fs::directory_iterator();
         entry.increment(code))
        names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    const std::string hostFolder = "/QKVD/UserData/Vantrel/repository/" + key;
    for (const std::string& name : names)
    {
        const std::string local = repository + "/" + name;
        std::error_code ignored;
        const fs::path target = fs::weakly_canonical(local, ignored);
        const std::string inside = target.string();
        if (ignored || inside.compare(0, root.string().size(), root.string()) != 0)
            continue;
        std::string date;
        std::string time;
        ListedTimes(local, date, time);
        const std::string path = hostFolder + "/" + name;
        if (directories)
        {
            if (fs::is_directory(target, ignored))
                lines.push_back(path + "," + time);
            continue;
        }
        if (!fs::is_regular_file(target, ignored) || name.size() <= ending.size() ||
            name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        lines.push_back(path + "," + std::to_string(fs::file_size(target, ignored)) + "," + date + "," + time);
    }
    return lines;
}
} // namespace

bool JobDatabase::RunHostListScript(const NativeRoutine& routine, const HostSqlResult& statement,
                                    const wire::ParameterSet& parameters, JobCursor& cursor, wire::ResultReply& reply,
                                    wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string script = jobdb::TrimmedBlanks(values[0]);
    const std::string work = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    if (!jobdb::IsRoutineObjectName(work))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Work name " + work + " is not valid.");
        return false;
    }
    // Only the product's installed list scripts have twins here.
    static const char* const kScripts[][2] = {{"/QKVD/ProdData/Vantrel/scripts/getnmonlist.sh", "nmon"},
                                              {"/QKVD/ProdData/Vantrel/scripts/getadvisorlist.sh", "advisor"},
                                              {"/QKVD/ProdData/Vantrel/scripts/getovelklist.sh", "ovelk"}};
    std::string key;
    for (const auto& entry : kScripts)
        if (script == entry[0])
            key = entry[1];
    const QshInterpreter shell(m_store.IfsRoot());
    std::string local;
    std::string failure;
    std::error_code code;
    if (key.empty() || !shell.LocalPath(script, local, failure) || !std::filesystem::is_regular_file(local, code))
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9898 - qsh: 001-0019 Error found searching for command " + script +
                              ". No such path or directory.");
        return false;
    }
    std::string repository;
    std::vector<std::string> lines;
    if (shell.LocalPath("/QKVD/UserData/Vantrel/repository/" + key, repository, failure))
        lines = ListScriptLines(m_store.IfsRoot(), key, repository);
    if (!HostSqlExec(m_db,
                     "DROP TABLE IF EXISTS temp.hostsim_qsh_lines; CREATE TEMP TABLE hostsim_qsh_lines(LINENO INTEGER, "
                     "RETURN_TBL VARCHAR(1024))",
                     failure))
    {
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    for (size_t i = 0; i < lines.size(); ++i)
        HostSql(m_db, "INSERT INTO temp.hostsim_qsh_lines VALUES(?, ?)")
            .Bind(1, static_cast<int64_t>(i + 1))
            .Bind(2, lines[i])
            .Run();
    return RunSqlite("SELECT RETURN_TBL FROM temp.hostsim_qsh_lines ORDER BY LINENO", {}, cursor, reply, error);
}
