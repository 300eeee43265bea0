// The always-on collector's start and end, the product's monitor hold and release
// commands of library ROVADEZ, and a subsystem's end with its jobs: each changes the
// collector's, the monitor table's or the job table's state.
#include "CommandInterpreter.h"

#include "HostClock.h"
#include "HostBytes.h"
#include "HostCollector.h"
#include "HostJobControl.h"
#include "HostObjectTable.h"
#include "HostStore.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostSql.h"

namespace
{
// The current collection as the catalogue view shows it: its one row holds nulls while
// none runs.
bool SetCurrentCollection(sqlite3* db, const std::string& library, const std::string& name)
{
    return HostSql(db, "UPDATE \"QSYS2/COLLECTION_SERVICES_INFO\" SET CURCOL_LIB = NULLIF(?, ''), "
                       "CURCOL = NULLIF(?, '')")
        .Bind(1, name.empty() ? std::string() : library)
        .Bind(2, name)
        .Run();
}

const char* const kMonitorTable = "\"QUSRSYS/QAZKMMON\"";
} // namespace

CommandOutcome CommandInterpreter::Strpfrcol(const ClCommand& command)
{
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Collection Services not available"});
    std::string profile = command.Value("COLPRF");
    if (profile.empty())
        profile = "*CFG";
    if (profile != "*CFG" && profile != "*MINIMUM" && profile != "*STANDARD" && profile != "*STANDARDP" &&
        profile != "*ENHCPCPLN" && profile != "*CUSTOM")
        return ParameterError("CPD0071", {profile, "COLPRF"});
    std::string cycle = command.Value("CYCCOL");
    if (cycle.empty())
        cycle = "*NO";
    if (cycle != "*NO" && cycle != "*YES")
        return ParameterError("CPD0071", {cycle, "CYCCOL"});
    HostStore& store = *m_job.store;
    const bool active = HostCollector::Settings(store).Text("ACTIVE") == "1";
    if (active && cycle == "*NO")
        return Completed("CPI0A45", {});
    const QDateTime now = HostClock::Now(store);
    if (active)
        HostCollector::EndCurrentCollection(store, now.toString("yyyyMMddHHmmss").toStdString());
    if (profile != "*CFG")
        HostCollector::Change(store, {{"PROFILE", profile}}, nullptr);
    const std::string name = HostCollector::StartCollection(store, now);
    const std::string library = HostCollector::Settings(store).Text("LIBRARY");
    if (name.empty() || !SetCurrentCollection(m_job.db, library, name))
    {
        HOSTSIM_LOG(Error, "collection not started", "CommandInterpreter::Strpfrcol");
        return EscapeOutcome("CPF9898", {"Collection Services not started"});
    }
    return Completed(active ? "CPC0A43" : "CPC0A41", {name, library});
}

CommandOutcome CommandInterpreter::Endpfrcol(const ClCommand& command)
{
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Collection Services not available"});
    std::string forced = command.Value("FRCCOLEND");
    if (forced.empty())
        forced = "*NO";
    if (forced != "*NO" && forced != "*YES")
        return ParameterError("CPD0071", {forced, "FRCCOLEND"});
    HostStore& store = *m_job.store;
    if (!HostCollector::EndCurrentCollection(store,
                                             HostClock::Now(store).toString("yyyyMMddHHmmss").toStdString()))
        return EscapeOutcome("CPF0A44", {});
    SetCurrentCollection(m_job.db, std::string(), std::string());
    return Completed("CPC0A42", {});
}

