// Job information, the open lists of jobs and threads, their closing, and the list of
// active subsystems, over the host's job table.
#include "ActiveJobInfo.h"
#include "ApiFormats.h"
#include "HostBatchJobs.h"
#include "HostBytes.h"
#include "HostClock.h"
#include "HostJobTable.h"
#include "HostJobThreads.h"
#include "HostObjectDirectory.h"
#include "HostObjectTable.h"
#include "HostOpenLists.h"
#include "HostProgramTable.h"
#include "HostUserSpaces.h"
#include "JobSqlInformation.h"
#include "ListFormats.h"
#include "OpenListFormats.h"
#include "ProgramCall.h"
#include "ServerJobAttributes.h"
#include "TableFunctionRegistry.h"

#include <algorithm>

namespace
{
using namespace hostfmt;

std::string ProgramPadded(std::string text, size_t width)
{
    text.resize(width, ' ');
    return text;
}

// What a job does now: the caller's own job runs, the others wait for an event.
std::string ActiveStatus(const HostJobRecord& job, const HostJob& current)
{
    if (job.status != "*ACTIVE")
        return {};
    return job.Qualified() == current.Qualified() ? "RUN" : "EVTW";
}

// An active job's threads; an ended one runs none.
int32_t ThreadCount(HostStore& store, const HostJobRecord& job)
{
    return job.status == "*ACTIVE" ? static_cast<int32_t>(HostJobThreads::Of(store, job.number).size()) : 0;
}

// The internal job identifier: 16 bytes the host alone interprets.
std::string InternalId(const HostJobRecord& job)
{
    return ProgramPadded("J" + job.number, 16);
}

std::optional<HostJobRecord> FindJob(ProgramCall& call, const std::string& qualified)
{
    if (HostBytes::TrimRight(qualified) == "*")
    {
        std::string name, user, number;
        HostJobTable::SplitQualified(call.Job().Qualified(), name, user, number);
        return HostJobTable::Find(call.Store(), name, user, number);
    }
    std::string name, user, number;
    if (!HostJobTable::SplitQualified(qualified, name, user, number))
        return std::nullopt;
    return HostJobTable::Find(call.Store(), name, user, number);
}

// JOBI0750: the job's library list in its four parts, each entry a library with its text. The
// calling job's is its own; a submitted job's is what it was given; another's the host's default.
std::string LibraryListRecord(ProgramCall& call, const HostJobRecord& job, const std::optional<HostBatchJob>& batch,
                              std::string record)
{
    static const std::vector<std::string> kSystemLibraries = {"QSYS", "QSYS2", "QHLPSYS", "QUSRSYS"};
    std::vector<std::string> list = HostJob{}.libraryList;
    std::string current;
    if (job.Qualified() == call.Job().Qualified())
        list = call.Job().libraryList;
    else if (batch && !batch->libraryList.empty())
    {
        list = {"QSYS", "QSYS2", "QUSRSYS"};
        list.insert(list.end(), batch->libraryList.begin(), batch->libraryList.end());
        current = batch->currentLibrary;
    }
    std::vector<std::string> system, user;
    for (const std::string& library : list)
    {
        const bool isSystem =
            std::find(kSystemLibraries.begin(), kSystemLibraries.end(), library) != kSystemLibraries.end();
        std::vector<std::string>& part = isSystem ? system : user;
        if (library != current && std::find(part.begin(), part.end(), library) == part.end())
            part.push_back(library);
    }
    const std::vector<std::string> currentPart = current.empty() ? std::vector<std::string>{} : std::vector{current};
    constexpr size_t kEntry = 80;
    constexpr size_t kFirst = 104;
    record.resize(kFirst, '\0');
    size_t at = kFirst;
    // System, product (none), current, user: offset and count of each.
    const std::vector<const std::vector<std::string>*> parts = {&system, nullptr, &currentPart, &user};
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const size_t count = parts[i] ? parts[i]->size() : 0;
        HostBytes::PutInt32(record, 64 + i * 8, static_cast<int32_t>(at));
        HostBytes::PutInt32(record, 68 + i * 8, static_cast<int32_t>(count));
        for (size_t e = 0; e < count; ++e)
        {
            const std::string& library = (*parts[i])[e];
            std::string entry(kEntry, '\0');
            HostBytes::PutText(entry, 0, 10, library);
            const std::optional<HostObjectInfo> object = HostObjectDirectory::Find(call.Job(), "QSYS", library, "*LIB");
            HostBytes::PutText(entry, 10, 50, object ? object->text : std::string());
            HostBytes::PutInt32(entry, 60, 1);
            HostBytes::PutText(entry, 64, 10, std::string());
            record += entry;
            at += kEntry;
        }
    }
    HostBytes::PutInt32(record, 96, static_cast<int32_t>(kEntry));
    return record;
}

