// Frames as main windows: bars in rows along the edges around the client, frames from
// their resource id, saved placements, and the archive the frames' state is saved in.
#include "CArchive.h"
#include "CContextMenuManager.h"
#include "CFrameImpl.h"
#include "CFrameWndEx.h"
#include "CKeyboardManager.h"
#include "CListView.h"
#include "CMFCToolTipCtrl.h"
#include "CMFCMenuBar.h"
#include "CMFCPopupMenu.h"
#include "CMFCTabCtrl.h"
#include "CStatusBar.h"
#include "CToolBar.h"
#include "CTooltipManager.h"
#include "CView.h"
#include "ChildProcess.h"
#include "FrameLayout.h"
#include "PopupChooser.h"
#include "RectPrinter.h"
#include "Registry.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"
#include "Screen.h"
#include "WinApp.h"
#include "WindowPlacement.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

namespace
{
using platform::BarSlot;

struct LayoutCase
{
    const char* name;
    std::vector<BarSlot> bars;
    std::vector<CRect> expected;
    CRect remaining;
};

TEST(FrameLayoutTest, BarsTakeStripsOffTheEdgesInOrder)
{
    const CRect client(0, 0, 400, 300);
    const std::vector<LayoutCase> cases = {
        {"two toolbar rows and a status bar",
         {{CBRS_ALIGN_TOP, 30}, {CBRS_ALIGN_TOP, 25}, {CBRS_ALIGN_BOTTOM, 20}},
         {CRect(0, 0, 400, 30), CRect(0, 30, 400, 55), CRect(0, 280, 400, 300)},
         CRect(0, 55, 400, 280)},
        {"a left pane inside the top bar",
         {{CBRS_ALIGN_TOP, 30}, {CBRS_ALIGN_LEFT, 100}, {CBRS_ALIGN_RIGHT, 50}},
         {CRect(0, 0, 400, 30), CRect(0, 30, 100, 300), CRect(350, 30, 400, 300)},
         CRect(100, 30, 350, 300)},
        {"a negative extent counts as 0", {{CBRS_ALIGN_TOP, -5}}, {CRect(0, 0, 400, 0)}, CRect(0, 0, 400, 300)},
        {"a bar takes no more than is left",
         {{CBRS_ALIGN_TOP, 250}, {CBRS_ALIGN_BOTTOM, 100}},
         {CRect(0, 0, 400, 250), CRect(0, 250, 400, 300)},
         CRect(0, 250, 400, 250)},
    };
    for (const LayoutCase& c : cases)
    {
        CRect remaining;
        const std::vector<CRect> rects = platform::LayoutBars(client, c.bars, remaining);
        ASSERT_EQ(rects.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < rects.size(); ++i)
            EXPECT_EQ(CRect(rects[i]), CRect(c.expected[i])) << c.name << " bar " << i;
        EXPECT_EQ(CRect(remaining), CRect(c.remaining)) << c.name;
    }
}

TEST(FrameLayoutTest, APlacementOutsideEveryMonitorLandsOnTheNearestOne)
{
    const std::vector<CRect> areas = {CRect(0, 0, 1920, 1040), CRect(1920, 0, 3200, 1024)};
    // Far right of the second monitor: moved onto it, size kept.
    CRect moved = platform::KeepOnWorkArea(CRect(5000, 100, 5400, 400), areas);
    EXPECT_EQ(CRect(moved), CRect(2800, 100, 3200, 400));
    // Above the first: moved down onto it.
    moved = platform::KeepOnWorkArea(CRect(100, -900, 500, -600), areas);
    EXPECT_EQ(CRect(moved), CRect(100, 0, 500, 300));
    // Larger than the monitor: clipped to its size.
    moved = platform::KeepOnWorkArea(CRect(-5000, 0, -1000, 2000), areas);
    EXPECT_EQ(CRect(moved), CRect(0, 0, 1920, 1040));
    // Touching a monitor: unchanged.
    moved = platform::KeepOnWorkArea(CRect(1800, 500, 2100, 700), areas);
    EXPECT_EQ(CRect(moved), CRect(1800, 500, 2100, 700));
}

class PaneView : public CView
{
    DECLARE_DYNCREATE(PaneView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PaneView, CView)

class TwoMonitors : public platform::IScreenService
{
public:
    RECT Desktop() override { return RECT{0, 0, 3200, 1080}; }
    RECT WorkArea() override { return RECT{0, 0, 1920, 1040}; }
    std::vector<platform::MonitorInfo> Monitors() override
    {
        return {{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true},
                {RECT{1920, 0, 3200, 1024}, RECT{1920, 0, 3200, 1024}, false}};
    }
    int LogicalDpiX() override { return 96; }
    int LogicalDpiY() override { return 96; }
};

struct FramesTest : ::testing::Test
{
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(
            resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error));
    }
    void TearDown() override { resources::UnloadResourceLibrary(); }
    static CRect ClientRectOf(CWnd& window, CWnd& parent)
    {
        CRect rect;
        window.GetWindowRect(rect);
        parent.ScreenToClient(rect);
        return rect;
    }
};
} // namespace

