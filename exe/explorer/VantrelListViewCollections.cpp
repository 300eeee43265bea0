// Collection actions from the explorer list: the end of a running job-wait or disk
// collection, the collectors' start wizards, a collection's new description, the locks on
// its library's product files, a monitor's remote data and the product's authorities
// granted to user profiles.
#include "ExplorerListFamilies.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ExplorerLinks.h"
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "FolderLinks.h"
#include "FolderSection.h"
#include "HostNames.h"
#include "JobHelpers.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TreeLinks.h"
#include "VantrelListView.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

namespace
{
constexpr int kCollectionJobLength = 26;
constexpr int kCollectionLibraryFolder = 48;
constexpr int kCollectorDefinitionFolder = 21;
// The message line's kind for a collection that is not running.
constexpr int kNotRunningKind = 1;

// The end of a job-wait collection: ENDVK while its job runs, nothing once it has ended.
// The folder shows it ended only when one of the two is known.
void StopJobWaitCollection(CVantrelListView& list, IJobWaitCollectionFolder& collection)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0);
    CWaitCursorOnUIThread wait(&list);
    if (!collection.IsCollecting())
    {
        list.SetError("Collection is not running", kNotRunningKind);
        return;
    }
    const CString job = collection.GetCollectionJob();
    CString number = job.GetLength() == kCollectionJobLength ? job.Mid(20, 6) : CString();
    number.Trim();
    if (number.IsEmpty())
    {
        list.SetError("Unable to determine job number.", 0);
        return;
    }
    if (!session)
        return;
    CString name = job.Left(10);
    CString user = job.Mid(10, 10);
    name.TrimRight();
    user.TrimRight();
    const CString library = collection.GetCollectionLibrary();
    const CString name10 = collection.GetCollectionName();
    if (IsJobActive(session, name, user, number))
    {
        if (!IsHostObjectName(library) || !IsHostObjectName(name10))
            return;
        CRemoteCommand::AddCommand(list.GetListSystemName(),
                                   "QSYS/ENDVK COL(" + ClWord(name10) + ") LIB(" + ClWord(library) + ") ",
                                   "Collection ended successfully");
        ListCommands::StartRemoteCommands(list);
    }
    collection.SetCollecting(false);
    list.ViewRefresh();
}

void OnStopCollection(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
        return;
    if (auto* disk = dynamic_cast<IDiskCollectionFolder*>(folder))
    {
        if (disk->EndCollection())
            ListCommands::StartRemoteCommands(list);
        return;
    }
    if (auto* jobWait = dynamic_cast<IJobWaitCollectionFolder*>(folder))
        StopJobWaitCollection(list, *jobWait);
}

// The library and definition a start wizard proposes for the first selected row.
struct WizardStart
{
    CString library;
    CString definition;
};
WizardStart StartValues(CFolder& folder, const char* defaultLibrary)
{
    WizardStart start{defaultLibrary, CString()};
    if (auto* lib = dynamic_cast<CFolderLib*>(&folder); lib && folder.GetFolderType() == kCollectionLibraryFolder)
        start.library = lib->GetLibraryName();
    if (folder.GetFolderType() == kCollectorDefinitionFolder)
        start.definition = folder.GetValue(0);
    return start;
}

void OnStartVKCollection(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder)
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    list.SetListSystemName(folder->GetSystem());
    const WizardStart start = StartValues(*folder, "QVKDATA");
    CVantrelAppWndLink* app = GetAppWnd();
    CString error;
    CVantrelRPC* session = app ? CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0) : nullptr;
    // Each check explains its own refusal.
    if (!session || !app->CheckVKAuthorities(session) || !app->CheckCollectionPTFs(session) ||
        !app->CheckSubsystemActive(session))
        return;
    CVantrelLog::AddToLog("OpenPropertySheet", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnStartVKCollection");
    if (const auto wizard = StartVKCollectionWizardLink().Get())
        wizard(&list, list.GetListSystemName(), start.library, start.definition);
}

// The disk and trace collectors' checks, in order: authorities, the PTFs of the check kind,
// the product's subsystem; each failing one has explained itself. The session, or null.
using AuthorityCheck = BOOL (CVantrelAppWndLink::*)(CVantrelRPC*);
CVantrelRPC* PassCollectorChecks(CVantrelListView& list, AuthorityCheck authorities, int ptfCheck)
{
    CVantrelAppWndLink* app = GetAppWnd();
    CString error;
    CVantrelRPC* session = list.GetFolderAt(-1) && app
                               ? CVantrelRPCMgr::GetConnection(list.GetListSystemName(), &list, error, 0)
                               : nullptr;
    CString missing;
    if (!session || !(app->*authorities)(session) || !app->CheckPTFs(session, ptfCheck, &missing, FALSE, CString()) ||
        !app->CheckSubsystemActive(session))
        return nullptr;
    return session;
}

