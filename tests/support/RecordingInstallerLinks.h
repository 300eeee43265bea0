#pragma once
// Test doubles of what the installer's base classes ask of the windows above them: a main
// window over a test window that records its message-bar texts.
#include "InstallerLinks.h"
#include "TestWindow.h"

#include <mutex>
#include <utility>
#include <vector>

class RecordingInstallMainWindow : public IInstallMainWindow
{
public:
    explicit RecordingInstallMainWindow(HWND hWnd) : m_hWnd(hWnd) { installer_links::SetMainWindow(this); }
    ~RecordingInstallMainWindow() override { installer_links::SetMainWindow(nullptr); }
    RecordingInstallMainWindow(const RecordingInstallMainWindow&) = delete;
    RecordingInstallMainWindow& operator=(const RecordingInstallMainWindow&) = delete;

    HWND GetSafeHwnd() const override { return m_hWnd; }
    void SetError(const CString& text, int kind) override
    {
        std::lock_guard lock(m_mutex);
        m_errors.emplace_back(text, kind);
    }
    BOOL IsBusy() const override { return m_bBusy; }

    std::vector<std::pair<CString, int>> Errors() const
    {
        std::lock_guard lock(m_mutex);
        return m_errors;
    }
    BOOL m_bBusy = FALSE;

private:
    HWND m_hWnd;
    mutable std::mutex m_mutex;
    std::vector<std::pair<CString, int>> m_errors;
};
