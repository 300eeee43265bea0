// The legend painted beside a graph: its lines in order, section tops, scroll size,
// headings by graph type, row colours and swatches, widgets, situations, tips, the
// fields it adds to an axis, its look-ups in a graph window and the filter removals.
#include "LegendViewFixture.h"

#include "COleDataSource.h"
#include "DocumentOpener.h"
#include "DrawingObjects.h"
#include "FieldDefaultColor.h"
#include "UiIds.h"
#include "VantrelFilterDlg.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "WaitBuckets.h"
#include "Workstation.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QMimeData>
#include <QtCore/QObject>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>


namespace
{
std::vector<std::string> Lines(CVantrelLegendView* legend)
{
    std::vector<std::string> lines;
    for (int i = 0; i < legend->GetRowTextCount(); ++i)
        lines.push_back(legend->GetRowText(i).ToStdString());
    return lines;
}

bool HasLine(CVantrelLegendView* legend, const char* text)
{
    const std::vector<std::string> lines = Lines(legend);
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// A pixel of the colour inside the band of rows, right of x.
bool BandHas(const QImage& image, int top, int height, int fromX, QColor colour)
{
    for (int y = top; y < top + height && y < image.height(); ++y)
        for (int x = fromX; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

CSituationRecord Situation(const char* id, const char* name)
{
    CSituationRecord record;
    record.m_strID = id;
    record.m_strName = name;
    return record;
}

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }
    int m_nPaints = 0;
};
} // namespace

using LegendViewTest = LegendViewFixture;

TEST_F(LegendViewTest, PaintsTheSectionsOfALineGraphInOrder)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("LINE"));
    AddFilter(*g.report, "SYSPTU", ">", "5");
    AddFilter(*g.report, "SYSIFUS", "<", "90");
    LegendTestGraphView* view = AddView(g);
    view->m_situations = {{"CS-1", Situation("CS-1", "All")},
                          {"CS0", Situation("CS0", "None")},
                          {"CS12", Situation("CS12", "High CPU")},
                          {"CS3", Situation("CS3", "Disk full")}};
    // A style outside 0 to 5 paints solid and a width of 1 paints 2 wide.
    g.graph->m_vecY1Fields[0].m_iLineStyle = 7;
    g.graph->m_vecY1Fields[0].m_strLineWidth = "1";
    CVantrelLegendView* legend = AddLegend();
    const QImage image = Paint(legend);

    EXPECT_THAT(Lines(legend),
                testing::ElementsAre("Sorted on: INTNUM", "2 filter(s) set on: SYSPTU, SYSIFUS",
                                     "Situations (Background)", "All situations", "None", "High CPU", "Disk full",
                                     "X-axis (Labels)", "Interval end (DTETIM)", "Primary Y-axis (Lines)",
                                     "CPU utilisation (SYSPTU)  * > 5", "Interactive CPU (SYSIFUS)  * < 90",
                                     "Flyover Fields", "Interval number (INTNUM)", "Available Fields",
                                     "Jobs (JOBCNT)"));
    const int h = legend->m_cyRow;
    ASSERT_GT(h, 0);
    EXPECT_EQ(legend->m_ySituations, 3 * h);
    EXPECT_EQ(legend->m_yX, 8 * h);
    EXPECT_EQ(legend->m_yY1, 10 * h);
    EXPECT_EQ(legend->m_yFlyover, 13 * h);
    EXPECT_EQ(legend->m_yAvail, 15 * h);
    EXPECT_EQ(legend->m_nY1Rows, 2);
    EXPECT_EQ(legend->m_nAvailRows, 1);
    EXPECT_EQ(legend->m_nHiddenFields, 1);
    EXPECT_EQ(legend->m_vecSituationIDs, (std::vector<int>{-1, 0, 12, 3}));
    EXPECT_EQ(legend->GetTotalSize().cx, legend->m_cxMax);
    EXPECT_EQ(legend->GetTotalSize().cy, 16 * h);

    // The filter line is red, "All situations" has a red swatch, "None" none.
    EXPECT_TRUE(BandHas(image, LineTop(legend, "2 filter(s) set on: SYSPTU, SYSIFUS"), h, 40, QColor(255, 0, 0)));
    EXPECT_EQ(image.pixelColor(15, LineTop(legend, "All situations") + h / 2), QColor(255, 0, 0));
    const int none = LineTop(legend, "None") + h / 2;
    EXPECT_EQ(image.pixelColor(15, none), image.pixelColor(35, none));
    EXPECT_EQ(legend->GetViewInfoText(CString()), CString("type=CVantrelLegendView"));

    int lineRows = 0;
    for (int y = legend->m_yY1; y < legend->m_yY1 + h; ++y)
        lineRows += image.pixelColor(15, y) == QColor(0, 128, 0) ? 1 : 0;
    EXPECT_EQ(lineRows, 2);
    for (int x = 4; x < 28; ++x)
        EXPECT_EQ(image.pixelColor(x, legend->m_yY1 + 6), QColor(0, 128, 0)) << x;
}

