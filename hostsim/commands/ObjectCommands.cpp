// Commands over the object directory: CRTDUPOBJ, MOVOBJ, RNMOBJ, GRTOBJAUT, RVKOBJAUT,
// CHGOBJOWN and DLTPGM. Each object is changed whole or not at all.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostMessages.h"
#include "HostObjectDirectory.h"
#include "HostObjectTable.h"
#include "HostProgramTable.h"
#include "HostReferences.h"
#include "HostSql.h"
#include "HostStore.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <optional>
#include <utility>

namespace
{
// The types whose objects these commands copy, move and rename.
const char* const kMovableTypes[] = {"*FILE", "*DTAARA", "*JOBD", "*JOBQ", "*SBSD", "*MGTCOL"};

bool IsMovable(const std::string& type)
{
    return std::any_of(std::begin(kMovableTypes), std::end(kMovableTypes),
                       [&](const char* movable) { return type == movable; });
}

bool IsGeneric(const std::string& name)
{
    return name == "*ALL" || (!name.empty() && name.back() == '*');
}

} // namespace

std::optional<CommandOutcome> RefuseParameters(std::initializer_list<std::pair<const char*, std::string>> required,
                                               const std::optional<std::string>& type)
{
    for (const auto& [keyword, value] : required)
        if (value.empty())
            return ParameterError("CPD0074", {keyword});
    if (type && !HostObjectDirectory::IsType(*type))
        return ParameterError("CPD0071", {*type, "OBJTYPE"});
    return std::nullopt;
}

