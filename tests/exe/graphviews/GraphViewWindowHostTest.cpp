// The graph view in a report window of the real main window's data viewer, on the demo
// host: the CPU graph of the running collection drawn, and a 350-row graph paged,
// clicked, dragged and filtered by real Qt events.
#include "GraphViewWindowHostSuite.h"

#include "GraphSituationCache.h"
#include "PopupChooser.h"

namespace
{
using graphviewtest::GraphViewWindowHostTest;
} // namespace

TEST_F(GraphViewWindowHostTest, TheCpuGraphOfTheRunningCollectionIsDrawnAndAClickSelects)
{
    const CReportWindowClass* entry = FindReportWindowClass(kGraphWndClass);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->pGraphView, RUNTIME_CLASS(CVantrelSRGraphView));
    ASSERT_TRUE(entry->dataBusy && entry->reportConnectionInUse);

    CVantrelDataViewerFrm* frame =
        HandOver("2", 0, [this](CVantrelQueryDefinition& d) { MakeGraph(d, "1", m_window.get()); });
    ASSERT_NE(frame, nullptr);
    CVantrelSRGraphView* view = DrawnView(*frame);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CVantrelSRGraphView)));
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(manager->GetRecordCount(), 1) << manager->GetMessageLog().ToStdString();
    CVantrelGraphDefinition* graph = view->GetGraphDefinition();
    ASSERT_EQ(graph->m_strGraphType, "LINE");
    ASSERT_EQ(graph->m_vecY1Fields.size(), 2u);

    const QImage image = Grab(*view);
    EXPECT_TRUE(view->m_strStateText.IsEmpty()) << view->m_strStateText.ToStdString();
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_NE(display, nullptr) << manager->m_strBuildError.ToStdString() << " | " << view->m_strStateText.ToStdString()
                                << " | " << manager->GetMessageLog().ToStdString();
    const CRect plot = display->GetPlotRect();
    ASSERT_GT(plot.Width(), 100);
    const QRgb background = image.pixel(plot.left + 1, plot.top + 1);
    int differing = 0;
    for (int y = plot.top; y < plot.bottom; ++y)
        for (int x = plot.left; x < plot.right; ++x)
            differing += image.pixel(x, y) != background;
    EXPECT_GT(differing, plot.Width() * plot.Height() / 50);
    // Each series' line crosses at least half of the plot's columns.
    for (int series = 0; series < 2; ++series)
    {
        SRGraphStyle* style = view->GetGraph()->GetGroupStyle(series);
        ASSERT_NE(style, nullptr);
        const COLORREF colour = style->GetFrameColor();
        const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        int columns = 0;
        for (int x = plot.left; x < plot.right; ++x)
            for (int y = plot.top; y < plot.bottom; ++y)
                if (image.pixel(x, y) == wanted)
                {
                    ++columns;
                    break;
                }
        EXPECT_GE(columns, plot.Width() / 2) << "series " << series;
    }
    // Labels lie under the plot.
    int labelPixels = 0;
    for (int y = plot.bottom + 3; y < std::min(image.height(), static_cast<int>(plot.bottom) + 40); ++y)
        for (int x = plot.left; x < plot.right; ++x)
            labelPixels += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(labelPixels, 20);

    // A click on a point of the line selects its interval.
    CPoint hit(-1, -1);
    for (int x = plot.left + 5; x < plot.right && hit.x < 0; x += 3)
        for (int y = plot.top; y < plot.bottom && hit.x < 0; ++y)
            if (std::unique_ptr<SRGraphPosition> p(view->GetGraph()->GetPosition(CPoint(x, y))); p->hit && p->group < 999)
                hit = CPoint(x, y);
    ASSERT_GE(hit.x, 0);
    Click(*view, hit);
    EXPECT_EQ(view->m_strSelectionText.Left(5), "Sel: ");

    // The frame's list refresh: mode 0 repaints, mode 2 runs the graph again.
    ASSERT_EQ(frame->GetActiveView(), view);
    frame->RefreshActiveList(0);
    EXPECT_TRUE(view->m_bResultReady);
    frame->RefreshActiveList(2);
    EXPECT_FALSE(view->m_bResultReady);
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    EXPECT_GT(view->GetDataManager()->GetRecordCount(), 1);
}

