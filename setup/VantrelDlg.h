#pragma once
// The installer's dialog base: a dialog with the view part embedded, a message line for
// the user's texts, refusing OK, Cancel and close while it is busy or its statement runs,
// and "Copy Screen" on its popup menu.
#include "CButton.h"
#include "CDialog.h"
#include "CStatic.h"
#include "CString.h"
#include "VantrelButton.h"
#include "VantrelView.h"

#include <atomic>

class CVantrelDlg : public CDialogEx
{
    DECLARE_DYNAMIC(CVantrelDlg)
public:
    CVantrelDlg(UINT templateId, const CString& system, CWnd* parent, BOOL modeless = FALSE);

    BOOL OnInitDialog() override;
    // Runs after the dialog is initialised; derived dialogs run it first.
    virtual BOOL DoInit();
    void OnOK() override;
    void OnCancel() override;
    void OnClose();
    void OnContextMenu(CWnd* window, CPoint point);

    // The message line: kind 0 an error, 1 information; an empty text clears it.
    void SetError(const CString& text, int kind = 0);
    void ClearMessageBar() { SetError(CString()); }
    CString GetMessageText() const { return m_strMessage; }
    int GetMessageKind() const { return m_iMessageKind; }
    // The text in the message line; a Yes/No type adds the inline "Yes" and "No" buttons
    // and waits, pumping, until one is clicked: IDYES or IDNO (IDNO once the dialog goes).
    // Any other type answers IDOK at once.
    int ShowMessageBox(const CString& text, UINT type, const CString& caption = CString(), int option1 = 0,
                       int option2 = 0, int option3 = 0);
    // The message lines of dialogs, and of the windows inside one, answer the utility
    // object's texts.
    static void RegisterMessageLines();
    // The dialog a window is or belongs to, null for none.
    static CVantrelDlg* DialogOf(CWnd* window);
    // The title with " - " and the system unless the "ExcludeSystemNames" preference is on;
    // an empty text takes the window's own title.
    void SetTitleWithSystem(const CString& text);
    const CString& GetSystemName() const { return m_strSystemName; }
    // Set by the dialog's data manager while its statement runs.
    void SetStatementRunning(BOOL running) { m_bStatementRunning = running; }
    BOOL IsClosing() const { return m_bClosing; }

    CVantrelView m_view;

    static constexpr int kMessageLineId = 2495;
    static constexpr UINT kYesId = 2496;
    static constexpr UINT kNoId = 2497;
    static constexpr const char* kInUse = "Interface already in use.";

protected:
    friend class CVantrelButton;
    LRESULT OnPostedMsgBoxMsg(WPARAM wParam, LPARAM lParam) { return m_view.OnPostedMsgBox(wParam, lParam); }
    LRESULT OnProgressMsg(WPARAM wParam, LPARAM lParam) { return m_view.OnProgress(wParam, lParam); }
    LRESULT OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam) { return m_view.OnMessageBarText(wParam, lParam); }
    void OnCopyScreenCommand() { m_view.OnCopyScreen(nullptr, FALSE, CString()); }
    // The inline buttons: hide both and record the answer.
    virtual void OnYes();
    virtual void OnNo();
    void ShowYesNo(BOOL show);
    // FALSE, with "Interface already in use." in the message line, while busy.
    BOOL CanClose();
    void Close(int result, const char* step);

    CString m_strSystemName;
    BOOL m_bModeless = FALSE;
    std::atomic<BOOL> m_bStatementRunning{FALSE};
    BOOL m_bClosing = FALSE;
    CString m_strMessage;
    int m_iMessageKind = 0;
    CStatic m_messageLine;
    CVantrelButton m_yes;
    CVantrelButton m_no;
    int m_iYesNoAnswer = 0;

    DECLARE_MESSAGE_MAP()
};