namespace
{
// The state tables that hold objects of a type by library and name, with their columns.
struct StateTable
{
    const char* type;
    const char* table;
    const char* columns; // besides library and name
};
const StateTable kStateTables[] = {
    {"*DTAARA", "data_areas", "type, length, decimals, value, text"},
    {"*JOBD", "job_descriptions",
     "user, job_queue_library, job_queue, job_priority, output_queue_library, output_queue, log_level, "
     "log_severity, log_text, log_cl, inquiry_reply, routing_data, library_list, text"},
    {"*JOBQ", "job_queues", "subsystem_library, subsystem, held, max_active, sequence, text"},
    {"*SBSD", "subsystems", "0, text"},
    {"*MGTCOL", "management_collections", "started, ended, interval, retention, size_kb, 0"},
};

const StateTable* StateTableOf(const std::string& type)
{
    for (const StateTable& table : kStateTables)
        if (type == table.type)
            return &table;
    return nullptr;
}

bool Exec(sqlite3* db, const std::string& sql, std::string& error)
{
    return HostSqlExec(db, sql.c_str(), error);
}

// A physical file as another: its format, text, column texts, members and, with data,
// their rows.
bool DuplicateFile(sqlite3* db, const std::string& fromLibrary, const std::string& name, const std::string& toLibrary,
                   const std::string& newName, bool data, std::string& error)
{
    const auto entry = HostCatalog::FindFile(db, fromLibrary, name);
    if (!entry || entry->kind != "TABLE")
    {
        error = "only physical files are duplicated";
        return false;
    }
    std::string definition;
    {
        HostSql row(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
        row.Bind(1, entry->sqliteTable);
        if (row.Step())
            definition = row.Text(0);
    }
    const size_t open = definition.find('(');
    if (open == std::string::npos)
    {
        error = "the file has no format";
        return false;
    }
    const std::string table = HostCatalog::TableNameFor(toLibrary, newName);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!Exec(db, "CREATE TABLE " + reference + definition.substr(open), error) ||
        !HostCatalog::AddObject(db, {toLibrary, newName, "", "TABLE", reference, table}, error))
        return false;
    HostCatalog::SetText(db, toLibrary, newName, "", HostCatalog::Text(db, fromLibrary, name));
    for (const char* copy :
         {"INSERT OR REPLACE INTO hostsim_column_text(library, name, column_name, text) SELECT ?1, ?2, column_name, "
          "text FROM hostsim_column_text WHERE library = ?3 AND name = ?4",
          "INSERT OR REPLACE INTO hostsim_comments(library, name, column_name, kind, text) SELECT ?1, ?2, "
          "column_name, kind, text FROM hostsim_comments WHERE library = ?3 AND name = ?4"})
        HostSql(db, copy).Bind(1, toLibrary).Bind(2, newName).Bind(3, fromLibrary).Bind(4, name).Run();
    HostMembers::SetMaxMembers(db, toLibrary, newName, HostMembers::MaxMembers(db, fromLibrary, name));
    const std::vector<HostMember> members = HostMembers::List(db, fromLibrary, name);
    const auto first = HostMembers::Find(db, toLibrary, newName, "*FIRST");
    const auto copied = HostCatalog::FindFile(db, toLibrary, newName);
    if (!first || !copied)
    {
        error = "the copy has no first member";
        return false;
    }
    if (members.empty())
        return HostMembers::Remove(db, *first, error);
    HostMembers::Rename(db, *first, members.front().name);
    HostMembers::SetText(db, *first, members.front().text);
    for (size_t i = 1; i < members.size(); ++i)
        if (!HostMembers::Add(db, *copied, members[i].name, members[i].text, error))
            return false;
    if (!data)
        return true;
    for (const HostMember& member : members)
    {
        const auto target = HostMembers::Find(db, toLibrary, newName, member.name);
        if (!target || !HostMembers::SuspendCounting(db, *target, error) ||
            !Exec(db, "INSERT INTO " + target->SqliteName() + " SELECT * FROM " + member.SqliteName(), error) ||
            !HostMembers::ResumeCounting(db, *target, error))
            return false;
    }
    return true;
}

bool DropFile(sqlite3* db, const std::string& library, const std::string& name, std::string& error)
{
    const auto entry = HostCatalog::FindFile(db, library, name);
    if (!entry)
        return false;
    for (const HostMember& member : HostMembers::List(db, library, name))
        if (member.sqliteTable != entry->sqliteTable && !Exec(db, "DROP TABLE IF EXISTS " + member.SqliteName(), error))
            return false;
    if (!Exec(db, "DROP TABLE IF EXISTS " + entry->sqliteName, error))
        return false;
    HostCatalog::RemoveObject(db, library, name);
    return true;
}

// A state object as another; with move the original goes in the same change.
bool CopyStateObject(HostStore& store, const HostObjectInfo& object, const std::string& toLibrary,
                     const std::string& newName, bool move)
{
    const StateTable* table = StateTableOf(object.type);
    if (!table)
        return false;
    return store.WithState(
        true,
        [&](sqlite3* db)
        {
            std::string error;
            HostSqlExec(db, "SAVEPOINT state_object", error);
            std::string columns = table->columns;
            std::string targets = columns;
            // Subsystems and collections start inactive wherever they are copied to.
            if (object.type == "*SBSD")
                targets = "active, text";
            if (object.type == "*MGTCOL")
                targets = "started, ended, interval, retention, size_kb, active";
            bool ok = HostSql(db, (std::string("INSERT INTO ") + table->table + "(library, name, " + targets +
                                   ") SELECT ?1, ?2, " + columns + " FROM " + table->table +
                                   " WHERE library = ?3 AND name = ?4")
                                      .c_str())
                          .Bind(1, toLibrary)
                          .Bind(2, newName)
                          .Bind(3, object.library)
                          .Bind(4, object.name)
                          .Run() &&
                      HostSqlChanged(db);
            if (ok && object.type == "*MGTCOL")
                for (const char* part : {"management_repositories(library, name, position, repository, category) "
                                         "SELECT ?1, ?2, position, repository, category FROM "
                                         "management_repositories",
                                         "management_intervals(library, name, repository, position, started, ended, "
                                         "records) SELECT ?1, ?2, repository, position, started, ended, records FROM "
                                         "management_intervals"})
                    ok = ok &&
                         HostSql(db, (std::string("INSERT INTO ") + part + " WHERE library = ?3 AND name = ?4").c_str())
                             .Bind(1, toLibrary)
                             .Bind(2, newName)
                             .Bind(3, object.library)
                             .Bind(4, object.name)
                             .Run();
            if (ok && move)
            {
                for (const char* drop : {"DELETE FROM %s WHERE library = ?1 AND name = ?2"})
                {
                    char sql[160];
                    std::snprintf(sql, sizeof sql, drop, table->table);
                    ok = ok && HostSql(db, sql).Bind(1, object.library).Bind(2, object.name).Run();
                }
                if (object.type == "*MGTCOL")
                    for (const char* sql : {"DELETE FROM management_repositories WHERE library = ?1 AND name = ?2",
                                            "DELETE FROM management_intervals WHERE library = ?1 AND name = ?2"})
                        ok = ok && HostSql(db, sql).Bind(1, object.library).Bind(2, object.name).Run();
                for (const char* sql : {"UPDATE object_attributes SET library = ?3, name = ?4 WHERE library = ?1 AND "
                                        "name = ?2 AND type = ?5",
                                        "UPDATE object_authorities SET library = ?3, name = ?4 WHERE library = ?1 AND "
                                        "name = ?2 AND type = ?5"})
                    ok = ok && HostSql(db, sql)
                                   .Bind(1, object.library)
                                   .Bind(2, object.name)
                                   .Bind(3, toLibrary)
                                   .Bind(4, newName)
                                   .Bind(5, object.type)
                                   .Run();
            }
            HostSqlExec(db, ok ? "RELEASE state_object" : "ROLLBACK TO state_object; RELEASE state_object", error);
            return ok;
        });
}

// Moves or renames a file: its copy with every row, owner and authority, then the original goes.
bool RelocateFile(HostJob& job, const HostObjectInfo& object, const std::string& toLibrary, const std::string& newName,
                  std::string& error)
{
    HostSqlSavepoint savepoint(job.db, "object_change");
    if (!DuplicateFile(job.db, object.library, object.name, toLibrary, newName, true, error))
        return false;
    // The members stay the ones they were: their creation and change times and their media
    // preference go with them.
    for (const char* sql :
         {"UPDATE hostsim_members AS n SET created = o.created, changed = o.changed FROM hostsim_members AS o WHERE "
          "o.library = ?1 AND o.file = ?2 AND o.member = n.member AND n.library = ?3 AND n.file = ?4",
          "INSERT OR REPLACE INTO hostsim_member_media(sqlite_table, preference) SELECT n.sqlite_table, x.preference "
          "FROM hostsim_members AS o JOIN hostsim_member_media AS x ON x.sqlite_table = o.sqlite_table JOIN "
          "hostsim_members AS n ON n.member = o.member AND n.library = ?3 AND n.file = ?4 WHERE o.library = ?1 AND "
          "o.file = ?2"})
        if (!HostSql(job.db, sql)
                 .Bind(1, object.library)
                 .Bind(2, object.name)
                 .Bind(3, toLibrary)
                 .Bind(4, newName)
                 .Run())
            return false;
    // Its constraints, and those that refer to it, go with it.
    HostReferences::PinKeyNames(job.db, object.library, object.name);
    if (!HostReferences::MoveFile(job.db, object.library, object.name, toLibrary, newName))
    {
        error = "the file's constraints could not go with it";
        return false;
    }
    if (!DropFile(job.db, object.library, object.name, error))
        return false;
    HostObjectInfo moved = object;
    moved.library = toLibrary;
    moved.name = newName;
    HostObjectDirectory::SetOwner(job, moved, object.owner);
    if (job.store)
        job.store->WithState(true,
                             [&](sqlite3* db)
                             {
                                 return HostSql(db, "UPDATE object_authorities SET library = ?3, name = ?4 WHERE "
                                                    "library = ?1 AND name = ?2 AND type = '*FILE'")
                                     .Bind(1, object.library)
                                     .Bind(2, object.name)
                                     .Bind(3, toLibrary)
                                     .Bind(4, newName)
                                     .Run();
                             });
    savepoint.Release();
    return true;
}

// A library's SQL views and indexes, in the order they were made: they stand on the
// library's tables, so a renamed library makes them again over its moved tables.
struct SqlDefinition
{
    std::string name;
    std::string kind;
    std::string text;
    std::string table;
    std::string owner;
};

std::vector<SqlDefinition> ViewsAndIndexes(sqlite3* db, const std::string& library)
{
    std::vector<SqlDefinition> found;
    HostSql rows(
        db, "SELECT o.name, o.kind, m.sql, o.sqlite_table, o.owner FROM hostsim_objects AS o JOIN sqlite_master AS m "
            "ON m.name = o.sqlite_table WHERE o.library = ? AND o.member = '' AND o.kind IN ('VIEW', 'INDEX') "
            "AND m.sql IS NOT NULL ORDER BY m.rowid");
    rows.Bind(1, library);
    while (rows.Step())
        found.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4)});
    return found;
}

