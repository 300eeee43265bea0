// The windows manager dialog of a real data viewer frame and compare mode, driven by
// real clicks on the dialog's list and buttons.
#include "FrameTestSupport.h"

#include "AppWndLink.h"
#include "CMDIClientAreaWnd.h"
#include "CMFCTabCtrl.h"
#include "FramesResourceIds.h"
#include "ListCtrlView.h"
#include "PopupChooser.h"
#include "ReportWindowClasses.h"
#include "TextVariables.h"
#include "UiIds.h"
#include "VantrelCStatic.h"
#include "VantrelPreferences.h"
#include "VantrelWindowsManagerDlg.h"
#include "WindowsManagerIds.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>

#include <map>

namespace
{
struct WindowsManagerTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        g_strTabbedMaxTile = "4";
        m_frame = std::make_unique<CountingFrame>();
        ASSERT_TRUE(m_frame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        m_frame->ShowWindow(SW_SHOW);
        m_frame->MoveWindow(0, 0, 1000, 700);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (CVantrelWindowsManagerDlg* manager = GetWindowsManager())
            manager->DestroyWindow();
        if (m_frame && m_frame->GetSafeHwnd())
            m_frame->DestroyWindow();
        m_frame.reset();
        RegisterReportWindowClass(kGraphWndClass, {});
        g_strTabbedMaxTile = "4";
        FrameTest::TearDown();
    }
    CVantrelWindowsManagerDlg* Manager()
    {
        m_frame->CreateWindowManager(TRUE);
        QCoreApplication::processEvents();
        return GetWindowsManager();
    }
    static ListCtrlView* ListView(CVantrelWindowsManagerDlg& manager)
    {
        return dynamic_cast<ListCtrlView*>(manager.GetList().GetWidget());
    }
    static void ClickRow(CVantrelWindowsManagerDlg& manager, int row, Qt::KeyboardModifiers keys = {})
    {
        ListCtrlView* view = ListView(manager);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys,
                          view->visualRect(view->model()->index(row, 0)).center());
    }
    static void Click(CVantrelWindowsManagerDlg& manager, unsigned int id)
    {
        QWidget* button = manager.GetDlgItem(static_cast<int>(id))->GetWidget();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    static CString Message(CVantrelWindowsManagerDlg& manager)
    {
        auto* bar = dynamic_cast<CVantrelCStatic*>(manager.GetDlgItem(ID_MESSAGE_BAR));
        return bar && bar->IsWindowVisible() ? bar->GetText() : CString();
    }
    bool FrameSaid(const CString& text) const
    {
        return std::find(m_frame->m_vecTexts.begin(), m_frame->m_vecTexts.end(), text) != m_frame->m_vecTexts.end();
    }
    static bool Shown(CVantrelWindowsManagerDlg& manager, unsigned int id)
    {
        return manager.GetDlgItem(static_cast<int>(id))->IsWindowVisible() != FALSE;
    }

    std::unique_ptr<CountingFrame> m_frame;
};
} // namespace

TEST_F(WindowsManagerTest, TheListFollowsTheFramesWindowsAndLeavesOutDataViewer)
{
    OpenChildren(*m_frame, {"First", "Data Viewer", "Second"});
    CVantrelWindowsManagerDlg* manager = Manager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{"First", "Second"}));
    CString title;
    manager->GetWindowText(title);
    EXPECT_EQ(title, "Window Manager for " + [&] { CString text; m_frame->GetWindowText(text); return text; }());

    TestChildFrame* third = TestChildFrame::Open(*m_frame, "Third");
    ASSERT_TRUE(third);
    m_frame->NotifyWindowOpened(third);
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{"First", "Second", "Third"}));
    EXPECT_EQ(manager->GetList().GetItemText(2, 1), third->GetStateText());

    // A real close of the window takes its row away.
    third->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return manager->GetRowTitles().size() == 2; }, 5000));
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{"First", "Second"}));
}

TEST_F(WindowsManagerTest, MovingUpNeedsRoomAboveAndKeepsTheSelection)
{
    OpenChildren(*m_frame, {"A", "B", "C", "D"});
    CVantrelWindowsManagerDlg* manager = Manager();
    ASSERT_TRUE(manager);
    ClickRow(*manager, 0);
    ClickRow(*manager, 2, Qt::ControlModifier);
    ASSERT_EQ(manager->GetSelectedRows(), (std::vector<int>{0, 2}));
    Click(*manager, IDC_WM_MOVE_UP);
    EXPECT_EQ(Message(*manager), "Nothing selected");
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{"A", "B", "C", "D"}));

    ClickRow(*manager, 1);
    ClickRow(*manager, 2, Qt::ControlModifier);
    Click(*manager, IDC_WM_MOVE_UP);
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{"B", "C", "A", "D"}));
    EXPECT_EQ(manager->GetSelectedRows(), (std::vector<int>{0, 1}));

    // Down at the bottom row does nothing.
    ClickRow(*manager, 3);
    Click(*manager, IDC_WM_MOVE_DOWN);
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{"B", "C", "A", "D"}));
}

