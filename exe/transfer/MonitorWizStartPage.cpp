#include "MonitorWizStartPage.h"

#include "CDataExchange.h"
#include "CEdit.h"
#include "MonitorWizData.h"
#include "MonitorWizIds.h"
#include "MonitorWizSheet.h"
#include "RemoteCommand.h"

IMPLEMENT_DYNAMIC(CMonitorWizStartPage, CMonitorWizPage)

CMonitorWizSheet* CMonitorWizStartPage::GetMonitorSheet() const
{
    return dynamic_cast<CMonitorWizSheet*>(GetPropertySheet());
}

CMonitorWizData* CMonitorWizStartPage::GetData() const
{
    CMonitorWizSheet* sheet = GetMonitorSheet();
    return sheet ? dynamic_cast<CMonitorWizData*>(sheet->GetWizData()) : nullptr;
}

void CMonitorWizStartPage::DoDataExchange(CDataExchange* pDX)
{
    CMonitorWizPage::DoDataExchange(pDX);
    if (GetDlgItem(MonitorWizIds::kText))
        DDX_Text(pDX, MonitorWizIds::kText, m_strText);
}

void CMonitorWizStartPage::ShowError(const CString& text, int control)
{
    SetError(text, 2, control, 0, FALSE, FALSE);
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
}

void CMonitorWizStartPage::ShowControl(int id, BOOL show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CMonitorWizStartPage::EnableControl(int id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable);
}

void CMonitorWizStartPage::LimitText(int id, int characters)
{
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
        edit->SetLimitText(characters);
}

BOOL CMonitorWizStartPage::OnWizardFinish()
{
    UpdateControls(TRUE);
    CMonitorWizSheet* sheet = GetMonitorSheet();
    CMonitorWizData* data = GetData();
    if (!sheet || !data)
        return FALSE;
    if (!sheet->CanFinish() || !data->RegisterMonitorSystems())
        return FALSE;
    if (data->m_vecPartitions.empty())
        data->m_vecPartitions.push_back(data->m_strSystem);
    const std::vector<CString> partitions = data->m_vecPartitions;
    for (const CString& partition : partitions)
    {
        sheet->m_strSystemName = partition;
        data->SetSystem(partition);
        // The queue worker starts only once every partition took its commands.
        if (!data->StartOnSystem())
            return FALSE;
    }
    CRemoteCommand::StartThread();
    return CVantrelWizPage::OnWizardFinish();
}
