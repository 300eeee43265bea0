// The CSV graph window in the real main window's data viewer: a document of sampled rows
// opened by the frame, drawn as one line per Y1 field, refreshed and refused by the GDI check.
#include "ReportWindowHostSuite.h"

#include "AppWndTestSupport.h"
#include "BusyGuard.h"
#include "CSVGraphDocLink.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "ImageMatch.h"
#include "MainFrm.h"
#include "MenuBarClick.h"
#include "NumberReleaseText.h"
#include "PumpUntil.h"
#include "SRGraph.h"
#include "SRGraphDisplay.h"
#include "SRGraphStyle.h"
#include "VantrelCSVGraphView.h"
#include "VantrelCSVGraphWnd.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphWnd.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "VantrelSRGraphView.h"

#include "ComponentTypes.h"
#include "CFileDialogEx.h"
#include "FramesResourceIds.h"
#include "PopupChooser.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace
{
// Snapshot rows of a process watcher: a time stamp and four counters.
class TestCSVDocument : public CCSVGraphDocLink
{
public:
    TestCSVDocument() { m_vecColumns = {"TIMESTAMP", "CPU", "MEM", "IO", "NET"}; }
    int GetRowCount() const override { return static_cast<int>(m_vecRows.size()); }
    BOOL LoadFirstPage1() override
    {
        ++m_nLoads;
        return TRUE;
    }
    bool IsAutoRefresh() const override { return m_bAutoRefresh; }
    CString GetCatalogFlag() const override { return m_strFlag; }
    int m_nLoads = 0;
    bool m_bAutoRefresh = false;
    CString m_strFlag;
    int FindColumn(const CString& name) const override
    {
        for (size_t c = 0; c < m_vecColumns.size(); ++c)
            if (m_vecColumns[c] == name)
                return static_cast<int>(c);
        return -1;
    }
    CString GetCellText(int row, int column) const override
    {
        if (row < 0 || row >= GetRowCount() || column < 0 || column >= static_cast<int>(m_vecColumns.size()))
            return CString();
        return m_vecRows[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }
    void AddRows(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const int n = GetRowCount();
            std::vector<CString> row;
            row.push_back(CString::Formatted("2026-03-29 01:%02d:00", n));
            for (int s = 0; s < 4; ++s)
                row.push_back(CString::Formatted("%d", 10 + s * 20 + (n * (s + 3)) % 15));
            m_vecRows.push_back(row);
        }
    }
    std::vector<CString> m_vecColumns;
    std::vector<std::vector<CString>> m_vecRows;
};

class CSVGraphWindowHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
    }
    void TearDown() override
    {
        CVantrelCSVGraphView::s_dwGDILimit = 0;
        ReportWindowHostSuite::TearDown();
    }
    // A document of that many rows with a LINE of the four counters.
    static TestCSVDocument* MakeDocument(int rows)
    {
        auto* document = new TestCSVDocument;
        document->AddRows(rows);
        document->m_strTitleText = "Process watcher";
        auto* graph = new CVantrelGraphDefinition;
        graph->m_strGraphDesc = "Process watcher";
        graph->m_strGraphType = "LINE";
        graph->m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("TIMESTAMP", "Time")};
        const char* colours[] = {"200,30,30", "30,160,30", "30,30,200", "200,140,0"};
        int index = 0;
        for (const char* name : {"CPU", "MEM", "IO", "NET"})
        {
            CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, name);
            field.m_strColor = colours[index++];
            graph->m_vecY1Fields.push_back(field);
        }
        document->SetGraphDefinition(graph);
        return document;
    }
    // The data viewer's CSV graph window over a document of that many rows, its graph drawn.
    CVantrelCSVGraphWnd* OpenWindow(TestCSVDocument*& document, CVantrelGraphDefinition*& graph, int rows = 30)
    {
        m_pViewer = HandOver("2");
        // The report handed over opens and loads first, so that the graph stays the window
        // in front and the report's own texts are in the message bar before the graph's.
        if (!m_pViewer || !LoadedWindow(*m_pViewer))
            return nullptr;
        document = MakeDocument(rows);
        graph = document->m_pGraphDefinition;
        auto* window = dynamic_cast<CVantrelCSVGraphWnd*>(m_pViewer->CreateCSVGraphWindow(document));
        CVantrelCSVGraphView* view = window ? window->GetGraphView() : nullptr;
        if (!view || !PumpUntil([&] { return view->GetWidget()->isVisible() && view->m_bReady; }))
            return nullptr;
        return window;
    }
    // A command chosen from the menu that a right click on the view opens; false when it
    // was missing or greyed.
    static bool ChooseInView(CVantrelCSVGraphView* view, UINT command, PopupItemStates* states = nullptr)
    {
        PopupItemStates own;
        PopupItemStates* chosen = states ? states : &own;
        ChooseFromPopupWhenShown(command, chosen);
        QWidget* widget = view->GetWidget();
        QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), widget->rect().center()));
        const bool shown = PumpUntil([&] { return chosen->enabled.count(command) > 0; }, 15000);
        PumpUntil([] { return !QApplication::activePopupWidget(); }, 5000);
        QApplication::processEvents();
        return shown && chosen->enabled[command];
    }
    CVantrelDataViewerFrm* m_pViewer = nullptr;
};
} // namespace