// The definition made again in the new library: its names of the old library's objects
// ("OLD/NAME", quoted) become the new library's.
bool RemakeInLibrary(sqlite3* db, const SqlDefinition& definition, const std::string& library,
                     const std::string& newLibrary, std::string& error)
{
    const std::string oldPrefix = "\"" + library + "/";
    const std::string newPrefix = "\"" + newLibrary + "/";
    std::string text = definition.text;
    for (size_t at = text.find(oldPrefix); at != std::string::npos; at = text.find(oldPrefix, at + newPrefix.size()))
        text.replace(at, oldPrefix.size(), newPrefix);
    const std::string table = HostCatalog::TableNameFor(newLibrary, definition.name);
    if (!Exec(db, text, error) || !HostCatalog::AddObject(db,
                                                          {newLibrary, definition.name, "", definition.kind,
                                                           "main." + HostCatalog::QuoteIdentifier(table), table},
                                                          error))
        return false;
    HostCatalog::SetOwner(db, newLibrary, definition.name, definition.owner);
    return true;
}

bool Relocate(HostJob& job, const HostObjectInfo& object, const std::string& toLibrary, const std::string& newName,
              std::string& error)
{
    if (object.type == "*FILE")
        return RelocateFile(job, object, toLibrary, newName, error);
    return job.store && CopyStateObject(*job.store, object, toLibrary, newName, true);
}
} // namespace

