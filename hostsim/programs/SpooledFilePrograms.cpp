// Lists and attributes of spooled files over the host's spooled files, and the
// attributes of the printer files that made them.
#include "HostBytes.h"
#include "HostJobTable.h"
#include "HostPrinting.h"
#include "HostProgramTable.h"
#include "HostStore.h"
#include "HostUserSpaces.h"
#include "ListFormats.h"
#include "ProgramCall.h"
#include "SystemFormats.h"

namespace
{
using namespace hostfmt;

std::string Selection(const std::string& value)
{
    return value == "*ALL" ? std::string() : value;
}

CommandOutcome ListSpooledFiles(ProgramCall& call)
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
        user = HostBytes::TrimRight(call.Job().ActingUser());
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

CommandOutcome RetrieveSpooledFileAttributes(ProgramCall& call)
{
    // Receiver, length, format, qualified job, internal job and file identifiers, file
    // name, file number (-1 the last, 0 the only one), error code.
    if (call.Count() != 9)
        return call.WrongCount();
    const size_t errorCode = 8;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"SPLA0200"}))
        return *refused;
    const std::string job = call.Text(3, 0, 26);
    std::string name, user, number;
    const std::string qualified = job == "*" ? call.Job().Qualified() : job;
    if (!HostJobTable::SplitQualified(qualified, name, user, number) ||
        !HostJobTable::Find(call.Store(), name, user, number))
        return call.Error(errorCode, "CPF3C53", {name, user, number});
    const std::string fileName = call.Text(6);
    const int32_t fileNumber = call.Int(7);
    std::vector<HostSpooledFile> matching;
    for (HostSpooledFile& file : HostJobTable::SpooledFiles(call.Store(), qualified, "", "", "", ""))
        if (file.file == fileName && (fileNumber <= 0 || file.number == fileNumber))
            matching.push_back(std::move(file));
    if (matching.empty() || (fileNumber == 0 && matching.size() > 1))
        return call.Error(errorCode, "CPF3303", {fileName, name});
    const HostSpooledFile& file = matching.back();
    const HostSpooledFileSource source = HostPrinting::SourceOf(call.Store(), file);
    const auto printerFile = HostPrinting::FindPrinterFile(call.Store(), source.printerFileLibrary, source.printerFile);

    std::string record(SPLA0200::kSize, '\0');
    HostBytes::Put(record, SPLA0200::JobName, file.jobName);
    HostBytes::Put(record, SPLA0200::UserName, file.jobUser);
    HostBytes::Put(record, SPLA0200::JobNumber, file.jobNumber);
    HostBytes::Put(record, SPLA0200::FileName, file.file);
    HostBytes::Put(record, SPLA0200::FileNumber, file.number);
    HostBytes::Put(record, SPLA0200::FormType, file.formType);
    HostBytes::Put(record, SPLA0200::UserData, file.userData);
    HostBytes::Put(record, SPLA0200::Status, file.status == 1 ? "*READY" : "*HELD");
    HostBytes::Put(record, SPLA0200::TotalPages, file.pages);
    HostBytes::Put(record, SPLA0200::OutputQueue, file.outputQueue);
    HostBytes::Put(record, SPLA0200::OutputQueueLibrary, file.outputQueueLibrary);
    HostBytes::Put(record, SPLA0200::DateOpened, file.created.substr(0, 7));
    HostBytes::Put(record, SPLA0200::TimeOpened, file.created.size() > 7 ? file.created.substr(7, 6) : "");
    HostBytes::Put(record, SPLA0200::PrinterFile, source.printerFile);
    HostBytes::Put(record, SPLA0200::PrinterFileLibrary, source.printerFileLibrary);
    HostBytes::Put(record, SPLA0200::DeviceType, printerFile ? printerFile->deviceType : "*SCS");
    HostBytes::Put(record, SPLA0200::RecordLength, source.recordLength);
    call.Return(0, record, length);
    return {};
}

CommandOutcome RetrievePrinterFileAttributes(ProgramCall& call)
{
    // Receiver, length, format, qualified printer file, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"PRTF0100"}))
        return *refused;
    const ClQualifiedName qualified = call.QualifiedName(3);
    const auto file = HostPrinting::FindPrinterFile(call.Store(), qualified.library, qualified.name);
    if (!file)
        return call.Error(errorCode, "CPF9812", {qualified.name, qualified.library});
    // Lengths and widths are packed with five decimal positions.
    auto scaled = [](int value) { return std::to_string(value) + "00000"; };
    std::string record(PRTF0100::kSize, '\0');
    HostBytes::Put(record, PRTF0100::FileName, file->name);
    HostBytes::Put(record, PRTF0100::Library, file->library);
    HostBytes::Put(record, PRTF0100::DeviceType, file->deviceType);
    record.replace(PRTF0100::PageLength.offset, PRTF0100::PageLength.length,
                   HostBytes::ToPacked(scaled(file->pageLength), 15));
    record.replace(PRTF0100::PageWidth.offset, PRTF0100::PageWidth.length,
                   HostBytes::ToPacked(scaled(file->pageWidth), 15));
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterSpooledFilePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QUSLSPL", ListSpooledFiles);
    table.AddProgram("QSYS", "QUSRSPLA", RetrieveSpooledFileAttributes);
    table.AddProgram("QSYS", "QDFRPRTA", RetrievePrinterFileAttributes);
}
