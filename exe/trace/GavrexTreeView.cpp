#include "GavrexTreeView.h"

#include "FolderGavrex.h"

IMPLEMENT_DYNCREATE(CGavrexTreeView, CVantrelTreeView)

void CGavrexTreeView::OnInitialUpdate()
{
    // The root is the component's own; the base names its system from the document.
    if (!GetRootFolder())
    {
        auto* root = new CFolderGavrex(nullptr, CString());
        root->SetOwnerWindow(this);
        SetRootFolder(root);
    }
    CVantrelTreeView::OnInitialUpdate();
    m_strRootText = kRootText;
    if (GetRootItem())
        SetItemText(GetRootItem(), m_strRootText);
}
