#include "PexWizCollectionJobSelection.h"

#include "CListCtrl.h"
#include "ControlMessages.h"
#include "PexWizCollectionAddJobsDlg.h"
#include "PexWizCollectionData.h"
#include "PexWizCollectionFinish.h"
#include "TracePageMakers.h"
#include "VantrelWizSheet.h"

IMPLEMENT_DYNAMIC(CPexWizCollectionJobSelection, CPexWizCollectionPage)

BEGIN_MESSAGE_MAP(CPexWizCollectionJobSelection, CPexWizCollectionPage)
ON_BN_CLICKED(PexWizJobIds::kAddJobs, OnAddJobs)
ON_BN_CLICKED(PexWizJobIds::kRemove, OnRemoveJobs)
ON_BN_CLICKED(PexWizJobIds::kRemoveAll, OnRemoveAllJobs)
END_MESSAGE_MAP()

CPexWizCollectionJobSelection::CPexWizCollectionJobSelection()
    : m_jobs(
          PexWizJobRuleSets::kCollection,
          [this]
          { return new CPexWizCollectionAddJobsDlg(GetSystemName(), this, AllowsAllJobs(), GetPropertySheet()); },
          [this](const CString& text) { ShowError(text); })
{
}

UINT CPexWizCollectionJobSelection::GetTitleID() const
{
    return m_jobs.Rules().pageTitle;
}

CListCtrl* CPexWizCollectionJobSelection::GetList() const
{
    return dynamic_cast<CListCtrl*>(GetDlgItem(PexWizJobIds::kJobList));
}

BOOL CPexWizCollectionJobSelection::AllowsAllJobs() const
{
    return !m_pColData || (m_pColData->m_strName != "*STATSHIER" && m_pColData->m_strName != "*STATSFLATN");
}

BOOL CPexWizCollectionJobSelection::OnInitDialog()
{
    const BOOL result = CPexWizCollectionPage::OnInitDialog();
    m_jobs.Setup(GetList(), m_pColData ? m_pColData->m_vecJobs : std::vector<CJobData>());
    UpdateControls(FALSE);
    return result;
}

BOOL CPexWizCollectionJobSelection::AddJob(CString name, CString user, CString number, CString threadIDs,
                                           CString subsystem)
{
    if (!m_jobs.Add(name, user, number, threadIDs, subsystem))
        return FALSE;
    UpdateControls(TRUE);
    return TRUE;
}

void CPexWizCollectionJobSelection::OnAddJobs()
{
    // The type may have changed since the dialog was made.
    if (CPexWizAddJobsDlg* dialog = m_jobs.Dialog())
        dialog->SetAllowAllJobs(AllowsAllJobs());
    m_jobs.OpenDialog();
}

void CPexWizCollectionJobSelection::OnRemoveJobs()
{
    m_jobs.RemoveSelected();
}

void CPexWizCollectionJobSelection::OnRemoveAllJobs()
{
    m_jobs.RemoveAll();
}

BOOL CPexWizCollectionJobSelection::OnSetActive()
{
    const BOOL result = CPexWizCollectionPage::OnSetActive();
    if (IsJobListEmpty())
        OnAddJobs();
    return result;
}

LRESULT CPexWizCollectionJobSelection::OnWizardNext()
{
    UpdateControls(TRUE);
    if (IsJobListEmpty())
    {
        ShowError(m_jobs.Rules().emptyText, PexWizJobIds::kAddJobs);
        OnAddJobs();
        return -1;
    }
    return CPexWizCollectionPage::OnWizardNext();
}

void CPexWizCollectionJobSelection::SaveToWizData()
{
    if (m_pColData && GetList())
        m_pColData->m_vecJobs = m_jobs.Rows();
}

const CRuntimeClass* CPexWizCollectionJobSelection::GetNextPage()
{
    if (m_pColData && m_pColData->m_iTaskSelection == 1)
        return PageNamed(TracePages::kColTaskSelection);
    return RUNTIME_CLASS(CPexWizCollectionFinish);
}
