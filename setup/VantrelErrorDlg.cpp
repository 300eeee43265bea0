#include "VantrelErrorDlg.h"

#include "HostApiWrappers.h"
#include "InstallerLinks.h"
#include "InstallerResources.h"
#include "LogLevels.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetupApp.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CVantrelErrorDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelErrorDlg, CVantrelDlg)
ON_COMMAND(kJobLogId, OnDisplayJobLog)
END_MESSAGE_MAP()

CVantrelErrorDlg::CVantrelErrorDlg(const CString& message, const CString& details, int kind, CWnd* parent,
                                   const CString& system, const CString& job)
    : CVantrelDlg(kTemplateId, system, parent), m_strMessage(message), m_strDetails(details), m_nKind(kind),
      m_strJob(job)
{
}

BOOL CVantrelErrorDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    SetDlgItemText(kMessageId, m_strMessage);
    SetDlgItemText(kDetailsId, m_strDetails);
    if (CWnd* jobLog = GetDlgItem(kJobLogId))
        jobLog->ShowWindow(m_strJob.GetLength() == 26 && !m_strSystemName.IsEmpty() ? SW_SHOW : SW_HIDE);
    m_bInitDone = TRUE;
    return TRUE;
}

void CVantrelErrorDlg::OnDisplayJobLog()
{
    if (m_strJob.GetLength() != 26)
        return;
    CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager();
    CString error;
    CVantrelRPC* session =
        sessions ? sessions->GetConnection(m_strSystemName, GetSafeHwnd(), error, 0, CString(), CString(), 0, TRUE)
                 : nullptr;
    if (!session)
    {
        SetError(error.IsEmpty() ? CString("No connection to " + m_strSystemName) : error, 0);
        return;
    }
    CString name;
    CString user;
    CString number;
    SplitQualifiedJob(m_strJob, name, user, number);
    CString message;
    if (!DisplayJobLogOfJob(session, message, name, user, number, CString(), TRUE))
        SetError(message, 0);
}

void CVantrelErrorDlg::Register()
{
    installer_links::SetErrorDialogRunner(
        [](const CString& message, const CString& details, int kind, IInstallMainWindow* parent, const CString& system,
           const CString& job)
        {
            const HWND owner = parent ? parent->GetSafeHwnd() : nullptr;
            if (!owner || !::IsWindowVisible(owner))
            {
                CVantrelSetupApp::AddToLog(message + " " + details, LOG_ERROR, __FILE__, __LINE__,
                                           "CVantrelErrorDlg::Register");
                return;
            }
            // Its template is the installer's own.
            LoadInstallerResources();
            // Over the window that takes input: the modal one (the status dialog during a run)
            // when there is one, else the main window.
            CWnd* over = CWnd::FromHandle(owner);
            if (QWidget* modal = QApplication::activeModalWidget())
                if (CWnd* window = CWnd::FromWidget(modal))
                    over = window;
            CVantrelErrorDlg dialog(message, details, kind, over, system, job);
            dialog.DoModal();
        });
}