TEST_F(GraphViewWindowHostTest, PagesOfTheResultFollowTheScrollBarAndThePageCommands)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetDataManager()->GetGraphRecordCount(), 350);
    EXPECT_EQ(view->GetBarsText(), "Bars 1 - 20 of 350");
    QScrollBar* horizontal = nullptr;
    for (QScrollBar* bar : view->GetWidget()->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Horizontal)
            horizontal = bar;
    ASSERT_NE(horizontal, nullptr);
    QTest::keyClick(horizontal, Qt::Key_End);
    EXPECT_EQ(view->m_iPage, 331);
    EXPECT_EQ(view->GetBarsText(), "Bars 331 - 350 of 350");
    EXPECT_EQ(view->GetDataManager()->GetXLabel(1).Trim(), "T1331");

    view->SendMessage(WM_COMMAND, ID_GRAPH_FIRST_PAGE, 0);
    EXPECT_EQ(view->m_iPage, 1);
    view->SetRecPosition(321, TRUE, TRUE, FALSE);
    view->SendMessage(WM_COMMAND, ID_GRAPH_NEXT_PAGE, 0);
    EXPECT_EQ(view->m_iPage, 331);
    view->SendMessage(WM_COMMAND, ID_GRAPH_FIRST_PAGE, 0);
    view->SendMessage(WM_COMMAND, ID_GRAPH_LAST_PAGE, 0);
    EXPECT_EQ(view->GetBarsText(), "Bars 331 - 350 of 350");
    auto* frame = dynamic_cast<CMainFrame*>(view->GetMainFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetRecPositionText(), "331");

    // The frame's situations command reaches its graph views and keeps the page.
    frame->ShowGraphSituations(FALSE);
    EXPECT_FALSE(view->m_bSituationsShown);
    EXPECT_TRUE(view->GetDataManager()->m_mapSituations.empty());
    EXPECT_EQ(view->GetBarsText(), "Bars 331 - 350 of 350");
    frame->ShowGraphSituations(TRUE);
    EXPECT_TRUE(view->m_bSituationsShown);
}

TEST_F(GraphViewWindowHostTest, ClicksSelectBarsAndDragsZoomOrFilter)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    // Hit regions are those of the last drawing.
    Grab(*view);
    const CPoint bar5 = BarPoint(*view, 4);
    const CPoint bar9 = BarPoint(*view, 8);
    ASSERT_GE(bar5.x, 0);
    ASSERT_GE(bar9.x, 0);
    const QImage before = Grab(*view);
    Click(*view, bar5);
    EXPECT_EQ(view->m_strSelectionText, "Sel: 5  Avg: 5 Sum: 5");
    // The selected bar alone gets the white dotted frame.
    const QImage selected = Grab(*view);
    std::set<int> changedColumns;
    for (int y = 0; y < selected.height(); ++y)
        for (int x = 0; x < selected.width(); ++x)
            if (selected.pixel(x, y) != before.pixel(x, y))
                changedColumns.insert(x);
    ASSERT_FALSE(changedColumns.empty());
    EXPECT_LE(*changedColumns.rbegin() - *changedColumns.begin(), (bar9.x - bar5.x) / 4 + 2);
    Click(*view, bar9, Qt::ShiftModifier);
    EXPECT_EQ(view->m_strSelectionText, "Sel: 5-9 Cnt: 5  Avg: 7 Sum: 35");

    // 10 to 14 is fewer bars than the least zoom; 10 to 15 zooms to six bars. The drags
    // start above the bars, so no image here has a selection.
    Drag(*view, TopPoint(*view, 9), TopPoint(*view, 13));
    EXPECT_EQ(view->GetZoomCount(), 0u);
    const QImage full = Grab(*view);
    Drag(*view, TopPoint(*view, 9), TopPoint(*view, 14));
    ASSERT_EQ(view->GetZoomCount(), 1u);
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    const QImage zoomed = Grab(*view);
    EXPECT_EQ(display->GetIndexCount(), 6);
    EXPECT_FALSE(zoomed == full);
    // Zoom twice, out once, out all: the earlier images again, pixel for pixel.
    const CPoint from = TopPoint(*view, 9);
    const CPoint to = TopPoint(*view, 14);
    Drag(*view, from, to);
    ASSERT_EQ(view->GetZoomCount(), 2u) << from.x << "," << from.y << " " << to.x << "," << to.y;
    Grab(*view);
    view->SendMessage(WM_COMMAND, ID_GRAPH_ZOOMOUT, 0);
    EXPECT_EQ(view->GetZoomCount(), 1u);
    EXPECT_TRUE(Grab(*view) == zoomed);
    view->SendMessage(WM_COMMAND, ID_GRAPH_ZOOMOUT_ALL, 0);
    EXPECT_EQ(view->GetZoomCount(), 0u);
    EXPECT_TRUE(Grab(*view) == full);

    // A Shift-drag filters the report to the dragged time range, once.
    Drag(*view, BarPoint(*view, 2), BarPoint(*view, 8), Qt::ShiftModifier);
    CVantrelQueryDefinition* definition = view->GetDataManager()->m_pDefinition;
    ASSERT_EQ(definition->GetFilterCount(), 1) << view->GetZoomCount() << " " << definition->m_strSQL.ToStdString();
    EXPECT_EQ(definition->GetFilter(0).m_strCondition, " INTENDSTR BETWEEN 'T1003' AND 'T1009' ");
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    EXPECT_EQ(view->GetDataManager()->GetRecordCount(), 7);
    Drag(*view, BarPoint(*view, 0), BarPoint(*view, 6), Qt::ShiftModifier);
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    EXPECT_EQ(definition->GetFilterCount(), 1);
    EXPECT_EQ(view->GetDataManager()->GetRecordCount(), 7);
}

