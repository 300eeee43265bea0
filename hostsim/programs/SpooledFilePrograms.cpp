// Lists and attributes of spooled files over the host's spooled files, the attributes of
// the printer files that made them, and the reading of a file's print data.
#include "HostBytes.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostPrinting.h"
#include "HostProgramTable.h"
#include "HostScsPrint.h"
#include "HostStore.h"
#include "HostUserSpaces.h"
#include "ListFormats.h"
#include "ProgramCall.h"
#include "SystemFormats.h"

#include <algorithm>
#include <optional>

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

// The spooled file a call names by qualified job ("*" the caller's), name and number (-1
// the last of that name, 0 the only one); the host's message when the job or file is not
// there.
std::optional<CommandOutcome> FindSpooledFile(ProgramCall& call, size_t errorCode, size_t jobIndex,
                                              const std::string& fileName, int32_t fileNumber, HostSpooledFile& found)
{
    const std::string job = call.Text(jobIndex, 0, 26);
    std::string name, user, number;
    const std::string qualified = job == "*" ? call.Job().Qualified() : job;
    if (!HostJobTable::SplitQualified(qualified, name, user, number))
        return call.Error(errorCode, "CPF3C53", {name, user, number});
    // A job that has ended stays known while its spooled files remain.
    std::vector<HostSpooledFile> files = HostJobTable::SpooledFiles(call.Store(), qualified, "", "", "", "");
    if (files.empty() && !HostJobTable::Find(call.Store(), name, user, number))
        return call.Error(errorCode, "CPF3C53", {name, user, number});
    std::vector<HostSpooledFile> matching;
    for (HostSpooledFile& file : files)
        if (file.file == fileName && (fileNumber <= 0 || file.number == fileNumber))
            matching.push_back(std::move(file));
    if (matching.empty() || (fileNumber == 0 && matching.size() > 1))
        return call.Error(errorCode, "CPF3303", {fileName, name});
    found = std::move(matching.back());
    return std::nullopt;
}

// The print data's pages as the file's printer file lays them out.
std::vector<std::string> PrintBuffers(ProgramCall& call, const HostSpooledFile& file, std::string& deviceType)
{
    const HostSpooledFileSource source = HostPrinting::SourceOf(call.Store(), file);
    const auto printerFile = HostPrinting::FindPrinterFile(call.Store(), source.printerFileLibrary, source.printerFile);
    deviceType = printerFile ? printerFile->deviceType : "*SCS";
    return HostScsPrint::Pages(file.data, printerFile ? printerFile->pageLength : 0, call.Job().CodePage());
}

