// The product's monitor start commands of ROVADEZ: STRVKMON, STRQXMON and STRGVMON, run by
// a submitted job, record the monitor (its collector's file QUSRSYS/QAZKM<code>M2, kept in
// the monitor store) and keep that job active, running the monitor's collections, until the
// monitor is ended or deleted; END<code>MON ends one.
#include "CommandInterpreter.h"

#include "HostCatalog.h"
#include "HostClock.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "MonitorTables.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostStore.h"
#include "HostWriteUnit.h"
#include "MonitorCycle.h"

#include <QtCore/QDateTime>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <thread>

namespace
{
const char* const kMonitorStore = "\"QUSRSYS/QAZKMMON\"";

bool WholeNumberIn(const std::string& text, long low, long high)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long value = std::stol(text);
    return value >= low && value <= high;
}

// The collection library of a monitor on several partitions: the partition's name without
// dots, at most 8 characters, where the placeholder stands.
std::string ResolvePartitionLibrary(std::string library, std::string system)
{
    const size_t at = library.find("<LPAR>");
    if (at == std::string::npos)
        return library;
    if (system.find('.') != std::string::npos)
    {
        system.erase(std::remove(system.begin(), system.end(), '.'), system.end());
        if (system.size() > 8)
            system.resize(8);
    }
    return library.replace(at, 6, system);
}

bool MonitorDefinitionExists(sqlite3* db, const std::string& collector, const std::string& name)
{
    if (collector == "VK")
    {
        if (!HostCatalog::Find(db, "QUSRSYS", "QAPYVKDFN", ""))
            return false;
        HostSql found(db, "SELECT 1 FROM main.\"QUSRSYS/QAPYVKDFN\" WHERE trim(VKDFNNAME) = ?");
        return found.Bind(1, name).Step();
    }
    if (collector == "QX")
    {
        const auto member = HostMembers::Find(db, "QUSRSYS", "QAPYQXDFN", "QAPYQXDFN");
        if (!member)
            return false;
        HostSql found(db, ("SELECT 1 FROM " + member->SqliteName() + " WHERE trim(QXDFNNAME) = ?").c_str());
        return found.Bind(1, name).Step();
    }
    return HostMembers::Find(db, "QUSRSYS", "QAPEXDFN", name).has_value();
}

bool TransferDefinitionExists(sqlite3* db, const std::string& name)
{
    HostSql found(db, "SELECT 1 FROM main.\"QUSRSYS/QAZKMXDFN\" WHERE trim(DFN) = ?");
    return found.Bind(1, name).Step();
}

// The partitions the monitor's partition file lists for the collector; 1 without one.
int PartitionCount(sqlite3* db, const std::string& collector, const std::string& monitor)
{
    if (!HostCatalog::Find(db, "QUSRSYS", "DURIREZAZ", ""))
        return 1;
    HostSql count(db, "SELECT count(*) FROM main.\"QUSRSYS/DURIREZAZ\" WHERE trim(MONITOR) = ? AND trim(COLTYPE) = ?");
    if (!count.Bind(1, monitor).Bind(2, collector).Step() || count.Int(0) < 1)
        return 1;
    return static_cast<int>(count.Int(0));
}
} // namespace

