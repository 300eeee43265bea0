#pragma once
// The processes of this machine as /proc shows them: one reading per process with its
// times, I/O and memory counters, in the units the process-status calls give (CPU time in
// 100 ns units, bytes); a counter the kernel does not let us read is marked unread.
#include "Win32Types.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <vector>

struct ProcessReading
{
    DWORD pid = 0;
    DWORD parentPid = 0;
    DWORD threads = 0;
    DWORD sessionId = 0;
    QString application;
    QString user;
    // The start time in clock ticks since boot: with the id it names the process instance.
    ULONGLONG creationTime = 0;
    ULONGLONG cpuTime100ns = 0;
    bool ioRead = false;
    ULONGLONG readOperations = 0;
    ULONGLONG writeOperations = 0;
    ULONGLONG otherOperations = 0;
    ULONGLONG readBytes = 0;
    ULONGLONG writeBytes = 0;
    ULONGLONG otherBytes = 0;
    bool memoryRead = false;
    ULONGLONG workingSet = 0;
    ULONGLONG pageFileUse = 0;
    ULONGLONG pageFaults = 0;
};

namespace proccounters
{
// /proc/<pid>/stat: the name in parentheses may hold blanks and parentheses.
bool ParsePidStat(const QByteArray& text, long ticksPerSecond, ProcessReading& reading);
// /proc/<pid>/io: syscr, syscw, rchar, wchar; nothing else is counted apart.
bool ParsePidIo(const QByteArray& text, ProcessReading& reading);
// /proc/<pid>/status: VmRSS and VmSwap in bytes, and the real user id.
bool ParsePidStatus(const QByteArray& text, ProcessReading& reading, unsigned int& uid);
} // namespace proccounters

// Every process of /proc; a process whose stat cannot be read (ended, or hidden) is counted
// in inaccessible. FALSE when /proc cannot be listed.
BOOL ReadProcessList(std::vector<ProcessReading>& readings, DWORD& inaccessible);
