// The server library's commands on a library's trace collections: QZKMGV/DLTGVCOL removes
// the collection's members of every trace file (TYPE *PEXFILES) and QZKMGV/CPYGVCOL copies
// them to another library or name; both keep the collections cache in step.
#include "CommandInterpreter.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"

namespace
{
// The trace files of the library that hold a member of the collection.
std::vector<std::string> TraceFilesOf(sqlite3* db, const std::string& library, const std::string& collection)
{
    std::vector<std::string> files;
    HostSql rows(db, "SELECT file FROM hostsim_members WHERE library = ? AND member = ? AND file LIKE 'QAYPE%' "
                     "ORDER BY file");
    rows.Bind(1, library).Bind(2, collection);
    while (rows.Step())
        files.push_back(rows.Text(0));
    return files;
}
} // namespace

CommandOutcome CommandInterpreter::TraceCollectionCommand(const ClCommand& command)
{
    std::string error;
    if (command.name == "DLTGVCOL")
    {
        const std::string library = command.Value("LIB");
        const std::string collection = command.Value("COLNAME");
        const std::string type = command.Value("TYPE");
        if (library.empty() || collection.empty())
            return ParameterError("CPD0074", {library.empty() ? "LIB" : "COLNAME"});
        if (!IsValidName(library) || !IsValidName(collection))
            return ParameterError(
                "CPD0071", {IsValidName(library) ? collection : library, IsValidName(library) ? "COLNAME" : "LIB"});
        // A management collection object is deleted with DLTMGTCOL on this host.
        if (!type.empty() && type != "*PEXFILES")
            return ParameterError("CPD0071", {type, "TYPE"});
        if (!HostCatalog::LibraryExists(m_job.db, library))
            return EscapeOutcome("CPF2110", {library});
        const std::vector<std::string> files = TraceFilesOf(m_job.db, library, collection);
        if (files.empty())
            return EscapeOutcome("CPF9898", {"Collection " + collection + " not found in library " + library});
        for (const std::string& file : files)
            if (const auto member = HostMembers::Find(m_job.db, library, file, collection);
                member && member->name == collection && !HostMembers::Remove(m_job.db, *member, error))
                return EscapeOutcome("CPF9898", {"Collection " + collection + " not deleted"});
        if (HostCatalog::Find(m_job.db, "QUSRSYS", "QAZKMCOLS", "").has_value())
            HostSql(m_job.db, "DELETE FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'GV' AND LIBNAME = ? AND COLNAME = ?")
                .Bind(1, library)
                .Bind(2, collection)
                .Run();
        return Completed("CPF9897", {"Collection " + collection + " deleted from library " + library});
    }
    const std::string collection = command.Value("FROMCOL");
    const std::string library = command.Value("FROMLIB");
    const std::string target = command.Value("TOLIB");
    std::string newName = command.Value("TOCOL");
    if (newName.empty())
        newName = collection;
    if (collection.empty() || library.empty() || target.empty())
        return ParameterError("CPD0074", {collection.empty() ? "FROMCOL" : library.empty() ? "FROMLIB" : "TOLIB"});
    const std::string type = command.Value("TYPE");
    if (!type.empty() && type != "*PEXFILES")
        return ParameterError("CPD0071", {type, "TYPE"});
    if (!IsValidName(library) || !IsValidName(collection))
        return ParameterError(
            "CPD0071", {IsValidName(library) ? collection : library, IsValidName(library) ? "FROMCOL" : "FROMLIB"});
    const std::vector<std::string> files = TraceFilesOf(m_job.db, library, collection);
    if (auto failed = CopyCollectionMembers(library, collection, target, newName, &files))
        return *failed;
    return Completed("CPC9801", {"Collection " + collection + " copied to " + newName + " in library " + target});
}
