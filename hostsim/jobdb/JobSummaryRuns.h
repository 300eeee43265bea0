#pragma once
// What the server library's job summaries over collections share: the fixed-width filter
// text the client builds (job patterns, current users, subsystems, range, minimum hours and
// processor seconds), the list of collection keys, and the output table each run fills.
// The client's condition and having texts are statement fragments and only travel along.
#include "WireProtocol.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jobsummary
{
struct Filter
{
    std::vector<std::string> patterns;
    std::vector<std::string> users;
    std::vector<std::string> subsystems;
    std::string start;
    std::string end;
    double minHours = 0;
    double minCpuSeconds = 0;
};

// False when a part of the text does not read (a range end that is no timestamp, a
// threshold that is no number of zero or more).
bool ReadFilter(const std::string& text, Filter& filter);

// The collections of a key list (library 10, collection 10, release 3 each), upper case;
// false when the list is empty or not made of whole keys.
bool ReadKeys(const std::string& keys, std::vector<std::string>& libraries, std::vector<std::string>& collections);

// " AND (column compare ? OR ...)" over the items, their values appended to the bound ones;
// "" without items.
std::string AnyOf(const std::string& column, const char* compare, const std::vector<std::string>& items,
                  std::vector<std::string>& bound);

// The option text's generic grouping: its fifth character "1", and the number of the job
// name's first characters a generic job shares (two digits from the sixth; 6 when they do
// not read, at most the name's 10).
struct Grouping
{
    bool generic = false;
    int precision = 6;
};
Grouping ReadGrouping(const std::string& options);
// The job column as the summary groups it: the column itself, or its first characters
// followed by "*" for generic jobs.
std::string GroupedName(const Grouping& grouping, const std::string& column);

// A run's arguments read and its output table ready: made when missing and emptied of what
// the run replaces (all of a combined run's rows, the chosen collections' own otherwise).
struct Run
{
    std::string outputLibrary;
    Filter filter;
    Grouping grouping;
    std::vector<std::string> libraries;
    std::vector<std::string> members;
    std::string options;
    // The output table as a statement names it.
    std::string output;
};
// values are the routine's arguments, the options at optionsAt and the filter after them;
// columns the output table's declaration. False with the host's refusal text, or with none
// when runSteps failed (it reports that failure itself).
bool Prepare(sqlite3* db, const std::vector<std::string>& values, size_t optionsAt, bool combined,
             const std::string& table, const std::string& columns,
             const std::function<bool(const std::vector<std::string>&)>& runSteps, Run& run, std::string& refusal);

// One job's totals in one collection, or over several: its identity (the job, or its name,
// user and number), its current user and subsystem, and its figures.
struct Totals
{
    std::vector<std::string> job;
    std::string user;
    std::string subsystem;
    int64_t collections = 1;
    int64_t threads = 0;
    int64_t intervals = 0;
    int64_t firstInterval = 0;
    int64_t lastInterval = 0;
    int64_t cpu = 0;
    int64_t seconds = 0;
};
// The jobs of one collection; false with the host's refusal text.
using CollectionReader = std::function<bool(const std::string& library, const std::string& member,
                                            std::vector<Totals>& jobs, std::string& refusal)>;
// Writes what the reader gives for each of the run's collections, each collection's jobs or,
// combined, each job's totals over all of them, when they pass the filter's thresholds (cpu
// in units of cpuPerSecond a second). False with the reader's refusal.
bool Summarise(sqlite3* db, const Run& run, bool combined, double cpuPerSecond, const CollectionReader& read,
               int64_t& written, std::string& refusal);

// Seconds of a host timestamp "YYYY-MM-DD-HH.MM.SS.ffffff"; 0 when it is none.
int64_t TimestampSeconds(const std::string& text);

} // namespace jobsummary
