#include "KBTreeView.h"

#include "ComponentTypes.h"
#include "FolderKB.h"
#include "KBFolderIds.h"

IMPLEMENT_DYNCREATE(CKBTreeView, CVantrelTreeView)

void CKBTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderKB(nullptr, CString()); },
                          GetComponentName(KBFolderIds::kComponentType));
}
