#include "FolderSubRoot.h"

#include "AppWndLink.h"
#include "ComponentTypes.h"
#include "FieldRegistry.h"
#include "FolderMakers.h"
#include "FolderRoot.h"
#include "FoldersResourceIds.h"
#include "HostTimestamps.h"
#include "MainFrm.h"
#include "SystemPane.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderSubRoot, CFolder)

namespace
{
constexpr int kJvmComponent = 15;

struct FieldRow
{
    const char* caption;
    const char* column;
    bool numeric;
    bool shown;
};

void AppendFields(FolderFieldList& fields, std::initializer_list<FieldRow> rows)
{
    for (const FieldRow& row : rows)
        fields.emplace_back(row.column, row.caption, row.numeric ? TRUE : FALSE, CString(), row.shown ? TRUE : FALSE);
}

void AddColumns(CVirtualList* list, std::initializer_list<const char*> captions, const char* numericCaption = nullptr)
{
    for (const char* caption : captions)
        list->AddColumn(caption, numericCaption && CString(caption) == numericCaption ? LVCFMT_RIGHT : LVCFMT_LEFT);
}
} // namespace

bool CFolderSubRoot::IsKind(std::initializer_list<int> kinds) const
{
    for (int kind : kinds)
        if (m_iFolderType == kind)
            return true;
    return false;
}

bool CFolderSubRoot::IsLibraryListKind() const
{
    return IsKind({kLibraries, kLibrariesAlt, kJVMAnalysis, kPartitionData, kPartitionTovk, kPartitionLibraries,
                   kPartitionUtil, kPartitionLibrariesAlt});
}

CFolderSubRoot::CFolderSubRoot(CFolder* parent, int folderType, BOOL initFields, const CString& library)
    : CFolder(parent, CString())
{
    if (folderType == -1)
        return;
    m_iFolderType = folderType;
    m_strOwnerFilter = CVantrelPreferences::GetString("ObjectOwnerFilter", CString());
    if (m_strOwnerFilter.IsEmpty())
        m_strOwnerFilter = m_doc->m_strUserName;
    if (!library.IsEmpty())
        m_strLibrary = library;
    SetNameAndDescription();
    if (initFields)
        InitFieldDefinitions();
}

void CFolderSubRoot::SetNameAndDescription()
{
    const CString filter = BuildLibraryFilter();
    CString name;
    CString description;
    switch (m_iFolderType)
    {
    case kLibraries:
    case kLibrariesAlt:
    {
        name = "Libraries" + filter;
        const CString component = m_doc->m_strSystemType == kPellorSystemType
                                      ? CString("Tirvane")
                                      : GetComponentName(static_cast<int>(m_doc->m_iComponentType));
        description = "Libraries containing " + component + " collections (filterable)";
        break;
    }
    case kMonitors:
        name = "Monitors";
        description = "Work with Vantrel monitors";
        break;
    case kDefinitions:
        name = "Definitions";
        description = "Work with definitions used for creating collections";
        break;
    case kScheduledJobs:
        name = "Scheduled jobs";
        description = "Vantrel jobs scheduled to run";
        break;
    case kSavedCollections:
        name = "Saved collections";
        description = "Work with save files containing performance data saved using the Vantrel GUI";
        break;
    case kOwnedObjects:
        name = "Objects owned by " + m_strOwnerFilter;
        description = "Work with the objects on the partition owned by " + m_strOwnerFilter;
        break;
    case kAllObjects:
        name = "All objects";
        description = "Work with the objects on the partition owned by " + m_strOwnerFilter;
        break;
    case kAllFiles:
        name = "All files";
        description = "Work with the physical files, logical files, aliases and save files on the partition owned by " +
                      m_strOwnerFilter;
        break;
    case kIFSObjects:
        name = "All IFS objects";
        description = "Work with the IFS object (links) on the partition owned by " + m_strOwnerFilter;
        break;
    case kAllCollections:
        name = "Collections" + filter;
        description = "Shows all collections for the library filter defined.  This allows the graphing of multiple "
                      "collections from different libraries at once.  NOTE:  This could be very slow depending on "
                      "the number of libraries included and if data is cached or not.";
        break;
    case kJVMAnalysis:
        EditDocument().SetComponentType(kJvmComponent, CString());
        name = "JVM analysis" + BuildLibraryFilter();
        description = "Work with PRTJVMJOB output for Q7 JVMs,  Use Active jobs -> JVM perspective -> Analyze JVM "
                      "option to create data";
        break;
    case kRepository:
        name = "Data repository";
        description = "Work with saved call stacks and job signatures";
        break;
    case kRemoteRepository:
        name = "Remote data repository";
        description = "Work with saved call stacks and job signatures saved on system " + m_strSystem;
        break;
    case kSQLTables:
        name = "SQL tables" + filter;
        if (CFolder* parent = GetParent(); parent && parent->IsTopLevel())
            description = "Work with the SQL-based tables generated by Vantrel analysis processes (library filterable)";
        break;
    case kJobSummary:
        name = "Job Summary";
        break;
    case kIFSDirectory:
        name = "IFS " + CVantrelPreferences::GetString("CVantrelWRKLNKPane_RootDir", "/") + " " +
               CVantrelPreferences::GetString("CVantrelWRKLNKPane_m_strSQLFilter", CString());
        description = "Work with the IFS directories and files";
        break;
    default:
        return;
    }
    SetValue(0, name);
    if (!description.IsEmpty())
        SetValue(1, description);
}

