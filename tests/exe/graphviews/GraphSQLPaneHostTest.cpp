// The SQL editor above a graph in the program's own graph window, on the demo host: a
// statement the host refuses shows it; an edited one is what the refresh runs. The data
// table below the graph goes to its page.
#include "DestroyChildFrames.h"
#include "GraphViewWindowHostSuite.h"
#include "ReportWindowHostSuite.h"

#include "AppWndTestSupport.h"
#include "Cursor.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "GraphWindowViews.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "ReportWindowClasses.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphNewDataManager.h"
#include "GraphCommandIds.h"
#include "PopupChooser.h"
#include "VantrelGraphCacheView.h"
#include "VantrelGraphWnd.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLView.h"
#include "VantrelSRGraphView.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace
{
class GraphSQLPaneHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        // As the program's start installs them.
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
    }
    void TearDown() override
    {
        for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(ProgramTestApp().GetDataViewers()))
        {
            DestroyChildFrames(*frame,
                               [](CVantrelMDIChildWndEx& child)
                               {
                                   if (auto* window = dynamic_cast<CVantrelGraphWnd*>(&child))
                                       if (auto* view = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)))
                                           PumpUntil([view] { return !view->IsSQLRunning(); }, 60000);
                               });
        }
        ReportWindowHostSuite::TearDown();
    }
    static int EditorHeight(CVantrelGraphWnd& window)
    {
        int current = 0;
        int minimum = 0;
        window.m_wndMainSplitter.GetRowInfo(0, current, minimum);
        return current;
    }
};

// The 350-row graph of the graph view suite, in the program's graph window.
class GraphDataTableHostTest : public graphviewtest::GraphViewWindowHostTest
{
protected:
    void SetUp() override
    {
        GraphViewWindowHostTest::SetUp();
        RegisterGraphWindowClasses();
        InstallGraphViews();
    }
    static int EditorRowHeight(CVantrelGraphWnd& window)
    {
        int current = 0;
        int minimum = 0;
        window.m_wndMainSplitter.GetRowInfo(0, current, minimum);
        return current;
    }
};
} // namespace

TEST_F(GraphSQLPaneHostTest, ARefusedStatementShowsTheSQLEditorAboveTheGraphAndRunsAgainOnceMended)
{
    CString mended;
    CVantrelDataViewerFrm* frame = HandOver("2", 0,
                                            [this, &mended](CVantrelQueryDefinition& d)
                                            {
                                                mended = d.m_strParameterizedSQL;
                                                CReportCatalogFilter filter = d.GetReportCatalogFilter();
                                                filter.m_strCategory = "SUM";
                                                const CReportCatalogListPtr list = CReportCatalog::GetGraphCatalog(filter);
                                                const CReportCatalogEntry* entry =
                                                    CReportCatalog::FindReportCatalogEntryByGraph("1", list.get(), "");
                                                ASSERT_NE(entry, nullptr);
                                                d.SetReportRecord(entry);
                                                d.m_bGraphMode = true;
                                                ASSERT_TRUE(d.LoadGraphDefinition(m_window.get(), &d.m_ReportRecord));
                                                d.SetSQL("SELECT NOSUCHCOLUMN FROM QGPL/NOSUCHFILE");
                                                d.SetParameterizedSQL(d.m_strSQL);
                                            });
    ASSERT_NE(frame, nullptr);
    CVantrelGraphWnd* window = nullptr;
    CVantrelSRGraphView* view = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            frame->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* found = dynamic_cast<CVantrelGraphWnd*>(child))
                    window = found;
            view = window ? dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)) : nullptr;
            // The editor is shown by the run's end message, which can come after the cancel.
            return view && view->GetDataManager() && !view->IsSQLRunning() && view->GetDataManager()->IsCanceled() &&
                   !window->IsSQLEditorHidden();
        },
        60000))
        << Logged().right(2000).toStdString();
    EXPECT_FALSE(window->IsSQLEditorHidden()) << "the refused statement is shown for mending";
    auto* editor = dynamic_cast<CVantrelSQLView*>(window->GetSQLView());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return editor->GetEditor().GetSelText() == CString("NOSUCHFILE"); }, 10000))
        << "the file the host does not have is selected: \"" << editor->GetEditor().GetSelText().GetString() << "\"";
    EXPECT_EQ(EditorHeight(*window), 100);
    EXPECT_TRUE(view->m_bShowSQLPane);

    // The statement mended, the frame's refresh runs the graph again: the refused run's
    // mark does not refuse the next one.
    ASSERT_FALSE(mended.IsEmpty());
    view->GetReportDefinition()->SetNewSQL(mended);
    ASSERT_EQ(frame->GetActiveView(), view);
    frame->RefreshActiveList(2);
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000))
        << Logged().right(2000).toStdString();
    EXPECT_FALSE(view->GetDataManager()->IsCanceled());
    EXPECT_GT(view->GetDataManager()->GetGraphRecordCount(), 0);
}

