#include "FolderVorskerUserReport.h"

#include "AppLog.h"
#include "CWnd.h"
#include "FolderVorsk.h"
#include "JobWaitResourceIds.h"
#include "ReportCatalogEntry.h"
#include "VorskDataDefinition.h"
#include "VorskerSelectJobDlg.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderVorskerUserReport, CFolderUserDefinedReport)

CFolderVorskerUserReport::CFolderVorskerUserReport(CFolder* parent, CReportCatalogEntry* entry)
    : CFolderUserDefinedReport(parent, entry)
{
}

unsigned int CFolderVorskerUserReport::JobChoiceTemplate(const CString& sql)
{
    if (sql.Find("<<WATCHJOB>>") < 0)
        return 0;
    return sql.Find("<<THREADID>>") >= 0 ? IDD_VK_SELECT_JOB_THREAD : IDD_VK_SELECT_JOB;
}

CVantrelQueryDefinition* CFolderVorskerUserReport::CreateDefinition()
{
    auto definition = std::make_unique<CVorskDataDefinition>();
    if (!SetupDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

BOOL CFolderVorskerUserReport::SetupDefinition(CVorskDataDefinition* definition)
{
    if (!definition || !m_pEntry || !m_pCollection || !PrepareDefinition(definition))
        return FALSE;
    const CReportCatalogEntry& entry = *m_pEntry;
    definition->m_strSystemName = m_pCollection->GetSystem();
    definition->SetCollectionAndLibrary(m_pCollection->m_strCollectionName, m_pCollection->m_strCollectionLib);
    definition->m_bIsRunning = m_pCollection->IsActive();
    definition->m_strCollectionStatus = m_pCollection->GetValueByName("STATUS");
    if (auto* vorsk = dynamic_cast<CFolderVorsk*>(m_pCollection))
        definition->m_strCollectingJob = vorsk->GetCollectionJob();
    definition->m_strCollectionDesc = m_pCollection->GetValueByName("COLLDESC");
    definition->SetReportOSVRM(entry.m_strReportOSVRM.IsEmpty() ? m_pCollection->GetServerVRM()
                                                                : entry.m_strReportOSVRM);
    definition->SetReportCreatedOnVRM(entry.m_strReportCreatedOnVRM);
    definition->m_strReportCategory = entry.m_strReportCategory;
    definition->m_bGraphMode = !entry.m_strGraphID.IsEmpty();
    if (!definition->GetWaitBucketTable())
        return FALSE;
    CString job;
    CString thread;
    if (const unsigned int choice = JobChoiceTemplate(entry.m_strSQL))
    {
        IVantrelWindow* owner = GetOwnerWindow();
        const CString library = m_strEntryLibrary.IsEmpty() ? m_pCollection->m_strCollectionLib : m_strEntryLibrary;
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderVorskerUserReport::SetupDefinition");
        CVorskerSelectJobDlg dialog(owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, m_strSystem, library,
                                    m_pCollection->m_strCollectionName, choice);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        job = dialog.m_strSelectedJob;
        thread = dialog.m_strSelectedThread;
    }
    definition->m_strJobInfo = job;
    definition->m_strThreadID = thread;
    return TRUE;
}
