// Joined and merged report windows of a data viewer frame over the simulated host: partners
// found in either order, shared widths, the join limit and joined graphs on copies of their class.
#include "ReportWindowsFixture.h"

using namespace reportwindows;

TEST_F(ReportWindowsTest, JoinedGraphAndSQLWindowsFindTheirOwnPartnersInEitherOrder)
{
    for (bool graphFirst : {false, true})
    {
        ReportTestWnd* graph = Open("Graph", true);
        ReportTestWnd* sql = Open("Table", false);
        ASSERT_TRUE(graph && sql);
        CVantrelMergedWnd* merged = Join(graphFirst ? std::vector<CVantrelMDIChildWndEx*>{graph, sql}
                                                    : std::vector<CVantrelMDIChildWndEx*>{sql, graph},
                                         FALSE);
        ASSERT_TRUE(merged) << graphFirst;
        ASSERT_EQ(merged->m_vecPanes.size(), 2u);
        const CMergedPane& graphPane = merged->m_vecPanes[graphFirst ? 0 : 1];
        const CMergedPane& sqlPane = merged->m_vecPanes[graphFirst ? 1 : 0];
        CWnd* graphEditor = graphPane.pColumn->GetPane(0, 0);
        CWnd* graphView = graphPane.pGraph->GetPane(0, 0);
        CWnd* legend = graphPane.pGraph->GetPane(0, 1);
        CWnd* data = graphPane.pColumn->GetPane(2, 0);
        EXPECT_TRUE(graphView->IsKindOf(RUNTIME_CLASS(ReportTestGraphView)));
        EXPECT_EQ(merged->GetLegendView(graphEditor), legend);
        EXPECT_EQ(merged->GetLegendView(data), legend);
        EXPECT_EQ(merged->GetGraphView(legend), graphView);
        EXPECT_EQ(merged->GetGraphDataView(graphView), data);
        EXPECT_EQ(merged->GetSQLView(graphView), graphEditor);
        EXPECT_EQ(merged->GetGraphSplitter(graphView), graphPane.pGraph);
        EXPECT_EQ(merged->GetColumnSplitter(graphView), graphPane.pColumn);
        CWnd* sqlEditor = sqlPane.pColumn->GetPane(0, 0);
        CWnd* table = sqlPane.pColumn->GetPane(1, 0);
        EXPECT_TRUE(table->IsKindOf(RUNTIME_CLASS(ReportTestTableView)));
        EXPECT_EQ(merged->GetSQLView(table), sqlEditor);
        EXPECT_EQ(merged->GetPaneBelow(sqlEditor), table);
        EXPECT_EQ(merged->GetLegendView(sqlEditor), nullptr);
        EXPECT_EQ(merged->GetGraphDataView(table), nullptr);
        // A graph column shows only its graph row until the user drags the others open.
        int height = 0;
        int minimum = 0;
        graphPane.pColumn->GetRowInfo(0, height, minimum);
        EXPECT_EQ(height, 0);
        // The joined windows closed; the merged window is all that is left.
        EXPECT_EQ(ChildCount(), 1);
        merged->SendMessage(WM_CLOSE, 0, 0);
        QCoreApplication::processEvents();
    }
}

TEST_F(ReportWindowsTest, TwoJoinedGraphsEachKeepTheirOwnColumn)
{
    CVantrelMergedWnd* merged = Join({Open("First graph", true), Open("Second graph", true)}, TRUE);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->m_vecPanes.size(), 2u);
    EXPECT_EQ(merged->m_nRows, 2);
    for (const CMergedPane& pane : merged->m_vecPanes)
    {
        CWnd* editor = pane.pColumn->GetPane(0, 0);
        EXPECT_EQ(merged->GetLegendView(editor), pane.pGraph->GetPane(0, 1));
        EXPECT_EQ(merged->GetGraphDataView(editor), pane.pColumn->GetPane(2, 0));
        EXPECT_EQ(merged->GetSQLView(pane.pGraph->GetPane(0, 0)), editor);
    }
}

