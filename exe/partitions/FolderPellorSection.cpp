#include "FolderPellorSection.h"

#include "FolderCollection.h"
#include "FolderMakers.h"
#include "PartitionDataIds.h"
#include "Quoting.h"

IMPLEMENT_DYNAMIC(CFolderPellorSection, CFolderSection)

CFolderPellorSection::CFolderPellorSection(CFolder* parent, int sectionType, int reportKind)
    : CFolderSection(parent, sectionType, 0), m_iReportKind(reportKind)
{
    InitFieldDefinitions();
}

CString CFolderPellorSection::OutputTablesCondition(CString collection)
{
    return SuffixTablesCondition("NM%", collection);
}

CString CFolderPellorSection::SuffixTablesCondition(const CString& pattern, CString collection)
{
    collection.Trim();
    collection.MakeUpper();
    // Without the escapes C1 would match C12's tables, and "_" any character.
    collection.Replace("+", "++");
    collection.Replace("_", "+_");
    collection.Replace("%", "+%");
    return "TABLE_NAME LIKE " + SqlLiteral(pattern + "+_" + collection) + " ESCAPE '+'";
}

BOOL CFolderPellorSection::BuildOutputFiles()
{
    const CString collection = m_pCollection ? m_pCollection->GetCollection() : GetCollection();
    return BuildOutputFilesListHelper("DTL", CString(), OutputTablesCondition(collection));
}

CFolder* CFolderPellorSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    FolderMakeArgs args;
    args.parent = this;
    args.entry = entry;
    return CFolderMakers::Make(m_iReportKind == 2 ? FolderRole::ProductReport : FolderRole::UserReport,
                               PartitionDataIds::kComponentCode, args);
}

CFolder* CFolderPellorSection::CreateProductReportFolder(CReportCatalogEntry* entry)
{
    FolderMakeArgs args;
    args.parent = this;
    args.entry = entry;
    return CFolderMakers::Make(FolderRole::ProductReport, PartitionDataIds::kComponentCode, args);
}
