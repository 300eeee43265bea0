// QZKMSYSTMP(filter, library, collection, intervals, seconds, text): the product's collector
// of temporary storage. It records its run in the library's QAZKMSYSTMPSTGRUNI, then at the
// end of each interval of the host's clock writes a row per active job whose name matches the
// filter into QAZKMSYSTMPSTG_<collection> and the system's total into
// QAZKMSYSTMPSTGSNAP_<collection>. The call waits out its intervals without the write lock;
// each interval's rows commit on their own. Intervals 0: until the job is ended.
#include "AsciiText.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostJobTable.h"
#include "HostWriteUnit.h"
#include "JobDatabase.h"
#include "JobDatabaseParts.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr const char* kRunFile = "QAZKMSYSTMPSTGRUNI";

// A whole number of digits only, within low..high; -1 otherwise.
int ReadWhole(const std::string& text, int low, int high)
{
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int value = std::stoi(text);
    return value >= low && value <= high ? value : -1;
}

// Empty matches every job; "NAME*" the jobs whose names begin so; otherwise the whole name.
bool MatchesFilter(const std::string& filter, const std::string& jobName)
{
    if (filter.empty() || filter == "*ALL")
        return true;
    if (filter.back() == '*')
        return jobName.compare(0, filter.size() - 1, filter, 0, filter.size() - 1) == 0;
    return jobName == filter;
}

std::string Timestamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000")).toStdString();
}
} // namespace

bool JobDatabase::CollectTemporaryStorage(const NativeRoutine& routine, const HostSqlResult& statement,
                                          const wire::ParameterSet& parameters, JobCursor&,
                                          wire::ResultReply& reply, wire::ErrorReply& error)
{
    std::vector<std::string> values;
    if (!RoutineArguments(routine, statement, parameters, values, error))
        return false;
    const std::string filter = AsciiUpper(jobdb::TrimmedBlanks(values[0]));
    const std::string library = AsciiUpper(jobdb::TrimmedBlanks(values[1]));
    const std::string collection = AsciiUpper(jobdb::TrimmedBlanks(values[2]));
    const int intervals = ReadWhole(jobdb::TrimmedBlanks(values[3]), 0, 9999);
    const int seconds = ReadWhole(jobdb::TrimmedBlanks(values[4]), 60, 86400);
    const std::string text = jobdb::TrimmedBlanks(values[5]);
    const auto refuse = [&error](const std::string& message)
    {
        error = HostError("38501", -443, "SQL0443", message);
        return false;
    };
    if (!jobdb::IsRoutineObjectName(library) || !HostCatalog::LibraryExists(m_db, library))
        return refuse("CPF9810 - Library " + library + " not found.");
    if (!jobdb::IsRoutineObjectName(collection))
        return refuse("CPF9898 - Collection name " + collection + " is not valid.");
    if (intervals < 0 || seconds < 0)
        return refuse("CPF9898 - The intervals " + values[3] + " or the interval seconds " + values[4] +
                      " are not valid.");
    const std::string jobsTable = "QAZKMSYSTMPSTG_" + collection;
    const std::string systemTable = "QAZKMSYSTMPSTGSNAP_" + collection;
    if (HostCatalog::FindFile(m_db, library, jobsTable) || HostCatalog::FindFile(m_db, library, systemTable))
        return refuse("CPF9898 - Collection " + collection + " already exists in library " + library + ".");
    std::string user = m_job.ActingUser();
    user.erase(user.find_last_not_of(' ') + 1);

    // Each step commits on its own: the call holds no lock while it waits for an interval.
    const auto inUnit = [this, &error](const std::vector<std::string>& steps)
    {
        HostWriteUnit unit(m_db);
        int code = 0;
        if (!unit.Begin(code))
        {
            error = HostError("57033", -913, "SQL0913", "Row or object in use.");
            return false;
        }
        return RunRoutineSteps(steps, "JobDatabase::CollectTemporaryStorage", error) && unit.Commit(code);
    };
    const QDateTime start = HostClock::Now(m_store);
    std::vector<std::string> create;
    if (!HostCatalog::FindFile(m_db, library, kRunFile))
        create.push_back("CREATE TABLE " + library + "/" + kRunFile +
                         " (COLNAME CHAR(10), CRTTIME TIMESTAMP, INTERVALS INTEGER, INTERVALDURATION INTEGER, "
                         "CREATEDBY CHAR(10))");
    create.push_back("CREATE TABLE " + library + "/" + jobsTable +
                     " (INTNUM INTEGER, INTERVALTIME TIMESTAMP, JOBNAME CHAR(28), TMPSTGMB DECIMAL(15, 3))");
    create.push_back("CREATE TABLE " + library + "/" + systemTable +
                     " (INTNUM INTEGER, INTERVALTIME TIMESTAMP, SYSTMPSTGMB DECIMAL(15, 3))");
    if (!text.empty())
        for (const std::string& table : {jobsTable, systemTable})
            create.push_back("LABEL ON TABLE " + library + "/" + table + " IS " + jobdb::SqlText(text.substr(0, 50)));
    create.push_back("INSERT INTO " + library + "/" + kRunFile + " VALUES(" + jobdb::SqlText(collection) + ", " +
                     jobdb::SqlText(Timestamp(start)) + ", " + std::to_string(intervals) + ", " + std::to_string(seconds) +
                     ", " + jobdb::SqlText(user) + ")");
    if (!inUnit(create))
        return false;

    const auto ended = [this] { return m_interrupted || (m_job.ending && *m_job.ending); };
    int written = 0;
    for (int interval = 1; intervals == 0 || interval <= intervals; ++interval)
    {
        const QDateTime due = start.addSecs(static_cast<int64_t>(interval) * seconds);
        while (!ended() && HostClock::Now(m_store).toSecsSinceEpoch() < due.toSecsSinceEpoch())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (ended())
            break;
        const std::string time = jobdb::SqlText(Timestamp(due));
        // The host's temporary storage of each job as its work-management views report it.
        std::vector<std::string> rows;
        double total = 0;
        for (const HostJobRecord& job : HostJobTable::List(m_store))
        {
            const std::string name = jobdb::TrimmedBlanks(job.name);
            if (job.status != "*ACTIVE" || !MatchesFilter(filter, name))
                continue;
            const double megabytes = 0;
            total += megabytes;
            rows.push_back("INSERT INTO " + library + "/" + jobsTable + " VALUES(" + std::to_string(interval) + ", " +
                           time + ", " + jobdb::SqlText(jobdb::TrimmedBlanks(job.number) + "/" + jobdb::TrimmedBlanks(job.user) + "/" + name) + ", " +
                           std::to_string(megabytes) + ")");
        }
        rows.push_back("INSERT INTO " + library + "/" + systemTable + " VALUES(" + std::to_string(interval) + ", " +
                       time + ", " + std::to_string(total) + ")");
        if (!inUnit(rows))
            return false;
        ++written;
    }
    reply.affectedRows = written;
    return true;
}
