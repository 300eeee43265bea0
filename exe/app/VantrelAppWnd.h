#pragma once
// The main application window, as far as its host connection checks need it. The
// window's own class grows with the sign-on and the window's other work.
#include "AppWndLink.h"
#include "MessageCore.h"

#include <map>
#include <mutex>

// Progress of a connection check to the notify window: wParam 1 begins, 0 ends; lParam
// the caller's status tag.
constexpr UINT WM_VANTREL_CONNECTING = WM_APP + 0x7D; // 32893

class CVantrelAppWnd : public CVantrelAppWndLink
{
public:
    // The one gate to a host: TRUE with user and password set when a signed-on
    // connection exists or was made. Any thread; waits pump on the user-interface thread.
    BOOL IsConnectionAvailable(HWND frame, HWND notify, CString system, CString& userId, CString& password,
                               BOOL needPassword, BOOL clearCanceled, int statusTag) override;
    // The gate for a window of the user-interface thread, with its frame as the frame.
    BOOL CheckConnectionForWindow(IVantrelWindow* window, const CString& system, CString& userId, CString& password,
                                  BOOL needPassword, BOOL clearCanceled, int statusTag);
    BOOL CheckConnection(const CString& system);
    // Created on first use, by the lower-cased name.
    ConnectionInfoPtr GetConnectionInfo(const CString& system) override;

    // The text last given to the window's error line.
    CString GetErrorText() const;
    void SetErrorText(const CString& text);

    // Worker of the sign-on: 0 when the request's system object is set, else 1.
    static UINT RunCreateNewConnectionProc(LPVOID parameter);

private:
    mutable std::mutex m_mutex;
    std::map<CString, ConnectionInfoPtr> m_mapConnections;
    CString m_strErrorText;
};
