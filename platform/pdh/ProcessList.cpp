#include "ProcessList.h"

#include <QtCore/QDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <pwd.h>
#include <unistd.h>

namespace
{
// A /proc file whole (their size reads as 0, so it is read to its end); empty when it
// cannot be opened.
QByteArray ReadWhole(const char* path)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QByteArray text;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    close(fd);
    return text;
}

QString UserName(unsigned int uid)
{
    passwd entry{};
    passwd* found = nullptr;
    char buffer[1024];
    if (getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return QString();
    return QString::fromLocal8Bit(found->pw_name);
}

// The first number after the colon of the line that begins with name (its colon
// included); -1 when no line does.
long long LineValue(const QByteArray& text, const char* name)
{
    const size_t length = std::strlen(name);
    for (qsizetype at = 0; at < text.size();)
    {
        if (static_cast<size_t>(text.size() - at) >= length && std::memcmp(text.constData() + at, name, length) == 0)
        {
            const char* value = text.constData() + at + static_cast<qsizetype>(length);
            while (*value == ' ' || *value == '\t')
                ++value;
            return static_cast<long long>(std::strtoull(value, nullptr, 10));
        }
        const qsizetype next = text.indexOf('\n', at);
        if (next < 0)
            break;
        at = next + 1;
    }
    return -1;
}
} // namespace

namespace proccounters
{
bool ParsePidStat(const QByteArray& text, long ticksPerSecond, ProcessReading& reading)
{
    const int open = text.indexOf('(');
    const int close = text.lastIndexOf(')');
    if (open < 0 || close < open || ticksPerSecond <= 0)
        return false;
    reading.pid = static_cast<DWORD>(text.left(open).trimmed().toULong());
    reading.application = QString::fromUtf8(text.mid(open + 1, close - open - 1));
    // Fields from the state on: state 3, ppid 4, session 6, minflt 10, majflt 12, utime 14,
    // stime 15, num_threads 20, starttime 22 (numbered as proc(5) does).
    // The fields are single blanks apart; the state (3) reads as 0.
    ULONGLONG fields[23] = {};
    int last = 2;
    for (const char* at = text.constData() + close + 1; last < 22 && *at == ' ';)
    {
        ++at;
        fields[++last] = std::strtoull(at, nullptr, 10);
        at = std::strchr(at, ' ');
        if (!at)
            break;
    }
    if (last < 22)
        return false;
    const auto field = [&fields](int number) { return fields[number]; };
    reading.parentPid = static_cast<DWORD>(field(4));
    reading.sessionId = static_cast<DWORD>(field(6));
    reading.pageFaults = field(10) + field(12);
    reading.cpuTime100ns = (field(14) + field(15)) * 10000000ULL / static_cast<ULONGLONG>(ticksPerSecond);
    reading.threads = static_cast<DWORD>(field(20));
    reading.creationTime = field(22);
    return true;
}

bool ParsePidIo(const QByteArray& text, ProcessReading& reading)
{
    const long long values[] = {LineValue(text, "syscr:"), LineValue(text, "syscw:"), LineValue(text, "rchar:"),
                                LineValue(text, "wchar:")};
    ULONGLONG* targets[] = {&reading.readOperations, &reading.writeOperations, &reading.readBytes,
                            &reading.writeBytes};
    int found = 0;
    for (size_t i = 0; i < std::size(values); ++i)
        if (values[i] >= 0)
        {
            *targets[i] = static_cast<ULONGLONG>(values[i]);
            ++found;
        }
    reading.ioRead = found == 4;
    return reading.ioRead;
}

bool ParsePidStatus(const QByteArray& text, ProcessReading& reading, unsigned int& uid)
{
    const long long user = LineValue(text, "Uid:");
    if (user >= 0)
        uid = static_cast<unsigned int>(user);
    if (const long long rss = LineValue(text, "VmRSS:"); rss >= 0)
    {
        reading.workingSet = static_cast<ULONGLONG>(rss) * 1024;
        reading.memoryRead = true;
    }
    if (const long long swap = LineValue(text, "VmSwap:"); swap >= 0)
        reading.pageFileUse = static_cast<ULONGLONG>(swap) * 1024;
    return user >= 0;
}
} // namespace proccounters

BOOL ReadProcessList(std::vector<ProcessReading>& readings, DWORD& inaccessible)
{
    readings.clear();
    inaccessible = 0;
    QDir proc("/proc");
    if (!proc.exists())
        return FALSE;
    const long ticks = sysconf(_SC_CLK_TCK);
    // Most processes share a few users: each is looked up once per list.
    std::map<unsigned int, QString> users;
    char path[64];
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        bool number = false;
        const unsigned int pid = name.toUInt(&number);
        if (!number)
            continue;
        ProcessReading reading;
        std::snprintf(path, sizeof path, "/proc/%u/stat", pid);
        if (!proccounters::ParsePidStat(ReadWhole(path), ticks, reading))
        {
            ++inaccessible;
            continue;
        }
        unsigned int uid = 0;
        std::snprintf(path, sizeof path, "/proc/%u/status", pid);
        if (proccounters::ParsePidStatus(ReadWhole(path), reading, uid))
        {
            auto user = users.find(uid);
            if (user == users.end())
                user = users.emplace(uid, UserName(uid)).first;
            reading.user = user->second;
        }
        std::snprintf(path, sizeof path, "/proc/%u/io", pid);
        proccounters::ParsePidIo(ReadWhole(path), reading);
        readings.push_back(std::move(reading));
    }
    return TRUE;
}
