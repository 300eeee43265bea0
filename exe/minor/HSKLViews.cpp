#include "HSKLViews.h"

#include "ComponentTypes.h"
#include "FolderHSKL.h"
#include "MinorIds.h"

IMPLEMENT_DYNCREATE(CHSKLTreeView, CVantrelTreeView)
IMPLEMENT_DYNCREATE(CHSKLListView, CVantrelListView)

void CHSKLTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderHSKL(nullptr, CString()); },
                          GetComponentName(MinorIds::kWatcherComponentType));
}
