// The product's own server programs in QZKMGUI.
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostMembers.h"
#include "HostObjectDirectory.h"
#include "HostObjectTable.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStateSchema.h"
#include "HostStore.h"
#include "ProductFormats.h"
#include "ProgramCall.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace
{
namespace fmt = hostfmt::CHKINSTALL;

// Builds from this level on carry what the workbench requires.
constexpr long kRequiredBuildLevel = 20220715;
// Builds before this level answer the install check with its first 150 positions only.
constexpr long kFullAnswerBuildLevel = 20190101;
constexpr size_t kOldAnswerLength = 150;
// From this position a full answer lists the labelled routines of QZKMGUI: version 3,
// name 10, separator 1; a blank name ends the list.
constexpr size_t kRoutineVersionsFrom = 207;
constexpr size_t kRoutineEntryLength = 14;
constexpr size_t kRoutineVersionLength = 3;
constexpr size_t kRoutineNameLength = 10;

// The server library's routines with their version labels, by name.
std::vector<std::pair<std::string, std::string>> LabelledRoutines(sqlite3* db)
{
    std::vector<std::pair<std::string, std::string>> routines;
    HostSql rows(db, "SELECT name, text FROM hostsim_procedures WHERE library = 'QZKMGUI' AND text <> '' UNION "
                     "SELECT name, text FROM hostsim_functions WHERE library = 'QZKMGUI' AND text <> '' ORDER BY 1");
    while (rows.Step())
        routines.emplace_back(rows.Text(0), rows.Text(1));
    return routines;
}

void PutRoutineVersions(std::string& text, sqlite3* db)
{
    const auto routines = LabelledRoutines(db);
    text.resize(kRoutineVersionsFrom);
    const size_t length =
        std::max<size_t>(fmt::kLength, kRoutineVersionsFrom + kRoutineEntryLength * (routines.size() + 1));
    text += HostBytes::ToEbcdic(std::string(length - kRoutineVersionsFrom, ' '));
    size_t at = kRoutineVersionsFrom;
    for (const auto& [name, version] : routines)
    {
        HostBytes::PutText(text, at, kRoutineVersionLength, version);
        HostBytes::PutText(text, at + kRoutineVersionLength, kRoutineNameLength, name);
        at += kRoutineEntryLength;
    }
}

CommandOutcome InitJob2(ProgramCall& call)
{
    if (call.Count() != 4)
        return call.WrongCount();
    HostJob& job = call.Job();
    if (call.Text(0) == "1")
    {
        // Removes the user libraries above QSYS: the job's list starts with QSYS.
        auto qsys = std::find(job.libraryList.begin(), job.libraryList.end(), "QSYS");
        if (qsys != job.libraryList.end())
            std::rotate(job.libraryList.begin(), qsys, qsys + 1);
    }
    HostBytes::PutText(call.Bytes(1), 0, call.Bytes(1).size(), job.Qualified());
    HostBytes::PutText(call.Bytes(3), 0, call.Bytes(3).size(), std::to_string(job.ccsid));
    return {};
}

// The day of a build level YYYYMMDD as a host timestamp; another value gives none.
std::string BuildDateOf(const std::string& level)
{
    if (level.size() != 8 || !std::all_of(level.begin(), level.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return level.substr(0, 4) + "-" + level.substr(4, 2) + "-" + level.substr(6, 2) + "-00.00.00";
}

void PutPart(std::string& text, uint32_t part, const std::string& release, const std::string& buildDate)
{
    HostBytes::PutText(text, part + fmt::CodeRelease.offset, fmt::CodeRelease.length, release.substr(0, 4));
    HostBytes::PutText(text, part + fmt::HostRelease.offset, fmt::HostRelease.length, release);
    HostBytes::PutText(text, part + fmt::Build.offset, fmt::Build.length, HostStateSchema::kServerCodeBuild);
    HostBytes::PutText(text, part + fmt::BuildDate.offset, fmt::BuildDate.length, buildDate);
}

// The install state of the server libraries, as positions in one text.
CommandOutcome CheckInstall(ProgramCall& call)
{
    if (call.Count() != 1)
        return call.WrongCount();
    HostJob& job = call.Job();
    const std::string release = call.Store().Release();
    const bool base = HostCatalog::LibraryExists(job.db, "QZKMGUI");
    const bool jobWait = HostCatalog::LibraryExists(job.db, "ROVADEZ");
    const bool trace = HostCatalog::LibraryExists(job.db, "QZKMGV");
    std::error_code ignored;
    const bool procedures =
        base && std::filesystem::is_directory(call.Store().IfsRoot() + "/QKVD/UserData/Vantrel/tmp", ignored);
    const auto level = HostObjectTable::FindDataArea(call.Store(), "QZKMGUI", "QZKMBLDLVL");
    const bool levels = base && level && std::atol(level->value.c_str()) >= kRequiredBuildLevel;

    std::string text = HostBytes::ToEbcdic(std::string(fmt::kLength, '0'));
    for (const uint32_t part : {fmt::kBasePart, fmt::kJobWaitPart, fmt::kTracePart})
        HostBytes::PutText(text, part, 22, "");
    HostBytes::Put(text, fmt::BaseInstalled, base ? "1" : "0");
    HostBytes::Put(text, fmt::JobWaitInstalled, jobWait ? "1" : "0");
    HostBytes::Put(text, fmt::TraceInstalled, trace ? "1" : "0");
    HostBytes::Put(text, fmt::ProceduresInstalled, procedures ? "1" : "0");
    HostBytes::Put(text, fmt::BuildLevels, levels ? "1112" : "0000");
    // The server programs (N100K among them) come with a build of the required level.
    HostBytes::Put(text, fmt::ServerProgramsInstalled, levels ? "1" : "0");
    HostBytes::Put(text, fmt::MinimumClientBuild, "0000");
    const std::string buildDate = level ? BuildDateOf(level->value) : std::string();
    if (base)
        PutPart(text, fmt::kBasePart, release, buildDate);
    if (jobWait)
        PutPart(text, fmt::kJobWaitPart, release, buildDate);
    if (trace)
        PutPart(text, fmt::kTracePart, release, buildDate);
    if (level && std::atol(level->value.c_str()) < kFullAnswerBuildLevel)
        text.resize(kOldAnswerLength);
    else if (base)
        PutRoutineVersions(text, job.db);
    std::string& answer = call.Bytes(0);
    answer.replace(0, std::min(answer.size(), text.size()), text.substr(0, std::min(answer.size(), text.size())));
    return {};
}

// The release of a licensed product: the operating system and its licensed internal code.
CommandOutcome ProductRelease(ProgramCall& call)
{
    if (call.Count() != 2)
        return call.WrongCount();
    const std::string product = call.Text(0);
    if (product != "4120686" && product != "5770SS1")
        return EscapeOutcome("CPF0C1F", {product});
    HostBytes::PutText(call.Bytes(1), 0, call.Bytes(1).size(), call.Store().Release());
    return {};
}

// Library, file and member in; record count, attribute, three date-times, text and
// two sizes out.
CommandOutcome MemberInfo(ProgramCall& call)
{
    if (call.Count() != 11)
        return call.WrongCount();
    HostJob& job = call.Job();
    const std::string library = call.Text(0);
    const std::string file = call.Text(1);
    std::string member = call.Text(2);
    const auto entry = HostCatalog::FindFile(job.db, library, file);
    if (!entry)
        return EscapeOutcome("CPF9812", {file, library});
    if (member.empty())
        member = "*FIRST";
    // A view or an alias has the one member, named as the file.
    std::optional<HostMember> target = HostMembers::Find(job.db, entry->library, entry->name, member);
    if (!target && entry->kind != "TABLE" && (member == "*FIRST" || member == entry->name))
        target = HostMember{entry->library, entry->name, entry->name, entry->sqliteTable};
    if (!target)
        return EscapeOutcome("CPF3C27", {member, file, library});
    const long long rows = HostMembers::RowCount(job.db, *target);
    auto stamp = [&](int64_t seconds) { return HostClock::DateTimeText(call.Store(), seconds); };
    // A source member answers its source type, other members their file's kind.
    const std::string sourceType = HostMembers::SourceType(job.db, *target);
    const std::string values[] = {std::to_string(rows),
                                  !sourceType.empty() ? sourceType : entry->kind == "TABLE" ? "PF" : "LF",
                                  stamp(target->created),
                                  stamp(target->changed),
                                  stamp(target->used),
                                  target->text.empty() ? HostCatalog::Text(job.db, entry->library, entry->name)
                                                       : target->text,
                                  std::to_string(rows * 100),
                                  "0"};
    for (size_t i = 0; i < 8; ++i)
        HostBytes::PutText(call.Bytes(3 + i), 0, call.Bytes(3 + i).size(), values[i]);
    return {};
}

// A time in seconds since 1970 as CYYMMDDHHMMSS and milliseconds of the host's clock.
CommandOutcome ConvertTime(ProgramCall& call)
{
    if (call.Count() != 3)
        return call.WrongCount();
    const std::string digits = call.Text(1);
    if (digits.size() != 10 || digits.find_first_not_of("0123456789") != std::string::npos)
        return EscapeOutcome("CPF9898", {"Time value " + digits + " not valid"});
    // Seconds since the epoch as the host's own clock shows them, in the host's zone.
    const QDateTime when = HostClock::ToHostTime(
        call.Store(), QDateTime::fromSecsSinceEpoch(std::atoll(digits.c_str()), QTimeZone::utc()));
    const std::string text = std::string(when.date().year() >= 2000 ? "1" : "0") +
                             when.toString(QStringLiteral("yyMMddHHmmss")).toStdString() + "0000";
    HostBytes::PutText(call.Bytes(2), 0, call.Bytes(2).size(), text);
    return {};
}
// The uninstall: the server library and what it holds go, then what the install made
// beside it: the other product libraries, the setup libraries, and the job queue and
// subsystem that QZKMJOBQ names (kept where they are the system's own libraries' seeds).
// It runs from a copy outside the library.
CommandOutcome Uninstall(ProgramCall& call)
{
    if (call.Count() != 0)
        return call.WrongCount();
    HostJob& job = call.Job();
    const auto names = HostObjectTable::FindDataArea(job, "QZKMGUI", "QZKMJOBQ");
    CommandInterpreter commands(job);
    CommandOutcome outcome = commands.Run("QSYS/DLTLIB LIB(QZKMGUI)");
    if (!outcome.ok)
        return outcome;
    for (const char* library : {"ROVADEZ", "QZKMGV", "QZGTOOLS", "QZKMSBA", "QZKMSVK", "QZKMSGV"})
        if (HostCatalog::LibraryExists(job.db, library))
            commands.Run(std::string("QSYS/DLTLIB LIB(") + library + ")");
    // "SSSSSSSSSSNNNNNNNNNNqqqqqqqqqqQQQQQQQQQQ": subsystem library and name, job queue
    // library and name.
    const std::string value = names ? names->value : std::string();
    const auto field = [&](size_t index)
    { return HostBytes::TrimRight(value.size() > index * 10 ? value.substr(index * 10, 10) : std::string()); };
    if (!field(0).empty() && !field(1).empty() && field(0) != "QSYS")
        commands.Run("QSYS/DLTSBSD SBSD(" + field(0) + "/" + field(1) + ")");
    if (!field(2).empty() && !field(3).empty() && field(2) != "QGPL")
        commands.Run("QSYS/DLTJOBQ JOBQ(" + field(2) + "/" + field(3) + ")");
    if (call.Store().ProfileExists("QVANTREL"))
        commands.Run("QSYS/DLTUSRPRF USRPRF(QVANTREL)");
    return outcome;
}

// QZKMCKQSYS: the job's own library list loses the user libraries above QSYS.
CommandOutcome CheckLibraryList(ProgramCall& call)
{
    if (call.Count() != 0)
        return call.WrongCount();
    RemoveUserLibrariesAboveQsys(call.Store(), call.Job().libraryList);
    return {};
}

// CHGOBJOWN PARM(library): every object of the library goes to the security officer.
CommandOutcome GiveLibraryToSecurityOfficer(ProgramCall& call)
{
    if (call.Count() != 1)
        return call.WrongCount();
    HostJob& job = call.Job();
    const std::string library = HostBytes::TrimRight(call.Text(0));
    if (library.empty() || library == "QTEMP" || !HostCatalog::LibraryExists(job.db, library))
        return EscapeOutcome("CPF2110", {library});
    for (const HostObjectInfo& object : HostObjectDirectory::List(job, library, "*ALL", "*ALL"))
    {
        if (object.library != library || object.type == "*LIB")
            continue;
        if (!HostObjectDirectory::SetOwner(job, object, "QSECOFR"))
            return EscapeOutcome("CPF2151", {object.name, library, object.type.substr(1)});
        HostObjectDirectory::NoteChanged(call.Store(), library, object.name, HostObjectDirectory::StateType(object));
    }
    return {};
}
} // namespace

void RemoveUserLibrariesAboveQsys(HostStore& store, std::vector<std::string>& libraryList)
{
    const auto keep = HostObjectTable::FindDataArea(store, "QZKMGUI", "QZKMCKQSYS");
    if (keep && !keep->value.empty() && keep->value[0] == '0')
        return;
    const auto qsys = std::find(libraryList.begin(), libraryList.end(), "QSYS");
    libraryList.erase(
        std::remove_if(libraryList.begin(), qsys, [](const std::string& lib) { return lib.rfind('Q', 0) != 0; }), qsys);
}

void RegisterProductPrograms(HostProgramTable& table)
{
    table.AddProgram("QZKMGUI", "QZKMCKQSYS", CheckLibraryList);
    table.AddProgram("QZKMGUI", "CHGOBJOWN", GiveLibraryToSecurityOfficer);
    table.AddProgram("QZKMGUI", "INITJOB2", InitJob2);
    // CALL runs INITJOB; the database server runs QZKMRUNSQ2.
    table.AddProgram("QZKMGUI", "INITJOB", nullptr);
    table.AddProgram("QZKMGUI", "QZKMRUNSQ2", nullptr);
    // The stored procedures' programs the base install makes.
    table.AddProgram("QZKMGUI", "QZKMCRTFM", nullptr);
    table.AddProgram("QZKMGUI", "QZKMRUNSQL", nullptr);
    table.AddProgram("QZKMGUI", "CHKINSTALL", CheckInstall);
    table.AddProgram("QZKMGUI", "QZKMRLSCHK", ProductRelease);
    table.AddProgram("QZKMGUI", "QZKMGETMD", MemberInfo);
    table.AddProgram("QZKMGUI", "QZKMCTIMES", ConvertTime);
    table.AddProgram("QZKMGUI", "QZKMUNINST", Uninstall);
    table.AddServiceProgram("QZKMGUI", "GETLIBDESC");
    table.AddServiceProgram("QZKMGUI", "HEXTOBINT");
    for (const char* function : {"GETRECCNT", "GETCHGDATE", "GETMBRL2"})
        table.AddServiceProgram("QZKMGUI", function);
}
