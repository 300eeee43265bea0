#pragma once
// The table functions the database server serves natively, by "LIB/NAME": each family
// registers its own at start and a job's statement looks them up here.
#include <functional>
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
