#include "TmpStgTreeView.h"

#include "AppLog.h"
#include "FolderTmpStg.h"
#include "MinorIds.h"
#include "VantrelStartTmpStgCollectionDlg.h"

IMPLEMENT_DYNCREATE(CTmpStgTreeView, CVantrelDQTreeView)

void CTmpStgTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderTmpStg(nullptr, CString()); }, "Tamrisk");
}

BOOL CTmpStgTreeView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (id == MinorIds::kTmpStgStartCollection && code == CN_COMMAND)
    {
        if (!handlerInfo)
            OnStartCollection();
        return TRUE;
    }
    return CVantrelDQTreeView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CTmpStgTreeView::OnStartCollection()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CTmpStgTreeView::OnStartCollection");
    CVantrelStartTmpStgCollectionDlg dialog(GetSystemName(), this);
    dialog.DoModal();
}
