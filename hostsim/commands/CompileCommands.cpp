// The compilers the host has: each makes its object from a source member of the source type
// it reads. A C or C++ compiler is not installed (its commands are not found).
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostIlePrograms.h"
#include "HostJob.h"
#include "HostMembers.h"
#include "HostObjectDirectory.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"

#include <algorithm>
#include <vector>

namespace
{
struct Compiler
{
    const char* command;
    const char* objectKeyword;
    std::vector<std::string> sourceTypes;
    const char* objectType; // the OBJTYPE keyword may choose *MODULE instead
    const char* failure;
    const char* created;
};

const Compiler kCompilers[] = {
    {"CRTBNDRPG", "PGM", {"RPGLE"}, "*PGM", "RNS9310", "CPC5D0B"},
    {"CRTBNDCL", "PGM", {"CLLE"}, "*PGM", "CPF0C33", "CPC5D0B"},
    {"CRTCLPGM", "PGM", {"CLP"}, "*PGM", "CPF0C33", "CPC5D0B"},
    {"CRTSQLRPGI", "OBJ", {"SQLRPGLE"}, "*PGM", "RNS9310", "CPC5D0B"},
    {"CRTPNLGRP", "PNLGRP", {"PNLGRP"}, "*PNLGRP", "CPF0C33", "CPC6601"},
    {"CRTCMD", "CMD", {"CMD"}, "*CMD", "CPF0C33", "CPC0202"},
};

const Compiler* CompilerOf(const std::string& command)
{
    const auto found = std::find_if(std::begin(kCompilers), std::end(kCompilers),
                                    [&](const Compiler& c) { return command == c.command; });
    return found == std::end(kCompilers) ? nullptr : &*found;
}
} // namespace

namespace
{
// The lines of a source member in sequence order.
std::vector<std::string> SourceLines(sqlite3* db, const HostMember& member)
{
    std::vector<std::string> lines;
    HostSql rows(db, ("SELECT SRCDTA FROM " + member.SqliteName() + " ORDER BY SRCSEQ").c_str());
    while (rows.Step())
        lines.push_back(rows.Text(0));
    return lines;
}
} // namespace

// What the host keeps of an ILE program a bound compiler made: one module named after the
// program, bound into it, with the procedures of its source. CRTCLPGM's programs are OPM
// and bind no modules; a program made again forgets what it had. A module CRTSQLRPGI makes
// keeps its procedures for the binder.
bool CommandInterpreter::RecordIleProgram(const std::string& command, const std::string& library,
                                          const std::string& name, const std::string& type,
                                          const HostMember& member, const std::string& sourceType)
{
    std::string error;
    // A module the SQL precompiler made: its procedures from the source, for the binder.
    if (type == "*MODULE" && command == "CRTSQLRPGI")
        return HostIlePrograms::ForgetProcedures(m_job.db, library, name, error) &&
               HostIlePrograms::Describe(m_job.db, library, name, "*MODULE", {sourceType, member.text}, error) &&
               HostIlePrograms::AddProcedures(
                   m_job.db, library, name,
                   HostIlePrograms::ProceduresInSource(name, sourceType, SourceLines(m_job.db, member)), error);
    if (type != "*PGM" || !HostIlePrograms::Forget(m_job.db, library, name, type, error))
        return type != "*PGM";
    if (command != "CRTBNDCL" && command != "CRTBNDRPG" && command != "CRTSQLRPGI")
        return true;
    HostIlePrograms::Description description;
    description.attribute = command == "CRTBNDCL" ? std::string("CLLE") : sourceType;
    description.text = member.text;
    std::vector<HostIlePrograms::BoundModule> modules(1);
    modules[0].module = name;
    modules[0].library = library;
    const std::vector<HostIlePrograms::Procedure> procedures =
        HostIlePrograms::ProceduresInSource(name, sourceType, SourceLines(m_job.db, member));
    return HostIlePrograms::Describe(m_job.db, library, name, "*PGM", description, error) &&
           HostIlePrograms::Bind(m_job.db, library, name, "*PGM", modules, error) &&
           HostIlePrograms::Describe(m_job.db, library, name, "*MODULE", description, error) &&
           HostIlePrograms::AddProcedures(m_job.db, library, name, procedures, error);
}

