// The graph view's commands chosen from its context menu by real right clicks on the
// drawn graph of the demo host: option values, preferences and texts, type changes and
// scales seen in the drawn pixels, and the enabling rules.
#include "GraphViewWindowHostSuite.h"

#include "CCmdUI.h"
#include "GraphCommandIds.h"
#include "GraphOptionCommands.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "TitleFormats.h"
#include "GraphWindowView.h"
#include "TimeRangeGrouping.h"
#include "VantrelPreferences.h"
#include "JobHelpers.h"
#include "PopupChooser.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelCSGraphView.h"
#include "VantrelChangeParametersDlg.h"
#include "ModalDialogRun.h"
#include "VantrelGraphWnd.h"
#include "VantrelMergedWnd.h"
#include "VantrelMsgBar.h"
#include "VantrelSQLChildWnd.h"
#include "NumberReleaseText.h"
#include "Workstation.h"
#include "ComponentTypes.h"
#include "DocumentOpener.h"
#include "OpenedDocuments.h"
#include "ImageMatch.h"
#include "MenuBarClick.h"
#include "SheetViewIds.h"
#include "SingleValueQuery.h"
#include "Disk.h"
#include "SysColl.h"
#include "SystemCollectionDefinition.h"
#include "ZYVDataDefinition.h"
#include "CodeLookups.h"
#include "VantrelDataView.h"
#include "SRGCompoundDisplay.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace
{
class GraphViewCommandsHostTest : public graphviewtest::GraphViewWindowHostTest
{
protected:
    // Right click on the plot, then the command chosen in the menu as the keyboard
    // would; the items' states met on the way are noted.
    PopupItemStates Choose(CVantrelSRGraphView& view, UINT command, CPoint at = CPoint(-1, -1))
    {
        PopupItemStates states;
        auto* display = dynamic_cast<SRGDisplayBase*>(view.GetPrimaryDisplay());
        if (at.x < 0 && display)
            at = CPoint(display->GetPlotRect().left + 4, display->GetPlotRect().top + 4);
        ChooseFromPopupWhenShown(command, &states);
        QWidget* widget = view.GetWidget();
        QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), QPoint(at.x, at.y)));
        const bool chosen =
            PumpUntil([&] { return !states.enabled.empty() && !QApplication::activePopupWidget(); }, 15000);
        EXPECT_TRUE(chosen) << "the menu shows and closes; popup "
                            << (QApplication::activePopupWidget()
                                    ? QApplication::activePopupWidget()->metaObject()->className()
                                    : "none");
        QApplication::processEvents();
        return states;
    }

    // Two graphs of QGPL/G350 (V and 2 × V, 20 bars a page) in one data viewer, once drawn;
    // the program's own graph windows, as its start registers them.
    CVantrelDataViewerFrm* OpenTwoGraphs(std::vector<CVantrelGraphWnd*>& windows,
                                         std::vector<CVantrelSRGraphView*>& views)
    {
        RegisterGraphWindowClasses();
        InstallGraphViews();
        Make350();
        // The second graph goes to the data viewer that is open.
        CVantrelPreferences::SetInt("JobUseExistingDataViewer", 1, TRUE);
        const auto open = [this](const char* value)
        {
            return HandOver("2", -1,
                            [this, value](CVantrelQueryDefinition& d)
                            {
                                MakeGraph(d, "1", m_window.get());
                                // The catalogue graph's own series too, which a merged window's copy reloads.
                                d.SetSQL(CString("SELECT N, INTENDSTR, ") + value + " AS V, " + value + " AS SYSPTU, " +
                                         value + " AS SYSIFUS FROM QGPL/G350 ORDER BY N");
                                d.SetParameterizedSQL(d.m_strSQL);
                                CVantrelGraphDefinition& g = *d.m_pGraphDefinition;
                                g.m_strGraphType = "VBAR";
                                g.m_iGraphType = 1;
                                g.m_vecXFields = {CVantrelGraphDefinition::MakeGraphField("INTENDSTR", "End")};
                                g.m_vecY1Fields = {CVantrelGraphDefinition::MakeGraphField("V", "Value")};
                                g.m_vecY2Fields.clear();
                                g.m_vecFlyoverFields.clear();
                                g.m_iBarsPerPage = 20;
                            });
        };
        CVantrelDataViewerFrm* frame = open("V");
        if (!frame)
            return nullptr;
        const CVantrelDataViewerFrm* second = open("2 * V");
        CVantrelPreferences::SetInt("JobUseExistingDataViewer", 0, TRUE);
        EXPECT_EQ(second, frame) << "both graphs in one data viewer";
        const bool drawn = DrawnGraphWindows(*frame, windows, views);
        EXPECT_TRUE(drawn);
        return second == frame && drawn ? frame : nullptr;
    }

    // The frame's two graph windows once both graphs are drawn; their views are noted.
    bool DrawnGraphWindows(CMainFrame& frame, std::vector<CVantrelGraphWnd*>& windows,
                           std::vector<CVantrelSRGraphView*>& views)
    {
        const bool drawn = PumpUntil(
            [&]
            {
                windows.clear();
                views.clear();
                std::vector<CVantrelMDIChildWndEx*> children;
                frame.GetChildWnds(&children);
                for (CVantrelMDIChildWndEx* child : children)
                    if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                        if (auto* view = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0));
                            view && view->m_bResultReady && !view->IsSQLRunning() && view->GetPrimaryDisplay())
                            windows.push_back(window), views.push_back(view);
                return views.size() == 2;
            },
            60000);
        for (CVantrelSRGraphView* view : views)
            m_views.insert(view->GetSafeHwnd());
        return drawn;
    }

    // A graph-history report (category "CPS") of QGPL/GHIS, once drawn: its first row names the
    // demo host's first ended system collection of QPFRDATA (by name; the running one, which
    // goes on writing, can sort first at the turn of a year) and objects, its second none.
    // The graph in the data viewer of that number.
    CVantrelSRGraphView* GraphHistoryView(int viewer = 0)
    {
        // As the program's start installs the system collections.
        InstallSysColl();
        static bool made = false;
        if (!made)
        {
            const CString running = RunningCollection();
            RunOnHost(
                {"CREATE TABLE QGPL/GHIS (N INTEGER, INTENDSTR VARCHAR(26), V INTEGER, HASCS INTEGER, CSCOL VARCHAR(30), "
                 "CSVRM VARCHAR(6), OBJNAME VARCHAR(20), OBJVALUE VARCHAR(20))",
                 "INSERT INTO QGPL/GHIS SELECT 1, 'T1', 5, 1, TRIM(LIBNAME) || '/' || TRIM(COLNAME), 'V7R5M0', "
                 "'QZDASOINIT', 'X1' FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' AND LIBNAME = 'QPFRDATA' "
                 "AND COLNAME <> '" + running + "' ORDER BY COLNAME FETCH FIRST 1 ROWS ONLY",
                 "INSERT INTO QGPL/GHIS VALUES (2, 'T2', 7, 0, '', '', 'QZDASOINIT', 'X2')"});
            made = !testing::Test::HasFatalFailure();
        }
        CVantrelDataViewerFrm* frame = made ? HandOver("2", viewer,
                                                       [this](CVantrelQueryDefinition& d)
                                                       {
                                                           MakeFixtureGraph(d, "SELECT * FROM QGPL/GHIS ORDER BY N",
                                                                            m_window.get());
                                                           d.m_strReportCategory = "CPS";
                                                       })
                                            : nullptr;
        CVantrelSRGraphView* view = frame ? DrawnView(*frame) : nullptr;
        if (view)
            Grab(*view);
        return view;
    }

    // The bar clicked, then its menu opened and closed unchosen; the main window is first
    // made wide enough for every bar.
    static void OpenBarMenu(CVantrelSRGraphView& view, int bar);

    // The view's horizontal scroll bar, or null.
    static QScrollBar* HorizontalBar(CVantrelSRGraphView& view)
    {
        for (QScrollBar* found : view.GetWidget()->findChildren<QScrollBar*>())
            if (found->orientation() == Qt::Horizontal)
                return found;
        return nullptr;
    }

    static CMainFrame& Frame(CVantrelSRGraphView& view) { return *dynamic_cast<CMainFrame*>(view.GetMainFrame()); }

    // The report of the component that a data viewer opened, once one has.
    static CVantrelQueryDefinition* OpenedReportOf(int componentType)
    {
        CVantrelQueryDefinition* opened = nullptr;
        PumpUntil(
            [&]
            {
                for (const auto& [handle, viewer] : std::map<HWND, CMainFrame*>(ProgramTestApp().GetDataViewers()))
                    for (CVantrelSQLChildWnd* window : SQLWindows(*viewer))
                        if (CVantrelQueryDefinition* d = window->GetDefinition(); d && d->m_iComponentType == componentType)
                            opened = d;
                return opened != nullptr;
            },
            30000);
        return opened;
    }

    // A real right click at the point of the graph; the menu it shows is handled by the caller.
    static void RightClick(CVantrelSRGraphView& view, CPoint at)
    {
        QWidget* widget = view.GetWidget();
        QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          widget->mapTo(widget->window(), QPoint(at.x, at.y)));
        QApplication::processEvents();
    }

    // Runs of at least `least` pixels of the colour along the rows of the plot.
    static int FillRuns(const QImage& image, const CRect& plot, QRgb colour, int least)
    {
        int runs = 0;
        for (int y = plot.top; y < plot.bottom; ++y)
        {
            int length = 0;
            for (int x = plot.left; x <= plot.right; ++x)
            {
                const bool on = x < plot.right && image.pixel(x, y) == colour;
                if (on)
                    ++length;
                else if (length)
                {
                    runs += length >= least;
                    length = 0;
                }
            }
        }
        return runs;
    }

    // Column runs of the colour in one row of the plot.
    static int BarsInRow(const QImage& image, const CRect& plot, QRgb colour, int y)
    {
        int bars = 0;
        bool inside = false;
        for (int x = plot.left; x < plot.right; ++x)
        {
            const bool on = image.pixel(x, y) == colour;
            bars += on && !inside;
            inside = on;
        }
        return bars;
    }

    // The height in pixels of the colour's column at x.
    static int ColumnHeight(const QImage& image, const CRect& plot, QRgb colour, int x)
    {
        int height = 0;
        for (int y = plot.top; y < plot.bottom; ++y)
            height += image.pixel(x, y) == colour;
        return height;
    }

    static CRect Plot(CVantrelSRGraphView& view)
    {
        auto* display = dynamic_cast<SRGDisplayBase*>(view.GetPrimaryDisplay());
        return display ? display->GetPlotRect() : CRect();
    }

    // The first series' fill colour as drawn.
    static QRgb SeriesColour(CVantrelSRGraphView& view, bool frame)
    {
        SRGraphStyle* style = view.GetGraph()->GetGroupStyle(0);
        const COLORREF colour = style ? (frame ? style->GetFrameColor() : style->GetFillColor()) : 0;
        return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    }
};
} // namespace

TEST_F(GraphViewCommandsHostTest, EveryOptionCommandStoresItsValueWritesItsPreferenceAndConfirms)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    CVantrelGraphDefinition* graph = view->GetGraphDefinition();
    CGraphViewSettings& settings = CVantrelSRGraphView::Settings();
    for (const CGraphOptionCommand& command : GraphOptionCommands())
    {
        SCOPED_TRACE(command.id);
        // Pie styles are offered on pies.
        graph->m_strGraphType = command.group == GraphOptionGroup::PieStyle ? "PIE" : "VBAR";
        // The state before: a marked loaded page tells whether the page was built again.
        view->m_iLoadedPage = -7;
        const int patterns = view->m_bUseHatchings;
        const int xAxis = view->m_bShowXAxis;
        const int y2Axis = view->m_bShowY2Axis;
        const CGraphViewSettings before = settings;
        Choose(*view, command.id);
        int stored = 0;
        switch (command.group)
        {
        case GraphOptionGroup::BarsPerPage:
            stored = graph->m_iBarsPerPage;
            EXPECT_EQ(stored, command.value);
            break;
        case GraphOptionGroup::BarsDefault:
            stored = view->m_iBarsPerPageVert;
            EXPECT_EQ(stored, graph->m_iBarsPerPage);
            EXPECT_EQ(CVantrelPreferences::GetString("BarsPerPageVert", ""), IntToString(stored));
            break;
        case GraphOptionGroup::BorderLimit:
            stored = settings.iBorderMax;
            break;
        case GraphOptionGroup::PieStyle:
            stored = graph->m_iPieStyle;
            break;
        case GraphOptionGroup::SelectionWidth:
            stored = settings.iSelectionWidth;
            break;
        case GraphOptionGroup::SituationsWidth:
            stored = settings.iSituationsWidth;
            break;
        case GraphOptionGroup::WidgetSize:
            stored = atoi(settings.strWidgetSize.ToStdString().c_str());
            break;
        case GraphOptionGroup::Toggle:
        {
            const std::map<GraphToggle, std::pair<int, int>> flips = {
                {GraphToggle::AutoScaling, {before.bAutoScaling, settings.bAutoScaling}},
                {GraphToggle::Patterns, {patterns, view->m_bUseHatchings}},
                {GraphToggle::Widgets, {before.bEnableWidgets, settings.bEnableWidgets}},
                {GraphToggle::TablePosition, {before.bShowTablePos, settings.bShowTablePos}},
                {GraphToggle::ContrastSituations, {before.bContrastSituations, settings.bContrastSituations}},
                {GraphToggle::SituationsMultiples, {before.bSituationsMultiples, settings.bSituationsMultiples}},
                {GraphToggle::XAxis, {xAxis, view->m_bShowXAxis}},
                {GraphToggle::Y2Axis, {y2Axis, view->m_bShowY2Axis}}};
            const auto [was, now] = flips.at(static_cast<GraphToggle>(command.value));
            EXPECT_EQ(now, was ? 0 : 1);
            stored = now;
            break;
        }
        }
        if (command.group != GraphOptionGroup::Toggle && command.group != GraphOptionGroup::BarsDefault &&
            command.group != GraphOptionGroup::BarsPerPage)
        {
            EXPECT_EQ(stored, command.value);
        }
        if (command.key && command.group != GraphOptionGroup::BarsDefault)
        {
            if (command.kind == GraphPreferenceKind::Integer)
            {
                EXPECT_EQ(CVantrelPreferences::GetInt(command.key, -99), stored) << command.key;
            }
            else
            {
                EXPECT_EQ(CVantrelPreferences::GetString(command.key, ""), IntToString(stored)) << command.key;
            }
        }
        EXPECT_TRUE(Frame(*view).ShowsMessageBarText(GraphOptionText(command, stored)))
            << GraphOptionText(command, stored).ToStdString();
        EXPECT_EQ(view->m_iLoadedPage != -7, command.followUp != GraphOptionFollowUp::None);
        if (command.group == GraphOptionGroup::Toggle)
        {
            // Chosen again, the setting and the text turn back.
            Choose(*view, command.id);
            EXPECT_TRUE(Frame(*view).ShowsMessageBarText(GraphOptionText(command, stored ? 0 : 1)));
            if (command.key)
            {
                EXPECT_EQ(CVantrelPreferences::GetInt(command.key, -99), stored ? 0 : 1) << command.key;
            }
        }
    }
    EXPECT_EQ(CVantrelPreferences::GetString("WidgetSize", ""), "20");
    EXPECT_EQ(CVantrelPreferences::GetInt("BorderMax", 0), 1000);
    EXPECT_EQ(GraphOptionText(*FindGraphOptionCommand(38041), 1000), "Border limit set to 1000 bars");
}

