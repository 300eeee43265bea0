#pragma once
// The sections and product reports of a JVM collection: a report's title shows the default
// time-range grouping where the catalogue leaves "<<TIMERANGEDESC>>"; a user report runs its
// own text over the collection.
#include "FolderMinorSection.h"
#include "FolderUserDefinedReport.h"
#include "FolderVantrelReport.h"

class CFolderJVMColSection : public CFolderMinorSection
{
    DECLARE_DYNAMIC(CFolderJVMColSection)
public:
    using CFolderMinorSection::CFolderMinorSection;

    CFolder* CreateReportFolder(CReportCatalogEntry* entry) override;
    CFolder* CreateProductReportFolder(CReportCatalogEntry* entry) override;
};

class CFolderJVMVantrelReport : public CFolderVantrelReport
{
    DECLARE_DYNAMIC(CFolderJVMVantrelReport)
public:
    CFolderJVMVantrelReport(CFolder* parent, const CReportCatalogEntry* entry);
};

class CFolderJVMUserReport : public CFolderUserDefinedReport
{
    DECLARE_DYNAMIC(CFolderJVMUserReport)
public:
    using CFolderUserDefinedReport::CFolderUserDefinedReport;

    // The base's preparation, then the collection's names, its release where the report has
    // none, the report's own text and Quick View for a graph.
    BOOL PrepareDefinition(CVantrelQueryDefinition* definition) override;
};
