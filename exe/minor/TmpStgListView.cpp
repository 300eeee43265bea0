#include "TmpStgListView.h"

#include "AppLog.h"
#include "MinorIds.h"
#include "VantrelStartTmpStgCollectionDlg.h"

IMPLEMENT_DYNCREATE(CTmpStgListView, CVantrelDQListView)

BOOL CTmpStgListView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (id == MinorIds::kTmpStgStartCollection && code == CN_COMMAND)
    {
        if (!handlerInfo)
            OnStartCollection();
        return TRUE;
    }
    return CVantrelDQListView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CTmpStgListView::OnStartCollection()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CTmpStgListView::OnStartCollection");
    CVantrelStartTmpStgCollectionDlg dialog(m_strSystemName, this);
    dialog.DoModal();
}