// Change collection while the view is busy (as its own modal dialogs leave it): the
// refusal is shown and the report neither changes nor runs.
TEST_F(GraphViewCommandsHostTest, ChangeCollectionOnABusyViewIsRefusedAndRunsNothing)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    const CString sql = view->GetReportDefinition()->m_strSQL;
    view->SetBusy(TRUE, FALSE);
    view->SendMessage(WM_COMMAND, ID_GRAPH_CHANGE_COLLECTION, 0);
    view->SetBusy(FALSE, FALSE);
    EXPECT_TRUE(Frame(*view).ShowsMessageBarText("Interface already in use.CVantrelSRGraphView::OnChangeCollection"));
    EXPECT_FALSE(view->IsSQLRunning());
    EXPECT_EQ(view->GetReportDefinition()->m_strSQL, sql);
}

TEST_F(GraphViewCommandsHostTest, AnOptionChosenWhileTheReportRunsChangesAndShowsNothing)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    Grab(*view);
    const CPoint corner(Plot(*view).left + 4, Plot(*view).top + 4);
    ASSERT_EQ(s_host->Control("delay 3000"), "ok");
    view->RefreshGraph();
    ASSERT_TRUE(PumpUntil([view] { return view->IsSQLRunning() != FALSE; }, 10000));
    const int border = CVantrelSRGraphView::Settings().iBorderMax;
    Choose(*view, ID_GRAPH_BARS_50, corner);
    Choose(*view, border == 1000 ? ID_GRAPH_BORDER_100 : ID_GRAPH_BORDER_1000, corner);
    EXPECT_TRUE(view->IsSQLRunning()) << "the choices were made while the statement ran";
    EXPECT_EQ(view->GetGraphDefinition()->m_iBarsPerPage, 20);
    EXPECT_EQ(CVantrelSRGraphView::Settings().iBorderMax, border);
    EXPECT_FALSE(Frame(*view).ShowsMessageBarText("Bars per page set to 50"));
    EXPECT_EQ(Frame(*view).GetMsgBar().GetHistory().CopyText().Find("Border limit set to"), -1);
    s_host->Control("delay 0");
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 30000));
}

TEST_F(GraphViewCommandsHostTest, TypeAndPageChangesShowInTheDrawnBars)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    CRect plot = Plot(*view);
    ASSERT_GT(plot.Width(), 100);
    // The colour inside the last bar is the series' fill.
    const CPoint last = BarPoint(*view, 19);
    ASSERT_GE(last.x, 0);
    const QRgb kBarColour = Grab(*view).pixel(last.x, (last.y + plot.bottom) / 2);
    EXPECT_NE(kBarColour, Grab(*view).pixel(plot.left + 2, plot.top + 2));
    EXPECT_GT(FillRuns(Grab(*view), plot, kBarColour, 6), 100) << "vertical bars are filled";

    // Vertical bars to a line: no fill runs stay.
    Choose(*view, ID_GRAPH_TYPE_LINE);
    EXPECT_EQ(view->GetGraphDefinition()->m_iGraphType, 9);
    plot = Plot(*view);
    const QImage line = Grab(*view);
    EXPECT_EQ(FillRuns(line, plot, kBarColour, 6), 0);
    const QRgb lineColour = SeriesColour(*view, true);
    int lineColumns = 0;
    for (int x = plot.left; x < plot.right; ++x)
        lineColumns += ColumnHeight(line, plot, lineColour, x) > 0;
    EXPECT_GT(lineColumns, plot.Width() / 2) << "the line is drawn";

    // Back to bars; with normalising on the type is refused and stays.
    Choose(*view, ID_GRAPH_TYPE_VBAR);
    EXPECT_EQ(view->GetGraphDefinition()->m_iGraphType, 1);
    view->GetDataManager()->m_bNormalize = TRUE;
    Choose(*view, ID_GRAPH_TYPE_LINE);
    EXPECT_EQ(view->GetGraphDefinition()->m_iGraphType, 1);
    EXPECT_TRUE(Frame(*view).ShowsMessageBarText(
        "Unable to change the graph type when normalize and/or variable width graph options are enabled."));
    view->GetDataManager()->m_bNormalize = FALSE;

    // 50 bars per page on 350 rows: 50 bars.
    Choose(*view, ID_GRAPH_BARS_50);
    EXPECT_EQ(view->GetBarsText(), "Bars 1 - 50 of 350");
    plot = Plot(*view);
    const QImage fifty = Grab(*view);
    EXPECT_GE(BarsInRow(fifty, plot, kBarColour, plot.bottom - 1), 49) << "the first bar is at the scale's minimum";
    EXPECT_EQ(dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay())->GetIndexCount(), 50);
    EXPECT_TRUE(Frame(*view).ShowsMessageBarText("Bars per page set to 50"));

    // Y1 scale halved: the maximum is half the page's, a bar not cut off twice as tall.
    Choose(*view, ID_GRAPH_BARS_20);
    plot = Plot(*view);
    // A bar below half the plot, so that the halved scale does not cut it off.
    CPoint bar(-1, -1);
    int before = 0;
    const QImage full = Grab(*view);
    for (int index = 0; index < 20 && bar.x < 0; ++index)
    {
        const CPoint point = BarPoint(*view, index);
        const int height = point.x < 0 ? 0 : ColumnHeight(full, plot, kBarColour, point.x);
        if (height > 10 && height < plot.Height() / 2 - 5)
            bar = point, before = height;
    }
    ASSERT_GE(bar.x, 0);
    const CString pageMax = view->GetGraphDefinition()->m_strY1CurrentPageMax;
    // The automatic scale ends a step above the page's maximum; the halved one at half of it.
    const double shownTop = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay())->ValueScale().GetMax();
    EXPECT_GT(shownTop, TextToDouble(pageMax));
    Choose(*view, ID_GRAPH_Y1_SCALE_0_5);
    const CString half = FormatDouble(TextToDouble(pageMax) * 0.5, 3);
    EXPECT_EQ(view->GetGraphDefinition()->m_strY1ScaleMax, half);
    EXPECT_TRUE(Frame(*view).ShowsMessageBarText("Y1 scale set to " + half));
    const int after = ColumnHeight(Grab(*view), Plot(*view), kBarColour, bar.x);
    // Both scales start at zero: the bar grows by the ratio of the two tops.
    const double grown = before * shownTop / TextToDouble(half);
    EXPECT_GE(after, grown - 3) << before;
    EXPECT_LE(after, grown + 3) << before;
    Choose(*view, ID_GRAPH_Y1_SCALE_RESET);
    EXPECT_TRUE(view->GetGraphDefinition()->m_strY1ScaleMax.IsEmpty());
    EXPECT_TRUE(Frame(*view).ShowsMessageBarText("Y1 scale reset"));

    // Font 15 draws taller label glyphs than 11.
    const auto labelRows = [view]
    {
        const QImage image = Grab(*view);
        const CRect shown = Plot(*view);
        int rows = 0;
        for (int y = shown.bottom + 2; y < image.height(); ++y)
        {
            bool dark = false;
            for (int x = shown.left; x < shown.right && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 128;
            rows += dark;
        }
        return rows;
    };
    Choose(*view, 38021);
    const int eleven = labelRows();
    Choose(*view, ID_GRAPH_FONT_15);
    EXPECT_GT(labelRows(), eleven);
    EXPECT_EQ(CVantrelPreferences::GetString("GraphFontSize", ""), "15");
    EXPECT_TRUE(Frame(*view).ShowsMessageBarText("Set graph font size to 15"));
    Choose(*view, ID_GRAPH_FONT_AUTO);
    EXPECT_EQ(CVantrelPreferences::GetString("GraphFontSize", ""), "Auto");

    // The X-axis toggle takes the labels between the plot and the X-axis title away and
    // gives them back.
    const auto rowsAboveTitle = [view]
    {
        auto* compound = dynamic_cast<SRGCompoundDisplay*>(view->GetCompoundDisplay());
        SRGraphLabel* title = compound ? compound->GetXAxisA()->GetTitle() : nullptr;
        const QImage image = Grab(*view);
        const CRect shown = Plot(*view);
        const int end = title && !title->GetTextRect().IsRectEmpty() ? title->GetTextRect().top : image.height();
        int rows = 0;
        for (int y = shown.bottom + 2; y < end; ++y)
        {
            bool dark = false;
            for (int x = shown.left; x < shown.right && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 128;
            rows += dark;
        }
        return rows;
    };
    const int labelled = rowsAboveTitle();
    ASSERT_GT(labelled, 5);
    Choose(*view, ID_GRAPH_X_AXIS);
    EXPECT_FALSE(view->m_bShowXAxis);
    EXPECT_EQ(rowsAboveTitle(), 0) << "of " << labelled;
    Choose(*view, ID_GRAPH_X_AXIS);
    EXPECT_EQ(rowsAboveTitle(), labelled);
}

TEST_F(GraphViewCommandsHostTest, PieOfTheFifthBarShowsItsRowAlone)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    view->SetRecPosition(41, TRUE, TRUE, FALSE);
    Grab(*view);
    const CPoint fifth = BarPoint(*view, 4);
    ASSERT_GE(fifth.x, 0);
    Click(*view, fifth);
    ASSERT_TRUE(view->m_bPointSelected);
    // The right click away from the bars keeps the selection.
    Choose(*view, ID_GRAPH_PIE_OF_SELECTION);
    EXPECT_EQ(view->GetGraphDefinition()->m_iGraphType, 4);
    EXPECT_EQ(view->GetGraphDefinition()->m_iBarsPerPage, 1);
    EXPECT_EQ(view->m_iPage, 45);
    EXPECT_EQ(view->GetDataManager()->GetXLabel(1).Trim(), "T1045");
    EXPECT_TRUE(Frame(*view).ShowsMessageBarText("Bars per page set to 1"));
}

