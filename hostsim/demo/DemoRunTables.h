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
// The job analysis of a system collection, whose comment carries its run's job selection. Made
// before the collection's other long-named analysis tables, which sort after it, so that the
// system names given at creation follow the names' order.
bool AddJobAnalysis(sqlite3* db, const std::string& library, const DemoCollection& collection, std::string& error);
} // namespace DemoRunTables
