#include "FolderPlanCacheSubRoot.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "Clock.h"
#include "ComponentTypes.h"
#include "FolderPlanCacheCol.h"
#include "FolderRAZOVCol.h"
#include "HostNames.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderPlanCacheSubRoot, CFolderSubRoot)

namespace
{
constexpr const char* kCRLF = "\r\n";
constexpr int kRowsetSize = 200;

const std::shared_ptr<FolderFieldList>& ListFields()
{
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        const std::pair<const char*, const char*> columns[] = {
            {"LIB", "Library"},
            {"TABLE_NAME", "Table"},
            {"STATUS", "Status"},
            {"TABLE_TEXT", "Description"},
            {"VKCOL", "Vorsker Collection"},
            {"LIBDESC", "Library description"},
            {"CREATED_SYSTEM", "System created on"},
            {"CREATEDBY", "Created by"},
            {"STARTTIME", "Start time"},
            {"ENDTIME", "End time"}};
        for (const auto& [column, caption] : columns)
            list->emplace_back(column, caption, FALSE, CString(), TRUE);
        list->emplace_back("LAST_ALTERED_TIMESTAMP", "Date created", FALSE, CString(), FALSE);
        return list;
    }();
    return fields;
}
} // namespace

CFolderPlanCacheSubRoot::CFolderPlanCacheSubRoot(CFolder* parent, int folderType, const CString& library)
    : CFolderSubRoot(parent, folderType, FALSE, library)
{
    if (folderType == SqlPerfIds::kSnapshotListType)
    {
        SetValue(0, "Plan cache snapshots" + BuildLibraryFilter());
        SetValue(1, "A list of all " + GetComponentName(SqlPerfIds::kPlanCacheComponentType) +
                        " snapshots on the system");
    }
    else if (folderType == SqlPerfIds::kMonitorListType)
    {
        SetComponentType(SqlPerfIds::kMonitorComponentType, CString());
        SetValue(0, "DBMONs" + BuildLibraryFilter());
        SetValue(1, "Contains all RAZOV data found on the current system");
    }
    InitFieldDefinitions();
    if (folderType == SqlPerfIds::kSnapshotListType || folderType == SqlPerfIds::kMonitorListType)
    {
        m_pFieldDefs = ListFields();
        m_pFieldIndex.reset();
    }
}

int CFolderPlanCacheSubRoot::LoadNewRows()
{
    return CFolder::LoadNewRows();
}

UINT CFolderPlanCacheSubRoot::GetMenuId()
{
    if (m_iFolderType == SqlPerfIds::kSnapshotListType)
        return IDR_PC_SNAPSHOTS_MENU;
    if (m_iFolderType == SqlPerfIds::kMonitorListType)
        return IDR_PC_MONITORS_MENU;
    return CFolderSubRoot::GetMenuId();
}

CString CFolderPlanCacheSubRoot::GetColumnSetVersion() const
{
    return CFolderSubRoot::GetColumnSetVersion() + "_061725";
}

FolderFieldList* CFolderPlanCacheSubRoot::GetFieldDefinitions()
{
    if (m_iFolderType == SqlPerfIds::kSnapshotListType || m_iFolderType == SqlPerfIds::kMonitorListType)
        return ListFields().get();
    return CFolderSubRoot::GetFieldDefinitions();
}

BOOL CFolderPlanCacheSubRoot::BuildList()
{
    if (m_iFolderType == SqlPerfIds::kSnapshotListType || m_iFolderType == SqlPerfIds::kMonitorListType)
        return BuildCollectionList();
    return CFolderSubRoot::BuildList();
}

CFolder* CFolderPlanCacheSubRoot::CreateLibraryFolder(const LibraryListEntry&)
{
    return nullptr;
}

