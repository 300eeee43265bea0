#include "QuexilTreeView.h"

#include "DiskResourceIds.h"
#include "FolderQuexil.h"
#include "FolderQuexilCol.h"

IMPLEMENT_DYNCREATE(CQuexilTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CQuexilTreeView, CVantrelTreeView)
ON_COMMAND(ID_QX_SUMMARIZE, OnSummarize)
END_MESSAGE_MAP()

void CQuexilTreeView::OnInitialUpdate()
{
    // The root is the component's own; the base names its system from the document.
    if (!GetRootFolder())
    {
        auto* root = new CFolderQuexil(nullptr, CString());
        root->SetOwnerWindow(this);
        SetRootFolder(root);
    }
    CVantrelTreeView::OnInitialUpdate();
    m_strRootText = kRootText;
    if (GetRootItem())
        SetItemText(GetRootItem(), m_strRootText);
}

void CQuexilTreeView::OnSummarize()
{
    if (auto* collection = dynamic_cast<CFolderQuexilCol*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem())))
        collection->CreateSummaryTables();
}
