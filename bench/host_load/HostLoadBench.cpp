// host_load: 32 clients, each 200 mixed statements (inserts, updates and reads of its own
// file, catalogue reads, writes of a shared file and reads of a shared cursor), at once
// against one simulated host through the Ferrolink driver; against the time of one client
// doing the same work alone, in the same run. Prints "ratio <x>" = elapsed / (32 x one
// client's time / the machine's cores), 1.0 being perfect scaling (aim at most 2), and
// "rss_peak_mb <n>", the daemon's peak resident memory (aim under 512). Beside it
// "ratio_free_cores <x>": the same against the cores 32 busy threads got around the run.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kClients = 32;
constexpr int kStatements = 200;
constexpr int kSingleRuns = 3;

// One client's work: 200 statements on its own file and the shared ones. False with the
// failing statement's text in `failure`.
bool Work(SQLHDBC dbc, const std::string& file, int client, std::string& failure)
{
    const std::string id = std::to_string(client);
    const std::string mix[] = {
        "INSERT INTO " + file + " (K, V) VALUES (" + id + ", 'row')",
        "SELECT COUNT(*) FROM " + file,
        "UPDATE " + file + " SET V = 'changed' WHERE K = " + id,
        "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL'",
        "INSERT INTO QGPL/SHAREDLOG VALUES (" + id + ", 1)",
        "SELECT K, V FROM QGPL/SHAREDREAD ORDER BY K FETCH FIRST 50 ROWS ONLY",
        "DELETE FROM " + file + " WHERE K = " + id + " AND V = 'none'",
        "SELECT SUM(N) FROM QGPL/SHAREDLOG WHERE CLIENT = " + id,
    };
    for (int s = 0; s < kStatements; ++s)
    {
        const std::string& sql = mix[static_cast<size_t>(s) % std::size(mix)];
        OdbcStatement statement(dbc);
        if (!SQL_SUCCEEDED(statement.Exec(sql)))
        {
            failure = sql + ": " + statement.Diag().state + " " + statement.Diag().text;
            return false;
        }
        while (SQL_SUCCEEDED(SQLFetch(statement.stmt)))
        {
        }
    }
    return true;
}

// This process's CPU time: the clients' side, driver included.
double ClientCpuSeconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

