#include "JobSummaryRuns.h"

#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <map>
#include <variant>

namespace
{
constexpr size_t kKeyLength = 23;
constexpr size_t kSummaryNameWidth = 10;
constexpr size_t kPatternWidth = 15;
constexpr size_t kPatternsWidth = 300;
constexpr size_t kNamesWidth = 100;
constexpr size_t kTimeWidth = 26;
constexpr size_t kThresholdWidth = 10;

std::string SummaryField(const std::string& text, size_t& at, size_t width)
{
    const std::string field = at < text.size() ? text.substr(at, width) : std::string();
    at += width;
    return field;
}

// The items of a fixed-width list; none for "*ALL".
std::vector<std::string> SummaryItems(const std::string& field, size_t width)
{
    std::vector<std::string> items;
    if (jobdb::TrimmedBlanks(field) == "*ALL")
        return items;
    for (size_t at = 0; at < field.size(); at += width)
        if (std::string item = jobdb::TrimmedBlanks(field.substr(at, width)); !item.empty())
            items.push_back(item);
    return items;
}

bool ReadNumber(const std::string& text, double& value)
{
    const std::string trimmed = jobdb::TrimmedBlanks(text);
    if (trimmed.empty())
        return true;
    try
    {
        size_t used = 0;
        value = std::stod(trimmed, &used);
        return used == trimmed.size() && value >= 0;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
} // namespace

namespace jobsummary
{
bool ReadFilter(const std::string& text, Filter& filter)
{
    size_t at = 0;
    filter.patterns = SummaryItems(SummaryField(text, at, kPatternsWidth), kPatternWidth);
    filter.users = SummaryItems(SummaryField(text, at, kNamesWidth), kSummaryNameWidth);
    filter.subsystems = SummaryItems(SummaryField(text, at, kNamesWidth), kSummaryNameWidth);
    filter.start = jobdb::TrimmedBlanks(SummaryField(text, at, kTimeWidth));
    filter.end = jobdb::TrimmedBlanks(SummaryField(text, at, kTimeWidth));
    return jobdb::TraceTimestamp(filter.start) && jobdb::TraceTimestamp(filter.end) &&
           ReadNumber(SummaryField(text, at, kThresholdWidth), filter.minHours) &&
           ReadNumber(SummaryField(text, at, kThresholdWidth), filter.minCpuSeconds);
}

bool ReadKeys(const std::string& keys, std::vector<std::string>& libraries, std::vector<std::string>& collections)
{
    if (keys.empty() || keys.size() % kKeyLength != 0)
        return false;
    for (size_t at = 0; at < keys.size(); at += kKeyLength)
    {
        libraries.push_back(AsciiUpper(jobdb::TrimmedBlanks(keys.substr(at, kSummaryNameWidth))));
        collections.push_back(AsciiUpper(jobdb::TrimmedBlanks(keys.substr(at + kSummaryNameWidth, kSummaryNameWidth))));
    }
    return true;
}

std::string AnyOf(const std::string& column, const char* compare, const std::vector<std::string>& items,
                  std::vector<std::string>& bound)
{
    if (items.empty())
        return std::string();
    std::string clause = " AND (";
    for (size_t i = 0; i < items.size(); ++i)
    {
        clause += (i ? " OR " : "") + column + compare + "?";
        bound.push_back(items[i]);
    }
    return clause + ")";
}

bool Prepare(sqlite3* db, const std::vector<std::string>& values, size_t optionsAt, bool combined,
             const std::string& table, const std::string& columns,
             const std::function<bool(const std::vector<std::string>&)>& runSteps, Run& run, std::string& refusal)
{
    run.outputLibrary = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    if (!ReadFilter(values[optionsAt + 1], run.filter))
    {
        refusal = "CPF9898 - Job summary filter not valid.";
        return false;
    }
    std::vector<std::string> named{run.outputLibrary};
    if (!ReadKeys(values[2], run.libraries, run.members))
    {
        refusal = "CPF9898 - Collection list not valid.";
        return false;
    }
    named.insert(named.end(), run.libraries.begin(), run.libraries.end());
    if (refusal = jobdb::SplitNameRefusal(db, named, run.members); !refusal.empty())
        return false;
    const std::string qualified = run.outputLibrary + "/" + table;
    std::vector<std::string> steps;
    if (!HostCatalog::Find(db, run.outputLibrary, table, "").has_value())
        steps.push_back("CREATE TABLE " + qualified + " (" + columns + ")");
    // The names were checked as object names above.
    if (combined)
        steps.push_back("DELETE FROM " + qualified);
    else
        for (size_t i = 0; i < run.members.size(); ++i)
            steps.push_back("DELETE FROM " + qualified + " WHERE LIBNAME = '" + run.libraries[i] + "' AND COLNAME = '" +
                            run.members[i] + "'");
    if (!runSteps(steps))
        return false;
    const auto output = HostCatalog::Find(db, run.outputLibrary, table, "");
    if (!output)
    {
        refusal = "CPF9801 - Object " + table + " in library " + run.outputLibrary + " not found.";
        return false;
    }
    run.output = output->sqliteName;
    run.options = jobdb::TrimmedBlanks(values[optionsAt]);
    run.grouping = ReadGrouping(run.options);
    return true;
}

bool Summarise(sqlite3* db, const Run& run, bool combined, double cpuPerSecond, const CollectionReader& read,
               int64_t& written, std::string& refusal)
{
    written = 0;
    const auto write = [&](const Totals& totals, const std::string& library, const std::string& member)
    {
        if (static_cast<double>(totals.cpu) < run.filter.minCpuSeconds * cpuPerSecond ||
            static_cast<double>(totals.seconds) < run.filter.minHours * 3600.0)
            return;
        std::vector<std::variant<std::string, int64_t>> values;
        if (!combined)
            values = {library, member};
        values.insert(values.end(), totals.job.begin(), totals.job.end());
        values.insert(values.end(), {totals.user, totals.subsystem});
        if (combined)
            values.push_back(totals.collections);
        values.insert(values.end(), {totals.threads, totals.intervals});
        if (!combined)
            values.insert(values.end(), {totals.firstInterval, totals.lastInterval});
        values.insert(values.end(), {totals.cpu, totals.seconds, run.filter.start, run.filter.end, run.options});
        std::string marks;
        for (size_t i = 0; i < values.size(); ++i)
            marks += i ? ", ?" : "?";
        HostSql insert(db, ("INSERT INTO " + run.output + " VALUES(" + marks + ")").c_str());
        for (size_t i = 0; i < values.size(); ++i)
            std::visit([&](const auto& value) { insert.Bind(static_cast<int>(i + 1), value); }, values[i]);
        insert.Step();
        ++written;
    };
    std::map<std::vector<std::string>, Totals> overAll;
    for (size_t i = 0; i < run.members.size(); ++i)
    {
        std::vector<Totals> jobs;
        if (!read(run.libraries[i], run.members[i], jobs, refusal))
            return false;
        for (const Totals& totals : jobs)
        {
            if (!combined)
            {
                write(totals, run.libraries[i], run.members[i]);
                continue;
            }
            auto [entry, added] = overAll.try_emplace(totals.job, totals);
            if (added)
                continue;
            // A job's threads in one collection may be the same in the next.
            Totals& sum = entry->second;
            ++sum.collections;
            sum.threads = std::max(sum.threads, totals.threads);
            sum.intervals += totals.intervals;
            sum.cpu += totals.cpu;
            sum.seconds += totals.seconds;
            sum.user = std::max(sum.user, totals.user);
            sum.subsystem = std::max(sum.subsystem, totals.subsystem);
        }
    }
    for (const auto& [job, totals] : overAll)
        write(totals, std::string(), std::string());
    return true;
}

Grouping ReadGrouping(const std::string& options)
{
    constexpr int kLongestName = 10;
    Grouping grouping;
    grouping.generic = options.size() > 4 && options[4] == '1';
    const std::string digits = options.size() > 5 ? options.substr(5, 2) : std::string();
    if (digits.size() == 2 && digits.find_first_not_of("0123456789") == std::string::npos)
        grouping.precision = std::clamp(std::stoi(digits), 1, kLongestName);
    return grouping;
}

std::string GroupedName(const Grouping& grouping, const std::string& column)
{
    return grouping.generic ? "substr(" + column + ", 1, " + std::to_string(grouping.precision) + ") || '*'" : column;
}

int64_t TimestampSeconds(const std::string& text)
{
    const QDateTime time =
        QDateTime::fromString(QString::fromStdString(text.substr(0, 19)), QStringLiteral("yyyy-MM-dd-HH.mm.ss"));
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}
} // namespace jobsummary

bool JobDatabase::SummariseJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                                const wire::ParameterSet& parameters, const JobSummaryOutput& output,
                                const JobSummaryReader& read, wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    jobsummary::Run run;
    std::string refusal;
    const auto refuse = [&]
    {
        error = HostError("38501", -443, "SQL0443", refusal);
        return false;
    };
    if (!jobsummary::Prepare(
            m_db, values, output.optionsAt, output.combined, output.table, output.columns,
            [&](const std::vector<std::string>& steps) { return RunRoutineSteps(steps, output.function, error); }, run,
            refusal))
        return refusal.empty() ? false : refuse();
    int64_t written = 0;
    const auto readOne = [&](const std::string& library, const std::string& member,
                             std::vector<jobsummary::Totals>& jobs, std::string& failure)
    { return read(run, library, member, jobs, failure); };
    if (!jobsummary::Summarise(m_db, run, output.combined, output.cpuPerSecond, readOne, written, refusal))
        return refuse();
    reply.affectedRows = written;
    return true;
}