TEST_F(ReportWindowsTest, TheJoinLimitCutsTheListAndAMergedWindowIsNotJoinedAgain)
{
    std::vector<CVantrelMDIChildWndEx*> windows;
    for (const char* description : {"A", "B", "C", "D"})
        windows.push_back(Open(description, false));
    CVantrelMergedWnd* merged = Join(windows, FALSE);
    ASSERT_TRUE(merged);
    CString title;
    merged->GetWindowText(title);
    EXPECT_EQ(title.ToStdString(), "1 A / 2 B");
    EXPECT_EQ(merged->m_strPositionKey, "MergedView");
    EXPECT_EQ(ChildCount(), 3);
    EXPECT_FALSE(m_pFrame->FindChildWindow("1 A"));
    EXPECT_TRUE(m_pFrame->FindChildWindow("3 C"));

    m_pFrame->m_vecTexts.clear();
    EXPECT_EQ(Join({merged, m_pFrame->FindChildWindow("3 C")}, FALSE), nullptr);
    EXPECT_TRUE(Said("Already joined windows cannot use the Join function a 2nd time."));
    EXPECT_EQ(ChildCount(), 3);

    for (const char* setting : {"1", "0", "abc"})
    {
        CVantrelPreferences::SetString("TabbedMaxJoin", setting, TRUE);
        m_pFrame->m_vecTexts.clear();
        EXPECT_EQ(Join({m_pFrame->FindChildWindow("3 C"), m_pFrame->FindChildWindow("4 D")}, FALSE), nullptr);
        EXPECT_TRUE(Said("Cannot join windows.  Less than 2 windows exist or were selected")) << setting;
    }
    EXPECT_EQ(ChildCount(), 3);
}

TEST_F(ReportWindowsTest, AMergedWindowSharesItsWidthAndKeepsTheLegendWidthRule)
{
    CVantrelPreferences::SetString("TabbedMaxJoin", "3", TRUE);
    CVantrelMergedWnd* merged = Join({Open("G1", true), Open("G2", true), Open("G3", true)}, FALSE);
    ASSERT_TRUE(merged);
    // Before the join has finished a resize changes nothing.
    merged->m_bLayoutLive = false;
    const int before = ReportTestColumnWidth(merged->m_wndSplitter, 0);
    ReportTestResize(*merged, 900, 500);
    EXPECT_EQ(ReportTestColumnWidth(merged->m_wndSplitter, 0), before);
    merged->m_bLayoutLive = true;
    ReportTestResize(*merged, 690, 500);
    ReportTestResize(*merged, 690, 480);
    CRect client;
    merged->GetClientRect(client);
    EXPECT_EQ(ReportTestColumnWidth(merged->m_wndSplitter, 0), client.Width() / 3);
    EXPECT_EQ(ReportTestColumnWidth(merged->m_wndSplitter, 1), client.Width() / 3);

    CSplitterWndEx& graph = *merged->m_vecPanes[0].pGraph;
    CRect graphClient;
    graph.GetClientRect(graphClient);
    const int width = graphClient.Width();
    ASSERT_LT(width, 250);
    // 20 % of under 250 pixels is raised to a 50-pixel legend.
    EXPECT_EQ(ReportTestColumnWidth(graph, 0), width - 50);

    CVantrelPreferences::SetInt("EnforceLegendWidth", 0, TRUE);
    graph.SetColumnInfo(0, width - 90, 10);
    graph.RecalcLayout();
    const int widened = ReportTestColumnWidth(graph, 1);
    ReportTestResize(*merged, 690, 470);
    EXPECT_EQ(ReportTestColumnWidth(graph, 1), widened);
    graph.SetColumnInfo(0, width, 10);
    graph.RecalcLayout();
    ASSERT_EQ(ReportTestColumnWidth(graph, 1), 0);
    ReportTestResize(*merged, 690, 460);
    EXPECT_EQ(ReportTestColumnWidth(graph, 0), width - 50);
    EXPECT_GT(ReportTestColumnWidth(graph, 1), 0);
}

