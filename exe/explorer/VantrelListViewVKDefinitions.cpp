// The job-wait collector's definitions from the explorer list: a new definition, over the
// selected live jobs when there are any, and the change of a stored one; a new trace
// definition over the selected live jobs; a new disk definition, over the selected pools or
// disk units when there are any, and the change of one; and the job-wait, disk and trace
// collectors' supplied definitions put back on the list's system.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Folder.h"
#include "FolderKinds.h"
#include "RemoteDBCommand.h"
#include "TreeLinks.h"
#include "VantrelListView.h"
#include "VantrelRPCMgr.h"
#include "VantrelTreeView.h"

namespace
{
constexpr UINT kAddVKDefinitionCommand = 33200;
constexpr UINT kChangeVKDefinitionCommand = 33258;
constexpr int kVKCollectorDefinitionFolder = 21;
// A definition can name at most this many jobs of the selection.
constexpr int kMaxDefinitionJobs = 20;
constexpr UINT kAddGVDefinitionCommand = 32985;
constexpr int kMaxTraceDefinitionJobs = 8;
constexpr UINT kAddQXDefinitionCommand = 33184;
constexpr UINT kChangeQXDefinitionCommand = 33257;

void OnAddVKDefinition(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    if (!GetAppWnd())
        return;
    list.m_strDefinitionName.Empty();
    list.SetListSystemName(folder->GetSystem());
    const bool jobRow = dynamic_cast<IJobFolder*>(folder) != nullptr;
    const CString jobs =
        ListCommands::SelectedJobs(list, kMaxDefinitionJobs, [&list](const CString& text) { list.SetError(text, 0); });
    // A job row with no job text to take opens nothing.
    if (jobRow && jobs.IsEmpty())
        return;
    CVantrelLog::AddToLog("OpenPropertySheet", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnAddVKDefinition");
    if (const auto wizard = AddVKDefinitionWizardLink().Get())
        wizard(&list, list.GetListSystemName(), CString(), jobs);
}

void OnAddGVDefinition(CVantrelListView& list, UINT)
{
    if (!list.GetFolderAt(-1) || !list.GetMainFrame())
        return;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnAddGVDefinition");
    const CString jobs = ListCommands::SelectedJobs(list, kMaxTraceDefinitionJobs,
                                                    [&list](const CString& text) { ListCommands::Inform(list, text); });
    if (const auto wizard = AddTraceDefinitionWizardLink().Get())
        wizard(&list, list.GetListSystemName(), jobs);
}

// The disk commands' first steps: the main window, the list's session for its system, a first
// row and the collector's authorities (the check explains a refusal). The row; null to stop.
CFolder* DiskDefinitionRow(CVantrelListView& list)
{
    CVantrelAppWndLink* app = GetAppWnd();
    CString error;
    CVantrelRPC* session = app ? CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0) : nullptr;
    CFolder* folder = session ? list.GetFolderAt(-1) : nullptr;
    if (!folder || !app->CheckQXAuthorities(session))
        return nullptr;
    return folder;
}

void OnAddQXDefinition(CVantrelListView& list, UINT)
{
    CFolder* folder = DiskDefinitionRow(list);
    if (!folder)
        return;
    auto* storage = dynamic_cast<IStorageUnitFolder*>(folder);
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnAddQXDefinition");
    if (!storage)
    {
        if (const auto wizard = DiskDefinitionWizardLink().Get())
            wizard(&list, list.GetListSystemName(), CString());
    }
    else
    {
        bool complete = true;
        CString names;
        for (CFolder* row : ListCommands::SelectedFolders(list, complete))
            names += row->GetValue(0) + ", ";
        if (const auto wizard = StorageDefinitionWizardLink().Get())
            wizard(&list, list.GetListSystemName(), names, storage->IsStoragePool());
    }
    list.ViewRefresh();
}

void OnChangeQXDefinition(CVantrelListView& list, UINT)
{
    CFolder* folder = DiskDefinitionRow(list);
    if (!folder)
        return;
    // Any other row gives an empty name: the wizard of a new definition.
    const CString name = folder->GetFolderType() == kVKCollectorDefinitionFolder ? folder->GetValue(0) : CString();
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__,
                          "CVantrelListView::OnChangeQXDefinition");
    if (const auto wizard = DiskDefinitionWizardLink().Get())
        wizard(&list, list.GetListSystemName(), name);
}

void OnChangeVKDefinition(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    if (folder->GetFolderType() != kVKCollectorDefinitionFolder)
    {
        list.SetError("This function is not available for the selected folder type.", 0);
        return;
    }
    if (!GetAppWnd())
        return;
    list.SetListSystemName(folder->GetSystem());
    list.m_strDefinitionName = folder->GetValue(0);
    CVantrelLog::AddToLog("OpenPropertySheet", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnChangeVKDefinition");
    if (const auto wizard = AddVKDefinitionWizardLink().Get())
        wizard(&list, list.GetListSystemName(), list.m_strDefinitionName, CString());
}

void ReloadSuppliedDefinitions(CVantrelListView& list, UINT id)
{
    if (!CVantrelTreeView::QueueDefinitionReload(list, list, list.GetListSystemName(), id))
        return;
    list.SetActiveViews();
    CRemoteDBCommand::StartThread();
}

const ListFamilyCommand kVKDefinitionRows[] = {
    {kAddVKDefinitionCommand, kAddVKDefinitionCommand, "CVantrelListView::OnAddVKDefinition", OnAddVKDefinition},
    {kAddGVDefinitionCommand, kAddGVDefinitionCommand, "CVantrelListView::OnAddGVDefinition", OnAddGVDefinition},
    {kChangeVKDefinitionCommand, kChangeVKDefinitionCommand, "CVantrelListView::OnChangeVKDefinition",
     OnChangeVKDefinition},
    {kAddQXDefinitionCommand, kAddQXDefinitionCommand, "CVantrelListView::OnAddQXDefinition", OnAddQXDefinition},
    {kChangeQXDefinitionCommand, kChangeQXDefinitionCommand, "CVantrelListView::OnChangeQXDefinition",
     OnChangeQXDefinition},
    {33271, 33271, "CVantrelListView::OnVKDfnReloadKVD", ReloadSuppliedDefinitions},
    {33273, 33273, "CVantrelListView::OnQXDfnReloadKVD", ReloadSuppliedDefinitions},
    {33272, 33272, "CVantrelListView::OnGVDfnReloadKVD", ReloadSuppliedDefinitions},
};
} // namespace

std::span<const ListFamilyCommand> VKDefinitionCommands()
{
    return kVKDefinitionRows;
}
