#include "CommandInterpreter.h"
#include "HostLocks.h"
#include "CommandFaults.h"

#include "HostBytes.h"
#include "HostJobEnvironment.h"
#include "HostCatalog.h"
#include "HostConfiguration.h"
#include "HostCollector.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostMessages.h"
#include "HostObjectDirectory.h"
#include "HostObjectTable.h"
#include "HostProgramTable.h"
#include "HostSaveFiles.h"
#include "HostSql.h"
#include "HostStore.h"
#include "QshInterpreter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace
{
// Libraries every host needs; they are never deleted.
const char* const kSystemLibraries[] = {"QSYS", "QSYS2", "SYSKVD", "QUSRSYS", "QGPL", "QTEMP"};
} // namespace

bool IsSystemLibrary(const std::string& library)
{
    return std::find(std::begin(kSystemLibraries), std::end(kSystemLibraries), library) != std::end(kSystemLibraries);
}

bool IsValidName(const std::string& name)
{
    if (name.empty() || name.size() > 10)
        return false;
    const auto first = static_cast<unsigned char>(name[0]);
    if (!std::isalpha(first) && name[0] != '$' && name[0] != '#' && name[0] != '@')
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '$' && c != '#' && c != '@' && c != '_' && c != '.')
            return false;
    return true;
}

wire::HostMessageRecord Diagnostic(const std::string& id, const std::vector<std::string>& values)
{
    return HostMessages::Make(id, wire::kMessageDiagnostic, values);
}

CommandOutcome Completed(const std::string& id, const std::vector<std::string>& values)
{
    CommandOutcome outcome;
    outcome.messages.push_back(HostMessages::Make(id, wire::kMessageCompletion, values));
    return outcome;
}

CommandOutcome ParameterError(const std::string& id, const std::vector<std::string>& values)
{
    return EscapeOutcome("CPF0006", {}, {Diagnostic(id, values)});
}

CommandOutcome EscapeOutcome(const std::string& id, const std::vector<std::string>& values,
                             std::vector<wire::HostMessageRecord> diagnostics)
{
    CommandOutcome outcome;
    outcome.ok = false;
    outcome.messages = std::move(diagnostics);
    outcome.messages.push_back(HostMessages::Make(id, wire::kMessageEscape, values));
    outcome.messageId = outcome.messages.back().id;
    outcome.text = outcome.messages.back().text;
    return outcome;
}

bool CommandInterpreter::IsHostProgram(const std::string& library, const std::string& program)
{
    return HostProgramTable::Host().Find(library, program, "*PGM") != nullptr;
}

bool CommandInterpreter::IsServerLibraryCommand(const std::string& library, const std::string& name) const
{
    // The server libraries' commands that Run answers.
    static const std::map<std::string, std::set<std::string>> kCommands = {
        {"ROVADEZ",
         {"ENDCSMON", "ADDFTPDFN", "RMVFTPDFN", "CPYCSCOL", "MOVCSCOL", "DLTCSCOL", "CPYQXCOL", "MOVQXCOL", "DLTQXCOL",
          "CPYVKCOL", "MOVVKCOL", "DLTVKCOL"}},
        {"QZKMGV", {"CPYGVCOL", "DLTGVCOL", "STRGVCOL", "ENDGVCOL", "RSMGVCOL"}},
        {"QZKMGUI",
         {"RTVSTKDTA", "ADDZKMUSR", "WCHMEM", "STRZKMSUM", "QRUNSQL", "ADDDIRMON", "RMVDIRMON", "STRDIRMON",
          "ENDDIRMON", "FTPFILE"}},
        {"QZGTOOLS", {"SNDSUPFIL"}},
    };
    const auto commands = kCommands.find(library);
    return commands != kCommands.end() && commands->second.count(name) > 0 &&
           HostCatalog::LibraryExists(m_job.db, library);
}

bool CommandInterpreter::IsKnownObjectType(const std::string& type)
{
    return HostObjectDirectory::IsType(type);
}

bool CommandInterpreter::ObjectInLibrary(const std::string& library, const std::string& name,
                                         const std::string& type) const
{
    if (type == "*PGM" || type == "*SRVPGM")
        return HostProgramTable::Host().Find(m_job, library, name, type) != nullptr;
    if (type == "*FILE")
        return HostCatalog::FindFile(m_job.db, library, name).has_value() ||
               (m_job.store && HostSaveFiles::Exists(*m_job.store, library, name));
    if (type == "*USRSPC" && library == "QTEMP")
        return m_job.userSpaces.count(name) > 0;
    if (type == "*DTAARA")
        return HostObjectTable::FindDataArea(m_job, library, name).has_value();
    // The commands the host runs are the command objects of QSYS; a server library's are
    // there while the library is installed.
    if (type == "*CMD")
        return (library == "QSYS" && HandlerOf(name) != nullptr) || IsServerLibraryCommand(library, name) ||
               LibraryCommandProgram(library, name).has_value();
    if (!m_job.store)
        return false;
    if (type == "*USRPRF")
        return library == "QSYS" && m_job.store->ProfileExists(name);
    // The collector's objects, and the trace data kept as objects (the directory's *PEX ones).
    if (type == "*MGTCOL")
        return HostCollector::FindCollection(*m_job.store, library, name).has_value() ||
               HostObjectDirectory::Find(m_job, library, name, type).has_value();
    if (type == "*JOBD" || type == "*JOBQ" || type == "*OUTQ" || type == "*MODULE" || type == "*USRSPC" ||
        type == "*JRN" || type == "*JRNRCV" || type == "*DTAQ" || type == "*USRIDX" || type == "*MSGF" ||
        type == "*AUTL")
        return HostObjectDirectory::Find(m_job, library, name, type).has_value();
    if (type == "*SBSD")
    {
        const auto subsystems = HostObjectTable::Subsystems(*m_job.store);
        return std::any_of(subsystems.begin(), subsystems.end(),
                           [&](const HostSubsystem& subsystem)
                           { return subsystem.library == library && subsystem.name == name; });
    }
    return false;
}

