// PRTJVMJOB: what a job's JVM reports for one option, printed as QPJVAWRKVM by the running job.
#include "CommandInterpreter.h"

#include "HostJobTable.h"
#include "HostJvmReports.h"
#include "JvmInfo.h"

#include <set>

CommandOutcome CommandInterpreter::Prtjvmjob(const ClCommand& command)
{
    const std::string text = command.Value("JOB", 0);
    const std::string qualified = QualifiedJob(text.empty() ? "*" : text);
    if (qualified.empty())
        return ParameterError("CPD0071", {text, "JOB"});
    const std::string option = command.Value("OPTION", 1);
    if (option.empty())
        return ParameterError("CPD0074", {"OPTION"});
    static const std::set<std::string> kOptions = {"*CRTOPT", "*PASEENVVAR", "*INLPROP", "*CURPROP",
                                                   "*LCK",    "*GC",         "*THREAD"};
    if (!kOptions.count(option))
        return ParameterError("CPD0071", {option, "OPTION"});
    std::string name, user, number;
    if (!m_job.store || !HostJobTable::SplitQualified(qualified, name, user, number) ||
        !HostJobTable::Find(*m_job.store, name, user, number))
        return EscapeOutcome("CPF1070", {text});
    if (!HostJvms::OfActiveJob(*m_job.store, name, user, number))
        return EscapeOutcome("JVAB602", {number + "/" + user + "/" + name});
    const std::vector<std::string> items = HostJvmReports::Items(*m_job.store, name, user, number, option);
    if (!PrintJobListing("QPJVAWRKVM", HostJvmReports::Report(name, user, number, option, items)))
        return EscapeOutcome("CPF9898", {"JVM of job " + name + " not printed"});
    return {};
}
