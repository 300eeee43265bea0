#include "FolderMinorCol.h"

#include "FolderMinorSection.h"
#include "MinorIds.h"

#include <vector>

IMPLEMENT_DYNAMIC(CFolderMinorCol, CFolderCollection)

CFolderMinorCol::CFolderMinorCol(CFolder* parent, const CString& library, const CString& collection)
    : CFolderCollection(parent, library, collection)
{
}

int CFolderMinorCol::Delete()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::Delete();
    DeleteThroughRoutine(DeleteRoutine(), DeleteComponentType());
    return TRUE;
}

UINT CFolderMinorCol::GetMenuId()
{
    return m_bSQLTable || m_bSQLIndex ? CFolderCollection::GetMenuId() : static_cast<UINT>(GetImageIndex());
}

BOOL CFolderMinorCol::BuildList()
{
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, m_strCategory);
    for (CFolder* section : sections)
        AddChild(section, -1);
    AddOutputFilesSection();
    AddUserDefinedReports();
    return TRUE;
}

CString CFolderMinorCol::GetReportVersionFilter()
{
    if (m_strVersionFilter.IsEmpty())
        m_strVersionFilter = MinorIds::kReportVersionFilter;
    return m_strVersionFilter;
}

CFolder* CFolderMinorCol::NewSection(CFolder* parent, int folderType, int sectionKind, const CString& tableFilter)
{
    return new CFolderMinorSection(parent, folderType, sectionKind, tableFilter);
}

CFolder* CFolderMinorCol::CreateSectionFolder(CFolder* parent)
{
    return NewSection(parent, MinorIds::kSectionFolderType, CFolderSection::kReportKind, CString());
}

void CFolderMinorCol::AddSection(int folderType, int sectionKind)
{
    auto* section = static_cast<CFolderSection*>(NewSection(this, folderType, sectionKind, OwnTablesCondition()));
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}
