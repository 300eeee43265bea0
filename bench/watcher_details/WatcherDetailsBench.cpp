// watcher_details: the workstation watcher's per-minute run (CalcDetails, elevation
// overridden) over this machine's /proc while WATCHER_DETAILS_CHILDREN child processes
// (1,000 unless set) the bench starts each write 70,000 bytes to /dev/null five times a
// second. The baseline is a plain loop over the same /proc: readdir, then each process's
// stat, status and io read with open/read and the same fields parsed by hand, each user
// looked up once per pass as the watcher does. Both must see every child: the watcher
// lists each among its detail rows (it moved more than 65,536 bytes since its last
// sample), the plain loop reads each one's written bytes grown by as much. Three runs a
// little over a second apart (the watcher measures over at least one second), each timed
// on both sides, the best of each kept. Prints "ratio <x>" (watcher / plain).
#include "BenchSizes.h"
#include "Hoskel.h"
#include "MainFrm.h"
#include "RoutingTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <pwd.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kRuns = 3;
constexpr size_t kChildWrite = 70000;
// The watcher's run comes at every sixth call of its timer.
constexpr int kCallsPerRun = 6;
char g_childBuffer[kChildWrite];

using Clock = std::chrono::steady_clock;

// A child that writes to /dev/null five times a second until it is killed, or its parent ends.
pid_t StartChild()
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int sink = open("/dev/null", O_WRONLY);
    const timespec pause{0, 200 * 1000 * 1000};
    for (;;)
    {
        if (write(sink, g_childBuffer, sizeof g_childBuffer) < 0)
            _exit(1);
        nanosleep(&pause, nullptr);
    }
}

// The whole file into the buffer; its length, -1 when it cannot be read.
ssize_t ReadFile(const char* path, char* buffer, size_t size)
{
    const int fd = open(path, O_RDONLY);
    if (fd < 0)
        return -1;
    ssize_t total = 0;
    for (ssize_t got = 0; (got = read(fd, buffer + total, size - 1 - static_cast<size_t>(total))) > 0;)
        total += got;
    close(fd);
    buffer[total] = '\0';
    return total;
}

unsigned long long Field(const char* text, const char* name)
{
    const char* at = std::strstr(text, name);
    return at ? std::strtoull(at + std::strlen(name), nullptr, 10) : 0;
}

struct PlainReading
{
    std::string application;
    std::string user;
    unsigned long long ppid = 0, cpu = 0, threads = 0, start = 0;
    unsigned long long rss = 0, swap = 0, reads = 0, writes = 0, readBytes = 0, writeBytes = 0;
};

// Every process of /proc read and parsed by hand.
std::map<pid_t, PlainReading> PlainPass()
{
    std::map<pid_t, PlainReading> readings;
    DIR* proc = opendir("/proc");
    if (!proc)
        return readings;
    char path[64];
    char text[8192];
    char names[1024];
    // Each user looked up once per pass, as the watcher does.
    std::map<uid_t, std::string> users;
    while (const dirent* entry = readdir(proc))
    {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        PlainReading reading;
        std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        if (ReadFile(path, text, sizeof text) <= 0)
            continue;
        const char* open = std::strchr(text, '(');
        const char* close = std::strrchr(text, ')');
        if (!open || !close || close < open)
            continue;
        reading.application.assign(open + 1, close);
        // Fields from the state on: 4 ppid, 14 utime, 15 stime, 20 threads, 22 start time.
        unsigned long long fields[23] = {};
        const char* at = close + 2;
        for (int field = 3; field <= 22 && *at; ++field)
        {
            fields[field] = std::strtoull(at, &end, 10);
            at = std::strchr(at, ' ');
            if (!at)
                break;
            ++at;
        }
        reading.ppid = fields[4];
        reading.cpu = fields[14] + fields[15];
        reading.threads = fields[20];
        reading.start = fields[22];
        std::snprintf(path, sizeof path, "/proc/%ld/status", pid);
        if (ReadFile(path, text, sizeof text) > 0)
        {
            reading.rss = Field(text, "VmRSS:") * 1024;
            reading.swap = Field(text, "VmSwap:") * 1024;
            const uid_t uid = static_cast<uid_t>(Field(text, "Uid:"));
            auto user = users.find(uid);
            if (user == users.end())
            {
                passwd entryBuffer{};
                passwd* found = nullptr;
                const bool named = getpwuid_r(uid, &entryBuffer, names, sizeof names, &found) == 0 && found;
                user = users.emplace(uid, named ? std::string(found->pw_name) : std::string()).first;
            }
            reading.user = user->second;
        }
        std::snprintf(path, sizeof path, "/proc/%ld/io", pid);
        if (ReadFile(path, text, sizeof text) > 0)
        {
            reading.reads = Field(text, "syscr:");
            reading.writes = Field(text, "syscw:");
            reading.readBytes = Field(text, "rchar:");
            reading.writeBytes = Field(text, "wchar:");
        }
        readings[static_cast<pid_t>(pid)] = std::move(reading);
    }
    closedir(proc);
    return readings;
}

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

