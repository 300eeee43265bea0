// The main frame's bars, placement, title, tab rules, load sampling and its end.
#include "ChildProcess.h"
#include "FrameTestSupport.h"
#include "FramesIds.h"
#include "FramesResourceIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelToolBarButton.h"

#include "AfxGlobalData.h"
#include "CMDIClientWnd.h"
#include "CMFCTabCtrl.h"
#include "CTooltipManager.h"
#include "Registry.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
struct MainFrameTest : FrameTest
{
    // An application window sampling the watcher's load every 5 ms.
    std::unique_ptr<TestMainFrame> MakeSamplingFrame(FakeWatcher& watcher)
    {
        SetProcessWatcher(&watcher);
        CMainFrame::SetLoadSamplePeriod(5);
        auto frame = MakeFrame(1);
        watcher.m_pFrame = frame.get();
        return frame;
    }
};

} // namespace

TEST_F(MainFrameTest, BarsStackTopDownWithTheClientBetweenThemAndTheStatusBar)
{
    auto frame = MakeFrame(1);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->IsValidFrame());
    EXPECT_EQ(frame->m_dwSignature, kMainFrameSignature);
    EXPECT_EQ(frame->GetCaptionBar().GetDlgCtrlID(), 59397);
    EXPECT_EQ(frame->GetMenuBar().GetDlgCtrlID(), 59398);
    EXPECT_EQ(frame->GetToolBar().GetDlgCtrlID(), 59392);
    EXPECT_EQ(frame->GetStatusBar().GetDlgCtrlID(), 59393);
    EXPECT_EQ(frame->GetMsgBar().GetDlgCtrlID(), 1491);
    EXPECT_EQ(frame->GetMsgBar().GetElement(0).m_strLabel, "History...");
    EXPECT_EQ(frame->GetMsgBar().GetElement(0).m_nCommand, ID_MESSAGE_HISTORY);
    EXPECT_TRUE(frame->m_bDropTargetRegistered);
    EXPECT_EQ(frame->m_Impl.GetFullScreenManager().GetFullScreenID(), ID_FRAME_FULL_SCREEN);
    EXPECT_TRUE(frame->m_Impl.GetFullScreenManager().m_bShowMenu);
    EXPECT_EQ(frame->m_dropTarget.GetRegisteredWindow(), frame.get());
    const UINT panes[] = {100, 33828, 33829, 235};
    ASSERT_EQ(frame->GetStatusBar().GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frame->GetStatusBar().GetItemID(i), panes[i]);

    CRect client;
    frame->GetClientRect(client);
    const CRect caption = ClientRectOf(frame->GetCaptionBar(), *frame);
    const CRect menu = ClientRectOf(frame->GetMenuBar(), *frame);
    const CRect tools = ClientRectOf(frame->GetToolBar(), *frame);
    const CRect message = ClientRectOf(frame->GetMsgBar(), *frame);
    const CRect status = ClientRectOf(frame->GetStatusBar(), *frame);
    const CRect mdi = ClientRectOf(*frame->GetMDIClientWnd(), *frame);
    EXPECT_EQ(caption.top, client.top);
    EXPECT_EQ(menu.top, caption.bottom);
    EXPECT_EQ(tools.top, menu.bottom);
    EXPECT_EQ(message.top, tools.bottom);
    EXPECT_EQ(mdi.top, message.bottom);
    EXPECT_EQ(mdi.bottom, status.top);
    EXPECT_EQ(status.bottom, client.bottom);
    for (const CRect& band : {caption, menu, tools, message, status})
    {
        EXPECT_GT(band.Height(), 0);
        EXPECT_EQ(band.Width(), client.Width());
    }
    frame->DestroyWindow();
}

