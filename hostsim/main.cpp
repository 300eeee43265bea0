// halvos-sim: makes and serves a simulated Halvos host.
//   halvos-sim --create DIR --system NAME --user U --password-file F [--release V7R5M0]
//                     [--password-hashing light|standard] [--demo-seed N] [--demo-rows N]
//                     [--demo-job-wait INTERVALSxTHREADS]
//                     [--demo-cached-libraries N] [--demo-system-collections N]
//                     [--demo-disk-collections N] [--demo-job-wait-collections N] [--time-zone ZONE]
//                     [--demo-trace-events N]
//   halvos-sim --serve DIR --port N [--control-token-file F] [--max-jobs-per-client N]
//              [--max-frame-bytes N] [--signon-timeout-ms N] [--frame-timeout-ms N]
//              [--max-unsigned-links N] [--ftp-port N] [--ftp-tls-cert PEM --ftp-tls-key PEM]
//              [--address 127.X.Y.Z]
#include "HostLog.h"
#include "DemoAnalysisTables.h"
#include "DemoSearchTables.h"
#include "DemoCachedLibraries.h"
#include "DemoDiskCollections.h"
#include "DemoMinorCollections.h"
#include "DemoJobWaitCollections.h"
#include "DemoTraceCollections.h"
#include "DemoManyObjects.h"
#include "DemoManyJobs.h"
#include "DemoKnowledgeBase.h"
#include "DemoRequests.h"
#include "DemoTableStats.h"
#include "HostFtpServer.h"
#include "HostInstallImages.h"
#include "HostProfiles.h"
#include "HostStore.h"
#include "NetworkServer.h"

#include <QtCore/QTimeZone>

#include <arpa/inet.h>
#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <pthread.h>
#include <string>
#include <thread>

