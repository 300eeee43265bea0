// The collection's catalogue lookups: the SQRYVER condition, the lookup record and the
// sections of one catalogue level.
#include "FolderCollection.h"
#include "FolderUserDefinedReport.h"

#include "CatalogSections.h"
#include "ComponentTypes.h"
#include "FolderSection.h"
#include "FolderSubRoot.h"

CString CFolderCollection::GetReportVersionFilter()
{
    if (!m_bSQLTable && !m_bSQLIndex)
        return " AND (SQRYVER IS NULL OR SQRYVER = 0)";
    if (!m_strReportVersions.IsEmpty())
        return " AND (SQRYVER IS NULL OR SQRYVER IN(" + m_strReportVersions + ")) ";
    return " AND SQRYVER = -1 ";
}

void CFolderCollection::GetReportCatalogFilter(CReportCatalogFilter& filter, BOOL multiple)
{
    filter = CReportCatalogFilter();
    filter.m_bMultiCollection = multiple ? 1 : 0;
    filter.m_bExtraFlag = m_iConnectionType != 0 ? 1 : 0;
    filter.m_iDatabaseType = m_iConnectionType;
    filter.m_strComponentCode = m_doc->m_strComponentCode;
    if (m_bSQLTable || m_bSQLIndex)
        m_strCategory = "TOP";
    filter.m_strCategory = m_strCategory;
    filter.m_strRelease = m_strVRM;
    filter.m_strVersionCondition = GetReportVersionFilter();
}

BOOL CFolderCollection::BuildReportCatalogList(CFolder* parent, std::vector<CFolder*>* children,
                                               const CString& category)
{
    m_strCategory = category;
    CatalogSectionSource source;
    source.owner = this;
    source.dataSource = "LOCAL_VANTREL_" + GetComponentCode(static_cast<int>(m_doc->m_iComponentType));
    source.release = m_strVRM;
    source.versionFilter = GetReportVersionFilter();
    source.setViewNumber = true;
    source.runLibrary = m_strLibrary;
    source.runCollection = m_strCollection;
    source.makeSection = [this](CFolder* sectionParent) { return CreateSectionFolder(sectionParent); };
    const bool topLevel = parent && parent->IsKindOf(RUNTIME_CLASS(CFolderCollection));
    return BuildCatalogSections(source, parent, topLevel, children, category);
}

void CFolderCollection::AddUserDefinedReports()
{
    if (m_iConnectionType == 0)
        AddChild(new CFolderUserDefinedReports(this, TRUE), -1);
}

BOOL CFolderCollection::BuildCollectionContents()
{
    auto* tables = new CFolderSubRoot(this, CFolderSubRoot::kSQLTables, TRUE, m_strCollectionLib);
    // Named "SQL tables"; it lists only this collection's tables.
    tables->m_strCollection = m_strCollectionName;
    AddChild(tables, -1);
    AddCatalogueContents("SUM");
    return TRUE;
}

void CFolderCollection::AddCatalogueSections(const CString& category)
{
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, category);
    for (CFolder* section : sections)
        AddChild(section, -1);
}

void CFolderCollection::AddCatalogueContents(const CString& category)
{
    AddCatalogueSections(category);
    AddOutputFilesSection();
    AddUserDefinedReports();
}
