// Members of database files: their list (QUSLMBR) and their description (QUSRMBRD), from
// the member store.
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostMembers.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostUserSpaces.h"
#include "MemberFormats.h"
#include "ProgramCall.h"

namespace
{
using namespace hostfmt;

std::string HostDateTime(HostStore& store, int64_t seconds, bool dateOnly = false)
{
    return HostClock::DateTimeText(store, seconds, dateOnly);
}

std::optional<HostObjectEntry> DatabaseFile(ProgramCall& call, const ClQualifiedName& qualified, std::string& library)
{
    library = call.Commands().FindObject(qualified, "*FILE");
    if (library.empty())
        return std::nullopt;
    return HostCatalog::FindFile(call.Job().db, library, qualified.name);
}

// A member of a source file: its table holds the source line column.
bool IsSourceMember(sqlite3* db, const HostMember& member)
{
    HostSql columns(db, "SELECT 1 FROM pragma_table_info(?, 'main') WHERE name = 'SRCDTA'");
    columns.Bind(1, member.sqliteTable);
    return columns.Step();
}

std::string MemberFileAttribute(const HostObjectEntry& file)
{
    return file.kind == "TABLE" ? "PF" : "LF";
}

CommandOutcome ListMembers(ProgramCall& call)
{
    // User space, format, qualified file, member, override processing [, error code].
    if (call.Count() != 5 && call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = call.Count() == 6 ? 5 : call.Count();
    const std::string format = call.Text(1);
    if (format != "MBRL0100" && format != "MBRL0200")
        return call.Error(errorCode, "CPF3C21", {format});
    const ClQualifiedName qualified = call.QualifiedName(2);
    std::string library;
    const auto file = DatabaseFile(call, qualified, library);
    if (!file)
        return call.Error(errorCode, "CPF9812", {qualified.name, qualified.library});
    const std::string pattern = call.Text(3).empty() ? std::string("*ALL") : call.Text(3);
    const bool generic = pattern == "*ALL" || pattern.back() == '*';
    std::vector<HostMember> members;
    if (file->kind == "TABLE")
        members = HostMembers::List(call.Job().db, library, file->name);
    else if (members = HostMembers::LogicalMembers(call.Job().db, library, file->name); members.empty())
        members.push_back(
            {library, file->name, HostCatalog::SystemNameOf(call.Job().db, library, file->name), file->sqliteTable});
    HostUserSpaces::ListContent list{format,
                                     "QUSLMBR",
                                     std::string(MBRLHeader::kSize, '\0'),
                                     {},
                                     format == "MBRL0100" ? MBRL0100::kEntrySize : MBRL0200::kEntrySize};
    HostBytes::Put(list.headerSection, MBRLHeader::File, HostCatalog::SystemNameOf(call.Job().db, library, file->name));
    HostBytes::Put(list.headerSection, MBRLHeader::Library, library);
    HostBytes::Put(list.headerSection, MBRLHeader::FileType, file->kind == "TABLE" ? "*PF" : "*LF");
    for (const HostMember& member : members)
    {
        if (!HostMembers::Matches(pattern, member.name))
            continue;
        std::string entry(list.entrySize, '\0');
        HostBytes::Put(entry, MBRL0100::Member, member.name);
        if (format == "MBRL0200")
        {
            HostBytes::Put(entry, MBRL0200::SourceType, HostMembers::SourceType(call.Job().db, member));
            HostBytes::Put(entry, MBRL0200::Created, HostDateTime(call.Store(), member.created));
            HostBytes::Put(entry, MBRL0200::SourceChanged, "");
            HostBytes::Put(entry, MBRL0200::Text, member.text);
            HostBytes::Put(entry, MBRL0200::TextCcsid, 37);
        }
        list.entries.push_back(std::move(entry));
    }
    // A name, unlike a generic one, must be there.
    if (list.entries.empty() && !generic)
        return call.Error(errorCode, "CPF9815", {file->name, library, pattern});
    return HostUserSpaces::WriteList(call, 0, list, errorCode);
}

CommandOutcome RetrieveMember(ProgramCall& call)
{
    // Receiver, length, format, qualified file, member, override processing, error code.
    if (call.Count() != 7)
        return call.WrongCount();
    const size_t errorCode = 6;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"MBRD0100", "MBRD0200", "MBRD0300"}))
        return *refused;
    const ClQualifiedName qualified = call.QualifiedName(3);
    std::string library;
    const auto file = DatabaseFile(call, qualified, library);
    if (!file)
        return call.Error(errorCode, "CPF9812", {qualified.name, qualified.library});
    sqlite3* db = call.Job().db;
    const std::string wanted = call.Text(4).empty() ? std::string("*FIRST") : call.Text(4);
    std::optional<HostMember> member;
    const std::vector<HostMember> logical =
        file->kind == "TABLE" ? std::vector<HostMember>() : HostMembers::LogicalMembers(db, library, file->name);
    if (file->kind == "TABLE")
        member = HostMembers::Find(db, library, file->name, wanted);
    else if (!logical.empty())
    {
        for (const HostMember& own : logical)
            if (own.name == wanted || (wanted == "*FIRST" && &own == &logical.front()) ||
                (wanted == "*LAST" && &own == &logical.back()))
                member = own;
    }
    else if (wanted == "*FIRST" || wanted == "*LAST" || wanted == HostCatalog::SystemNameOf(db, library, file->name))
        member = HostMember{library, file->name, HostCatalog::SystemNameOf(db, library, file->name), file->sqliteTable};
    if (!member)
        return call.Error(errorCode, "CPF9815", {qualified.name, library, wanted});

    HostStore& store = call.Store();
    const int64_t rows = HostMembers::RowCount(db, *member);
    const size_t size = format == "MBRD0100"   ? MBRD::kSize0100
                        : format == "MBRD0200" ? MBRD::kSize0200
                                               : MBRD::kSize0300;
    std::string record(size, '\0');
    HostBytes::Put(record, MBRD::File, HostCatalog::SystemNameOf(db, library, file->name));
    HostBytes::Put(record, MBRD::Library, library);
    HostBytes::Put(record, MBRD::Member, member->name);
    HostBytes::Put(record, MBRD::FileAttribute, MemberFileAttribute(*file));
    const std::string sourceType = HostMembers::SourceType(db, *member);
    HostBytes::Put(record, MBRD::SourceType, sourceType);
    HostBytes::Put(record, MBRD::Created, HostDateTime(store, member->created));
    HostBytes::Put(record, MBRD::SourceChanged, "");
    HostBytes::Put(record, MBRD::Text, member->text);
    HostBytes::Put(record, MBRD::SourceFile, IsSourceMember(db, *member) ? "1" : "0");
    if (format != "MBRD0100")
    {
        // Pages of 4 kilobytes, as the data space grows; row sizes as the columns declare.
        const int64_t dataSize = ((rows * 64 + 4095) / 4096 + 1) * 4096;
        HostBytes::Put(record, MBRD::RemoteFile, "0");
        HostBytes::Put(record, MBRD::LogicalFile, file->kind == "TABLE" ? "0" : "1");
        HostBytes::Put(record, MBRD::OdpSharing, "0");
        HostBytes::Put(record, MBRD::CurrentRecords, rows);
        HostBytes::Put(record, MBRD::DeletedRecords, 0);
        HostBytes::Put(record, MBRD::DataSpaceSize, dataSize);
        HostBytes::Put(record, MBRD::AccessPathSize, 0);
        HostBytes::Put(record, MBRD::BasedOnMembers, file->kind == "TABLE" ? 0 : 1);
        HostBytes::Put(record, MBRD::Changed, HostDateTime(store, member->changed ? member->changed : member->created));
        for (const Field& blank : {MBRD::Saved, MBRD::Restored, MBRD::Expiration, MBRD::UseReset})
            HostBytes::Put(record, blank, "");
        HostBytes::Put(record, MBRD::DaysUsed, member->daysUsed);
        HostBytes::Put(record, MBRD::LastUsed, HostDateTime(store, member->used, true));
        HostBytes::Put(record, MBRD::DataSpaceMultiplier, 1);
        HostBytes::Put(record, MBRD::AccessPathMultiplier, 1);
        HostBytes::Put(record, MBRD::TextCcsid, 37);
    }
    if (format == "MBRD0300")
    {
        HostBytes::Put(record, MBRD::JoinMember, "0");
        HostBytes::Put(record, MBRD::AccessPathMaintenance, "I");
        HostBytes::Put(record, MBRD::InitialRecords, 10000);
        HostBytes::Put(record, MBRD::IncrementRecords, 1000);
        HostBytes::Put(record, MBRD::MaximumIncrements, 32767);
        HostBytes::Put(record, MBRD::CurrentIncrements, rows > 10000 ? (rows - 10000 + 999) / 1000 : 0);
        HostBytes::Put(record, MBRD::AccessPathShared, "0");
        HostBytes::Put(record, MBRD::AccessPathValid, "1");
        HostBytes::Put(record, MBRD::AccessPathHeld, "0");
        HostBytes::Put(record, MBRD::Journaled, "0");
        std::string additional(MBRD::kAdditionalSize, '\0');
        HostBytes::Put(additional, MBRD::Activates, member->opens);
        HostBytes::Put(additional, MBRD::Deactivates, member->opens);
        HostBytes::Put(additional, MBRD::Inserts, member->inserts);
        HostBytes::Put(additional, MBRD::Updates, member->updates);
        HostBytes::Put(additional, MBRD::Deletes, member->deletes);
        HostBytes::Put(additional, MBRD::LogicalReads, member->reads);
        HostBytes::Put(additional, MBRD::PhysicalReads, member->reads);
        HostBytes::Put(record, MBRD::AdditionalOffset, static_cast<int64_t>(record.size()));
        HostBytes::Put(record, MBRD::AdditionalLength, static_cast<int64_t>(additional.size()));
        record += additional;
    }
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterMemberPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QUSLMBR", ListMembers);
    table.AddProgram("QSYS", "QUSRMBRD", RetrieveMember);
}