TEST_F(GraphViewCommandsHostTest, TheMenuShowsTheRulesStatesAndTheBarsRuleFillsAnUnsetValue)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    CVantrelGraphDefinition* graph = view->GetGraphDefinition();
    graph->m_iBarsPerPage = -1;
    // The bars submenu opens on the way to its default item: 288 is checked and stored.
    const PopupItemStates bars = Choose(*view, ID_GRAPH_BARS_DEFAULT);
    EXPECT_TRUE(bars.checked.at(ID_GRAPH_BARS_288));
    EXPECT_FALSE(bars.checked.at(ID_GRAPH_BARS_20));
    EXPECT_EQ(graph->m_iBarsPerPage, 288);
    EXPECT_EQ(CVantrelPreferences::GetString("BarsPerPageVert", ""), "288");
    EXPECT_TRUE(Frame(*view).ShowsMessageBarText("Set Vertical bars default value to 288"));

    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        UINT id;
        bool enabled;
        int checked;
    };
    const std::vector<Case> cases = {
        {"pie styles need a pie", [] {}, 37229, false, 0},
        {"pie styles on a pie", [graph] { graph->m_strGraphType = "PIE"; }, 37229, true, 0},
        {"Y2 factors need a Y2 axis", [graph] { graph->m_bHasY2Axis = FALSE; }, 33166, false, 0},
        {"fixed Y2 maxima stay", [graph] { graph->m_strY2ScaleMax = "125"; }, 37295, true, 1},
        {"threshold of 100 checks no item", [graph] { graph->m_dY2Threshold = 100; }, 33666, true, 0},
        {"threshold 0.5 checks its item", [graph] { graph->m_dY2Threshold = 0.5; }, 33666, true, 1},
        {"stacked limits need the marker", [graph] { graph->m_strStackedField = "X"; graph->m_bFlattened = 1; },
         38260, false, 0},
        {"font 10, automatic off", [view] { view->m_bFontSizeAuto = FALSE; view->m_iFontSize = 10; }, 38020, true, 1},
        {"automatic font unchecked then", [] {}, 38044, true, 0},
        {"format toggle on a line", [graph] { graph->m_strGraphType = graph->m_strDefinedGraphType = "LINE"; },
         37152, true, 0},
        {"format toggle after a change", [graph] { graph->m_strGraphType = "STRATAVBAR"; }, 37152, true, 1},
        {"normalise on strata of one X field", [] {}, 33198, true, 0},
        {"normalise needs the X-field separator", [graph] { graph->m_strXFieldSeparator.Empty(); }, 33198, false, 0},
        {"quick view needs a selected bar", [] {}, 32848, false, 0},
        {"zoom out needs a zoom", [] {}, 32940, false, 0},
        {"waits need a count or time axis", [] {}, ID_GRAPH_WAITS, false, 0},
        {"waits on a count axis", [graph] { graph->m_vecY1Fields.front().m_strName = "COUNT01"; }, ID_GRAPH_WAITS,
         true, 0},
        {"waits checked while shown", [view] { view->m_bWaitsToggle = TRUE; }, ID_GRAPH_WAITS, true, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.arrange();
        CCmdUI ui;
        ui.m_nID = c.id;
        ASSERT_TRUE(ui.DoUpdate(view, TRUE));
        EXPECT_EQ(ui.m_bEnabled != FALSE, c.enabled);
        EXPECT_EQ(ui.m_nCheck, c.checked);
    }
}

namespace
{
// Clicks Yes or No of each question in the frame's message bar, as the user would; the
// questions are noted.
class MessageBarAnswers
{
public:
    MessageBarAnswers(CMainFrame& frame, bool yes)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this, &frame, yes]
                         {
                             if (!frame.IsWaitingForAnswer())
                                 return;
                             const CString question = frame.GetMsgBar().GetMessageText();
                             if (!m_questions.empty() && m_questions.back() == question)
                                 return;
                             m_questions.push_back(question);
                             const CRect button = frame.GetMsgBar().GetElement(yes ? 0 : 1).m_rect;
                             QTest::mouseClick(frame.GetMsgBar().GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                               QPoint(button.CenterPoint().x, button.CenterPoint().y));
                         });
        m_timer.start();
    }
    std::vector<CString> m_questions;

private:
    QTimer m_timer;
};
} // namespace

TEST_F(GraphViewCommandsHostTest, EndingTheJobsOfSelectedBarsImmediatelyAsksOnceAndQueuesEachJobOnce)
{
    // A batch job that waits, named in three rows; the first row names no job.
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window.get(), error, 0);
    ASSERT_NE(session, nullptr) << error.ToStdString();
    ASSERT_EQ(session->RunCommand(kSystem, "QSYS/SBMJOB CMD(DLYJOB DLY(600)) JOB(GWAIT) JOBQ(QGPL/QZKMVK)"), 0)
        << session->GetHostMessages().ToStdString();
    const std::string messages = session->GetHostMessages().ToStdString();
    std::smatch parts;
    ASSERT_TRUE(std::regex_search(messages, parts, std::regex(R"(Job (\d{6}/\w+/GWAIT) submitted)")));
    const CString job = parts[1].str().c_str();
    ASSERT_NO_FATAL_FAILURE(RunOnHost(
         {CString("CREATE TABLE QGPL/GJOBS (N INTEGER, INTENDSTR VARCHAR(26), V INTEGER, JOB_NAME VARCHAR(28), "
                  "ACTIVEJOB VARCHAR(1))"),
          "INSERT INTO QGPL/GJOBS VALUES (1, 'T1', 5, 'BADNAME', 'Y'), (2, 'T2', 6, '" + job + "', 'Y'), (3, 'T3', 7, '" +
              job + "', 'Y'), (4, 'T4', 8, '" + job + "', 'Y')"}));
    CVantrelDataViewerFrm* frame = HandOver("2", 0,
                                            [this](CVantrelQueryDefinition& d)
                                            { MakeFixtureGraph(d, "SELECT * FROM QGPL/GJOBS ORDER BY N", m_window.get()); });
    ASSERT_NE(frame, nullptr);
    CVantrelSRGraphView* view = DrawnView(*frame);
    ASSERT_NE(view, nullptr);
    Grab(*view);
    const CPoint first = BarPoint(*view, 1);
    const CPoint last = BarPoint(*view, 3);
    ASSERT_GE(first.x, 0);
    ASSERT_GE(last.x, 0);
    Click(*view, first);
    Grab(*view);
    Click(*view, last, Qt::ShiftModifier);
    std::vector<int> rows;
    view->GetDataManager()->GetSelectedRows(rows);
    ASSERT_EQ(rows.size(), 3u);
    // The row without a job opens no live-job sheet.
    CString system, name, user, number, active;
    EXPECT_FALSE(view->GetSelectedJob(0, system, name, user, number, active));
    EXPECT_TRUE(view->GetSelectedJob(1, system, name, user, number, active));
    EXPECT_EQ(number + "/" + user + "/" + name, job);

    // As the program's start installs it.
    CRemoteCommandQueue::Install().Clear();
    const int before = CRemoteCommand::GetCommandCount();
    {
        // An immediate end asks once; No queues nothing.
        MessageBarAnswers no(Frame(*view), false);
        Choose(*view, ID_GRAPH_END_JOBS_IMMEDIATE);
        EXPECT_EQ(no.m_questions,
                  std::vector<CString>{"Are you sure you wish to end all selected job(s) immediately on system " +
                                       system + "?"});
        EXPECT_EQ(CRemoteCommand::GetCommandCount(), before);
    }
    {
        MessageBarAnswers yes(Frame(*view), true);
        Choose(*view, ID_GRAPH_END_JOBS_IMMEDIATE);
        EXPECT_EQ(yes.m_questions.size(), 1u);
        ASSERT_EQ(CRemoteCommand::GetCommandCount(), before + 1) << "the job of three bars is ended once";
        const CommandInfo queued = CRemoteCommand::GetCommandInfoAt(before);
        EXPECT_EQ(queued.m_strCommand, "QSYS/ENDJOB JOB(" + job + ") OPTION(*IMMED) ");
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                const CString status = GetJobStatus(session, name, user, number);
                return status != "*ACTIVE" && status != "*JOBQ";
            },
            30000))
            << CRemoteCommand::GetCommandInfoAt(before).m_strStatus.ToStdString();
        EXPECT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning.load(); }, 30000));
    }
    {
        // A controlled end asks nothing: the job of the three bars is queued once at once.
        MessageBarAnswers none(Frame(*view), false);
        const int queuedBefore = CRemoteCommand::GetCommandCount();
        Choose(*view, ID_GRAPH_END_JOBS);
        EXPECT_TRUE(none.m_questions.empty());
        ASSERT_EQ(CRemoteCommand::GetCommandCount(), queuedBefore + 1);
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(queuedBefore).m_strCommand, "QSYS/ENDJOB JOB(" + job + ") ");
        EXPECT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning.load(); }, 30000));
    }
    CRemoteCommandQueue::Install().Clear();
}

TEST_F(GraphViewCommandsHostTest, ComparedGraphWindowsFollowTheScrolledOneAndShareTheirY1Maximum)
{
    std::vector<CVantrelGraphWnd*> windows;
    std::vector<CVantrelSRGraphView*> views;
    CVantrelDataViewerFrm* frame = OpenTwoGraphs(windows, views);
    ASSERT_NE(frame, nullptr);
    // The frame's compare list holds both windows and a closed one, each flagged as the
    // frame's compare start flags them.
    const CReportWindowClass* entry = FindReportWindowClass(kGraphWndClass);
    ASSERT_TRUE(entry && entry->setCompareOptions && entry->viewCompareFlags);
    frame->m_vecComparedWindows.clear();
    for (CVantrelGraphWnd* window : windows)
    {
        CString title;
        window->GetWindowText(title);
        frame->m_vecComparedWindows.push_back(title);
        entry->setCompareOptions(*window, TRUE, TRUE, TRUE, FALSE);
    }
    frame->m_vecComparedWindows.push_back("a window closed meanwhile");
    CVantrelSRGraphView& a = *views[0];
    CVantrelSRGraphView& b = *views[1];
    EXPECT_TRUE(entry->viewCompareFlags(b).bCompare);

    // Scrolling A to its end: B shows the same first record; both share the larger Y1 maximum.
    QScrollBar* bar = HorizontalBar(a);
    ASSERT_NE(bar, nullptr);
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(a.m_iPage, 331);
    EXPECT_EQ(b.m_iPage, 331);
    const CString larger = FormatDouble(std::max(TextToDouble(a.GetGraphDefinition()->m_strY1CurrentPageMax),
                                                 TextToDouble(b.GetGraphDefinition()->m_strY1CurrentPageMax)),
                                        3);
    EXPECT_EQ(larger, "700");
    EXPECT_EQ(a.GetGraphDefinition()->m_strY1ScaleMax, larger);
    EXPECT_EQ(b.GetGraphDefinition()->m_strY1ScaleMax, larger);

    // B with its scrolling off keeps its place.
    b.m_bSyncScroll = FALSE;
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(a.m_iPage, 1);
    EXPECT_EQ(b.m_iPage, 331);

    // Y1 synchronisation turned off from A's menu: both scales become automatic again.
    Choose(a, ID_GRAPH_SYNC_Y1);
    EXPECT_FALSE(a.m_bSyncY1);
    EXPECT_FALSE(b.m_bSyncY1);
    EXPECT_TRUE(b.GetGraphDefinition()->m_strY1ScaleMax.IsEmpty());
    EXPECT_GE(Frame(a).GetMsgBar().GetHistory().CopyText().Find("Compare mode synchronize Y1 scaling disabled"), 0);
    frame->m_vecComparedWindows.clear();
}

// The two graphs joined in a merged window compare as two windows do: scrolling one moves
// the other to the same first record, both take the larger Y1 maximum, and one with its
// scrolling off keeps its place.
TEST_F(GraphViewCommandsHostTest, GraphsJoinedInAMergedWindowFollowTheScrolledOneAndShareTheirY1Maximum)
{
    std::vector<CVantrelGraphWnd*> windows;
    std::vector<CVantrelSRGraphView*> views;
    CVantrelDataViewerFrm* frame = OpenTwoGraphs(windows, views);
    ASSERT_NE(frame, nullptr);
    std::vector<CVantrelMDIChildWndEx*> joined(windows.begin(), windows.end());
    auto* merged = dynamic_cast<CVantrelMergedWnd*>(frame->CreateJoinedWindow(&joined, TRUE, FALSE));
    ASSERT_NE(merged, nullptr);
    std::vector<CVantrelSRGraphView*> shown;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            shown.clear();
            for (const CMergedPane& pane : merged->m_vecPanes)
                if (auto* view = pane.pGraph ? dynamic_cast<CVantrelSRGraphView*>(pane.pGraph->GetPane(0, 0)) : nullptr;
                    view && view->m_bResultReady && !view->IsSQLRunning() && view->GetDataManager() &&
                    view->GetDataManager()->GetGraphRecordCount() == 350)
                    shown.push_back(view);
            return shown.size() == 2;
        },
        60000));
    for (CVantrelSRGraphView* view : shown)
        m_views.insert(view->GetSafeHwnd());
    CString title;
    merged->GetWindowText(title);
    frame->m_vecComparedWindows = {title};
    merged->SetCompareOptions(TRUE, TRUE, TRUE, FALSE);
    CVantrelSRGraphView& a = *shown[0];
    CVantrelSRGraphView& b = *shown[1];

    QScrollBar* bar = HorizontalBar(a);
    ASSERT_NE(bar, nullptr);
    QTest::keyClick(bar, Qt::Key_End);
    const int last = a.m_iPage;
    EXPECT_GT(last, 1);
    EXPECT_EQ(b.m_iPage, last);
    const double larger = std::max(TextToDouble(a.GetGraphDefinition()->m_strY1CurrentPageMax),
                                   TextToDouble(b.GetGraphDefinition()->m_strY1CurrentPageMax));
    EXPECT_EQ(larger, 700);
    EXPECT_EQ(a.GetGraphDefinition()->m_strY1ScaleMax, "700");
    EXPECT_EQ(b.GetGraphDefinition()->m_strY1ScaleMax, "700");

    b.m_bSyncScroll = FALSE;
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(a.m_iPage, 1);
    EXPECT_EQ(b.m_iPage, last);
    frame->m_vecComparedWindows.clear();
    merged->SendMessage(WM_CLOSE, 0, 0);
    QCoreApplication::processEvents();
}