CommandOutcome RetrieveJob(ProgramCall& call)
{
    // Receiver, its length, format, qualified job, internal id, error code.
    if (call.Count() != 5 && call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = call.Count() == 6 ? 5 : call.Count();
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    const std::string qualified = call.Text(3, 0, 26);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format,
                                           {"JOBI0100", "JOBI0150", "JOBI0200", "JOBI0300", "JOBI0400", "JOBI0500",
                                            "JOBI0600", "JOBI0750", "JOBI0900"}))
        return *refused;
    const std::optional<HostJobRecord> found = FindJob(call, qualified);
    if (!found)
    {
        std::string name, user, number;
        HostJobTable::SplitQualified(qualified, name, user, number);
        return call.Error(errorCode, "CPF3C53", {name, user, number});
    }
    const HostJobRecord& job = *found;
    // The formats of a running job's work: a job that runs no more has none.
    if ((format == "JOBI0150" || format == "JOBI0600" || format == "JOBI0750" || format == "JOBI0900") &&
        job.status != "*ACTIVE")
        return call.Error(errorCode, "CPF3C53", {job.name, job.user, job.number});
    // A database server job runs with what the server library's set-up gave it.
    const ServerJobAttributes attributes =
        ServerJobAttributeTable::Find(call.Store(), job.Qualified()).value_or(ServerJobAttributes{});
    // What the job was submitted with or CHGJOB changed.
    const std::optional<HostBatchJob> batch = HostBatchJobs::Find(call.Store(), job.Qualified());
    const int runPriority = batch && batch->runPriority > 0 ? batch->runPriority : attributes.runPriority;
    const HostBatchJob kept = batch.value_or(HostBatchJob{});
    std::string record;
    HostBytes::Put(record, JOBI0100::JobName, job.name);
    HostBytes::Put(record, JOBI0100::UserName, job.user);
    HostBytes::Put(record, JOBI0100::JobNumber, job.number);
    HostBytes::Put(record, JOBI0100::InternalId, InternalId(job));
    HostBytes::Put(record, JOBI0100::Status, job.status);
    HostBytes::Put(record, JOBI0100::JobType, job.type);
    HostBytes::Put(record, JOBI0100::JobSubtype, job.subtype);
    if (format == "JOBI0100")
    {
        HostBytes::Put(record, JOBI0100::RunPriority, runPriority);
        HostBytes::Put(record, JOBI0100::TimeSlice, attributes.timeSlice);
        HostBytes::Put(record, JOBI0100::DefaultWait, 30);
        HostBytes::Put(record, JOBI0100::Purge, "*YES");
        record.resize(JOBI0100::kSize, '\0');
    }
    else if (format == "JOBI0200")
    {
        const HostJobTotals totals = HostJobTotalsOf(call.Store(), job);
        HostBytes::Put(record, JOBI0200::Subsystem, job.subsystem.substr(0, 10));
        HostBytes::Put(record, JOBI0200::RunPriority, runPriority);
        HostBytes::Put(record, JOBI0200::SystemPool, HostJobPoolName(job) == "*MACHINE" ? 1 : 2);
        const int64_t cpu = std::min<int64_t>(totals.cpuMs, INT32_MAX);
        HostBytes::Put(record, JOBI0200::ProcessingTime, static_cast<int32_t>(cpu));
        HostBytes::Put(record, JOBI0200::TotalCpuTime, totals.cpuMs);
        HostBytes::Put(record, JOBI0200::TotalDiskIo, totals.diskIo);
        HostBytes::Put(record, JOBI0200::PageFaults, totals.faults);
        HostBytes::Put(record, JOBI0200::FunctionType, job.functionType);
        HostBytes::Put(record, JOBI0200::FunctionName, job.functionName);
        HostBytes::Put(record, JOBI0200::ActiveStatus, ActiveStatus(job, call.Job()));
        record.resize(JOBI0200::kSize, '\0');
    }
    else if (format == "JOBI0150")
    {
        const HostJobTotals totals = HostJobTotalsOf(call.Store(), job);
        const int32_t cpu = static_cast<int32_t>(std::min<int64_t>(totals.cpuMs, INT32_MAX));
        const int32_t storage = static_cast<int32_t>(HostJobTemporaryStorageMb(job));
        HostBytes::Put(record, JOBI0150::CpuUsed, cpu);
        HostBytes::Put(record, JOBI0150::MaximumCpu, -1);
        HostBytes::Put(record, JOBI0150::TempStorageUsed, storage);
        HostBytes::Put(record, JOBI0150::MaximumTempStorage, -1);
        HostBytes::Put(record, JOBI0150::ThreadCount, ThreadCount(call.Store(), job));
        HostBytes::Put(record, JOBI0150::MaximumThreads, -1);
        HostBytes::Put(record, JOBI0150::TempStorageMb, storage);
        HostBytes::Put(record, JOBI0150::PeakTempStorage, storage);
        HostBytes::Put(record, JOBI0150::CpuUsedMs, cpu);
        record.resize(JOBI0150::kSize, '\0');
    }
    else if (format == "JOBI0600")
    {
        const std::string subsystem = job.subsystem.size() > 10 ? job.subsystem.substr(0, 10) : job.subsystem;
        const std::string library = job.subsystem.size() > 10 ? job.subsystem.substr(10) : std::string();
        HostBytes::Put(record, JOBI0600::SubsystemDescription, subsystem);
        HostBytes::Put(record, JOBI0600::SubsystemDescriptionLibrary, library);
        HostBytes::Put(record, JOBI0600::CurrentUser, job.currentUser.empty() ? job.user : job.currentUser);
        HostBytes::Put(record, JOBI0600::DbcsCapable, "0");
        HostBytes::Put(record, JOBI0600::ReturnCode, 0);
        HostBytes::Put(record, JOBI0600::SpecialEnvironment, "*NONE");
        HostBytes::Put(record, JOBI0600::Device, job.type == "I" ? job.name : std::string());
        HostBytes::Put(record, JOBI0600::GroupProfile, "*NONE");
        HostBytes::Put(record, JOBI0600::JobUserIdentity, job.user);
        record.resize(JOBI0600::kSize, '\0');
    }
    else if (format == "JOBI0750")
        record = LibraryListRecord(call, job, batch, record);
    else if (format == "JOBI0900")
    {
        const std::optional<ServerJobAttributes> setUp = ServerJobAttributeTable::Find(call.Store(), job.Qualified());
        record = JobSqlInformationRecord(job, setUp ? &*setUp : nullptr, call.Job().CodePage());
    }
    else if (format == "JOBI0300")
    {
        HostBytes::Put(record, JOBI0300::JobQueue, kept.jobQueue);
        HostBytes::Put(record, JOBI0300::JobQueueLibrary, kept.jobQueueLibrary);
        HostBytes::Put(record, JOBI0300::JobQueuePriority, kept.jobPriority);
        HostBytes::Put(record, JOBI0300::OutputQueue, kept.outputQueue);
        HostBytes::Put(record, JOBI0300::OutputQueueLibrary, kept.outputQueueLibrary);
        HostBytes::Put(record, JOBI0300::OutputQueuePriority, "5");
        HostBytes::Put(record, JOBI0300::PrinterDevice, "PRT01");
        if (HostJobRecord submitter;
            HostJobTable::SplitQualified(kept.submitter, submitter.name, submitter.user, submitter.number))
        {
            HostBytes::Put(record, JOBI0300::SubmitterJob, submitter.name);
            HostBytes::Put(record, JOBI0300::SubmitterUser, submitter.user);
            HostBytes::Put(record, JOBI0300::SubmitterNumber, submitter.number);
        }
        record.resize(JOBI0300::kSize, '\0');
    }
    else if (format == "JOBI0500")
    {
        HostBytes::Put(record, JOBI0500::EndSeverity, 30);
        HostBytes::Put(record, JOBI0500::LogSeverity, kept.logSeverity);
        HostBytes::Put(record, JOBI0500::LogLevel, std::to_string(kept.logLevel));
        HostBytes::Put(record, JOBI0500::LogText, kept.logText);
        record.resize(JOBI0500::kSize, '\0');
    }
    else
    {
        HostBytes::Put(record, JOBI0400::InquiryReply, kept.inquiryReply);
        HostBytes::Put(record, JOBI0400::LogClPrograms, kept.logClPrograms);
        HostBytes::Put(record, JOBI0400::Entered, job.entered);
        HostBytes::Put(record, JOBI0400::Started, job.entered);
        HostBytes::Put(record, JOBI0400::Ccsid, job.ccsid);
        HostBytes::Put(record, JOBI0400::DefaultCcsid, job.ccsid);
        record.resize(JOBI0400::kSize, '\0');
    }
    call.Return(0, record, length);
    return {};
}

