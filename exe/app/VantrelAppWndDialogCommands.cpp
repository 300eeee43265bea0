// The main window's dialog, sheet and component commands: the knowledge base, the
// bookmarks manager and the session history, the sheets and dialogs of other subsystems
// through their factories, the components dialog, and the component windows of systems
// reached by file transfer or SSH.
#include "VantrelAppWnd.h"

#include "AppCommandIds.h"
#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "Globals.h"
#include "KnowledgeBaseLink.h"
#include "SheetFactories.h"
#include "SystemCache.h"
#include "VantrelDebugLogSheet.h"
#include "VantrelComponentsDlg.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VirtualListView.h"
#include "WindowRouting.h"
#include "ZebrunHelper.h"

namespace
{
constexpr int kDialogCommandsKnowledgeBase = 19;
constexpr int kDialogCommandsBookmarksManager = 21;
constexpr int kDialogCommandsHalvosExplorer = 11;

} // namespace

CString CVantrelAppWnd::DialogCommandsSystem() const
{
    // The default connection; without one the only connection, else the one selected.
    const CString system = CSystemCache::GetDefaultSystem(0);
    if (!system.IsEmpty())
        return system;
    if (const std::vector<CString>* systems = CSystemCache::GetCache(FALSE); systems && systems->size() == 1)
        return SystemComboBoxEntry(systems->front(), FALSE);
    return m_strSystem;
}

CVantrelMDIChildWndEx* CVantrelAppWnd::OpenDefaultSystemComponent(int type, const CString& library)
{
    return CreateComponentView(this, DialogCommandsSystem(), type, 0, m_strCurrentUser, nullptr, library, CString(),
                               CString(), "Halvos");
}

void CVantrelAppWnd::OnOpenKB()
{
    if (RefuseCommandWhenBusy("CVantrelAppWnd::OnOpenKB"))
        return;
    CBusyGuard<CVantrelAppWnd> busy(this, FALSE);
    if (IsKnowledgeBaseAvailable())
        OpenDefaultSystemComponent(kDialogCommandsKnowledgeBase, CString());
}

void CVantrelAppWnd::OnUpdateKnowledgeBase(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsKnowledgeBaseAvailable());
}

BOOL CVantrelAppWnd::SearchKnowledgeBase(const CString& text)
{
    if (!IsKnowledgeBaseAvailable())
        return FALSE;
    CString filter = text;
    filter.Trim();
    // The knowledge base's tree searches its folder as it opens on the filter.
    return OpenDefaultSystemComponent(kDialogCommandsKnowledgeBase, filter) != nullptr;
}

void CVantrelAppWnd::OnViewBookmarksMgr()
{
    if (RefuseCommandWhenBusy("CVantrelAppWnd::OnViewBookmarksMgr"))
        return;
    CBusyGuard<CVantrelAppWnd> busy(this, FALSE);
    CVantrelMDIChildWndEx* open = FindComponentView(DialogCommandsSystem(), kDialogCommandsBookmarksManager);
    if (open && IsWindow(open->GetSafeHwnd()))
    {
        open->BringWindowToTop();
        open->ShowWindow(SW_SHOW);
        if (auto* list = dynamic_cast<CVirtualListView*>(open->GetActiveView()))
            list->ViewRefresh();
        return;
    }
    OpenDefaultSystemComponent(kDialogCommandsBookmarksManager, CString());
}

void CVantrelAppWnd::OnViewSessionHistory()
{
    if (RefuseCommandWhenBusy("CVantrelAppWnd::OnViewSessionHistory"))
        return;
    CBusyGuard<CVantrelAppWnd> busy(this, FALSE);
    ClearPreviousCrash();
    CreateStatusWindow(ID_VIEW_SESSION_HISTORY);
}

CAppPropertySheet* CVantrelAppWnd::FindOpenSheet(const char* className)
{
    for (const auto& [handle, sheet] : GetOpenSheets())
        if (sheet && IsWindow(handle) && sheet->GetRuntimeClass() &&
            CString(sheet->GetRuntimeClass()->m_lpszClassName) == className)
            return sheet;
    return nullptr;
}

BOOL CVantrelAppWnd::ShowOrOpenSheet(const char* className, const char* function, const CString& argument)
{
    if (CAppPropertySheet* open = FindOpenSheet(className))
    {
        if (auto* frame = dynamic_cast<CFrameWnd*>(open->GetParentFrame()))
            frame->ActivateFrame();
        return TRUE;
    }
    const SheetFactory factory = GetSheetFactory(className);
    if (!factory)
    {
        VANTREL_LOG(CString("No sheet ") + className + " in the program", LOG_ERROR, function);
        return FALSE;
    }
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, function);
    CAppPropertySheet* sheet = factory(this, argument);
    if (!sheet)
        return FALSE;
    if (!sheet->OpenPropertySheet(this, &GetOpenSheets()))
    {
        delete sheet;
        return FALSE;
    }
    return TRUE;
}

void CVantrelAppWnd::OnViewDebugLog()
{
    if (RefuseCommandWhenBusy("CVantrelAppWnd::ShowDebugLog"))
        return;
    CBusyGuard<CVantrelAppWnd> busy(this, FALSE);
    CVantrelDebugLogSheet::ShowOrOpen(this, g_strLogFilePath);
}

