#include "VantrelSetupApp.h"

#include "CException.h"
#include "InstallerLinks.h"
#include "KernelObjects.h"
#include "PlatformLog.h"
#include "VantrelCmdLineInfo.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDlg.h"
#include "VantrelMFCVisualManager.h"
#include "VantrelPreferences.h"
#include "VantrelUtilities.h"
#include "globals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

std::atomic<bool> g_bClosing{false};
CPublishedText g_strInternalMode;
CPublishedText g_strLogFilePath;
int g_bHideGUITips = 0;
CString g_strInstallerBuildStamp;

const char* const CVantrelSetupApp::kAppName = "Vantrel for Halvos installation";

namespace
{
std::mutex g_logLock;
// Characters cut from the front of every source path in internal mode; -1 until the
// first path with a separator fixes it.
std::atomic<int> g_nSourceDirLength{-1};

// Kept and changed on the user-interface thread only.
std::vector<HANDLE>& StartupThreads()
{
    static std::vector<HANDLE> threads;
    return threads;
}

struct LevelInfo
{
    const char* tag;
    bool written;
};
constexpr LevelInfo kLevels[] = {
    {"INFO ", false}, {"WARN ", true},  {"DEBUG", true}, {"ERROR", true},  {"FATAL", true},
    {"SQLIF", false}, {"SQLDG", true},  {"SQLER", true}, {"RPCIF", false}, {"RPCDG", true},
    {"RPCER", true},  {"FTPIF", false}, {"FTPDG", true}, {"FTPER", true},
};

CString ShortenSourcePath(const char* sourceFile)
{
    const CString path(sourceFile ? sourceFile : "");
    if (g_nSourceDirLength.load() < 0)
    {
        const int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
        if (cut >= 0)
        {
            int unset = -1;
            g_nSourceDirLength.compare_exchange_strong(unset, cut + 1);
        }
    }
    const int length = g_nSourceDirLength.load();
    return length > 0 ? path.Mid(length) : path;
}

// One open-append-write-close step; the line is dropped when the file cannot be opened.
void AppendLine(const CString& path, const QByteArray& line)
{
    if (path.IsEmpty())
        return;
    const int fd = ::open(path.ToUtf8().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // Others are kept from writing while the line goes in.
    ::flock(fd, LOCK_EX);
    const char* data = line.constData();
    qsizetype left = line.size();
    while (left > 0)
    {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written <= 0)
            break;
        data += written;
        left -= written;
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
}
} // namespace

CVantrelSetupApp::CVantrelSetupApp() : CWinAppEx(TRUE) {}

CVantrelSetupApp* GetApp()
{
    return dynamic_cast<CVantrelSetupApp*>(AfxGetApp());
}

const char* CVantrelSetupApp::LevelTag(int level)
{
    return level >= 0 && level < static_cast<int>(std::size(kLevels)) ? kLevels[level].tag : "INFO ";
}

bool CVantrelSetupApp::IsLevelWritten(int level)
{
    return level < 0 || level >= static_cast<int>(std::size(kLevels)) || kLevels[level].written;
}

CString CVantrelSetupApp::CleanLogText(const CString& text)
{
    CString clean = text;
    clean.Replace("\r\n", " ");
    clean.Replace("\r", "");
    clean.Replace("\n", "");
    return clean;
}

void CVantrelSetupApp::AddToLog(const CString& text, int level, const char* sourceFile, int line, const char* function,
                                CWnd*, BOOL)
{
    if (!IsLevelWritten(level))
        return;
    const CString clean = CleanLogText(text);
    // Built by concatenation: a text may hold NUL characters and is written whole.
    CString entry = FormatLocalTimestamp() + " " + LevelTag(level) + " " + clean;
    const bool internal = IsInternalMode();
    CString location;
    if (internal)
    {
        location.Format(" [[%s:%d %s]]", ShortenSourcePath(sourceFile).GetString(), line, function ? function : "");
        entry += "   " + location + "\r\n";
    }
    else
        entry += "\r\n";

    // Tries for 5 ms in steps of one (a plain try, which the thread checker follows).
    std::unique_lock lock(g_logLock, std::defer_lock);
    bool locked = lock.try_lock();
    for (int waited = 0; !locked && waited < 5; ++waited)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        locked = lock.try_lock();
    }
    if (!locked)
    {
        const CString missed = "CVantrelSetupApp::AddToLog() failed - " + clean + location + "\n";
        OutputDebugString(missed.ToUtf8().constData());
        return;
    }
    AppendLine(g_strLogFilePath.Get(), entry.ToUtf8());
}

