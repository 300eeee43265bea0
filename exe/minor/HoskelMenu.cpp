// The watcher's menu commands, which the main window forwards: the views of its caches,
// its graphs, its options, the import library and the automatic import.
#include "Hoskel.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CCmdUI.h"
#include "CFileDialogEx.h"
#include "CSVGraphDoc.h"
#include "DocumentOpener.h"
#include "Globals.h"
#include "MainFrm.h"
#include "MessageRouting.h"
#include "MinorIds.h"
#include "PCStatsImportLink.h"
#include "ProgramRunner.h"
#include "SystemCache.h"
#include "TextVariables.h"
#include "VantrelInputDlg.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include <QtCore/QFile>

namespace
{
CMainFrame* MainWindow()
{
    return dynamic_cast<CMainFrame*>(GetAppWnd());
}
} // namespace

void CHoskel::Post(const CString& text, int kind)
{
    PostMessageBarText(text, GetAppWndHwnd(), kind);
}

void CHoskel::DoMenu(UINT id)
{
    if (!MainWindow())
        return;
    using namespace MinorIds;
    switch (id)
    {
    case kWatcherViewSnapshots:
        ViewCache(true);
        return;
    case kWatcherViewDetails:
        ViewCache(false);
        return;
    case kWatcherOpenSnapshotFile:
        OpenInEditor(GetSnapshotFilePath());
        return;
    case kWatcherOpenDetailFile:
        OpenInEditor(CVantrelPaths::MapWindowsPath(m_strDetailFile));
        return;
    case kWatcherGraph1:
    case kWatcherGraph2:
    case kWatcherGraph10:
    case kWatcherGraph11:
    case kWatcherGraph12:
        OpenGraph(id);
        return;
    case kWatcherCollectEveryMinute:
    case kWatcherSaveSnapshots:
    case kWatcherSaveDetails:
        ToggleOption(id);
        return;
    case kWatcherSetImportLibrary:
        SetImportLibrary();
        return;
    case kWatcherStartAutoImport:
        StartAutomaticImport();
        return;
    case kWatcherImportFiles:
        StartManualImport();
        return;
    default:
        Post(CString::Formatted("%s Menu %u not yet available", hoskel::kComponentName, id), 1);
        return;
    }
}

BOOL CHoskel::UpdateMenu(CCmdUI* ui, UINT id)
{
    CMainFrame* frame = MainWindow();
    if (!ui || !frame)
        return FALSE;
    using namespace MinorIds;
    if (id == kWatcherCollectEveryMinute)
        ui->SetCheck(m_bCollectEveryMinute ? 1 : 0);
    else if (id == kWatcherSaveSnapshots)
        ui->SetCheck(m_bSaveSnapshots ? 1 : 0);
    else if (id == kWatcherSaveDetails)
        ui->SetCheck(m_bSaveDetails ? 1 : 0);
    ui->Enable(!frame->IsBusy() && !g_bAppShuttingDown && !g_bMainWndClosing);
    return TRUE;
}

void CHoskel::OpenGraph(UINT id)
{
    auto document = std::make_unique<CCSVGraphDoc>(this);
    if (!document->LoadGraph(id))
        return;
    CMainFrame* frame = MainWindow();
    if (!frame || frame->IsBusy())
    {
        Post("CreateReport failed, MainFrame already in use", 0);
        return;
    }
    // The frame owns the document from here, also when it cannot open the window.
    frame->CreateCSVGraphWindow(document.release());
}

void CHoskel::ViewCache(bool snapshots)
{
    CString text;
    if (snapshots)
        for (const HoskelSnapshotRow& row : GetSnapshotRows())
            text += hoskel::SnapshotDataLine(m_strPCIdentifier, row);
    else
        for (const HoskelDetailRow& row : GetSavedDetailRows())
            text += hoskel::DetailDataLine(m_strPCIdentifier, row);
    if (text.IsEmpty())
    {
        Post(snapshots ? "Snapshots cache is empty" : "PID details cache is empty", 1);
        return;
    }
    const CString path =
        CVantrelPaths::JoinPath(CVantrelPaths::TempDir(), snapshots ? "tempSnapshots.txt" : "tempDetails.txt");
    QFile file(path.Q());
    const QByteArray bytes = text.ToUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return;
    file.close();
    OpenInEditor(path);
}