// Entries of an array in the selection record, each of the width given.
std::vector<std::string> SelectionArray(const std::string& selection, int32_t offset, int32_t count, size_t width)
{
    std::vector<std::string> values;
    for (int32_t i = 0; offset > 0 && i < count && offset + (i + 1) * width <= selection.size(); ++i)
        values.push_back(HostBytes::TrimRight(HostBytes::FromEbcdic(selection.substr(offset + i * width, width))));
    return values;
}

bool JobMatches(const std::string& pattern, const std::string& value)
{
    if (pattern.empty() || pattern == "*ALL")
        return true;
    if (pattern.back() == '*')
        return value.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == value;
}

bool Contains(const std::vector<std::string>& values, const std::string& value)
{
    return values.empty() || std::find(values.begin(), values.end(), value) != values.end();
}

struct KeyedValue
{
    bool binary = false;
    std::string text;
    int32_t number = 0;
    size_t length = 0;
};

// queue: the qualified job queue (name, then library) of a job waiting on one, else empty.
bool JobKeyValue(int32_t key, const HostJobRecord& job, const HostJob& current, const std::string& queue,
                 KeyedValue& value)
{
    switch (key)
    {
    case JobKey::kJobQueue:
        value = {false, queue, 0, 20};
        return true;
    case JobKey::kActiveStatus:
        value = {false, ActiveStatus(job, current), 0, 4};
        return true;
    case JobKey::kCurrentUser:
        value = {false, job.currentUser.empty() ? job.user : job.currentUser, 0, 10};
        return true;
    case JobKey::kEndCode:
        value = {false, job.status == "*OUTQ" ? std::to_string(job.endCode) : std::string(), 0, 2};
        return true;
    case JobKey::kFunctionName:
        value = {false, job.functionName, 0, 10};
        return true;
    case JobKey::kFunctionType:
        value = {false, job.functionType, 0, 1};
        return true;
    case JobKey::kSubsystem:
        value = {false, job.subsystem, 0, 20};
        return true;
    case JobKey::kThreadCount:
        value = {true, std::string(), ThreadCount(*current.store, job), 4};
        return true;
    default:
        return false;
    }
}

