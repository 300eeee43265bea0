#pragma once
// The job-wait wizard's modeless add-jobs dialog: a typed job filter, or jobs picked from
// the live list of the host's active jobs or jobs on job queues, added to the job
// selection page that owns it.
#include "VantrelDlg.h"

#include <memory>

class CListCtrl;
class CVKWizJobSelection;
class IActiveJobPicker;

class CVKWizAddJobsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVKWizAddJobsDlg)
public:
    static constexpr int kMostJobs = 20;
    static constexpr const char* kBusyText = "Interface already in use.";

    CVKWizAddJobsDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent);
    ~CVKWizAddJobsDlg() override;

    // Empty, "*ALL", a host object name, or one that ends with "*" (inner ones allowed).
    static BOOL IsValidGenericName(const CString& text);

    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    CListCtrl* GetJobList() const;

    void OnAddFilter();
    void OnAddSelected();
    void OnRefresh();
    void OnReset();
    void OnReset2();
    void OnClose();

    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    CString m_strCurrentUser;
    CString m_strSubsystem;
    int m_iStatus = 0;
    // The last message of a command, empty when it passed.
    CString m_strMessage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CanRun(const char* function);
    // The controls read; job name, user, number and current user trimmed and upper-cased.
    void ReadControls();
    void ShowFailure(const CString& text, int control = 0);
    void Fill(BOOL reset);

    CVKWizJobSelection* m_pPage;
    std::unique_ptr<IActiveJobPicker> m_pPicker;
    BOOL m_bClosing = FALSE;
};
