// The client area's tabs and groups and the frame's arrangement of its windows, on real
// frames and children of the offscreen platform.
#include "ChildProcess.h"
#include "FrameTestSupport.h"
#include "FramesIds.h"
#include "FramesResourceIds.h"
#include "Globals.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"

#include "../../platform/mfc/RectPrinter.h"
#include "AfxMessages.h"
#include "CMDIClientWnd.h"
#include "CMFCToolBar.h"
#include "FontConversion.h"
#include "FramelessWindow.h"
#include "Registry.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

namespace
{
void DrainArrangementEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

CString WindowTitleOf(CWnd* window)
{
    CString text;
    if (window)
        window->GetWindowText(text);
    return text;
}
} // namespace

struct ArrangementTest : FrameTest
{
    std::unique_ptr<CountingFrame> MakeCountingFrame(int mode)
    {
        auto frame = std::make_unique<CountingFrame>();
        if (!frame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW))
            return nullptr;
        frame->ShowWindow(SW_SHOW);
        frame->MoveWindow(0, 0, 1000, 700);
        DrainArrangementEvents();
        frame->SetTabbedMDIMode(mode);
        DrainArrangementEvents();
        return frame;
    }
    // Sizes the frame so that its MDI client is width × height.
    static void SizeClientTo(CMainFrame& frame, int width, int height)
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            CRect client;
            frame.GetMDIClientWnd()->GetClientRect(client);
            CRect window;
            frame.GetWindowRect(window);
            if (client.Width() == width && client.Height() == height)
                return;
            frame.MoveWindow(window.left, window.top, window.Width() + width - client.Width(),
                             window.Height() + height - client.Height());
            DrainArrangementEvents();
        }
    }
    static CRect InClient(CMainFrame& frame, CWnd* child) { return ClientRectOf(*child, *frame.GetMDIClientWnd()); }
};

TEST_F(ArrangementTest, TabbedMDIOnLeftPlacesANewTabAtTheLeftOnlyForOne)
{
    auto frame = MakeCountingFrame(2);
    ASSERT_TRUE(frame);
    TestChildFrame::Open(*frame, "A");
    for (const auto& [value, title, expectedIndex] :
         {std::tuple{0, "B", 1}, std::tuple{1, "C", 0}, std::tuple{5, "D", 3}})
    {
        CVantrelPreferences::SetInt("TabbedMDIOnLeft", value, TRUE);
        ASSERT_TRUE(TestChildFrame::Open(*frame, title));
        DrainArrangementEvents();
        CMFCTabCtrl* group = frame->m_wndClientArea.GetMDITabGroups().front();
        const std::vector<CString> titles = TabLabels(*group);
        ASSERT_LT(expectedIndex, static_cast<int>(titles.size()));
        EXPECT_EQ(titles[static_cast<size_t>(expectedIndex)], title) << "TabbedMDIOnLeft " << value;
    }
    EXPECT_TRUE(dynamic_cast<CVantrelMFCTabCtrl*>(frame->m_wndClientArea.GetMDITabGroups().front()))
        << "the groups are the program's tab controls";
}

TEST_F(ArrangementTest, AStripTabUpdatePostsOneRelayoutPerChangeAndNoneIdleOrInShutdown)
{
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    TestChildFrame::Open(*frame, "1 First");
    DrainArrangementEvents();
    frame->m_nRelayouts = 0;
    TestChildFrame* second = TestChildFrame::Open(*frame, "2 Second");
    ASSERT_TRUE(second);
    DrainArrangementEvents();
    CVantrelMFCTabCtrl& strip = frame->m_wndClientArea.m_wndTabStrip;
    EXPECT_EQ(TabLabels(strip), (std::vector<CString>{"1 First", "2 Second"}));
    EXPECT_EQ(strip.GetActiveTab(), 1);
    EXPECT_EQ(frame->m_nRelayouts, 1);

    frame->m_wndClientArea.PostMessage(AFX_WM_UPDATE_MDI_TABS, 0, 0);
    DrainArrangementEvents();
    EXPECT_EQ(frame->m_nRelayouts, 1) << "an update that changes nothing asks for nothing";

    g_bMainWndClosing = true;
    second->SetWindowText("2 Renamed");
    frame->m_wndClientArea.UpdateTabs(FALSE);
    DrainArrangementEvents();
    g_bMainWndClosing = false;
    EXPECT_EQ(frame->m_nRelayouts, 1);
    EXPECT_EQ(TabLabels(strip)[1], "2 Second") << "no update runs during shutdown";
    frame->m_wndClientArea.UpdateTabs(FALSE);
    DrainArrangementEvents();
    EXPECT_EQ(TabLabels(strip)[1], "2 Renamed");
    EXPECT_EQ(frame->m_nRelayouts, 2);
}

