#pragma once
// What the host knows of its ILE programs beyond the objects themselves: a program's or
// service program's extended attribute and text, the modules bound into it (name and
// library, in binding order) and each module's procedures (regular or entry point). The
// objects live in the object directory; these tables describe them.
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace HostIlePrograms
{
struct Description
{
    std::string attribute;
    std::string text;
};

struct BoundModule
{
    std::string module;
    std::string library;
};

struct Procedure
{
    std::string name; // up to 300 characters
    bool entryPoint = false;
};

// The creation options the information APIs report: the activation group as the program runs
// in it (a name, *NEW or *CALLER), the storage model code (0 single-level, 1 teraspace,
// 2 inherit) and whether updates are allowed ("1" or "0").
struct Options
{
    std::string activationGroup;
    std::string storageModel = "0";
    std::string allowUpdate = "1";
};

bool CreateSchema(sqlite3* libraries, std::string& error);
// type: *PGM, *SRVPGM or *MODULE.
bool Describe(sqlite3* libraries, const std::string& library, const std::string& name, const std::string& type,
              const Description& description, std::string& error);
std::optional<Description> DescriptionOf(sqlite3* libraries, const std::string& library, const std::string& name,
                                         const std::string& type);
bool Bind(sqlite3* libraries, const std::string& library, const std::string& program, const std::string& type,
          const std::vector<BoundModule>& modules, std::string& error);
std::vector<BoundModule> ModulesOf(sqlite3* libraries, const std::string& library, const std::string& program,
                                   const std::string& type);
bool AddProcedures(sqlite3* libraries, const std::string& library, const std::string& module,
                   const std::vector<Procedure>& procedures, std::string& error);
std::vector<Procedure> ProceduresOf(sqlite3* libraries, const std::string& library, const std::string& module);
// The program's bindings forgotten; the modules keep their procedures.
bool Unbind(sqlite3* libraries, const std::string& library, const std::string& program, const std::string& type,
            std::string& error);
// A module made again: its procedures forgotten first.
bool ForgetProcedures(sqlite3* libraries, const std::string& library, const std::string& module, std::string& error);
bool SetOptions(sqlite3* libraries, const std::string& library, const std::string& name, const std::string& type,
                const Options& options, std::string& error);
// What was set, else the commands' defaults (QILE for a program, *CALLER for a service program).
Options OptionsOf(sqlite3* libraries, const std::string& library, const std::string& name, const std::string& type);
// A program made again: its bound modules, their procedures and its options forgotten first.
bool Forget(sqlite3* libraries, const std::string& library, const std::string& program, const std::string& type,
            std::string& error);
// The procedures a compiler finds in a source: a CL module is one procedure named after
// it; an ILE RPG module has its main procedure (named after it) and each free-form
// DCL-PROC marked EXPORT.
std::vector<Procedure> ProceduresInSource(const std::string& module, const std::string& sourceType,
                                          const std::vector<std::string>& lines);
} // namespace HostIlePrograms