TEST_F(WindowsManagerTest, WithEveryRowSelectedTheMenuAndButtonLeaveOutTheOthers)
{
    OpenChildren(*m_frame, {"A", "B"});
    CVantrelWindowsManagerDlg* manager = Manager();
    ASSERT_TRUE(manager);
    Click(*manager, IDC_WM_SELECT_ALL);
    ASSERT_EQ(manager->GetSelectedRows(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(manager->GetDlgItem(static_cast<int>(IDC_WM_CLOSE_UNSELECTED))->IsWindowEnabled());
    PopupItemStates states;
    ChooseFromNextPopup(0, &states);
    Click(*manager, IDC_WM_MENU);
    EXPECT_TRUE(states.enabled.count(IDC_WM_CLOSE_SELECTED));
    EXPECT_FALSE(states.enabled.count(IDC_WM_SELECT_ALL));
    EXPECT_FALSE(states.enabled.count(IDC_WM_CLOSE_UNSELECTED));
    EXPECT_FALSE(states.enabled.count(ID_FRAME_NEW_DV_MOVE)) << "test windows cannot travel";

    ClickRow(*manager, 0);
    EXPECT_TRUE(manager->GetDlgItem(static_cast<int>(IDC_WM_CLOSE_UNSELECTED))->IsWindowEnabled());
    Click(*manager, IDC_WM_CLOSE_UNSELECTED);
    ASSERT_TRUE(PumpUntil([&] { return manager->GetRowTitles().size() == 1; }, 5000));
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{"A"}));
    EXPECT_EQ(m_frame->GetChildCount(), 1);
}

TEST_F(WindowsManagerTest, GroupedModeHidesAndRefusesMaximiseAndRestore)
{
    m_frame->SetTabbedMDIMode(2);
    OpenChildren(*m_frame, {"A", "B"});
    CVantrelWindowsManagerDlg* manager = Manager();
    ASSERT_TRUE(manager);
    ClickRow(*manager, 0);
    for (unsigned int id : {IDC_WM_MAXIMIZE, IDC_WM_RESTORE, IDC_WM_MINIMIZE})
        EXPECT_FALSE(Shown(*manager, id)) << id;
    manager->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WM_MAXIMIZE, BN_CLICKED), 0);
    EXPECT_EQ(Message(*manager), "Maximize not allowed for Grouped MDI");
    manager->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WM_RESTORE, BN_CLICKED), 0);
    EXPECT_EQ(Message(*manager), "Restore not allowed for Grouped MDI");

    m_frame->SetTabbedMDIMode(1);
    manager->NotifyTabbedMode(true);
    for (unsigned int id : {IDC_WM_MAXIMIZE, IDC_WM_RESTORE, IDC_WM_MINIMIZE})
        EXPECT_TRUE(Shown(*manager, id)) << id;
}

TEST_F(WindowsManagerTest, CheckingCompareWritesThePreferenceAndTellsTheFrame)
{
    OpenChildren(*m_frame, {"A", "B"});
    CVantrelWindowsManagerDlg* manager = Manager();
    ASSERT_TRUE(manager);
    ASSERT_EQ(CVantrelPreferences::GetInt("CVantrelWindowsManagerDlg_m_iSideBySide", 0), 0);
    Click(*manager, IDC_WM_SIDE_BY_SIDE);
    EXPECT_EQ(CVantrelPreferences::GetInt("CVantrelWindowsManagerDlg_m_iSideBySide", 0), 1);
    EXPECT_TRUE(m_frame->m_bCompareMode);
    EXPECT_TRUE(FrameSaid("Compare mode ENABLED.  Resizing this window will resize views equally."));
    Click(*manager, IDC_WM_SIDE_BY_SIDE);
    EXPECT_EQ(CVantrelPreferences::GetInt("CVantrelWindowsManagerDlg_m_iSideBySide", 1), 0);
    EXPECT_FALSE(m_frame->m_bCompareMode);
}

TEST_F(WindowsManagerTest, ASystemCloseEndsTheDialogAndTheNextCommandMakesANewOne)
{
    OpenChildren(*m_frame, {"A"});
    CVantrelWindowsManagerDlg* manager = Manager();
    ASSERT_TRUE(manager);
    const HWND first = manager->GetSafeHwnd();
    manager->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([] { return g_pWindowsManagerDlg == nullptr; }, 5000));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(g_hWindowsManagerDlg, nullptr);
    EXPECT_TRUE(FrameSaid("Ready"));

    m_frame->SendMessage(WM_COMMAND, ID_FRAME_WINDOWS, 0);
    CVantrelWindowsManagerDlg* second = GetWindowsManager();
    ASSERT_TRUE(second);
    EXPECT_NE(second->GetSafeHwnd(), first);
    EXPECT_TRUE(second->IsWindowVisible());
    m_frame->SendMessage(WM_COMMAND, ID_FRAME_WINDOWS, 0);
    EXPECT_FALSE(second->IsWindowVisible()) << "the command toggles the dialog";
}

