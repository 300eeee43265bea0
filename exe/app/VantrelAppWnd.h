#pragma once
// The workbench's main window: for now its host sign-on and the program-wide caches that
// the connection code of every subsystem reads (one connection record per system and the
// host CCSID of each system), and the host connection checks. Its message bar keeps the
// texts it was asked to show.
#include "AppWndLink.h"
#include "MessageCore.h"

#include <functional>
#include <mutex>
#include <vector>

// Progress of a connection check to the notify window: wParam 1 begins, 0 ends; lParam
// the caller's status tag.
constexpr UINT WM_VANTREL_CONNECTING = WM_APP + 0x7D; // 32893

class CVantrelAppWnd : public CVantrelAppWndLink, public platform::IWindowTarget
{
public:
    CVantrelAppWnd();
    ~CVantrelAppWnd() override;
    CVantrelAppWnd(const CVantrelAppWnd&) = delete;
    CVantrelAppWnd& operator=(const CVantrelAppWnd&) = delete;

    BOOL CreateNewConnection(SignonParms* parms) override;
    ConnectionInfoPtr GetConnectionInfo(const CString& system) override;
    int GetCCSID(const CString& system) override;
    void SetCCSID(const CString& system, int ccsid) override;
    // Closes the record's sign-on thread handle and forgets the record; holders keep theirs.
    static void RemoveConnectionInfo(const CString& system);
    void ForgetConnectionInfo(const CString& system) override { RemoveConnectionInfo(system); }
    // Forgets every record and CCSID (at exit).
    static void RemoveAllConnectionInfo();

    // The one gate to a host: TRUE with user and password set when a signed-on
    // connection exists or was made. Any thread; waits pump on the user-interface thread.
    BOOL IsConnectionAvailable(HWND frame, HWND notify, CString system, CString& userId, CString& password,
                               BOOL needPassword, BOOL clearCanceled, int statusTag) override;
    // The gate for a window of the user-interface thread, with its frame as the frame.
    BOOL CheckConnectionForWindow(IVantrelWindow* window, const CString& system, CString& userId, CString& password,
                                  BOOL needPassword, BOOL clearCanceled, int statusTag) override;
    BOOL CheckConnection(const CString& system);

    // The file-transfer test of a system (any thread; quiet calls show nothing): the
    // record with its transfer session connected for the method, else null with the
    // error (70000 disabled, 70001 sign-on cancelled, 70002 blank password, 70003 no
    // system, else the WinINet or Windows error) and the reason appended to details.
    using CVantrelAppWndLink::IsFTPConnectionAvailable;
    ConnectionInfoPtr IsFTPConnectionAvailable(const CString& system, BOOL anonymous, DWORD* error, CString& details,
                                               int method, BOOL quiet, BOOL partition) override;
    // Worker of the sign-on: 0 when the request's system object is set, else 1.
    static UINT RunCreateNewConnectionProc(LPVOID parameter);

    // The text last given to the window's error line.
    CString GetErrorText() const;
    void SetErrorText(const CString& text);

    HWND GetWindowHandle() const override { return m_hWnd; }
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override;
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    void SetStatusBarText(const CString& text, int pane, BOOL redraw) override;
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition* definition) override;
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    // The texts the message bar showed, oldest first.
    std::vector<CString> GetMessageBarTexts() const;
    void ClearMessageBarTexts();

private:
    enum class PostSignon
    {
        Ok,
        VerifyFailed,
        StatusFailed,
    };
    // The record's user and password, under the records' lock.
    static void ReadSignon(const ConnectionInfo& info, CString& user, CString& password);
    static void WriteSignon(ConnectionInfo& info, const CString& user, const CString& password);
    void ShowErrorDialog(const CString& system, const CString& message, const CString& details);
    PostSignon CheckSignedOnSystem(FKLHANDLE system, FKLHANDLE messages, const CString& prefix, CString& user);
    void ShowText(const CString& text);

    HWND m_hWnd = nullptr;
    mutable std::mutex m_textLock;
    std::vector<CString> m_vecMessageBarTexts;
    CString m_strErrorText;
};
