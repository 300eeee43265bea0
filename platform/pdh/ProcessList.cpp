#include "ProcessList.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QList>

#include <pwd.h>
#include <unistd.h>

namespace
{
QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

ULONGLONG FieldValue(const QByteArray& line)
{
    const int colon = line.indexOf(':');
    return colon < 0 ? 0 : line.mid(colon + 1).simplified().split(' ').value(0).toULongLong();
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
    const QList<QByteArray> fields = text.mid(close + 2).simplified().split(' ');
    if (fields.size() < 20)
        return false;
    const auto field = [&fields](int number) { return fields[number - 3].toULongLong(); };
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
    int found = 0;
    for (const QByteArray& line : text.split('\n'))
    {
        const QByteArray name = line.left(line.indexOf(':'));
        ULONGLONG* target = name == "syscr"   ? &reading.readOperations
                            : name == "syscw" ? &reading.writeOperations
                            : name == "rchar" ? &reading.readBytes
                            : name == "wchar" ? &reading.writeBytes
                                              : nullptr;
        if (target)
        {
            *target = FieldValue(line);
            ++found;
        }
    }
    reading.ioRead = found == 4;
    return reading.ioRead;
}

bool ParsePidStatus(const QByteArray& text, ProcessReading& reading, unsigned int& uid)
{
    bool hasUid = false;
    for (const QByteArray& line : text.split('\n'))
    {
        if (line.startsWith("Uid:"))
        {
            uid = static_cast<unsigned int>(FieldValue(line));
            hasUid = true;
        }
        else if (line.startsWith("VmRSS:"))
        {
            reading.workingSet = FieldValue(line) * 1024;
            reading.memoryRead = true;
        }
        else if (line.startsWith("VmSwap:"))
            reading.pageFileUse = FieldValue(line) * 1024;
    }
    return hasUid;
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
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        bool number = false;
        name.toUInt(&number);
        if (!number)
            continue;
        const QString folder = "/proc/" + name + "/";
        ProcessReading reading;
        if (!proccounters::ParsePidStat(ReadWhole(folder + "stat"), ticks, reading))
        {
            ++inaccessible;
            continue;
        }
        unsigned int uid = 0;
        if (proccounters::ParsePidStatus(ReadWhole(folder + "status"), reading, uid))
            reading.user = UserName(uid);
        proccounters::ParsePidIo(ReadWhole(folder + "io"), reading);
        readings.push_back(reading);
    }
    return TRUE;
}
