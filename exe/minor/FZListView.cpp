#include "FZListView.h"

#include "FZCreateCollectionDlg.h"
#include "Folder.h"
#include "MinorIds.h"

IMPLEMENT_DYNCREATE(CFZListView, CVantrelDQListView)

BOOL CFZListView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (id == MinorIds::kFzCreateCollection && code == CN_COMMAND)
    {
        if (!handlerInfo)
            OnCreateCollection();
        return TRUE;
    }
    return CVantrelDQListView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CFZListView::OnCreateCollection()
{
    // A busy list, no selection or a row not fetched yet give no folder.
    CFolder* folder = GetFolderAt(-1);
    if (CFolder::IsValidFolder(folder))
        CreateFenzorCollection(folder, folder->GetSystem(), this);
}
