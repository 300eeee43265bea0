#pragma once
// A main window and owner windows for the data manager's tests: the main window
// answers the connection gate with the simulated host's user and password, the owner
// windows record what the managers post and send them.
#include "AppWndLink.h"
#include "MessageCore.h"
#include "SqlMessages.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class SqlTestAppWnd : public CVantrelAppWndLink, public platform::IWindowTarget
{
public:
    SqlTestAppWnd(const CString& user, const CString& password);
    ~SqlTestAppWnd() override;

    HWND GetWindowHandle() const override { return m_hWnd; }
    int ShowMessageBox(HWND, const CString& text, UINT, const CString&, int, int, BOOL) override;
    int SetError(const CString& text, int, int, UINT, BOOL, BOOL) override;
    void SetStatusBarText(const CString&, int, BOOL) override {}
    void CreateReportWindow(CVantrelQueryDefinition*) override {}
    BOOL IsConnectionAvailable(HWND frame, HWND notify, CString system, CString& userId, CString& password,
                               BOOL needPassword, BOOL clearCanceled, int statusTag) override;
    ConnectionInfoPtr GetConnectionInfo(const CString& system) override;
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<CString> Texts() const;
    std::atomic<int> m_iGateCalls{0};
    std::atomic<bool> m_bRefuse{false};

private:
    HWND m_hWnd = nullptr;
    ConnectionInfoPtr m_info;
    mutable std::mutex m_mutex;
    std::vector<CString> m_texts;
};

class SqlOwnerWindow : public platform::IWindowTarget, public IVantrelWindow
{
public:
    explicit SqlOwnerWindow(WindowKind kind = WindowKind::Other);
    ~SqlOwnerWindow() override;

    HWND GetWindowHandle() const override { return m_hWnd; }
    WindowKind GetWindowKind() const override { return m_kind; }
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    // Finished messages (32914) received so far, with their lParam.
    std::vector<LPARAM> Finished() const;
    std::vector<CSQLErrorRecord> ErrorPositions() const;
    int Count(UINT message) const;
    // Pumps until the count of finished messages reaches n or the time is up.
    bool WaitForFinished(size_t n, int milliseconds);

private:
    HWND m_hWnd = nullptr;
    WindowKind m_kind;
    mutable std::mutex m_mutex;
    std::vector<LPARAM> m_finished;
    std::vector<CSQLErrorRecord> m_positions;
    std::vector<UINT> m_messages;
};

// Pumps the user-interface thread for the time given.
void PumpFor(int milliseconds);
