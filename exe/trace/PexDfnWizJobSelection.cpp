#include "PexDfnWizJobSelection.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "NumberText.h"
#include "PexDfnData.h"
#include "PexDfnWizAddJobsDlg.h"
#include "PexDfnWizFinish.h"
#include "PexWizJobIds.h"
#include "TracePageMakers.h"
#include "VantrelWizSheet.h"

IMPLEMENT_DYNAMIC(CPexDfnWizJobSelection, CPexDfnWizPage)

BEGIN_MESSAGE_MAP(CPexDfnWizJobSelection, CPexDfnWizPage)
ON_BN_CLICKED(PexWizJobIds::kAddJobs, OnAddJobs)
ON_BN_CLICKED(PexWizJobIds::kRemove, OnRemoveJobs)
ON_BN_CLICKED(PexWizJobIds::kRemoveAll, OnRemoveAllJobs)
ON_NOTIFY(LVN_ITEMCHANGED, PexWizJobIds::kJobList, OnListItemChanged)
END_MESSAGE_MAP()

namespace
{
const char* const kColumns[] = {"Job Name", "User", "Number", "Thread IDs", "Subsystem"};
constexpr int kColumnCount = 5;

bool IsAllJobsRow(const CString& name, const CString& user, const CString& number)
{
    return name == "*ALL" && user == "*ALL" && number == "*ALL";
}
} // namespace

CPexDfnWizJobSelection::~CPexDfnWizJobSelection()
{
    if (m_pAddJobsDlg && m_pAddJobsDlg->GetSafeHwnd())
        m_pAddJobsDlg->DestroyWindow();
    delete m_pAddJobsDlg;
}

UINT CPexDfnWizJobSelection::GetTitleID() const
{
    return PexWizJobIds::kTitleDfnJobSelection;
}

CListCtrl* CPexDfnWizJobSelection::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(PexWizJobIds::kJobList));
}

CString CPexDfnWizJobSelection::JobKey(const CString& name, const CString& user, const CString& number)
{
    return PadOrTruncate(name, 10) + PadOrTruncate(user, 10) + PadOrTruncate(number, 6);
}

void CPexDfnWizJobSelection::AppendRow(const CString (&values)[5])
{
    CListCtrl* list = GetList();
    if (!list)
        return;
    const int row = list->InsertItem(list->GetItemCount(), values[0].GetString());
    for (int column = 1; column < kColumnCount; ++column)
        list->SetItemText(row, column, values[column].GetString());
    for (int column = 0; column < kColumnCount; ++column)
        list->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    m_keys.Enter(JobKey(values[0], values[1], values[2]));
}

BOOL CPexDfnWizJobSelection::OnInitDialog()
{
    const BOOL result = CPexDfnWizPage::OnInitDialog();
    if (CListCtrl* list = GetList())
    {
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
        for (int column = 0; column < kColumnCount; ++column)
            list->InsertColumn(column, kColumns[column], LVCFMT_LEFT, -1);
        // Loaded rows enter the key set too, so a stored job is never listed twice.
        for (const CJobData& job : m_pDfnData ? m_pDfnData->m_arrJobs : std::vector<CJobData>())
            AppendRow({job.m_strJobName, job.m_strJobUser, job.m_strJobNumber, job.m_strThreadIDs,
                       job.m_strSubsystem});
    }
    UpdateControls(FALSE);
    return result;
}

BOOL CPexDfnWizJobSelection::UpdateControls(BOOL bSave)
{
    const BOOL result = CPexDfnWizPage::UpdateControls(bSave);
    CListCtrl* list = GetList();
    if (CWnd* remove = GetDlgItem(PexWizJobIds::kRemove))
        remove->EnableWindow(list && list->GetSelectedCount() > 0);
    return result;
}

void CPexDfnWizJobSelection::OnListItemChanged(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    UpdateControls(FALSE);
}

BOOL CPexDfnWizJobSelection::IsAllJobsSelected() const
{
    CListCtrl* list = GetList();
    for (int row = 0; list && row < list->GetItemCount(); ++row)
        if (IsAllJobsRow(list->GetItemText(row, 0), list->GetItemText(row, 1), list->GetItemText(row, 2)))
            return TRUE;
    return FALSE;
}

