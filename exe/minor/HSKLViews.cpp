#include "HSKLViews.h"

#include "ComponentTypes.h"
#include "FolderHSKL.h"
#include "MinorIds.h"

IMPLEMENT_DYNCREATE(CHSKLTreeView, CVantrelDQTreeView)
IMPLEMENT_DYNCREATE(CHSKLListView, CVantrelDQListView)

void CHSKLTreeView::OnInitialUpdate()
{
    InitialUpdateWithRoot([] { return new CFolderHSKL(nullptr, CString()); },
                          GetComponentName(MinorIds::kWatcherComponentType));
}
