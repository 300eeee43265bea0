#include "DemoIlePrograms.h"

#include "HostCatalog.h"
#include "HostIlePrograms.h"
#include "HostProgramTable.h"
#include "HostSql.h"

#include <sqlite3.h>

#include <vector>

namespace
{
using DemoIlePrograms::kLibrary;
using HostIlePrograms::BoundModule;
using HostIlePrograms::Procedure;

struct DemoModule
{
    const char* name;
    std::vector<Procedure> procedures;
};

// The procedures of BIGMOD: every 400th an entry point.
std::vector<Procedure> BigModuleProcedures()
{
    std::vector<Procedure> procedures;
    for (int i = 1; i <= DemoIlePrograms::kBigModuleProcedures; ++i)
    {
        char head[32];
        std::snprintf(head, sizeof head, "big_procedure_%04d_", i);
        std::string name = head;
        while (name.size() < static_cast<size_t>(DemoIlePrograms::kBigProcedureLength))
            name += static_cast<char>('a' + name.size() % 26);
        procedures.push_back({name, i % 400 == 1});
    }
    return procedures;
}

// The objects the programs are: copies of a host program of their type, as the demo
// application's are.
bool AddObject(sqlite3* state, const char* name, const char* type, int64_t now, std::string& error)
{
    const HostProgramEntry* from = nullptr;
    const std::string copyOf = std::string(type) == "*SRVPGM" ? "*SRVPGM" : "*PGM";
    for (const HostProgramEntry& entry : HostProgramTable::Host().Entries())
        if (entry.type == copyOf)
        {
            from = &entry;
            break;
        }
    if (!from)
    {
        error = "the host has no program to copy";
        return false;
    }
    HostSql insert(state, "INSERT OR REPLACE INTO program_copies(library, name, type, from_library, from_name, created) "
                          "VALUES(?, ?, ?, ?, ?, ?)");
    if (!insert.Bind(1, kLibrary).Bind(2, name).Bind(3, type).Bind(4, from->library).Bind(5, from->name).Bind(6, now).Run())
    {
        error = sqlite3_errmsg(state);
        return false;
    }
    return true;
}
} // namespace

namespace DemoIlePrograms
{
bool Generate(sqlite3* state, sqlite3* libraries, int64_t now, std::string& error)
{
    const std::vector<DemoModule> modules = {
        {"MODA", {{"main", true}, {"calc", false}}},
        {"MODB", {{"report_totals", false}}},
        {"SRVM1", {{"CustomerName", false}, {"CustomerAddress", false}}},
        {"SRVM2", {{"PriceOf", false}}},
        {"BIGMOD", BigModuleProcedures()},
    };
    if (!HostCatalog::AddLibrary(libraries, kLibrary, "*PROD", "Application programs", error))
        return false;
    for (const DemoModule& module : modules)
        if (!AddObject(state, module.name, "*MODULE", now, error) ||
            !HostIlePrograms::Describe(libraries, kLibrary, module.name, "*MODULE", {"CLE", "Module of the application"},
                                       error) ||
            !HostIlePrograms::AddProcedures(libraries, kLibrary, module.name, module.procedures, error))
            return false;
    return AddObject(state, "PGMA", "*PGM", now, error) &&
           HostIlePrograms::Describe(libraries, kLibrary, "PGMA", "*PGM", {"CLE", "Order processing"}, error) &&
           HostIlePrograms::Bind(libraries, kLibrary, "PGMA", "*PGM",
                                 {BoundModule{"MODA", kLibrary}, BoundModule{"MODB", kLibrary}}, error) &&
           AddObject(state, "SRVA", "*SRVPGM", now, error) &&
           HostIlePrograms::Describe(libraries, kLibrary, "SRVA", "*SRVPGM", {"", "Pricing services"}, error) &&
           HostIlePrograms::Bind(libraries, kLibrary, "SRVA", "*SRVPGM",
                                 {BoundModule{"SRVM1", kLibrary}, BoundModule{"SRVM2", kLibrary},
                                  BoundModule{"BIGMOD", kLibrary}},
                                 error);
}
} // namespace DemoIlePrograms
