// STRPEX and ENDPEX: a Performance Explorer session of the host starts in progress, with
// the calling job as its job, is suspended (ENDPEX OPTION(*STOP)) and resumed (STRPEX
// OPTION(*RESUME)), and ends stopped with its data in trace files or a management
// collection object, or deleted with its data.
#include "CommandInterpreter.h"

#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostStore.h"
#include "PexManagementCollections.h"
#include "TraceCollectionFiles.h"

#include <algorithm>
#include <cstdlib>

CommandOutcome CommandInterpreter::Strpex(const ClCommand& command)
{
    const std::string session = command.Value("SSNID", 0);
    const std::string definition = command.Value("DFN", 1);
    const std::string option = command.Value("OPTION", -1);
    if (session.empty())
        return ParameterError("CPD0074", {"SSNID"});
    if (!option.empty() && option != "*NEW" && option != "*RESUME")
        return ParameterError("CPD0071", {option, "OPTION"});
    if (option == "*RESUME")
        return ResumePex(session);
    if (definition.empty())
        return ParameterError("CPD0074", {"DFN"});
    if (!IsValidName(session) || session.size() > 10)
        return ParameterError("CPD0071", {session, "SSNID"});
    if (!IsValidName(definition) || definition.size() > 10)
        return ParameterError("CPD0071", {definition, "DFN"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Performance Explorer not available"});
    HostStore& store = *m_job.store;
    const int64_t now = HostClock::Now(store).toSecsSinceEpoch();
    bool exists = false;
    const bool stored = store.WithState(
        true,
        [&](sqlite3* db)
        {
            HostSql found(db, "SELECT 1 FROM pex_sessions WHERE name = ?");
            if (found.Bind(1, session).Step())
            {
                exists = true;
                return true;
            }
            return HostSql(db, "INSERT INTO pex_sessions(name, type, status, reason, events, rate, started, job_name, "
                               "job_user, job_number, definition, pmco) VALUES(?, 1, 1, 0, 0, 10, ?, ?, ?, ?, ?, 10)")
                .Bind(1, session)
                .Bind(2, now)
                .Bind(3, HostBytes::TrimRight(m_job.name))
                .Bind(4, HostBytes::TrimRight(m_job.user))
                .Bind(5, m_job.number)
                .Bind(6, definition)
                .Run();
        });
    if (exists)
        return EscapeOutcome("CPFAF01", {session});
    if (!stored)
        return EscapeOutcome("CPF9898", {"Session " + session + " not started"});
    return Completed("CPCAF01", {session});
}

CommandOutcome CommandInterpreter::Endpex(const ClCommand& command)
{
    const std::string session = command.Value("SSNID", 0);
    const std::string option = command.Value("DTAOPT", -1);
    const std::string ending = command.Value("OPTION", -1);
    if (session.empty())
        return ParameterError("CPD0074", {"SSNID"});
    if (!IsValidName(session) || session.size() > 10)
        return ParameterError("CPD0071", {session, "SSNID"});
    if (!ending.empty() && ending != "*END" && ending != "*STOP")
        return ParameterError("CPD0071", {ending, "OPTION"});
    if (ending == "*STOP")
        return SuspendPex(session);
    if (!option.empty() && option != "*DLT" && option != "*LIB" && option != "*MGTCOL")
        return ParameterError("CPD0071", {option, "DTAOPT"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Performance Explorer not available"});
    if (option == "*MGTCOL")
        return EndPexIntoObject(command, session);
    if (option == "*LIB")
        return EndPexIntoFiles(command, session);
    bool found = false;
    m_job.store->WithState(
        true,
        [&](sqlite3* db)
        {
            HostSql exists(db, "SELECT 1 FROM pex_sessions WHERE name = ?");
            found = exists.Bind(1, session).Step();
            if (!found)
                return true;
            // Deleted data leaves no session; otherwise the session is stopped.
            if (option == "*DLT")
                return HostSql(db, "DELETE FROM pex_sessions WHERE name = ?").Bind(1, session).Run();
            return HostSql(db, "UPDATE pex_sessions SET status = 4 WHERE name = ?").Bind(1, session).Run();
        });
    if (!found)
        return EscapeOutcome("CPFAF02", {session});
    return Completed("CPCAF02", {session});
}

// DTAOPT(*MGTCOL): the session's data becomes a management collection object of attribute
// *PEX (MGTCOL, the session's name by default) and the session ends stopped.
CommandOutcome CommandInterpreter::EndPexIntoObject(const ClCommand& command, const std::string& session)
{
    ClQualifiedName object = ParseQualifiedName(command.Value("MGTCOL"));
    if (object.name.empty() || object.name == "*SSNID")
        object.name = session;
    if (object.library == "*LIBL" || object.library == "*CURLIB")
        object.library = "QGPL";
    if (!IsValidName(object.name) || object.name.size() > 10)
        return ParameterError("CPD0071", {object.name, "MGTCOL"});
    if (!IsValidName(object.library) || object.library.size() > 10)
        return ParameterError("CPD0071", {object.library, "MGTCOL"});
    if (!HostCatalog::LibraryExists(m_job.db, object.library))
        return EscapeOutcome("CPF2110", {object.library});
    const std::string replace = command.Value("RPLDTA");
    const ClValue* given = command.Find("TEXT");
    const std::string text = given && given->First() != "*BLANK" ? given->First().substr(0, 50) : std::string();
    const int64_t now = HostClock::Now(*m_job.store).toSecsSinceEpoch();
    bool found = false;
    bool exists = false;
    std::string error;
    m_job.store->WithState(
        true,
        [&](sqlite3* db)
        {
            HostSql row(db, "SELECT events + CASE status WHEN 1 THEN rate * MAX(0, ? - started) ELSE 0 END, storage "
                            "FROM pex_sessions WHERE name = ?");
            found = row.Bind(1, now).Bind(2, session).Step();
            if (!found)
                return true;
            // The events' records and a header page, unless the session counted its storage.
            const int64_t size = row.Int(1) > 0 ? row.Int(1) : 4096 + row.Int(0) * 64;
            exists = HostSql(db, "SELECT 1 FROM pex_management_collections WHERE library = ? AND name = ?")
                         .Bind(1, object.library)
                         .Bind(2, object.name)
                         .Step();
            if (exists && replace != "*YES")
                return true;
            return PexManagementCollections::Put(db, object.library, object.name, text, size, error) &&
                   HostSql(db, "UPDATE pex_sessions SET status = 4 WHERE name = ?").Bind(1, session).Run();
        });
    if (!found)
        return EscapeOutcome("CPFAF02", {session});
    if (exists && replace != "*YES")
        return EscapeOutcome("CPF2112", {object.name, object.library, "MGTCOL"});
    if (!error.empty())
        return EscapeOutcome("CPF9898", {"Session " + session + " data not kept: " + error});
    HostObjectDirectory::NoteCreated(*m_job.store, object.library, object.name, "*MGTCOL");
    return Completed("CPCAF02", {session});
}

// DTAOPT(*LIB): the session's data goes into the trace database files of DTALIB under
// the member DTAMBR (the session's name by default) and the session ends stopped.
CommandOutcome CommandInterpreter::EndPexIntoFiles(const ClCommand& command, const std::string& session)
{
    std::string library = command.Value("DTALIB");
    std::string member = command.Value("DTAMBR");
    if (library.empty())
        library = "QPEXDATA";
    if (member.empty() || member == "*SSNID")
        member = session;
    if (!IsValidName(library) || library.size() > 10)
        return ParameterError("CPD0071", {library, "DTALIB"});
    if (!IsValidName(member) || member.size() > 10)
        return ParameterError("CPD0071", {member, "DTAMBR"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    HostStore& store = *m_job.store;
    if (HostCatalog::ExcludedFromLibrary(store, m_job.db, library, HostBytes::TrimRight(m_job.ActingUser())))
        return EscapeOutcome("CPF2182", {library});
    const ClValue* given = command.Find("TEXT");
    const std::string text = given && given->First() != "*BLANK" ? given->First().substr(0, 50) : std::string();
    const QDateTime now = HostClock::Now(store);
    bool found = false;
    int64_t events = 0;
    int64_t started = 0;
    TraceCollectionFiles::RunFacts facts;
    facts.description = text;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT events + CASE status WHEN 1 THEN rate * MAX(0, ? - started) ELSE 0 "
                                        "END, started, job_name, job_user, job_number, definition FROM pex_sessions "
                                        "WHERE name = ?");
                        found = row.Bind(1, now.toSecsSinceEpoch()).Bind(2, session).Step();
                        if (found)
                        {
                            events = row.Int(0);
                            started = row.Int(1);
                            facts.job = TraceCollectionFiles::QualifiedJob(row.Text(2), row.Text(3), row.Text(4));
                            facts.definition = row.Text(5);
                        }
                        return true;
                    });
    if (!found)
        return EscapeOutcome("CPFAF02", {session});
    std::string error;
    if (TraceCollectionFiles::Exists(m_job.db, library, member))
    {
        if (command.Value("RPLDTA") != "*YES")
            return EscapeOutcome("CPF7306", {member, "QAYPERUNI", library});
        if (!TraceCollectionFiles::Remove(m_job.db, library, member, error))
            return EscapeOutcome("CPF9898", {"Session " + session + " data not written: " + error});
    }
    if (!TraceCollectionFiles::Write(m_job.db, library, member, facts, events, QDateTime::fromSecsSinceEpoch(started),
                                     now, store.SystemValue("SYSNAME"), store.Release(), error))
        return EscapeOutcome("CPF9898", {"Session " + session + " data not written: " + error});
    store.WithState(true, [&](sqlite3* db)
                    { return HostSql(db, "UPDATE pex_sessions SET status = 4 WHERE name = ?").Bind(1, session).Run(); });
    return Completed("CPCAF02", {session});
}

// Suspended sessions keep their data and resume where they stopped; only a session in
// progress can be suspended, only a suspended one resumed.
CommandOutcome CommandInterpreter::ChangePexStatus(const std::string& session, int64_t from, int64_t to,
                                                   const char* refused)
{
    if (!IsValidName(session) || session.size() > 10)
        return ParameterError("CPD0071", {session, "SSNID"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Performance Explorer not available"});
    int64_t status = -1;
    const int64_t now = HostClock::Now(*m_job.store).toSecsSinceEpoch();
    m_job.store->WithState(
        true,
        [&](sqlite3* db)
        {
            HostSql found(db, "SELECT status FROM pex_sessions WHERE name = ?");
            if (!found.Bind(1, session).Step())
                return true;
            status = found.Int(0);
            if (status != from)
                return true;
            // A suspended session counts no events; resumed, it counts on from now.
            HostSql change(db, to == 1 ? "UPDATE pex_sessions SET status = ?, reason = 0, started = ? WHERE name = ?"
                                       : "UPDATE pex_sessions SET status = ?, events = events + rate * MAX(0, ? - "
                                         "started) WHERE name = ?");
            return change.Bind(1, to).Bind(2, now).Bind(3, session).Run();
        });
    if (status < 0)
        return EscapeOutcome("CPFAF02", {session});
    if (status != from)
        return EscapeOutcome("CPF9898", {"Session " + session + " " + refused});
    return Completed(to == 1 ? "CPCAF01" : "CPCAF02", {session});
}

CommandOutcome CommandInterpreter::SuspendPex(const std::string& session)
{
    return ChangePexStatus(session, 1, 2, "is not in progress");
}

CommandOutcome CommandInterpreter::ResumePex(const std::string& session)
{
    return ChangePexStatus(session, 2, 1, "is not suspended");
}

// CRTPEXDTA: the trace data of a management collection object of attribute *PEX goes into
// the trace database files of TOLIB under TOMBR (*FROMMGTCOL: the object's library and
// name); like the host's, the command leaves its session's user space QUSRSYS/<member>.
CommandOutcome CommandInterpreter::Crtpexdta(const ClCommand& command)
{
    const ClQualifiedName object = ParseQualifiedName(command.Value("FROMMGTCOL", 0));
    if (object.name.empty())
        return ParameterError("CPD0074", {"FROMMGTCOL"});
    std::string library = command.Value("TOLIB");
    std::string member = command.Value("TOMBR");
    if (library.empty() || library == "*FROMMGTCOL")
        library = object.library;
    if (member.empty() || member == "*FROMMGTCOL")
        member = object.name;
    for (const auto& [value, keyword] : {std::pair{library, "TOLIB"}, {member, "TOMBR"}})
        if (!IsValidName(value) || value.size() > 10)
            return ParameterError("CPD0071", {value, keyword});
    if (const ClValue* threads = command.Find("NBRTHD"))
    {
        const std::string value = threads->First();
        const int number = std::atoi(value.c_str());
        if (value != "*CALC" && (value.empty() || value.find_first_not_of("0123456789") != std::string::npos ||
                                 number < 1 || number > 256))
            return ParameterError("CPD0071", {value, "NBRTHD"});
    }
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Performance Explorer not available"});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    HostStore& store = *m_job.store;
    bool found = false;
    int64_t size = 0;
    std::string objectText;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT size, text FROM pex_management_collections WHERE library = ? AND "
                                        "name = ?");
                        found = row.Bind(1, object.library).Bind(2, object.name).Step();
                        if (found)
                            size = row.Int(0), objectText = row.Text(1);
                        return true;
                    });
    if (!found)
        return EscapeOutcome("CPF9801", {object.name, object.library});
    std::string error;
    if (TraceCollectionFiles::Exists(m_job.db, library, member))
    {
        if (command.Value("RPLDTA") != "*YES")
            return EscapeOutcome("CPF7306", {member, "QAYPERUNI", library});
        if (!TraceCollectionFiles::Remove(m_job.db, library, member, error))
            return EscapeOutcome("CPF9898", {"Data of " + object.name + " not written: " + error});
    }
    const ClValue* given = command.Find("TEXT");
    TraceCollectionFiles::RunFacts facts;
    facts.description = given ? (given->First() == "*BLANK" ? std::string() : given->First().substr(0, 50)) : objectText;
    // The object's events: its size after the header page.
    const int64_t events = std::max<int64_t>(0, (size - 4096) / TraceCollectionFiles::kBytesPerEvent);
    const QDateTime now = HostClock::Now(store);
    if (!TraceCollectionFiles::Write(m_job.db, library, member, facts, events, now.addSecs(-60), now,
                                     store.SystemValue("SYSNAME"), store.Release(), error))
        return EscapeOutcome("CPF9898", {"Data of " + object.name + " not written: " + error});
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        return HostSql(db, "INSERT OR REPLACE INTO user_spaces(library, name, text) VALUES('QUSRSYS', "
                                           "?, '')")
                            .Bind(1, member)
                            .Run();
                    });
    HostObjectDirectory::NoteCreated(store, "QUSRSYS", member, "*USRSPC");
    return Completed("CPCAF02", {member});
}