TEST_F(LegendViewTest, HeadingsFollowTheGraphType)
{
    struct Case
    {
        const char* type;
        bool y2;
        const char* primary;
        bool secondary;
    };
    const Case cases[] = {
        {"VBAR", true, "Primary Y-axis (Bars)", true},
        {"STACKHBAR", false, "Primary Y-axis (OVERLAPPING Bars)", false},
        {"STEP", false, "Primary Y-axis (Lines)", false},
        {"PIE", true, "Primary Y-axis (Pie)", false},
        {"GANTT", true, "Primary Y-axis (Bars)", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        auto& g = *m_graphs.emplace_back(MakeGraph(c.type));
        if (CString(c.type) == "GANTT")
            g.graph->m_iGraphType = 10;
        g.graph->m_bHasY2Axis = c.y2;
        g.graph->m_vecY2Fields = {CVantrelGraphDefinition::MakeGraphField("JOBCNT", "Jobs")};
        g.graph->m_vecY2Fields[0].m_bHasData = 1;
        ClearWindow();
        AddView(g);
        CVantrelLegendView* legend = AddLegend();
        legend->m_bY1Changed = CString(c.type) == "VBAR";
        const QImage image = Paint(legend);
        EXPECT_TRUE(HasLine(legend, c.primary));
        EXPECT_EQ(HasLine(legend, "Secondary Y-axis (Lines)"), c.secondary);
        const int top = LineTop(legend, c.primary);
        if (CString(c.type) == "STACKHBAR")
        {
            EXPECT_EQ(image.pixelColor(300, top), QColor(255, 0, 0));
            EXPECT_TRUE(BandHas(image, top, legend->m_cyRow, 41, QColor(255, 128, 0)));
        }
        if (CString(c.type) == "VBAR")
        {
            EXPECT_TRUE(BandHas(image, top, legend->m_cyRow, 40, QColor(255, 128, 255)));
        }
    }
}

TEST_F(LegendViewTest, BarSwatchesLinesAndWidgets)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    CGraphField& framed = g.graph->m_vecY1Fields[0];
    framed.m_iBorderColor = 2;
    framed.m_iBorderWidth = 9;
    g.graph->m_vecY1Fields[1].m_bHasData = 0;
    g.graph->m_bHasY2Axis = TRUE;
    CGraphField line = CVantrelGraphDefinition::MakeGraphField("JOBCNT", "Jobs");
    line.m_bHasData = 1;
    line.m_strColor = "0,0,0";
    line.m_iLineStyle = 9;
    line.m_strLineWidth = "1";
    line.m_strWidget = "SQUARE";
    line.m_strWidgetColor = "0,0,255";
    line.m_bEmphasis = 1;
    g.graph->m_vecY2Fields = {line};
    AddView(g);
    CVantrelLegendView* legend = AddLegend();
    const QImage image = Paint(legend);
    const int h = legend->m_cyRow;

    // The frame is drawn at most six times: with a tall font the seventh column from the
    // swatch's edge shows the fill.
    CFont tall;
    ASSERT_TRUE(tall.CreatePointFont(280, "DejaVu Sans"));
    legend->m_pFont = &tall;
    QImage large = Paint(legend);
    const int barMid = legend->m_yY1 + legend->m_cyRow / 2;
    ASSERT_GT(legend->m_cyRow, 20);
    for (int x = 2; x < 8; ++x)
        EXPECT_EQ(large.pixelColor(x, barMid), QColor(255, 0, 0)) << x;
    EXPECT_EQ(large.pixelColor(8, barMid), QColor(0, 128, 0));
    g.graph->m_vecY1Fields[0].m_iBorderWidth = 2;
    large = Paint(legend);
    EXPECT_EQ(large.pixelColor(3, barMid), QColor(255, 0, 0));
    EXPECT_EQ(large.pixelColor(4, barMid), QColor(0, 128, 0));
    legend->m_pFont = CVantrelPreferences::GetFont();
    Paint(legend);

    // The bar field without data is not drawn among the bars; it is Available in grey
    // with its mark.
    EXPECT_EQ(legend->m_nY1Rows, 1);
    EXPECT_GT(legend->m_yAvail, 0);
    EXPECT_TRUE(HasLine(legend, "Interactive CPU (SYSIFUS)"));
    EXPECT_GT(LineTop(legend, "Interactive CPU (SYSIFUS)"), legend->m_yAvail - h);

    // The line row: style and width corrected and stored back, the square in its colour,
    // the text in blue.
    EXPECT_EQ(g.graph->m_vecY2Fields[0].m_iLineStyle, 0);
    EXPECT_EQ(g.graph->m_vecY2Fields[0].m_strLineWidth, CString("2"));
    const int lineTop = LineTop(legend, "Jobs (JOBCNT)");
    EXPECT_EQ(image.pixelColor(16, lineTop + h / 2 - 4), QColor(0, 0, 255));
    EXPECT_TRUE(BandHas(image, lineTop, h, 40, QColor(0, 0, 255)));
}