// Three threads as Gantt bars: each from MINDTETIM to MAXDTETIM, cut into A and B seconds.
// Bar 1 (the bottom row) is the page's last record.
TEST_F(GraphViewWindowHostTest, AClickOnAGanttBarSelectsItsRecordAndSeriesOnEveryPage)
{
    static bool made = false;
    if (!made)
        RunOnHost({"CREATE TABLE QGPL/GGNT (K INTEGER, NAME VARCHAR(10), MINDTETIM VARCHAR(26), MAXDTETIM VARCHAR(26), "
                   "A INTEGER, B INTEGER)",
                   "INSERT INTO QGPL/GGNT VALUES "
                   "(1, 'JOB1', '2026-01-05-10.00.00.000000', '2026-01-05-10.01.00.000000', 20, 40), "
                   "(2, 'JOB2', '2026-01-05-10.00.30.000000', '2026-01-05-10.02.00.000000', 30, 60), "
                   "(3, 'JOB3', '2026-01-05-10.01.00.000000', '2026-01-05-10.03.00.000000', 60, 60)"});
    ASSERT_FALSE(HasFatalFailure());
    made = true;
    struct Case
    {
        int barsPerPage;
        bool lastPage; // reached by the End key on the scroll bar
        int row, series;
        const char* name;
        const char* start;
        const char* end;
        double value;
        const char* status;
    };
    const Case cases[] = {
        {20, false, 2, 1, "JOB1", "2026-01-05-10.00.00.000000", "2026-01-05-10.01.00.000000", 40,
         "Sel: 1  Avg: 30 Sum: 60"},
        {20, false, 0, 0, "JOB3", "2026-01-05-10.01.00.000000", "2026-01-05-10.03.00.000000", 60,
         "Sel: 3  Avg: 60 Sum: 120"},
        // The second page holds records 2 and 3: its top row is JOB2.
        {2, true, 1, 0, "JOB2", "2026-01-05-10.00.30.000000", "2026-01-05-10.02.00.000000", 30,
         "Sel: 2  Avg: 45 Sum: 90"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVantrelDataViewerFrm* frame =
            HandOver("2", 0,
                     [&](CVantrelQueryDefinition& d)
                     {
                         MakeGraph(d, "1", m_window.get());
                         d.SetSQL("SELECT K, NAME, MINDTETIM, MAXDTETIM, A, B FROM QGPL/GGNT "
                                  "ORDER BY K");
                         d.SetParameterizedSQL(d.m_strSQL);
                         CVantrelGraphDefinition& g = *d.m_pGraphDefinition;
                         g.m_strGraphType = "GANTT";
                         g.m_iGraphType = 10;
                         g.m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("NAME", "Thread")};
                         g.m_strXFieldName = "NAME";
                         CGraphField a = CVantrelGraphDefinition::MakeGraphField("A", "A secs");
                         a.m_strColor = "200,40,40";
                         CGraphField b = CVantrelGraphDefinition::MakeGraphField("B", "B secs");
                         b.m_strColor = "40,40,200";
                         g.m_vecY1Fields = {a, b};
                         g.m_vecY2Fields.clear();
                         g.m_vecFlyoverFields.clear();
                         g.m_iBarsPerPage = c.barsPerPage;
                     });
        ASSERT_NE(frame, nullptr);
        CVantrelSRGraphView* view = DrawnView(*frame);
        ASSERT_NE(view, nullptr);
        if (c.lastPage)
        {
            QScrollBar* vertical = nullptr;
            for (QScrollBar* bar : view->GetWidget()->findChildren<QScrollBar*>())
                if (bar->orientation() == Qt::Vertical)
                    vertical = bar;
            ASSERT_NE(vertical, nullptr);
            QTest::keyClick(vertical, Qt::Key_End);
            ASSERT_EQ(view->m_iPage, 2);
        }
        // Hit regions are those of the last drawing.
        Grab(*view);
        // The time axis labels the chart's times, from its start.
        ASSERT_NE(view->GetCompoundDisplay(), nullptr);
        SRGraphLabelBlock* times = view->GetCompoundDisplay()->GetXAxisA()->GetLabelBlock();
        ASSERT_NE(times, nullptr);
        ASSERT_GT(times->GetLabelCount(), 1);
        EXPECT_EQ(times->GetLabel(0)->GetAnnotation().Left(13), "  Jan 05 10:0")
            << times->GetLabel(0)->GetAnnotation().ToStdString();
        const CPoint at = GanttBarPoint(*view, c.row, c.series);
        ASSERT_GE(at.x, 0) << view->GetDataManager()->m_strBuildError.ToStdString();
        Click(*view, at);
        ASSERT_TRUE(view->m_bPointSelected);
        EXPECT_EQ(view->m_iSelPoint, c.row + 1);
        EXPECT_EQ(view->m_iSelSeries, c.series + 1);
        EXPECT_EQ(view->m_strSelSeriesColumn, c.series == 0 ? "A" : "B");
        EXPECT_EQ(view->m_strSelXLabel.Trim(), c.name);
        EXPECT_EQ(view->m_strSelMinTime, c.start);
        EXPECT_EQ(view->m_strSelMaxTime, c.end);
        EXPECT_DOUBLE_EQ(view->m_dSelValue, c.value);
        EXPECT_EQ(view->m_strSelectionText, c.status);
        // The next case's window is the frame's only graph window.
        view->GetParentFrame()->DestroyWindow();
    }
}

