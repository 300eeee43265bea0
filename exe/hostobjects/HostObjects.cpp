#include "HostObjects.h"

#include "ActiveJobPickerSource.h"
#include "AnalyzeOnHostLink.h"
#include "FolderFTPBase.h"
#include "FolderBaseObject.h"
#include "FolderBaseSection.h"
#include "FolderGraphSearch.h"
#include "FolderHalvosExplorer.h"
#include "FolderMakers.h"
#include "ObjectGraphEditor.h"

namespace
{
constexpr const char* kHostExplorerComponentCode = "BA";
} // namespace

void InstallHostObjects()
{
    CFolderMakers::Register(FolderRole::HostExplorer, CString(),
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHalvosExplorer(args.parent, args.system); });
    // The host component's own window browses one explorer at the top of its tree.
    CFolderMakers::Register(FolderRole::ComponentRoot, kHostExplorerComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderHalvosExplorer(nullptr, args.system); });
    // The graph search on its own, as a window's root.
    CFolderMakers::Register(FolderRole::GraphSearch, CString(),
                            [](const FolderMakeArgs& args) -> CFolder* { return new CFolderGraphSearch(args.parent); });
    // Create graph over an object's file.
    ObjectGraphEditorLink().Set(EditObjectGraph);
    // The sections of a file's user-defined reports.
    CFolderMakers::Register(FolderRole::Section, kHostExplorerComponentCode,
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new CFolderBaseSection(args.parent, args.folderType); });
    // The add-jobs dialogs pick from the host's active jobs.
    GetTraceLinks().activeJobs = ListPickerJobs;
    // A transfer session's remote files go to the partition-data import.
    SetAnalyzeOnHostDialog(CFolderFTPBase::ImportIntoHost);
}
