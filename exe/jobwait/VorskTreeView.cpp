#include "VorskTreeView.h"

#include "FolderVorsk.h"
#include "FolderVorsker.h"
#include "JobWaitIds.h"
#include "VorskerListView.h"

IMPLEMENT_DYNCREATE(CVorskTreeView, CVantrelTreeView)

void CVorskTreeView::OnInitialUpdate()
{
    // The root is the component's own; the base names its system from the document.
    if (!GetRootFolder())
    {
        auto* root = new CFolderVorsker(nullptr, CString());
        root->SetOwnerWindow(this);
        SetRootFolder(root);
    }
    CVantrelTreeView::OnInitialUpdate();
}

BOOL CVorskTreeView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (code == CN_COMMAND && (id == ID_VK_DISPLAY_CALL_STACK || id == ID_VK_JOB_SIGNATURE))
    {
        if (!handlerInfo && !IsBusy())
            CVorskerListView::RunCollectionCommand(GetSelectedFolder(), id);
        return TRUE;
    }
    if (code == CN_COMMAND && id == ID_VK_SEARCH_COLLECTION)
    {
        if (handlerInfo || IsBusy())
            return TRUE;
        CFolder* folder = GetSelectedFolder();
        if (auto* collection = CFolder::IsValidFolder(folder) ? dynamic_cast<CFolderVorsk*>(folder) : nullptr)
            collection->SearchCollection(GetSystemName(), 0, CString());
        else if (IErrorLine* line = GetErrorLine())
            line->SetError("Search only available for collections", 0, 0, 0, FALSE, FALSE);
        return TRUE;
    }
    return CVantrelTreeView::OnCmdMsg(id, code, extra, handlerInfo);
}
