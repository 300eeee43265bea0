// ADDQXDFN and RMVQXDFN: the disk collector's saved definitions, one row each of the
// definition file QUSRSYS/QAPYQXDFN (made with its layout by the first ADDQXDFN).
#include "CommandInterpreter.h"

#include "DemoData.h"
#include "DiskCollectionFlags.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostSql.h"

namespace
{
constexpr const char* kDefinitionLibrary = "QUSRSYS";
constexpr const char* kDefinitionFile = "QAPYQXDFN";
const char* const kCollectionTypes[] = {"*STATS", "*TRACE", "*ALL"};

// The member's table of the definition file; empty when the file or member is missing.
std::string DefinitionTable(sqlite3* db)
{
    const auto member = HostMembers::Find(db, kDefinitionLibrary, kDefinitionFile, kDefinitionFile);
    return member ? member->SqliteName() : std::string();
}

bool InRange(const std::string& value, long low, long high)
{
    if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long number = std::stol(value);
    return number >= low && number <= high;
}

// The command as the collector stores it: qualified, each keyword with its value as written.
std::string StoredCommand(const ClCommand& command)
{
    std::string text = "QSYS/ADDQXDFN ";
    for (const auto& [keyword, value] : command.keywords)
        text += keyword + "(" + value.raw + ") ";
    return text;
}
} // namespace

CommandOutcome CommandInterpreter::Addqxdfn(const ClCommand& command)
{
    const std::string name = command.Value("DFN", 0);
    if (name.empty())
        return ParameterError("CPD0074", {"DFN"});
    if (!IsValidName(name))
        return ParameterError("CPD0071", {name, "DFN"});
    const std::string type = command.Value("TYPE");
    if (!type.empty() && type != kCollectionTypes[0] && type != kCollectionTypes[1] && type != kCollectionTypes[2])
        return ParameterError("CPD0071", {type, "TYPE"});
    // A threshold is a percentage, the interval at most an hour of seconds.
    for (const char* keyword : {"TOASPTHLD", "SYSASPTHLD"})
    {
        const std::string value = command.Value(keyword);
        if (!value.empty() && value != "*SYSTEM" && !InRange(value, 1, 99))
            return ParameterError("CPD0071", {value, keyword});
    }
    const std::string interval = command.Value("COLITV");
    if (!interval.empty() && interval != "*DYN" && !InRange(interval, 1, 3600))
        return ParameterError("CPD0071", {interval, "COLITV"});
    std::string text = command.Value("TEXT");
    if (text.empty())
        text = "*BLANK";
    std::string error;
    std::string table = DefinitionTable(m_job.db);
    if (table.empty())
    {
        std::string reference;
        if (!DemoData::AddCollectorMember(m_job.db, kDefinitionLibrary, kDefinitionFile, kDefinitionFile,
                                          "Disk-wait collection definitions", reference, error))
            return EscapeOutcome("CPF9898", {"Definition file " + std::string(kDefinitionFile) + " not created"});
        table = DefinitionTable(m_job.db);
    }
    {
        HostSql found(m_job.db, ("SELECT 1 FROM " + table + " WHERE trim(QXDFNNAME) = ?").c_str());
        if (found.Bind(1, name).Step())
            return EscapeOutcome("CPF0A4D", {name});
    }
    if (!HostSql(m_job.db,
                 ("INSERT INTO " + table + "(QXDFNNAME, QXDFNDESCR, QXDFNVERS, QXDFNCMD) VALUES(?, ?, 1, ?)").c_str())
             .Bind(1, name)
             .Bind(2, text)
             .Bind(3, StoredCommand(command))
             .Run())
        return EscapeOutcome("CPF9898", {"Definition " + name + " not added"});
    return Completed("CPC0A4D", {name});
}

CommandOutcome CommandInterpreter::Rmvqxdfn(const ClCommand& command)
{
    const std::string name = command.Value("DFN", 0);
    if (name.empty())
        return ParameterError("CPD0074", {"DFN"});
    if (!IsValidName(name))
        return ParameterError("CPD0071", {name, "DFN"});
    const std::string table = DefinitionTable(m_job.db);
    if (table.empty())
        return EscapeOutcome("CPF9801", {kDefinitionFile, kDefinitionLibrary});
    {
        HostSql found(m_job.db, ("SELECT 1 FROM " + table + " WHERE trim(QXDFNNAME) = ?").c_str());
        if (!found.Bind(1, name).Step())
            return EscapeOutcome("CPF0A4E", {name});
    }
    if (!HostSql(m_job.db, ("DELETE FROM " + table + " WHERE trim(QXDFNNAME) = ?").c_str()).Bind(1, name).Run())
        return EscapeOutcome("CPF9898", {"Definition " + name + " not removed"});
    return Completed("CPC0A4E", {name});
}