TEST_F(CSVGraphWindowHostTest, TheFramesCSVGraphWindowDrawsEachFieldsLineAndFollowsTheDocument)
{
    CVantrelDataViewerFrm* frame = HandOver("2");
    ASSERT_NE(frame, nullptr);
    TestCSVDocument* document = MakeDocument(30);
    // With per-window data-viewer connections the graph is drawn all the same.
    CVantrelPreferences::SetInt("DebugFRK", 1, FALSE);
    ASSERT_TRUE(UseDataViewerConnections());
    auto* window = dynamic_cast<CVantrelCSVGraphWnd*>(frame->CreateCSVGraphWindow(document));
    CVantrelPreferences::SetInt("DebugFRK", 0, FALSE);
    ASSERT_NE(window, nullptr) << frame->ShowsMessageBarText("Unable to create Process watcher GV   : LoadFrame() failed.") << frame->ShowsMessageBarText("Unable to create Process watcher GV   : InitialUpdateFrame() failed.") << frame->ShowsMessageBarText("Unable to create Process watcher GV   : graph definition is NULL.");
    CVantrelCSVGraphView* view = window->GetGraphView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return view->GetWidget()->isVisible() && view->m_bReady; }));

    // Four lines through the cells' values; the time stamps are the X labels.
    SRGraph* chart = view->GetGraph();
    ASSERT_EQ(chart->GetGroupCount(), 4);
    for (int s = 0; s < 4; ++s)
    {
        EXPECT_EQ(chart->GetPointCount(s), 30);
        for (int row = 0; row < 30; ++row)
            EXPECT_DOUBLE_EQ(chart->GetValue(row, s), atof(document->GetCellText(row, s + 1).ToStdString().c_str()));
    }
    EXPECT_EQ(view->GetXLabel(1), "2026-03-29 01:00:00");
    EXPECT_EQ(chart->GetLabelText(29, 0), "   2026-03-29 01:29:00  ");
    QApplication::processEvents();
    const QImage picture = view->GetWidget()->grab().toImage();
    for (QRgb colour : {qRgb(200, 30, 30), qRgb(30, 160, 30), qRgb(30, 30, 200), qRgb(200, 140, 0)})
        EXPECT_GT(CountColourPixels(picture, colour), 20) << std::hex << colour;
    // The legend beside it at its share of the window's width.
    CRect whole;
    window->GetWindowRect(whole);
    CRect legend;
    window->GetLegendView()->GetWindowRect(legend);
    // The splitter's bar lies between the two.
    EXPECT_NEAR(legend.Width(), GetLegendPaneWidth(whole.Width()), 16);

    // Ten rows more and the document's update: forty points.
    document->AddRows(10);
    document->UpdateAllViews(nullptr);
    EXPECT_EQ(chart->GetPointCount(0), 40);

    // A cell whose number is not finite is no value.
    document->m_vecRows[5][1] = "nan";
    document->UpdateAllViews(nullptr);
    EXPECT_TRUE(chart->IsNull(5, 0));
    EXPECT_FALSE(chart->IsNull(6, 0));

    // Past the GDI limit the refusal shows; once raised, the next refresh draws.
    CVantrelCSVGraphView::s_dwGDILimit = 1;
    document->UpdateAllViews(nullptr);
    EXPECT_FALSE(view->m_bReady);
    EXPECT_EQ(view->m_strErrorText, CVantrelCSVGraphView::kGDILimitText);
    EXPECT_EQ(chart->GetGroupCount(), 0);
    CVantrelCSVGraphView::s_dwGDILimit = 1000000;
    document->UpdateAllViews(nullptr);
    EXPECT_TRUE(view->m_bReady);
    EXPECT_EQ(chart->GetPointCount(3), 40);

    // The view's refresh command reads the document again.
    document->AddRows(5);
    const int loads = document->m_nLoads;
    view->SendMessage(WM_COMMAND, 37344, 0);
    EXPECT_EQ(document->m_nLoads, loads + 1);
    EXPECT_EQ(chart->GetPointCount(0), 45);
    window->DestroyWindow();
    QApplication::processEvents();
}

