#include "HoskelDetails.h"

#include "HoskelRows.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr double kCPUThreshold = 0.01;
constexpr long long kIOThreshold = 65536;
constexpr int kApplicationLength = 64;
constexpr int kUserLength = 128;

long long Delta(ULONGLONG now, ULONGLONG before)
{
    return now < before ? 0 : static_cast<long long>(now - before);
}
} // namespace

namespace hoskel
{
void MeasureProcesses(const DetailRun& run, const std::vector<ProcessReading>& readings,
                      std::map<DWORD, HoskelProcessSample>& samples, std::vector<HoskelDetailRow>& rows,
                      std::map<CString, double>& userTotals)
{
    const int processors = std::max(run.processors, 1);
    for (const ProcessReading& reading : readings)
    {
        if (reading.pid == 0)
            continue;
        const auto found = samples.find(reading.pid);
        if (found != samples.end() && found->second.m_nCreationTime == reading.creationTime &&
            reading.cpuTime100ns >= found->second.m_nCPUTime)
        {
            const HoskelProcessSample& sample = found->second;
            const ProcessReading& before = sample.m_reading;
            HoskelDetailRow row;
            row.m_strTimestamp = run.timestamp;
            row.m_nInterval = run.runNumber;
            row.m_nPID = reading.pid;
            row.m_nThreads = reading.threads;
            row.m_nParentPID = sample.m_nParentPID;
            row.m_nSessionId = sample.m_nSessionId;
            row.m_strApplication = sample.m_strApplication;
            row.m_strUser = sample.m_strUser;
            const double cpuDelta = static_cast<double>(reading.cpuTime100ns - sample.m_nCPUTime);
            row.m_dCPUPercent = cpuDelta / (run.seconds * 10000000.0) * 100.0 / processors;
            row.m_dCPUSeconds = cpuDelta / 10000000.0;
            if (reading.ioRead)
            {
                row.m_nReads = Delta(reading.readOperations, before.readOperations);
                row.m_nReadBytes = Delta(reading.readBytes, before.readBytes);
                row.m_nWrites = Delta(reading.writeOperations, before.writeOperations);
                row.m_nWriteBytes = Delta(reading.writeBytes, before.writeBytes);
                row.m_nOthers = Delta(reading.otherOperations, before.otherOperations);
                row.m_nOtherBytes = Delta(reading.otherBytes, before.otherBytes);
            }
            if (reading.memoryRead)
            {
                row.m_nWorkingSet = static_cast<long long>(reading.workingSet);
                row.m_nPageFileUse = static_cast<long long>(reading.pageFileUse);
                row.m_nDeltaWorkingSet = row.m_nWorkingSet - static_cast<long long>(before.workingSet);
                row.m_nDeltaPageFileUse = row.m_nPageFileUse - static_cast<long long>(before.pageFileUse);
                row.m_nFaults = Delta(reading.pageFaults, before.pageFaults);
            }
            if (row.m_dCPUPercent >= kCPUThreshold || row.m_nReadBytes + row.m_nWriteBytes > kIOThreshold)
            {
                userTotals[row.m_strUser] += row.m_dCPUPercent;
                rows.push_back(row);
            }
        }
        HoskelProcessSample& sample = samples[reading.pid];
        sample.m_strTimestamp = run.timestamp;
        sample.m_nPID = reading.pid;
        sample.m_nThreads = reading.threads;
        sample.m_nParentPID = reading.parentPid;
        sample.m_nSessionId = reading.sessionId;
        sample.m_strApplication = CString(reading.application).Left(kApplicationLength);
        CString user = reading.user.isEmpty() ? CString("Unknown") : CString(reading.user);
        if (!run.pcName.IsEmpty())
            user.Replace(run.pcName, "");
        sample.m_strUser = user.Left(kUserLength);
        sample.m_nCreationTime = reading.creationTime;
        sample.m_nCPUTime = reading.cpuTime100ns;
        // Unread counters keep the previous ones, so the next delta spans both runs.
        ProcessReading kept = reading;
        if (!reading.ioRead)
        {
            kept.readOperations = sample.m_reading.readOperations;
            kept.writeOperations = sample.m_reading.writeOperations;
            kept.readBytes = sample.m_reading.readBytes;
            kept.writeBytes = sample.m_reading.writeBytes;
        }
        sample.m_reading = kept;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const HoskelDetailRow& a, const HoskelDetailRow& b)
                     { return a.m_dCPUPercent > b.m_dCPUPercent; });
}

std::vector<HoskelUserShare> UserShares(const std::map<CString, double>& totals)
{
    std::vector<HoskelUserShare> shares;
    for (const auto& total : totals)
        shares.push_back({total.first, total.second});
    std::stable_sort(shares.begin(), shares.end(),
                     [](const HoskelUserShare& a, const HoskelUserShare& b) { return a.m_dPercent > b.m_dPercent; });
    return shares;
}

CString StatusSummary(const std::vector<HoskelUserShare>& shares, const std::vector<HoskelDetailRow>& rows)
{
    CString summary;
    for (const HoskelUserShare& share : shares)
    {
        if (share.m_dPercent < 1 || share.m_dPercent >= 100)
            continue;
        CString names;
        int count = 0;
        for (const HoskelDetailRow& row : rows)
        {
            if (row.m_strUser != share.m_strUser || row.m_dCPUPercent < 1)
                continue;
            names += row.m_strApplication + " ";
            if (++count == 4)
            {
                names += "...";
                break;
            }
        }
        summary += names.IsEmpty() ? CString::Formatted("%s %.2f%% ", share.m_strUser.GetString(), share.m_dPercent)
                                   : CString::Formatted("%s %.2f%% (%s) ", share.m_strUser.GetString(),
                                                        share.m_dPercent, names.GetString());
    }
    return summary;
}