TEST_F(LegendViewTest, TimeFieldsOnAdjacentRowsGetARedBracket)
{
    for (bool between : {false, true})
    {
        SCOPED_TRACE(between);
        auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
        std::vector<CGraphField> fields = {CVantrelGraphDefinition::MakeGraphField("TIME01E", "Elapsed"),
                                           CVantrelGraphDefinition::MakeGraphField("SYSPTU", "CPU"),
                                           CVantrelGraphDefinition::MakeGraphField("TVPDLY_SEC", "Delay")};
        for (CGraphField& field : fields)
            field.m_bHasData = 1, field.m_strColor = "0,128,0";
        if (!between)
            fields.erase(fields.begin() + 1);
        g.graph->m_vecY1Fields = fields;
        ClearWindow();
        AddView(g);
        CVantrelLegendView* legend = AddLegend();
        const QImage image = Paint(legend);
        // The bracket's upright at x 43 to 45 beside the rows.
        EXPECT_EQ(image.pixelColor(43, legend->m_yY1 + legend->m_cyRow / 2) == QColor(255, 0, 0), !between);
    }
}

TEST_F(LegendViewTest, SituationsCountsAndDocuments)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    g.report->m_strReportCategory = "SUM";
    LegendTestGraphView* view = AddView(g);
    view->m_strComponentCode = "VK";
    view->m_situations = {{"VK0", Situation("VK0", "None")}, {"VK12", Situation("VK12", "Seize waits")}};
    view->m_counts["VK12"] = 7;
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    EXPECT_TRUE(HasLine(legend, "(7) Seize waits"));

    std::vector<CString> opened;
    SetDocumentOpener([&](const CString& target) -> DWORD
                      {
                          opened.push_back(target);
                          return 0;
                      });
    const int rowY = legend->m_ySituations + legend->m_cyRow + legend->m_cyRow / 2;
    legend->m_iCurSituation = 1;
    QTest::mouseDClick(legend->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, rowY));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "file:///" + GetExeDir() + "/VK/12.PDF");

    // The double click selects the row it is on: "None" has no document.
    QTest::mouseDClick(legend->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(50, legend->m_ySituations + legend->m_cyRow / 2));
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_FALSE(m_appWnd.ShownTexts().empty());
    EXPECT_EQ(m_appWnd.ShownTexts().back().text, CString("Display situation failed - not available"));

    legend->m_strComponent = "QX";
    legend->m_iCurSituation = 1;
    QTest::mouseDClick(legend->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, rowY));
    EXPECT_EQ(m_appWnd.ShownTexts().back().text,
              CString("Display situation failed - No selected situation or QX component not supported"));
    SetDocumentOpener(nullptr);

    // Situation rows tip their number; a key of two characters draws nothing.
    EXPECT_EQ(legend->GetTipText(CPoint(50, rowY)), CString("Situation 12"));
    view->m_situations["VK"] = Situation("VK", "short");
    Paint(legend);
    EXPECT_FALSE(HasLine(legend, "short"));
}