std::string KeyedFieldOf(int32_t key, const KeyedValue& value)
{
    const size_t padded = (value.length + 3) / 4 * 4;
    std::string field(KeyedField::kDataStart + padded, '\0');
    HostBytes::Put(field, KeyedField::InformationLength, static_cast<int64_t>(field.size()));
    HostBytes::Put(field, KeyedField::Key, key);
    HostBytes::Put(field, KeyedField::DataType, value.binary ? "B" : "C");
    HostBytes::Put(field, KeyedField::DataLength, static_cast<int64_t>(value.length));
    if (value.binary)
        HostBytes::Put(field, Bin4(KeyedField::kDataStart), value.number);
    else
        HostBytes::Put(field, Char(KeyedField::kDataStart, static_cast<uint32_t>(value.length)), value.text);
    return field;
}

// Sorts records by the one key of the sort information.
void SortRecords(std::vector<std::string>& records, const std::string& sort)
{
    if (sort.size() < SortInformation::kSize || HostBytes::GetInt(sort, SortInformation::KeyCount) < 1)
        return;
    const auto start =
        static_cast<size_t>(std::max<int64_t>(HostBytes::GetInt(sort, SortInformation::KeyStart), 1) - 1);
    const auto length = static_cast<size_t>(std::max<int64_t>(HostBytes::GetInt(sort, SortInformation::KeyLength), 0));
    const int64_t type = HostBytes::GetInt(sort, SortInformation::KeyType);
    const bool ascending = HostBytes::GetText(sort, SortInformation::Order) != "2";
    std::stable_sort(
        records.begin(), records.end(),
        [&](const std::string& a, const std::string& b)
        {
            int order = 0;
            if (type == 9 && (length == 2 || length == 4 || length == 8))
            {
                const hostfmt::Field key{static_cast<uint32_t>(start), static_cast<uint32_t>(length), Kind::Binary};
                const int64_t x = HostBytes::GetInt(a, key);
                const int64_t y = HostBytes::GetInt(b, key);
                order = x < y ? -1 : x > y ? 1 : 0;
            }
            else
                order = a.compare(std::min(start, a.size()), length, b, std::min(start, b.size()), length);
            return ascending ? order < 0 : order > 0;
        });
}

