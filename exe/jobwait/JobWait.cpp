#include "JobWait.h"

#include <memory>

#include "TreeLinks.h"
#include "VKWizSheet.h"

#include "ComponentDataManagers.h"
#include "ComponentDefinitions.h"
#include "ExplorerViewClasses.h"
#include "FolderLinks.h"
#include "FolderMakers.h"
#include "FolderVorsk.h"
#include "FolderVorskFlags.h"
#include "FolderVorskLib.h"
#include "FolderVorsker.h"
#include "FolderVorskerUserReport.h"
#include "FolderVorskerVantrelReport.h"
#include "JobPairLibrary.h"
#include "JobWaitLinks.h"
#include "LibraryLists.h"
#include "ReportWindowClasses.h"
#include "SWIntervalReportPropSheet.h"
#include "SWIntervalSumReportPropSheet.h"
#include "TextHelpers.h"
#include "VKJobSearchBrowseDlg.h"
#include "VantrelSplitCollectionDlg.h"
#include "VantrelVKGraphView.h"
#include "VirtualListView.h"
#include "VorskCollectionSheet.h"
#include "VorskDataDefinition.h"
#include "VorskDataManager.h"
#include "VorskTreeView.h"
#include "VorskerListView.h"

namespace
{
// The component root, its library folders and collection folders, and the tree view.
void InstallFolders()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, "VK",
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderVorsker(args.parent, args.system); });
    CFolderMakers::Register(FolderRole::LibraryFolder, "VK",
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return args.row ? new CFolderVorskLib(args.parent, *args.row) : nullptr; });
    RegisterCollectionFolder(
        "VK", [](const FolderMakeArgs& args)
        { return new CFolderVorsk(args.parent, args.library, args.collection, args.SystemOrParents(), CString()); });
    CFolderMakers::Register(FolderRole::MonitorCollection, "VK",
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                return args.listRow ? CFolderVorskLib::MakeListedCollection(args.parent, *args.listRow,
                                                                                            args.library, args.release)
                                                    : nullptr;
                            });
    // The report folders of the output files and of the user-defined reports lists.
    CFolderMakers::Register(FolderRole::ProductReport, "VK", MakeReportFolder<CFolderVorskerVantrelReport>);
    CFolderMakers::Register(FolderRole::UserReport, "VK",
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return args.entry ? new CFolderVorskerUserReport(args.parent, args.entry) : nullptr; });
    CFolderMakers::Register(
        FolderRole::Section, "VK",
        [](const FolderMakeArgs& args) -> CFolder*
        { return new CFolderVorskSection(args.parent, args.folderType, CFolderSection::kReportKind); });
    RegisterExplorerViewClasses(CVorskDataDefinition::kComponentType, RUNTIME_CLASS(CVorskTreeView),
                                RUNTIME_CLASS(CVorskerListView));
}
// The job-pair dialog's library folders, definitions over the thread file and job descriptions.
void InstallJobPairs()
{
    CJobPairComponent component;
    component.libraryFolder = [](CFolderCollection* start, const CString& system, const CString& library, CUtil* util)
    { return MakeJobPairLibrary<CFolderVorskLib>(start, system, library, util, &CFolderVorskLib::BuildList); };
    component.createDefinition = [](CFolderCollection* collection) -> CVantrelQueryDefinition*
    {
        auto* definition = new CVorskDataDefinition(collection->GetSystem(), collection->m_strCollectionLib,
                                                    "QAPYVKTDE", collection->m_strCollectionName);
        collection->SetDefinitionParameters(definition);
        return definition;
    };
    component.setJobDescription = [](CVantrelQueryDefinition* definition, const CString& jobKey)
    {
        if (auto* own = dynamic_cast<CVorskDataDefinition*>(definition))
            own->SetJobDesc(jobKey);
    };
    component.setFilterValue = [](CVantrelQueryDefinition* definition, const CString& filter)
    {
        if (auto* own = dynamic_cast<CVorskDataDefinition*>(definition))
            own->SetTaskCount(filter);
    };
    component.browse =
        [](CWnd* owner, const CJobPairComponent::BrowseRequest& request) -> std::optional<CJobPairComponent::BrowsePick>
    {
        // Tasks included, the text matched anywhere.
        CVKJobSearchBrowseDlg dialog(owner, request.system, request.collections, request.release, request.searchType, 1,
                                     0, request.searchText);
        if (dialog.DoModal() != IDOK)
            return std::nullopt;
        return CJobPairComponent::BrowsePick{dialog.m_strValue, dialog.m_strValue2, dialog.m_strValue3};
    };
    RegisterJobPairComponent(CVorskDataDefinition::kComponentType, std::move(component));
}

// The split dialog of collection management, for the job-wait and the trace splits alike.
BOOL AskSplitCollection(const CSplitCollectionRequest& request, CSplitCollectionChoice& choice)
{
    CVantrelSplitCollectionDlg dialog(request.strSystem, request.strLibrary, request.strMember, request.strRelease,
                                      request.pParent, request.strTimeStart, request.strTimeEnd,
                                      request.iComponentType);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    choice.strTargetLibrary = dialog.m_strTargetLibrary;
    choice.strNewName = dialog.m_strNewCollection;
    choice.iFirst = TextToInt(dialog.GetStartInterval());
    choice.iSecond = TextToInt(dialog.GetEndInterval());
    choice.iLastInterval = TextToInt(dialog.m_strMaxInterval);
    choice.bEqualParts = dialog.GetSplitMode() == 1;
    choice.bBatch = dialog.m_iRunInBatch != 0;
    choice.bTargetHasFiles = dialog.IsJobWait() && !dialog.IsNewTarget();
    choice.iSplitMethod = dialog.GetSplitMode();
    choice.strStartTimestamp = dialog.m_strRangeStart;
    choice.strEndTimestamp = dialog.m_strRangeEnd;
    return TRUE;
}
} // namespace

void InstallJobWait()
{
    InstallFolders();
    InstallJobPairs();
    SetSplitCollectionDialog(AskSplitCollection);
    CVorskCollectionSheet::Install();
    CSWIntervalReportPropSheet::Install();
    CSWIntervalSumReportPropSheet::Install();
    // The graph window finds the job-wait graph view by its class name.
    (void)RUNTIME_CLASS(CVantrelVKGraphView);
    CFolderMakers::RegisterFlags("VK", [] { return std::make_unique<CFolderVorskFlags>(); });
    RegisterDefinitionCopier("CVorskDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             {
                                 if (!dynamic_cast<CVorskDataDefinition*>(source))
                                     return nullptr;
                                 return new CVorskDataDefinition(*source);
                             });
    RegisterComponentDefinitionClass<CVorskDataDefinition>(CVorskDataDefinition::kComponentType);
    RegisterComponentDataManagerClass<CVorskDataManager>(CVorskDataDefinition::kComponentType);
    // The tree's start-collection command opens the collector's start wizard.
    StartVKCollectionWizardLink().Set(
        [](CWnd* view, const CString& system, const CString& library, const CString& definition)
        {
            return CVKWizSheet::Open(view, system, library.IsEmpty() ? CString("QVKDATA") : library, definition, FALSE,
                                     FALSE) != nullptr;
        });
    // The tree's and the list's add and change commands open its add-definition wizard.
    AddVKDefinitionWizardLink().Set(
        [](CWnd* view, const CString& system, const CString& definition, const CString& jobs)
        { return CVKWizSheet::Open(view, system, CString(), definition, TRUE, FALSE, jobs) != nullptr; });
}