// The capture of every page stops where the next page would start past bar 500 of a
// rankings report (2,000 bars at 50 a page: 10 images), and takes every page of any other
// report; each image named in the mark-up is a picture of the window.
TEST_F(GraphViewCommandsHostTest, ACaptureOfAllPagesStopsAtBar500OfARankingsReportOnly)
{
    ASSERT_NO_FATAL_FAILURE(RunOnHost(
         {"CREATE TABLE QGPL/GDIG4 (D INTEGER)", "INSERT INTO QGPL/GDIG4 VALUES (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)",
          "CREATE TABLE QGPL/G2000 (N INTEGER, INTENDSTR VARCHAR(26), V INTEGER)",
          "INSERT INTO QGPL/G2000 SELECT N, 'T' || (10000 + N), 1 + MOD(N, 17) FROM (SELECT P.D + 10 * Q.D + 100 * R.D "
          "+ 1000 * S.D AS N FROM QGPL/GDIG4 P, QGPL/GDIG4 Q, QGPL/GDIG4 R, QGPL/GDIG4 S) X WHERE N BETWEEN 1 AND 2000"}));
    CVantrelSRGraphView* view =
        OpenRowsGraph("QGPL/G2000", CString(), 50, [](CVantrelQueryDefinition& d) { d.m_strReportRankings = "1"; });
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetDataManager()->GetGraphRecordCount(), 2000);
    ASSERT_EQ(view->GetDataManager()->GetPageBarCount(), 50);
    const CString key = view->GetReportKey();
    const auto images = [](const CString& html)
    {
        std::vector<std::string> names;
        const std::string text = html.ToStdString();
        const std::regex image("<img src=\"([^\"]+)\">");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), image); it != std::sregex_iterator(); ++it)
            names.push_back((*it)[1]);
        return names;
    };
    struct Case
    {
        const char* rankings;
        const char* prefix;
        size_t images;
    };
    for (const Case& c : {Case{"1", "rank", 10}, Case{"0", "plain", 40}})
    {
        view->GetDataManager()->m_pDefinition->m_strReportRankings = c.rankings;
        CString error;
        CString html;
        ASSERT_TRUE(view->GenerateReportHelper(TRUE, FALSE, error, c.prefix, html)) << error.ToStdString();
        g_bGeneratingReports = false;
        const std::vector<std::string> names = images(html);
        ASSERT_EQ(names.size(), c.images) << c.rankings;
        EXPECT_EQ(names.front(), (c.prefix + key + ".jpg").ToStdString());
        CString last = c.prefix + key;
        last.AppendFormat("_%d.jpg", static_cast<int>(c.images) - 1);
        EXPECT_EQ(names.back(), last.ToStdString());
        for (const std::string& name : names)
            EXPECT_FALSE(QImage((GetAppDataDir() + "/" + name.c_str()).GetString()).isNull()) << name;
        // The graph is left at the last page captured.
        EXPECT_EQ(view->GetDataManager()->m_iFirstRow, 1 + 50 * (static_cast<int>(c.images) - 1)) << c.rankings;
    }
}

// The data viewer's File menu, "Report of windows", HTML of the active window with its
// full content: a graph of 45 bars at 20 a page in a window 1,300 pixels wide is one div at
// zoom 50 with its bold title and an image of each page, each a picture of the window as
// that page shows.
TEST_F(GraphViewCommandsHostTest, TheFramesFullReportOfAGraphHoldsAPictureOfEachPageAtTheWindowsZoom)
{
    CVantrelSRGraphView* view = OpenG350("N <= 45", 20);
    ASSERT_NE(view, nullptr);
    auto* frame = dynamic_cast<CVantrelDataViewerFrm*>(view->GetMainFrame());
    ASSERT_NE(frame, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_EQ(manager->GetGraphRecordCount(), 45);
    ASSERT_EQ(manager->GetPageBarCount(), 20);
    CWnd* window = view->GetParentFrame();
    // The tabbed area lays its window out to its own size whenever it adjusts (a late resize
    // or activation on a loaded machine), so the frame is grown until that layout gives the
    // window 1,300 pixels.
    CRect outer, laidOut;
    for (int step = 0; step < 5; ++step)
    {
        frame->GetClientArea().AdjustLayout();
        window->GetWindowRect(&laidOut);
        if (laidOut.Width() == 1300)
            break;
        frame->GetWindowRect(&outer);
        frame->MoveWindow(outer.left, outer.top, outer.Width() + 1300 - laidOut.Width(), std::max(outer.Height(), 800));
        QApplication::processEvents();
    }
    ASSERT_EQ(laidOut.Width(), 1300);
    OpenedDocuments documents;
    std::vector<CString>& opened = documents.m_vecOpened;

    bool clicked = false;
    const PopupClickGuard submenuClick = ClickSubmenuCommandWhenShown("Report of windows", ID_REPORT_HTML_ACTIVE_FULL, &clicked);
    CMFCMenuBar* bar = frame->m_Impl.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetItemText(0), "&File");
    const CRect file = bar->GetMenuItem(0)->Rect();
    QTest::mouseClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(file.CenterPoint().x, file.CenterPoint().y));
    ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 30000))
        << clicked << " " << frame->m_strReportStatus.ToStdString();
    QFile report(opened.front().Q());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << opened.front().ToStdString();
    const QString html = QString::fromUtf8(report.readAll());
    const QString base = QFileInfo(report.fileName()).completeBaseName();
    const QDir folder = QFileInfo(report).dir();
    // A loaded machine may lay the window out at its size a moment later.
    CRect shown;
    PumpUntil(
        [&]
        {
            window->GetWindowRect(&shown);
            return shown.Width() == 1300;
        },
        10000);
    ASSERT_EQ(shown.Width(), 1300);

    const QString key = view->GetReportKey().Q();
    const QStringList names{base + key, base + key + "_1", base + key + "_2"};
    QString expected = "<div class = \"capture\" style=\"zoom:50%\">\r\n<B>" + QString(view->GetGraphTitle(100).Q()) +
                       "</B><BR>";
    for (const QString& name : names)
        expected += "<img src=\"" + name + ".jpg\"><BR><BR>";
    expected += "</div>";
    EXPECT_TRUE(html.contains(expected)) << html.toStdString() << "\nwanted " << expected.toStdString();
    EXPECT_EQ(html.count("<div class = \"capture\""), 1);
    EXPECT_EQ(html.count("<img src="), 3);
    EXPECT_EQ(manager->m_iFirstRow, 41) << "the graph stays at the last page captured";
    EXPECT_FALSE(g_bGeneratingReports.load());

    // Each image is the window's picture at its page: bars 1, 21 and 41.
    const int starts[] = {1, 21, 41};
    for (size_t page = 0; page < 3; ++page)
    {
        view->ShowPosition(starts[page], TRUE, FALSE, TRUE, FALSE);
        QApplication::processEvents();
        const QImage now = window->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage image =
            QImage(folder.filePath(names[static_cast<int>(page)] + ".jpg"), "JPG").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), now.size()) << page;
        EXPECT_LT(MeanPixelDifference(now, image), 8.0) << page;
    }

    // File, Print: the graph points to the PDF report.
    EXPECT_TRUE(ClickMenuBarCommand(*frame, "&File", ID_GRAPH_PRINT));
    EXPECT_TRUE(PumpUntil(
        [&] { return frame->ShowsMessageBarText("Print is not supported.  Use the Create PDF options instead."); },
        10000));

    // Its bookmark names every key in order, an empty report category too.
    manager->m_pDefinition->m_strReportCategory.Empty();
    CString description;
    const std::string bookmark = view->GetBookmarkText(description).ToStdString();
    const std::regex keys("type=CVantrelSRGraphView,sys=[^,]+,comp=[A-Z]{2},lib=[^,]*,col=[^,]*,GRAPHID=1,"
                          "SQRYCAT=,SQRYCATSUB=[^,]*,SREFNO=[^,]*");
    EXPECT_TRUE(std::regex_match(bookmark, keys)) << bookmark;
    EXPECT_EQ(description.Find(" Graph - "), GetComponentName(manager->m_pDefinition->m_iComponentType).GetLength());
}

// A capture stops once the data manager reports a cancel: the page shown when it is seen
// is still captured, no later one, and the report flag is clear. An empty graph and a graph
// of one row are one page each.
TEST_F(GraphViewCommandsHostTest, ACaptureEndsAtTheCancelSeenAndAGraphOfNoneOrOneRowIsOnePicture)
{
    struct Case
    {
        const char* where;
        bool cancel;
        size_t images;
    };
    for (const Case& c : {Case{"N <= 45", true, 4}, Case{"N < 0", false, 1}, Case{"N = 7", false, 1}})
    {
        SCOPED_TRACE(c.where);
        CVantrelSRGraphView* view = OpenG350(c.where, 10);
        ASSERT_NE(view, nullptr);
        CVantrelGraphNewDataManager* manager = view->GetDataManager();
        const CString prefix = CString("cancel") + CString::Formatted("%d", static_cast<int>(c.images));
        const QString first = (GetAppDataDir() + "/" + prefix + view->GetReportKey() + "_1.jpg").Q();
        QFile::remove(first);
        // While the second page's picture is taken (the first page's other one is written
        // by then) the user cancels: the capture sees it after showing the third.
        QTimer canceller;
        canceller.setInterval(0);
        QObject::connect(&canceller, &QTimer::timeout,
                         [&]
                         {
                             if (c.cancel && QFile::exists(first))
                                 manager->m_bCancelRequested = true;
                         });
        canceller.start();
        CString error;
        CString html;
        g_bGeneratingReports = true;
        ASSERT_TRUE(view->GenerateReportHelper(TRUE, FALSE, error, prefix, html)) << error.ToStdString();
        canceller.stop();
        EXPECT_EQ(g_bGeneratingReports.load(), !c.cancel) << "a cancel clears the report flag";
        g_bGeneratingReports = false;
        manager->m_bCancelRequested = false;
        EXPECT_EQ(static_cast<size_t>(html.Q().count("<img src=")), c.images) << html.ToStdString();
        EXPECT_EQ(static_cast<size_t>(html.Q().count("<BR><BR>")), c.images);
        EXPECT_TRUE(QFile::exists((GetAppDataDir() + "/" + prefix + view->GetReportKey() + ".jpg").Q()));
        if (c.cancel)
        {
            EXPECT_TRUE(QFile::exists((GetAppDataDir() + "/" + prefix + view->GetReportKey() + "_3.jpg").Q()))
                << "the page shown when the cancel was seen is still captured";
            EXPECT_FALSE(QFile::exists((GetAppDataDir() + "/" + prefix + view->GetReportKey() + "_4.jpg").Q()));
        }
        view->GetParentFrame()->DestroyWindow();
        QApplication::processEvents();
    }
}

// The report graph view of a kind without a collection sheet says so for Properties, Collection.
TEST_F(GraphViewCommandsHostTest, TheCollectionCommandOfThePlainGraphViewIsNotImplemented)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetRuntimeClass(), RUNTIME_CLASS(CVantrelSRGraphView));
    const PopupItemStates states = Choose(*view, ID_GRAPH_COLLECTION);
    ASSERT_EQ(states.enabled.count(ID_GRAPH_COLLECTION), 1u);
    EXPECT_TRUE(PumpUntil([&] { return Frame(*view).ShowsMessageBarText("This function not yet implemented."); }, 10000));
}

// A capture of every page of any other report stops where the next page would start past
// bar 10,000: 10,500 bars at 1,000 a page give the pages from bars 1 to 9,001.
TEST_F(GraphViewCommandsHostTest, ACaptureOfAllPagesStopsPastBar10000)
{
    ASSERT_NO_FATAL_FAILURE(RunOnHost(
        {"CREATE TABLE QGPL/GDIG5 (D INTEGER)", "INSERT INTO QGPL/GDIG5 VALUES (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)",
         "CREATE TABLE QGPL/G10500 (N INTEGER, INTENDSTR VARCHAR(26), V INTEGER)",
         "INSERT INTO QGPL/G10500 SELECT N, 'T' || (100000 + N), 1 + MOD(N, 13) FROM (SELECT P.D + 10 * Q.D + 100 * R.D "
         "+ 1000 * S.D + 10000 * T.D AS N FROM QGPL/GDIG5 P, QGPL/GDIG5 Q, QGPL/GDIG5 R, QGPL/GDIG5 S, QGPL/GDIG5 T) X "
         "WHERE N BETWEEN 1 AND 10500"}));
    CVantrelSRGraphView* view = OpenRowsGraph("QGPL/G10500", CString(), 1000);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetDataManager()->GetGraphRecordCount(), 10500);
    ASSERT_EQ(view->GetDataManager()->GetPageBarCount(), 1000);
    CString error;
    CString html;
    ASSERT_TRUE(view->GenerateReportHelper(TRUE, FALSE, error, "big", html)) << error.ToStdString();
    g_bGeneratingReports = false;
    EXPECT_EQ(html.Q().count("<img src="), 10) << html.ToStdString();
    EXPECT_GE(html.Find("_9.jpg\">"), 0);
    EXPECT_LT(html.Find("_10.jpg"), 0);
    EXPECT_EQ(view->GetDataManager()->m_iFirstRow, 9001);
}

