#include "NetworkServer.h"
#include "HostSetupLibraries.h"
#include "CommandFaults.h"

#include "AsciiText.h"
#include "CommandInterpreter.h"
#include "HostBatchRunner.h"
#include "HostCallStacks.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostConfiguration.h"
#include "HostFtpClient.h"
#include "HostFtpSession.h"
#include "HostJobFiles.h"
#include "HostJobTable.h"
#include "HostLog.h"
#include "HostObjectTable.h"
#include "HostProfiles.h"
#include "HostProgramFaults.h"
#include "HostSoftware.h"
#include "HostSql.h"
#include "HostUserSpaces.h"
#include "HostWriteUnit.h"
#include "ServerJob.h"
#include "ServerJobAttributes.h"

#include <sqlite3.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

NetworkServer::NetworkServer(HostStore& store, ServeOptions options) : m_store(store), m_options(std::move(options))
{
    // Job numbers go on from the host's jobs of earlier runs.
    m_jobNumber = HostJobTable::HighestNumber(m_store);
    m_batch = std::make_unique<HostBatchRunner>(m_store);
    m_store.SetJobControl(this);
}

bool NetworkServer::EndServerJob(const std::string& qualified, const std::string& reason)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (const auto& job : m_jobs)
        if (!job->Finished() && job->Name() == qualified)
        {
            job->End(reason);
            return true;
        }
    return false;
}

bool NetworkServer::EndBatchJob(const std::string& qualified, bool immediate, int delaySeconds)
{
    return m_batch->End(qualified, immediate, delaySeconds);
}

void NetworkServer::WakeBatchJobs()
{
    m_batch->Wake();
}

void NetworkServer::CountProgram(const std::string& program)
{
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_programCalls[program];
}

void NetworkServer::CountCommand(const std::string& command)
{
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_commandRuns[command];
}

void NetworkServer::NoteRequestTime(const std::string& job, int64_t startMs, int64_t endMs)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // A long-running host keeps the newest spans only.
    constexpr size_t kMostSpans = 100000;
    if (m_workTimes.size() >= kMostSpans)
        m_workTimes.erase(m_workTimes.begin(), m_workTimes.begin() + kMostSpans / 2);
    m_workTimes.push_back({job, startMs, endMs});
}

NetworkServer::~NetworkServer()
{
    Stop();
    Reap(true);
    // No server job is left to reach the batch jobs; they end with the runner.
    m_store.SetJobControl(nullptr);
    m_batch.reset();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
}

bool NetworkServer::Listen(std::string& error)
{
    m_listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
    {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const int one = 1;
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(m_options.address);
    address.sin_port = htons(m_options.port);
    if (bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_listenFd, 64) != 0)
    {
        error = std::string("bind/listen: ") + std::strerror(errno);
        return false;
    }
    socklen_t length = sizeof address;
    getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    return true;
}

void NetworkServer::Stop()
{
    {
        std::lock_guard<std::mutex> guard(m_holdLock);
        m_stopping = true;
    }
    m_holdChanged.notify_all();
    if (m_listenFd >= 0)
        ::shutdown(m_listenFd, SHUT_RDWR);
}

void NetworkServer::Reap(bool all)
{
    std::vector<std::unique_ptr<ServerJob>> ended;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (auto it = m_jobs.begin(); it != m_jobs.end();)
        {
            if (all || (*it)->Finished())
            {
                ended.push_back(std::move(*it));
                it = m_jobs.erase(it);
            }
            else
                ++it;
        }
    }
    for (auto& job : ended)
        job->End("server ends");
    ended.clear(); // joins
}

