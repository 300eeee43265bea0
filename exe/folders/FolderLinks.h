#pragma once
// What the folder model asks of the subsystems above it: each block is a set of calls
// that a higher subsystem registers at start. Until then a call is empty and its caller
// keeps the plain behaviour that each block states.
#include "CString.h"
#include "Hook.h"
#include "ReportCatalogEntry.h"
#include "Win32Types.h"

#include <functional>
#include <optional>
#include <vector>

class CFolder;
class CFolderCollection;
class CMenu;
class CWnd;
class CVantrelQueryDefinition;
class IVantrelWindow;

// ---- Report sections, report folders and the user-defined reports folders ----
struct CFolderReportLinks
{
    // The owner's report-catalogue list of sub-sections (collection or library), appended to
    // children; unset: FALSE, so that a section lists its entries itself.
    std::function<BOOL(CFolder* owner, CFolder* parent, std::vector<CFolder*>* children, const CString& category)>
        buildReportCatalogList;
    // The collection's catalogue lookup record; unset: the record the section fills from
    // the collection's component, category and release.
    std::function<CReportCatalogFilter(CFolderCollection* collection)> collectionCatalogFilter;
    // The collection's summary-graph menu, which also loads its report and graph lists;
    // unset: 0.
    std::function<int(CFolderCollection* collection, CMenu* menu)> loadSummaryGraphMenu;
    // The collection's parameters put into a definition; unset: nothing.
    std::function<void(CFolderCollection* collection, CVantrelQueryDefinition* definition)> setDefinitionParameters;
    // The description of a wait bucket of the system at a release; unset: the placeholder stays.
    std::function<CString(const CString& system, const CString& release, const CString& bucketID,
                          IVantrelWindow* window)>
        waitBucketDescription;
    // The main window's report context menu (menu id, variant, graph flag, owner, graph and
    // table commands, delete allowed); unset or null: the menu resource's first submenu.
    std::function<CMenu*(CMenu& menu, UINT menuId, UINT variant, BOOL graph, IVantrelWindow* owner, BOOL graphCommands,
                         BOOL tableCommands, BOOL canDelete)>
        buildReportContextMenu;
    // Modal sheets: TRUE when they end with OK. Unset: nothing opens.
    std::function<BOOL(IVantrelWindow* parent, CVantrelQueryDefinition* definition, CReportCatalogEntry* entry)>
        graphDefinitionSheet;
    std::function<BOOL(IVantrelWindow* parent, CReportCatalogEntry* entry, CVantrelQueryDefinition* definition)>
        userReportPropertiesSheet;
    // Saves into the user-defined reports database, replacing the definition's old row; its
    // errors go to the parent window. Unset: FALSE.
    std::function<BOOL(IVantrelWindow* parent, CVantrelQueryDefinition* definition, BOOL graph)> saveUserDefinition;
    // The tables pane's bookmark text and caption; unset or FALSE: none.
    std::function<BOOL(CString& text, CString& title)> tablesPaneViewInfo;
    // The objects pane's bookmark text and caption; unset or FALSE: none.
    std::function<BOOL(CString& text, CString& title)> objectsPaneViewInfo;
    // The host member properties sheet of a file (system, library, file, member, parent
    // window); unset: nothing opens.
    std::function<void(CFolder* folder, const CString& library, const CString& file, const CString& member,
                       IVantrelWindow* parent)>
        memberPropertiesSheet;
};
CFolderReportLinks& FolderReportLinks();
// Registers the collection and library catalogue lists, the summary-graph menu, the
// collection's definition parameters and lookup record, the wait-bucket texts, the main
// window's report context menu and the user-defined reports saves.
void InstallFolderReportLinks();

// ---- Library copy and rename dialogs of the host object actions ----
// The copy-library dialog for the system's library: true on OK with the target library.
using CopyLibraryDialog = bool(const CString& system, const CString& library, CString& target);
// The rename dialog for an object of the type ("*LIB", "*COL"): true on OK with the new name.
using RenameObjectDialog = bool(const CString& system, const CString& name, const CString& objectType,
                                CString& newName);
platform::Hook<CopyLibraryDialog>& CopyLibraryDialogLink();
platform::Hook<RenameObjectDialog>& RenameObjectDialogLink();
// The same for an object of a library, whose new name the dialog checks in that library.
using RenameLibraryObjectDialog = bool(const CString& system, const CString& library, const CString& name,
                                       const CString& objectType, CString& newName);
platform::Hook<RenameLibraryObjectDialog>& RenameLibraryObjectDialogLink();

// The monitor record copy dialog over the parent for the system's monitor of the library and
// collector code, modal: true on OK, once the copy is on the host.
using CopyMonitorRecordDialog = bool(CWnd* parent, const CString& system, const CString& library,
                                     const CString& monitor, const CString& code);
platform::Hook<CopyMonitorRecordDialog>& CopyMonitorRecordDialogLink();

// The properties sheet of the system's stored collector definition (component type 0 trace,
// 1 job-wait, 7 disk), modeless in the main frame of the parent; the owner folder, when given,
// keeps it among its open sheets. True when it opened. Unset, nothing opens.
using DefinitionSheet = bool(CWnd* parent, const CString& system, int componentType, const CString& definition,
                             CFolder* owner);
platform::Hook<DefinitionSheet>& DefinitionSheetLink();