// A legend share above 50 % or below 0 is the default 20 % in a merged window too.
TEST_F(ReportWindowsTest, AMergedWindowsLegendTakesTheDefaultShareForAShareOutOfRange)
{
    CVantrelPreferences::SetInt("EnforceLegendWidth", 1, TRUE);
    CVantrelMergedWnd* merged = Join({Open("L1", true), Open("L2", true)}, FALSE);
    ASSERT_TRUE(merged);
    merged->m_bLayoutLive = true;
    CSplitterWndEx& graph = *merged->m_vecPanes[0].pGraph;
    int width = 880;
    for (int configured : {60, -5, 35})
    {
        SCOPED_TRACE(configured);
        CVantrelPreferences::SetInt("DefaultLegendPct", configured, TRUE);
        // The legend follows the graph column's width of the resize before: two resizes.
        ReportTestResize(*merged, width += 10, 500);
        ReportTestResize(*merged, width, 490);
        CRect graphClient;
        graph.GetClientRect(graphClient);
        ASSERT_GT(graphClient.Width(), 300);
        const int share = configured == 35 ? 35 : 20;
        EXPECT_EQ(ReportTestColumnWidth(graph, 0),
                  graphClient.Width() - static_cast<int>(graphClient.Width() * (share * 0.01)));
    }
    CVantrelPreferences::SetInt("DefaultLegendPct", 20, TRUE);
}

TEST_F(ReportWindowsTest, AMergedWindowsHiddenLegendStaysHiddenThroughAResize)
{
    // The graph views answer whether they show their legend; this one does not.
    CReportWindowClass graphClass = *FindReportWindowClass(kGraphWndClass);
    graphClass.viewShowsLegend = [](CView& view) -> BOOL { return !view.IsKindOf(RUNTIME_CLASS(ReportTestGraphView)); };
    RegisterReportWindowClass(kGraphWndClass, graphClass);
    CVantrelPreferences::SetInt("EnforceLegendWidth", 1, TRUE);
    CVantrelMergedWnd* merged = Join({Open("H1", true), Open("H2", true)}, FALSE);
    ASSERT_TRUE(merged);
    merged->m_bLayoutLive = true;
    CSplitterWndEx& graph = *merged->m_vecPanes[0].pGraph;
    CRect graphClient;
    graph.GetClientRect(graphClient);
    graph.SetColumnInfo(0, graphClient.Width(), 10);
    graph.SetColumnInfo(1, 0, 0);
    graph.RecalcLayout();
    ASSERT_EQ(ReportTestColumnWidth(graph, 1), 0);
    ReportTestResize(*merged, 700, 480);
    ReportTestResize(*merged, 690, 470);
    EXPECT_EQ(ReportTestColumnWidth(graph, 1), 0) << "a frozen width does not bring a hidden legend back";
}

