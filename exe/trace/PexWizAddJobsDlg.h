#pragma once
// The trace wizards' modeless add-jobs dialog: a typed job filter, or jobs picked from the
// live list of the host's active jobs or jobs on job queues, added to the job selection
// page that owns it. Each wizard's dialog passes its rules.
#include "ActiveJobList.h"
#include "PexWizJobIds.h"
#include "PexWizJobTarget.h"
#include "VantrelDlg.h"

class CPexWizAddJobsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPexWizAddJobsDlg)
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
    static constexpr const char* kMaximumText = PexWizJobRuleSets::kDefinition.maximumSelectedText;
    static constexpr const char* kAllJobsRefusedText =
        "*ALL/*ALL for the job name, job user selection is invalid for this type of collection.  Please provide a "
        "generic or specific job.";
    static constexpr const char* kRefreshedText = "List refreshed on ";

    CPexWizAddJobsDlg(const PexWizJobRules& rules, const CString& system, IPexWizJobTarget* page,
                      BOOL allowAllJobs, CWnd* parent);

    void SetAllowAllJobs(BOOL allow) { m_bAllowAllJobs = allow; }
    const PexWizJobRules& Rules() const { return m_rules; }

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
    // The field checks in order (current user and subsystem in the definition wizard only);
    // FALSE after the message.
    BOOL CheckFilters();
    void AddDefinitionFilter();
    void AddCollectionFilter();
    CString Named(const char* handler) const;
    void ShowFailure(const CString& text, int control = 0);
    void ShowFillError();
    void UpdateButtons();

    const PexWizJobRules& m_rules;
    IPexWizJobTarget* m_pPage;
    BOOL m_bAllowAllJobs;
    CActiveJobList m_jobList;
};
