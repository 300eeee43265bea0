#include "GDIUsageLog.h"

#include "Globals.h"
#include "PathTemplates.h"
#include "VantrelPaths.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QTextStream>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace
{
std::mutex g_fileLock;  // appends and the pruning's rewrite
std::mutex g_stateLock; // the previous sample
bool g_bFirstSample = true;
CGDIUsageLog::Sample g_previous;

std::int64_t LocalSeconds(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    return static_cast<std::int64_t>(timegm(&local));
}

std::int64_t StatusKilobytes(const std::string& status, const char* key)
{
    const size_t at = status.find(key);
    if (at == std::string::npos)
        return 0;
    return std::atoll(status.c_str() + at + std::char_traits<char>::length(key));
}

CString Delta(std::int64_t now, std::int64_t before)
{
    return CString::Formatted("%lld", static_cast<long long>((now - before) / 1024));
}
} // namespace

CString CGDIUsageLog::GetGDIUsageLogName()
{
    return CVantrelPaths::JoinPath(CVantrelPaths::MapWindowsPath(g_strCrashDumpDir),
                                   "GDIUsageLog_" + GetWindowsUserName() + ".txt");
}

CGDIUsageLog::Sample CGDIUsageLog::ReadSample()
{
    Sample sample;
    std::ifstream statusFile("/proc/self/status");
    std::stringstream status;
    status << statusFile.rdbuf();
    const std::string text = status.str();
    sample.m_iWorkingSet = StatusKilobytes(text, "VmRSS:") * 1024;
    const std::int64_t swapped = StatusKilobytes(text, "VmSwap:") * 1024;
    sample.m_iPrivate = StatusKilobytes(text, "RssAnon:") * 1024 + swapped;
    sample.m_iPageFile = swapped;
    // minflt and majflt are the 10th and 12th fields; the name in parentheses may hold blanks.
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close != std::string::npos)
    {
        std::istringstream fields(stat.substr(close + 2));
        std::vector<std::string> values;
        for (std::string value; fields >> value && values.size() < 10;)
            values.push_back(value);
        if (values.size() >= 10)
            sample.m_iPageFaults = std::atoll(values[7].c_str()) + std::atoll(values[9].c_str());
    }
    return sample;
}

void CGDIUsageLog::ResetPrevious()
{
    std::lock_guard<std::mutex> lock(g_stateLock);
    g_bFirstSample = true;
    g_previous = Sample();
}

CString CGDIUsageLog::FormatRecord(const Sample& sample, std::time_t now)
{
    std::tm local{};
    localtime_r(&now, &local);
    std::lock_guard<std::mutex> lock(g_stateLock);
    const Sample before = g_bFirstSample ? sample : g_previous;
    g_bFirstSample = false;
    g_previous = sample;
    CString line = CString::Formatted("[%04d-%02d-%02d %02d:%02d:%02d]", local.tm_year + 1900, local.tm_mon + 1,
                                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    line += CString::Formatted(
        " PID=%d GDI=%lld GDIDELTA=%lld USER=%lld USERDELTA=%lld", static_cast<int>(::getpid()),
        static_cast<long long>(sample.m_iGdi), static_cast<long long>(sample.m_iGdi - before.m_iGdi),
        static_cast<long long>(sample.m_iUser), static_cast<long long>(sample.m_iUser - before.m_iUser));
    line += CString::Formatted(" WS=%lld WSDELTA=", static_cast<long long>(sample.m_iWorkingSet / 1024)) +
            Delta(sample.m_iWorkingSet, before.m_iWorkingSet);
    line += CString::Formatted(" PRV=%lld PRVDELTA=", static_cast<long long>(sample.m_iPrivate / 1024)) +
            Delta(sample.m_iPrivate, before.m_iPrivate);
    line += CString::Formatted(" PFUSE=%lld PFUSEDELTA=", static_cast<long long>(sample.m_iPageFile / 1024)) +
            Delta(sample.m_iPageFile, before.m_iPageFile);
    line += CString::Formatted(" PF=%lld PFDELTA=%lld", static_cast<long long>(sample.m_iPageFaults),
                               static_cast<long long>(sample.m_iPageFaults - before.m_iPageFaults));
    return line;
}

void CGDIUsageLog::WriteGDIUsageRecord(std::time_t now)
{
    const CString line = FormatRecord(ReadSample(), now) + "\r\n";
    std::lock_guard<std::mutex> lock(g_fileLock);
    QFile file(GetGDIUsageLogName().Q());
    // The folder is not created here: without it the sample is dropped.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(line.Q().toUtf8());
}

BOOL CGDIUsageLog::ParseStamp(const CString& line, std::int64_t& localSeconds)
{
    const std::string text = line.ToStdString();
    // "[YYYY-MM-DD hh:mm:ss": fixed positions, digits only, whatever the locale.
    static const char kShape[] = "[dddd-dd-dd dd:dd:dd";
    if (text.size() < sizeof kShape - 1)
        return FALSE;
    for (size_t i = 0; i < sizeof kShape - 1; ++i)
    {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i])
            return FALSE;
    }
    auto number = [&](size_t at, size_t length) { return std::atoi(text.substr(at, length).c_str()); };
    std::tm fields{};
    fields.tm_year = number(1, 4) - 1900;
    fields.tm_mon = number(6, 2) - 1;
    fields.tm_mday = number(9, 2);
    fields.tm_hour = number(12, 2);
    fields.tm_min = number(15, 2);
    fields.tm_sec = number(18, 2);
    if (fields.tm_mon < 0 || fields.tm_mon > 11 || fields.tm_mday < 1 || fields.tm_mday > 31 || fields.tm_hour > 23 ||
        fields.tm_min > 59 || fields.tm_sec > 59)
        return FALSE;
    std::tm normalised = fields;
    const std::time_t seconds = timegm(&normalised);
    // A day past the month's end (30 February) comes back as another date.
    if (normalised.tm_mday != fields.tm_mday || normalised.tm_mon != fields.tm_mon)
        return FALSE;
    localSeconds = static_cast<std::int64_t>(seconds);
    return TRUE;
}

void CGDIUsageLog::PruneGDIUsageLog(std::time_t now)
{
    if (g_bAppShuttingDown)
        return;
    std::lock_guard<std::mutex> lock(g_fileLock);
    QFile file(GetGDIUsageLogName().Q());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::int64_t limit = LocalSeconds(now) - 14 * 86400;
    std::vector<QByteArray> kept;
    while (!file.atEnd())
    {
        if (g_bAppShuttingDown)
            return;
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        std::int64_t stamp = 0;
        // Whole seconds: "within half a second" of the limit is the limit itself.
        if (ParseStamp(CString(QString::fromUtf8(line)), stamp) && stamp >= limit)
            kept.push_back(line);
    }
    file.close();
    if (g_bAppShuttingDown)
        return;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QByteArray& line : kept)
        file.write(line + "\r\n");
}

UINT CGDIUsageLog::TrackerThreadProc(LPVOID)
{
    for (;;)
    {
        for (int i = 0; i < 300; ++i)
        {
            if (g_bAppShuttingDown)
                return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        WriteGDIUsageRecord();
    }
}

UINT CGDIUsageLog::PrunerThreadProc(LPVOID)
{
    PruneGDIUsageLog();
    return 0;
}