// The receiver definition: per key its length, type and where its data is.
void ReturnDefinition(ProgramCall& call, size_t index, int32_t length, const std::vector<std::string>& fields,
                      size_t firstOffset)
{
    std::string definition(4, '\0');
    HostBytes::PutInt32(definition, 0, static_cast<int32_t>(fields.size()));
    size_t displacement = firstOffset;
    for (const std::string& field : fields)
    {
        std::string entry(20, '\0');
        HostBytes::PutInt32(entry, 0, 20);
        entry.replace(4, 12, field.substr(4, 12));
        HostBytes::PutInt32(entry, 16, static_cast<int32_t>(displacement + KeyedField::kDataStart));
        displacement += field.size();
        definition += entry;
    }
    call.Return(index, definition, length, false);
}

CommandOutcome ListJobs(ProgramCall& call)
{
    if (call.Count() != 13 && call.Count() != 17)
        return call.WrongCount();
    const size_t errorCode = 12;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    if (!call.ReceiverFits(0, length, 0))
        return call.Error(errorCode, "CPF3C24");
    if (format != "OLJB0100" && format != "OLJB0200" && format != "OLJB0300")
        return call.Error(errorCode, "CPF3C21", {format});
    const bool extended = call.Count() == 17;
    if (extended && call.Text(13) != "OLJS0200")
        return call.Error(errorCode, "CPF3C21", {call.Text(13)});
    const std::string& selection = call.Bytes(8);
    if (selection.size() < JobSelection::kArraysStart)
        return call.Error(errorCode, "CPF3C1E", {"Job selection information"});
    const std::string qualified = HostBytes::FromEbcdic(selection.substr(0, 26));
    const std::string name = HostBytes::TrimRight(qualified.substr(0, 10));
    const std::string user = HostBytes::TrimRight(qualified.substr(10, 10));
    const std::string number = HostBytes::TrimRight(qualified.substr(20, 6));
    auto array = [&](const hostfmt::Field& offset, const hostfmt::Field& count, size_t width)
    {
        return SelectionArray(selection, static_cast<int32_t>(HostBytes::GetInt(selection, offset)),
                              static_cast<int32_t>(HostBytes::GetInt(selection, count)), width);
    };
    const auto primary = array(JobSelection::PrimaryStatusOffset, JobSelection::PrimaryStatusCount, 10);
    const auto active = array(JobSelection::ActiveStatusOffset, JobSelection::ActiveStatusCount, 4);
    const auto users = extended ? array(JobSelection::CurrentUserOffset, JobSelection::CurrentUserCount, 10)
                                : std::vector<std::string>{};
    const auto subsystems =
        extended ? array(JobSelection::SubsystemOffset, JobSelection::SubsystemCount, 10) : std::vector<std::string>{};
    // Queues as name and library, 10 characters each.
    std::vector<std::string> queues;
    for (const std::string& queue : array(JobSelection::JobQueueOffset, JobSelection::JobQueueCount, 20))
        queues.push_back(ProgramPadded(queue, 20));

    std::vector<int32_t> keys;
    const int32_t keyCount = format == "OLJB0100" ? 0 : std::max(call.Int(10), 0);
    for (int32_t i = 0; i < keyCount; ++i)
        keys.push_back(call.Int(11, static_cast<size_t>(i) * 4));

    HostJob& current = call.Job();
    std::vector<std::string> records;
    std::vector<std::string> fieldsOfFirst;
    for (const HostJobRecord& job : HostJobTable::List(call.Store()))
    {
        const std::string currentUser = job.currentUser.empty() ? job.user : job.currentUser;
        if (!JobMatches(name, job.name) ||
            !JobMatches(user == "*CURRENT" ? HostBytes::TrimRight(current.ActingUser()) : user, job.user) ||
            !JobMatches(number, job.number) || !Contains(primary, job.status) || !Contains(users, currentUser))
            continue;
        if (!active.empty() && job.status == "*ACTIVE" && !Contains(active, ActiveStatus(job, current)))
            continue;
        if (!subsystems.empty() &&
            !Contains(subsystems, HostBytes::TrimRight(ProgramPadded(job.subsystem, 20).substr(0, 10))))
            continue;
        std::string queue;
        if (job.status == "*JOBQ")
            if (const auto waiting = HostBatchJobs::Find(call.Store(), job.Qualified()))
                queue = ProgramPadded(waiting->jobQueue, 10) + ProgramPadded(waiting->jobQueueLibrary, 10);
        if (!queues.empty() && !Contains(queues, queue))
            continue;
        std::string record(OLJB0100::kSize, '\0');
        HostBytes::Put(record, OLJB0100::JobName, job.name);
        HostBytes::Put(record, OLJB0100::UserName, job.user);
        HostBytes::Put(record, OLJB0100::JobNumber, job.number);
        HostBytes::Put(record, OLJB0100::InternalId, InternalId(job));
        HostBytes::Put(record, OLJB0100::Status, job.status);
        HostBytes::Put(record, OLJB0100::JobType, job.type);
        HostBytes::Put(record, OLJB0100::JobSubtype, job.subtype);
        if (format != "OLJB0100")
        {
            HostBytes::Put(record, OLJB0200::InformationStatus, " ");
            HostBytes::Put(record, OLJB0200::FieldCount, static_cast<int64_t>(keys.size()));
            record.resize(OLJB0200::kFieldsStart, '\0');
            std::vector<std::string> fields;
            for (const int32_t key : keys)
            {
                KeyedValue value;
                if (!JobKeyValue(key, job, current, queue, value))
                    return call.Error(errorCode, "CPF3C82", {std::to_string(key), "QGYOLJOB"});
                fields.push_back(KeyedFieldOf(key, value));
                record += fields.back();
            }
            if (fieldsOfFirst.empty())
                fieldsOfFirst = fields;
        }
        records.push_back(std::move(record));
    }
    SortRecords(records, call.Bytes(7));
    const size_t recordLength = records.empty() ? OLJB0200::kFieldsStart : records.front().size();
    if (format != "OLJB0100")
        ReturnDefinition(call, 3, call.Int(4), fieldsOfFirst, OLJB0200::kFieldsStart);
    HostOpenLists::Return(call, 0, length, 5, call.Int(6), records, recordLength);
    if (extended)
    {
        std::string general(8, '\0');
        HostBytes::PutInt32(general, 0, 8);
        HostBytes::PutInt32(general, 4, 8);
        call.Return(15, general, call.Int(16), false);
    }
    return {};
}