bool CFolderSubRoot::IsVirtualList() const
{
    return IsKind({kLibraries, kLibrariesAlt, kJVMAnalysis, kPartitionData, kPartitionTovk, kPartitionLibraries});
}

UINT CFolderSubRoot::GetMenuId()
{
    switch (m_iFolderType)
    {
    case kMonitors:
        return IDR_FOLDER_MONITORS_MENU;
    case kActiveJobs:
        return IDR_FOLDER_ACTIVE_JOBS_MENU;
    case kOwnedObjects:
    case kAllObjects:
    case kAllFiles:
    case kIFSObjects:
        return IDR_FOLDER_PARTITION_OBJECTS_MENU;
    case kSQLTables:
    case kJobSummary:
        return IDR_FOLDER_SQL_TABLES_MENU;
    default:
        return IDR_FOLDER_SUBROOT_MENU;
    }
}

CString CFolderSubRoot::GetColumnSetVersion() const
{
    CString key = CFolder::GetColumnSetVersion() + "_" + m_doc->m_strComponentCode + "_20240424b";
    if (m_iFolderType == kActiveJobs)
    {
        const CString status = CVantrelPreferences::GetString("ActiveJobsStatus", "*ACTIVE");
        key += status;
        if (status == "*ACTIVE")
            key += CString::Formatted("_%d", CVantrelPreferences::GetInt("CVantrelWRKACTJOBPane_m_iPerspective", 1));
    }
    else if (m_iFolderType == kMonitors)
        key += "_072223";
    return key;
}

