// The ILE information APIs: the retrieve APIs of modules (QBNRMODI), programs (QCLRPGMI)
// and service programs (QBNRSPGM), and their list APIs (QBNLMODI, QBNLPGMI, QBNLSPGM),
// from the object directory and what the host keeps of its ILE programs. A program with
// bound modules is an ILE program, one without (CRTCLPGM's) an OPM program. The host makes
// a program with the binder's options, else the commands' defaults: activation group QILE for
// a program, *CALLER for a service program, single-level storage; all creation data kept.
#include "HostBytes.h"
#include "HostClock.h"
#include "HostIlePrograms.h"
#include "HostObjectDirectory.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "HostUserSpaces.h"
#include "IleReceiverFormats.h"
#include "ProgramCall.h"
#include "ProgramListFormats.h"

#include <cstdio>

namespace
{
using namespace hostfmt;

struct SourceMember
{
    std::string library;
    std::string file;
    std::string member;
};

// The member a compile command made the object from; empty when none.
SourceMember SourceOf(ProgramCall& call, const std::string& library, const std::string& name, const std::string& type)
{
    SourceMember source;
    call.Store().WithState(false,
                           [&](sqlite3* db)
                           {
                               HostSql row(db, "SELECT source_library, source_file, source_member FROM "
                                               "program_copies WHERE library = ? AND name = ? AND type = ?");
                               row.Bind(1, library).Bind(2, name).Bind(3, type);
                               if (row.Step())
                                   source = {row.Text(0), row.Text(1), row.Text(2)};
                               return true;
                           });
    return source;
}

// The object's library, or the host's error in the error code.
struct Found
{
    std::string library;
    std::optional<HostObjectInfo> object;
};
std::optional<Found> FindIleObject(ProgramCall& call, size_t qualifiedIndex, const std::string& type)
{
    const ClQualifiedName qualified = call.QualifiedName(qualifiedIndex);
    const std::string library = call.Commands().FindObject(qualified, type);
    if (library.empty())
        return std::nullopt;
    return Found{library, HostObjectDirectory::Find(call.Job(), library, qualified.name, type)};
}

CommandOutcome NotFound(ProgramCall& call, size_t qualifiedIndex, size_t errorCode)
{
    const ClQualifiedName qualified = call.QualifiedName(qualifiedIndex);
    return call.Error(errorCode, "CPF9801", {qualified.name, qualified.library});
}

std::string DateTime(ProgramCall& call, const std::optional<HostObjectInfo>& object)
{
    return HostClock::DateTimeText(call.Store(),
                                   object ? object->created : HostObjectDirectory::InstalledAt(call.Store()));
}

int64_t Kilobytes(const std::optional<HostObjectInfo>& object)
{
    return object ? (object->size + 999) / 1000 : 0;
}

std::string TextOf(ProgramCall& call, const Found& found, const std::string& name, const std::string& type)
{
    const auto described = HostIlePrograms::DescriptionOf(call.Job().db, found.library, name, type);
    return described ? described->text : found.object ? found.object->text : std::string();
}

std::string AttributeOf(ProgramCall& call, const Found& found, const std::string& name, const std::string& type)
{
    const auto described = HostIlePrograms::DescriptionOf(call.Job().db, found.library, name, type);
    return described ? described->attribute : found.object ? found.object->attribute : std::string();
}

// A service program's exports: the regular procedures of its modules in binding order.
std::vector<std::string> ExportsOf(ProgramCall& call, const std::string& library, const std::string& name)
{
    std::vector<std::string> exports;
    for (const HostIlePrograms::BoundModule& module :
         HostIlePrograms::ModulesOf(call.Job().db, library, name, "*SRVPGM"))
        for (const HostIlePrograms::Procedure& procedure :
             HostIlePrograms::ProceduresOf(call.Job().db, module.library, module.module))
            if (!procedure.entryPoint)
                exports.push_back(procedure.name);
    return exports;
}

// The signature of a set of exports: 16 hexadecimal digits of their names in order.
std::string SignatureOf(const std::vector<std::string>& exports)
{
    uint64_t hash = 1469598103934665603ull;
    for (const std::string& name : exports)
        for (const char c : name + '\n')
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char text[24];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(hash));
    return text;
}

