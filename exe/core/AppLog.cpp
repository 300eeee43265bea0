#include "AppLog.h"

#include "Globals.h"
#include "TextHelpers.h"
#include "TextVariables.h"
#include "TimedTryLock.h"
#include "VantrelPaths.h"

#include "Clock.h"
#include "PlatformLog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace
{
std::atomic<bool> g_debugLog{false};
std::mutex g_sinkMutex;
CVantrelLog::MessageBarSink g_sink;
// Guards the held-back text when the log lock itself could not be taken.
std::mutex g_pendingMutex;
FILE* g_file = nullptr;
bool g_fileOpen = false;
// The path g_file was opened at: a new log path opens its own file.
CString g_strOpenPath;

const char* const kTags[] = {"INFO ", "WARN ", "DEBUG", "ERROR", "FATAL", "SQLIF", "SQLDG",
                             "SQLER", "RPCIF", "RPCDG", "RPCER", "FTPIF", "FTPDG", "FTPER"};

CString SourceFileName(const char* path)
{
    const CString full(path ? path : "");
    {
        // Lines are formatted before the log lock is known to be held.
        static std::mutex folderMutex;
        std::lock_guard<std::mutex> lock(folderMutex);
        if (g_strSourceFolder.IsEmpty())
            g_strSourceFolder = CVantrelPaths::FolderPart(full);
    }
    return CVantrelPaths::FileNamePart(full);
}

// Text-mode file: LF becomes CR LF.
QByteArray ToFileBytes(const CString& text)
{
    QByteArray bytes = text.ToUtf8();
    bytes.replace("\n", "\r\n");
    return bytes;
}

void CloseLocked();

bool OpenLocked()
{
    if (g_fileOpen && g_strOpenPath == g_strLogFilePath)
        return true;
    CloseLocked();
    if (g_strLogFilePath.IsEmpty())
        return false;
    g_file = std::fopen(g_strLogFilePath.GetString(), "ab");
    g_fileOpen = g_file != nullptr;
    g_strOpenPath = g_fileOpen ? g_strLogFilePath : CString();
    if (g_fileOpen)
        std::fseek(g_file, 0, SEEK_END);
    return g_fileOpen;
}

void CloseLocked()
{
    if (g_file)
        std::fclose(g_file);
    g_file = nullptr;
    g_fileOpen = false;
}
} // namespace

void CVantrelLog::SetDebugLog(bool on)
{
    g_debugLog = on;
}
bool CVantrelLog::IsDebugLog()
{
    return g_debugLog;
}

void CVantrelLog::SetMessageBarSink(MessageBarSink sink)
{
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = std::move(sink);
}

CString CVantrelLog::MakeLogFilePath(const CString& appDataDir, const CString& clientBuild, const CString& startStamp)
{
    return CVantrelPaths::JoinPath(appDataDir, "Zkmdebug_" + clientBuild + startStamp + ".log");
}

CString CVantrelLog::StartSession(const CString& appDataDir, const CString& clientBuild)
{
    const CString stamp = FormatLocalTimestamp();
    g_csLog.Lock();
    CloseLocked();
    g_strSessionStamp = clientBuild + stamp;
    g_strLogFilePath = MakeLogFilePath(appDataDir, clientBuild, stamp);
    const CString path = g_strLogFilePath;
    g_csLog.Unlock();
    return path;
}

CString CVantrelLog::LevelTag(int level)
{
    return CString(level >= 0 && level <= 13 ? kTags[level] : kTags[0]);
}

bool CVantrelLog::IsAlwaysWritten(int level)
{
    return level != LOG_INFO && level != LOG_SQLIF && level != LOG_RPCIF && level != LOG_FTPIF;
}

bool CVantrelLog::IsShownInMessageBar(int level)
{
    return level == LOG_ERROR || level == LOG_SQLER || level == LOG_RPCER || level == LOG_FTPER;
}

