// The graph-data view under a graph window's graph on a demo host: the table shows the
// graph manager's own rows, follows the record box and the graph's first bar, hands the
// selection to the graph from its context menu, and refuses to sort flattened graphs.
#include "FrameTestSupport.h"
#include "GraphHostSuite.h"
#include "GraphWindowDoubles.h"
#include "JoinedGraphWindows.h"
#include "ListHostWindow.h"

#include "AppWndLink.h"
#include "CCmdUI.h"
#include "CHeaderCtrl.h"
#include "FramesIds.h"
#include "FramesResourceIds.h"
#include "GraphDefinitions.h"
#include "GraphTableCommands.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "ReportDefinitionServices.h"
#include "ReportWindowClasses.h"
#include "ResourceLibrary.h"
#include "VantrelDataViewerEditBoxButton.h"
#include "VantrelGraphCacheView.h"
#include "VantrelGraphWnd.h"
#include "VantrelMergedWnd.h"
#include "VantrelPreferences.h"
#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <chrono>

namespace
{
using graphwndtest::GraphViewDouble;

// A frame with the data viewer's record-position box on its toolbar.
class RecordBoxFrame : public CountingFrame
{
public:
    bool AddRecordBox()
    {
        CVantrelDataViewerEditBoxButton box(ID_FRAME_RECORD_POSITION, -1, 0x1080, 75);
        if (!m_wndToolBar.GetSafeHwnd() || m_wndToolBar.ReplaceButton(ID_FRAME_RECORD_POSITION, box) <= 0)
            return false;
        for (int index = 0; index < m_wndToolBar.GetCount(); ++index)
            if (CMFCToolBarButton* button = m_wndToolBar.GetButton(index);
                button && button->m_nID == ID_FRAME_RECORD_POSITION)
                m_nRecPositionButton = index;
        m_bHasRecPositionBox = true;
        return true;
    }
};

class GraphCacheViewHostTest : public GraphHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        GraphHostSuite::SetUpTestSuite();
        QString error;
        ASSERT_TRUE(resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelMRI.so", error))
            << error.toStdString();
        InstallMessageRouting();
        s_pApp = new CWinAppEx;
        s_pApp->SetRegistryKey("KVD.Vantrel");
    }
    static void TearDownTestSuite()
    {
        delete s_pApp;
        s_pApp = nullptr;
        resources::UnloadResourceLibrary();
        GraphHostSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        GraphHostSuite::SetUp();
        graphwndtest::ClaimViewClassNames();
        InstallGraphDefinitions();
        InstallReportDefinitions();
        RegisterGraphWindowClasses();
        CVantrelPreferences::SetInt("TabbedMDIMode", 2, TRUE);
        m_frame = std::make_unique<RecordBoxFrame>();
        m_frame->m_bOpenReportWindows = true;
        ASSERT_TRUE(m_frame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        ASSERT_TRUE(m_frame->AddRecordBox());
        m_frame->ShowWindow(SW_SHOW);
        m_frame->MoveWindow(0, 0, 1000, 800);
        QCoreApplication::processEvents();
        ASSERT_TRUE(EnsureTable(
            "GCACHE", {"CREATE TABLE QGPL/GCACHE (N INTEGER, LABEL VARCHAR(20), A INTEGER)",
                       "INSERT INTO QGPL/GCACHE SELECT N, 'I' || N, 2 * N FROM (SELECT P.D + 10 * Q.D AS N FROM "
                       "QGPL/GDIGITS P, QGPL/GDIGITS Q) X WHERE N BETWEEN 1 AND 60"}));
        m_graph = Open("SELECT N, LABEL, A FROM QGPL/GCACHE ORDER BY N", "VBAR", "LABEL", "A");
        ASSERT_EQ(m_graph->manager->GetRecordCount(), 60);
        m_statementsBefore = Statements();

        auto* document = new CVantrelQueryDefinition(kSystem, "", "", "");
        document->SetSQL("SELECT N, LABEL, A FROM QGPL/GCACHE ORDER BY N");
        document->m_strDescription = "Cache rows";
        document->m_iComponentType = 5;
        document->m_bGraphMode = true;
        document->SetGraphDefinition(new CVantrelGraphDefinition(*m_graph->graph));
        GraphViewDouble::s_pNextManager = m_graph->manager.get();
        m_window = dynamic_cast<CVantrelGraphWnd*>(m_frame->CreateReportWindow(document));
        GraphViewDouble::s_pNextManager = nullptr;
        ASSERT_TRUE(m_window);
        m_window->ShowTable(TRUE, FALSE);
        QCoreApplication::processEvents();
        m_table = dynamic_cast<CVantrelGraphCacheView*>(m_window->GetDataView());
        m_view = dynamic_cast<GraphViewDouble*>(m_window->GetGraphView(0));
        ASSERT_TRUE(m_table);
        ASSERT_TRUE(m_view);
    }
    void TearDown() override
    {
        if (m_frame && m_frame->GetSafeHwnd())
            m_frame->DestroyWindow();
        m_frame.reset();
        m_graph.reset();
        RegisterReportWindowClass(kGraphWndClass, {});
        GraphHostSuite::TearDown();
    }
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
    size_t Statements() { return Count(s_host->Control("statements"), "FROM QGPL/GCACHE"); }

    static inline CWinApp* s_pApp = nullptr;
    // The table's widget, and a real wheel turn over its top row.
    ListCtrlView* Table() { return dynamic_cast<ListCtrlView*>(m_table->GetListCtrl().GetWidget()); }
    void Wheel(int delta) { WheelListTopRow(*Table(), delta); }
    void ClickPageDown()
    {
        QScrollBar* bar = Table()->verticalScrollBar();
        ASSERT_TRUE(PumpUntil([bar] { return bar->isVisible() && bar->height() > 50; }, 5000));
        ClickListPageDown(*Table());
    }

    std::unique_ptr<RecordBoxFrame> m_frame;
    std::unique_ptr<Graph> m_graph;
    CVantrelGraphWnd* m_window = nullptr;
    CVantrelGraphCacheView* m_table = nullptr;
    GraphViewDouble* m_view = nullptr;
    size_t m_statementsBefore = 0;
};
} // namespace

