// The frame panes (made on demand, shown and hidden, find next and previous, the pane
// height and style on the target pane's group) and full-screen mode of a real frame.
#include "FramePaneIds.h"
#include "FramesResourceIds.h"
#include "FrameSettings.h"
#include "FrameTestSupport.h"
#include "FindPaneSearch.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"

#include "CCmdUI.h"
#include "CEdit.h"
#include "CTabbedPane.h"
#include "MessageRouting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>

namespace
{
constexpr UINT kPanesTestFilterId = 0xE710;
constexpr UINT kPanesTestFindId = 0xE712;
constexpr UINT kPanesTestJobsId = 0xE714;
constexpr UINT kPanesTestAltId = 0xE716;

class PanesTestFindPane : public CVantrelPane, public IFindPaneSearch
{
public:
    void Search(BOOL bForward, int, int, int) override { m_vecSearches.push_back(bForward != FALSE); }
    std::vector<bool> m_vecSearches;
};

// A frame that makes its panes as the program's frames do: the first one docked at the
// top, the others tabs of its group; every text it shows is kept.
class PanesTestFrame : public TestMainFrame
{
public:
    explicit PanesTestFrame(int kind) : TestMainFrame(kind) {}
    void ArrangePanes() override
    {
        ++m_nArranged;
        if (!m_bMakePanes || !GetSafeHwnd())
            return;
        EnableDocking(CBRS_ALIGN_ANY);
        if (m_iFrameKind == 1 && !m_pFilter)
            m_pFilter = Make(new CVantrelPane, "Filter", kPanesTestFilterId);
        // Both kinds make their find pane; a viewer shows it only when FindPane3 is 1.
        if (!m_findPane.Get())
        {
            m_pFind = new PanesTestFindPane;
            m_findPane.Set(Make(m_pFind, "Find", kPanesTestFindId));
            if (m_pFind->GetSafeHwnd())
            {
                CEdit* text = new CEdit;
                text->SetDeleteWithWindow(true);
                text->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(4, 30, 200, 50), m_pFind, IDC_FIND_PANE_TEXT);
                m_pText = text;
            }
        }
        if (!m_activeJobsPane.Get() && m_iFrameKind == 1 && CVantrelPreferences::GetInt("WRKACTJOBPane", 0) != 0)
            m_activeJobsPane.Set(Make(new CVantrelPane, "Active Jobs", kPanesTestJobsId));
        if (!m_altViewsPane.Get() && m_iFrameKind == 0)
        {
            m_altViewsPane.Set(Make(new CVantrelPane, "Alternate Views", kPanesTestAltId));
            if (m_pFind && CVantrelPreferences::GetInt("FindPane3", 0) != 1)
                ShowPane(m_pFind, FALSE, FALSE, FALSE);
        }
    }
    CVantrelPane* GetFilterPane() override { return m_pFilter; }
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override
    {
        m_vecTexts.push_back(text);
        return TestMainFrame::SetError(text, kind, value, type, wait, cursor);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            m_vecCommands.push_back(LOWORD(wParam));
        return TestMainFrame::WindowProc(message, wParam, lParam);
    }
    CTabbedPane* Group() { return m_pFirst ? m_pFirst->GetParentTabbedPane() : nullptr; }

    bool m_bMakePanes = true;
    int m_nArranged = 0;
    CVantrelPane* m_pFilter = nullptr;
    PanesTestFindPane* m_pFind = nullptr;
    CWnd* m_pText = nullptr;
    std::vector<CString> m_vecTexts;
    std::vector<UINT> m_vecCommands;

private:
    CVantrelPane* Make(CVantrelPane* pane, const char* caption, UINT id)
    {
        pane->SetDeleteWithWindow(true);
        if (!pane->Create(caption, this, CRect(0, 0, 400, 150), TRUE, id, WS_CHILD | WS_VISIBLE | CBRS_TOP))
        {
            delete pane;
            return nullptr;
        }
        pane->EnableDocking(CBRS_ALIGN_ANY);
        if (!m_pFirst)
        {
            DockPane(pane);
            m_pFirst = pane;
        }
        else
            pane->AttachToTabWnd(m_pFirst, DM_SHOW, TRUE);
        return pane;
    }
    CVantrelPane* m_pFirst = nullptr;
};

class PanesTestDesktop : public FakeDesktop
{
public:
    int LogicalDpiX() override { return m_dpi; }
    int LogicalDpiY() override { return m_dpi; }
    int m_dpi = 96;
};

