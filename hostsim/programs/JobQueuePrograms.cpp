// Job descriptions and job queues: QWDRJOBD and QSPRJOBQ over the object directory.
#include "HostBytes.h"
#include "HostObjectDirectory.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "JobQueueFormats.h"
#include "ProgramCall.h"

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

CommandOutcome RetrieveJobQueue(ProgramCall& call)
{
    // Receiver, its length, format, qualified job queue, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"JOBQ0100"}))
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