CString CFolderPlanCacheSubRoot::BuildListStatement(bool monitors, const CString& libraryFilter, bool keepOldData)
{
    const bool snapshots = !monitors;
    CString sql;
    if (snapshots)
    {
        sql += "SELECT * FROM (";
        sql += "SELECT MAX(SNAPSHOT) AS SNAPSHOT, case when INSTR(MAX(LONG_COMMENT), 'VK:') > 0 THEN "
               "SUBSTR(MAX(LONG_COMMENT), INSTR(MAX(LONG_COMMENT), 'VK:')+3) ELSE '' END AS VKCOL, MAX(TABLE_TEXT) AS "
               "TABLE_TEXT, ";
        sql += CString("MAX(SYSNAME) AS CREATED_SYSTEM, TABLE_NAME, ") + kCRLF;
        sql += CString("TABLE_SCHEMA AS LIB, MAX(GETLIBDESC(TABLE_SCHEMA CONCAT REPEAT(' ', 10 - "
                       "LENGTH(TRIM(TABLE_SCHEMA))) CONCAT 'QSYS')) AS LIBDESC, MAX(CREATEDBY) AS CREATEDBY, "
                       "MAX(LAST_ALTERED_TIMESTAMP) AS LAST_ALTERED_TIMESTAMP, ") +
               kCRLF;
    }
    else
    {
        sql += CString("SELECT MAX(SNAPSHOT) AS SNAPSHOT, case when INSTR(MAX(LONG_COMMENT), 'VK:') > 0 THEN "
                       "SUBSTR(MAX(LONG_COMMENT), INSTR(MAX(LONG_COMMENT), 'VK:')+3) ELSE '' END AS VKCOL, "
                       "MAX(SYSNAME) AS CREATED_SYSTEM, TABLE_NAME, TABLE_SCHEMA AS LIB, ") +
               kCRLF;
        sql += CString("MAX(GETLIBDESC(TABLE_SCHEMA CONCAT REPEAT(' ', 10 - LENGTH(TRIM(TABLE_SCHEMA))) CONCAT "
                       "'QSYS')) AS LIBDESC, MAX(CREATEDBY) AS CREATEDBY, MAX(LAST_ALTERED_TIMESTAMP) AS "
                       "LAST_ALTERED_TIMESTAMP, ") +
               kCRLF;
    }
    sql += CString("MIN(STARTTIME) AS STARTTIME, MAX(ENDTIME) AS ENDTIME FROM ( ") + kCRLF;
    sql += CString("SELECT X.NAME AS SNAPSHOT, LONG_COMMENT, case when SYSNAME = 'R' OR SYSNAME LIKE '0000%' THEN '' "
                   "ELSE SYSNAME END AS SYSNAME, TABLE_NAME, TABLE_SCHEMA, CREATEDBY, LAST_ALTERED_TIMESTAMP, ") +
           (snapshots ? "TABLE_TEXT, " : "") + kCRLF;
    const CString gap = snapshots ? " " : "  ";
    sql += "case when trim(STRDT) = '' then '' else LEFT(STRDT, 4) CONCAT '-' CONCAT SUBSTR(STRDT, 5, 2) CONCAT '-' "
           "CONCAT SUBSTR(STRDT, 7, 2) CONCAT '-' CONCAT SUBSTR(STRTM, 1, 2) CONCAT '.' CONCAT SUBSTR(STRTM, 3, 2) "
           "CONCAT '.' CONCAT SUBSTR(STRTM, 5, 2) CONCAT '.000000' END" +
           gap + "AS STARTTIME, " + kCRLF;
    sql += "case when trim(enddt) = '' then '' else LEFT(ENDDT, 4) CONCAT '-' CONCAT SUBSTR(ENDDT, 5, 2) CONCAT '-' "
           "CONCAT SUBSTR(ENDDT, 7, 2) CONCAT '-' CONCAT SUBSTR(ENDTM, 1, 2) CONCAT '.' CONCAT SUBSTR(ENDTM, 3, 2) "
           "CONCAT '.' CONCAT SUBSTR(ENDTM, 5, 2) CONCAT '.000000'" +
           gap + "end AS ENDTIME, " + kCRLF;
    sql += CString("STRDT, STRTM ") + kCRLF;
    sql += CString("FROM (SELECT NAME_00001 AS NAME, DATA_00001 AS SYSNAME, char(strip(SAVED00001), 10) as datafile, "
                   "char(strip(SAVE_00001), 10) as datalib, CREAT00001 AS CREATEDBY, ") +
           kCRLF;
    sql += CString("DATE_00001 AS STRDT, TIME_00001 AS STRTM, ") + kCRLF;
    sql += CString("DATE_00002 AS ENDDT, TIME_00002 AS ENDTM FROM QUSRSYS/QAUGDBPMD2 X WHERE NAME_00001 NOT IN "
                   "('QDBPM') AND FREE_00001 ") +
           (snapshots ? "=" : "<>") + " 'PLAN' and MEMOR00001 <> 'EVENT' " + kCRLF;
    sql += libraryFilter;
    sql += CString(" AND SAVE_00001 <> 'QTEMP') X INNER JOIN QSYS2/SYSTABLES Y ON TABLE_SCHEMA = DATALIB AND "
                   "TABLE_NAME = DATAFILE) Z ") +
           kCRLF;
    sql += CString("GROUP BY TABLE_NAME, TABLE_SCHEMA ") + kCRLF;
    if (snapshots)
    {
        sql += ") X ";
        if (!keepOldData)
            sql += " where ((STARTTIME >= CURRENT TIMESTAMP - 1 YEAR) OR STARTTIME IS NULL) ";
    }
    return sql;
}

