#include "Pdh.h"

#include "ProcCounters.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
enum class CounterKind
{
    Processor,
    DiskTime,
    DiskSecondsPerRead,
    DiskSecondsPerWrite,
    DiskQueue
};

struct PdhCounter;

struct PdhQuery
{
    std::vector<std::unique_ptr<PdhCounter>> counters;
    int collections = 0;
    proccounters::CpuTimes cpuBefore;
    proccounters::CpuTimes cpuAfter;
    proccounters::DiskTotals diskBefore;
    proccounters::DiskTotals diskAfter;
    QElapsedTimer clock;
    qint64 msBefore = 0;
    qint64 msAfter = 0;
};

struct PdhCounter
{
    PdhQuery* query = nullptr;
    CounterKind kind = CounterKind::Processor;
};

struct KnownPath
{
    const char* path;
    CounterKind kind;
};
const KnownPath kKnownPaths[] = {
    {"\\Processor(_Total)\\% Processor Time", CounterKind::Processor},
    {"\\LogicalDisk(_Total)\\% Disk Time", CounterKind::DiskTime},
    {"\\LogicalDisk(_Total)\\Avg. Disk sec/Read", CounterKind::DiskSecondsPerRead},
    {"\\LogicalDisk(_Total)\\Avg. Disk sec/Write", CounterKind::DiskSecondsPerWrite},
    {"\\LogicalDisk(_Total)\\Current Disk Queue Length", CounterKind::DiskQueue},
};

// Open queries and their counters; a handle not in the sets is refused.
std::mutex g_queriesLock;
std::set<PdhQuery*> g_queries;
std::set<PdhCounter*> g_counters;

bool IsLiveCounter(PdhCounter* counter)
{
    std::lock_guard<std::mutex> guard(g_queriesLock);
    return g_counters.count(counter) != 0;
}

PdhQuery* FindQuery(PDH_HQUERY handle)
{
    std::lock_guard<std::mutex> guard(g_queriesLock);
    auto* query = static_cast<PdhQuery*>(handle);
    return g_queries.count(query) ? query : nullptr;
}

QByteArray ReadProcFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

PDH_STATUS PdhOpenQueryA(const char*, DWORD_PTR, PDH_HQUERY* query)
{
    if (!query)
        return PDH_INVALID_HANDLE;
    auto* made = new PdhQuery;
    made->clock.start();
    std::lock_guard<std::mutex> guard(g_queriesLock);
    g_queries.insert(made);
    *query = made;
    return PDH_CSTATUS_VALID_DATA;
}

PDH_STATUS PdhAddCounterA(PDH_HQUERY handle, const char* path, DWORD_PTR, PDH_HCOUNTER* counter)
{
    PdhQuery* query = FindQuery(handle);
    if (!query || !path || !counter)
        return PDH_INVALID_HANDLE;
    for (const KnownPath& known : kKnownPaths)
        if (std::string(known.path) == path)
        {
            auto made = std::make_unique<PdhCounter>();
            made->query = query;
            made->kind = known.kind;
            *counter = made.get();
            std::lock_guard<std::mutex> guard(g_queriesLock);
            g_counters.insert(made.get());
            query->counters.push_back(std::move(made));
            return PDH_CSTATUS_VALID_DATA;
        }
    return PDH_CSTATUS_NO_COUNTER;
}

PDH_STATUS PdhAddEnglishCounterA(PDH_HQUERY query, const char* path, DWORD_PTR userData, PDH_HCOUNTER* counter)
{
    // The paths here are the English ones already.
    return PdhAddCounterA(query, path, userData, counter);
}