TEST_F(LegendViewTest, TipsOfRowsThatDoNotFit)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    g.graph->m_vecFlyoverFields[0].m_strDesc = CString(QString("word ").repeated(600));
    AddView(g);
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    const int h = legend->m_cyRow;
    EXPECT_EQ(legend->GetTipText(CPoint(50, legend->m_yAvail + h / 2)), CString("Available field 0"));

    // A real mouse move over the long flyover row shows the cut tip after the delay.
    legend->m_iTipInitialDelay = 10;
    QTest::mouseMove(legend->GetWidget(), QPoint(60, legend->m_yFlyover + h / 2));
    QElapsedTimer waited;
    waited.start();
    while (legend->m_szTipText.IsEmpty() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(legend->m_tip.IsTipShown());
    EXPECT_EQ(legend->m_szTipText.GetLength(), 2500);
    EXPECT_TRUE(legend->m_szTipText.Right(10) == "<truncated");

    // A row that fits in the pane gets none.
    legend->m_szTipText.Empty();
    QTest::mouseMove(legend->GetWidget(), QPoint(60, legend->m_yX + h / 2));
    legend->m_ptMouse = CPoint(60, legend->m_yX + h / 2);
    legend->ShowTip();
    EXPECT_TRUE(legend->m_szTipText.IsEmpty());
    EXPECT_FALSE(legend->m_tip.IsTipShown());
}

TEST_F(LegendViewTest, AvailableFieldsArriveReversedAtAPositionAndInOrderAtTheEnd)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    g.graph->m_vecFlyoverFields.clear();
    AddView(g);
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    // Available: INTNUM (0) and JOBCNT (1).
    ASSERT_EQ(legend->m_nAvailRows, 2);
    legend->m_vecSelAvail = {0, 1};
    EXPECT_EQ(legend->GetSelectedFieldNames(), CString("INTNUM, JOBCNT"));
    EXPECT_EQ(legend->GetCurrentFieldName(), CString("JOBCNT"));

    // The current field: the X focus row first, then the last selected primary field,
    // then Available.
    legend->m_vecSelY1 = {1, 0};
    EXPECT_EQ(legend->GetCurrentFieldName(), CString("SYSPTU"));
    legend->m_iCurX = 0;
    EXPECT_EQ(legend->GetCurrentFieldName(), CString("DTETIM"));
    legend->m_iCurX = -1;
    legend->m_vecSelY1.clear();

    std::vector<CGraphField> atTop = g.graph->m_vecY1Fields;
    legend->AddAvailFieldsToAxis(atTop, 0);
    ASSERT_EQ(atTop.size(), 4u);
    EXPECT_EQ(atTop[0].m_strName, CString("JOBCNT"));
    EXPECT_EQ(atTop[1].m_strName, CString("INTNUM"));
    EXPECT_EQ(atTop[0].m_strLineWidth, CString("2"));

    std::vector<CGraphField> atEnd = g.graph->m_vecY1Fields;
    legend->AddAvailFieldsToAxis(atEnd, -1);
    ASSERT_EQ(atEnd.size(), 4u);
    EXPECT_EQ(atEnd[2].m_strName, CString("INTNUM"));
    EXPECT_EQ(atEnd[3].m_strName, CString("JOBCNT"));

    // A selected row the last paint did not list is skipped.
    legend->m_vecSelAvail = {5};
    std::vector<CGraphField> unchanged = g.graph->m_vecY1Fields;
    legend->AddAvailFieldsToAxis(unchanged, 0);
    EXPECT_EQ(unchanged.size(), 2u);
}

TEST_F(LegendViewTest, AvailableFieldsPaintWhileTheStatementsWorkerReplacesTheFieldList)
{
    // A report's worker rebuilds the field list from the statement's columns while the
    // legend paints (found under load by the sanitizer: a read of the freed list).
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    g.graph->m_vecFlyoverFields.clear();
    AddView(g);
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    ASSERT_EQ(legend->m_nAvailRows, 2);
    const std::vector<CFieldDefCriteria> fields = g.report->CopyFieldDefs();
    std::atomic<bool> stop{false};
    std::thread worker(
        [&]
        {
            while (!stop)
                g.report->ReplaceFieldDefs(fields);
        });
    std::vector<int> rows;
    for (int i = 0; i < 200; ++i)
    {
        Paint(legend);
        rows.push_back(legend->m_nAvailRows);
    }
    stop = true;
    worker.join();
    EXPECT_THAT(rows, ::testing::Each(2));
}

