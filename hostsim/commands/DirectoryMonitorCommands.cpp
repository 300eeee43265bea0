// The nmon directory monitor's entries: QZKMGUI/ADDDIRMON adds a row to QUSRSYS/QAZKMDIRMN,
// RMVDIRMON removes the row of a directory and file prefix, or fails when there is none.
#include "CommandInterpreter.h"

#include "HostCatalog.h"

#include <sqlite3.h>

#include <algorithm>

namespace
{
const char* const kLibrary = "QUSRSYS";
const char* const kTable = "QAZKMDIRMN";

std::string TableReference()
{
    return "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor(kLibrary, kTable));
}

// Rows changed; -1 when the statement failed.
int RunChange(sqlite3* db, const std::string& sql, const std::vector<std::string>& values)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    for (size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].c_str(), -1, SQLITE_TRANSIENT);
    const int result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    return result == SQLITE_DONE ? sqlite3_changes(db) : -1;
}
} // namespace

CommandOutcome CommandInterpreter::DirectoryMonitorCommand(const ClCommand& command)
{
    const bool add = command.name == "ADDDIRMON";
    static const char* const kAddKeywords[] = {"DIR", "IFSPFX", "LIB", "COLPFX", "IFSDAYS", "DBDAYS", "MAPFILE",
                                               "IMPMODE"};
    const auto known = [&](const std::string& keyword)
    {
        if (add)
            return std::find(std::begin(kAddKeywords), std::end(kAddKeywords), keyword) != std::end(kAddKeywords);
        return keyword == "DIR" || keyword == "IFSPFX";
    };
    for (const auto& [keyword, value] : command.keywords)
        if (!known(keyword))
            return ParameterError("CPD0043", {keyword});
    const std::string directory = command.Value("DIR");
    if (directory.empty())
        return ParameterError("CPD0074", {"DIR"});
    const std::string prefix = command.Value("IFSPFX");
    if (!add)
    {
        if (!HostCatalog::FindFile(m_job.db, kLibrary, kTable))
            return EscapeOutcome("CPF9898", {"Directory " + directory + " is not monitored"});
        const int removed = RunChange(m_job.db,
                                      "DELETE FROM " + TableReference() + " WHERE DIRECTORY = ? AND FILEPREFIX = ?",
                                      {directory, prefix});
        if (removed <= 0)
            return EscapeOutcome("CPF9898", {"Directory " + directory + " with prefix " + prefix + " is not monitored"});
        return Completed("CPC9801", {"Monitored directory entry removed"});
    }
    const std::string library = command.Value("LIB");
    if (library.empty())
        return ParameterError("CPD0074", {"LIB"});
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "LIB"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    if (!HostCatalog::FindFile(m_job.db, kLibrary, kTable))
    {
        std::string error;
        const std::string sqliteTable = HostCatalog::TableNameFor(kLibrary, kTable);
        if (RunChange(m_job.db,
                      "CREATE TABLE " + TableReference() +
                          "(DIRECTORY VARCHAR(256), FILEPREFIX VARCHAR(20), TARGETLIB VARCHAR(10), TARGETPREFIX "
                          "VARCHAR(10), IFSDAYS VARCHAR(5), DBDAYS VARCHAR(5), MAPFILES VARCHAR(50), IMPORTMODE "
                          "VARCHAR(10))",
                      {}) < 0 ||
            !HostCatalog::AddObject(m_job.db, {kLibrary, kTable, "", "TABLE", TableReference(), sqliteTable}, error))
            return EscapeOutcome("CPF9898", {"Monitored directories cannot be stored"});
        HostCatalog::MarkSqlTable(m_job.db, kLibrary, kTable);
    }
    if (RunChange(m_job.db, "INSERT INTO " + TableReference() + " VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
                  {directory, prefix, library, command.Value("COLPFX"), command.Value("IFSDAYS"),
                   command.Value("DBDAYS"), command.Value("MAPFILE"), command.Value("IMPMODE")}) != 1)
        return EscapeOutcome("CPF9898", {"Monitored directories cannot be stored"});
    return Completed("CPC9801", {"Monitored directory entry added"});
}
