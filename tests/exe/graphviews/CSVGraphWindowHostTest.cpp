// The CSV graph window in the real main window's data viewer: a document of sampled rows
// opened by the frame, drawn as one line per Y1 field, refreshed and refused by the GDI check.
#include "ReportWindowHostSuite.h"

#include "AppWndTestSupport.h"
#include "CSVGraphDocLink.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "MainFrm.h"
#include "PumpUntil.h"
#include "SRGraph.h"
#include "VantrelCSVGraphView.h"
#include "VantrelCSVGraphWnd.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphWnd.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cmath>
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
    int m_nLoads = 0;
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
        document->m_pGraphDefinition = graph;
        return document;
    }
};
} // namespace

TEST_F(CSVGraphWindowHostTest, TheFramesCSVGraphWindowDrawsEachFieldsLineAndFollowsTheDocument)
{
    CVantrelDataViewerFrm* frame = HandOver("2");
    ASSERT_NE(frame, nullptr);
    TestCSVDocument* document = MakeDocument(30);
    std::unique_ptr<CVantrelGraphDefinition> graph(document->m_pGraphDefinition);
    auto* window = dynamic_cast<CVantrelCSVGraphWnd*>(frame->CreateCSVGraphWindow(document));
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
    EXPECT_EQ(chart->GetLabelText(29, 0), "2026-03-29 01:29:00  ");
    QApplication::processEvents();
    const QImage picture = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QRgb colour : {qRgb(200, 30, 30), qRgb(30, 160, 30), qRgb(30, 30, 200), qRgb(200, 140, 0)})
    {
        int pixels = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                pixels += picture.pixel(x, y) == colour ? 1 : 0;
        EXPECT_GT(pixels, 20) << std::hex << colour;
    }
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
    std::unique_ptr<CVantrelGraphDefinition> graph(document->m_pGraphDefinition);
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