TEST_F(CSVGraphWindowHostTest, ADocumentWithoutRowsPaintsTheEmptyFrame)
{
    CVantrelDataViewerFrm* frame = HandOver("2");
    ASSERT_NE(frame, nullptr);
    TestCSVDocument* document = MakeDocument(0);
    auto* window = dynamic_cast<CVantrelCSVGraphWnd*>(frame->CreateCSVGraphWindow(document));
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    ASSERT_TRUE(PumpUntil([&] { return view->GetWidget()->isVisible(); }));
    EXPECT_EQ(view->GetRowCount(), 0);
    EXPECT_EQ(view->GetGraph()->GetPointCount(0), 0);
    QApplication::processEvents();
    EXPECT_FALSE(view->GetWidget()->grab().isNull());
    window->DestroyWindow();
    QApplication::processEvents();
}

// A grid of 100,000 rows in line mode: every row is a point, and the window paints.
TEST_F(CSVGraphWindowHostTest, AHundredThousandRowsAreDrawnAsLines)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph, 100000);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    EXPECT_EQ(view->GetGraph()->GetPointCount(3), 100000);
    EXPECT_EQ(view->GetXLabel(100000), document->GetCellText(99999, 0));
    EXPECT_GT(CountColourPixels(view->GetWidget()->grab().toImage(), qRgb(200, 30, 30)), 20);
    window->DestroyWindow();
    QApplication::processEvents();
}

// A Y2 field is a line over the Y1 bars through its column's values, and the Y2 threshold a
// series after it.
TEST_F(CSVGraphWindowHostTest, AY2FieldIsALineOverTheBarsAndTheThresholdASeriesAfterIt)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    graph->m_vecY2Fields = {graph->m_vecY1Fields.back()};
    graph->m_vecY1Fields.pop_back();
    graph->m_bHasY2Axis = TRUE;
    graph->m_dY2Threshold = 50;
    graph->m_strGraphType = "STRATAVBAR";
    graph->m_iGraphType = 0;
    document->UpdateAllViews(nullptr);
    ASSERT_TRUE(view->m_bReady);
    SRGraph* chart = view->GetGraph();
    ASSERT_EQ(view->GetY2SeriesCount(), 1);
    for (int row = 0; row < 30; ++row)
    {
        EXPECT_DOUBLE_EQ(chart->GetValue(row, 3), atof(document->GetCellText(row, 4).ToStdString().c_str())) << row;
        EXPECT_DOUBLE_EQ(chart->GetValue(row, 4), 50.0) << row;
    }
    QApplication::processEvents();
    EXPECT_GT(CountColourPixels(view->GetWidget()->grab().toImage(), qRgb(200, 140, 0)), 20) << "the Y2 line is drawn";
    window->DestroyWindow();
    QApplication::processEvents();
}

// Each line passes through its points: at every row's place in the plot the picture holds
// the field's colour.
TEST_F(CSVGraphWindowHostTest, EachLineIsDrawnThroughEveryOneOfItsPoints)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph, 8);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    // One line, whose points rise and fall.
    graph->m_vecY1Fields.resize(1);
    for (int row = 0; row < 8; ++row)
        document->m_vecRows[static_cast<size_t>(row)][1] = CString::Formatted("%d", row % 2 ? 80 : 20 + row * 5);
    document->UpdateAllViews(nullptr);
    ASSERT_TRUE(view->m_bReady);
    QApplication::processEvents();
    const QImage picture = view->GetWidget()->grab().toImage();
    ASSERT_NE(view->m_pDisplay, nullptr);
    const SRGLineLayout layout = view->m_pDisplay->LineLayout(0);
    ASSERT_GT(layout.pixelsPerIndex, 1.0);
    const auto near = [&](int x, int y)
    {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (picture.rect().contains(x + dx, y + dy) &&
                    (picture.pixel(x + dx, y + dy) & 0xFFFFFF) == (qRgb(200, 30, 30) & 0xFFFFFF))
                    return true;
        return false;
    };
    for (int row = 0; row < 8; ++row)
    {
        const double value = view->GetY1Value(0, row + 1);
        const int x = static_cast<int>(std::lround(layout.X(row)));
        const int y = static_cast<int>(std::lround(layout.Y(value)));
        EXPECT_TRUE(near(x, y)) << "row " << row << " value " << value << " at " << x << "," << y;
        // Halfway to a far point the line is not at this point's height.
        if (row + 1 < 8 && std::fabs(view->GetY1Value(0, row + 2) - value) > 30)
        {
            EXPECT_FALSE(near(static_cast<int>(std::lround(layout.X(row + 0.5))), y)) << "row " << row;
        }
    }
    window->DestroyWindow();
    QApplication::processEvents();
}

