#pragma once
// The conditions the workbench's situations find, planted into a demo collection: each
// situation of the kind holds in 2 to 20 of its intervals, and the collection's analysis
// table holds exactly the rows the situations' statements return.
#include "DemoRows.h"

#include <string>
#include <vector>

struct sqlite3;

// One statement of the demo's, its values bound as texts; the database's error text when it fails.
bool RunDemoStatement(sqlite3* db, const std::string& sql, const std::vector<std::string>& values, std::string& error);
// Ends the unit a demo step began: COMMIT when the step went well, else ROLLBACK and false.
bool EndDemoUnit(sqlite3* db, bool ok, std::string& error);
// An SQL table of the library as the product's programs make it: listed as an SQL table, with its text.
bool AddDemoSqlTable(sqlite3* db, const std::string& library, const std::string& name, const std::string& columns,
                     const std::string& text, std::string& error);

namespace DemoSituations
{
// Job-wait collections: wait-bucket rows of QAPYVKSTS above each situation's threshold,
// listed in <library>/QAZKMVKANL_DTL_<member>.
bool PlantJobWait(sqlite3* db, const std::string& library, const DemoCollection& collection, std::string& error);
// System collections: processor, disk, pool and storage values over each situation's
// threshold in QAPMSYSTEM, QAPMDISK and QAPMPOOLB, listed in <library>/QAZKMCSANL_<member>.
bool PlantSystem(sqlite3* db, const std::string& library, const DemoCollection& collection, std::string& error);
// The situation analysis of a system collection that found none: its table, empty.
bool AddQuietSystemAnalysis(sqlite3* db, const std::string& library, const std::string& collection, std::string& error);
} // namespace DemoSituations