std::string CommandInterpreter::QualifiedJob(const std::string& text) const
{
    if (text == "*")
        return m_job.Qualified();
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', start))
    {
        parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    parts.push_back(text.substr(start));
    auto padded = [](std::string part, size_t width)
    {
        part.resize(width, ' ');
        return part;
    };
    if (parts.size() == 3)
        return padded(parts[2], 10) + padded(parts[1], 10) + padded(parts[0], 6);
    return {};
}

std::string CommandInterpreter::FindObject(const ClQualifiedName& name, const std::string& type) const
{
    if (type == "*LIB")
    {
        const bool inQsys = name.library == "*LIBL" || name.library == "QSYS";
        return inQsys && HostCatalog::LibraryExists(m_job.db, name.name) ? "QSYS" : std::string();
    }
    std::vector<std::string> libraries;
    if (name.library == "*LIBL" || name.library == "*CURLIB")
        libraries = m_job.libraryList;
    else
        libraries.push_back(name.library);
    for (const std::string& library : libraries)
    {
        if (!HostCatalog::LibraryExists(m_job.db, library) && library != "QTEMP")
            continue;
        if (ObjectInLibrary(library, name.name, type))
            return library;
    }
    return {};
}

CommandInterpreter::Handler CommandInterpreter::HandlerOf(const std::string& name, std::vector<std::string>* all)
{
    static const std::pair<const char*, Handler> kCommands[] = {
        {"CRTLIB", &CommandInterpreter::Crtlib},
        {"DLTLIB", &CommandInterpreter::Dltlib},
        {"CHKOBJ", &CommandInterpreter::Chkobj},
        {"RMVLIBLE", &CommandInterpreter::Rmvlible},
        {"SETASPGRP", &CommandInterpreter::Setaspgrp},
        {"CALL", &CommandInterpreter::Call},
        {"QSH", &CommandInterpreter::Qsh},
        {"STRQSH", &CommandInterpreter::Qsh},
        {"CHGUSRPRF", &CommandInterpreter::Chgusrprf},
        {"ADDENVVAR", &CommandInterpreter::Addenvvar},
        {"RMVENVVAR", &CommandInterpreter::Rmvenvvar},
        {"STRTCPSVR", &CommandInterpreter::Strtcpsvr},
        {"ENDTCPSVR", &CommandInterpreter::Endtcpsvr},
        {"ENDTCPCNN", &CommandInterpreter::Endtcpcnn},
        {"CLROUTQ", &CommandInterpreter::Clroutq},
        {"CLRMSGQ", &CommandInterpreter::Clrmsgq},
        {"DLTPGM", &CommandInterpreter::Dltpgm},
        {"CRTBNDRPG", &CommandInterpreter::Compile},
        {"CRTBNDCL", &CommandInterpreter::Compile},
        {"CRTPGM", &CommandInterpreter::CreateBoundProgram},
        {"CRTSRVPGM", &CommandInterpreter::CreateBoundProgram},
        {"CRTCLPGM", &CommandInterpreter::Compile},
        {"CRTSQLRPGI", &CommandInterpreter::Compile},
        {"CRTPNLGRP", &CommandInterpreter::Compile},
        {"CRTCMD", &CommandInterpreter::Compile},
        {"SNDPGMMSG", &CommandInterpreter::Sndpgmmsg},
        {"SNDMSG", &CommandInterpreter::Sndmsg},
        {"DLTUSRSPC", &CommandInterpreter::Dltusrspc},
        {"DSPJOB", &CommandInterpreter::Dspjob},
        {"PRTJVMJOB", &CommandInterpreter::Prtjvmjob},
        {"DLTSPLF", &CommandInterpreter::Dltsplf},
        {"STRSBS", &CommandInterpreter::Strsbs},
        {"CRTDTAARA", &CommandInterpreter::Crtdtaara},
        {"CHGDTAARA", &CommandInterpreter::Chgdtaara},
        {"DLTDTAARA", &CommandInterpreter::Dltdtaara},
        {"DSPLNK", &CommandInterpreter::Dsplnk},
        {"CRTPF", &CommandInterpreter::Crtpf},
        {"CRTSRCPF", &CommandInterpreter::Crtsrcpf},
        {"CPYSPLF", &CommandInterpreter::Cpysplf},
        {"CPYTOIMPF", &CommandInterpreter::Cpytoimpf},
        {"DLTF", &CommandInterpreter::Dltf},
        {"ADDPFM", &CommandInterpreter::Addpfm},
        {"RMVM", &CommandInterpreter::Rmvm},
        {"RNMM", &CommandInterpreter::Rnmm},
        {"CHGPFM", &CommandInterpreter::Chgpfm},
        {"CHGPF", &CommandInterpreter::Chgpf},
        {"SBMJOB", &CommandInterpreter::Sbmjob},
        {"ENDJOB", &CommandInterpreter::Endjob},
        {"CHGJOB", &CommandInterpreter::Chgjob},
        {"HLDJOBQ", &CommandInterpreter::Hldjobq},
        {"RLSJOBQ", &CommandInterpreter::Rlsjobq},
        {"CLRJOBQ", &CommandInterpreter::Clrjobq},
        {"DLTJOBQ", &CommandInterpreter::Dltjobq},
        {"DLTSBSD", &CommandInterpreter::Dltsbsd},
        {"DLTJOBD", &CommandInterpreter::Dltjobd},
        {"DLTOUTQ", &CommandInterpreter::Dltoutq},
        {"DLTUSRPRF", &CommandInterpreter::Dltusrprf},
        {"DLTMSGQ", &CommandInterpreter::Dltmsgq},
        {"DLYJOB", &CommandInterpreter::Dlyjob},
        {"CRTDUPOBJ", &CommandInterpreter::Crtdupobj},
        {"MOVOBJ", &CommandInterpreter::Movobj},
        {"RNMOBJ", &CommandInterpreter::Rnmobj},
        {"CHGOBJD", &CommandInterpreter::Chgobjd},
        {"GRTOBJAUT", &CommandInterpreter::Grtobjaut},
        {"RVKOBJAUT", &CommandInterpreter::Rvkobjaut},
        {"CHGOBJOWN", &CommandInterpreter::Chgobjown},
        {"CRTSAVF", &CommandInterpreter::Crtsavf},
        {"CLRSAVF", &CommandInterpreter::Clrsavf},
        {"ALCOBJ", &CommandInterpreter::Alcobj},
        {"DLCOBJ", &CommandInterpreter::Dlcobj},
        {"CRTJOBQ", &CommandInterpreter::Crtjobq},
        {"CRTSBSD", &CommandInterpreter::Crtsbsd},
        {"CHGSBSD", &CommandInterpreter::Chgsbsd},
        {"ADDRTGE", &CommandInterpreter::Addrtge},
        {"SAVLIB", &CommandInterpreter::Savlib},
        {"SAVOBJ", &CommandInterpreter::Savobj},
        {"RSTLIB", &CommandInterpreter::Rstlib},
        {"RSTOBJ", &CommandInterpreter::Rstobj},
        {"RUNSQLSTM", &CommandInterpreter::Runsqlstm},
        {"RUNSQL", &CommandInterpreter::Runsql},
        {"ADDJOBSCDE", &CommandInterpreter::Addjobscde},
        {"RMVJOBSCDE", &CommandInterpreter::Rmvjobscde},
        {"CHGJOBSCDE", &CommandInterpreter::Chgjobscde},
        {"OVRDBF", &CommandInterpreter::Ovrdbf},
        {"DLTOVR", &CommandInterpreter::Dltovr},
        {"MKDIR", &CommandInterpreter::Mkdir},
        {"RMVDIR", &CommandInterpreter::Rmvdir},
        {"HLDJOBSCDE", &CommandInterpreter::Hldjobscde},
        {"RLSJOBSCDE", &CommandInterpreter::Rlsjobscde},
        {"CLRLIB", &CommandInterpreter::Clrlib},
        {"CPYLIB", &CommandInterpreter::Cpylib},
        {"RMVLNK", &CommandInterpreter::Rmvlnk},
        {"CPYTOARCF", &CommandInterpreter::Cpytoarcf},
        {"STRPFRCOL", &CommandInterpreter::Strpfrcol},
        {"ENDPFRCOL", &CommandInterpreter::Endpfrcol},
        {"ENDSBS", &CommandInterpreter::Endsbs},
        {"ENDVK", &CommandInterpreter::Endvk},
        {"ENDQX", &CommandInterpreter::Endqx},
        {"ADDQXDFN", &CommandInterpreter::Addqxdfn},
        {"RMVQXDFN", &CommandInterpreter::Rmvqxdfn},
        {"STRQX", &CommandInterpreter::Strqx},
        {"CHGSYSVAL", &CommandInterpreter::Chgsysval},
        {"CRTPFRDTA", &CommandInterpreter::Crtpfrdta},
        {"CPYPFRCOL", &CommandInterpreter::Cpypfrcol},
        {"DLTMGTCOL", &CommandInterpreter::Dltmgtcol},
        {"DLTSRVPGM", &CommandInterpreter::Dltsrvpgm},
        {"DLTMOD", &CommandInterpreter::Dltmod},
        {"DLTPNLGRP", &CommandInterpreter::Dltpnlgrp},
        {"DLTCMD", &CommandInterpreter::Dltcmd},
        {"STRPEX", &CommandInterpreter::Strpex},
        {"ENDPEX", &CommandInterpreter::Endpex},
        {"CRTPEXDTA", &CommandInterpreter::Crtpexdta},
        {"ADDPEXDFN", &CommandInterpreter::Addpexdfn},
        {"RMVPEXDFN", &CommandInterpreter::Rmvpexdfn},
        {"ADDPEXFTR", &CommandInterpreter::Addpexftr},
        {"RMVPEXFTR", &CommandInterpreter::Rmvpexftr},
        {"ADDVKDFN", &CommandInterpreter::Addvkdfn},
        {"RMVVKDFN", &CommandInterpreter::Rmvvkdfn},
        {"STRVK", &CommandInterpreter::Strvk},
        // Object descriptions into an outfile.
        {"DSPOBJD", &CommandInterpreter::Dspobjd},
        // Data queues, user indexes, message files and authorization lists (ViewedObjectCommands.cpp).
        {"DLTDTAQ", &CommandInterpreter::Dltdtaq},
        {"DLTUSRIDX", &CommandInterpreter::Dltusridx},
        {"DLTMSGF", &CommandInterpreter::Dltmsgf},
        {"DLTAUTL", &CommandInterpreter::Dltautl},
        {"DLTJRNRCV", &CommandInterpreter::Dltjrnrcv},
        // A library's type and text (LibraryCommands.cpp).
        {"CHGLIB", &CommandInterpreter::Chglib},
        // A job class's run priority (ClassCommands.cpp).
        {"CHGCLS", &CommandInterpreter::Chgcls},
    };
    for (const auto& [command, handler] : kCommands)
        if (all)
            all->push_back(command);
        else if (name == command)
            return handler;
    return nullptr;
}

bool CommandInterpreter::IsCommand(const std::string& name)
{
    return HandlerOf(name) != nullptr;
}

std::vector<std::string> CommandInterpreter::Commands()
{
    std::vector<std::string> all;
    HandlerOf(std::string(), &all);
    return all;
}

CommandOutcome CommandInterpreter::Run(const std::string& text)
{
    ClCommand command;
    std::string error;
    if (!ParseClCommand(text, command, error))
    {
        HOSTSIM_LOG(Info, "command does not parse: " + error, "CommandInterpreter::Run");
        return EscapeOutcome("CPF0006", {});
    }
    if (m_job.store && CommandFaults::TakeFailure(*m_job.store, command.name))
        return EscapeOutcome("CPF9898", {command.name + " failed as the test asked"});
    // The one command of a server library: there only while that library is installed.
    if (command.library == "ROVADEZ" && command.name == "ENDCSMON" && HostCatalog::LibraryExists(m_job.db, "ROVADEZ"))
        return Endcsmon(command);
    if (command.library == "ROVADEZ" &&
        (command.name == "CPYCSCOL" || command.name == "MOVCSCOL" || command.name == "DLTCSCOL") &&
        HostCatalog::LibraryExists(m_job.db, "ROVADEZ"))
        return ProductCollectionCommand(command);
    if (command.library == "ROVADEZ" &&
        (command.name == "CPYQXCOL" || command.name == "MOVQXCOL" || command.name == "DLTQXCOL") &&
        HostCatalog::LibraryExists(m_job.db, "ROVADEZ"))
        return DiskCollectionCommand(command);
    if (command.library == "QZKMGV" && (command.name == "CPYGVCOL" || command.name == "DLTGVCOL") &&
        HostCatalog::LibraryExists(m_job.db, "QZKMGV"))
        return TraceCollectionCommand(command);
    if (command.library == "QZKMGV" && command.name == "STRGVCOL" && HostCatalog::LibraryExists(m_job.db, "QZKMGV"))
        return TraceCollectorCommand(command);
    if (command.library == "QZKMGV" && (command.name == "ENDGVCOL" || command.name == "RSMGVCOL") &&
        HostCatalog::LibraryExists(m_job.db, "QZKMGV"))
        return TraceCollectorEndCommand(command);
    // The server library's call stack of a trace event; other MODTYPE values are not this branch's.
    if (command.library == "QZKMGUI" && command.name == "RTVSTKDTA" && command.Value("MODTYPE") == "GV" &&
        HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
        return TraceCallStackCommand(command);
    if (command.library == "ROVADEZ" &&
        (command.name == "CPYVKCOL" || command.name == "MOVVKCOL" || command.name == "DLTVKCOL") &&
        HostCatalog::LibraryExists(m_job.db, "ROVADEZ"))
        return JobWaitCollectionCommand(command);
    // The job-wait collection's call stack of a thread; other collections' model types are
    // answered apart.
    if (command.library == "QZKMGUI" && command.name == "RTVSTKDTA" && command.Value("MODTYPE").rfind("VK", 0) == 0 &&
        HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
        return JobWaitStackCommand(command);
    if (command.library == "ROVADEZ" && (command.name == "ADDFTPDFN" || command.name == "RMVFTPDFN") &&
        HostCatalog::LibraryExists(m_job.db, "ROVADEZ"))
        return FtpDefinitionCommand(command);
    if (auto product = RunProductCommand(command))
        return *product;
    // The product's own command: there only while its server library is installed.
    if (command.library == "QZKMGUI" && command.name == "ADDZKMUSR" && HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
        return Addzkmusr(command);
    if (command.library == "QZKMGUI" && command.name == "RUNMYSQL" && HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
        return Runmysql(command);
    if (command.library == "QZKMGUI" && command.name == "QRUNSQL" && HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
        return Qrunsql(command);
    if (command.library == "QZKMGUI" && command.name == "FTPFILE" && HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
        return FtpFileCommand(command);
    if (command.library == "QZGTOOLS" && command.name == "SNDSUPFIL" && HostCatalog::LibraryExists(m_job.db, "QZGTOOLS"))
        return SupportFileCommand(command);
    if (command.library == "QZKMGUI" && command.name == "WCHMEM" && HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
        return Wchmem(command);
    if (command.library == "QZKMGUI" && command.name == "STRZKMSUM" && HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
        return Strzkmsum(command);
    if (command.library == "QZKMGUI" && (command.name == "ADDDIRMON" || command.name == "RMVDIRMON") &&
        HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
        return DirectoryMonitorCommand(command);
    if (command.library == "QZKMGUI" && (command.name == "STRDIRMON" || command.name == "ENDDIRMON") &&
        HostCatalog::LibraryExists(m_job.db, "QZKMGUI"))
        return command.name == "STRDIRMON" ? DirectoryMonitorStart(command) : DirectoryMonitorEnd(command);
    if (!command.library.empty() && command.library != "QSYS" && command.library != "*LIBL")
    {
        if (HostCatalog::LibraryExists(m_job.db, command.library))
            if (const auto program = LibraryCommandProgram(command.library, command.name))
                return RunLibraryCommand(command, *program);
        return ParameterError("CPD0030", {command.name, command.library});
    }
    if (auto refused = RefuseUnappliedKeywords(command); refused && HandlerOf(command.name))
        return *refused;
    if (auto refused = RefuseUnauthorized(command))
        return *refused;
    if (const Handler handler = HandlerOf(command.name))
        return (this->*handler)(command);
    return ParameterError("CPD0030", {command.name, command.library.empty() ? "*LIBL" : command.library});
}

// The ASP a library goes to (a configured number, or *ASPDEV with a configured device)
// and the public and create authorities it is given.
std::optional<CommandOutcome> CommandInterpreter::CrtlibAttributes(const ClCommand& command,
                                                                  std::optional<HostCatalog::LibraryAttributes>& out)
{
    HostCatalog::LibraryAttributes attributes;
    const std::string asp = command.Value("ASP");
    std::string device = command.Value("ASPDEV");
    const std::vector<HostAsp> asps = m_job.store ? HostConfiguration::Asps(*m_job.store) : std::vector<HostAsp>();
    if (asp == "*ASPDEV")
    {
        if (device.empty() || device == "*ASP")
            return ParameterError("CPD0071", {device.empty() ? "*ASP" : device, "ASPDEV"});
        const auto found = std::find_if(asps.begin(), asps.end(), [&](const HostAsp& a) { return a.device == device; });
        if (found == asps.end())
            return EscapeOutcome("CPF9814", {device});
        attributes.asp = found->number;
        attributes.aspDevice = device;
    }
    else
    {
        if (!device.empty() && device != "*ASP")
            return ParameterError("CPD0071", {device, "ASPDEV"});
        const std::string number = asp.empty() ? "1" : asp;
        if (number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos)
            return ParameterError("CPD0071", {number, "ASP"});
        attributes.asp = std::atoi(number.c_str());
        const auto found =
            std::find_if(asps.begin(), asps.end(), [&](const HostAsp& a) { return a.number == attributes.asp; });
        if (attributes.asp != 1 && found == asps.end())
            return ParameterError("CPD0071", {number, "ASP"});
        if (attributes.asp > 32 && found != asps.end())
            attributes.aspDevice = found->device;
    }
    static const std::set<std::string> kAuthorities = {"*CHANGE", "*ALL", "*USE", "*EXCLUDE"};
    const std::string aut = command.Value("AUT");
    if (!aut.empty() && aut != "*LIBCRTAUT" && !kAuthorities.count(aut))
        return ParameterError("CPD0071", {aut, "AUT"});
    const std::string crtaut = command.Value("CRTAUT");
    if (!crtaut.empty() && crtaut != "*SYSVAL" && !kAuthorities.count(crtaut))
        return ParameterError("CPD0071", {crtaut, "CRTAUT"});
    // Objects are audited by the system value: that default is taken, any other value is
    // refused as not applied.
    const std::string auditing = command.Value("CRTOBJAUD");
    if (!auditing.empty() && auditing != "*SYSVAL")
        return ParameterError("CPD0043", {"CRTOBJAUD"});
    // A new library's *LIBCRTAUT is the system's default create authority, *CHANGE.
    if (!aut.empty() && aut != "*LIBCRTAUT")
        attributes.publicAuthority = aut;
    if (!crtaut.empty())
        attributes.createAuthority = crtaut;
    out = attributes;
    return std::nullopt;
}

CommandOutcome CommandInterpreter::Crtlib(const ClCommand& command)
{
    const std::string library = command.Value("LIB", 0);
    if (library.empty())
        return ParameterError("CPD0074", {"LIB"});
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "LIB"});
    if (HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2111", {library});
    std::string type = command.Value("TYPE", 1);
    if (type.empty())
        type = "*PROD";
    if (type != "*PROD" && type != "*TEST")
        return ParameterError("CPD0071", {type, "TYPE"});
    std::optional<HostCatalog::LibraryAttributes> attributes;
    if (auto refused = CrtlibAttributes(command, attributes))
        return *refused;
    std::string failure;
    std::string text = command.Value("TEXT", 3);
    if (text == "*BLANK")
        text.clear();
    if (!HostCatalog::AddLibrary(m_job.db, library, type, text, failure) ||
        !HostCatalog::SetLibraryAttributes(m_job.db, library, *attributes, failure) ||
        !HostSql(m_job.db, "UPDATE hostsim_libraries SET owner = ? WHERE name = ?")
             .Bind(1, HostBytes::TrimRight(m_job.ActingUser()))
             .Bind(2, library)
             .Run())
    {
        HOSTSIM_LOG(Error, "CRTLIB " + library + ": " + failure, "CommandInterpreter::Crtlib");
        return EscapeOutcome("CPF9898", {"Library " + library + " not created"});
    }
    if (m_job.store)
    {
        HostObjectDirectory::NoteCreated(*m_job.store, "QSYS", library, "*LIB");
        // The library's folder of the library file system, as the IFS shows every library.
        std::error_code ignored;
        std::filesystem::create_directories(m_job.store->IfsRoot() + "/QSYS.LIB/" + library + ".LIB", ignored);
    }
    return Completed("CPC2102", {library});
}

void CommandInterpreter::ForgetLibraryObjects(const std::string& library)
{
    if (!m_job.store)
        return;
    // The objects the state file keeps go with their library.
    for (const std::string& saveFile : HostSaveFiles::Names(*m_job.store, library))
        HostSaveFiles::Remove(*m_job.store, library, saveFile);
    m_job.store->WithState(true,
                           [&](sqlite3* db)
                           {
                               for (const char* forget : {"DELETE FROM data_areas WHERE library = ?",
                                                          "DELETE FROM job_descriptions WHERE library = ?",
                                                          "DELETE FROM job_queues WHERE library = ?",
                                                          "DELETE FROM object_attributes WHERE library = ?",
                                                          "DELETE FROM subsystems WHERE library = ?",
                                                          "DELETE FROM output_queues WHERE library = ?",
                                                          "DELETE FROM program_copies WHERE library = ?",
                                                          "DELETE FROM object_authorities WHERE library = ?",
                                                          "DELETE FROM command_objects WHERE library = ?",
                                                          "DELETE FROM subsystem_pools WHERE library = ?",
                                                          "DELETE FROM routing_entries WHERE library = ?"})
                                   HostSql(db, forget).Bind(1, library).Run();
                               return true;
                           });
}

CommandOutcome CommandInterpreter::Dltlib(const ClCommand& command)
{
    const std::string library = command.Value("LIB", 0);
    if (library.empty())
        return ParameterError("CPD0074", {"LIB"});
    if (IsSystemLibrary(library))
        return EscapeOutcome("CPF9898", {"Library " + library + " cannot be deleted"});
    std::string failure;
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});
    if (!HostCatalog::RemoveLibrary(m_job.db, library, failure))
    {
        HOSTSIM_LOG(Error, "DLTLIB " + library + ": " + failure, "CommandInterpreter::Dltlib");
        return EscapeOutcome("CPF9898", {"Library " + library + " not deleted"});
    }
    ForgetLibraryObjects(library);
    if (m_job.store)
    {
        HostLocks::ReleaseObject(*m_job.store, "QSYS", library, "*LIB");
        // Its folder goes once its objects have gone.
        std::error_code ignored;
        std::filesystem::remove(m_job.store->IfsRoot() + "/QSYS.LIB/" + library + ".LIB", ignored);
    }
    return Completed("CPC2194", {library});
}

CommandOutcome CommandInterpreter::Rmvlible(const ClCommand& command)
{
    const std::string library = command.Value("LIB", 0);
    if (library.empty())
        return ParameterError("CPD0074", {"LIB"});
    if (!IsValidName(library))
        return ParameterError("CPD0071", {library, "LIB"});
    // The system part of the list is not the job's to change.
    const auto found = std::find(m_job.libraryList.begin(), m_job.libraryList.end(), library);
    if (found == m_job.libraryList.end() || library == "QSYS" || library == "QSYS2" || library == "QTEMP")
        return EscapeOutcome("CPF2104", {library});
    m_job.libraryList.erase(found);
    return Completed("CPC2197", {library});
}

CommandOutcome CommandInterpreter::Chkobj(const ClCommand& command)
{
    const std::string object = command.Value("OBJ", 0);
    const std::string type = command.Value("OBJTYPE", 1);
    if (object.empty())
        return ParameterError("CPD0074", {"OBJ"});
    if (type.empty())
        return ParameterError("CPD0074", {"OBJTYPE"});
    // User profiles are objects of QSYS too.
    if (!IsKnownObjectType(type) && type != "*USRPRF")
        return ParameterError("CPD0071", {type, "OBJTYPE"});
    const ClQualifiedName name = ParseQualifiedName(object);
    const std::string found = FindObject(name, type);
    const std::string member = command.Value("MBR", 2);
    if (!found.empty() && type == "*FILE" && !member.empty() && member != "*NONE")
    {
        // A physical file's members are its own; a view or an alias has the one member.
        const auto file = HostCatalog::FindFile(m_job.db, found, name.name);
        const bool present =
            file && (file->kind == "TABLE" ? HostMembers::Find(m_job.db, found, file->name, member).has_value()
                                           : member == "*FIRST" || member == file->name ||
                                                 member == HostCatalog::SystemNameOf(m_job.db, found, file->name));
        if (!present)
            return EscapeOutcome("CPF9815", {name.name, found, member});
    }
    if (!found.empty())
        return {};
    if (type != "*LIB" && name.library != "*LIBL" && name.library != "*CURLIB" &&
        !HostCatalog::LibraryExists(m_job.db, name.library))
        return EscapeOutcome("CPF9810", {name.library});
    return EscapeOutcome("CPF9801", {name.name, type == "*LIB" ? "QSYS" : name.library});
}

CommandOutcome CommandInterpreter::Qsh(const ClCommand& command)
{
    const ClValue* value = command.Find("CMD");
    if (!value && !command.positional.empty())
        value = &command.positional.front();
    if (!value || value->elements.empty())
        return ParameterError("CPD0074", {"CMD"});
    std::string line;
    for (const std::string& element : value->elements)
        line += (line.empty() ? "" : " ") + element;
    QshInterpreter shell(m_job.store ? m_job.store->IfsRoot() : std::string(), m_job.environment);
    const QshOutcome outcome = m_job.store ? shell.Run(line) : QshOutcome{1, "no file system"};
    if (outcome.exitStatus == 0)
        return Completed("QSH0005", {"0"});
    HOSTSIM_LOG(Info, "QSH command failed: " + outcome.error, "CommandInterpreter::Qsh");
    return EscapeOutcome("QSH0005", {std::to_string(outcome.exitStatus)}, {Diagnostic("QSH0010", {outcome.error})});
}

CommandOutcome CommandInterpreter::Sndpgmmsg(const ClCommand& command)
{
    std::string type = command.Value("MSGTYPE");
    if (type.empty())
        type = "*INFO";
    static const std::map<std::string, uint8_t> kTypes = {{"*INFO", wire::kMessageInformational},
                                                          {"*COMP", wire::kMessageCompletion},
                                                          {"*DIAG", wire::kMessageDiagnostic},
                                                          {"*ESCAPE", wire::kMessageEscape}};
    const auto kind = kTypes.find(type);
    if (kind == kTypes.end())
        return ParameterError("CPD0071", {type, "MSGTYPE"});
    const std::string text = command.Value("MSG", 0);
    std::string id = command.Value("MSGID");
    const std::string data = command.Value("MSGDTA");
    // A text of its own, or a message of the host's one message file.
    if (!text.empty() && !id.empty())
        return ParameterError("CPD0071", {id, "MSGID"});
    if (text.empty() && id.empty())
        return ParameterError("CPD0074", {"MSGID"});
    const std::string file = command.Value("MSGF");
    if (!file.empty())
    {
        const ClQualifiedName name = ParseQualifiedName(file);
        if (name.name != "QCPFMSG" || (name.library != "*LIBL" && name.library != "QSYS"))
            return EscapeOutcome("CPF2407", {name.name, name.library});
    }
    // An escape message is one of the file's: a text of its own goes as CPF9898.
    const std::string sent = !text.empty() ? (kind->second == wire::kMessageEscape ? "CPF9898" : "CPF9897") : id;
    if (!HostMessages::Find(sent))
        return EscapeOutcome("CPF2419", {sent, "QCPFMSG   QSYS"});
    const std::string values = text.empty() ? data : text;
    // Named a queue or a user: the message goes on that queue, with its text from the file.
    const std::string toUser = command.Value("TOUSR");
    const std::string toQueue = command.Value("TOMSGQ");
    if (!toUser.empty() || !toQueue.empty())
    {
        if (kind->second == wire::kMessageEscape)
            return ParameterError("CPD0071", {type, "MSGTYPE"});
        const HostMessageDefinition* definition = HostMessages::Find(sent);
        QueuedMessage message;
        message.id = text.empty() ? id : std::string();
        message.severity = text.empty() ? definition->severity : 0;
        message.text = text.empty() ? HostMessages::Make(sent, kind->second, {values}).text : text;
        message.type = type == "*COMP" ? "COMPLETION" : type == "*DIAG" ? "DIAGNOSTIC" : "INFORMATIONAL";
        if (text.empty())
        {
            message.help = HostMessages::Help(*definition);
            message.messageFile = "QCPFMSG";
            message.messageFileLibrary = "QSYS";
        }
        message.fromProgram = "QCMD";
        return PutOnMessageQueue(message, toUser, toQueue);
    }
    if (kind->second == wire::kMessageEscape)
        return EscapeOutcome(sent, {values});
    CommandOutcome outcome;
    outcome.messages.push_back(HostMessages::Make(sent, kind->second, {values}));
    return outcome;
}

CommandOutcome CommandInterpreter::Dltusrspc(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("USRSPC", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"USRSPC"});
    const bool searched = name.library == "*LIBL" || name.library == "*CURLIB";
    if (!searched && name.library != "QTEMP" && !HostCatalog::LibraryExists(m_job.db, name.library))
        return EscapeOutcome("CPF2110", {name.library});
    const std::string library = (searched || name.library == "QTEMP") && m_job.userSpaces.count(name.name)
                                    ? std::string("QTEMP")
                                    : FindObject(name, "*USRSPC");
    if (library == "QTEMP" && m_job.userSpaces.erase(name.name) > 0)
        return Completed("CPC2191", {name.name, "QTEMP", "USRSPC"});
    // Outside QTEMP: a space of its own, else a PEX session's in QUSRSYS.
    const bool deleted = !library.empty() && library != "QTEMP" && m_job.store &&
                         m_job.store->WithState(true,
                                                [&](sqlite3* db)
                                                {
                                                    HostSql(db, "DELETE FROM user_spaces WHERE library = ? AND name = ?")
                                                        .Bind(1, library)
                                                        .Bind(2, name.name)
                                                        .Run();
                                                    if (HostSqlChanged(db))
                                                        return true;
                                                    HostSql(db, "UPDATE pex_sessions SET has_space = 0 WHERE name = ? "
                                                                "AND has_space = 1 AND ? = 'QUSRSYS'")
                                                        .Bind(1, name.name)
                                                        .Bind(2, library)
                                                        .Run();
                                                    return HostSqlChanged(db);
                                                });
    if (!deleted)
        return EscapeOutcome("CPF2105", {name.name, name.library, "USRSPC"});
    return Completed("CPC2191", {name.name, library, "USRSPC"});
}

CommandOutcome CommandInterpreter::Dspjob(const ClCommand& command)
{
    const std::string text = command.Value("JOB", 0);
    const std::string qualified = QualifiedJob(text.empty() ? "*" : text);
    if (qualified.empty())
        return ParameterError("CPD0071", {text, "JOB"});
    std::string output = command.Value("OUTPUT", 1);
    if (output.empty())
        output = "*";
    if (output != "*" && output != "*PRINT")
        return ParameterError("CPD0071", {output, "OUTPUT"});
    std::string option = command.Value("OPTION", 2);
    if (option.empty())
        option = "*SELECT";
    static const std::set<std::string> kOptions = {"*SELECT", "*ALL", "*STSA", "*DFNA", "*SPLF", "*LIBL", "*ENVVAR"};
    if (!kOptions.count(option))
        return ParameterError("CPD0071", {option, "OPTION"});
    std::string name, user, number;
    const auto record = m_job.store && HostJobTable::SplitQualified(qualified, name, user, number)
                            ? HostJobTable::Find(*m_job.store, name, user, number)
                            : std::nullopt;
    if (!record)
        return EscapeOutcome("CPF1070", {text});
    // A job without a display station prints what it would show: QPDSPJOB of the job
    // that runs the command, with the sections OPTION selects (*SELECT: all of them).
    const bool all = option == "*SELECT" || option == "*ALL";
    std::string listing = "Display Job\n Job: " + name + "  User: " + user + "  Number: " + number + "\n";
    if (all || option == "*STSA")
        listing += " Status of job . . . . . : " + record->status + "\n Entered system . . . . : " + record->entered +
                   "\n Current user profile . : " +
                   HostBytes::TrimRight(record->currentUser.empty() ? user : record->currentUser) + "\n";
    if (all || option == "*DFNA")
        listing += " Job type . . . . . . . : " + record->type + "\n Subsystem  . . . . . . : " +
                   HostBytes::TrimRight(record->subsystem) + "\n Coded character set  . : " +
                   std::to_string(record->ccsid) + "\n";
    if (all || option == "*SPLF")
    {
        listing += " Spooled files:\n";
        for (const HostSpooledFile& file : HostJobTable::SpooledFiles(*m_job.store, qualified, "", "", "", ""))
            listing += "  " + file.file + "  " + std::to_string(file.number) + "  " + file.outputQueueLibrary + "/" +
                       file.outputQueue + "\n";
    }
    if ((all || option == "*LIBL") && qualified == m_job.Qualified())
    {
        listing += " Library list:\n";
        for (const std::string& library : m_job.libraryList)
            listing += "  " + library + "\n";
    }
    if (option == "*ENVVAR")
    {
        // The running job's own variables are its session's; another job's are the host's record.
        std::vector<HostEnvironmentVariable> variables;
        if (qualified == m_job.Qualified())
            for (const auto& [variable, value] : m_job.environment)
                variables.push_back({variable, value, m_job.ccsid});
        else
            variables = HostJobEnvironment::Variables(*m_job.store, name, user, number);
        listing = HostJobEnvironment::Listing(name, user, number, variables);
    }
    if (!PrintJobListing("QPDSPJOB", listing))
        return EscapeOutcome("CPF9898", {"Job " + name + " not displayed"});
    return {};
}

bool CommandInterpreter::PrintJobListing(const std::string& file, const std::string& data)
{
    HostSpooledFile printed;
    HostJobTable::SplitQualified(m_job.Qualified(), printed.jobName, printed.jobUser, printed.jobNumber);
    printed.owner = HostBytes::TrimRight(m_job.ActingUser());
    printed.file = file;
    printed.number =
        static_cast<int>(HostJobTable::SpooledFiles(*m_job.store, m_job.Qualified(), "", "", "", "").size()) + 1;
    printed.created = HostJobTable::NowText();
    printed.data = data;
    return HostJobTable::AddSpooledFile(*m_job.store, printed);
}

CommandOutcome CommandInterpreter::Strsbs(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("SBSD", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"SBSD"});
    const std::string library = FindObject(name, "*SBSD");
    if (library.empty() || !m_job.store)
        return EscapeOutcome("CPF9801", {name.name, name.library});
    for (const HostSubsystem& subsystem : HostObjectTable::Subsystems(*m_job.store))
        if (subsystem.library == library && subsystem.name == name.name && subsystem.active)
            return EscapeOutcome("CPF1010", {name.name});
    HostObjectTable::SetSubsystemActive(*m_job.store, library, name.name, true);
    return Completed("CPC1133", {name.name, library});
}

CommandOutcome CommandInterpreter::Crtdtaara(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("DTAARA", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"DTAARA"});
    if (!IsValidName(name.name))
        return ParameterError("CPD0071", {name.name, "DTAARA"});
    const std::string library = name.library == "*LIBL" || name.library == "*CURLIB" ? "QGPL" : name.library;
    if ((library != "QTEMP" && !HostCatalog::LibraryExists(m_job.db, library)) || !m_job.store)
        return EscapeOutcome("CPF9810", {library});
    HostDataArea area;
    area.library = library;
    area.name = name.name;
    area.type = command.Value("TYPE", 1);
    if (area.type != "*CHAR" && area.type != "*DEC" && area.type != "*LGL")
        return ParameterError("CPD0071", {area.type, "TYPE"});
    const ClValue* length = command.Find("LEN");
    area.length = area.type == "*LGL" ? 1 : area.type == "*DEC" ? 15 : 32;
    if (length && !length->elements.empty())
        area.length = std::atoi(length->elements[0].c_str());
    if (length && length->elements.size() > 1)
        area.decimals = std::atoi(length->elements[1].c_str());
    if (area.length < 1 || area.length > (area.type == "*DEC" ? 24 : 2000) || area.decimals < 0 ||
        area.decimals > area.length)
        return ParameterError("CPD0071", {std::to_string(area.length), "LEN"});
    area.value = command.Value("VALUE");
    if (area.type == "*DEC" && area.value.empty())
        area.value = "0";
    area.text = command.Value("TEXT");
    if (!HostObjectTable::CreateDataArea(m_job, area))
        return EscapeOutcome("CPF1023", {area.name, library});
    // QTEMP's objects end with the job: the object directory keeps none of them.
    if (library == "QTEMP")
        return Completed("CPC0904", {area.name, library});
    if (!HostBytes::TrimRight(m_job.ActingUser()).empty())
        HostObjectDirectory::SetOwner(m_job, {library, area.name, "*DTAARA", "", "", area.text},
                                      HostBytes::TrimRight(m_job.ActingUser()));
    HostObjectDirectory::NoteCreated(*m_job.store, library, area.name, "*DTAARA");
    return Completed("CPC0904", {area.name, library});
}

CommandOutcome CommandInterpreter::Chgdtaara(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("DTAARA", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"DTAARA"});
    const std::string library = FindObject(name, "*DTAARA");
    const auto area =
        library.empty() || !m_job.store ? std::nullopt : HostObjectTable::FindDataArea(m_job, library, name.name);
    if (!area)
        return EscapeOutcome("CPF1015", {name.name, name.library});
    const std::string value = command.Value("VALUE", 1);
    if (area->type == "*DEC" && (value.empty() || value.find_first_not_of("-.0123456789") != std::string::npos))
        return EscapeOutcome("CPF1062", {value});
    if (area->type == "*LGL" && value != "0" && value != "1")
        return EscapeOutcome("CPF1062", {value});
    if (area->type == "*CHAR" && static_cast<int>(value.size()) > area->length)
        return EscapeOutcome("CPF1062", {value});
    HostObjectTable::ChangeDataArea(m_job, library, name.name, value);
    if (library != "QTEMP")
        HostObjectDirectory::NoteChanged(*m_job.store, library, name.name, "*DTAARA");
    return {};
}

CommandOutcome CommandInterpreter::Dltdtaara(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("DTAARA", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"DTAARA"});
    const std::string library = FindObject(name, "*DTAARA");
    if (library.empty() || !m_job.store || !HostObjectTable::DeleteDataArea(m_job, library, name.name))
        return EscapeOutcome("CPF2105", {name.name, name.library, "DTAARA"});
    return Completed("CPC2191", {name.name, library, "DTAARA"});
}
