#include "VorskTreeView.h"

#include "FolderVorsker.h"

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
