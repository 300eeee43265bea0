// The frame's keys on open menus (bookmarks saved and deleted), its window-set text in
// each MDI mode, the tab context menu with its Copy and Move submenus and allowed group
// commands, and the menu prompt in the status bar; menus are opened by real clicks and
// context-menu events and driven with real keys.
#include "FrameCommandHooks.h"
#include "FrameSettings.h"
#include "FrameTestSupport.h"
#include "FramesResourceIds.h"
#include "RoutingTestSupport.h"
#include "VantrelPreferences.h"
#include "WindowUsable.h"

#include "Bookmarks.h"
#include "CMDIClientAreaWnd.h"
#include "CMFCPopupMenu.h"
#include "CMFCTabCtrl.h"
#include "CMFCToolBarMenuButton.h"
#include "CMenu.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <functional>
#include <memory>

namespace
{
// A menu item as shown: its text and command (0 for a separator or submenu) and the
// items of its submenu.
struct KeysMenusShownItem
{
    QString text;
    UINT id;
    std::vector<KeysMenusShownItem> sub;
};
std::vector<KeysMenusShownItem> KeysMenusItemsOf(QMenu* menu)
{
    std::vector<KeysMenusShownItem> items;
    for (QAction* action : menu->actions())
    {
        KeysMenusShownItem item{action->isSeparator() ? QStringLiteral("-") : action->text(),
                                action->data().isValid() ? action->data().toUInt() : 0u,
                                {}};
        if (action->menu())
            item.sub = KeysMenusItemsOf(action->menu());
        items.push_back(item);
    }
    return items;
}

// Runs the step on the next pop-up menu once the frames see it open (its items recorded
// first), again on each tick until the step reports it done, then closes the menu.
void KeysMenusOnNextPopup(std::function<bool(QMenu*)> step, std::vector<KeysMenusShownItem>* items = nullptr)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, step, items]
                     {
                         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         CMFCPopupMenu* seen = CMFCPopupMenu::GetActiveMenu();
                         if (!menu || !menu->isVisible() || !seen || seen->GetWidget() != menu)
                             return;
                         if (items && items->empty())
                             *items = KeysMenusItemsOf(menu);
                         if (step && !step(menu))
                             return;
                         timer->stop();
                         menu->close();
                         timer->deleteLater();
                     });
    timer->start(10);
}

void KeysMenusPress(QMenu* menu, UINT command, int key, Qt::KeyboardModifiers modifiers)
{
    for (QAction* action : menu->actions())
        if (action->data().isValid() && action->data().toUInt() == command)
            menu->setActiveAction(action);
    QTest::keyClick(menu, static_cast<Qt::Key>(key), modifiers);
}

// The frame takes menu keys only while it is the active window, which a loaded machine
// gives it late after a child opens or a menu closes.
bool KeysMenusActivate(CWnd& frame)
{
    frame.GetWidget()->activateWindow();
    return PumpUntil([&] { return QApplication::activeWindow() == frame.GetWidget(); });
}

// Once the layer has let go of the last menu, the next one can be told apart from it.
bool KeysMenusClosed()
{
    return PumpUntil([] { return CMFCPopupMenu::GetActiveMenu() == nullptr; });
}

// Moves the mouse over the item of the command.
void KeysMenusHover(QMenu* menu, UINT command)
{
    for (QAction* action : menu->actions())
        if (action->data().isValid() && action->data().toUInt() == command)
            QTest::mouseMove(menu, menu->actionGeometry(action).center());
}

class KeysMenusFrame : public TestMainFrame
{
public:
    explicit KeysMenusFrame(int kind) : TestMainFrame(kind) {}
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override
    {
        m_vecTexts.push_back(text);
        return TestMainFrame::SetError(text, kind, value, type, wait, cursor);
    }
    // The find pane exists and is shown.
    int GetPaneMenuState(UINT command) override { return command == 37680 ? 1 : -1; }
    std::vector<CString> m_vecTexts;
};