TEST_F(GraphViewWindowHostTest, AFlyoverListsTheRowBesideThePointer)
{
    CVantrelPreferences::SetString("TipInitialDelay", "50", TRUE);
    for (const char* statement :
         {"CREATE TABLE QGPL/GFLY (FLAGS VARCHAR(8), INTENDSTR VARCHAR(26), TIMEINT VARCHAR(20), WAIT_01 INTEGER, "
          "TOTALTIME INTEGER, MINDTETIM VARCHAR(26), MAXDTETIM VARCHAR(26), OBJNAME VARCHAR(20), "
          "OBJVALUE VARCHAR(20))",
          "INSERT INTO QGPL/GFLY VALUES ('PSW', '2026-10-25-02.15.00.000000', 'Interval 2', 40, 80, "
          "'2026-10-25-02.13.30.000000', '2026-10-25-02.15.00.000000', 'QZDASOINIT', ''), ('M', "
          "'2026-10-25-02.30.00.000000', 'Interval 3', 20, 80, '2026-10-25-02.28.30.000000', "
          "'2026-10-25-02.30.00.000000', 'QZDASOINIT', 'O''NEIL')"})
    {
        CVantrelQueryDefinition definition(kSystem, "", "", "");
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        ASSERT_TRUE(manager.ExecuteSQLStatement(statement, TRUE)) << manager.GetMessageLog().ToStdString();
    }
    CVantrelDataViewerFrm* frame = HandOver(
        "2", 0,
        [this](CVantrelQueryDefinition& d)
        {
            MakeGraph(d, "1", m_window.get());
            d.SetSQL("SELECT * FROM QGPL/GFLY ORDER BY INTENDSTR");
            d.SetParameterizedSQL(d.m_strSQL);
            d.m_strGroupName = d.m_strGroupValue = "A,B,C,D,E,F,G";
            CVantrelGraphDefinition& g = *d.m_pGraphDefinition;
            g.m_strGraphType = "VBAR";
            g.m_iGraphType = 1;
            g.m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("FLAGS", "Flags"),
                              CVantrelGraphDefinition::MakeGraphField("INTENDSTR", "Interval end")};
            g.m_strXFieldName = "INTENDSTR";
            g.m_vecY1Fields = {CVantrelGraphDefinition::MakeGraphField("WAIT_01", "Wait")};
            g.m_vecY2Fields.clear();
            g.m_vecFlyoverFields = {CVantrelGraphDefinition::MakeGraphField("MAXDTETIM", "Max time"),
                                    CVantrelGraphDefinition::MakeGraphField("JOBSBS", "Subsystem")};
        });
    ASSERT_NE(frame, nullptr);
    CVantrelSRGraphView* view = DrawnView(*frame);
    ASSERT_NE(view, nullptr);
    CVantrelPreferences::SetString("TipInitialDelay", "1000", TRUE);
    // The field the result lacks is gone, with its log line.
    ASSERT_EQ(view->GetGraphDefinition()->m_vecFlyoverFields.size(), 1u);
    QWidget* widget = view->GetWidget();
    // A view that is busy when the tip's timer fires shows no flyover: the pointer comes to
    // rest once the graph's work has ended.
    // On a loaded machine the tip's timer can meet the view busy after all: the pointer
    // moves on within the bar, as a user's would, until the tip shows. A move while the view's
    // connection is in use selects nothing, so each move waits for the connection to be free,
    // and the bar is looked for again in the graph as it is drawn then.
    bool shown = false;
    for (int nudge = 0; nudge < 3 && !shown; ++nudge)
    {
        ASSERT_TRUE(PumpUntil([view] { return !view->IsBusy() && !view->IsConnectionBusy() && !view->IsSQLRunning(); },
                              30000));
        Grab(*view);
        const CPoint bar = BarPoint(*view, 0);
        ASSERT_GE(bar.x, 0);
        const QPointF at(bar.x + nudge, bar.y);
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        shown = PumpUntil([view] { return view->m_toolTip.IsTipShown() != FALSE; }, 10000);
    }
    ASSERT_TRUE(shown) << view->m_strTipText.ToStdString() << "|" << view->m_toolTip.GetSafeHwnd() << "|"
                       << view->m_strHoverText.ToStdString() << "|" << view->m_strInfoText.ToStdString();
    EXPECT_EQ(view->m_strTipText, "\r\nFlags: PRIMARY THREAD, SECONDARY THREAD, WAIT OBJECT"
                                  "\r\nX2: Interval end: Interval 2"
                                  "\r\nTIP: Minimum time: 2026-10-25-02.13.30.000000"
                                  "\r\nTIP: Maximum time: 2026-10-25-02.15.00.000000"
                                  "\r\nTIP: Time: 1.50 minutes"
                                  "\r\nFirst 5 selections (of 7): \r\n  A\r\n  B\r\n  C\r\n  D\r\n  E\r\n"
                                  // The view's flyover columns the result has.
                                  "\r\n"
                                  "\r\nSELECTED: MINDTETIM: 2026-10-25-02.13.30.000000"
                                  "\r\nSELECTED: MAXDTETIM: 2026-10-25-02.15.00.000000");
    EXPECT_EQ(view->m_toolTip.GetLabel(), "Y1: Wait: 40 (50% of total)");
    EXPECT_EQ(view->m_toolTip.GetWidget()->geometry().x(), QCursor::pos().x() + 15);

    // A click's objects are the drill-down's groups: the second row alone, then both rows,
    // the first of which has an empty object value. A point reads the selection the clicks
    // before it made, as the menu of a right click on a selected range does.
    Click(*view, BarPoint(*view, 1));
    EXPECT_EQ(view->m_strSelObjectNames, "'QZDASOINIT'");
    EXPECT_EQ(view->m_strSelObjectValues, "'O''NEIL'");
    const CPoint bar = BarPoint(*view, 0);
    Click(*view, bar, Qt::ShiftModifier);
    Click(*view, bar, Qt::ShiftModifier);
    ASSERT_EQ(view->m_strSelectionText.Left(9), "Sel: 1-2 ");
    EXPECT_EQ(view->m_strSelObjectNames, "'QZDASOINIT'") << "one name for two rows";
    EXPECT_EQ(view->m_strSelObjectValues, "''");

    // HideGraphTips 1: the pointer comes to rest on the bar and no tip shows, for many times
    // the tip's delay.
    CVantrelPreferences::SetInt("HideGraphTips", 1, TRUE);
    view->ReloadPreferences();
    view->CloseTooltip();
    ASSERT_FALSE(view->m_toolTip.IsTipShown());
    ASSERT_TRUE(PumpUntil([view] { return !view->IsBusy() && !view->IsConnectionBusy(); }, 30000));
    Grab(*view);
    const CPoint rest = BarPoint(*view, 1);
    const QPointF at(rest.x, rest.y);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    EXPECT_FALSE(PumpUntil([view] { return view->m_toolTip.IsTipShown() != FALSE; }, 5000));
    CVantrelPreferences::SetInt("HideGraphTips", 0, TRUE);
    view->ReloadPreferences();
}

