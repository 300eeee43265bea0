#include "FolderZYVSubRoot.h"

#include "AppWndLink.h"
#include "ConfirmPrompt.h"
#include "WindowRouting.h"
#include "CollectionAttributes.h"
#include "FolderCollection.h"
#include "FolderCollectionFlags.h"
#include "FolderColNav.h"
#include "FolderMakers.h"
#include "FolderZYVLib.h"
#include "LibraryFilters.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SysCollIds.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CFolderZYVSubRoot, CFolderSubRoot)

namespace
{
constexpr int kFirstBlock = 100;
constexpr int kCSInfoRelease = 730;

std::shared_ptr<FolderFieldList> MakeFields(std::initializer_list<std::pair<const char*, const char*>> columns)
{
    auto list = std::make_shared<FolderFieldList>();
    for (const auto& [column, caption] : columns)
        list->emplace_back(column, caption, FALSE, CString(), TRUE);
    return list;
}

const std::shared_ptr<FolderFieldList>& ObjectFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        MakeFields({{"LIBNAME", "Library name"},
                    {"OBJSIZE", "Size (MB)"},
                    {"STATUS", "Status"},
                    {"COLLDESC", "Description"},
                    {"CCSYSNAME", "LPAR"},
                    {"CREATED_SYSTEM_VERSION", "LPAR VRM"},
                    {"CHANGE_TIMESTAMP", "End time"},
                    {"EXP_TIMESTAMP", "Expiration time"}});
    return fields;
}

const std::shared_ptr<FolderFieldList>& FilteredCollectionFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        MakeFields({{"LIBNAME", "Library name"},
                    {"IDLESINCOL", "Summarized?"},
                    {"STATUS", "Status"},
                    {"DAYOFWEEK", "Day"},
                    {"STARTTOD", "Start time"},
                    {"ENDTOD", "End time"},
                    {"SYSTNAME", "LPAR"},
                    {"DESC", "Description"},
                    {"DBVRM", "DB VRM"},
                    {"OSVRM", "LPAR VRM"},
                    {"INTERVALSIZE", "Interval duration (minutes)"},
                    {"TOTALTIME", "Total collection time"},
                    {"PTYPE", "Frestel type"}});
    return fields;
}

// A cached row's column by name, trailing blanks removed; "" for a column the result lacks.
CString CachedValue(CODBCDataManager* manager, const char* column, long row)
{
    const std::vector<CString>& columns = manager->m_vecColumnNames;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].CompareNoCase(column) == 0)
        {
            CString value;
            manager->GetCachedText(static_cast<int>(i), value, row);
            value.TrimRight();
            return value;
        }
    return CString();
}

// A listed collection while no collection folder class is registered: its row and
// flags, nothing below it.
class CListedSystemCollection : public CFolderCollection
{
public:
    using CFolderCollection::CFolderCollection;
    BOOL BuildList() override { return TRUE; }
};

CString CollectionFilterPreference(const CString& system)
{
    return CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strColn_CS_" + system, "*ALL");
}
} // namespace

CFolderCollection* MakeSystemCollection(CFolder* parent, const CString& system, const CString& library,
                                        const CString& collection, bool active)
{
    FolderMakeArgs args;
    args.parent = parent;
    args.system = system;
    args.componentType = SysCollIds::kComponentType;
    args.library = library;
    args.collection = collection;
    args.active = active;
    CFolder* made = CFolderMakers::Make(FolderRole::CollectionFolder, "CS", args);
    if (auto* registered = dynamic_cast<CFolderCollection*>(made))
        return registered;
    delete made;
    auto* folder = new CListedSystemCollection(parent, library, collection);
    folder->m_strSystem = system;
    folder->SetFlagsObject(CFolderMakers::MakeFlags("CS").release());
    folder->SetActive(active);
    folder->SetFolderType(active ? SysCollIds::kActiveCollectionFolderType : SysCollIds::kCollectionFolderType);
    return folder;
}

