// The openers of the collection wizard: a library's menu in the trace tree, and the
// explorer's start-trace-collection command.
#include "AppLog.h"
#include "ExplorerLinks.h"
#include "FolderPexLib.h"
#include "GavrexTreeView.h"
#include "PexWizCollectionSheet.h"

void CGavrexTreeView::OnStartCollection()
{
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    auto* library = dynamic_cast<CFolderPexLib*>(item ? GetFolderFromItem(item) : nullptr);
    if (!library)
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CGavrexTreeView::OnStartCollection");
    CPexWizCollectionSheet::Open(this, library->GetSystem(), library->GetLibraryName(), CString());
}

void InstallCollectionWizard()
{
    StartTraceCollectionWizardLink().Set(
        [](CWnd* view, const CString& system, const CString& library, const CString& definition, const CString& jobs)
        { return CPexWizCollectionSheet::Open(view, system, library, definition, jobs) != nullptr; });
}