CString PanesTestText(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

struct FramePanesTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        FrameSettings() = CFrameSettings();
        platform::SetScreenService(&desktop);
        // The stored preferences outlive a test: each starts from the defaults.
        for (const char* name : {"WRKACTJOBPane", "AutoHide", "FindPane3"})
            CVantrelPreferences::SetInt(name, 0, TRUE);
        CVantrelPreferences::SetInt("MinPaneHeight", 200, TRUE);
    }
    void TearDown() override
    {
        if (frame && frame->GetSafeHwnd())
            frame->DestroyWindow();
        frame.reset();
        FrameSettings() = CFrameSettings();
        FrameTest::TearDown();
    }
    PanesTestFrame& Make(int kind)
    {
        frame = std::make_unique<PanesTestFrame>(kind);
        EXPECT_TRUE(frame->LoadFrame(kind == 1 ? IDR_MAINFRAME : IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        frame->ShowWindow(SW_SHOW);
        frame->MoveWindow(0, 0, 1000, 700);
        QCoreApplication::processEvents();
        // As the frame's restored position does once it is shown.
        frame->ArrangePanes();
        frame->RecalcLayout();
        return *frame;
    }
    void Command(UINT id)
    {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        QCoreApplication::processEvents();
    }
    static int HeightOf(CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(rect);
        return rect.Height();
    }

    PanesTestDesktop desktop;
    std::unique_ptr<PanesTestFrame> frame;
};
} // namespace

TEST_F(FramePanesTest, DefaultPaneHeightIsScaledAdjustedAndGivenToTheWholeGroup)
{
    const struct
    {
        int height;
        bool msgBars;
        bool captions;
        int jobsPane;
        int autoHide;
        int dpi;
        int stored;
        int row;
    } cases[] = {
        {200, true, true, 1, 1, 144, 200, 375},  // (200 + 30 + 20) × 1.5
        {200, false, false, 1, 1, 144, 200, 285}, // (200 + 30 − 20 − 20) × 1.5
        {160, true, true, 1, 0, 96, 160, 190},   // 160 + 10 + 20
        {250, true, false, 0, 0, 96, 250, 240},  // 250 − 10 + 20 − 20
        {-50, true, true, 0, 0, 96, 200, 210},   // a hand-edited height is the default
        {100000, true, true, 0, 0, 96, 200, 210},
    };
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetInt("WRKACTJOBPane", c.jobsPane, TRUE);
        CVantrelPreferences::SetInt("AutoHide", c.autoHide, TRUE);
        desktop.m_dpi = c.dpi;
        PanesTestFrame& panes = Make(1);
        ASSERT_TRUE(panes.Group()) << c.height;
        FrameSettings().bPaneMsgBar = c.msgBars;
        FrameSettings().bGrippers = c.captions;
        panes.m_vecTexts.clear();
        panes.SetMinPaneHeight(c.height, TRUE);
        QCoreApplication::processEvents();
        EXPECT_EQ(HeightOf(*panes.Group()), c.row) << c.height << " at " << c.dpi;
        EXPECT_EQ(panes.m_pFilter->GetDefaultHeight(), c.row);
        EXPECT_EQ(CVantrelPreferences::GetInt("MinPaneHeight", 0), c.stored);
        ASSERT_FALSE(panes.m_vecTexts.empty());
        EXPECT_EQ(panes.m_vecTexts.back(), PanesTestText("Default pane height set to %d", c.stored));
        panes.DestroyWindow();
    }

    // The current height chosen again, not forced: nothing, not even the confirmation.
    PanesTestFrame& panes = Make(1);
    panes.SetMinPaneHeight(200, TRUE);
    panes.m_vecTexts.clear();
    panes.SetMinPaneHeight(200, FALSE);
    EXPECT_TRUE(panes.m_vecTexts.empty());
    CCmdUI item;
    panes.OnUpdateMinPaneHeight(&item, 200);
    EXPECT_TRUE(item.m_bEnabled);
    EXPECT_EQ(item.m_nCheck, 1);
    panes.OnUpdateMinPaneHeight(&item, 210);
    EXPECT_EQ(item.m_nCheck, 0);
}