void CHoskel::OpenInEditor(const CString& path)
{
    const CString editor = GetTextEditorProgram();
    if (editor.IsEmpty())
        return;
    RunProcess(editor, {path}, CString(), 1, nullptr);
}

void CHoskel::ToggleOption(UINT id)
{
    const CString directory = hoskel::kCacheDirectory;
    const char* name = hoskel::kComponentName;
    if (id == MinorIds::kWatcherCollectEveryMinute)
    {
        m_bCollectEveryMinute = !m_bCollectEveryMinute;
        Post(CString::Formatted(m_bCollectEveryMinute ? "%s PID details will collect every minute"
                                                      : "%s PID details will only collect if minimum CPU threshold met",
                                name),
             0);
    }
    else if (id == MinorIds::kWatcherSaveSnapshots)
    {
        m_bSaveSnapshots = !m_bSaveSnapshots;
        Post(CString::Formatted(m_bSaveSnapshots ? "%s snapshot data will be saved to %s"
                                                 : "%s snapshot data will NOT be saved to %s",
                                name, directory.GetString()),
             0);
    }
    else
    {
        m_bSaveDetails = !m_bSaveDetails;
        Post(CString::Formatted(m_bSaveDetails ? "%s PID details will be saved to %s"
                                               : "%s PID details will NOT be saved to %s",
                                name, directory.GetString()),
             0);
    }
}

void CHoskel::SetImportLibrary()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CHoskel::DoMenu");
    g_strHoskelImportLib = StoredImportLibrary();
    const CString system = CSystemCache::GetDefaultSystem(FALSE);
    const CString note = CString::Formatted("This library is used to store %s (%s statistics) on the default Halvos "
                                            "(%s) as defined in the Halvos Connections View.",
                                            hoskel::kComponentName, m_strPCIdentifier.GetString(), system.GetString());
    // Only a host object name is taken: the library goes into the import's statements.
    CVantrelInputDlg dialog("Set import library", "Import library", note, g_strHoskelImportLib, MainWindow(), 0, TRUE,
                            TRUE, 10);
    if (dialog.DoModal() != IDOK)
        return;
    CString library = dialog.m_strValue;
    library.Trim();
    library.MakeUpper();
    g_strHoskelImportLib = library;
    CVantrelPreferences::SetString("AutoImportLib", library, TRUE);
    Post(CString::Formatted("Set auto import library to %s on %s", library.GetString(), system.GetString()), 0);
}

void CHoskel::StartAutomaticImport()
{
    const char* name = "Start auto import";
    if (m_hAutoImport.Get())
    {
        Post(CString::Formatted("%s already running", name), 0);
        return;
    }
    Post(CString::Formatted(m_bElevated ? "Launching %s.  Snapshots and PID details will be collected."
                                        : "Launching %s.  Snapshots only.  PID details are only available if running "
                                          "Vantrel as the administrator.",
                            name),
         1);
    AFX_THREADPROC worker = GetPCStatsAutoImportWorker();
    if (worker)
        m_hAutoImport = StartAutoDeleteThread(worker, static_cast<IProcessWatcher*>(this));
    if (!m_hAutoImport.Get())
        Post(CString::Formatted("%s failed to start", name), 0);
}

void CHoskel::StartManualImport()
{
    constexpr size_t kMaxFiles = 10;
    CFileDialogEx dialog(TRUE, "txt", nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                         "Text Files (*.txt)|*.txt||", MainWindow());
    if (dialog.DoModal() != IDOK)
        return;
    auto request = std::make_unique<PCStatsImportFiles>();
    request->watcher = this;
    for (POSITION position = dialog.GetStartPosition(); position;)
        request->paths.push_back(dialog.GetNextPathName(position));
    if (request->paths.size() > kMaxFiles)
    {
        Post(CString::Formatted("Maximum number of files you can import at once is %u",
                                static_cast<unsigned int>(kMaxFiles)),
             0);
        return;
    }
    VANTREL_LOG("Starting Halvos Hoskel manual import...", LOG_DEBUG, "CHoskel::DoMenu");
    AFX_THREADPROC worker = GetPCStatsManualImportWorker();
    // The worker owns the request from its start on.
    CThreadHandle handle = worker ? StartAutoDeleteThread(worker, request.get()) : CThreadHandle();
    if (!handle.Get())
    {
        VANTREL_LOG("Halvos Hoskel manual import failed to start", LOG_DEBUG, "CHoskel::DoMenu");
        return;
    }
    request.release();
    m_hManualImport = std::move(handle);
}