TEST_F(GraphCacheViewHostTest, TheTableShowsTheGraphsRowsWithoutFetchingThemAgain)
{
    CListCtrl& list = m_table->GetListCtrl();
    EXPECT_EQ(list.GetItemCount(), 60);
    EXPECT_EQ(m_table->GetDataManager(), m_graph->manager.get());
    EXPECT_EQ(ListColumnTexts(list, 1).front(), "I1");
    EXPECT_EQ(Statements(), m_statementsBefore) << "the table reads the graph's row cache";
    EXPECT_TRUE(m_table->IsTablePaneVisible());
}

TEST_F(GraphCacheViewHostTest, TheRecordBoxMovesTheTableAndIgnoresPositionsOutsideIt)
{
    m_table->OnChangeRecPosition("30");
    EXPECT_EQ(m_table->GetTopIndex(), 29);
    struct Case
    {
        const char* text;
        int top;
    };
    for (const Case& c : {Case{"0", 0}, Case{"5000", 0}, Case{"-3", 0}, Case{"25", 24}, Case{"61", 24}})
    {
        SCOPED_TRACE(c.text);
        m_table->OnChangeRecPosition(c.text);
        EXPECT_EQ(m_table->GetTopIndex(), c.top);
    }
}

TEST_F(GraphCacheViewHostTest, ScrollingTheTableShowsItsTopRowsRecordWhateverPageTheGraphShows)
{
    // The graph keeps its page's first bar; the table holds every record all the same.
    for (int barOffset : {1, 41})
    {
        SCOPED_TRACE(barOffset);
        m_graph->manager->m_iBarOffset = barOffset;
        m_table->OnChangeRecPosition("1");
        ASSERT_EQ(m_table->GetTopIndex(), 0);

        Wheel(-120);
        ASSERT_TRUE(PumpUntil([&] { return m_table->GetTopIndex() > 0; }, 5000));
        EXPECT_EQ(m_frame->GetRecPositionText(), IntToString(m_table->GetTopIndex() + 1));
        EXPECT_EQ(m_table->GetListCtrl().GetItemText(m_table->GetTopIndex(), 1),
                  "I" + IntToString(m_table->GetTopIndex() + 1));

        const int before = m_table->GetTopIndex();
        ClickPageDown();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(PumpUntil([&] { return m_table->GetTopIndex() > before; }, 5000));
        EXPECT_EQ(m_frame->GetRecPositionText(), IntToString(m_table->GetTopIndex() + 1));
    }
}