// Receiver, length, format, qualified name, error code.
CommandOutcome RetrieveModule(ProgramCall& call)
{
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"MODI0100", "MODI0200"}))
        return *refused;
    const auto found = FindIleObject(call, 3, "*MODULE");
    if (!found)
        return NotFound(call, 3, errorCode);
    const std::string name = call.QualifiedName(3).name;
    const auto procedures = HostIlePrograms::ProceduresOf(call.Job().db, found->library, name);
    std::string record;
    if (format == "MODI0100")
    {
        record.assign(MODI0100::kSize, '\0');
        HostBytes::Put(record, MODI0100::Module, name);
        HostBytes::Put(record, MODI0100::Library, found->library);
        HostBytes::Put(record, MODI0100::Attribute, AttributeOf(call, *found, name, "*MODULE"));
        HostBytes::Put(record, MODI0100::Created, DateTime(call, found->object));
        const SourceMember source = SourceOf(call, found->library, name, "*MODULE");
        HostBytes::Put(record, MODI0100::SourceFile, source.file);
        HostBytes::Put(record, MODI0100::SourceLibrary, source.library);
        HostBytes::Put(record, MODI0100::SourceMember, source.member);
        HostBytes::Put(record, MODI0100::SourceChanged,
                       source.file.empty() ? std::string() : DateTime(call, found->object));
        HostBytes::Put(record, MODI0100::Owner, found->object ? found->object->owner : std::string("QSYS"));
        HostBytes::Put(record, MODI0100::Ccsid, int64_t{37});
        HostBytes::Put(record, MODI0100::Text, TextOf(call, *found, name, "*MODULE"));
        HostBytes::Put(record, MODI0100::CreationData, "1");
        HostBytes::Put(record, MODI0100::LanguageId, "*JOBRUN");
        HostBytes::Put(record, MODI0100::Optimization, int64_t{10});
        HostBytes::Put(record, MODI0100::MaximumOptimization, int64_t{40});
        HostBytes::Put(record, MODI0100::DebugData, "1");
        HostBytes::Put(record, MODI0100::Compressed, "0");
        HostBytes::Put(record, MODI0100::State, "U");
        HostBytes::Put(record, MODI0100::Domain, "U");
        int64_t exported = 0;
        std::string entry;
        for (const HostIlePrograms::Procedure& procedure : procedures)
            if (procedure.entryPoint)
                entry = procedure.name;
            else
                ++exported;
        HostBytes::Put(record, MODI0100::Exported, exported);
        HostBytes::Put(record, MODI0100::Imported, int64_t{0});
        const std::string release = call.Store().Release();
        HostBytes::Put(record, MODI0100::ReleaseCreatedOn, release);
        HostBytes::Put(record, MODI0100::ReleaseCreatedFor, release);
        HostBytes::Put(record, MODI0100::EarliestRelease, release);
        HostBytes::Put(record, MODI0100::ConversionRequired, "0");
        HostBytes::Put(record, MODI0100::ProfileData, "*NOCOL");
        HostBytes::Put(record, MODI0100::IntermediateLanguage, "0");
        HostBytes::Put(record, MODI0100::StorageModel, "0");
        HostBytes::Put(record, MODI0100::SqlStatements, int64_t{0});
        if (!entry.empty())
        {
            HostBytes::Put(record, MODI0100::EntryNameOffset, static_cast<int64_t>(record.size()));
            HostBytes::Put(record, MODI0100::EntryNameLength, static_cast<int64_t>(entry.size()));
            record += HostBytes::ToEbcdic(entry);
        }
    }
    else
    {
        record.assign(MODI0200::kSize, '\0');
        HostBytes::Put(record, MODI0200::TotalSizeKilobytes, Kilobytes(found->object));
        HostBytes::Put(record, MODI0200::Procedures, static_cast<int64_t>(procedures.size()));
        HostBytes::Put(record, MODI0200::Copyrights, int64_t{0});
    }
    call.Return(0, record, length);
    return {};
}

