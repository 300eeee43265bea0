#include "FolderJVMReport.h"

#include "FolderCollection.h"
#include "ReportCatalogEntry.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderJVMColSection, CFolderMinorSection)
IMPLEMENT_DYNAMIC(CFolderJVMVantrelReport, CFolderVantrelReport)
IMPLEMENT_DYNAMIC(CFolderJVMUserReport, CFolderUserDefinedReport)

CFolder* CFolderJVMColSection::CreateReportFolder(CReportCatalogEntry* entry)
{
    if (!entry)
        return nullptr;
    if (m_iFolderType == kUserReports || m_iFolderType == kUserGraphs)
        return new CFolderJVMUserReport(this, entry);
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

BOOL CFolderJVMUserReport::PrepareDefinition(CVantrelQueryDefinition* definition)
{
    if (!CFolderUserDefinedReport::PrepareDefinition(definition))
        return FALSE;
    if (!m_pCollection || !m_pEntry)
        return TRUE;
    const CReportCatalogEntry& entry = *m_pEntry;
    definition->SetCollectionAndLibrary(m_pCollection->m_strCollectionName, m_pCollection->m_strCollectionLib);
    definition->SetReportOSVRM(entry.m_strReportOSVRM.IsEmpty() ? m_pCollection->m_strVRM : entry.m_strReportOSVRM);
    definition->SetReportCreatedOnVRM(entry.m_strReportCreatedOnVRM.IsEmpty() ? m_pCollection->m_strCreatedOnVRM
                                                                              : entry.m_strReportCreatedOnVRM);
    if (!entry.m_strSQL.IsEmpty())
        definition->SetSQL(entry.m_strSQL);
    if (!entry.m_strGraphID.IsEmpty())
        definition->m_bGraphMode = true;
    return TRUE;
}
