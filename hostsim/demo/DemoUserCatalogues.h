#pragma once
// The demo host's user-defined reports repositories: ZKMREPORTS, the workbench's default
// library, and a team library, each with the five user catalogue tables and a few reports,
// a graph, saved generate-report lists and column overrides of system collections.
#include <string>

struct sqlite3;

namespace DemoUserCatalogues
{
bool Add(sqlite3* db, std::string& error);
} // namespace DemoUserCatalogues