CommandOutcome CommandInterpreter::Compile(const ClCommand& command)
{
    const Compiler* compiler = CompilerOf(command.name);
    if (!compiler)
        return ParameterError("CPD0030", {command.name, "QSYS"});
    const ClQualifiedName object = ParseQualifiedName(command.Value(compiler->objectKeyword, 0));
    const std::string sourceText = command.Value("SRCFILE");
    const ClQualifiedName source = ParseQualifiedName(sourceText);
    if (object.name.empty())
        return ParameterError("CPD0074", {compiler->objectKeyword});
    if (!IsValidName(object.name))
        return ParameterError("CPD0071", {object.name, compiler->objectKeyword});
    if (source.name.empty())
        return ParameterError("CPD0074", {"SRCFILE"});
    std::string type = compiler->objectType;
    const std::string chosen = command.Value("OBJTYPE");
    if (!chosen.empty() && std::string(compiler->command) == "CRTSQLRPGI")
    {
        if (chosen != "*PGM" && chosen != "*MODULE")
            return ParameterError("CPD0071", {chosen, "OBJTYPE"});
        type = chosen;
    }
    const std::string replace = command.Value("REPLACE");
    if (!replace.empty() && replace != "*YES" && replace != "*NO")
        return ParameterError("CPD0071", {replace, "REPLACE"});
    const std::string library = object.library == "*CURLIB" || object.library == "*LIBL" ? "QGPL" : object.library;
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF9810", {library});
    const std::string sourceLibrary =
        source.library == "*LIBL" || source.library == "*CURLIB" ? "QGPL" : source.library;
    if (!HostCatalog::FindFile(m_job.db, sourceLibrary, source.name))
        return EscapeOutcome("CPF9812", {source.name, sourceLibrary});
    std::string memberName = command.Value("SRCMBR");
    if (memberName.empty() || memberName == "*PGM" || memberName == "*OBJ" || memberName == "*CMD" ||
        memberName == "*PNLGRP")
        memberName = object.name;
    const auto member = HostMembers::Find(m_job.db, sourceLibrary, source.name, memberName);
    if (!member)
        return EscapeOutcome("CPF9815", {source.name, sourceLibrary, memberName});
    const std::string sourceType = HostMembers::SourceType(m_job.db, *member);
    const std::string typeText = type.substr(1);
    if (std::find(compiler->sourceTypes.begin(), compiler->sourceTypes.end(), sourceType) ==
        compiler->sourceTypes.end())
        return EscapeOutcome(compiler->failure,
                             std::string(compiler->failure) == "RNS9310"
                                 ? std::vector<std::string>{"40"}
                                 : std::vector<std::string>{object.name, library},
                             {Diagnostic("CPD0071", {sourceType.empty() ? "*NONE" : sourceType, "SRCTYPE"})});
    if (replace == "*NO" && HostObjectDirectory::Find(m_job, library, object.name, type))
        return EscapeOutcome("CPF2112", {object.name, library, typeText});

    if (!MakeProgramObject(library, object.name, type, "*PGM", {sourceLibrary, source.name, member->name}))
        return EscapeOutcome(compiler->failure, {object.name, library});
    if (library != "QTEMP" && !RecordIleProgram(compiler->command, library, object.name, type, *member, sourceType))
        return EscapeOutcome(compiler->failure, {object.name, library});
    return Completed(type == "*MODULE" ? "CPC5D07" : compiler->created, {object.name, library});
}

bool CommandInterpreter::MakeProgramObject(const std::string& library, const std::string& name, const std::string& type,
                                           const std::string& copyOf, const ProgramSource& source)
{
    // The object is a copy of a program the host has, as every program of this host is.
    const auto& entries = HostProgramTable::Host().Entries();
    const auto from = std::find_if(entries.begin(), entries.end(),
                                   [&](const HostProgramEntry& e) { return e.type == copyOf; });
    if (from == entries.end() || !m_job.store)
        return false;
    const int64_t now = HostClock::Now(*m_job.store).toSecsSinceEpoch();
    if (library == "QTEMP")
    {
        auto& copies = m_job.qtempPrograms;
        copies.erase(std::remove_if(copies.begin(), copies.end(), [&](const HostProgramCopy& copy)
                                    { return copy.name == name && copy.type == type; }),
                     copies.end());
        copies.push_back({library, name, type, from->library, from->name, now});
        return true;
    }
    const bool made = m_job.store->WithState(true,
                                             [&](sqlite3* db)
                                             {
                                                 // The object remembers the member it was made from.
                                                 return HostSql(db, "INSERT OR REPLACE INTO program_copies(library, "
                                                                    "name, type, from_library, from_name, created, "
                                                                    "source_library, source_file, source_member) "
                                                                    "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                                     .Bind(1, library)
                                                     .Bind(2, name)
                                                     .Bind(3, type)
                                                     .Bind(4, from->library)
                                                     .Bind(5, from->name)
                                                     .Bind(6, now)
                                                     .Bind(7, source.library)
                                                     .Bind(8, source.file)
                                                     .Bind(9, source.member)
                                                     .Run();
                                             });
    if (made)
        HostObjectDirectory::SetOwner(m_job, {library, name, type, "", "", ""},
                                      HostBytes::TrimRight(m_job.ActingUser()));
    return made;
}
