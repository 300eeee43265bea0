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
#include <variant>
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

using Value = std::variant<std::string, int64_t>;
// One row into the run's output table: the collection's library and name unless the run is
// combined, the job's values, then the run's range and options.
void WriteRow(sqlite3* db, const Run& run, bool combined, const std::string& library, const std::string& member,
              const std::vector<Value>& job);

// Seconds of a host timestamp "YYYY-MM-DD-HH.MM.SS.ffffff"; 0 when it is none.
int64_t TimestampSeconds(const std::string& text);

// Whether the totals pass the filter's thresholds; cpu in the unit of perSecond per second.
inline bool MeetsThresholds(const Filter& filter, int64_t cpu, double perSecond, int64_t seconds)
{
    return static_cast<double>(cpu) >= filter.minCpuSeconds * perSecond &&
           static_cast<double>(seconds) >= filter.minHours * 3600.0;
}
} // namespace jobsummary