// The thread keys the list answers: current user, processor, disk, faults, priority, status, type.
bool IsThreadKey(int32_t key)
{
    static const int32_t known[] = {305, 319, 320, 321, 322, 323, 324, 419, 420, 421, 422, 1610, 1804, 2010, 2011};
    return std::find(std::begin(known), std::end(known), key) != std::end(known);
}

// A thread's status: the initial thread's is the job's, the others keep their own.
std::string ThreadStatus(const HostJobRecord& job, const HostThread& thread, const HostJob& current)
{
    return thread.status.empty() ? ActiveStatus(job, current) : thread.status;
}

// The job's initial thread does the job's work at the job's own rates: totals since the host
// came, elapsed figures since the reader's first listing of the job or its last reset. Its
// other threads wait, with nothing counted.
void PutThreadActivity(ProgramCall& call, const HostJobRecord& job, const HostThread& thread, bool reset,
                       std::string& record)
{
    HostStore& store = call.Store();
    const int64_t now = HostClock::Now(store).toSecsSinceEpoch();
    const int64_t elapsed = now - ElapsedStart("QWCOLTHD", call.Job().Qualified() + job.Qualified(), reset, now);
    const int64_t total = std::max<int64_t>(now - HostObjectDirectory::InstalledAt(store), 60);
    const bool working = thread.status.empty();
    const int64_t cpu = working ? HostJobCpuMsPerSecond(job) : 0;
    // A database server job's work is its statements'.
    const int64_t dbCpu = job.name == "QZDASOINIT" ? cpu : 0;
    const int64_t sync = working ? HostJobSyncIoPerSecond(job) : 0;
    const int64_t async = working ? HostJobAsyncIoPerSecond(job) : 0;
    const bool system = job.type == "S" || job.type == "X" || job.type == "M";
    record.resize(OLTH0100::kKeyedSize, '\0');
    HostBytes::Put(record, OLTH0100::CurrentUser, job.currentUser.empty() ? job.user : job.currentUser);
    HostBytes::Put(record, OLTH0100::CpuTotal, cpu * total);
    HostBytes::Put(record, OLTH0100::DbCpuTotal, dbCpu * total);
    // Milliseconds a second of one processor are tenths of a percent.
    HostBytes::Put(record, OLTH0100::CpuPercent, cpu);
    HostBytes::Put(record, OLTH0100::CpuElapsed, cpu * elapsed);
    HostBytes::Put(record, OLTH0100::DbCpuPercent, dbCpu);
    HostBytes::Put(record, OLTH0100::DbCpuElapsed, dbCpu * elapsed);
    HostBytes::Put(record, OLTH0100::IoElapsed, (sync + async) * elapsed);
    HostBytes::Put(record, OLTH0100::IoTotal, (sync + async) * total);
    HostBytes::Put(record, OLTH0100::AsyncIoElapsed, async * elapsed);
    HostBytes::Put(record, OLTH0100::SyncIoElapsed, sync * elapsed);
    HostBytes::Put(record, OLTH0100::FaultsElapsed, working ? HostJobFaultsPerSecond(job) * elapsed : 0);
    HostBytes::Put(record, OLTH0100::RunPriority, 20);
    HostBytes::Put(record, OLTH0100::ThreadStatus, ThreadStatus(job, thread, call.Job()));
    HostBytes::Put(record, OLTH0100::ThreadType, system ? "1" : "0");
}