TEST_F(FramesTest, LoadFrameTakesMenuAcceleratorsIconAndTitleOfItsId)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_SAMPLE_FRAME));
    EXPECT_EQ(frame.GetTitle(), CString("Sample frame"));
    CString text;
    frame.GetWindowText(text);
    EXPECT_EQ(text, CString("Sample frame"));
    ASSERT_NE(frame.GetMenu(), nullptr);
    EXPECT_EQ(frame.GetMenu()->GetMenuItemCount(), 1);
    EXPECT_EQ(frame.GetMenu()->GetSubMenu(0)->GetMenuItemID(0), ID_SAMPLE_OPEN);
    EXPECT_FALSE(frame.GetWidget()->windowIcon().isNull());
    EXPECT_EQ(frame.GetDefaultMenu(), frame.GetMenu()->GetSafeHmenu());
    frame.DestroyWindow();

    CFrameWnd unknown;
    EXPECT_FALSE(unknown.LoadFrame(4242));
    EXPECT_EQ(unknown.GetSafeHwnd(), nullptr);
}

TEST_F(FramesTest, TheClientViewFillsWhatTheBarsLeaveAndFollowsResizeAndHiddenBars)
{
    CFrameWnd frame;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(PaneView);
    ASSERT_TRUE(frame.LoadFrame(IDR_SAMPLE_FRAME, WS_OVERLAPPEDWINDOW, nullptr, &context));
    CWnd* view = frame.GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_NE(dynamic_cast<PaneView*>(view), nullptr) << "OnCreateClient made the context's view";
    CToolBar toolbar;
    CStatusBar status;
    ASSERT_TRUE(toolbar.Create(nullptr, "", WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), &frame, 0xE800));
    ASSERT_TRUE(toolbar.LoadToolBar(IDR_SAMPLE_TOOLBAR));
    const UINT panes[] = {0, ID_SAMPLE_OPEN};
    ASSERT_TRUE(status.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(), &frame, 0xE801));
    ASSERT_TRUE(status.SetIndicators(panes, 2));
    frame.ShowWindow(SW_SHOW);
    frame.GetWidget()->resize(600, 400);
    QCoreApplication::processEvents();

    const CRect bar = ClientRectOf(toolbar, frame);
    const CRect foot = ClientRectOf(status, frame);
    const CRect client = ClientRectOf(*view, frame);
    EXPECT_EQ(bar.top, 0);
    EXPECT_EQ(bar.Width(), 600);
    EXPECT_GT(bar.Height(), 0);
    EXPECT_EQ(foot.bottom, 400) << "the status bar defaults to the bottom edge";
    EXPECT_EQ(foot.Width(), 600);
    EXPECT_EQ(CRect(client), CRect(0, bar.bottom, 600, foot.top));

    frame.ShowControlBar(&toolbar, FALSE, FALSE);
    EXPECT_EQ(ClientRectOf(*view, frame).top, 0) << "a hidden bar gives its row back";
    frame.ShowControlBar(&toolbar, TRUE, FALSE);
    frame.GetWidget()->resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(ClientRectOf(status, frame).bottom, 300);
    EXPECT_EQ(ClientRectOf(*view, frame).Width(), 500);
    frame.DestroyWindow();
}

