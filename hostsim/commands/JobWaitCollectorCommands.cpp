// The job-wait collector's commands: ADDVKDFN and RMVVKDFN keep the named definitions of
// QUSRSYS/QAPYVKDFN, and STRVK, run by a submitted job, makes a collection from one in a
// library and stays active until ENDVK or its end condition.
#include "CommandInterpreter.h"
#include "JobWaitDefinitionFile.h"

#include "DemoData.h"
#include "DemoRows.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "JobWaitCollectionFlags.h"
#include "HostStore.h"
#include "HostWriteUnit.h"
#include "HostJobTable.h"
#include "HostLog.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

namespace
{
constexpr const char* kDefinitions = "main.\"QUSRSYS/QAPYVKDFN\"";
constexpr const char* kConditionsFile = "QAZKMVKRD";
constexpr int kDefinitionVersion = 730;

// The command as the host keeps it: its name and each keyword as given.
std::string CommandText(const ClCommand& command)
{
    std::string text = (command.library.empty() ? std::string() : command.library + "/") + command.name;
    for (const auto& [keyword, value] : command.keywords)
        text += " " + keyword + "(" + value.raw + ")";
    return text;
}

// The job running the command, as a qualified job name.
std::string CollectorJob(const HostJob& job)
{
    HostJobRecord record;
    record.name = job.name;
    record.user = job.user;
    record.number = job.number;
    return record.Qualified();
}

bool CollectorAllDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A decimal number of seconds from 0.1 to 3600, or *NODELAY.
bool ValidInterval(const std::string& text)
{
    if (text == "*NODELAY")
        return true;
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(text.begin(), text.end(), '.') > 1)
        return false;
    const double seconds = std::atof(text.c_str());
    return seconds >= 0.1 && seconds <= 3600;
}

std::string Timestamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString();
}

bool DefinitionExists(sqlite3* db, const std::string& name, std::string* command = nullptr)
{
    if (!HostCatalog::Find(db, "QUSRSYS", "QAPYVKDFN", ""))
        return false;
    HostSql found(db, (std::string("SELECT VKDFNCMD FROM ") + kDefinitions + " WHERE VKDFNNAME = ?").c_str());
    if (!found.Bind(1, name).Step())
        return false;
    if (command)
        *command = found.Text(0);
    return true;
}
} // namespace

namespace JobWaitDefinitionFile
{
bool Ensure(sqlite3* db, std::string& error)
{
    if (HostCatalog::Find(db, "QUSRSYS", "QAPYVKDFN", ""))
        return true;
    const std::string table = HostCatalog::TableNameFor("QUSRSYS", "QAPYVKDFN");
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!HostSqlExec(db,
                     ("CREATE TABLE " + reference +
                      "(VKDFNNAME VARCHAR(10) NOT NULL PRIMARY KEY, VKDFNDESCR VARCHAR(50), VKDFNVERS INTEGER, "
                      "VKDFNCMD VARCHAR(5000))")
                         .c_str(),
                     error) ||
        !HostCatalog::AddObject(db, {"QUSRSYS", "QAPYVKDFN", "", "TABLE", reference, table}, error))
        return false;
    HostCatalog::SetText(db, "QUSRSYS", "QAPYVKDFN", "", "Job-wait collector definitions");
    return true;
}

bool Add(sqlite3* db, const std::string& name, const std::string& text, int version, const std::string& command,
         std::string& error)
{
    if (!Ensure(db, error))
        return false;
    if (!HostSql(db, (std::string("INSERT INTO ") + kDefinitions +
                      "(VKDFNNAME, VKDFNDESCR, VKDFNVERS, VKDFNCMD) VALUES(?, ?, ?, ?)")
                         .c_str())
             .Bind(1, name)
             .Bind(2, text)
             .Bind(3, int64_t{version})
             .Bind(4, command)
             .Run())
    {
        error = "definition " + name + " not added";
        return false;
    }
    return true;
}

bool AddStandard(sqlite3* db, const std::string& name, const std::string& text, int version, const std::string& options,
                 std::string& error)
{
    const std::string data = " ADDDTACGY((*CALLSTACK *ALWAYS) (*SQLSTMT *ALWAYS)) WAITSTK((*CONFLICT 10000) "
                             "(*ABNWAIT 10000)) JOB((*ALL)) TASKNAME(*ALL) FRCRCD(*ITVEND)";
    return Add(db, name, text, version, "QSYS/ADDVKDFN DFN(" + name + ") TEXT('" + text + "')" + options + data, error);
}