TEST_F(GraphViewWindowHostTest, AnEmptyResultSaysNoDataAndOneRowCannotScroll)
{
    Make350();
    const auto open = [this](const char* where)
    {
        CVantrelDataViewerFrm* frame =
            HandOver("2", 0,
                     [this, where](CVantrelQueryDefinition& d)
                     {
                         MakeGraph(d, "1", m_window.get());
                         d.SetSQL(CString("SELECT N, INTENDSTR, V FROM QGPL/G350 WHERE ") + where + " ORDER BY N");
                         d.SetParameterizedSQL(d.m_strSQL);
                         CVantrelGraphDefinition& g = *d.m_pGraphDefinition;
                         g.m_strGraphType = "VBAR";
                         g.m_iGraphType = 1;
                         g.m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("INTENDSTR", "End")};
                         g.m_vecY1Fields = {CVantrelGraphDefinition::MakeGraphField("V", "Value")};
                         g.m_vecY2Fields.clear();
                         g.m_iBarsPerPage = 20;
                     });
        return frame;
    };
    CVantrelDataViewerFrm* frame = open("N < 0");
    ASSERT_NE(frame, nullptr);
    CVantrelSRGraphView* empty = DrawnView(*frame);
    ASSERT_NE(empty, nullptr);
    // The worker's running mark can outlast the result by a moment: the red text shows once it is gone.
    int red = 0;
    PumpUntil(
        [&]
        {
            const QImage image = Grab(*empty);
            red = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                {
                    // Red text, also where the font's smoothing blends it with the white ground.
                    const QRgb pixel = image.pixel(x, y);
                    red += qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 100;
                }
            return red > 20;
        },
        15000);
    EXPECT_EQ(empty->m_strStateText, "No data found");
    EXPECT_GT(red, 20);
    EXPECT_EQ(empty->GetBarsText(), "No data");
    Click(*empty, CPoint(200, 200));
    EXPECT_EQ(empty->m_iPage, 1);
    empty->GetParentFrame()->DestroyWindow();

    frame = open("N = 7");
    ASSERT_NE(frame, nullptr);
    CVantrelSRGraphView* one = DrawnView(*frame);
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->GetDataManager()->GetRecordCount(), 1);
    Grab(*one);
    for (UINT command : {ID_GRAPH_NEXT_PAGE, ID_GRAPH_LAST_PAGE, ID_GRAPH_PREV_PAGE})
    {
        one->SendMessage(WM_COMMAND, command, 0);
        EXPECT_EQ(one->m_iPage, 1);
    }
    QWheelEvent wheel(QPointF(100, 100), one->GetWidget()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(one->GetWidget(), &wheel);
    EXPECT_TRUE(frame->ShowsMessageBarText("All graph data already visible."));
    EXPECT_EQ(one->m_iPage, 1);
}

