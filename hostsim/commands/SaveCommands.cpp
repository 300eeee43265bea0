// Save files and the commands that save into and restore from them: CRTSAVF, CLRSAVF,
// SAVLIB, SAVOBJ, RSTLIB and RSTOBJ.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostConfiguration.h"
#include "HostLog.h"
#include "HostObjectDirectory.h"
#include "HostSaveFiles.h"
#include "HostStore.h"

#include <sstream>

namespace
{
// A TGTRLS the host can save for: *CURRENT, *PRV, its own release or the two before it.
bool IsTargetRelease(const std::string& target, const std::string& hostRelease)
{
    static const char* const kReleases[] = {"V6R1M0", "V7R1M0", "V7R2M0", "V7R3M0",
                                            "V7R4M0", "V7R5M0", "V7R6M0"};
    if (target.empty() || target == "*CURRENT" || target == "*PRV")
        return true;
    const auto position = [](const std::string& release)
    {
        for (size_t i = 0; i < std::size(kReleases); ++i)
            if (release == kReleases[i])
                return static_cast<int>(i);
        return -1;
    };
    const int host = position(hostRelease);
    const int wanted = position(target);
    return host >= 0 && wanted >= 0 && wanted <= host && wanted >= host - 2;
}

std::vector<std::string> Elements(const ClCommand& command, const std::string& keyword, int position)
{
    const ClValue* value = command.Find(keyword);
    if (!value && position >= 0 && static_cast<size_t>(position) < command.positional.size())
        value = &command.positional[static_cast<size_t>(position)];
    return value ? value->elements : std::vector<std::string>{};
}

// FILEMBR((file (member ...)) ...): the members to save of each file.
bool FileMembers(const ClCommand& command, std::vector<std::pair<std::string, std::vector<std::string>>>& members)
{
    for (std::string group : Elements(command, "FILEMBR", -1))
    {
        if (group.size() < 2 || group.front() != '(' || group.back() != ')')
            return false;
        group = group.substr(1, group.size() - 2);
        const size_t open = group.find('(');
        const size_t close = group.rfind(')');
        std::istringstream head(group.substr(0, open));
        std::string file;
        head >> file;
        if (file.empty() || open == std::string::npos || close == std::string::npos || close < open)
            return false;
        std::vector<std::string> names;
        std::istringstream list(group.substr(open + 1, close - open - 1));
        for (std::string name; list >> name;)
            names.push_back(name);
        if (names.empty())
            return false;
        members.emplace_back(file, names);
    }
    return true;
}

// RSTASP and RSTASPDEV: the ASP of a library the restore creates; the saved one when
// neither names one. A pool or device the host does not have is refused.
std::optional<std::string> RestoreAsp(const ClCommand& command, const std::vector<HostAsp>& asps,
                                      std::optional<HostCatalog::LibraryAttributes>& attributes, std::string& value)
{
    const std::string number = command.Value("RSTASP");
    const std::string device = command.Value("RSTASPDEV");
    if (!device.empty() && device != "*SAVASPDEV")
    {
        const auto found = std::find_if(asps.begin(), asps.end(), [&](const HostAsp& a) { return a.device == device; });
        if (found == asps.end())
        {
            value = device;
            return "CPF9814";
        }
        attributes = HostCatalog::LibraryAttributes{};
        attributes->asp = found->number;
        attributes->aspDevice = device;
        return std::nullopt;
    }
    if (number.empty() || number == "*SAVASP")
        return std::nullopt;
    const bool digits = number.size() <= 3 && number.find_first_not_of("0123456789") == std::string::npos;
    const int asp = digits ? std::atoi(number.c_str()) : -1;
    const auto found = std::find_if(asps.begin(), asps.end(), [&](const HostAsp& a) { return a.number == asp; });
    if (asp != 1 && found == asps.end())
    {
        value = number;
        return "CPD0071";
    }
    attributes = HostCatalog::LibraryAttributes{};
    attributes->asp = asp;
    return std::nullopt;
}
} // namespace

std::optional<CommandOutcome> CommandInterpreter::SaveFileOf(const ClCommand& command, const std::string& keyword,
                                                             int position, ClQualifiedName& found)
{
    const std::string text = command.Value(keyword, position);
    if (text.empty())
        return ParameterError("CPD0074", {keyword});
    const ClQualifiedName name = ParseQualifiedName(text);
    if (!IsValidName(name.name))
        return ParameterError("CPD0071", {text, keyword});
    std::vector<std::string> libraries;
    if (name.library == "*LIBL" || name.library == "*CURLIB")
        libraries = m_job.libraryList;
    else
        libraries.push_back(name.library);
    for (const std::string& library : libraries)
    {
        if (m_job.store && HostSaveFiles::Exists(*m_job.store, library, name.name))
        {
            found = {library, name.name};
            return std::nullopt;
        }
        if (HostCatalog::FindFile(m_job.db, library, name.name))
            return EscapeOutcome("CPF3793", {name.name, library});
    }
    return EscapeOutcome("CPF9812", {name.name, name.library});
}