int CVantrelLog::AddToLog(const CString& text, int level, const char* sourceFile, int sourceLine, const char* function,
                          HWND target, int kind)
{
    const bool always = IsAlwaysWritten(level);
    const bool toMessageBar = IsShownInMessageBar(level);
    if (!g_debugLog && !always)
        return 0;

    CString normal = MaskPasswords(text);
    normal.Replace("\r\n", " ");
    normal.Remove('\r');
    normal.Remove('\n');

    CString line = FormatLocalTimestamp() + " " + LevelTag(level) + " " + normal;
    const bool internalMode = g_strInternalMode == "1";

    bool written = false;
    {
        CTimedTryLock lock(&g_csLog, 30, 10, "CVantrelApp::AddToLog");
        const CString fileName = SourceFileName(sourceFile);
        line += internalMode ? CString::Formatted("    [[%s:%d %s]]\n", fileName, sourceLine, function ? function : "")
                             : CString("\n");
        if (!lock.m_bLocked && g_bStartupComplete)
        {
            std::lock_guard<std::mutex> pending(g_pendingMutex);
            g_strPendingLogText += line;
            return 0;
        }
        // During start-up a line is written even when the timed lock missed: wait for it.
        const bool waited = !lock.m_bLocked;
        if (waited)
            g_csLog.Lock();
        {
            std::lock_guard<std::mutex> pending(g_pendingMutex);
            if (!g_strPendingLogText.IsEmpty())
            {
                line = g_strPendingLogText + line;
                g_strPendingLogText.Empty();
            }
        }
        g_strLastLogLine = text;
        if (OpenLocked())
        {
            const QByteArray bytes = ToFileBytes(line);
            std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), g_file);
            // On disk at once; the file stays open for the next line until the flush timer.
            if (always)
                std::fflush(g_file);
            written = true;
        }
        if (waited)
            g_csLog.Unlock();
    }

    if (written && toMessageBar)
    {
        MessageBarSink sink;
        {
            std::lock_guard<std::mutex> lock(g_sinkMutex);
            sink = g_sink;
        }
        if (sink)
            sink(target, normal, kind);
    }
    return 0;
}

void CVantrelLog::LogFlushTimer()
{
    CTimedTryLock lock(&g_csLog, 250, 10, "CVantrelApp::LogFlushTimer");
    if (!lock.m_bLocked || !g_fileOpen)
        return;
    std::fflush(g_file);
    CloseLocked();
}

void CVantrelLog::Close()
{
    g_csLog.Lock();
    CloseLocked();
    g_csLog.Unlock();
}

void CVantrelLog::KeepNewestFiles(const CString& pattern, int keep, CString* newestName)
{
    const ULONGLONG started = GetTickCount64();
    if (g_bAppShuttingDown)
        return;
    const CString folder = CVantrelPaths::FolderPart(pattern);
    const CString mask = CVantrelPaths::FileNamePart(pattern);
    QDir dir(folder.Q());
    const QFileInfoList files =
        dir.entryInfoList(QStringList{mask.Q()}, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);

    std::vector<CString> keys;
    for (const QFileInfo& file : files)
    {
        if (g_bAppShuttingDown)
            return;
        QDateTime created = file.birthTime();
        if (!created.isValid())
            created = file.lastModified();
        const CString day =
            created.isValid() ? CString(created.toLocalTime().toString(QStringLiteral("yyMMdd"))) : CString();
        keys.push_back(day + "_" + CString(file.fileName()));
    }
    if (keys.empty() || g_bAppShuttingDown)
        return;
    // Newest day first; within a day by name, descending, ignoring case.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) > 0; });
    for (size_t i = 0; i < keys.size(); ++i)
    {
        if (g_bAppShuttingDown)
            break;
        const CString name = keys[i].Mid(keys[i].Find('_') + 1);
        if (i == 0 && newestName && newestName->IsEmpty())
            *newestName = name;
        if (static_cast<int>(i) >= keep)
            QFile::remove(CVantrelPaths::JoinPath(folder, name).Q());
    }
    OutputDebugString(CString::Formatted("Clear oldest files took %llu ms\n", GetTickCount64() - started).GetString());
}