TEST_F(GraphCacheViewHostTest, TheGraphsFirstBarScrollsTheTableAndSetsTheTableRange)
{
    m_graph->manager->m_iFirstRow = 21;
    m_view->m_vecTableRanges.clear();
    m_view->GetDocument()->UpdateAllViews(m_view, kHintFirstRecord, nullptr);
    EXPECT_EQ(m_table->GetTopIndex(), 20);
    ASSERT_EQ(m_view->m_vecTableRanges.size(), 1u);
    EXPECT_EQ(m_view->m_vecTableRanges.front().first, 20);
    EXPECT_GT(m_view->m_vecTableRanges.front().second, 20);

    // The table's own move does not come back to it.
    m_table->m_bUpdating = TRUE;
    m_graph->manager->m_iFirstRow = 1;
    m_view->GetDocument()->UpdateAllViews(m_view, kHintFirstRecord, nullptr);
    m_table->m_bUpdating = FALSE;
    EXPECT_EQ(m_table->GetTopIndex(), 20);
}

TEST_F(GraphCacheViewHostTest, ARightClickHandsTheSelectedRunOfRowsToTheGraph)
{
    struct Case
    {
        std::vector<int> rows;
        int bar;
        std::vector<int> selected;
    };
    for (const Case& c : {Case{{10, 11, 12}, 11, {10, 11, 12}}, Case{{10, 12}, 11, {}}})
    {
        SCOPED_TRACE(c.rows.size());
        CListCtrl& list = m_table->GetListCtrl();
        m_table->OnChangeRecPosition("1");
        m_graph->manager->ClearSelection(true);
        m_table->DeselectAll();
        for (int row : c.rows)
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        m_view->m_vecClickedBars.clear();
        RightClickListRow(list, c.rows.front());
        ASSERT_FALSE(m_view->m_vecClickedBars.empty());
        EXPECT_EQ(m_view->m_vecClickedBars.back(), c.bar);
        std::vector<int> selected;
        m_graph->manager->GetSelectedRows(selected);
        if (!c.selected.empty())
        {
            EXPECT_EQ(selected, c.selected);
        }
        EXPECT_GT(m_view->m_nContextMenus, 0);
    }
}

TEST_F(GraphCacheViewHostTest, AFlattenedGraphsTableRefusesAColumnClick)
{
    m_window->GetPaneDefinition(0)->m_pGraphDefinition->m_bFlattened = TRUE;
    ClickListHeading(m_table->GetListCtrl(), 0);
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_frame->m_vecTexts.empty());
    EXPECT_EQ(m_frame->m_vecTexts.back(), "Flattened style graphs cannot be sorted");
    EXPECT_EQ(ListColumnTexts(m_table->GetListCtrl(), 1).front(), "I1") << "the order stays";
}

TEST_F(GraphCacheViewHostTest, TheGraphsCommandsReachTheGraphWhileTheTableIsActive)
{
    // The window layer does not yet make a clicked view the active one: the window is
    // told, as the class library's mouse activation would.
    m_window->SetActiveView(m_table, TRUE);
    ASSERT_EQ(m_window->GetActiveView(), m_table);
    m_view->m_vecCommands.clear();
    // What a toolbar button does: the frame routes its command through the active view.
    for (const UINT id : {33108u, 45000u, 38003u})
        m_frame->SendMessage(WM_COMMAND, id, 0);
    EXPECT_EQ(m_view->m_vecCommands, (std::vector<UINT>{33108u, 45000u})) << "38003 is none of the graph's";
    // A graph-range id this graph view does not take (the application's time grouping) routes on.
    m_view->m_setDeclined.insert(33219u);
    AFX_CMDHANDLERINFO taker{};
    EXPECT_FALSE(m_table->OnCmdMsg(33219u, CN_COMMAND, nullptr, &taker));
    EXPECT_TRUE(m_table->OnCmdMsg(33108u, CN_COMMAND, nullptr, &taker));
    EXPECT_EQ(taker.pTarget, m_view);
    m_frame->SendMessage(WM_COMMAND, 33219u, 0);
    EXPECT_EQ(m_view->m_vecCommands, (std::vector<UINT>{33108u, 45000u}));
    m_view->m_vecUpdates.clear();
    CCmdUI ui;
    for (const UINT id : {33108u, 33089u, 45000u})
    {
        ui.m_nID = id;
        m_table->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    }
    EXPECT_EQ(m_view->m_vecUpdates, (std::vector<UINT>{33108u, 33089u})) << "a range's updates stay with the table";
}