void CommandInterpreter::EndDiskCollection(const std::string& library, const std::string& collection,
                                           const std::string& reason, const std::string& end)
{
    const auto member = HostMembers::Find(m_job.db, library, "QAPYQXRUNI", collection);
    if (!member)
        return;
    HostSql(m_job.db, ("UPDATE " + member->SqliteName() + " SET RICOLLSTAT = 'E', RIENDRSN = ?, ENDTOD = ?, RIENDTOD = ?").c_str())
        .Bind(1, reason)
        .Bind(2, end)
        .Bind(3, end)
        .Run();
}

namespace
{
// The disk collector's files, the run information first.
const std::vector<std::string>& DiskCollectionFiles()
{
    static const std::vector<std::string> files = {"QAPYQXRUNI", "QAPYQXINTI", "QAPYQXSTAT", "QAPYQXTRC",
                                                   "QAPYQXHDWR", "QAPYQXOBJR", "QAPYQXPGMR", "QAPYQXTDER"};
    return files;
}

std::vector<std::string> DiskSummaryTables(const std::string& collection)
{
    return {DiskCollectionFlags::kIntervalSummaryPrefix + collection,
            DiskCollectionFlags::kTotalSummaryPrefix + collection};
}
} // namespace

bool CommandInterpreter::RemoveDiskCollection(const std::string& library, const std::string& collection,
                                              std::string& error)
{
    for (const std::string& file : DiskCollectionFiles())
        if (const auto member = HostMembers::Find(m_job.db, library, file, collection);
            member && member->name == collection && !HostMembers::Remove(m_job.db, *member, error))
            return false;
    for (const std::string& name : DiskSummaryTables(collection))
        if (const auto entry = HostCatalog::Find(m_job.db, library, name, ""))
        {
            if (!HostSqlExec(m_job.db, ("DROP TABLE IF EXISTS " + entry->sqliteName).c_str(), error))
                return false;
            HostCatalog::RemoveObject(m_job.db, library, name);
        }
    return HostSql(m_job.db, "DELETE FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'QX' AND LIBNAME = ? AND COLNAME = ?")
        .Bind(1, library)
        .Bind(2, collection)
        .Run();
}

CommandOutcome CommandInterpreter::DiskCollectionCommand(const ClCommand& command)
{
    std::string error;
    if (command.name == "DLTQXCOL")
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
        if (!HostMembers::Find(m_job.db, library, "QAPYQXRUNI", collection))
            return EscapeOutcome("CPF9898", {"Collection " + collection + " not found in library " + library});
        if (!RemoveDiskCollection(library, collection, error))
            return EscapeOutcome("CPF9898", {"Collection " + collection + " not deleted"});
        return Completed("CPF9897", {"Collection " + collection + " deleted from library " + library});
    }
    const bool move = command.name == "MOVQXCOL";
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
    if (auto failed = CopyCollectionMembers(library, collection, target, newName, &DiskCollectionFiles()))
        return *failed;
    bool ok = true;
    if (summary == "Y")
        for (const std::string& name : DiskSummaryTables(collection))
            ok = ok && CopyCollectionTable(m_job.db, library, name, target,
                                           name.substr(0, name.size() - collection.size()) + newName, error);
    ok = ok && HostSql(m_job.db, "INSERT OR REPLACE INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, "
                                 "FLAGS, SYSNAME, SYSOSVRM, STARTTOD, ENDTOD) SELECT COLTYPE, ?, ?, COLDESC, FLAGS, "
                                 "SYSNAME, SYSOSVRM, STARTTOD, ENDTOD FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'QX' "
                                 "AND LIBNAME = ? AND COLNAME = ?")
                   .Bind(1, target)
                   .Bind(2, newName)
                   .Bind(3, library)
                   .Bind(4, collection)
                   .Run();
    if (ok && move)
        ok = RemoveDiskCollection(library, collection, error);
    if (!ok)
    {
        HOSTSIM_LOG(Error, command.name + " " + collection + ": " + error, "CommandInterpreter::DiskCollectionCommand");
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not " + (move ? "moved" : "copied")});
    }
    return Completed("CPF9897", {"Collection " + collection + (move ? " moved" : " copied") + " to library " + target});
}