bool RestoreSupplied(sqlite3* db, const std::string& release, std::string& error)
{
    const struct
    {
        const char* name;
        const char* text;
        const char* options;
    } supplied[] = {
        {"Q10SEC", "Job-wait collection every 10 seconds", " COLITV(10)"},
        {"Q60SEC", "Job-wait collection every minute", " COLITV(60)"},
    };
    if (release.size() != 3 ||
        !std::all_of(release.begin(), release.end(), [](char c) { return c >= '0' && c <= '9'; }))
    {
        error = "release " + release + " not valid";
        return false;
    }
    if (!Ensure(db, error))
        return false;
    for (const auto& definition : supplied)
    {
        HostSql(db, (std::string("DELETE FROM ") + kDefinitions + " WHERE VKDFNNAME = ?").c_str())
            .Bind(1, std::string(definition.name))
            .Run();
        if (!AddStandard(db, definition.name, definition.text, std::atoi(release.c_str()), definition.options, error))
            return false;
    }
    return true;
}
} // namespace JobWaitDefinitionFile

CommandOutcome CommandInterpreter::Addvkdfn(const ClCommand& command)
{
    const std::string name = command.Value("DFN", 0);
    if (name.empty())
        return ParameterError("CPD0074", {"DFN"});
    if (!IsValidName(name))
        return ParameterError("CPD0071", {name, "DFN"});
    if (const std::string interval = command.Value("COLITV"); !interval.empty() && !ValidInterval(interval))
        return ParameterError("CPD0071", {interval, "COLITV"});
    const std::pair<const char*, std::set<std::string>> choices[] = {
        {"FRCRCD", {"*ITVEND", "*CALC"}},
        {"INCALLFST", {"*YES", "*NO"}},
        {"CONDTYPE", {"*PERITV", "*TRIGGER", "*UNTILMET"}},
        {"TIMEOUT", {"*NONE", "*NBRSEC", "*NBRITV"}}};
    for (const auto& [keyword, allowed] : choices)
        if (const std::string value = command.Value(keyword); !value.empty() && !allowed.count(value))
            return ParameterError("CPD0071", {value, keyword});
    for (const char* keyword : {"OCCURS", "HSTSIZE"})
        if (const std::string value = command.Value(keyword); !value.empty() && !CollectorAllDigits(value))
            return ParameterError("CPD0071", {value, keyword});
    if (const ClValue* timeout = command.Find("TIMEOUT");
        timeout && timeout->First() != "*NONE" &&
        (timeout->elements.size() != 2 || !CollectorAllDigits(timeout->elements[1])))
        return ParameterError("CPD0071", {timeout->raw, "TIMEOUT"});
    if (const std::string file = command.Value("CONDCTLF"); !file.empty() && file != "*NONE")
    {
        const ClQualifiedName qualified = ParseQualifiedName(file);
        if (!IsValidName(qualified.name) || (qualified.library != "*LIBL" && !IsValidName(qualified.library)))
            return ParameterError("CPD0071", {file, "CONDCTLF"});
        const std::string library = FindObject(qualified, "*FILE");
        if (library.empty())
            return EscapeOutcome("CPF9812", {qualified.name, qualified.library});
        const std::string member = command.Value("CONDCTLMBR");
        if (member.empty() || member == "*NONE" || !HostMembers::Find(m_job.db, library, qualified.name, member))
            return EscapeOutcome("CPF9815", {qualified.name, library, member.empty() ? "*NONE" : member});
    }
    if (const std::string program = command.Value("EXITPGM"); !program.empty() && program != "*NONE")
    {
        const ClQualifiedName qualified = ParseQualifiedName(program);
        if (!IsValidName(qualified.name) || FindObject(qualified, "*PGM").empty())
            return EscapeOutcome("CPF9811", {qualified.name, qualified.library});
    }
    std::string error;
    if (!JobWaitDefinitionFile::Ensure(m_job.db, error))
    {
        HOSTSIM_LOG(Error, "QAPYVKDFN: " + error, "CommandInterpreter::Addvkdfn");
        return EscapeOutcome("CPF9898", {"Definition " + name + " not added"});
    }
    if (DefinitionExists(m_job.db, name))
        return EscapeOutcome("CPF9898", {"Definition " + name + " already exists"});
    if (!JobWaitDefinitionFile::Add(m_job.db, name, command.Value("TEXT"), kDefinitionVersion, CommandText(command),
                                    error))
        return EscapeOutcome("CPF9898", {"Definition " + name + " not added"});
    return Completed("CPC9801", {"Definition " + name + " added"});
}