// A field selected in the legend gets the legend's colour of its order and the selection
// width; a Y2 field's widget is its marker while widgets are on; a pie takes its pie style.
TEST_F(CSVGraphWindowHostTest, SelectedFieldsY2MarkersAndPieStylesStyleTheSeries)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    graph->m_strGraphType = "STRATAVBAR";
    graph->m_iGraphType = 0;
    graph->m_vecY1Fields[1].m_strSelOrder = "3";
    graph->m_vecY2Fields = {graph->m_vecY1Fields.back()};
    graph->m_vecY1Fields.pop_back();
    graph->m_bHasY2Axis = TRUE;
    struct Y2Case
    {
        const char* lineWidth;
        const char* selected;
        const char* widget;
        int width;
        int lineKind;
    };
    const Y2Case cases[] = {
        {"3", "2", "SQUARE", 9, 4},  // selected: 6 more
        {"0", "", "SQUARE", 0, 0},   // a widget without a line
        {"0", "", "NONE", 0, 4},     // no widget: the line kind stays
        {"1", "", "", 2, 4},         // width 1 reads as 2
        {"7", "", "", 2, 4},         // above 5 too
    };
    CVantrelCSVGraphView::Settings().iSelectionWidth = 4;
    for (const Y2Case& c : cases)
    {
        CGraphField& y2 = graph->m_vecY2Fields.front();
        y2.m_strLineWidth = c.lineWidth;
        y2.m_strSelOrder = c.selected;
        y2.m_strWidget = c.widget;
        y2.m_strWidgetColor = "10,20,30";
        document->UpdateAllViews(nullptr);
        ASSERT_TRUE(view->m_bReady);
        const SRGraphStyle* style = view->GetGraph()->GetGroupStyle(3);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->GetFrameWidth(), c.width) << c.lineWidth << " " << c.widget;
        EXPECT_EQ(style->GetLineKind(), c.lineKind) << c.lineWidth << " " << c.widget;
        const bool widget = CString(c.widget) == "SQUARE";
        EXPECT_EQ(style->GetWidget(), widget ? "SQUARE" : "") << c.lineWidth << " " << c.widget;
        if (widget)
        {
            EXPECT_EQ(style->GetWidgetColor(), RGB(10, 20, 30));
            EXPECT_DOUBLE_EQ(style->GetWidgetSize(), 1.0) << "WidgetSize 10 in tenths";
        }
    }
    // The selected Y1 field: the legend's colour of order 3 (black) at the selection width.
    const SRGraphStyle* selected = view->GetGraph()->GetGroupStyle(1);
    EXPECT_EQ(selected->GetFrameColor(), RGB(0, 0, 0));
    EXPECT_EQ(selected->GetFrameWidth(), 4);
    EXPECT_EQ(view->GetGraph()->GetGroupStyle(0)->GetFrameColor(), RGB(200, 30, 30))
        << "an unselected field keeps its own";
    CVantrelCSVGraphView::Settings().iSelectionWidth = 2;

    // The definition's pie styles 0 to 6 are the kit's 1, 2, 3, 5, 4, 6, 8; any other 7.
    graph->m_strGraphType = "PIE";
    graph->m_iGraphType = 4;
    const int kit[] = {1, 2, 3, 5, 4, 6, 8, 7};
    for (int pie = 0; pie < 8; ++pie)
    {
        graph->m_iPieStyle = pie;
        graph->m_strGraphType = "PIE";
        document->UpdateAllViews(nullptr);
        ASSERT_TRUE(view->m_bReady);
        EXPECT_EQ(view->GetGraph()->GetGroupStyle(0)->GetPieStyle(), kit[pie]) << pie;
    }
    window->DestroyWindow();
    QApplication::processEvents();
}

// Bars are solid in their field's colour with its border; with patterns chosen from the menu
// the next refresh hatches them; past the border limit of rows a bar's border is its fill.
TEST_F(CSVGraphWindowHostTest, PatternsAndTheBorderLimitTakeEffectAtTheNextRefresh)
{
    CVantrelPreferences::SetInt("UseHatchings", 0, FALSE);
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    // The data viewer's View, Refresh reads the document again and builds the graph anew.
    const auto RefreshFromViewMenu = [this](TestCSVDocument& doc)
    {
        const int loads = doc.m_nLoads;
        return ClickMenuBarCommand(*m_pViewer, "&View", 37340) && PumpUntil([&] { return doc.m_nLoads > loads; });
    };
    graph->m_strGraphType = "STRATAVBAR";
    graph->m_iGraphType = 0;
    for (CGraphField& field : graph->m_vecY1Fields)
    {
        field.m_iBorderColor = 3;
        field.m_iBorderWidth = 2;
    }
    ASSERT_TRUE(RefreshFromViewMenu(*document));
    SRGraphStyle* style = view->GetGraph()->GetGroupStyle(0);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->GetFillKind(), SRG_FILL_SOLID);
    EXPECT_EQ(style->GetFillColor(), RGB(200, 30, 30));
    EXPECT_EQ(style->GetFrameColor(), RGB(0, 0, 255)) << "the field's border colour";
    EXPECT_EQ(style->GetFrameWidth(), 2);

    ASSERT_TRUE(ChooseInView(view, 37976));
    EXPECT_EQ(view->GetGraph()->GetGroupStyle(0)->GetFillKind(), SRG_FILL_SOLID) << "nothing is rebuilt yet";
    ASSERT_TRUE(RefreshFromViewMenu(*document));
    EXPECT_EQ(view->GetGraph()->GetGroupStyle(0)->GetFillKind(), SRG_FILL_HATCH);
    CVantrelPreferences::SetInt("UseHatchings", 0, FALSE);

    // 30 rows past a border limit of 20: the border takes the fill's colour and width 1.
    const int limit = CVantrelCSVGraphView::Settings().iBorderMax;
    CVantrelCSVGraphView::Settings().iBorderMax = 20;
    ASSERT_TRUE(RefreshFromViewMenu(*document));
    CVantrelCSVGraphView::Settings().iBorderMax = limit;
    style = view->GetGraph()->GetGroupStyle(0);
    EXPECT_EQ(style->GetFrameColor(), RGB(200, 30, 30));
    EXPECT_EQ(style->GetFrameWidth(), 1);
    window->DestroyWindow();
    QApplication::processEvents();
}