CString CPUDetails(const std::vector<HoskelUserShare>& shares, const std::vector<HoskelDetailRow>& rows,
                   double lastCPUPercent, DWORD inaccessible)
{
    double accounted = 0;
    CString lines;
    for (const HoskelUserShare& share : shares)
    {
        accounted += share.m_dPercent;
        lines += CString::Formatted("%s %.2f%%\n", share.m_strUser.GetString(), share.m_dPercent);
        for (const HoskelDetailRow& row : rows)
            if (row.m_strUser == share.m_strUser && row.m_dCPUPercent >= kCPUThreshold && row.m_dCPUPercent < 100)
            {
                lines += CString::Formatted("  [%u]%s %.2f%%\n", row.m_nPID, row.m_strApplication.GetString(),
                                            row.m_dCPUPercent);
                break;
            }
    }
    if (lines.IsEmpty())
        return CString();
    const double remainder = lastCPUPercent - accounted;
    CString remainderLine;
    if (inaccessible > 0 && remainder > 0 && remainder < 100)
        remainderLine = CString::Formatted("  Inaccessible (%u PIDs) %.2f%%\n", inaccessible, remainder);
    return "CPU details: \n" + remainderLine + lines;
}

std::vector<DetailGraphRow> AggregateDetailsByApp(const std::vector<HoskelDetailRow>& rows)
{
    std::map<CString, DetailGraphRow> byApp;
    for (const HoskelDetailRow& row : rows)
    {
        DetailGraphRow& app = byApp[row.m_strApplication];
        app.label = row.m_strApplication;
        ++app.count;
        app.sum += row.m_dCPUPercent;
    }
    std::vector<DetailGraphRow> graphRows;
    for (auto& [name, app] : byApp)
    {
        app.average = app.sum / app.count;
        graphRows.push_back(app);
    }
    std::stable_sort(graphRows.begin(), graphRows.end(),
                     [](const DetailGraphRow& a, const DetailGraphRow& b) { return a.average > b.average; });
    return graphRows;
}

double DetailIntervalSeconds(ULONGLONG lastTick, ULONGLONG tick)
{
    constexpr double kMaxSeconds = 120;
    const double seconds = lastTick == 0 ? 60.0 : static_cast<double>((tick - lastTick) / 1000);
    return seconds < 1 || seconds > kMaxSeconds ? 0 : seconds;
}

bool IsStatusFresh(const CString& text)
{
    if (text.GetLength() != 23)
        return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    const QByteArray bytes = text.Q().toLatin1();
    if (std::sscanf(bytes.constData(), "%4d-%2d-%2d-%2d.%2d.%2d.%3d", &year, &month, &day, &hour, &minute, &second,
                    &ms) != 7)
        return false;
    const QDateTime when(QDate(year, month, day), QTime(hour, minute, second, ms));
    if (!when.isValid())
        return false;
    const qint64 age = when.msecsTo(QDateTime::currentDateTime());
    return age >= 0 && age <= 120 * 1000;
}

CString DetailDataLine(const CString& system, const HoskelDetailRow& row)
{
    return CString::Formatted(
        "%s,%s,%u,%u,%u,%u,%u,%s,%s,%.2f,%.2f,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%lld\n",
        system.GetString(), row.m_strTimestamp.GetString(), row.m_nInterval, row.m_nPID, row.m_nThreads,
        row.m_nParentPID, row.m_nSessionId, CsvText(row.m_strApplication).GetString(),
        CsvText(row.m_strUser).GetString(), row.m_dCPUPercent, row.m_dCPUSeconds, row.m_nReads, row.m_nReadBytes, row.m_nWrites, row.m_nWriteBytes,
        row.m_nOthers, row.m_nOtherBytes, row.m_nWorkingSet, row.m_nPageFileUse, row.m_nDeltaWorkingSet,
        row.m_nDeltaPageFileUse, row.m_nFaults);
}

CString DetailValuesRow(const CString& system, const HoskelDetailRow& row)
{
    return CString::Formatted("('%s','%s000',%u,%u,%u,%u,%u,'%s','%s',%.2f,%.2f,%lld,%lld,%lld,%lld,%lld,%lld,%lld,%"
                              "lld,%lld,%lld,%lld)",
                              SqlText(system).GetString(), row.m_strTimestamp.GetString(), row.m_nInterval, row.m_nPID,
                              row.m_nThreads, row.m_nParentPID, row.m_nSessionId,
                              SqlText(row.m_strApplication).GetString(), SqlText(row.m_strUser).GetString(),
                              row.m_dCPUPercent, row.m_dCPUSeconds, row.m_nReads, row.m_nReadBytes, row.m_nWrites,
                              row.m_nWriteBytes, row.m_nOthers, row.m_nOtherBytes, row.m_nWorkingSet,
                              row.m_nPageFileUse, row.m_nDeltaWorkingSet, row.m_nDeltaPageFileUse, row.m_nFaults);
}
} // namespace hoskel
