#include "HostIlePrograms.h"

#include "HostSql.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace
{
const char* const kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS hostsim_ile_descriptions(library TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL,
    attribute TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY(library, name, type));
CREATE TABLE IF NOT EXISTS hostsim_ile_modules(library TEXT NOT NULL, program TEXT NOT NULL, type TEXT NOT NULL,
    position INTEGER NOT NULL, module TEXT NOT NULL, module_library TEXT NOT NULL,
    PRIMARY KEY(library, program, type, position));
CREATE TABLE IF NOT EXISTS hostsim_ile_procedures(library TEXT NOT NULL, module TEXT NOT NULL,
    position INTEGER NOT NULL, name TEXT NOT NULL, entry_point INTEGER NOT NULL,
    PRIMARY KEY(library, module, position));
CREATE TABLE IF NOT EXISTS hostsim_ile_options(library TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL,
    activation_group TEXT NOT NULL, storage_model TEXT NOT NULL, allow_update TEXT NOT NULL,
    PRIMARY KEY(library, name, type));
)SQL";

bool Failed(sqlite3* db, std::string& error)
{
    error = sqlite3_errmsg(db);
    return false;
}
} // namespace

namespace HostIlePrograms
{
bool CreateSchema(sqlite3* libraries, std::string& error)
{
    return HostSqlExec(libraries, kSchema, error);
}

bool Describe(sqlite3* libraries, const std::string& library, const std::string& name, const std::string& type,
              const Description& description, std::string& error)
{
    return HostSql(libraries, "INSERT OR REPLACE INTO hostsim_ile_descriptions(library, name, type, attribute, text) "
                              "VALUES(?, ?, ?, ?, ?)")
                   .Bind(1, library)
                   .Bind(2, name)
                   .Bind(3, type)
                   .Bind(4, description.attribute)
                   .Bind(5, description.text)
                   .Run() ||
           Failed(libraries, error);
}

bool SetOptions(sqlite3* libraries, const std::string& library, const std::string& name, const std::string& type,
                const Options& options, std::string& error)
{
    return HostSql(libraries, "INSERT OR REPLACE INTO hostsim_ile_options(library, name, type, activation_group, "
                              "storage_model, allow_update) VALUES(?, ?, ?, ?, ?, ?)")
                   .Bind(1, library)
                   .Bind(2, name)
                   .Bind(3, type)
                   .Bind(4, options.activationGroup)
                   .Bind(5, options.storageModel)
                   .Bind(6, options.allowUpdate)
                   .Run() ||
           Failed(libraries, error);
}

Options OptionsOf(sqlite3* libraries, const std::string& library, const std::string& name, const std::string& type)
{
    Options options;
    options.activationGroup = type == "*SRVPGM" ? "*CALLER" : "QILE";
    HostSql row(libraries, "SELECT activation_group, storage_model, allow_update FROM hostsim_ile_options WHERE "
                           "library = ? AND name = ? AND type = ?");
    row.Bind(1, library).Bind(2, name).Bind(3, type);
    if (row.Step())
        options = {row.Text(0), row.Text(1), row.Text(2)};
    return options;
}

std::optional<Description> DescriptionOf(sqlite3* libraries, const std::string& library, const std::string& name,
                                         const std::string& type)
{
    HostSql row(libraries,
                "SELECT attribute, text FROM hostsim_ile_descriptions WHERE library = ? AND name = ? AND type = ?");
    row.Bind(1, library).Bind(2, name).Bind(3, type);
    if (!row.Step())
        return std::nullopt;
    return Description{row.Text(0), row.Text(1)};
}

bool Bind(sqlite3* libraries, const std::string& library, const std::string& program, const std::string& type,
          const std::vector<BoundModule>& modules, std::string& error)
{
    int64_t position = 0;
    for (const BoundModule& module : modules)
        if (!HostSql(libraries, "INSERT OR REPLACE INTO hostsim_ile_modules(library, program, type, position, module, "
                                "module_library) VALUES(?, ?, ?, ?, ?, ?)")
                 .Bind(1, library)
                 .Bind(2, program)
                 .Bind(3, type)
                 .Bind(4, ++position)
                 .Bind(5, module.module)
                 .Bind(6, module.library)
                 .Run())
            return Failed(libraries, error);
    return true;
}

std::vector<BoundModule> ModulesOf(sqlite3* libraries, const std::string& library, const std::string& program,
                                   const std::string& type)
{
    std::vector<BoundModule> modules;
    HostSql rows(libraries, "SELECT module, module_library FROM hostsim_ile_modules WHERE library = ? AND program = ? "
                            "AND type = ? ORDER BY position");
    rows.Bind(1, library).Bind(2, program).Bind(3, type);
    while (rows.Step())
        modules.push_back({rows.Text(0), rows.Text(1)});
    return modules;
}

bool AddProcedures(sqlite3* libraries, const std::string& library, const std::string& module,
                   const std::vector<Procedure>& procedures, std::string& error)
{
    int64_t position = 0;
    {
        HostSql last(libraries, "SELECT coalesce(max(position), 0) FROM hostsim_ile_procedures WHERE library = ? AND "
                                "module = ?");
        last.Bind(1, library).Bind(2, module);
        if (last.Step())
            position = last.Int(0);
    }
    for (const Procedure& procedure : procedures)
        if (!HostSql(libraries, "INSERT INTO hostsim_ile_procedures(library, module, position, name, entry_point) "
                                "VALUES(?, ?, ?, ?, ?)")
                 .Bind(1, library)
                 .Bind(2, module)
                 .Bind(3, ++position)
                 .Bind(4, procedure.name)
                 .Bind(5, int64_t(procedure.entryPoint ? 1 : 0))
                 .Run())
            return Failed(libraries, error);
    return true;
}

std::vector<Procedure> ProceduresOf(sqlite3* libraries, const std::string& library, const std::string& module)
{
    std::vector<Procedure> procedures;
    HostSql rows(libraries, "SELECT name, entry_point FROM hostsim_ile_procedures WHERE library = ? AND module = ? "
                            "ORDER BY position");
    rows.Bind(1, library).Bind(2, module);
    while (rows.Step())
        procedures.push_back({rows.Text(0), rows.Int(1) != 0});
    return procedures;
}

bool Unbind(sqlite3* libraries, const std::string& library, const std::string& program, const std::string& type,
            std::string& error)
{
    return HostSql(libraries, "DELETE FROM hostsim_ile_modules WHERE library = ? AND program = ? AND type = ?")
               .Bind(1, library)
               .Bind(2, program)
               .Bind(3, type)
               .Run() ||
           Failed(libraries, error);
}

bool ForgetProcedures(sqlite3* libraries, const std::string& library, const std::string& module, std::string& error)
{
    return HostSql(libraries, "DELETE FROM hostsim_ile_procedures WHERE library = ? AND module = ?")
               .Bind(1, library)
               .Bind(2, module)
               .Run() ||
           Failed(libraries, error);
}

bool Forget(sqlite3* libraries, const std::string& library, const std::string& program, const std::string& type,
            std::string& error)
{
    // Only the module the compiler made with the program; bound modules of their own stay.
    for (const BoundModule& module : ModulesOf(libraries, library, program, type))
        if (module.module == program && module.library == library &&
            !HostSql(libraries, "DELETE FROM hostsim_ile_procedures WHERE library = ? AND module = ?")
                 .Bind(1, module.library)
                 .Bind(2, module.module)
                 .Run())
            return Failed(libraries, error);
    return (HostSql(libraries, "DELETE FROM hostsim_ile_modules WHERE library = ? AND program = ? AND type = ?")
                .Bind(1, library)
                .Bind(2, program)
                .Bind(3, type)
                .Run() &&
            HostSql(libraries, "DELETE FROM hostsim_ile_options WHERE library = ? AND name = ? AND type = ?")
                .Bind(1, library)
                .Bind(2, program)
                .Bind(3, type)
                .Run()) ||
           Failed(libraries, error);
}

std::vector<Procedure> ProceduresInSource(const std::string& module, const std::string& sourceType,
                                          const std::vector<std::string>& lines)
{
    std::vector<Procedure> procedures{{module, true}};
    if (sourceType != "RPGLE" && sourceType != "SQLRPGLE")
        return procedures;
    for (const std::string& line : lines)
    {
        std::string upper = line;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        std::istringstream words(upper);
        std::string first;
        std::string name;
        words >> first >> name;
        if (first != "DCL-PROC" || name.empty())
            continue;
        if (!name.empty() && name.back() == ';')
            name.pop_back();
        if (upper.find(" EXPORT") == std::string::npos)
            continue;
        // The name as written in the source.
        const size_t at = upper.find(name, upper.find("DCL-PROC") + 8);
        procedures.push_back({line.substr(at, name.size()), false});
    }
    return procedures;
}
} // namespace HostIlePrograms
