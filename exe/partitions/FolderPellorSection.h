#pragma once
// A report section of an nmon collection: its output files are the tables named "NM",
// any text, "_" and the collection's name; its reports the partition-data report folders.
#include "FolderSection.h"

class CFolderPellorSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderPellorSection)
public:
    CFolderPellorSection(CFolder* parent, int sectionType, int reportKind);

    BOOL GetTableFilter() override { return BuildOutputFiles(); }
    BOOL BuildOutputFiles();
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
    CFolder* CreateProductReportFolder(CReportCatalogEntry* entry) override;

    // TABLE_NAME LIKE 'NM%+_<name>' ESCAPE '+', the name's own "_", "%" and "+" escaped.
    static CString OutputTablesCondition(CString collection);
    // The same for tables whose names begin with the pattern and end with "_" and the name.
    static CString SuffixTablesCondition(const CString& pattern, CString collection);

    int m_iReportKind;
};
