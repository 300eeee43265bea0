// Job descriptions and job queues: QWDRJOBD and QSPRJOBQ over the object directory. JOBQ0200
// names the queue's subsystem only while it is active and counts the queue's batch jobs by
// priority: running ones active, waiting ones held on a held queue, scheduled until their
// time, else released.
#include "HostBytes.h"
#include "HostClock.h"
#include "HostObjectDirectory.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "JobQueueFormats.h"
#include "ProgramCall.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace
{
using namespace hostfmt;

CommandOutcome RetrieveJobDescription(ProgramCall& call)
{
    // Receiver, its length, format, qualified job description, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"JOBD0100"}))
        return *refused;
    const ClQualifiedName name = call.QualifiedName(3);
    std::optional<HostJobDescription> found;
    for (const std::string& library : name.library == "*LIBL" || name.library == "*CURLIB"
                                          ? call.Job().libraryList
                                          : std::vector<std::string>{name.library})
        if ((found = HostObjectDirectory::FindJobDescription(call.Store(), library, name.name)))
            break;
    if (!found)
        return call.Error(errorCode, "CPF9801", {name.name, name.library});
    const HostJobDescription& jobd = *found;
    std::string record;
    HostBytes::Put(record, JOBD0100::Name, jobd.name);
    HostBytes::Put(record, JOBD0100::Library, jobd.library);
    HostBytes::Put(record, JOBD0100::User, jobd.user);
    HostBytes::Put(record, JOBD0100::JobQueue, jobd.jobQueue);
    HostBytes::Put(record, JOBD0100::JobQueueLibrary, jobd.jobQueueLibrary);
    HostBytes::Put(record, JOBD0100::JobPriority, jobd.jobPriority);
    HostBytes::Put(record, JOBD0100::OutputQueue, jobd.outputQueue);
    HostBytes::Put(record, JOBD0100::OutputQueueLibrary, jobd.outputQueueLibrary);
    HostBytes::Put(record, JOBD0100::EndSeverity, 30);
    HostBytes::Put(record, JOBD0100::LogSeverity, jobd.logSeverity);
    HostBytes::Put(record, JOBD0100::LogLevel, std::to_string(jobd.logLevel));
    HostBytes::Put(record, JOBD0100::LogText, jobd.logText);
    HostBytes::Put(record, JOBD0100::LogClPrograms, jobd.logClPrograms);
    HostBytes::Put(record, JOBD0100::InquiryReply, jobd.inquiryReply);
    HostBytes::Put(record, JOBD0100::RoutingData, jobd.routingData);
    HostBytes::Put(record, JOBD0100::Text, jobd.text);
    std::vector<std::string> libraries;
    std::istringstream words(jobd.libraryList);
    for (std::string library; words >> library;)
        libraries.push_back(library);
    record.resize(JOBD0100::kLibraryListStart, '\0');
    HostBytes::Put(record, JOBD0100::LibraryListOffset, static_cast<int64_t>(JOBD0100::kLibraryListStart));
    HostBytes::Put(record, JOBD0100::LibraryCount, static_cast<int64_t>(libraries.size()));
    for (const std::string& library : libraries)
        record += HostBytes::ToEbcdic(library, JOBD0100::kLibraryEntrySize, call.Job().CodePage());
    call.Return(0, record, length);
    return {};
}

CommandOutcome RetrieveJobQueueCounts(ProgramCall& call, const HostJobQueue& queue, int64_t waiting, int64_t active,
                                      int32_t length)
{
    // Per priority 0 to 9: active, released, scheduled, held.
    int64_t counts[4][10] = {};
    const int64_t now = HostClock::Now(call.Store()).toSecsSinceEpoch();
    bool subsystemActive = false;
    call.Store().WithState(false,
                           [&](sqlite3* db)
                           {
                               HostSql subsystem(db, "SELECT active FROM subsystems WHERE library = ? AND name = ?");
                               subsystem.Bind(1, queue.subsystemLibrary).Bind(2, queue.subsystem);
                               subsystemActive = subsystem.Step() && subsystem.Int(0) != 0;
                               HostSql rows(db, "SELECT j.status, b.scheduled, b.job_priority FROM batch_jobs b JOIN "
                                                "jobs j ON j.name = b.name AND j.user = b.user AND j.number = "
                                                "b.number WHERE b.job_queue_library = ? AND b.job_queue = ? AND "
                                                "j.status IN ('*JOBQ', '*ACTIVE')");
                               rows.Bind(1, queue.library).Bind(2, queue.name);
                               while (rows.Step())
                               {
                                   const int64_t priority = std::clamp<int64_t>(std::atoll(rows.Text(2).c_str()), 0, 9);
                                   const int kind = rows.Text(0) == "*ACTIVE" ? 0
                                                    : queue.held              ? 3
                                                    : rows.Int(1) > now       ? 2
                                                                              : 1;
                                   ++counts[kind][priority];
                               }
                               return true;
                           });
    std::string record;
    HostBytes::Put(record, JOBQ0200::Name, queue.name);
    HostBytes::Put(record, JOBQ0200::Library, queue.library);
    HostBytes::Put(record, JOBQ0200::OperatorControlled, "*YES");
    HostBytes::Put(record, JOBQ0200::AuthorityToCheck, "*DTAAUT");
    HostBytes::Put(record, JOBQ0200::JobCount, waiting);
    HostBytes::Put(record, JOBQ0200::Status, queue.held ? "HELD" : "RELEASED");
    // Blanks while no active subsystem takes the queue's jobs.
    HostBytes::Put(record, JOBQ0200::Subsystem, subsystemActive ? queue.subsystem : std::string());
    HostBytes::Put(record, JOBQ0200::SubsystemLibrary, subsystemActive ? queue.subsystemLibrary : std::string());
    HostBytes::Put(record, JOBQ0200::Text, queue.text);
    HostBytes::Put(record, JOBQ0200::Sequence, queue.sequence);
    HostBytes::Put(record, JOBQ0200::MaximumActive, queue.maxActive);
    HostBytes::Put(record, JOBQ0200::CurrentActive, active);
    record.resize(JOBQ0200::kSize, '\0');
    // No maximum per priority (*NOMAX).
    for (int n = 1; n <= 9; ++n)
        HostBytes::Put(record, Bin4(JOBQ0200::kMaximumByPriority + 4 * (n - 1)), int64_t{-1});
    const uint32_t starts[4] = {JOBQ0200::kActiveByPriority, JOBQ0200::kReleasedByPriority,
                                JOBQ0200::kScheduledByPriority, JOBQ0200::kHeldByPriority};
    for (int kind = 0; kind < 4; ++kind)
        for (int n = 0; n <= 9; ++n)
            HostBytes::Put(record, Bin4(starts[kind] + 4 * static_cast<uint32_t>(n)), counts[kind][n]);
    call.Return(0, record, length);
    return {};
}

CommandOutcome RetrieveJobQueue(ProgramCall& call)
{
    // Receiver, its length, format, qualified job queue, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"JOBQ0100", "JOBQ0200"}))
        return *refused;
    const ClQualifiedName name = call.QualifiedName(3);
    std::optional<HostJobQueue> found;
    for (const std::string& library : name.library == "*LIBL" || name.library == "*CURLIB"
                                          ? call.Job().libraryList
                                          : std::vector<std::string>{name.library})
        if ((found = HostObjectDirectory::FindJobQueue(call.Store(), library, name.name)))
            break;
    if (!found)
        return call.Error(errorCode, "CPF9801", {name.name, name.library});
    const HostJobQueue& queue = *found;
    int64_t waiting = 0;
    int64_t active = 0;
    call.Store().WithState(false,
                           [&](sqlite3* db)
                           {
                               HostSql rows(db, "SELECT j.status, count(*) FROM batch_jobs b JOIN jobs j ON j.name = "
                                                "b.name AND j.user = b.user AND j.number = b.number WHERE "
                                                "b.job_queue_library = ? AND b.job_queue = ? AND j.status IN "
                                                "('*JOBQ', '*ACTIVE') GROUP BY j.status");
                               rows.Bind(1, queue.library).Bind(2, queue.name);
                               while (rows.Step())
                                   (rows.Text(0) == "*JOBQ" ? waiting : active) = rows.Int(1);
                               return true;
                           });
    if (format == "JOBQ0200")
        return RetrieveJobQueueCounts(call, queue, waiting, active, length);
    std::string record;
    HostBytes::Put(record, JOBQ0100::Name, queue.name);
    HostBytes::Put(record, JOBQ0100::Library, queue.library);
    HostBytes::Put(record, JOBQ0100::OperatorControlled, "*YES");
    HostBytes::Put(record, JOBQ0100::AuthorityToCheck, "*DTAAUT");
    HostBytes::Put(record, JOBQ0100::JobCount, waiting);
    HostBytes::Put(record, JOBQ0100::Status, queue.held ? "HELD" : "RELEASED");
    HostBytes::Put(record, JOBQ0100::Subsystem, queue.subsystem);
    HostBytes::Put(record, JOBQ0100::Text, queue.text);
    HostBytes::Put(record, JOBQ0100::SubsystemLibrary, queue.subsystemLibrary);
    HostBytes::Put(record, JOBQ0100::Sequence, queue.sequence);
    HostBytes::Put(record, JOBQ0100::MaximumActive, queue.maxActive);
    HostBytes::Put(record, JOBQ0100::CurrentActive, active);
    record.resize(JOBQ0100::kSize, '\0');
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterJobQueuePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QWDRJOBD", RetrieveJobDescription);
    table.AddProgram("QSYS", "QSPRJOBQ", RetrieveJobQueue);
}
