#pragma once
// The installer's error dialog: the message, the details read-only, OK and Cancel, and
// "Display Job Log" for the host job (a 26-character qualified name) the error came from.
#include "CString.h"
#include "InstallPageIds.h"
#include "VantrelDlg.h"

class CVantrelErrorDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelErrorDlg)
public:
    CVantrelErrorDlg(const CString& message, const CString& details, int kind, CWnd* parent,
                     const CString& system = CString(), const CString& job = CString());

    BOOL OnInitDialog() override;
    // Shows the program's errors from now on: over the modal window that takes input, else
    // the visible main window; without one (an unattended run) the text is only logged.
    static void Register();

    static constexpr UINT kTemplateId = IDD_INSTALLER_ERROR;
    static constexpr UINT kMessageId = IDC_ERROR_MESSAGE;
    static constexpr UINT kDetailsId = IDC_ERROR_DETAILS;
    static constexpr UINT kJobLogId = IDC_ERROR_JOB_LOG;

    CString m_strMessage;
    CString m_strDetails;
    int m_nKind;
    CString m_strJob;
    // Set once the texts are in.
    BOOL m_bInitDone = FALSE;

protected:
    void OnDisplayJobLog();

    DECLARE_MESSAGE_MAP()
};
