// The openers of the collection wizard: a library's menu in the trace tree, and the
// explorer's start-trace-collection command.
#include "ExplorerLinks.h"
#include "FolderPexLib.h"
#include "GavrexTreeView.h"
#include "PexDfnWizSheet.h"
#include "PexWizCollectionSheet.h"

void CGavrexTreeView::OnStartCollection()
{
    const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
    if (!dynamic_cast<CFolderPexLib*>(item ? GetFolderFromItem(item) : nullptr))
        return;
    // The base tree's start runs the collector's authority, fix and subsystem checks before
    // it opens the wizard on the selected library.
    StartPEX();
}

void InstallCollectionWizard()
{
    StartTraceCollectionWizardLink().Set(
        [](CWnd* view, const CString& system, const CString& library, const CString& definition, const CString& jobs)
        { return CPexWizCollectionSheet::Open(view, system, library, definition, jobs) != nullptr; });
    // The tree's edit of a monitor's definition opens the definition wizard over it.
    TraceDefinitionWizardLink().Set(
        [](CWnd* view, const CString& system, const CString& definition)
        { return CPexDfnWizSheet::Open(view, dynamic_cast<IVantrelWindow*>(view), system, definition) != nullptr; });
    AddTraceDefinitionWizardLink().Set(
        [](CWnd* view, const CString& system, const CString& jobs)
        { return CPexDfnWizSheet::Open(view, dynamic_cast<IVantrelWindow*>(view), system, CString(), jobs) != nullptr; });
}