namespace
{
// Windows titled "G…" count as graph windows; the compare options each one received.
std::map<CString, std::vector<BOOL>> s_compareOptionsSeen;

CReportWindowClass CompareTestGraphClass()
{
    CReportWindowClass windowClass;
    windowClass.makeFrame = [](const CReportWindowRequest&) -> CVantrelMDIChildWndEx* { return nullptr; };
    windowClass.isWindowOfClass = [](CWnd* window) -> BOOL
    {
        CString text;
        window->GetWindowText(text);
        return dynamic_cast<TestChildFrame*>(window) && text.Left(1) == "G";
    };
    windowClass.setCompareOptions = [](CVantrelMDIChildWndEx& frame, BOOL compare, BOOL scroll, BOOL y1, BOOL y2)
    {
        CString text;
        frame.GetWindowText(text);
        s_compareOptionsSeen[text] = {compare, scroll, y1, y2};
    };
    return windowClass;
}
} // namespace

TEST_F(WindowsManagerTest, CompareModeTilesUpToTheLimitAndAsksForASelectionBeyondIt)
{
    m_frame->SetTabbedMDIMode(1);
    OpenChildren(*m_frame, {"A", "B", "C"});
    m_frame->SendMessage(WM_COMMAND, ID_FRAME_COMPARE_MODE, 0);
    EXPECT_TRUE(m_frame->m_bCompareMode) << "the command's state reaches the preference SetComparedWindows reads";
    EXPECT_EQ(m_frame->m_vecComparedWindows, (std::vector<CString>{"A", "B", "C"}));
    CVantrelWindowsManagerDlg* manager = GetWindowsManager();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(manager->IsWindowVisible()) << "three windows need no selection";
    EXPECT_EQ(manager->m_iSideBySide, 1);
    std::vector<CVantrelMDIChildWndEx*> children;
    m_frame->GetChildWnds(&children);
    ASSERT_EQ(children.size(), 3u);
    CRect tiles[3];
    for (int i = 0; i < 3; ++i)
        tiles[i] = ClientRectOf(*children[static_cast<size_t>(i)], *m_frame);
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
        {
            CRect overlap;
            EXPECT_FALSE(overlap.IntersectRect(tiles[i], tiles[j])) << i << " and " << j << " are side by side";
        }

    m_frame->SendMessage(WM_COMMAND, ID_FRAME_COMPARE_MODE, 0);
    EXPECT_FALSE(m_frame->m_bCompareMode);
    EXPECT_TRUE(FrameSaid("Compare mode DISABLED"));

    // New windows announce themselves, as the frame's report windows do.
    for (TestChildFrame* child : OpenChildren(*m_frame, {"D", "E"}))
        m_frame->NotifyWindowOpened(child);
    m_frame->SendMessage(WM_COMMAND, ID_FRAME_COMPARE_MODE, 0);
    EXPECT_TRUE(manager->IsWindowVisible());
    EXPECT_TRUE(FrameSaid("To make a comparison, first select the desired windows from the Window Manager."));
    ASSERT_EQ(manager->GetSelectedRows().size(), 1u);
    EXPECT_EQ(manager->GetList().GetItemText(manager->GetSelectedRows().front(), 0), "E")
        << "the active window's row";
}

TEST_F(WindowsManagerTest, CompareModeWithoutWindowsKeepsTheFlagOn)
{
    m_frame->SendMessage(WM_COMMAND, ID_FRAME_COMPARE_MODE, 0);
    EXPECT_TRUE(FrameSaid("No views exist to compare"));
    EXPECT_TRUE(m_frame->m_bCompareMode);
}