// The system-collection view knows the wait bucket of the series under the pointer, the
// last series too: a bar of WAIT_01 is bucket 1, one of WAIT_07 bucket 7.
TEST_F(GraphViewCommandsHostTest, TheSystemCollectionViewTakesTheBucketOfEachSeriesPointedAt)
{
    CReportWindowClass windowClass = *FindReportWindowClass(kGraphWndClass);
    windowClass.pViewClass = RUNTIME_CLASS(CVantrelCSGraphView);
    RegisterReportWindowClass(kGraphWndClass, windowClass);
    Make350();
    CVantrelDataViewerFrm* frame = HandOver("2", 0,
                                            [this](CVantrelQueryDefinition& d)
                                            {
                                                MakeGraph(d, "1", m_window.get());
                                                d.SetSQL("SELECT N, INTENDSTR, V AS WAIT_01, V + 5 AS WAIT_07 FROM "
                                                         "QGPL/G350 ORDER BY N");
                                                d.SetParameterizedSQL(d.m_strSQL);
                                                CVantrelGraphDefinition& g = *d.m_pGraphDefinition;
                                                g.m_strGraphType = "VBAR";
                                                g.m_iGraphType = 1;
                                                g.m_vecXFields = {
                                                    CVantrelGraphDefinition::MakeGraphField("INTENDSTR", "End")};
                                                g.m_strXFieldName = "INTENDSTR";
                                                g.m_vecY1Fields = {CVantrelGraphDefinition::MakeGraphField("WAIT_01", "One"),
                                                                   CVantrelGraphDefinition::MakeGraphField("WAIT_07", "Seven")};
                                                g.m_vecY2Fields.clear();
                                                g.m_vecFlyoverFields.clear();
                                                g.m_iBarsPerPage = 20;
                                            });
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CVantrelCSGraphView*>(DrawnView(*frame));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            view->GetWidget()->repaint();
            return view->m_strStateText.IsEmpty() && BarPoint(*view, 19).x >= 0;
        },
        15000));
    // A point of the plot where the kit finds the series' bar of the last index.
    const auto seriesPoint = [&](int group)
    {
        auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
        const CRect plot = display ? display->GetPlotRect() : CRect();
        for (int y = plot.bottom - 3; y > plot.top; y -= 3)
            for (int x = plot.left; x <= plot.right; ++x)
            {
                std::unique_ptr<SRGraphPosition> at(view->GetGraph()->GetPosition(CPoint(x, y)));
                if (at->hit && at->group == group && at->index == 19)
                    return CPoint(x, y);
            }
        return CPoint(-1, -1);
    };
    QWidget* widget = view->GetWidget();
    for (const auto& [group, bucket] : {std::pair{0, "1"}, std::pair{1, "7"}})
    {
        const CPoint at = seriesPoint(group);
        ASSERT_GE(at.x, 0) << group;
        QMouseEvent move(QEvent::MouseMove, QPointF(at.x, at.y), widget->mapToGlobal(QPointF(at.x, at.y)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        EXPECT_EQ(view->m_strSelSeriesColumn, group == 0 ? "WAIT_01" : "WAIT_07");
        EXPECT_EQ(view->m_strSelBucketID, bucket) << group;
    }
}

// A system-collection graph over intervals shows the report's fixed range first: start 12
// counted from starting interval 5 is record 8.
TEST_F(GraphViewCommandsHostTest, ASystemCollectionGraphOpensAtItsFixedRangeStart)
{
    CReportWindowClass windowClass = *FindReportWindowClass(kGraphWndClass);
    windowClass.pViewClass = RUNTIME_CLASS(CVantrelCSGraphView);
    RegisterReportWindowClass(kGraphWndClass, windowClass);
    auto* view = dynamic_cast<CVantrelCSGraphView*>(OpenG350(CString(), 20,
                                                             [](CVantrelQueryDefinition& d)
                                                             {
                                                                 d.m_strFixedRangeStart = "12";
                                                                 d.m_strStartingInterval = "5";
                                                             }));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return view->GetDataManager()->m_iFirstRow == 8; }, 10000))
        << view->GetDataManager()->m_iFirstRow;
}

TEST_F(GraphViewCommandsHostTest, ASystemCollectionGraphWhoseStatementHoldsAParameterAsksForItOnceShown)
{
    CReportWindowClass windowClass = *FindReportWindowClass(kGraphWndClass);
    windowClass.pViewClass = RUNTIME_CLASS(CVantrelCSGraphView);
    RegisterReportWindowClass(kGraphWndClass, windowClass);
    Make350();
    CVantrelQueryDefinition* askedFor = nullptr;
    CVantrelCSGraphView* view = nullptr;
    // The question comes once the graph is drawn, for the graph's report; it is cancelled.
    const bool asked = AnswerModalDuring<CVantrelChangeParametersDlg>(
        [&](CVantrelChangeParametersDlg& dialog) { askedFor = dialog.m_pDefinition; },
        [&]
        {
            CVantrelDataViewerFrm* frame =
                HandOver("2", 0,
                         [this](CVantrelQueryDefinition& d)
                         {
                             MakeGraph(d, "1", m_window.get());
                             d.SetSQL("SELECT N, INTENDSTR, V AS WAIT_01 FROM QGPL/G350 WHERE '<<MARK>>' <> '' "
                                      "ORDER BY N");
                             d.SetParameterizedSQL(d.m_strSQL);
                         });
            ASSERT_NE(frame, nullptr);
            view = dynamic_cast<CVantrelCSGraphView*>(DrawnView(*frame));
            PumpUntil([&] { return askedFor != nullptr && QApplication::activeModalWidget() == nullptr; }, 30000);
        });
    ASSERT_TRUE(asked);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(askedFor, view->GetReportDefinition());
    EXPECT_FALSE(view->IsSQLRunning()) << "a cancelled question runs nothing";
}

// On a time graph a right click keeps one contiguous selection, as a Ctrl click does.
TEST_F(GraphViewCommandsHostTest, ARightClickOnATimeGraphKeepsOneRangeOfBars)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    // The whole view inside its window, where the right clicks land.
    QWidget* window = view->GetWidget()->window();
    window->resize(window->size().expandedTo(view->GetWidget()->size() + QSize(400, 300)));
    QApplication::processEvents();
    Grab(*view);
    // Just under a bar's top: the right clicks stay in the upper part of the window.
    auto top = [view](int index)
    {
        const CPoint foot = BarPoint(*view, index);
        for (int y = Plot(*view).top; foot.x >= 0 && y < foot.y; ++y)
            if (std::unique_ptr<SRGraphPosition> p(view->GetGraph()->GetPosition(CPoint(foot.x, y)));
                p->hit && p->group == 0 && p->index == index)
                return CPoint(foot.x, y + 3);
        return CPoint(-1, -1);
    };
    const CPoint bar14 = top(13);
    const CPoint bar16 = top(15);
    const CPoint bar18 = top(17);
    const CPoint bar20 = top(19);
    ASSERT_GE(bar14.x, 0);
    ASSERT_GE(bar20.x, 0);
    // A right click on the bar, then Copy, which only says it is not available.
    auto rightClick = [this, view](CPoint at) { Choose(*view, ID_GRAPH_COPY, at); };
    Click(*view, bar14);
    rightClick(bar18);
    EXPECT_EQ(view->m_strSelectionText.Left(9), "Sel: 18  ") << "the right-clicked bar alone";
    Click(*view, bar14);
    Click(*view, bar18, Qt::ShiftModifier);
    rightClick(bar16);
    EXPECT_EQ(view->m_strSelectionText.Left(19), "Sel: 14-18 Cnt: 5  ") << "a bar inside the range keeps it";
    rightClick(bar20);
    EXPECT_EQ(view->m_strSelectionText.Left(9), "Sel: 20  ") << "a bar outside the range drops it";
    std::vector<int> rows;
    view->GetDataManager()->GetSelectedRows(rows);
    EXPECT_EQ(rows.size(), 1u);
}

namespace
{
// In the menu that shows: the top items' texts are noted, the submenu whose text begins with
// the prefix opens, and in it, through its own submenus, the first command is chosen as the
// keyboard would; its id is noted.
class RelatedSubmenuChooser
{
public:
    explicit RelatedSubmenuChooser(const QString& prefix) : m_prefix(prefix)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Step(); });
        m_timer.start();
    }
    std::vector<QString> m_topTexts;
    UINT m_chosen = 0;
    bool m_done = false;

private:
    void Step()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || m_done)
            return;
        if (m_topTexts.empty())
            for (QAction* action : menu->actions())
                m_topTexts.push_back(action->isSeparator() ? QString("-") : action->text());
        QAction* next = nullptr;
        for (QAction* action : menu->actions())
        {
            if (!m_entered && action->menu() && action->text().startsWith(m_prefix))
                next = action;
            else if (m_entered && !next && action->isEnabled() && (action->menu() || action->data().isValid()))
                next = action;
        }
        if (!next)
        {
            m_done = true;
            menu->close();
            return;
        }
        menu->setActiveAction(next);
        if (next->menu())
        {
            m_entered = true;
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(menu, &right);
            return;
        }
        m_chosen = next->data().toUInt();
        m_done = true;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
    }
    QString m_prefix;
    bool m_entered = false;
    QTimer m_timer;
};
} // namespace

TEST_F(GraphViewCommandsHostTest, ARowsDiskCollectionGetsItsSubmenuWhoseReportOpensOverThatCollection)
{
    // As the program's start installs the disk collections.
    InstallDisk();
    // The first row names the demo host's first disk collection; the second names none.
    ASSERT_NO_FATAL_FAILURE(RunOnHost(
        {"CREATE TABLE QGPL/GREL (N INTEGER, INTENDSTR VARCHAR(26), V INTEGER, HASQX INTEGER, QXCOL VARCHAR(30), "
         "QXVRM VARCHAR(6), HASGV INTEGER, GVCOL VARCHAR(30))",
         "INSERT INTO QGPL/GREL SELECT 1, 'T1', 5, 1, ' ' || LOWER(TRIM(LIBNAME)) || ' / ' || TRIM(COLNAME), 'V7R5M0', "
         "0, 'GVLIB/GV1' FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'QX' ORDER BY LIBNAME, COLNAME FETCH FIRST 1 ROWS ONLY",
         "INSERT INTO QGPL/GREL VALUES (2, 'T2', 7, 0, '', '', 0, ''), (3, 'T3', 6, 0, '', '', 0, ''), "
         "(4, 'T4', 4, 0, '', '', 0, '')"}));
    CString library, collection;
    {
        CVantrelQueryDefinition lookup(kSystem, "", "", "");
        lookup.SetSQL("SELECT LIBNAME, COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'QX' ORDER BY LIBNAME, COLNAME");
        CODBCDataManager rows(&lookup, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        ASSERT_TRUE(rows.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) && !rows.IsEOF());
        rows.GetFieldValue("LIBNAME", library, 0);
        rows.GetFieldValue("COLNAME", collection, 0);
        library.Trim();
        collection.Trim();
    }
    ASSERT_FALSE(collection.IsEmpty()) << "the demo host holds a disk collection";
    CVantrelDataViewerFrm* frame = HandOver("2", 0,
                                            [this](CVantrelQueryDefinition& d)
                                            { MakeFixtureGraph(d, "SELECT * FROM QGPL/GREL ORDER BY N", m_window.get()); });
    ASSERT_NE(frame, nullptr);
    CVantrelSRGraphView* view = DrawnView(*frame);
    ASSERT_NE(view, nullptr);
    Grab(*view);
    CVantrelQueryDefinition& own = *view->GetReportDefinition();
    const CString ownCollection = own.GetCollectionName();
    const CString ownTitle = "CS: " + own.GetLibraryName() + "/" + ownCollection;
    const CString diskTitle = "QX: " + library + "/" + collection;

    // A bar whose row names no other collection: the menu as the resource gives it.
    const CPoint plain = BarPoint(*view, 1);
    ASSERT_GE(plain.x, 0);
    // The bar is clicked, then the menu opened above it, clear of the window's bars.
    Click(*view, plain);
    {
        RelatedSubmenuChooser chooser("QX: ");
        RightClick(*view, TopPoint(*view, 1));
        EXPECT_TRUE(PumpUntil([&] { return chooser.m_done; }, 15000));
        ASSERT_FALSE(chooser.m_topTexts.empty());
        for (const QString& text : chooser.m_topTexts)
            EXPECT_FALSE(text.startsWith("QX: ") || text.startsWith("CS: ")) << text.toStdString();
        EXPECT_EQ(chooser.m_chosen, 0u);
    }

    // The bar of the row that names the disk collection: the report's own reports, then the
    // disk collection's, at the top; a report of the second opens over that collection.
    Click(*view, BarPoint(*view, 0));
    RelatedSubmenuChooser chooser("QX: ");
    RightClick(*view, TopPoint(*view, 0));
    ASSERT_TRUE(PumpUntil([&] { return chooser.m_done; }, 15000));
    ASSERT_TRUE(view->m_related[2].present);
    EXPECT_FALSE(view->m_related[3].present) << "a count of 0 names no trace collection";
    ASSERT_GE(chooser.m_topTexts.size(), 3u);
    EXPECT_EQ(chooser.m_topTexts[0].toStdString(), ownTitle.ToStdString());
    EXPECT_EQ(chooser.m_topTexts[1].toStdString(), diskTitle.ToStdString());
    EXPECT_EQ(chooser.m_topTexts.back().toStdString(), "Properties");
    EXPECT_EQ(chooser.m_topTexts[chooser.m_topTexts.size() - 2].toStdString(), "-");
    EXPECT_EQ(chooser.m_topTexts[chooser.m_topTexts.size() - 3].toStdString(), "Duplicate");
    ASSERT_NE(chooser.m_chosen, 0u) << "the disk collection's submenu holds its reports";
    EXPECT_EQ(view->m_strMenuComponent, "QX");

    CVantrelQueryDefinition* opened = OpenedReportOf(7);
    ASSERT_NE(opened, nullptr) << "a disk collection's report opened";
    EXPECT_EQ(opened->GetCollectionName(), collection);
    EXPECT_EQ(opened->GetLibraryName(), library);
    EXPECT_EQ(view->GetReportDefinition()->GetCollectionName(), ownCollection)
        << "the graph's own report keeps its collection";
}

