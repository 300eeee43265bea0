#include "FolderTmpStgCol.h"

#include "FolderMinorSection.h"
#include "MinorIds.h"
#include "NumberText.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CFolderTmpStgCol, CFolderCollection)

CFolderTmpStgCol::CFolderTmpStgCol(CFolder* parent, const CString& collection, const CString& library,
                                   const CString& created, const CString& intervals, const CString& intervalSeconds,
                                   const CString& createdBy)
    : CFolderCollection(parent, library, collection), m_strCreated(created), m_strCreatedBy(createdBy)
{
    SetFolderType(MinorIds::kTmpStgCollectionFolderType);
    SetValueByName("CRTTIME", created);
    SetValueByName("INTERVALS", intervals);
    SetValueByName("INTERVALDURATION", IntervalMinutes(intervalSeconds));
    SetValueByName("CREATEDBY", createdBy);
}

CString CFolderTmpStgCol::IntervalMinutes(const CString& seconds)
{
    return FormatDouble(TextToDouble(seconds) / 60.0, 2);
}

int CFolderTmpStgCol::Delete()
{
    // The collection's own delete program is not on the host yet: nothing is done.
    return m_bSQLTable || m_bSQLIndex ? CFolderCollection::Delete() : 0;
}

BOOL CFolderTmpStgCol::BuildList()
{
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, m_strCategory);
    for (CFolder* section : sections)
        AddChild(section, -1);
    AddOutputFilesSection();
    AddSection(CFolderSection::kUserReports, CFolderSection::kUserReportsKind);
    return TRUE;
}

CString CFolderTmpStgCol::GetReportVersionFilter()
{
    if (m_strVersionFilter.IsEmpty())
        m_strVersionFilter = MinorIds::kReportVersionFilter;
    return m_strVersionFilter;
}

CFolder* CFolderTmpStgCol::CreateSectionFolder(CFolder* parent)
{
    return new CFolderMinorSection(parent, MinorIds::kSectionFolderType, CFolderSection::kReportKind, CString());
}

void CFolderTmpStgCol::AddSection(int folderType, int sectionKind)
{
    const CString prefix = MinorIds::kTmpStgTablePrefix;
    auto* section = new CFolderMinorSection(this, folderType, sectionKind,
                                            "table_name IN('" + prefix + "_" + m_strCollectionName + "', '" + prefix +
                                                "SNAP_" + m_strCollectionName + "') ");
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}