// What the file took from its printer file, which the host's printer files leave at the
// system's defaults but for their page size, and what the host knows of its making.
void PutPrinterFileAttributes(ProgramCall& call, const HostSpooledFile& file, const std::string& deviceType,
                              std::string& record)
{
    const HostSpooledFileSource source = HostPrinting::SourceOf(call.Store(), file);
    const auto printerFile = HostPrinting::FindPrinterFile(call.Store(), source.printerFileLibrary, source.printerFile);
    const int pageLength = printerFile ? printerFile->pageLength : 66;
    const int pageWidth = printerFile ? printerFile->pageWidth : 132;
    const struct
    {
        hostfmt::Field field;
        const char* text;
    } texts[] = {
        {SPLA0200::FileAvailable, "*FILEEND"}, {SPLA0200::HoldBeforeWritten, "*NO"},
        {SPLA0200::SaveAfterWritten, "*NO"},   {SPLA0200::OutputPriority, "5"},
        {SPLA0200::DeviceType, "PRINTER"},     {SPLA0200::PrintFidelity, "*CONTENT"},
        {SPLA0200::ReplaceUnprintable, "Y"},   {SPLA0200::DbcsData, "*NO"},
        {SPLA0200::DbcsExtension, "*YES"},     {SPLA0200::DbcsSpacing, "*NO"},
        {SPLA0200::DbcsRotation, "*NO"},       {SPLA0200::CharacterSet, "*DEVD"},
        {SPLA0200::CodePage, "*DEVD"},         {SPLA0200::FormDefinition, "*NONE"},
        {SPLA0200::PrinterFont, "*CPI"},       {SPLA0200::Duplex, "*NO"},
        {SPLA0200::FoldRecords, "*NO"},        {SPLA0200::ControlCharacter, "*NONE"},
        {SPLA0200::AlignForms, "*NO"},         {SPLA0200::PrintQuality, "*STD"},
        {SPLA0200::FormFeed, "*DEVD"},         {SPLA0200::FrontOverlay, "*NONE"},
        {SPLA0200::BackOverlay, "*NONE"},      {SPLA0200::UnitOfMeasure, "*INCH"},
        {SPLA0200::PageDefinition, "*NONE"},   {SPLA0200::LineSpacing, "*SINGLE"},
        {SPLA0200::UserDefinedFile, "*NONE"},  {SPLA0200::CreatingNetwork, "APPN"},
    };
    for (const auto& [field, text] : texts)
        HostBytes::Put(record, field, std::string(text));
    // Lines and characters per inch are stored in tenths; the page range is 1 to the end.
    const struct
    {
        hostfmt::Field field;
        int64_t value;
    } numbers[] = {
        {SPLA0200::CurrentPage, file.pages}, {SPLA0200::StartingPage, 1},   {SPLA0200::EndingPage, 0},
        {SPLA0200::LastPagePrinted, 0},      {SPLA0200::RestartPrinting, -3}, {SPLA0200::TotalCopies, 1},
        {SPLA0200::CopiesLeft, 1},           {SPLA0200::LinesPerInch, 60},  {SPLA0200::CharactersPerInch, 100},
        {SPLA0200::MaximumRecords, 100000},  {SPLA0200::PageLength, pageLength}, {SPLA0200::PageWidth, pageWidth},
        {SPLA0200::Separators, 0},           {SPLA0200::OverflowLine, std::max(pageLength - 6, 1)},
        {SPLA0200::SourceDrawer, 1},         {SPLA0200::PageRotation, 0},   {SPLA0200::Justification, 0},
        {SPLA0200::MultipleUp, 1},           {SPLA0200::Asp, 1},
        {SPLA0200::TotalRecords, static_cast<int64_t>(std::count(file.data.begin(), file.data.end(), '\n'))},
    };
    for (const auto& [field, value] : numbers)
        HostBytes::Put(record, field, value);
    for (const hostfmt::Field& packed : {SPLA0200::FrontOverlayDown, SPLA0200::FrontOverlayAcross,
                                         SPLA0200::BackOverlayDown, SPLA0200::BackOverlayAcross, SPLA0200::PointSize})
        record.replace(packed.offset, packed.length, HostBytes::ToPacked("0", 15));
    for (uint32_t at = SPLA0200::kFirstRequirement; at <= SPLA0200::kLastRequirement; ++at)
        HostBytes::PutText(record, at, 1,
                           at == SPLA0200::kScsDataRequirement && deviceType == "*SCS" ? "1" : "0");
    HostBytes::Put(record, SPLA0200::DateLastUsed, file.created.substr(0, 7));
    HostBytes::Put(record, SPLA0200::CreatingSystem, call.Store().SystemName());
    HostBytes::Put(record, SPLA0200::CreatingUser, file.owner.empty() ? file.jobUser : file.owner);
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
    HostSpooledFile file;
    if (auto missing = FindSpooledFile(call, errorCode, 3, call.Text(6), call.Int(7), file))
        return *missing;
    const HostSpooledFileSource source = HostPrinting::SourceOf(call.Store(), file);
    std::string deviceType;
    const size_t buffers = PrintBuffers(call, file, deviceType).size();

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
    HostBytes::Put(record, SPLA0200::PrinterDeviceType, deviceType);
    HostBytes::Put(record, SPLA0200::RecordLength, source.recordLength);
    HostBytes::Put(record, SPLA0200::BufferCount, static_cast<int64_t>(buffers));
    PutPrinterFileAttributes(call, file, deviceType, record);
    call.Return(0, record, length);
    return {};
}

