#pragma once
// The rows of one demo collection's member of one collector file: a busy host whose
// values come from the seed, the collection and the interval number alone. Interval
// times start at the collection's start; the daily shape follows the interval number.
#include <cstdint>
#include <string>

struct sqlite3;

struct DemoCollection
{
    uint32_t seed = 1;
    int ordinal = 0; // the collection's place in the demo host, from 1
    std::string name;
    std::string library; // where its members are written; set by the member writer
    std::string systemName;
    std::string release;
    std::string description;
    int64_t start = 0; // seconds since 1970
    int64_t end = 0;
    int intervalSeconds = 900;
    int intervals = 96;
    int jobs = 40;
    int threads = 10; // of a job-wait collection
    // A job-wait collection's own collector job (name, user and number), sampled after the
    // threads as the monitor's collector; empty for none.
    std::string collectorName, collectorUser, collectorNumber;
    int64_t jobRows = 0; // from 1: the job file holds exactly this many rows
    bool running = false;
    bool lacksCritical = false;
    bool lacksOptional = false;
    bool summarised = false; // a collection whose summary tables exist
    // A job-wait collection's data-type code (CRITSTAT); empty: call stacks or signatures by ordinal.
    std::string dataType;
    std::string diskType = "*STATS"; // of a disk collection
};

namespace DemoRows
{
// The job-wait and disk interval files hold rows for at most this many intervals.
constexpr int kMostIntervalRows = 120;
// Writes the collection's rows of the file into the member's table (its SQL name).
bool Fill(sqlite3* db, const std::string& file, const std::string& table, const DemoCollection& collection,
          std::string& error);
// Jobs and intervals for a job file of exactly rows rows.
void SizeForJobRows(DemoCollection& collection, int64_t rows);
} // namespace DemoRows