void CVantrelAppWnd::OnEditBucketPreferences()
{
    ShowOrOpenSheet("CVantrelPreferencesBucketsSheet", "CVantrelAppWnd::OnEditBucketPreferences", "0");
}

void CVantrelAppWnd::RunFactoryDialog(const char* className, const char* function)
{
    const DialogFactory factory = GetDialogFactory(className);
    if (!factory)
    {
        VANTREL_LOG(CString("No dialog ") + className + " in the program", LOG_ERROR, function);
        return;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, function);
    factory(this);
}

void CVantrelAppWnd::OnEditColumnSearch()
{
    RunFactoryDialog("CColumnSearchDlg", "CVantrelAppWnd::OnEditColumnSearch");
}

void CVantrelAppWnd::OnSelectUserDB()
{
    RunFactoryDialog("CVantrelChangeUserDBDlg", "CVantrelAppWnd::OnSelectUserDB");
}

void CVantrelAppWnd::OnUpdateFactoryCommand(CCmdUI* pCmdUI)
{
    const char* className = nullptr;
    switch (pCmdUI->m_nID)
    {
    case ID_VIEW_DEBUG_LOG:
        pCmdUI->Enable(TRUE);
        return;
    case ID_EDIT_BUCKET_PREFERENCES:
        className = "CVantrelPreferencesBucketsSheet";
        pCmdUI->Enable(GetSheetFactory(className) || FindOpenSheet(className));
        return;
    case ID_EDIT_COLUMN_SEARCH:
        pCmdUI->Enable(GetDialogFactory("CColumnSearchDlg") ? TRUE : FALSE);
        return;
    case ID_SELECT_USER_DB:
        pCmdUI->Enable(GetDialogFactory("CVantrelChangeUserDBDlg") ? TRUE : FALSE);
        return;
    default:
        return;
    }
}

BOOL CVantrelAppWnd::OpenConnectionDlg(const CString& system)
{
    if (RefuseCommandWhenBusy("CVantrelAppWnd::OpenConnectionDlg"))
        return FALSE;
    CBusyGuard<CVantrelAppWnd> busy(this, FALSE);
    CString user;
    CString password;
    // A partition has no host sign-on: its components open over its console, which their
    // launch checks.
    if (!CSystemCache::GetConsolePartitionType(system).IsEmpty())
    {
        const ConnectionInfoPtr info = GetConnectionInfo(system);
        user = info ? info->m_strUserID : CString();
        if (user.IsEmpty())
            user = CVantrelPreferences::GetConnectionString(system, "User ID", TRUE);
    }
    else if (!CheckConnectionForWindow(this, system, user, password, TRUE, TRUE, 0))
    {
        SetError(GetErrorText(), 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    if (g_bAppShuttingDown || g_bMainWndClosing)
    {
        SetError("Request canceled", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelAppWnd::OpenConnectionDlg");
    CVantrelComponentsDlg dialog(system, user, this);
    return dialog.DoModal() == IDOK;
}

BOOL CVantrelAppWnd::OpenFTPConnectionView(const CString& system, const CString& systemType, CWnd* /*owner*/,
                                           BOOL quiet)
{
    const ConnectionInfoPtr info = IsFTPConnectionAvailable(system, quiet ? 1 : 0);
    if (!info)
        return FALSE;
    return CreateComponentView(this, system, kDialogCommandsHalvosExplorer, 0, info->m_strUserID, nullptr, CString(),
                               CString(), CString(), systemType) != nullptr;
}

BOOL CVantrelAppWnd::OpenHostExplorer(const CString& system, const CString&)
{
    if (RefuseCommandWhenBusy("CVantrelAppWnd::OpenHostExplorer"))
        return FALSE;
    // Signed on as the components dialog is, so that the window has its connection.
    CString user;
    CString password;
    if (!CheckConnectionForWindow(this, system, user, password, TRUE, TRUE, 0))
    {
        SetError(GetErrorText(), 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    return CreateComponentView(this, system, kDialogCommandsHalvosExplorer, 0, user, nullptr, CString(), CString(),
                               CString(), "Halvos") != nullptr;
}

BOOL CVantrelAppWnd::OpenSSHConnectionView(const CString& system, const CString& connectionType)
{
    const ConnectionInfoPtr info = IsSSHConnectionAvailable(system);
    if (!info)
        return FALSE;
    int type = -1;
    if (connectionType == "Tovk")
        type = 3;
    else if (connectionType == "Pellor")
        type = 10;
    else
    {
        ShowMessageBox(GetSafeHwnd(), "Connection type '" + connectionType + "' not yet implemented.", MB_OK,
                       "KVD Vantrel for Halvos", 0, 0, FALSE);
        return FALSE;
    }
    // The view's commands run in the system's console session 0, started before it opens.
    const std::unique_ptr<CZebrunHelper> helper = CreateZebrunHelper(GetSafeHwnd(), system, type);
    if (!helper || !helper->EnsureSSHSession(system, 0))
        return FALSE;
    return CreateComponentView(this, system, type, 0, info->m_strUserID, nullptr, CString(), CString(), CString(),
                               connectionType) != nullptr;
}