// A report window with a block of its own in the window-set text.
class WindowSetTestChild : public TestChildFrame, public IWindowSetSource
{
public:
    CString GetWindowSetBlock() override
    {
        CString title;
        GetWindowText(title);
        return "view=" + title + "\r\n";
    }
};

class GraphKindTestView : public TestView, public IVantrelWindow
{
    DECLARE_DYNCREATE(GraphKindTestView)
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::GraphView; }
};
IMPLEMENT_DYNCREATE(GraphKindTestView, TestView)

template <typename Child> Child* KeysMenusOpen(CMainFrame& frame, const char* title, const CRuntimeClass* viewClass)
{
    auto* child = new Child;
    child->m_bDeleteWithWindow = TRUE;
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    if (!child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), &frame,
                       &context))
        return nullptr;
    if (auto* view = dynamic_cast<TestView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST)))
    {
        child->SetActiveView(view);
        view->SetOwnWnd(view);
        view->SetFramePointers(child);
    }
    return child;
}

struct FrameKeysMenusTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        FrameSettings() = CFrameSettings();
        ASSERT_TRUE(m_folder.isValid());
        CVantrelPreferences::SetString("BookmarkAppData", m_folder.path(), TRUE);
        ReloadBookmarks(CString());
    }
    std::unique_ptr<KeysMenusFrame> Make(int kind)
    {
        auto frame = std::make_unique<KeysMenusFrame>(kind);
        if (!frame->LoadFrame(kind == 1 ? IDR_MAINFRAME : IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW))
            return nullptr;
        frame->ShowWindow(SW_SHOW);
        frame->MoveWindow(0, 0, 1000, 700);
        frame->SetForegroundWindow();
        // The frame takes keys only while it is the foreground window.
        if (!PumpUntil([&] { return IsWindowUsable(frame.get(), TRUE) != FALSE; }))
            return nullptr;
        return frame;
    }
    QStringList BookmarkFiles() const
    {
        return QDir(m_folder.path()).entryList({"Bookmark_*.txt"}, QDir::Files, QDir::Name);
    }
    // Right-clicks the active tab of the frame's active tab control.
    static void RightClickActiveTab(CMainFrame& frame)
    {
        CMFCTabCtrl* tabs = frame.GetActiveTabCtrl();
        ASSERT_TRUE(tabs);
        CRect rect;
        ASSERT_TRUE(tabs->GetTabRect(tabs->GetActiveTab(), rect));
        const QPoint local(rect.CenterPoint().x, rect.CenterPoint().y);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, tabs->GetWidget()->mapToGlobal(local));
        QApplication::sendEvent(tabs->GetWidget(), &event);
    }
    TestAppWnd m_app;
    QTemporaryDir m_folder;
};
} // namespace

TEST_F(FrameKeysMenusTest, CtrlDOnTheMenuBarsItemSavesTheApplicationWindowsLink)
{
    auto frame = Make(1);
    ASSERT_TRUE(frame);
    CVantrelMFCMenuBar& bar = frame->GetMenuBar();
    int window = -1;
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetItemText(i) == "&Window")
            window = i;
    ASSERT_GE(window, 0);
    KeysMenusOnNextPopup([](QMenu* menu)
                         {
                             KeysMenusPress(menu, ID_FRAME_WINDOWS, Qt::Key_D, Qt::ControlModifier);
                             return true;
                         });
    const CRect item = bar.GetMenuItem(window)->Rect();
    QTest::mouseClick(bar.GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(item.CenterPoint().x, item.CenterPoint().y));
    ASSERT_TRUE(PumpUntil([&] { return !BookmarkFiles().isEmpty(); }));

    const QStringList files = BookmarkFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith("Bookmark_Main Window - ")) << files[0].toStdString();
    EXPECT_TRUE(files[0].contains("Windows")) << files[0].toStdString();
    QFile file(m_folder.path() + "/" + files[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed(), "vantrel:///viewinfo1[type=CVantrelAppWnd,id=33830]");
    ASSERT_FALSE(frame->m_vecTexts.empty());
    EXPECT_TRUE(frame->m_vecTexts.back().Q().startsWith("Added bookmark for "));
    EXPECT_TRUE(frame->m_vecTexts.back().Q().endsWith(" 33830"));
    ASSERT_EQ(g_vecBookmarks.size(), 1u) << "the list was rebuilt";
    frame->DestroyWindow();
}

