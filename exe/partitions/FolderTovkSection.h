#pragma once
// The sections below a console collection: a catalogue section of its reports, or its
// server-side output files (the configuration tables of the collection's name); and the
// product report of such a section, opened on a console report definition.
#include "FolderSection.h"
#include "FolderVantrelReport.h"

class CFolderCollection;

class CFolderTovkSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderTovkSection)
public:
    CFolderTovkSection(CFolder* parent, int sectionType);

    // Output files for types 51 and 444, else the base's list; then each caption as the
    // console definition formats titles.
    BOOL BuildList() override;
    // Only the output-files section lists its rows itself.
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
    CFolder* CreateProductReportFolder(CReportCatalogEntry* entry) override;
    BOOL GetTableFilter() override;

    // TABLE_NAME LIKE 'TOVKCFG%+_<name>' ESCAPE '+', the name's own "_", "%" and "+" escaped.
    static CString OutputTablesCondition(CString collection);

    // What both console collections share: a section of the type and kind appended to the
    // collection, and a console definition with the collection's parameters.
    static void AddTo(CFolderCollection& collection, int sectionType, int sectionKind);
    static CVantrelQueryDefinition* NewDefinition(CFolderCollection& collection);
};

class CFolderTovkVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderTovkVantrelReport)
public:
    CFolderTovkVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);

    // A console definition prepared from the entry, <<COLNAME>> the collection's name.
    CVantrelQueryDefinition* CreateDefinition() override;
};
