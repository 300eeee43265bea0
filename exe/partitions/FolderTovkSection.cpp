#include "FolderTovkSection.h"

#include "FolderCollection.h"
#include "FolderPellorSection.h"
#include "TovkDataDefinition.h"
#include "TovkTables.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderTovkSection, CFolderSection)
IMPLEMENT_DYNAMIC(CFolderTovkVantrelReport, CFolderVantrelReport)

CFolderTovkSection::CFolderTovkSection(CFolder* parent, int sectionType) : CFolderSection(parent, sectionType, 0)
{
    // The console's folders name the console; the tables are on the analysis system.
    if (!GetConnection().IsEmpty())
        m_strSystem = GetConnection();
    InitFieldDefinitions();
}

CString CFolderTovkSection::OutputTablesCondition(CString collection)
{
    return CFolderPellorSection::SuffixTablesCondition("TOVKCFG%", collection);
}

void CFolderTovkSection::AddTo(CFolderCollection& collection, int sectionType, int sectionKind)
{
    auto* section = new CFolderTovkSection(&collection, sectionType);
    section->SetSectionKind(sectionKind);
    collection.AddChild(section, -1);
}

CVantrelQueryDefinition* CFolderTovkSection::NewDefinition(CFolderCollection& collection)
{
    auto* definition = new CTovkDataDefinition();
    collection.SetDefinitionParameters(definition);
    return definition;
}

BOOL CFolderTovkSection::GetTableFilter()
{
    const CString collection = m_pCollection ? m_pCollection->GetCollection() : GetCollection();
    if (CString(collection).Trim().IsEmpty())
        return FALSE;
    return BuildOutputFilesListHelper("DTL", CString(), OutputTablesCondition(collection));
}

BOOL CFolderTovkSection::BuildList()
{
    if (m_iFolderType == kOutputFiles || m_iFolderType == TovkTables::kOutputTablesSection)
        GetTableFilter();
    else
        CFolderSection::BuildList();
    CTovkDataDefinition titles;
    for (int i = 0; i < GetChildCount(); ++i)
        if (CFolder* child = GetChild(i))
            child->SetValue(0, titles.FormatTitle(child->GetValue(0), nullptr));
    return TRUE;
}

CFolder* CFolderTovkSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (!entry || m_iSectionKind != kOutputFilesKind)
        return nullptr;
    return new CFolderTovkVantrelReport(this, entry);
}

CFolder* CFolderTovkSection::CreateProductReportFolder(CReportCatalogEntry* entry)
{
    return entry ? new CFolderTovkVantrelReport(this, entry) : nullptr;
}

CFolderTovkVantrelReport::CFolderTovkVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
}

CVantrelQueryDefinition* CFolderTovkVantrelReport::CreateDefinition()
{
    auto definition = std::make_unique<CTovkDataDefinition>();
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    if (m_pCollection)
        definition->SetParameter("<<COLNAME>>", m_pCollection->m_strCollectionName, FALSE);
    return definition.release();
}