void NetworkServer::Serve()
{
    while (!m_stopping)
    {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int fd = accept4(m_listenFd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (fd < 0)
        {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            break;
        }
        Reap(false);
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
        const std::string client = text;
        // A link that never signs on holds no place a signed-on client or another sign-on needs.
        EvictUnsignedLink();
        auto job = std::make_unique<ServerJob>(*this, fd, m_options.maxFrameSize, client);
        job->Start();
        std::lock_guard<std::mutex> guard(m_lock);
        m_jobs.push_back(std::move(job));
    }
    Reap(true);
}

void NetworkServer::EvictUnsignedLink()
{
    std::lock_guard<std::mutex> guard(m_lock);
    ServerJob* oldest = nullptr;
    int unsigned_ = 0;
    for (const auto& job : m_jobs)
        if (!job->Finished() && !job->SignedOn() && !job->Requested())
        {
            ++unsigned_;
            if (!oldest)
                oldest = job.get();
        }
    if (oldest && unsigned_ >= m_options.maxUnsignedLinks)
        oldest->End("more links than " + std::to_string(m_options.maxUnsignedLinks) +
                    " wait to sign on; the oldest is closed");
}

bool NetworkServer::AdmitJob(ServerJob& job, const std::string& user)
{
    std::lock_guard<std::mutex> guard(m_lock);
    int jobsOfUser = 0;
    for (const auto& other : m_jobs)
        if (other.get() != &job && !other->Finished() && other->JobUser() == user)
            ++jobsOfUser;
    if (jobsOfUser >= m_options.maxJobsPerClient)
    {
        HOSTSIM_LOG(Warn,
                    "sign-on of " + user + " refused: " + std::to_string(m_options.maxJobsPerClient) +
                        " jobs are running",
                    "NetworkServer::AdmitJob");
        return false;
    }
    job.SetJobUser(user);
    return true;
}

int NetworkServer::TakeDelay(const std::string& statement)
{
    std::lock_guard<std::mutex> guard(m_delayLock);
    if (m_delayMs <= 0 || (!m_delayMatch.empty() && statement.find(m_delayMatch) == std::string::npos))
        return 0;
    const int delay = m_delayMs;
    m_delayMs = 0;
    m_delayMatch.clear();
    return delay;
}

int NetworkServer::TakeCallDelay(const std::string& call)
{
    {
        std::lock_guard<std::mutex> guard(m_delayLock);
        if (m_delayMatch.rfind("CALL ", 0) != 0)
            return 0;
    }
    return TakeDelay(call);
}

void NetworkServer::RecordSignon(const std::string& line)
{
    std::lock_guard<std::mutex> guard(m_signonLogLock);
    m_signonLog.push_back(line);
}

void NetworkServer::WaitWhileSignonsHeld()
{
    std::unique_lock<std::mutex> lock(m_holdLock);
    m_holdChanged.wait_for(lock, std::chrono::minutes(1), [this] { return !m_bHoldSignons || m_stopping; });
}

bool NetworkServer::TakeStatementDrop(const std::string& statement)
{
    std::lock_guard<std::mutex> guard(m_delayLock);
    if (m_dropStatements <= 0 || statement.find(m_dropStatementMatch) == std::string::npos)
        return false;
    --m_dropStatements;
    return true;
}

bool NetworkServer::TakeDropAfter(const std::string& name)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_dropAfter.empty() || m_dropAfter != name)
        return false;
    m_dropAfter.clear();
    return true;
}

void NetworkServer::CountExecution(uint32_t rows)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_executions.push_back(rows);
}

void NetworkServer::RecordStatement(const std::string& sql)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_statements.push_back(sql);
}

