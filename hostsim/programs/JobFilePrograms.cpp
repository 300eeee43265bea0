// The files a job has open (QDMLOPNF, OPNF0100) and the integrated-file-system objects it
// references (QP0LRRO, RROO0100), from the host's job files; the locks it holds or waits for
// (QWCRJBLK, JBLK0200), from the host's object locks.
#include "HostBytes.h"
#include "HostJobFiles.h"
#include "HostJobTable.h"
#include "HostJobThreads.h"
#include "HostLocks.h"
#include "HostProgramTable.h"
#include "OpenListFormats.h"
#include "ProgramCall.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace
{
constexpr size_t kOpenFilesHeader = 32;
constexpr size_t kOpenFileEntry = 128;
constexpr size_t kReferencesHeader = 32;
constexpr size_t kReferenceFixed = 64;
constexpr size_t kUsageFlags = 132;
constexpr size_t kPathHeader = 32;
constexpr int32_t kUtf16 = 1200;
constexpr size_t kJobLocksHeader = 32;
constexpr size_t kJobLockEntry = 128;

// The receiver's length and the active job of a call of the usual six parameters (receiver,
// its length, its format, job identification and its format, error code), or the host's
// refusal through the error code.
std::optional<CommandOutcome> RefuseOrFindJob(ProgramCall& call, const char* format, int32_t& length,
                                              HostJobRecord& job)
{
    using namespace hostfmt;
    if (call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = 5;
    length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {format}))
        return refused;
    if (call.Text(4) != "JIDF0100")
        return call.Error(errorCode, "CPF3C21", {call.Text(4)});
    std::string name, user, number;
    HostJobTable::SplitQualified(call.Text(3, JIDF0100::QualifiedJob.offset, JIDF0100::QualifiedJob.length), name,
                                 user, number);
    const std::optional<HostJobRecord> found = HostJobTable::Find(call.Store(), name, user, number);
    if (!found || found->status != "*ACTIVE")
        return call.Error(errorCode, "CPF3C53", {name, user, number});
    job = *found;
    return std::nullopt;
}

CommandOutcome ListOpenFiles(ProgramCall& call)
{
    int32_t length = 0;
    HostJobRecord job;
    if (auto refused = RefuseOrFindJob(call, "OPNF0100", length, job))
        return *refused;
    const int codePage = call.Job().CodePage();
    const std::vector<HostOpenFile> files = HostJobFiles::OpenFilesOf(call.Store(), job.number);
    std::string record(kOpenFilesHeader, '\0');
    HostBytes::PutInt32(record, 8, static_cast<int32_t>(files.size()));
    HostBytes::PutInt32(record, 12, static_cast<int32_t>(kOpenFilesHeader));
    HostBytes::PutInt32(record, 20, static_cast<int32_t>(kOpenFileEntry));
    int32_t returned = 0;
    for (const HostOpenFile& file : files)
    {
        // What does not fit into the receiver is not returned.
        if (record.size() + kOpenFileEntry > static_cast<size_t>(length))
            break;
        std::string entry(kOpenFileEntry, '\0');
        HostBytes::PutText(entry, 0, 10, file.file, codePage);
        HostBytes::PutText(entry, 10, 10, file.library, codePage);
        HostBytes::PutText(entry, 20, 10, file.member, codePage);
        HostBytes::PutText(entry, 30, 10, file.type, codePage);
        HostBytes::PutText(entry, 40, 10, file.format, codePage);
        HostBytes::PutText(entry, 50, 10, file.activationGroup, codePage);
        HostBytes::PutInt32(entry, 64, 1); // the thread's handle
        HostBytes::PutText(entry, 68, 1, std::string(1, file.option), codePage);
        HostBytes::PutInt32(entry, 76, file.groupNumber);
        HostBytes::PutInt32(entry, 84, file.writes);
        HostBytes::PutInt32(entry, 92, file.reads);
        HostBytes::PutInt32(entry, 108, file.otherIo);
        HostBytes::PutInt32(entry, 116, file.relativeRecord);
        HostBytes::PutInt32(entry, 124, file.sharedOpens);
        record += entry;
        ++returned;
    }
    HostBytes::PutInt32(record, 16, returned);
    call.Return(0, record, length);
    return {};
}

// Identifiers of an object, made from its path so that they stay the same between calls.
std::string IdentifierBytes(const std::string& path, size_t count, uint32_t salt)
{
    uint32_t hash = 2166136261u ^ salt;
    std::string bytes;
    for (size_t i = 0; i < count; ++i)
    {
        for (const char c : path)
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        hash = (hash ^ static_cast<uint32_t>(i)) * 16777619u;
        bytes += static_cast<char>(hash >> 24);
    }
    return bytes;
}