TEST_F(GraphCacheViewHostTest, TheLegendsCurrentFieldBecomesTheTablesFirstColumn)
{
    auto* legend = dynamic_cast<graphwndtest::CVantrelLegendView*>(m_window->GetLegendView(0));
    ASSERT_TRUE(legend);
    CListCtrl& list = m_table->GetListCtrl();
    // Columns wide enough to scroll the last one to the left edge of a 1000-pixel frame.
    for (int column = 0; column < 3; ++column)
        list.SetColumnWidth(column, column < 2 ? 700 : 1500);
    QCoreApplication::processEvents();
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_TRUE(header);
    CRect third;
    legend->m_strCurrentField = "A";
    legend->GetDocument()->UpdateAllViews(nullptr, kHintCurrentField, nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(header->GetItemRect(2, &third));
    EXPECT_EQ(third.left, 0) << "column A is the first one shown";
    EXPECT_EQ(m_table->m_nCurrentColumn, 2);

    legend->m_strCurrentField = "NOSUCHFIELD";
    legend->GetDocument()->UpdateAllViews(nullptr, kHintCurrentField, nullptr);
    ASSERT_TRUE(header->GetItemRect(2, &third));
    EXPECT_EQ(third.left, 0) << "an unknown field moves nothing";
}

TEST_F(GraphCacheViewHostTest, AClosingChildsCancelDuringARunCancelsTheHostStatement)
{
    CVantrelGraphNewDataManager& manager = *m_graph->manager;
    EXPECT_EQ(m_table->SendMessage(WM_VANTREL_CANCEL_SQL, 0, 0), 0) << "nothing runs: not handled";
    // The graph view's own run: on the manager's worker.
    manager.m_bAsynchronous = TRUE;
    manager.m_bWaitForWorker = FALSE;
    ASSERT_EQ(s_host->Control("delay 20000"), "ok");
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(manager.RunSQL());
    ASSERT_TRUE(PumpUntil([&] { return manager.IsRunning() != FALSE; }, 5000));
    // What the closing frame posts to the view that cancels its statement.
    m_table->PostMessage(WM_VANTREL_CANCEL_SQL, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !manager.IsRunning() && !manager.IsCanceling(); }, 15000));
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(elapsed, 15000) << "the host's statement ended before its delay";
    EXPECT_TRUE(manager.IsCanceled());
    EXPECT_EQ(manager.m_strLastSQLState, "HY008");
    manager.CancelSQL(FALSE);
    manager.m_bAsynchronous = FALSE;
    manager.m_bWaitForWorker = TRUE;
}

TEST_F(GraphCacheViewHostTest, TwoJoinedGraphWindowsGiveTwoGraphColumnsOfTheirOwnViews)
{
    JoiningAppWindow<RecordBoxFrame> main(m_frame);
    ASSERT_TRUE(main.Start());
    auto* second = new CVantrelQueryDefinition(kSystem, "", "", "");
    second->SetSQL("SELECT N, LABEL, A FROM QGPL/GCACHE ORDER BY N");
    second->m_strDescription = "Cache rows again";
    second->m_iComponentType = 5;
    second->m_bGraphMode = true;
    second->SetGraphDefinition(new CVantrelGraphDefinition(*m_graph->graph));
    ASSERT_TRUE(m_frame->CreateReportWindow(second));
    QCoreApplication::processEvents();
    CVantrelMergedWnd* merged = JoinHorizontally(*m_frame);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->m_vecPanes.size(), 2u);
    for (const CMergedPane& pane : merged->m_vecPanes)
    {
        CWnd* graph = pane.pGraph->GetPane(0, 0);
        EXPECT_TRUE(pane.pColumn->GetPane(0, 0)) << "the editor's pane";
        EXPECT_TRUE(dynamic_cast<GraphViewDouble*>(graph));
        EXPECT_TRUE(dynamic_cast<graphwndtest::CVantrelLegendView*>(pane.pGraph->GetPane(0, 1)));
        auto* table = dynamic_cast<CVantrelGraphCacheView*>(pane.pColumn->GetPane(2, 0));
        ASSERT_TRUE(table);
        EXPECT_EQ(merged->GetGraphView(table), graph) << "the table finds its own column's graph";
    }
}