CommandOutcome CommandInterpreter::Rmvvkdfn(const ClCommand& command)
{
    const std::string name = command.Value("DFN", 0);
    if (name.empty())
        return ParameterError("CPD0074", {"DFN"});
    if (!IsValidName(name))
        return ParameterError("CPD0071", {name, "DFN"});
    if (!DefinitionExists(m_job.db, name))
        return EscapeOutcome("CPF9898", {"Definition " + name + " not found"});
    if (!HostSql(m_job.db, (std::string("DELETE FROM ") + kDefinitions + " WHERE VKDFNNAME = ?").c_str())
             .Bind(1, name)
             .Run())
        return EscapeOutcome("CPF9898", {"Definition " + name + " not removed"});
    return Completed("CPC9801", {"Definition " + name + " removed"});
}

CommandOutcome CommandInterpreter::Strvk(const ClCommand& command)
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
    if (const std::string interval = command.Value("COLITV"); !interval.empty() && !ValidInterval(interval))
        return ParameterError("CPD0071", {interval, "COLITV"});
    std::string definitionCommand;
    if (!DefinitionExists(m_job.db, definition, &definitionCommand))
        return EscapeOutcome("CPF9898", {"Definition " + definition + " not found"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    const std::string release = store.SystemValue("RELEASE");
    if (HostCatalog::Find(m_job.db, library, "QAPYVKRUNI", ""))
        for (const HostMember& member : HostMembers::List(m_job.db, library, "QAPYVKRUNI"))
        {
            HostSql run(m_job.db, ("SELECT OSVRM FROM " + member.SqliteName()).c_str());
            if (run.Step() && !run.Text(0).empty() && run.Text(0) != release)
                return EscapeOutcome("CPF9898", {"Library " + library + " holds collections of release " +
                                                     run.Text(0)});
        }
    const QDateTime now = HostClock::Now(store);
    if (name.empty() || name == "*GEN")
        name = QStringLiteral("Q%1%2")
                   .arg(now.date().dayOfYear(), 3, 10, QLatin1Char('0'))
                   .arg(now.time().toString(QStringLiteral("HHmmss")))
                   .toStdString();
    else if (!IsValidName(name))
        return ParameterError("CPD0071", {name, "COL"});
    // The collection is made in one unit, which other jobs see as soon as it is committed.
    HostWriteUnit unit(m_job.db);
    int code = 0;
    if (!unit.Begin(code))
        return EscapeOutcome("CPF3202", {"QAPYVKRUNI", library});
    const bool replace = command.Value("RPLDTA") == "*YES";
    const std::vector<const char*>& files = DemoData::JobWaitCollectionFiles();
    std::string error;
    for (const char* file : files)
        if (const auto member = HostMembers::Find(m_job.db, library, file, name))
        {
            if (!replace)
                return EscapeOutcome("CPF7306", {name, file, library});
            if (!HostMembers::Remove(m_job.db, *member, error))
                return EscapeOutcome("CPF3203", {name, library});
        }
    HostSql(m_job.db, "DELETE FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'VK' AND LIBNAME = ? AND COLNAME = ?")
        .Bind(1, library)
        .Bind(2, name)
        .Run();

    const std::string interval = command.Value("COLITV");
    DemoCollection rows;
    rows.name = name;
    rows.systemName = store.SystemValue("SYSNAME");
    rows.release = release;
    rows.description = command.Value("TEXT");
    rows.start = now.toSecsSinceEpoch();
    rows.intervalSeconds = interval.empty() || interval == "*NODELAY" ? 1 : std::max(1, std::atoi(interval.c_str()));
    rows.intervals = 1;
    rows.jobs = 8;
    rows.threads = 4;
    rows.end = rows.start + rows.intervalSeconds;
    rows.running = true;
    // Call stacks where the definition collects them; else the ordinary data.
    rows.dataType = definitionCommand.find("*CALLSTACK") != std::string::npos ? "C" : "N";
    for (const char* file : files)
        if (!DemoData::AddCollectionMember(m_job.db, library, file, rows, error))
        {
            HOSTSIM_LOG(Error, std::string("STRVK ") + file + ": " + error, "CommandInterpreter::Strvk");
            return EscapeOutcome("CPF9898", {"Collection " + name + " not started"});
        }
    const auto runInfo = HostMembers::Find(m_job.db, library, "QAPYVKRUNI", name);
    if (!runInfo ||
        !HostSql(m_job.db, ("UPDATE " + runInfo->SqliteName() +
                            " SET STRCMD = ?, DFNCMD = ?, COLLDESC = ?, COLLSTAT = 'R', ENDTOD = NULL, CALLJOB = ?")
                               .c_str())
             .Bind(1, CommandText(command))
             .Bind(2, definitionCommand)
             .Bind(3, rows.description)
             .Bind(4, CollectorJob(m_job))
             .Run() ||
        !HostSql(m_job.db, "INSERT INTO \"QUSRSYS/QAZKMCOLS\"(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, "
                           "SYSOSVRM, STARTTOD) VALUES('VK', ?, ?, ?, ?, ?, ?, ?)")
             .Bind(1, library)
             .Bind(2, name)
             .Bind(3, rows.description)
             .Bind(4, std::string(9, '0') + std::string(6, '1') + std::string(7, '0'))
             .Bind(5, rows.systemName)
             .Bind(6, release)
             .Bind(7, Timestamp(now))
             .Run())
        return EscapeOutcome("CPF9898", {"Collection " + name + " not started"});
    HostSql(m_job.db, "INSERT OR REPLACE INTO \"QUSRSYS/QAZKMLIBS\"(COLTYPE, LIBNAME, CHANGED) VALUES('VK', ?, ?)")
        .Bind(1, library)
        .Bind(2, Timestamp(now))
        .Run();
    if (!unit.Commit(code))
        return EscapeOutcome("CPF9898", {"Collection " + name + " not started"});

    // Active until ENDVK sets its end, the job is ended, or its time or interval limit passes.
    int64_t limitSeconds = 0;
    if (const ClValue* end = command.Find("ENDCOL"))
        for (const std::string& item : end->elements)
        {
            ClCommand limit;
            std::string ignored;
            if (!ParseClCommand("X " + item.substr(1, item.size() > 2 ? item.size() - 2 : 0), limit, ignored))
                continue;
            const std::string word = limit.positional.empty() ? std::string() : limit.positional[0].First();
            const int64_t count = limit.positional.size() > 1 ? std::atoll(limit.positional[1].First().c_str()) : 0;
            const int64_t seconds = word == "*NBRSEC" ? count : word == "*NBRITV" ? count * rows.intervalSeconds : 0;
            if (seconds > 0)
                limitSeconds = limitSeconds == 0 ? seconds : std::min(limitSeconds, seconds);
        }
    const auto started = std::chrono::steady_clock::now();
    auto ended = [&]
    {
        HostSql state(m_job.db, "SELECT ENDTOD IS NOT NULL FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = 'VK' AND "
                                "LIBNAME = ? AND COLNAME = ?");
        return !state.Bind(1, library).Bind(2, name).Step() || state.Int(0) != 0;
    };
    while (!(m_job.ending && *m_job.ending) && !ended() &&
           (limitSeconds == 0 || std::chrono::steady_clock::now() - started < std::chrono::seconds(limitSeconds)))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string endText = Timestamp(HostClock::Now(store));
    HostSql(m_job.db, "UPDATE \"QUSRSYS/QAZKMCOLS\" SET ENDTOD = ? WHERE COLTYPE = 'VK' AND LIBNAME = ? AND "
                      "COLNAME = ? AND ENDTOD IS NULL")
        .Bind(1, endText)
        .Bind(2, library)
        .Bind(3, name)
        .Run();
    HostSql(m_job.db, ("UPDATE " + runInfo->SqliteName() + " SET COLLSTAT = 'E', ENDTOD = ?").c_str())
        .Bind(1, endText)
        .Run();
    // The collector leaves the flags of the files it wrote.
    if (const std::string flags = JobWaitCollectionFlags::Compute(m_job.db, library, name); !flags.empty())
        HostSql(m_job.db, "UPDATE \"QUSRSYS/QAZKMCOLS\" SET FLAGS = ? WHERE COLTYPE = 'VK' AND LIBNAME = ? AND COLNAME = ?")
            .Bind(1, flags)
            .Bind(2, library)
            .Bind(3, name)
            .Run();
    return Completed("CPC0A4A", {name, library});
}