TEST_F(ArrangementTest, SizeTabGroupsGivesTheNewGroupTheFractionOfTheActiveGroup)
{
    auto frame = MakeCountingFrame(2);
    ASSERT_TRUE(frame);
    SizeClientTo(*frame, 800, 500);
    CRect client;
    frame->GetMDIClientWnd()->GetClientRect(client);
    ASSERT_EQ(client.Height(), 500);
    CVantrelMDIClientAreaWnd& area = frame->m_wndClientArea;
    area.SizeTabGroups(0.25);
    EXPECT_EQ(area.GetMDITabGroups().size(), 1u) << "without an active group nothing happens";

    for (const char* title : {"A", "B", "C"})
        TestChildFrame::Open(*frame, title);
    DrainArrangementEvents();
    // The row of tabs outside the client rectangle grew with its first tabs.
    SizeClientTo(*frame, 800, 500);
    // 0.8 itself lands at 99: the top is truncated, and 1 - 0.8 is a little under 0.2.
    area.SizeTabGroups(0.7999);
    DrainArrangementEvents();
    ASSERT_EQ(area.GetMDITabGroups().size(), 2u);
    CRect second = area.GetGroupRect(area.GetMDITabGroups().back());
    EXPECT_EQ(second.top, 100);
    EXPECT_EQ(second.bottom, 500);
    // A second window in that group, then the split of a group 400 high whose top is 100.
    TestChildFrame::Open(*frame, "D");
    DrainArrangementEvents();
    area.SizeTabGroups(0.25);
    DrainArrangementEvents();
    ASSERT_EQ(area.GetMDITabGroups().size(), 3u);
    const CRect third = area.GetGroupRect(area.GetMDITabGroups().back());
    EXPECT_EQ(third.top, 400);
    EXPECT_EQ(third.bottom, 500);
    EXPECT_EQ(WindowTitleOf(area.GetMDITabGroups().back()->GetActiveWnd()), "D");
}

TEST_F(ArrangementTest, ClosingTheLastWindowOfTheActiveGroupActivatesTheNextGroupsActiveTab)
{
    for (const bool closeLastGroup : {false, true})
    {
        auto frame = MakeCountingFrame(2);
        ASSERT_TRUE(frame);
        CVantrelMDIClientAreaWnd& area = frame->m_wndClientArea;
        TestChildFrame* a = TestChildFrame::Open(*frame, "A");
        TestChildFrame* b = TestChildFrame::Open(*frame, "B");
        TestChildFrame* c = TestChildFrame::Open(*frame, "C");
        DrainArrangementEvents();
        area.MDITabNewGroup(TRUE); // C alone in a second group
        DrainArrangementEvents();
        frame->MDIActivate(b);
        DrainArrangementEvents();
        if (!closeLastGroup)
        {
            // B to a group of its own in the middle: first A, then B, then C.
            area.MDITabNewGroup(TRUE);
            DrainArrangementEvents();
            ASSERT_EQ(area.GetMDITabGroups().size(), 3u);
            frame->MDIActivate(b);
            DrainArrangementEvents();
            b->SendMessage(WM_CLOSE);
            DrainArrangementEvents();
            EXPECT_EQ(frame->MDIGetActive(), c) << "the next group's active tab";
        }
        else
        {
            frame->MDIActivate(c);
            DrainArrangementEvents();
            c->SendMessage(WM_CLOSE);
            DrainArrangementEvents();
            EXPECT_EQ(frame->MDIGetActive(), b) << "after the last group, the first group's active tab";
        }
        (void)a;
        frame->DestroyWindow();
    }
}

