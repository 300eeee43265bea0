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
    static const char* const kAddKeywords[] = {"DIR", "IFSPFX", "TGTLIB", "TGTPFX", "IFSRTN", "DBRTN", "MAP",
                                               "MODE"};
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
    if (prefix.empty())
        return ParameterError("CPD0074", {"IFSPFX"});
    const std::string library = command.Value("TGTLIB");
    if (library.empty())
        return ParameterError("CPD0074", {"TGTLIB"});
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "TGTLIB"});
    const std::string collectionPrefix = command.Value("TGTPFX");
    if (collectionPrefix.empty() || collectionPrefix.size() > 6 || !IsValidName(collectionPrefix))
        return ParameterError("CPD0071", {collectionPrefix, "TGTPFX"});
    std::string mode = command.Value("MODE");
    if (mode.empty())
        mode = "*DAILY";
    if (mode != "*NORMAL" && mode != "*DAILY")
        return ParameterError("CPD0071", {mode, "MODE"});
    std::string days[2] = {command.Value("IFSRTN"), command.Value("DBRTN")};
    const char* const dayKeywords[2] = {"IFSRTN", "DBRTN"};
    for (int i = 0; i < 2; ++i)
    {
        if (days[i].empty())
            days[i] = "9999";
        if (days[i].size() > 4 || days[i].find_first_not_of("0123456789") != std::string::npos)
            return ParameterError("CPD0071", {days[i], dayKeywords[i]});
    }
    const std::string mapping = command.Value("MAP");
    if (mapping.size() > 100)
        return ParameterError("CPD0071", {mapping, "MAP"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    if (!HostCatalog::FindFile(m_job.db, kLibrary, kTable))
    {
        std::string error;
        const std::string sqliteTable = HostCatalog::TableNameFor(kLibrary, kTable);
        if (RunChange(m_job.db,
                      "CREATE TABLE " + TableReference() +
                          "(DIRECTORY VARCHAR(256), FILEPREFIX VARCHAR(20), TARGETLIB VARCHAR(10), TARGETPREFIX "
                          "VARCHAR(10), IFSDAYS VARCHAR(5), DBDAYS VARCHAR(5), MAPFILES VARCHAR(100), IMPORTMODE "
                          "VARCHAR(10))",
                      {}) < 0 ||
            !HostCatalog::AddObject(m_job.db, {kLibrary, kTable, "", "TABLE", TableReference(), sqliteTable}, error))
            return EscapeOutcome("CPF9898", {"Monitored directories cannot be stored"});
        HostCatalog::MarkSqlTable(m_job.db, kLibrary, kTable);
    }
    if (RunChange(m_job.db, "INSERT INTO " + TableReference() + " VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
                  {directory, prefix, library, collectionPrefix, days[0], days[1], mapping, mode}) != 1)
        return EscapeOutcome("CPF9898", {"Monitored directories cannot be stored"});
    return Completed("CPC9801", {"Monitored directory entry added"});
}
