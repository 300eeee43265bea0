// STRQX: the disk collector's start, run by the submitted job. It makes the collection's
// members in the library (the trace files only for a trace type, the hardware file unless
// HDWF(*NO) or the system-level variable QPY_QX_HDWR_OPT says 0), then adds one interval
// per collection interval of the host's clock until ENDQX ends the collection (reason E)
// or its first end limit passes: intervals (I), seconds (T) or megabytes (S).
#include "CommandInterpreter.h"

#include "DemoData.h"
#include "DemoRows.h"
#include "DiskCollectionFlags.h"
#include "HostClock.h"
#include "HostCatalog.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostStore.h"
#include "HostWriteUnit.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{
constexpr const char* kUnsetEnd = "2001-01-01-00.00.00.000000";
constexpr int kUnits = 4;
// Kilobytes an interval adds to the collection: the statistics of its units.
constexpr int64_t kKilobytesPerInterval = 64;

std::string QxTimestamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000")).toStdString();
}

bool Digits(const std::string& text, long low, long high)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long number = std::stol(text);
    return number >= low && number <= high;
}

std::string KeywordOf(const std::string& command, const std::string& keyword)
{
    ClCommand parsed;
    std::string ignored;
    if (!ParseClCommand(command, parsed, ignored))
        return std::string();
    return parsed.Value(keyword);
}

std::string StartCommandText(const ClCommand& command)
{
    std::string text = (command.library.empty() ? std::string() : command.library + "/") + command.name;
    for (const auto& [keyword, value] : command.keywords)
        text += " " + keyword + "(" + value.raw + ")";
    return text;
}

// The limits of ENDCOL: the first reached ends the collection.
struct EndLimits
{
    int64_t intervals = 0;
    int64_t seconds = 0;
    int64_t megabytes = 0;
};

bool ParseLimits(const ClCommand& command, EndLimits& limits)
{
    const ClValue* end = command.Find("ENDCOL");
    if (!end)
        return true;
    for (const std::string& item : end->elements)
    {
        ClCommand limit;
        std::string ignored;
        if (!ParseClCommand("X " + item.substr(1, item.size() > 2 ? item.size() - 2 : 0), limit, ignored) ||
            limit.positional.size() != 2)
            return false;
        const std::string word = limit.positional[0].First();
        const std::string count = limit.positional[1].First();
        if (!Digits(count, 1, 999999999))
            return false;
        int64_t& target = word == "*NBRITV" ? limits.intervals : word == "*NBRSEC" ? limits.seconds
                                              : word == "*DASDMB"                  ? limits.megabytes
                                                                                   : limits.intervals;
        if (word != "*NBRITV" && word != "*NBRSEC" && word != "*DASDMB")
            return false;
        target = std::stoll(count);
    }
    return true;
}
} // namespace