void OnStartQXCollection(CVantrelListView& list, UINT)
{
    constexpr int kDiskPtfCheck = 7;
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder || !PassCollectorChecks(list, &CVantrelAppWndLink::CheckQXAuthorities, kDiskPtfCheck))
        return;
    const WizardStart start = StartValues(*folder, "QQXDATA");
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnStartQXCollection");
    if (const auto wizard = StartDiskCollectionWizardLink().Get())
        wizard(&list, list.GetListSystemName(), start.library, start.definition, CString());
}

// The job texts of the selected live-job rows: at most the first eight, with the message
// when there are more.
CString SelectedTraceJobs(CVantrelListView& list)
{
    constexpr int kMaxTraceJobs = 8;
    return ListCommands::SelectedJobs(list, kMaxTraceJobs,
                                      [&list](const CString& text) { ListCommands::Inform(list, text); });
}

void OnStartGVCollection(CVantrelListView& list, UINT)
{
    constexpr int kTracePtfCheck = 0;
    CFolder* folder = list.GetFolderAt(-1);
    if (!folder || !PassCollectorChecks(list, &CVantrelAppWndLink::CheckGVAuthorities, kTracePtfCheck))
        return;
    const WizardStart start = StartValues(*folder, "QGVDATA");
    const CString jobs = SelectedTraceJobs(list);
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVantrelListView::OnStartGVCollection");
    if (const auto wizard = StartTraceCollectionWizardLink().Get())
        wizard(&list, list.GetListSystemName(), start.library, start.definition, jobs);
}

void OnChgCollectionDesc(CVantrelListView& list, UINT)
{
    if (auto* collection = dynamic_cast<CFolderCollection*>(list.GetFolderAt(-1));
        collection && collection->ChangeDescription())
        list.ViewRefresh();
}

void OnQAZKMLocks(CVantrelListView& list, UINT)
{
    auto* collection = dynamic_cast<CFolderCollection*>(list.GetFolderAt(-1));
    if (collection && GetAppWnd())
        ListCommands::OpenObjectLocks(list, collection->m_strCollectionLib, "QAZKM*", "*FILE");
}

void OnRemoteExplore(CVantrelListView& list, UINT)
{
    CFolder* folder = list.GetFolderAt(-1);
    if (folder && folder->RemoteExplore() == 0)
        MsgBox(&list, "FTP definition not found.  Unable to determine remote LPAR.", MB_OK | MB_ICONINFORMATION,
               "FTP Definition not found");
}

void OnRunADDZKMUSR(CVantrelListView& list, UINT)
{
    if (!list.GetFolderAt(-1))
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    bool complete = true;
    for (CFolder* folder : ListCommands::SelectedFolders(list, complete))
        if (auto* user = dynamic_cast<IUserProfileFolder*>(folder))
        {
            const CString name = user->GetUserName().Trim();
            if (IsHostObjectName(name))
                CRemoteCommand::AddCommand(list.GetListSystemName(),
                                           "QZKMGUI/ADDZKMUSR USERNAME(" + ClWord(name) + ") ",
                                           "Authorities granted to user " + name);
        }
    ListCommands::StartRemoteCommands(list);
}

// The search over many collections of the list's component, for the first selected row.
// The search over the selected collections, the last one searching with all of them.
void OnSearchCollection(CVantrelListView& list, UINT)
{
    list.m_vecCollections.clear();
    const std::vector<CFolder*> selected = list.GetSelectedFolders();
    if (selected.empty())
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    CFolderCollection* last = nullptr;
    for (CFolder* folder : selected)
    {
        last = dynamic_cast<CFolderCollection*>(folder);
        if (!last)
        {
            list.SetError("Search only available for collections", 0);
            list.m_vecCollections.clear();
            return;
        }
        list.m_vecCollections.push_back(last->m_strCollectionLib + "/" + last->m_strCollectionName + "(" +
                                        last->m_strVRM.Left(3) + ")");
    }
    const std::vector<CString> collections = std::move(list.m_vecCollections);
    list.m_vecCollections.clear();
    last->SearchCollections(list.GetConnectionText(), &collections, CString());
}