TEST_F(WindowsManagerTest, ComparedWindowsTakeThePreferencesAndHiddenOnesAreNotHandedBack)
{
    s_compareOptionsSeen.clear();
    RegisterReportWindowClass(kGraphWndClass, CompareTestGraphClass());
    m_frame->SetTabbedMDIMode(1);
    std::vector<TestChildFrame*> children = OpenChildren(*m_frame, {"G1", "G2", "G3", "Sheet"});
    children[1]->Hide();
    ASSERT_TRUE(children[1]->m_bHidden);
    CVantrelPreferences::SetInt("CVantrelWindowsManagerDlg_m_iSideBySide", 1, TRUE);
    std::vector<CVantrelMDIChildWndEx*> compared;
    m_frame->SetComparedWindows({"G1", "G2", "Missing", "Sheet"}, &compared);
    EXPECT_TRUE(m_frame->m_bCompareMode);
    EXPECT_EQ(compared, (std::vector<CVantrelMDIChildWndEx*>{children[0], children[3]}));
    EXPECT_EQ(s_compareOptionsSeen["G1"], (std::vector<BOOL>{TRUE, TRUE, TRUE, FALSE})) << "default options";
    EXPECT_EQ(s_compareOptionsSeen["G2"], (std::vector<BOOL>{TRUE, TRUE, TRUE, FALSE}));
    EXPECT_EQ(s_compareOptionsSeen["G3"], (std::vector<BOOL>{FALSE, TRUE, TRUE, FALSE})) << "not compared: off";
    EXPECT_FALSE(s_compareOptionsSeen.count("Sheet"));

    CVantrelPreferences::SetInt("CVantrelWindowsManagerDlg_m_iSideBySide", 0, TRUE);
    m_frame->SetComparedWindows({"G1"});
    EXPECT_FALSE(m_frame->m_bCompareMode);
    EXPECT_EQ(s_compareOptionsSeen["G1"][0], FALSE);
}

namespace
{
// The application window as a frame: the one a closing data viewer gives the dialog back to.
class ManagerTestAppFrame : public TestMainFrame, public CVantrelAppWndLink
{
public:
    ManagerTestAppFrame() : TestMainFrame(1) {}
};
} // namespace

TEST_F(WindowsManagerTest, AnActivatedFrameTakesTheShownDialogAndAClosingViewerGivesItBack)
{
    ManagerTestAppFrame app;
    ASSERT_TRUE(app.LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
    RegisterAppWnd(&app);
    app.ShowWindow(SW_SHOW);
    CountingFrame other;
    ASSERT_TRUE(other.LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
    other.ShowWindow(SW_SHOW);
    OpenChildren(other, {"Other's window"});
    OpenChildren(*m_frame, {"Own window"});
    CVantrelWindowsManagerDlg* manager = Manager();
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->GetOwnerFrame(), m_frame.get());

    // A real activation of the other frame hands it the dialog and its list.
    other.GetWidget()->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return manager->GetOwnerFrame() == &other; }, 5000));
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{"Other's window"}));

    // Hidden, the dialog stays with its frame.
    manager->ShowWindow(SW_HIDE);
    m_frame->GetWidget()->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == m_frame->GetWidget(); }, 5000));
    EXPECT_EQ(manager->GetOwnerFrame(), &other);

    // Shown again, a data viewer that goes gives it to the application window.
    manager->ShowWindow(SW_SHOW);
    other.DestroyWindow();
    EXPECT_EQ(manager->GetOwnerFrame(), &app);
    EXPECT_TRUE(manager->GetRowTitles().empty());
    manager->DestroyWindow();
    UnregisterAppWnd(&app);
    app.DestroyWindow();
}

TEST_F(WindowsManagerTest, AClickOnTheTitleHeadingReSortsTheRowsAndTheTabsTakeTheirOrder)
{
    m_frame->EnableMDITabs(TRUE);
    OpenChildren(*m_frame, {"Delta", "Alpha", "Charlie", "Bravo"});
    m_frame->RecalcLayout();
    CVantrelWindowsManagerDlg* manager = Manager();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(m_frame->GetClientArea().AreMDITabs());
    ClickRow(*manager, 2);
    ASSERT_EQ(manager->GetRowTitles(), (std::vector<CString>{"Delta", "Alpha", "Charlie", "Bravo"}));

    QHeaderView* header = ListView(*manager)->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 20, header->height() / 2));
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{"Alpha", "Bravo", "Charlie", "Delta"}));
    EXPECT_EQ(manager->GetSelectedRows(), (std::vector<int>{2})) << "Charlie stays selected";
    CMFCTabCtrl& tabs = m_frame->GetClientArea().GetMDITabs();
    std::vector<CString> tabTitles;
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab)
    {
        CString title;
        tabs.GetTabWnd(tab)->GetWindowText(title);
        tabTitles.push_back(title);
    }
    EXPECT_EQ(tabTitles, manager->GetRowTitles());
    CString active;
    ASSERT_TRUE(tabs.GetActiveWnd());
    tabs.GetActiveWnd()->GetWindowText(active);
    EXPECT_EQ(active, "Charlie") << "the one selected row's tab is the active one";

    // A second click sorts the other way; the tabs follow again.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 20, header->height() / 2));
    EXPECT_EQ(manager->GetRowTitles(), (std::vector<CString>{"Delta", "Charlie", "Bravo", "Alpha"}));
    CString first;
    tabs.GetTabWnd(0)->GetWindowText(first);
    EXPECT_EQ(first, "Delta");
}
