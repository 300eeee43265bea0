// The server library's import of an existing table as a plan-cache snapshot or a database
// monitor, and its verify of the snapshot directory QUSRSYS/QAUGDBPMD2.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <string>
#include <utility>
#include <vector>

using jobdb::IsRoutineObjectName;

namespace
{
constexpr const char* kDirectory = "\"QUSRSYS/QAUGDBPMD2\"";

std::string TrimImportText(const std::string& text)
{
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}
} // namespace

bool JobDatabase::ImportPlanCacheTable(const NativeRoutine& routine, const HostSqlResult& statement,
                                       const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                       wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(TrimImportText(values[0]));
    const std::string table = AsciiUpper(TrimImportText(values[1]));
    const std::string name = TrimImportText(values[2]);
    if (!IsRoutineObjectName(library) || !IsRoutineObjectName(table) || name.empty() || name.size() > 30)
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - The library, table or name is not valid.");
        return false;
    }
    if (!HostCatalog::Find(m_db, library, table, ""))
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF9812 - File " + table + " in library " + library + " not found.");
        return false;
    }
    if (!HostCatalog::Find(m_db, "QUSRSYS", "QAUGDBPMD2", ""))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9812 - File QAUGDBPMD2 in library QUSRSYS not found.");
        return false;
    }
    // A monitor's method is the monitor command; the summary fix-up fills system and times.
    const std::string method = std::string(routine.name) == "QZKMDBIMPT" ? "STRDBMON" : "PLAN";
    HostSql(m_db, (std::string("DELETE FROM ") + kDirectory + " WHERE SAVED00001 = ? AND SAVE_00001 = ?").c_str())
        .Bind(1, table)
        .Bind(2, library)
        .Run();
    HostSql record(m_db, (std::string("INSERT INTO ") + kDirectory +
                          "(NAME_00001, SAVED00001, SAVE_00001, FREE_00001, CREAT00001) VALUES(?, ?, ?, ?, ?)")
                             .c_str());
    const std::string creator = m_jobName.size() >= 20 ? TrimImportText(m_jobName.substr(10, 10)) : std::string();
    if (!record.Bind(1, name).Bind(2, table).Bind(3, library).Bind(4, method).Bind(5, creator).Run())
    {
        HOSTSIM_LOG(Error, "import of " + library + "/" + table + " not recorded", "JobDatabase::ImportPlanCacheTable");
        error = HostError("58004", -901, "SQL0901", "SQL system error.");
        return false;
    }
    reply.affectedRows = 1;
    return true;
}

bool JobDatabase::VerifyPlanCacheTables(const NativeRoutine& routine, const HostSqlResult& statement,
                                        const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                        wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    if (!HostCatalog::Find(m_db, "QUSRSYS", "QAUGDBPMD2", ""))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9812 - File QAUGDBPMD2 in library QUSRSYS not found.");
        return false;
    }
    std::vector<std::pair<std::string, std::string>> gone;
    HostSql rows(m_db, (std::string("SELECT DISTINCT TRIM(SAVE_00001), TRIM(SAVED00001) FROM ") + kDirectory).c_str());
    while (rows.Step())
        if (!HostCatalog::Find(m_db, AsciiUpper(rows.Text(0)), AsciiUpper(rows.Text(1)), ""))
            gone.emplace_back(rows.Text(0), rows.Text(1));
    int64_t removed = 0;
    for (const auto& [library, table] : gone)
    {
        HostSql(m_db, (std::string("DELETE FROM ") + kDirectory +
                       " WHERE TRIM(SAVE_00001) = ? AND TRIM(SAVED00001) = ?")
                          .c_str())
            .Bind(1, library)
            .Bind(2, table)
            .Run();
        ++removed;
    }
    reply.affectedRows = removed;
    return true;
}