// The frame's picture, written as a PNG and read back, shows each bar's own picture at the
// bar's rectangle and not one pixel off; the status band frames its four panes.
TEST_F(MainFrameTest, ThePictureShowsEachBandAtItsBarsRectangle)
{
    auto frame = MakeFrame(1);
    ASSERT_TRUE(frame);
    QCoreApplication::processEvents();
    const QString file = QDir(QDir::tempPath()).filePath("frame-bands.png");
    ASSERT_TRUE(frame->GetWidget()->grab().save(file, "PNG"));
    const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    CPoint origin(0, 0);
    frame->ClientToScreen(&origin);
    const QPoint offset = QPoint(origin.x, origin.y) - frame->GetWidget()->mapToGlobal(QPoint(0, 0));
    // Share of the band's pixels that match the bar's own picture when shifted by dy.
    const auto matching = [&](CWnd& bar, int dy) {
        const QImage own = bar.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const CRect rect = ClientRectOf(bar, *frame);
        int same = 0, all = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); x += 3)
            {
                const QPoint at = offset + QPoint(rect.left + x, rect.top + y + dy);
                if (!picture.rect().contains(at))
                    continue;
                ++all;
                same += picture.pixel(at) == own.pixel(x, y);
            }
        return all ? double(same) / all : 0.0;
    };
    const struct
    {
        const char* name;
        CWnd* bar;
    } bands[] = {{"caption", &frame->GetCaptionBar()}, {"menu", &frame->GetMenuBar()},
                 {"toolbar", &frame->GetToolBar()}, {"message bar", &frame->GetMsgBar()},
                 {"status", &frame->GetStatusBar()}};
    for (const auto& band : bands)
    {
        EXPECT_GT(matching(*band.bar, 0), 0.98) << band.name;
        EXPECT_GE(matching(*band.bar, 0), std::max(matching(*band.bar, -2), matching(*band.bar, 2))) << band.name;
    }
    const CRect status = ClientRectOf(frame->GetStatusBar(), *frame);
    for (int i = 0; i < 4; ++i)
    {
        CRect pane;
        frame->GetStatusBar().GetItemRect(i, &pane);
        pane.OffsetRect(status.TopLeft());
        const QPoint edge = offset + QPoint(pane.left, pane.CenterPoint().y);
        const QPoint inside = offset + QPoint(pane.left + 2, pane.top + 2);
        EXPECT_NE(picture.pixel(edge), picture.pixel(inside)) << "pane " << i << " is framed";
    }
    // The client's own picture, in the tab groups a frame starts with, fills the rest from
    // the row below the bars to the row above the status band.
    CWnd& client = *frame->GetMDIClientWnd();
    EXPECT_GT(matching(client, 0), 0.98);
    const CRect mdi = ClientRectOf(client, *frame);
    const QImage own = client.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int x = mdi.Width() / 2;
    EXPECT_EQ(picture.pixel(offset + QPoint(mdi.left + x, mdi.top)), own.pixel(x, 0)) << "the client begins below the bars";
    EXPECT_EQ(picture.pixel(offset + QPoint(mdi.left + x, mdi.bottom - 1)), own.pixel(x, own.height() - 1));
    frame->DestroyWindow();
}

// A new frame comes up in the tabbed mode stored last; 0 is read as tab groups.
TEST_F(MainFrameTest, AFrameComesUpInTheStoredTabbedMode)
{
    const struct
    {
        int stored;
        int mode;
    } cases[] = {{1, 1}, {2, 2}, {0, 2}};
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetInt("TabbedMDIMode", c.stored, TRUE);
        auto frame = MakeFrame(0);
        ASSERT_TRUE(frame);
        EXPECT_EQ(CMainFrame::GetTabbedMDIMode(), c.mode) << c.stored;
        EXPECT_EQ(frame->m_wndClientArea.IsMDITabbedGroup() != FALSE, c.mode == 2) << c.stored;
        if (c.mode == 1)
        {
            EXPECT_TRUE(frame->m_wndClientArea.AreMDITabs()) << "one strip";
        }
        ASSERT_NE(TestChildFrame::Open(*frame, "1 Jobs"), nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->GetVisibleTabCount(), 1) << c.stored << ": the child shows as a tab";
        frame->DestroyWindow();
    }
}

TEST_F(MainFrameTest, TheRecordBoxIndexComesFromTheViewerToolbarOnly)
{
    for (int kind : {0, 1})
    {
        auto frame = MakeFrame(kind);
        ASSERT_TRUE(frame);
        CMFCToolBarEx& bar = frame->GetToolBar();
        const int expected = kind == 0 ? bar.CommandToIndex(ID_FRAME_RECORD_POSITION) : 65;
        EXPECT_EQ(frame->m_nRecPositionButton, expected);
        EXPECT_EQ(bar.CommandToIndex(ID_FRAME_RECORD_POSITION), kind == 0 ? 7 : -1) << "separators count";
        // Every other button is the program's own now, in place.
        int replaced = 0;
        for (int i = 0; i < bar.GetCount(); ++i)
        {
            CMFCToolBarButton* button = bar.GetButton(i);
            if (!button || button->m_nID == 0 || button->m_nID == ID_FRAME_RECORD_POSITION)
                continue;
            EXPECT_NE(dynamic_cast<CVantrelToolBarButton*>(button), nullptr) << button->m_nID;
            ++replaced;
        }
        EXPECT_EQ(replaced, static_cast<int>(frame->GetToolBarButtons().size()));
        EXPECT_EQ(frame->GetRecPositionText(), "") << "no record box of the viewer's own here";
        frame->DestroyWindow();
    }
}