namespace
{
// A point above the bars at bar index of the view's display, as drawn last; (-1, -1) when none.
CPoint CSVBarTop(CVantrelCSVGraphView& view, int index)
{
    view.GetWidget()->grab();
    SRGraphDisplay* display = view.m_pDisplay;
    if (!display)
        return CPoint(-1, -1);
    const CRect plot = display->GetPlotRect();
    int first = -1;
    int last = -1;
    for (int x = plot.left; x <= plot.right; ++x)
        if (display->IndexAt(x) == index)
            last = x, first = first < 0 ? x : first;
    return first < 0 ? CPoint(-1, -1) : CPoint((first + last) / 2, plot.top + 2);
}

void DragOn(CVantrelCSVGraphView& view, CPoint from, CPoint to)
{
    QWidget* widget = view.GetWidget();
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(from.x, from.y));
    QTest::mouseMove(widget, QPoint((from.x + to.x) / 2, from.y));
    QTest::mouseMove(widget, QPoint(to.x, to.y));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(to.x, to.y));
}
} // namespace

TEST_F(CSVGraphWindowHostTest, ADragZoomsToItsBarsAndTheMenuZoomsOutStepByStep)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    graph->m_strGraphType = "STRATAVBAR";
    graph->m_iGraphType = 0;
    for (CGraphField& field : graph->m_vecY1Fields)
    {
        field.m_iBorderColor = 3;
        field.m_iBorderWidth = 2;
    }
    // 30 bars are past a border limit of 20; a zoom to 12 of them is within it.
    const int limit = CVantrelCSVGraphView::Settings().iBorderMax;
    CVantrelCSVGraphView::Settings().iBorderMax = 20;
    const int loads = document->m_nLoads;
    ASSERT_TRUE(ClickMenuBarCommand(*m_pViewer, "&View", 37340) &&
                PumpUntil([&] { return document->m_nLoads > loads && view->m_bReady; }));
    ASSERT_NE(view->m_pDisplay, nullptr);
    const auto FrameColour = [view] { return view->GetGraph()->GetGroupStyle(0)->GetFrameColor(); };
    // The bars the display lays out when it is painted.
    const auto ShownBars = [view]
    {
        view->GetWidget()->grab();
        return view->m_pDisplay->GetIndexCount();
    };
    EXPECT_EQ(ShownBars(), 30);
    EXPECT_EQ(FrameColour(), RGB(200, 30, 30));

    // Bars 4 to 8 are fewer than the least zoom of five bars apart; 4 to 15 zoom, either way.
    DragOn(*view, CSVBarTop(*view, 8), CSVBarTop(*view, 4));
    EXPECT_EQ(view->GetZoomCount(), 0u);
    {
        // While the view is busy a drag zooms nothing.
        CBusyGuard<CVantrelCSVGraphView> busy(view, FALSE);
        DragOn(*view, CSVBarTop(*view, 15), CSVBarTop(*view, 4));
        EXPECT_EQ(view->GetZoomCount(), 0u);
    }
    DragOn(*view, CSVBarTop(*view, 15), CSVBarTop(*view, 4));
    ASSERT_EQ(view->GetZoomCount(), 1u);
    EXPECT_EQ(view->m_iSelStart, 4);
    EXPECT_EQ(view->m_iSelEnd, 15);
    EXPECT_EQ(ShownBars(), 12);
    EXPECT_EQ(FrameColour(), RGB(0, 0, 255)) << "the bars shown are within the border limit";
    const QImage zoomed = view->GetWidget()->grab().toImage();

    DragOn(*view, CSVBarTop(*view, 6), CSVBarTop(*view, 12));
    ASSERT_EQ(view->GetZoomCount(), 2u);
    EXPECT_EQ(ShownBars(), 7);

    // The view's menu: "Zoom Out" undoes one zoom, "Zoom out all" the rest.
    PopupItemStates states;
    ASSERT_TRUE(ChooseInView(view, ID_GRAPH_ZOOMOUT, &states));
    EXPECT_EQ(states.texts[ID_GRAPH_ZOOMOUT], "Zoom Out");
    EXPECT_EQ(view->GetZoomCount(), 1u);
    EXPECT_EQ(ShownBars(), 12);
    EXPECT_EQ(view->m_iSelStart, 4);
    EXPECT_EQ(FrameColour(), RGB(0, 0, 255));
    EXPECT_TRUE(view->GetWidget()->grab().toImage() == zoomed);
    ASSERT_TRUE(ChooseInView(view, ID_GRAPH_ZOOMOUT_ALL));
    EXPECT_EQ(view->GetZoomCount(), 0u);
    EXPECT_EQ(ShownBars(), 30);
    EXPECT_EQ(FrameColour(), RGB(200, 30, 30));

    // A refresh builds the graph anew, unzoomed.
    DragOn(*view, CSVBarTop(*view, 2), CSVBarTop(*view, 20));
    ASSERT_EQ(view->GetZoomCount(), 1u);
    const int again = document->m_nLoads;
    ASSERT_TRUE(ClickMenuBarCommand(*m_pViewer, "&View", 37340) &&
                PumpUntil([&] { return document->m_nLoads > again && view->m_bReady; }));
    EXPECT_EQ(view->GetZoomCount(), 0u);
    EXPECT_EQ(view->m_iSelStart, -1);
    EXPECT_EQ(ShownBars(), 30);
    CVantrelCSVGraphView::Settings().iBorderMax = limit;
    window->DestroyWindow();
    QApplication::processEvents();
}