TEST_F(LegendViewTest, EachLegendFindsItsGraphView)
{
    auto& first = *m_graphs.emplace_back(MakeGraph("VBAR"));
    auto& second = *m_graphs.emplace_back(MakeGraph("VBAR"));
    LegendTestGraphView* view1 = AddView(first);
    LegendTestGraphView* view2 = AddView(second);

    // A grid sharing one legend: the first graph.
    m_window.m_bShared = true;
    CVantrelLegendView* shared = AddLegend();
    EXPECT_EQ(shared->GetGraphView(), view1);
    EXPECT_EQ(GetGraphLegendView(view2), shared);

    // One legend per graph: each its own.
    m_window.m_bShared = false;
    CVantrelLegendView* own = AddLegend();
    EXPECT_EQ(shared->GetGraphView(), view1);
    EXPECT_EQ(own->GetGraphView(), view2);
    EXPECT_EQ(GetGraphLegendView(view2), own);
    EXPECT_EQ(own->m_pGraphDef, second.graph.get());
}

TEST_F(LegendViewTest, RemovingFiltersRebuildsTheReportAndRunsTheGraphAgain)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    AddFilter(*g.report, "SYSPTU", ">", "5");
    AddFilter(*g.report, "SYSIFUS", "<", "90");
    AddFilter(*g.report, "SYSPTU", "<", "80");
    LegendTestGraphView* view = AddView(g);
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    legend->m_vecSelY1 = {0};
    legend->SendMessage(WM_COMMAND, 33413, 0);
    ASSERT_EQ(g.report->GetFilters().size(), 1u);
    EXPECT_EQ(g.report->GetFilters()[0].m_strFieldName, CString("SYSIFUS"));
    EXPECT_EQ(view->m_iRefreshes, 1);
    EXPECT_TRUE(HasLine(legend, "1 filter(s) set on: SYSIFUS"));
    EXPECT_EQ(g.report->m_strSQL.Find("SYSPTU >"), -1);

    legend->SendMessage(WM_COMMAND, 33411, 0);
    EXPECT_TRUE(g.report->GetFilters().empty());
    EXPECT_EQ(view->m_iRefreshes, 2);

    // Without filters and without a dialog nothing happens, not even a repaint.
    QCoreApplication::processEvents();
    PaintCounter counter;
    legend->GetWidget()->installEventFilter(&counter);
    legend->SendMessage(WM_COMMAND, 33411, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.m_nPaints, 0);
    EXPECT_EQ(view->m_iRefreshes, 2);
    legend->GetWidget()->removeEventFilter(&counter);
}

TEST_F(LegendViewTest, NewFieldsTakeTheirDefaultColours)
{
    EXPECT_EQ(GetFieldDefaultColor("TIME01E", "750", &m_appWnd), CString("255,255,175"));
    EXPECT_EQ(GetFieldDefaultColor("TVPDLY_SEC", "750", &m_appWnd), CString("255,255,175"));
    EXPECT_EQ(GetFieldDefaultColor("XTIME01T", "750", &m_appWnd), CString("128,128,128-21"));
    EXPECT_EQ(GetFieldDefaultColor("TIME02D", "750", &m_appWnd), CString("136,217,255"));

    // A bucket column takes the colour of the bucket its name ends in, as the release's
    // bucket table gives it.
    const CWaitBucketList* buckets = GetWaitBuckets("750", &m_appWnd);
    ASSERT_NE(buckets, nullptr);
    ASSERT_NE(buckets->Bucket(5), nullptr);
    EXPECT_FALSE(buckets->Bucket(5)->m_strColor.IsEmpty());
    EXPECT_EQ(GetFieldDefaultColor("TIME05", "750", &m_appWnd), buckets->Bucket(5)->m_strColor);

    // Any other column: three numbers from 0 to 254.
    for (int i = 0; i < 20; ++i)
    {
        const QStringList parts = GetFieldDefaultColor("JOBCNT", "750", &m_appWnd).Q().split(',');
        ASSERT_EQ(parts.size(), 3);
        for (const QString& part : parts)
        {
            bool number = false;
            const int value = part.toInt(&number);
            EXPECT_TRUE(number && value >= 0 && value <= 254) << part.toStdString();
        }
    }
}

