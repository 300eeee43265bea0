#include "PexWizAddTasksDlg.h"

#include "CDataExchange.h"
#include "CEdit.h"

IMPLEMENT_DYNAMIC(CPexWizAddTasksDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CPexWizAddTasksDlg, CVantrelDlg)
ON_BN_CLICKED(PexWizTaskIds::kAddTask, OnAddTask)
END_MESSAGE_MAP()

CPexWizAddTasksDlg::CPexWizAddTasksDlg(const PexWizTaskRules& rules, const CString& system, IPexWizTaskTarget* page,
                                       CWnd* parent)
    : CVantrelDlg(rules.dialogTemplate, system, parent), m_rules(rules), m_pPage(page)
{
}

BOOL CPexWizAddTasksDlg::DoInit()
{
    if (m_rules.collection)
        SetTitleWithSystem(CString());
    const BOOL result = CVantrelDlg::DoInit();
    AddResourceToolTip(PexWizTaskIds::kTaskName, PexWizTaskIds::kNameTip, 0);
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(PexWizTaskIds::kTaskName)))
        edit->LimitText(PexWizTaskIds::kMostCharacters);
    UpdateData(FALSE);
    return result;
}

void CPexWizAddTasksDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizTaskIds::kTaskName, m_strTaskName);
}

void CPexWizAddTasksDlg::OnAddTask()
{
    if (!GetSafeHwnd() || !m_pPage)
        return;
    SetError("", 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    if (m_rules.collection)
        m_strTaskName.Trim();
    m_strTaskName.MakeUpper();
    const auto refuse = [this](const char* text) { SetError(text, 2, PexWizTaskIds::kTaskName, 0, FALSE, FALSE); };
    if (m_pPage->IsTaskListFull())
        return refuse(kFullText);
    if (m_strTaskName.IsEmpty() || m_strTaskName.GetLength() > PexWizTaskIds::kMostCharacters)
        return refuse(kNameText);
    if (m_pPage->IsAllTasksSelected())
        return refuse(kAllListedText);
    if (!m_rules.collection && m_pPage->IsNoTasksSelected())
        return refuse(kNoneListedText);
    m_pPage->AddTask(m_strTaskName);
}

void CPexWizAddTasksDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}