std::string LoadAverage()
{
    std::FILE* file = std::fopen("/proc/loadavg", "r");
    char text[128] = "unknown\n";
    if (file)
    {
        if (!std::fgets(text, sizeof text, file))
            std::snprintf(text, sizeof text, "unknown\n");
        std::fclose(file);
    }
    return text;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Arithmetic alone, about 20 ms on one free core.
double Spin()
{
    volatile double sum = 0;
    for (int i = 0; i < 8'000'000; ++i)
        sum = sum + i * 0.5;
    return sum;
}

// The cores this machine gives 32 busy threads now: other work on it takes the rest.
double FreeCores(unsigned cores)
{
    double one = 1e9;
    for (int run = 0; run < 3; ++run)
    {
        const auto start = std::chrono::steady_clock::now();
        Spin();
        one = std::min(one, Seconds(start));
    }
    std::vector<std::thread> threads;
    const auto start = std::chrono::steady_clock::now();
    for (int t = 0; t < kClients; ++t)
        threads.emplace_back(Spin);
    for (std::thread& thread : threads)
        thread.join();
    return std::clamp(kClients * one / Seconds(start), 1.0, static_cast<double>(cores));
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    HostSimFixture::Options options;
    options.maxJobsPerClient = kClients + 8;
    HostSimFixture host(options);
    QString startError;
    if (!host.Start(&startError))
    {
        std::fprintf(stderr, "host_load: %s\n", startError.toLocal8Bit().constData());
        return 1;
    }
    const std::string connect = host.DefaultConnectionString();
    std::vector<std::string> setup = {"CREATE TABLE QGPL/SHAREDLOG (CLIENT INTEGER, N INTEGER)",
                                      "CREATE TABLE QGPL/SHAREDREAD (K INTEGER, V VARCHAR(40))"};
    std::string rows;
    for (int r = 0; r < 500; ++r)
        rows += (r ? ", (" : "(") + std::to_string(r) + ", 'shared row " + std::to_string(r) + "')";
    setup.push_back("INSERT INTO QGPL/SHAREDREAD VALUES " + rows);
    for (int c = 0; c <= kClients; ++c)
        setup.push_back("CREATE TABLE QGPL/OWN" + std::to_string(c) + " (K INTEGER, V VARCHAR(20))");
    std::string failure;
    if (!RunStatements(connect, setup, failure))
    {
        std::fprintf(stderr, "host_load: set-up: %s\n", failure.c_str());
        return 1;
    }

    // One client alone: the fastest of a few runs, each on a connection already signed on.
    double single = 1e9;
    host.Control("lockstats reset");
    const double daemonBefore = host.DaemonCpuSeconds();
    const double clientBefore = ClientCpuSeconds();
    for (int run = 0; run < kSingleRuns; ++run)
    {
        OdbcConnection alone;
        if (!SQL_SUCCEEDED(alone.Connect(connect)))
        {
            std::fprintf(stderr, "host_load: connect: %s\n", alone.Diag().text.c_str());
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        if (!Work(alone.dbc, "QGPL/OWN" + std::to_string(kClients), kClients, failure))
        {
            std::fprintf(stderr, "host_load: single client: %s\n", failure.c_str());
            return 1;
        }
        single = std::min(single, Seconds(start));
    }

    const std::string singleLocks = host.Control("lockstats reset");
    const double singleCpu = (host.DaemonCpuSeconds() - daemonBefore + ClientCpuSeconds() - clientBefore) / kSingleRuns;

    // All clients signed on first, then their work at once.
    std::vector<OdbcConnection> clients(kClients);
    for (OdbcConnection& client : clients)
        if (!SQL_SUCCEEDED(client.Connect(connect)))
        {
            std::fprintf(stderr, "host_load: connect: %s\n", client.Diag().text.c_str());
            return 1;
        }
    std::atomic<int> failed{0};
    std::vector<std::string> failures(kClients);
    std::vector<std::thread> threads;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const double freeBefore = FreeCores(cores);
    host.Control("lockstats reset");
    const double daemonStart = host.DaemonCpuSeconds();
    const double clientStart = ClientCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int c = 0; c < kClients; ++c)
        threads.emplace_back(
            [&, c]
            {
                if (!Work(clients[static_cast<size_t>(c)].dbc, "QGPL/OWN" + std::to_string(c), c,
                          failures[static_cast<size_t>(c)]))
                    ++failed;
            });
    for (std::thread& thread : threads)
        thread.join();
    const double all = Seconds(start);
    const std::string allLocks = host.Control("lockstats");
    const double allCpu = host.DaemonCpuSeconds() - daemonStart + ClientCpuSeconds() - clientStart;
    const double freeCores = (freeBefore + FreeCores(cores)) / 2;
    for (const std::string& text : failures)
        if (!text.empty())
            std::fprintf(stderr, "host_load: %s\n", text.c_str());
    if (failed)
        return 1;

    const double ideal = kClients * single / cores;
    std::printf("clients %d x %d statements, cores %u\n", kClients, kStatements, cores);
    std::printf("one client %.3f s, all clients %.3f s, ideal %.3f s\n", single, all, ideal);
    // The work's CPU time, daemon and clients: what the clients at once cost beyond 32 times
    // one client's tells contention apart from a machine without free cores.
    std::printf("cpu: one client %.3f s, all clients %.3f s (%.2f of 32 x one client's)\n", singleCpu, allCpu,
                allCpu / (kClients * singleCpu));
    // The write lock: its units, the jobs' total wait for it and its total hold, as the
    // daemon counted them (one client's runs together, then all clients).
    std::printf("write lock: one client %s; all clients %s\n", singleLocks.c_str(), allLocks.c_str());
    std::printf("load average %s", LoadAverage().c_str());
    // The same against the cores that were free around the run: the host's own scaling on
    // a machine that other work shares.
    std::printf("free cores %.1f of %u (32 busy threads against one, before and after)\n", freeCores, cores);
    std::printf("ratio_free_cores %.2f\n", all / (kClients * single / freeCores));
    std::printf("ratio %.2f\n", all / ideal);
    std::printf("rss_peak_mb %lld\n", host.DaemonPeakResidentKb() / 1024);
    std::printf("aim: ratio at most 2, rss_peak_mb under 512\n");
    return 0;
}
