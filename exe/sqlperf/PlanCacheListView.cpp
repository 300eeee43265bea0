#include "PlanCacheListView.h"

#include "AppLog.h"
#include "FolderPlanCacheSubRoot.h"
#include "FoldersResourceIds.h"
#include "PlanCacheCommands.h"
#include "RemoteDBCommand.h"
#include "SqlPerfIds.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelImportPCSnapDlg.h"
#include "WindowRouting.h"

#include <memory>

IMPLEMENT_DYNCREATE(CPlanCacheListView, CVantrelListView)

BEGIN_MESSAGE_MAP(CPlanCacheListView, CVantrelListView)
ON_COMMAND(SqlPerfIds::kSizeToAuto, OnSizeToAuto)
ON_COMMAND(SqlPerfIds::kSizeValue, OnSizeValue)
ON_COMMAND(SqlPerfIds::kClearPlanCache, OnClearPlanCache)
ON_COMMAND(SqlPerfIds::kCreateSnapshot, OnCreateSnapshot)
ON_COMMAND(SqlPerfIds::kPlanCacheProperties, OnPlanCacheProperties)
ON_COMMAND(SqlPerfIds::kExtract, OnExtract)
ON_COMMAND(SqlPerfIds::kSearch, OnSearch)
ON_COMMAND(SqlPerfIds::kImport, OnImport)
ON_COMMAND(SqlPerfIds::kVerify, OnVerify)
END_MESSAGE_MAP()

void CPlanCacheListView::RunRootCommand(unsigned int command)
{
    RunPlanCacheRootCommand(GetFolderAt(-1), command);
}

BOOL CPlanCacheListView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (code == CN_COMMAND && id == ID_COLLECTION_STOP)
    {
        if (!handlerInfo && IsValid() && !RefuseWhenBusy("CPlanCacheListView::OnEndCollections"))
            OnEndCollections();
        return TRUE;
    }
    return CVantrelListView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CPlanCacheListView::OnEndCollections()
{
    for (CFolder* folder : GetSelectedFolders())
    {
        if (!folder)
            break;
        EndPlanCacheCollection(folder, true);
    }
    ViewRefresh();
}

CPlanCacheListView::~CPlanCacheListView()
{
    for (CVantrelImportPCSnapDlg* dialog : {m_pImportSnapshot, m_pImportRAZOV})
        if (dialog)
        {
            if (dialog->GetSafeHwnd())
                dialog->DestroyWindow();
            delete dialog;
        }
}

CVantrelImportPCSnapDlg* CPlanCacheListView::ImportTables(CFolder* folder)
{
    auto* subRoot = dynamic_cast<CFolderPlanCacheSubRoot*>(folder);
    if (!CFolder::IsValidFolder(folder) || !subRoot)
        return nullptr;
    const bool monitor = subRoot->IsMonitorList();
    CVantrelImportPCSnapDlg*& dialog = monitor ? m_pImportRAZOV : m_pImportSnapshot;
    if (!dialog || !dialog->GetSafeHwnd())
    {
        delete dialog;
        VANTREL_LOG("CVantrelDlg::DoModeless", LOG_DEBUG,
                    monitor ? "CPlanCacheListView::ImportRAZOV" : "CPlanCacheListView::ImportSnapshot");
        dialog = new CVantrelImportPCSnapDlg(subRoot->m_strSystem, this, monitor ? TRUE : FALSE);
        if (!dialog->DoModeless())
        {
            delete dialog;
            dialog = nullptr;
            return nullptr;
        }
    }
    dialog->ShowWindowAndNotify(SW_SHOW);
    return dialog;
}

bool CPlanCacheListView::VerifyTables(CFolder* folder)
{
    auto* subRoot = dynamic_cast<CFolderPlanCacheSubRoot*>(folder);
    if (!CFolder::IsValidFolder(folder) || !subRoot)
        return false;
    const CString label = subRoot->IsMonitorList() ? "DBMONs" : "Plan cache snapshots";
    static const char* const kRoutine = "QZKMDBVFY";
    StoredProcedureMgrRequest request;
    request.owner = this;
    request.ownerHandle = GetSafeHwnd();
    request.system = subRoot->m_strSystem;
    request.componentType = SqlPerfIds::kMonitorComponentType;
    std::unique_ptr<IStoredProcedureMgr> procedures = CreateStoredProcedureMgr(request);
    if (!procedures || !procedures->CreateRoutine(kRoutine))
    {
        MsgBox(this,
               CString("Unable to create required stored procedure ") + kRoutine +
                   ".  See the Vantrel Messages View for the reason.",
               MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return false;
    }
    CRemoteDBCommand::AddCommand(subRoot->m_strSystem, CString("CALL QZKMGUI/") + kRoutine + "()",
                                 "Verify request completed.  Refresh the " + label + " folder to see the results.",
                                 CRemoteDBCommand::kQueueConnection, FALSE);
    CRemoteDBCommand::StartThread();
    return true;
}
