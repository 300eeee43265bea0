#include "VantrelRequestUserDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "Folder.h"
#include "KBCaches.h"
#include "KBStatement.h"
#include "Quoting.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelRequestUserDlg, CVantrelDlg)

CVantrelRequestUserDlg::CVantrelRequestUserDlg(const CString& systemName, const CString& userName, int mode,
                                               CWnd* parent)
    : CVantrelDlg(kTemplate, systemName, parent), m_strNames(userName), m_strOldName(userName), m_iMode(mode)
{
}

std::vector<CString> CVantrelRequestUserDlg::SaveStatements() const
{
    if (m_iMode == kModeEdit)
        return {"UPDATE QUSRSYS/QAZKMUSERS SET USERNAME = " + SqlLiteral(CString(m_strNames).Trim()) +
                " WHERE USERNAME = " + SqlLiteral(m_strOldName)};
    const std::vector<CString> names =
        m_iMode == kModeCopy ? std::vector<CString>{"Copy of " + m_strNames} : TypedLines(m_strNames);
    std::vector<CString> statements;
    for (const CString& name : names)
        statements.push_back("INSERT INTO QUSRSYS/QAZKMUSERS (USERNAME, MODIFIEDDATE) VALUES(" + SqlLiteral(name) +
                             ", CURRENT TIMESTAMP)");
    return statements;
}

BOOL CVantrelRequestUserDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    SetWindowText(m_iMode == kModeEdit ? "Edit User" : "Add User(s)");
    PlaceControl(kNamesEdit, 0, 0, 1, 1, TRUE);
    UpdateData(FALSE);
    if (m_iMode == kModeCopy)
        OnOK();
    return TRUE;
}

void CVantrelRequestUserDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kNamesEdit, m_strNames);
}

void CVantrelRequestUserDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    for (const CString& sql : SaveStatements())
    {
        CString error;
        if (!RunKBStatement(m_strSystemName, this, sql, error))
        {
            MsgBox(this, kSaveFailed + error, MB_OK | MB_ICONERROR, "KVD Vantrel for Halvos");
            return;
        }
        DropKBUserCache(m_strSystemName);
    }
    CVantrelDlg::OnOK();
}

bool CVantrelRequestUserDlg::RunFor(CFolder& folder, const CString& userName, int mode, const char* logName)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, logName);
    IVantrelWindow* window = folder.GetOwnerWindow();
    CVantrelRequestUserDlg dialog(folder.GetSystem(), userName, mode,
                                  window ? CWnd::FromHandle(window->GetWindowHandle()) : nullptr);
    return dialog.DoModal() == IDOK;
}
