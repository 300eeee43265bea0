// The server library's collection routines: the rename of a collection, which renames
// its member in every collection file of the collector and its collections-cache row,
// and the collections database of a collector made afresh from its file's members.
#include "AsciiText.h"
#include "CommandInterpreter.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

using jobdb::IsRoutineObjectName;
using jobdb::TrimmedBlanks;

bool JobDatabase::DeleteSystemCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                         const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                         wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(TrimmedBlanks(values[1]));
    if (!IsRoutineObjectName(library) || !IsRoutineObjectName(collection))
    {
        error = HostError("38501", -443, "SQL0443", "CPF3C27 - Member name " + collection + " not valid.");
        return false;
    }
    const CommandOutcome outcome = m_commands->Run("ROVADEZ/DLTCSCOL COL(" + collection + ") LIB(" + library + ")");
    if (!outcome.ok)
    {
        error = HostError("38501", -443, "SQL0443", outcome.messageId + " - " + outcome.text);
        return false;
    }
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::RenameCollection(const NativeRoutine& routine, const HostSqlResult& statement,
                                   const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                   wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string library = AsciiUpper(TrimmedBlanks(values[0]));
    const std::string collection = AsciiUpper(TrimmedBlanks(values[1]));
    const std::string newName = AsciiUpper(TrimmedBlanks(values[2]));
    const std::string prefix = AsciiUpper(TrimmedBlanks(values[3]));
    if (!FindRoutineLibrary(m_db, library, error))
        return false;
    for (const std::string* name : {&collection, &newName})
        if (!IsRoutineObjectName(*name))
        {
            error = HostError("38501", -443, "SQL0443", "CPF3C27 - Member name " + *name + " not valid.");
            return false;
        }
    if (prefix.empty())
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - No collection file prefix given.");
        return false;
    }
    // The collector's files of the library that hold the collection.
    std::vector<HostMember> members;
    {
        HostSql files(m_db, "SELECT name FROM hostsim_objects WHERE library = ? AND member = '' AND kind = 'TABLE' "
                            "AND substr(name, 1, ?) = ? ORDER BY name");
        files.Bind(1, library).Bind(2, static_cast<int64_t>(prefix.size())).Bind(3, prefix);
        std::vector<std::string> names;
        while (files.Step())
            names.push_back(files.Text(0));
        for (const std::string& file : names)
        {
            if (HostMembers::Find(m_db, library, file, newName))
            {
                error = HostError("38501", -443, "SQL0443",
                                  "CPF5812 - Member " + newName + " already exists in file " + file + " in library " +
                                      library + ".");
                return false;
            }
            if (const auto found = HostMembers::Find(m_db, library, file, collection))
                members.push_back(*found);
        }
    }
    if (members.empty())
    {
        error = HostError("38501", -443, "SQL0443",
                          "CPF3C26 - Collection " + collection + " not found in library " + library + ".");
        return false;
    }
    for (const HostMember& member : members)
        if (!HostMembers::Rename(m_db, member, newName))
        {
            error = HostError("38501", -443, "SQL0443",
                              "CPF3178 - Member " + collection + " of file " + member.file + " not renamed.");
            return false;
        }
    // The collections cache names the collection by its new name.
    if (HostCatalog::Find(m_db, "QUSRSYS", "QAZKMCOLS", ""))
    {
        const std::string cache = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMCOLS"));
        HostSql(m_db, ("UPDATE " + cache + " SET COLNAME = ? WHERE LIBNAME = ? AND COLNAME = ?").c_str())
            .Bind(1, newName)
            .Bind(2, library)
            .Bind(3, collection)
            .Run();
    }
    reply.affectedRows = 0;
    return true;
}

bool JobDatabase::BuildCollectionsDatabase(const NativeRoutine& routine, const HostSqlResult& statement,
                                           const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                           wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string component = AsciiUpper(TrimmedBlanks(values[0]));
    const std::string file = AsciiUpper(TrimmedBlanks(values[1]));
    if (component.size() != 2 || !IsRoutineObjectName(file))
    {
        error = HostError("38501", -443, "SQL0443", "CPF9898 - Component " + component + " or file " + file +
                                                        " not valid.");
        return false;
    }
    // Every member of the file in every library is one collection of the component.
    std::vector<HostMember> members;
    {
        HostSql libraries(m_db, "SELECT DISTINCT library FROM hostsim_objects WHERE name = ? AND member = '' AND "
                                "kind = 'TABLE' ORDER BY library");
        libraries.Bind(1, file);
        std::vector<std::string> found;
        while (libraries.Step())
            found.push_back(libraries.Text(0));
        for (const std::string& library : found)
            for (const HostMember& member : HostMembers::List(m_db, library, file))
                members.push_back(member);
    }
    const std::string cache = "main." + HostCatalog::QuoteIdentifier(HostCatalog::TableNameFor("QUSRSYS", "QAZKMCOLS"));
    if (!HostCatalog::Find(m_db, "QUSRSYS", "QAZKMCOLS", ""))
    {
        error = HostError("42704", -204, "SQL0204", "QAZKMCOLS in QUSRSYS type *FILE not found.");
        return false;
    }
    // Rows of collections that are gone go; the others are added with their texts.
    HostSql(m_db, ("DELETE FROM " + cache + " WHERE COLTYPE = ? AND NOT EXISTS (SELECT 1 FROM hostsim_members m WHERE "
                   "m.library = LIBNAME AND m.file = ? AND m.member = COLNAME)")
                      .c_str())
        .Bind(1, component)
        .Bind(2, file)
        .Run();
    for (const HostMember& member : members)
        HostSql(m_db, ("INSERT OR IGNORE INTO " + cache + "(COLTYPE, LIBNAME, COLNAME, COLDESC) VALUES(?, ?, ?, ?)").c_str())
            .Bind(1, component)
            .Bind(2, member.library)
            .Bind(3, member.name)
            .Bind(4, member.text)
            .Run();
    reply.affectedRows = static_cast<int64_t>(members.size());
    return true;
}
