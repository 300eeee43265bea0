// Lock information of an object or a member, over the host's object locks.
#include "HostBytes.h"
#include "HostLocks.h"
#include "HostProgramTable.h"
#include "ProgramCall.h"
#include "SystemFormats.h"

#include <algorithm>

namespace
{
using namespace hostfmt;

std::string BlockText(ProgramCall& call, size_t index, const Field& field)
{
    return call.Text(index, field.offset, field.length);
}

CommandOutcome RetrieveLockInformation(ProgramCall& call)
{
    // Receiver, length, format, object identification and its format, two reserved
    // zeros, lock filter and its format, error code.
    if (call.Count() != 10)
        return call.WrongCount();
    const size_t errorCode = 9;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"LCKI0100"}))
        return *refused;
    const std::string identification = call.Text(4);
    const size_t blockSize = identification == "LOBJ0100" ? LOBJ0100::kSize : LOBJ0200::kSize;
    if (identification != "LOBJ0100" && identification != "LOBJ0200")
        return call.Error(errorCode, "CPF3C21", {identification});
    if (call.Bytes(3).size() != blockSize)
        return call.Error(errorCode, "CPF3C1D", {"object identification"});
    if (call.Int(5) != 0 || call.Int(6) != 0)
        return call.Error(errorCode, "CPF3C1D", {"reserved"});
    if (call.Text(8) != "LKFL0100" || call.Bytes(7).size() < LKFL0100::kSize)
        return call.Error(errorCode, "CPF3C21", {call.Text(8)});
    const int32_t selection = call.Int(7, LKFL0100::Selection.offset);
    if (selection < 1 || selection > LKFL0100::kEveryLock)
        return call.Error(errorCode, "CPF3C1D", {"lock filter"});

    const std::string name = BlockText(call, 3, LOBJ0100::ObjectName);
    const std::string library = BlockText(call, 3, LOBJ0100::Library);
    const std::string type = BlockText(call, 3, LOBJ0100::ObjectType);
    const std::string member = BlockText(call, 3, LOBJ0100::Member);
    if (!CommandInterpreter::IsKnownObjectType(type))
        return call.Error(errorCode, "CPF3C31", {type});
    const std::string found = call.Commands().FindObject({library.empty() ? "*LIBL" : library, name}, type);
    if (found.empty())
        return call.Error(errorCode, "CPF9801", {name, library});

    const std::vector<HostLock> locks =
        HostLocks::LocksOn(call.Store(), found, name, type, member == "*NONE" ? "" : member, selection);
    const size_t room = static_cast<size_t>(length) > LCKI0100::kHeaderSize
                            ? (static_cast<size_t>(length) - LCKI0100::kHeaderSize) / LCKI0100::kEntrySize
                            : 0;
    const size_t returned = std::min(room, locks.size());
    std::string record(LCKI0100::kHeaderSize, '\0');
    HostBytes::Put(record, LCKI0100::EntriesOffset, LCKI0100::kHeaderSize);
    HostBytes::Put(record, LCKI0100::EntriesReturned, static_cast<int64_t>(returned));
    HostBytes::Put(record, LCKI0100::EntryLength, LCKI0100::kEntrySize);
    HostBytes::Put(record, LCKI0100::EntriesAvailable, static_cast<int64_t>(locks.size()));
    for (size_t i = 0; i < locks.size(); ++i)
    {
        const HostLock& lock = locks[i];
        std::string entry(LCKI0100::kEntrySize, '\0');
        HostBytes::Put(entry, LCKI0100::LockState, lock.state);
        HostBytes::Put(entry, LCKI0100::LockStatus, lock.status);
        HostBytes::Put(entry, LCKI0100::LockType, lock.member.empty() ? 1 : 2);
        HostBytes::Put(entry, LCKI0100::Member, lock.member);
        HostBytes::Put(entry, LCKI0100::LockScope, lock.scope);
        // A lock space is named by its identifier, a job by its qualified name.
        HostBytes::Put(entry, LCKI0100::HolderType, lock.lockSpace.empty() ? 0 : 1);
        if (!lock.lockSpace.empty())
            HostBytes::Put(entry, LCKI0100::HolderName, lock.lockSpace);
        else
        {
            HostBytes::Put(entry, LCKI0100::JobName, lock.jobName);
            HostBytes::Put(entry, LCKI0100::JobUser, lock.jobUser);
            HostBytes::Put(entry, LCKI0100::JobNumber, lock.jobNumber);
        }
        record += entry;
    }
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterLockPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QWCRLCKI", RetrieveLockInformation);
}