TEST_F(ArrangementTest, TilingFollowsTheLayoutsOnA904By604Client)
{
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    const std::vector<TestChildFrame*> children =
        OpenChildren(*frame, {"1 A", "2 B", "3 C", "4 D", "5 E", "6 F", "7 G"});
    SizeClientTo(*frame, 904, 604);
    const auto tile = [&](int visibleCount, BOOL horizontal)
    {
        for (size_t i = 0; i < children.size(); ++i)
        {
            const bool hide = static_cast<int>(i) >= visibleCount;
            if (hide != (children[i]->m_bHidden != FALSE))
            {
                if (hide)
                    children[i]->Hide();
                else
                    children[i]->Unhide();
            }
        }
        frame->m_vecTexts.clear();
        frame->TileWindows(horizontal, nullptr, FALSE);
        DrainArrangementEvents();
    };
    CVantrelPreferences::SetString("TabbedMaxTile", "6", TRUE);
    tile(3, TRUE);
    for (size_t i = 3; i < children.size(); ++i)
        ASSERT_TRUE(children[i]->m_bHidden) << "hiding a window never unhides another";
    EXPECT_EQ(InClient(*frame, children[0]), CRect(0, 0, 900, 200));
    EXPECT_EQ(InClient(*frame, children[1]), CRect(0, 200, 900, 400));
    EXPECT_EQ(InClient(*frame, children[2]), CRect(0, 400, 900, 600));
    tile(3, FALSE);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(InClient(*frame, children[static_cast<size_t>(i)]), CRect(300 * i, 0, 300 * i + 300, 600));
    EXPECT_EQ(frame->m_vecTexts.back(), "Tiled Vertically.  Compare mode DISABLED.  Resizing this window will NOT "
                                        "retain layout.");
    for (const BOOL horizontal : {TRUE, FALSE})
    {
        tile(5, horizontal);
        EXPECT_EQ(InClient(*frame, children[0]), CRect(0, 0, 450, 300));
        EXPECT_EQ(InClient(*frame, children[1]), CRect(0, 300, 450, 600));
        EXPECT_EQ(InClient(*frame, children[2]), CRect(450, 0, 900, 200));
        EXPECT_EQ(InClient(*frame, children[4]), CRect(450, 400, 900, 600));
    }

    CVantrelPreferences::SetString("TabbedMaxTile", "4", TRUE);
    children[4]->MoveWindow(10, 10, 100, 100);
    tile(6, TRUE);
    EXPECT_EQ(InClient(*frame, children[3]), CRect(450, 300, 900, 600)) << "the default tiles four, two by two";
    EXPECT_EQ(InClient(*frame, children[4]), CRect(10, 10, 110, 110)) << "the fifth stays where it was";

    CVantrelPreferences::SetString("TabbedMaxTile", "8", TRUE);
    tile(7, TRUE);
    EXPECT_EQ(InClient(*frame, children[5]), CRect(450, 400, 900, 600));
    EXPECT_NE(std::find(frame->m_vecTexts.begin(), frame->m_vecTexts.end(), "A maximum of 6 views can be tiled"),
              frame->m_vecTexts.end());
}

