// Commands over the job's user and its host: CHGUSRPRF of the home directory and the special
// authorities, the job's
// environment variables (ADDENVVAR, RMVENVVAR) and the TCP/IP servers the host can start
// and end (STRTCPSVR, ENDTCPSVR of *SSHD).
#include "AsciiText.h"
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostMessages.h"
#include "HostObjectDirectory.h"
#include "HostProfiles.h"
#include "HostSql.h"
#include "HostStore.h"

#include <algorithm>
#include <optional>

namespace
{
// The servers whose state the host keeps.
const char* const kTcpServers[] = {"*SSHD"};
// The special authorities a profile can be given.
const char* const kSpecialAuthorities[] = {"*ALLOBJ", "*AUDIT",  "*IOSYSCFG", "*JOBCTL",
                                           "*SAVSYS", "*SECADM", "*SERVICE",  "*SPLCTL"};

// A parameter's one value; false when it holds several elements.
bool SingleValue(const ClCommand& command, const char* keyword, int position, std::string& value)
{
    const ClValue* found = command.Find(keyword);
    if (!found && position >= 0 && static_cast<size_t>(position) < command.positional.size())
        found = &command.positional[static_cast<size_t>(position)];
    if (!found || found->elements.empty())
    {
        value.clear();
        return true;
    }
    value = found->elements.front();
    return found->elements.size() == 1;
}

bool JobLevel(const ClCommand& command, std::optional<CommandOutcome>& refused)
{
    const std::string level = command.Value("LEVEL");
    if (level.empty() || level == "*JOB")
        return true;
    // System-level variables are not the server job's to change.
    refused = ParameterError("CPD0071", {level, "LEVEL"});
    return false;
}
} // namespace

CommandOutcome CommandInterpreter::Chgusrprf(const ClCommand& command)
{
    const std::string profile = command.Value("USRPRF", 0);
    if (profile.empty())
        return ParameterError("CPD0074", {"USRPRF"});
    if (!m_job.store || !m_job.store->ProfileExists(profile))
        return EscapeOutcome("CPF2204", {profile});
    // Changing a profile takes security administrator authority.
    if (!HostProfiles::HasSpecialAuthority(*m_job.store, m_job.ActingUser(), "*SECADM"))
        return EscapeOutcome("CPF2217", {profile});
    for (const auto& [keyword, value] : command.keywords)
        if (keyword != "USRPRF" && keyword != "HOMEDIR" && keyword != "SPCAUT")
        {
            // The host keeps no other attribute of a profile.
            HOSTSIM_LOG(Info, "CHGUSRPRF " + keyword + " is not kept", "CommandInterpreter::Chgusrprf");
            return ParameterError("CPD0043", {keyword});
        }
    if (command.positional.size() > 1)
        return ParameterError("CPD0043", {command.positional[1].First()});
    std::string home;
    if (!SingleValue(command, "HOMEDIR", -1, home))
        return ParameterError("CPD0071", {command.Find("HOMEDIR")->raw, "HOMEDIR"});
    // The special authorities replace the profile's: *NONE alone, else a list of known ones,
    // each of which the changing user must hold himself to give it.
    std::optional<std::vector<std::string>> special;
    if (const ClValue* value = command.Find("SPCAUT"))
    {
        special.emplace();
        for (const std::string& element : value->elements)
        {
            const std::string authority = AsciiUpper(element);
            if (authority == "*NONE" && value->elements.size() == 1)
                continue;
            if (std::find(std::begin(kSpecialAuthorities), std::end(kSpecialAuthorities), authority) ==
                std::end(kSpecialAuthorities))
                return ParameterError("CPD0071", {element, "SPCAUT"});
            if (!HostProfiles::HasSpecialAuthority(*m_job.store, m_job.ActingUser(), authority))
                return EscapeOutcome("CPF2217", {profile});
            special->push_back(authority);
        }
        if (value->elements.empty())
            return ParameterError("CPD0071", {value->raw, "SPCAUT"});
    }
    if (command.Find("HOMEDIR"))
    {
        if (home.empty() || (home != "*USRPRF" && home.front() != '/'))
            return ParameterError("CPD0071", {home, "HOMEDIR"});
        if (!HostProfiles::SetHomeDirectory(*m_job.store, profile, home))
            return EscapeOutcome("CPF2204", {profile});
    }
    if (special && !HostProfiles::SetSpecialAuthorities(*m_job.store, profile, *special))
        return EscapeOutcome("CPF2204", {profile});
    return Completed("CPC2207", {profile});
}