TEST_F(FrameKeysMenusTest, DeleteOnABookmarkEntryRemovesExactlyItsFileAndOnlyWithAnActiveChild)
{
    for (const char* name : {"Bookmark_First.txt", "Bookmark_Second.txt"})
    {
        QFile file(m_folder.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("vantrel:///viewinfo1[type=CFolderJobs,id=1]");
    }
    ReloadBookmarks(CString());
    ASSERT_EQ(g_vecBookmarks.size(), 2u);
    const CString second = g_vecBookmarks[1].m_strFileName;
    auto frame = Make(0);
    ASSERT_TRUE(frame);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_BOOKMARK_FIRST, "First");
    menu.AppendMenu(MF_STRING, ID_BOOKMARK_FIRST + 1, "Second");

    // No active child: nothing is deleted.
    KeysMenusOnNextPopup([](QMenu* shown)
                         {
                             KeysMenusPress(shown, ID_BOOKMARK_FIRST + 1, Qt::Key_Delete, Qt::NoModifier);
                             return true;
                         });
    menu.TrackPopupMenu(TPM_RETURNCMD, 20, 20, frame.get());
    ASSERT_TRUE(KeysMenusClosed());
    EXPECT_EQ(BookmarkFiles().size(), 2);

    ASSERT_TRUE(TestChildFrame::Open(*frame, "Jobs"));
    ASSERT_TRUE(PumpUntil([&] { return frame->GetActiveChild() != nullptr; }));
    const QString secondPath = m_folder.path() + "/" + second.Q();
    int deleteTries = 0;
    KeysMenusOnNextPopup([&](QMenu* shown)
                         {
                             KeysMenusPress(shown, ID_BOOKMARK_FIRST + 1, Qt::Key_Delete, Qt::NoModifier);
                             // A key the menu was not ready for yet is lost: press again.
                             return !QFile::exists(secondPath) || ++deleteTries >= 300;
                         });
    ASSERT_TRUE(KeysMenusActivate(*frame));
    menu.TrackPopupMenu(TPM_RETURNCMD, 20, 20, frame.get());
    ASSERT_TRUE(KeysMenusClosed());
    EXPECT_EQ(BookmarkFiles(), QStringList{"Bookmark_First.txt"});
    EXPECT_FALSE(QFile::exists(m_folder.path() + "/" + second.Q()));
    EXPECT_EQ(frame->m_vecTexts.back(), CString::Formatted("Bookmark deleted: Second %u", ID_BOOKMARK_FIRST + 1));
    EXPECT_EQ(g_vecBookmarks.size(), 1u);
    frame->DestroyWindow();
}

TEST_F(FrameKeysMenusTest, CtrlDOnAContextMenuItemNamesTheChildWithACleanBoundedFileName)
{
    auto frame = Make(0);
    ASSERT_TRUE(frame);
    ASSERT_TRUE(TestChildFrame::Open(*frame, "../Jobs: a/b"));
    ASSERT_TRUE(PumpUntil([&] { return frame->GetActiveChild() != nullptr; }));
    const QString longText(300, QLatin1Char('x'));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_FRAME_CHOOSE_FONT, "Find");
    menu.AppendMenu(MF_STRING, 32875, longText.toUtf8().constData());
    for (UINT id : {ID_FRAME_CHOOSE_FONT, 32875u})
    {
        const qsizetype before = BookmarkFiles().size();
        int pressTries = 0;
        KeysMenusOnNextPopup([&, id](QMenu* shown)
                             {
                                 KeysMenusPress(shown, id, Qt::Key_D, Qt::ControlModifier);
                                 // A key the menu was not ready for yet is lost: press again.
                                 return BookmarkFiles().size() > before || ++pressTries >= 300;
                             });
        ASSERT_TRUE(KeysMenusActivate(*frame));
        menu.TrackPopupMenu(TPM_RETURNCMD, 20, 20, frame.get());
        ASSERT_TRUE(KeysMenusClosed());
    }
    const QStringList files = BookmarkFiles();
    std::string shown;
    for (const CString& text : frame->m_vecTexts)
        shown += text.GetString() + std::string(" | ");
    ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString() << shown;
    EXPECT_TRUE(files.contains("Bookmark_..-Jobs a-b - Find.txt")) << files.join(", ").toStdString();
    for (const QString& name : files)
        EXPECT_LE(name.size(), 255);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2)
        << "nothing was written beside the folder's own files";
    EXPECT_TRUE(frame->m_vecTexts.front().Q().startsWith("Added bookmark: ../Jobs: a/b - Find"));
    frame->DestroyWindow();
}

