// The main window's care of the workstation: the .NET check at start, the crash dumps of
// earlier runs, old debug logs, and old previews and report files. Only regular files
// of the program's own names are copied, moved or deleted; links and folders stay.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "ConfirmPrompt.h"
#include "DocumentOpener.h"
#include "Globals.h"
#include "LocalFileHelpers.h"
#include "PathTemplates.h"
#include "VantrelClipboard.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <atomic>
#include <cstdlib>

namespace
{
std::atomic<bool> g_bPreviousCrash{false};

const char* const kDumpMask = "Vantrel.exe*.dmp";
const char* const kDebugLogMask = "Zkmdebug_*.log";

// The regular files of the folder matching the mask, in the order the folder lists them.
QStringList OwnFiles(const CString& folder, const CString& mask)
{
    return QDir(folder.Q())
        .entryList(QStringList{mask.Q()}, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
}

// A text that becomes part of a file name cannot lead out of its folder.
CString WithoutSeparators(CString text)
{
    text.Remove('/');
    text.Remove('\\');
    return text;
}

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

// Replaces the target's file by the source; TRUE when the copy stands.
bool CopyReplacing(const QString& source, const QString& target)
{
    QFile::remove(target);
    return QFile::copy(source, target);
}
} // namespace

CString CVantrelAppWnd::GetCrashDumpDir()
{
    return CVantrelPaths::MapWindowsPath(g_strCrashDumpDir);
}

CString CVantrelAppWnd::GetCrashDumpSourceDir()
{
    // Where the dumps of earlier runs are written: beside the KVD data folder.
    return CVantrelPaths::JoinPath(CVantrelPaths::FolderPart(CVantrelPaths::KvdDataDir()), "CrashDumps");
}

CString CVantrelAppWnd::GetOldLogDir()
{
    return CVantrelPaths::MapWindowsPath("C:\\temp\\");
}

BOOL CVantrelAppWnd::HadPreviousCrash()
{
    return g_bPreviousCrash ? TRUE : FALSE;
}

void CVantrelAppWnd::ClearPreviousCrash()
{
    g_bPreviousCrash = false;
}

BOOL CVantrelAppWnd::CheckDotNetFramework()
{
    if (IsDotNet4Installed())
        return TRUE;
    ConfirmRequest request;
    request.m_strMessage = GetDotNet4Version() +
                           "Microsoft .NET Framework 4.0 or higher is NOT installed.  Certain functions like secure "
                           "file transfers and the Frestel Connections functions will not work until resolved.  Do "
                           "you want to download the .NET Framework now?\r\n";
    request.m_strPrefKey = "ConfirmInstallDotNet";
    request.m_bDefaultYes = FALSE;
    request.m_strTitle = "Install Microsoft .NET Framework?";
    if (AskConfirm(request) == IDOK)
        OpenURLOrFile(this, CVantrelPreferences::GetString(
                                "DotNetDownloadPage", "https://dotnet.microsoft.com/download/dotnet-framework/net40"));
    return TRUE;
}

int CVantrelAppWnd::GetCrashCopyCount()
{
    const std::string count = CVantrelPreferences::GetString("CrashCopyN", "3").ToStdString();
    int keep = std::atoi(count.c_str());
    // The maker's own workstations keep their own number of dumps.
    const CString pcName = GetPCName();
    const CString exactName = CVantrelPreferences::GetString("CrashCopyOwnPCName", "");
    const CString nameFragment = CVantrelPreferences::GetString("CrashCopyOwnPCFragment", "");
    if (!exactName.IsEmpty() && pcName == exactName)
        keep = 1;
    else if (!nameFragment.IsEmpty() && pcName.Find(nameFragment) >= 0)
        keep = 30;
    return keep;
}

BOOL CVantrelAppWnd::CopyCrashDumps()
{
    g_bPreviousCrash = false;
    if (CVantrelPreferences::GetInt("CrashCopy", 1) == 0 || g_bAppShuttingDown)
        return FALSE;
    const int keep = GetCrashCopyCount();
    const CString markerPath = CVantrelPaths::JoinPath(CVantrelPaths::AppDataDir(), "buildnbr.txt");
    CString build;
    if (QFile::exists(markerPath.Q()))
        build = WithoutSeparators(Trimmed(ReadLocalTextFile(markerPath)));
    const CString target = GetCrashDumpDir();
    CreateDirectoryPath(target);
    const CString source = GetCrashDumpSourceDir();
    CString newest;
    CVantrelLog::KeepNewestFiles(CVantrelPaths::JoinPath(source, kDumpMask), keep, &newest);
    const CString user = WithoutSeparators(GetWindowsUserName());
    for (const QString& name : OwnFiles(source, kDumpMask))
    {
        if (g_bAppShuttingDown)
            break;
        CString targetName = CString(name);
        if (targetName == newest)
            targetName.Replace(".dmp", build + user + ".dmp");
        const QString from = CVantrelPaths::JoinPath(source, CString(name)).Q();
        QFile::remove(CVantrelPaths::JoinPath(target, CString(name)).Q());
        if (CopyReplacing(from, CVantrelPaths::JoinPath(target, targetName).Q()))
        {
            g_bPreviousCrash = true;
            QFile::remove(from);
        }
    }
    CVantrelLog::KeepNewestFiles(CVantrelPaths::JoinPath(target, kDumpMask), keep);
    WriteTextFile(markerPath, GetClientBuild());
    return g_bPreviousCrash ? TRUE : FALSE;
}

void CVantrelAppWnd::MoveOldLogFiles()
{
    const CString oldFolder = GetOldLogDir();
    const CString dataFolder = CVantrelPaths::AppDataDir();
    CVantrelLog::KeepNewestFiles(CVantrelPaths::JoinPath(oldFolder, kDebugLogMask), 100);
    if (CVantrelPreferences::GetInt("CopyQTEMPLogs", 1) != 0)
    {
        const QStringList logs = OwnFiles(oldFolder, kDebugLogMask);
        if (logs.isEmpty())
            CVantrelPreferences::SetInt("CopyQTEMPLogs", 0, TRUE);
        for (const QString& name : logs)
        {
            if (g_bAppShuttingDown)
                break;
            const QString from = CVantrelPaths::JoinPath(oldFolder, CString(name)).Q();
            if (CopyReplacing(from, CVantrelPaths::JoinPath(dataFolder, CString(name)).Q()))
                QFile::remove(from);
        }
    }
    CVantrelLog::KeepNewestFiles(CVantrelPaths::JoinPath(dataFolder, kDebugLogMask), 100);
}

void CVantrelAppWnd::CleanTempFiles(BOOL all, int keep, const CString& name)
{
    const CString folder = CVantrelPaths::AppDataDir();
    auto clean = [&folder](const CString& mask, int newest)
    { CVantrelLog::KeepNewestFiles(CVantrelPaths::JoinPath(folder, mask), newest); };
    if (all)
        clean("TabPreview*.*", 0);
    else if (!name.IsEmpty())
    {
        // A name holding a separator would point the pattern at another folder.
        if (WithoutSeparators(name) == name)
            clean("TabPreview_" + name + "*.*", 0);
    }
    else
        clean("TabPreview*.*", keep);
    clean("TabPreview*.*", keep);
    clean("VantrelReport*.PDF", 50);
    clean("VantrelReport*.HTML", 0);
    clean("VantrelReport*.JPG", 0);
}

UINT CVantrelAppWnd::HousekeepingThreadProc(LPVOID parameter)
{
    auto* window = static_cast<CVantrelAppWnd*>(parameter);
    if (!window || g_bAppShuttingDown || g_bMainWndClosing)
        return 0;
    const BOOL crashed = CopyCrashDumps();
    if (!crashed && !g_bAppShuttingDown)
        CleanTempFiles(FALSE, kStartupPreviewKeep, CString());
    if (!g_bAppShuttingDown)
        MoveOldLogFiles();
    return static_cast<UINT>(crashed);
}
