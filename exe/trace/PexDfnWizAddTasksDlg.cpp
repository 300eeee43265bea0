#include "PexDfnWizAddTasksDlg.h"

#include "CDataExchange.h"
#include "CEdit.h"
#include "PexDfnWizTaskSelection.h"
#include "PexWizJobIds.h"

IMPLEMENT_DYNAMIC(CPexDfnWizAddTasksDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CPexDfnWizAddTasksDlg, CVantrelDlg)
ON_BN_CLICKED(PexWizTaskIds::kAddTask, OnAddTask)
END_MESSAGE_MAP()

CPexDfnWizAddTasksDlg::CPexDfnWizAddTasksDlg(const CString& system, CPexDfnWizTaskSelection* page, CWnd* parent)
    : CVantrelDlg(PexWizTaskIds::kDfnAddTasksTemplate, system, parent), m_pPage(page)
{
}

BOOL CPexDfnWizAddTasksDlg::DoInit()
{
    const BOOL result = CVantrelDlg::DoInit();
    AddResourceToolTip(PexWizTaskIds::kTaskName, PexWizTaskIds::kNameTip, 0);
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(PexWizTaskIds::kTaskName)))
        edit->LimitText(PexWizTaskIds::kMostCharacters);
    UpdateData(FALSE);
    return result;
}

void CPexDfnWizAddTasksDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizTaskIds::kTaskName, m_strTaskName);
}

void CPexDfnWizAddTasksDlg::OnAddTask()
{
    if (!GetSafeHwnd() || !m_pPage)
        return;
    SetError("", 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    m_strTaskName.MakeUpper();
    const auto refuse = [this](const char* text) { SetError(text, 2, PexWizTaskIds::kTaskName, 0, FALSE, FALSE); };
    if (m_pPage->IsTaskListFull())
        return refuse(kFullText);
    if (m_strTaskName.IsEmpty() || m_strTaskName.GetLength() > PexWizTaskIds::kMostCharacters)
        return refuse(kNameText);
    if (m_pPage->IsAllTasksSelected())
        return refuse(kAllListedText);
    if (m_pPage->IsNoTasksSelected())
        return refuse(kNoneListedText);
    m_pPage->AddTask(m_strTaskName);
}

void CPexDfnWizAddTasksDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}
