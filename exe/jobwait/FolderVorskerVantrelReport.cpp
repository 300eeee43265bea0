#include "FolderVorskerVantrelReport.h"

#include "FolderVorsk.h"
#include "VantrelPreferences.h"
#include "VorskDataDefinition.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderVorskerVantrelReport, CFolderVantrelReport)

CFolderVorskerVantrelReport::CFolderVorskerVantrelReport(CFolder* parent, const CReportCatalogEntry* entry)
    : CFolderVantrelReport(parent, entry)
{
    m_pVorsk = dynamic_cast<CFolderVorsk*>(m_pCollection);
    if (m_pCollection)
        m_bActiveAtCreation = m_pCollection->IsActive();
    CString title = m_entry.m_strTitle;
    title.Replace("<<TIMERANGEDESC>>", CVantrelPreferences::GetDefaultTimeRangeGrouping());
    SetValue(0, title);
}

CVantrelQueryDefinition* CFolderVorskerVantrelReport::CreateDefinition()
{
    auto definition = std::make_unique<CVorskDataDefinition>();
    if (m_pCollection)
        definition->m_strCategoryVersionSQL = m_pCollection->GetReportVersionFilter();
    if (!SetupDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

BOOL CFolderVorskerVantrelReport::SetupDefinition(CVorskDataDefinition* definition)
{
    if (!definition)
        return FALSE;
    definition->SetOwnerWnd(GetOwnerWindow());
    definition->m_strSystemName = m_pCollection ? m_pCollection->GetSystem() : m_strSystem;
    definition->SetReportOSVRM(m_entry.m_strReportOSVRM);
    definition->SetReportCreatedOnVRM(m_entry.m_strReportCreatedOnVRM);
    definition->m_bGraphMode = m_bIsGraph != FALSE;
    if (!m_pVorsk)
        return PrepareDefinition(definition);
    definition->m_bIsRunning = m_pVorsk->IsActive();
    definition->m_strCurInterval = m_pVorsk->m_strMatchedInterval;
    definition->m_bSummarized = m_pVorsk->IsSummarized();
    definition->m_strCollectionStatus = m_pVorsk->m_strStatus;
    definition->m_strCollectingJob = m_pVorsk->GetCollectionJob();
    definition->m_strCollectionDesc = m_pVorsk->GetValueByName("COLLDESC");
    // The entry stays as the catalogue gave it: the preparation fills in a copy.
    CReportCatalogEntry entry = m_entry;
    if (!m_pVorsk->PrepareCatalogReport(entry, definition, entry.m_strBucketID))
        return FALSE;
    definition->SetBucketID(entry.m_strBucketID);
    if (!PrepareDefinition(definition))
        return FALSE;
    // The report is titled as its row, with the time grouping filled in.
    if (!GetValue(0).IsEmpty() && !m_entry.m_strTitle.IsEmpty())
    {
        definition->SetReportDesc(GetValue(0));
        definition->m_strDescription = GetValue(0);
    }
    return TRUE;
}
