#pragma once
// The performance-data helper on this machine's /proc counters: a query holds counters
// named by their counter paths; each collection reads /proc once, and a rate counter's
// value is its change between the last two collections. The memory status and the
// processor count are the kernel32 calls the watcher asks beside it.
#include "Win32Types.h"

using DWORDLONG = ULONGLONG;
using PDH_STATUS = LONG;
using PDH_HQUERY = void*;
using PDH_HCOUNTER = void*;

constexpr PDH_STATUS PDH_CSTATUS_VALID_DATA = 0;
constexpr PDH_STATUS PDH_CSTATUS_NO_COUNTER = static_cast<PDH_STATUS>(0xC0000BB8);
constexpr PDH_STATUS PDH_INVALID_HANDLE = static_cast<PDH_STATUS>(0xC0000BBC);
constexpr PDH_STATUS PDH_INVALID_DATA = static_cast<PDH_STATUS>(0xC0000BC6);
constexpr PDH_STATUS PDH_NO_DATA = static_cast<PDH_STATUS>(0x800007D5);
constexpr DWORD PDH_FMT_LONG = 0x00000100;
constexpr DWORD PDH_FMT_DOUBLE = 0x00000200;
constexpr DWORD PDH_FMT_LARGE = 0x00000400;

struct PDH_FMT_COUNTERVALUE
{
    DWORD CStatus = 0;
    union
    {
        LONG longValue;
        double doubleValue;
        LONGLONG largeValue;
    };
};

PDH_STATUS PdhOpenQueryA(const char* dataSource, DWORD_PTR userData, PDH_HQUERY* query);
// The paths this layer knows: "\Processor(_Total)\% Processor Time" and the logical disks'
// "\LogicalDisk(_Total)\% Disk Time", "Avg. Disk sec/Read", "Avg. Disk sec/Write" and
// "Current Disk Queue Length"; any other path answers PDH_CSTATUS_NO_COUNTER.
PDH_STATUS PdhAddCounterA(PDH_HQUERY query, const char* path, DWORD_PTR userData, PDH_HCOUNTER* counter);
PDH_STATUS PdhAddEnglishCounterA(PDH_HQUERY query, const char* path, DWORD_PTR userData, PDH_HCOUNTER* counter);
PDH_STATUS PdhCollectQueryData(PDH_HQUERY query);
// PDH_INVALID_DATA until the query has two collections.
PDH_STATUS PdhGetFormattedCounterValue(PDH_HCOUNTER counter, DWORD format, LPDWORD type, PDH_FMT_COUNTERVALUE* value);
// Frees the query and its counters.
PDH_STATUS PdhCloseQuery(PDH_HQUERY query);

struct MEMORYSTATUSEX
{
    DWORD dwLength = sizeof(MEMORYSTATUSEX);
    DWORD dwMemoryLoad = 0;
    DWORDLONG ullTotalPhys = 0;
    DWORDLONG ullAvailPhys = 0;
    // The commit limit and what is left of it.
    DWORDLONG ullTotalPageFile = 0;
    DWORDLONG ullAvailPageFile = 0;
    DWORDLONG ullTotalVirtual = 0;
    DWORDLONG ullAvailVirtual = 0;
    DWORDLONG ullAvailExtendedVirtual = 0;
};
BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status);

struct SYSTEM_INFO
{
    DWORD dwPageSize = 0;
    DWORD dwNumberOfProcessors = 0;
};
void GetSystemInfo(SYSTEM_INFO* info);