TEST_F(GraphViewWindowHostTest, ASituationsGraphListsTheSituationsThatOccurred)
{
    CGraphSituationCache::Clear();
    CVantrelDataViewerFrm* frame = HandOver(
        "2", 0,
        [this](CVantrelQueryDefinition& d)
        {
            MakeGraph(d, "1", m_window.get());
            const CString sql = "SELECT INTNUM, DTETIM, SYSPTU, SYSIFUS, 0 AS SITID FROM "
                                "QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> ORDER BY INTNUM";
            d.SetParameterizedSQL(sql);
            d.SetSQL(sql);
        });
    ASSERT_NE(frame, nullptr);
    CVantrelSRGraphView* view = DrawnView(*frame);
    ASSERT_NE(view, nullptr);
    const CString member = RunningCollection();
    // What the host holds: intervals per situation, without 11 and 12.
    CVantrelQueryDefinition query(kSystem, "", "", "");
    const CString sql = "SELECT ID, COUNT(DISTINCT INTERVAL) AS TOTAL FROM QPFRDATA/QAZKMCSANL_" + member +
                        " WHERE ID NOT IN(11, 12) GROUP BY ID ORDER BY ID";
    query.SetSQL(sql);
    CODBCDataManager rows(&query, m_window.get(), FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(rows.RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1)) << rows.GetMessageLog().ToStdString();
    ASSERT_GT(rows.GetRecordCount(), 0) << "the demo host plants situations";
    for (long row = 0; row < rows.GetRecordCount(); ++row)
    {
        const CString id = rows.GetCachedValue(row, 0).Trim();
        EXPECT_EQ(CVantrelSRGraphView::GetSituationHitCount(view->m_strSituationKey + id),
                  atoi(rows.GetCachedValue(row, 1).Trim().ToStdString().c_str()))
            << "situation " << id.ToStdString();
    }
    std::map<CString, CSituationRecord> list;
    ASSERT_TRUE(view->GetSituationList(&list));
    ASSERT_TRUE(list.count("CS0") && list.count("CS-1"));
    EXPECT_EQ(list["CS0"].m_strName, "None");
    EXPECT_EQ(list["CS-1"].m_strName, "All situations");
    for (const auto& [key, record] : list)
    {
        if (key == "CS0" || key == "CS-1")
            continue;
        EXPECT_GT(CGraphSituationCache::Counts().count(view->m_strSituationKey + key.Mid(2)), 0u) << key.ToStdString();
    }
    EXPECT_EQ(view->GetSituationCount(), static_cast<int>(list.size()));
    CGraphSituationCache::Clear();
}

TEST_F(GraphViewWindowHostTest, ClosingTheWindowCancelsAStatementTheHostDelays)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    CWnd* window = view->GetParentFrame();
    // Only the graph's statement takes the delay: a session another request starts must not,
    // or it outlives the test and holds up the next one's connection.
    ASSERT_EQ(s_host->Control("delay 30000 G350"), "ok");
    view->RefreshGraph();
    ASSERT_TRUE(PumpUntil([view] { return view->IsSQLRunning() != FALSE; }, 10000));
    Grab(*view);
    EXPECT_NE(view->m_strStateText.Find("The query behind this graph is running, please wait..."), -1)
        << view->m_strStateText.ToStdString();
    // A close while the statement runs cancels it first; the window waits for the end.
    window->SendMessage(WM_CLOSE, 0, 0);
    ASSERT_TRUE(IsWindow(window->GetSafeHwnd()));
    ASSERT_TRUE(PumpUntil([view] { return !view->IsSQLRunning(); }, 20000));
    EXPECT_GT(view->GetDataManager()->m_uCancelRequests.load(), 0u);
    Grab(*view);
    EXPECT_FALSE(view->m_strStateText.IsEmpty());
    EXPECT_EQ(s_host->Control("delay 0"), "ok");
}

TEST_F(GraphViewWindowHostTest, ResortingByTwoColumnsRerunsTheWrappedStatement)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    const CString original = definition->m_strSQL;
    view->ResortGraph("V,N", FALSE);
    EXPECT_EQ(definition->m_strSQL, "SELECT * FROM (" + original + ")  GUI_FILTER  ORDER BY (V + N)  DESC");
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    ASSERT_EQ(view->GetDataManager()->GetRecordCount(), 350) << view->GetDataManager()->GetMessageLog().ToStdString();
    EXPECT_EQ(view->GetDataManager()->GetXLabel(1).Trim(), "T1350");
    // A second sort replaces the first one's order instead of wrapping again.
    view->ResortGraph("N,V", TRUE);
    EXPECT_EQ(definition->m_strSQL.Find("SELECT * FROM (SELECT * FROM ("), -1);
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    EXPECT_EQ(view->GetDataManager()->GetXLabel(1).Trim(), "T1001");
}

TEST_F(GraphViewWindowHostTest, AClickOnABarUnderTheY2LinesPlotSelectsThatBar)
{
    Make350();
    CVantrelDataViewerFrm* frame =
        HandOver("2", 0,
                 [this](CVantrelQueryDefinition& d)
                 {
                     MakeGraph(d, "1", m_window.get());
                     d.SetSQL("SELECT N, INTENDSTR, V, 400 - V AS W FROM QGPL/G350 ORDER BY N");
                     d.SetParameterizedSQL(d.m_strSQL);
                     CVantrelGraphDefinition& g = *d.m_pGraphDefinition;
                     g.m_strGraphType = "VBAR";
                     g.m_iGraphType = 1;
                     g.m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("INTENDSTR", "End")};
                     g.m_strXFieldName = "INTENDSTR";
                     g.m_vecY1Fields = {CVantrelGraphDefinition::MakeGraphField("V", "Value")};
                     g.m_vecY2Fields = {CVantrelGraphDefinition::MakeGraphField("W", "Other")};
                     g.m_vecFlyoverFields.clear();
                     g.m_iBarsPerPage = 20;
                 });
    CVantrelSRGraphView* view = frame ? DrawnView(*frame) : nullptr;
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetSecondaryDisplay(), nullptr) << "the Y2 field is drawn by a display of its own";
    Grab(*view);
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_NE(display, nullptr);
    const CRect plot = display->GetPlotRect();
    // Near the foot of each bar, well away from the falling Y2 line.
    for (int bar : {4, 9, 15})
    {
        const CPoint foot(plot.left + (2 * bar + 1) * plot.Width() / 40, plot.bottom - 3);
        Click(*view, foot);
        EXPECT_EQ(view->m_strSelectionText.Left(8), "Sel: " + IntToString(bar + 1) + (bar < 9 ? "  " : " "))
            << view->m_strSelectionText.ToStdString();
    }
}

