#pragma once
// The jobs a collection covers: up to 8 job filters, added through the add-jobs dialog
// the page owns, written into the collection record on Next.
#include "PexWizCollectionPage.h"
#include "PexWizJobList.h"
#include "PexWizJobTarget.h"

class CListCtrl;

class CPexWizCollectionJobSelection : public CPexWizCollectionPage, public IPexWizJobTarget
{
    DECLARE_DYNAMIC(CPexWizCollectionJobSelection)
public:
    CPexWizCollectionJobSelection();

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;

    BOOL AddJob(CString name, CString user, CString number, CString threadIDs, CString subsystem) override;
    BOOL IsAllJobsSelected() const override { return m_jobs.IsAllJobsSelected(); }
    BOOL IsJobListFull() const override { return m_jobs.IsFull(); }
    BOOL IsJobListEmpty() const override { return m_jobs.IsEmpty(); }
    // The hierarchical statistics types refuse the filter of all job names and users.
    BOOL AllowsAllJobs() const;

    CListCtrl* GetList() const;
    CPexWizAddJobsDlg* GetAddJobsDlg() const { return m_jobs.Dialog(); }
    void OnAddJobs();

protected:
    BOOL OnInitDialog() override;
    void OnRemoveJobs();
    void OnRemoveAllJobs();
    DECLARE_MESSAGE_MAP()

private:
    CPexWizJobList m_jobs;
};