TEST_F(FrameKeysMenusTest, TheWindowSetTextListsGroupsAndTheTabStripInReverseTabOrder)
{
    auto frame = Make(0);
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->IsTabbedGroups());
    EXPECT_EQ(frame->GetWindowSetText(), "<<CVantrelDataViewerFrm_Start>>\r\n<<CVantrelDataViewerFrm_End>>\r\n");
    ASSERT_TRUE(KeysMenusOpen<WindowSetTestChild>(*frame, "Graph", RUNTIME_CLASS(TestView)));
    ASSERT_TRUE(KeysMenusOpen<WindowSetTestChild>(*frame, "SQL", RUNTIME_CLASS(TestView)));
    ASSERT_TRUE(TestChildFrame::Open(*frame, "Other"));
    QCoreApplication::processEvents();
    const CString expected = "<<CVantrelDataViewerFrm_Start>>\r\nview=SQL\r\n<<ENDOFVIEW>>\r\nview=Graph\r\n"
                             "<<ENDOFVIEW>>\r\n<<CVantrelDataViewerFrm_End>>\r\n";
    EXPECT_EQ(frame->GetWindowSetText(), expected) << "the other kind of child is left out";

    frame->SetTabbedMDIMode(1);
    QCoreApplication::processEvents();
    ASSERT_FALSE(frame->IsTabbedGroups());
    EXPECT_EQ(frame->GetWindowSetText(), expected) << "the tab strip lists its windows too";

    CMDITabInfo none;
    frame->EnableMDITabbedGroups(FALSE, none);
    frame->EnableMDITabs(FALSE);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetWindowSetText(), "<<CVantrelDataViewerFrm_Start>>\r\n<<CVantrelDataViewerFrm_End>>\r\n");
    frame->DestroyWindow();
}