// DLTUSRPRF of a profile that owns nothing and runs no job; the profile's private authorities
// and function usage go with it. Deleting a profile takes security administrator authority.
CommandOutcome CommandInterpreter::Dltusrprf(const ClCommand& command)
{
    const std::string profile = command.Value("USRPRF", 0);
    if (profile.empty())
        return ParameterError("CPD0074", {"USRPRF"});
    if (!IsValidName(profile))
        return ParameterError("CPD0071", {profile, "USRPRF"});
    if (!m_job.store || !m_job.store->ProfileExists(profile))
        return EscapeOutcome("CPF2204", {profile});
    if (!HostProfiles::HasSpecialAuthority(*m_job.store, m_job.ActingUser(), "*SECADM"))
        return EscapeOutcome("CPF2217", {profile});
    for (const HostJobRecord& job : HostJobTable::List(*m_job.store))
        if (job.status == "*ACTIVE" && (job.user == profile || job.currentUser == profile))
            return EscapeOutcome("CPF2225", {profile});
    for (const HostObjectInfo& object : HostObjectDirectory::List(m_job, "*ALL", "*ALL", "*ALL"))
        if (object.owner == profile)
            return EscapeOutcome("CPF2214", {profile});
    const bool deleted = m_job.store->WithState(
        true,
        [&](sqlite3* db)
        {
            return HostSql(db, "DELETE FROM object_authorities WHERE user = ?").Bind(1, profile).Run() &&
                   HostSql(db, "DELETE FROM function_usage WHERE user = ?").Bind(1, profile).Run() &&
                   HostSql(db, "DELETE FROM user_profiles WHERE name = ?").Bind(1, profile).Run();
        });
    if (!deleted)
        return EscapeOutcome("CPF2204", {profile});
    return Completed("CPC2191", {profile, "QSYS", "USRPRF"});
}

CommandOutcome CommandInterpreter::Addenvvar(const ClCommand& command)
{
    std::string name;
    std::string value;
    if (!SingleValue(command, "ENVVAR", 0, name))
        return ParameterError("CPD0071", {command.Find("ENVVAR") ? command.Find("ENVVAR")->raw : name, "ENVVAR"});
    if (name.empty())
        return ParameterError("CPD0074", {"ENVVAR"});
    if (name.find('=') != std::string::npos)
        return ParameterError("CPD0071", {name, "ENVVAR"});
    if (!SingleValue(command, "VALUE", 1, value))
        return ParameterError("CPD0071", {command.Find("VALUE") ? command.Find("VALUE")->raw : value, "VALUE"});
    if (value == "*NULL")
        value.clear();
    const std::string replace = command.Value("REPLACE");
    if (!replace.empty() && replace != "*YES" && replace != "*NO")
        return ParameterError("CPD0071", {replace, "REPLACE"});
    if (command.Value("LEVEL") == "*SYS")
        return SystemEnvironmentVariable(name, &value, replace == "*YES");
    std::optional<CommandOutcome> refused;
    if (!JobLevel(command, refused))
        return *refused;
    if (m_job.environment.count(name) && replace != "*YES")
        return EscapeOutcome("CPFA980", {name});
    m_job.environment[name] = value;
    return {};
}

CommandOutcome CommandInterpreter::Rmvenvvar(const ClCommand& command)
{
    std::string name;
    if (!SingleValue(command, "ENVVAR", 0, name) || name.empty())
        return ParameterError("CPD0074", {"ENVVAR"});
    if (command.Value("LEVEL") == "*SYS")
        return SystemEnvironmentVariable(name, nullptr, false);
    std::optional<CommandOutcome> refused;
    if (!JobLevel(command, refused))
        return *refused;
    if (m_job.environment.erase(name) == 0)
        return EscapeOutcome("CPFA981", {name});
    return {};
}

CommandOutcome CommandInterpreter::Strtcpsvr(const ClCommand& command)
{
    return TcpServer(command, true);
}

CommandOutcome CommandInterpreter::Endtcpsvr(const ClCommand& command)
{
    return TcpServer(command, false);
}

