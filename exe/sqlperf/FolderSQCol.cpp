#include "FolderSQCol.h"

#include "FolderSQSection.h"
#include "FolderSection.h"
#include "Quoting.h"
#include "StoredProcedureMgrLink.h"
#include "SQLServicesDataDefinition.h"
#include "TableMetricsIds.h"
#include "TableMetricsResourceIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CFolderSQCol, CFolderCollection)

CFolderSQCol::CFolderSQCol(CFolder* parent, const CString& library, const CString& collection, const CString& changed,
                           const CString& creator, int kind, bool delta)
    : CFolderCollection(parent, library, collection), m_iKind(kind), m_bDelta(delta), m_strChanged(changed),
      m_strCreator(creator)
{
    SetFolderType(kind == 0 ? TableMetricsIds::kTableSnapshotType : TableMetricsIds::kMemberSnapshotType);
    SetComponentType(TableMetricsIds::kComponentType, m_doc->m_strSystemType);
    SetValue(0, collection);
    SetValue(1, library);
    SetValue(2, changed);
    SetValue(3, creator);
    if (parent)
        SetReleaseLevels(GetServerVRM(), CString());
}

CFolderSQCol::CFolderSQCol(CFolder* parent, const CString& name)
    : CFolderCollection(parent, CString(), CString()), m_iKind(TableMetricsIds::kLibraryLevelKind)
{
    SetComponentType(TableMetricsIds::kComponentType, m_doc->m_strSystemType);
    SetValue(0, name);
}

UINT CFolderSQCol::GetMenuId()
{
    return IDR_SQ_COLLECTION_MENU;
}

BOOL CFolderSQCol::BuildList()
{
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, "SUM");
    for (CFolder* section : sections)
        AddChild(section, -1);
    AddSection(CFolderSection::kOutputFiles, CFolderSection::kOutputFilesKind);
    AddUserDefinedReports();
    return TRUE;
}

CVantrelQueryDefinition* CFolderSQCol::CreateDefinition()
{
    auto* definition = new CSQLServicesDataDefinition(m_strSystem, m_strCollectionLib, CString(), CString());
    SetDefinitionParameters(definition);
    return definition;
}

CString CFolderSQCol::GetReportVersionFilter()
{
    if (!m_strVersionFilter.IsEmpty())
        return m_strVersionFilter;
    CString versions = CString::Formatted("%d", m_iKind);
    if (m_bDelta && m_iKind == 0)
        versions += ", 1";
    else if (m_bDelta && m_iKind == 10)
        versions += ", 11";
    m_strVersionFilter = " AND (SQRYVER IS NULL OR SQRYVER IN(" + versions + "))";
    return m_strVersionFilter;
}

CFolder* CFolderSQCol::CreateSectionFolder(CFolder* parent)
{
    return new CFolderSQSection(parent ? parent : this, CFolderSection::kReportSection, m_iKind);
}

void CFolderSQCol::AddSection(int folderType, int sectionKind)
{
    auto* section = new CFolderSQSection(this, folderType, m_iKind);
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}

int CFolderSQCol::Delete()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::Delete();
    DeleteThroughRoutine(GetDeleteRoutine(), TableMetricsIds::kComponentType);
    return TRUE;
}