TEST_F(ArrangementTest, HiddenWindowsAndBadMaximaTileNothingButStillReport)
{
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    const std::vector<TestChildFrame*> children = OpenChildren(*frame, {"1 A", "2 B"});
    SizeClientTo(*frame, 904, 604);
    for (const char* bad : {"abc", "0", "-2"})
    {
        CVantrelPreferences::SetString("TabbedMaxTile", bad, TRUE);
        const CRect before = InClient(*frame, children[0]);
        frame->m_vecTexts.clear();
        frame->TileWindows(TRUE, nullptr, FALSE);
        EXPECT_EQ(InClient(*frame, children[0]), before) << bad;
        ASSERT_FALSE(frame->m_vecTexts.empty());
        EXPECT_EQ(frame->m_vecTexts.back().Left(20), "Tiled Horizontally. ") << bad;
    }
    CVantrelPreferences::SetString("TabbedMaxTile", "4", TRUE);
    children[1]->Hide();
    frame->TileWindows(TRUE, nullptr, FALSE);
    EXPECT_EQ(InClient(*frame, children[0]), CRect(0, 0, 900, 600)) << "the hidden window takes no cell";
    EXPECT_EQ(InClient(*frame, children[1]).left, kParkedPosition);
    children[0]->Hide();
    frame->m_vecTexts.clear();
    frame->TileWindows(TRUE, nullptr, FALSE);
    EXPECT_EQ(frame->m_vecTexts.back(), "Tiled Horizontally FAILED. Are all windows minimized?");
}

TEST_F(ArrangementTest, CascadeStepsByTheCaptionHeightAndLeavesAHiddenWindowsStepEmpty)
{
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    const std::vector<TestChildFrame*> children = OpenChildren(*frame, {"1 A", "2 B", "3 C", "4 D"});
    const int step = children[3]->m_nCaptionHeight;
    ASSERT_GT(step, 0);
    children[1]->Hide();
    frame->MDIActivate(children[3]);
    DrainArrangementEvents();
    frame->SendMessage(WM_COMMAND, ID_FRAME_CASCADE, 0);
    DrainArrangementEvents();
    EXPECT_EQ(InClient(*frame, children[0]).TopLeft(), CPoint(0, 0));
    EXPECT_EQ(InClient(*frame, children[1]).left, kParkedPosition);
    EXPECT_EQ(InClient(*frame, children[2]).TopLeft(), CPoint(2 * step, 2 * step));
    EXPECT_EQ(InClient(*frame, children[3]).TopLeft(), CPoint(3 * step, 3 * step));
}

TEST_F(ArrangementTest, NextTabWrapsToTheFirstShownTabAndPreviousIgnoresHidden)
{
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    const std::vector<TestChildFrame*> children = OpenChildren(*frame, {"1 A", "2 B", "3 C"});
    CVantrelMFCTabCtrl& strip = frame->m_wndClientArea.m_wndTabStrip;
    ASSERT_EQ(strip.GetActiveTab(), 2);
    frame->ActivateNextTab();
    EXPECT_EQ(strip.GetActiveTab(), 0);
    EXPECT_EQ(frame->MDIGetActive(), children[0]);

    frame->MDIActivate(children[2]);
    DrainArrangementEvents();
    children[0]->Hide();
    frame->MDIActivate(children[2]);
    DrainArrangementEvents();
    frame->SendMessage(WM_COMMAND, ID_FRAME_NEXT_TAB, 0);
    EXPECT_EQ(strip.GetActiveTab(), 1) << "the first tab that is not hidden";
    frame->SendMessage(WM_COMMAND, ID_FRAME_PREV_TAB, 0);
    EXPECT_EQ(strip.GetActiveTab(), 0) << "previous activates a hidden window without testing";
}

TEST_F(ArrangementTest, ClosingTheActiveWindowWhileAnotherRunsSQLCancelsItAndClosesNothing)
{
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    TestChildFrame* running = TestChildFrame::Open(*frame, "1 Running");
    TestChildFrame* active = TestChildFrame::Open(*frame, "2 Active");
    ASSERT_TRUE(running && active);
    TestDataManager manager;
    manager.SetRunning(true);
    running->GetTestView()->m_pManager = &manager;
    const HWND runningHandle = running->GetSafeHwnd();
    const HWND activeHandle = active->GetSafeHwnd();
    frame->CloseActiveWindow();
    ASSERT_TRUE(PumpUntil([&] { return !running->GetTestView()->m_vecPosted.empty(); }));
    EXPECT_EQ(running->GetTestView()->m_vecPosted.front(), WM_VANTREL_CANCEL_SQL);
    EXPECT_TRUE(IsWindow(runningHandle));
    EXPECT_TRUE(IsWindow(activeHandle));
    running->GetTestView()->m_pManager = nullptr;
    manager.SetRunning(false);
    frame->CloseActiveWindow();
    DrainArrangementEvents();
    EXPECT_FALSE(IsWindow(activeHandle)) << "with nothing running the active window closes";
}

