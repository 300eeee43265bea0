#pragma once
// An error with its details, the host system and the job that reported it; the user
// can copy it and look at the job's log.
#include "VantrelDlg.h"

#include <functional>

class CVantrelErrorDlg : public CVantrelDlg
{
public:
    // Shows the job's log for the system; FALSE when no host connection could be had.
    using JobLogViewer = std::function<BOOL(const CString& system, const CString& job, CWnd* owner)>;
    static void SetJobLogViewer(JobLogViewer viewer);

    CVantrelErrorDlg(const CString& message, const CString& details, int iconId, CWnd* parent, const CString& system,
                     const CString& job);
    // The main application window is the parent.
    CVantrelErrorDlg(const CString& message, const CString& details, int iconId, const CString& system,
                     const CString& job);

    // The text the copy puts on the clipboard.
    CString GetCopyText() const;

    CString m_strMessage;
    CString m_strDetails;
    CString m_strTitle;
    CString m_strJob;
    BOOL m_bShowCancel = FALSE;
    int m_nIconId;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnCopy();
    void OnJobLog();
    DECLARE_MESSAGE_MAP()
};
