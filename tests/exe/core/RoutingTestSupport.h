#pragma once
// A main application window for the routing tests: registered as the program's main
// window, it handles the frame messages as a frame does and records what it is asked
// to show, on which thread.
#include "AppWndLink.h"
#include "CoreMessages.h"

#include "MessageCore.h"

#include <mutex>
#include <vector>

class TestAppWnd : public CVantrelAppWndLink, public platform::IWindowTarget
{
public:
    struct Shown
    {
        CString text;
        int kind;
        UINT type;
        DWORD thread;
    };

    TestAppWnd();
    ~TestAppWnd() override;

    HWND GetFrameHwnd() const override { return m_hWnd; }
    bool IsFrameReady() const override { return m_bReady && IsValidFrame(); }
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override;
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override;
    void SetStatusBarText(const CString&, int, BOOL) override {}
    void CreateReportWindow(CVantrelQueryDefinition* definition) override;
    LRESULT HandleWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    // Unregisters the handle; the object stays.
    void Destroy();
    std::vector<Shown> ShownTexts() const;
    std::vector<CVantrelQueryDefinition*> OpenedReports() const;

    bool m_bReady = true;
    // The answer ShowMessageBox gives to a question.
    int m_iAnswer = ID_MESSAGE_BAR_YES;

private:
    HWND m_hWnd = nullptr;
    mutable std::mutex m_mutex;
    std::vector<Shown> m_shown;
    std::vector<CVantrelQueryDefinition*> m_reports;
};
