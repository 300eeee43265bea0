// The caches the tree clears: the workbench's own and its field selections through the
// main frame, the server's collections cache of QUSRSYS by folder, and the host's index
// advisor, all of it or one library's; and the server's two cache tables shown as reports.
#include "TreeCommandFamilies.h"

#include "AdvisedIndexClearing.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "Folder.h"
#include "FolderLib.h"
#include "FolderKinds.h"
#include "FolderMonitor.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "FolderRoot.h"
#include "FolderStats.h"
#include "MainFrameLink.h"
#include "MainFrm.h"
#include "MessageRouting.h"
#include "RemoteDBCommand.h"
#include "VantrelTreeView.h"
#include "Quoting.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
constexpr int kServerCacheRelease = 720;

const TreeFamilyCommand kCacheRows[] = {
    {33225, 33225, [](CVantrelTreeView& tree, UINT) { tree.OnClearCache(); }},
    {37228, 37228, [](CVantrelTreeView& tree, UINT) { tree.OnClearColumnCache(); }},
    {37366, 37366, [](CVantrelTreeView& tree, UINT) { tree.OnClearServerCache(); }},
    {37434, 37434, [](CVantrelTreeView& tree, UINT) { tree.OnClearServerCache2(); }},
    {37349, 37349, [](CVantrelTreeView& tree, UINT) { tree.OnClearIndexAdvisor(); }},
    {37350, 37350, [](CVantrelTreeView& tree, UINT) { tree.OnClearIndexAdvisorLib(); }},
    {37365, 37365, [](CVantrelTreeView& tree, UINT id) { tree.OnOpenCacheTable(id); }},
    {37267, 37267, [](CVantrelTreeView& tree, UINT id) { tree.OnOpenCacheTable(id); }},
    {37364, 37364, [](CVantrelTreeView& tree, UINT id) { tree.OnOpenCacheTable(id); }},
    {33293, 33293, [](CVantrelTreeView& tree, UINT) { tree.OnResetStats(); }},
};

struct CacheTable
{
    UINT id;
    const char* table;
    const char* title;
    const char* order;
};

const CacheTable kCacheTables[] = {
    {37365, "QAZKMCOLS", "Vantrel collections cache", "COLTYPE, LIBNAME, COLNAME"},
    {37267, "QAZKMCOLS", "Vantrel collections database", "COLTYPE, LIBNAME, COLNAME"},
    {37364, "QAZKMLIBS", "Vantrel libraries cache", "COLTYPE, LIBNAME"},
};
} // namespace

std::span<const TreeFamilyCommand> CacheCommands()
{
    return kCacheRows;
}

std::vector<CString> CVantrelTreeView::BuildServerCacheDeletes(CFolder& folder, BOOL allTypesOnRoot,
                                                               CString& completion)
{
    CString type = folder.GetDocument().m_strComponentCode;
    CString library;
    completion = "Table cleared successfully";
    if (dynamic_cast<CFolderRoot*>(&folder))
    {
        if (allTypesOnRoot)
            type.Empty();
    }
    else if (auto* lib = dynamic_cast<CFolderLib*>(&folder))
        library = lib->GetLibraryName();
    else if (auto* monitor = dynamic_cast<CFolderMonitor*>(&folder))
        library = monitor->m_strMonitorLibrary;
    CString condition = " WHERE 1=1 ";
    if (!library.IsEmpty())
    {
        condition = " WHERE LIBNAME = " + SqlLiteral(library);
        completion += " for library " + library;
    }
    if (!type.IsEmpty())
        condition += " AND COLTYPE = " + SqlLiteral(type);
    return {"DELETE FROM QUSRSYS/QAZKMLIBS" + condition, "DELETE FROM QUSRSYS/QAZKMCOLS" + condition};
}

void CVantrelTreeView::ClearServerCache(BOOL allTypesOnRoot, const char* handlerName)
{
    if (!BeginCommand(handlerName))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    CFolder* folder = GetSelectedFolder();
    if (!folder || TreeCommands::ReleaseNumber(folder->GetServerVRM()) < kServerCacheRelease)
    {
        MsgBox(this, "This option only applies to systems running Halvos 7.2 or higher",
               MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return;
    }
    CString completion;
    for (const CString& statement : BuildServerCacheDeletes(*folder, allTypesOnRoot, completion))
        CRemoteDBCommand::AddCommand(m_strSystemName, statement, completion, CRemoteDBCommand::kQueueConnection,
                                     FALSE);
    TreeCommands::StartSqlCommands(*this);
}

void CVantrelTreeView::OnClearServerCache()
{
    ClearServerCache(TRUE, "CVantrelTreeView::OnClearServerCache");
}

void CVantrelTreeView::OnClearServerCache2()
{
    ClearServerCache(FALSE, "CVantrelTreeView::OnClearServerCache2");
}

void CVantrelTreeView::OnClearCache()
{
    if (!BeginCommand("CVantrelTreeView::OnClearCache"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
        frame->ClearGUICache();
}

void CVantrelTreeView::OnResetStats()
{
    if (!BeginCommand("CVantrelTreeView::OnResetStats"))
        return;
    auto* stats = dynamic_cast<CFolderStats*>(GetSelectedFolder());
    if (!stats)
        return;
    // The rebuild asks the host to count its elapsed statistics from now.
    stats->m_strResetStats.Empty();
    RefreshSelected();
}

void CVantrelTreeView::OnClearColumnCache()
{
    if (!BeginCommand("CVantrelTreeView::OnClearColumnCache"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
        frame->RestoreFieldSelections();
}

void CVantrelTreeView::OnClearIndexAdvisor()
{
    if (!BeginCommand("CVantrelTreeView::OnClearIndexAdvisor"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (auto* folder = dynamic_cast<IIndexAdvisorFolder*>(GetSelectedFolder()))
        ClearAllAdvisedIndexesAsked(this, *folder);
}

void CVantrelTreeView::OnClearIndexAdvisorLib()
{
    if (!BeginCommand("CVantrelTreeView::OnClearIndexAdvisorLib"))
        return;
    CBusyGuard<CVantrelTreeView> guard(this, FALSE);
    if (auto* folder = dynamic_cast<IIndexAdvisorFolder*>(GetSelectedFolder()))
        ClearLibraryAdvisedIndexesAsked(this, *folder, "CVantrelTreeView::OnClearIndexAdvisorLib");
}

void CVantrelTreeView::OnOpenCacheTable(UINT id)
{
    for (const CacheTable& table : kCacheTables)
        if (table.id == id)
            OpenTableReport("QUSRSYS", table.table, table.title, table.order);
}

BOOL CVantrelTreeView::OpenTableReport(const CString& library, const CString& table, const CString& description,
                                       const CString& orderBy)
{
    if (!GetSafeHwnd() || !GetSelectedFolder())
        return FALSE;
    m_strSystemName.MakeLower();
    auto definition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, library, CString(), CString());
    CString sql = "SELECT * FROM " + library + "/" + table;
    if (!orderBy.IsEmpty())
        sql += " ORDER BY " + orderBy;
    definition->SetSQL(sql);
    definition->SetReportDesc(description);
    CVantrelAppWndLink* app = AppWnd();
    CMainFrameLink* frame =
        app ? app->GetDataViewerForReport(m_strSystemName, -1, CString(), library, CString(), 1) : nullptr;
    if (!frame || !PostOpenReportWindow(frame->GetWindowHandle(), GetSafeHwnd(), definition.get()))
    {
        ShowMessage("Unable to create report because a Data Viewer window could not be created", 0);
        return FALSE;
    }
    definition.release();
    return TRUE;
}