CommandOutcome CommandInterpreter::Crtsavf(const ClCommand& command)
{
    const ClQualifiedName name = ParseQualifiedName(command.Value("FILE", 0));
    if (name.name.empty())
        return ParameterError("CPD0074", {"FILE"});
    if (!IsValidName(name.name))
        return ParameterError("CPD0071", {name.name, "FILE"});
    const std::string library = name.library == "*LIBL" || name.library == "*CURLIB" ? "QGPL" : name.library;
    // Every job has its QTEMP.
    if ((library != "QTEMP" && !HostCatalog::LibraryExists(m_job.db, library)) || !m_job.store)
        return EscapeOutcome("CPF7302", {name.name, library}, {Diagnostic("CPF9810", {library})});
    if (HostCatalog::FindFile(m_job.db, library, name.name) ||
        !HostSaveFiles::Create(*m_job.store, library, name.name, command.Value("TEXT")))
        return EscapeOutcome("CPF5813", {name.name, library});
    HostObjectDirectory::SetOwner(m_job, {library, name.name, "*FILE", "SAVF", "", ""},
                                  HostBytes::TrimRight(m_job.ActingUser()));
    return Completed("CPC7301", {name.name, library});
}

CommandOutcome CommandInterpreter::Clrsavf(const ClCommand& command)
{
    ClQualifiedName file;
    if (auto refused = SaveFileOf(command, "FILE", 0, file))
        return *refused;
    HostSaveFiles::Clear(*m_job.store, file.library, file.name);
    return Completed("CPC3720", {file.name, file.library});
}

CommandOutcome CommandInterpreter::Save(const ClCommand& command, bool wholeLibrary)
{
    HostSaveRequest request;
    request.command = wholeLibrary ? "SAVLIB" : "SAVOBJ";
    request.library = wholeLibrary ? command.Value("LIB", 0) : command.Value("LIB", 1);
    if (!wholeLibrary)
    {
        request.objects = Elements(command, "OBJ", 0);
        if (request.objects.empty())
            return ParameterError("CPD0074", {"OBJ"});
        request.types = Elements(command, "OBJTYPE", -1);
        if (request.types.empty())
            request.types = {"*ALL"};
        for (const std::string& type : request.types)
            if (type != "*ALL" && !IsKnownObjectType(type))
                return ParameterError("CPD0071", {type, "OBJTYPE"});
        if (!FileMembers(command, request.members))
            return ParameterError("CPD0071", {command.Find("FILEMBR")->raw, "FILEMBR"});
    }
    if (request.library.empty())
        return ParameterError("CPD0074", {"LIB"});
    const std::string device = command.Value("DEV");
    if (device.empty())
        return ParameterError("CPD0074", {"DEV"});
    if (device != "*SAVF")
        return ParameterError("CPD0071", {device, "DEV"});
    const std::string compression = command.Value("DTACPR");
    if (!compression.empty() && compression != "*NO" && compression != "*YES" && compression != "*DEV" &&
        compression != "*LOW" && compression != "*MEDIUM" && compression != "*HIGH")
        return ParameterError("CPD0071", {compression, "DTACPR"});
    request.compressed = !compression.empty() && compression != "*NO" && compression != "*DEV";
    request.targetRelease = command.Value("TGTRLS");
    if (command.Find("TGTRLS") && !IsTargetRelease(request.targetRelease, m_job.store->Release()))
        return ParameterError("CPD0071", {request.targetRelease, "TGTRLS"});
    const std::string clear = command.Value("CLEAR");
    if (!clear.empty() && clear != "*NONE" && clear != "*ALL" && clear != "*AFTER" && clear != "*REPLACE")
        return ParameterError("CPD0071", {clear, "CLEAR"});
    ClQualifiedName file;
    if (auto refused = SaveFileOf(command, "SAVF", -1, file))
        return *refused;
    if (!HostCatalog::LibraryExists(m_job.db, request.library))
        return EscapeOutcome("CPF3781", {request.library});
    // A save file that holds a save is written over only when the command says so.
    if (!HostSaveFiles::IsEmpty(*m_job.store, file.library, file.name) && (clear.empty() || clear == "*NONE"))
        return EscapeOutcome("CPF3782", {file.name, file.library});
    std::string error;
    const int saved = HostSaveFiles::Save(m_job, request, file.library, file.name, error);
    if (saved < 0)
    {
        HOSTSIM_LOG(Error, request.command + " " + request.library + ": " + error, "CommandInterpreter::Save");
        return EscapeOutcome(error.empty() ? "CPF3782" : error, {file.name, file.library});
    }
    if (saved == 0 && !wholeLibrary)
        return EscapeOutcome("CPF3770", {request.library});
    return Completed("CPC3722", {std::to_string(saved), request.library});
}