class WatcherDetailsBench : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const pid_t child : m_children)
            kill(child, SIGKILL);
        for (const pid_t child : m_children)
            waitpid(child, nullptr, 0);
        CMainFrame::SetElevatedCheck(nullptr);
    }
    std::vector<pid_t> m_children;
};
} // namespace

TEST_F(WatcherDetailsBench, TheWatchersRunAgainstAPlainProcLoop)
{
    const int count = BenchSize("WATCHER_DETAILS_CHILDREN", 1000);
    std::memset(g_childBuffer, 'x', sizeof g_childBuffer);
    for (int i = 0; i < count; ++i)
    {
        const pid_t child = StartChild();
        ASSERT_GT(child, 0) << "child " << i << " did not start";
        m_children.push_back(child);
    }
    const std::set<pid_t> children(m_children.begin(), m_children.end());
    // Every child has written once before the first samples.
    const auto started = Clock::now();
    for (;;)
    {
        const std::map<pid_t, PlainReading> readings = PlainPass();
        const size_t written = static_cast<size_t>(std::count_if(m_children.begin(), m_children.end(),
                                                                 [&](pid_t child)
                                                                 {
                                                                     const auto found = readings.find(child);
                                                                     return found != readings.end() &&
                                                                            found->second.writeBytes >= kChildWrite;
                                                                 }));
        if (written == children.size())
            break;
        ASSERT_LT(Seconds(Clock::now() - started), 60.0) << written << " of " << count << " children wrote";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    TestAppWnd window;
    CMainFrame::SetElevatedCheck([] { return true; });
    CHoskel watcher;
    ASSERT_TRUE(watcher.IsElevated());
    const auto watcherRun = [&watcher]
    {
        for (int call = 1; call < kCallsPerRun; ++call)
            watcher.CalcDetails();
        const auto start = Clock::now();
        watcher.CalcDetails();
        return Seconds(Clock::now() - start);
    };
    // The first run takes the samples the later ones measure against.
    watcherRun();
    std::map<pid_t, PlainReading> before = PlainPass();

    double bestWatcher = 1e9;
    double bestPlain = 1e9;
    for (int run = 1; run <= kRuns; ++run)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        bestWatcher = std::min(bestWatcher, watcherRun());
        std::set<pid_t> listed;
        for (const HoskelDetailRow& row : watcher.GetSavedDetailRows())
            if (static_cast<int>(row.m_nInterval) == run + 1 && children.count(static_cast<pid_t>(row.m_nPID)))
                listed.insert(static_cast<pid_t>(row.m_nPID));
        ASSERT_EQ(listed.size(), children.size()) << "run " << run << ": the watcher's rows list every child";

        const auto start = Clock::now();
        const std::map<pid_t, PlainReading> now = PlainPass();
        bestPlain = std::min(bestPlain, Seconds(Clock::now() - start));
        const size_t grown =
            static_cast<size_t>(std::count_if(m_children.begin(), m_children.end(),
                                              [&](pid_t child)
                                              {
                                                  const auto was = before.find(child);
                                                  const auto is = now.find(child);
                                                  return was != before.end() && is != now.end() &&
                                                         is->second.writeBytes > was->second.writeBytes + 65536;
                                              }));
        ASSERT_EQ(grown, children.size()) << "run " << run << ": the plain loop sees every child's bytes grow";
        before = now;
    }
    std::printf("children %d, processes %zu\n", count, before.size());
    std::printf("watcher_ms %.2f\n", bestWatcher * 1000.0);
    std::printf("plain_ms %.2f\n", bestPlain * 1000.0);
    std::printf("ratio %.2f\n", bestWatcher / bestPlain);
}
