#include "PexWizTaskList.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "NumberText.h"
#include "PexWizAddTasksDlg.h"

CPexWizTaskList::CPexWizTaskList(const PexWizTaskRules& rules, DialogMaker makeDialog)
    : m_rules(rules), m_keys([](const CListCtrl& list, int row) { return Key(list.GetItemText(row, 0)); }),
      m_dialog(std::move(makeDialog))
{
}

CString CPexWizTaskList::Key(const CString& name)
{
    return PadOrTruncate(name, 20);
}

void CPexWizTaskList::Setup(CListCtrl* list, const std::vector<CTaskData>& loaded)
{
    m_pList = list;
    if (!m_pList)
        return;
    m_pList->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_pList->InsertColumn(0, "Task Name", LVCFMT_LEFT, -1);
    for (const CTaskData& task : loaded)
        Append(task.m_strTaskName);
}

void CPexWizTaskList::Append(const CString& name)
{
    m_pList->InsertItem(m_pList->GetItemCount(), name.GetString());
    m_pList->SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    m_keys.Enter(Key(name));
}

BOOL CPexWizTaskList::Add(CString name)
{
    if (!m_pList || m_keys.Has(Key(name)) || IsFull())
        return FALSE;
    name.TrimRight();
    if (name == "*ALL" || name == "*NONE")
    {
        m_pList->DeleteAllItems();
        m_keys.Clear();
    }
    Append(name);
    return TRUE;
}

BOOL CPexWizTaskList::Has(const char* name) const
{
    for (int row = 0; m_pList && row < m_pList->GetItemCount(); ++row)
        if (m_pList->GetItemText(row, 0) == name)
            return TRUE;
    return FALSE;
}

BOOL CPexWizTaskList::IsFull() const
{
    return Count() >= PexWizTaskIds::kMostTasks;
}

int CPexWizTaskList::Count() const
{
    return m_pList ? m_pList->GetItemCount() : 0;
}

BOOL CPexWizTaskList::RemoveSelected()
{
    return m_keys.RemoveSelected(m_pList);
}

BOOL CPexWizTaskList::RemoveAll()
{
    return m_keys.RemoveAll(m_pList);
}

std::vector<CTaskData> CPexWizTaskList::Rows() const
{
    std::vector<CTaskData> rows;
    for (int row = 0; m_pList && row < m_pList->GetItemCount(); ++row)
        rows.push_back({m_pList->GetItemText(row, 0), CString()});
    return rows;
}

void CPexWizTaskList::HideDialog()
{
    if (CPexWizAddTasksDlg* dialog = m_dialog.Get(); dialog && dialog->GetSafeHwnd())
        dialog->ShowWindow(SW_HIDE);
}