CommandOutcome RetrieveProgram(ProgramCall& call)
{
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"PGMI0200", "PGMI0300"}))
        return *refused;
    const auto found = FindIleObject(call, 3, "*PGM");
    if (!found)
        return NotFound(call, 3, errorCode);
    const std::string name = call.QualifiedName(3).name;
    const auto modules = HostIlePrograms::ModulesOf(call.Job().db, found->library, name, "*PGM");
    std::string record;
    if (format == "PGMI0200")
    {
        const bool ile = !modules.empty();
        record.assign(PGMI0200::kSize, '\0');
        HostBytes::Put(record, PGMI0200::Program, name);
        HostBytes::Put(record, PGMI0200::Library, found->library);
        HostBytes::Put(record, PGMI0200::Owner, found->object ? found->object->owner : std::string("QSYS"));
        HostBytes::Put(record, PGMI0200::Attribute, AttributeOf(call, *found, name, "*PGM"));
        HostBytes::Put(record, PGMI0200::Created, DateTime(call, found->object));
        const SourceMember source = SourceOf(call, found->library, name, "*PGM");
        HostBytes::Put(record, PGMI0200::SourceFile, source.file);
        HostBytes::Put(record, PGMI0200::SourceLibrary, source.library);
        HostBytes::Put(record, PGMI0200::SourceMember, source.member);
        HostBytes::Put(record, PGMI0200::Observable, "A");
        HostBytes::Put(record, PGMI0200::UserProfile, "U");
        HostBytes::Put(record, PGMI0200::AdoptedAuthority, "0");
        HostBytes::Put(record, PGMI0200::LogCommands, "J");
        HostBytes::Put(record, PGMI0200::AllowRetrieveSource, "1");
        HostBytes::Put(record, PGMI0200::FixDecimalData, "0");
        HostBytes::Put(record, PGMI0200::Text, TextOf(call, *found, name, "*PGM"));
        HostBytes::Put(record, PGMI0200::ProgramType, ile ? "B" : "");
        HostBytes::Put(record, PGMI0200::Teraspace, "0");
        HostBytes::Put(record, PGMI0200::ProgramSize, found->object ? found->object->size : int64_t{0});
        HostBytes::Put(record, PGMI0200::State, "U");
        const std::string release = call.Store().Release();
        HostBytes::Put(record, PGMI0200::EarliestRelease, release);
        HostBytes::Put(record, PGMI0200::Domain, "U");
        HostBytes::Put(record, PGMI0200::ConversionRequired, "0");
        HostBytes::Put(record, PGMI0200::Optimization, "N");
        HostBytes::Put(record, PGMI0200::PagingPool, "M");
        HostBytes::Put(record, PGMI0200::PagingAmount, "B");
        HostBytes::Put(record, PGMI0200::SqlStatements, int64_t{0});
        if (ile)
        {
            // The entry module: the first bound module that has an entry point.
            HostIlePrograms::BoundModule entry = modules.front();
            for (const HostIlePrograms::BoundModule& module : modules)
            {
                bool hasEntry = false;
                for (const auto& procedure :
                     HostIlePrograms::ProceduresOf(call.Job().db, module.library, module.module))
                    hasEntry = hasEntry || procedure.entryPoint;
                if (hasEntry)
                {
                    entry = module;
                    break;
                }
            }
            HostBytes::Put(record, PGMI0200::EntryModule, entry.module);
            HostBytes::Put(record, PGMI0200::EntryModuleLibrary, entry.library);
            const HostIlePrograms::Options options =
                HostIlePrograms::OptionsOf(call.Job().db, found->library, name, "*PGM");
            HostBytes::Put(record, PGMI0200::ActivationGroup, options.activationGroup);
            HostBytes::Put(record, PGMI0200::ReleaseCreatedOn, release);
            HostBytes::Put(record, PGMI0200::AllowUpdate, options.allowUpdate);
            HostBytes::Put(record, PGMI0200::Ccsid, int64_t{37});
            HostBytes::Put(record, PGMI0200::Modules, static_cast<int64_t>(modules.size()));
            HostBytes::Put(record, PGMI0200::ServicePrograms, int64_t{0});
            HostBytes::Put(record, PGMI0200::Copyrights, int64_t{0});
            HostBytes::Put(record, PGMI0200::Unresolved, int64_t{0});
            HostBytes::Put(record, PGMI0200::ReleaseCreatedFor, release);
            HostBytes::Put(record, PGMI0200::AllCreationData, "1");
            HostBytes::Put(record, PGMI0200::StorageModel, options.storageModel);
        }
        else
        {
            HostBytes::Put(record, PGMI0200::UpdatePasa, "U");
            HostBytes::Put(record, PGMI0200::ClearPasa, "N");
        }
    }
    else
    {
        record.assign(PGMI0300::kSize, '\0');
        HostBytes::Put(record, PGMI0300::TotalSizeKilobytes, Kilobytes(found->object));
        HostBytes::Put(record, PGMI0300::Modules, static_cast<int64_t>(modules.size()));
        HostBytes::Put(record, PGMI0300::ServicePrograms, int64_t{0});
    }
    call.Return(0, record, length);
    return {};
}

