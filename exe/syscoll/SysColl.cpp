#include "SysColl.h"

#include <memory>

#include "CSSearchBrowseDlg.h"
#include "ComponentDataManagers.h"
#include "ExplorerViewClasses.h"
#include "FolderLinks.h"
#include "FolderMakers.h"
#include "FolderZYV.h"
#include "FolderZYVCol.h"
#include "FolderZYVColFlags.h"
#include "FolderZYVHstCol.h"
#include "FolderZYVLib.h"
#include "FolderZYVUserReport.h"
#include "FolderZYVVantrelReport.h"
#include "JobPairLibrary.h"
#include "ReportWindowClasses.h"
#include "SysCollIds.h"
#include "VantrelJobSummaryDlg.h"
#include "ZYVColInfo.h"
#include "ZYVCollectionSheet.h"
#include "ZYVDataDefinition.h"
#include "ZYVDataManager.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

namespace
{
// The report definition's copies and the data manager of its reports.
void InstallDefinitions()
{
    RegisterDefinitionCopier("CZYVDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             {
                                 if (auto* own = dynamic_cast<CZYVDataDefinition*>(source))
                                     return own->Clone();
                                 return new CZYVDataDefinition(source);
                             });
    RegisterComponentDataManagerClass<CZYVDataManager>(CZYVDataDefinition::kComponentType);
}

// The collection folder, its flags decoder, the graph-history libraries and the report
// folders of its sections.
void InstallCollectionFolders()
{
    RegisterCollectionFolder(
        "CS", [](const FolderMakeArgs& args)
        { return new CFolderZYVCol(args.parent, args.library, args.collection, args.SystemOrParents(), args.active); });
    CFolderMakers::Register(FolderRole::MonitorCollection, "CS",
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                if (!args.listRow)
                                    return nullptr;
                                auto* folder = new CFolderZYVCol(args.parent, args.library, args.collection,
                                                                 args.system, args.active);
                                folder->SetValue(0, args.collection);
                                CFolderZYVLib::ApplyListedRow(*folder, *args.listRow);
                                return folder;
                            });
    CFolderMakers::Register(FolderRole::GraphHistoryLibrary, "CS",
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderZYVHstCol(args.parent, args.library); });
    CFolderMakers::RegisterFlags("CS", [] { return std::make_unique<CFolderZYVColFlags>(); });
    RegisterReportFolders<CFolderZYVVantrelReport, CFolderZYVUserReport>("CS");
}

// The component root, its library folders (through the sub-roots) and the tree view.
void InstallRootAndTree()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, "CS",
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                return new CFolderZYV(args.parent, args.system);
                            });
    RegisterExplorerViewClasses(SysCollIds::kComponentType, RUNTIME_CLASS(CZYVTreeView),
                                RUNTIME_CLASS(CZYVListView));
}
// The job-pair dialog's library folders, definitions and job descriptions.
void InstallJobPairs()
{
    CJobPairComponent component;
    component.libraryFolder = [](CFolderCollection* start, const CString& system, const CString& library, CUtil* util)
    { return MakeJobPairLibrary<CFolderZYVLib>(start, system, library, util, &CFolderZYVLib::BuildChildren, false); };
    component.createDefinition = [](CFolderCollection* collection) -> CVantrelQueryDefinition*
    {
        auto* definition = new CZYVDataDefinition(collection->GetSystem(), collection->m_strCollectionLib,
                                                  "QAPMJOBMI", collection->m_strCollectionName);
        collection->SetDefinitionParameters(definition);
        return definition;
    };
    component.setJobDescription = [](CVantrelQueryDefinition* definition, const CString& jobKey)
    {
        if (auto* own = dynamic_cast<CZYVDataDefinition*>(definition))
            own->SetJobDesc(jobKey);
    };
    component.browse = [](CWnd* owner, const CJobPairComponent::BrowseRequest& request)
        -> std::optional<CJobPairComponent::BrowsePick>
    {
        // Tasks and secondary threads included, the text matched anywhere.
        CCSSearchBrowseDlg dialog(owner, request.system, request.library, request.collections, request.release,
                                  request.searchType, 1, 1, 0, request.searchText);
        if (dialog.DoModal() != IDOK)
            return std::nullopt;
        return CJobPairComponent::BrowsePick{dialog.m_strValue, dialog.m_strText, dialog.m_strKey};
    };
    RegisterJobPairComponent(SysCollIds::kComponentType, std::move(component));
}

// The job summary's record of a system collection: start, end and release of its QAPMCONF
// member, read as the collection's information reads them.
void InstallJobSummaryInfo()
{
    CVantrelJobSummaryDlg::CollectionInfo().Set(
        [](const CString& system, const CString& library, const CString& collection, CJobSummaryCollection& record)
        {
            CZYVColInfo info(nullptr, system, library, collection);
            if (!info.Load(CString(), CString(), CString(), CString(), CString(), CString(), true))
                return false;
            record.m_strStart = info.m_strStart;
            record.m_strEnd = info.m_strEnd;
            if (!info.m_strRelease.IsEmpty())
                record.m_strVRM = info.m_strRelease;
            return true;
        });
}
} // namespace

void InstallSysColl()
{
    InstallDefinitions();
    InstallCollectionFolders();
    InstallRootAndTree();
    CZYVCollectionSheet::Install();
    InstallJobPairs();
    InstallJobSummaryInfo();
}