TEST_F(ArrangementTest, AMaximisedFrameIsTwoPixelsShorterThanItsWorkArea)
{
    FakeDesktop desktop;
    desktop.m_desktop = {0, 0, 1600, 900};
    platform::SetScreenService(&desktop);
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    DrainArrangementEvents();
    CRect window;
    frame->GetWindowRect(window);
    EXPECT_EQ(window, CRect(0, 0, 1600, 898));
    frame->DestroyWindow();
}

TEST_F(ArrangementTest, ModeZeroShowsTabGroupsAndSavesTwoForAnotherProcess)
{
    platform::SetRegistryFile("");
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    TestChildFrame* child = TestChildFrame::Open(*frame, "1 A");
    DrainArrangementEvents();
    ASSERT_TRUE(child->m_wndCaptionBar.GetSafeHwnd()) << "the strip's windows keep their caption bars";
    CMFCToolBar::SetNonPermittedCommands({});
    frame->SetTabbedMDIMode(0);
    DrainArrangementEvents();
    EXPECT_FALSE(CMFCToolBar::IsCommandPermitted(ID_FRAME_ARRANGE_ICONS)) << "no toolbar offers arranging icons";
    EXPECT_TRUE(frame->m_wndClientArea.IsMDITabbedGroup());
    EXPECT_EQ(CMainFrame::GetTabbedMDIMode(), 2);
    EXPECT_FALSE(child->m_wndCaptionBar.GetSafeHwnd()) << "grouped windows have none";
    const ChildResult read =
        RunChild(ProgramPath(QStringLiteral("vantrel_regtool")), {"pref-get", "TabbedMDIMode", "none"});
    EXPECT_EQ(read.out.trimmed().toStdString(), "2");
}

TEST_F(ArrangementTest, ABusyFrameRefusesAGuardedCommandAndNamesIt)
{
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    std::vector<TestChildFrame*> children{TestChildFrame::Open(*frame, "1 A"), TestChildFrame::Open(*frame, "2 B")};
    DrainArrangementEvents();
    const CRect before = InClient(*frame, children[0]);
    frame->m_bBusy = true;
    frame->SendMessage(WM_COMMAND, ID_FRAME_TILE_HORZ, 0);
    frame->m_bBusy = false;
    EXPECT_EQ(InClient(*frame, children[0]), before);
    ASSERT_FALSE(frame->m_vecTexts.empty());
    EXPECT_EQ(frame->m_vecTexts.back(), "Interface already in use.CMainFrame::OnTilehorz");
}

TEST_F(ArrangementTest, ThePictureOfThreeVerticallyTiledWindowsShowsTheirCaptionBands)
{
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    const std::vector<TestChildFrame*> children = OpenChildren(*frame, {"1 A", "2 B", "3 C"});
    SizeClientTo(*frame, 904, 604);
    frame->TileWindows(FALSE, nullptr, FALSE);
    DrainArrangementEvents();
    CWnd* client = frame->GetMDIClientWnd();
    const QImage picture = client->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i)
    {
        CWnd& bar = children[static_cast<size_t>(i)]->m_wndCaptionBar;
        ASSERT_TRUE(bar.GetSafeHwnd());
        const QImage own = bar.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int y = own.height() / 2;
        // The picture's rows start at the tab strip, above the client rectangle.
        const int row = y + platform::ClientOrigin(client->GetWidget()).y();
        // Where in the client's picture the bar's middle row lies: the best of the shifts.
        int bestLeft = -1;
        double bestShare = 0;
        const CRect rect = ClientRectOf(bar, *client);
        for (int left = 300 * i - 1; left <= 300 * i + 5; ++left)
        {
            int same = 0;
            for (int x = 0; x < own.width(); ++x)
                same += picture.rect().contains(left + x, rect.top + row) &&
                        picture.pixel(left + x, rect.top + row) == own.pixel(x, y);
            const double share = double(same) / own.width();
            if (share > bestShare)
                bestShare = share, bestLeft = left;
        }
        EXPECT_GT(bestShare, 0.98) << i;
        // The window starts at its tile; its band starts inside the child frame's border.
        const CRect window = InClient(*frame, children[static_cast<size_t>(i)]);
        EXPECT_NEAR(window.left, 300 * i, 1) << "window " << i;
        EXPECT_NEAR(bestLeft, rect.left, 1) << "caption band " << i;
        EXPECT_LE(rect.left - window.left, 3) << "no more than the border lies left of the band";
        EXPECT_LE(own.width(), 300) << "the band stays within its window";
        EXPECT_NE(picture.pixel(bestLeft + own.width() / 2, rect.top + y),
                  picture.pixel(300 * i + 150, rect.top + own.height() + 40))
            << "the band is drawn over the window's own area";
    }
}