TEST_F(ReportWindowsTest, AJoinTakesAtMostSixWindowsAndClosesOnlyTheWindowsItShows)
{
    int opened = 0;
    for (const char* setting : {"-1", "99"})
    {
        CVantrelPreferences::SetString("TabbedMaxJoin", setting, TRUE);
        std::vector<CVantrelMDIChildWndEx*> windows;
        for (int i = 0; i < 7; ++i)
            windows.push_back(Open(CString::Formatted("W%d", ++opened), false));
        CVantrelMergedWnd* merged = Join(windows, FALSE);
        ASSERT_TRUE(merged) << setting;
        EXPECT_EQ(merged->m_vecPanes.size(), 6u) << setting;
        EXPECT_EQ(ChildCount(), 2) << "the seventh stays beside the merged window";
        EXPECT_TRUE(m_pFrame->FindChildWindow(windows.back()->GetTitle()));
        for (CVantrelMDIChildWndEx* child : ChildrenOf(*m_pFrame))
            child->SendMessage(WM_CLOSE, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return ChildCount() == 0; }, 5000));
    }

    // A window without a view gets no pane: it is neither joined nor closed.
    CReportWindowClass viewless = ReportTestCSVWindowClass();
    viewless.pViewClass = nullptr;
    RegisterReportWindowClass(kCSVGraphWndClass, viewless);
    bool deleted = false;
    auto* document = new ReportTestCSVDoc(deleted);
    document->m_strTitleText = "Viewless";
    document->m_pGraphDefinition = m_pGraphs->Make();
    auto* bare = dynamic_cast<CVantrelMDIChildWndEx*>(m_pFrame->CreateCSVGraphWindow(document));
    ASSERT_TRUE(bare);
    ReportTestWnd* first = Open("First", false);
    ASSERT_TRUE(first);
    CVantrelPreferences::SetString("TabbedMaxJoin", "3", TRUE);
    m_pFrame->m_vecTexts.clear();
    EXPECT_EQ(Join({first, bare}, FALSE), nullptr);
    EXPECT_TRUE(Said("Cannot join windows.  Less than 2 windows exist or were selected"));
    EXPECT_EQ(ChildCount(), 2);

    ReportTestWnd* second = Open("Second", false);
    ASSERT_TRUE(second);
    const CString expected = first->Title() + " / " + second->Title();
    CVantrelMergedWnd* merged = Join({first, bare, second}, FALSE);
    ASSERT_TRUE(merged);
    CString title;
    merged->GetWindowText(title);
    EXPECT_EQ(title.ToStdString(), expected.ToStdString());
    EXPECT_EQ(merged->m_vecPanes.size(), 2u);
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_TRUE(IsWindow(bare->GetSafeHwnd()));
    EXPECT_FALSE(deleted);
    // The document tells its end through a flag of this test: it goes before the flag does.
    bare->DestroyWindow();
    EXPECT_TRUE(deleted);
}