// ---- The host's trace sessions ----
// The identifiers of the system's trace sessions (session filter "*ALL", format
// "PEXI0200"); false when the host could not say. Unset: no sessions are known.
using RetrievePexSessions = bool(const CString& system, const CString& sessions, const CString& format,
                                 IVantrelWindow* owner, std::vector<CString>& identifiers);
platform::Hook<RetrievePexSessions>& RetrievePexSessionsLink();

// ---- Field selection dialog of the list commands ----
// The dialog in which the user chooses the folder's list columns: true on OK, the
// choice stored under the folder's column-set key. Unset: the columns stay as they are.
using FieldSelectionDialogRunner = bool(CFolder* folder);
platform::Hook<FieldSelectionDialogRunner>& FieldSelectionDialogLink();

// ---- Search over many collections of the tree and list commands ----
// The search dialog for the component's collections on the system, its library filter
// preset (empty: none), modal over the parent. Unset: nothing opens.
using SearchCollectionsDialogRunner = void(const CString& system, int componentType, const CString& library,
                                           CWnd* parent);
platform::Hook<SearchCollectionsDialogRunner>& SearchCollectionsDialogLink();
// The dialog for the selected folder (may be null): a folder's own system replaces the given
// one, a library folder's name becomes the filter; with takeComponent the folder's component
// type replaces the given one, except the default type 11, which takes rootComponentType.
void RunSearchCollections(CFolder* selected, CString system, int componentType, bool takeComponent,
                          int rootComponentType, CWnd* parent);

// ---- Job-pair dialog of the collection folders ----
class CUtil;
struct CJobPairLinks
{
    // The job-pair dialog for the collection (texts library "/" collection or none, owner,
    // graph category, preset graph id); TRUE when it ran. Unset: FALSE, nothing opens.
    std::function<BOOL(CFolderCollection* collection, const std::vector<CString>* collections, IVantrelWindow* owner,
                       const CString& category, const CString& graphID)>
        runDialog;
};
CJobPairLinks& JobPairLinks();

// What a collection component gives the job-pair dialog, registered per component type.
struct CJobPairComponent
{
    // A library folder of the system whose children are its collections, its SQL on the
    // helper object; the caller owns it. Null when it cannot be built.
    std::function<CFolder*(CFolderCollection* start, const CString& system, const CString& library, CUtil* util)>
        libraryFolder;
    // The component's definition over its job file for the collection; the caller owns it.
    std::function<CVantrelQueryDefinition*(CFolderCollection* collection)> createDefinition;
    // The chosen job's key as the definition's job description.
    std::function<void(CVantrelQueryDefinition* definition, const CString& jobKey)> setJobDescription;
    // The chosen filter value kept beyond the group value (job-wait: the task count).
    std::function<void(CVantrelQueryDefinition* definition, const CString& filter)> setFilterValue;
    // The component's browse of one collection's values of a search type, modal over the
    // owner; on OK the chosen row's first three cells. Unset: no Browse.
    struct BrowseRequest
    {
        CString system;
        CString library;
        std::vector<CString> collections;
        CString release;
        int searchType = 6;
        CString searchText;
    };
    struct BrowsePick
    {
        CString value;
        CString text;
        CString key;
    };
    std::function<std::optional<BrowsePick>(CWnd* owner, const BrowseRequest& request)> browse;
};
void RegisterJobPairComponent(int componentType, CJobPairComponent component);
// Null for a component type that registered nothing.
const CJobPairComponent* FindJobPairComponent(int componentType);

// ---- Report generation of a collection ----
// What the collection folder hands the report generator once the selection is accepted,
// the names made and the host directories queued.
struct ReportGenerationStart
{
    // The run's collections in list order, not owned.
    std::vector<CFolderCollection*> collections;
    CString setName;
    CString hostDirectory;
    BOOL fromTree = FALSE;
    CString listName;
    BOOL skipConfirm = FALSE;
    // The analyst generates without sending anything to the host (transfers switched off).
    BOOL transfersOff = FALSE;
};
// The dialog, the reports and the page of the run; its result is GenerateReports'.
// Unset: FALSE, nothing is generated.
using ReportGenerationRunner = BOOL(CFolderCollection& folder, const ReportGenerationStart& start);
platform::Hook<ReportGenerationRunner>& ReportGenerationLink();

// ---- Save files and host objects of the host object actions ----
// The contents of the system's save file (library, name, the save command its record
// names), modal over the owner. Unset: nothing opens.
using SaveFileContentsDialog = void(const CString& system, const CString& library, const CString& name,
                                    const CString& command, IVantrelWindow* owner);
platform::Hook<SaveFileContentsDialog>& SaveFileContentsDialogLink();
// The properties sheet of a host object of the folder's system (the text: its description or
// member), modeless in the folder's main frame and kept among the folder's open sheets, on the
// start page. Folders open it through CFolder::OpenObjectProperties.
using ObjectPropertiesSheetOpener = void(CFolder& folder, const CString& library, const CString& object,
                                         const CString& type, const CString& attribute, const CString& text,
                                         int page);
platform::Hook<ObjectPropertiesSheetOpener>& ObjectPropertiesSheetLink();
// The properties sheet of the folder's library (its description, the folder's component
// type), modeless in the folder's main frame and kept among the folder's open sheets, on
// the start page. Unset: nothing opens.
using LibraryPropertiesSheetOpener = void(CFolder& folder, const CString& library, const CString& description,
                                          int componentType, int page);
platform::Hook<LibraryPropertiesSheetOpener>& LibraryPropertiesSheetLink();