CommandOutcome CommandInterpreter::MonitorHold(const ClCommand& command, const std::string& collector, bool hold)
{
    const std::string monitor = command.Value("MONITOR", 0);
    if (monitor.empty())
        return ParameterError("CPD0074", {"MONITOR"});
    if (!IsValidName(monitor))
        return ParameterError("CPD0071", {monitor, "MONITOR"});
    std::string job;
    std::string status;
    {
        HostSql found(m_job.db, (std::string("SELECT COLLJOB, STATUS FROM ") + kMonitorTable +
                                 " WHERE COLTYPE = ? AND MONITOR = ?")
                                    .c_str());
        if (!found.Bind(1, collector).Bind(2, monitor).Step())
            return EscapeOutcome("CPF9898", {"Monitor " + monitor + " of type " + collector + " not found"});
        job = found.Text(0);
        status = found.Text(1);
    }
    if (hold == (status == "H"))
        return EscapeOutcome(hold ? "CPF0A48" : "CPF0A49", {monitor});
    if (!HostSql(m_job.db, (std::string("UPDATE ") + kMonitorTable +
                            " SET STATUS = ? WHERE COLTYPE = ? AND MONITOR = ?")
                               .c_str())
             .Bind(1, hold ? "H" : "A")
             .Bind(2, collector)
             .Bind(3, monitor)
             .Run())
        return EscapeOutcome("CPF9898", {"Monitor " + monitor + " not changed"});
    // The monitor's job waits held while its monitor is held.
    std::string name, user, number;
    if (m_job.store && HostJobTable::SplitQualified(job, name, user, number))
        m_job.store->WithState(true,
                               [&](sqlite3* db)
                               {
                                   if (hold)
                                       return HostSql(db, "INSERT OR REPLACE INTO job_wait_states(name, user, number, "
                                                          "state) VALUES(?, ?, ?, 'HLD')")
                                           .Bind(1, name)
                                           .Bind(2, user)
                                           .Bind(3, number)
                                           .Run();
                                   return HostSql(db, "DELETE FROM job_wait_states WHERE name = ? AND user = ? AND "
                                                      "number = ?")
                                       .Bind(1, name)
                                       .Bind(2, user)
                                       .Bind(3, number)
                                       .Run();
                               });
    return Completed(hold ? "CPC0A46" : "CPC0A47", {monitor});
}

std::optional<CommandOutcome> CommandInterpreter::RunProductCommand(const ClCommand& command)
{
    if (command.library != "ROVADEZ" || command.name.size() != 8 || command.name.compare(5, 3, "MON") != 0)
        return std::nullopt;
    const std::string verb = command.name.substr(0, 3);
    const std::string collector = command.name.substr(3, 2);
    if ((verb != "HLD" && verb != "RLS" && verb != "STR" && verb != "END") ||
        (collector != "VK" && collector != "QX" && collector != "GV" && collector != "CS") ||
        (verb == "END" && collector == "CS") || !HostCatalog::LibraryExists(m_job.db, "ROVADEZ"))
        return std::nullopt;
    if (verb == "STR" && collector == "CS")
        return CsMonitorStart(command);
    if (verb == "STR")
        return MonitorStart(command, collector);
    for (const auto& [keyword, value] : command.keywords)
        if (keyword != "MONITOR")
            return ParameterError("CPD0043", {keyword});
    if (verb == "END")
        return MonitorEnd(command, collector);
    return MonitorHold(command, collector, verb == "HLD");
}

CommandOutcome CommandInterpreter::Endsbs(const ClCommand& command)
{
    const std::string name = command.Value("SBS", 0);
    if (name.empty())
        return ParameterError("CPD0074", {"SBS"});
    if (!IsValidName(name))
        return ParameterError("CPD0071", {name, "SBS"});
    std::string option = command.Value("OPTION", 1);
    if (option.empty())
        option = "*CNTRLD";
    if (option != "*CNTRLD" && option != "*IMMED")
        return ParameterError("CPD0071", {option, "OPTION"});
    const std::string delayText = command.Value("DELAY", 2);
    if (!delayText.empty() && delayText != "*NOLIMIT" &&
        (delayText.find_first_not_of("0123456789") != std::string::npos || std::atoi(delayText.c_str()) < 1))
        return ParameterError("CPD0071", {delayText, "DELAY"});
    // *DFT alone, or a list of the options that lighten the end.
    if (const ClValue* endOptions = command.Find("ENDSBSOPT"))
        for (const std::string& endOption : endOptions->elements)
            if ((endOption != "*DFT" && endOption != "*NOJOBLOG" && endOption != "*CHGPTY" && endOption != "*CHGTSL") ||
                (endOption == "*DFT" && endOptions->elements.size() > 1))
                return ParameterError("CPD0071", {endOption, "ENDSBSOPT"});
    if (!m_job.store)
        return EscapeOutcome("CPF1054", {name});
    HostStore& store = *m_job.store;
    std::string library;
    for (const HostSubsystem& subsystem : HostObjectTable::Subsystems(store))
        if (subsystem.name == name && subsystem.active)
            library = subsystem.library;
    if (library.empty())
        return EscapeOutcome("CPF1054", {name});
    // Its jobs end with it; the job running the command only when it is one of them, last.
    std::string qualifiedSubsystem = name;
    qualifiedSubsystem.resize(10, ' ');
    qualifiedSubsystem += library;
    const bool immediate = option == "*IMMED";
    const int delay = delayText.empty() || delayText == "*NOLIMIT" ? 30 : std::atoi(delayText.c_str());
    HostJobControl* control = store.JobControl();
    for (const HostJobRecord& job : HostJobTable::List(store))
    {
        if (job.status != "*ACTIVE" || HostBytes::TrimRight(job.subsystem) != HostBytes::TrimRight(qualifiedSubsystem) ||
            job.Qualified() == m_job.Qualified())
            continue;
        const bool ended = control && (job.type == "B" ? control->EndBatchJob(job.Qualified(), immediate, delay)
                                                       : control->EndServerJob(job.Qualified(), "ended by ENDSBS"));
        if (!ended)
        {
            HostJobTable::End(store, job.Qualified(), 0, "Job ended by ENDSBS " + name + ".\n");
            EndCollectionOfJob(HostBytes::TrimRight(job.name));
        }
    }
    HostObjectTable::SetSubsystemActive(store, library, name, false);
    return Completed("CPC1055", {name});
}

