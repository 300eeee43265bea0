// The real main window signed on to a demo host, driven by real keys and clicks: the
// closing and full-screen keys, the caption X of its dialogs and the connection list
// closed and brought back from the View menu.
#include "AppHostSuite.h"

#include "AppCommandIds.h"
#include "CaptionCloseClick.h"
#include "CMFCMenuBar.h"
#include "CMFCToolBarMenuButton.h"
#include "ConfirmPrompt.h"
#include "FramesResourceIds.h"
#include "Globals.h"
#include "GraphCatalogLoader.h"
#include "GraphDefinitions.h"
#include "GraphQueries.h"
#include "MenuBarClick.h"
#include "ReportCatalogEntry.h"
#include "ReportDefinitionServices.h"
#include "SituationCatalog.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"
#include "PumpUntil.h"
#include "Screen.h"
#include "VantrelComponentsDlg.h"
#include "VantrelSignonDlg.h"
#include "VantrelWindowsManagerDlg.h"
#include "VirtualHeaderCtrl.h"
#include "VirtualListView.h"
#include "CFrameWnd.h"
#include "CListCtrl.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
class AppWndDemoHostEventsTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        g_bMainWndClosing = false;
        AppHostSuite::SetUp();
        SetConfirmPrompt(
            [this](const ConfirmRequest& request)
            {
                ++m_nConfirms;
                m_strConfirmKey = request.m_strPrefKey;
                return IDCANCEL;
            });
        QWidget* top = m_window->GetWidget();
        top->show();
        top->activateWindow();
        top->setFocus();
        ASSERT_TRUE(PumpUntil([] { return QApplication::focusWidget() != nullptr; }));
    }
    void TearDown() override
    {
        SetConfirmPrompt(nullptr);
        for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
            if (!popup->close())
                break;
        AppHostSuite::TearDown();
        g_bMainWndClosing = false;
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_window->GetWidget();
        QTest::keyClick(focus, key, modifiers);
    }

    // A click on the menu bar's item of that text; once its pop-up shows, a click on the command.
    void ChooseFromMenuBar(const CString& menu, UINT command)
    {
        ASSERT_TRUE(ClickMenuBarCommand(*m_window, menu, command)) << "no enabled item " << command;
    }

    // A click on the X of the dialog's caption bar once it is up, after a look beside the bar.
    static void ClickCaptionX(CVantrelDlg& dialog)
    {
        ASSERT_TRUE(PumpUntil([&] { return dialog.m_bInitDone == TRUE; }));
        EXPECT_TRUE(NothingBesideTheCaptionBar(dialog, dialog.m_wndCaptionBar));
        ASSERT_TRUE(ClickCaptionClose(dialog));
    }

    // Runs the call that shows a modal dialog of that class, whose X is clicked once it is up;
    // a watchdog ends a dialog the click left open.
    template <class Dialog>
    void ClickXOfNextModal(const std::function<void()>& call, bool* sawDialog)
    {
        QTimer finder;
        finder.setInterval(20);
        QObject::connect(&finder, &QTimer::timeout,
                         [&]
                         {
                             auto* dialog = dynamic_cast<Dialog*>(CWnd::FromWidget(QApplication::activeModalWidget()));
                             if (!dialog || !dialog->m_bInitDone)
                                 return;
                             finder.stop();
                             *sawDialog = true;
                             ClickCaptionX(*dialog);
                         });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout,
                         [this]
                         {
                             m_bWatchdogEnded = true;
                             if (auto* dialog =
                                     dynamic_cast<CDialog*>(CWnd::FromWidget(QApplication::activeModalWidget())))
                                 dialog->EndDialog(-2);
                         });
        m_bWatchdogEnded = false;
        finder.start();
        watchdog.start(20000);
        call();
        EXPECT_FALSE(m_bWatchdogEnded) << "the click left the dialog open";
    }

    int m_nConfirms = 0;
    CString m_strConfirmKey;
    bool m_bWatchdogEnded = false;
};
} // namespace