FolderFieldList* CFolderSubRoot::GetFieldDefinitions()
{
    if (m_bOwnFieldsBuilt)
        return m_pOwnFields.get();
    m_bOwnFieldsBuilt = true;
    auto fields = std::make_unique<FolderFieldList>();
    const CString code = m_doc->m_strComponentCode;
    switch (m_iFolderType)
    {
    case kLibraries:
    case kLibrariesAlt:
        AppendFields(*fields, {{"Status", "LIBSTATUS", false, true},
                               {"Description", "DESC", false, true},
                               {"Months old", "AGE", true, false},
                               {"Start time", "STARTTIME", false, true},
                               {"End time", "ENDTIME", false, true},
                               {"LPAR", "SYSNAME", false, true},
                               {"LPAR VRM", "SYSOSVRM", false, true},
                               {"Owner", "OWNER", false, true},
                               {"Collections", "COLCOUNT", false, true},
                               {"Collection types", "TYPES", false, true},
                               {"Collection desc (max)", "COLDESC", false, true},
                               {"Collection status (max)", "STATUS", false, true}});
        if (code == "VK" || code == "CS" || code == "GV")
            AppendFields(*fields, {{"Data ready (max)", "ANALYSES", false, true}});
        AppendFields(*fields, {{"ASP", "ASP", true, true}, {"Created by", "CREATEDBY", false, false}});
        break;
    case kMonitors:
        AppendFields(*fields, {{"Library name", "LIBRARY", false, true},
                               {"Collection type", "COLTYPE", false, true},
                               {"Status", "STATUS", false, true},
                               {"FTP Definition", "FTPDFN", false, true},
                               {"Definition", "DFN", false, true},
                               {"Collection duration (minutes)", "COLDUR", true, true},
                               {"Last active collection", "LASTACTCOL", false, true},
                               {"Maximum historical collections", "MAXCOLS", true, true},
                               {"Description", "DESC", false, true},
                               {"Partitions count", "LPARCOUNT", true, true},
                               {"Start time", "STARTTIME", false, true},
                               {"Maximum collection size (megabytes)", "MAXCOLSIZE", true, true},
                               {"Monitor job", "COLJOB", false, true},
                               {"ENDPEX data option", "DTAOPT", false, true}});
        break;
    case kJVMAnalysis:
    case kPartitionLibraries:
    case kPartitionLibrariesAlt:
        AddLibraryFields(fields.get());
        break;
    case kPartitionData:
        AppendFields(*fields, {{"Status", "STATUS", false, true},
                               {"Description", "COLDESC", false, true},
                               {"Import file", "IMPORTFILE", false, true},
                               {"Interval duration (seconds)", "INTERVAL", false, true},
                               {"Total intervals", "SNAPSHOTS", false, true},
                               {"Collector version", "VERSION", false, true},
                               {"Import time", "IMPORTTIME", false, true},
                               {"Start time", "STARTTIME", false, true},
                               {"End time", "ENDTIME", false, true},
                               {"Host name", "HOST", false, true},
                               {"Node name", "NODENAME", false, true},
                               {"User name", "USER", false, true},
                               {"Build", "BUILD", false, true},
                               {"Command", "COMMAND", false, true},
                               {"Zebrun", "ZEBRUN", false, true},
                               {"System serial number", "SRLNBR", false, true},
                               {"Mode", "MODE", false, true}});
        break;
    case kPartitionTovk:
    case kPartitionUtil:
        AppendFields(*fields, {{"Tovk", "TOVK", false, true},
                               {"Creation time", "GENDATE", false, true},
                               {"Managed systems filter", "MFILTER", false, true}});
        if (m_iFolderType == kPartitionUtil)
            AppendFields(*fields, {{"lslparutil options", "OPTIONS", false, true}});
        break;
    case kColumnSearch:
        AppendFields(*fields, {{"Table", "DBXLFI", false, true},
                               {"Library", "DBXLIB", false, true},
                               {"Type", "TABLE_TYPE", false, true},
                               {"Description", "DBXTXT", false, true},
                               {"Rows", "NUMBER_ROWS", true, true},
                               {"Changed date/time", "DBXATS", false, true},
                               {"Owner", "TABLE_OWNER", false, true},
                               {"Comments", "DBXREM", false, true}});
        break;
    default:
        break;
    }
    // A kind without a table has none, and leaves no empty list behind.
    if (!fields->empty())
    {
        m_pOwnFields = std::move(fields);
        RegisterFieldLists();
    }
    return m_pOwnFields.get();
}

void CFolderSubRoot::AddActiveJobFields()
{
    GetFieldDefinitions();
    if (!m_pOwnFields)
        m_pOwnFields = std::make_unique<FolderFieldList>();
    CFieldRegistry::BuildActiveJobFields(m_pOwnFields.get(), false, false);
}

void CFolderSubRoot::AddCommandFields()
{
    GetFieldDefinitions();
    if (!m_pOwnFields)
        m_pOwnFields = std::make_unique<FolderFieldList>();
    AppendFields(*m_pOwnFields, {{"Description", "DESC", false, true},
                                 {"Version", "VERSION", true, false},
                                 {"Command", "COMMAND", false, true}});
}

CString CFolderSubRoot::GetNameColumnCaption() const
{
    if (GetColumnSetVersion().Find("*OUTQ") >= 0)
        return "Spool file";
    if (IsLibraryListKind())
        return "Library Name";
    if (m_iFolderType == kMonitors)
        return "Monitor name";
    if (m_iFolderType == kDefinitions)
        return "Definition";
    return CString();
}

CString CFolderSubRoot::GetKeyColumn() const
{
    return IsLibraryListKind() ? CString("LIB") : CString();
}

void CFolderSubRoot::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    if (GetColumnSetVersion().Find("*OUTQ") >= 0 ||
        IsKind({kLibraries, kLibrariesAlt, kMonitors, kDefinitions, kActiveJobs, 42, 43, 60, kJVMAnalysis, 102,
                kPartitionData, kPartitionTovk, kPartitionLibraries, kPartitionUtil, kPartitionLibrariesAlt,
                kIFSDirectory, kColumnSearch}))
    {
        CFolder::SetupListColumns(list);
        return;
    }
    switch (m_iFolderType)
    {
    case kScheduledJobs:
        AddColumns(list, {"Job", "Type", "Submitted by", "Status", "Scheduled date/time", "Next submit date",
                          "Job entry number", "Description", "Command"});
        break;
    case kSavedCollections:
        AddColumns(list, {"Save file name", "Save file library", "Saved library", "Command string"});
        break;
    case kAllObjects:
    case kAllFiles:
        AddColumns(list, {"Object", "Library", "Type", "Attribute", "Description", "ASP device", "Size (bytes)"},
                   "Size (bytes)");
        break;
    case kIFSObjects:
        AddColumns(list, {"Object", "Type", "ASP device"});
        break;
    case kSQLTables:
    case kJobSummary:
        AddColumns(list, {"Analysis output", "Description", "Number of tables"}, "Number of tables");
        break;
    default:
        InsertNameDescriptionColumns(list);
        break;
    }
}