CommandOutcome CommandInterpreter::Crtdupobj(const ClCommand& command)
{
    const std::string object = command.Value("OBJ", 0);
    const std::string fromLibrary = command.Value("FROMLIB", 1);
    const ClValue* types = command.Find("OBJTYPE");
    if (!types && command.positional.size() > 2)
        types = &command.positional[2];
    if (auto refused = RefuseParameters(
            {{"OBJ", object}, {"FROMLIB", fromLibrary}, {"OBJTYPE", types ? types->First() : std::string()}},
            std::nullopt))
        return *refused;
    for (const std::string& type : types->elements)
        if (type != "*ALL" && !IsKnownObjectType(type))
            return ParameterError("CPD0071", {type, "OBJTYPE"});
    std::string toLibrary = command.Value("TOLIB", 3);
    if (toLibrary.empty() || toLibrary == "*FROMLIB")
        toLibrary = fromLibrary;
    std::string newObject = command.Value("NEWOBJ", 4);
    if (newObject.empty() || newObject == "*SAME" || newObject == "*OBJ")
        newObject = "*SAME";
    else if (!IsValidName(newObject) || IsGeneric(object))
        return ParameterError("CPD0071", {newObject, "NEWOBJ"});
    const std::string data = command.Value("DATA");
    if (!data.empty() && data != "*YES" && data != "*NO")
        return ParameterError("CPD0071", {data, "DATA"});
    if (!IsGeneric(object) && !IsValidName(object))
        return ParameterError("CPD0071", {object, "OBJ"});
    if (!HostCatalog::LibraryExists(m_job.db, fromLibrary))
        return EscapeOutcome("CPF2110", {fromLibrary});
    // QTEMP is the job's own: only programs go there.
    if (toLibrary != "QTEMP" && !HostCatalog::LibraryExists(m_job.db, toLibrary))
        return EscapeOutcome("CPF2110", {toLibrary});
    // The system's own library is no target at all, and a source of generic copies only of
    // its files (the collectors' model files that a library of copied data is made from).
    const bool onlyFiles = std::all_of(types->elements.begin(), types->elements.end(),
                                       [](const std::string& type) { return type == "*FILE"; });
    if (toLibrary == "QSYS" || (fromLibrary == "QSYS" && IsGeneric(object) && !onlyFiles))
        return EscapeOutcome("CPF2130", {"0", "1"}, {Diagnostic("CPF2182", {"QSYS"})});
    if (toLibrary == fromLibrary && newObject == "*SAME")
        return ParameterError("CPD0071", {toLibrary, "TOLIB"});

    std::vector<HostObjectInfo> objects;
    for (const std::string& type : types->elements)
        for (HostObjectInfo& found : HostObjectDirectory::List(m_job, fromLibrary, object, type))
            if (found.type != "*LIB" && std::none_of(objects.begin(), objects.end(),
                                                     [&](const HostObjectInfo& other)
                                                     { return other.name == found.name && other.type == found.type; }))
                objects.push_back(std::move(found));
    if (objects.empty())
        return IsGeneric(object) ? EscapeOutcome("CPF2123", {fromLibrary})
                                 : EscapeOutcome("CPF2105", {object, fromLibrary, types->First().substr(1)});
    std::vector<wire::HostMessageRecord> diagnostics;
    int duplicated = 0;
    const std::string owner = HostBytes::TrimRight(m_job.ActingUser());
    for (const HostObjectInfo& found : objects)
    {
        const std::string target = newObject == "*SAME" ? found.name : newObject;
        if (HostObjectDirectory::Find(m_job, toLibrary, target, found.type))
        {
            diagnostics.push_back(Diagnostic("CPF2112", {target, toLibrary, found.type.substr(1)}));
            continue;
        }
        std::string error;
        bool copied = false;
        if (found.type == "*FILE")
        {
            HostSqlSavepoint savepoint(m_job.db, "object_change");
            copied = DuplicateFile(m_job.db, found.library, found.name, toLibrary, target, data == "*YES", error);
            if (copied)
                savepoint.Release();
        }
        else if (found.type == "*PGM" || found.type == "*SRVPGM")
            copied = HostProgramTable::Host().Duplicate(m_job, found.library, found.name, found.type, toLibrary, target);
        else if (IsMovable(found.type) && m_job.store && toLibrary != "QTEMP")
            copied = CopyStateObject(*m_job.store, found, toLibrary, target, false);
        if (!copied)
        {
            if (!error.empty())
                HOSTSIM_LOG(Info, "CRTDUPOBJ " + found.name + ": " + error, "CommandInterpreter::Crtdupobj");
            diagnostics.push_back(Diagnostic("CPF2151", {found.name, found.library, found.type.substr(1)}));
            continue;
        }
        HostObjectInfo made = found;
        made.library = toLibrary;
        made.name = target;
        // A duplicate program keeps its creation with it; QTEMP's objects end with the job.
        if (!owner.empty() && toLibrary != "QTEMP")
            HostObjectDirectory::SetOwner(m_job, made, owner);
        if (m_job.store && made.type != "*FILE" && made.type != "*PGM" && made.type != "*SRVPGM")
            HostObjectDirectory::NoteCreated(*m_job.store, toLibrary, target, made.type);
        ++duplicated;
    }
    if (!diagnostics.empty())
        return EscapeOutcome("CPF2130", {std::to_string(duplicated), std::to_string(diagnostics.size())},
                             std::move(diagnostics));
    return Completed("CPC2130", {std::to_string(duplicated)});
}

