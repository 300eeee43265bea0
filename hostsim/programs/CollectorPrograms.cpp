// QZRUCLSP: procedures of service programs called like programs. The procedures the
// host has: the collector's attributes (retrieve and change), the attributes of its
// management collection objects, and readlink of the integrated file system.
#include "CollectorCatalog.h"
#include "CollectorFormats.h"
#include "DemoTraceDefinitions.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostCollector.h"
#include "HostProgramTable.h"
#include "HostStore.h"
#include "ProgramCall.h"
#include "QshInterpreter.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>

namespace
{
using namespace hostfmt;

// The host's error numbers of the file system.
constexpr int32_t kNoSuchPath = 3025;
constexpr int32_t kNotALink = 3021;

struct CollectorProcedure
{
    const char* serviceProgram;
    const char* name;
    size_t parameters;
    CommandOutcome (*handler)(ProgramCall& call);
};

// A section starts with its bytes returned and available.
std::string Section(std::string body)
{
    HostBytes::PutInt32(body, 0, static_cast<int32_t>(body.size()));
    HostBytes::PutInt32(body, 4, static_cast<int32_t>(body.size()));
    return body;
}

std::string CollectorSection(const std::string& format, const HostCollectorSettings& settings)
{
    std::string body(8, '\0');
    if (format == "SCAI0010")
    {
        HostBytes::Put(body, SCAI0010::CollectionActive, settings.Number("ACTIVE"));
        HostBytes::Put(body, SCAI0010::CollectionStarted, settings.Text("STARTED"));
        HostBytes::Put(body, SCAI0010::ProfileInUse, settings.Text("PROFILE"));
        HostBytes::Put(body, SCAI0010::CollectionObject, settings.Text("OBJECT"));
        HostBytes::Put(body, SCAI0010::CurrentLibrary, settings.Text("LIBRARY"));
        body.resize(SCAI0010::kSize, '\0');
    }
    else if (format == "SCAI0100")
    {
        HostBytes::Put(body, SCAI0100::DefaultInterval, settings.Number("INTERVAL"));
        HostBytes::Put(body, SCAI0100::CycleTime, settings.Number("CYCLETIME"));
        HostBytes::Put(body, SCAI0100::RetentionPeriod, settings.Number("RETENTION"));
        HostBytes::Put(body, SCAI0100::CycleInterval, settings.Number("CYCLEINTERVAL"));
        HostBytes::Put(body, SCAI0100::CreateDatabaseFiles, settings.Number("CREATEFILES"));
        HostBytes::Put(body, SCAI0100::NextLibrary, settings.Text("NEXTLIBRARY"));
        HostBytes::Put(body, SCAI0100::DefaultProfile, settings.Text("DEFAULTPROFILE"));
        HostBytes::Put(body, SCAI0100::CollectMoreOften, settings.Number("MOREOFTEN"));
        HostBytes::Put(body, SCAI0100::GraphHistory, settings.Number("GRAPHHISTORY"));
        body.resize(SCAI0100::kSize, '\0');
    }
    else if (format == "SCAI0200")
    {
        HostBytes::Put(body, SCAI0200::FileRetention, settings.Number("FILERETENTION"));
        HostBytes::Put(body, SCAI0200::FileInterval, settings.Number("FILEINTERVAL"));
        HostBytes::Put(body, SCAI0200::CreateSummary, settings.Number("CREATESUMMARY"));
    }
    else if (format == "SCAI0300")
    {
        HostBytes::Put(body, SCAI0300::Limit1, settings.Number("LIMIT1"));
        HostBytes::Put(body, SCAI0300::Limit2, settings.Number("LIMIT2"));
        HostBytes::Put(body, SCAI0300::Limit3, settings.Number("LIMIT3"));
        HostBytes::Put(body, SCAI0300::Limit4, settings.Number("LIMIT4"));
    }
    else if (format == "SCAI0400")
    {
        HostBytes::Put(body, SCAI0400::Retention, settings.Number("SYSMONRETENTION"));
        HostBytes::Put(body, SCAI0400::CategoryOffset, SCAI0400::kCategoriesStart);
        HostBytes::Put(body, SCAI0400::CategoryCount, static_cast<int64_t>(settings.categories.size()));
        HostBytes::Put(body, SCAI0400::CategoryLength, SCAI0400::kCategorySize);
        body.resize(SCAI0400::kCategoriesStart, '\0');
        for (const HostCollectorCategory& category : settings.categories)
        {
            std::string entry(SCAI0400::kCategorySize, '\0');
            HostBytes::Put(entry, SCAI0400::CategoryName, category.name);
            HostBytes::Put(entry, SCAI0400::CategoryInterval, category.interval);
            body += entry;
        }
    }
    return Section(body);
}

const char* const kSections[] = {"SCAI0010", "SCAI0100", "SCAI0200", "SCAI0300", "SCAI0400"};

bool IsSection(const std::string& format)
{
    return std::find(std::begin(kSections), std::end(kSections), format) != std::end(kSections);
}

// Collector, receiver, its length, format, error code.
CommandOutcome RetrieveCollectorAttributes(ProgramCall& call)
{
    const size_t errorCode = 11;
    const int32_t length = call.Int(9);
    const std::string format = call.Text(10);
    if (call.Text(7) != "*PFR")
        return call.Error(errorCode, "CPF3C1D", {"collector name"});
    if (!call.ReceiverFits(8, length))
        return call.Error(errorCode, "CPF3C24");
    const HostCollectorSettings settings = HostCollector::Settings(call.Store());
    std::string record;
    if (format == "SCAI1000")
    {
        const size_t count = std::size(kSections);
        record.assign(SCAI1000::kDirectoryStart + count * SCAI1000::kDirectoryEntrySize, '\0');
        HostBytes::Put(record, SCAI1000::SectionCount, static_cast<int64_t>(count));
        for (size_t i = 0; i < count; ++i)
        {
            const uint32_t entry = SCAI1000::kDirectoryStart + static_cast<uint32_t>(i) * SCAI1000::kDirectoryEntrySize;
            HostBytes::Put(record, SCAI1000::SectionFormat.At(entry), kSections[i]);
            HostBytes::Put(record, SCAI1000::SectionOffset.At(entry), static_cast<int64_t>(record.size()));
            record += CollectorSection(kSections[i], settings);
        }
        HostBytes::PutInt32(record, 4, static_cast<int32_t>(record.size()));
        HostBytes::PutInt32(record, 0, static_cast<int32_t>(std::min<size_t>(record.size(), length)));
    }
    else if (IsSection(format))
        record = CollectorSection(format, settings);
    else
        return call.Error(errorCode, "CPF3C21", {format});
    call.Return(8, record, length, false);
    return {};
}

// The system monitor's data categories; *IOPBASE is 7.2's only, *RDMA from 7.5 on.
const std::set<std::string> kSystemMonitorCategories = {
    "*APPN",   "*CMNBASE", "*DISK",  "*DPS",    "*EXTSTG", "QHTTP",    "*IPCS",   "*JOBMI",  "*JOBOS",  "*JAVA",
    "*LCLRSP", "*LPAR",    "*POOL",  "*POOLTUNE", "*RMVSTG", "*SNA",   "*SNADS",  "*SYSBUS", "*SYSCPU", "*SYSINT",
    "*SYSLVL", "*SQL",     "*TCPBASE", "*TCPIFC", "*USRTNS"};
const std::set<int64_t> kSystemMonitorIntervals = {15, 30, 60, 300, 900};

bool SystemMonitorCategoryExists(const std::string& name, int release)
{
    if (name == "*IOPBASE")
        return release == 720;
    if (name == "*RDMA")
        return release >= 750;
    return kSystemMonitorCategories.count(name) > 0;
}

// Collector, attribute record, its length, format, error code.
CommandOutcome ChangeCollectorAttributes(ProgramCall& call)
{
    const size_t errorCode = 11;
    const std::string format = call.Text(10);
    const int32_t length = call.Int(9);
    const std::string& record = call.Bytes(8);
    if (call.Text(7) != "*PFR")
        return call.Error(errorCode, "CPF3C1D", {"collector name"});
    if (length < 8 || static_cast<size_t>(length) > record.size())
        return call.Error(errorCode, "CPF3C1D", {"length of attribute record"});
    std::map<std::string, std::string> values;
    if (format == "SCAI0100")
    {
        if (static_cast<size_t>(length) < SCAI0100::kSize)
            return call.Error(errorCode, "CPF3C1D", {"length of attribute record"});
        static const std::set<int64_t> intervals = {0, 15, 30, 60, 300, 900, 1800, 3600};
        static const std::set<std::string> profiles = {"*MINIMUM",   "*STANDARD", "*STANDARDP",
                                                       "*ENHCPCPLN", "*CUSTOM",   "*NONE"};
        const int64_t interval = HostBytes::GetInt(record, SCAI0100::DefaultInterval);
        const int64_t retention = HostBytes::GetInt(record, SCAI0100::RetentionPeriod);
        const int64_t cycleTime = HostBytes::GetInt(record, SCAI0100::CycleTime);
        const int64_t cycleHours = HostBytes::GetInt(record, SCAI0100::CycleInterval);
        const int64_t graphHistory = HostBytes::GetInt(record, SCAI0100::GraphHistory);
        const std::string library = HostBytes::GetText(record, SCAI0100::NextLibrary);
        const std::string profile = HostBytes::GetText(record, SCAI0100::DefaultProfile);
        if (!intervals.count(interval))
            return call.Error(errorCode, "CPF3C1D", {"default interval"});
        if (!profiles.count(profile))
            return call.Error(errorCode, "CPF3C1D", {"collection profile"});
        if (retention != -1 && (retention < 24 || retention > 720))
            return call.Error(errorCode, "CPF3C1D", {"collection retention period"});
        if (cycleTime != -2 && (cycleTime < 0 || cycleTime >= 24 * 60))
            return call.Error(errorCode, "CPF3C1D", {"cycle time"});
        if (cycleHours < 1 || cycleHours > 24)
            return call.Error(errorCode, "CPF3C1D", {"cycle interval"});
        if (!HostCatalog::LibraryExists(call.Job().db, library))
            return call.Error(errorCode, "CPF9810", {library});
        values = {{"INTERVAL", std::to_string(interval)},
                  {"RETENTION", std::to_string(retention)},
                  {"CYCLEINTERVAL", std::to_string(cycleHours)},
                  {"CREATEFILES", std::to_string(HostBytes::GetInt(record, SCAI0100::CreateDatabaseFiles) ? 1 : 0)},
                  {"NEXTLIBRARY", library},
                  {"DEFAULTPROFILE", profile},
                  {"MOREOFTEN", std::to_string(HostBytes::GetInt(record, SCAI0100::CollectMoreOften) ? 1 : 0)}};
        // -2 keeps the value the collector has.
        if (cycleTime != -2)
            values["CYCLETIME"] = std::to_string(cycleTime);
        if (graphHistory != -2)
            values["GRAPHHISTORY"] = graphHistory ? "1" : "0";
        if (!HostCollector::Change(call.Store(), values, nullptr))
            return call.Error(errorCode, "CPF9898", {"Collector attributes not changed"});
        return {};
    }
    if (format == "SCAI0200")
    {
        if (static_cast<size_t>(length) < SCAI0200::kChangeSize)
            return call.Error(errorCode, "CPF3C1D", {"length of attribute record"});
        const int64_t days = HostBytes::GetInt(record, SCAI0200::FileRetention);
        if (days != -1 && (days < 1 || days > 720))
            return call.Error(errorCode, "CPF3C1D", {"database file retention period"});
        values = {{"FILERETENTION", std::to_string(days)},
                  {"CREATESUMMARY", HostBytes::GetInt(record, SCAI0200::CreateSummary) ? "1" : "0"}};
        if (!HostCollector::Change(call.Store(), values, nullptr))
            return call.Error(errorCode, "CPF9898", {"Collector attributes not changed"});
        return {};
    }
    if (format == "SCAI0400")
    {
        const int64_t retention = HostBytes::GetInt(record, SCAI0400::Retention);
        const int64_t offset = HostBytes::GetInt(record, SCAI0400::CategoryOffset);
        const int64_t count = HostBytes::GetInt(record, SCAI0400::CategoryCount);
        const int64_t size = HostBytes::GetInt(record, SCAI0400::CategoryLength);
        if (retention != -1 && (retention < 1 || retention > 720))
            return call.Error(errorCode, "CPF3C1D", {"system monitor retention period"});
        if (count < 1 || count > SCAI0400::kMostCategories || offset < SCAI0400::kCategoriesStart ||
            size < SCAI0400::kCategorySize || offset + count * size > length)
            return call.Error(errorCode, "CPF3C1D", {"data categories"});
        const int release = DemoTraceDefinitions::ReleaseNumber(call.Store().Release());
        std::vector<HostCollectorCategory> categories;
        for (int64_t i = 0; i < count; ++i)
        {
            const auto entry = static_cast<uint32_t>(offset + i * size);
            const std::string name = HostBytes::GetText(record, SCAI0400::CategoryName.At(entry));
            const int64_t interval = HostBytes::GetInt(record, SCAI0400::CategoryInterval.At(entry));
            if (!SystemMonitorCategoryExists(name, release))
                return call.Error(errorCode, "CPF3C1D", {"data category " + name});
            if (!kSystemMonitorIntervals.count(interval))
                return call.Error(errorCode, "CPF3C1D", {"interval of data category " + name});
            categories.push_back({name, static_cast<int>(interval)});
        }
        values = {{"SYSMONRETENTION", std::to_string(retention)}};
        if (!HostCollector::Change(call.Store(), values, &categories))
            return call.Error(errorCode, "CPF9898", {"Collector attributes not changed"});
        return {};
    }
    return call.Error(errorCode, "CPF3C21", {format});
}

// Receiver, its length, format, qualified object, error code.
CommandOutcome RetrieveManagementCollection(ProgramCall& call)
{
    const size_t errorCode = 11;
    const int32_t length = call.Int(8);
    const std::string format = call.Text(9);
    const ClQualifiedName object = call.QualifiedName(10);
    const std::string& name = object.name;
    const std::string& library = object.library;
    if (auto refused = call.RefuseReceiver(errorCode, 7, length, format, {"MCOA0100", "MCOA0200"}))
        return *refused;
    const auto collection = HostCollector::FindCollection(call.Store(), library, name);
    if (!collection)
        return call.Error(errorCode, "CPF9801", {name, library});
    std::string record(format == "MCOA0100" ? MCOA0100::kSize : MCOA0200::kDirectoryStart, '\0');
    HostBytes::Put(record, MCOA0100::SizeKilobytes, collection->sizeKilobytes);
    HostBytes::Put(record, MCOA0100::RetentionHours, collection->retention);
    HostBytes::Put(record, MCOA0100::IntervalSeconds, collection->interval);
    HostBytes::Put(record, MCOA0100::RepositorySets, static_cast<int64_t>(collection->repositories.size()));
    HostBytes::Put(record, MCOA0100::Started, collection->started);
    HostBytes::Put(record, MCOA0100::Ended, collection->ended);
    HostBytes::Put(record, MCOA0100::Collector, "*PFR");
    record[MCOA0100::Active.offset] = collection->active ? '\x01' : '\0';
    if (format == "MCOA0200")
    {
        const size_t count = collection->repositories.size();
        HostBytes::Put(record, MCOA0200::RepositoryCount, static_cast<int64_t>(count));
        record.resize(MCOA0200::kDirectoryStart + count * MCOA0200::kDirectoryEntrySize, '\0');
        for (size_t k = 0; k < count; ++k)
        {
            const HostManagementRepository& repository = collection->repositories[k];
            HostBytes::PutInt32(record, MCOA0200::kDirectoryStart + k * MCOA0200::kDirectoryEntrySize,
                                static_cast<int32_t>(record.size()));
            std::string entry(MCOA0200::kIntervalsStart, '\0');
            HostBytes::Put(entry, MCOA0200::RepositoryName, repository.repository);
            HostBytes::Put(entry, MCOA0200::RepositoryCategory, repository.category);
            HostBytes::Put(entry, MCOA0200::IntervalCount, static_cast<int64_t>(repository.intervals.size()));
            for (const HostManagementInterval& interval : repository.intervals)
            {
                std::string item(MCOA0200::kIntervalSize, '\0');
                HostBytes::Put(item, MCOA0200::IntervalEntryLength, MCOA0200::kIntervalSize);
                HostBytes::Put(item, MCOA0200::IntervalStart, interval.started);
                HostBytes::Put(item, MCOA0200::IntervalEnd, interval.ended);
                HostBytes::Put(item, MCOA0200::IntervalRecords, interval.records);
                entry += item;
            }
            record += entry;
        }
    }
    HostBytes::PutInt32(record, 4, static_cast<int32_t>(record.size()));
    HostBytes::PutInt32(record, 0, static_cast<int32_t>(std::min<size_t>(record.size(), length)));
    call.Return(7, record, length, false);
    return {};
}

// Path, buffer, buffer size (by value); the return value is the target's length with
// the error number after it.
CommandOutcome ReadLink(ProgramCall& call)
{
    std::string& result = call.Bytes(6);
    result.resize(std::max<size_t>(result.size(), 8), '\0');
    auto answer = [&](int32_t value, int32_t error)
    {
        HostBytes::PutInt32(result, 0, value);
        HostBytes::PutInt32(result, 4, error);
        return CommandOutcome{};
    };
    std::string path = HostBytes::FromEbcdic(call.Bytes(7), call.Job().CodePage());
    path = path.substr(0, path.find('\0'));
    const size_t slash = path.rfind('/');
    if (path.empty() || path[0] != '/' || slash == std::string::npos || slash + 1 >= path.size())
        return answer(-1, kNoSuchPath);
    QshInterpreter files(call.Store().IfsRoot());
    std::string folder;
    std::string error;
    const std::string leaf = path.substr(slash + 1);
    if (leaf == ".." || !files.LocalPath(path.substr(0, slash + 1), folder, error))
        return answer(-1, kNoSuchPath);
    std::error_code code;
    const std::filesystem::path link = std::filesystem::path(folder) / leaf;
    const auto status = std::filesystem::symlink_status(link, code);
    if (code || !std::filesystem::exists(status))
        return answer(-1, kNoSuchPath);
    if (!std::filesystem::is_symlink(status))
        return answer(-1, kNotALink);
    const std::string target = std::filesystem::read_symlink(link, code).string();
    if (code)
        return answer(-1, kNoSuchPath);
    const size_t size =
        std::min<size_t>({target.size(), static_cast<size_t>(std::max(call.Int(9), 0)), call.Bytes(8).size()});
    call.Bytes(8).replace(0, size, HostBytes::ToEbcdic(target.substr(0, size), 0, call.Job().CodePage()));
    return answer(static_cast<int32_t>(size), 0);
}

const CollectorProcedure kCollectorProcedures[] = {
    {"QYPSCOLL", "QypsRtvColSrvAttributes", 5, RetrieveCollectorAttributes},
    {"QYPSCOLL", "QypsChgColSrvAttributes", 5, ChangeCollectorAttributes},
    {"QPMAAPI", "QpmRtvMgtcolAttrs", 5, RetrieveManagementCollection},
    {"QP0LLIB1", "readlink", 3, ReadLink},
};

CommandOutcome CallProcedure(ProgramCall& call)
{
    // Service program, export, return value format, parameter formats, number of
    // parameters, error code, return value, then the procedure's parameters.
    if (call.Count() < 7)
        return call.WrongCount();
    const size_t errorCode = 5;
    const ClQualifiedName qualified = call.QualifiedName(0);
    const std::string& serviceProgram = qualified.name;
    const std::string& library = qualified.library;
    const std::string exportName = call.Text(1);
    const int32_t count = call.Int(4);
    if (call.Commands().FindObject({library, serviceProgram}, "*SRVPGM").empty())
        return call.Error(errorCode, "CPF9801", {serviceProgram, library});
    if (count < 0 || call.Count() != 7 + static_cast<size_t>(count))
        return call.Error(errorCode, "CPF3C1D", {"number of parameters"});
    for (const CollectorProcedure& procedure : kCollectorProcedures)
        if (serviceProgram == procedure.serviceProgram && exportName == procedure.name)
        {
            if (static_cast<size_t>(count) != procedure.parameters)
                return call.Error(errorCode, "CPF3C1D", {"number of parameters"});
            return procedure.handler(call);
        }
    return call.Error(errorCode, "CPF3C4D", {exportName, serviceProgram});
}

// QPMCCRBD (kind, error code, owner): rebuilds the catalogue of one kind of collections
// of an owner from the objects and members that exist now.
CommandOutcome RebuildCollectionCatalog(ProgramCall& call)
{
    if (call.Count() != 3)
        return call.WrongCount();
    static const char* const kinds[] = {"*CSMGTCOL", "*CSFILE", "*PEXMGTCOL", "*PEXFILE", "*VKFILE", "*QXFILE"};
    const std::string kind = call.Text(0, 0, 10);
    if (std::find(std::begin(kinds), std::end(kinds), kind) == std::end(kinds))
        return call.Error(1, "CPF9898", {"Collection kind " + kind + " not valid"});
    const std::string owner = call.Text(2, 0, 10);
    if (owner != "*ALL" && !call.Store().ProfileExists(owner))
        return call.Error(1, "CPF2204", {owner});
    std::string failure;
    if (!call.Job().db || !CollectorCatalog::Rebuild(call.Job().db, call.Store(), kind, failure))
        return call.Error(1, "CPF9898", {"Collection catalogue not rebuilt: " + failure});
    return {};
}
} // namespace

void RegisterCollectorPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QPMCCRBD", RebuildCollectionCatalog);
    table.AddProgram("QSYS", "QZRUCLSP", CallProcedure);
    table.AddServiceProgram("QSYS", "QYPSCOLL");
    table.AddServiceProgram("QSYS", "QPMAAPI");
    table.AddServiceProgram("QSYS", "QP0LLIB1");
    // The engines' own service programs, whose fix levels the host keeps.
    for (const char* engine : {"QPYVORSKR", "QPYVKCOLL", "QYPESVGN"})
        table.AddServiceProgram("QSYS", engine);
}