TEST_F(AppWndDemoHostEventsTest, EscapeAsksTheCloseQuestionAndF11EntersAndLeavesFullScreen)
{
    const HWND self = m_window->GetSafeHwnd();
    Press(Qt::Key_Escape);
    ASSERT_TRUE(PumpUntil([&] { return m_nConfirms == 1; }));
    EXPECT_EQ(m_strConfirmKey, "ConfirmVantrelShutdown");
    EXPECT_TRUE(IsWindow(self)) << "a No keeps the window";
    EXPECT_FALSE(g_bMainWndClosing);

    const auto windowRect = [&]
    {
        CRect rect;
        m_window->GetWindowRect(rect);
        return rect;
    };
    // The frame covers the work area, its menu bar on the screen, not above it.
    const auto coversWorkArea = [&]
    {
        const CRect work = platform::Screen().WorkArea();
        CRect covered;
        covered.IntersectRect(windowRect(), work);
        CMFCMenuBar* menuBar = m_window->m_Impl.GetMenuBar();
        CRect bar;
        if (menuBar)
            menuBar->GetWindowRect(bar);
        return covered == work && menuBar && menuBar->IsWindowVisible() && bar.top >= work.top;
    };
    m_window->SetWindowPos(nullptr, 40, 30, 700, 500, SWP_NOZORDER);
    ASSERT_TRUE(PumpUntil([&] { return windowRect().Width() == 700; }));
    // Left, the window is where it was.
    const CRect before = windowRect();
    ASSERT_FALSE(coversWorkArea());
    for (Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape})
    {
        Press(Qt::Key_F11);
        EXPECT_TRUE(PumpUntil([&] { return m_window->m_FullScreenMgrEx.IsFullScreen() == TRUE; })) << leave;
        EXPECT_TRUE(PumpUntil(coversWorkArea)) << leave;
        EXPECT_NE(m_window->GetErrorText().Find("Press F11"), -1) << m_window->GetErrorText().ToStdString();
        Press(leave);
        EXPECT_TRUE(PumpUntil([&] { return m_window->m_FullScreenMgrEx.IsFullScreen() == FALSE; })) << leave;
        EXPECT_TRUE(PumpUntil([&] { return windowRect() == before; })) << leave;
    }
    EXPECT_EQ(m_nConfirms, 1) << "leaving full screen asks nothing";
    EXPECT_TRUE(IsWindow(self));
    // Still signed on: the session of the demo host answers.
    EXPECT_EQ(Run("CHKOBJ OBJ(QSYS) OBJTYPE(*LIB)"), 0);
}

TEST_F(AppWndDemoHostEventsTest, TheCaptionXClosesTheSignonComponentsAndWindowsManagerDialogs)
{
    {
        SCOPED_TRACE("sign-on");
        bool seen = false;
        INT_PTR result = 0;
        ClickXOfNextModal<CVantrelSignonDlg>(
            [&]
            {
                CVantrelSignonDlg dialog(kSystem, "TESTUSER", m_window.get(), CString(), false);
                result = dialog.DoModal();
            },
            &seen);
        EXPECT_TRUE(seen);
        EXPECT_EQ(result, IDCANCEL);
    }
    {
        SCOPED_TRACE("components");
        bool seen = false;
        BOOL opened = TRUE;
        ClickXOfNextModal<CVantrelComponentsDlg>([&] { opened = m_window->OpenConnectionDlg(kSystem); }, &seen);
        EXPECT_TRUE(seen);
        EXPECT_FALSE(opened) << "closed by its X, not confirmed";
    }
    {
        SCOPED_TRACE("windows manager");
        ChooseFromMenuBar("&Window", ID_FRAME_WINDOWS);
        ASSERT_TRUE(PumpUntil([] { return GetWindowsManager() && GetWindowsManager()->IsWindowVisible(); }));
        CVantrelWindowsManagerDlg* manager = GetWindowsManager();
        ClickCaptionX(*manager);
        EXPECT_TRUE(PumpUntil([] { return !GetWindowsManager() || !GetWindowsManager()->IsWindowVisible(); }));
    }
    EXPECT_TRUE(IsWindow(m_window->GetSafeHwnd()));
    EXPECT_EQ(m_nConfirms, 0) << "no dialog's X asks to quit";
}

TEST_F(AppWndDemoHostEventsTest, TheConnectionListClosedComesBackFromTheViewMenu)
{
    // Opened from the menu by clicks.
    ASSERT_EQ(m_window->GetHalvosConnectionsFrame(), nullptr);
    ChooseFromMenuBar("&View", ID_VIEW_CONNECTIONS);
    ASSERT_TRUE(PumpUntil([&] { return m_window->GetHalvosConnectionsFrame() != nullptr; }));
    CWnd* frame = m_window->GetHalvosConnectionsFrame();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsWindowVisible(); }));
    // The same item on the open list closes it.
    const HWND list = frame->GetSafeHwnd();
    ChooseFromMenuBar("&View", ID_VIEW_CONNECTIONS);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(list); }));
    ASSERT_TRUE(PumpUntil([&] { return m_window->GetHalvosConnectionsFrame() == nullptr; }));
    EXPECT_EQ(m_nConfirms, 0) << "closing the list is not quitting";

    ChooseFromMenuBar("&View", ID_VIEW_CONNECTIONS);
    ASSERT_TRUE(PumpUntil([&] { return m_window->GetHalvosConnectionsFrame() != nullptr; }));
    EXPECT_TRUE(PumpUntil([&] { return m_window->GetHalvosConnectionsFrame()->IsWindowVisible(); }));
    EXPECT_NE(m_window->GetConnectionListWindow(), nullptr);
}

