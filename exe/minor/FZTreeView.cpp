#include "FZTreeView.h"

#include "ComponentTypes.h"
#include "FZCreateCollectionDlg.h"
#include "FolderFZ.h"
#include "MinorIds.h"

IMPLEMENT_DYNCREATE(CFZTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CFZTreeView, CVantrelTreeView)
ON_COMMAND(MinorIds::kFzCreateCollection, OnCreateCollection)
END_MESSAGE_MAP()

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
