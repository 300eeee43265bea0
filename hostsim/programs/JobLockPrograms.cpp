// The locks of a job (QWCRJBLK, JBLK0200), over the host's object locks.
#include "HostBytes.h"
#include "HostJobTable.h"
#include "HostLocks.h"
#include "HostProgramTable.h"
#include "OpenListFormats.h"
#include "ProgramCall.h"

namespace
{
constexpr size_t kJobLocksHeader = 32;
constexpr size_t kJobLockEntry = 128;

CommandOutcome RetrieveJobLocks(ProgramCall& call)
{
    // Receiver, its length, its format, job identification and its format, error code.
    if (call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = 5;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"JBLK0200"}))
        return *refused;
    if (call.Text(4) != "JIDF0100")
        return call.Error(errorCode, "CPF3C21", {call.Text(4)});
    using namespace hostfmt;
    std::string name, user, number;
    HostJobTable::SplitQualified(call.Text(3, JIDF0100::QualifiedJob.offset, JIDF0100::QualifiedJob.length), name,
                                 user, number);
    const std::optional<HostJobRecord> job = HostJobTable::Find(call.Store(), name, user, number);
    if (!job || job->status != "*ACTIVE")
        return call.Error(errorCode, "CPF3C53", {name, user, number});
    const int codePage = call.Job().CodePage();
    const std::vector<HostLock> locks = HostLocks::LocksOfJob(call.Store(), job->name, job->user, job->number);
    std::string record(kJobLocksHeader, '\0');
    HostBytes::PutInt32(record, 8, static_cast<int32_t>(locks.size()));
    HostBytes::PutInt32(record, 12, static_cast<int32_t>(kJobLocksHeader));
    HostBytes::PutInt32(record, 20, static_cast<int32_t>(kJobLockEntry));
    int32_t returned = 0;
    for (const HostLock& lock : locks)
    {
        if (record.size() + kJobLockEntry > static_cast<size_t>(length))
            break;
        std::string entry(kJobLockEntry, '\0');
        HostBytes::PutText(entry, 4, 30, lock.name, codePage);
        HostBytes::PutText(entry, 34, 10, lock.library, codePage);
        HostBytes::PutText(entry, 44, 10, std::string(), codePage);
        // A member's lock is on the member's data space.
        HostBytes::PutText(entry, 72, 10, lock.member.empty() ? lock.type : std::string("*MEM"), codePage);
        HostBytes::PutText(entry, 92, 10, lock.member, codePage);
        HostBytes::PutText(entry, 102, 10, lock.state, codePage);
        HostBytes::PutText(entry, 112, 1, lock.scope, codePage);
        HostBytes::PutInt32(entry, 116, lock.status);
        HostBytes::PutInt32(entry, 120, 1);
        record += entry;
        ++returned;
    }
    HostBytes::PutInt32(record, 16, returned);
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterJobLockPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QWCRJBLK", RetrieveJobLocks);
}
