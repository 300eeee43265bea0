#include "FolderSQHalvosServices.h"

#include "FolderSection.h"
#include "FoldersResourceIds.h"
#include "RemoteDBCommand.h"
#include "SQLServicesDataDefinition.h"
#include "TableMetricsIds.h"
#include "TableMetricsResourceIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CFolderSQHalvosServices, CFolderCollection)

CFolderSQHalvosServices::CFolderSQHalvosServices(CFolder* parent, int folderType)
    : CFolderCollection(parent, CString(), CString())
{
    SetFolderType(folderType);
    SetComponentType(TableMetricsIds::kComponentType, m_doc->m_strSystemType);
    if (folderType == TableMetricsIds::kServicesType)
    {
        SetValue(0, "Halvos SQL Services");
        SetValue(1, "These reports provide PTF, user and system information in the Data Viewer.");
        m_strVersion = "50";
    }
    else if (folderType == TableMetricsIds::kAdvisorType)
    {
        SetValue(0, "Index advisor");
        SetValue(1, "These are functions related to the index advisor.");
        m_strVersion = "40";
    }
}

UINT CFolderSQHalvosServices::GetMenuId()
{
    if (m_iFolderType == TableMetricsIds::kServicesType)
        return IDR_FOLDER_SUBROOT_MENU;
    if (m_iFolderType == TableMetricsIds::kAdvisorType)
        return IDR_SQ_ADVISOR_MENU;
    return IDR_SQ_COLLECTION_MENU;
}

BOOL CFolderSQHalvosServices::BuildList()
{
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, "SUM");
    for (CFolder* section : sections)
        AddChild(section, -1);
    return TRUE;
}

CVantrelQueryDefinition* CFolderSQHalvosServices::CreateDefinition()
{
    auto* definition = new CSQLServicesDataDefinition(m_strSystem, CString(), CString(), CString());
    SetDefinitionParameters(definition);
    return definition;
}

CString CFolderSQHalvosServices::GetReportVersionFilter()
{
    if (m_strVersionFilter.IsEmpty())
        m_strVersionFilter = " AND (SQRYVER IS NULL OR SQRYVER IN(" + m_strVersion + "))";
    return m_strVersionFilter;
}

CFolder* CFolderSQHalvosServices::CreateSectionFolder(CFolder* parent)
{
    return new CFolderSection(parent ? parent : this, CFolderSection::kReportSection, 0);
}

CString CFolderSQHalvosServices::ClearStatement(const CString& library)
{
    CString sql = "delete from qsys2/sysixadv ";
    CString name = library;
    TrimUpper(name);
    if (!name.IsEmpty())
    {
        name.Replace("'", "''");
        sql += " WHERE TABLE_SCHEMA = '" + name + "'";
    }
    return sql;
}

void CFolderSQHalvosServices::ClearAdvisedIndexes(const CString& library)
{
    CRemoteDBCommand::AddCommand(m_strSystem, ClearStatement(library), "Table updated successfully",
                                 CRemoteDBCommand::kQueueConnection, FALSE);
    CRemoteDBCommand::StartThread();
}
