#include "PeerCollections.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace partsim
{
namespace
{
double RealNow()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The clock file: the real and the peer's time at the last change, and the scale since.
struct Clock
{
    double realAnchor = 0;
    double peerAnchor = 0;
    double scale = 1;
};

fs::path ClockFile(const fs::path& state)
{
    return state / "clock.txt";
}

Clock ReadClock(const fs::path& state)
{
    Clock clock;
    std::ifstream file(ClockFile(state));
    if (!(file >> clock.realAnchor >> clock.peerAnchor >> clock.scale))
    {
        const double now = RealNow();
        return {now, now, 1};
    }
    return clock;
}

bool WriteClock(const fs::path& state, const Clock& clock)
{
    const fs::path temporary = ClockFile(state).string() + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        char text[128];
        std::snprintf(text, sizeof text, "%.6f %.6f %.6f\n", clock.realAnchor, clock.peerAnchor, clock.scale);
        file << text;
        if (!file)
            return false;
    }
    std::error_code failure;
    fs::rename(temporary, ClockFile(state), failure);
    return !failure;
}

// One lock per state folder: several sessions' shells and the test change the runs.
class StateLock
{
public:
    explicit StateLock(const fs::path& state)
        : m_descriptor(open((state / "collections.lock").c_str(), O_CREAT | O_RDWR, 0600))
    {
        if (m_descriptor >= 0)
            flock(m_descriptor, LOCK_EX);
    }
    ~StateLock()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

private:
    int m_descriptor;
};

struct Run
{
    std::string kind; // "nmon" or "advisor"
    std::string path; // the nmon file, or the advisor's directory
    double start = 0;
    int interval = 0; // seconds between snapshots; an advisor's minutes
    int count = 0;
    int written = 0; // snapshots written; 1 once the advisor's report is
};

fs::path RunsFile(const fs::path& state, const std::string& host)
{
    return state / host / "collections.txt";
}

std::vector<Run> ReadRuns(const fs::path& state, const std::string& host)
{
    std::vector<Run> runs;
    std::ifstream file(RunsFile(state, host));
    std::string line;
    while (std::getline(file, line))
    {
        std::stringstream fields(line);
        Run run;
        std::string start;
        if (std::getline(fields, run.kind, '\t') && std::getline(fields, run.path, '\t') &&
            std::getline(fields, start, '\t') && (fields >> run.interval >> run.count >> run.written))
        {
            run.start = std::stod(start);
            runs.push_back(run);
        }
    }
    return runs;
}

void WriteRuns(const fs::path& state, const std::string& host, const std::vector<Run>& runs)
{
    std::ofstream file(RunsFile(state, host), std::ios::trunc);
    for (const Run& run : runs)
    {
        char start[64];
        std::snprintf(start, sizeof start, "%.3f", run.start);
        file << run.kind << '\t' << run.path << '\t' << start << '\t' << run.interval << ' ' << run.count << ' '
             << run.written << '\n';
    }
}

std::tm UtcTime(double time)
{
    const std::time_t seconds = static_cast<std::time_t>(std::floor(time));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

std::string Format(const char* format, double time)
{
    const std::tm parts = UtcTime(time);
    char text[64];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

std::string NmonDate(double time)
{
    static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::tm parts = UtcTime(time);
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%s-%04d", parts.tm_mday, kMonths[parts.tm_mon], parts.tm_year + 1900);
    return text;
}

// A value of the system's load that stays the same for the same system and snapshot.
double Level(const std::string& host, int snapshot, int series, double low, double high)
{
    unsigned long long seed = 1469598103934665603ull;
    for (char ch : host)
        seed = (seed ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    seed ^= static_cast<unsigned long long>(snapshot) * 2654435761ull + static_cast<unsigned long long>(series) * 40503ull;
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const double unit = static_cast<double>((seed >> 11) & ((1ull << 40) - 1)) / static_cast<double>(1ull << 40);
    return low + (high - low) * unit;
}

std::string Snapshot(const std::string& host, int index, double time)
{
    char tag[16];
    std::snprintf(tag, sizeof tag, "T%04d", index);
    const double user = Level(host, index, 1, 5, 45);
    const double sys = Level(host, index, 2, 2, 12);
    const double wait = Level(host, index, 3, 0, 5);
    const double idle = std::max(0.0, 100 - user - sys - wait);
    const double freeMb = Level(host, index, 4, 1200, 2600);
    char text[512];
    std::snprintf(text, sizeof text,
                  "ZZZZ,%s,%s,%s\n"
                  "CPU_ALL,%s,%.1f,%.1f,%.1f,%.1f,,4\n"
                  "MEM,%s,%.1f,%.1f,%.1f,%.1f,8192.0,4096.0\n"
                  "DISKBUSY,%s,%.1f,%.1f\n",
                  tag, Format("%H:%M:%S", time).c_str(), NmonDate(time).c_str(), tag, user, sys, wait, idle, tag,
                  freeMb * 100 / 8192, 95.0, freeMb, 3900.0, tag, Level(host, index, 5, 0, 60),
                  Level(host, index, 6, 0, 30));
    return text;
}

std::string Header(const std::string& host, const std::string& file, double start, int interval, int count,
                   const std::string& command)
{
    std::ostringstream text;
    text << "AAA,progname,nmon\n"
         << "AAA,command," << command << "\n"
         << "AAA,version,16\n"
         << "AAA,disks_per_line,150\n"
         << "AAA,host," << host << "\n"
         << "AAA,runname," << host << "\n"
         << "AAA,time," << Format("%H:%M.%S", start) << "\n"
         << "AAA,date," << NmonDate(start) << "\n"
         << "AAA,interval," << interval << "\n"
         << "AAA,snapshots," << count << "\n"
         << "AAA,cpus,4\n"
         << "AAA,LPARNumberName,1," << host << "\n"
         << "AAA,note0,file " << file << "\n"
         << "CPU_ALL,CPU Total " << host << ",User%,Sys%,Wait%,Idle%,Busy,PhysicalCPUs\n"
         << "MEM,Memory " << host
         << ",Real free %,Virtual free %,Real free(MB),Virtual free(MB),Real total(MB),Virtual total(MB)\n"
         << "DISKBUSY,Disk %Busy " << host << ",hdisk0,hdisk1\n";
    return text.str();
}

void AdvanceRun(const std::string& host, Run& run, double now)
{
    if (run.kind == "nmon")
    {
        const int due = std::min(run.count, static_cast<int>(std::floor((now - run.start) / run.interval)));
        if (due <= run.written)
            return;
        std::ofstream file(run.path, std::ios::app | std::ios::binary);
        for (int index = run.written + 1; index <= due; ++index)
            file << Snapshot(host, index, run.start + static_cast<double>(index) * run.interval);
        if (file)
            run.written = due;
        return;
    }
    if (run.written || now < run.start + run.interval * 60.0)
        return;
    const double end = run.start + run.interval * 60.0;
    std::ofstream file(fs::path(run.path) / (host + "_" + Format("%y%m%d_%H%M", run.start) + ".xml"),
                       std::ios::trunc | std::ios::binary);
    file << "<?xml version=\"1.0\"?>\n<advisorReport host=\"" << host << "\" start=\""
         << Format("%Y-%m-%dT%H:%M:%SZ", run.start) << "\" end=\"" << Format("%Y-%m-%dT%H:%M:%SZ", end)
         << "\" minutes=\"" << run.interval << "\">\n"
         << "  <cpu average=\"" << Level(host, 0, 7, 10, 40) << "\"/>\n"
         << "  <memory average=\"" << Level(host, 0, 8, 40, 80) << "\"/>\n</advisorReport>\n";
    if (file)
        run.written = 1;
}
} // namespace

double PeerNow(const fs::path& state)
{
    const Clock clock = ReadClock(state);
    return clock.peerAnchor + (RealNow() - clock.realAnchor) * clock.scale;
}

bool SetClockScale(const fs::path& state, double scale)
{
    const double now = RealNow();
    return WriteClock(state, {now, PeerNow(state), scale});
}

bool AdvanceClock(const fs::path& state, double seconds)
{
    Clock clock = ReadClock(state);
    clock.peerAnchor += seconds;
    return WriteClock(state, clock);
}

std::string NmonFileName(const std::string& host, double time)
{
    return host + "_" + Format("%y%m%d_%H%M", time) + ".nmon";
}

bool StartNmonRun(const fs::path& state, const std::string& host, const fs::path& file, int interval, int count,
                  const std::string& command, std::string& error)
{
    StateLock lock(state);
    std::vector<Run> runs = ReadRuns(state, host);
    const double now = PeerNow(state);
    for (Run& run : runs)
    {
        AdvanceRun(host, run, now);
        if (run.kind == "nmon" && run.path == file.string() && run.written < run.count)
        {
            error = "nmon: " + file.filename().string() + " is being written by another nmon: not started\n";
            WriteRuns(state, host, runs);
            return false;
        }
    }
    std::ofstream output(file, std::ios::trunc | std::ios::binary);
    output << Header(host, file.filename().string(), now, interval, count, command);
    if (!output)
    {
        error = "nmon: cannot open " + file.filename().string() + " for writing\n";
        return false;
    }
    runs.push_back({"nmon", file.string(), now, interval, count, 0});
    WriteRuns(state, host, runs);
    return true;
}

bool StartAdvisorRun(const fs::path& state, const std::string& host, const fs::path& directory, int minutes,
                     std::string& error)
{
    if (!fs::is_directory(directory))
    {
        error = "part: the output directory does not exist\n";
        return false;
    }
    StateLock lock(state);
    std::vector<Run> runs = ReadRuns(state, host);
    runs.push_back({"advisor", directory.string(), PeerNow(state), minutes, 1, 0});
    WriteRuns(state, host, runs);
    return true;
}

void AdvanceCollections(const fs::path& state, const std::string& host)
{
    if (!fs::exists(RunsFile(state, host)))
        return;
    StateLock lock(state);
    std::vector<Run> runs = ReadRuns(state, host);
    const double now = PeerNow(state);
    for (Run& run : runs)
        AdvanceRun(host, run, now);
    WriteRuns(state, host, runs);
}
} // namespace partsim