CommandOutcome RetrieveServiceProgram(ProgramCall& call)
{
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"SPGI0100", "SPGI0200"}))
        return *refused;
    const auto found = FindIleObject(call, 3, "*SRVPGM");
    if (!found)
        return NotFound(call, 3, errorCode);
    const std::string name = call.QualifiedName(3).name;
    const auto modules = HostIlePrograms::ModulesOf(call.Job().db, found->library, name, "*SRVPGM");
    const auto exports = ExportsOf(call, found->library, name);
    std::string record;
    if (format == "SPGI0100")
    {
        record.assign(SPGI0100::kSize, '\0');
        HostBytes::Put(record, SPGI0100::ServiceProgram, name);
        HostBytes::Put(record, SPGI0100::Library, found->library);
        HostBytes::Put(record, SPGI0100::Owner, found->object ? found->object->owner : std::string("QSYS"));
        HostBytes::Put(record, SPGI0100::Attribute, AttributeOf(call, *found, name, "*SRVPGM"));
        HostBytes::Put(record, SPGI0100::Created, DateTime(call, found->object));
        const HostIlePrograms::Options options =
            HostIlePrograms::OptionsOf(call.Job().db, found->library, name, "*SRVPGM");
        HostBytes::Put(record, SPGI0100::ActivationGroup, options.activationGroup);
        HostBytes::Put(record, SPGI0100::Signature, SignatureOf(exports));
        HostBytes::Put(record, SPGI0100::UserProfile, "U");
        HostBytes::Put(record, SPGI0100::Ccsid, int64_t{37});
        HostBytes::Put(record, SPGI0100::Modules, static_cast<int64_t>(modules.size()));
        HostBytes::Put(record, SPGI0100::ServicePrograms, int64_t{0});
        HostBytes::Put(record, SPGI0100::Copyrights, int64_t{0});
        HostBytes::Put(record, SPGI0100::Text, TextOf(call, *found, name, "*SRVPGM"));
        HostBytes::Put(record, SPGI0100::AllowUpdate, options.allowUpdate);
        HostBytes::Put(record, SPGI0100::Unresolved, int64_t{0});
        HostBytes::Put(record, SPGI0100::StorageModel, options.storageModel);
        HostBytes::Put(record, SPGI0100::State, "U");
        HostBytes::Put(record, SPGI0100::Domain, "U");
        HostBytes::Put(record, SPGI0100::ServiceProgramSize, found->object ? found->object->size : int64_t{0});
        const std::string release = call.Store().Release();
        HostBytes::Put(record, SPGI0100::ReleaseCreatedOn, release);
        HostBytes::Put(record, SPGI0100::EarliestRelease, release);
        HostBytes::Put(record, SPGI0100::ReleaseCreatedFor, release);
        HostBytes::Put(record, SPGI0100::AllCreationData, "1");
        HostBytes::Put(record, SPGI0100::PagingPool, "M");
        HostBytes::Put(record, SPGI0100::PagingAmount, "B");
    }
    else
    {
        record.assign(SPGI0200::kSize, '\0');
        HostBytes::Put(record, SPGI0200::TotalSizeKilobytes, Kilobytes(found->object));
        HostBytes::Put(record, SPGI0200::Modules, static_cast<int64_t>(modules.size()));
        HostBytes::Put(record, SPGI0200::ProcedureExports, static_cast<int64_t>(exports.size()));
        HostBytes::Put(record, SPGI0200::DataExports, int64_t{0});
        HostBytes::Put(record, SPGI0200::Signatures, int64_t{1});
    }
    call.Return(0, record, length);
    return {};
}

