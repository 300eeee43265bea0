#pragma once
// The catalogue's table functions, LIBRARY_INFO and OBJECT_STATISTICS, in the database
// server's table of table functions.
void RegisterCatalogueTableFunctions();

#include <string>

struct sqlite3;
struct HostArgument;

// A table function's argument: a literal as written, else the expression evaluated alone.
bool TableFunctionArgumentValue(sqlite3* db, const HostArgument& argument, std::string& value);