TEST_F(FramesTest, WindowPlacementNeedsItsLengthAndComesBackOnAMonitor)
{
    TwoMonitors screen;
    platform::SetScreenService(&screen);
    CFrameWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, "placed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 500, 400), nullptr, 0));
    WINDOWPLACEMENT placement;
    placement.length = 40;
    EXPECT_FALSE(frame.GetWindowPlacement(&placement));
    EXPECT_FALSE(frame.SetWindowPlacement(&placement));
    placement.length = sizeof(WINDOWPLACEMENT);
    ASSERT_TRUE(frame.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));

    placement.rcNormalPosition = RECT{6000, 200, 6400, 500};
    ASSERT_TRUE(frame.SetWindowPlacement(&placement));
    CRect rect;
    frame.GetWindowRect(rect);
    EXPECT_EQ(CRect(rect), CRect(2800, 200, 3200, 500)) << "on the nearest monitor, size kept";
    frame.DestroyWindow();
    platform::SetScreenService(nullptr);
}

TEST_F(FramesTest, TheFrameImplementationTakesOneMenuBarAndKeepsTheDefaultMenu)
{
    CFrameWndEx frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_SAMPLE_FRAME));
    const HMENU menu = frame.GetMenu()->GetSafeHmenu();
    CMFCMenuBar menuBar;
    ASSERT_TRUE(menuBar.CreateEx(&frame));
    CMFCMenuBar* bar = &menuBar;
    frame.m_Impl.SetMenuBar(bar);
    EXPECT_EQ(menuBar.GetDefaultMenu(), menu) << "the bar shows the frame's menu";
    EXPECT_EQ(menuBar.GetCount(), 1);
    EXPECT_EQ(frame.m_Impl.GetDefaultMenu(), menu);
    EXPECT_EQ(frame.GetMenu(), nullptr) << "the menu left the frame window";
    bool refused = false;
    try
    {
        frame.m_Impl.SetMenuBar(bar);
    }
    catch (CInvalidArgException* e)
    {
        refused = true;
        e->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(frame.m_Impl.GetFullScreenManager().GetFullScreenID(), static_cast<UINT>(-1));
    CFullScreenImpl own(&frame.m_Impl);
    frame.m_Impl.SetFullScreenManager(&own);
    EXPECT_EQ(&frame.m_Impl.GetFullScreenManager(), &own);
    frame.DestroyWindow();
}

namespace
{
// Reads every strict prefix of the stream and expects the archive error for each.
template <typename Load> void ExpectEveryPrefixFails(const QByteArray& stream, Load load)
{
    for (qsizetype length = 0; length < stream.size(); ++length)
    {
        QByteArray prefix = stream.left(length);
        CArchive archive(prefix, CArchive::load);
        bool failed = false;
        try
        {
            load(archive);
        }
        catch (CArchiveException* e)
        {
            failed = true;
            e->Delete();
        }
        EXPECT_TRUE(failed) << "prefix of " << length << " bytes";
    }
}
} // namespace

TEST(ArchiveTest, IntegersColoursAndStringsComeBackAndCutStreamsFail)
{
    QByteArray buffer;
    {
        CArchive out(buffer, CArchive::store);
        out << -7 << static_cast<UINT>(0xC8C8F5) << CString("") << CString("Größe") << CString(QString(300, 'x'));
    }
    auto load = [](CArchive& in)
    {
        int number = 0;
        UINT colour = 0;
        CString empty;
        CString word;
        CString wide;
        in >> number >> colour >> empty >> word >> wide;
        EXPECT_EQ(number, -7);
        EXPECT_EQ(colour, 0xC8C8F5u);
        EXPECT_TRUE(empty.IsEmpty());
        EXPECT_EQ(word, CString("Größe"));
        EXPECT_EQ(wide.GetLength(), 300);
    };
    CArchive in(buffer, CArchive::load);
    load(in);
    EXPECT_EQ(in.Remaining(), 0);
    ExpectEveryPrefixFails(buffer, load);

    // A string announcing more characters than the stream holds fails before it is made.
    QByteArray huge = QByteArray::fromHex("fffeff"
                                          "ffffff"
                                          "ffffff7f"
                                          "4100");
    CArchive bad(huge, CArchive::load);
    CString text;
    EXPECT_THROW(
        {
            try
            {
                bad >> text;
            }
            catch (CArchiveException* e)
            {
                const int cause = e->m_cause;
                e->Delete();
                throw cause;
            }
        },
        int);
}

