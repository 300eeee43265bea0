#include "PexDfnWizJobSelection.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "PexDfnData.h"
#include "PexDfnWizAddJobsDlg.h"
#include "PexDfnWizFinish.h"
#include "TracePageMakers.h"
#include "VantrelWizSheet.h"

IMPLEMENT_DYNAMIC(CPexDfnWizJobSelection, CPexDfnWizPage)

BEGIN_MESSAGE_MAP(CPexDfnWizJobSelection, CPexDfnWizPage)
ON_BN_CLICKED(PexWizJobIds::kAddJobs, OnAddJobs)
ON_BN_CLICKED(PexWizJobIds::kRemove, OnRemoveJobs)
ON_BN_CLICKED(PexWizJobIds::kRemoveAll, OnRemoveAllJobs)
ON_NOTIFY(LVN_ITEMCHANGED, PexWizJobIds::kJobList, OnListItemChanged)
END_MESSAGE_MAP()

CPexDfnWizJobSelection::CPexDfnWizJobSelection()
    : m_jobs(
          PexWizJobRuleSets::kDefinition,
          [this] { return new CPexDfnWizAddJobsDlg(GetSystemName(), this, TRUE, GetPropertySheet()); },
          [this](const CString& text) { ShowError(text); })
{
}

UINT CPexDfnWizJobSelection::GetTitleID() const
{
    return m_jobs.Rules().pageTitle;
}

CListCtrl* CPexDfnWizJobSelection::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(PexWizJobIds::kJobList));
}

BOOL CPexDfnWizJobSelection::OnInitDialog()
{
    const BOOL result = CPexDfnWizPage::OnInitDialog();
    m_jobs.Setup(GetList(), m_pDfnData ? m_pDfnData->m_arrJobs : std::vector<CJobData>());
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

BOOL CPexDfnWizJobSelection::AddJob(CString name, CString user, CString number, CString threadIDs,
                                    CString subsystem)
{
    if (!m_jobs.Add(name, user, number, threadIDs, subsystem))
        return FALSE;
    UpdateControls(FALSE);
    return TRUE;
}

void CPexDfnWizJobSelection::OnAddJobs()
{
    m_jobs.OpenDialog();
}

void CPexDfnWizJobSelection::OnRemoveJobs()
{
    if (!m_jobs.RemoveSelected())
        ShowError(kRemoveNothingText);
    UpdateControls(FALSE);
}

void CPexDfnWizJobSelection::OnRemoveAllJobs()
{
    if (!m_jobs.RemoveAll())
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
    if (m_pDfnData && GetList())
        m_pDfnData->m_arrJobs = m_jobs.Rows();
}

const CRuntimeClass* CPexDfnWizJobSelection::GetNextPage()
{
    if (m_pDfnData && m_pDfnData->m_iTaskOption == 1)
        return PageNamed(TracePages::kDfnTaskSelection);
    return RUNTIME_CLASS(CPexDfnWizFinish);
}