CommandOutcome ListThreads(ProgramCall& call)
{
    if (call.Count() != 16)
        return call.WrongCount();
    const size_t errorCode = 15;
    const int32_t length = call.Int(1);
    if (!call.ReceiverFits(0, length, 0))
        return call.Error(errorCode, "CPF3C24");
    if (call.Text(2) != "OLTH0100")
        return call.Error(errorCode, "CPF3C21", {call.Text(2)});
    if (call.Text(6) != "JIDF0100")
        return call.Error(errorCode, "CPF3C21", {call.Text(6)});
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < std::max(call.Int(10), 0); ++i)
    {
        keys.push_back(call.Int(11, static_cast<size_t>(i) * 4));
        if (!IsThreadKey(keys.back()))
            return call.Error(errorCode, "CPF3C82", {std::to_string(keys.back()), "QWCOLTHD"});
    }
    const std::string qualified = call.Text(5, JIDF0100::QualifiedJob.offset, JIDF0100::QualifiedJob.length);
    const std::optional<HostJobRecord> job = FindJob(call, qualified);
    if (!job || job->status != "*ACTIVE")
    {
        std::string name, user, number;
        HostJobTable::SplitQualified(qualified, name, user, number);
        return call.Error(errorCode, "CPF3C53", {name, user, number});
    }
    std::vector<std::string> records;
    int32_t handle = 0;
    for (const HostThread& thread : HostJobThreads::Of(call.Store(), job->number))
    {
        std::string record(OLTH0100::kFieldsStart, '\0');
        HostBytes::Put(record, Bin8(OLTH0100::ThreadId.offset), thread.id);
        HostBytes::Put(record, Bin4(OLTH0100::ThreadHandle.offset), ++handle);
        if (keys.empty())
        {
            HostBytes::Put(record, OLTH0100::Status, ThreadStatus(*job, thread, call.Job()));
            HostBytes::Put(record, OLTH0100::FieldCount, 0);
        }
        else
            PutThreadActivity(call, *job, thread, call.Text(12) == "1", record);
        records.push_back(record);
    }
    SortRecords(records, call.Bytes(9));
    ReturnDefinition(call, 3, call.Int(4), {}, OLTH0100::kFieldsStart);
    HostOpenLists::Return(call, 0, length, 7, call.Int(8), records, records.front().size());
    std::string general(8, '\0');
    HostBytes::PutInt32(general, 0, 8);
    HostBytes::PutInt32(general, 4, 8);
    call.Return(13, general, call.Int(14), false);
    return {};
}

