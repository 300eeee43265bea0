// The disk mapping's host side: a profile's home directory (QSYRUSRI USRI0300) and the
// server library's correlation program, whose preparation runs check the user's home and
// the OpenSSH product and look for the system managers this host knows: the lines of
// /QIBM/UserData/Vantrel/SystemManagers, "host,type,address,port,host key pin,user". The
// user's key pair is made in the IFS home (ssh-keygen); a manager whose host key matches
// its pin is connected, and one that takes the user's key over OpenSSH lets the run go on.
#include "HostBytes.h"
#include "HostJob.h"
#include "HostProfiles.h"
#include "HostProgramTable.h"
#include "HostSoftware.h"
#include "HostStore.h"
#include "ProgramCall.h"
#include "QshInterpreter.h"

#include <cctype>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
// USRI0300: the offset and length of the home directory's path structure.
constexpr size_t kHomeOffsetField = 600;
constexpr size_t kHomeLengthField = 604;
constexpr size_t kHomeStructure = 640;
// In the structure: the path's length in bytes at 16, its UCS-2 characters from 32.
constexpr size_t kPathLength = 16;
constexpr size_t kPathStart = 32;

// Return codes of the correlation program.
constexpr int32_t kHomeMissing = 101;
constexpr int32_t kSyntax = 1001;
constexpr int32_t kHomeNotDirectory = 1002;
constexpr int32_t kHomeNotCreated = 1003;
constexpr int32_t kQkvdNotCreated = 1004;
constexpr int32_t kVantrelNotCreated = 1005;
constexpr int32_t kKeyNotTaken = 102;
constexpr int32_t kSshNotMade = 1006;
constexpr int32_t kNoOpenSsh = 1007;
constexpr int32_t kKeyPairNotMade = 1008;
constexpr int32_t kNoManager = 1009;
constexpr int32_t kNoHomeInProfile = 10002;

std::string CurrentUser(HostJob& job)
{
    return HostBytes::TrimRight(job.currentUser.empty() ? job.user : job.currentUser);
}

CommandOutcome RetrieveUserInformation(ProgramCall& call)
{
    // Receiver, length, format, user, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, call.Text(2), {"USRI0300"}))
        return *refused;
    std::string user = call.Text(3);
    if (user == "*CURRENT")
        user = CurrentUser(call.Job());
    const std::string home = HostProfiles::HomeDirectory(call.Store(), user);
    if (home.empty())
        return call.Error(errorCode, "CPF2204", {user});
    std::string record(kHomeStructure + kPathStart + home.size() * 2, '\0');
    HostBytes::PutInt32(record, 0, static_cast<int32_t>(record.size()));
    HostBytes::PutInt32(record, 4, static_cast<int32_t>(record.size()));
    HostBytes::PutText(record, 8, 10, user);
    HostBytes::PutInt32(record, kHomeOffsetField, static_cast<int32_t>(kHomeStructure));
    HostBytes::PutInt32(record, kHomeLengthField, static_cast<int32_t>(kPathStart + home.size() * 2));
    HostBytes::PutInt32(record, kHomeStructure, 1200);
    HostBytes::PutInt32(record, kHomeStructure + kPathLength, static_cast<int32_t>(home.size() * 2));
    for (size_t i = 0; i < home.size(); ++i)
        record[kHomeStructure + kPathStart + i * 2 + 1] = home[i];
    call.Return(0, record, length, false);
    return {};
}

// The words of the parameter text, each in apostrophes; false for any other text.
bool SplitQuotedWords(const std::string& text, std::vector<std::string>& words)
{
    size_t at = 0;
    while (at < text.size())
    {
        if (text[at] == ' ')
        {
            ++at;
            continue;
        }
        if (text[at] != '\'')
            return false;
        const size_t end = text.find('\'', at + 1);
        if (end == std::string::npos)
            return false;
        words.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return !words.empty();
}

// One preparation run's report, written where the user's home is.
class CorrelationReport
{
public:
    void Add(const std::string& line) { m_text += line + "\n"; }
    void Write(const std::string& localHome) const
    {
        std::ofstream(localHome + "/vantrel-diskmapping.txt", std::ios::trunc) << m_text;
    }

private:
    std::string m_text;
};

constexpr const char* kManagersFile = "/QIBM/UserData/Vantrel/SystemManagers";
constexpr const char* kManagersHeading = "Host name,Type,Status,Default user\n";

struct SystemManager
{
    std::string host;
    std::string type;
    std::string address;
    std::string port;
    std::string pin;
    std::string user;
};

bool IsPlainWord(const std::string& word)
{
    if (word.empty() || word[0] == '-')
        return false;
    for (const char c : word)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-' && c != ':' &&
            c != '+' && c != '/' && c != '=')
            return false;
    return true;
}