TEST_F(CSVGraphWindowHostTest, TheViewsMenuCommandsChangeItsOwnSettingsAndShowTheirTexts)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    graph->m_strY1ScaleMax = "80";
    graph->m_strY2ScaleMax = "9";
    graph->m_bHasY2Axis = TRUE;
    const int reportBorder = CVantrelSRGraphView::Settings().iBorderMax;
    const CString vertical = CVantrelPreferences::GetString("BarsPerPageVert", "288");
    using Check = std::function<bool()>;
    struct Case
    {
        UINT command;
        const char* text;
        Check check;
    };
    const Case cases[] = {
        {33112, "Y1 scale reset", [&] { return graph->m_strY1ScaleMax.IsEmpty(); }},
        {33170, "Y2 scale reset", [&] { return graph->m_strY2ScaleMax.IsEmpty(); }},
        // The CSV view's class-wide settings are its own.
        {38005, "Border limit set to 150 bars",
         [&]
         {
             return CVantrelCSVGraphView::Settings().iBorderMax == 150 &&
                    CVantrelSRGraphView::Settings().iBorderMax == reportBorder &&
                    CVantrelPreferences::GetInt("BorderMax", 0) == 150;
         }},
        {37975, "Set Y1-axis automatic scaling to disabled",
         [&] { return CVantrelCSVGraphView::Settings().bAutoScaling == 0; }},
        {33124, "Bars per page set to 50", [&] { return graph->m_iBarsPerPage == 50; }},
        // Only the horizontal default is written.
        {37920, "Set Horizontal bars default value to 50",
         [&]
         {
             return CVantrelPreferences::GetString("BarsPerPageHorz", "") == "50" &&
                    CVantrelPreferences::GetString("BarsPerPageVert", "288") == vertical;
         }},
        {33743, nullptr, [&] { return graph->m_iGraphType == 4 && graph->m_strGraphType.IsEmpty(); }},
        {33463, nullptr,
         [&] { return graph->m_iGraphType == 10 && graph->m_strGraphType == "GANTT" && !graph->m_bHasY2Axis; }},
        {32978, CVantrelCSVGraphView::kNotImplementedText, [] { return true; }},
        {32977, CVantrelCSVGraphView::kNotImplementedText, [] { return true; }},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(ChooseInView(view, c.command)) << c.command;
        EXPECT_TRUE(c.check()) << c.command;
        if (c.text)
        {
            EXPECT_TRUE(m_pViewer->ShowsMessageBarText(c.text)) << c.command << " " << c.text;
        }
    }
    // While normalised, the type does not change.
    view->m_iNormalizedView = 1;
    ASSERT_TRUE(ChooseInView(view, 33352));
    EXPECT_EQ(graph->m_iGraphType, 10);
    EXPECT_TRUE(m_pViewer->ShowsMessageBarText(
        "Unable to change the graph type when normalize and/or variable width graph options are enabled."));
    view->m_iNormalizedView = 0;

    // While busy, each refuses with its own name; nothing changes.
    struct Refusal
    {
        UINT command;
        const char* method;
    };
    const Refusal refusals[] = {{33351, "OnChangeGraphType"}, {37152, "OnToggleGraphFormat"},
                                {33198, "OnNormalizeView"},   {33199, "OnVarWidthView"},
                                {33349, "OnWaitsToggle"},     {37344, "OnViewRefresh"},
                                {32977, "OnSaveGraphDefinition"}};
    const int loads = document->m_nLoads;
    view->SetBusy(TRUE, FALSE);
    for (const Refusal& r : refusals)
    {
        window->SetActiveView(view, FALSE);
        m_pViewer->SendMessage(WM_COMMAND, r.command, 0);
        EXPECT_TRUE(
            m_pViewer->ShowsMessageBarText(CString("Interface already in use.CVantrelCSVGraphView::") + r.method))
            << r.method;
    }
    view->SetBusy(FALSE, FALSE);
    EXPECT_EQ(graph->m_iGraphType, 10);
    EXPECT_EQ(graph->m_strGraphType, "GANTT");
    EXPECT_EQ(document->m_nLoads, loads);
    window->DestroyWindow();
    QApplication::processEvents();
}

