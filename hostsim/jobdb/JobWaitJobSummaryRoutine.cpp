// The server library's job summary of job-wait collections QZKMVKJSUM(release, output
// library, collection keys, conditions, having, options, filter): the threads of every
// collection's QAPYVKTDE member in the intervals that overlap the time range, totalled by job
// into <output library>/QAZKMVKJSM, one set of rows per collection, replaced by each run.
// The jobs are chosen by the fixed-width filter text (job patterns, current users,
// subsystems, range, minimum hours and processor seconds); the condition and having texts
// are the client's statement fragments and are only kept as the host received them.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <QtCore/QDateTime>

#include <string>
#include <vector>

namespace
{
constexpr const char* kSummaryTable = "QAZKMVKJSM";
constexpr size_t kKeyLength = 23;
constexpr size_t kPatternWidth = 15;
constexpr size_t kPatternsWidth = 300;
constexpr size_t kNameWidth = 10;
constexpr size_t kNamesWidth = 100;
constexpr size_t kTimeWidth = 26;
constexpr size_t kThresholdWidth = 10;

struct SummaryFilter
{
    std::vector<std::string> patterns;
    std::vector<std::string> users;
    std::vector<std::string> subsystems;
    std::string start;
    std::string end;
    double minHours = 0;
    double minCpuSeconds = 0;
};

// Seconds of a host timestamp "YYYY-MM-DD-HH.MM.SS.ffffff"; 0 when it is none.
int64_t TimestampSeconds(const std::string& text)
{
    const QDateTime time =
        QDateTime::fromString(QString::fromStdString(text.substr(0, 19)), QStringLiteral("yyyy-MM-dd-HH.mm.ss"));
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

std::string Field(const std::string& text, size_t& at, size_t width)
{
    const std::string field = at < text.size() ? text.substr(at, width) : std::string();
    at += width;
    return field;
}

// The items of a fixed-width list; none for "*ALL".
std::vector<std::string> Items(const std::string& field, size_t width)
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

bool ReadFilter(const std::string& text, SummaryFilter& filter)
{
    size_t at = 0;
    filter.patterns = Items(Field(text, at, kPatternsWidth), kPatternWidth);
    filter.users = Items(Field(text, at, kNamesWidth), kNameWidth);
    filter.subsystems = Items(Field(text, at, kNamesWidth), kNameWidth);
    filter.start = jobdb::TrimmedBlanks(Field(text, at, kTimeWidth));
    filter.end = jobdb::TrimmedBlanks(Field(text, at, kTimeWidth));
    return jobdb::TraceTimestamp(filter.start) && jobdb::TraceTimestamp(filter.end) &&
           ReadNumber(Field(text, at, kThresholdWidth), filter.minHours) &&
           ReadNumber(Field(text, at, kThresholdWidth), filter.minCpuSeconds);
}

// " AND (column = ? OR ...)" over the items, their values appended to the bound ones.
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
} // namespace

bool JobDatabase::SummariseJobWaitJobs(const NativeRoutine& routine, const HostSqlResult& statement,
                                       const wire::ParameterSet& parameters, JobCursor&, wire::ResultReply& reply,
                                       wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    auto refuse = [&](const std::string& text)
    {
        error = HostError("38501", -443, "SQL0443", text);
        return false;
    };
    const std::string outputLibrary = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    const std::string keys = values[2];
    SummaryFilter filter;
    if (!ReadFilter(values[6], filter))
        return refuse("CPF9898 - Job summary filter not valid.");
    if (keys.empty() || keys.size() % kKeyLength != 0)
        return refuse("CPF9898 - Collection list not valid.");
    std::vector<std::string> libraries{outputLibrary};
    std::vector<std::string> members;
    for (size_t at = 0; at < keys.size(); at += kKeyLength)
    {
        libraries.push_back(AsciiUpper(jobdb::TrimmedBlanks(keys.substr(at, 10))));
        members.push_back(AsciiUpper(jobdb::TrimmedBlanks(keys.substr(at + 10, 10))));
    }
    if (const std::string refusal = jobdb::SplitNameRefusal(m_db, libraries, members); !refusal.empty())
        return refuse(refusal);

    const std::string qualified = outputLibrary + "/" + kSummaryTable;
    std::vector<std::string> steps;
    if (!HostCatalog::Find(m_db, outputLibrary, kSummaryTable, "").has_value())
        steps.push_back("CREATE TABLE " + qualified +
                        " (LIBNAME CHAR(10) NOT NULL, COLNAME CHAR(10) NOT NULL, TDEJOBNAME CHAR(32), CURRUP CHAR(10), "
                        "JOBSBS CHAR(10), THREADS INTEGER, INTERVALS INTEGER, FIRSTINT INTEGER, LASTINT INTEGER, "
                        "CPUUSEC BIGINT, ELAPSEDSEC BIGINT, STARTTS CHAR(26), ENDTS CHAR(26), OPTIONS CHAR(20))");
    // The names were checked as object names above.
    for (size_t i = 0; i < members.size(); ++i)
        steps.push_back("DELETE FROM " + qualified + " WHERE LIBNAME = '" + libraries[i + 1] + "' AND COLNAME = '" +
                        members[i] + "'");
    if (!RunRoutineSteps(steps, "JobDatabase::SummariseJobWaitJobs", error))
        return false;
    const auto output = HostCatalog::Find(m_db, outputLibrary, kSummaryTable, "");
    if (!output)
        return refuse("CPF9801 - Object " + std::string(kSummaryTable) + " in library " + outputLibrary + " not found.");
    const std::string options = jobdb::TrimmedBlanks(values[5]);

    int64_t written = 0;
    for (size_t i = 0; i < members.size(); ++i)
    {
        const std::string& library = libraries[i + 1];
        const std::string& member = members[i];
        const auto threads = HostMembers::Find(m_db, library, "QAPYVKTDE", member);
        const auto intervals = HostMembers::Find(m_db, library, "QAPYVKINTI", member);
        if (!threads || !intervals)
            return refuse("CPF9815 - Member " + member + " file " + (threads ? "QAPYVKINTI" : "QAPYVKTDE") +
                          " in library " + library + " not found.");
        const auto processes = HostMembers::Find(m_db, library, "QAPYVKPRC", member);
        std::vector<std::string> bound{filter.start, filter.end};
        std::string where = " WHERE T.TDETYPE <> 'T' AND I.INTEND >= ? AND I.INTSTART <= ?";
        where += AnyOf("upper(T.TDEJOBNAME)", " LIKE ", filter.patterns, bound);
        where += AnyOf("T.CURRUP", " = ", filter.users, bound);
        const std::string subsystem = processes ? "coalesce(P.JOBSBS, '')" : "''";
        where += AnyOf(subsystem, " = ", filter.subsystems, bound);
        std::string sql =
            "SELECT T.TDEJOBNAME, max(T.CURRUP), max(" + subsystem +
            "), COUNT(DISTINCT T.TASKCOUNT), COUNT(DISTINCT T.INTERVAL), min(T.INTERVAL), max(T.INTERVAL), "
            "sum(T.DELTACPU), min(I.INTSTART), max(I.INTEND) FROM " + threads->SqliteName() + " T JOIN " +
            intervals->SqliteName() + " I ON I.INTERVAL = T.INTERVAL" +
            (processes ? " LEFT JOIN " + processes->SqliteName() +
                             " P ON P.INTERVAL = T.INTERVAL AND P.TASKCOUNT = T.ITASKCOUNT"
                       : std::string()) +
            where + " GROUP BY T.TDEJOBNAME ORDER BY 8 DESC, 1";
        HostSql rows(m_db, sql.c_str());
        for (size_t b = 0; b < bound.size(); ++b)
            rows.Bind(static_cast<int>(b + 1), bound[b]);
        while (rows.Step())
        {
            const int64_t cpu = rows.Int(7);
            const int64_t seconds = TimestampSeconds(rows.Text(9)) - TimestampSeconds(rows.Text(8));
            if (static_cast<double>(cpu) < filter.minCpuSeconds * 1000000.0 ||
                static_cast<double>(seconds) < filter.minHours * 3600.0)
                continue;
            HostSql insert(m_db, ("INSERT INTO " + output->sqliteName +
                                  " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                     .c_str());
            insert.Bind(1, library).Bind(2, member).Bind(3, rows.Text(0)).Bind(4, rows.Text(1)).Bind(5, rows.Text(2));
            insert.Bind(6, rows.Int(3)).Bind(7, rows.Int(4)).Bind(8, rows.Int(5)).Bind(9, rows.Int(6)).Bind(10, cpu);
            insert.Bind(11, seconds).Bind(12, filter.start).Bind(13, filter.end).Bind(14, options);
            insert.Step();
            ++written;
        }
    }
    reply.affectedRows = written;
    return true;
}