CommandOutcome CommandInterpreter::TcpServer(const ClCommand& command, bool start)
{
    const std::string server = command.Value("SERVER", 0);
    if (server.empty())
        return ParameterError("CPD0074", {"SERVER"});
    if (std::find(std::begin(kTcpServers), std::end(kTcpServers), server) == std::end(kTcpServers))
        return ParameterError("CPD0071", {server, "SERVER"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"TCP/IP servers are not available"});
    const std::string user = HostBytes::TrimRight(m_job.ActingUser());
    if (!HostProfiles::HasSpecialAuthority(*m_job.store, user, "*IOSYSCFG"))
        return EscapeOutcome("CPF9898", {"User " + user + " needs *IOSYSCFG special authority to " +
                                         (start ? "start" : "end") + " TCP/IP servers"});
    const std::string name = server.substr(1);
    bool active = false;
    const bool ran = m_job.store->WithState(true,
                                            [&](sqlite3* db)
                                            {
                                                HostSql row(db, "SELECT active FROM tcp_servers WHERE name = ?");
                                                row.Bind(1, server);
                                                active = row.Step() && row.Int(0) != 0;
                                                if (active == start)
                                                    return true;
                                                return HostSql(db, "INSERT OR REPLACE INTO tcp_servers(name, active) "
                                                                   "VALUES(?, ?)")
                                                    .Bind(1, server)
                                                    .Bind(2, start ? 1 : 0)
                                                    .Run();
                                            });
    if (!ran)
    {
        HOSTSIM_LOG(Error, "the state of " + server + " cannot be stored", "CommandInterpreter::TcpServer");
        return EscapeOutcome("CPF9898", {name + " server state not changed"});
    }
    if (active == start)
        return Completed(start ? "TCP1A14" : "TCP1A15", {name});
    return Completed(start ? "TCP1A0F" : "TCP1A1F", {name});
}

// ADDZKMUSR: the profile may use the product's collector functions, commands and files
// from now on; granting them takes security administrator authority, as changing a
// profile does.
CommandOutcome CommandInterpreter::Addzkmusr(const ClCommand& command)
{
    for (const auto& [keyword, value] : command.keywords)
        if (keyword != "USERNAME")
            return ParameterError("CPD0043", {keyword});
    const std::string profile = command.Value("USERNAME", 0);
    if (profile.empty())
        return ParameterError("CPD0074", {"USERNAME"});
    if (!m_job.store || !m_job.store->ProfileExists(profile))
        return EscapeOutcome("CPF2204", {profile});
    if (!HostProfiles::HasSpecialAuthority(*m_job.store, m_job.ActingUser(), "*SECADM"))
        return EscapeOutcome("CPF2217", {profile});
    const bool granted = m_job.store->WithState(
        true, [&](sqlite3* db) { return HostProfiles::GrantCollectorAuthorities(db, profile); });
    // Exclusions counted before the grant do not hold after it.
    m_job.store->Exclusions() = -1;
    if (!granted)
    {
        HOSTSIM_LOG(Error, "the collector authorities of " + profile + " cannot be stored",
                    "CommandInterpreter::Addzkmusr");
        return EscapeOutcome("CPF9898", {"Authorities not granted to user " + profile});
    }
    return Completed("CPC2207", {profile});
}

// System-level environment variables: kept with the host's state, changed only by a user
// with *ALLOBJ special authority. A null value removes the variable.
CommandOutcome CommandInterpreter::SystemEnvironmentVariable(const std::string& name, const std::string* value,
                                                             bool replace)
{
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Environment variable " + name + " not changed"});
    HostStore& store = *m_job.store;
    if (!HostProfiles::HasSpecialAuthority(store, m_job.ActingUser(), "*ALLOBJ"))
        return EscapeOutcome("CPF9898", {"Not authorized to change system-level environment variable " + name});
    const std::string key = SystemEnvironmentKey(name);
    const bool exists = !store.SystemValue(key).empty();
    if (!value)
    {
        if (!exists)
            return EscapeOutcome("CPFA981", {name});
        store.SetSystemValue(key, std::string());
        return {};
    }
    if (exists && !replace)
        return EscapeOutcome("CPFA980", {name});
    // The stored text keeps a mark so that an empty value still counts as set.
    if (!store.SetSystemValue(key, "=" + *value))
        return EscapeOutcome("CPF9898", {"Environment variable " + name + " not changed"});
    return {};
}

std::string SystemEnvironmentKey(const std::string& name)
{
    return "ENVVAR " + name;
}

std::optional<std::string> SystemEnvironmentValue(HostStore& store, const std::string& name)
{
    const std::string stored = store.SystemValue(SystemEnvironmentKey(name));
    if (stored.empty())
        return std::nullopt;
    return stored.substr(1);
}
