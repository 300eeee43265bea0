#pragma once
// Fixtures of the frame tests: the program's resource library, an application object
// for the profile, a main frame and a child frame with a view of each test's making,
// an injected desktop and a workstation watcher with fixed readings.
#include "CView.h"
#include "ChildFrameView.h"
#include "FramesIds.h"
#include "MainFrm.h"
#include "ProcessWatcherLink.h"
#include "PumpUntil.h"
#include "Screen.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelView.h"
#include "VirtualDataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class CMFCTabCtrl;
// The labels of the control's tabs, in tab order.
std::vector<CString> TabLabels(const CMFCTabCtrl& tabs);
// Children of the frame with those titles, each with a TestView.
std::vector<class TestChildFrame*> OpenChildren(CMainFrame& frame, std::initializer_list<const char*> titles);

class TestMainFrame : public CMainFrame
{
public:
    explicit TestMainFrame(int kind) : CMainFrame(kind, false) { m_bMessagesEnabled = true; }
    CMDIChildWnd* CreateReportWindow(CVantrelQueryDefinition* definition) override;
    LRESULT OnToolbarContextMenu(WPARAM wParam, LPARAM lParam) override
    {
        ++m_nToolbarMenuAsked;
        return m_bRefusePaneMenu ? 0 : CMainFrame::OnToolbarContextMenu(wParam, lParam);
    }
    std::function<void(CVantrelQueryDefinition*)> m_onReport;
    // Reports open real windows through the frame's own creation.
    bool m_bOpenReportWindows = false;
    bool m_bRefusePaneMenu = false;
    int m_nToolbarMenuAsked = 0;
};

// A frame that counts the relayout requests it receives and keeps every text it shows.
class CountingFrame : public TestMainFrame
{
public:
    CountingFrame() : TestMainFrame(0) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VANTREL_END_BATCHED_REDRAW)
            ++m_nRelayouts;
        return TestMainFrame::WindowProc(message, wParam, lParam);
    }
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override
    {
        m_vecTexts.push_back(text);
        return TestMainFrame::SetError(text, kind, value, type, wait, cursor);
    }
    int m_nRelayouts = 0;
    std::vector<CString> m_vecTexts;
};

// A data manager whose running and busy flags the test sets.
class TestDataManager : public CVirtualDataManager
{
public:
    TestDataManager() : CVirtualDataManager(nullptr, 0) {}
    void SetRunning(bool running) { m_bRunning = running; }
    void CancelSQL(BOOL cancel) override { m_bCancelRequested = cancel != FALSE; }
};

class TestView : public CView, public CVantrelView, public IChildFrameView
{
    DECLARE_DYNCREATE(TestView)
public:
    CVirtualDataManager* GetCloseDataManager(CWnd*& target) override
    {
        target = this;
        return m_pManager;
    }
    const char* GetPreviewPreference() const override { return "IncludeTables"; }
    void OnTreeIndentChanged() override { ++m_nTreeIndentChanges; }
    void SetHeadingType(int kind) override { m_nHeadingType = kind; }
    void ShowViewContextMenu(CWnd*, int x, int y) override { m_vecContextMenus.emplace_back(x, y); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CVirtualDataManager* m_pManager = nullptr;
    std::vector<UINT> m_vecPosted;
    int m_nTreeIndentChanges = 0;
    int m_nHeadingType = -1;
    std::vector<CPoint> m_vecContextMenus;
};

class TestChildFrame : public CVantrelMDIChildWndEx
{
public:
    WindowKind GetWindowKind() const override { return WindowKind::ChildWnd; }
    BOOL Reconnect(CString) override { return TRUE; }
    BOOL OwnsView(CView*) override { return TRUE; }
    void SetTreeIndent(int pixels) override
    {
        m_vecTreeIndents.push_back(pixels);
        CVantrelMDIChildWndEx::SetTreeIndent(pixels);
    }
    void ApplyTitleFormat() override { ++m_nTitleFormats; }
    // A child of the frame with a TestView (or a view of the class) as its active view.
    static TestChildFrame* Open(CMainFrame& frame, const char* title, bool withView = true,
                                const CRuntimeClass* viewClass = nullptr);
    TestView* GetTestView() { return dynamic_cast<TestView*>(GetActiveView()); }
    std::vector<int> m_vecTreeIndents;
    int m_nTitleFormats = 0;
};

class FakeWatcher : public IProcessWatcher
{
public:
    void GetPCStatusColor(COLORREF& color, int& size) override { color = 0, size = 0; }
    void GetHostStatusColor(const CString&, COLORREF& color, int& size) override { color = 0, size = 0; }
    CCriticalSection* GetLock() override { return &m_lock; }
    double SampleProcessor() override;
    double SampleMemory() override { return m_memory; }
    double SampleDisk() override { return m_disk; }
    double GetLastProcessor() const override { return m_processor; }
    double GetMemoryLoad() const override { return m_memory; }
    double GetCommitPercent() const override { return m_memory; }
    double GetDiskActive() const override { return m_disk; }
    double GetDiskReadMs() const override { return 0; }
    double GetDiskWriteMs() const override { return 0; }
    double GetDiskQueue() const override { return 0; }
    CString GetUserDetail() override { return "user1 95%"; }
    long GetLastRspTime(const CString&) override { return 0; }
    BOOL IsCaptureMode() const override { return m_bCapture; }

    BOOL m_bCapture = FALSE;
    double m_processor = 0;
    double m_memory = 10;
    double m_disk = 10;
    // The frame's notice as each sample began: what the samples before it logged.
    std::vector<CString> m_vecNoticeAtSample;
    CMainFrame* m_pFrame = nullptr;
    CCriticalSection m_lock;
};

class FakeDesktop : public platform::IScreenService
{
public:
    RECT Desktop() override { return m_desktop; }
    RECT WorkArea() override { return m_desktop; }
    std::vector<platform::MonitorInfo> Monitors() override { return {{m_desktop, m_desktop, true}}; }
    int LogicalDpiX() override { return 96; }
    int LogicalDpiY() override { return 96; }
    RECT m_desktop{0, 0, 2000, 1000};
};

struct FrameTest : ::testing::Test
{
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // A shown frame of the kind, 1000 × 700.
    std::unique_ptr<TestMainFrame> MakeFrame(int kind);
    static CRect ClientRectOf(CWnd& window, CWnd& parent);
};