TEST_F(MainFrameTest, AMenuResetLeavesTheFramesMenuCurrent)
{
    auto frame = MakeFrame(1);
    ASSERT_TRUE(frame);
    CVantrelMFCMenuBar& bar = frame->GetMenuBar();
    TestChildFrame* child = TestChildFrame::Open(*frame, "Sheet");
    ASSERT_TRUE(child);
    CMenu childMenu;
    ASSERT_TRUE(childMenu.LoadMenu(IDR_DATAVIEWER));
    child->m_nIDResource = IDR_DATAVIEWER;
    child->SetSharedMenu(childMenu.GetSafeHmenu());
    const HMENU defaultBefore = frame->GetDefaultMenu();

    ASSERT_TRUE(bar.RestoreOriginalState());
    EXPECT_NE(child->GetSharedMenu(), childMenu.GetSafeHmenu()) << "the child's menu is loaded again";
    EXPECT_EQ(bar.GetHMenu(), child->GetSharedMenu()) << "the active child's menu stays shown";
    EXPECT_NE(bar.GetDefaultMenu(), defaultBefore);
    EXPECT_EQ(frame->GetDefaultMenu(), bar.GetDefaultMenu()) << "the frame takes the reloaded default menu";
    EXPECT_EQ(frame->m_Impl.GetDefaultMenu(), bar.GetDefaultMenu());

    // With its child gone the frame shows its (reloaded) default menu.
    child->GetWidget()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(bar.GetHMenu(), frame->GetDefaultMenu());
    EXPECT_EQ(CMFCMenuBar::MenuHash(bar.GetHMenu()), CMFCMenuBar::MenuHash(defaultBefore));
}

TEST_F(MainFrameTest, TheFontReachesEveryFrameAndItsChildren)
{
    auto first = MakeFrame(1);
    auto second = MakeFrame(0);
    ASSERT_TRUE(first && second);
    TestChildFrame* firstChild = TestChildFrame::Open(*first, "One");
    TestChildFrame* secondChild = TestChildFrame::Open(*second, "Two");
    ASSERT_TRUE(firstChild && secondChild);
    CVantrelFont font;
    second->ApplyFontToAllFrames(&font);
    EXPECT_EQ(first->GetResizerFont(), &font);
    EXPECT_EQ(second->GetResizerFont(), &font);
    EXPECT_EQ(firstChild->GetResizerFont(), &font);
    EXPECT_EQ(secondChild->GetResizerFont(), &font);

    // A frame the user closed is left out.
    second->GetWidget()->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(second->IsValidFrame());
    CVantrelFont next;
    first->ApplyFontToAllFrames(&next);
    EXPECT_EQ(first->GetResizerFont(), &next);
    EXPECT_EQ(firstChild->GetResizerFont(), &next);
    EXPECT_EQ(second->GetResizerFont(), &font);
}

TEST_F(MainFrameTest, AFrameIsNeverSizedBelowItsMinimumAndRestoresAcrossTheDesktop)
{
    FakeDesktop desktop;
    platform::SetScreenService(&desktop);
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    frame->MoveWindow(100, 50, 300, 200);
    QCoreApplication::processEvents();
    CRect rect;
    frame->GetWindowRect(rect);
    EXPECT_GE(rect.Width(), 500);
    EXPECT_GE(rect.Height(), 500);
    // Narrower than the desktop: stretched across it for the panes, then its sides go back.
    frame->MoveWindow(100, 50, 800, 600);
    QCoreApplication::processEvents();
    frame->RestoreWindowPosition();
    frame->GetWindowRect(rect);
    EXPECT_EQ(rect.Width(), 800);
    EXPECT_EQ(rect.Height(), 600);
    frame->DestroyWindow();
}