CommandOutcome CommandInterpreter::MonitorStart(const ClCommand& command, const std::string& collector)
{
    std::set<std::string> keywords = {"MONITOR", "COLLIB", "DFNNAME", "COLNS", "STRGAP", "OVRLAP",
                                      "RUNSUM",  "RUNSUM2", "TEXT",   "FTPDFN"};
    if (collector != "GV")
        keywords.insert("MAXSIZE");
    if (collector == "VK")
        keywords.insert({"RESUBMIT", "MAXTRIES"});
    if (collector == "GV")
        keywords.insert("DTAOPT");
    for (const auto& [keyword, value] : command.keywords)
        if (!keywords.count(keyword))
            return ParameterError("CPD0043", {keyword});
    const std::string monitor = command.Value("MONITOR", 0);
    if (monitor.empty())
        return ParameterError("CPD0074", {"MONITOR"});
    if (!IsValidName(monitor) || monitor.size() > 7)
        return ParameterError("CPD0071", {monitor, "MONITOR"});
    const std::string definition = command.Value("DFNNAME");
    if (definition.empty())
        return ParameterError("CPD0074", {"DFNNAME"});
    if (!IsValidName(definition))
        return ParameterError("CPD0071", {definition, "DFNNAME"});
    std::string library = command.Value("COLLIB");
    if (library.empty())
        library = "QZKMDATA";
    if (m_job.store)
        library = ResolvePartitionLibrary(library, m_job.store->SystemValue("SYSNAME"));
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "COLLIB"});
    struct Number
    {
        const char* keyword;
        const char* fallback;
        long low;
        long high;
    };
    std::map<std::string, std::string> numbers;
    for (const Number& number : {Number{"COLNS", "5", 2, 999}, Number{"STRGAP", "60", 1, 1440},
                                 Number{"OVRLAP", "30", 10, 600}, Number{"MAXSIZE", "4096", 1, 999999999},
                                 Number{"MAXTRIES", "5", 1, 99}})
    {
        std::string value = command.Value(number.keyword);
        if (value.empty())
            value = number.fallback;
        if (!WholeNumberIn(value, number.low, number.high))
            return ParameterError("CPD0071", {value, number.keyword});
        numbers[number.keyword] = value;
    }
    for (const char* keyword : {"RESUBMIT", "RUNSUM", "RUNSUM2"})
        if (const std::string value = command.Value(keyword); !value.empty() && value != "*YES" && value != "*NO")
            return ParameterError("CPD0071", {value, keyword});
    const std::string dataOption = command.Value("DTAOPT");
    if (!dataOption.empty() && dataOption != "*MGTCOL" && dataOption != "*SUSPEND")
        return ParameterError("CPD0071", {dataOption, "DTAOPT"});
    std::string transfer = command.Value("FTPDFN");
    if (transfer.empty())
        transfer = "*NONE";
    if (transfer != "*NONE" && !IsValidName(transfer))
        return ParameterError("CPD0071", {transfer, "FTPDFN"});
    {
        // Names are unique over every collector; an ended monitor of this collector starts again.
        HostSql found(m_job.db,
                      (std::string("SELECT COLTYPE, STATUS, COLLJOB FROM ") + kMonitorStore + " WHERE MONITOR = ?").c_str());
        if (found.Bind(1, monitor).Step())
        {
            const bool sameCollector = found.Text(0) == collector;
            bool jobActive = false;
            if (m_job.store)
                for (const HostJobRecord& job : HostJobTable::List(*m_job.store))
                    if (job.Qualified() == found.Text(2))
                        jobActive = job.status == "*ACTIVE";
            if (!sameCollector || (found.Text(1) != "C" && jobActive))
                return EscapeOutcome("CPF9898", {"Monitor " + monitor + " already exists"});
        }
    }
    // A monitor runs in the batch job that started it, for as long as it runs.
    if (!m_job.store || !m_job.ending)
        return EscapeOutcome("CPF9898", {"Monitor " + monitor + " must be started in a batch job"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    if (!MonitorDefinitionExists(m_job.db, collector, definition))
        return EscapeOutcome("CPF9898", {"Definition " + definition + " of type " + collector + " not found"});
    if (transfer != "*NONE" && !TransferDefinitionExists(m_job.db, transfer))
        return EscapeOutcome("CPF9898", {"FTP definition " + transfer + " not found"});

    HostStore& store = *m_job.store;
    HostWriteUnit unit(m_job.db);
    int code = 0;
    if (!unit.Begin(code))
        return EscapeOutcome("CPF9898", {"Monitor " + monitor + " not started"});
    HostSql(m_job.db, (std::string("DELETE FROM ") + kMonitorStore + " WHERE MONITOR = ?").c_str()).Bind(1, monitor).Run();
    HostJobRecord self;
    self.name = m_job.name;
    self.user = m_job.user;
    self.number = m_job.number;
    const std::string text = command.Value("TEXT");
    HostSql insert(m_job.db, (std::string("INSERT INTO ") + kMonitorStore +
                              "(MONITOR, COLTYPE, LIB, DFNNAME, COLNS, MAXSIZE, STRGAP, STATUS, STARTTIME, COLLJOB, "
                              "ACTIVEIDX, \"DESC\", SYSTEMCOUNT, DTAOPT, RES2, STROVRLAP, RES1) "
                              "VALUES(?, ?, ?, ?, ?, ?, ?, 'A', ?, ?, '001', ?, ?, ?, ?, ?, NULL)")
                                 .c_str());
    insert.Bind(1, monitor).Bind(2, collector).Bind(3, library).Bind(4, definition);
    insert.Bind(5, std::stoll(numbers["COLNS"])).Bind(6, collector == "GV" ? 0LL : std::stoll(numbers["MAXSIZE"]));
    insert.Bind(7, std::stoll(numbers["STRGAP"]));
    insert.Bind(8, HostClock::Now(store).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString());
    insert.Bind(9, self.Qualified()).Bind(10, text.empty() ? std::string("*SAME") : text);
    insert.Bind(11, static_cast<long long>(PartitionCount(m_job.db, collector, monitor)));
    insert.Bind(12, dataOption).Bind(13, transfer).Bind(14, std::stoll(numbers["OVRLAP"]));
    if (!insert.Run() || !unit.Commit(code))
    {
        HOSTSIM_LOG(Error, "monitor " + monitor + " not recorded", "CommandInterpreter::MonitorStart");
        return EscapeOutcome("CPF9898", {"Monitor " + monitor + " not started"});
    }
    // Active until the monitor is ended or deleted, or its job is ended.
    const auto running = [&]
    {
        HostSql state(m_job.db, (std::string("SELECT STATUS FROM ") + kMonitorStore +
                                 " WHERE MONITOR = ? AND COLTYPE = ? AND COLLJOB = ?")
                                    .c_str());
        return state.Bind(1, monitor).Bind(2, collector).Bind(3, self.Qualified()).Step() && state.Text(0) != "C";
    };
    MonitorCycle::Settings settings;
    settings.collector = collector;
    settings.monitor = monitor;
    settings.library = library;
    settings.definition = definition;
    settings.keep = std::stoi(numbers["COLNS"]);
    settings.gapMinutes = std::stoi(numbers["STRGAP"]);
    settings.overlapSeconds = std::stoi(numbers["OVRLAP"]);
    if (collector != "GV")
        settings.maxSizeMB = std::stoll(numbers["MAXSIZE"]);
    if (collector == "VK" && command.Value("RESUBMIT") == "*YES")
        settings.resubmits = std::stoi(numbers["MAXTRIES"]);
    MonitorCycle cycle(m_job, settings, [&] { return MonitorDefinitionExists(m_job.db, collector, definition); });
    while (!*m_job.ending && running() && cycle.Tick())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    cycle.Stop();
    HostSql(m_job.db, (std::string("UPDATE ") + kMonitorStore +
                       " SET STATUS = 'C' WHERE MONITOR = ? AND COLTYPE = ? AND COLLJOB = ?")
                          .c_str())
        .Bind(1, monitor)
        .Bind(2, collector)
        .Bind(3, self.Qualified())
        .Run();
    return Completed("CPC0A41", {monitor, library});
}

CommandOutcome CommandInterpreter::MonitorEnd(const ClCommand& command, const std::string& collector)
{
    const std::string monitor = command.Value("MONITOR", 0);
    if (monitor.empty())
        return ParameterError("CPD0074", {"MONITOR"});
    if (!IsValidName(monitor))
        return ParameterError("CPD0071", {monitor, "MONITOR"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Monitor " + monitor + " not ended"});
    std::string message;
    if (!MonitorTables::EndMonitor(m_job.db, *m_job.store, collector, monitor, true, message))
        return EscapeOutcome("CPF9897", {message});
    return Completed("ZKM0101", {monitor});
}

// STRCSMON of ROVADEZ: a Collection Services monitor that sends each cycle's data with the
// FTP definition it is named after.
CommandOutcome CommandInterpreter::CsMonitorStart(const ClCommand& command)
{
    for (const auto& [keyword, value] : command.keywords)
        if (keyword != "FTPDFN" && keyword != "COLTYPE" && keyword != "CRTPFRDTA")
            return ParameterError("CPD0043", {keyword});
    const std::string transfer = command.Value("FTPDFN");
    if (transfer.empty())
        return ParameterError("CPD0074", {"FTPDFN"});
    if (!IsValidName(transfer))
        return ParameterError("CPD0071", {transfer, "FTPDFN"});
    std::string kind = command.Value("COLTYPE");
    if (kind.empty())
        kind = "*CSFILE";
    if (kind != "*CSFILE" && kind != "*CSMGTCOL")
        return ParameterError("CPD0071", {kind, "COLTYPE"});
    std::string files = command.Value("CRTPFRDTA");
    if (files.empty())
        files = "*NO";
    if (files != "*YES" && files != "*NO")
        return ParameterError("CPD0071", {files, "CRTPFRDTA"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Monitor " + transfer + " not started"});
    if (!HostCatalog::Find(m_job.db, "QUSRSYS", "QAZKMXDFN", "") || !TransferDefinitionExists(m_job.db, transfer))
        return EscapeOutcome("CPF9898", {"FTP definition " + transfer + " not found"});
    {
        HostSql found(m_job.db,
                      (std::string("SELECT COLTYPE FROM ") + kMonitorStore + " WHERE MONITOR = ?").c_str());
        if (found.Bind(1, transfer).Step() && found.Text(0) != "CS")
            return EscapeOutcome("CPF9898", {"Monitor " + transfer + " already exists"});
    }
    HostWriteUnit unit(m_job.db);
    int code = 0;
    if (!unit.Begin(code))
        return EscapeOutcome("CPF9898", {"Monitor " + transfer + " not started"});
    HostSql(m_job.db, (std::string("DELETE FROM ") + kMonitorStore + " WHERE MONITOR = ?").c_str())
        .Bind(1, transfer)
        .Run();
    HostSql insert(m_job.db, (std::string("INSERT INTO ") + kMonitorStore +
                              "(MONITOR, COLTYPE, LIB, DFNNAME, COLNS, MAXSIZE, STRGAP, STATUS, STARTTIME, COLLJOB, "
                              "ACTIVEIDX, \"DESC\", SYSTEMCOUNT, DTAOPT, RES2, STROVRLAP, RES1) "
                              "VALUES(?, 'CS', 'QPFRDATA', '*STANDARD', 0, 0, 0, 'A', ?, ?, '', "
                              "'Collection Services transfer', 1, ?, ?, 0, ?)")
                                 .c_str());
    insert.Bind(1, transfer);
    insert.Bind(2, HostClock::Now(*m_job.store).toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.000000")).toStdString());
    insert.Bind(3, m_job.Qualified()).Bind(4, kind).Bind(5, transfer).Bind(6, files);
    if (!insert.Run() || !unit.Commit(code))
        return EscapeOutcome("CPF9898", {"Monitor " + transfer + " not started"});
    return Completed("CPC0A41", {transfer, "QPFRDATA"});
}