// The split of the first selected collection, which asks and queues the host's work.
void OnSplitCollection(CVantrelListView& list, UINT)
{
    auto* collection = dynamic_cast<CFolderCollection*>(list.GetFolderAt(-1));
    if (!collection)
    {
        MsgBox(&list, "Split only available for collections", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return;
    }
    collection->SplitCollection();
    ListCommands::StartBothQueues(list);
}

void OnSearchCollections(CVantrelListView& list, UINT)
{
    RunSearchCollections(list.GetFolderAt(-1), list.GetListSystemName(), list.GetComponentType(), false, 0, &list);
}

// The job-pair dialog for one or two selected collections (a section stands for its own).
void OnGraphJobPairs(CVantrelListView& list, UINT)
{
    bool complete = true;
    const std::vector<CFolder*> selected = ListCommands::SelectedFolders(list, complete);
    if (selected.empty())
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    std::vector<CString> collections;
    CFolderCollection* last = nullptr;
    for (CFolder* folder : selected)
    {
        const bool section = dynamic_cast<CFolderSection*>(folder) != nullptr;
        if (!section && !dynamic_cast<CFolderCollection*>(folder))
            return;
        last = dynamic_cast<CFolderCollection*>(section ? folder->GetParent() : folder);
        if (last)
            collections.push_back(last->m_strCollectionLib + "/" + last->m_strCollectionName);
    }
    if (collections.size() > 2)
    {
        list.SetError("This option can only be used with 1 or 2 selections.  Reduce the number of collections "
                      "selected and try again.",
                      0);
        return;
    }
    if (!last)
    {
        list.SetError("This function not yet implemented.", 0);
        return;
    }
    const HWND window = list.GetSafeHwnd();
    if (last->GraphJobs(&collections, &list, "ODG", CString()) && IsWindow(window))
        list.ViewRefresh();
}

// Copies (33039) or moves (38320) the selected collections into the library the copy
// collection dialog names; with its refresh option the host's catalogue is rebuilt after.
void OnCopyMoveCollections(CVantrelListView& list, UINT id)
{
    constexpr UINT kMoveCollections = 38320;
    const BOOL move = id == kMoveCollections ? TRUE : FALSE;
    bool complete = true;
    std::vector<CFolder*> collections;
    for (CFolder* folder : ListCommands::SelectedFolders(list, complete))
        if (dynamic_cast<CFolderCollection*>(folder))
            collections.push_back(folder);
    if (collections.empty())
        return;
    CFolder* first = collections.front();
    CopyCollectionRequest request{first->GetValue(0), collections, nullptr, nullptr, first->GetCollection(), move,
                                  &list};
    CopyCollectionChoice choice;
    if (GetCopyCollectionDialog()(request, choice) != IDOK)
        return;
    for (CFolder* folder : collections)
        if (CFolder::IsValidFolder(folder))
            static_cast<CFolderCollection*>(folder)->CopyCollection(choice.library, choice.collection, move,
                                                                    choice.option);
    if (choice.refresh == 1 && CFolder::IsValidFolder(first))
        RefreshCollectionCatalogOf(*first);
    ListCommands::StartBothQueues(list);
}

// The report set of the first selected row's collection (its selection's collections).
void OnGenerateReports(CVantrelListView& list, UINT)
{
    const std::vector<CFolder*> selected = list.GetSelectedFolders();
    if (selected.empty())
    {
        list.SetError("Nothing selected", 0);
        return;
    }
    auto* collection = dynamic_cast<CFolderCollection*>(selected.front());
    if (!collection || !CFolder::IsValidFolder(collection))
    {
        list.SetError("The Generate Reports option is only available for collections.", 0);
        return;
    }
    collection->GenerateReports(FALSE, CString(), FALSE);
}

// Creates the database file collections of the selected management collections of one
// collector (33274 system collections, 32955 and 33059 traces), asking first for two or more.
void CreateFromManagementCollections(CVantrelListView& list, IManagementCollectionFolder::Collector collector)
{
    if (!list.GetFolderAt(-1))
        return;
    std::vector<CString> entries;
    IManagementCollectionFolder* last = nullptr;
    for (CFolder* folder : list.GetSelectedFolders())
    {
        auto* collection = dynamic_cast<IManagementCollectionFolder*>(folder);
        if (!collection || collection->GetCollector() != collector || !collection->IsManagementCollection())
            continue;
        entries.push_back(collection->GetManagementEntry());
        last = collection;
    }
    if (!last)
        return;
    const bool system = collector == IManagementCollectionFolder::kSystemCollector;
    if (entries.size() >= 2 &&
        !ListCommands::Consents(list,
                                CString("This option will create the ") +
                                    (system ? "Collection Services" : "PEX") +
                                    " database file collections for all selected *MGTCOL objects with the default "
                                    "settings.  The resulting data will reside in the same library and collection "
                                    "as the existing *MGTCOL object.  Continue?",
                                system ? "Create Collection Services Collections" : "Create PEX Collections"))
        return;
    list.SetActiveViews();
    last->CreateCollectionsFrom(entries);
}

void OnCreateCSCollection(CVantrelListView& list, UINT)
{
    CreateFromManagementCollections(list, IManagementCollectionFolder::kSystemCollector);
}

void OnCreatePEXCollection(CVantrelListView& list, UINT)
{
    CreateFromManagementCollections(list, IManagementCollectionFolder::kTraceCollector);
}

void OnFixCCSIDs(CVantrelListView& list, UINT)
{
    if (auto* library = dynamic_cast<ICcsidRepairFolder*>(list.GetFolderAt(-1)))
        library->FixCCSIDs();
}

// Restart (32991), resume (33014) and the two ends that keep the data (32988 into
// database files, 32989 into a management collection) of the first selected running trace.
void OnTraceSessionCommand(CVantrelListView& list, UINT id)
{
    constexpr UINT kRestart = 32991;
    constexpr UINT kResume = 33014;
    constexpr UINT kEndIntoFiles = 32988;
    const std::vector<CFolder*> selected = list.GetSelectedFolders();
    auto* session = selected.empty() ? nullptr : dynamic_cast<ITraceSessionFolder*>(selected.front());
    if (!session || !session->IsActiveSession())
        return;
    if (id == kRestart || id == kResume)
        list.SetActiveViews();
    BOOL done = FALSE;
    if (id == kRestart)
        done = session->RestartCollection();
    else if (id == kResume)
        done = session->ResumeCollection();
    else if (id == kEndIntoFiles)
        done = session->CreatePexFiles();
    else
        done = session->CreateServiceFile();
    if (done)
        list.ViewRefresh();
}

const ListFamilyCommand kCollectionRows[] = {
    {37203, 37203, "CVantrelListView::OnGraphJobPairs", OnGraphJobPairs},
    {37309, 37309, "CVantrelListView::OnSearchCollections", OnSearchCollections},
    {33100, 33100, "CVantrelListView::OnSearchCollection", OnSearchCollection},
    {33099, 33099, "CVantrelListView::OnSplitCollection", OnSplitCollection},
    {33083, 33083, "CVantrelListView::OnStopCollection", OnStopCollection},
    {32936, 32936, "CVantrelListView::OnStartVKCollection", OnStartVKCollection},
    {33183, 33183, "CVantrelListView::OnStartQXCollection", OnStartQXCollection},
    {32981, 32981, "CVantrelListView::OnStartGVCollection", OnStartGVCollection},
    {37368, 37368, "CVantrelListView::OnChgCollectionDesc", OnChgCollectionDesc},
    {37602, 37602, "CVantrelListView::OnQAZKMLocks", OnQAZKMLocks},
    {37581, 37581, "CVantrelListView::OnRemoteExplore", OnRemoteExplore},
    {37561, 37561, "CVantrelListView::OnRunADDZKMUSR", OnRunADDZKMUSR},
    {33274, 33274, "CVantrelListView::OnCreateCSCollection", OnCreateCSCollection},
    {32955, 32955, "CVantrelListView::OnCreatePEXCollection", OnCreatePEXCollection},
    {33059, 33059, "CVantrelListView::OnCreatePEXCollection", OnCreatePEXCollection},
    {37329, 37329, "CVantrelListView::OnFixCCSIDs", OnFixCCSIDs},
    {32991, 32991, "CVantrelListView::OnGVRestartCollection", OnTraceSessionCommand},
    {33014, 33014, "CVantrelListView::OnGVResumeCollection", OnTraceSessionCommand},
    {32988, 32988, "CVantrelListView::OnGVStopCreateDBFiles", OnTraceSessionCommand},
    {32989, 32989, "CVantrelListView::OnGVStopCreateServiceFile", OnTraceSessionCommand},
    {33039, 33039, "CVantrelListView::CopyMoveHelper", OnCopyMoveCollections},
    {38320, 38320, "CVantrelListView::CopyMoveHelper", OnCopyMoveCollections},
    // The run is long and the analyst may use the list meanwhile: no busy hold.
    {33267, 33267, "CVantrelListView::OnGenerateReports", OnGenerateReports, true},
};
} // namespace

std::span<const ListFamilyCommand> CollectionActionCommands()
{
    return kCollectionRows;
}