TEST_F(FramesTest, ATabStripSavedAndLoadedGivesEqualRecords)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "tabs", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    CWnd first;
    CWnd second;
    ASSERT_TRUE(first.Create(nullptr, "", WS_CHILD, CRect(), &parent, 101));
    ASSERT_TRUE(second.Create(nullptr, "", WS_CHILD, CRect(), &parent, 102));
    CMFCTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(CMFCTabCtrl::STYLE_3D, CRect(0, 0, 300, 30), &parent, 200, CMFCTabCtrl::LOCATION_TOP));
    tabs.AddTab(&first, "First");
    tabs.AddTab(&second, "Second", static_cast<UINT>(-1), FALSE);
    tabs.SetTabBkColor(1, 0xC8C8F5);
    tabs.SetTabTextColor(0, 0x0000FF);
    tabs.ShowTab(0, FALSE);
    tabs.SetActiveTab(1);

    QByteArray stream;
    {
        CArchive out(stream, CArchive::store);
        tabs.Serialize(out);
    }
    // Count, two records of six fields, active index, location.
    CMFCTabCtrl loaded;
    CArchive in(stream, CArchive::load);
    loaded.Serialize(in);
    const std::vector<CMFCRestoredTabInfo> expected = {
        {"First", FALSE, 101, TRUE, 0x0000FF, static_cast<COLORREF>(-1)},
        {"Second", TRUE, 102, FALSE, static_cast<COLORREF>(-1), 0xC8C8F5},
    };
    EXPECT_EQ(loaded.GetRestoredTabs(), expected);
    EXPECT_EQ(loaded.GetRestoredActiveTab(), 1);
    EXPECT_EQ(in.Remaining(), 0);
    ExpectEveryPrefixFails(stream,
                           [](CArchive& archive)
                           {
                               CMFCTabCtrl target;
                               target.Serialize(archive);
                           });

    // A count of records the stream cannot hold fails without reserving them.
    QByteArray lying = QByteArray::fromHex("ffffff7f");
    CArchive liar(lying, CArchive::load);
    CMFCTabCtrl target;
    bool failed = false;
    try
    {
        target.Serialize(liar);
    }
    catch (CArchiveException* e)
    {
        failed = e->m_cause == CArchiveException::endOfFile;
        e->Delete();
    }
    EXPECT_TRUE(failed);
    parent.DestroyWindow();
}

TEST_F(FramesTest, AProfileValueTheFrameWroteIsReadByASecondProcess)
{
    platform::SetRegistryFile("");
    CWinApp app;
    app.SetRegistryKey("KVD.Vantrel");
    ASSERT_TRUE(app.WriteProfileString("Workspace", "Layout", "tabs on top"));
    ASSERT_TRUE(app.WriteProfileInt("Workspace", "Groups", 2));
    EXPECT_EQ(app.GetProfileString("Workspace", "Layout"), CString("tabs on top"));
    EXPECT_EQ(app.GetProfileInt("Workspace", "Groups", 0), 2u);
    EXPECT_EQ(app.GetProfileInt("Workspace", "Missing", 7), 7u);
    EXPECT_EQ(app.GetProfileString("Nowhere", "Layout", "none"), CString("none"));

    const ChildResult read = RunChild(ProgramPath(QStringLiteral("vantrel_regtool")),
                                      {"get-string", "Software\\KVD.Vantrel\\Vantrel\\Workspace", "Layout"});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_EQ(read.out.trimmed().toStdString(), "tabs on top");

    ASSERT_TRUE(app.WriteProfileString("Workspace", "Layout", nullptr));
    EXPECT_EQ(app.GetProfileString("Workspace", "Layout", "gone"), CString("gone"));
    ASSERT_TRUE(app.WriteProfileString("Workspace", nullptr, nullptr));
    EXPECT_EQ(app.GetProfileInt("Workspace", "Groups", -1), static_cast<UINT>(-1));
}

