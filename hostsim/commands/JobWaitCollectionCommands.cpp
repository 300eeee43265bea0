// The server library's CPYVKCOL, MOVVKCOL and DLTVKCOL over a job-wait collection: the
// members of every job-wait file, its analysis table and its collections cache row. A
// collection still collecting is refused.
#include "CommandInterpreter.h"

#include "DemoData.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace
{
constexpr const char* kAnalysisPrefix = "QAZKMVKANL_DTL_";

const std::vector<std::string>& JobWaitFiles()
{
    static const std::vector<std::string> files = []
    {
        std::vector<std::string> names;
        for (const char* file : DemoData::JobWaitCollectionFiles())
            names.emplace_back(file);
        return names;
    }();
    return files;
}

bool IsCollecting(sqlite3* db, const std::string& library, const std::string& collection)
{
    HostSql state(db, "SELECT ENDTOD IS NULL FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'VK' AND LIBNAME = ? AND "
                      "COLNAME = ?");
    return state.Bind(1, library).Bind(2, collection).Step() && state.Int(0) != 0;
}
} // namespace

bool CommandInterpreter::RemoveJobWaitCollection(const std::string& library, const std::string& collection,
                                                 std::string& error)
{
    for (const std::string& file : JobWaitFiles())
        if (const auto member = HostMembers::Find(m_job.db, library, file, collection);
            member && member->name == collection && !HostMembers::Remove(m_job.db, *member, error))
            return false;
    const std::string analysis = kAnalysisPrefix + collection;
    if (const auto entry = HostCatalog::Find(m_job.db, library, analysis, ""))
    {
        if (!HostSqlExec(m_job.db, ("DROP TABLE IF EXISTS " + entry->sqliteName).c_str(), error))
            return false;
        HostCatalog::RemoveObject(m_job.db, library, analysis);
    }
    if (!HostSql(m_job.db, "DELETE FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'VK' AND LIBNAME = ? AND COLNAME = ?")
             .Bind(1, library)
             .Bind(2, collection)
             .Run())
    {
        error = sqlite3_errmsg(m_job.db);
        return false;
    }
    return true;
}

CommandOutcome CommandInterpreter::JobWaitCollectionCommand(const ClCommand& command)
{
    std::string error;
    if (command.name == "DLTVKCOL")
    {
        const std::string library = command.Value("LIB");
        const std::string collection = command.Value("WCHNAME");
        if (library.empty() || collection.empty())
            return ParameterError("CPD0074", {library.empty() ? "LIB" : "WCHNAME"});
        if (!IsValidName(library) || !IsValidName(collection))
            return ParameterError(
                "CPD0071", {IsValidName(library) ? collection : library, IsValidName(library) ? "WCHNAME" : "LIB"});
        if (!HostCatalog::LibraryExists(m_job.db, library))
            return EscapeOutcome("CPF2110", {library});
        if (!HostMembers::Find(m_job.db, library, "QAPYVKRUNI", collection))
            return EscapeOutcome("CPF9898", {"Collection " + collection + " not found in library " + library});
        if (IsCollecting(m_job.db, library, collection))
            return EscapeOutcome("CPF9898", {"Collection " + collection + " in library " + library + " is active"});
        if (!RemoveJobWaitCollection(library, collection, error))
        {
            HOSTSIM_LOG(Error, "DLTVKCOL " + collection + ": " + error, "CommandInterpreter::JobWaitCollectionCommand");
            return EscapeOutcome("CPF9898", {"Collection " + collection + " not deleted"});
        }
        return Completed("CPF9897", {"Collection " + collection + " deleted from library " + library});
    }
    const bool move = command.name == "MOVVKCOL";
    const std::string collection = command.Value("FROMCOL");
    const std::string library = command.Value("FROMLIB");
    const std::string target = command.Value("TOLIB");
    std::string newName = command.Value("TOCOL");
    if (newName.empty())
        newName = collection;
    if (collection.empty() || library.empty() || target.empty())
        return ParameterError("CPD0074", {collection.empty() ? "FROMCOL" : library.empty() ? "FROMLIB" : "TOLIB"});
    std::string summary = command.Value("SUM");
    if (summary.empty())
        summary = "N";
    if (!move && command.Find("SUM"))
        return ParameterError("CPD0043", {"SUM"});
    if (summary != "Y" && summary != "N")
        return ParameterError("CPD0071", {summary, "SUM"});
    if (IsValidName(library) && IsValidName(collection) && IsCollecting(m_job.db, library, collection))
        return EscapeOutcome("CPF9898", {"Collection " + collection + " in library " + library + " is active"});
    if (auto failed = CopyCollectionMembers(library, collection, target, newName, &JobWaitFiles()))
        return *failed;
    bool ok = true;
    if (summary == "Y")
        ok = CopyCollectionTable(m_job.db, library, kAnalysisPrefix + collection, target, kAnalysisPrefix + newName,
                                 error);
    ok = ok && HostSql(m_job.db, "INSERT OR REPLACE INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, "
                                 "FLAGS, SYSNAME, SYSOSVRM, STARTTOD, ENDTOD) SELECT COLTYPE, ?, ?, COLDESC, FLAGS, "
                                 "SYSNAME, SYSOSVRM, STARTTOD, ENDTOD FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'VK' "
                                 "AND LIBNAME = ? AND COLNAME = ?")
                   .Bind(1, target)
                   .Bind(2, newName)
                   .Bind(3, library)
                   .Bind(4, collection)
                   .Run();
    if (ok && move)
        ok = RemoveJobWaitCollection(library, collection, error);
    if (!ok)
    {
        HOSTSIM_LOG(Error, command.name + " " + collection + ": " + error,
                    "CommandInterpreter::JobWaitCollectionCommand");
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not " + (move ? "moved" : "copied")});
    }
    return Completed("CPF9897", {"Collection " + collection + (move ? " moved" : " copied") + " to library " + target});
}
