#pragma once
// The view mixin of the program's windows: it knows the window it belongs to and holds
// the window's busy state.
#include "CString.h"
#include "Win32Types.h"

class CWnd;
class CMainFrameLink;

class CVantrelView
{
public:
    // Kinds of window, as the busy log line names them.
    enum ViewKind
    {
        kViewTable = 1,
        kViewGraph = 5,
        kViewPage = 9,
        kViewWizardPage = 13,
        kViewDialog = 17,
        kViewTreeTable = 21,
        kViewOther = 22
    };

    CVantrelView() = default;
    virtual ~CVantrelView() = default;
    CVantrelView(const CVantrelView&) = delete;
    CVantrelView& operator=(const CVantrelView&) = delete;

    void SetOwnWnd(CWnd* pWnd);
    // The own window while its handle is still a window, else null.
    CWnd* GetOwnWnd() const;
    virtual CMainFrameLink* GetMainFrame();
    virtual BOOL IsValid() const;
    virtual BOOL IsBusy() const { return m_bBusy; }
    virtual BOOL IsDataBusy() const { return m_bBusy; }
    // Sets the flag; with bLog a start of work is logged with the kind of window.
    virtual void SetBusy(BOOL bBusy, BOOL bLog);

    // Handlers of the messages with which worker threads reach the window; the owners
    // route them here from their message maps. Posted records are freed on every path.
    LRESULT OnPostedMsgBox(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnMessageBarText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetViewClassName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetOwningFrameHwnd(WPARAM wParam, LPARAM lParam);
    LRESULT ForwardToLinkedWindow(WPARAM wParam, LPARAM lParam);
    // The picture of the window (the own one when the handle is not a window) to the
    // clipboard, or with bToFile to the file; FALSE when neither window exists.
    virtual BOOL OnCopyScreen(HWND hWnd, int bToFile, const CString& strFile);

    // The window's context menu at the screen point; the caption bars of dialogs and
    // wizard sheets call it. Nothing in the mixin.
    virtual void OnContextMenu(CWnd*, POINT) {}

    // The linked SQL view and the owner-data list of the window.
    void SetSQLView(CWnd* pWnd);
    CWnd* GetSQLView() const;
    void SetListWnd(CWnd* pWnd);
    CWnd* GetListWnd() const;
    // The list's "connecting" state while a connection is made for it.
    virtual void SetListConnecting(BOOL bConnecting);
    BOOL IsListConnecting() const { return m_bListConnecting; }

    CString m_strName;
    BOOL m_bBusy = FALSE;
    int m_nViewKind = kViewOther;

private:
    CWnd* m_pOwnWnd = nullptr;
    HWND m_hOwnWnd = nullptr;
    HWND m_hSQLView = nullptr;
    HWND m_hListWnd = nullptr;
    BOOL m_bListConnecting = FALSE;
};
