#include "ZYVTreeView.h"

#include "FolderZYV.h"

IMPLEMENT_DYNCREATE(CZYVTreeView, CVantrelTreeView)

void CZYVTreeView::OnInitialUpdate()
{
    // The root is the component's own; the base names its system from the document.
    if (!GetRootFolder())
    {
        auto* root = new CFolderZYV(nullptr, CString());
        root->SetOwnerWindow(this);
        SetRootFolder(root);
    }
    CVantrelTreeView::OnInitialUpdate();
    m_strRootText = kRootText;
    if (GetRootItem())
        SetItemText(GetRootItem(), m_strRootText);
}
