#include "Trace.h"

#include <memory>

#include "ActiveJobList.h"
#include "JobWaitLinks.h"

#include "ComponentDataManagers.h"
#include "ComponentDefinitions.h"
#include "ExplorerViewClasses.h"
#include "FolderGavrex.h"
#include "FolderPexAnalysisSection.h"
#include "FolderPexLib.h"
#include "FolderPexUserReport.h"
#include "FolderPexVantrelReport.h"
#include "GavrexListView.h"
#include "GavrexTreeView.h"
#include "FolderMakers.h"
#include "FolderPexColFlags.h"
#include "PexAnalysisPrompts.h"
#include "NumberReleaseText.h"
#include "PexCollection.h"
#include "PexDataDefinition.h"
#include "PexDataManager.h"
#include "ReportWindowClasses.h"
#include "TraceIds.h"
#include "PexWizCollectionSheet.h"
#include "TraceSheetInstall.h"
#include "TraceLinksInstall.h"
#include "TraceSelectionPagesInstall.h"

namespace
{
// The trace report definition's copies and the data manager of its reports.
void InstallDefinitions()
{
    RegisterDefinitionCopier("CPexDataDefinition",
                             [](CVantrelQueryDefinition* source) -> CVantrelQueryDefinition*
                             { return new CPexDataDefinition(static_cast<const CVantrelQueryDefinition&>(*source)); });
    RegisterComponentDefinitionClass<CPexDataDefinition>(CPexDataDefinition::kComponentType);
    RegisterComponentDataManagerClass<CPexDataManager>(CPexDataDefinition::kComponentType);
}

// A monitor's trace members, its management collection objects and the sessions it may
// be writing now.
void InstallMonitorCollections()
{
    CFolderMakers::Register(FolderRole::MonitorCollection, "GV",
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                if (!args.listRow)
                                    return nullptr;
                                return CFolderPexLib::MakeListedCollection(args.parent, *args.listRow,
                                                                           args.collection, args.library,
                                                                           FormatReleaseText(args.release));
                            });
    CFolderMakers::Register(FolderRole::MonitorManagementCollection, "GV",
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                if (args.texts.size() < 4)
                                    return nullptr;
                                auto* folder = new CPexCollection(args.parent, args.collection, args.library,
                                                                  args.system);
                                folder->SetManagementCollectionObject(args.texts[0]);
                                CString release = args.texts[3];
                                release.Remove('0');
                                const CString values[] = {args.collection, "Management collection", args.texts[0],
                                                          args.texts[1], CString(), release + "0", args.texts[2]};
                                for (int i = 0; i < 7; ++i)
                                    folder->SetValue(i, values[i]);
                                return folder;
                            });
    CFolderMakers::Register(FolderRole::MonitorPendingCollection, "GV",
                            [](const FolderMakeArgs& args) -> CFolder*
                            {
                                auto folder = std::make_unique<CPexCollection>(args.parent, args.collection,
                                                                               args.library, args.system);
                                folder->SetRelease(args.release, CString());
                                folder->SetFolderType(CPexCollection::kActive);
                                folder->SetActive(TRUE);
                                const CString status = folder->GetSessionStatusText();
                                // No such session on the host: nothing is being written.
                                if (status.IsEmpty() || status == "Could not retrieve status")
                                    return nullptr;
                                folder->SetValueByName("STATUS", status);
                                return folder.release();
                            });
}

// The trace collection folder and its flags decoder.
void InstallCollectionFolders()
{
    RegisterCollectionFolder(
        "GV", [](const FolderMakeArgs& args)
        { return new CPexCollection(args.parent, args.collection, args.library, args.SystemOrParents()); });
    InstallMonitorCollections();
    CFolderMakers::RegisterFlags("GV", [] { return std::make_unique<CFolderPexColFlags>(); });
    RegisterReportFolders<CFolderPexVantrelReport, CFolderPexUserReport>("GV");
}

// The component root, its library folders and the explorer views.
void InstallRootAndViews()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, TraceIds::kComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderGavrex(args.parent, args.system); });
    CFolderMakers::Register(FolderRole::LibraryFolder, TraceIds::kComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return args.row ? new CFolderPexLib(args.parent, *args.row) : nullptr; });
    RegisterExplorerViewClasses(TraceIds::kComponentType, RUNTIME_CLASS(CGavrexTreeView),
                                RUNTIME_CLASS(CGavrexListView));
}
} // namespace

namespace
{
// The live job list behind the job-wait wizard's add-jobs dialog.
class CActiveJobPicker : public IActiveJobPicker
{
public:
    explicit CActiveJobPicker(const CString& system) : m_list(system) {}
    void SetListCtrl(CListCtrl* list) override { m_list.SetListCtrl(list); }
    BOOL FillList(BOOL reset, BOOL fromJobQueues, const CString& jobName, const CString& jobUser,
                  const CString& jobNumber, const CString& currentUser, const CString& subsystem) override
    {
        return m_list.FillList(reset, fromJobQueues, jobName, jobUser, jobNumber, currentUser, subsystem);
    }
    CString GetError() const override { return m_list.m_strError; }
    void Release() override { m_list.Release(); }

private:
    CActiveJobList m_list;
};
} // namespace

void InstallTrace()
{
    SetActiveJobPickerMaker([](const CString& system) -> IActiveJobPicker* { return new CActiveJobPicker(system); });
    InstallDefinitions();
    InstallCollectionFolders();
    InstallRootAndViews();
    InstallTraceSheets();
    InstallTraceLinks();
    InstallTraceSelectionPages();
    InstallCollectionWizard();
    PexAnalysisPrompts::Install();
}