void GraphViewCommandsHostTest::OpenBarMenu(CVantrelSRGraphView& view, int bar)
{
    QWidget* top = view.GetWidget()->window();
    top->resize(std::max(top->width(), view.GetWidget()->width() + 200), top->height());
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const CPoint at = TopPoint(view, bar);
            return at.x >= 0 && view.GetWidget()->mapTo(top, QPoint(at.x, at.y)).x() < top->width();
        },
        15000));
    Click(view, BarPoint(view, bar));
    RelatedSubmenuChooser chooser("none: ");
    RightClick(view, TopPoint(view, bar));
    ASSERT_TRUE(PumpUntil([&] { return chooser.m_done; }, 15000)) << bar;
}

// A graph-history report (category "CPS") whose bar names a system collection: its own
// reports under "GH: ". The clicked bar's objects and first bucket serve the menu and its
// drill-down; the report keeps its own.
TEST_F(GraphViewCommandsHostTest, AGraphHistoryBarGetsItsGHSubmenuAndTheReportKeepsItsOwnGroups)
{
    CVantrelSRGraphView* view = GraphHistoryView();
    ASSERT_NE(view, nullptr);
    CVantrelQueryDefinition& report = *view->GetReportDefinition();
    const CString sql = report.m_strSQL;
    const CString groups = report.m_strGroupValue;
    const CString bucket = report.GetBucketID();
    const CString ownTitle = "GH: " + report.GetLibraryName() + "/" + report.GetCollectionName();

    Click(*view, BarPoint(*view, 0));
    ASSERT_TRUE(view->m_related[0].present);
    // No submenu of this prefix: the menu's top entries are read, then it closes.
    RelatedSubmenuChooser chooser("none: ");
    RightClick(*view, TopPoint(*view, 0));
    ASSERT_TRUE(PumpUntil([&] { return chooser.m_done; }, 15000));
    // The first submenu, after the default drill-down the row's system collection gives.
    const auto first = std::find_if(chooser.m_topTexts.begin(), chooser.m_topTexts.end(),
                                    [](const QString& text) { return text.startsWith("GH: ") || text.startsWith("CS: "); });
    ASSERT_NE(first, chooser.m_topTexts.end());
    EXPECT_EQ(first->toStdString(), ownTitle.ToStdString());

    EXPECT_EQ(view->m_strSelObjectValues, "'X1'");
    EXPECT_EQ(view->m_strSelObjectNames, "'QZDASOINIT'");
    EXPECT_EQ(report.m_strGroupValue, groups) << "the report keeps its own groups";
    EXPECT_EQ(report.GetBucketID(), bucket);
    EXPECT_EQ(report.m_strSQL, sql);
}

// The menu of each clicked bar is built on the view's copy of the report as last run: the
// copy takes that bar's objects, the report only the copy's menu ranges and rows; a rerun
// sends the report's own statement and takes a fresh copy of the report.
TEST_F(GraphViewCommandsHostTest, EachBarsMenuPreparesTheLastRunCopyAndARerunCopiesTheReportAgain)
{
    CVantrelSRGraphView* view = GraphHistoryView();
    ASSERT_NE(view, nullptr);
    CVantrelQueryDefinition& report = *view->GetReportDefinition();
    const CString sql = report.m_strSQL;
    const CString groups = report.m_strGroupValue;
    const CString names = report.m_strGroupName;
    ASSERT_NE(view->GetLastRunDefinition(), nullptr) << "the run's end took a copy";
    ASSERT_NE(view->GetLastRunDefinition(), &report);

    for (const int bar : {1, 0})
    {
        ASSERT_NO_FATAL_FAILURE(OpenBarMenu(*view, bar));
        CVantrelQueryDefinition* copy = view->GetLastRunDefinition();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->m_vecSelectedRows, std::vector<int>{bar}) << "the copy serves bar " << bar;
        EXPECT_EQ(report.m_strGroupValue, groups) << "the report keeps its own groups";
        EXPECT_EQ(report.m_strGroupName, names);
        EXPECT_EQ(report.m_strSQL, sql);
        EXPECT_FALSE(copy->m_vecDrillDownMenu.empty()) << "the bar's menu holds reports";
        EXPECT_EQ(report.m_vecDrillDownMenu, copy->m_vecDrillDownMenu) << "the report takes the menu's ranges";
        EXPECT_EQ(report.m_vecSelectedRows, copy->m_vecSelectedRows);
        // The clicked series' column, once however often its bars are clicked; the report
        // itself gets none.
        EXPECT_EQ(copy->m_vecSeriesTokens, std::vector<CString>{"<<V>>"});
        EXPECT_TRUE(report.m_vecSeriesTokens.empty());
    }

    // A marker on the copy shows when the rerun's end has replaced it.
    view->GetLastRunDefinition()->m_strReportDesc = "before the rerun";
    view->ReloadGraph();
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CVantrelQueryDefinition* copy = view->GetLastRunDefinition();
            return copy && copy->m_strReportDesc != "before the rerun" && !view->IsSQLRunning();
        },
        30000));
    CVantrelQueryDefinition* copy = view->GetLastRunDefinition();
    EXPECT_EQ(report.m_strSQL, sql) << "the rerun ran the report's own statement";
    EXPECT_EQ(copy->m_strSQL, sql);
    EXPECT_EQ(copy->m_strGroupValue, groups) << "no bar's objects stay in the new copy";
    EXPECT_TRUE(copy->m_vecSeriesTokens.empty()) << "nor its series";
}

// Two windows of one report, each with its own clicked bar: each menu prepares its own
// view's copy, and a rerun of one window leaves the other's copy as its menu made it.
TEST_F(GraphViewCommandsHostTest, TwoWindowsOfAReportKeepEachItsOwnClickedBarThroughTheOthersRerun)
{
    CVantrelSRGraphView* first = GraphHistoryView(0);
    CVantrelSRGraphView* second = GraphHistoryView(1);
    ASSERT_TRUE(first && second && first != second);
    ASSERT_NO_FATAL_FAILURE(OpenBarMenu(*first, 1));
    ASSERT_NO_FATAL_FAILURE(OpenBarMenu(*second, 0));
    CVantrelQueryDefinition* kept = first->GetLastRunDefinition();
    ASSERT_TRUE(kept && second->GetLastRunDefinition());
    EXPECT_EQ(kept->m_vecSelectedRows, std::vector<int>{1});
    EXPECT_EQ(second->GetLastRunDefinition()->m_vecSelectedRows, std::vector<int>{0});

    second->GetLastRunDefinition()->m_strReportDesc = "before the rerun";
    second->ReloadGraph();
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CVantrelQueryDefinition* copy = second->GetLastRunDefinition();
            return copy && copy->m_strReportDesc != "before the rerun" && !second->IsSQLRunning();
        },
        30000));
    EXPECT_EQ(first->GetLastRunDefinition(), kept) << "the other window's copy stays";
    EXPECT_EQ(kept->m_vecSelectedRows, std::vector<int>{1});
    EXPECT_EQ(first->GetReportDefinition()->m_vecSelectedRows, std::vector<int>{1});
}

// A graph-history drill-down from a bar whose row names another collection (LIBNAME,
// MBRNAME) retargets the last run's copy to that collection; the graph's own report keeps
// its collection and statement.
TEST_F(GraphViewCommandsHostTest, ADrillDownIntoTheRowsCollectionLeavesTheGraphsOwnReportWhereItWas)
{
    InstallSysColl();
    // The row names the library's first ended system collection, the report runs over the
    // running one (which can sort first at the turn of a year).
    const CString running = RunningCollection();
    ASSERT_NO_FATAL_FAILURE(RunOnHost(
        {"CREATE TABLE QGPL/GMBR (N INTEGER, INTENDSTR VARCHAR(26), V INTEGER, HASCS INTEGER, CSCOL VARCHAR(30), "
         "CSVRM VARCHAR(6), OBJNAME VARCHAR(20), OBJVALUE VARCHAR(20), LIBNAME VARCHAR(10), MBRNAME VARCHAR(10))",
         "INSERT INTO QGPL/GMBR SELECT 1, 'T1', 5, 1, TRIM(LIBNAME) || '/' || TRIM(COLNAME), 'V7R5M0', 'QZDASOINIT', "
         "'X1', TRIM(LIBNAME), TRIM(COLNAME) FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' AND LIBNAME = 'QPFRDATA' "
         "AND COLNAME <> '" + running + "' ORDER BY COLNAME FETCH FIRST 1 ROWS ONLY",
         "INSERT INTO QGPL/GMBR VALUES (2, 'T2', 7, 0, '', '', 'QZDASOINIT', 'X2', '', '')"}));
    CVantrelDataViewerFrm* frame = HandOver("2", 0,
                                            [this](CVantrelQueryDefinition& d)
                                            {
                                                MakeFixtureGraph(d, "SELECT * FROM QGPL/GMBR ORDER BY N", m_window.get());
                                                d.m_strReportCategory = "CPS";
                                            });
    ASSERT_NE(frame, nullptr);
    CVantrelSRGraphView* view = DrawnView(*frame);
    ASSERT_NE(view, nullptr);
    Grab(*view);
    CVantrelQueryDefinition& report = *view->GetReportDefinition();
    const CString sql = report.m_strSQL;
    const CString collection = report.GetCollectionName();
    CString rowCollection;
    view->GetDataManager()->GetFieldValue("MBRNAME", rowCollection, 0);
    rowCollection.Trim();
    ASSERT_FALSE(rowCollection.IsEmpty());
    ASSERT_NE(rowCollection, collection) << "the demo host's first collection is not the running one";

    Click(*view, BarPoint(*view, 0));
    const PopupItemStates states = Choose(*view, 40001, TopPoint(*view, 0));
    ASSERT_TRUE(states.enabled.count(40001)) << "the bar's menu offers the report's first drill-down";
    ASSERT_TRUE(PumpUntil([&] { return !view->IsBusy(); }, 30000));
    CVantrelQueryDefinition* copy = view->GetLastRunDefinition();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCollectionName(), rowCollection) << "the drill-down went to the row's collection";
    EXPECT_EQ(report.GetCollectionName(), collection) << "the graph's own report keeps its collection";
    EXPECT_EQ(report.m_strSQL, sql);
}

// A graph-history day that names its system collection: the "CS: " submenu holds that
// collection's reports, and the one chosen opens over the collection with the rows a direct
// query of its member gives.
TEST_F(GraphViewCommandsHostTest, AGraphHistoryBarsSystemCollectionReportOpensOverThatCollection)
{
    CVantrelSRGraphView* view = GraphHistoryView();
    ASSERT_NE(view, nullptr);

    Click(*view, BarPoint(*view, 0));
    RelatedSubmenuChooser chooser("CS: ");
    RightClick(*view, TopPoint(*view, 0));
    ASSERT_TRUE(PumpUntil([&] { return chooser.m_done; }, 15000));
    ASSERT_TRUE(view->m_related[0].present);
    const CString collection = view->m_related[0].collection;
    const CString csTitle = "CS: QPFRDATA/" + collection;
    const auto at = [&chooser](const QString& prefix)
    {
        return std::find_if(chooser.m_topTexts.begin(), chooser.m_topTexts.end(),
                            [&prefix](const QString& text) { return text.startsWith(prefix); });
    };
    ASSERT_NE(at("CS: "), chooser.m_topTexts.end());
    EXPECT_EQ(at("CS: ")->toStdString(), csTitle.ToStdString());
    EXPECT_LT(at("GH: "), at("CS: ")) << "the report's own reports come first";
    ASSERT_NE(chooser.m_chosen, 0u) << "the system collection's submenu holds its reports";
    EXPECT_EQ(view->m_strMenuComponent, "CS");

    CVantrelQueryDefinition* opened = OpenedReportOf(5);
    ASSERT_NE(opened, nullptr) << "a system collection's report opened";
    EXPECT_EQ(opened->GetCollectionName(), collection);
    EXPECT_EQ(opened->GetLibraryName(), "QPFRDATA");
    CVantrelDataView* table = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& entry : std::map<HWND, CMainFrame*>(ProgramTestApp().GetDataViewers()))
                for (CVantrelSQLChildWnd* window : SQLWindows(*entry.second))
                    if (window->GetDefinition() == opened && window->GetDataView())
                        table = window->GetDataView();
            return table && table->GetManager() && !table->IsListBusy() && table->GetManager()->GetRecordCount() > 0;
        },
        30000));

    // The same statement over the collection's member directly.
    const CString file = "QAPMSYSTEM";
    ASSERT_GE(opened->m_strSQL.Find("QTEMP/" + file + "_QPFRDATA_" + collection), 0) << opened->m_strSQL.ToStdString();
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/GHSYS", nullptr);
    ASSERT_NO_FATAL_FAILURE(RunOnHost({"CREATE ALIAS QGPL/GHSYS FOR QPFRDATA/" + file + "(" + collection + ")"}));
    CString direct = opened->m_strSQL;
    direct.Replace("QTEMP/" + file + "_QPFRDATA_" + collection, "QGPL/GHSYS");
    CVantrelQueryDefinition lookup(kSystem, "", "", "");
    lookup.SetSQL(direct);
    CODBCDataManager expected(&lookup, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(expected.RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1));
    CODBCDataManager& shown = *table->GetManager();
    ASSERT_EQ(shown.GetRecordCount(), expected.GetRecordCount());
    ASSERT_EQ(shown.m_vecColumnNames, expected.m_vecColumnNames);
    for (long row = 0; row < expected.GetRecordCount(); ++row)
        for (const CString& column : expected.m_vecColumnNames)
        {
            CString a, b;
            shown.GetFieldValue(column, a, row);
            expected.GetFieldValue(column, b, row);
            ASSERT_EQ(a, b) << column.ToStdString() << " of row " << row;
        }
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/GHSYS", nullptr);
}