CFolderZYVSubRoot::CFolderZYVSubRoot(CFolder* parent, int folderType, const CString& library)
    : CFolderSubRoot(parent, folderType, FALSE, library)
{
    if (folderType == SysCollIds::kObjectsKind)
    {
        SetValue(0, "CS objects" + BuildLibraryFilter());
        SetValue(1, "A list of all Collection Services management collection objects on the system");
    }
    InitFieldDefinitions();
    if (folderType == SysCollIds::kObjectsKind)
        m_pFieldDefs = ObjectFields();
    else if (folderType == SysCollIds::kFilteredCollectionsKind)
        m_pFieldDefs = FilteredCollectionFields();
    if (folderType == SysCollIds::kObjectsKind || folderType == SysCollIds::kFilteredCollectionsKind)
        m_pFieldIndex.reset();
}

void CFolderZYVSubRoot::SetupListColumns(CVirtualList* list)
{
    if (m_iFolderType == SysCollIds::kObjectsKind || m_iFolderType == SysCollIds::kFilteredCollectionsKind)
    {
        CFolder::SetupListColumns(list);
        return;
    }
    CFolderSubRoot::SetupListColumns(list);
}

bool CFolderZYVSubRoot::IsVirtualList() const
{
    return IsKind({kLibraries, SysCollIds::kObjectsKind, kLibrariesAlt, kJVMAnalysis, kPartitionData, kPartitionTovk,
                   kPartitionLibraries});
}

UINT CFolderZYVSubRoot::GetMenuId()
{
    switch (m_iFolderType)
    {
    case kLibraries:
    case kLibrariesAlt:
        return SysCollIds::kLibrariesMenu;
    case SysCollIds::kObjectsKind:
        return SysCollIds::kObjectsMenu;
    case kAllCollections:
        return SysCollIds::kFilteredCollectionsMenu;
    case kMonitors:
        return 5039;
    case kActiveJobs:
        return 5036;
    case kOwnedObjects:
    case kAllObjects:
    case kAllFiles:
    case kIFSObjects:
        return 5071;
    case kSQLTables:
    case kJobSummary:
        return 1316;
    default:
        return 4958;
    }
}

CString CFolderZYVSubRoot::GetColumnSetVersion() const
{
    return CFolderSubRoot::GetColumnSetVersion() + "_12525b";
}

FolderFieldList* CFolderZYVSubRoot::GetFieldDefinitions()
{
    if (m_iFolderType == SysCollIds::kObjectsKind)
        return ObjectFields().get();
    if (m_iFolderType == SysCollIds::kFilteredCollectionsKind)
        return FilteredCollectionFields().get();
    return CFolderSubRoot::GetFieldDefinitions();
}

CString CFolderZYVSubRoot::GetNameColumnCaption() const
{
    if (GetColumnSetVersion().Find("*OUTQ") >= 0)
        return "Spool file";
    if (m_iFolderType == SysCollIds::kObjectsKind || m_iFolderType == SysCollIds::kFilteredCollectionsKind)
        return "Collection";
    return CFolderSubRoot::GetNameColumnCaption();
}

CString CFolderZYVSubRoot::GetKeyColumn() const
{
    if (m_iFolderType == SysCollIds::kObjectsKind)
        return "OBJNAME";
    return CFolderSubRoot::GetKeyColumn();
}

BOOL CFolderZYVSubRoot::BuildList()
{
    if (m_iFolderType == SysCollIds::kObjectsKind)
    {
        BuildObjectsList();
        return TRUE;
    }
    if (m_iFolderType == SysCollIds::kFilteredCollectionsKind)
    {
        BuildAllCollections();
        return TRUE;
    }
    return CFolderSubRoot::BuildList();
}

CFolder* CFolderZYVSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    const CString library = row.m_strTexts[LibraryListEntry::Library];
    const bool current = !library.IsEmpty() && row.m_strTexts[LibraryListEntry::CollectionServicesLibrary] == library;
    return new CFolderZYVLib(this, row, current);
}

CString CFolderZYVSubRoot::CollectionFilterCondition(const CString& column, const CString& filter)
{
    if (filter.IsEmpty() || filter == "*ALL")
        return CString();
    // "_" and "%" of the filter are themselves; apostrophes are doubled.
    return " AND" + GenericNameCondition(column, filter);
}

