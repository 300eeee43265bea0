#include "globals.h"

#include "FileVersion.h"
#include "KernelObjects.h"
#include "UserFolders.h"
#include "VantrelSetupApp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>

#include <mutex>

CString GetAppDataDir()
{
    static std::once_flag once;
    static CString folder;
    std::call_once(once,
                   []
                   {
                       folder = CString(UserDataFolder()) + "/Vantrel";
                       QDir().mkpath(folder.Q());
                   });
    return folder;
}

CString GetModuleDirectory()
{
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return CString(dir + QLatin1Char('/'));
}

CString FormatLocalTimestamp()
{
    return FormatLocalTimestamp(QDateTime::currentDateTime());
}

CString FormatLocalTimestamp(const QDateTime& local)
{
    const QDate date = local.date();
    const QTime time = local.time();
    CString text;
    text.Format("%04d-%02d-%02d-%02d.%02d.%02d.%03d", date.year(), date.month(), date.day(), time.hour(), time.minute(),
                time.second(), time.msec());
    return text;
}

long long MicrosecondsSinceLocalTimestamp(const CString& timestamp)
{
    const QDateTime then = QDateTime::fromString(timestamp.Q(), QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz"));
    if (!then.isValid())
        return -1;
    return then.msecsTo(QDateTime::currentDateTime()) * 1000;
}

bool SplitConnectionKey(const CString& key, CString& system, int& number)
{
    const int at = key.ReverseFind('_');
    if (at < 0)
        return false;
    system = key.Left(at);
    bool ok = false;
    number = key.Mid(at + 1).Q().toInt(&ok);
    return ok;
}

CString ComputeClientBuild(const CString& programPath, const CString& resourceLibraryPath)
{
    return CString(platform::ClientBuildOfFiles(programPath.ToStdString(), resourceLibraryPath.ToStdString()));
}

CString GetClientBuild()
{
    // The image beside the installer: its program and its resource library.
    static std::once_flag once;
    static CString build;
    std::call_once(once,
                   []
                   {
                       const CString folder = GetModuleDirectory();
                       build = ComputeClientBuild(folder + "AppFiles/Vantrel", folder + "MRIFiles/libVantrelMRI.so");
                   });
    return build;
}

bool IsInternalMode()
{
    return g_strInternalMode.Get() == "1";
}

HANDLE StartAutoDeleteThread(AFX_THREADPROC procedure, LPVOID parameter, int priority)
{
    CWinThread* thread = AfxBeginThread(procedure, parameter, priority, 0, CREATE_SUSPENDED, nullptr);
    if (!thread)
        return nullptr;
    HANDLE duplicate = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), thread->m_hThread, GetCurrentProcess(), &duplicate, 0, FALSE,
                         DUPLICATE_SAME_ACCESS))
    {
        // Never resumed, so it never ran.
        TerminateThread(thread->m_hThread, 0);
        delete thread;
        return nullptr;
    }
    thread->m_bAutoDelete = TRUE;
    thread->ResumeThread();
    return duplicate;
}
