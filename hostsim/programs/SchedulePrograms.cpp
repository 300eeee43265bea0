// The job scheduler's list API QWCLSCDE: the entries of a job name in format SCDL0200; the
// server library's programs that keep, drop and run the long commands of entries.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostProgramTable.h"
#include "HostScheduleEntries.h"
#include "HostSql.h"
#include "HostUserSpaces.h"
#include "ListFormats.h"
#include "ProgramCall.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>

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
    const size_t blankJob = static_cast<size_t>(std::max(0, HostUserSpaces::TakeBlankScheduleJob()));
    for (const HostScheduleEntry& entry : HostScheduleEntries::List(call.Store(), job))
    {
        std::string record;
        HostBytes::Put(record, SCDL0200::InfoStatus, " ");
        HostBytes::Put(record, SCDL0200::Job, list.entries.size() + 1 == blankJob ? std::string() : entry.job);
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

// The file of the commands kept for schedule entries: the job's override of QAZKMJBSCD, else
// the server library's copy in QGPL.
std::optional<HostObjectEntry> CommandFile(ProgramCall& call)
{
    const auto overridden = call.Job().fileOverrides.find("QAZKMJBSCD");
    std::string library = "QGPL";
    std::string file = "QAZKMJBSCD";
    if (overridden != call.Job().fileOverrides.end())
    {
        const size_t slash = overridden->second.find('/');
        library = overridden->second.substr(0, slash);
        file = overridden->second.substr(slash + 1);
    }
    return HostCatalog::FindFile(call.Job().db, library, file);
}

// QZKMDLTSCD (entry number): what was kept for the entry goes.
CommandOutcome DeleteStoredCommand(ProgramCall& call)
{
    if (call.Count() != 1)
        return call.WrongCount();
    const auto file = CommandFile(call);
    if (!file)
        return EscapeOutcome("CPF9801", {"QAZKMJBSCD", "QGPL"});
    const std::string remove = "DELETE FROM " + file->sqliteName + " WHERE ENTRY = ?";
    if (!HostSql(call.Job().db, remove.c_str()).Bind(1, call.Text(0)).Run())
        return EscapeOutcome("CPF9898", {sqlite3_errmsg(call.Job().db)});
    return {};
}

// QZKMADDSCD (entry number, command of up to 6500 characters): the command the entry's
// QZKMSTRSCD runs.
CommandOutcome AddStoredCommand(ProgramCall& call)
{
    if (call.Count() != 2)
        return call.WrongCount();
    const auto file = CommandFile(call);
    if (!file)
        return EscapeOutcome("CPF9801", {"QAZKMJBSCD", "QGPL"});
    const std::string insert = "INSERT INTO " + file->sqliteName + "(ENTRY, COMMAND) VALUES(?, ?)";
    if (!HostSql(call.Job().db, insert.c_str()).Bind(1, call.Text(0)).Bind(2, HostBytes::TrimRight(call.Text(1))).Run())
        return EscapeOutcome("CPF9898", {sqlite3_errmsg(call.Job().db)});
    return {};
}
// QZKMSTRSCD (entry number): runs, in the calling job, the command kept under the number,
// as the one command it is.
CommandOutcome StartStoredCommand(ProgramCall& call)
{
    if (call.Count() != 1)
        return call.WrongCount();
    const auto file = CommandFile(call);
    if (!file)
        return EscapeOutcome("CPF9801", {"QAZKMJBSCD", "QGPL"});
    const std::string number = HostBytes::TrimRight(call.Text(0));
    std::string command;
    {
        const std::string select = "SELECT COMMAND FROM " + file->sqliteName + " WHERE TRIM(ENTRY) = ?";
        HostSql stored(call.Job().db, select.c_str());
        stored.Bind(1, number);
        if (number.empty() || !stored.Step())
            return EscapeOutcome("CPF9898", {"No command is kept for schedule entry " + number});
        command = HostBytes::TrimRight(stored.Text(0));
    }
    CommandInterpreter commands(call.Job());
    return commands.Run(command);
}
} // namespace

void RegisterSchedulePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QWCLSCDE", ListScheduleEntries);
    table.AddProgram("QZKMGUI", "QZKMDLTSCD", DeleteStoredCommand);
    table.AddProgram("QZKMGUI", "QZKMADDSCD", AddStoredCommand);
    table.AddProgram("QZKMGUI", "QZKMSTRSCD", StartStoredCommand);
}
