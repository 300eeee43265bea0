// The job scheduler's list API QWCLSCDE: the entries of a job name in format SCDL0200.
#include "HostBytes.h"
#include "HostProgramTable.h"
#include "HostScheduleEntries.h"
#include "HostUserSpaces.h"
#include "ListFormats.h"
#include "ProgramCall.h"

using namespace hostfmt;

namespace
{
CommandOutcome ListScheduleEntries(ProgramCall& call)
{
    if (call.Count() != 5)
        return call.WrongCount();
    if (call.Text(1) != "SCDL0200")
        return call.Error(4, "CPF3C21", {call.Text(1)});
    const std::string job = HostBytes::TrimRight(call.Text(2));
    if (job.empty())
        return call.Error(4, "CPF3C3C", {"job name"});
    HostUserSpaces::ListContent list{"SCDL0200", "QWCLSCDE", std::string(), {}, SCDL0200::kEntrySize};
    for (const HostScheduleEntry& entry : HostScheduleEntries::List(call.Store(), job))
    {
        std::string record;
        HostBytes::Put(record, SCDL0200::InfoStatus, " ");
        HostBytes::Put(record, SCDL0200::Job, entry.job);
        HostBytes::Put(record, SCDL0200::EntryNumber, entry.number);
        HostBytes::Put(record, SCDL0200::ScheduledDate, entry.date);
        HostBytes::Put(record, SCDL0200::ScheduledDays, entry.days);
        HostBytes::Put(record, SCDL0200::ScheduledTime, entry.time);
        HostBytes::Put(record, SCDL0200::Frequency, entry.frequency);
        HostBytes::Put(record, SCDL0200::NextSubmission, entry.next);
        HostBytes::Put(record, SCDL0200::Status, entry.status);
        HostBytes::Put(record, SCDL0200::Text, entry.text);
        HostBytes::Put(record, SCDL0200::User, entry.user);
        HostBytes::Put(record, SCDL0200::CommandLength, static_cast<int64_t>(entry.command.size()));
        HostBytes::Put(record, SCDL0200::Command, entry.command);
        record.resize(SCDL0200::kEntrySize, '\x40');
        list.entries.push_back(record);
    }
    return HostUserSpaces::WriteList(call, 0, list, 4);
}
} // namespace

void RegisterSchedulePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QWCLSCDE", ListScheduleEntries);
}
