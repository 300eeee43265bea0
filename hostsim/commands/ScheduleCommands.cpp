// The job scheduler's commands: entries added with their command and schedule, removed by
// job name and entry number.
#include "CommandInterpreter.h"

#include "HostBytes.h"
#include "HostJobTable.h"
#include "HostProfiles.h"
#include "HostScheduleEntries.h"

#include <cctype>

namespace
{
bool DigitsOnly(const std::string& text)
{
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return !text.empty();
}
} // namespace

CommandOutcome CommandInterpreter::Addjobscde(const ClCommand& command)
{
    HostScheduleEntry entry;
    entry.job = HostBytes::TrimRight(command.Value("JOB"));
    if (entry.job.empty())
        return ParameterError("CPD0074", {"JOB"});
    if (!IsValidName(entry.job))
        return ParameterError("CPD0071", {entry.job, "JOB"});
    // The command as written, nested parentheses and all.
    const ClValue* cmd = command.Find("CMD");
    entry.command = cmd ? (cmd->raw.empty() ? cmd->First() : cmd->raw) : std::string();
    if (entry.command.find_first_not_of(' ') == std::string::npos)
        return ParameterError("CPD0074", {"CMD"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"The job scheduler is not available"});
    // The job table's clock: CYYMMDDHHMMSS.
    const std::string now = HostJobTable::NowText();
    const std::string frequency = command.Value("FRQ");
    entry.frequency = frequency.empty() ? "*ONCE" : frequency;
    if (entry.frequency != "*ONCE" && entry.frequency != "*WEEKLY" && entry.frequency != "*MONTHLY")
        return ParameterError("CPD0071", {entry.frequency, "FRQ"});
    std::string date = command.Value("SCDDATE");
    if (date.empty() || date == "*CURRENT")
        date = now.substr(0, 7);
    if (!(date[0] == '*' || (date.size() == 7 && DigitsOnly(date))))
        return EscapeOutcome("CPF1060", {});
    entry.date = date;
    const std::string days = command.Value("SCDDAY");
    entry.days = days.empty() ? "*NONE" : days;
    if (entry.date != "*NONE" && entry.days != "*NONE")
        return ParameterError("CPD0071", {entry.days, "SCDDAY"});
    std::string time = command.Value("SCDTIME");
    if (time.empty() || time == "*CURRENT")
        time = now.substr(7, 6);
    if (time.size() == 4)
        time += "00";
    if (time.size() != 6 || !DigitsOnly(time) || time.compare(0, 2, "24") >= 0)
        return EscapeOutcome("CPF1060", {});
    entry.time = time;
    entry.next = entry.date.size() == 7 ? entry.date : now.substr(0, 7);
    const ClValue* text = command.Find("TEXT");
    entry.text = text ? text->First() : std::string();
    entry.user = HostBytes::TrimRight(m_job.ActingUser());
    const std::string number = HostScheduleEntries::Add(*m_job.store, entry);
    if (number.empty())
        return EscapeOutcome("CPF9898", {"Job schedule entry " + entry.job + " not added"});
    return Completed("CPC1238", {entry.job, number});
}

// The entry the command names, when the job's user may change it: the user who added it,
// or one with job control. Else the host's refusal.
std::optional<CommandOutcome> CommandInterpreter::ChangeableScheduleEntry(const ClCommand& command,
                                                                          HostScheduleEntry& found)
{
    const std::string job = HostBytes::TrimRight(command.Value("JOB"));
    const std::string number = command.Value("ENTRYNBR");
    if (job.empty())
        return ParameterError("CPD0074", {"JOB"});
    if (number.empty() || !DigitsOnly(number))
        return ParameterError("CPD0074", {"ENTRYNBR"});
    if (!m_job.store)
        return EscapeOutcome("CPF1628", {job, number});
    const auto entry = HostScheduleEntries::Find(*m_job.store, job, number);
    if (!entry)
        return EscapeOutcome("CPF1628", {job, number});
    const std::string user = HostBytes::TrimRight(m_job.ActingUser());
    if (entry->user != user && !HostProfiles::HasSpecialAuthority(*m_job.store, user, "*JOBCTL") &&
        !HostProfiles::HasSpecialAuthority(*m_job.store, user, "*ALLOBJ"))
        return EscapeOutcome("CPF1637", {job, entry->number});
    found = *entry;
    return std::nullopt;
}

CommandOutcome CommandInterpreter::Rmvjobscde(const ClCommand& command)
{
    HostScheduleEntry entry;
    if (auto refused = ChangeableScheduleEntry(command, entry))
        return *refused;
    const std::string number = command.Value("ENTRYNBR");
    if (!HostScheduleEntries::Remove(*m_job.store, entry.job, number))
        return EscapeOutcome("CPF1628", {entry.job, number});
    return Completed("CPC1239", {entry.job, number});
}

// HLDJOBSCDE and RLSJOBSCDE of one entry: held entries do not run; a release schedules a
// held or saved entry again.
CommandOutcome CommandInterpreter::HoldScheduleEntry(const ClCommand& command, bool hold)
{
    HostScheduleEntry entry;
    if (auto refused = ChangeableScheduleEntry(command, entry))
        return *refused;
    if (!HostScheduleEntries::SetStatus(*m_job.store, entry.job, entry.number, hold ? "HLD" : "SCD"))
        return EscapeOutcome("CPF1628", {entry.job, entry.number});
    return Completed(hold ? "CPC1240" : "CPC1241", {entry.job, entry.number});
}
