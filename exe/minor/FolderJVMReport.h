#pragma once
// The sections and product reports of a JVM collection: a report's title shows the default
// time-range grouping where the catalogue leaves "<<TIMERANGEDESC>>".
#include "FolderMinorSection.h"
#include "FolderVantrelReport.h"

class CFolderJVMColSection : public CFolderMinorSection
{
    DECLARE_DYNAMIC(CFolderJVMColSection)
public:
    using CFolderMinorSection::CFolderMinorSection;

    // User-defined sections keep the base's user reports.
    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
    CFolder* CreateProductReportFolder(CReportCatalogEntry* entry) override;
};

class CFolderJVMVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderJVMVantrelReport)
public:
    CFolderJVMVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);
};