TEST(GraphTableCommandsTest, TheGraphsAndTheLegendsCommandsLeaveTheTable)
{
    using Target = GraphTableCommandTarget;
    struct Case
    {
        UINT id;
        bool update;
        Target target;
    };
    for (const Case& c :
         {Case{32845, false, Target::GraphView}, Case{33122, true, Target::GraphView},
          Case{33130, false, Target::GraphView}, Case{38048, true, Target::GraphView},
          Case{40000, false, Target::GraphView}, Case{56899, false, Target::GraphView},
          Case{56900, false, Target::Table}, Case{57100, true, Target::Table}, Case{33089, true, Target::GraphView},
          Case{33089, false, Target::Table}, Case{33409, false, Target::Legend}, Case{33411, false, Target::Legend},
          Case{10000, false, Target::Legend}, Case{24999, false, Target::Legend}, Case{10000, true, Target::Table},
          Case{33413, false, Target::Table}, Case{33337, false, Target::Table}, Case{33651, false, Target::Table},
          Case{38003, false, Target::Table}})
    {
        SCOPED_TRACE(testing::Message() << c.id << (c.update ? " update" : ""));
        EXPECT_EQ(GraphTableCommandTargetOf(c.id, c.update), c.target);
    }
}

TEST(GraphBarClickTest, SelectedRowsGiveARangeOrOneBarCountedFromThePage)
{
    struct Case
    {
        std::vector<int> rows;
        bool horizontal;
        int first;
        int last;
        int offset;
        CGraphBarClick expected;
    };
    for (const Case& c :
         {Case{{10, 11, 12}, false, 1, 20, 0, {true, 10, 12, 11, true}},
          Case{{10, 12}, false, 1, 20, 0, {false, -1, -1, 11, true}},
          Case{{10, 11, 14, 15}, false, 1, 20, 0, {true, 10, 11, 11, true}},
          Case{{25}, false, 21, 40, 20, {false, -1, -1, 6, true}}, Case{{3}, true, 1, 20, 0, {false, -1, -1, 15, true}},
          Case{{}, false, 1, 20, 0, {false, -1, -1, 0, false}}})
    {
        SCOPED_TRACE(c.rows.size());
        const CGraphBarClick click = BarClickForRows(c.rows, c.horizontal, c.first, c.last, c.offset);
        EXPECT_EQ(click.bRange, c.expected.bRange);
        EXPECT_EQ(click.iFirst, c.expected.iFirst);
        EXPECT_EQ(click.iLast, c.expected.iLast);
        EXPECT_EQ(click.iBar, c.expected.iBar);
        EXPECT_EQ(click.bClick, c.expected.bClick);
    }
}

TEST_F(GraphCacheViewHostTest, OpeningTheReportAgainPostsACopyOfTheGraphAndRefusesAQtempTable)
{
    CVantrelQueryDefinition* original = m_graph->manager->m_pDefinition;
    ASSERT_TRUE(original);
    std::vector<CVantrelQueryDefinition*> posted;
    m_frame->m_bOpenReportWindows = false;
    m_frame->m_onReport = [&](CVantrelQueryDefinition* definition) { posted.push_back(definition); };
    m_table->OpenReportInNewWindow();
    ASSERT_TRUE(PumpUntil([&] { return !posted.empty(); }, 5000)) << "the copy arrives by the frame's report queue";
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_NE(posted.front(), original);
    EXPECT_EQ(posted.front()->m_strSQL, original->m_strSQL);
    EXPECT_EQ(posted.front()->m_bGraphMode, original->m_bGraphMode);

    const CString library = original->GetLibraryName();
    const CString file = original->m_strFileName;
    original->SetCollectionAndLibrary("GCACHE", "QTEMP");
    m_table->OpenReportInNewWindow();
    QCoreApplication::processEvents();
    original->SetCollectionAndLibrary(file, library);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_NE(std::find(m_frame->m_vecTexts.begin(), m_frame->m_vecTexts.end(),
                        CString("This option not available for tables defined in library QTEMP")),
              m_frame->m_vecTexts.end());
    m_frame->m_onReport = {};
    for (CVantrelQueryDefinition* definition : posted)
        DisposeReportDefinition(definition);
}
