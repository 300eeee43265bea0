#include "PexDfnWizTaskSelection.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "NumberText.h"
#include "PexDfnData.h"
#include "PexDfnWizAddTasksDlg.h"
#include "PexDfnWizFinish.h"
#include "PexWizJobIds.h"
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
constexpr int kAllTasks = 0;
constexpr int kNoTasks = 2;
} // namespace

CPexDfnWizTaskSelection::~CPexDfnWizTaskSelection()
{
    if (m_pAddTasksDlg && m_pAddTasksDlg->GetSafeHwnd())
        m_pAddTasksDlg->DestroyWindow();
    delete m_pAddTasksDlg;
}

UINT CPexDfnWizTaskSelection::GetTitleID() const
{
    return PexWizTaskIds::kTitleDfnTaskSelection;
}

CListCtrl* CPexDfnWizTaskSelection::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(PexWizTaskIds::kTaskList));
}

CString CPexDfnWizTaskSelection::TaskKey(const CString& name)
{
    return PadOrTruncate(name, 20);
}

void CPexDfnWizTaskSelection::AppendRow(const CString& name)
{
    CListCtrl* list = GetList();
    if (!list)
        return;
    list->InsertItem(list->GetItemCount(), name.GetString());
    list->SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    m_keys.Enter(TaskKey(name));
}

BOOL CPexDfnWizTaskSelection::OnInitDialog()
{
    const BOOL result = CPexDfnWizPage::OnInitDialog();
    if (CListCtrl* list = GetList())
    {
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
        list->InsertColumn(0, "Task Name", LVCFMT_LEFT, -1);
        // Loaded rows enter the key set too, so a stored task is never listed twice.
        for (const CTaskData& task : m_pDfnData ? m_pDfnData->m_arrTasks : std::vector<CTaskData>())
            AppendRow(task.m_strTaskName);
    }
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

BOOL CPexDfnWizTaskSelection::HasRow(const char* name) const
{
    CListCtrl* list = GetList();
    for (int row = 0; list && row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 0) == name)
            return TRUE;
    return FALSE;
}

BOOL CPexDfnWizTaskSelection::IsAllTasksSelected() const
{
    return HasRow("*ALL");
}

BOOL CPexDfnWizTaskSelection::IsNoTasksSelected() const
{
    return HasRow("*NONE");
}

BOOL CPexDfnWizTaskSelection::IsTaskListFull() const
{
    CListCtrl* list = GetList();
    return list && list->GetItemCount() >= PexWizTaskIds::kMostTasks;
}

BOOL CPexDfnWizTaskSelection::AddTask(CString name)
{
    CListCtrl* list = GetList();
    if (!list || m_keys.Has(TaskKey(name)) || IsTaskListFull())
        return FALSE;
    name.TrimRight();
    const bool all = name == "*ALL";
    const bool choice = all || name == "*NONE";
    if (choice)
    {
        list->DeleteAllItems();
        m_keys.Clear();
    }
    AppendRow(name);
    if (choice)
    {
        if (m_pDfnData)
            m_pDfnData->m_iTaskOption = all ? kAllTasks : kNoTasks;
        if (m_pAddTasksDlg && m_pAddTasksDlg->GetSafeHwnd())
            m_pAddTasksDlg->ShowWindow(SW_HIDE);
        OnWizardNext();
    }
    UpdateControls(FALSE);
    return TRUE;
}

void CPexDfnWizTaskSelection::OnAddTasks()
{
    if (!m_pAddTasksDlg)
        m_pAddTasksDlg = new CPexDfnWizAddTasksDlg(GetSystemName(), this, GetPropertySheet());
    CListCtrl* list = GetList();
    if (list && list->GetItemCount() == 1 && list->GetItemText(0, 0) == "*NONE")
        OnRemoveAllTasks();
    if (!m_pAddTasksDlg->GetSafeHwnd() && !m_pAddTasksDlg->DoModeless())
        return;
    m_pAddTasksDlg->ShowWindow(SW_RESTORE);
    m_pAddTasksDlg->ShowWindowAndNotify(SW_SHOW);
    m_pAddTasksDlg->BringWindowToTop();
}

void CPexDfnWizTaskSelection::OnRemoveTasks()
{
    if (!m_keys.RemoveSelected(GetList()))
        ShowError(kRemoveNothingText);
    UpdateControls(FALSE);
}

void CPexDfnWizTaskSelection::OnRemoveAllTasks()
{
    if (!m_keys.RemoveAll(GetList()))
        ShowError(kRemoveNothingText);
    UpdateControls(FALSE);
}

BOOL CPexDfnWizTaskSelection::OnSetActive()
{
    const BOOL result = CPexDfnWizPage::OnSetActive();
    CListCtrl* list = GetList();
    if (!list || list->GetItemCount() == 0)
        OnAddTasks();
    return result;
}

LRESULT CPexDfnWizTaskSelection::OnWizardNext()
{
    UpdateControls(TRUE);
    CListCtrl* list = GetList();
    if (!list || list->GetItemCount() == 0)
    {
        ShowError(kEmptyText, PexWizTaskIds::kAddTasks);
        OnAddTasks();
        return -1;
    }
    return CPexDfnWizPage::OnWizardNext();
}

void CPexDfnWizTaskSelection::SaveToWizData()
{
    CListCtrl* list = GetList();
    if (!m_pDfnData || !list)
        return;
    m_pDfnData->m_arrTasks.clear();
    for (int row = 0; row < list->GetItemCount(); ++row)
        m_pDfnData->m_arrTasks.push_back({list->GetItemText(row, 0), CString()});
}

const CRuntimeClass* CPexDfnWizTaskSelection::GetNextPage()
{
    return RUNTIME_CLASS(CPexDfnWizFinish);
}
