#pragma once
// The jobs a definition covers: up to 8 job filters, added through the add-jobs dialog
// the page owns, written into the definition's job list on Next.
#include "PexDfnWizPage.h"

#include "CListCtrl.h"
#include "PexWizKeyedRows.h"

class CListCtrl;
class CPexDfnWizAddJobsDlg;

class CPexDfnWizJobSelection : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizJobSelection)
public:
    static constexpr const char* kHierAllJobsText =
        "*ALL is not a valid job name selection for a PEX definition of type Statistical - hierarchical.  Please "
        "remove this entry from the list and add a job specification other than *ALL.";
    static constexpr const char* kEmptyText = "Add at least one job to the list before continuing.";
    static constexpr const char* kRemoveNothingText = "Please select a job to remove from the list and try again.";

    ~CPexDfnWizJobSelection() override;

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;
    // Also enables the remove button while rows are selected.
    BOOL UpdateControls(BOOL bSave) override;

    // TRUE when a row was added; a job already listed is ignored.
    BOOL AddJob(CString name, CString user, CString number, CString threadIDs, CString subsystem);
    BOOL IsAllJobsSelected() const;
    BOOL IsJobListFull() const;
    BOOL IsJobListEmpty() const;
    // The job key: name, user and number padded or cut to 10, 10 and 6.
    static CString JobKey(const CString& name, const CString& user, const CString& number);

    CListCtrl* GetList() const;
    CPexDfnWizAddJobsDlg* GetAddJobsDlg() const { return m_pAddJobsDlg; }
    void OnAddJobs();

protected:
    BOOL OnInitDialog() override;
    void OnRemoveJobs();
    void OnRemoveAllJobs();
    void OnListItemChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void AppendRow(const CString (&values)[5]);

    CPexWizKeyedRows m_keys{[](const CListCtrl& list, int row)
                            { return JobKey(list.GetItemText(row, 0), list.GetItemText(row, 1), list.GetItemText(row, 2)); }};
    CPexDfnWizAddJobsDlg* m_pAddJobsDlg = nullptr;
};