// The managers this host knows; a line with a field that is no plain word is left out.
std::vector<SystemManager> KnownManagers(const std::string& ifsRoot)
{
    std::vector<SystemManager> managers;
    std::string local;
    std::string error;
    if (!QshInterpreter(ifsRoot).LocalPath(kManagersFile, local, error))
        return managers;
    std::ifstream in(local);
    std::string line;
    while (std::getline(in, line))
    {
        std::vector<std::string> fields;
        std::stringstream split(line);
        std::string field;
        while (std::getline(split, field, ','))
            fields.push_back(HostBytes::TrimRight(field));
        if (fields.size() != 6)
            continue;
        bool plain = true;
        for (const std::string& value : fields)
            plain = plain && IsPlainWord(value);
        if (plain)
            managers.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return managers;
}

// Runs the tool without a shell; its exit status (-1 when it could not run), its output
// and errors together.
int RunTool(const std::vector<std::string>& arguments, std::string& output)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<std::string> copies = arguments;
    std::vector<char*> list;
    for (std::string& argument : copies)
        list.push_back(argument.data());
    list.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, list[0], &actions, nullptr, list.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0)
    {
        close(pipeEnds[0]);
        return -1;
    }
    char buffer[4096];
    for (;;)
    {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output.append(buffer, static_cast<size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The manager's host key, scanned and kept in the known-hosts file when it matches the pin.
bool PinHostKey(const SystemManager& manager, const std::string& knownHosts, const std::string& scratch)
{
    std::string scanned;
    if (RunTool({"ssh-keyscan", "-T", "5", "-p", manager.port, manager.address}, scanned) != 0)
        return false;
    std::stringstream lines(scanned);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::ofstream(scratch, std::ios::trunc) << line << "\n";
        std::string fingerprint;
        if (RunTool({"ssh-keygen", "-l", "-E", "sha256", "-f", scratch}, fingerprint) != 0)
            continue;
        std::stringstream words(fingerprint);
        std::string bits;
        std::string hash;
        words >> bits >> hash;
        if (hash == manager.pin)
        {
            std::ofstream(knownHosts, std::ios::trunc) << line << "\n";
            std::filesystem::remove(scratch);
            return true;
        }
    }
    std::filesystem::remove(scratch);
    return false;
}

// Whether the manager takes the user's key for its user: one listing over OpenSSH.
bool SignsOn(const SystemManager& manager, const std::string& user, const std::string& key,
             const std::string& knownHosts, std::string& answer)
{
    return RunTool({"ssh", "-F", "/dev/null", "-T", "-i", key, "-p", manager.port, "-o", "BatchMode=yes", "-o",
                    "IdentitiesOnly=yes", "-o", "PasswordAuthentication=no", "-o", "UserKnownHostsFile=" + knownHosts,
                    "-o", "GlobalKnownHostsFile=/dev/null", "-o", "StrictHostKeyChecking=yes", "-o",
                    "ConnectTimeout=10", "-o", "ServerAliveInterval=5", "-o", "ServerAliveCountMax=2", "-l", user,
                    manager.address, "lssyscfg -r sys -F name"},
                   answer) == 0;
}

int32_t Prepare(ProgramCall& call, const std::vector<std::string>& words)
{
    size_t at = 0;
    const bool verbose = at < words.size() && words[at] == "verbose";
    if (verbose)
        ++at;
    if (at >= words.size() || words[at] != "prep")
        return kSyntax;
    ++at;
    bool makeHome = false;
    std::string managerHost;
    std::string managerUser;
    if (at < words.size() && words[at] == "mkdir")
    {
        makeHome = true;
        ++at;
    }
    else if (at < words.size() && words[at] == "login")
    {
        if (at + 2 >= words.size())
            return kSyntax;
        managerUser = words[at + 1];
        managerHost = words[at + 2];
        at += 3;
    }
    // The mapping table, LIBRARY/QAZKMCORR_NAME, ends the text.
    if (at + 1 != words.size() || words[at].find("/QAZKMCORR_") == std::string::npos)
        return kSyntax;

    const std::string user = CurrentUser(call.Job());
    const std::string home = HostProfiles::HomeDirectory(call.Store(), user);
    if (home.empty())
        return kNoHomeInProfile;
    std::string localHome;
    std::string error;
    if (!QshInterpreter(call.Store().IfsRoot()).LocalPath(home, localHome, error))
        return kHomeNotDirectory;
    std::error_code failed;
    if (!std::filesystem::exists(localHome, failed))
    {
        if (!makeHome)
            return kHomeMissing;
        if (!std::filesystem::create_directories(localHome, failed))
            return kHomeNotCreated;
    }
    if (!std::filesystem::is_directory(localHome, failed))
        return kHomeNotDirectory;
    CorrelationReport report;
    report.Add("Disk mapping preparation for user " + user + ", table " + words[at]);
    if (verbose)
        report.Add("Home directory: " + home);
    std::filesystem::create_directory(localHome + "/QKVD", failed);
    if (!std::filesystem::is_directory(localHome + "/QKVD", failed))
        return kQkvdNotCreated;
    std::filesystem::create_directory(localHome + "/QKVD/Vantrel", failed);
    if (!std::filesystem::is_directory(localHome + "/QKVD/Vantrel", failed))
        return kVantrelNotCreated;
    const auto ssh = HostSoftware::FindProduct(call.Job().db, "4163NB3", "", "0001", "*CODE");
    if (!ssh || ssh->loadState != "90")
    {
        report.Add("OpenSSH (4163NB3 option 1) is not installed.");
        report.Write(localHome);
        return kNoOpenSsh;
    }
    const std::vector<SystemManager> managers = KnownManagers(call.Store().IfsRoot());
    const std::string listFile = localHome + "/QKVD/Vantrel/SysMgrs";
    if (!managers.empty())
    {
        const std::string ssh = localHome + "/.ssh";
        std::filesystem::create_directory(ssh, failed);
        if (!std::filesystem::is_directory(ssh, failed))
            return kSshNotMade;
        std::filesystem::permissions(ssh, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     failed);
        const std::string key = ssh + "/id_rsa";
        if (!std::filesystem::exists(key + ".pub", failed))
        {
            std::string made;
            std::filesystem::remove(key, failed);
            if (RunTool({"ssh-keygen", "-q", "-t", "rsa", "-b", "2048", "-N", "", "-C", user + "@halvos", "-f", key},
                        made) != 0 ||
                !std::filesystem::exists(key + ".pub", failed))
            {
                report.Add("The key pair could not be made: " + made);
                report.Write(localHome);
                return kKeyPairNotMade;
            }
        }
        std::string list = kManagersHeading;
        bool connected = false;
        bool taken = false;
        for (const SystemManager& manager : managers)
        {
            const std::string knownHosts = localHome + "/QKVD/Vantrel/" + manager.host + ".known";
            const bool reached = PinHostKey(manager, knownHosts, knownHosts + ".scan");
            list += manager.host + "," + manager.type + "," + (reached ? "Connected" : "Not connected") + "," +
                    manager.user + "\n";
            if (!reached)
            {
                report.Add("System manager " + manager.host + " cannot be reached or its host key is not the pinned one.");
                continue;
            }
            connected = true;
            if (!managerHost.empty() && managerHost != manager.host)
                continue;
            std::string answer;
            const std::string signon = managerHost.empty() ? manager.user : managerUser;
            if (SignsOn(manager, signon, key, knownHosts, answer))
            {
                taken = true;
                report.Add("System manager " + manager.host + " takes the key of " + signon + ".");
            }
            else
                report.Add("System manager " + manager.host + " does not take the key of " + signon + ": " + answer);
        }
        std::ofstream(listFile, std::ios::trunc) << list;
        report.Write(localHome);
        if (!connected)
            return kNoManager;
        return taken ? 0 : kKeyNotTaken;
    }
    // This host knows no system manager: the list holds its heading only.
    std::ofstream(listFile, std::ios::trunc) << kManagersHeading;
    report.Add(managerHost.empty() ? std::string("No system manager is known to this host.")
                                   : "System manager " + managerHost + " is not known to this host.");
    report.Write(localHome);
    return kNoManager;
}

CommandOutcome CorrelateDisks(ProgramCall& call)
{
    // Return code (input-output), parameter text ended by a zero byte.
    if (call.Count() != 2)
        return call.WrongCount();
    std::string text = call.Text(1);
    if (const size_t end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    std::vector<std::string> words;
    const int32_t rc = SplitQuotedWords(text, words) ? Prepare(call, words) : kSyntax;
    if (call.Bytes(0).size() >= 4)
        HostBytes::PutInt32(call.Bytes(0), 0, rc);
    return {};
}
} // namespace

void RegisterDiskMappingPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QSYRUSRI", RetrieveUserInformation);
    table.AddProgram("QZKMGUI", "QZKMESCORR", CorrelateDisks);
}