// Only the application window sets the program's tips, for every kind of tooltip.
TEST_F(MainFrameTest, TheApplicationWindowMakesEveryTooltipRich)
{
    auto* app = dynamic_cast<CWinAppEx*>(AfxGetApp());
    ASSERT_TRUE(app);
    app->InitTooltipManager();
    CTooltipManager* manager = app->GetTooltipManager();
    manager->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL);
    auto viewer = MakeFrame(0);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(manager->GetParams(AFX_TOOLTIP_TYPE_TOOLBAR), nullptr) << "a data viewer frame leaves them";
    auto frame = MakeFrame(1);
    ASSERT_TRUE(frame);
    for (const UINT kind : {AFX_TOOLTIP_TYPE_DEFAULT, AFX_TOOLTIP_TYPE_TOOLBAR, AFX_TOOLTIP_TYPE_CAPTIONBAR})
    {
        const CMFCToolTipInfo* params = manager->GetParams(kind);
        ASSERT_NE(params, nullptr) << kind;
        EXPECT_TRUE(params->m_bBalloonTooltip && params->m_bRoundedCorners && params->m_bDrawSeparator &&
                    params->m_bVislManagerTheme && params->m_bBoldLabel && params->m_bDrawIcon);
        EXPECT_EQ(params->m_nMaxDescrWidth, 200);
        EXPECT_EQ(params->m_clrFill, RGB(255, 255, 255));
        EXPECT_EQ(params->m_clrFillGradient, GetGlobalData()->clrBarFace);
    }
    CToolTipCtrl* tip = nullptr;
    ASSERT_TRUE(manager->CreateToolTip(tip, frame.get(), AFX_TOOLTIP_TYPE_TAB));
    auto* rich = dynamic_cast<CMFCToolTipCtrl*>(tip);
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->GetParams().m_bBalloonTooltip);
    CTooltipManager::DeleteToolTip(tip);
    manager->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL);
    frame->DestroyWindow();
    viewer->DestroyWindow();
}

// The frame's toolbar and the frames' collection give the menus their images, once.
TEST_F(MainFrameTest, TheToolbarAndTheFrameImagesJoinTheImageCollectionOnce)
{
    CMFCToolBar::ResetImageCollection();
    auto first = MakeFrame(1);
    auto second = MakeFrame(1);
    ASSERT_TRUE(first && second);
    const size_t expected = CToolBar::LoadStripCells(IDR_MAINFRAME, 16, 15).size() +
                            CToolBar::LoadStripCells(IDB_FRAME_IMAGES, 16, 15).size();
    EXPECT_GT(expected, 4u);
    EXPECT_EQ(CMFCToolBar::GetImageCollectionCount(), static_cast<int>(expected));
    EXPECT_FALSE(CMFCToolBar::GetCommandImage(ID_FRAME_FULL_SCREEN).isNull());
    EXPECT_TRUE(CMFCToolBar::GetCommandImage(ID_FRAME_RECORD_POSITION).isNull()) << "only the viewer's toolbar has it";
    second->DestroyWindow();
    first->DestroyWindow();
    CMFCToolBar::ResetImageCollection();
}

TEST_F(MainFrameTest, TheLastSystemOutlivesTheFrameForASecondProcess)
{
    platform::SetRegistryFile("");
    CVantrelPreferences::SetString("LastUsedSystem", "BEFORE", TRUE);
    const QString tool = ProgramPath(QStringLiteral("vantrel_regtool"));
    {
        auto frame = MakeFrame(0);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->m_strSystem, "BEFORE");
        frame->m_strSystem.Empty();
        frame->DestroyWindow();
    }
    EXPECT_EQ(RunChild(tool, {"pref-get", "LastUsedSystem", "none"}).out.trimmed().toStdString(), "BEFORE")
        << "an empty system leaves the value";
    {
        auto frame = MakeFrame(0);
        ASSERT_TRUE(frame);
        frame->m_strSystem = "SYSB";
        frame->DestroyWindow();
    }
    const ChildResult read = RunChild(tool, {"pref-get", "LastUsedSystem", "none"});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_EQ(read.out.trimmed().toStdString(), "SYSB");
}

TEST_F(MainFrameTest, TheTitleCarriesOnePrefixAndModeWord)
{
    auto frame = MakeFrame(1);
    ASSERT_TRUE(frame);
    CMainFrame::SetElevatedCheck([] { return true; });
    CMainFrame::SetReportMode(1);
    frame->m_strTitleTemplate = "word <<ACTIVEVIEW>>";
    frame->RedrawTitle();
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "(ADMIN) INTERMEDIATE - word ");
    frame->m_strTitleTemplate = title;
    frame->RedrawTitle();
    frame->GetWindowText(title);
    EXPECT_EQ(title, "(ADMIN) INTERMEDIATE - word ");
    frame->DestroyWindow();
}

