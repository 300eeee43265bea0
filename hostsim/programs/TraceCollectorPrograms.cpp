// The trace server library's programs, each the work of a submitted job that waits on a
// PEX session's state: QZKMGV/QZKMGVCOL, the collector's job STRGVCOL submits, runs the
// session for the collection's duration and then ends it into its files or object;
// QZKMGV/ENDPEXBEVT waits until the session has recorded the given number of events and
// then runs the end command it was given (an ENDGVCOL of that collection). Both end
// without ending the session when it ends first or their job is ended.
#include "CommandUnit.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostMembers.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "ProgramCall.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace
{
// How often the session's state is read again while its events are counted.
constexpr auto kEventWaitSlice = std::chrono::milliseconds(100);

// A packed decimal's whole part: its digits, the sign in the last half-byte, scale decimals.
int64_t PackedWhole(const std::string& bytes, int scale)
{
    int64_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        value = value * 10 + (byte >> 4);
        if (i + 1 < bytes.size())
            value = value * 10 + (byte & 0x0F);
        else if ((byte & 0x0F) == 0x0D || (byte & 0x0F) == 0x0B)
            value = -value;
    }
    for (int i = 0; i < scale; ++i)
        value /= 10;
    return value;
}

// The session's events now; nothing when it is gone or stopped.
std::optional<int64_t> SessionEvents(HostStore& store, const std::string& session)
{
    std::optional<int64_t> events;
    const int64_t now = HostClock::Now(store).toSecsSinceEpoch();
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT events + CASE status WHEN 1 THEN rate * MAX(0, ? - started) ELSE 0 "
                                        "END FROM pex_sessions WHERE name = ? AND status IN (1, 2)");
                        if (row.Bind(1, now).Bind(2, session).Step())
                            events = row.Int(0);
                        return true;
                    });
    return events;
}

// Runs the end command in the job, in a write unit of its own.
CommandOutcome RunEnd(HostJob& job, const std::string& endCommand)
{
    CommandInterpreter commands(job);
    return RunInWriteUnit(job.db, endCommand, true, [&] { return commands.Run(endCommand); });
}

CommandOutcome RunCollector(ProgramCall& call)
{
    // Collection, library.
    if (call.Count() != 2)
        return call.WrongCount();
    const std::string collection = call.Text(0);
    const std::string library = call.Text(1);
    HostJob& job = call.Job();
    if (!IsValidName(collection) || !IsValidName(library))
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not collected: no object name"});
    // The duration in minutes and the end format of the session-table row.
    const auto member = HostMembers::Find(job.db, library, "QAZKMGVCI", "QAZKMGVCI");
    std::string format = "0";
    int64_t minutes = 0;
    if (member)
    {
        HostSql row(job.db, ("SELECT PACDUR, EPOUTFMT FROM " + member->SqliteName() + " WHERE PACNAM = ?").c_str());
        if (row.Bind(1, collection).Step())
            minutes = std::atoll(row.Text(0).c_str()), format = HostBytes::TrimRight(row.Text(1));
    }
    // The duration counts from the session's start, not from when this job got to run.
    int64_t from = HostClock::Now(call.Store()).toSecsSinceEpoch();
    call.Store().WithState(false,
                           [&](sqlite3* db)
                           {
                               HostSql row(db, "SELECT started FROM pex_sessions WHERE name = ?");
                               if (row.Bind(1, collection).Step())
                                   from = row.Int(0);
                               return true;
                           });
    const int64_t until = from + std::max<int64_t>(1, minutes) * 60;
    for (;;)
    {
        if (job.ending && *job.ending)
            return EscapeOutcome("CPF9898", {"Collection " + collection + " not ended: the job was ended"});
        if (!SessionEvents(call.Store(), collection))
            return Completed("CPF9897", {"Collection " + collection + " ended"});
        if (HostClock::Now(call.Store()).toSecsSinceEpoch() >= until)
            break;
        std::this_thread::sleep_for(kEventWaitSlice);
    }
    return RunEnd(job, "QZKMGV/ENDGVCOL DATALIB(" + library + ") DATAOPT(" +
                           (format == "0" ? "*CRTDBFILES" : "*CRTSVCFILE") + ") COLNAME(" + collection + ")");
}

CommandOutcome EndSessionByEvents(ProgramCall& call)
{
    // Session, maximum events (ten digits), end command, its length as packed (15,5).
    if (call.Count() != 4)
        return call.WrongCount();
    constexpr int kLengthScale = 5;
    const std::string session = call.Text(0);
    const std::string limitText = call.Text(1);
    const int64_t length = PackedWhole(call.Bytes(3), kLengthScale);
    if (session.empty() || limitText.empty() || limitText.find_first_not_of("0123456789 ") != std::string::npos ||
        std::atoll(limitText.c_str()) < 1)
        return EscapeOutcome("CPF9898", {"Session " + session + " not ended: the number of events is not valid"});
    if (length < 1 || static_cast<size_t>(length) > call.Bytes(2).size())
        return EscapeOutcome("CPF9898", {"Session " + session + " not ended: the command length is not valid"});
    const int64_t limit = std::atoll(limitText.c_str());
    const std::string endCommand = HostBytes::TrimRight(call.Text(2, 0, static_cast<size_t>(length)));
    HostJob& job = call.Job();
    for (;;)
    {
        if (job.ending && *job.ending)
            return EscapeOutcome("CPF9898", {"Session " + session + " not ended: the job was ended"});
        const std::optional<int64_t> events = SessionEvents(call.Store(), session);
        if (!events)
            return Completed("CPF9897", {"Session " + session + " ended before " + std::to_string(limit) + " events"});
        if (*events >= limit)
            break;
        std::this_thread::sleep_for(kEventWaitSlice);
    }
    return RunEnd(job, endCommand);
}
} // namespace

void RegisterTraceCollectorPrograms(HostProgramTable& table)
{
    table.AddProgram("QZKMGV", "QZKMGVCOL", RunCollector);
    table.AddProgram("QZKMGV", "ENDPEXBEVT", EndSessionByEvents);
}
