#include "GavrexTreeView.h"

#include "FolderGavrex.h"
#include "PexCollection.h"
#include "TraceResourceIds.h"

IMPLEMENT_DYNCREATE(CGavrexTreeView, CVantrelTreeView)

BEGIN_MESSAGE_MAP(CGavrexTreeView, CVantrelTreeView)
ON_COMMAND(ID_PEX_STOP, OnStopTraceSession)
ON_COMMAND(ID_PEX_RESUME, OnResumeTraceSession)
END_MESSAGE_MAP()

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

void CGavrexTreeView::OnStopTraceSession()
{
    if (auto* collection = dynamic_cast<CPexCollection*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem())))
        collection->StopCollection();
}

void CGavrexTreeView::OnResumeTraceSession()
{
    if (auto* collection = dynamic_cast<CPexCollection*>(GetFolderFromItem(GetTreeCtrl().GetSelectedItem())))
        collection->ResumeCollection();
}