CString CFolderZYVSubRoot::BuildObjectsStatement(int release)
{
    CString csInfo = "<<CSINFO>>";
    if (release >= kCSInfoRelease)
        csInfo = "LEFT OUTER JOIN QSYS2/CS_INFO";
    else if (CVantrelRPC* session = GetRPCConnection())
    {
        CColSrvAttributes attributes;
        if (GetCollectionServicesAttributes(session, attributes))
        {
            CString library = attributes.m_strCurrentLibrary;
            CString object = attributes.m_strField1;
            library.Trim();
            object.Trim();
            library.Replace("'", "''");
            object.Replace("'", "''");
            csInfo = "LEFT OUTER JOIN (SELECT '" + library + "' AS ACTIVE_COLLECTION_LIBRARY, '" + object +
                     "' AS ACTIVE_COLLECTION_NAME FROM SYSKVD/SYSDUMMY1) ";
        }
    }
    CString sql = "SELECT Z.* FROM (SELECT X.*";
    sql += ", Y.OBJTEXT AS COLLDESC ";
    sql += " FROM(SELECT CCLIB AS LIBNAME, CCCNNAME AS OBJNAME, CCSIZE AS OBJSIZE, case when ACTIVE_COLLECTION_NAME IS "
           "NOT NULL THEN 'Active' ELSE 'Complete' END AS STATUS, ";
    sql += " CCSYSNAME, CCSYSRLS AS CREATED_SYSTEM_VERSION, CCENDDT AS CHANGE_TIMESTAMP, CCEXP2 AS EXP_TIMESTAMP ";
    sql += " FROM qusrsys / qapmcccntb A " + csInfo +
           " B ON CCLIB = ACTIVE_COLLECTION_LIBRARY AND CCCNNAME = ACTIVE_COLLECTION_NAME where CCCLNFMT = "
           "'*CSMGTCOL') X ";
    sql += " LEFT OUTER JOIN TABLE (QSYS2/OBJECT_STATISTICS(LIBNAME, 'MGTCOL', OBJNAME)) AS Y ON 1=1 ) Z ";
    sql += "\tWHERE 1=1 ";
    return sql;
}

BOOL CFolderZYVSubRoot::BuildObjectsList()
{
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || !GetAppWnd() || !GetRPCConnection() || IsSQLRunning() || m_vecValues.empty())
        return FALSE;
    m_bActiveCollectionFound = false;
    CString sql = BuildObjectsStatement(TextToInt(GetServerVRM()));
    CUtil util(m_strSystem, SysCollIds::kComponentType, GetOwnerWindow());
    CString libraryFilter = util.BuildLibraryFilterSQL(FALSE);
    if (!libraryFilter.IsEmpty())
    {
        libraryFilter.Replace("<<LIBNAME>>", "LIBNAME");
        sql += libraryFilter;
    }
    const CString collectionFilter = CollectionFilterPreference(m_strSystem);
    sql += CollectionFilterCondition("OBJNAME", collectionFilter);
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = FALSE;
        SetSortColumn("CHANGE_TIMESTAMP");
    }
    sql += " order by STATUS, " + GetOrderBy();
    if (!RetrievePagedList(sql, kFirstBlock))
        return FALSE;
    RefreshCatalogueWhenNoActive(libraryFilter, collectionFilter);
    return TRUE;
}

void CFolderZYVSubRoot::RefreshCatalogueWhenNoActive(const CString& libraryFilter, const CString& collectionFilter)
{
    if (m_bActiveCollectionFound || !libraryFilter.IsEmpty() ||
        !(collectionFilter.IsEmpty() || collectionFilter == "*ALL"))
        return;
    SetMessage("Active CS collection not found.  Submitting a refresh to Remote Command Status View.", 1);
    CVantrelRPC* session = GetRPCConnection();
    CColSrvAttributes attributes;
    if (!session || !GetCollectionServicesAttributes(session, attributes))
        return;
    // The catalogue is rebuilt for every owner: the program's third parameter is an owner.
    CFolderColNav navigator(nullptr, CString());
    navigator.m_strSystem = m_strSystem;
    navigator.RebuildCollectionCatalog("CS", CString());
}