PDH_STATUS PdhCollectQueryData(PDH_HQUERY handle)
{
    PdhQuery* query = FindQuery(handle);
    if (!query)
        return PDH_INVALID_HANDLE;
    proccounters::CpuTimes cpu;
    if (!proccounters::ParseProcStat(ReadProcFile("/proc/stat"), cpu))
        return PDH_NO_DATA;
    query->cpuBefore = query->cpuAfter;
    query->cpuAfter = cpu;
    query->diskBefore = query->diskAfter;
    query->diskAfter = proccounters::ParseDiskStats(ReadProcFile("/proc/diskstats"), &proccounters::IsWholeDisk);
    query->msBefore = query->msAfter;
    query->msAfter = query->clock.elapsed();
    ++query->collections;
    return PDH_CSTATUS_VALID_DATA;
}

PDH_STATUS PdhGetFormattedCounterValue(PDH_HCOUNTER handle, DWORD format, LPDWORD type, PDH_FMT_COUNTERVALUE* value)
{
    auto* counter = static_cast<PdhCounter*>(handle);
    if (!counter || !value || !IsLiveCounter(counter))
        return PDH_INVALID_HANDLE;
    const PdhQuery& query = *counter->query;
    if (type)
        *type = 0;
    double reading = 0;
    const bool rate = counter->kind != CounterKind::DiskQueue;
    if (rate && query.collections < 2)
    {
        value->CStatus = PDH_INVALID_DATA;
        value->doubleValue = 0;
        return PDH_INVALID_DATA;
    }
    const proccounters::DiskRates disk = proccounters::DiskRatesBetween(
        query.diskBefore, query.diskAfter, static_cast<ULONGLONG>(std::max<qint64>(0, query.msAfter - query.msBefore)));
    switch (counter->kind)
    {
    case CounterKind::Processor:
        reading = proccounters::ProcessorPercent(query.cpuBefore, query.cpuAfter);
        break;
    case CounterKind::DiskTime:
        reading = disk.busyPercent;
        break;
    case CounterKind::DiskSecondsPerRead:
        reading = disk.secondsPerRead;
        break;
    case CounterKind::DiskSecondsPerWrite:
        reading = disk.secondsPerWrite;
        break;
    case CounterKind::DiskQueue:
        reading = disk.queueLength;
        break;
    }
    value->CStatus = PDH_CSTATUS_VALID_DATA;
    if (format & PDH_FMT_LONG)
        value->longValue = static_cast<LONG>(reading);
    else if (format & PDH_FMT_LARGE)
        value->largeValue = static_cast<LONGLONG>(reading);
    else
        value->doubleValue = reading;
    return PDH_CSTATUS_VALID_DATA;
}

PDH_STATUS PdhCloseQuery(PDH_HQUERY handle)
{
    std::lock_guard<std::mutex> guard(g_queriesLock);
    auto* query = static_cast<PdhQuery*>(handle);
    if (!g_queries.erase(query))
        return PDH_INVALID_HANDLE;
    for (const auto& counter : query->counters)
        g_counters.erase(counter.get());
    delete query;
    return PDH_CSTATUS_VALID_DATA;
}

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status)
{
    proccounters::MemoryInfo info;
    if (!status || !proccounters::ParseMemInfo(ReadProcFile("/proc/meminfo"), info))
        return FALSE;
    status->ullTotalPhys = info.total;
    status->ullAvailPhys = std::min(info.available, info.total);
    status->dwMemoryLoad = static_cast<DWORD>((info.total - status->ullAvailPhys) * 100 / info.total);
    // The commit limit stands for the page file's total; what is committed past it leaves none.
    status->ullTotalPageFile = info.commitLimit;
    status->ullAvailPageFile = info.commitLimit > info.committed ? info.commitLimit - info.committed : 0;
    status->ullTotalVirtual = info.total;
    status->ullAvailVirtual = status->ullAvailPhys;
    return TRUE;
}

void GetSystemInfo(SYSTEM_INFO* info)
{
    if (!info)
        return;
    info->dwPageSize = 4096;
    const int processors = std::max(0, static_cast<int>(std::thread::hardware_concurrency()));
    info->dwNumberOfProcessors = static_cast<DWORD>(processors);
}