TEST_F(MainFrameTest, TheTabStripGetsTheShareOfItsWidth)
{
    CVantrelPreferences::SetString("TabbedMinWidthPct2", "50", FALSE);
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    frame->EnableMDITabs(TRUE);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(TestChildFrame::Open(*frame, "Report"));
    frame->RecalcLayout();
    CMFCTabCtrl& strip = frame->m_wndClientArea.GetMDITabs();
    CRect rect;
    strip.GetWindowRect(rect);
    const int expected = std::max((rect.Width() - 32) / 10, static_cast<int>(0.5 * (rect.Width() - 32)));
    EXPECT_EQ(strip.GetTabMaxWidth(), expected);

    for (const char* bad : {"abc", "-5", "150"})
    {
        strip.SetTabMaxWidth(0);
        CVantrelPreferences::SetString("TabbedMinWidthPct2", bad, FALSE);
        frame->RecalcLayout();
        EXPECT_EQ(strip.GetTabMaxWidth(), 0) << bad;
    }
    frame->DestroyWindow();
}

TEST_F(MainFrameTest, JoinAndMergeNeedTheirTabs)
{
    auto frame = MakeFrame(0);
    ASSERT_TRUE(frame);
    CMDITabInfo params;
    frame->EnableMDITabbedGroups(TRUE, params);
    for (const char* title : {"A", "B", "C", "D"})
        ASSERT_TRUE(TestChildFrame::Open(*frame, title));
    std::vector<CVantrelMDIChildWndEx*> one;
    frame->GetChildWnds(&one);
    one.resize(1);
    frame->JoinWindows(0, &one, 0);
    EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "This option requires at least 2 tabs to exist");

    // Three groups: D alone, C alone, A and B.
    frame->MDITabNewGroup(TRUE);
    frame->MDIActivate(dynamic_cast<CMDIChildWnd*>(frame->m_wndClientArea.GetMDITabGroups().front()->GetTabWnd(2)));
    frame->MDITabNewGroup(TRUE);
    ASSERT_EQ(frame->m_wndClientArea.GetMDITabGroups().size(), 3u);
    frame->MergeTabGroups(true);
    ASSERT_EQ(frame->m_wndClientArea.GetMDITabGroups().size(), 1u);
    // The first group's first tab moves on until one group is left: A, B, then C, A, B.
    EXPECT_EQ(TabLabels(*frame->m_wndClientArea.GetMDITabGroups().front()),
              (std::vector<CString>{"D", "C", "A", "B"}));
    EXPECT_EQ(frame->GetChildCount(), 4);

    frame->EnableMDITabbedGroups(FALSE, params);
    frame->MoveActiveTab(true, false);
    EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "Move option not available in Standard MDI mode.");
    frame->DestroyWindow();
}

// The frame draws its caption bar itself: the window manager is asked for no title bar or
// frame, and the layer adds no border or caption of its own around the client area.
TEST_F(MainFrameTest, BothFrameKindsAreFramelessToTheWindowManager)
{
    for (int kind : {1, 2})
    {
        SCOPED_TRACE(kind);
        auto frame = MakeFrame(kind);
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->GetWidget()->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(frame->GetStyle() & WS_CAPTION, static_cast<DWORD>(WS_DLGFRAME));
        CRect window;
        frame->GetWindowRect(window);
        CRect client;
        frame->GetClientRect(client);
        EXPECT_EQ(client.Size(), window.Size());
        frame->DestroyWindow();
    }
}

TEST_F(MainFrameTest, SevenSamplesAtNinetyFivePercentWarnAndOtherTimersLeaveTheSampleRunning)
{
    FakeWatcher watcher;
    watcher.m_processor = 95;
    auto frame = MakeSamplingFrame(watcher);
    ASSERT_TRUE(frame);
    ASSERT_TRUE(PumpUntil([&] { return watcher.m_vecNoticeAtSample.size() >= 8; }));
    EXPECT_EQ(watcher.m_vecNoticeAtSample[6], "") << "six samples log nothing";
    EXPECT_TRUE(watcher.m_vecNoticeAtSample[7].Find("CPU 95.0% (70 secs)") >= 0)
        << watcher.m_vecNoticeAtSample[7].GetString();
    EXPECT_TRUE(watcher.m_vecNoticeAtSample[7].Find("Warning: ") == 0);

    // Another timer of the frame goes to the default handling; the sample goes on.
    frame->SetTimer(77, 1, nullptr);
    const size_t samples = watcher.m_vecNoticeAtSample.size();
    EXPECT_TRUE(PumpUntil([&] { return watcher.m_vecNoticeAtSample.size() >= samples + 3; }));
    frame->KillTimer(77);
    frame->DestroyWindow();
    SetProcessWatcher(nullptr);
}