CommandOutcome CommandInterpreter::Strqx(const ClCommand& command)
{
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Collection not started"});
    HostStore& store = *m_job.store;
    const std::string definition = command.Value("DFN", 0);
    const std::string library = command.Value("LIB");
    std::string name = command.Value("COL");
    if (definition.empty())
        return ParameterError("CPD0074", {"DFN"});
    for (const auto& [value, keyword] : {std::pair{definition, "DFN"}, {library, "LIB"}})
        if (!IsValidName(value))
            return ParameterError("CPD0071", {value, keyword});
    std::string interval = command.Value("COLITV");
    if (!interval.empty() && interval != "*DYN" && interval != "*DFN" && !Digits(interval, 1, 3600))
        return ParameterError("CPD0071", {interval, "COLITV"});
    const std::string hardware = command.Value("HDWF");
    if (!hardware.empty() && hardware != "*YES" && hardware != "*NO")
        return ParameterError("CPD0071", {hardware, "HDWF"});
    EndLimits limits;
    if (!ParseLimits(command, limits))
        return ParameterError("CPD0071", {command.Find("ENDCOL")->raw, "ENDCOL"});

    // The saved definition gives the type and, for COLITV(*DFN), the interval.
    const auto definitions = HostMembers::Find(m_job.db, "QUSRSYS", "QAPYQXDFN", "QAPYQXDFN");
    std::string definitionCommand;
    if (definitions)
    {
        HostSql row(m_job.db, ("SELECT QXDFNCMD FROM " + definitions->SqliteName() + " WHERE trim(QXDFNNAME) = ?").c_str());
        if (row.Bind(1, definition).Step())
            definitionCommand = row.Text(0);
    }
    if (definitionCommand.empty())
        return EscapeOutcome("CPF9898", {"Definition " + definition + " not found"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    std::string type = KeywordOf(definitionCommand, "TYPE");
    if (type.empty())
        type = "*STATS";
    if (interval.empty() || interval == "*DFN")
        interval = KeywordOf(definitionCommand, "COLITV");
    // A dynamic interval is the collector's shortest.
    const int64_t intervalSeconds = Digits(interval, 1, 3600) ? std::stoll(interval) : 1;
    const auto variable = SystemEnvironmentValue(store, "QPY_QX_HDWR_OPT");
    const bool hardwareFile = hardware != "*NO" && !(variable && *variable == "0");

    const QDateTime now = HostClock::Now(store);
    if (name.empty() || name == "*GEN")
        name = QStringLiteral("Q%1%2")
                   .arg(now.date().dayOfYear(), 3, 10, QLatin1Char('0'))
                   .arg(now.time().toString(QStringLiteral("HHmmss")))
                   .toStdString();
    else if (!IsValidName(name))
        return ParameterError("CPD0071", {name, "COL"});

    std::vector<std::string> files = {"QAPYQXRUNI", "QAPYQXINTI", "QAPYQXSTAT"};
    if (hardwareFile)
        files.push_back("QAPYQXHDWR");
    if (type != "*STATS")
        for (const char* trace : {"QAPYQXTRC", "QAPYQXOBJR", "QAPYQXPGMR", "QAPYQXTDER"})
            files.push_back(trace);

    HostWriteUnit unit(m_job.db);
    int code = 0;
    if (!unit.Begin(code))
        return EscapeOutcome("CPF3202", {"QAPYQXRUNI", library});
    std::string error;
    for (const char* file : {"QAPYQXRUNI", "QAPYQXINTI", "QAPYQXSTAT", "QAPYQXTRC", "QAPYQXHDWR", "QAPYQXOBJR",
                             "QAPYQXPGMR", "QAPYQXTDER"})
        if (const auto member = HostMembers::Find(m_job.db, library, file, name))
        {
            if (command.Value("RPLDTA") != "*YES")
                return EscapeOutcome("CPF7306", {name, file, library});
            if (!HostMembers::Remove(m_job.db, *member, error))
                return EscapeOutcome("CPF3203", {name, library});
        }
    HostSql(m_job.db, "DELETE FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'QX' AND LIBNAME = ? AND COLNAME = ?")
        .Bind(1, library)
        .Bind(2, name)
        .Run();

    DemoCollection rows;
    rows.name = name;
    rows.systemName = store.SystemValue("SYSNAME");
    rows.release = store.SystemValue("RELEASE");
    rows.description = command.Value("TEXT");
    rows.start = now.toSecsSinceEpoch();
    rows.intervalSeconds = static_cast<int>(intervalSeconds);
    // The interval files fill as the intervals pass.
    rows.intervals = 0;
    rows.end = rows.start;
    rows.running = true;
    rows.diskType = type;
    for (const std::string& file : files)
        if (!DemoData::AddCollectionMember(m_job.db, library, file, rows, error))
        {
            HOSTSIM_LOG(Error, "STRQX " + file + ": " + error, "CommandInterpreter::Strqx");
            return EscapeOutcome("CPF9898", {"Collection " + name + " not started"});
        }
    HostJobRecord self;
    self.name = m_job.name;
    self.user = m_job.user;
    self.number = m_job.number;
    const auto runInfo = HostMembers::Find(m_job.db, library, "QAPYQXRUNI", name);
    const std::string start = QxTimestamp(now);
    if (!runInfo ||
        !HostSql(m_job.db, ("UPDATE " + runInfo->SqliteName() +
                            " SET RISTRCMD = ?, RIDFNCMD = ?, RIDFNNAME = ?, RICOLLDESC = ?, RICOLLTYPE = ?, "
                            "RICOLLSTAT = 'R', RIENDRSN = '', RICALLJOB = ?, RICURRUSER = ?, INTERVAL = ?, "
                            "STARTTOD = ?, RISTARTTOD = ?, ENDTOD = NULL, RIENDTOD = ?, RICOLLSIZE = 0, "
                            "RIITVLIMIT = ?")
                               .c_str())
             .Bind(1, StartCommandText(command))
             .Bind(2, definitionCommand)
             .Bind(3, definition)
             .Bind(4, rows.description)
             .Bind(5, type)
             .Bind(6, self.Qualified())
             .Bind(7, m_job.ActingUser())
             .Bind(8, intervalSeconds)
             .Bind(9, start)
             .Bind(10, start)
             .Bind(11, std::string(kUnsetEnd))
             .Bind(12, limits.intervals)
             .Run() ||
        !HostSql(m_job.db, "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, "
                           "SYSOSVRM, STARTTOD) VALUES('QX', ?, ?, ?, ?, ?, ?, ?)")
             .Bind(1, library)
             .Bind(2, name)
             .Bind(3, rows.description)
             .Bind(4, DiskCollectionFlags::Compute(m_job.db, library, name))
             .Bind(5, rows.systemName)
             .Bind(6, rows.release)
             .Bind(7, start)
             .Run())
        return EscapeOutcome("CPF9898", {"Collection " + name + " not started"});
    HostSql(m_job.db, "INSERT OR REPLACE INTO \"QUSRSYS/QAZKMLIBS\"(COLTYPE, LIBNAME, CHANGED) VALUES('QX', ?, ?)")
        .Bind(1, library)
        .Bind(2, start)
        .Run();
    if (!unit.Commit(code))
        return EscapeOutcome("CPF9898", {"Collection " + name + " not started"});

    const auto interim = HostMembers::Find(m_job.db, library, "QAPYQXINTI", name);
    const auto statistics = HostMembers::Find(m_job.db, library, "QAPYQXSTAT", name);
    const auto running = [&]
    {
        HostSql state(m_job.db, ("SELECT RICOLLSTAT FROM " + runInfo->SqliteName()).c_str());
        return state.Step() && state.Text(0) == "R";
    };
    const auto started = std::chrono::steady_clock::now();
    int64_t intervals = 0;
    std::string reason;
    while (reason.empty())
    {
        if ((m_job.ending && *m_job.ending) || !running())
            break;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
        if (elapsed >= (intervals + 1) * intervalSeconds && interim && statistics)
        {
            ++intervals;
            const QDateTime from = now.addSecs((intervals - 1) * intervalSeconds);
            const QDateTime to = now.addSecs(intervals * intervalSeconds);
            HostSql(m_job.db, ("INSERT INTO " + interim->SqliteName() +
                               "(INTERVAL, INTSTART, INTEND, IISTARTTOD) VALUES(?, ?, ?, ?)")
                                  .c_str())
                .Bind(1, intervals)
                .Bind(2, QxTimestamp(from))
                .Bind(3, QxTimestamp(to))
                .Bind(4, QxTimestamp(from))
                .Run();
            for (int unitNumber = 1; unitNumber <= kUnits; ++unitNumber)
                HostSql(m_job.db, ("INSERT INTO " + statistics->SqliteName() +
                                   "(INTERVAL, UNIT, READS, WRITES, RESPTIME) VALUES(?, ?, ?, ?, ?)")
                                      .c_str())
                    .Bind(1, intervals)
                    .Bind(2, int64_t{unitNumber})
                    .Bind(3, int64_t{400 * unitNumber})
                    .Bind(4, int64_t{150 * unitNumber})
                    .Bind(5, int64_t{900 + 50 * unitNumber})
                    .Run();
            HostSql(m_job.db, ("UPDATE " + runInfo->SqliteName() + " SET RICOLLSIZE = ?").c_str())
                .Bind(1, intervals * kKilobytesPerInterval)
                .Run();
        }
        if (limits.intervals > 0 && intervals >= limits.intervals)
            reason = "I";
        else if (limits.seconds > 0 && elapsed >= limits.seconds)
            reason = "T";
        else if (limits.megabytes > 0 && intervals * kKilobytesPerInterval >= limits.megabytes * 1024)
            reason = "S";
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const std::string endText = QxTimestamp(HostClock::Now(store));
    // ENDQX ended it already; an ended job ends it as ended by the user.
    if (running())
        EndDiskCollection(library, name, reason.empty() ? "E" : reason, endText);
    HostSql(m_job.db, "UPDATE \"QUSRSYS/QAZKMCOLS\" SET ENDTOD = ?, FLAGS = ? WHERE COLTYPE = 'QX' AND LIBNAME = ? AND "
                      "COLNAME = ? AND ENDTOD IS NULL")
        .Bind(1, endText)
        .Bind(2, DiskCollectionFlags::Compute(m_job.db, library, name))
        .Bind(3, library)
        .Bind(4, name)
        .Run();
    return Completed("CPC0A4A", {name, library});
}