std::string NetworkServer::Control(const std::string& command)
{
    std::istringstream words(command);
    std::string verb;
    std::string argument;
    words >> verb >> argument;
    if (verb == "lockwait")
    {
        // The jobs' wait for a lock another job holds, in milliseconds.
        if (argument.empty() || argument.find_first_not_of("0123456789") != std::string::npos)
            return "lockwait takes milliseconds";
        HostLockWait::SetMilliseconds(std::atoi(argument.c_str()));
        return "ok";
    }
    if (verb == "lockstats")
    {
        // "lockstats [reset]": the write units' count, wait and hold so far.
        const std::string figures = HostLockWait::Statistics();
        if (argument == "reset")
            HostLockWait::ResetStatistics();
        return figures;
    }
    if (verb == "delay")
    {
        // "delay <ms> [text]": the next request waits, or with a text the next statement
        // that holds it, so other jobs' traffic cannot take the delay.
        std::string match;
        std::getline(words, match);
        match.erase(0, match.find_first_not_of(' '));
        std::lock_guard<std::mutex> guard(m_delayLock);
        m_delayMs = std::atoi(argument.c_str());
        m_delayMatch = match;
        return "ok";
    }
    if (verb == "pace")
    {
        // "pace <ms>": every command a command job runs takes at least that long, as on a
        // busy host; "pace 0" ends it.
        const int pace = std::atoi(argument.c_str());
        if (pace < 0 || pace > 60000)
            return "pace takes 0 to 60000 milliseconds";
        m_paceMs = pace;
        return "ok";
    }
    if (verb == "dropstatement")
    {
        // "dropstatement N TEXT": the next N statements that hold the text lose their link,
        // whichever connection runs them; other jobs' traffic does not take the drops.
        // "dropstatement left": how many of those drops are still to come.
        if (argument == "left")
        {
            std::lock_guard<std::mutex> guard(m_delayLock);
            return std::to_string(std::max(m_dropStatements, 0));
        }
        std::string match;
        std::getline(words, match);
        match.erase(0, match.find_first_not_of(' '));
        if (argument.empty() || argument.find_first_not_of("0123456789") != std::string::npos || match.empty())
            return "dropstatement takes a count and a text";
        std::lock_guard<std::mutex> guard(m_delayLock);
        m_dropStatements = std::atoi(argument.c_str());
        m_dropStatementMatch = match;
        return "ok";
    }
    if (verb == "signonlog")
    {
        std::lock_guard<std::mutex> guard(m_signonLogLock);
        if (argument == "reset")
        {
            m_signonLog.clear();
            return "ok";
        }
        std::string text;
        for (const std::string& line : m_signonLog)
            text += line + "\n";
        return text.empty() ? std::string("none") : text;
    }
    if (verb == "holdsignon" || verb == "releasesignon")
    {
        {
            std::lock_guard<std::mutex> guard(m_holdLock);
            m_bHoldSignons = verb == "holdsignon";
        }
        m_holdChanged.notify_all();
        return "ok";
    }
    if (verb == "expire" || verb == "disable" || verb == "enable" || verb == "renew")
    {
        const bool on = verb == "expire" || verb == "disable";
        const char* flag = verb == "expire" || verb == "renew" ? "expired" : "disabled";
        return m_store.SetProfileFlag(argument, flag, on) ? "ok" : "no such user";
    }
    if (verb == "callstack")
    {
        // "callstack NUMBER deep N|mixed|none": the stack of the job with that number.
        std::string kind;
        int count = 0;
        words >> kind >> count;
        if (!HostCallStacks::Set(m_store, argument, kind, count))
            return "callstack takes a job number and deep N, mixed or none";
        return "ok";
    }
    if (verb == "jobfiles")
    {
        // "jobfiles NUMBER mixed|none": the open files and IFS objects of the job with that number.
        std::string kind;
        words >> kind;
        if (!HostJobFiles::Set(m_store, argument, kind))
            return "jobfiles takes a job number and mixed or none";
        return "ok";
    }
    if (verb == "refuse")
    {
        // "refuse PROGRAM FORMAT": the program takes that format no more; "refuse none" ends it.
        std::string format;
        words >> format;
        if (argument == "none")
        {
            HostProgramFaults::Clear();
            return "ok";
        }
        if (argument.empty() || format.empty())
            return "refuse takes a program and a format";
        HostProgramFaults::Refuse(argument, format);
        return "ok";
    }
    if (verb == "dropafter")
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_dropAfter.clear();
        for (char c : argument)
            m_dropAfter += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        return "ok";
    }
    if (verb == "userspace")
    {
        // "userspace failentryread": the next read of a list's entries finds its space gone;
        // "userspace blankschedulejob N": the next schedule-entry list has entry N without a job name;
        // "userspace permanent LIB NAME HEX": a permanent space holding those bytes, as a
        // server program leaves one.
        if (argument == "permanent")
        {
            std::string library;
            std::string name;
            std::string hex;
            words >> library >> name >> hex;
            if (!IsValidName(library) || !IsValidName(name) || hex.empty() || hex.size() % 2 != 0 ||
                hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                return "userspace permanent takes a library, a name and hex bytes";
            std::string bytes;
            for (size_t i = 0; i < hex.size(); i += 2)
                bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            HostUserSpaces::CreatePermanent(library, name, bytes.size(), "Test space");
            return HostUserSpaces::WritePermanent(library, name, 0, bytes) ? "ok" : "space not written";
        }
        if (argument == "failentryread")
        {
            HostUserSpaces::FailNextEntryRead();
            return "ok";
        }
        int entry = 0;
        if (argument == "blankschedulejob" && (words >> entry) && entry > 0)
        {
            HostUserSpaces::BlankNextScheduleJob(entry);
            return "ok";
        }
        return "userspace takes failentryread, blankschedulejob N or permanent LIB NAME HEX";
    }
    if (verb == "stackspace")
    {
        // "stackspace zerolevel N" or "stackspace cutlongnames": the next call-stack retrieval
        // writes entry N with call level 0, or a space that ends before its long names.
        std::string rest;
        std::getline(words, rest);
        rest.erase(0, rest.find_first_not_of(' '));
        const std::string fault = rest.empty() ? argument : argument + " " + rest;
        if (fault != "cutlongnames" &&
            (argument != "zerolevel" || rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos))
            return "stackspace takes zerolevel N or cutlongnames";
        return m_store.SetSystemValue("STACKSPACEFAULT", fault) ? "ok" : "not set";
    }
    if (verb == "exitprogram")
    {
        if (argument != "reject" && argument != "fail" && argument != "none")
            return "exitprogram takes reject, fail or none";
        m_exitProgram = argument == "reject" ? ExitProgramMode::Reject
                        : argument == "fail" ? ExitProgramMode::Fail
                                             : ExitProgramMode::None;
        return "ok";
    }
    if (verb == "setuplibrary")
    {
        // "setuplibrary LIB": a setup library of the product with its install command.
        std::string error;
        return HostSetupLibraries::Make(m_store, AsciiUpper(argument), error) ? "ok" : error;
    }
    if (verb == "addprofile")
    {
        // "addprofile NAME LIKE": a second profile with the password of LIKE; "addprofile
        // PREFIX LIKE COUNT": COUNT profiles PREFIX0001 … with that password.
        std::string like;
        std::string count;
        words >> like >> count;
        if (!count.empty())
            return count.find_first_not_of("0123456789") == std::string::npos &&
                           m_store.AddProfilesLike(argument, std::atoi(count.c_str()), like)
                       ? "ok"
                       : "profiles not added";
        return m_store.AddProfileLike(argument, like) ? "ok" : "profile not added";
    }
    if (verb == "signon")
    {
        // "signon DEVICE USER": the user signs on at the display device, an interactive job
        // in QINTER named after it; answers "ok NUMBER/USER/DEVICE".
        std::string user;
        words >> user;
        const std::string device = AsciiUpper(argument);
        user = AsciiUpper(user);
        if (device.empty() || device.size() > 10 || user.empty() || !m_store.ProfileExists(user))
            return "signon takes a device and a user";
        HostJobRecord job;
        job.name = device;
        job.user = user;
        job.number = std::to_string(NextJobNumber());
        job.number.insert(0, job.number.size() < 6 ? 6 - job.number.size() : 0, '0');
        job.type = "I";
        job.subsystem = "QINTER    QSYS";
        job.functionType = "C";
        job.functionName = "WRKACTJOB";
        job.currentUser = user;
        HostJobTable::Start(m_store, job);
        return "ok " + job.number + "/" + user + "/" + device;
    }
    if (verb == "special")
    {
        // "special NAME *SECADM *IOSYSCFG": the profile's special authorities, replaced.
        std::vector<std::string> authorities;
        for (std::string authority; words >> authority;)
            authorities.push_back(AsciiUpper(authority));
        return HostProfiles::SetSpecialAuthorities(m_store, argument, authorities) ? "ok" : "no such user";
    }
    if (verb == "usage")
    {
        // "usage NAME FUNCTION allowed|denied": the profile's own usage of a registered function.
        std::string function;
        std::string usage;
        words >> function >> usage;
        if (usage != "allowed" && usage != "denied")
            return "usage takes allowed or denied";
        return HostProfiles::SetFunctionUsage(m_store, function, argument, usage == "allowed")
                   ? "ok"
                   : "no such user or function";
    }
    if (verb == "asp")
    {
        // "asp 33 IASP1": an independent disk pool of that number and device, configured in
        // place of the pool of that number.
        std::string device;
        words >> device;
        const int number = std::atoi(argument.c_str());
        device = AsciiUpper(device);
        if (number <= 32 || number > 255 || device.empty() || device.size() > 10)
            return "asp takes a number from 33 to 255 and a device name";
        const bool added = m_store.WithState(
            true,
            [&](sqlite3* db)
            {
                return HostSql(db, "INSERT OR REPLACE INTO asps(number, resource, device, version, usage, status, "
                                   "database, primary_asp) VALUES(?1, ?2, ?3, 0, 2, 3, ?3, ?3)")
                    .Bind(1, static_cast<int64_t>(number))
                    .Bind(2, "DD" + std::to_string(number))
                    .Bind(3, device)
                    .Run();
            });
        return added ? "ok" : "asp not added";
    }
    if (verb == "hosttable")
    {
        // "hosttable NAME ADDRESS [PORT]": the host table's entry the FTP client resolves the
        // name by; with PORT, the name's FTP port 21 is served there.
        std::string address;
        int ftpPort = 0;
        words >> address;
        if (!(words >> ftpPort))
            ftpPort = 0;
        if (argument.empty() || address.empty() || ftpPort < 0 || ftpPort > 65535)
            return "hosttable takes a name, an address and a port for 21";
        return HostFtpClient::SetHostTableEntry(m_store, argument, address, ftpPort) ? "ok" : "entry not set";
    }
    if (verb == "ftpcut")
    {
        // "ftpcut BYTES": the FTP server's next put longer than that stops there with 426.
        const long long bytes = std::atoll(argument.c_str());
        if (bytes < 0)
            return "ftpcut takes a number of bytes";
        HostFtpSession::CutNextPutAfter(bytes);
        return "ok";
    }
    if (verb == "ftptrust")
    {
        // "ftptrust FILE": the certificates (PEM) the FTP client trusts over TLS.
        return HostFtpClient::SetTrustedCertificates(m_store, argument) ? "ok" : "not set";
    }
    if (verb == "supporttools")
    {
        // "supporttools *KOLBFTP ADDRESS PORT none|ssl|implicit ID PASSWORD": the support
        // tools installed (library QZGTOOLS), sending files of that type to the server with the
        // stored id.
        std::string address, security, id, password;
        int port = 0;
        words >> address >> port >> security >> id;
        std::getline(words >> std::ws, password);
        const std::string type = AsciiUpper(argument);
        if ((type != "*SFTP" && type != "*KOLBFTP") || address.empty() || port <= 0 ||
            (security != "none" && security != "ssl" && security != "implicit"))
            return "supporttools takes *SFTP or *KOLBFTP, an address, a port, none, ssl or implicit, an id and a password";
        std::string error;
        sqlite3* db = m_store.OpenLibraries(error);
        bool installed = db && (HostCatalog::LibraryExists(db, "QZGTOOLS") ||
                                HostCatalog::AddLibrary(db, "QZGTOOLS", "*PROD", "Support tools", error));
        sqlite3_close(db);
        installed = installed && m_store.SetSystemValue("SUPPORTSERVER:" + type, address + " " + std::to_string(port) +
                                                                                       " " + security + " " + id + " " +
                                                                                       password);
        return installed ? "ok" : "support tools not installed: " + error;
    }
    if (verb == "aspthreshold")
    {
        // "aspthreshold 1 85": the pool's storage threshold percentage.
        int percent = -1;
        words >> percent;
        const int number = std::atoi(argument.c_str());
        if (number < 1 || number > 255 || percent < 0 || percent > 100)
            return "aspthreshold takes a pool number and a percentage";
        return HostConfiguration::SetAspThreshold(m_store, number, percent) ? "ok" : "threshold not set";
    }
    if (verb == "mgtcolsize")
    {
        // "mgtcolsize QPFRDATA/Q025365000 2400000": the management collection's size in
        // kilobytes, as a long collection grows.
        int64_t kilobytes = -1;
        words >> kilobytes;
        const size_t slash = argument.find('/');
        if (slash == std::string::npos || kilobytes < 0)
            return "mgtcolsize takes LIB/NAME and a size in kilobytes";
        const std::string library = AsciiUpper(argument.substr(0, slash));
        const std::string name = AsciiUpper(argument.substr(slash + 1));
        int changed = 0;
        m_store.WithState(true,
                          [&](sqlite3* db)
                          {
                              if (!HostSql(db, "UPDATE management_collections SET size_kb = ?1 WHERE library = ?2 "
                                               "AND name = ?3")
                                       .Bind(1, kilobytes)
                                       .Bind(2, library)
                                       .Bind(3, name)
                                       .Run())
                                  return false;
                              changed = sqlite3_changes(db);
                              return true;
                          });
        return changed > 0 ? "ok" : "no such management collection";
    }
    if (verb == "firmware")
    {
        // "firmware AL730_077": the firmware level RTVFMWLVL reports.
        return m_store.SetSystemValue("FIRMWARE", AsciiUpper(argument)) ? "ok" : "firmware not set";
    }
    if (verb == "stalecollection")
    {
        // "stalecollection LIB/COL": the server's answer about that system collection is out of
        // date, so the system list gives it no file level; without a name none is.
        return m_store.SetSystemValue("STALECOLLECTION", AsciiUpper(argument)) ? "ok" : "not set";
    }
    if (verb == "profile")
    {
        // "profile NAME": the profile's home directory as the host keeps it.
        const std::string home = HostProfiles::HomeDirectory(m_store, argument);
        return home.empty() ? "no such user" : "home " + home;
    }
    if (verb == "tcpserver")
    {
        // "tcpserver *SSHD": whether the server is active.
        bool active = false;
        m_store.WithState(false,
                          [&](sqlite3* db)
                          {
                              HostSql row(db, "SELECT active FROM tcp_servers WHERE name = ?");
                              row.Bind(1, AsciiUpper(argument));
                              active = row.Step() && row.Int(0) != 0;
                              return true;
                          });
        return active ? "active" : "inactive";
    }
    if (verb == "clock")
    {
        // "hold" stops the host's clock at its present second ("clock 0" lets it run again);
        // a number moves it by seconds from now; batch jobs scheduled before it run.
        if (argument == "hold")
            return m_store.SetSystemValue("CLOCKOFFSET", "@" + std::to_string(HostClock::Now(m_store).toSecsSinceEpoch()))
                       ? "ok"
                       : "clock not set";
        if (!m_store.SetSystemValue("CLOCKOFFSET", std::to_string(std::atoll(argument.c_str()))))
            return "clock not set";
        m_batch->Wake();
        return "ok";
    }
    if (verb == "failnth")
    {
        // "failnth ADDJOBSCDE 3": the third next run of the command fails with CPF9898.
        std::string count;
        words >> count;
        const int n = std::atoi(count.c_str());
        if (argument.empty() || n < 0)
            return "failnth takes a command and a count";
        CommandFaults::FailNth(m_store, AsciiUpper(argument), n);
        return "ok";
    }
    if (verb == "endsubsystem")
    {
        // "endsubsystem LIB/NAME": the subsystem stops, its queues' jobs wait until STRSBS.
        const size_t slash = argument.find('/');
        if (slash == std::string::npos ||
            !HostObjectTable::SetSubsystemActive(m_store, AsciiUpper(argument.substr(0, slash)),
                                                 AsciiUpper(argument.substr(slash + 1)), false))
            return "no such subsystem";
        return "ok";
    }
    if (verb == "ptf")
    {
        // "ptf 4120VT4 SI74913 APPLIED [V7R4M0]": the PTF's state as loading or applying
        // it leaves it (NONE removes it); the host's release unless one is given.
        std::string ptf;
        std::string status;
        std::string release;
        words >> ptf >> status >> release;
        if (ptf.empty() || status.empty())
            return "ptf takes a product, a PTF and a status";
        std::string failure;
        sqlite3* libraries = m_store.OpenLibraries(failure);
        const bool set =
            libraries &&
            HostSoftware::SetPtfStatus(libraries, AsciiUpper(argument), AsciiUpper(ptf),
                                       release.empty() ? m_store.Release() : AsciiUpper(release), AsciiUpper(status));
        sqlite3_close(libraries);
        return set ? "ok" : "ptf not set";
    }
    if (verb == "product")
    {
        // "product 4163NB3 0001 30": the option's load state, 90 installed or 30 loaded but
        // not installed, as QSZRTVPR then reports it.
        std::string option;
        std::string state;
        words >> option >> state;
        std::string failure;
        sqlite3* libraries = m_store.OpenLibraries(failure);
        const bool set =
            libraries && HostSoftware::SetProductLoadState(libraries, AsciiUpper(argument), AsciiUpper(option), state);
        sqlite3_close(libraries);
        if (set)
            HostStore::NoteChange();
        return set ? "ok" : "product takes a product, an option it has and a load state of 90 or 30";
    }
    if (verb == "resource")
    {
        // "resource remove DC01": the hardware resource is taken out of the host.
        std::string name;
        words >> name;
        if (argument != "remove" || name.empty())
            return "resource takes remove and a resource name";
        bool removed = false;
        m_store.WithState(
            true,
            [&](sqlite3* db)
            {
                HostSql(db, "DELETE FROM hardware_resources WHERE name = ?").Bind(1, AsciiUpper(name)).Run();
                removed = HostSqlChanged(db);
                return true;
            });
        return removed ? "ok" : "no such resource";
    }
    if (verb == "counter")
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (argument == "reset")
        {
            m_executions.clear();
            m_statements.clear();
            m_programCalls.clear();
            m_commandRuns.clear();
            m_workTimes.clear();
            m_calls = 0;
            return "ok";
        }
        if (argument == "ftp")
            return "ftp signons " + std::to_string(HostFtpSession::SignOns());
        if (argument == "program")
        {
            std::string program;
            words >> program;
            const auto found = m_programCalls.find(AsciiUpper(program));
            return program + " " + std::to_string(found == m_programCalls.end() ? 0 : found->second);
        }
        if (argument == "command")
        {
            std::string name;
            words >> name;
            const auto found = m_commandRuns.find(AsciiUpper(name));
            return name + " " + std::to_string(found == m_commandRuns.end() ? 0 : found->second);
        }
        std::string text =
            "statements " + std::to_string(m_executions.size()) + " calls " + std::to_string(m_calls) + " rows";
        for (uint32_t rows : m_executions)
            text += " " + std::to_string(rows);
        return text;
    }
    if (verb == "statements")
    {
        // One line per statement text, oldest first; "counter reset" empties the log.
        std::lock_guard<std::mutex> guard(m_lock);
        std::string text;
        for (const std::string& sql : m_statements)
            text += sql + "\n";
        return text;
    }
    if (verb == "worktimes")
    {
        // One line per request a command job ran since "counter reset": the job, the
        // request's start and its answer (milliseconds since the epoch).
        std::lock_guard<std::mutex> guard(m_lock);
        std::string text;
        for (const WorkSpan& span : m_workTimes)
            text += span.job + "|" + std::to_string(span.startMs) + "|" + std::to_string(span.endMs) + "\n";
        return text;
    }
    if (verb == "jobs")
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::string text;
        for (const auto& job : m_jobs)
            if (!job->Finished() && !job->Name().empty())
                text += job->Name() + "\n";
        return text;
    }
    if (verb == "subsystem")
    {
        // "subsystem LIB/NAME": the description's pools ("pool 1 *BASE") and routing entries
        // ("routing 10 *ANY QSYS/QCMD pool 1"), as DSPSBSD shows them.
        const size_t slash = argument.find('/');
        if (slash == std::string::npos)
            return "subsystem takes LIB/NAME";
        const std::string library = AsciiUpper(argument.substr(0, slash));
        const std::string name = AsciiUpper(argument.substr(slash + 1));
        std::string text;
        m_store.WithState(
            false,
            [&](sqlite3* db)
            {
                HostSql pools(db, "SELECT pool_id, size FROM subsystem_pools WHERE library = ?1 AND name = ?2 "
                                  "ORDER BY pool_id");
                pools.Bind(1, library).Bind(2, name);
                while (pools.Step())
                    text += "pool " + std::to_string(pools.Int(0)) + " " + pools.Text(1) + "\n";
                HostSql entries(db, "SELECT sequence, compare_value, program, pool_id FROM routing_entries "
                                    "WHERE library = ?1 AND name = ?2 ORDER BY sequence");
                entries.Bind(1, library).Bind(2, name);
                while (entries.Step())
                    text += "routing " + std::to_string(entries.Int(0)) + " " + entries.Text(1) + " " +
                            entries.Text(2) + " pool " + std::to_string(entries.Int(3)) + "\n";
                return true;
            });
        return text.empty() ? "no such subsystem" : text;
    }
    if (verb == "queryoptions")
    {
        // What the server library's set-up gave the job: time limit, degree, storage limit,
        // options library.
        const std::string name = command.size() > verb.size() + 1 ? command.substr(verb.size() + 1) : std::string();
        const std::optional<ServerJobAttributes> found = ServerJobAttributeTable::Find(m_store, name);
        if (!found)
            return "no such job";
        return found->timeLimit + " " + found->degree + " " + found->storageLimit + " " + found->optionsLibrary;
    }
    if (verb == "endjob" || verb == "drop")
    {
        // The rest of the line is the job name, which holds blanks.
        const std::string name = command.size() > verb.size() + 1 ? command.substr(verb.size() + 1) : std::string();
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<ServerJob*> ended;
        for (const auto& job : m_jobs)
            if (!job->Finished() && (name == "*ALL" || job->Name() == name))
            {
                job->End(verb == "endjob" ? "ended by the operator" : "connection dropped");
                ended.push_back(job.get());
            }
        // An ended job has recorded its end (job log, status) before the answer; the jobs
        // stay in the list while the lock is held.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (ServerJob* job : ended)
            while (!job->Finished() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ended.empty() ? "no such job" : "ok";
    }
    return "unknown control command";
}
