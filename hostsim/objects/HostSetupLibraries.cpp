#include "HostSetupLibraries.h"

#include "HostCatalog.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

#include <vector>

namespace
{
struct SetupCommand
{
    const char* command;
    const char* program;
};
struct SetupLibrary
{
    const char* library;
    std::vector<SetupCommand> commands;
    const char* text;
};
const SetupLibrary kSetupLibraries[] = {
    {"QZKMSBA", {{"INSTKELVBA", "QZKMIBA"}, {"INSTSBSD", "QZKMISBS"}}, "Vantrel base server library setup"},
    {"QZKMSVK", {{"INSTKELVVK", "QZKMIVK"}}, "Vantrel job-wait collector setup"},
    {"QZKMSGV", {{"INSTKELVGV", "QZKMIGV"}}, "Vantrel trace analysis setup"},
};
} // namespace

namespace HostSetupLibraries
{
bool Make(HostStore& store, const std::string& library, std::string& error)
{
    const SetupLibrary* setup = nullptr;
    for (const SetupLibrary& known : kSetupLibraries)
        if (library == known.library)
            setup = &known;
    if (!setup)
    {
        error = library + " is no setup library";
        return false;
    }
    sqlite3* db = store.OpenLibraries(error);
    if (!db)
        return false;
    const bool exists = HostCatalog::LibraryExists(db, library);
    const bool added = !exists && HostCatalog::AddLibrary(db, library, "*PROD", setup->text, error);
    sqlite3_close(db);
    if (exists)
        error = library + " exists";
    if (!added)
        return false;
    HostObjectDirectory::NoteCreated(store, "QSYS", library, "*LIB");
    for (const SetupCommand& command : setup->commands)
    {
        const bool made = store.WithState(true,
                                          [&](sqlite3* state)
                                          {
                                              return HostSql(state, "INSERT OR REPLACE INTO command_objects(library, "
                                                                    "name, program_library, program, text) VALUES(?1, "
                                                                    "?2, ?1, ?3, ?4)")
                                                  .Bind(1, library)
                                                  .Bind(2, command.command)
                                                  .Bind(3, command.program)
                                                  .Bind(4, setup->text)
                                                  .Run();
                                          });
        if (!made)
        {
            error = std::string("the install command ") + command.command + " was not made";
            return false;
        }
        HostObjectDirectory::NoteCreated(store, library, command.command, "*CMD");
    }
    return true;
}
} // namespace HostSetupLibraries