BOOL CFolderZYVSubRoot::BuildAllCollections()
{
    CUtil util(m_strSystem, SysCollIds::kComponentType, GetOwnerWindow());
    bool selected = false;
    const CString filter = GetSelectedLibraryFilter(util.ReadLibraryFilterFile("CS"), selected);
    if (!selected || filter.IsEmpty() || filter == "*ALL")
    {
        MsgBox(GetOwnerWindow(), "A library filter must be set in order to use this option.", MB_OK | MB_ICONINFORMATION,
               "KVD Vantrel for Halvos");
        return FALSE;
    }
    std::vector<LibraryListEntry> rows;
    util.ListLibraries(&rows, CString(), FALSE, FALSE, CString(), FALSE);
    if (util.IsSQLCanceled() || rows.empty() || !GetOwnerWindow())
        return FALSE;
    if (rows.size() > 3)
    {
        ConfirmRequest request;
        request.m_strPrefKey = "ConfirmColnSearch";
        request.m_strMessage = CString::Formatted("There are a total of %d libraries found that match the filter "
                                                  "provied.  Building this list could be very slow.  Continue anyway?",
                                                  static_cast<int>(rows.size()));
        if (rows.size() > static_cast<size_t>(kMostLibraries))
            request.m_strMessage += CString::Formatted(
                "\r\n\r\nNote: Only a maximum of %d libraries will be displayed in these results.", kMostLibraries);
        if (AskConfirm(request) != IDOK)
            return FALSE;
    }
    CODBCDataManager* manager = GetDataManager();
    auto stopped = [&] { return !manager || manager->IsRunning() || manager->m_bStop; };
    for (const LibraryListEntry& row : rows)
    {
        if (stopped())
            break;
        const CString library = row.m_strTexts[LibraryListEntry::Library];
        if (!m_strLibrary.IsEmpty() && m_strLibrary != library)
            continue;
        const bool current = row.m_strTexts[LibraryListEntry::CollectionServicesLibrary] == library;
        auto listed = std::make_unique<CFolderZYVLib>(this, row, current);
        listed->BuildChildren();
        // The first children of each library, the two sub-roots among them.
        const int children = std::min(listed->GetChildCount(), kMostLibraries);
        for (int i = 0; i < children && !stopped(); ++i)
        {
            auto* collection = dynamic_cast<CFolderCollection*>(listed->ChildAt(i));
            if (!collection)
                continue;
            CFolderCollection* copy = MakeSystemCollection(this, m_strSystem, library, collection->m_strCollectionName,
                                                           collection->IsActive());
            copy->SetValue(0, collection->GetValue(0));
            for (const CFolderField& field : *FilteredCollectionFields())
                copy->SetValueByName(field.m_strColumn,
                                     collection->GetValueByName(field.m_strColumn == "DESC" ? CString("COLLDESC")
                                                                                          : field.m_strColumn));
            copy->SetValueByName("LIBNAME", library);
            AddChild(copy, -1);
        }
        listed->DeleteChildren();
    }
    return TRUE;
}

int CFolderZYVSubRoot::LoadNewRows()
{
    if (m_iFolderType != SysCollIds::kObjectsKind)
        return CFolderSubRoot::LoadNewRows();
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            auto value = [&row](const char* column) { return CachedValue(row.manager, column, row.row); };
            const CString library = value("LIBNAME");
            const CString name = value("OBJNAME");
            CString end = value("CHANGE_TIMESTAMP");
            if (end.Left(7) == "1-01-01" || end.Left(10) == "0001-01-01")
                end.Empty();
            CString expires = value("EXP_TIMESTAMP");
            if (expires.Left(7) == "1-01-01" || expires.Left(10) == "0001-01-01")
                expires = "Never";
            CString size = FormatByteSize(TextToInt64(value("OBJSIZE")), false, true, true);
            size.Replace(" MB", "");
            const CString status = value("STATUS");
            CFolderCollection* folder = MakeSystemCollection(this, m_strSystem, library, name, false);
            folder->m_bMgtColObject = true;
            folder->SetValue(0, name);
            const std::pair<const char*, CString> values[] = {
                {"LIBNAME", library},        {"COLLDESC", value("COLLDESC")},
                {"OBJSIZE", size},           {"STATUS", status},
                {"CCSYSNAME", value("CCSYSNAME")},
                {"CREATED_SYSTEM_VERSION", value("CREATED_SYSTEM_VERSION")},
                {"CHANGE_TIMESTAMP", end},   {"EXP_TIMESTAMP", expires}};
            for (const auto& [column, text] : values)
                folder->SetValueByName(column, text);
            if (status == "Active")
            {
                folder->SetFolderType(SysCollIds::kMgtColObjectFolderType);
                m_bActiveCollectionFound = true;
            }
            AddChild(folder, row);
            return RowStep::Next;
        });
}
