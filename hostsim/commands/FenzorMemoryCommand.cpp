// QZKMGUI/WCHMEM MBR(collection) LIB(library) INTERVALS(n) INTDUR(seconds) MAXPAGES(n)
// DESC('text'): the memory pools' pages sampled into the collection's member of QAZKMFZDMP,
// an interval's rows every INTDUR seconds, with its run row in QAZKMFZRI: "R" while it runs,
// "D" when done, "E" when it fails or its job is ended.
#include "CommandInterpreter.h"

#include "FenzorMemoryFiles.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostSql.h"
#include "HostStore.h"
#include "HostWriteUnit.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace
{
// A whole number of digits only within 1..most; -1 otherwise.
int ReadCount(const std::string& text, int most)
{
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int value = std::atoi(text.c_str());
    return value >= 1 && value <= most ? value : -1;
}

std::string HostNowTimestamp(HostStore& store)
{
    return HostClock::Now(store).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000")).toStdString();
}
} // namespace

CommandOutcome CommandInterpreter::Wchmem(const ClCommand& command)
{
    static const char* const kKeywords[] = {"MBR", "LIB", "INTERVALS", "INTDUR", "MAXPAGES", "DESC"};
    for (const auto& [keyword, value] : command.keywords)
        if (std::find(std::begin(kKeywords), std::end(kKeywords), keyword) == std::end(kKeywords))
            return ParameterError("CPD0043", {keyword});
    const std::string member = command.Value("MBR");
    const std::string library = command.Value("LIB");
    for (const auto& [value, keyword] : {std::pair{member, "MBR"}, std::pair{library, "LIB"}})
    {
        if (value.empty())
            return ParameterError("CPD0074", {keyword});
        if (!IsValidName(value))
            return ParameterError("CPD0071", {value, keyword});
    }
    const int intervals = ReadCount(command.Value("INTERVALS"), 100000);
    const int duration = ReadCount(command.Value("INTDUR"), 100000);
    const int maxPages = ReadCount(command.Value("MAXPAGES"), 1000000);
    for (const auto& [value, keyword] : {std::pair{intervals, "INTERVALS"}, std::pair{duration, "INTDUR"},
                                         std::pair{maxPages, "MAXPAGES"}})
        if (value < 0)
            return ParameterError("CPD0071", {command.Value(keyword), keyword});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"The host's storage is not available"});
    HostStore& store = *m_job.store;
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});

    // Each step writes in a unit of its own: the job waits between intervals without the lock.
    const auto inUnit = [&](const std::function<bool(std::string&)>& work, std::string& error)
    {
        HostWriteUnit unit(m_job.db);
        int code = 0;
        if (!unit.Begin(code))
        {
            error = "the host's storage is locked";
            return false;
        }
        if (!work(error))
            return false;
        return unit.Commit(code);
    };
    std::string error;
    FenzorMemoryFiles::RunRow run;
    run.member = member;
    run.start = HostNowTimestamp(store);
    run.release = store.ReleaseDigits();
    run.description = command.Value("DESC");
    run.status = "R";
    run.intervals = intervals;
    run.duration = duration;
    run.pages = maxPages;
    run.callingJob = m_job.Qualified();
    run.system = store.SystemName();
    if (!inUnit(
            [&](std::string& failure)
            {
                return FenzorMemoryFiles::EnsureFiles(m_job.db, library, failure) &&
                       FenzorMemoryFiles::ResetMember(m_job.db, library, member, failure) &&
                       FenzorMemoryFiles::WriteRunRow(m_job.db, library, run, failure);
            },
            error))
        return EscapeOutcome("CPF9898", {error});

    const auto ending = [&] { return m_job.ending && *m_job.ending; };
    bool failed = false;
    for (int interval = 1; interval <= intervals && !ending(); ++interval)
    {
        if (interval > 1)
        {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(duration);
            while (std::chrono::steady_clock::now() < until && !ending())
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (ending())
                break;
        }
        std::vector<FenzorMemoryFiles::Pool> pools;
        store.WithState(false,
                        [&](sqlite3* state)
                        {
                            HostSql rows(state, "SELECT number, name, size_kb FROM memory_pools ORDER BY number");
                            while (rows.Step())
                                pools.push_back({static_cast<int>(rows.Int(0)), rows.Text(1), rows.Int(2) / 4});
                            return true;
                        });
        const std::string time = HostNowTimestamp(store);
        if (!inUnit(
                [&](std::string& failure)
                {
                    return FenzorMemoryFiles::WriteInterval(m_job.db, library, member, interval, time, pools,
                                                            maxPages, failure);
                },
                error))
        {
            failed = true;
            break;
        }
    }
    const bool ended = failed || ending();
    std::string statusError;
    inUnit([&](std::string& failure)
           { return FenzorMemoryFiles::SetStatus(m_job.db, library, member, ended ? "E" : "D", failure); },
           statusError);
    if (failed)
        return EscapeOutcome("CPF9898", {error});
    return {};
}
