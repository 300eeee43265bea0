// Starting a job-wait collection from the tree: the main window's authority and fix checks
// on the folder's host, then the collector's start wizard; and its add-definition wizard.
#include "TreeCommandFamilies.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "TreeLinks.h"
#include "VantrelRPCMgr.h"
#include "VantrelTreeView.h"

namespace
{
constexpr int kCollectionLibraryFolder = 48;

constexpr UINT kAddVKDefinitionCommand = 33200;

const TreeFamilyCommand kCollectionStartRows[] = {
    {32936, 32936, [](CVantrelTreeView& tree, UINT) { tree.OnStartVKCollection(); }},
    {kAddVKDefinitionCommand, kAddVKDefinitionCommand, [](CVantrelTreeView& tree, UINT) { tree.OnAddVKDefinition(); }},
};
} // namespace

std::span<const TreeFamilyCommand> CollectionStartCommands()
{
    return kCollectionStartRows;
}

void CVantrelTreeView::OnStartVKCollection()
{
    if (!BeginCommand("CVantrelTreeView::OnStartVKCollection"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    CFolder* folder = item ? GetFolderFromItem(item) : GetRootFolder();
    if (!folder)
        return;
    m_strSystemName = folder->GetSystem();
    CVantrelAppWndLink* app = GetAppWnd();
    CString error;
    CVantrelRPC* session = app ? CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0) : nullptr;
    if (!session)
        return;
    CString library;
    if (auto* lib = dynamic_cast<CFolderLib*>(folder); lib && folder->GetFolderType() == kCollectionLibraryFolder)
        library = lib->GetLibraryName();
    // Each check shows its own message when it fails.
    if (!app->CheckVKAuthorities(session) || !app->CheckCollectionPTFs(session))
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__,
                          "CVantrelTreeView::OnStartVKCollection");
    if (const auto wizard = StartVKCollectionWizardLink().Get())
        wizard(this, m_strSystemName, library, m_strDefinitionName);
}

void CVantrelTreeView::OnAddVKDefinition()
{
    if (!BeginCommand("CVantrelTreeView::OnAddVKDefinition"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    CFolder* folder = item ? GetFolderFromItem(item) : GetRootFolder();
    if (!folder || !GetAppWnd())
        return;
    m_strSystemName = folder->GetSystem();
    m_strDefinitionName.Empty();
    // A job folder pre-selects its job.
    CString jobs;
    if (dynamic_cast<IJobFolder*>(folder))
        if (const CString job = QualifiedJobText(folder->GetJobName()); !job.IsEmpty())
            jobs = job + ", ";
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::OnAddVKDefinition");
    if (const auto wizard = AddVKDefinitionWizardLink().Get())
        wizard(this, m_strSystemName, CString(), jobs);
}