CommandOutcome CommandInterpreter::Movobj(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("OBJ", 0));
    const std::string type = command.Value("OBJTYPE", 1);
    const std::string toLibrary = command.Value("TOLIB", 2);
    if (auto refused = RefuseParameters({{"OBJ", name.name}, {"OBJTYPE", type}, {"TOLIB", toLibrary}}, type))
        return *refused;
    if (!IsMovable(type))
        return EscapeOutcome("CPF2151", {name.name, name.library, type.substr(1)});
    const std::string library = FindObject(name, type);
    const auto object = library.empty() ? std::nullopt : HostObjectDirectory::Find(m_job, library, name.name, type);
    if (!object)
        return EscapeOutcome("CPF2105", {name.name, name.library, type.substr(1)});
    if (!HostCatalog::LibraryExists(m_job.db, toLibrary))
        return EscapeOutcome("CPF2110", {toLibrary});
    if (library == "QSYS" || toLibrary == "QSYS")
        return EscapeOutcome("CPF2182", {"QSYS"});
    if (HostObjectDirectory::Find(m_job, toLibrary, name.name, type))
        return EscapeOutcome("CPF2112", {name.name, toLibrary, type.substr(1)});
    std::string error;
    if (toLibrary != library && !Relocate(m_job, *object, toLibrary, name.name, error))
    {
        HOSTSIM_LOG(Error, "MOVOBJ " + name.name + ": " + error, "CommandInterpreter::Movobj");
        return EscapeOutcome("CPF2151", {name.name, library, type.substr(1)});
    }
    return Completed("CPC7001", {name.name, library, type.substr(1), toLibrary});
}

CommandOutcome CommandInterpreter::Rnmobj(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("OBJ", 0));
    const std::string type = command.Value("OBJTYPE", 1);
    const std::string newName = command.Value("NEWOBJ", 2);
    if (auto refused = RefuseParameters({{"OBJ", name.name}, {"OBJTYPE", type}, {"NEWOBJ", newName}}, type))
        return *refused;
    if (!IsValidName(newName))
        return ParameterError("CPD0071", {newName, "NEWOBJ"});
    if (type == "*LIB")
        return RenameLibrary(name.name, newName);
    if (!IsMovable(type))
        return EscapeOutcome("CPF2151", {name.name, name.library, type.substr(1)});
    const std::string library = FindObject(name, type);
    const auto object = library.empty() ? std::nullopt : HostObjectDirectory::Find(m_job, library, name.name, type);
    if (!object)
        return EscapeOutcome("CPF2105", {name.name, name.library, type.substr(1)});
    if (library == "QSYS")
        return EscapeOutcome("CPF2182", {"QSYS"});
    if (HostObjectDirectory::Find(m_job, library, newName, type))
        return EscapeOutcome("CPF2112", {newName, library, type.substr(1)});
    std::string error;
    if (!Relocate(m_job, *object, library, newName, error))
    {
        HOSTSIM_LOG(Error, "RNMOBJ " + name.name + ": " + error, "CommandInterpreter::Rnmobj");
        return EscapeOutcome("CPF2151", {name.name, library, type.substr(1)});
    }
    return Completed("CPC2192", {name.name, library, type.substr(1), newName});
}