// The system collection of a graph-history report is drilled into as graph history: its
// definition, marked so, starts at the first bucket and retargets its summary drill-downs,
// though its own category is "SUM"; an unmarked one or another component's is no graph history.
TEST_F(GraphViewCommandsHostTest, AMarkedSystemCollectionDefinitionIsGraphHistoryWhateverItsCategory)
{
    CZYVDataDefinition system;
    system.m_iComponentType = 5;
    system.m_strReportCategory = "SUM";
    EXPECT_FALSE(CVantrelSRGraphView::IsGraphHistoryDefinition(system));
    static_cast<ISystemCollectionDefinition&>(system).SetGraphHistory(TRUE);
    EXPECT_TRUE(CVantrelSRGraphView::IsGraphHistoryDefinition(system));
    CVantrelQueryDefinition report;
    report.m_iComponentType = 5;
    report.m_strReportCategory = "CPS";
    EXPECT_TRUE(CVantrelSRGraphView::IsGraphHistoryDefinition(report));
    report.m_iComponentType = 1;
    EXPECT_FALSE(CVantrelSRGraphView::IsGraphHistoryDefinition(report));
}

TEST_F(GraphViewCommandsHostTest, AMarginChosenOnOneGraphChangesEveryGraphWindowOfTheFrame)
{
    RegisterGraphWindowClasses();
    InstallGraphViews();
    Make350();
    CVantrelPreferences::SetInt("TitleMargin", 60, TRUE);
    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 1, TRUE);
    const auto open = [this]
    {
        return HandOver("2", -1,
                        [this](CVantrelQueryDefinition& d)
                        { MakeFixtureGraph(d, "SELECT N, INTENDSTR, V FROM QGPL/G350 ORDER BY N", m_window.get()); });
    };
    CVantrelDataViewerFrm* frame = open();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(open(), frame) << "both graphs in one data viewer";
    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 0, TRUE);
    std::vector<CVantrelGraphWnd*> windows;
    std::vector<CVantrelSRGraphView*> views;
    ASSERT_TRUE(DrawnGraphWindows(*frame, windows, views));
    for (CVantrelSRGraphView* view : views)
        Grab(*view);
    // 80 % on the graph of the active tab: the other, left alone behind it, applies its
    // options again (its timed build starts anew).
    BOOL maximized = FALSE;
    CVantrelMDIChildWndEx* active = frame->GetActiveChild(&maximized);
    ASSERT_NE(active, nullptr);
    CVantrelSRGraphView* shown = views[0]->GetParentFrame() == active ? views[0] : views[1];
    CVantrelSRGraphView* behind = shown == views[0] ? views[1] : views[0];
    ASSERT_EQ(shown->GetParentFrame(), active);
    behind->m_nTimingStart = 1;
    Choose(*shown, 37778);
    EXPECT_EQ(CVantrelPreferences::GetInt("TitleMargin", 0), 80);
    EXPECT_TRUE(Frame(*shown).ShowsMessageBarText("Set graph margin to 80%"));
    EXPECT_GT(behind->m_nTimingStart, 1u) << "the other graph window takes the margin";
    CVantrelPreferences::SetInt("TitleMargin", 80, TRUE);
}

TEST_F(GraphViewCommandsHostTest, TheCatalogueGraphOfTheDiskCollectionsOffersTheRunningDiskCollectionsReports)
{
    InstallDisk();
    // The catalogue graph of the running collection, on its last page of 20 intervals, which
    // the running disk collection of the demo host covers.
    CVantrelDataViewerFrm* frame = HandOver("52", 0,
                                            [this](CVantrelQueryDefinition& d)
                                            {
                                                MakeGraph(d, "34", m_window.get());
                                                d.m_pGraphDefinition->m_iBarsPerPage = 20;
                                            });
    ASSERT_NE(frame, nullptr);
    CVantrelSRGraphView* view = DrawnView(*frame);
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, ID_GRAPH_LAST_PAGE, 0);
    Grab(*view);
    Click(*view, BarPoint(*view, 0));
    ASSERT_TRUE(view->m_related[2].present) << "a disk collection covers the interval";
    const CString title = "QX: " + view->m_related[2].library + "/" + view->m_related[2].collection;
    RelatedSubmenuChooser chooser("QX: ");
    RightClick(*view, TopPoint(*view, 0));
    ASSERT_TRUE(PumpUntil([&] { return chooser.m_done; }, 15000));
    // The report's own reports, then the disk collection's, after its default drill-down.
    const auto own = std::find_if(chooser.m_topTexts.begin(), chooser.m_topTexts.end(),
                                  [](const QString& text) { return text.startsWith("CS: "); });
    ASSERT_NE(own, chooser.m_topTexts.end());
    ASSERT_NE(own + 1, chooser.m_topTexts.end());
    EXPECT_LE(own - chooser.m_topTexts.begin(), 1);
    EXPECT_EQ((own + 1)->toStdString(), title.ToStdString());
    EXPECT_NE(chooser.m_chosen, 0u);
    CVantrelQueryDefinition* opened = OpenedReportOf(7);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetCollectionName(), view->m_related[2].collection);
}

TEST_F(GraphViewCommandsHostTest, TheReportsMenuMovesToTheLibrarysPreviousCollectionAndOpensTheReportAsATable)
{
    // As the collection's folder hands its report over: with its one collection.
    CVantrelDataViewerFrm* frame = HandOver("2", 0,
                                            [this](CVantrelQueryDefinition& d)
                                            {
                                                MakeGraph(d, "1", m_window.get());
                                                const std::vector<CString> collections = {d.m_strMemberName};
                                                d.SetCollectionAndLibrary(d.m_strMemberName, "QPFRDATA");
                                                d.SetCollectionList(&collections);
                                            });
    ASSERT_NE(frame, nullptr);
    CVantrelSRGraphView* view = DrawnView(*frame);
    ASSERT_NE(view, nullptr);
    Grab(*view);
    ASSERT_GT(view->GetDataManager()->GetGraphRecordCount(), 0) << "the handed-over graph draws its collection";
    const CString newest = view->GetReportDefinition()->GetCollectionName();
    CString previous;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(),
                                   "SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'QPFRDATA' AND COLTYPE = 'CS' "
                                   "AND STARTTOD < (SELECT STARTTOD FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'QPFRDATA' AND "
                                   "COLTYPE = 'CS' AND COLNAME = '" + newest + "') ORDER BY STARTTOD DESC",
                                   1, "COLNAME", previous));
    previous.Trim();
    ASSERT_FALSE(previous.IsEmpty()) << "the library holds an older collection";

    // Inside the line graph's plot, within the main window.
    const CPoint at(120, 120);
    // The running collection is the newest: next changes nothing.
    view->m_iLoadedPage = -7;
    Choose(*view, ID_GRAPH_NEXT_COLLECTION, at);
    EXPECT_EQ(view->GetReportDefinition()->GetCollectionName(), newest);
    EXPECT_EQ(view->m_iLoadedPage, -7) << "no reload";

    Choose(*view, ID_GRAPH_PREVIOUS_COLLECTION, at);
    EXPECT_EQ(view->GetReportDefinition()->GetCollectionName(), previous);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title.Find(newest), -1) << title.ToStdString();
    ASSERT_TRUE(PumpUntil([&] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    // The rerun reads the previous collection's rows: its statement names that collection.
    const CString sent = view->GetReportDefinition()->m_strSQL;
    EXPECT_EQ(sent.Find("<<"), -1) << sent.ToStdString();
    EXPECT_GE(sent.Find("_QPFRDATA_" + previous), 0) << sent.ToStdString();
    EXPECT_GT(view->GetDataManager()->GetGraphRecordCount(), 0);

    // The report as a table in a new data viewer: a table of the same statement elsewhere.
    const size_t viewers = ProgramTestApp().GetDataViewers().size();
    Choose(*view, ID_GRAPH_OPEN_TABLE_NEW_VIEWER, at);
    CVantrelSQLChildWnd* table = OtherLoadedWindow(nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(ProgramTestApp().GetDataViewers().size(), viewers + 1);
    EXPECT_EQ(table->GetDefinition()->GetCollectionName(), previous);
}

// Commands 36100-36299 open the report in the data viewer of that number: 36150 a table copy
// in data viewer 50, 36250 a graph copy there, no other data viewer opened; where an open
// data viewer is not to be taken, 36150 opens a new one. The commands come through the
// graph's frame, which hands them to its active view as its keys do.
TEST_F(GraphViewCommandsHostTest, DataViewerFiftyTakesTheReportAsATableAndAsAGraph)
{
    // The program's own graph windows, as its start registers them.
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    const CString statement = view->GetReportDefinition()->m_strSQL;
    auto* fifty = dynamic_cast<CVantrelDataViewerFrm*>(
        m_window->CreateNewDataViewer(kSystem, CString(), "QPFRDATA", RunningCollection(), 1, 1));
    ASSERT_NE(fifty, nullptr);
    fifty->SetNumber(50);
    const size_t viewers = ProgramTestApp().GetDataViewers().size();
    const auto childrenOf = [](CMainFrame& frame)
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        frame.GetChildWnds(&children);
        return children;
    };
    ASSERT_TRUE(childrenOf(*fifty).empty());

    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 1, TRUE);
    Frame(*view).SendMessage(WM_COMMAND, ID_GRAPH_OPEN_TABLE_VIEWER + 50);
    CVantrelSQLChildWnd* table = LoadedWindow(*fifty);
    ASSERT_NE(table, nullptr) << "a table copy in data viewer 50";
    EXPECT_EQ(dynamic_cast<CVantrelGraphWnd*>(table), nullptr);
    EXPECT_EQ(table->GetDefinition()->m_strSQL, statement);
    EXPECT_EQ(table->GetDataView()->GetListCtrl().GetItemCount(), 350);

    Frame(*view).SendMessage(WM_COMMAND, ID_GRAPH_OPEN_GRAPH_VIEWER + 50);
    CVantrelSRGraphView* copy = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CVantrelMDIChildWndEx* child : childrenOf(*fifty))
                if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                    copy = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0));
            return copy && copy->m_bResultReady && !copy->IsSQLRunning();
        },
        60000))
        << "a graph copy in data viewer 50";
    m_views.insert(copy->GetSafeHwnd());
    EXPECT_NE(copy, view);
    EXPECT_EQ(copy->GetDataManager()->GetGraphRecordCount(), 350);
    EXPECT_EQ(ProgramTestApp().GetDataViewers().size(), viewers) << "no other data viewer";

    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 0, TRUE);
    Frame(*view).SendMessage(WM_COMMAND, ID_GRAPH_OPEN_TABLE_VIEWER + 50);
    EXPECT_TRUE(PumpUntil([&] { return ProgramTestApp().GetDataViewers().size() == viewers + 1; }, 30000));
    EXPECT_EQ(childrenOf(*fifty).size(), 2u) << "data viewer 50 took nothing more";
}

// A stored Y1 scale text that reads as no finite number counts as empty: the graph draws
// with the automatic scale an empty text gives, and halving the scale halves the page's
// maximum.
TEST_F(GraphViewCommandsHostTest, AScaleTextThatIsNoFiniteNumberGivesTheAutomaticScale)
{
    const auto open = [this](const CString& text)
    {
        return OpenG350(CString(), 20,
                        [text](CVantrelQueryDefinition& d) { d.m_pGraphDefinition->m_strY1ScaleMax = text; });
    };
    const auto top = [](CVantrelSRGraphView& view)
    { return dynamic_cast<SRGDisplayBase*>(view.GetPrimaryDisplay())->ValueScale().GetMax(); };
    CVantrelSRGraphView* automatic = open(CString());
    ASSERT_NE(automatic, nullptr);
    const double automaticTop = top(*automatic);
    const CString pageMax = automatic->GetGraphDefinition()->m_strY1CurrentPageMax;
    ASSERT_GT(automaticTop, TextToDouble(pageMax));
    for (const char* text : {"1e999", "nan", "-inf"})
    {
        SCOPED_TRACE(text);
        CVantrelSRGraphView* view = open(text);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(top(*view), automaticTop);
        Choose(*view, ID_GRAPH_Y1_SCALE_0_5);
        EXPECT_EQ(view->GetGraphDefinition()->m_strY1ScaleMax, FormatDouble(TextToDouble(pageMax) * 0.5, 3));
    }
}