std::string ReferenceEntry(const HostIfsReference& reference, int codePage)
{
    std::string flags(kUsageFlags, '\0');
    if (reference.mode >= 0 && reference.mode < 20)
        HostBytes::PutInt32(flags, static_cast<size_t>(reference.mode) * 4, 1);
    HostBytes::PutInt32(flags, 80, reference.attributeLock ? 1 : 0);
    HostBytes::PutInt32(flags, 84, reference.saveLock ? 1 : 0);
    HostBytes::PutInt32(flags, 96, reference.currentDirectory ? 1 : 0);
    HostBytes::PutInt32(flags, 100, reference.rootDirectory ? 1 : 0);
    HostBytes::PutInt32(flags, 112, reference.checkedOutBy.empty() ? 0 : 1);
    HostBytes::PutText(flags, 116, 10, reference.checkedOutBy, codePage);

    // The path in the structure's own CCSID, UTF-16.
    const std::u16string path = QString::fromStdString(reference.path).toStdU16String();
    std::string name(kPathHeader, '\0');
    HostBytes::PutInt32(name, 0, kUtf16);
    HostBytes::PutInt32(name, 12, 2);
    HostBytes::PutInt32(name, 16, static_cast<int32_t>(path.size() * 2));
    name[21] = '/';
    for (const char16_t unit : path)
    {
        name += static_cast<char>(unit >> 8);
        name += static_cast<char>(unit & 0xff);
    }

    std::string entry(kReferenceFixed, '\0');
    HostBytes::PutInt32(entry, 4, static_cast<int32_t>(kReferenceFixed));
    HostBytes::PutInt32(entry, 8, static_cast<int32_t>(kUsageFlags));
    HostBytes::PutInt32(entry, 16, static_cast<int32_t>(kReferenceFixed + kUsageFlags));
    HostBytes::PutInt32(entry, 20, static_cast<int32_t>(name.size()));
    entry.replace(24, 16, IdentifierBytes(reference.path, 16, 1));
    entry.replace(40, 8, IdentifierBytes(reference.path, 8, 2));
    HostBytes::PutInt32(entry, 48, reference.typeCode);
    entry.replace(52, 4, IdentifierBytes(reference.path, 4, 3));
    entry.replace(56, 4, IdentifierBytes(reference.path, 4, 4));
    entry += flags + name;
    entry.resize((entry.size() + 3) / 4 * 4, '\0');
    HostBytes::PutInt32(entry, 0, static_cast<int32_t>(entry.size()));
    return entry;
}

CommandOutcome RetrieveReferencedObjects(ProgramCall& call)
{
    int32_t length = 0;
    HostJobRecord job;
    if (auto refused = RefuseOrFindJob(call, "RROO0100", length, job))
        return *refused;
    const int codePage = call.Job().CodePage();
    const std::vector<HostIfsReference> references = HostJobFiles::ReferencesOf(call.Store(), job.number);
    std::string record(kReferencesHeader, '\0');
    HostBytes::PutInt32(record, 12, static_cast<int32_t>(references.size()));
    HostBytes::PutInt32(record, 16, static_cast<int32_t>(kReferencesHeader));
    int32_t returned = 0;
    for (const HostIfsReference& reference : references)
    {
        const std::string entry = ReferenceEntry(reference, codePage);
        if (record.size() + entry.size() > static_cast<size_t>(length))
            break;
        record += entry;
        ++returned;
    }
    HostBytes::PutInt32(record, 8, returned);
    call.Return(0, record, length);
    return {};
}
CommandOutcome RetrieveJobLocks(ProgramCall& call)
{
    int32_t length = 0;
    HostJobRecord job;
    if (auto refused = RefuseOrFindJob(call, "JBLK0200", length, job))
        return *refused;
    const int codePage = call.Job().CodePage();
    std::vector<HostLock> locks = HostLocks::LocksOfJob(call.Store(), job.name, job.user, job.number);
    // The job's waits are its initial thread's: another of its threads waits for none of them.
    if (HostJobThreads::Requested(call.Bytes(3)) != 1)
        locks.erase(std::remove_if(locks.begin(), locks.end(), [](const HostLock& lock) { return lock.status > 1; }),
                    locks.end());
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

void RegisterJobFilePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QDMLOPNF", ListOpenFiles);
    table.AddProgram("QSYS", "QP0LRRO", RetrieveReferencedObjects);
    table.AddProgram("QSYS", "QWCRJBLK", RetrieveJobLocks);
}