CommandOutcome CloseList(ProgramCall& call)
{
    if (call.Count() != 2)
        return call.WrongCount();
    const int32_t handle = call.Int(0);
    if (call.Job().openLists.erase(handle) == 0)
        return call.Error(1, "GUI0002", {"Request handle", std::to_string(handle)});
    return {};
}

CommandOutcome ListActiveSubsystems(ProgramCall& call)
{
    if (call.Count() != 3)
        return call.WrongCount();
    if (call.Text(1) != "SBSL0100")
        return call.Error(2, "CPF3C21", {call.Text(1)});
    HostUserSpaces::ListContent list{"SBSL0100", "QWCLASBS", std::string(), {}, SBSL0100::kEntrySize};
    for (const HostSubsystem& subsystem : HostObjectTable::Subsystems(call.Store()))
    {
        if (!subsystem.active)
            continue;
        std::string entry;
        HostBytes::Put(entry, SBSL0100::Subsystem, subsystem.name);
        HostBytes::Put(entry, SBSL0100::Library, subsystem.library);
        list.entries.push_back(entry);
    }
    return HostUserSpaces::WriteList(call, 0, list, 2);
}
} // namespace

void RegisterJobPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QUSRJOBI", RetrieveJob);
    table.AddProgram("QSYS", "QGYOLJOB", ListJobs);
    table.AddProgram("QSYS", "QWCOLTHD", ListThreads);
    table.AddProgram("QSYS", "QGYCLST", CloseList);
    table.AddProgram("QSYS", "QWCLASBS", ListActiveSubsystems);
}