BOOL CFolderPlanCacheSubRoot::BuildCollectionList()
{
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    m_tLoadStart = GetTickCount64();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd() || m_vecValues.empty())
        return FALSE;
    const int limit = TextToInt(CVantrelPreferences::GetString("LimitCollections2", "5000"));
    CUtil util(m_strSystem, m_doc->m_iComponentType, GetOwnerWindow());
    CString filter = util.BuildLibraryFilterSQL(TRUE);
    filter.Replace("<<LIBDESC>>",
                   "GETLIBDESC(<<LIBNAME>> CONCAT REPEAT(' ', 10 - LENGTH(TRIM(<<LIBNAME>>))) CONCAT 'QSYS')");
    filter.Replace("<<LIBNAME>>", "\"Save Library\"");
    filter.Replace("<<OWNER>>", "\"Created by\"");
    const bool keepOld = CVantrelPreferences::GetInt("CVantrelLibFilterPane_m_iOldData", 1) != 0;
    CString sql = BuildListStatement(IsMonitorList(), filter, keepOld);
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = FALSE;
        SetSortColumn("STARTTIME");
    }
    sql += " order by " + GetOrderBy() + kCRLF;
    manager->m_iMaxRowsetSize = kRowsetSize;
    definition->SetSQL(sql);
    definition->SetReportDesc(GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1);
    if (!manager->HasConnection())
        return FALSE;
    if (!ran || (manager->m_bStop && manager->GetRecordCount() <= 0))
    {
        LogFolderListEnd(manager, GetValue(0), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CString release = GetServerVRM();
    const CCachedRowReader field(manager);
    int listed = 0;
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            LogFolderListEnd(manager, GetValue(0), "canceled");
            break;
        }
        ++listed;
        const CString library = field("LIB");
        if (IsSystemLibrary(library) || (!m_strLibrary.IsEmpty() && library != m_strLibrary))
            continue;
        CFolderCollection* child = nullptr;
        bool old = false;
        if (IsMonitorList())
        {
            auto* monitor = new CFolderRAZOVCol(this, library, field("SNAPSHOT"), field("TABLE_NAME"),
                                                field("CREATED_SYSTEM"), field("CREATEDBY"),
                                                field("LAST_ALTERED_TIMESTAMP"), field("STARTTIME"), field("ENDTIME"),
                                                field("VKCOL"));
            old = monitor->m_bOld;
            child = monitor;
        }
        else
        {
            auto* snapshot = new CFolderPlanCacheCol(this, library, field("SNAPSHOT"), field("TABLE_NAME"),
                                                     field("CREATED_SYSTEM"), field("CREATEDBY"),
                                                     field("LAST_ALTERED_TIMESTAMP"), field("STARTTIME"),
                                                     field("ENDTIME"), field("VKCOL"));
            old = snapshot->m_bOld;
            child = snapshot;
        }
        const CString name = child->GetValue(0);
        child->SetValuesFromDataManager(manager);
        child->SetValue(0, name);
        child->SetReleaseLevels(release, CString());
        child->SetValueByName("STATUS", old ? "Old - Ready" : "Ready");
        AddChild(child, -1);
    }
    if (limit > 0 && listed >= limit)
        ShowLimitInName(limit);
    manager->CloseCursor();
    return TRUE;
}
