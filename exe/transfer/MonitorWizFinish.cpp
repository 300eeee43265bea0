#include "MonitorWizFinish.h"

#include "CDataExchange.h"
#include "MonitorWizData.h"
#include "MonitorWizIds.h"
#include "WizardLinks.h"

IMPLEMENT_DYNAMIC(CMonitorWizFinish, CMonitorWizStartPage)

BEGIN_MESSAGE_MAP(CMonitorWizFinish, CMonitorWizStartPage)
ON_BN_CLICKED(MonitorWizIds::kSubmitOptions, OnSubmitOptions)
END_MESSAGE_MAP()

CString CMonitorWizFinish::SummaryText(CMonitorWizData& data)
{
    CString text = CString("You have selected to ") + (data.m_iRestarting ? "re" : "") +
                   "start a monitor with the following options:\r\n\r\n";
    text += "Partition list:\r\n";
    for (const CString& partition : data.m_vecPartitions)
        text += "  " + partition + "\r\n";
    text += "\r\n" + data.GetSummaryText();
    if (data.m_iTransferCS)
        text += "Collection Services Remote Command String:\r\n\r\n" + data.BuildCommand("CS");
    if (data.m_iCollectVK)
        text += "\r\nVorsker Remote Command String:\r\n\r\n" + data.BuildCommand("VK");
    if (data.m_iCollectQX)
        text += "\r\n\r\nQuexil Remote Command String:\r\n\r\n" + data.BuildCommand("QX");
    if (data.m_iCollectGV)
        text += "\r\n\r\nGavrex Remote Command String:\r\n\r\n" + data.BuildCommand("GV");
    return text;
}

BOOL CMonitorWizFinish::OnInitDialog()
{
    const BOOL result = CMonitorWizStartPage::OnInitDialog();
    // Without a registered dialog there are no submit options to change.
    if (CWnd* button = GetDlgItem(MonitorWizIds::kSubmitOptions))
        button->EnableWindow(SubmitOptionsDialogLink().Get() != nullptr);
    UpdateControls(FALSE);
    return result;
}

void CMonitorWizFinish::OnSubmitOptions()
{
    CMonitorWizData* data = GetData();
    const auto dialog = SubmitOptionsDialogLink().Get();
    if (!data || !dialog || IsBusy())
        return;
    // The commands shown carry the options the dialog changed.
    if (dialog(this, *data) == IDOK)
        OnSetActive();
}

void CMonitorWizFinish::DoDataExchange(CDataExchange* pDX)
{
    CMonitorWizStartPage::DoDataExchange(pDX);
    if (GetDlgItem(MonitorWizIds::kSummary))
    {
        DDX_Text(pDX, MonitorWizIds::kHeader, m_strHeader);
        DDX_Text(pDX, MonitorWizIds::kSummary, m_strSummary);
    }
}

BOOL CMonitorWizFinish::OnSetActive()
{
    CMonitorWizData* data = GetData();
    if (!data)
        return FALSE;
    m_strSummary = SummaryText(*data);
    UpdateControls(FALSE);
    return CMonitorWizStartPage::OnSetActive();
}
