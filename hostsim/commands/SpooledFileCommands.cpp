// DLTSPLF: one spooled file of a job, or a selection: FILE(*SELECT) with SELECT(*CURRENT)
// or the current user's own name deletes every spooled file that user owns, whatever its job.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostJobTable.h"
#include "HostStore.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{
std::string SpooledSelectionUpper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

CommandOutcome CommandInterpreter::DltsplfSelected(const ClCommand& command)
{
    const std::string user = HostBytes::TrimRight(m_job.ActingUser());
    const std::string selected = SpooledSelectionUpper(command.Value("SELECT"));
    // Other users' files need spool control, which no profile of this host has.
    if (!selected.empty() && selected != "*CURRENT" && selected != SpooledSelectionUpper(user))
        return ParameterError("CPD0071", {selected, "SELECT"});
    if (!m_job.store)
        return EscapeOutcome("CPF3309", {"*SELECT"});
    const std::vector<HostSpooledFile> files = HostJobTable::SpooledFiles(*m_job.store, "", user, "", "", "");
    CommandOutcome outcome;
    for (const HostSpooledFile& file : files)
    {
        HostJobRecord job;
        job.name = file.jobName;
        job.user = file.jobUser;
        job.number = file.jobNumber;
        const std::string qualified = job.Qualified();
        if (HostJobTable::DeleteSpooledFile(*m_job.store, qualified, file.file, file.number))
            outcome.messages.push_back(Completed("CPC3306", {file.file}).messages.front());
    }
    if (outcome.messages.empty())
        return EscapeOutcome("CPF3309", {"*SELECT"});
    return outcome;
}

CommandOutcome CommandInterpreter::Dltsplf(const ClCommand& command)
{
    const std::string file = command.Value("FILE", 0);
    const std::string job = command.Value("JOB", 1);
    if (file.empty())
        return ParameterError("CPD0074", {"FILE"});
    if (file == "*SELECT" || file == "*select")
        return DltsplfSelected(command);
    const std::string qualified = QualifiedJob(job.empty() ? "*" : job);
    if (qualified.empty())
        return ParameterError("CPD0071", {job, "JOB"});
    const std::string number = command.Value("SPLNBR", 2);
    if (!number.empty() && number != "*LAST" && number != "*ONLY" &&
        (number.find_first_not_of("0123456789") != std::string::npos || std::atoi(number.c_str()) < 1))
        return ParameterError("CPD0071", {number, "SPLNBR"});
    const int fileNumber = number.empty() || number == "*LAST" || number == "*ONLY" ? -1 : std::atoi(number.c_str());
    if (!m_job.store || !HostJobTable::DeleteSpooledFile(*m_job.store, qualified, file, fileNumber))
        return EscapeOutcome("CPF3303", {file, HostBytes::TrimRight(qualified.substr(0, 10))});
    return Completed("CPC3306", {file});
}
