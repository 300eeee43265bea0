#pragma once
// The definition wizard's modeless add-jobs dialog: a typed job filter, or jobs picked
// from the live list of the host's active jobs or jobs on job queues, added to the job
// selection page that owns it.
#include "ActiveJobList.h"
#include "VantrelDlg.h"

class CPexDfnWizJobSelection;

class CPexDfnWizAddJobsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPexDfnWizAddJobsDlg)
public:
    static constexpr const char* kBusyText = "Interface already in use.";
    static constexpr const char* kAllJobsSelectedText =
        "All jobs is already selected.  To add individual jobs remove the *ALL jobs entry on the previous window and "
        "try again.";
    static constexpr const char* kAllJobsListedText =
        "*ALL jobs is already selected.  To add individual jobs remove the *ALL jobs entry on the previous window "
        "and try again.";
    static constexpr const char* kReplaceQuestion =
        "Adding all jobs to the list will remove all existing jobs that have been selected.  Continue anyway?";
    static constexpr const char* kJobNameText =
        "The job name is not valid.  Enter a valid job name or blank for all jobs.";
    static constexpr const char* kJobUserText =
        "The job user is not valid.  Enter a valid job user name or blank for all jobs.";
    static constexpr const char* kJobNumberText =
        "The job number is not valid.  Enter a 6 digit job number or blank for all jobs.";
    static constexpr const char* kCurrentUserText =
        "The current user is not valid.  Enter a valid user name or blank for all jobs.";
    static constexpr const char* kSubsystemText = "The subsystem is not valid.  Enter a valid name or blank for all jobs.";
    static constexpr const char* kNothingSelectedText = "Nothing selected";
    static constexpr const char* kMaximumText =
        "The maximum number of jobs have been selected.Remove one or more jobs on the job selection window(the "
        "previous window) and try again.";

    CPexDfnWizAddJobsDlg(const CString& system, CPexDfnWizJobSelection* page, BOOL allowAllJobs, CWnd* parent);

    // Empty, "*ALL" or a host object name with at most one trailing "*".
    static BOOL IsValidJobFilterName(const CString& text);

    BOOL DoInit() override;
    CListCtrl* GetLiveList() const;
    CActiveJobList& GetJobList() { return m_jobList; }

    void OnAddFilter();
    void OnAddSelected();
    virtual void OnRefresh();
    void OnReset();
    void OnReset2();
    virtual void OnClose();

    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    CString m_strCurrentUser;
    CString m_strSubsystem;
    int m_iJobKind = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnDestroy();
    void OnLiveItemChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // FALSE when the handler must not run: no window, or busy (then refused aloud).
    BOOL CanRun(const char* function);
    // The controls read and the five filters trimmed and upper-cased, "*ALL" and
    // "*ALLSBS" read as empty.
    void ReadFilters();
    // The definition wizard's field checks in order; FALSE after the message.
    BOOL CheckFilters();
    void ShowFailure(const CString& text, int control = 0);
    void ShowFillError();
    void UpdateButtons();

    CPexDfnWizJobSelection* m_pPage;
    BOOL m_bAllowAllJobs;
    CActiveJobList m_jobList;
};
