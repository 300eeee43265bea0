#pragma once
// The table functions the database server serves natively, by "LIB/NAME": each family
// registers its own at start and a job's statement looks them up here.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

struct sqlite3;
struct HostArgument;
struct HostJob;
struct HostTableFunctionCall;

// It creates and fills the temporary table that the statement reads in the function's
// place. False with the failure's text. The job gives the connection (its db) and the
// host's state.
using HostTableFunction = std::function<bool(HostJob& job, const HostTableFunctionCall& call,
                                             const std::string& tempTable, std::string& failure)>;

std::map<std::string, HostTableFunction>& HostTableFunctions();

// A table function's argument: a literal as written, else the expression evaluated alone.
bool TableFunctionArgumentValue(sqlite3* db, const HostArgument& argument, std::string& value);

// The arguments of a function that takes them by name only ("QSYS2/SYSDISKSTAT" names it in
// the failure), each name with its value upper-cased; false on a positional argument.
bool NamedTableFunctionArguments(sqlite3* db, const HostTableFunctionCall& call, const std::string& function,
                                 std::map<std::string, std::string>& values, std::string& failure);
// False with the host's failure when an argument is not one of the names.
bool OnlyArguments(const std::map<std::string, std::string>& values, std::initializer_list<const char*> names,
                   const std::string& function, std::string& failure);
// The named argument's YES or NO as a flag, the fallback when it is not given; false with the
// host's failure for another value.
bool YesNoTableFunctionArgument(const std::map<std::string, std::string>& values, const std::string& name,
                                const std::string& function, bool fallback, bool& flag, std::string& failure);
// When a reading job's elapsed figures of the function start: its first read of it, or its
// last reset, in the host's seconds.
long long ElapsedStart(const std::string& function, const std::string& reader, bool reset, long long now);
