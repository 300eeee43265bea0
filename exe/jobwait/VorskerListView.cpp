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

void CVorskerListView::SearchSelectedCollections()
{
    const std::vector<CFolder*> selected = GetSelectedFolders();
    IErrorLine* line = GetErrorLine();
    if (selected.empty())
    {
        if (line)
            line->SetError("Nothing selected", 0, 0, 0, FALSE, FALSE);
        return;
    }
    std::vector<CString> collections;
    CFolderVorsk* last = nullptr;
    for (CFolder* folder : selected)
    {
        last = CFolder::IsValidFolder(folder) ? dynamic_cast<CFolderVorsk*>(folder) : nullptr;
        if (!last)
        {
            if (line)
                line->SetError("Search only available for collections", 0, 0, 0, FALSE, FALSE);
            return;
        }
        collections.push_back(last->m_strCollectionLib + "/" + last->m_strCollectionName + "(" +
                              last->m_strVRM.Left(3) + ")");
    }
    last->SearchCollections(GetConnectionText(), &collections, CString());
}

BOOL CVorskerListView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (code == CN_COMMAND && id == ID_VK_SEARCH_COLLECTION)
    {
        if (!handlerInfo && !IsBusy() && !IsFilling())
            SearchSelectedCollections();
        return TRUE;
    }
    if (code == CN_COMMAND && (id == ID_VK_DISPLAY_CALL_STACK || id == ID_VK_JOB_SIGNATURE))
    {
        if (!handlerInfo && !IsBusy() && !IsFilling())
            RunCollectionCommand(GetFolderAt(-1), id);
        return TRUE;
    }
    return CVantrelListView::OnCmdMsg(id, code, extra, handlerInfo);
}
