// The job scheduler's commands: entries added with their command and schedule, removed by
// job name and entry number.
#include "CommandInterpreter.h"

#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostJobTable.h"
#include "HostObjectDirectory.h"
#include "HostProfiles.h"
#include "HostScheduleCalendar.h"
#include "HostScheduleEntries.h"
#include "HostStore.h"

#include <QtCore/QDate>

#include <cctype>
#include <string>

namespace
{
bool DigitsOnly(const std::string& text)
{
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return !text.empty();
}

// A date as the job writes it (six digits in the QDATFMT order, five for JUL) as CYYMMDD;
// unchanged when it is none.
std::string JobFormatDate(const std::string& date, const std::string& format)
{
    std::string yymmdd;
    if (format == "JUL" && date.size() == 5)
    {
        const QDate day = QDate(2000 + std::stoi(date.substr(0, 2)), 1, 1).addDays(std::stoi(date.substr(2)) - 1);
        yymmdd = day.toString(QStringLiteral("yyMMdd")).toStdString();
    }
    else if (date.size() == 6 && format == "MDY")
        yymmdd = date.substr(4, 2) + date.substr(0, 4);
    else if (date.size() == 6 && format == "DMY")
        yymmdd = date.substr(4, 2) + date.substr(2, 2) + date.substr(0, 2);
    else if (date.size() == 6 && format == "YMD")
        yymmdd = date;
    return yymmdd.empty() ? date : "1" + yymmdd;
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
    // The host's clock: CYYMMDDHHMMSS.
    const QDateTime hostNow = HostClock::Now(*m_job.store);
    const std::string now = HostClock::DateTimeText(*m_job.store, hostNow.toSecsSinceEpoch());
    const std::string frequency = command.Value("FRQ");
    entry.frequency = frequency.empty() ? "*ONCE" : frequency;
    if (entry.frequency != "*ONCE" && entry.frequency != "*WEEKLY" && entry.frequency != "*MONTHLY")
        return ParameterError("CPD0071", {entry.frequency, "FRQ"});
    std::string date = command.Value("SCDDATE");
    if (date.empty() || date == "*CURRENT")
        date = now.substr(0, 7);
    else if (DigitsOnly(date) && (date.size() == 6 || date.size() == 5))
        date = JobFormatDate(date, m_job.store->SystemValue("QDATFMT"));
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
    if (const auto next = HostScheduleCalendar::NextRun(entry, hostNow))
        entry.next = HostScheduleCalendar::DateText(next->date());
    const ClValue* text = command.Find("TEXT");
    entry.text = text ? text->First() : std::string();
    entry.user = HostBytes::TrimRight(m_job.ActingUser());
    // The job description and job queue the entry's job is submitted with must exist now.
    const std::string jobd = command.Value("JOBD");
    if (!jobd.empty() && jobd[0] != '*')
    {
        const ClQualifiedName name = ParseQualifiedName(jobd);
        const std::string library = name.library == "*LIBL" || name.library.empty() ? "QGPL" : name.library;
        if (!HostObjectDirectory::FindJobDescription(*m_job.store, library, name.name))
            return EscapeOutcome("CPF1629", {name.name, library});
        entry.jobDescription = library + "/" + name.name;
    }
    const std::string jobq = command.Value("JOBQ");
    if (!jobq.empty() && jobq[0] != '*')
    {
        const ClQualifiedName queue = FindJobQueue(jobq);
        if (queue.library.empty())
        {
            const ClQualifiedName given = ParseQualifiedName(jobq);
            return EscapeOutcome("CPF3307", {given.name, given.library});
        }
        entry.jobQueue = queue.library + "/" + queue.name;
    }
    const std::string number = HostScheduleEntries::Add(*m_job.store, entry);
    if (number.empty())
        return EscapeOutcome("CPF9898", {"Job schedule entry " + entry.job + " not added"});
    const size_t slash = entry.jobDescription.find('/');
    return Completed("CPC1238",
                     {entry.job, entry.user,
                      slash == std::string::npos ? entry.jobDescription : entry.jobDescription.substr(slash + 1),
                      number});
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

// CHGJOBSCDE of an entry's command.
CommandOutcome CommandInterpreter::Chgjobscde(const ClCommand& command)
{
    HostScheduleEntry entry;
    if (auto refused = ChangeableScheduleEntry(command, entry))
        return *refused;
    const ClValue* cmd = command.Find("CMD");
    const std::string text = cmd ? (cmd->raw.empty() ? cmd->First() : cmd->raw) : std::string();
    if (text.find_first_not_of(' ') == std::string::npos)
        return Completed("CPC1242", {entry.job, entry.number});
    if (!HostScheduleEntries::SetCommand(*m_job.store, entry.job, entry.number, text))
        return EscapeOutcome("CPF1628", {entry.job, entry.number});
    return Completed("CPC1242", {entry.job, entry.number});
}

// OVRDBF and DLTOVR: the job's overrides of a database file by another, which the server
// library's programs follow.
CommandOutcome CommandInterpreter::Ovrdbf(const ClCommand& command)
{
    const std::string file = HostBytes::TrimRight(command.Value("FILE"));
    if (file.empty())
        return ParameterError("CPD0074", {"FILE"});
    if (!IsValidName(file))
        return ParameterError("CPD0071", {file, "FILE"});
    const ClQualifiedName to = ParseQualifiedName(command.Value("TOFILE").empty() ? file : command.Value("TOFILE"));
    const std::string library = to.library.empty() || to.library == "*LIBL" ? "QGPL" : to.library;
    if (!HostCatalog::FindFile(m_job.db, library, to.name))
        return EscapeOutcome("CPF9801", {to.name, library});
    m_job.fileOverrides[file] = library + "/" + to.name;
    return {};
}

CommandOutcome CommandInterpreter::Dltovr(const ClCommand& command)
{
    const std::string file = HostBytes::TrimRight(command.Value("FILE"));
    if (file == "*ALL")
        m_job.fileOverrides.clear();
    else if (m_job.fileOverrides.erase(file) == 0)
        return EscapeOutcome("CPF9841", {file});
    return {};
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