namespace
{
class BookmarkFrame : public CFrameWnd
{
public:
    std::vector<std::pair<WPARAM, UINT>> m_vecKeys;
    BOOL PreTranslateMessage(MSG* message) override
    {
        const bool bookmarkKey = message->wParam == 'D' || message->wParam == VK_DELETE;
        if (message->message == WM_KEYDOWN && bookmarkKey)
            if (CMFCPopupMenu* menu = CMFCPopupMenu::GetActiveMenu())
                m_vecKeys.emplace_back(message->wParam, menu->GetHighlightedItemId());
        return CFrameWnd::PreTranslateMessage(message);
    }

protected:
    void OnCommand() {}
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(BookmarkFrame, CFrameWnd)
ON_COMMAND(ID_SAMPLE_OPEN, OnCommand)
ON_COMMAND(ID_SAMPLE_DELETE, OnCommand)
END_MESSAGE_MAP()

// Highlights the command in the menu that opens next, presses the key on it, closes it.
void PressOnNextPopup(UINT command, int key, Qt::KeyboardModifiers modifiers)
{
    QTimer::singleShot(0,
                       [command, key, modifiers]
                       {
                           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           if (!menu)
                               return;
                           for (QAction* action : menu->actions())
                               if (action->data().isValid() && action->data().toUInt() == command)
                                   menu->setActiveAction(action);
                           QKeyEvent press(QEvent::KeyPress, key, modifiers);
                           QApplication::sendEvent(menu, &press);
                           menu->close();
                       });
}
} // namespace

TEST_F(FramesTest, CtrlDAndDeleteOnAnOpenMenuReachTheFrameWithTheHighlightedItem)
{
    BookmarkFrame frame;
    ASSERT_TRUE(
        frame.CreateEx(0, nullptr, "menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_SAMPLE_MENU));
    PressOnNextPopup(ID_SAMPLE_OPEN, Qt::Key_D, Qt::ControlModifier);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 10, 10, &frame);
    PressOnNextPopup(ID_SAMPLE_DELETE, Qt::Key_Delete, Qt::NoModifier);
    menu.GetSubMenu(1)->TrackPopupMenu(TPM_RETURNCMD, 10, 10, &frame);
    PressOnNextPopup(ID_SAMPLE_OPEN, Qt::Key_A, Qt::ControlModifier);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 10, 10, &frame);
    const std::vector<std::pair<WPARAM, UINT>> expected = {{'D', ID_SAMPLE_OPEN}, {VK_DELETE, ID_SAMPLE_DELETE}};
    EXPECT_EQ(frame.m_vecKeys, expected) << "the frame saw each key once, with the highlighted item";
    EXPECT_EQ(CMFCPopupMenu::GetActiveMenu(), nullptr);
    frame.DestroyWindow();
}

TEST_F(FramesTest, TheApplicationsManagersShowNamedMenusAndMakeTooltips)
{
    CWinAppEx app;
    ASSERT_TRUE(app.InitContextMenuManager());
    EXPECT_FALSE(app.InitContextMenuManager()) << "made once";
    ASSERT_TRUE(app.InitTooltipManager());
    ASSERT_TRUE(app.InitKeyboardManager());
    CContextMenuManager* menus = app.GetContextMenuManager();
    EXPECT_FALSE(menus->AddMenu("Missing", 4242));
    ASSERT_TRUE(menus->AddMenu("Sample", IDR_SAMPLE_MENU));
    UINT id = 0;
    HMENU popup = menus->GetMenuByName("Sample", &id);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(id, IDR_SAMPLE_MENU);
    EXPECT_EQ(menus->GetMenuByName("Other"), nullptr);

    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    ChooseFromNextPopup(ID_SAMPLE_OPEN);
    EXPECT_EQ(menus->TrackPopupMenu(popup, 20, 20, &owner), ID_SAMPLE_OPEN);

    CMFCToolTipInfo params;
    params.m_bBoldLabel = FALSE;
    params.m_nMaxDescrWidth = 321;
    app.GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCToolTipCtrl), &params);
    CToolTipCtrl* tip = nullptr;
    ASSERT_TRUE(app.GetTooltipManager()->CreateToolTip(tip, &owner, AFX_TOOLTIP_TYPE_TAB));
    auto* featureTip = dynamic_cast<CMFCToolTipCtrl*>(tip);
    ASSERT_NE(featureTip, nullptr);
    EXPECT_FALSE(featureTip->GetParams().m_bBoldLabel);
    EXPECT_EQ(featureTip->GetParams().m_nMaxDescrWidth, 321);
    CTooltipManager::DeleteToolTip(tip);
    EXPECT_EQ(tip, nullptr);

    EXPECT_TRUE(CKeyboardManager::IsKeyPrintable('A'));
    EXPECT_TRUE(CKeyboardManager::IsKeyPrintable(0x20));
    EXPECT_FALSE(CKeyboardManager::IsKeyPrintable(VK_DELETE));
    EXPECT_EQ(CKeyboardManager::TranslateCharToUpper(0xE4), 0xC4u) << "ä";
    owner.DestroyWindow();
}