CommandOutcome CommandInterpreter::RenameLibrary(const std::string& library, const std::string& newName)
{
    const auto old = HostObjectDirectory::Find(m_job, "QSYS", library, "*LIB");
    if (!old)
        return EscapeOutcome("CPF2105", {library, "QSYS", "LIB"});
    if (IsSystemLibrary(library) || IsSystemLibrary(newName))
        return EscapeOutcome("CPF2182", {library});
    if (HostCatalog::LibraryExists(m_job.db, newName))
        return EscapeOutcome("CPF2112", {newName, "QSYS", "LIB"});
    std::string error;
    HostSqlSavepoint savepoint(m_job.db, "object_change");
    if (!HostCatalog::AddLibrary(m_job.db, newName, old->attribute == "TEST" ? "*TEST" : "*PROD", old->text, error))
        return EscapeOutcome("CPF2151", {library, "QSYS", "LIB"});
    HostObjectInfo renamed = *old;
    renamed.name = newName;
    HostObjectDirectory::SetOwner(m_job, renamed, old->owner);
    const std::vector<SqlDefinition> definitions = ViewsAndIndexes(m_job.db, library);
    std::set<std::string> definitionNames;
    for (const SqlDefinition& definition : definitions)
        definitionNames.insert(definition.name);
    for (const SqlDefinition& definition : definitions)
        if (!Exec(m_job.db,
                  std::string(definition.kind == "VIEW" ? "DROP VIEW IF EXISTS " : "DROP INDEX IF EXISTS ") + "main." +
                      HostCatalog::QuoteIdentifier(definition.table),
                  error))
            return EscapeOutcome("CPF2151", {library, "QSYS", "LIB"});
    for (const HostObjectInfo& object : HostObjectDirectory::List(m_job, library, "*ALL", "*ALL"))
    {
        if (!IsMovable(object.type) || (object.type == "*FILE" && definitionNames.count(object.name)))
            continue;
        if (!Relocate(m_job, object, newName, object.name, error))
        {
            HOSTSIM_LOG(Error, "RNMOBJ " + library + ": " + error, "CommandInterpreter::RenameLibrary");
            return EscapeOutcome("CPF2151", {library, "QSYS", "LIB"});
        }
    }
    for (const SqlDefinition& definition : definitions)
        if (!RemakeInLibrary(m_job.db, definition, library, newName, error))
        {
            HOSTSIM_LOG(Error, "RNMOBJ " + library + ": " + error, "CommandInterpreter::RenameLibrary");
            return EscapeOutcome("CPF2151", {library, "QSYS", "LIB"});
        }
    // Every object has moved: what is left of the old library is its entry.
    for (const char* forget :
         {"DELETE FROM hostsim_objects WHERE library = ?", "DELETE FROM hostsim_column_text WHERE library = ?",
          "DELETE FROM hostsim_comments WHERE library = ?", "DELETE FROM hostsim_library_attributes WHERE name = ?",
          "DELETE FROM hostsim_libraries WHERE name = ?"})
        if (!HostSql(m_job.db, forget).Bind(1, library).Run())
            return EscapeOutcome("CPF2151", {library, "QSYS", "LIB"});
    savepoint.Release();
    return Completed("CPC2192", {library, "QSYS", "LIB", newName});
}