TEST_F(FramePanesTest, WithoutItsTargetPaneTheHeightAndStyleAreRefusedButTheHeightIsKept)
{
    auto viewer = std::make_unique<PanesTestFrame>(0);
    viewer->m_bMakePanes = false;
    ASSERT_TRUE(viewer->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
    viewer->ShowWindow(SW_SHOW);
    ASSERT_EQ(viewer->m_findPane.Get(), nullptr);
    viewer->SetMinPaneHeight(220, TRUE);
    ASSERT_FALSE(viewer->m_vecTexts.empty());
    EXPECT_EQ(viewer->m_vecTexts.back(), "Find pane must be created first before using this option");
    EXPECT_EQ(CVantrelPreferences::GetInt("MinPaneHeight", 0), 220);
    viewer->ApplyPaneStyle(TRUE, FALSE, FALSE);
    EXPECT_EQ(viewer->m_vecTexts.back(), "Find pane must be created first before using this option");

    // Find next and previous do nothing without a find pane, and their items are off;
    // the frame asked for its panes and got none.
    const int arranged = viewer->m_nArranged;
    viewer->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FRAME_FIND_NEXT, 0), 0);
    EXPECT_EQ(viewer->m_nArranged, arranged);
    EXPECT_EQ(viewer->m_findPane.Get(), nullptr);
    CCmdUI item;
    item.m_nID = ID_FRAME_FIND_NEXT;
    EXPECT_TRUE(item.DoUpdate(viewer.get(), TRUE));
    EXPECT_FALSE(item.m_bEnabled);
    viewer->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FRAME_VIEW_FIND, 0), 0);
    EXPECT_EQ(viewer->m_nArranged, arranged + 1);
    EXPECT_EQ(CVantrelPreferences::GetInt("FindPane3", -1), 0);
    viewer->DestroyWindow();

    // The application window's target is its filter pane.
    auto application = std::make_unique<PanesTestFrame>(1);
    application->m_bMakePanes = false;
    ASSERT_TRUE(application->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
    application->SetMinPaneHeight(230, TRUE);
    ASSERT_FALSE(application->m_vecTexts.empty());
    EXPECT_EQ(application->m_vecTexts.back(), "Filter pane must be created first before using this option");
    application->DestroyWindow();
}

TEST_F(FramePanesTest, FindCommandTogglesTheViewersPaneButAlwaysShowsTheApplicationWindows)
{
    CVantrelPreferences::SetInt("FindPane3", 0, TRUE);
    PanesTestFrame& viewer = Make(0);
    PanesTestFindPane* find = viewer.m_pFind;
    ASSERT_TRUE(find && viewer.m_findPane.Get() == find);
    ASSERT_FALSE(find->IsPaneShown());
    // Twice: shown with the focus in its text box, then hidden again.
    Command(ID_FRAME_VIEW_FIND);
    EXPECT_TRUE(find->IsPaneShown());
    EXPECT_EQ(QApplication::focusWidget(), viewer.m_pText->GetWidget());
    Command(ID_FRAME_VIEW_FIND);
    EXPECT_FALSE(find->IsPaneShown());

    // Find next shows the hidden pane first; both search from the current position.
    Command(ID_FRAME_FIND_NEXT);
    EXPECT_TRUE(find->IsPaneShown());
    Command(ID_FRAME_FIND_PREVIOUS);
    EXPECT_EQ(find->m_vecSearches, (std::vector<bool>{true, false}));
    CCmdUI item;
    item.m_nID = ID_FRAME_FIND_PREVIOUS;
    EXPECT_TRUE(item.DoUpdate(&viewer, TRUE));
    EXPECT_TRUE(item.m_bEnabled);

    // The alternate views pane is never made on demand; a command shows or hides it.
    CVantrelPane* alt = viewer.m_altViewsPane.Get();
    ASSERT_NE(alt, nullptr);
    const BOOL shown = alt->IsPaneShown();
    Command(ID_FRAME_ALT_VIEWS);
    EXPECT_NE(alt->IsPaneShown(), shown);
    viewer.DestroyWindow();

    PanesTestFrame& application = Make(1);
    ASSERT_TRUE(application.m_pFind);
    for (int i = 0; i < 2; ++i)
    {
        Command(ID_FRAME_VIEW_FIND);
        EXPECT_TRUE(application.m_pFind->IsPaneShown()) << i;
    }
    // The active-jobs pane is made on demand too, WRKACTJOBPane set only meanwhile.
    CVantrelPreferences::SetInt("WRKACTJOBPane", 0, TRUE);
    EXPECT_EQ(application.m_activeJobsPane.Get(), nullptr);
    Command(ID_FRAME_VIEW_WRKACTJOB);
    ASSERT_NE(application.m_activeJobsPane.Get(), nullptr);
    EXPECT_TRUE(application.m_activeJobsPane.Get()->IsPaneShown());
    EXPECT_EQ(CVantrelPreferences::GetInt("WRKACTJOBPane", -1), 0);
    EXPECT_EQ(application.GetIconPane(IDI_PANE_ACTIVE_JOBS), application.m_activeJobsPane.Get());
}

