#include "FolderJVMReport.h"

#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CFolderJVMColSection, CFolderMinorSection)
IMPLEMENT_DYNAMIC(CFolderJVMVantrelReport, CFolderVantrelReport)

CFolder* CFolderJVMColSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (!entry || m_iFolderType == kUserReports || m_iFolderType == kUserGraphs)
        return CFolderMinorSection::CreateReportFolder(entry);
    return new CFolderJVMVantrelReport(this, entry);
}

CFolder* CFolderJVMColSection::CreateProductReportFolder(CReportCatalogEntry* entry)
{
    return entry ? new CFolderJVMVantrelReport(this, entry) : nullptr;
}

CFolderJVMVantrelReport::CFolderJVMVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
    // The definition's title too, so that the report window shows the same text.
    m_entry.m_strTitle.Replace("<<TIMERANGEDESC>>", CVantrelPreferences::GetDefaultTimeRangeGrouping());
    SetValue(0, m_entry.m_strTitle);
}