TEST_F(LegendViewTest, ActivatingAnotherGraphHidesTheFilterDialog)
{
    auto& first = *m_graphs.emplace_back(MakeGraph("VBAR"));
    auto& second = *m_graphs.emplace_back(MakeGraph("VBAR"));
    LegendTestGraphView* own = AddView(first);
    LegendTestGraphView* other = AddView(second);
    CVantrelLegendView* legend = AddLegend();
    ASSERT_EQ(legend->GetGraphView(), own);
    legend->m_pFilterDlg = new CVantrelFilterDlg(legend, first.report.get(), nullptr, "SYSPTU");
    ASSERT_TRUE(legend->m_pFilterDlg->DoModeless());
    legend->m_pFilterDlg->ShowWindowAndNotify(SW_SHOW);

    m_window.SetActiveView(legend);
    m_window.SetActiveView(own);
    EXPECT_TRUE(legend->m_pFilterDlg->IsWindowVisible());

    m_window.SetActiveView(legend);
    m_window.SetActiveView(other);
    EXPECT_FALSE(legend->m_pFilterDlg->IsWindowVisible());
}

TEST_F(LegendViewTest, ADragOverTheLegendShowsOneFocusRectangleThatFollowsIt)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    AddView(g);
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    legend->m_vecSelY1 = {0, 1};
    QWidget* widget = legend->GetWidget();
    const int h = legend->m_cyRow;

    // The drag loop delivers the drag's events to the legend as the mouse would.
    COleDataSource::DragHook().Set(
        [&](const QMimeData& data, DROPEFFECT, CWnd*) -> DROPEFFECT
        {
            const QPoint enter(60, legend->m_yY1 + h / 2);
            QDragEnterEvent entered(enter, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &entered);
            EXPECT_TRUE(entered.isAccepted());
            EXPECT_TRUE(legend->m_bDragRectShown);
            const POINT first = legend->m_ptDragRect;
            QDragMoveEvent moved(enter + QPoint(0, 2 * h), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton,
                                 Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &moved);
            EXPECT_TRUE(legend->m_bDragRectShown);
            EXPECT_EQ(legend->m_ptDragRect.y, first.y + 2 * h);
            QDragLeaveEvent left;
            QCoreApplication::sendEvent(widget, &left);
            EXPECT_FALSE(legend->m_bDragRectShown);
            return DROPEFFECT_NONE;
        });
    // The press on the legend starts the drag of its selection.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(60, legend->m_yY1 + h / 2));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(60, legend->m_yY1 + h / 2));
    COleDataSource::DragHook().Set(nullptr);

    // The rectangle is the selection's height in the drag's units, at least one pixel.
    EXPECT_EQ(legend->m_sizeDragRect.cy, std::max(1, 2 * h * 96 / 2540));
}

TEST_F(LegendViewTest, AFindHitScrollsIntoView)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    for (int i = 0; i < 150; ++i)
        g.report->AddFieldDef(CFieldDefCriteria(CString::Formatted("FIELD%d", i), CString::Formatted("Field %d", i)));
    AddView(g);
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    const int h = legend->m_cyRow;
    ASSERT_GT(legend->m_cyClient, 0);
    // A hit more than a page from either end scrolls to its own line.
    ASSERT_GT(80 * h, legend->m_cyClient);
    ASSERT_LT(80 * h, legend->GetTotalSize().cy - legend->m_cyClient);
    const int last = legend->GetRowTextCount() - 1;
    legend->m_vecFindHits = {2, 80, last};

    legend->ScrollToFindHit(1);
    EXPECT_EQ(legend->GetScrollPosition().y, 80 * h);
    legend->ScrollToFindHit(0);
    EXPECT_EQ(legend->GetScrollPosition().y, 0);
    legend->ScrollToFindHit(2);
    EXPECT_EQ(legend->GetScrollPosition().y, legend->GetTotalSize().cy - legend->m_cyClient);
    // No hit, or one past the list, leaves the view where it is.
    legend->ScrollToFindHit(-1);
    legend->ScrollToFindHit(3);
    EXPECT_EQ(legend->GetScrollPosition().y, legend->GetTotalSize().cy - legend->m_cyClient);
}