TEST_F(FrameKeysMenusTest, AGraphTabOfTheThirdViewerOffersMoveAndCopyToTheOtherTwo)
{
    auto first = Make(0);
    auto second = Make(0);
    auto third = Make(0);
    ASSERT_TRUE(first && second && third);
    first->m_nFrameNumber = 1;
    second->m_nFrameNumber = 2;
    third->m_nFrameNumber = 3;
    first->SetWindowText("Viewer one");
    second->SetWindowText("Viewer two");
    ASSERT_TRUE(KeysMenusOpen<TestChildFrame>(*third, "Graph", RUNTIME_CLASS(GraphKindTestView)));
    ASSERT_TRUE(PumpUntil([&] { return third->GetActiveChild() != nullptr && third->GetActiveTabCtrl(); }));

    std::vector<KeysMenusShownItem> items;
    QString prompt;
    int hovers = 0;
    KeysMenusOnNextPopup(
        [&](QMenu* menu)
        {
            KeysMenusHover(menu, 37680);
            prompt = third->GetPaneText0().Q();
            return !prompt.isEmpty() || ++hovers > 100;
        },
        &items);
    RightClickActiveTab(*third);
    ASSERT_TRUE(PumpUntil([&] { return !items.empty(); }));
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0].text, "Move");
    EXPECT_EQ(items[1].text, "Copy");
    EXPECT_EQ(items[2].text, "-");
    ASSERT_EQ(items[0].sub.size(), 2u);
    ASSERT_EQ(items[1].sub.size(), 2u);
    EXPECT_EQ(items[0].sub[0].text, "to 'Viewer one'");
    EXPECT_EQ(items[0].sub[0].id, 35601u);
    EXPECT_EQ(items[0].sub[1].id, 35602u);
    EXPECT_EQ(items[1].sub[0].id, 35901u);
    EXPECT_EQ(items[1].sub[1].text, "to 'Viewer two'");
    EXPECT_EQ(items[1].sub[1].id, 35902u);
    // The highlighted "&Find..." item's prompt has no line feed: the bare text follows it.
    EXPECT_EQ(prompt, "Find text in the active window\nFind");

    // A viewer numbered 100 has no command of its own: it is no target.
    second->m_nFrameNumber = 100;
    items.clear();
    KeysMenusOnNextPopup(nullptr, &items);
    RightClickActiveTab(*third);
    ASSERT_TRUE(PumpUntil([&] { return !items.empty(); }));
    ASSERT_EQ(items[0].sub.size(), 1u);
    EXPECT_EQ(items[0].sub[0].id, 35601u);
    ASSERT_EQ(items[1].sub.size(), 1u);
    EXPECT_EQ(items[1].sub[0].id, 35901u);

    // The only viewer offers neither.
    first->DestroyWindow();
    second->DestroyWindow();
    items.clear();
    KeysMenusOnNextPopup(nullptr, &items);
    RightClickActiveTab(*third);
    ASSERT_TRUE(PumpUntil([&] { return !items.empty(); }));
    EXPECT_NE(items[0].text, "Move");
    for (const KeysMenusShownItem& item : items)
        EXPECT_TRUE(item.sub.empty()) << item.text.toStdString();
    third->DestroyWindow();
}

TEST_F(FrameKeysMenusTest, TheAllowedFlagsKeepOnlyTheirGroupCommandsAndTipsCanBeHidden)
{
    auto frame = Make(1);
    ASSERT_TRUE(frame);
    ASSERT_TRUE(TestChildFrame::Open(*frame, "Jobs"));
    ASSERT_TRUE(PumpUntil([&] { return frame->GetActiveChild() != nullptr; }));
    std::vector<KeysMenusShownItem> items;
    QString prompt = "unchanged";
    int hovers = 0;
    FrameSettings().bHideStatusBarTips = TRUE;
    frame->SetStatusBarText("unchanged", 0, TRUE);
    KeysMenusOnNextPopup(
        [&](QMenu* menu)
        {
            KeysMenusHover(menu, 37680);
            prompt = frame->GetPaneText0().Q();
            return ++hovers >= 5;
        },
        &items);
    frame->OnShowMDITabContextMenu(CPoint(30, 30), AFX_MDI_CREATE_VERT_GROUP | AFX_MDI_CAN_MOVE_NEXT, FALSE);
    ASSERT_TRUE(PumpUntil([&] { return !items.empty(); }));
    std::vector<UINT> ids;
    for (const KeysMenusShownItem& item : items)
        ids.push_back(item.id);
    const auto has = [&](UINT id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    EXPECT_TRUE(has(36927));
    EXPECT_TRUE(has(36926));
    EXPECT_FALSE(has(36922));
    EXPECT_FALSE(has(36925));
    EXPECT_FALSE(has(35601) || items[0].text == "Copy") << "the application window has no copy entries";
    EXPECT_EQ(prompt, "unchanged") << "tips hidden";
    frame->DestroyWindow();
}

TEST_F(FrameKeysMenusTest, EscapeClosesOnlyAFrameThatShowsNoTab)
{
    auto frame = Make(0);
    ASSERT_TRUE(frame);
    TestChildFrame* child = TestChildFrame::Open(*frame, "Jobs");
    ASSERT_TRUE(child);
    ASSERT_TRUE(PumpUntil([&] { return frame->GetVisibleTabCount() == 1; }));
    child->GetActiveView()->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->GetSafeHwnd()) << "a frame with a tab stays";

    child->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([&] { return frame->GetVisibleTabCount() == 0; }));
    frame->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(PumpUntil([&] { return !frame->GetSafeHwnd(); })) << "Ctrl+W closes the empty frame";
}