BOOL CVantrelSetupApp::StartStartupThread(AFX_THREADPROC procedure, LPVOID parameter)
{
    HANDLE thread = StartAutoDeleteThread(procedure, parameter, THREAD_PRIORITY_NORMAL);
    if (!thread)
        return FALSE;
    StartupThreads().push_back(thread);
    return TRUE;
}

void CVantrelSetupApp::WaitForStartupThreads(DWORD waitMs)
{
    g_bClosing = true;
    std::vector<HANDLE>& threads = StartupThreads();
    for (HANDLE thread : threads)
        if (WaitForSingleObject(thread, waitMs) == WAIT_TIMEOUT)
            OutputDebugString("Warning: startup thread did not exit in time\n");
    for (HANDLE thread : threads)
        CloseHandle(thread);
    threads.clear();
}

size_t CVantrelSetupApp::StartupThreadCount()
{
    return StartupThreads().size();
}

BOOL CVantrelSetupApp::InitInstance()
{
    // The common controls, the class library's start, OLE and the rich-edit control are
    // the platform layer's and always there.
    CWinAppEx::InitInstance();
    if (QCoreApplication::instance())
        QCoreApplication::setApplicationName(kAppName);

    // Lives until the end of start-up, for the helpers that ask for one.
    CUtil util(CString(), 0, nullptr);
    const CString logDir = GetAppDataDir() + "/";
    QDir().mkpath(logDir.Q());
    const CString stamp = GetClientBuild() + FormatLocalTimestamp();
    g_strLogFilePath.Set(logDir + "installVantreldebug_" + stamp + ".log");

    CVantrelCmdLineInfo* commandLine = new CVantrelCmdLineInfo;
    ParseCommandLine(*commandLine);

    // The program file by its name in the current folder, as the install worker quotes it.
    const QFileInfo program(QDir::current().filePath(QStringLiteral("InstallVantrel")));
    if (program.exists())
    {
        const QDateTime written = program.lastModified().toLocalTime();
        CString when;
        when.Format("%02d/%02d/%04d %02d:%02d:%02d", written.date().month(), written.date().day(),
                    written.date().year(), written.time().hour(), written.time().minute(), written.time().second());
        g_strInstallerBuildStamp = "   [INSTALLVANTREL.EXE " + when + "]";
    }

    CVantrelPreferences::UpdateFonts(96);
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CVantrelMFCVisualManager));
    g_bHideGUITips = CVantrelPreferences::GetInt("HideGUITips", 0);
    AddToLog("Creating UI", LOG_DEBUG, __FILE__, __LINE__, "CVantrelSetupApp::InitInstance");
    CVantrelDlg::RegisterMessageLines();
    try
    {
        installer_links::RunWizardDialog(*commandLine);
    }
    catch (CException* error)
    {
        AddToLog("The wizard dialog failed", LOG_ERROR, __FILE__, __LINE__, "CVantrelSetupApp::InitInstance");
        error->Delete();
    }
    catch (const std::exception& error)
    {
        CString text(error.what());
        AddToLog(text.Left(512), LOG_ERROR, __FILE__, __LINE__, "CVantrelSetupApp::InitInstance");
    }
    m_pMainWnd = nullptr;
    delete commandLine;
    return TRUE;
}

int CVantrelSetupApp::ExitInstance()
{
    WaitForStartupThreads();
    CVantrelDBConnectionMap::DisconnectAll(CString());
    return CWinAppEx::ExitInstance();
}
