#include "PexWizJobList.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "NumberText.h"
#include "PexWizAddJobsDlg.h"

namespace
{
const char* const kJobColumns[] = {"Job Name", "User", "Number", "Thread IDs", "Subsystem"};
} // namespace

CPexWizJobList::CPexWizJobList(const PexWizJobRules& rules, DialogMaker makeDialog, Shower showError)
    : m_rules(rules), m_showError(std::move(showError)),
      m_keys([](const CListCtrl& list, int row)
             { return Key(list.GetItemText(row, 0), list.GetItemText(row, 1), list.GetItemText(row, 2)); }),
      m_dialog(std::move(makeDialog))
{
}

CString CPexWizJobList::Key(const CString& name, const CString& user, const CString& number)
{
    return PadOrTruncate(name, 10) + PadOrTruncate(user, 10) + PadOrTruncate(number, 6);
}

bool CPexWizJobList::IsAllJobsRow(const CString& name, const CString& user, const CString& number)
{
    return name == "*ALL" && user == "*ALL" && number == "*ALL";
}

void CPexWizJobList::Setup(CListCtrl* list, const std::vector<CJobData>& loaded)
{
    m_pList = list;
    if (!m_pList)
        return;
    m_pList->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    for (int column = 0; column < m_rules.columnCount; ++column)
        m_pList->InsertColumn(column, kJobColumns[column], LVCFMT_LEFT, -1);
    for (const CJobData& job : loaded)
        Append(job);
}

void CPexWizJobList::Append(const CJobData& job)
{
    const CString cells[] = {job.m_strJobName, job.m_strJobUser, job.m_strJobNumber, job.m_strThreadIDs,
                             job.m_strSubsystem};
    const int row = m_pList->InsertItem(m_pList->GetItemCount(), cells[0].GetString());
    for (int column = 1; column < m_rules.columnCount; ++column)
        m_pList->SetItemText(row, column, cells[column].GetString());
    for (int column = 0; column < m_rules.columnCount; ++column)
        m_pList->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    m_keys.Enter(Key(cells[0], cells[1], cells[2]));
}

BOOL CPexWizJobList::Add(CString name, CString user, CString number, CString threadIDs, CString subsystem)
{
    if (!m_pList)
        return FALSE;
    for (CString* text : {&name, &user, &number})
        if (text->IsEmpty())
            *text = "*ALL";
    if (m_rules.collection)
        threadIDs.Empty(), subsystem.Empty();
    else if (subsystem.IsEmpty())
        subsystem = "*ALLSBS";
    if (m_keys.Has(Key(name, user, number)))
        return FALSE;
    if (IsFull())
    {
        if (m_showError)
            m_showError("Cannot add job " + name + "/" + user + "/" + number + m_rules.maximumAddText);
        return FALSE;
    }
    for (CString* text : {&name, &user, &number, &threadIDs, &subsystem})
        text->TrimRight();
    // The definition wizard's all-jobs row stands alone; the collection's is appended.
    if (!m_rules.collection && IsAllJobsRow(name, user, number))
    {
        m_pList->DeleteAllItems();
        m_keys.Clear();
    }
    CJobData job;
    job.m_strJobName = name;
    job.m_strJobUser = user;
    job.m_strJobNumber = number;
    job.m_strThreadIDs = threadIDs;
    job.m_strSubsystem = subsystem;
    Append(job);
    return TRUE;
}

BOOL CPexWizJobList::IsAllJobsSelected() const
{
    for (int row = 0; m_pList && row < m_pList->GetItemCount(); ++row)
        if (IsAllJobsRow(m_pList->GetItemText(row, 0), m_pList->GetItemText(row, 1), m_pList->GetItemText(row, 2)))
            return TRUE;
    return FALSE;
}

BOOL CPexWizJobList::IsFull() const
{
    return m_pList && m_pList->GetItemCount() >= PexWizJobIds::kMostJobs;
}

BOOL CPexWizJobList::IsEmpty() const
{
    return !m_pList || m_pList->GetItemCount() == 0;
}

BOOL CPexWizJobList::RemoveSelected()
{
    return m_keys.RemoveSelected(m_pList);
}

BOOL CPexWizJobList::RemoveAll()
{
    return m_keys.RemoveAll(m_pList);
}

std::vector<CJobData> CPexWizJobList::Rows() const
{
    std::vector<CJobData> rows;
    for (int row = 0; m_pList && row < m_pList->GetItemCount(); ++row)
    {
        CJobData job;
        job.m_strJobName = m_pList->GetItemText(row, 0);
        job.m_strJobUser = m_pList->GetItemText(row, 1);
        job.m_strJobNumber = m_pList->GetItemText(row, 2);
        job.m_strJobNumber.Remove(',');
        if (m_rules.columnCount > 3)
        {
            job.m_strThreadIDs = m_pList->GetItemText(row, 3);
            job.m_strSubsystem = m_pList->GetItemText(row, 4);
        }
        rows.push_back(job);
    }
    return rows;
}