TEST_F(CSVGraphWindowHostTest, TheFormatToggleAlternatesLineAndStrataAndStoresItsState)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    document->m_strCategory = "SUM";
    document->m_strSubType = "1";
    graph->m_strDefinedGraphType = "LINE";
    for (CGraphField& field : graph->m_vecY1Fields)
        field.m_iBorderWidth = 4;
    const CString key = "ToggleFormat_" + GetComponentCode(0) + "_SUM_1_";
    ASSERT_TRUE(ChooseInView(view, 37152));
    EXPECT_EQ(graph->m_strGraphType, "STRATAVBAR");
    EXPECT_EQ(graph->m_iGraphType, 0);
    EXPECT_EQ(graph->m_vecY1Fields[2].m_iBorderWidth, 1);
    EXPECT_EQ(CVantrelPreferences::GetString(key, ""), "1");
    ASSERT_TRUE(ChooseInView(view, 37152));
    EXPECT_EQ(graph->m_strGraphType, "LINE");
    EXPECT_EQ(graph->m_iGraphType, 9);
    EXPECT_EQ(CVantrelPreferences::GetString(key, ""), "0");
    // With the entry's flag set it goes between the two strata formats.
    document->m_strFlag = "1";
    ASSERT_TRUE(ChooseInView(view, 37152));
    EXPECT_EQ(graph->m_strGraphType, "STRATAVBAR");
    ASSERT_TRUE(ChooseInView(view, 37152));
    EXPECT_EQ(graph->m_strGraphType, "STRATAHBAR");
    EXPECT_EQ(graph->m_iGraphType, 2);
    window->DestroyWindow();
    QApplication::processEvents();
}

TEST_F(CSVGraphWindowHostTest, FontsFollowTheWindowsSizeAndStayAtTheirSizeOverRebuilds)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    ASSERT_TRUE(view->m_bFontSizeAuto);
    view->MoveWindow(0, 0, 500, 400, TRUE);
    struct Case
    {
        const char* type;
        int graphType;
        int title;
        int font;
    };
    for (const Case& c : {Case{"LINE", 9, 9, 9}, Case{"STRATAHBAR", 2, 9, 7}})
    {
        graph->m_strGraphType = c.type;
        graph->m_iGraphType = c.graphType;
        // Twice: a second build keeps the size.
        for (int build = 0; build < 2; ++build)
        {
            view->AutoSizeFonts();
            EXPECT_EQ(view->m_iTitleFontSize, c.title) << c.type;
            EXPECT_EQ(view->m_iGraphFontSize, c.font) << c.type;
            EXPECT_TRUE(view->m_bShowXLabels);
        }
    }
    // Narrower than 200 pixels: no legend, labels or titles.
    view->MoveWindow(0, 0, 150, 400, TRUE);
    view->AutoSizeFonts();
    EXPECT_FALSE(view->m_bShowLegend);
    EXPECT_FALSE(view->m_bShowXLabels);
    EXPECT_FALSE(view->m_bShowAxisTitles);
    EXPECT_GE(view->m_iGraphFontSize, 6);
    window->DestroyWindow();
    QApplication::processEvents();
}