// Three bars selected by a click and a Shift-click: the time range runs from the first
// selected row's MINDTETIM to the last one's MAXDTETIM, the other way round when the report
// lists its intervals latest first. A point reads the selection the clicks before it made:
// the range is the one a right click on the selection reads for its menu.
TEST_F(GraphViewWindowHostTest, ASelectionsTimeRangeRunsFromItsEarliestToItsLatestRowInEitherOrder)
{
    ASSERT_NO_FATAL_FAILURE(RunOnHost(
        {"CREATE TABLE QGPL/GTRG (N INTEGER, INTENDSTR VARCHAR(26), V INTEGER, MINDTETIM VARCHAR(26), "
         "MAXDTETIM VARCHAR(26))",
         "INSERT INTO QGPL/GTRG VALUES (1, 'T1', 4, '2026-01-01-10.01.00.000000', '2026-01-01-10.01.59.000000'), "
         "(2, 'T2', 5, '2026-01-01-10.02.00.000000', '2026-01-01-10.02.59.000000'), "
         "(3, 'T3', 6, '2026-01-01-10.03.00.000000', '2026-01-01-10.03.59.000000'), "
         "(4, 'T4', 7, '2026-01-01-10.04.00.000000', '2026-01-01-10.04.59.000000'), "
         "(5, 'T5', 8, '2026-01-01-10.05.00.000000', '2026-01-01-10.05.59.000000'), "
         "(6, 'T6', 9, '2026-01-01-10.06.00.000000', '2026-01-01-10.06.59.000000')"}));
    struct Case
    {
        const char* order;
        const char* start;
        const char* end;
    };
    // Bars 2 to 4: rows 2 to 4 ascending, rows 5 to 3 descending.
    const Case cases[] = {
        {"INTENDSTR", "2026-01-01-10.02.00.000000", "2026-01-01-10.04.59.000000"},
        {"INTENDSTR DESC", "2026-01-01-10.03.00.000000", "2026-01-01-10.05.59.000000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.order);
        const CString sql = CString("SELECT N, INTENDSTR, V, MINDTETIM, MAXDTETIM FROM QGPL/GTRG ORDER BY ") + c.order;
        CVantrelDataViewerFrm* frame = HandOver(
            "2", 0, [this, &sql](CVantrelQueryDefinition& d) { MakeFixtureGraph(d, sql, m_window.get()); });
        CVantrelSRGraphView* view = frame ? DrawnView(*frame) : nullptr;
        ASSERT_NE(view, nullptr);
        // Inside the main window, which the right click goes through.
        view->GetParentFrame()->MoveWindow(0, 0, 600, 400);
        QApplication::processEvents();
        Grab(*view);
        Click(*view, BarPoint(*view, 1));
        Click(*view, BarPoint(*view, 3), Qt::ShiftModifier);
        EXPECT_EQ(view->m_strSelectionText.Left(16), "Sel: 2-4 Cnt: 3 ");
        // No such command: the menu closes once shown.
        PopupItemStates states;
        ChooseFromPopupWhenShown(0xFFFE, &states);
        QWidget* widget = view->GetWidget();
        const CPoint on = BarPoint(*view, 2);
        QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), QPoint(on.x, on.y)));
        ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty() && !QApplication::activePopupWidget(); }, 15000));
        EXPECT_EQ(view->m_strSelMinTime, c.start);
        EXPECT_EQ(view->m_strSelMaxTime, c.end);
        view->GetParentFrame()->DestroyWindow();
    }
}

// The hour that repeats when summer time ends: a Shift-drag from the second 02.00 to 04.30
// filters by the two texts as they are, and the host's rerun keeps every row between them,
// the first pass through the hour included.
TEST_F(GraphViewWindowHostTest, AShiftDragOverTheRepeatedHourFiltersByTheTextsAsTheyAre)
{
    ASSERT_NO_FATAL_FAILURE(RunOnHost(
        {"CREATE TABLE QGPL/GDST (N INTEGER, INTENDSTR VARCHAR(26), V INTEGER)",
         "INSERT INTO QGPL/GDST VALUES (1, '2026-10-25-01.00.00.000000', 2), (2, '2026-10-25-01.30.00.000000', 3), "
         "(3, '2026-10-25-02.00.00.000000', 4), (4, '2026-10-25-02.30.00.000000', 5), "
         "(5, '2026-10-25-02.00.00.000000', 6), (6, '2026-10-25-02.30.00.000000', 7), "
         "(7, '2026-10-25-03.00.00.000000', 8), (8, '2026-10-25-03.30.00.000000', 9), "
         "(9, '2026-10-25-04.00.00.000000', 10), (10, '2026-10-25-04.30.00.000000', 11)"}));
    CVantrelSRGraphView* view = OpenRowsGraph("QGPL/GDST", CString(), 20);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetDataManager()->GetRecordCount(), 10);
    Grab(*view);
    Drag(*view, BarPoint(*view, 4), BarPoint(*view, 9), Qt::ShiftModifier);
    CVantrelQueryDefinition* definition = view->GetDataManager()->m_pDefinition;
    ASSERT_EQ(definition->GetFilterCount(), 1);
    EXPECT_EQ(definition->GetFilter(0).m_strCondition,
              " INTENDSTR BETWEEN '2026-10-25-02.00.00.000000' AND '2026-10-25-04.30.00.000000' ");
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    ASSERT_EQ(view->GetDataManager()->GetRecordCount(), 8);
    std::vector<CString> kept;
    for (int bar = 1; bar <= 8; ++bar)
        kept.push_back(view->GetDataManager()->GetFieldText(bar, "N").Trim());
    EXPECT_EQ(kept, (std::vector<CString>{"3", "4", "5", "6", "7", "8", "9", "10"}));
}

