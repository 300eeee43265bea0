#pragma once
// The graph view in a report window of the real main window's data viewer, on the demo
// host: the least graph window around it, the graph of a report handed over, and points
// of its bars for real mouse events.
#include "DestroyChildFrames.h"
#include "ReportWindowHostSuite.h"
#include "VantrelAppWnd.h"

#include "AppWndTestSupport.h"
#include "DrawingObjects.h"
#include "GraphBarPoint.h"
#include "GraphDefinitions.h"
#include "GraphLegend.h"
#include "GraphSituationCache.h"
#include "GraphViews.h"
#include "GraphWindowViews.h"
#include "MainFrm.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "ReportWindowClasses.h"
#include "SRGDisplayBase.h"
#include "SRGraph.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSRGraphView.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace graphviewtest
{
// The legend beside the graph, as the builder asks it for the colours of selected fields.
class TestLegend : public CWnd, public IGraphLegend
{
public:
    COLORREF GetSelOrderColor(int n) const override { return RGB(20 * n, 120, 200); }
    void RedrawLegend() override {}
    IGraphViewHost* GetGraphViewHost() override { return m_pHost; }
    void ClearFilterValues() override {}
    IGraphViewHost* m_pHost = nullptr;
};

// The least graph window: the graph view over the definition it owns, and its legend.
class TestGraphWnd : public CVantrelMDIChildWndEx, public IGraphWindowViews
{
public:
    WindowKind GetWindowKind() const override { return WindowKind::GraphWnd; }
    BOOL Reconnect(CString) override { return TRUE; }
    BOOL OwnsView(CView*) override { return TRUE; }
    CVantrelSRGraphView* View() { return dynamic_cast<CVantrelSRGraphView*>(GetDlgItem(AFX_IDW_PANE_FIRST)); }
    CWnd* GetGraphView(int index) override { return index == 0 ? View() : nullptr; }
    CWnd* GetFrameView(FrameViewRole role) override { return role == FrameViewRole::GraphView ? View() : nullptr; }
    CWnd* GetLegendView(int) override
    {
        m_legend.m_pHost = View();
        return &m_legend;
    }
    void GetGraphViews(std::vector<CWnd*>& views) override { views = {View()}; }
    CVantrelQueryDefinition* GetPaneDefinition(int index) override { return index == 0 ? m_pDefinition.get() : nullptr; }
    int GetPaneDefinitionCount() override { return 1; }
    void ShowLegend(BOOL, BOOL) override {}
    void ShowSecondLegend(BOOL, BOOL) override {}
    std::unique_ptr<CVantrelQueryDefinition> m_pDefinition;
    TestLegend m_legend;
};

class GraphViewWindowHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        InstallGraphDefinitions();
        CReportWindowClass windowClass;
        windowClass.makeFrame = [](const CReportWindowRequest&) -> CVantrelMDIChildWndEx* { return new TestGraphWnd; };
        windowClass.pViewClass = RUNTIME_CLASS(CVantrelSRGraphView);
        windowClass.activeView = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest&) -> CView*
        { return dynamic_cast<TestGraphWnd&>(frame).View(); };
        windowClass.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request) -> BOOL
        {
            auto& child = dynamic_cast<TestGraphWnd&>(frame);
            child.m_pDefinition.reset(request.pDefinition);
            child.InitialUpdateFrame(request.pDefinition, TRUE);
            return IsWindow(child.GetSafeHwnd());
        };
        windowClass.isWindowOfClass = [](CWnd* window) -> BOOL
        { return dynamic_cast<TestGraphWnd*>(window) != nullptr; };
        RegisterReportWindowClass(kGraphWndClass, windowClass);
        // As the program's start does: the graph views complete the graph window's entry.
        InstallGraphViews();
    }
    void TearDown() override
    {
        // Views the tests closed are found by their handles no more.
        for (HWND handle : m_views)
            if (auto* view = IsWindow(handle) ? dynamic_cast<CVantrelSRGraphView*>(CWnd::FromHandle(handle)) : nullptr)
                PumpUntil([view] { return !view->IsSQLRunning(); }, 60000);
        for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(ProgramTestApp().GetDataViewers()))
        {
            DestroyChildFrames(*frame);
        }
        ReportWindowHostSuite::TearDown();
        RegisterReportWindowClass(kGraphWndClass, {});
    }

    // The graph catalogue's entry of the graph over the report handed over.
    static void MakeGraph(CVantrelQueryDefinition& definition, const CString& graphId, CMainFrameLink* owner)
    {
        CReportCatalogFilter filter = definition.GetReportCatalogFilter();
        filter.m_strCategory = "SUM";
        const CReportCatalogListPtr list = CReportCatalog::GetGraphCatalog(filter);
        const CReportCatalogEntry* entry = CReportCatalog::FindReportCatalogEntryByGraph(graphId, list.get(), "");
        ASSERT_NE(entry, nullptr);
        definition.SetReportRecord(entry);
        definition.m_bGraphMode = true;
        ASSERT_TRUE(definition.LoadGraphDefinition(owner, &definition.m_ReportRecord));
    }

    // A fixture's statement drawn as vertical bars of its V column over its INTENDSTR,
    // 20 bars a page, on the catalogue's graph of the report.
    static void MakeFixtureGraph(CVantrelQueryDefinition& definition, const CString& sql, CMainFrameLink* owner)
    {
        MakeGraph(definition, "1", owner);
        definition.SetSQL(sql);
        definition.SetParameterizedSQL(definition.m_strSQL);
        CVantrelGraphDefinition& g = *definition.m_pGraphDefinition;
        g.m_strGraphType = "VBAR";
        g.m_iGraphType = 1;
        g.m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("INTENDSTR", "End")};
        g.m_strXFieldName = "INTENDSTR";
        g.m_vecY1Fields = {CVantrelGraphDefinition::MakeGraphField("V", "Value")};
        g.m_vecY2Fields.clear();
        g.m_vecFlyoverFields.clear();
        g.m_iBarsPerPage = 20;
    }

    // The graph view of the frame's first graph window once its result is drawn.
    // The drawn graph of the frame's graph window, the test's own or the program's.
    CVantrelSRGraphView* DrawnView(CMainFrame& frame)
    {
        CVantrelSRGraphView* found = nullptr;
        PumpUntil(
            [&]
            {
                std::vector<CVantrelMDIChildWndEx*> children;
                frame.GetChildWnds(&children);
                for (CVantrelMDIChildWndEx* child : children)
                    if (auto* window = dynamic_cast<IGraphWindowViews*>(child))
                        if (auto* view = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0));
                            view && view->m_bResultReady && !view->IsSQLRunning())
                            found = view;
                return found != nullptr;
            },
            60000);
        if (found)
        {
            m_views.insert(found->GetSafeHwnd());
            found->GetParentFrame()->MoveWindow(0, 0, 1000, 700);
            QApplication::processEvents();
        }
        return found;
    }

    static QImage Grab(CVantrelSRGraphView& view)
    {
        return view.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static CPoint BarPoint(CVantrelSRGraphView& view, int index) { return GraphBarPoint(view, index); }

    // Above the bars at bar index: a press there selects nothing.
    static CPoint TopPoint(CVantrelSRGraphView& view, int index)
    {
        auto* display = dynamic_cast<SRGDisplayBase*>(view.GetPrimaryDisplay());
        const CPoint bar = BarPoint(view, index);
        return display && bar.x >= 0 ? CPoint(bar.x, display->GetPlotRect().top + 2) : CPoint(-1, -1);
    }

    static void Click(CVantrelSRGraphView& view, CPoint point, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(view.GetWidget(), Qt::LeftButton, keys, QPoint(point.x, point.y));
    }

    static void Drag(CVantrelSRGraphView& view, CPoint from, CPoint to, Qt::KeyboardModifiers keys = {})
    {
        QWidget* widget = view.GetWidget();
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(from.x, from.y));
        QTest::mouseMove(widget, QPoint((from.x + to.x) / 2, from.y));
        QTest::mouseMove(widget, QPoint(to.x, to.y));
        QTest::mouseRelease(widget, Qt::LeftButton, keys, QPoint(to.x, to.y));
    }

    // The statements run on the host, each through its own data manager.
    void RunOnHost(std::initializer_list<CString> statements)
    {
        for (const CString& statement : statements)
        {
            CVantrelQueryDefinition definition(kSystem, "", "", "");
            definition.SetSQL(statement);
            CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                     TRUE);
            ASSERT_TRUE(manager.ExecuteSQLStatement(statement, TRUE)) << manager.GetMessageLog().ToStdString();
        }
    }

    // QGPL/G350: N = 1..350, V = N, INTENDSTR 'T1001'…
    void Make350()
    {
        static bool made = false;
        if (made)
            return;
        RunOnHost({"CREATE TABLE QGPL/GDIG (D INTEGER)",
                   "INSERT INTO QGPL/GDIG VALUES (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)",
                   "CREATE TABLE QGPL/G350 (N INTEGER, INTENDSTR VARCHAR(26), V INTEGER)",
                   "INSERT INTO QGPL/G350 SELECT N, 'T' || (1000 + N), N FROM (SELECT P.D + 10 * Q.D + 100 * R.D AS N "
                   "FROM QGPL/GDIG P, QGPL/GDIG Q, QGPL/GDIG R) X WHERE N BETWEEN 1 AND 350"});
        made = !::testing::Test::HasFatalFailure();
    }

    // The 350-row graph at 20 bars per page, drawn.
    CVantrelSRGraphView* Open350() { return OpenG350(CString(), 20); }

    // The graph of the 350 rows the condition keeps (all without one), at that many bars a
    // page, drawn.
    CVantrelSRGraphView* OpenG350(const CString& where, int barsPerPage,
                                  const std::function<void(CVantrelQueryDefinition&)>& more = {})
    {
        Make350();
        return OpenRowsGraph("QGPL/G350", where, barsPerPage, more);
    }

    // The bars of V over INTENDSTR of a table of numbered rows (N, INTENDSTR, V), those the
    // condition keeps, at that many bars a page, drawn.
    CVantrelSRGraphView* OpenRowsGraph(const CString& table, const CString& where, int barsPerPage,
                                       const std::function<void(CVantrelQueryDefinition&)>& more = {})
    {
        const CString sql = "SELECT N, INTENDSTR, V FROM " + table + (where.IsEmpty() ? CString() : " WHERE " + where) +
                            " ORDER BY N";
        CVantrelDataViewerFrm* frame = HandOver("2", 0,
                                                [this, &sql, barsPerPage, &more](CVantrelQueryDefinition& d)
                                                {
                                                    MakeFixtureGraph(d, sql, m_window.get());
                                                    d.m_pGraphDefinition->m_vecY1Fields[0].m_strColor = "200,40,40";
                                                    d.m_pGraphDefinition->m_iBarsPerPage = barsPerPage;
                                                    if (more)
                                                        more(d);
                                                });
        return frame ? DrawnView(*frame) : nullptr;
    }

    std::set<HWND> m_views;
};
} // namespace graphviewtest