TEST_F(CSVGraphWindowHostTest, CopyScreenPutsTheFramesPictureOnTheClipboardAndTheRefusedGraphOffersItsOwnMenu)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    QApplication::clipboard()->clear();
    ASSERT_TRUE(ChooseInView(view, 38127));
    ASSERT_TRUE(PumpUntil([] { return !QApplication::clipboard()->image().isNull(); }));
    CRect frame;
    window->GetClientRect(frame);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_NEAR(copied.width(), frame.Width(), 16);
    EXPECT_NEAR(copied.height(), frame.Height(), 40);

    // Save graph image: the dialog offers the frame's file-safe title; the JPEG is the frame's picture.
    window->SetWindowText("Process watcher: CPU/memory");
    const QString path = QDir(QDir::tempPath()).filePath("csvgraph" + QString::number(QCoreApplication::applicationPid()));
    CString offered;
    CFileDialogEx::SetHandler(
        [&](CFileDialogEx& dialog)
        {
            offered = dialog.m_strFileName;
            dialog.SetResult({CString(path)});
            return INT_PTR{IDOK};
        });
    const bool saved = ChooseInView(view, 32852);
    CFileDialogEx::SetHandler(nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(offered, "Process watcher_ CPU_memory");
    const QImage written(path + ".jpg", "JPG");
    EXPECT_NEAR(written.width(), window->GetWidget()->width(), 16);
    QFile::remove(path + ".jpg");

    // A graph refused by the GDI limit has no bars: the view's own menu refreshes it.
    CVantrelCSVGraphView::s_dwGDILimit = 1;
    document->UpdateAllViews(nullptr);
    ASSERT_FALSE(view->m_bReady);
    CVantrelCSVGraphView::s_dwGDILimit = 1000000;
    PopupItemStates states;
    const int loads = document->m_nLoads;
    ASSERT_TRUE(ChooseInView(view, 37344, &states));
    EXPECT_EQ(states.enabled.count(57642), 1u) << "the view menu's Select all";
    EXPECT_EQ(states.enabled.count(33351), 0u) << "not the graph's menu";
    EXPECT_EQ(document->m_nLoads, loads + 1);
    EXPECT_TRUE(view->m_bReady);
    window->DestroyWindow();
    QApplication::processEvents();
}

TEST_F(CSVGraphWindowHostTest, RealTimeRefreshTicksReadTheDocumentAgainWhileItRefreshesItself)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelPreferences::SetInt("RefreshSeconds", 1, FALSE);
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    const BOOL wasOn = m_pViewer->IsRefreshRealTimeData();
    if (!wasOn)
        m_pViewer->ToggleRefreshRealTimeData();
    // While the document reads its source again, each tick reads it and draws the new rows.
    document->m_bAutoRefresh = true;
    document->AddRows(6);
    view->ReloadPreferences();
    const int loads = document->m_nLoads;
    EXPECT_TRUE(PumpUntil([&] { return document->m_nLoads > loads; }, 10000));
    EXPECT_EQ(view->GetGraph()->GetPointCount(0), 36);
    m_pViewer->ToggleRefreshRealTimeData();
    window->DestroyWindow();
    QApplication::processEvents();
}

TEST_F(CSVGraphWindowHostTest, TheFileSafeTitleKeepsTheTitlesEndWithoutReservedCharacters)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    const std::pair<CString, CString> cases[] = {
        {"C:\\x/y", "C_x_y"},
        {"a*b?c<d>e|f[g]h(i)j{k}l\r\nm", "abcdefghijklm"},
        {CString(QString(50, 'a')) + CString(QString(150, 'b')), CString(QString(150, 'b'))},
    };
    for (const auto& [title, safe] : cases)
    {
        window->SetWindowText(title);
        EXPECT_EQ(view->GetFileSafeTitle(), safe) << title.ToStdString();
    }
    window->DestroyWindow();
    QApplication::processEvents();
}

// With a click the CSV graph is the window's active view: the viewer's View > Alternate views
// then shows its pane and hides it again through the graph; a busy graph refuses, the pane
// left as it was.
TEST_F(CSVGraphWindowHostTest, TheAlternateViewsCommandOfTheGraphShowsAndHidesTheViewersPane)
{
    TestCSVDocument* document = nullptr;
    CVantrelGraphDefinition* graph = nullptr;
    CVantrelCSVGraphWnd* window = OpenWindow(document, graph);
    ASSERT_NE(window, nullptr);
    CVantrelCSVGraphView* view = window->GetGraphView();
    window->SetActiveView(nullptr, FALSE);
    QTest::mouseClick(view->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(window->GetActiveView(), view);
    const auto shown = [this]
    {
        CVantrelPane* pane = m_pViewer->m_altViewsPane.Get();
        return pane && pane->IsPaneShown();
    };
    const bool before = shown();
    ASSERT_TRUE(ClickMenuBarCommand(*m_pViewer, "&View", ID_FRAME_ALT_VIEWS));
    ASSERT_TRUE(PumpUntil([&] { return shown() != before; }, 10000));

    view->SetBusy(TRUE, FALSE);
    ASSERT_TRUE(ClickMenuBarCommand(*m_pViewer, "&View", ID_FRAME_ALT_VIEWS));
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return m_pViewer->ShowsMessageBarText(view->GetGraphTitle(100) +
                                                  " OnAlternateView failed - Connection in use.  Use another Data "
                                                  "Viewer if desired.");
        },
        10000));
    EXPECT_NE(shown(), before) << "a busy graph leaves the pane";
    view->SetBusy(FALSE, FALSE);

    ASSERT_TRUE(ClickMenuBarCommand(*m_pViewer, "&View", ID_FRAME_ALT_VIEWS));
    EXPECT_TRUE(PumpUntil([&] { return shown() == before; }, 10000));
    window->DestroyWindow();
    QApplication::processEvents();
}
