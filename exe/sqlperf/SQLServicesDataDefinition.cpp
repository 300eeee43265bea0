#include "SQLServicesDataDefinition.h"

#include "AppPropertySheet.h"
#include "CMenu.h"
#include "ODBCDataManager.h"
#include "SheetFactories.h"
#include "VirtualDataManager.h"

IMPLEMENT_DYNCREATE(CSQLServicesDataDefinition, CVantrelQueryDefinition)

namespace
{
constexpr int kJobNumberLength = 6;
} // namespace

CSQLServicesDataDefinition::CSQLServicesDataDefinition()
{
    m_iComponentType = kComponentType;
}

CSQLServicesDataDefinition::CSQLServicesDataDefinition(const CString& system, const CString& library,
                                                       const CString& file, const CString& member)
    : CVantrelQueryDefinition(system, library, file, member)
{
    m_iComponentType = kComponentType;
}

CSQLServicesDataDefinition::CSQLServicesDataDefinition(CVantrelQueryDefinition* source)
    : CVantrelQueryDefinition(source)
{
    m_iComponentType = kComponentType;
}

CSQLServicesDataDefinition* CSQLServicesDataDefinition::Clone()
{
    return new (std::nothrow) CSQLServicesDataDefinition(this);
}

bool CSQLServicesDataDefinition::SplitJobName(const CString& jobName, QualifiedJob& job)
{
    if (jobName.Find('/') != kJobNumberLength)
        return false;
    const int second = jobName.Find('/', kJobNumberLength + 1);
    if (second < 0)
        return false;
    job.number = jobName.Left(kJobNumberLength);
    job.user = jobName.Mid(kJobNumberLength + 1, second - kJobNumberLength - 1);
    job.name = jobName.Mid(second + 1);
    return true;
}

CPropertySheet* CSQLServicesDataDefinition::CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager,
                                                                  int nStartPage, const CString& strRecordKey,
                                                                  const std::vector<int>* pSelectedRows,
                                                                  const CString& strStartPageTitle, HWND hMainFrame)
{
    const long row = pSelectedRows && !pSelectedRows->empty() ? pSelectedRows->front() : -1;
    if (pManager && row >= 0)
    {
        CString active;
        CString jobName;
        pManager->GetFieldValue("ACTIVEJOB", active, row);
        pManager->GetFieldValue("JOB_NAME", jobName, row);
        active.Trim();
        jobName.Trim();
        QualifiedJob job;
        const TypedSheetFactory factory = GetTypedSheetFactory("CActiveJobSheet");
        if (!active.IsEmpty() && SplitJobName(jobName, job) && factory)
        {
            SheetRequest request;
            request.m_strSystem = m_strSystemName;
            request.m_strJobName = job.name;
            request.m_strJobUser = job.user;
            request.m_strJobNumber = job.number;
            request.m_bRowFlag = FALSE; // no JVM pages from a report row
            request.m_nStartPage = nStartPage;
            request.m_pDefinition = this;
            request.m_pDataManager = pManager;
            if (CAppPropertySheet* sheet = factory(pParent, request))
                return sheet;
        }
    }
    return CVantrelQueryDefinition::CreateReportPropSheet(pParent, pManager, nStartPage, strRecordKey, pSelectedRows,
                                                          strStartPageTitle, hMainFrame);
}

void CSQLServicesDataDefinition::AddComponentMenus(HMENU menu, CVirtualDataManager* manager)
{
    CMenu* target = CMenu::FromHandle(menu);
    if (!target)
        return;
    if (m_ReportRecord.m_strReportOSVRM.IsEmpty() && manager && manager->m_pDefinition)
        m_ReportRecord.m_strReportOSVRM = manager->m_pDefinition->GetReportVRM();
    int position = 0;
    BuildReportMenu(menu, manager, position);
    m_ReportRecord.m_strDescription.Empty();
    if (!manager || manager->FindColumn("JOB_NAME") < 0)
        return;
    const bool active = manager->FindColumn("ACTIVEJOB") >= 0;
    CMenu jobs;
    if (!jobs.LoadMenu(active ? kActiveJobMenu : kOutputQueueJobMenu))
        return;
    if (CMenu* popup = jobs.GetSubMenu(0))
    {
        const HMENU handle = popup->GetSafeHmenu();
        target->InsertMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(handle),
                           active ? "Active job options" : "OUTQ job options");
    }
    jobs.DestroyMenu();
}
