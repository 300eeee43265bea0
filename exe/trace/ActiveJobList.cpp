#include "ActiveJobList.h"

#include "AppLog.h"
#include "CHeaderCtrl.h"
#include "CListCtrl.h"
#include "ControlMessages.h"
#include "TraceLinks.h"
#include "VantrelPreferences.h"

namespace
{
const char* const kColumns[] = {"Job Name", "User", "Number", "Current User", "Subsystem", "Status"};
} // namespace

CActiveJobList::CActiveJobList(const CString& system, CListCtrl* list) : m_strSystem(system)
{
    for (const char* name : {"ActiveJobsActiveStatus", "ActiveJobsSubsystem", "ActiveJobsMinCPU", "ActiveJobsMinIO",
                             "ActiveJobsSQL"})
        CVantrelPreferences::SetString(name, "", TRUE);
    CVantrelPreferences::SetInt("CVantrelWRKACTJOBPane_m_iGraph", 0, TRUE);
    CVantrelPreferences::SetInt("CVantrelWRKACTJOBPane_m_iPerspective", 1, TRUE);
    SetListCtrl(list);
}

void CActiveJobList::SetListCtrl(CListCtrl* list)
{
    m_pList = list && list->GetSafeHwnd() ? list : nullptr;
}

BOOL CActiveJobList::FillList(BOOL reset, BOOL fromJobQueues, CString jobName, CString jobUser, CString jobNumber,
                              CString currentUser, CString subsystem)
{
    if (!m_pList || !m_pList->GetSafeHwnd())
    {
        m_strError = kNoListError;
        VANTREL_LOG(m_strError, LOG_ERROR, "CActiveJobList::FillList");
        return FALSE;
    }
    CString* texts[] = {&jobName, &jobUser, &jobNumber, &currentUser, &subsystem};
    for (CString* text : texts)
    {
        text->Trim();
        text->MakeUpper();
    }
    for (CString* text : {&jobName, &jobUser, &jobNumber})
        if (text->IsEmpty())
            *text = "*ALL";
    ActiveJobFilter filter{reset != FALSE, fromJobQueues != FALSE, jobName, jobUser, jobNumber, currentUser, subsystem};
    CVantrelPreferences::SetString("ActiveJobsStatus", fromJobQueues ? "*JOBQ" : "*ACTIVE", TRUE);
    CVantrelPreferences::SetString("ActiveJobsJobName", jobName, TRUE);
    CVantrelPreferences::SetString("ActiveJobsJobUser", jobUser, TRUE);
    CVantrelPreferences::SetString("ActiveJobsJobNumber", jobNumber, TRUE);
    CVantrelPreferences::SetString("ActiveJobsCurrentUser", currentUser, TRUE);
    CVantrelPreferences::SetString("ActiveJobsSubsystem", subsystem, TRUE);

    const ActiveJobSource& source = GetTraceLinks().activeJobs;
    std::vector<std::vector<CString>> rows;
    CString error;
    if (!source || !source(m_strSystem, filter, rows, error))
    {
        m_strError = error.IsEmpty() ? CString(kBuildError) : error;
        VANTREL_LOG(m_strError, LOG_ERROR, "CActiveJobList::FillList");
        return FALSE;
    }
    if (m_pList->GetHeaderCtrl() && m_pList->GetHeaderCtrl()->GetItemCount() == 0)
        for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column)
            m_pList->InsertColumn(column, kColumns[column], LVCFMT_LEFT, 80);
    m_pList->DeleteAllItems();
    for (const std::vector<CString>& row : rows)
    {
        const int item = m_pList->InsertItem(m_pList->GetItemCount(), row.empty() ? "" : row[0].GetString());
        for (size_t column = 1; column < row.size() && column < std::size(kColumns); ++column)
            m_pList->SetItemText(item, static_cast<int>(column), row[column].GetString());
    }
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column)
        m_pList->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    return TRUE;
}

void CActiveJobList::Release()
{
    m_pList = nullptr;
}