CommandOutcome CommandInterpreter::ObjectAuthority(const ClCommand& command, bool grant)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("OBJ", 0));
    const std::string type = command.Value("OBJTYPE", 1);
    const ClValue* users = command.Find("USER");
    if (auto refused = RefuseParameters(
            {{"OBJ", name.name}, {"OBJTYPE", type}, {"USER", users ? users->First() : std::string()}}, type))
        return *refused;
    // One of the four system authorities, or specific authorities kept together as given.
    std::string authority = command.Value("AUT");
    if (authority.empty())
        authority = grant ? "*CHANGE" : "*ALL";
    static const std::set<std::string> kSpecific = {"*OBJEXIST", "*OBJMGT", "*OBJOPR", "*OBJREF", "*OBJALTER",
                                                    "*AUTLMGT",  "*READ",   "*ADD",    "*UPD",    "*DLT",
                                                    "*EXECUTE"};
    if (const ClValue* given = command.Find("AUT"); given && grant && kSpecific.count(given->First()))
    {
        authority.clear();
        for (const std::string& element : given->elements)
        {
            if (!kSpecific.count(element))
                return ParameterError("CPD0071", {element, "AUT"});
            authority += (authority.empty() ? "" : " ") + element;
        }
    }
    else if (authority != "*ALL" && authority != "*CHANGE" && authority != "*USE" && authority != "*EXCLUDE")
        return ParameterError("CPD0071", {authority, "AUT"});
    // A generic name changes every object of the type it matches in the one library named.
    if (IsGeneric(name.name) && type != "*LIB")
    {
        if (name.library.empty() || name.library[0] == '*' || !HostCatalog::LibraryExists(m_job.db, name.library))
            return EscapeOutcome("CPF2110", {name.library});
        if (!m_job.store)
            return EscapeOutcome("CPF2123", {name.library});
        for (const std::string& user : users->elements)
            if (user != "*PUBLIC" && !m_job.store->ProfileExists(user))
                return EscapeOutcome("CPF2204", {user});
        const std::vector<HostObjectInfo> objects = HostObjectDirectory::List(m_job, name.library, name.name, type);
        if (objects.empty())
            return EscapeOutcome("CPF2123", {name.library});
        CommandOutcome outcome;
        for (const HostObjectInfo& object : objects)
        {
            for (const std::string& user : users->elements)
                if (grant)
                    HostObjectDirectory::GrantAuthority(*m_job.store, object.library, object.name, type, user, authority);
                else
                    HostObjectDirectory::RevokeAuthority(*m_job.store, object.library, object.name, type, user);
            HostObjectDirectory::NoteChanged(*m_job.store, object.library, object.name, type);
            outcome.messages.push_back(HostMessages::Make(grant ? "CPC2201" : "CPC2204", wire::kMessageCompletion,
                                                          {object.name, object.library, type.substr(1)}));
        }
        return outcome;
    }
    const std::string library = FindObject(name, type);
    const std::string objectLibrary = type == "*LIB" ? "QSYS" : library;
    if (library.empty() || !m_job.store)
        return EscapeOutcome("CPF2105", {name.name, name.library, type.substr(1)});
    for (const std::string& user : users->elements)
        if (user != "*PUBLIC" && !m_job.store->ProfileExists(user))
            return EscapeOutcome("CPF2204", {user});
    for (const std::string& user : users->elements)
    {
        // A library's public authority is one of its attributes, which its readers check.
        if (user == "*PUBLIC" && type == "*LIB")
        {
            HostCatalog::LibraryAttributes attributes = HostCatalog::AttributesOf(m_job.db, name.name);
            attributes.publicAuthority = grant ? authority : "*EXCLUDE";
            std::string failure;
            if (!HostCatalog::SetLibraryAttributes(m_job.db, name.name, attributes, failure))
                return EscapeOutcome("CPF9898", {"Authority of " + name.name + " not changed"});
            continue;
        }
        if (grant)
            HostObjectDirectory::GrantAuthority(*m_job.store, objectLibrary, name.name, type, user, authority);
        else
            HostObjectDirectory::RevokeAuthority(*m_job.store, objectLibrary, name.name, type, user);
    }
    HostObjectDirectory::NoteChanged(*m_job.store, objectLibrary, name.name, type);
    return Completed(grant ? "CPC2201" : "CPC2204", {name.name, objectLibrary, type.substr(1)});
}

CommandOutcome CommandInterpreter::Grtobjaut(const ClCommand& command)
{
    return ObjectAuthority(command, true);
}

CommandOutcome CommandInterpreter::Rvkobjaut(const ClCommand& command)
{
    return ObjectAuthority(command, false);
}

CommandOutcome CommandInterpreter::Chgobjown(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("OBJ", 0));
    const std::string type = command.Value("OBJTYPE", 1);
    const std::string owner = command.Value("NEWOWN", 2);
    if (auto refused = RefuseParameters({{"OBJ", name.name}, {"OBJTYPE", type}, {"NEWOWN", owner}}, type))
        return *refused;
    const std::string library = FindObject(name, type);
    const auto object = library.empty()
                            ? std::nullopt
                            : HostObjectDirectory::Find(m_job, type == "*LIB" ? "QSYS" : library, name.name, type);
    if (!object)
        return EscapeOutcome("CPF2105", {name.name, name.library, type.substr(1)});
    if (!m_job.store || !m_job.store->ProfileExists(owner))
        return EscapeOutcome("CPF2204", {owner});
    if (object->type == "*PGM" || object->type == "*SRVPGM" || object->type == "*USRSPC" ||
        !HostObjectDirectory::SetOwner(m_job, *object, owner))
        return EscapeOutcome("CPF2151", {name.name, object->library, type.substr(1)});
    HostObjectDirectory::NoteChanged(*m_job.store, object->library, name.name, HostObjectDirectory::StateType(*object));
    return Completed("CPC2205", {name.name, object->library, type.substr(1), owner});
}

