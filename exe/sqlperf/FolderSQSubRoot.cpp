#include "FolderSQSubRoot.h"

#include "CachedRowReader.h"
#include "FolderSQCol.h"
#include "FolderSQHalvosServices.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"
#include "FolderSQLib.h"
#include "FoldersResourceIds.h"
#include "TableMetricsIds.h"
#include "TableMetricsResourceIds.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderSQSubRoot, CFolderSubRoot)

CFolderSQSubRoot::CFolderSQSubRoot(CFolder* parent, int folderType) : CFolderSubRoot(parent, -1, FALSE, CString())
{
    m_iFolderType = folderType;
    SetComponentType(TableMetricsIds::kComponentType, m_doc->m_strSystemType);
    switch (folderType)
    {
    case TableMetricsIds::kHalvosType:
        SetValue(0, "Jovane for Halvos");
        SetValue(1, "Reports over Jovane system libraries (SQL catalog tables), general Halvos SQL services reports "
                    "or table analysis functions");
        break;
    case TableMetricsIds::kTableMetricsType:
        SetValue(0, "Table Metrics");
        SetValue(1, "Work with the tables (and members) on the system.  Also view or capture performance metrics to "
                    "determine good candidates to move to SSDs.");
        break;
    case TableMetricsIds::kTableStatisticsType:
        SetValue(0, "Table statistics");
        SetValue(1, "Work with already captured statistics (reads, opens, etc) for the tables on the system");
        break;
    case TableMetricsIds::kMemberStatisticsType:
        SetValue(0, "Member statistics");
        SetValue(1, "Work with already captured statistics (reads, opens, etc) for the members (partitions) on the "
                    "system");
        break;
    case kLibraries:
        SetValue(0, "Libraries" + BuildLibraryFilter());
        SetValue(1, "All schemas, tables and members on the system with metrics since the last IPL ");
        break;
    default:
        SetNameAndDescription();
        break;
    }
    InitFieldDefinitions();
}

bool CFolderSQSubRoot::IsFixedList() const
{
    return m_iFolderType == TableMetricsIds::kHalvosType || m_iFolderType == TableMetricsIds::kTableMetricsType;
}

CString CFolderSQSubRoot::SnapshotListStatement(int kind)
{
    return CString("SELECT TABLE_SCHEMA, TABLE_NAME AS SNAPTABLE, RIGHT(TABLE_NAME, LENGTH(TABLE_NAME) - LOCATE('_', "
                   "TABLE_NAME)) AS COL, ") +
           "(SELECT TABLE_NAME FROM QSYS2/SYSTABLES B WHERE A.TABLE_SCHEMA = B.TABLE_SCHEMA AND REPLACE(A.TABLE_NAME, "
           "'SNAP', '') = B.TABLE_NAME) AS DELTATABLE, LAST_ALTERED_TIMESTAMP, DEFINER as OWNER " +
           " FROM qsys2/systables A WHERE TABLE_NAME LIKE '" + TableMetricsIds::SnapshotPrefix(kind) +
           "SNAP%' ORDER BY LAST_ALTERED_TIMESTAMP DESC";
}

BOOL CFolderSQSubRoot::BuildSnapshotList(int kind)
{
    CVantrelQueryDefinition definition(m_strSystem, CString(), CString(), CString());
    CODBCDataManager manager(&definition, GetOwnerWindow(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    definition.SetSQL(SnapshotListStatement(kind));
    if (!manager.CreateConnectionHandles(TRUE) ||
        !manager.RetrieveAllRecordsIntoCache(FALSE, TableMetricsIds::kSnapshotListRows, FALSE, FALSE, FALSE, -1))
        return TRUE;
    const CCachedRowReader field(&manager);
    for (manager.m_lCurrentRow = 0; !manager.IsEOF(); manager.MoveNextRow())
        AddChild(new CFolderSQCol(this, field("TABLE_SCHEMA"), field("COL"), field("LAST_ALTERED_TIMESTAMP"),
                                  field("OWNER"), kind, !field("DELTATABLE").IsEmpty()),
                 -1);
    manager.CloseCursor();
    return TRUE;
}

void CFolderSQSubRoot::SetupListColumns(CVirtualList* list)
{
    if (!IsFixedList())
    {
        CFolderSubRoot::SetupListColumns(list);
        return;
    }
    list->AddColumn("Name", LVCFMT_LEFT);
    list->AddColumn("Description", LVCFMT_LEFT);
}

UINT CFolderSQSubRoot::GetMenuId()
{
    switch (m_iFolderType)
    {
    case TableMetricsIds::kHalvosType:
        return IDR_SQ_HALVOS_MENU;
    case TableMetricsIds::kTableMetricsType:
        return IDR_FOLDER_SUBROOT_MENU;
    case kLibraries:
        return IDR_SQ_LIBRARIES_MENU;
    case TableMetricsIds::kTableStatisticsType:
    case TableMetricsIds::kMemberStatisticsType:
        return IDR_SQ_SNAPSHOTS_MENU;
    default:
        return CFolderSubRoot::GetMenuId();
    }
}

BOOL CFolderSQSubRoot::BuildList()
{
    switch (m_iFolderType)
    {
    case TableMetricsIds::kHalvosType:
        AddChild(new CFolderSQHalvosServices(this, TableMetricsIds::kServicesType), -1);
        AddChild(new CFolderSQHalvosServices(this, TableMetricsIds::kAdvisorType), -1);
        // Table metrics are reached from here too.
        AddChild(new CFolderSQSubRoot(this, TableMetricsIds::kTableMetricsType), -1);
        return TRUE;
    case TableMetricsIds::kTableMetricsType:
        AddChild(new CFolderSQSubRoot(this, kLibraries), -1);
        AddChild(new CFolderSQSubRoot(this, TableMetricsIds::kTableStatisticsType), -1);
        AddChild(new CFolderSQSubRoot(this, TableMetricsIds::kMemberStatisticsType), -1);
        return TRUE;
    case TableMetricsIds::kTableStatisticsType:
        return BuildSnapshotList(0);
    case TableMetricsIds::kMemberStatisticsType:
        return BuildSnapshotList(10);
    default:
        return CFolderSubRoot::BuildList();
    }
}

CFolder* CFolderSQSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    return new CFolderSQLib(this, row);
}