// A load that stays high warns in the log every sample, but the bar shows the warning once
// in a while: a message shown after it stays for the samples in between.
TEST_F(MainFrameTest, ALastingLoadWarningLeavesTheMessageShownAfterItOnTheBar)
{
    FakeWatcher watcher;
    watcher.m_processor = 95;
    auto frame = MakeSamplingFrame(watcher);
    ASSERT_TRUE(frame);
    ASSERT_TRUE(PumpUntil([&] { return frame->GetMsgBar().GetMessageText().Find("Warning: ") == 0; }));
    const size_t shownAt = watcher.m_vecNoticeAtSample.size();
    frame->SetError("Connected to system simhost with user TESTUSER", 1, 0, 0, FALSE, FALSE);
    ASSERT_TRUE(PumpUntil([&] { return watcher.m_vecNoticeAtSample.size() >= shownAt + 20; }));
    EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "Connected to system simhost with user TESTUSER")
        << "twenty warnings later";
    EXPECT_TRUE(PumpUntil([&] { return frame->GetMsgBar().GetMessageText().Find("Warning: ") == 0; }))
        << "the warning comes back while the load lasts";
    frame->DestroyWindow();
    SetProcessWatcher(nullptr);
}

// Timing and tracing lines go to the log only; the user's texts reach the bar, and a run's
// finished line ends its running text.
TEST_F(MainFrameTest, DeveloperLinesStayOffTheMessageBar)
{
    auto frame = MakeFrame(1);
    ASSERT_TRUE(frame);
    const CString user = "Connected to system simhost with user TESTUSER";
    frame->SetError(user, 1, 0, 0, FALSE, FALSE);
    for (const char* developer : {"simhost (3) - CVirtualListCtrl SQL finished in 22 ms",
                                  "simhost - LoadSummaryGraphMenu took 27 ms",
                                  "simhost (2) - CODBCDataManager::Initialize - InitializeFieldDefinitions() failed",
                                  "CODBCDataManager::RunSQLCancel aborting; m_pConnection is NULL",
                                  "Activity took (12 ms)"})
    {
        SCOPED_TRACE(developer);
        frame->SetError(developer, 1, 0, 0, FALSE, TRUE);
        EXPECT_EQ(frame->GetMsgBar().GetMessageText(), user);
        frame->SetError(developer, 0, 0, 0, FALSE, FALSE);
        EXPECT_EQ(frame->GetMsgBar().GetMessageText(), user);
    }
    for (const char* shown : {"Unable to create RPC connection", "This job may take a while", "C:\\Vantrel\\reports",
                              "Interface already in use.CVantrelSRGraphView::OnChangeCollection"})
    {
        frame->SetError(shown, 0, 0, 0, FALSE, FALSE);
        EXPECT_EQ(frame->GetMsgBar().GetMessageText(), shown);
    }
    frame->SetError("simhost (3) - Running SQL statement, please wait...", 2, 0, 0, FALSE, FALSE);
    frame->SetError("simhost (3) - CVirtualListView SQL finished in 5 ms", 1, 0, 0, FALSE, TRUE);
    EXPECT_EQ(frame->GetMsgBar().GetMessageText(), "");
    frame->DestroyWindow();
}

TEST_F(MainFrameTest, InCaptureModeEverySampleLogsTheWatchersDetailsWhateverTheLoad)
{
    FakeWatcher watcher;
    watcher.m_processor = 5;
    watcher.m_bCapture = TRUE;
    auto frame = MakeSamplingFrame(watcher);
    ASSERT_TRUE(frame);
    ASSERT_TRUE(PumpUntil([&] { return watcher.m_vecNoticeAtSample.size() >= 3; }));
    EXPECT_TRUE(watcher.m_vecNoticeAtSample[2].Find("Captured ") == 0) << watcher.m_vecNoticeAtSample[2].GetString();
    EXPECT_TRUE(watcher.m_vecNoticeAtSample[2].Find("user1 95%") > 0) << watcher.m_vecNoticeAtSample[2].GetString();
    frame->DestroyWindow();
    SetProcessWatcher(nullptr);
}
