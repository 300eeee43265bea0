#pragma once
// The tables an analysis program's runs leave in a collection library: one job summary
// per run, named after the collection and the run's number, with the run's comment.
#include "DemoRows.h"

#include <string>

struct sqlite3;

namespace DemoRunTables
{
// Runs 1 and 3 of the job summary of a system collection, run 3 the newer.
bool Add(sqlite3* db, const std::string& library, const DemoCollection& collection, std::string& error);
} // namespace DemoRunTables