// The modules bound into a program or service program, one fixed-size entry each.
void AddModuleEntries(ProgramCall& call, const std::string& library, const std::string& name, const std::string& type,
                      HostUserSpaces::ListContent& list)
{
    for (const HostIlePrograms::BoundModule& module : HostIlePrograms::ModulesOf(call.Job().db, library, name, type))
    {
        std::string entry(list.entrySize, '\0');
        const auto object = HostObjectDirectory::Find(call.Job(), module.library, module.module, "*MODULE");
        const auto described = HostIlePrograms::DescriptionOf(call.Job().db, module.library, module.module, "*MODULE");
        const SourceMember source = SourceOf(call, module.library, module.module, "*MODULE");
        HostBytes::Put(entry, PGML0100::Program, name);
        HostBytes::Put(entry, PGML0100::ProgramLibrary, library);
        HostBytes::Put(entry, PGML0100::Module, module.module);
        HostBytes::Put(entry, PGML0100::ModuleLibrary, module.library);
        HostBytes::Put(entry, PGML0100::SourceFile, source.file);
        HostBytes::Put(entry, PGML0100::SourceLibrary, source.library);
        HostBytes::Put(entry, PGML0100::SourceMember, source.member);
        HostBytes::Put(entry, PGML0100::ModuleAttribute, described ? described->attribute : std::string());
        HostBytes::Put(entry, PGML0100::Created, DateTime(call, object));
        HostBytes::Put(entry, SPGL0100::SourceChanged, source.file.empty() ? std::string() : DateTime(call, object));
        HostBytes::Put(entry, SPGL0100::Optimization, int64_t{10});
        HostBytes::Put(entry, SPGL0100::DebugData, "*YES");
        HostBytes::Put(entry, SPGL0100::CreatedFor, call.Store().Release());
        HostBytes::Put(entry, SPGL0100::AllowRetrieveSource, "0");
        HostBytes::Put(
            entry, SPGL0100::Procedures,
            static_cast<int64_t>(HostIlePrograms::ProceduresOf(call.Job().db, module.library, module.module).size()));
        HostBytes::Put(entry, SPGL0100::SqlStatements, int64_t{0});
        list.entries.push_back(std::move(entry));
    }
}

// QBNLPGMI and QBNLSPGM: user space, format, qualified object, error code. The host binds
// no service programs into others and keeps no activation-group data or copyrights: those
// lists are empty.
CommandOutcome ListProgram(ProgramCall& call, const char* api, const char* type, const char* prefix, int lastFormat)
{
    if (call.Count() != 4)
        return call.WrongCount();
    const size_t errorCode = 3;
    const std::string format = call.Text(1);
    const std::string head = std::string(prefix) + "0";
    if (format.size() != 8 || format.compare(0, 5, head) != 0 || format[5] < '1' || format[5] > '0' + lastFormat ||
        format[6] != '0' || format[7] != '0')
        return call.Error(errorCode, "CPF3C21", {format});
    const auto found = FindIleObject(call, 2, type);
    if (!found)
        return NotFound(call, 2, errorCode);
    const std::string name = call.QualifiedName(2).name;
    HostUserSpaces::ListContent list{format, api, std::string(), {}, PGML0100::kEntrySize};
    const char kind = format[5];
    if (kind == '1')
        AddModuleEntries(call, found->library, name, type, list);
    else if (std::string(type) == "*SRVPGM" && kind == '6')
    {
        list.entrySize = SPGL0600::kEntrySize;
        for (const std::string& procedure : ExportsOf(call, found->library, name))
        {
            std::string entry(list.entrySize, '\0');
            HostBytes::Put(entry, PGML0100::Program, name);
            HostBytes::Put(entry, PGML0100::ProgramLibrary, found->library);
            HostBytes::Put(entry, SPGL0600::Procedure, procedure);
            HostBytes::Put(entry, SPGL0600::ArgumentOptimization, "*NO");
            list.entries.push_back(std::move(entry));
        }
    }
    else if (std::string(type) == "*SRVPGM" && kind == '8')
    {
        list.entrySize = SPGL0800::kEntrySize;
        std::string entry(list.entrySize, '\0');
        HostBytes::Put(entry, PGML0100::Program, name);
        HostBytes::Put(entry, PGML0100::ProgramLibrary, found->library);
        HostBytes::Put(entry, SPGL0800::Signature, SignatureOf(ExportsOf(call, found->library, name)));
        list.entries.push_back(std::move(entry));
    }
    return HostUserSpaces::WriteList(call, 0, list, errorCode);
}

