#include "FZTreeView.h"

#include "ComponentTypes.h"
#include "FZCreateCollectionDlg.h"
#include "FolderFZ.h"
#include "MinorIds.h"

IMPLEMENT_DYNCREATE(CFZTreeView, CVantrelDQTreeView)

BOOL CFZTreeView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (id == MinorIds::kFzCreateCollection && code == CN_COMMAND)
    {
        if (!handlerInfo)
            OnCreateCollection();
        return TRUE;
    }
    return CVantrelDQTreeView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CFZTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderFZ(nullptr, CString()); },
                          GetComponentName(MinorIds::kFzComponentType));
}

void CFZTreeView::OnCreateCollection()
{
    CFolder* folder = GetFolderFromItem(GetTreeCtrl().GetSelectedItem());
    CreateFenzorCollection(folder ? folder : GetRootFolder(), GetSystemName(), this);
}