// A rich tip with a fill and a gradient colour runs from one into the other along its angle.
TEST_F(FramesTest, ARichTipFillsFromItsColourIntoItsGradientAlongTheAngle)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    const struct
    {
        int angle;
        QPoint start, end;
    } cases[] = {{-1, {60, 1}, {60, 38}}, {90, {60, 1}, {60, 38}}, {0, {1, 20}, {118, 20}}};
    for (const auto& c : cases)
    {
        CMFCToolTipInfo params;
        params.m_clrFill = RGB(255, 255, 255);
        params.m_clrFillGradient = RGB(0, 0, 128);
        params.m_nGradientAngle = c.angle;
        CMFCToolTipCtrl tip(&params);
        ASSERT_TRUE(tip.Create(&owner));
        tip.GetWidget()->resize(120, 40);
        const QImage picture = tip.GetWidget()->grab().toImage();
        EXPECT_GT(qRed(picture.pixel(c.start)), 220) << c.angle;
        EXPECT_LT(qRed(picture.pixel(c.end)), 35) << c.angle;
        EXPECT_GT(qBlue(picture.pixel(c.end)), 100) << c.angle;
        tip.DestroyWindow();
    }
    owner.DestroyWindow();
}

TEST_F(FramesTest, AListViewIsAListFillingTheView)
{
    CFrameWnd frame;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CListView);
    ASSERT_TRUE(frame.LoadFrame(IDR_SAMPLE_FRAME, WS_OVERLAPPEDWINDOW, nullptr, &context));
    auto* view = dynamic_cast<CListView*>(frame.GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(view, nullptr);
    CListCtrl& list = view->GetListCtrl();
    ASSERT_NE(list.GetSafeHwnd(), nullptr);
    EXPECT_EQ(list.GetParent(), view);
    EXPECT_EQ(list.InsertColumn(0, "Name"), 0);
    EXPECT_EQ(list.InsertItem(0, "first"), 0);
    EXPECT_EQ(list.GetItemCount(), 1);
    frame.ShowWindow(SW_SHOW);
    frame.GetWidget()->resize(420, 260);
    QCoreApplication::processEvents();
    CRect viewRect;
    view->GetClientRect(viewRect);
    CRect listRect;
    list.GetWindowRect(listRect);
    view->ScreenToClient(listRect);
    EXPECT_EQ(listRect, viewRect);
    EXPECT_EQ(viewRect.Width(), 420);
    frame.DestroyWindow();
}