TEST_F(ArrangementTest, TheClientFontReachesTheChildrenAndTheStripWhoseHeightFollows)
{
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    TestChildFrame* child = TestChildFrame::Open(*frame, "1 A");
    DrainArrangementEvents();
    CVantrelMFCTabCtrl& strip = frame->m_wndClientArea.m_wndTabStrip;
    const int before = strip.GetTabsHeight();
    const QFont viewFont = child->GetTestView()->GetWidget()->font();
    CVantrelFont large;
    ASSERT_TRUE(large.CreatePointFont(240, "DejaVu Sans"));
    frame->m_wndClientArea.SetClientFont(&large);
    DrainArrangementEvents();
    const QFont expected = QFontFromHandle(static_cast<HFONT>(large));
    EXPECT_TRUE(strip.GetWidget()->font() == expected);
    EXPECT_TRUE(child->GetTestView()->GetWidget()->font() == expected) << "a descendant of the client";
    EXPECT_FALSE(viewFont == expected);
    EXPECT_GT(strip.GetTabsHeight(), before);
    EXPECT_EQ(strip.GetResizerFont(), &large);
}

TEST_F(ArrangementTest, AViewIsOnScreenOnlyInTheActiveTabWhileShownAndOnAMonitor)
{
    FakeDesktop desktop;
    platform::SetScreenService(&desktop);
    auto frame = MakeCountingFrame(1);
    ASSERT_TRUE(frame);
    TestChildFrame* a = TestChildFrame::Open(*frame, "A");
    TestChildFrame* b = TestChildFrame::Open(*frame, "B");
    DrainArrangementEvents();
    frame->MDIActivate(b);
    DrainArrangementEvents();
    EXPECT_TRUE(frame->IsViewOnScreen(b->GetTestView()));
    EXPECT_FALSE(frame->IsViewOnScreen(a->GetTestView())) << "behind the active tab";
    frame->MDIActivate(a);
    DrainArrangementEvents();
    EXPECT_TRUE(frame->IsViewOnScreen(a->GetTestView()));
    EXPECT_FALSE(frame->IsViewOnScreen(b->GetTestView()));

    a->GetTestView()->ShowWindow(SW_HIDE);
    EXPECT_FALSE(frame->IsViewOnScreen(a->GetTestView())) << "a hidden view";
    a->GetTestView()->ShowWindow(SW_SHOW);
    frame->MoveWindow(desktop.m_desktop.right + 100, 0, 1000, 700);
    DrainArrangementEvents();
    EXPECT_FALSE(frame->IsViewOnScreen(a->GetTestView())) << "beside every monitor";
    frame->MoveWindow(0, 0, 1000, 700);
    DrainArrangementEvents();
    EXPECT_TRUE(frame->IsViewOnScreen(a->GetTestView()));
    EXPECT_FALSE(frame->IsViewOnScreen(nullptr));
    frame->DestroyWindow();
    platform::SetScreenService(nullptr);
}
