#pragma once
// The jobs a definition covers: up to 8 job filters, added through the add-jobs dialog
// the page owns, written into the definition's job list on Next.
#include "PexDfnWizPage.h"

#include "PexWizJobList.h"
#include "PexWizJobTarget.h"

class CListCtrl;
class CPexWizAddJobsDlg;

class CPexDfnWizJobSelection : public CPexDfnWizPage, public IPexWizJobTarget
{
    DECLARE_DYNAMIC(CPexDfnWizJobSelection)
public:
    static constexpr const char* kHierAllJobsText =
        "*ALL is not a valid job name selection for a PEX definition of type Statistical - hierarchical.  Please "
        "remove this entry from the list and add a job specification other than *ALL.";
    static constexpr const char* kEmptyText = PexWizJobRuleSets::kDefinition.emptyText;
    static constexpr const char* kRemoveNothingText = PexWizJobRuleSets::kDefinition.removeNothingText;

    CPexDfnWizJobSelection();

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;
    // Also enables the remove button while rows are selected.
    BOOL UpdateControls(BOOL bSave) override;

    BOOL AddJob(CString name, CString user, CString number, CString threadIDs, CString subsystem) override;
    BOOL IsAllJobsSelected() const override { return m_jobs.IsAllJobsSelected(); }
    BOOL IsJobListFull() const override { return m_jobs.IsFull(); }
    BOOL IsJobListEmpty() const override { return m_jobs.IsEmpty(); }
    static CString JobKey(const CString& name, const CString& user, const CString& number)
    {
        return CPexWizJobList::Key(name, user, number);
    }

    CListCtrl* GetList() const;
    CPexWizAddJobsDlg* GetAddJobsDlg() const { return m_jobs.Dialog(); }
    void OnAddJobs();

protected:
    BOOL OnInitDialog() override;
    void OnRemoveJobs();
    void OnRemoveAllJobs();
    void OnListItemChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CPexWizJobList m_jobs;
};
