#include "VantrelDlg.h"

#include "CMenu.h"
#include "InstallerMessages.h"
#include "LogLevels.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "WindowStyles.h"
#include "globals.h"

IMPLEMENT_DYNAMIC(CVantrelDlg, CDialogEx)

BEGIN_MESSAGE_MAP(CVantrelDlg, CDialogEx)
ON_WM_CLOSE()
ON_WM_CONTEXTMENU()
ON_MESSAGE(WM_INSTALLER_POSTED_MSGBOX, OnPostedMsgBoxMsg)
ON_MESSAGE(WM_INSTALLER_PROGRESS, OnProgressMsg)
ON_MESSAGE(WM_INSTALLER_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_COMMAND(ID_INSTALLER_COPY_SCREEN, OnCopyScreenCommand)
END_MESSAGE_MAP()

CVantrelDlg::CVantrelDlg(UINT templateId, const CString& system, CWnd* parent, BOOL modeless)
    : CDialogEx(templateId, parent), m_strSystemName(system), m_bModeless(modeless)
{
    m_view.m_iViewKind = 17;
}

BOOL CVantrelDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // The message line along the bottom of the client area.
    CRect client;
    GetClientRect(&client);
    m_messageLine.Create("Static", "", WS_CHILD | WS_VISIBLE, CRect(4, client.bottom - 18, client.right - 4, client.bottom - 2),
                         this, kMessageLineId);
    m_view.OnCreateHelper(this);
    DoInit();
    return TRUE;
}

BOOL CVantrelDlg::DoInit()
{
    return TRUE;
}

void CVantrelDlg::SetError(const CString& text, int kind)
{
    m_strMessage = text;
    m_iMessageKind = kind;
    if (::IsWindow(m_messageLine.GetSafeHwnd()))
        m_messageLine.SetWindowText(text);
}

void CVantrelDlg::SetTitleWithSystem(const CString& text)
{
    CString title = text;
    if (title.IsEmpty())
        GetWindowText(title);
    if (!m_strSystemName.IsEmpty() && !CVantrelPreferences::GetInt("ExcludeSystemNames", 0))
        title += " - " + m_strSystemName;
    SetWindowText(title);
}

BOOL CVantrelDlg::CanClose()
{
    if (!m_bStatementRunning && !m_view.IsBusy())
        return TRUE;
    SetError(kInUse, 0);
    return FALSE;
}

void CVantrelDlg::Close(int result, const char* step)
{
    ClearMessageBar();
    CMenu::CloseActivePopupMenu();
    CString title;
    GetWindowText(title);
    CVantrelSetupApp::AddToLog(title + " - " + step, LOG_DEBUG, __FILE__, __LINE__, "CVantrelDlg::Close");
    m_bClosing = TRUE;
    if (m_bModeless)
        DestroyWindow();
    else
        EndDialog(result);
}

void CVantrelDlg::OnOK()
{
    if (CanClose())
        Close(IDOK, "OnOK");
}

void CVantrelDlg::OnCancel()
{
    if (CanClose())
        Close(IDCANCEL, "OnCancel");
}

void CVantrelDlg::OnClose()
{
    if (CanClose())
        Close(IDCANCEL, "OnClose");
}

void CVantrelDlg::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, ID_INSTALLER_COPY_SCREEN, "Copy Screen");
    TrackPopupMenuCommand(&menu, this, point.x, point.y, TRUE, FALSE);
}