CommandOutcome CommandInterpreter::EndCollection(const ClCommand& command, const std::string& collector)
{
    const std::string collection = command.Value("COL", 0);
    const std::string library = command.Value("LIB", 1);
    if (collection.empty())
        return ParameterError("CPD0074", {"COL"});
    if (library.empty())
        return ParameterError("CPD0074", {"LIB"});
    if (!IsValidName(collection))
        return ParameterError("CPD0071", {collection, "COL"});
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "LIB"});
    bool running = false;
    {
        HostSql found(m_job.db, "SELECT ENDTOD IS NULL FROM \"QUSRSYS/QAZKMCOLS\" WHERE COLTYPE = ? AND LIBNAME = ? "
                                "AND COLNAME = ?");
        if (!found.Bind(1, collector).Bind(2, library).Bind(3, collection).Step())
            return EscapeOutcome("CPF0A4B", {collection, library});
        running = found.Int(0) != 0;
    }
    if (!running || !m_job.store)
        return EscapeOutcome("CPF0A4C", {collection, library});
    HostStore& store = *m_job.store;
    const std::string now = HostClock::Now(store).toString("yyyy-MM-dd-HH.mm.ss.000000").toStdString();
    if (!HostSql(m_job.db, "UPDATE \"QUSRSYS/QAZKMCOLS\" SET ENDTOD = ? WHERE COLTYPE = ? AND LIBNAME = ? AND "
                           "COLNAME = ?")
             .Bind(1, now)
             .Bind(2, collector)
             .Bind(3, library)
             .Bind(4, collection)
             .Run())
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not ended"});
    if (collector == "QX")
        EndDiskCollection(library, collection, "E", now);
    // The collector's job is named after its collection and ends with it.
    HostJobControl* control = store.JobControl();
    for (const HostJobRecord& job : HostJobTable::List(store))
    {
        if (job.status != "*ACTIVE" || job.type != "B" || HostBytes::TrimRight(job.name) != collection)
            continue;
        if (!control || !control->EndBatchJob(job.Qualified(), true, 0))
            HostJobTable::End(store, job.Qualified(), 0,
                              "Collection " + collection + " in library " + library + " ended.\n");
    }
    return Completed("CPC0A4A", {collection, library});
}

void CommandInterpreter::EndCollectionOfJob(const std::string& jobName)
{
    if (!m_job.store)
        return;
    HostSql(m_job.db, "UPDATE \"QUSRSYS/QAZKMCOLS\" SET ENDTOD = ? WHERE COLTYPE = 'VK' AND COLNAME = ? AND "
                      "ENDTOD IS NULL")
        .Bind(1, HostClock::Now(*m_job.store).toString("yyyy-MM-dd-HH.mm.ss.000000").toStdString())
        .Bind(2, jobName)
        .Run();
}
