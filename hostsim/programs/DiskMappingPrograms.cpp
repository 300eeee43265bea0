// The disk mapping's host side: a profile's home directory (QSYRUSRI USRI0300) and the
// server library's correlation program, whose preparation runs check the user's home and
// the OpenSSH product and look for the system managers this host knows: the lines of
// /QIBM/UserData/Vantrel/SystemManagers, "host,type,address,port,host key pin,user". The
// user's key pair is made in the IFS home (ssh-keygen); a manager whose host key matches
// its pin is connected, and one that takes the user's key over OpenSSH lets the run go on.
// The batch run (QZKMESRUNC) reads the managers' Pellor servers (lsmap, lspv) and fills the
// mapping table with this host's disk units matched to their virtual disks by serial, its
// progress in a permanent user space of QZKMGUI.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostJob.h"
#include "HostObjectTable.h"
#include "HostProfiles.h"
#include "HostProgramTable.h"
#include "HostSoftware.h"
#include "HostStore.h"
#include "HostUserSpaces.h"
#include "JobDatabaseParts.h"
#include "ProgramCall.h"
#include "QshInterpreter.h"
#include "StorageCatalog.h"

#include <cctype>
#include <map>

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
             const std::string& knownHosts, std::string& answer, const std::string& command = "lssyscfg -r sys -F name")
{
    return RunTool({"ssh", "-F", "/dev/null", "-T", "-i", key, "-p", manager.port, "-o", "BatchMode=yes", "-o",
                    "IdentitiesOnly=yes", "-o", "PasswordAuthentication=no", "-o", "UserKnownHostsFile=" + knownHosts,
                    "-o", "GlobalKnownHostsFile=/dev/null", "-o", "StrictHostKeyChecking=yes", "-o",
                    "ConnectTimeout=10", "-o", "ServerAliveInterval=5", "-o", "ServerAliveCountMax=2", "-l", user,
                    manager.address, command},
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
// The batch run's progress space: a text, the phase at 10, total and done counts at 12 and 16.
constexpr char kPhaseInitializing = 0x10;
constexpr char kPhaseRows = 0x20;
constexpr char kPhaseTable = 0x30;
constexpr char kPhaseComplete = static_cast<char>(0xFF);
constexpr size_t kSpaceSize = 64;

void Progress(const std::string& space, char phase, int32_t total, int32_t done)
{
    std::string bytes(10, ' ');
    bytes.replace(0, 8, "DISKMAP ");
    bytes += phase;
    bytes += '\0';
    bytes.append(8, '\0');
    HostBytes::PutInt32(bytes, 12, total);
    HostBytes::PutInt32(bytes, 16, done);
    HostUserSpaces::WritePermanent("QZKMGUI", space, 0, bytes);
}

struct MappedDisk
{
    std::string pellor;
    std::string disk;
    std::string pvid;
    std::string udid;
    std::string location;
};

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> words;
    std::stringstream split(line);
    for (std::string word; split >> word;)
        words.push_back(word);
    return words;
}

// The virtual disks a Pellor serves: lsmap's backing devices with lspv's ids.
std::vector<MappedDisk> ParsePellorDisks(const std::string& pellor, const std::string& maps, const std::string& volumes)
{
    std::map<std::string, std::vector<std::string>> byName;
    std::stringstream lines(volumes);
    for (std::string line; std::getline(lines, line);)
        if (const std::vector<std::string> words = Fields(line); words.size() >= 4 && words[0] != "NAME")
            byName[words[0]] = words;
    std::vector<MappedDisk> disks;
    std::stringstream blocks(maps);
    MappedDisk current;
    for (std::string line; std::getline(blocks, line);)
    {
        const std::vector<std::string> words = Fields(line);
        if (line.rfind("Backing device", 0) == 0 && words.size() == 3)
            current.disk = words[2];
        else if (line.rfind("Physloc", 0) == 0 && words.size() == 2 && !current.disk.empty())
        {
            current.location = words[1];
            const auto volume = byName.find(current.disk);
            if (volume != byName.end())
            {
                current.pellor = pellor;
                current.pvid = volume->second[1];
                current.udid = volume->second.back();
                disks.push_back(current);
            }
            current = {};
        }
    }
    return disks;
}

// The disk mapping's batch run: the preparation's words with the progress space, the
// system managers' Pellor servers asked for their virtual disks, and the mapping table
// rebuilt with a row for each of this host's disk units that one of them serves.
CommandOutcome RunCorrelation(ProgramCall& call)
{
    // Inner call (300), user space (20), table (128), library (10).
    if (call.Count() != 4)
        return call.WrongCount();
    const std::string inner = call.Text(0);
    const std::string qualifiedSpace = call.Text(1, 0, 20);
    const std::string table = HostBytes::TrimRight(call.Text(2));
    const std::string library = HostBytes::TrimRight(call.Text(3));
    const std::string space = HostBytes::TrimRight(qualifiedSpace.substr(0, 10));
    const size_t open = inner.find("PARM(");
    const size_t close = inner.rfind(')');
    std::vector<std::string> words;
    if (open == std::string::npos || close == std::string::npos || close < open ||
        !SplitQuotedWords(inner.substr(open + 5, close - open - 5), words))
        return EscapeOutcome("CPF9898", {"Incorrect syntax specified on the call of the program."});
    size_t at = words[0] == "verbose" ? 1 : 0;
    if (words.size() < at + 3 || words[at] != "usrspc" || HostBytes::TrimRight(words[at + 1]) != "QZKMGUI/" + space ||
        words.back() != library + "/" + table || !IsValidName(space) || !IsValidName(library) ||
        table.rfind("QAZKMCORR_", 0) != 0)
        return EscapeOutcome("CPF9898", {"Incorrect syntax specified on the call of the program."});
    std::string managerHost;
    if (words.size() == at + 6 && words[at + 2] == "login")
        managerHost = words[at + 4];

    HostJob& job = call.Job();
    HostStore& store = call.Store();
    HostUserSpaces::CreatePermanent("QZKMGUI", space, kSpaceSize, "Disk mapping progress");
    Progress(space, kPhaseInitializing, 0, 0);
    CommandInterpreter commands(job);
    const std::string target = library + "/" + table;
    std::string padded = HostBytes::TrimRight(job.name);
    padded.resize(10, ' ');
    std::string user = HostBytes::TrimRight(job.user);
    user.resize(10, ' ');
    std::string spaceName = space;
    spaceName.resize(10, ' ');
    const std::string comment = padded + user + job.number + spaceName + "QZKMGUI   ";
    const auto sql = [&](const std::string& statement)
    { return commands.Run("QSYS/RUNSQL SQL(" + jobdb::SqlText(statement) + ") COMMIT(*NONE) NAMING(*SYS)"); };
    if (const CommandOutcome described = sql("COMMENT ON TABLE " + target + " IS " + jobdb::SqlText(comment));
        !described.ok)
        return EscapeOutcome("CPF9898", {"Could not create the SQL Table."});

    // The managers the preparation reached, with the user's key and their pinned host keys.
    const std::string home = HostProfiles::HomeDirectory(store, CurrentUser(job));
    std::string localHome;
    std::string error;
    if (home.empty() || !QshInterpreter(store.IfsRoot()).LocalPath(home, localHome, error))
        return EscapeOutcome("CPF9898",
                             {"Could not get information on the user's home directory from the user's profile."});
    const std::string key = localHome + "/.ssh/id_rsa";
    std::vector<MappedDisk> served;
    bool reached = false;
    for (const SystemManager& manager : KnownManagers(store.IfsRoot()))
    {
        if (!managerHost.empty() && manager.host != managerHost)
            continue;
        const std::string knownHosts = localHome + "/QKVD/Vantrel/" + manager.host + ".known";
        const auto ask = [&](const std::string& command, std::string& answer)
        { return SignsOn(manager, manager.user, key, knownHosts, answer, command); };
        std::string systems;
        if (!ask("lssyscfg -r sys -F name", systems))
            continue;
        reached = true;
        std::stringstream names(systems);
        for (std::string system; std::getline(names, system);)
        {
            if (!IsPlainWord(system))
                continue;
            std::string partitions;
            if (!ask("lssyscfg -r lpar -m " + system + " -F name,lpar_env,state", partitions))
                continue;
            std::stringstream rows(partitions);
            for (std::string row; std::getline(rows, row);)
            {
                std::vector<std::string> fields;
                std::stringstream split(row);
                for (std::string field; std::getline(split, field, ',');)
                    fields.push_back(field);
                if (fields.size() != 3 || fields[1] != "pellorserver" || fields[2] != "Running" ||
                    !IsPlainWord(fields[0]))
                    continue;
                std::string maps;
                std::string volumes;
                const std::string pellor = "viosvrcmd -m " + system + " -p " + fields[0] + " -c ";
                if (ask(pellor + "\"lsmap -all\"", maps) && ask(pellor + "\"lspv -u\"", volumes))
                    for (const MappedDisk& disk : ParsePellorDisks(fields[0], maps, volumes))
                        served.push_back(disk);
            }
        }
    }
    if (!reached)
        return EscapeOutcome("CPF9898", {"No active System manager could be found."});

    // The table is rebuilt once no other job uses it.
    Progress(space, kPhaseTable, 0, 0);
    const std::string locked =
        "OBJ((" + library + "/" + HostCatalog::SystemNameOf(job.db, library, table) + " *FILE *EXCL))";
    if (const CommandOutcome held = commands.Run("QSYS/ALCOBJ " + locked + " WAIT(60)"); !held.ok)
        return held;
    const bool rebuilt =
        sql("DROP TABLE " + target).ok &&
        sql("CREATE TABLE " + target +
            " (HOSTDISK VARCHAR(20), VIOSNAME VARCHAR(20), VIOSDISK VARCHAR(20), PVID VARCHAR(32), DSARM VARCHAR(10), "
            "DSASP VARCHAR(10), DSTYPE VARCHAR(10), DSPATH VARCHAR(64))")
            .ok &&
        sql("LABEL ON TABLE " + target + " IS 'Pellor to Halvos disk mapping'").ok &&
        sql("COMMENT ON TABLE " + target + " IS " + jobdb::SqlText(comment)).ok;
    commands.Run("QSYS/DLCOBJ " + locked);
    if (!rebuilt)
        return EscapeOutcome("CPF9898", {"Could not create the SQL Table."});

    const std::vector<HostDiskUnit> units = StorageCatalog::DiskUnits(store);
    const int32_t total = static_cast<int32_t>(units.size());
    int32_t done = 0;
    int mapped = 0;
    for (const HostDiskUnit& unit : units)
    {
        Progress(space, kPhaseRows, total, done);
        for (const MappedDisk& disk : served)
            if (!unit.serial.empty() && disk.udid.find(unit.serial) != std::string::npos && ++mapped &&
                !sql("INSERT INTO " + target + " VALUES(" + jobdb::SqlText(unit.resource) + ", " + jobdb::SqlText(disk.pellor) +
                     ", " + jobdb::SqlText(disk.disk) + ", " + jobdb::SqlText(disk.pvid) + ", " + jobdb::SqlText(unit.resource) +
                     ", " + jobdb::SqlText(std::to_string(unit.asp)) + ", " + jobdb::SqlText(unit.type) + ", " +
                     jobdb::SqlText(disk.location) + ")")
                     .ok)
                return EscapeOutcome("CPF9898", {"Could not insert a row into the SQL Table."});
        ++done;
    }
    Progress(space, kPhaseComplete, total, done);

    // The run's report in the user's home, with the command it was saved as for a rerun.
    CorrelationReport report;
    report.Add("Disk mapping run for table " + target + ": " + std::to_string(mapped) + " virtual disks of " +
               std::to_string(served.size()) + " matched to " + std::to_string(total) + " disk units.");
    const std::string saved = "OBJ((QZKMGUI/DISKMAPCMD *DTAARA *SHRRD))";
    if (commands.Run("QSYS/ALCOBJ " + saved + " WAIT(60)").ok)
    {
        if (const auto area = HostObjectTable::FindDataArea(store, "QZKMGUI", "DISKMAPCMD"))
            report.Add("Saved command: " + HostBytes::TrimRight(area->value));
        commands.Run("QSYS/DLCOBJ " + saved);
    }
    report.Write(localHome);
    return {};
}
} // namespace

void RegisterDiskMappingPrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QSYRUSRI", RetrieveUserInformation);
    table.AddProgram("QZKMGUI", "QZKMESCORR", CorrelateDisks);
    table.AddProgram("QZKMGUI", "QZKMESRUNC", RunCorrelation);
}