TEST_F(AppWndDemoHostEventsTest, TheToolsMenusGUICacheClearEmptiesTheGraphCaches)
{
    InstallReportDefinitions();
    InstallGraphDefinitions();
    int statements = 0;
    SetGraphQueryRunner(
        [&statements](const CString& source, const CString& sql, const std::vector<CString>& parameters, int limit,
                      IVantrelWindow* owner, LookupRows& rows)
        {
            ++statements;
            return RunLookupQueryOnDataManager(source, sql, parameters, limit, owner, rows);
        });
    // A system collection's graph through the report path, the palettes and the situations.
    CVantrelQueryDefinition d("simhost", "QPFRDATA", "", "Q001");
    d.m_iComponentType = 5;
    d.SetOwnerWnd(m_window.get());
    CReportCatalogEntry entry;
    entry.m_strComponent = "CS";
    entry.m_strReportCategory = "SUM";
    entry.m_strGraphID = "1";
    entry.m_strReportOSVRM = "750";
    ASSERT_TRUE(d.LoadGraphDefinition(m_window.get(), &entry));
    ASSERT_NE(d.m_pGraphDefinition, nullptr);
    EXPECT_EQ(d.m_pGraphDefinition->m_strGraphType, "LINE");
    CVantrelGraphDefinition colours;
    EXPECT_EQ(colours.GetColor("DARK"), "0,0,128");
    EXPECT_EQ(colours.GetColor("DARK"), "128,0,0");
    EXPECT_FALSE(LoadSituations().empty());
    EXPECT_EQ(CachedGraphDefinitionCount(), 1u);
    const int loaded = statements;

    ChooseFromMenuBar("&Tools", ID_CLEAR_GUI_CACHE);
    ASSERT_TRUE(PumpUntil([] { return CachedGraphDefinitionCount() == 0; }));
    EXPECT_FALSE(LoadSituations().empty());
    EXPECT_EQ(colours.GetColor("DARK"), "0,0,128") << "the palettes were read again";
    EXPECT_EQ(statements, loaded + 4 + 1) << "the four situation sources and the palettes";
    ASSERT_TRUE(d.LoadGraphDefinition(m_window.get(), &entry));
    EXPECT_EQ(statements, loaded + 6) << "the graph's statement runs again";

    SetGraphQueryRunner(nullptr);
    delete d.m_pGraphDefinition;
    d.m_pGraphDefinition = nullptr;
    SetGraphDefinitionLink(nullptr);
    SetReportDefinitionLink(nullptr);
}

// The Help menu's documents can be chosen only while their file lies beside the program.
TEST_F(AppWndDemoHostEventsTest, TheHelpDocumentsAreGreyedUntilTheirFileIsBesideTheProgram)
{
    const QString document = QCoreApplication::applicationDirPath() + "/VantrelFAQs.PDF";
    // The Help menu as the menu bar's click shows it: whether each document's item is enabled.
    const auto shownStates = [&]
    {
        std::map<UINT, bool> enabled;
        QTimer reader;
        reader.setInterval(20);
        QObject::connect(&reader, &QTimer::timeout,
                         [&]
                         {
                             auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                             if (!popup || !popup->isVisible())
                                 return;
                             for (QAction* action : popup->actions())
                                 if (action->data().isValid())
                                     enabled[action->data().toUInt()] = action->isEnabled();
                             reader.stop();
                             popup->close();
                         });
        reader.start();
        CMFCMenuBar* bar = m_window->m_Impl.GetMenuBar();
        for (int i = 0; bar && i < bar->GetCount(); ++i)
            if (bar->GetItemText(i) == "&Help")
            {
                const CRect item = bar->GetMenuItem(i)->Rect();
                QTest::mouseClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(item.CenterPoint().x, item.CenterPoint().y));
            }
        PumpUntil([&] { return !reader.isActive(); });
        return enabled;
    };
    QFile::remove(document);
    std::map<UINT, bool> states = shownStates();
    ASSERT_EQ(states.count(ID_HELP_FAQ), 1u);
    EXPECT_FALSE(states[ID_HELP_FAQ]);
    EXPECT_FALSE(states[ID_HELP_UPDATES_SUMMARY]);

    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    states = shownStates();
    EXPECT_TRUE(states[ID_HELP_FAQ]) << "its file is there";
    EXPECT_FALSE(states[ID_HELP_UPDATES_SUMMARY]);
    QFile::remove(document);
}

