// CHGOBJD: the text of a library, a file, a management collection or a user space.
#include "CommandInterpreter.h"
#include "HostCatalog.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostStore.h"

CommandOutcome CommandInterpreter::Chgobjd(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("OBJ", 0));
    const std::string type = command.Value("OBJTYPE", 1);
    if (auto refused = RefuseParameters({{"OBJ", name.name}, {"OBJTYPE", type}}, type))
        return *refused;
    const ClValue* given = command.Find("TEXT");
    if (!given)
        return Completed("CPC2198", {name.name, name.library, type.substr(1)});
    const std::string text = given->First() == "*BLANK" ? std::string() : given->First().substr(0, 50);
    const std::string library = FindObject(name, type);
    const auto object = library.empty() ? std::nullopt : HostObjectDirectory::Find(m_job, library, name.name, type);
    if (!object)
        return EscapeOutcome("CPF2105", {name.name, name.library, type.substr(1)});
    // The text of an object the state file keeps, by library and name: false when none changed.
    const auto setStateText = [&](const char* update)
    {
        return m_job.store &&
               m_job.store->WithState(
                   true,
                   [&](sqlite3* db)
                   {
                       HostSql(db, update).Bind(1, text).Bind(2, object->library).Bind(3, object->name).Run();
                       return HostSqlChanged(db);
                   });
    };
    // A save file's text is kept with its attributes, not in the catalogue.
    if (type == "*FILE" && object->attribute == "SAVF")
    {
        if (!setStateText("UPDATE object_attributes SET text = ? WHERE library = ? AND name = ? AND type = '*SAVF'"))
            return EscapeOutcome("CPF2151", {name.name, object->library, type.substr(1)});
    }
    else if (type == "*FILE")
        HostCatalog::SetText(m_job.db, object->library, object->name, "", text);
    else if (type == "*USRSPC" && object->library == "QTEMP")
        m_job.userSpaces.at(object->name).text = text;
    else if (type == "*USRSPC")
    {
        // Outside QTEMP: a space of its own, else a PEX session's.
        if (!setStateText("UPDATE user_spaces SET text = ? WHERE library = ? AND name = ?") &&
            (!m_job.store || !m_job.store->WithState(true,
                                                     [&](sqlite3* db)
                                                     {
                                                         HostSql(db, "UPDATE pex_sessions SET object_text = ? WHERE "
                                                                     "name = ?")
                                                             .Bind(1, text)
                                                             .Bind(2, object->name)
                                                             .Run();
                                                         return HostSqlChanged(db);
                                                     })))
            return EscapeOutcome("CPF2151", {name.name, object->library, type.substr(1)});
    }
    else if (type == "*LIB")
        HostSql(m_job.db, "UPDATE hostsim_libraries SET text = ?1 WHERE name = ?2").Bind(1, text).Bind(2, object->name).Run();
    else if (type != "*MGTCOL" ||
             !setStateText("UPDATE management_collections SET text = ? WHERE library = ? AND name = ?"))
        return EscapeOutcome("CPF2151", {name.name, object->library, type.substr(1)});
    HostObjectDirectory::NoteChanged(*m_job.store, object->library, object->name,
                                     HostObjectDirectory::StateType(*object));
    return Completed("CPC2198", {name.name, object->library, type.substr(1)});
}