// The data table shown from the menu on the last page: its first showing starts at the top,
// then the record box takes the graph's page again and the table goes to that record.
TEST_F(GraphDataTableHostTest, TheDataTableShownBelowTheGraphGoesToTheGraphsPage)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    QScrollBar* horizontal = nullptr;
    for (QScrollBar* bar : view->GetWidget()->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal)
            horizontal = bar;
    ASSERT_NE(horizontal, nullptr);
    QTest::keyClick(horizontal, Qt::Key_End);
    ASSERT_EQ(view->GetBarsText(), "Bars 331 - 350 of 350");
    auto* window = dynamic_cast<CVantrelGraphWnd*>(view->GetParentFrame());
    ASSERT_NE(window, nullptr);
    auto* table = dynamic_cast<CVantrelGraphCacheView*>(window->GetDataView());
    ASSERT_NE(table, nullptr);

    // The graph's menu, chosen as the keyboard would.
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_GRAPH_DATA_TABLE, &states);
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_NE(display, nullptr);
    QWidget* widget = view->GetWidget();
    const QPoint at(display->GetPlotRect().left + 4, display->GetPlotRect().top + 4);
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), at));
    ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty() && !QApplication::activePopupWidget(); }, 15000));
    ASSERT_TRUE(view->m_bShowDataTable);
    EXPECT_EQ(dynamic_cast<CMainFrame*>(view->GetMainFrame())->GetRecPositionText(), "331");
    const int top = table->GetTopIndex();
    EXPECT_LE(top, 330);
    EXPECT_GT(top + table->GetListCtrl().GetCountPerPage(), 330) << "record 331 is in view; top row " << top;
    EXPECT_EQ(view->m_iPage, 331);
}

// A statement edited in the SQL editor above the graph and run with F5 becomes the
// report's: the graph shows the host's rows of the edited statement. Hidden, the editor's
// text is not run.
TEST_F(GraphDataTableHostTest, AStatementEditedInTheSQLEditorIsWhatTheRefreshRuns)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    auto* window = dynamic_cast<CVantrelGraphWnd*>(view->GetParentFrame());
    ASSERT_NE(window, nullptr);
    auto* editor = dynamic_cast<CVantrelSQLView*>(window->GetSQLView());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(window->IsSQLEditorHidden());
    QWidget* graph = view->GetWidget();
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_NE(display, nullptr);
    const QPoint inPlot(display->GetPlotRect().left + 4, display->GetPlotRect().top + 4);
    const auto toggleEditor = [&]
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(ID_GRAPH_VIEW_SQL, &states);
        QTest::mouseClick(graph->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          graph->mapTo(graph->window(), inPlot));
        ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty() && !QApplication::activePopupWidget(); }, 15000));
        ASSERT_TRUE(states.enabled[ID_GRAPH_VIEW_SQL]);
    };
    const auto typeStatement = [&](const QString& sql)
    {
        QWidget* text = editor->GetEditor().GetWidget();
        ASSERT_NE(text, nullptr);
        // Under a window manager the click activates its window. The offscreen platform does
        // not, and the graph menu's popup, which it made the active window, leaves none active.
        text->window()->activateWindow();
        ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == text->window(); }, 15000));
        QTest::mouseClick(text->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          text->mapTo(text->window(), QPoint(10, 10)));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && (focus == text || text->isAncestorOf(focus)));
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, sql);
    };
    toggleEditor();
    ASSERT_FALSE(window->IsSQLEditorHidden());
    EXPECT_EQ(editor->GetSQLText(), "SELECT N, INTENDSTR, V FROM QGPL/G350 ORDER BY N") << "the report's statement";

    const CString edited = "SELECT N, INTENDSTR, V FROM QGPL/G350 WHERE N > 340 ORDER BY N";
    typeStatement(edited.Q());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000))
        << Logged().right(2000).toStdString();
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    EXPECT_EQ(manager->m_pDefinition->m_strSQL, edited);
    EXPECT_EQ(manager->GetRecordCount(), 10);
    EXPECT_EQ(manager->GetXLabel(1).Trim(), "T1341");
    EXPECT_EQ(view->GetBarsText(), "Bars 1 - 10 of 10");
    EXPECT_FALSE(editor->IsSQLChanged()) << "what ran is no longer an edit";

    // An edit left in the hidden editor stays out of the next refresh.
    typeStatement("SELECT N, INTENDSTR, V FROM QGPL/G350 WHERE N > 300 ORDER BY N");
    toggleEditor();
    ASSERT_TRUE(window->IsSQLEditorHidden());
    graph->window()->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == graph->window(); }, 15000));
    QTest::mouseClick(graph->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      graph->mapTo(graph->window(), inPlot));
    view->m_bResultReady = FALSE;
    QTest::keyClick(graph, Qt::Key_F5);
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    EXPECT_EQ(manager->m_pDefinition->m_strSQL, edited);
    EXPECT_EQ(manager->GetRecordCount(), 10);
}

// The editor's row collapsed, the bar above the graph is left: pressed, it explains how the
// editor comes back and refuses the drag.
TEST_F(GraphDataTableHostTest, TheBarOfTheCollapsedEditorRowNamesTheEditorsKeyAndStays)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    auto* window = dynamic_cast<CVantrelGraphWnd*>(view->GetParentFrame());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsSQLEditorHidden());
    auto* frame = dynamic_cast<CMainFrame*>(view->GetMainFrame());
    ASSERT_NE(frame, nullptr);
    CVantrelSplitterWnd& column = window->m_wndMainSplitter;
    CRect client;
    column.GetClientRect(client);
    const int x = client.Width() / 2;
    int barY = -1;
    for (int y = 0; y < client.Height() / 3 && barY < 0; ++y)
        if (column.IsOnSplitterBar(CPoint(x, y)))
            barY = y;
    ASSERT_GE(barY, 0) << "the collapsed row keeps its bar";
    EXPECT_LT(barY, column.m_cySplitterGap) << "the bar lies at the top";

    QWidget* widget = column.GetWidget();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, barY));
    QTest::mouseMove(widget, QPoint(x, barY + 120));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, barY + 120));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetPaneText0(), "SQL Editor is disabled.  Use CTRL+E to enable.\nSQL Editor disabled");
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_NO));
    EXPECT_EQ(EditorRowHeight(*window), 0) << "the drag did not start";
    EXPECT_TRUE(window->IsSQLEditorHidden());
}