TEST_F(FramePanesTest, PaneStyleTurnsCaptionsFloatingAndTheMessageBarOffset)
{
    PanesTestFrame& panes = Make(1);
    CTabbedPane* group = panes.Group();
    ASSERT_TRUE(group);
    CFrameSettings& global = FrameSettings();

    global.bGrippers = false;
    panes.ApplyPaneStyle(TRUE, FALSE, FALSE);
    EXPECT_FALSE(group->HasGripper());
    global.bGrippers = true;
    panes.ApplyPaneStyle(TRUE, FALSE, FALSE);
    EXPECT_TRUE(group->HasGripper());

    global.bFloat = true;
    panes.ApplyPaneStyle(FALSE, TRUE, FALSE);
    EXPECT_TRUE(GetPaneControlBarStyle(*group) & kPaneStyleFloat);
    EXPECT_TRUE(GetPaneControlBarStyle(*panes.m_pFilter) & kPaneStyleFloat);
    global.bFloat = false;
    panes.ApplyPaneStyle(FALSE, TRUE, FALSE);
    EXPECT_FALSE(GetPaneControlBarStyle(*group) & kPaneStyleFloat);
    EXPECT_FALSE(GetPaneControlBarStyle(*panes.m_pFilter) & kPaneStyleFloat);

    // Message bars off turn 16 into -16, on again -16 into 16; the find pane's box moves.
    CRect before;
    panes.m_pText->GetWindowRect(before);
    global.bPaneMsgBar = false;
    panes.ApplyPaneStyle(FALSE, FALSE, TRUE);
    EXPECT_EQ(global.nPaneMsgBarOffset, -16);
    CRect after;
    panes.m_pText->GetWindowRect(after);
    EXPECT_EQ(after.top, before.top - 16);
    global.bPaneMsgBar = true;
    panes.ApplyPaneStyle(FALSE, FALSE, TRUE);
    EXPECT_EQ(global.nPaneMsgBarOffset, 16);
}

