// The trace views' openers of the definition wizard: a new definition from the tree, a
// stored one changed from the list.
#include "AppLog.h"
#include "FolderPexDfn.h"
#include "GavrexListView.h"
#include "GavrexTreeView.h"
#include "PexDfnWizSheet.h"

void CGavrexTreeView::OnAddDefinition()
{
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    CFolder* folder = item ? GetFolderFromItem(item) : GetRootFolder();
    if (!folder)
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CGavrexTreeView::OnAddDefinition");
    CPexDfnWizSheet::Open(this, this, folder->GetSystem(), CString());
}

void CGavrexListView::OnChangeDefinition()
{
    auto* definition = dynamic_cast<CFolderPexDfn*>(GetFolderAt(-1));
    if (!definition)
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CGavrexListView::OnChangeDefinition");
    CPexDfnWizSheet::Open(this, this, GetListSystemName(), definition->m_strDefinitionName);
}

void CGavrexListView::OnAddDefinition()
{
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CGavrexListView::OnAddDefinition");
    CPexDfnWizSheet::Open(this, this, GetListSystemName(), CString());
}