BOOL CFolderSubRoot::BuildList()
{
    switch (m_iFolderType)
    {
    case kLibraries:
    case kLibrariesAlt:
    case kJVMAnalysis:
    case kPartitionData:
    case kPartitionTovk:
    case kPartitionLibraries:
    case kPartitionUtil:
    case kPartitionLibrariesAlt:
        BuildCollectionLibs();
        break;
    case kDefinitions:
        BuildDefinitions();
        break;
    case kMonitors:
        return BuildMonitorList();
    case kScheduledJobs:
        return BuildScheduledJobList();
    case kSavedCollections:
        return BuildSaveFileList();
    case kAllCollections:
        BuildAllCollections();
        break;
    case kRepository:
    case kRemoteRepository:
        BuildRepository();
        break;
    case kTableStatistics:
        AddChild(new CFolderSubRoot(this, kLibraries, TRUE, CString()), -1);
        break;
    case kSQLTables:
    case kJobSummary:
        BuildAnalysisOutput();
        break;
    default:
        // Monitors, scheduled jobs, save files and analysis output are listed by their
        // own folder families.
        break;
    }
    return TRUE;
}

CString CFolderSubRoot::GetViewInfo(CString& title)
{
    CFolder* parent = GetParent();
    const CRuntimeClass* rootClass = RUNTIME_CLASS(CFolderRoot);
    if (!parent || !parent->IsKindOf(rootClass))
        return CFolder::GetViewInfo(title);
    if (m_iFolderType == kLibraries)
        if (auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd()))
            if (auto* pane = dynamic_cast<ILibFilterPane*>(frame->GetFilterPane()))
            {
                CString text;
                if (pane->GetViewInfo(text, title))
                    return text;
            }
    const int type = static_cast<int>(m_doc->m_iComponentType);
    CString name = GetValue(0);
    if (name.Find('(') >= 0)
        name = name.Left(name.Find('('));
    name.Trim();
    title = GetComponentName(type) + " " + name + " - " + m_strSystem;
    if (title.IsEmpty())
        return CString();
    return "type=CFolderSubRoot,sys=" + m_strSystem + ",comp=" + m_doc->m_strComponentCode +
           CString::Formatted(",folderType=%d,view=%d", m_iFolderType, m_iView);
}

CString CFolderSubRoot::GetListTitle()
{
    CString title;
    if (CFolder* parent = GetParent())
        title = parent->GetListTitle() + "\\" + GetValue(0);
    else
        title = GetValue(0);
    if (!m_strStartTime.IsEmpty())
        title += "\\Start " + FormatTimestampForDisplay(m_strStartTime, true, true, CString()) + ", Last " +
                 FormatTimestampForDisplay(m_strLastTime, true, true, CString());
    if (m_iFolderType == kActiveJobs)
        title += ActiveJobsFilterTitle();
    return title;
}

CString ActiveJobsFilterTitle()
{
    const struct
    {
        const char* preference;
        const char* label;
    } filters[] = {{"ActiveJobsJobName", ", Job name "},
                   {"ActiveJobsJobUser", ", Job user "},
                   {"ActiveJobsCurrentUser", ", Current user "}};
    CString title;
    for (const auto& filter : filters)
    {
        const CString value = CVantrelPreferences::GetString(filter.preference, CString());
        if (!value.IsEmpty() && value != "*ALL")
            title += filter.label + value;
    }
    return title;
}

CFolder* CFolderSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    FolderMakeArgs args;
    args.parent = this;
    args.system = m_strSystem;
    args.componentType = static_cast<int>(m_doc->m_iComponentType);
    args.folderType = m_iFolderType;
    args.library = row.m_strTexts[LibraryListEntry::Library];
    args.row = &row;
    return CFolderMakers::Make(FolderRole::LibraryFolder, m_doc->m_strComponentCode, args);
}