namespace
{
constexpr const char* kFullScreenTestReady =
    "Ready.  Full screen mode activated - Press F11 or toolbar button to restore the previous state.";

struct FullScreenFrameTest : FramePanesTest
{
    void SetUp() override
    {
        FramePanesTest::SetUp();
        // The stored preferences outlive a test: each starts from the defaults.
        for (const char* name : {"ResizeShowMenu", "ResizeShowToolbar", "ResizeAutoHidePanes"})
            CVantrelPreferences::SetInt(name, 1, TRUE);
    }
    // An application window with two panes docked at the top, the second folded by the
    // user before full screen.
    void Open()
    {
        desktop.m_desktop = RECT{0, 0, 1600, 900};
        frame = std::make_unique<PanesTestFrame>(1);
        frame->m_bMakePanes = false;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
        frame->ShowWindow(SW_SHOW);
        frame->MoveWindow(100, 50, 1000, 700);
        QCoreApplication::processEvents();
        for (CVantrelPane* pane : {&docked, &folded})
        {
            ASSERT_TRUE(pane->Create("Pane", frame.get(), CRect(0, 0, 400, 120), TRUE,
                                     pane == &docked ? kPanesTestFindId : kPanesTestJobsId,
                                     WS_CHILD | WS_VISIBLE | CBRS_TOP));
            pane->EnableDocking(CBRS_ALIGN_TOP);
            frame->DockPane(pane);
        }
        folded.SetAutoHideMode(TRUE, 0);
        ASSERT_TRUE(folded.IsAutoHideMode());
        frame->RecalcLayout();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (frame && frame->GetSafeHwnd())
            frame->DestroyWindow();
        frame.reset();
        FramePanesTest::TearDown();
    }
    // Pumps until the frame's client area covers the work area, or five seconds.
    bool WaitForCover()
    {
        QElapsedTimer timer;
        timer.start();
        while (ClientAreaOnScreen() != CRect(0, 0, 1600, 900) && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return ClientAreaOnScreen() == CRect(0, 0, 1600, 900);
    }
    CRect ClientAreaOnScreen()
    {
        CRect client = frame->GetClientAreaRect();
        frame->ClientToScreen(client);
        return client;
    }
    CRect WindowRect()
    {
        CRect rect;
        frame->GetWindowRect(rect);
        return rect;
    }
    CVantrelPane docked;
    CVantrelPane folded;
};
} // namespace

TEST_F(FullScreenFrameTest, ClientAreaCoversTheWorkAreaAndLeavingDocksOnlyThePanesItFolded)
{
    Open();
    const CRect before = WindowRect();
    frame->ShowFullScreen();
    ASSERT_TRUE(frame->m_FullScreenMgrEx.IsFullScreen());
    // The menu bar it keeps shown stays on screen at the work area's top; the client area
    // below it reaches the work area's sides and bottom.
    const auto covered = [&]
    {
        CRect bar;
        frame->GetMenuBar().GetWindowRect(bar);
        const CRect client = ClientAreaOnScreen();
        return bar.top == 0 && client.left == 0 && client.right == 1600 && client.bottom == 900;
    };
    QElapsedTimer waited;
    waited.start();
    while (!covered() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(covered()) << ClientAreaOnScreen().top;
    // The rectangle is larger than the work area and is not clamped to it.
    const CRect full = frame->m_FullScreenMgrEx.m_rectFullScreenWindow;
    EXPECT_GT(full.Height(), 900);
    EXPECT_EQ(WindowRect(), full);
    MINMAXINFO info{};
    frame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMaxTrackSize.x, full.Width());
    EXPECT_EQ(info.ptMaxTrackSize.y, full.Height());
    EXPECT_TRUE(docked.IsAutoHideMode());
    EXPECT_TRUE(frame->m_FullScreenMgrEx.m_bPanesAutoHidden);
    EXPECT_TRUE(frame->GetMenuBar().IsWindowVisible());
    EXPECT_TRUE(frame->GetToolBar().IsWindowVisible());
    EXPECT_TRUE(frame->GetMsgBar().IsWindowVisible());
    EXPECT_EQ(frame->GetMsgBar().GetMessageText(), kFullScreenTestReady);

    frame->ShowFullScreen();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->m_FullScreenMgrEx.IsFullScreen());
    EXPECT_EQ(WindowRect(), before);
    EXPECT_FALSE(docked.IsAutoHideMode());
    EXPECT_TRUE(folded.IsAutoHideMode()) << "folded by the user, it stays folded";
    EXPECT_FALSE(frame->m_FullScreenMgrEx.m_bPanesAutoHidden);
    EXPECT_TRUE(frame->GetStatusBar().IsWindowVisible());
    EXPECT_TRUE(frame->GetToolBar().IsWindowVisible());
    EXPECT_EQ(std::count(frame->m_vecCommands.begin(), frame->m_vecCommands.end(), ID_FRAME_STATUS_BAR), 0);
}

TEST_F(FullScreenFrameTest, HiddenToolbarsComeBackWithOneToolbarCommandAndTheMenuBarWithThem)
{
    CVantrelPreferences::SetInt("ResizeShowToolbar", 0, TRUE);
    CVantrelPreferences::SetInt("ResizeShowMenu", 0, TRUE);
    CVantrelPreferences::SetInt("ResizeAutoHidePanes", 0, TRUE);
    Open();
    frame->ShowFullScreen();
    ASSERT_TRUE(frame->m_FullScreenMgrEx.IsFullScreen());
    WaitForCover();
    EXPECT_EQ(ClientAreaOnScreen(), CRect(0, 0, 1600, 900));
    EXPECT_FALSE(frame->GetToolBar().IsWindowVisible());
    EXPECT_FALSE(frame->GetMenuBar().IsWindowVisible());
    EXPECT_FALSE(docked.IsAutoHideMode()) << "ResizeAutoHidePanes 0 leaves the panes";

    frame->m_vecCommands.clear();
    frame->ShowFullScreen();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->m_vecCommands, (std::vector<UINT>{ID_FRAME_TOOLBAR}));
    EXPECT_TRUE(frame->GetToolBar().IsWindowVisible());
    EXPECT_TRUE(frame->GetMenuBar().IsWindowVisible());
    EXPECT_TRUE(frame->GetStatusBar().IsWindowVisible());
}

TEST_F(FullScreenFrameTest, ActiveChildWithoutAViewKeepsTheFrameAsItIs)
{
    Open();
    ASSERT_TRUE(TestChildFrame::Open(*frame, "Sheet", false));
    QCoreApplication::processEvents();
    ASSERT_NE(frame->GetActiveChild(), nullptr);
    const CRect before = WindowRect();
    frame->ShowFullScreen();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->m_FullScreenMgrEx.IsFullScreen());
    EXPECT_EQ(WindowRect(), before);
    EXPECT_FALSE(docked.IsAutoHideMode());
}