CommandOutcome ListProgramInformation(ProgramCall& call)
{
    return ListProgram(call, "QBNLPGMI", "*PGM", "PGML", 5);
}

CommandOutcome ListServiceProgramInformation(ProgramCall& call)
{
    return ListProgram(call, "QBNLSPGM", "*SRVPGM", "SPGL", 8);
}

// QBNLMODI: user space, format, qualified module, error code. Entries of their own length,
// names where their offsets from the start of the space point. MODL0100 lists the
// module's regular procedures as its exports, MODL0300 every procedure; the host's modules
// import nothing, reference no system objects and carry no copyrights.
CommandOutcome ListModuleInformation(ProgramCall& call)
{
    if (call.Count() != 4)
        return call.WrongCount();
    const size_t errorCode = 3;
    const std::string format = call.Text(1);
    if (format != "MODL0100" && format != "MODL0200" && format != "MODL0300" && format != "MODL0400" &&
        format != "MODL0500")
        return call.Error(errorCode, "CPF3C21", {format});
    const auto found = FindIleObject(call, 2, "*MODULE");
    if (!found)
        return NotFound(call, 2, errorCode);
    const std::string name = call.QualifiedName(2).name;
    HostUserSpaces::ListContent list{format, "QBNLMODI", std::string(), {}, 0};
    if (format != "MODL0100" && format != "MODL0300")
        return HostUserSpaces::WriteList(call, 0, list, errorCode);
    size_t at = HostUserSpaces::ListOffset(list);
    for (const HostIlePrograms::Procedure& procedure :
         HostIlePrograms::ProceduresOf(call.Job().db, found->library, name))
    {
        if (format == "MODL0100" && procedure.entryPoint)
            continue;
        // Whole words: the next entry starts on a 4-byte boundary.
        const size_t length = (MODL0300::kFixedSize + procedure.name.size() + 3) / 4 * 4;
        std::string entry(length, '\0');
        HostBytes::Put(entry, MODL0300::EntryLength, static_cast<int64_t>(length));
        HostBytes::Put(entry, MODL0300::Module, name);
        HostBytes::Put(entry, MODL0300::ModuleLibrary, found->library);
        HostBytes::Put(entry, MODL0300::ProcedureType, procedure.entryPoint ? "P" : "");
        HostBytes::Put(entry, MODL0300::NameOffset, static_cast<int64_t>(at + MODL0300::kFixedSize));
        HostBytes::Put(entry, MODL0300::NameLength, static_cast<int64_t>(procedure.name.size()));
        HostBytes::Put(entry, MODL0300::ArgumentOptimization, "*NO");
        HostBytes::PutText(entry, MODL0300::kFixedSize, procedure.name.size(), procedure.name);
        at += length;
        list.entries.push_back(std::move(entry));
    }
    return HostUserSpaces::WriteList(call, 0, list, errorCode);
}
} // namespace

void RegisterIleInformationPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QBNRMODI", RetrieveModule);
    table.AddProgram("QSYS", "QCLRPGMI", RetrieveProgram);
    table.AddProgram("QSYS", "QBNRSPGM", RetrieveServiceProgram);
    table.AddProgram("QSYS", "QBNLPGMI", ListProgramInformation);
    table.AddProgram("QSYS", "QBNLSPGM", ListServiceProgramInformation);
    table.AddProgram("QSYS", "QBNLMODI", ListModuleInformation);
}
