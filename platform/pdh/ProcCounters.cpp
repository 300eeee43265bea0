#include "ProcCounters.h"

#include <QtCore/QFileInfo>
#include <QtCore/QList>

#include <algorithm>

namespace proccounters
{
bool ParseProcStat(const QByteArray& text, CpuTimes& times)
{
    for (const QByteArray& line : text.split('\n'))
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || fields[0] != "cpu")
            continue;
        ULONGLONG total = 0;
        ULONGLONG idle = 0;
        // user nice system idle iowait irq softirq steal; guest time is inside user already.
        for (int i = 1; i < fields.size() && i <= 8; ++i)
        {
            const ULONGLONG value = fields[i].toULongLong();
            total += value;
            if (i == 4 || i == 5)
                idle += value;
        }
        times.total = total;
        times.busy = total - idle;
        return true;
    }
    return false;
}

double ProcessorPercent(const CpuTimes& before, const CpuTimes& after)
{
    if (after.total <= before.total || after.busy < before.busy)
        return 0;
    const double percent =
        static_cast<double>(after.busy - before.busy) * 100.0 / static_cast<double>(after.total - before.total);
    return std::clamp(percent, 0.0, 100.0);
}

DiskTotals ParseDiskStats(const QByteArray& text, const DiskFilter& isWholeDisk)
{
    DiskTotals totals;
    for (const QByteArray& line : text.split('\n'))
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // major minor name, then reads merged sectors ms, writes merged sectors ms, in flight, busy ms.
        if (fields.size() < 13 || !isWholeDisk(QString::fromLatin1(fields[2])))
            continue;
        totals.reads += fields[3].toULongLong();
        totals.readMs += fields[6].toULongLong();
        totals.writes += fields[7].toULongLong();
        totals.writeMs += fields[10].toULongLong();
        totals.inFlight += fields[11].toULongLong();
        totals.busyMs += fields[12].toULongLong();
        ++totals.disks;
    }
    return totals;
}

bool IsWholeDisk(const QString& name)
{
    if (name.startsWith(QLatin1String("loop")) || name.startsWith(QLatin1String("ram")) ||
        name.startsWith(QLatin1String("zram")))
        return false;
    return QFileInfo::exists(QStringLiteral("/sys/block/") + name);
}

DiskRates DiskRatesBetween(const DiskTotals& before, const DiskTotals& after, ULONGLONG elapsedMs)
{
    DiskRates rates;
    rates.queueLength = static_cast<double>(after.inFlight);
    const auto delta = [](ULONGLONG from, ULONGLONG to) { return to > from ? static_cast<double>(to - from) : 0.0; };
    if (elapsedMs > 0 && after.disks > 0)
        rates.busyPercent = std::clamp(
            delta(before.busyMs, after.busyMs) * 100.0 / (static_cast<double>(elapsedMs) * after.disks), 0.0, 100.0);
    const double reads = delta(before.reads, after.reads);
    const double writes = delta(before.writes, after.writes);
    if (reads > 0)
        rates.secondsPerRead = delta(before.readMs, after.readMs) / reads / 1000.0;
    if (writes > 0)
        rates.secondsPerWrite = delta(before.writeMs, after.writeMs) / writes / 1000.0;
    return rates;
}

bool ParseMemInfo(const QByteArray& text, MemoryInfo& info)
{
    int found = 0;
    for (const QByteArray& line : text.split('\n'))
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        const ULONGLONG bytes = fields[1].toULongLong() * 1024;
        ULONGLONG* target = fields[0] == "MemTotal:"       ? &info.total
                            : fields[0] == "MemAvailable:" ? &info.available
                            : fields[0] == "CommitLimit:"  ? &info.commitLimit
                            : fields[0] == "Committed_AS:" ? &info.committed
                                                           : nullptr;
        if (target)
        {
            *target = bytes;
            ++found;
        }
    }
    return found == 4 && info.total > 0;
}
} // namespace proccounters