TEST_F(ReportWindowsTest, AJoinedGraphIsShownOnACopyOfItsComponentsClassAndItsGraphsCompareTogether)
{
    RegisterDefinitionCopier("CTmpStgDataDefinition",
                             [](CVantrelQueryDefinition* source) { return new ReportTestTmpStgDefinition(source); });
    std::map<CView*, CViewCompareFlags> flags;
    std::map<CView*, int> reloads;
    std::map<CView*, long> positions;
    std::map<CView*, long> records;
    CReportWindowClass graphClass = ReportTestWindowClass(true);
    graphClass.viewCompareFlags = [&](CView& view) { return flags[&view]; };
    graphClass.reloadView = [&](CView& view) { ++reloads[&view]; };
    graphClass.syncViewPosition = [&](CView& view, long position, long, long) { positions[&view] = position; };
    RegisterReportWindowClass(kGraphWndClass, graphClass);
    CReportWindowClass sqlClass = ReportTestWindowClass(false);
    sqlClass.viewRecord = [&](CView& view) { return records[&view]; };
    sqlClass.syncViewRecord = [&](CView& view, long record) { records[&view] = record + 1000; };
    RegisterReportWindowClass(kSQLChildWndClass, sqlClass);
    CVantrelPreferences::SetString("TabbedMaxJoin", "4", TRUE);

    CVantrelQueryDefinition* storage = Ranking("SELECT D FROM QGPL/DIGITS", "Storage graph");
    storage->m_strReportRankings = "0";
    storage->m_iComponentType = 16;
    storage->m_bGraphMode = true;
    storage->SetGraphDefinition(m_pGraphs->Make());
    auto* storageWindow = dynamic_cast<ReportTestWnd*>(m_pFrame->CreateReportWindow(storage));
    ASSERT_TRUE(storageWindow);
    WaitForRows(storageWindow);
    // Only a join knows the component's class; a frame's copy of it is a plain one.
    std::unique_ptr<CVantrelQueryDefinition> plain(CopyReportDefinition(storageWindow->m_pDefinition.get()));
    EXPECT_STREQ(plain->GetRuntimeClass()->m_lpszClassName, "CVantrelQueryDefinition");

    CVantrelMergedWnd* merged = Join({storageWindow, Open("G2", true), Open("G3", true), Open("Table", false)}, FALSE);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->m_vecPanes.size(), 4u);
    std::vector<CView*> graphs;
    for (int i = 0; i < 3; ++i)
        graphs.push_back(dynamic_cast<CView*>(merged->m_vecPanes[static_cast<size_t>(i)].pGraph->GetPane(0, 0)));
    auto* table = dynamic_cast<CView*>(merged->m_vecPanes[3].pColumn->GetPane(1, 0));
    ASSERT_TRUE(graphs[0] && graphs[1] && graphs[2] && table);
    auto graphOf = [](CView* view)
    { return dynamic_cast<CVantrelQueryDefinition&>(*view->GetDocument()).m_pGraphDefinition; };
    EXPECT_STREQ(graphs[0]->GetDocument()->GetRuntimeClass()->m_lpszClassName, "ReportTestTmpStgDefinition");
    EXPECT_STREQ(graphs[1]->GetDocument()->GetRuntimeClass()->m_lpszClassName, "CVantrelQueryDefinition");

    flags[graphs[0]] = {TRUE, TRUE, TRUE, FALSE};
    flags[graphs[1]] = {TRUE, FALSE, TRUE, TRUE};
    flags[graphs[2]] = {FALSE, TRUE, TRUE, TRUE};
    const char* maxima[3][2] = {{"12.5", "3"}, {"40", "7.25"}, {"99", "99"}};
    for (int i = 0; i < 3; ++i)
    {
        m_pGraphs->SetText(graphOf(graphs[static_cast<size_t>(i)]), "m_strY1CurrentPageMax", maxima[i][0]);
        m_pGraphs->SetText(graphOf(graphs[static_cast<size_t>(i)]), "m_strY2CurrentPageMax", maxima[i][1]);
    }
    double y1 = 20;
    double y2 = 0;
    merged->GetCompareMaxima(&y1, &y2);
    EXPECT_DOUBLE_EQ(y1, 40) << "a graph out of compare mode does not count";
    EXPECT_DOUBLE_EQ(y2, 7.25);

    merged->ApplyCompareMaxima(y1, y2);
    EXPECT_EQ(m_pGraphs->GetText(graphOf(graphs[0]), "m_strY1ScaleMax"), FormatDouble(40, 3));
    EXPECT_EQ(m_pGraphs->GetText(graphOf(graphs[0]), "m_strY2ScaleMax"), "") << "its Y2 is not synchronised";
    EXPECT_EQ(m_pGraphs->GetText(graphOf(graphs[1]), "m_strY2ScaleMax"), FormatDouble(7.25, 3));
    EXPECT_EQ(m_pGraphs->GetText(graphOf(graphs[2]), "m_strY1ScaleMax"), "");
    EXPECT_EQ(reloads[graphs[0]], 1);
    EXPECT_EQ(reloads[graphs[1]], 1);
    EXPECT_EQ(reloads[graphs[2]], 0);

    merged->SyncGraphPositions(17, 0, 0);
    EXPECT_EQ(positions.count(graphs[0]), 1u);
    EXPECT_EQ(positions[graphs[0]], 17);
    EXPECT_EQ(positions.count(graphs[1]), 0u) << "it does not synchronise scrolling";
    EXPECT_EQ(positions.count(graphs[2]), 0u);

    records[table] = 5;
    merged->SyncTablePositions(5);
    EXPECT_EQ(records[table], 5) << "a table on the record is not moved";
    merged->SyncTablePositions(9);
    EXPECT_EQ(records[table], 1009);
}