namespace
{
// The connection list's header as shown: its height, the height its heading lines need,
// and the cells whose text is wider than their column.
struct ListLayout
{
    int headerHeight = 0;
    int linesHeight = -1;
    std::vector<int> widths;
    std::vector<std::string> cut;
};
ListLayout ShownLayout(CVantrelAppWnd& window)
{
    ListLayout layout;
    auto* view = dynamic_cast<CVirtualListView*>(CWnd::FromHandle(window.GetConnectionListWindow()));
    if (!view)
        return layout;
    CListCtrl& list = view->GetListCtrl();
    CVirtualHeaderCtrl* header = view->GetHeaderCtrl();
    if (!header || !header->GetWidget())
        return layout;
    layout.headerHeight = header->GetWidget()->height();
    layout.linesHeight = header->GetHeadingHeight();
    const QFontMetrics metrics(list.GetWidget()->font());
    for (int column = 0; column < list.GetColumnCount(); ++column)
    {
        layout.widths.push_back(list.GetColumnWidth(column));
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (const CString text = list.GetItemText(row, column);
                metrics.horizontalAdvance(text.Q()) > list.GetColumnWidth(column))
                layout.cut.push_back(text.ToStdString());
    }
    return layout;
}
} // namespace

// Opened from the View menu, as after it was closed, the list's headings take the lines
// they wrap onto and its cells show whole; closed and opened again, it is laid out the same.
TEST_F(AppWndDemoHostEventsTest, TheConnectionListOpenedFromTheViewMenuShowsItsHeadingsAndCellsWhole)
{
    const auto open = [&]
    {
        ChooseFromMenuBar("&View", ID_VIEW_CONNECTIONS);
        EXPECT_TRUE(PumpUntil([&] { return m_window->GetHalvosConnectionsFrame() != nullptr; }));
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                const ListLayout shown = ShownLayout(*m_window);
                return shown.linesHeight > 0 && shown.headerHeight == shown.linesHeight;
            },
            10000))
            << "header " << ShownLayout(*m_window).headerHeight << " for lines of "
            << ShownLayout(*m_window).linesHeight;
        return ShownLayout(*m_window);
    };
    const ListLayout first = open();
    const int line = QFontMetrics(m_window->GetWidget()->font()).height();
    EXPECT_GT(first.headerHeight, 2 * line) << "long headings wrap onto more lines";
    EXPECT_TRUE(first.cut.empty()) << first.cut.front();

    ChooseFromMenuBar("&View", ID_VIEW_CONNECTIONS);
    ASSERT_TRUE(PumpUntil([&] { return m_window->GetHalvosConnectionsFrame() == nullptr; }));
    const ListLayout again = open();
    EXPECT_EQ(again.headerHeight, first.headerHeight);
    EXPECT_EQ(again.widths, first.widths);
    EXPECT_TRUE(again.cut.empty()) << again.cut.front();
}

// An empty list opened from the View menu says it holds nothing; its columns are sized once
// rows come, so it never says it is resizing them.
TEST_F(AppWndDemoHostEventsTest, TheEmptyTasksListFromTheViewMenuSaysNoDataFound)
{
    ChooseFromMenuBar("&View", ID_VIEW_TASKS);
    ASSERT_TRUE(PumpUntil([&] { return m_window->GetTasksFrame() != nullptr; }));
    auto* frame = dynamic_cast<CFrameWnd*>(m_window->GetTasksFrame());
    ASSERT_NE(frame, nullptr);
    auto* tasks = dynamic_cast<CVirtualListView*>(frame->GetActiveView());
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(tasks->GetListCtrl().GetItemCount(), 0);
    // What the list last painted: its first paint follows the show without another event.
    EXPECT_TRUE(PumpUntil([&] { return !tasks->GetLastStatusMessage().IsEmpty(); }, 10000));
    EXPECT_EQ(tasks->GetLastStatusMessage(), "No data found.");
}
