// Lists of spooled files, over the host's spooled files.
#include "HostBytes.h"
#include "HostCall.h"
#include "HostJobTable.h"
#include "HostProgramTable.h"
#include "HostStore.h"
#include "HostUserSpaces.h"
#include "ListFormats.h"

namespace
{
using namespace hostfmt;

std::string Selection(const std::string& value)
{
    return value == "*ALL" ? std::string() : value;
}

CommandOutcome ListSpooledFiles(HostCall& call)
{
    // User space, format, user, qualified output queue, form type, user data, error code;
    // then optionally qualified job, keys and number of keys.
    if (call.Count() != 7 && call.Count() != 10)
        return call.WrongCount();
    const size_t errorCode = 6;
    if (call.Text(1) != "SPLF0300")
        return call.Error(errorCode, "CPF3C21", {call.Text(1)});
    if (call.Count() == 10 && call.Int(9) != 0)
        return call.Error(errorCode, "CPF3C82", {std::to_string(call.Int(8)), "QUSLSPL"});
    std::string user = Selection(call.Text(2));
    if (user == "*CURRENT")
        user = HostBytes::TrimRight(call.Job().user);
    const std::string queue = Selection(call.Text(3, 0, 10));
    const std::string job = call.Count() == 10 ? call.Text(7, 0, 26) : std::string();
    if (!job.empty() && job != "*")
    {
        std::string name, jobUser, number;
        if (!HostJobTable::SplitQualified(job, name, jobUser, number) ||
            !HostJobTable::Find(call.Store(), name, jobUser, number))
            return call.Error(errorCode, "CPF3C53", {name, jobUser, number});
    }
    const std::string qualifiedJob = job == "*" ? call.Job().Qualified() : job;
    HostUserSpaces::ListContent list{"SPLF0300", "QUSLSPL", std::string(), {}, SPLF0300::kEntrySize};
    for (const HostSpooledFile& file : HostJobTable::SpooledFiles(call.Store(), qualifiedJob, user, queue,
                                                                  Selection(call.Text(4)), Selection(call.Text(5))))
    {
        std::string entry(SPLF0300::kEntrySize, '\0');
        HostBytes::Put(entry, SPLF0300::JobName, file.jobName);
        HostBytes::Put(entry, SPLF0300::UserName, file.jobUser);
        HostBytes::Put(entry, SPLF0300::JobNumber, file.jobNumber);
        HostBytes::Put(entry, SPLF0300::FileName, file.file);
        HostBytes::Put(entry, SPLF0300::FileNumber, file.number);
        HostBytes::Put(entry, SPLF0300::Status, file.status);
        HostBytes::Put(entry, SPLF0300::DateOpened, file.created.substr(0, 7));
        HostBytes::Put(entry, SPLF0300::TimeOpened, file.created.size() > 7 ? file.created.substr(7, 6) : "");
        HostBytes::Put(entry, SPLF0300::JobSystem, call.Store().SystemName());
        HostBytes::Put(entry, SPLF0300::UserData, file.userData);
        HostBytes::Put(entry, SPLF0300::FormType, file.formType);
        HostBytes::Put(entry, SPLF0300::OutputQueue, file.outputQueue);
        HostBytes::Put(entry, SPLF0300::OutputQueueLibrary, file.outputQueueLibrary);
        HostBytes::Put(entry, SPLF0300::Asp, 1);
        HostBytes::Put(entry, SPLF0300::Size, static_cast<int64_t>(file.data.size() / 4096 + 1));
        HostBytes::Put(entry, SPLF0300::SizeMultiplier, 4096);
        HostBytes::Put(entry, SPLF0300::TotalPages, file.pages);
        HostBytes::Put(entry, SPLF0300::CopiesLeft, 1);
        HostBytes::Put(entry, SPLF0300::Priority, "5");
        list.entries.push_back(entry);
    }
    return HostUserSpaces::WriteList(call, 0, list, errorCode);
}
} // namespace

void RegisterSpooledFilePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QUSLSPL", ListSpooledFiles);
}
