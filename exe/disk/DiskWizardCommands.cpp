// The disk views' openers of the wizard: a start for the selected library or definition
// after the collector's checks on its host, a new definition and a change of one.
#include "AppLog.h"
#include "AppWndLink.h"
#include "DiskIds.h"
#include "ExplorerLinks.h"
#include "FolderQuexilDefinitions.h"
#include "FolderQuexilLib.h"
#include "QXStrWizData.h"
#include "QXStrWizSheet.h"
#include "QuexilListView.h"
#include "QuexilTreeView.h"
#include "VantrelRPCMgr.h"

namespace
{
constexpr int kDiskPtfCheck = 7;

// The host's checks for a disk collection start, each explaining its own refusal.
bool PassStartChecks(CWnd* view, const CString& system)
{
    CVantrelAppWndLink* app = GetAppWnd();
    CString error;
    CVantrelRPC* session = app ? CVantrelRPCMgr::GetConnection(system, view, error, 0) : nullptr;
    CString missing;
    return session && app->CheckQXAuthorities(session) &&
           app->CheckPTFs(session, kDiskPtfCheck, &missing, FALSE, CString()) && app->CheckSubsystemActive(session);
}
} // namespace

void CQuexilTreeView::OnStartCollection()
{
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    CFolder* folder = item ? GetFolderFromItem(item) : GetRootFolder();
    if (!folder)
        return;
    const CString system = folder->GetSystem();
    CString library = CQXStrWizData::kDefaultLibrary;
    CString definition;
    if (auto* lib = dynamic_cast<CFolderQuexilLib*>(folder))
        library = lib->GetLibraryName();
    if (auto* saved = dynamic_cast<CFolderQuexilDfn*>(folder))
        definition = saved->m_strDefinitionName;
    if (!PassStartChecks(this, system))
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CQuexilTreeView::OnStartCollection");
    CQXStrWizSheet::Open(this, system, library, definition, FALSE);
}

void CQuexilTreeView::OnAddDefinition()
{
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    CFolder* folder = item ? GetFolderFromItem(item) : GetRootFolder();
    if (!folder)
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CQuexilTreeView::OnAddDefinition");
    CQXStrWizSheet::Open(this, folder->GetSystem(), CQXStrWizData::kDefaultLibrary, CString(), TRUE);
}

void CQuexilTreeView::OnChangeDefinition()
{
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    auto* definition = dynamic_cast<CFolderQuexilDfn*>(item ? GetFolderFromItem(item) : nullptr);
    if (!definition)
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CQuexilTreeView::OnChangeDefinition");
    CQXStrWizSheet::Open(this, definition->GetSystem(), CQXStrWizData::kDefaultLibrary,
                         definition->m_strDefinitionName, TRUE);
}

void CQuexilListView::OnAddDefinition()
{
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CQuexilListView::OnAddDefinition");
    CQXStrWizSheet::Open(this, GetListSystemName(), CQXStrWizData::kDefaultLibrary, CString(), TRUE);
}

void CQuexilListView::OnChangeDefinition()
{
    auto* definition = dynamic_cast<CFolderQuexilDfn*>(GetFolderAt(-1));
    if (!definition)
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CQuexilListView::OnChangeDefinition");
    CQXStrWizSheet::Open(this, GetListSystemName(), CQXStrWizData::kDefaultLibrary, definition->m_strDefinitionName,
                         TRUE);
}

void InstallDiskWizard()
{
    StartDiskCollectionWizardLink().Set(
        [](CWnd* view, const CString& system, const CString& library, const CString& definition, const CString&)
        { return CQXStrWizSheet::Open(view, system, library, definition, FALSE) != nullptr; });
    // The tree's edit of a monitor's definition opens the add wizard loaded with it.
    DiskDefinitionWizardLink().Set(
        [](CWnd* view, const CString& system, const CString& definition)
        { return CQXStrWizSheet::Open(view, system, CString(), definition, TRUE) != nullptr; });
    StorageDefinitionWizardLink().Set(
        [](CWnd* view, const CString& system, const CString& names, bool pools)
        { return CQXStrWizSheet::OpenForStorage(view, system, names, pools ? TRUE : FALSE) != nullptr; });
}
