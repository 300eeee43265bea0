#include "MonitorWizScheduling.h"

#include "CDataExchange.h"
#include "MessageMap.h"
#include "MonitorWizData.h"
#include "MonitorWizFinish.h"
#include "MonitorWizIds.h"

IMPLEMENT_DYNAMIC(CMonitorWizScheduling, CMonitorWizStartPage)

BEGIN_MESSAGE_MAP(CMonitorWizScheduling, CMonitorWizStartPage)
ON_BN_CLICKED(MonitorWizIds::kStartButton, OnStartSchedule)
ON_BN_CLICKED(MonitorWizIds::kEndButton, OnEndSchedule)
ON_BN_CLICKED(MonitorWizIds::kHoldButton, OnHoldSchedule)
ON_BN_CLICKED(MonitorWizIds::kReleaseButton, OnReleaseSchedule)
END_MESSAGE_MAP()

namespace
{
struct Moment
{
    CJobScheduleOptions& options;
    CString& text;
    int& scheduled;
    const char* description;
};
Moment MomentOf(CMonitorWizData& data, int moment)
{
    switch (moment)
    {
    case 0:
        return {data.m_StartOptions, data.m_strStartText, data.m_iStartScheduled, "monitor start"};
    case 1:
        return {data.m_EndOptions, data.m_strEndText, data.m_iEndScheduled, "monitor end"};
    case 2:
        return {data.m_HoldOptions, data.m_strHoldText, data.m_iHoldScheduled, "monitor hold"};
    default:
        return {data.m_ReleaseOptions, data.m_strReleaseText, data.m_iReleaseScheduled, "monitor release"};
    }
}
} // namespace

BOOL CMonitorWizScheduling::OnInitDialog()
{
    m_strText = CString("You may optionally schedule the start and end times of the monitor.  If these options are "
                        "not used the monitor will start now and run until manually stopped.\r\n\r\n") +
                "When a monitor is held, the current collection the monitor is running will end and no more data will "
                "be collected until it is released.  You could use these options to avoid collecting data at certain "
                "times of the day.";
    const BOOL result = CMonitorWizStartPage::OnInitDialog();
    CMonitorWizData* data = GetData();
    if (!data)
        return FALSE;
    if (data->m_iCurrentSystemOnly)
        data->m_StartOptions.Initialize(data->m_strSystem, "monitor start", TRUE, 0);
    else
    {
        // On several partitions the start is a one-time schedule a quarter of an hour ahead.
        data->m_StartOptions.Initialize(data->m_strSystem, "monitor start", FALSE, 15);
        BOOL scheduled = data->m_iStartScheduled;
        data->m_strStartText = data->m_StartOptions.GetScheduleText(&scheduled, this, FALSE);
        data->m_iStartScheduled = scheduled;
    }
    for (int moment = 1; moment < 4; ++moment)
    {
        Moment m = MomentOf(*data, moment);
        m.options.Initialize(data->m_strSystem, m.description, TRUE, 0);
    }
    UpdateControls(FALSE);
    return result;
}

void CMonitorWizScheduling::DoDataExchange(CDataExchange* pDX)
{
    CMonitorWizStartPage::DoDataExchange(pDX);
    CMonitorWizData* data = GetData();
    if (!data || !GetDlgItem(MonitorWizIds::kStartText))
        return;
    DDX_Text(pDX, MonitorWizIds::kStartText, data->m_strStartText);
    DDX_Text(pDX, MonitorWizIds::kEndText, data->m_strEndText);
    DDX_Text(pDX, MonitorWizIds::kHoldText, data->m_strHoldText);
    DDX_Text(pDX, MonitorWizIds::kReleaseText, data->m_strReleaseText);
}

void CMonitorWizScheduling::Schedule(int moment)
{
    UpdateControls(TRUE);
    CMonitorWizData* data = GetData();
    if (!data)
        return;
    Moment m = MomentOf(*data, moment);
    BOOL scheduled = m.scheduled;
    m.text = m.options.GetScheduleText(&scheduled, this, TRUE);
    m.scheduled = scheduled;
    if (moment > 0 && m.text == "Immediate")
        m.text = "None";
    UpdateControls(FALSE);
}

const CRuntimeClass* CMonitorWizScheduling::GetNextPage()
{
    return RUNTIME_CLASS(CMonitorWizFinish);
}