BOOL CPexDfnWizJobSelection::IsJobListFull() const
{
    CListCtrl* list = GetList();
    return list && list->GetItemCount() >= PexWizJobIds::kMostJobs;
}

BOOL CPexDfnWizJobSelection::IsJobListEmpty() const
{
    CListCtrl* list = GetList();
    return !list || list->GetItemCount() == 0;
}

BOOL CPexDfnWizJobSelection::AddJob(CString name, CString user, CString number, CString threadIDs,
                                    CString subsystem)
{
    CListCtrl* list = GetList();
    if (!list)
        return FALSE;
    for (CString* text : {&name, &user, &number})
        if (text->IsEmpty())
            *text = "*ALL";
    if (subsystem.IsEmpty())
        subsystem = "*ALLSBS";
    if (m_keys.Has(JobKey(name, user, number)))
        return FALSE;
    if (IsJobListFull())
    {
        ShowError("Cannot add job " + name + "/" + user + "/" + number +
                  " to the list of jobs.  The maximum is 8 jobs.");
        return FALSE;
    }
    for (CString* text : {&name, &user, &number, &threadIDs, &subsystem})
        text->TrimRight();
    if (IsAllJobsRow(name, user, number))
    {
        list->DeleteAllItems();
        m_keys.Clear();
    }
    AppendRow({name, user, number, threadIDs, subsystem});
    UpdateControls(FALSE);
    return TRUE;
}

void CPexDfnWizJobSelection::OnAddJobs()
{
    if (!m_pAddJobsDlg)
        m_pAddJobsDlg = new CPexDfnWizAddJobsDlg(GetSystemName(), this, TRUE,
                                                  GetPropertySheet());
    if (!m_pAddJobsDlg->GetSafeHwnd() && !m_pAddJobsDlg->DoModeless())
        return;
    m_pAddJobsDlg->ShowWindow(SW_RESTORE);
    m_pAddJobsDlg->ShowWindowAndNotify(SW_SHOW);
    m_pAddJobsDlg->BringWindowToTop();
}

void CPexDfnWizJobSelection::OnRemoveJobs()
{
    if (!m_keys.RemoveSelected(GetList()))
        ShowError(kRemoveNothingText);
    UpdateControls(FALSE);
}

void CPexDfnWizJobSelection::OnRemoveAllJobs()
{
    if (!m_keys.RemoveAll(GetList()))
        ShowError(kRemoveNothingText);
    UpdateControls(FALSE);
}

BOOL CPexDfnWizJobSelection::OnSetActive()
{
    if (IsJobListEmpty())
        OnAddJobs();
    return CPexDfnWizPage::OnSetActive();
}

LRESULT CPexDfnWizJobSelection::OnWizardNext()
{
    UpdateControls(TRUE);
    if (!m_pDfnData)
        return -1;
    if (m_pDfnData->m_iType == CPexDfnData::kTypeStats && m_pDfnData->m_iDtaOrg == 1 && IsAllJobsSelected())
    {
        ShowError(kHierAllJobsText, PexWizJobIds::kJobList);
        return -1;
    }
    if (IsJobListEmpty())
    {
        ShowError(kEmptyText, PexWizJobIds::kAddJobs);
        OnAddJobs();
        return -1;
    }
    return CPexDfnWizPage::OnWizardNext();
}

void CPexDfnWizJobSelection::SaveToWizData()
{
    CListCtrl* list = GetList();
    if (!m_pDfnData || !list)
        return;
    m_pDfnData->m_arrJobs.clear();
    for (int row = 0; row < list->GetItemCount(); ++row)
    {
        CJobData job;
        job.m_strJobName = list->GetItemText(row, 0);
        job.m_strJobUser = list->GetItemText(row, 1);
        job.m_strJobNumber = list->GetItemText(row, 2);
        job.m_strJobNumber.Remove(',');
        job.m_strThreadIDs = list->GetItemText(row, 3);
        job.m_strSubsystem = list->GetItemText(row, 4);
        m_pDfnData->m_arrJobs.push_back(job);
    }
}

const CRuntimeClass* CPexDfnWizJobSelection::GetNextPage()
{
    if (m_pDfnData && m_pDfnData->m_iTaskOption == 1)
        return PageNamed(TracePages::kDfnTaskSelection);
    return RUNTIME_CLASS(CPexDfnWizFinish);
}