// Ten million bars a page over 350 rows: every row on the one page, both scroll bars shown
// but disabled; Ctrl+wheel turns never set more bars a page than that.
TEST_F(GraphViewWindowHostTest, TenMillionBarsAPageShowEveryRowAndTheWheelStaysWithinThem)
{
    constexpr int kBars = 10000000;
    CVantrelSRGraphView* view = OpenG350(CString(), kBars);
    ASSERT_NE(view, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    EXPECT_EQ(manager->GetPageBarCount(), 350);
    EXPECT_EQ(view->m_iPage, 1);
    EXPECT_EQ(view->GetBarsText(), "Bars 1 - 350 of 350");
    const QList<QScrollBar*> bars = view->GetWidget()->findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    for (QScrollBar* bar : bars)
    {
        EXPECT_TRUE(bar->isVisible()) << bar->orientation();
        EXPECT_FALSE(bar->isEnabled()) << bar->orientation();
    }
    const auto wheel = [view](int delta)
    {
        QWheelEvent turn(QPointF(100, 100), view->GetWidget()->mapToGlobal(QPointF(100, 100)), QPoint(),
                         QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->GetWidget(), &turn);
    };
    // Turns that add bars stop at ten million; one that takes bars away still shows all 350.
    for (int turn = 0; turn < 2; ++turn)
    {
        wheel(120);
        EXPECT_EQ(view->GetGraphDefinition()->m_iBarsPerPage, kBars);
    }
    wheel(-120);
    EXPECT_LT(view->GetGraphDefinition()->m_iBarsPerPage, kBars);
    EXPECT_EQ(manager->GetPageBarCount(), 350);
    EXPECT_EQ(view->m_iPage, 1);
}

// The host drops the graph's connection while the refresh's statement runs, and its one
// reconnection fails (the profile is disabled meanwhile): the view paints the lost
// connection's text left-aligned in red; once the profile is enabled again, F10 reconnects
// and draws the graph again on a new server job.
TEST_F(GraphViewWindowHostTest, AConnectionTheHostDropsDuringALoadIsPaintedLostAndF10Reconnects)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_TRUE(manager->HasConnection());
    const CString job = manager->GetConnection()->m_strJobName;
    ASSERT_EQ(Control("delay 3000"), "ok");
    QWidget* widget = view->GetWidget();
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_F5);
    ASSERT_TRUE(PumpUntil([view] { return view->IsSQLRunning() != FALSE; }, 15000)) << "F5 runs the report again";
    const std::string user = s_host->User();
    ASSERT_EQ(Control("disable " + user), "ok");
    // The profile is enabled again whatever this test meets.
    struct Enabler
    {
        std::string user;
        ~Enabler() { s_host->Control("enable " + user); }
    } enabler{user};
    ASSERT_EQ(Control("drop " + job.ToStdString()), "ok");
    const CString lost = "CONNECTION LOST!  Press F10 to attempt to reconnect and refresh the view.";
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            Grab(*view);
            return !view->IsSQLRunning() && view->m_strStateText == lost;
        },
        30000))
        << view->m_strStateText.ToStdString() << "|" << manager->HasConnection() << "|"
        << manager->m_bConnected.load() << "|" << manager->GetMessageLog().ToStdString();
    const QImage painted = Grab(*view);
    // The text's pixels, smoothed at their edges, are of the red's hue.
    const auto reddish = [](QRgb pixel)
    { return qRed(pixel) > 150 && qGreen(pixel) < qRed(pixel) / 2 && qBlue(pixel) < qRed(pixel) / 2; };
    ASSERT_GT(GetRValue(g_crRed), 150);
    int left = painted.width();
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (reddish(painted.pixel(x, y)))
                left = std::min(left, x);
    EXPECT_LT(left, 30) << "the text starts at the view's left";

    ASSERT_EQ(Control("enable " + user), "ok");
    QTest::keyClick(widget, Qt::Key_F10);
    // The reconnect runs the report again after the key: the earlier result's flags stand
    // until then, so the wait is for the new run's end, when no state text is left.
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning() &&
                                          view->m_strStateText.IsEmpty(); },
                          30000))
        << view->m_strStateText.ToStdString();
    EXPECT_EQ(manager->GetGraphRecordCount(), 350);
    ASSERT_TRUE(manager->HasConnection());
    EXPECT_NE(manager->GetConnection()->m_strJobName, job);
}