TEST_F(LegendViewTest, FindHitsAreMarkedTheCurrentOneInOrange)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    AddView(g);
    CVantrelLegendView* legend = AddLegend();
    Paint(legend);
    const auto line = [legend](const char* text)
    {
        for (int i = 0; i < legend->GetRowTextCount(); ++i)
            if (legend->GetRowText(i) == text)
                return i;
        return -1;
    };
    legend->m_vecFindHits = {line("X-axis (Labels)"), line("Interval end (DTETIM)")};
    legend->SetCurrentFindHit(0);
    const QImage image = Paint(legend);
    const int h = legend->m_cyRow;
    const QColor orange(GetRValue(g_crOrange), GetGValue(g_crOrange), GetBValue(g_crOrange));
    const QColor yellow(GetRValue(g_crYellow), GetGValue(g_crYellow), GetBValue(g_crYellow));
    EXPECT_TRUE(BandHas(image, LineTop(legend, "X-axis (Labels)"), h, 40, orange));
    EXPECT_TRUE(BandHas(image, LineTop(legend, "Interval end (DTETIM)"), h, 40, yellow));
    EXPECT_FALSE(BandHas(image, LineTop(legend, "Interval end (DTETIM)"), h, 40, orange));
}

TEST_F(LegendViewTest, HatchedSwatchesTakeTheSeriesPatternAndEmptyFieldsAreGreyAmongTheAvailable)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    g.graph->m_vecY1Fields[1].m_bHasData = 0;
    AddView(g);
    CVantrelLegendView* legend = AddLegend();
    legend->m_iUseHatchings = 1;
    CGraphField& bar = g.graph->m_vecY1Fields[0];
    bar.m_nSeries = 2;
    const auto swatch = [&](int pattern)
    {
        bar.m_iPattern = pattern;
        const QImage image = Paint(legend);
        return image.copy(2, legend->m_yY1 + 2, 28, legend->m_cyRow - 4);
    };
    const QImage ownPattern = swatch(0);
    EXPECT_EQ(ownPattern, swatch(3)) << "pattern 0 at series 2 draws pattern 3";
    EXPECT_NE(ownPattern, swatch(4));

    // The bar field without data stands grey among the Available fields with its mark.
    const QImage image = Paint(legend);
    const int top = LineTop(legend, "Interactive CPU (SYSIFUS)");
    ASSERT_GE(top, legend->m_yAvail);
    const COLORREF grey = GetSysColorSafe(COLOR_GRAYTEXT);
    const QColor greyText(GetRValue(grey), GetGValue(grey), GetBValue(grey));
    bool markDrawn = false;
    for (int y = top; y < top + legend->m_cyRow; ++y)
        for (int x = 20; x < 38; ++x)
            markDrawn = markDrawn || image.pixelColor(x, y) == greyText;
    EXPECT_TRUE(markDrawn) << "the mark Y1: at x 20";
    EXPECT_TRUE(BandHas(image, top, legend->m_cyRow, 40, greyText));
}

TEST_F(LegendViewTest, ALegendWithoutTheViewersSituationsStartsOnNone)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    g.graph->m_bHideBackground = FALSE;
    AddView(g);
    CVantrelLegendView* legend = AddLegend();
    EXPECT_EQ(legend->m_iCurSituation, 0);
    EXPECT_TRUE(g.graph->m_bHideBackground);
    EXPECT_EQ(g.graph->m_iSelectedSituation, 0);
}

TEST_F(LegendViewTest, TheViewMessagesOfTheProgramReachTheLegendsMixin)
{
    auto& g = *m_graphs.emplace_back(MakeGraph("VBAR"));
    AddView(g);
    CVantrelLegendView* legend = AddLegend();
    // Windows ask a view for its owning frame and class name by message.
    EXPECT_EQ(legend->SendMessage(WM_VANTREL_GET_OWNING_FRAME_HWND, 0, 0),
              reinterpret_cast<LRESULT>(m_appWnd.GetWindowHandle()));
    CString name = "unset";
    EXPECT_EQ(legend->SendMessage(WM_VANTREL_GET_VIEW_CLASS_NAME, 0, reinterpret_cast<LPARAM>(&name)), 1);
}
