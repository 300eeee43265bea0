#include "FolderSQSubRoot.h"

#include "FolderSQHalvosServices.h"
#include "FolderSQLib.h"
#include "FoldersResourceIds.h"
#include "TableMetricsIds.h"
#include "TableMetricsResourceIds.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderSQSubRoot, CFolderSubRoot)

CFolderSQSubRoot::CFolderSQSubRoot(CFolder* parent, int folderType) : CFolderSubRoot(parent, -1, FALSE, CString())
{
    m_iFolderType = folderType;
    SetComponentType(TableMetricsIds::kComponentType, m_doc.m_strSystemType);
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
        return TRUE;
    default:
        return CFolderSubRoot::BuildList();
    }
}

CFolder* CFolderSQSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    return new CFolderSQLib(this, row);
}