namespace
{
// Allocations below this size come from the heap and stay with the process.
constexpr int kKeptBufferBytes = 64 * 1024 * 1024;

int Usage()
{
    std::fprintf(stderr, "usage: halvos-sim --create DIR --system NAME --user U --password-file F [--release V]\n"
                         "                  [--password-hashing light|standard] [--demo-seed N] [--demo-rows N]\n"
                         "                  [--demo-job-wait INTERVALSxTHREADS]\n"
                         "                  [--demo-cached-libraries N] [--demo-system-collections N] [--demo-disk-collections N]\n"
                         "                  [--demo-job-wait-collections N]\n"
                         "                  [--demo-trace-collections N]\n"
                         "                  [--demo-plan-cache-snapshots N] [--demo-metric-tables N]\n"
                         "                  [--demo-snapshot-tables N] [--demo-objects N] [--demo-jobs N] [--demo-jvm-collections N]\n"
                         "                  [--demo-kb-documents N]\n"
                         "                  [--demo-requests N] [--demo-analysis-tables N] [--demo-search-tables N]\n"
                         "                  [--demo-trace-events N] [--demo-monitor-collections yes|no]\n"
                         "                  [--history-messages N]\n"
                         "                  [--time-zone ZONE] [--server-libraries none|base|all] [--user-collects yes|no]\n"
                         "                  [--install-target yes|no]\n"
                         "       halvos-sim --serve DIR --port N [--control-token-file F] [--max-jobs-per-client N]"
                         " [--max-frame-bytes N]\n"
                         "                  [--signon-timeout-ms N] [--frame-timeout-ms N] [--max-unsigned-links N]"
                         " [--ftp-port N]\n"
                         "                  [--ftp-tls-cert PEM --ftp-tls-key PEM] [--address 127.X.Y.Z]\n"
                         "       halvos-sim --make-install-images DIR\n");
    return 2;
}

bool ReadFirstLine(const std::string& path, std::string& line)
{
    std::ifstream file(path);
    if (!file || !std::getline(file, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return !line.empty();
}
} // namespace

int main(int argc, char** argv)
{
    HostStore::ConfigureStorage();
    platform::SetLogSink(
        [](platform::LogLevel level, const std::string& text, const char* file, int line, const char* function)
        {
            static const char* const names[] = {"INFO", "WARN", "DEBUG", "ERROR"};
            std::fprintf(stderr, "halvos-sim %s %s:%d %s: %s\n", names[static_cast<int>(level)], file, line, function,
                         text.c_str());
        });
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc)
            return Usage();
        options[key] = argv[++i];
    }
    if (options.count("--create"))
    {
        HostCreateOptions create;
        create.directory = options["--create"];
        create.systemName = options["--system"];
        create.user = options["--user"];
        if (options.count("--release"))
            create.release = options["--release"];
        if (options.count("--server-libraries"))
        {
            // "all": the job-wait and trace server libraries beside the base one; "none": a
            // host before any install.
            const std::string& libraries = options["--server-libraries"];
            if (libraries != "all" && libraries != "base" && libraries != "none")
                return Usage();
            create.allServerLibraries = libraries == "all";
            create.noServerLibraries = libraries == "none";
        }
        if (options.count("--time-zone"))
        {
            // The host's clock runs in this zone, such as Asia/Tokyo.
            if (!QTimeZone::isTimeZoneIdAvailable(QByteArray::fromStdString(options["--time-zone"])))
                return Usage();
            create.timeZone = options["--time-zone"];
        }
        if (options.count("--password-hashing"))
        {
            if (options["--password-hashing"] != "light" && options["--password-hashing"] != "standard")
                return Usage();
            create.lightHashing = options["--password-hashing"] == "light";
        }
        if (options.count("--user-collects"))
        {
            // The user may use the collector functions, as ADDZKMUSR grants.
            if (options["--user-collects"] != "yes" && options["--user-collects"] != "no")
                return Usage();
            create.userCollects = options["--user-collects"] == "yes";
        }
        if (options.count("--history-messages"))
        {
            // Messages of the last hour in the history log.
            const std::string& count = options["--history-messages"];
            if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos || count.size() > 7)
                return Usage();
            create.historyMessages = std::atoi(count.c_str());
        }
        if (options.count("--demo-monitor-collections"))
        {
            // The demo's monitors have collections of their own names.
            if (options["--demo-monitor-collections"] != "yes" && options["--demo-monitor-collections"] != "no")
                return Usage();
            create.demoMonitorCollections = options["--demo-monitor-collections"] == "yes";
        }
        if (options.count("--demo-seed"))
        {
            char* end = nullptr;
            const unsigned long seed = std::strtoul(options["--demo-seed"].c_str(), &end, 10);
            if (options["--demo-seed"].empty() || *end != '\0' || seed > 0xFFFFFFFFul)
                return Usage();
            create.demoSeed = static_cast<uint32_t>(seed);
        }
        if (options.count("--demo-rows"))
        {
            // The job file of the running demo collection: exactly this many rows.
            const std::string& text = options["--demo-rows"];
            char* end = nullptr;
            const long long rows = std::strtoll(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || rows < 1 || rows > 100000000LL)
                return Usage();
            create.demoRows = rows;
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-job-wait"))
        {
            // The newest job-wait collection of VKDATA1: N intervals of M threads and tasks.
            const std::string& text = options["--demo-job-wait"];
            int intervals = 0;
            int threads = 0;
            char rest = 0;
            if (std::sscanf(text.c_str(), "%dx%d%c", &intervals, &threads, &rest) != 2 || intervals < 1 ||
                intervals > 100000 || threads < 1 || threads > 100000)
                return Usage();
            create.demoJobWaitIntervals = intervals;
            create.demoJobWaitThreads = threads;
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-cached-libraries"))
        {
            // The explorer's paging host: this many more libraries in the collections cache.
            const std::string& text = options["--demo-cached-libraries"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoCachedLibraries::kMaxLibraries)
                return Usage();
            create.demoCachedLibraries = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-system-collections"))
        {
            // Library CSMANY with this many system collections.
            const std::string& text = options["--demo-system-collections"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoCachedLibraries::kMaxLibraries)
                return Usage();
            create.demoSystemCollections = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-disk-collections"))
        {
            // Library QXMANY with this many disk collections.
            const std::string& text = options["--demo-disk-collections"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoDiskCollections::kMaxCollections)
                return Usage();
            create.demoDiskCollections = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-job-wait-collections"))
        {
            // Library VKMANY with this many job-wait collections.
            const std::string& text = options["--demo-job-wait-collections"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoJobWaitCollections::kMaxCollections)
                return Usage();
            create.demoJobWaitCollections = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-trace-collections"))
        {
            // Library PEXMANY with this many trace collections.
            const std::string& text = options["--demo-trace-collections"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoTraceCollections::kMaxCollections)
                return Usage();
            create.demoTraceCollections = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-plan-cache-snapshots"))
        {
            // This many more plan-cache snapshots of SQLPERF in the monitor catalogue.
            const std::string& text = options["--demo-plan-cache-snapshots"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 || count > 99999)
                return Usage();
            create.demoPlanCacheSnapshots = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-metric-tables"))
        {
            // Library TBLMANY with this many tables and their statistics.
            const std::string& text = options["--demo-metric-tables"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoTableStats::kMaxManyTables)
                return Usage();
            create.demoMetricTables = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-analysis-tables"))
        {
            // Library ANLMANY with this many analysis tables.
            const std::string& text = options["--demo-analysis-tables"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoAnalysisTables::kMaxTables)
                return Usage();
            create.demoAnalysisTables = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-search-tables"))
        {
            // Library SRCHMANY with this many find-collections result tables.
            const std::string& text = options["--demo-search-tables"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoSearchTables::kMaxTables)
                return Usage();
            create.demoSearchTables = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-objects"))
        {
            // Library OBJMANY with this many data areas.
            const std::string& text = options["--demo-objects"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoManyObjects::kMaxObjects)
                return Usage();
            create.demoObjects = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-kb-documents"))
        {
            // That many more knowledge-base documents.
            const std::string& text = options["--demo-kb-documents"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoKnowledgeBase::kMaxManyDocuments)
                return Usage();
            create.demoKbDocuments = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-requests"))
        {
            // That many change requests.
            const std::string& text = options["--demo-requests"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoRequests::kMaxRequests)
                return Usage();
            create.demoRequests = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-jobs"))
        {
            // That many more active batch jobs.
            const std::string& text = options["--demo-jobs"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoManyJobs::kMaxJobs)
                return Usage();
            create.demoJobs = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-jvm-collections"))
        {
            // Library JVMMANY with this many JVM collection tables.
            const std::string& text = options["--demo-jvm-collections"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoMinorCollections::kMaxJvmCollections)
                return Usage();
            create.demoJvmCollections = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-snapshot-tables"))
        {
            // Library TBLSNAPS with this many table snapshots, changed a minute apart.
            const std::string& text = options["--demo-snapshot-tables"];
            char* end = nullptr;
            const long count = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 ||
                count > DemoTableStats::kMaxSnapshotTables)
                return Usage();
            create.demoSnapshotTables = static_cast<int>(count);
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        if (options.count("--demo-trace-events"))
        {
            // The demo trace TRACE1 of PEXLAB holds this many events.
            const std::string& text = options["--demo-trace-events"];
            char* end = nullptr;
            const long long count = std::strtoll(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || text[0] == '-' || text[0] == '+' || count < 1 || count > 100000000)
                return Usage();
            create.demoTraceEvents = count;
            if (!create.demoSeed)
                create.demoSeed = 1;
        }
        bool installTarget = false;
        if (options.count("--install-target"))
        {
            // A host the installer installs on: the security officer, the user's special
            // authorities and the system's header library.
            if (options["--install-target"] != "yes" && options["--install-target"] != "no")
                return Usage();
            installTarget = options["--install-target"] == "yes";
            create.headerLibrary = installTarget;
        }
        create.headerLibrary = create.headerLibrary || create.noServerLibraries;
        if (!ReadFirstLine(options["--password-file"], create.password))
        {
            std::fprintf(stderr, "halvos-sim: the password file is missing or empty\n");
            return 1;
        }
        std::string error;
        if (!HostStore::Create(create, error))
        {
            std::fprintf(stderr, "halvos-sim: %s\n", error.c_str());
            return 1;
        }
        if (installTarget)
        {
            HostStore store;
            if (!store.Open(create.directory, error) || !store.AddProfileLike("QSECOFR", create.user) ||
                !HostProfiles::SetSpecialAuthorities(store, create.user, {"*ALLOBJ", "*SECADM"}))
            {
                std::fprintf(stderr, "halvos-sim: the install target's profiles were not made %s\n", error.c_str());
                return 1;
            }
        }
        return 0;
    }
    if (options.count("--make-install-images"))
    {
        std::string error;
        if (!HostInstallImages::Make(options["--make-install-images"], error))
        {
            std::fprintf(stderr, "halvos-sim: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (!options.count("--serve") || !options.count("--port"))
        return Usage();
    // Each fetch answer builds buffers of a block and more. With the allocator's defaults
    // they are mapped and returned on each free, so every answer faults its pages in
    // again, and how often depends on the job thread's heap: one job answered the same
    // fetches two to three times slower than another. Served jobs keep that memory.
    mallopt(M_MMAP_THRESHOLD, kKeptBufferBytes);
    mallopt(M_TRIM_THRESHOLD, 4 * kKeptBufferBytes);

    // Signals go to one waiting thread, which stops the server.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    HostStore store;
    std::string error;
    if (!store.Open(options["--serve"], error))
    {
        std::fprintf(stderr, "halvos-sim: %s\n", error.c_str());
        return 1;
    }
    ServeOptions serve;
    serve.port = static_cast<uint16_t>(std::atoi(options["--port"].c_str()));
    if (options.count("--control-token-file") && !ReadFirstLine(options["--control-token-file"], serve.controlToken))
    {
        std::fprintf(stderr, "halvos-sim: the control token file is missing or empty\n");
        return 1;
    }
    if (options.count("--max-jobs-per-client"))
        serve.maxJobsPerClient = std::max(1, std::atoi(options["--max-jobs-per-client"].c_str()));
    if (options.count("--max-frame-bytes"))
        serve.maxFrameSize = static_cast<uint32_t>(std::max(1024L, std::atol(options["--max-frame-bytes"].c_str())));
    if (options.count("--signon-timeout-ms"))
        serve.signOnTimeoutMs = std::max(1, std::atoi(options["--signon-timeout-ms"].c_str()));
    if (options.count("--frame-timeout-ms"))
        serve.frameTimeoutMs = std::max(1, std::atoi(options["--frame-timeout-ms"].c_str()));
    if (options.count("--max-unsigned-links"))
        serve.maxUnsignedLinks = std::max(1, std::atoi(options["--max-unsigned-links"].c_str()));
    // The host's own loopback address, for both its database and its FTP server.
    if (options.count("--address"))
    {
        in_addr address{};
        if (::inet_pton(AF_INET, options["--address"].c_str(), &address) != 1 || (ntohl(address.s_addr) >> 24) != 127)
            return Usage();
        serve.address = ntohl(address.s_addr);
    }
    NetworkServer server(store, serve);
    if (!server.Listen(error))
    {
        std::fprintf(stderr, "halvos-sim: %s\n", error.c_str());
        return 1;
    }
    // The host's FTP server, with the same profiles and the host's IFS as "/" (0: any free port).
    HostFtpServer ftp(store);
    if (options.count("--ftp-tls-cert") != options.count("--ftp-tls-key"))
        return Usage();
    if (options.count("--ftp-tls-cert") && !ftp.SetTls(options["--ftp-tls-cert"], options["--ftp-tls-key"], error))
    {
        std::fprintf(stderr, "halvos-sim: %s\n", error.c_str());
        return 1;
    }
    if (options.count("--ftp-port"))
    {
        const std::string& text = options["--ftp-port"];
        char* end = nullptr;
        const long ftpPort = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || ftpPort < 0 || ftpPort > 65535)
            return Usage();
        if (!ftp.Start(static_cast<uint16_t>(ftpPort), error, serve.address))
        {
            std::fprintf(stderr, "halvos-sim: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("port %u\n", server.Port());
    if (ftp.Port())
        std::printf("ftp-port %u\n", ftp.Port());
    std::fflush(stdout);
    std::thread waiter(
        [&server, stopSignals]
        {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            server.Stop();
        });
    server.Serve();
    // Serve also ends when accept fails; the waiter then still waits for its signal.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    ftp.Stop();
    return 0;
}