CommandOutcome CommandInterpreter::Dltpgm(const ClCommand& command)
{
    return DeleteProgramObject(command, "PGM", "*PGM");
}

CommandOutcome CommandInterpreter::Dltsrvpgm(const ClCommand& command)
{
    return DeleteProgramObject(command, "SRVPGM", "*SRVPGM");
}

CommandOutcome CommandInterpreter::Dltmod(const ClCommand& command)
{
    return DeleteProgramObject(command, "MODULE", "*MODULE");
}

CommandOutcome CommandInterpreter::Dltpnlgrp(const ClCommand& command)
{
    return DeleteProgramObject(command, "PNLGRP", "*PNLGRP");
}

CommandOutcome CommandInterpreter::Dltcmd(const ClCommand& command)
{
    return DeleteProgramObject(command, "CMD", "*CMD");
}

// DLTPGM and its kin: the objects of the type named by the keyword's qualified name.
CommandOutcome CommandInterpreter::DeleteProgramObject(const ClCommand& command, const std::string& keyword,
                                                       const std::string& type)
{
    const std::string object = command.Value(keyword, 0);
    const std::string typeText = type.substr(1);
    if (object.empty())
        return ParameterError("CPD0074", {keyword});
    const ClQualifiedName name = ParseQualifiedName(object);
    if (!IsGeneric(name.name) && !IsValidName(name.name))
        return ParameterError("CPD0071", {name.name, keyword});
    std::vector<std::string> libraries;
    if (name.library == "*LIBL" || name.library == "*CURLIB")
        libraries = m_job.libraryList;
    else if (name.library != "QTEMP" && !HostCatalog::LibraryExists(m_job.db, name.library))
        return EscapeOutcome("CPF2110", {name.library});
    else
        libraries.push_back(name.library);
    std::vector<HostObjectInfo> programs;
    for (const std::string& library : libraries)
    {
        if (library != "QTEMP" && !HostCatalog::LibraryExists(m_job.db, library))
            continue;
        for (HostObjectInfo& found : HostObjectDirectory::List(m_job, library, name.name, type))
            programs.push_back(std::move(found));
        // A specific name deletes the first one the list finds.
        if (!IsGeneric(name.name) && !programs.empty())
            break;
    }
    if (programs.empty())
        return IsGeneric(name.name) ? EscapeOutcome("CPF2125", {})
                                    : EscapeOutcome("CPF2105", {name.name, name.library, typeText});
    CommandOutcome outcome;
    std::vector<wire::HostMessageRecord> diagnostics;
    int deleted = 0;
    for (const HostObjectInfo& program : programs)
    {
        // The host's own programs are part of it; copies made by CRTDUPOBJ can go.
        const bool ownProgram = HostProgramTable::Host().Find(program.library, program.name, type) != nullptr;
        bool gone = false;
        if (ownProgram)
            HOSTSIM_LOG(Info, command.name + " keeps the host's own " + program.library + "/" + program.name,
                        "CommandInterpreter::DeleteProgramObject");
        else if (program.library == "QTEMP")
        {
            auto& copies = m_job.qtempPrograms;
            const auto before = copies.size();
            copies.erase(std::remove_if(copies.begin(), copies.end(),
                                        [&](const HostProgramCopy& copy)
                                        { return copy.name == program.name && copy.type == type; }),
                         copies.end());
            gone = copies.size() != before;
        }
        else if (m_job.store)
            gone = m_job.store->WithState(
                true,
                [&](sqlite3* db)
                {
                    for (const char* forget :
                         {"DELETE FROM program_copies WHERE library = ? AND name = ? AND type = ?",
                          "DELETE FROM object_attributes WHERE library = ? AND name = ? AND type = ?",
                          "DELETE FROM object_authorities WHERE library = ? AND name = ? AND type = ?"})
                        if (!HostSql(db, forget).Bind(1, program.library).Bind(2, program.name).Bind(3, type).Run())
                            return false;
                    return true;
                });
        if (!gone)
        {
            diagnostics.push_back(Diagnostic("CPF2151", {program.name, program.library, typeText}));
            continue;
        }
        outcome.messages.push_back(
            HostMessages::Make("CPC2191", wire::kMessageCompletion, {program.name, program.library, typeText}));
        ++deleted;
    }
    if (!diagnostics.empty())
    {
        for (auto it = outcome.messages.rbegin(); it != outcome.messages.rend(); ++it)
            diagnostics.insert(diagnostics.begin(), *it);
        return EscapeOutcome("CPF2117", {std::to_string(deleted), typeText, std::to_string(programs.size() - deleted)},
                             std::move(diagnostics));
    }
    return outcome;
}
