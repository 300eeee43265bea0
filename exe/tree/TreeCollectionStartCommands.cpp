// Starting collections from the tree: the main window's authority, fix and subsystem checks
// on the host, then the collector's start wizard (job-wait, disk-wait or trace); and the
// job-wait collector's add-definition wizard.
#include "TreeCommandFamilies.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "ConnectionInfo.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "TreeLinks.h"
#include "VantrelRPCMgr.h"
#include "VantrelTreeView.h"

namespace
{
constexpr int kCollectionLibraryFolder = 48;
constexpr int kDiskFixesCheck = 7;
constexpr int kTraceFixesCheck = 0;

// The library of a collection library folder; else the default.
CString CollectionLibraryOf(CFolder* folder, const CString& fallback)
{
    if (auto* lib = dynamic_cast<CFolderLib*>(folder); lib && folder->GetFolderType() == kCollectionLibraryFolder)
        return lib->GetLibraryName();
    return fallback;
}

// The collector's authority check, then its fixes and the product's subsystem; each shows
// its own message when it fails.
bool PassCollectorChecks(CVantrelAppWndLink& app, CVantrelRPC* session,
                         BOOL (CVantrelAppWndLink::*authorities)(CVantrelRPC*), int fixesCheck)
{
    CString missing;
    return (app.*authorities)(session) && app.CheckPTFs(session, fixesCheck, &missing, FALSE, CString()) &&
           app.CheckSubsystemActive(session);
}

constexpr UINT kAddVKDefinitionCommand = 33200;

const TreeFamilyCommand kCollectionStartRows[] = {
    {32936, 32936, [](CVantrelTreeView& tree, UINT) { tree.OnStartVKCollection(); }},
    {kAddVKDefinitionCommand, kAddVKDefinitionCommand, [](CVantrelTreeView& tree, UINT) { tree.OnAddVKDefinition(); }},
    {33183, 33183, [](CVantrelTreeView& tree, UINT) { tree.OnStartQXCollection(); }},
    {32981, 32981, [](CVantrelTreeView& tree, UINT) { tree.StartPEX(); }},
};
} // namespace

std::span<const TreeFamilyCommand> CollectionStartCommands()
{
    return kCollectionStartRows;
}

CFolder* CVantrelTreeView::GetSelectedOrRootFolder()
{
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    return item ? GetFolderFromItem(item) : GetRootFolder();
}

void CVantrelTreeView::OnStartVKCollection()
{
    if (!BeginCommand("CVantrelTreeView::OnStartVKCollection"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedOrRootFolder();
    if (!folder)
        return;
    m_strSystemName = folder->GetSystem();
    CVantrelAppWndLink* app = GetAppWnd();
    CString error;
    CVantrelRPC* session = app ? CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0) : nullptr;
    if (!session)
        return;
    const CString library = CollectionLibraryOf(folder, CString());
    // Each check shows its own message when it fails.
    if (!app->CheckVKAuthorities(session) || !app->CheckCollectionPTFs(session))
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::OnStartVKCollection");
    if (const auto wizard = StartVKCollectionWizardLink().Get())
        wizard(this, m_strSystemName, library, m_strDefinitionName);
}

void CVantrelTreeView::OnAddVKDefinition()
{
    if (!BeginCommand("CVantrelTreeView::OnAddVKDefinition"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedOrRootFolder();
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

void CVantrelTreeView::OnStartQXCollection()
{
    if (!BeginCommand("CVantrelTreeView::OnStartQXCollection"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedOrRootFolder();
    CVantrelAppWndLink* app = GetAppWnd();
    if (!folder || !app || !GetOwnerFrame())
        return;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!session || !PassCollectorChecks(*app, session, &CVantrelAppWndLink::CheckQXAuthorities, kDiskFixesCheck))
        return;
    const CString library = CollectionLibraryOf(folder, "QQXDATA");
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::OnStartQXCollection");
    if (const auto wizard = StartDiskCollectionWizardLink().Get())
        wizard(this, m_strSystemName, library, CString(), CString());
}

void CVantrelTreeView::StartPEX()
{
    if (!BeginCommand("CVantrelTreeView::StartPEX"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedOrRootFolder();
    CVantrelAppWndLink* app = GetAppWnd();
    const ConnectionInfoPtr connection = app ? app->GetConnectionInfo(m_strSystemName) : nullptr;
    if (!folder || !connection)
        return;
    m_strUserName = connection->m_strUserID;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!session || !PassCollectorChecks(*app, session, &CVantrelAppWndLink::CheckGVAuthorities, kTraceFixesCheck))
        return;
    const CString library = CollectionLibraryOf(folder, CString());
    // A job folder pre-selects its job.
    CString jobs;
    if (dynamic_cast<IJobFolder*>(folder))
        if (const CString job = QualifiedJobText(folder->GetJobName()); !job.IsEmpty())
            jobs = job + ", ";
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelTreeView::StartPEX");
    if (const auto wizard = StartTraceCollectionWizardLink().Get())
        wizard(this, m_strSystemName, library, CString(), jobs);
}
