// CLROUTQ: removes every spooled file of an output queue, as deleting each would; a job
// that waited on the queue for its last file ends with it.
#include "CommandInterpreter.h"

#include "HostJobTable.h"
#include "HostStore.h"

CommandOutcome CommandInterpreter::Clroutq(const ClCommand& command)
{
    const std::string text = command.Value("OUTQ", 0);
    if (text.empty())
        return ParameterError("CPD0074", {"OUTQ"});
    const ClQualifiedName name = ParseQualifiedName(text);
    if (!IsValidName(name.name))
        return ParameterError("CPD0071", {name.name, "OUTQ"});
    const std::string library = m_job.store ? FindObject(name, "*OUTQ") : std::string();
    if (library.empty())
        return EscapeOutcome("CPF3357", {name.name, name.library});
    int cleared = 0;
    for (const HostSpooledFile& file : HostJobTable::SpooledFiles(*m_job.store, "", "", name.name, "", ""))
    {
        if (file.outputQueueLibrary != library)
            continue;
        HostJobRecord job;
        job.name = file.jobName;
        job.user = file.jobUser;
        job.number = file.jobNumber;
        if (HostJobTable::DeleteSpooledFile(*m_job.store, job.Qualified(), file.file, file.number))
            ++cleared;
    }
    return Completed("CPC3310", {std::to_string(cleared), name.name, library});
}
