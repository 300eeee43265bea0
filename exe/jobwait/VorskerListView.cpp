#include "VorskerListView.h"

#include "FolderVorsk.h"
#include "JobWaitIds.h"

IMPLEMENT_DYNCREATE(CVorskerListView, CVantrelListView)

bool CVorskerListView::RunCollectionCommand(CFolder* folder, UINT id)
{
    auto* collection = CFolder::IsValidFolder(folder) ? dynamic_cast<CFolderVorsk*>(folder) : nullptr;
    if (!collection)
        return false;
    if (id == ID_VK_DISPLAY_CALL_STACK)
        collection->OpenJobProperties(CString());
    else
        collection->GraphJobObjects(CString());
    return true;
}

BOOL CVorskerListView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (code == CN_COMMAND && (id == ID_VK_DISPLAY_CALL_STACK || id == ID_VK_JOB_SIGNATURE))
    {
        if (!handlerInfo && !IsBusy() && !IsFilling())
            RunCollectionCommand(GetFolderAt(-1), id);
        return TRUE;
    }
    return CVantrelListView::OnCmdMsg(id, code, extra, handlerInfo);
}
