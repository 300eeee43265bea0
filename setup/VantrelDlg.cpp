#include "VantrelDlg.h"

#include "CMenu.h"
#include "InstallerLinks.h"
#include "InstallerMessages.h"
#include "LogLevels.h"
#include "MessageCore.h"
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
ON_COMMAND(kYesId, OnYes)
ON_COMMAND(kNoId, OnNo)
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
    const int top = client.bottom - 20;
    m_messageLine.Create("Static", "", WS_CHILD | WS_VISIBLE, CRect(4, top, client.right - 104, client.bottom - 2),
                         this, kMessageLineId);
    m_yes.Create("Button", "Yes", WS_CHILD | BS_PUSHBUTTON, CRect(client.right - 100, top, client.right - 54,
                 client.bottom - 2), this, kYesId);
    m_no.Create("Button", "No", WS_CHILD | BS_PUSHBUTTON, CRect(client.right - 50, top, client.right - 4,
                client.bottom - 2), this, kNoId);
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

void CVantrelDlg::ShowYesNo(BOOL show)
{
    for (CButton* button : {&m_yes, &m_no})
        if (::IsWindow(button->GetSafeHwnd()))
            button->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

int CVantrelDlg::ShowMessageBox(const CString& text, UINT type, const CString&, int, int, int)
{
    const bool question = (type & 0x0F) == MB_YESNO;
    SetError(text, 0);
    if (!question)
        return IDOK;
    const HWND handle = GetSafeHwnd();
    m_iYesNoAnswer = 0;
    ShowYesNo(TRUE);
    while (m_iYesNoAnswer == 0 && ::IsWindow(handle) && !g_bClosing.load())
        platform::PumpEvents(nullptr, 10);
    if (!::IsWindow(handle))
        return IDNO;
    ShowYesNo(FALSE);
    return m_iYesNoAnswer == 0 ? IDNO : m_iYesNoAnswer;
}

void CVantrelDlg::OnYes()
{
    ShowYesNo(FALSE);
    m_iYesNoAnswer = IDYES;
}

void CVantrelDlg::OnNo()
{
    ShowYesNo(FALSE);
    m_iYesNoAnswer = IDNO;
}

CVantrelDlg* CVantrelDlg::DialogOf(CWnd* window)
{
    for (CWnd* at = window; at; at = at->GetParent())
        if (auto* dialog = dynamic_cast<CVantrelDlg*>(at))
            return dialog;
    return nullptr;
}

void CVantrelDlg::RegisterMessageLines()
{
    installer_links::SetMessageLineRunner([](CWnd* target, const CString& text, UINT type, const CString& caption,
                                             int option1, int option2, int option3, int& answer) {
        CVantrelDlg* dialog = IsUIThread() ? DialogOf(target) : nullptr;
        if (!dialog || !::IsWindow(dialog->GetSafeHwnd()))
            return false;
        answer = dialog->ShowMessageBox(text, type, caption, option1, option2, option3);
        return true;
    });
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