CommandOutcome CommandInterpreter::Savlib(const ClCommand& command)
{
    return Save(command, true);
}

CommandOutcome CommandInterpreter::Savobj(const ClCommand& command)
{
    return Save(command, false);
}

CommandOutcome CommandInterpreter::Restore(const ClCommand& command, bool wholeLibrary)
{
    HostRestoreRequest request;
    request.savedLibrary = wholeLibrary ? command.Value("SAVLIB", 0) : command.Value("SAVLIB", 1);
    if (!wholeLibrary)
    {
        request.objects = Elements(command, "OBJ", 0);
        if (request.objects.empty())
            return ParameterError("CPD0074", {"OBJ"});
        request.types = Elements(command, "OBJTYPE", -1);
        if (request.types.empty())
            request.types = {"*ALL"};
        for (const std::string& type : request.types)
            if (type != "*ALL" && !IsKnownObjectType(type))
                return ParameterError("CPD0071", {type, "OBJTYPE"});
    }
    if (request.savedLibrary.empty())
        return ParameterError("CPD0074", {"SAVLIB"});
    const std::string device = command.Value("DEV", wholeLibrary ? 1 : 2);
    if (device.empty())
        return ParameterError("CPD0074", {"DEV"});
    if (device != "*SAVF")
        return ParameterError("CPD0071", {device, "DEV"});
    const std::string option = command.Value("MBROPT");
    if (!option.empty() && option != "*MATCH" && option != "*ALL" && option != "*NEW" && option != "*OLD")
        return ParameterError("CPD0071", {option, "MBROPT"});
    if (!option.empty())
        request.memberOption = option;
    const std::string differences = command.Value("ALWOBJDIF");
    if (!differences.empty() && differences != "*NONE" && differences != "*ALL" && differences != "*FILELVL" &&
        differences != "*OWNER" && differences != "*COMPATIBLE" && differences != "*AUTL" && differences != "*PGP")
        return ParameterError("CPD0071", {differences, "ALWOBJDIF"});
    request.toLibrary = command.Value("RSTLIB");
    if (request.toLibrary == "*SAVLIB")
        request.toLibrary.clear();
    if (!request.toLibrary.empty() && !IsValidName(request.toLibrary))
        return ParameterError("CPD0071", {request.toLibrary, "RSTLIB"});
    if (IsSystemLibrary(request.toLibrary.empty() ? request.savedLibrary : request.toLibrary) &&
        (request.toLibrary.empty() ? request.savedLibrary : request.toLibrary) == "QSYS")
        return EscapeOutcome("CPF2182", {"QSYS"});
    std::optional<HostCatalog::LibraryAttributes> asp;
    std::string aspValue;
    const std::vector<HostAsp> asps = m_job.store ? HostConfiguration::Asps(*m_job.store) : std::vector<HostAsp>();
    if (const auto refused = RestoreAsp(command, asps, asp, aspValue))
        return *refused == "CPF9814" ? EscapeOutcome(*refused, {aspValue})
                                     : ParameterError(*refused, {aspValue, command.Find("RSTASP") ? "RSTASP" : "RSTASPDEV"});
    ClQualifiedName file;
    if (auto refused = SaveFileOf(command, "SAVF", -1, file))
        return *refused;
    const auto content = HostSaveFiles::Read(*m_job.store, file.library, file.name);
    if (!content)
        return EscapeOutcome("CPF3743", {file.name, file.library},
                             {Diagnostic("CPF3707", {file.name, file.library})});
    std::string messageId;
    std::vector<std::string> values;
    const std::string into = request.toLibrary.empty() ? request.savedLibrary : request.toLibrary;
    const bool newLibrary = !HostCatalog::LibraryExists(m_job.db, into);
    const int restored = HostSaveFiles::Restore(m_job, *content, request, messageId, values);
    if (restored < 0)
        return EscapeOutcome(messageId, values);
    std::string error;
    if (newLibrary && asp && !HostCatalog::SetLibraryAttributes(m_job.db, into, *asp, error))
        HOSTSIM_LOG(Error, "RST " + into + ": " + error, "CommandInterpreter::Restore");
    if (restored == 0)
        return EscapeOutcome("CPF3770", {request.savedLibrary});
    const std::string library = request.toLibrary.empty() ? request.savedLibrary : request.toLibrary;
    return Completed("CPC3703", {std::to_string(restored), request.savedLibrary, library});
}

CommandOutcome CommandInterpreter::Rstlib(const ClCommand& command)
{
    return Restore(command, true);
}

CommandOutcome CommandInterpreter::Rstobj(const ClCommand& command)
{
    return Restore(command, false);
}