// The Y2 threshold at half of a Y2 page maximum of 200 stands at 110 (half of the automatic
// top, 10 % above the maximum) and is drawn as a yellow line; over a page whose Y2 cells are
// all empty there is no maximum and no line.
TEST_F(GraphViewCommandsHostTest, TheY2ThresholdFollowsThePagesMaximumAndAnEmptyPageDrawsNone)
{
    Make350();
    struct Case
    {
        const char* y2;
        double threshold;
        bool drawn;
    };
    for (const Case& c :
         {Case{"CASE WHEN N = 5 THEN 200 ELSE 100 END", 110, true}, Case{"CAST(NULL AS INTEGER)", -1, false}})
    {
        SCOPED_TRACE(c.y2);
        CVantrelDataViewerFrm* frame =
            HandOver("2", 0,
                     [this, &c](CVantrelQueryDefinition& d)
                     {
                         MakeGraph(d, "1", m_window.get());
                         d.SetSQL(CString("SELECT N, INTENDSTR, V, ") + c.y2 + " AS W FROM QGPL/G350 ORDER BY N");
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
        Grab(*view);
        const PopupItemStates states = Choose(*view, 33666);
        EXPECT_EQ(states.enabled.count(33666), 1u) << "the Y2 axis offers its thresholds";
        EXPECT_NEAR(view->GetGraphDefinition()->m_dY2Threshold, c.threshold, 1e-9);
        const QImage image = Grab(*view);
        const CRect plot = Plot(*view);
        const int yellow = FillRuns(image, plot, qRgb(255, 255, 0), plot.Width() / 2);
        if (c.drawn)
            EXPECT_GE(yellow, 1) << "a yellow line across the plot";
        else
            EXPECT_EQ(yellow, 0);
    }
}

// A time grouping whose statement cannot be prepared again (here a column renamed to no
// ordinary host name, which the statement's select list refuses) keeps the grouping and the
// statement that are shown, so the menu never marks a grouping the graph does not show;
// with the column's name back, the same command regroups.
TEST_F(GraphViewCommandsHostTest, ARegroupingWhoseStatementIsRefusedKeepsTheShownGroupingAndStatement)
{
    CVantrelSRGraphView* view = OpenG350(CString(), 20,
                                         [](CVantrelQueryDefinition& d)
                                         {
                                             d.SetSQL("SELECT <<GRAPHFIELDS>> FROM QGPL/G350 ORDER BY N");
                                             d.SetParameterizedSQL(d.m_strSQL);
                                         });
    ASSERT_NE(view, nullptr);
    CVantrelGraphDefinition* graph = view->GetGraphDefinition();
    CVantrelQueryDefinition* definition = view->GetReportDefinition();
    const int grouping = graph->m_iTimeRangeGroupBy;
    const int range = definition->m_iTimeRangeID;
    const CString statement = definition->m_strSQL;
    ASSERT_EQ(statement.Find("<<"), -1) << statement.ToStdString();
    constexpr int kHour = 13;
    ASSERT_NE(grouping, kHour);

    graph->m_vecY1Fields[0].m_strName = "V) UNION SELECT";
    Frame(*view).SendMessage(WM_COMMAND, ID_GRAPH_TIME_RANGE_FIRST + kHour);
    EXPECT_EQ(graph->m_iTimeRangeGroupBy, grouping);
    EXPECT_EQ(definition->m_iTimeRangeID, range);
    EXPECT_EQ(definition->m_strSQL, statement);

    graph->m_vecY1Fields[0].m_strName = "V";
    Frame(*view).SendMessage(WM_COMMAND, ID_GRAPH_TIME_RANGE_FIRST + kHour);
    EXPECT_EQ(graph->m_iTimeRangeGroupBy, kHour);
    EXPECT_EQ(definition->m_iTimeRangeID, kHour);
    EXPECT_TRUE(Frame(*view).ShowsMessageBarText("Set time grouping to " +
                                                 CTimeRangeGrouping::GetTimeRangeGroupName(kHour, false)));
    EXPECT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    EXPECT_EQ(view->GetDataManager()->GetGraphRecordCount(), 350);

    // A statement over the collection's library, in a report that has none: its library
    // check fails and the shown grouping stays.
    const CString hourly = definition->m_strSQL;
    definition->m_strLibraryName.Empty();
    definition->m_strCollectionLib.Empty();
    definition->m_vecOfCollections.clear();
    definition->SetParameterizedSQL("SELECT <<GRAPHFIELDS>> FROM <<LIBNAME>>/G350 ORDER BY N");
    Frame(*view).SendMessage(WM_COMMAND, ID_GRAPH_TIME_RANGE_FIRST + grouping);
    EXPECT_EQ(graph->m_iTimeRangeGroupBy, kHour);
    EXPECT_EQ(definition->m_iTimeRangeID, kHour);
    EXPECT_EQ(definition->m_strSQL, hourly);
}

// One-hour grouping over a day whose quarter-hour intervals skip 02.00-03.00, as the night
// summer time begins: the 23 groups the host returns, each labelled as returned, no 02 hour.
TEST_F(GraphViewCommandsHostTest, OneHourGroupingOverADayThatSkipsAnHourGivesTheHostsTwentyThreeGroups)
{
    static bool made = false;
    if (!made)
    {
        CString rows;
        int interval = 0;
        for (int hour = 0; hour < 24; ++hour)
            for (int quarter = 0; hour != 2 && quarter < 4; ++quarter)
                rows += CString(rows.IsEmpty() ? "" : ", ") +
                        CString::Formatted("(%d, '2026-03-29-%02d.%02d.00.000000', %d)", ++interval, hour,
                                           15 * quarter + 14, hour + 1);
        RunOnHost({"CREATE TABLE QGPL/GDST (INTNBR INTEGER, INTENDSTR VARCHAR(26), V INTEGER)",
                   "INSERT INTO QGPL/GDST VALUES " + rows});
        made = !HasFatalFailure();
    }
    CVantrelSRGraphView* view =
        OpenRowsGraph("QGPL/GDST", CString(), 50,
                      [](CVantrelQueryDefinition& d)
                      {
                          d.SetSQL("SELECT MIN(INTNBR) AS N, MAX(INTENDSTR) AS INTENDSTR, <<TIMERANGEX>> AS TIMEINT, "
                                   "SUM(V) AS V FROM QGPL/GDST X GROUP BY <<TIMERANGEGRPBY>> ORDER BY 1");
                          d.SetParameterizedSQL(d.m_strSQL);
                      });
    ASSERT_NE(view, nullptr);
    constexpr int kHour = 13;
    Frame(*view).SendMessage(WM_COMMAND, ID_GRAPH_TIME_RANGE_FIRST + kHour);
    ASSERT_TRUE(PumpUntil([view] { return view->m_bResultReady && !view->IsSQLRunning(); }, 60000));
    ASSERT_EQ(view->GetReportDefinition()->m_iTimeRangeID, kHour);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_EQ(manager->GetGraphRecordCount(), 23);
    std::set<CString> labels;
    for (int bar = 1; bar <= 23; ++bar)
    {
        const CString label = manager->GetXLabel(bar).Trim();
        EXPECT_EQ(label.Find(" 02:"), -1) << label.ToStdString();
        labels.insert(label);
    }
    EXPECT_EQ(labels.size(), 23u);
    EXPECT_EQ(manager->GetXLabel(3).Trim().Right(5), "03:59");
    // The first label is the host's own text for its group.
    CString first;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), view->GetReportDefinition()->m_strSQL, 1,
                                   "TIMEINT", first));
    EXPECT_EQ(manager->GetXLabel(1).Trim(), first.Trim());
}

// The frame's title-format commands over an overview graph and a ranking graph in one data
// viewer: a graph title format picked with the ranking graph active is kept for rankings
// and re-titles only the overview graph; the tab format re-titles both windows.
TEST_F(GraphViewCommandsHostTest, TitleFormatsReachTheGraphWindowsByTheirKind)
{
    RegisterGraphWindowClasses();
    InstallGraphViews();
    Make350();
    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 1, TRUE);
    const auto open = [this](const char* category, const char* rankings)
    {
        return HandOver("2", -1,
                        [&](CVantrelQueryDefinition& d)
                        {
                            MakeFixtureGraph(d, "SELECT N, INTENDSTR, V FROM QGPL/G350 ORDER BY N", m_window.get());
                            d.m_strReportCategory = category;
                            d.m_strReportRankings = rankings;
                        });
    };
    CVantrelDataViewerFrm* frame = open("SUM", "0");
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(open("SUM", "1"), frame) << "both graphs in one data viewer";
    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 0, TRUE);
    std::vector<CVantrelGraphWnd*> windows;
    std::vector<CVantrelSRGraphView*> views;
    ASSERT_TRUE(DrawnGraphWindows(*frame, windows, views));
    ASSERT_EQ(views.size(), 2u);
    CVantrelSRGraphView* overview = GraphTitleKindOf(views[0]->GetReportDefinition()) == 0 ? views[0] : views[1];
    CVantrelSRGraphView* ranking = overview == views[0] ? views[1] : views[0];
    ASSERT_EQ(GraphTitleKindOf(ranking->GetReportDefinition()), 1);
    for (CVantrelSRGraphView* view : views)
        view->GetGraphDefinition()->m_strTitle = "Before";

    // The ranking graph active: its activation tells the frame its kind.
    frame->MDIActivate(ranking->GetParentFrame());
    ASSERT_TRUE(PumpUntil([&] { return frame->GetActiveGraphKind() == 1 && frame->m_settings.nGraphKind == 1; }));
    const CString graphFormat = GetTitleFormatText(2);
    frame->SendMessage(WM_COMMAND, 37666);
    EXPECT_EQ(CVantrelPreferences::GetString("GraphRankingsTitleFormat", ""), graphFormat);
    EXPECT_EQ(frame->m_settings.nGraphTitleFormat[1], 2);
    EXPECT_TRUE(frame->ShowsMessageBarText("Ranking Graph Title Format set to " + graphFormat));
    EXPECT_EQ(ranking->GetGraphDefinition()->m_strTitle, "Before") << "a ranking graph is not re-titled";
    CVantrelQueryDefinition* shown = overview->GetReportDefinition();
    EXPECT_EQ(overview->GetGraphDefinition()->m_strTitle,
              shown->FormatTitle(shown->m_strParameterizedTitle2, overview->GetDataManager()));
    EXPECT_NE(overview->GetGraphDefinition()->m_strTitle, "Before");

    // The tab format: every graph window's caption, its window number kept in front.
    const CString tabFormat = GetTitleFormatText(4);
    frame->SendMessage(WM_COMMAND, 37772);
    EXPECT_EQ(CVantrelPreferences::GetString("JobTitleFormat2", ""), tabFormat);
    for (CVantrelSRGraphView* view : views)
    {
        CVantrelQueryDefinition* definition = view->GetReportDefinition();
        EXPECT_EQ(definition->m_strParameterizedTitle, tabFormat);
        const CString expected = definition->FormatTitle(tabFormat, view->GetDataManager());
        CString caption;
        view->GetParentFrame()->GetWindowText(caption);
        EXPECT_TRUE(caption == expected || caption.Right(expected.GetLength() + 1) == " " + expected)
            << caption.ToStdString() << " | " << expected.ToStdString();
    }
    EXPECT_TRUE(frame->ShowsMessageBarText("Tab/Report Title Format set to " + tabFormat));
    // Back to the built-in formats.
    const CString defaultFormat = "<system>/<library>/<collection> \n[<collection system>]/<report name>";
    for (const char* key : {"JobTitleFormat2", "GraphRankingsTitleFormat", "GraphRankingsTitleFormat2"})
        CVantrelPreferences::SetString(key, defaultFormat, TRUE);
}

// While reports are generated a right click on the graph shows no menu; the same click
// afterwards shows it. The default time grouping (57120) is kept without a message.
TEST_F(GraphViewCommandsHostTest, NoMenuShowsDuringReportGenerationAndTheDefaultGroupingIsKeptSilently)
{
    CVantrelSRGraphView* view = Open350();
    ASSERT_NE(view, nullptr);
    const CRect plot = Plot(*view);
    const auto popupAfterRightClick = [&]
    {
        bool seen = false;
        bool looked = false;
        // Inside a shown menu's loop the check finds it and closes it; without one it runs
        // once the click is handled.
        QTimer::singleShot(0,
                           [&]
                           {
                               looked = true;
                               if (QWidget* popup = QApplication::activePopupWidget())
                               {
                                   seen = true;
                                   popup->close();
                               }
                           });
        RightClick(*view, CPoint(plot.left + 4, plot.top + 4));
        EXPECT_TRUE(PumpUntil([&] { return looked && !QApplication::activePopupWidget(); }, 15000));
        return seen;
    };
    g_bGeneratingReports = true;
    const bool duringGeneration = popupAfterRightClick();
    g_bGeneratingReports = false;
    EXPECT_FALSE(duringGeneration);
    EXPECT_TRUE(popupAfterRightClick()) << "the menu shows once reports are not generated";

    CVantrelPreferences::SetInt("VKTimeRangeGroupBy", -7, TRUE);
    const CString before = Frame(*view).GetMsgBar().GetMessageText();
    view->SendMessage(WM_COMMAND, ID_GRAPH_TIME_RANGE_DEFAULT);
    EXPECT_EQ(CVantrelPreferences::GetInt("VKTimeRangeGroupBy", 0), view->GetReportDefinition()->m_iTimeRangeID);
    EXPECT_EQ(Frame(*view).GetMsgBar().GetMessageText(), before) << "kept silently";
}