CommandOutcome OpenSpooledFile(ProgramCall& call)
{
    // Handle (out), qualified job, internal job and file identifiers, file name, file
    // number, number of buffers a read returns (-1 all), error code.
    if (call.Count() != 8)
        return call.WrongCount();
    const size_t errorCode = 7;
    const int32_t perRead = call.Int(6);
    if (perRead == 0 || perRead < -1)
        return call.Error(errorCode, "CPF3C3C", {"NBRBUF"});
    HostSpooledFile file;
    if (auto missing = FindSpooledFile(call, errorCode, 1, call.Text(4), call.Int(5), file))
        return *missing;
    HostOpenSpooledFile opened;
    std::string deviceType;
    opened.buffers = PrintBuffers(call, file, deviceType);
    opened.buffersPerRead = perRead == -1 ? static_cast<int32_t>(opened.buffers.size()) : perRead;
    HostJob& job = call.Job();
    const int32_t handle = job.nextSpooledFileHandle++;
    job.openSpooledFiles[handle] = std::move(opened);
    std::string& out = call.Bytes(0);
    if (out.size() < 4)
        out.resize(4, '\0');
    HostBytes::PutInt32(out, 0, handle);
    return {};
}

CommandOutcome GetSpooledFileData(ProgramCall& call)
{
    // Handle, user space, format, ordinal buffer number (-1 the next ones), end of open
    // ("*WAIT" or "*ERROR"), error code.
    if (call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = 5;
    if (call.Text(2) != "SPFR0300")
        return call.Error(errorCode, "CPF3C21", {call.Text(2)});
    const auto open = call.Job().openSpooledFiles.find(call.Int(0));
    if (open == call.Job().openSpooledFiles.end())
        return call.Error(errorCode, "CPF3C2B", {std::to_string(call.Int(0))});
    const std::string qualified = call.Text(1, 0, 20);
    HostUserSpace* space = HostUserSpaces::Find(call.Job(), qualified);
    if (!space)
        return HostUserSpaces::NotFound(call, qualified, errorCode);
    // The file is closed for writing: past its end a read returns no buffers.
    HostOpenSpooledFile& file = open->second;
    const int32_t ordinal = call.Int(3);
    size_t first = file.next;
    size_t count =
        std::min(file.buffers.size() - std::min(first, file.buffers.size()), static_cast<size_t>(file.buffersPerRead));
    if (ordinal != -1)
    {
        if (ordinal < 1 || static_cast<size_t>(ordinal) > file.buffers.size())
            return call.Error(errorCode, "CPF3C3C", {"BUFNBR"});
        first = static_cast<size_t>(ordinal) - 1;
        count = 1;
    }
    std::string data;
    for (size_t i = first; i < first + count; ++i)
        data += file.buffers[i];
    file.next = first + count;
    std::string bytes(SPFR0300::kHeaderSize, '\0');
    HostBytes::Put(bytes, SPFR0300::PrintDataOffset, static_cast<int64_t>(SPFR0300::kHeaderSize));
    HostBytes::Put(bytes, SPFR0300::PrintDataSize, static_cast<int64_t>(data.size()));
    HostBytes::Put(bytes, SPFR0300::BuffersReturned, static_cast<int64_t>(count));
    bytes += data;
    if (bytes.size() > space->bytes.size())
    {
        if (!space->extendible)
            return call.Error(errorCode, "CPF3C3C", {"SPCNAME"});
        space->bytes.resize(bytes.size(), space->initialValue);
    }
    space->bytes.replace(0, bytes.size(), bytes);
    return {};
}

CommandOutcome CloseSpooledFile(ProgramCall& call)
{
    // Handle, error code.
    if (call.Count() != 2)
        return call.WrongCount();
    if (call.Job().openSpooledFiles.erase(call.Int(0)) == 0)
        return call.Error(1, "CPF3C2B", {std::to_string(call.Int(0))});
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
    table.AddProgram("QSYS", "QSPOPNSP", OpenSpooledFile);
    table.AddProgram("QSYS", "QSPGETSP", GetSpooledFileData);
    table.AddProgram("QSYS", "QSPCLOSP", CloseSpooledFile);
}
