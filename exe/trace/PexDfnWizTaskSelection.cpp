#include "PexDfnWizTaskSelection.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "PexDfnData.h"
#include "PexDfnWizAddTasksDlg.h"
#include "PexDfnWizFinish.h"
#include "VantrelWizSheet.h"

IMPLEMENT_DYNAMIC(CPexDfnWizTaskSelection, CPexDfnWizPage)

BEGIN_MESSAGE_MAP(CPexDfnWizTaskSelection, CPexDfnWizPage)
ON_BN_CLICKED(PexWizTaskIds::kAddTasks, OnAddTasks)
ON_BN_CLICKED(PexWizTaskIds::kRemove, OnRemoveTasks)
ON_BN_CLICKED(PexWizTaskIds::kRemoveAll, OnRemoveAllTasks)
ON_NOTIFY(LVN_ITEMCHANGED, PexWizTaskIds::kTaskList, OnListItemChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kSelectAllTasks = 0;
constexpr int kSelectNoTasks = 2;
} // namespace

CPexDfnWizTaskSelection::CPexDfnWizTaskSelection()
    : m_tasks(PexWizTaskRuleSets::kDefinition,
              [this] { return new CPexDfnWizAddTasksDlg(GetSystemName(), this, GetPropertySheet()); })
{
}

UINT CPexDfnWizTaskSelection::GetTitleID() const
{
    return m_tasks.Rules().pageTitle;
}

CListCtrl* CPexDfnWizTaskSelection::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(PexWizTaskIds::kTaskList));
}

BOOL CPexDfnWizTaskSelection::OnInitDialog()
{
    const BOOL result = CPexDfnWizPage::OnInitDialog();
    m_tasks.Setup(GetList(), m_pDfnData ? m_pDfnData->m_arrTasks : std::vector<CTaskData>());
    UpdateControls(FALSE);
    return result;
}

BOOL CPexDfnWizTaskSelection::UpdateControls(BOOL bSave)
{
    const BOOL result = CPexDfnWizPage::UpdateControls(bSave);
    CListCtrl* list = GetList();
    if (CWnd* remove = GetDlgItem(PexWizTaskIds::kRemove))
        remove->EnableWindow(list && list->GetSelectedCount() > 0);
    return result;
}

void CPexDfnWizTaskSelection::OnListItemChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    UpdateControls(FALSE);
}

BOOL CPexDfnWizTaskSelection::AddTask(CString name)
{
    if (!m_tasks.Add(name))
        return FALSE;
    name.TrimRight();
    if (name == "*ALL" || name == "*NONE")
    {
        if (m_pDfnData)
            m_pDfnData->m_iTaskOption = name == "*ALL" ? kSelectAllTasks : kSelectNoTasks;
        m_tasks.HideDialog();
        OnWizardNext();
    }
    UpdateControls(FALSE);
    return TRUE;
}

void CPexDfnWizTaskSelection::OnAddTasks()
{
    CListCtrl* list = GetList();
    if (list && list->GetItemCount() == 1 && list->GetItemText(0, 0) == "*NONE")
        OnRemoveAllTasks();
    m_tasks.OpenDialog();
}

void CPexDfnWizTaskSelection::OnRemoveTasks()
{
    if (!m_tasks.RemoveSelected())
        ShowError(kRemoveNothingText);
    UpdateControls(FALSE);
}

void CPexDfnWizTaskSelection::OnRemoveAllTasks()
{
    if (!m_tasks.RemoveAll())
        ShowError(kRemoveNothingText);
    UpdateControls(FALSE);
}

BOOL CPexDfnWizTaskSelection::OnSetActive()
{
    const BOOL result = CPexDfnWizPage::OnSetActive();
    if (m_tasks.Count() == 0)
        OnAddTasks();
    return result;
}

LRESULT CPexDfnWizTaskSelection::OnWizardNext()
{
    UpdateControls(TRUE);
    if (m_tasks.Count() == 0)
    {
        ShowError(kEmptyText, PexWizTaskIds::kAddTasks);
        OnAddTasks();
        return -1;
    }
    return CPexDfnWizPage::OnWizardNext();
}

void CPexDfnWizTaskSelection::SaveToWizData()
{
    if (m_pDfnData && GetList())
        m_pDfnData->m_arrTasks = m_tasks.Rows();
}

const CRuntimeClass* CPexDfnWizTaskSelection::GetNextPage()
{
    return RUNTIME_CLASS(CPexDfnWizFinish);
}
