// A graph's table and legend on the real main window and the demo host, by real events: the
// job-wait component is launched from the connection list, its tree opened down to a
// collection's wait reports, "Wait buckets" opened from the list by a double click, and the
// graph's data table, its headings and the legend's field menu used as a user does.
#include "JobWaitReportUserPath.h"

#include "AltViewsPaneOpening.h"

#include "Bookmarks.h"
#include "CMDIClientWnd.h"
#include "CMFCTabCtrl.h"
#include "CTabbedPane.h"
#include "COleDataSource.h"
#include "CProgressCtrl.h"
#include "ColumnDialogIds.h"
#include "DockingPaneClasses.h"
#include "FilterCriteria.h"
#include "FilterDialogClicks.h"
#include "FindPaneLink.h"
#include "FindPaneTyping.h"
#include "FrameCommandHooks.h"
#include "GraphBarPoint.h"
#include "GraphCommandIds.h"
#include "GraphDefFieldChoices.h"
#include "GraphDefSheet.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "ListCommandIds.h"
#include "MainFrm.h"
#include "MenuBarClick.h"
#include "NextModalDialog.h"
#include "NumberText.h"
#include "PopupChooser.h"
#include "RightClick.h"
#include "Search.h"
#include "TextHelpers.h"
#include "VantrelALTVIEWPane.h"
#include "VantrelDATAPane.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelFilterDlg.h"
#include "VantrelFindPane.h"
#include "VantrelGraphCacheView.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelGraphWnd.h"
#include "VantrelLegendView.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSRGraphDisplay.h"
#include "VantrelSRGraphView.h"
#include "VantrelVKGraphView.h"
#include "ViewerCommandIds.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOptionSlider>

#include <algorithm>
#include <map>
#include <set>

namespace
{
constexpr UINT kLegendSortDescending = 33677;
constexpr UINT kLegendFilter = 33409;

// Whether the menu or one of its submenus holds the command.
bool MenuHolds(const QMenu* menu, UINT command)
{
    for (QAction* action : menu->actions())
        if ((action->menu() && MenuHolds(action->menu(), command)) ||
            (action->data().isValid() && action->data().toUInt() == command))
            return true;
    return false;
}
} // namespace

class GraphTableUserPathTest : public JobWaitReportUserPath
{
protected:
    // By clicks: the "Wait buckets" graph of the first VKDATA1 collection, drawn in its graph
    // window (null when the way failed).
    CVantrelSRGraphView* OpenWaitBuckets() { return OpenWaitGraph(FirstMember(), "Wait buckets"); }
    // By clicks: the graph of that title among a VKDATA1 collection's wait reports (or the
    // reports of another folder of the collection).
    CVantrelSRGraphView* OpenWaitGraph(const CString& member, const CString& title,
                                       const CString& folder = "WAIT REPORTS")
    {
        // As the program's start installs the graph windows.
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        InstallGraphViews();
        LaunchComponentWindow();
        if (HasFatalFailure() || !PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }))
            return nullptr;
        std::vector<QString> path{TreeWidget()->topLevelItem(0)->text(0)};
        Open(path);
        path.push_back("Libraries");
        Open(path);
        for (const CString& name : {CString("VKDATA1"), member, folder})
        {
            const QString child = ChildNamed(path, name);
            if (child.isEmpty())
                return nullptr;
            path.push_back(child);
            Open(path, name != folder);
        }
        int row = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                row = -1;
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (auto* report =
                            CFolder::IsValidFolder(shown[i]) ? dynamic_cast<CFolderVantrelReport*>(shown[i]) : nullptr;
                        report && report->GetEntry().m_strTitle == title)
                        row = static_cast<int>(i);
                return row >= 0;
            },
            30000))
            << "the wait reports list " << title.ToStdString();
        if (row < 0)
            return nullptr;
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        QTest::mouseDClick(ListRowMouse::Table(m_list->GetListCtrl())->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
        CVantrelSRGraphView* view = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                view = nullptr;
                for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                {
                    std::vector<CVantrelMDIChildWndEx*> children;
                    viewer->GetChildWnds(&children);
                    for (CVantrelMDIChildWndEx* child : children)
                        if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                            m_window2 = window, view = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0));
                }
                return view && view->m_bResultReady && !view->IsSQLRunning() && view->m_strStateText.IsEmpty();
            },
            60000))
            << Logged().right(3000).toStdString();
        return view;
    }
    // The wait buckets graph's legend with its filter dialog open, by clicks.
    CVantrelFilterDlg* OpenBucketsFilterDialog(CVantrelLegendView*& legend)
    {
        legend = OpenWaitBuckets() ? dynamic_cast<CVantrelLegendView*>(m_window2->GetLegendView(0)) : nullptr;
        EXPECT_NE(legend, nullptr);
        return legend ? OpenFilterDialog(*legend) : nullptr;
    }
    // The legend's Filter... of its first field, by a real right click; the dialog once it shows.
    CVantrelFilterDlg* OpenFilterDialog(CVantrelLegendView& legend)
    {
        legend.UpdateWindow();
        EXPECT_TRUE(PumpUntil([&] { return legend.m_yFlyover > legend.m_cyRow; }, 15000)) << "the legend lays out";
        PopupItemStates states;
        ChooseFromPopupWhenShown(kLegendFilter, &states);
        RightClickThroughWindow(legend.GetWidget(), QPoint(40, legend.m_yFlyover + legend.m_cyRow / 2));
        EXPECT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 15000)) << "the legend's menu shows";
        EXPECT_TRUE(states.enabled.count(kLegendFilter)) << "the field's menu offers Filter";
        CVantrelFilterDlg* dialog = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                dialog = legend.m_pFilterDlg;
                return dialog && dialog->m_bInitDone && dialog->IsWindowVisible();
            },
            15000))
            << "the filter dialog shows";
        return dialog && dialog->m_bInitDone ? dialog : nullptr;
    }
    // The graph's menu by a real right click in its plot, its Data table chosen; the table
    // once it shows the graph's rows.
    CVantrelGraphCacheView* ShowDataTable(CVantrelSRGraphView& view)
    {
        auto* table = dynamic_cast<CVantrelGraphCacheView*>(m_window2->GetDataView());
        EXPECT_NE(table, nullptr);
        if (!table)
            return nullptr;
        PopupItemStates states;
        ChooseFromPopupWhenShown(ID_GRAPH_DATA_TABLE, &states);
        QWidget* widget = view.GetWidget();
        RightClickThroughWindow(widget, widget->rect().center());
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(ID_GRAPH_DATA_TABLE) > 0; }, 60000));
        const long records = view.GetDataManager()->GetRecordCount();
        EXPECT_TRUE(PumpUntil(
            [&] { return table->IsTablePaneVisible() && table->GetListCtrl().GetItemCount() == records; }, 15000))
            << "rows in the table: " << table->GetListCtrl().GetItemCount() << " of " << records;
        return table;
    }
    static QHeaderView* Header(CVantrelGraphCacheView& table)
    {
        auto* view = dynamic_cast<ListCtrlView*>(table.GetListCtrl().GetWidget());
        return view ? view->horizontalHeader() : nullptr;
    }
    static QPoint HeadingPoint(QHeaderView& header, int column)
    {
        return QPoint(header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() / 2);
    }
    // The column of every record of the graph, in order.
    static std::vector<long> Counts(CVantrelSRGraphView& view)
    {
        std::vector<long> counts;
        CVantrelGraphNewDataManager* manager = view.GetDataManager();
        for (long record = 0; manager && record < manager->GetRecordCount(); ++record)
        {
            CString value;
            manager->GetFieldValue("WAITCOUNT", value, record);
            value.Remove(',');
            counts.push_back(value.Trim().IsEmpty() ? -1 : std::stol(value.ToStdString()));
        }
        return counts;
    }
    // The graph draws its bars in the order of its records: each bar's label is its record's bucket.
    static bool BarsFollowRecords(CVantrelSRGraphView& view, int bars)
    {
        CVantrelGraphNewDataManager* manager = view.GetDataManager();
        for (int bar = 1; bar <= bars; ++bar)
        {
            CString bucket;
            manager->GetFieldValue("BUCKET", bucket, bar - 1);
            if (CString(manager->GetXLabel(bar)).Trim() != bucket.Trim())
                return false;
        }
        return true;
    }

    // A real click on the scroll bar below its slider: a page down.
    static void ClickBelowSlider(QScrollBar& scroll)
    {
        QStyleOptionSlider option;
        option.initFrom(&scroll);
        option.orientation = Qt::Vertical;
        option.minimum = scroll.minimum();
        option.maximum = scroll.maximum();
        option.sliderPosition = scroll.sliderPosition();
        option.sliderValue = scroll.value();
        option.pageStep = scroll.pageStep();
        option.singleStep = scroll.singleStep();
        option.subControls = QStyle::SC_All;
        QTest::mouseClick(&scroll, Qt::LeftButton, {},
                          scroll.style()
                              ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, &scroll)
                              .center());
    }

    // By clicks: the wait table of that title and its data viewer's Alternate Views pane, once
    // the pane's table box lists the report's two field lists and the SQL's order; the box
    // (null when the way failed).
    CComboBox* OpenWaitTableLists(const CString& title, CVantrelSQLChildWnd*& window, CVantrelPane*& pane)
    {
        InstallGraphDefinitions();
        RegisterGraphWindowClasses();
        window = OpenReport(FirstMember(), title, "VKDATA1", "WAIT TABLES");
        auto* viewer = window ? dynamic_cast<CVantrelDataViewerFrm*>(window->GetChildMainFrame()) : nullptr;
        pane = viewer ? ShowAltViewsPane(*viewer) : nullptr;
        auto* tables = pane ? dynamic_cast<CComboBox*>(pane->GetDlgItem(IDC_ALTVIEW_TABLE)) : nullptr;
        EXPECT_NE(tables, nullptr) << "the pane's table box";
        if (!tables || !PumpUntil([&] { return tables->GetCount() == 3; }, 15000))
            return nullptr;
        return tables;
    }
    // One keyboard step in the box to the field list of that text: the host runs a statement
    // holding selected, and the table then shows the column wanted and not the column gone.
    void PickFieldList(CComboBox& tables, CVantrelSQLChildWnd& window, const CString& list, const QString& selected,
                       const CString& wanted, const CString& gone)
    {
        const int target = tables.FindStringExact(-1, list.GetString());
        const int now = tables.GetCurSel();
        ASSERT_EQ(std::abs(now - target), 1) << now << " to " << target;
        const auto runs = [this, &selected]
        { return static_cast<int>(QString::fromStdString(Control("statements")).count(selected)); };
        const int before = runs();
        tables.GetWidget()->setFocus();
        QTest::keyClick(tables.GetWidget(), now < target ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_TRUE(PumpUntil([&] { return runs() > before; }, 30000)) << Logged().right(2000).toStdString();
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                auto* shown = dynamic_cast<CVirtualDataManager*>(window.GetDataView()->GetDataManager());
                return shown && !shown->IsRunning() && shown->FindColumn(wanted) >= 0 && shown->FindColumn(gone) < 0 &&
                       shown->GetRecordCount() > 0;
            },
            30000))
            << "the table shows the picked list's columns";
    }

    // "Waits by interval" at 50 bars a page, so that the collection's intervals take more
    // than a page, with its data table shown and the table's row 2 clicked, once that row is
    // the graph's one selected bar; null when the way failed.
    CVantrelGraphCacheView* OpenPagedWaitsTable(CVantrelSRGraphView*& view)
    {
        CVantrelPreferences::SetString("BarsPerPageVert", "50", FALSE);
        m_bPagedBars = true;
        view = OpenWaitGraph(FirstMember(), "Waits by interval");
        CVantrelGraphCacheView* table = view ? ShowDataTable(*view) : nullptr;
        if (!table || table->GetListCtrl().GetItemCount() <= 3)
            return nullptr;
        ListRowMouse::ClickRow(table->GetListCtrl(), 2);
        std::vector<int> bars;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                view->GetDataManager()->GetSelectedRows(bars);
                return bars == std::vector<int>{2};
            },
            10000))
            << "selected bars: " << bars.size();
        return bars == std::vector<int>{2} ? table : nullptr;
    }
    // The viewer resized as a user drags it to 800 x 600, once its report window has the new room.
    void ResizeForPanes(CMainFrame& viewer)
    {
        viewer.GetWidget()->resize(800, 600);
        EXPECT_TRUE(PumpUntil([&] { return m_window2->GetWidget()->height() > 250; }, 10000))
            << m_window2->GetWidget()->height();
    }
    void TearDown() override
    {
        if (m_bPagedBars)
            CVantrelPreferences::SetString("BarsPerPageVert", "288", FALSE);
        JobWaitReportUserPath::TearDown();
    }

    CVantrelGraphWnd* m_window2 = nullptr;
    bool m_bPagedBars = false;
};

// A click on the Waits heading of the graph's table sorts the report by the waits: the
// table's rows and the graph's bars in that order.
TEST_F(GraphTableUserPathTest, AHeadingClickInTheGraphsTableSortsTheTableAndTheGraph)
{
    CVantrelSRGraphView* view = OpenWaitBuckets();
    ASSERT_NE(view, nullptr);
    CVantrelGraphCacheView* table = ShowDataTable(*view);
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(std::is_sorted(Counts(*view).begin(), Counts(*view).end())) << "the buckets come in bucket order";
    const int column = view->GetDataManager()->FindColumn("WAITCOUNT");
    ASSERT_GE(column, 0);
    QHeaderView* header = Header(*table);
    ASSERT_NE(header, nullptr);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, HeadingPoint(*header, column));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const std::vector<long> counts = Counts(*view);
            return !view->IsSQLRunning() && counts.size() > 2 && std::is_sorted(counts.begin(), counts.end());
        },
        30000))
        << "the waits ascend\n"
        << Logged().right(2000).toStdString();
    CString first;
    view->GetDataManager()->GetFieldValue("WAITCOUNT", first, 0);
    EXPECT_EQ(CString(table->GetListCtrl().GetItemText(0, column)).Trim(), first.Trim()) << "the table's first row";
    EXPECT_TRUE(PumpUntil([&] { return BarsFollowRecords(*view, 5); }, 15000))
        << "the graph's bars follow the sorted rows: first bar " << view->GetDataManager()->GetXLabel(1).GetString();
}

// The legend's menu of a field sorts the graph on that field, the data table not shown:
// its Sort descending orders the graph's bars by the waits, the largest first.
TEST_F(GraphTableUserPathTest, TheLegendsSortDescendingOrdersTheGraphByItsField)
{
    CVantrelSRGraphView* view = OpenWaitBuckets();
    ASSERT_NE(view, nullptr);
    auto* legend = dynamic_cast<CVantrelLegendView*>(m_window2->GetLegendView(0));
    ASSERT_NE(legend, nullptr);
    legend->UpdateWindow();
    ASSERT_TRUE(PumpUntil([&] { return legend->m_yFlyover > legend->m_cyRow; }, 15000)) << "the legend lays out";

    // The flyover section's only field, Waits (WAITCOUNT), right-clicked.
    PopupItemStates states;
    ChooseFromPopupWhenShown(kLegendSortDescending, &states);
    RightClickThroughWindow(legend->GetWidget(), QPoint(40, legend->m_yFlyover + legend->m_cyRow / 2));
    ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 15000)) << "the legend's menu shows";
    ASSERT_TRUE(states.enabled.count(kLegendSortDescending)) << "the field's menu offers Sort descending";
    EXPECT_TRUE(states.enabled[kLegendSortDescending]);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const std::vector<long> counts = Counts(*view);
            return !view->IsSQLRunning() && counts.size() > 2 && std::is_sorted(counts.rbegin(), counts.rend());
        },
        30000))
        << "the waits descend\n"
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return BarsFollowRecords(*view, 5); }, 15000))
        << "the graph's bars follow the sorted rows";
}

// A right click on a heading of the graph's table shows the column menu alone: the graph's
// own menu does not follow once the column menu has closed.
TEST_F(GraphTableUserPathTest, AHeadingRightClickInTheGraphsTableShowsOnlyTheColumnMenu)
{
    CVantrelSRGraphView* view = OpenWaitBuckets();
    ASSERT_NE(view, nullptr);
    CVantrelGraphCacheView* table = ShowDataTable(*view);
    ASSERT_NE(table, nullptr);
    QHeaderView* header = Header(*table);
    ASSERT_NE(header, nullptr);

    // Every menu that shows is noted by what it offers and closed again.
    bool columnMenu = false, graphMenu = false;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout,
                     [&]
                     {
                         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!menu)
                             return;
                         columnMenu = columnMenu || MenuHolds(menu, ID_LIST_SORT_ASCENDING);
                         graphMenu = graphMenu || MenuHolds(menu, ID_GRAPH_DATA_TABLE);
                         menu->close();
                     });
    watcher.start();
    // The button as the window system gives it: the heading's click, then the context menu
    // request of the same click where the mouse is.
    const QPoint at = HeadingPoint(*header, 1);
    QCursor::setPos(header->viewport()->mapToGlobal(at));
    QTest::mouseClick(header->viewport(), Qt::RightButton, Qt::NoModifier, at);
    ASSERT_TRUE(PumpUntil([&] { return columnMenu; }, 15000)) << "the column menu shows";
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QApplication::sendEvent(header->viewport(), &request);
    QCoreApplication::processEvents();
    watcher.stop();
    EXPECT_FALSE(graphMenu) << "the graph's menu followed the column menu";
}

// The legend's Filter of a field opens the filter dialog on it; a filter added there and
// applied runs the graph's report again with only the rows it lets through.
TEST_F(GraphTableUserPathTest, AFilterAppliedFromTheLegendsDialogRunsTheGraphWithItsRowsOnly)
{
    CVantrelSRGraphView* view = OpenWaitBuckets();
    ASSERT_NE(view, nullptr);
    const std::vector<long> before = Counts(*view);
    ASSERT_TRUE(std::count(before.begin(), before.end(), 0L) > 0) << "some buckets had no waits";
    auto* legend = dynamic_cast<CVantrelLegendView*>(m_window2->GetLegendView(0));
    ASSERT_NE(legend, nullptr);
    CVantrelFilterDlg* dialog = OpenFilterDialog(*legend);
    ASSERT_NE(dialog, nullptr);
    CString field;
    dialog->GetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), field);
    EXPECT_EQ(field.Left(9), "WAITCOUNT") << field.GetString();

    // Waits > 0, added and applied.
    ChooseOperator(*dialog, CFilterCriteria::OpGreater);
    TypeValue(*dialog, "0");
    ClickControl(*dialog, IDC_FILTER_ADD);
    ASSERT_EQ(view->GetReportDefinition()->GetFilterCount(), 1);
    ClickControl(*dialog, IDC_FILTER_APPLY);
    const long busy = static_cast<long>(std::count_if(before.begin(), before.end(), [](long n) { return n > 0; }));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const std::vector<long> counts = Counts(*view);
            return !view->IsSQLRunning() && static_cast<long>(counts.size()) == busy &&
                   std::all_of(counts.begin(), counts.end(), [](long n) { return n > 0; });
        },
        30000))
        << "the graph holds " << Counts(*view).size() << " rows of " << busy << " with waits\n"
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return BarsFollowRecords(*view, 3); }, 15000)) << "the graph draws the rows it holds";
}

// A zoomed graph with its table, run again through a legend filter that lets fewer rows
// through: the new result shows unzoomed, and the table's range counts the new rows.
TEST_F(GraphTableUserPathTest, ARunWithFewerRowsDropsTheZoomAndTheTableRangeCountsTheNewRows)
{
    CVantrelSRGraphView* view = OpenWaitBuckets();
    ASSERT_NE(view, nullptr);
    CVantrelGraphCacheView* table = ShowDataTable(*view);
    ASSERT_NE(table, nullptr);
    auto* frame = dynamic_cast<CMainFrame*>(view->GetMainFrame());
    ASSERT_NE(frame, nullptr);
    const std::vector<long> before = Counts(*view);
    const long busy = static_cast<long>(std::count_if(before.begin(), before.end(), [](long n) { return n > 0; }));
    ASSERT_GT(static_cast<long>(before.size()), busy) << "some buckets had no waits";
    const CString allRows = " of " + IntToString(static_cast<int>(before.size()));
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(3).Right(allRows.GetLength()), allRows);

    // A drag over seven bars, above them, zooms.
    ASSERT_TRUE(PumpUntil([&] { return !view->IsBusy() && !view->IsConnectionBusy(); }, 30000));
    const auto top = [&](int bar)
    {
        auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
        const CPoint point = GraphBarPoint(*view, bar);
        return QPoint(point.x, display ? display->GetPlotRect().top + 2 : point.y);
    };
    const QPoint from = top(0), to = top(6);
    QWidget* widget = view->GetWidget();
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, QPoint((from.x() + to.x()) / 2, from.y()));
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    ASSERT_EQ(view->GetZoomCount(), 1u);
    // A click on a bar of the zoom names the zoom with the selection.
    ASSERT_TRUE(PumpUntil([&] { return !view->IsBusy() && !view->IsConnectionBusy(); }, 30000));
    const CPoint bar = GraphBarPoint(*view, 2);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(bar.x, bar.y));
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(0).Left(6), "Zoom: ")
        << frame->GetStatusBar().GetPaneText(0).GetString();

    auto* legend = dynamic_cast<CVantrelLegendView*>(m_window2->GetLegendView(0));
    ASSERT_NE(legend, nullptr);
    CVantrelFilterDlg* dialog = OpenFilterDialog(*legend);
    ASSERT_NE(dialog, nullptr);
    ChooseOperator(*dialog, CFilterCriteria::OpGreater);
    TypeValue(*dialog, "0");
    ClickControl(*dialog, IDC_FILTER_ADD);
    ClickControl(*dialog, IDC_FILTER_APPLY);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return !view->IsSQLRunning() && static_cast<long>(Counts(*view).size()) == busy &&
                   table->GetListCtrl().GetItemCount() == busy;
        },
        30000))
        << Logged().right(2000).toStdString();
    QApplication::processEvents();
    EXPECT_EQ(view->GetZoomCount(), 0u);
    // A click on a bar of the new result selects it with no zoom of the old one named.
    ASSERT_TRUE(PumpUntil([&] { return !view->IsBusy() && !view->IsConnectionBusy(); }, 30000));
    const CPoint first = GraphBarPoint(*view, 0);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(first.x, first.y));
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(0).Left(5), "Sel: ")
        << frame->GetStatusBar().GetPaneText(0).GetString();
    int shownFirst = -1, last = -1;
    EXPECT_TRUE(view->GetTableRange(shownFirst, last));
    EXPECT_LT(last, busy) << "the graph marks the table's rows among the new ones";
    // The graph's log lines carry its system and connection once: "System (n) - title - text".
    const QString prefix = view->GetDataManager()->m_strLogPrefix.Q();
    EXPECT_TRUE(Logged().contains(prefix + " - " + view->GetGraphTitle(100).Q() + " - Creating graph"));
    EXPECT_FALSE(Logged().contains(prefix + " -  - ")) << prefix.toStdString();
    const CString newRows = " of " + IntToString(static_cast<int>(busy));
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(3).Right(newRows.GetLength()), newRows)
        << frame->GetStatusBar().GetPaneText(3).GetString();
}

// The filter dialog from the legend, in simple and in advanced mode as its check box switches
// them: every control in sight lies inside the client area and over no other; simple mode
// ends just below the value row, advanced mode shows the list and its buttons too.
TEST_F(GraphTableUserPathTest, TheFilterDialogShowsItsControlsApartInSimpleAndAdvancedMode)
{
    CVantrelLegendView* legend = nullptr;
    CVantrelFilterDlg* dialog = OpenBucketsFilterDialog(legend);
    ASSERT_NE(dialog, nullptr);

    const std::vector<UINT> ids{IDC_FILTER_FIELD_LABEL, IDC_FILTER_FIELD,
                                IDC_FILTER_ADD,         IDC_FILTER_OPERATOR_LABEL,
                                IDC_FILTER_OPERATOR,    IDC_FILTER_OPERATOR_TEXT,
                                IDC_FILTER_APPLY,       IDC_FILTER_VALUE_LABEL,
                                IDC_FILTER_VALUE,       IDC_FILTER_MATCH_CASE,
                                IDC_FILTER_ADVANCED,    IDC_FILTER_EXAMPLE_LABEL,
                                IDC_FILTER_EXAMPLE,     IDC_FILTER_CONNECTOR_LABEL,
                                IDC_FILTER_AND,         IDC_FILTER_OR,
                                IDC_FILTER_LIST_LABEL,  IDC_FILTER_PARENTHESES,
                                IDC_FILTER_CLEAR_ALL,   IDC_FILTER_UPDATE,
                                IDC_FILTER_REMOVE,      IDC_FILTER_LIST};
    // The controls a mode must show (match case only for character fields).
    const std::set<UINT> simple{IDC_FILTER_FIELD_LABEL,    IDC_FILTER_FIELD,    IDC_FILTER_ADD,
                                IDC_FILTER_OPERATOR_LABEL, IDC_FILTER_OPERATOR, IDC_FILTER_APPLY,
                                IDC_FILTER_VALUE_LABEL,    IDC_FILTER_VALUE,    IDC_FILTER_ADVANCED};
    const auto check = [&](bool advanced)
    {
        SCOPED_TRACE(advanced ? "advanced mode" : "simple mode");
        ASSERT_TRUE(PumpUntil([&] { return (dialog->m_iAdvanced != 0) == advanced; }, 5000));
        QCoreApplication::processEvents();
        // The program's own move is no user's drag, which would show a picture over the controls.
        EXPECT_FALSE(dialog->IsSizing()) << "the mode's move reads as a drag of the window";
        CRect client;
        dialog->GetClientRect(&client);
        std::map<UINT, CRect> shown;
        for (const UINT id : ids)
        {
            CWnd* control = dialog->GetDlgItem(static_cast<int>(id));
            ASSERT_NE(control, nullptr) << id;
            const bool needed = advanced ? id != IDC_FILTER_MATCH_CASE : simple.count(id) > 0;
            if (!control->GetWidget()->isVisible())
            {
                EXPECT_FALSE(needed) << "control " << id << " is hidden";
                continue;
            }
            CRect rect;
            control->GetWindowRect(&rect);
            dialog->ScreenToClient(&rect);
            EXPECT_TRUE(rect.left >= client.left && rect.top >= client.top && rect.right <= client.right &&
                        rect.bottom <= client.bottom && rect.Width() > 0 && rect.Height() > 0)
                << "control " << id << " at " << rect.left << "," << rect.top << "-" << rect.right << "," << rect.bottom
                << " in a client of " << client.Width() << "x" << client.Height();
            for (const auto& [other, at] : shown)
            {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(rect, at)) << "controls " << id << " and " << other << " overlap";
            }
            shown[id] = rect;
        }
        CRect window;
        CRect example;
        dialog->GetWindowRect(&window);
        dialog->GetDlgItem(static_cast<int>(IDC_FILTER_EXAMPLE_LABEL))->GetWindowRect(&example);
        if (advanced)
            EXPECT_EQ(window.bottom, window.top + 4 * (example.top - window.top));
        else
            EXPECT_EQ(window.bottom, example.top + 5) << "simple mode ends just below the value row";
    };
    const bool startedAdvanced = dialog->m_iAdvanced != 0;
    check(startedAdvanced);
    ClickControl(*dialog, IDC_FILTER_ADVANCED);
    check(!startedAdvanced);
    ClickControl(*dialog, IDC_FILTER_ADVANCED);
    check(startedAdvanced);
}

// The wait graph with situations of the collection the demo analysed, opened by a double
// click: the intervals the analysis listed, and only they, carry their situation behind
// their bar, named from the maker's catalogue.
TEST_F(GraphTableUserPathTest, TheWaitGraphWithSituationsDrawsTheAnalysedIntervalsSituations)
{
    // The collection the demo planted situations into: its analysis lists intervals.
    CString table;
    int intervals = 0;
    for (const char* order : {"", " DESC"})
    {
        const CString candidate =
            First("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'VKDATA1' AND TABLE_NAME IN (SELECT "
                  "'QAZKMVKANL_DTL_' CONCAT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'VKDATA1') ORDER BY 1" +
                      CString(order),
                  "TABLE_NAME");
        if (candidate.IsEmpty() || intervals > 0)
            continue;
        table = candidate;
        intervals = std::stoi(First("SELECT COUNT(DISTINCT INTERVAL) AS N FROM VKDATA1/" + table, "N").ToStdString());
    }
    const CString member = table.Mid(CString("QAZKMVKANL_DTL_").GetLength());
    ASSERT_GT(intervals, 1);
    CVantrelSRGraphView* view = OpenWaitGraph(member, "Waits by interval with situations");
    ASSERT_NE(view, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    auto* display = dynamic_cast<CVantrelSRGraphDisplay*>(view->GetPrimaryDisplay());
    ASSERT_TRUE(manager && display);
    int marked = 0;
    for (int bar = 1; bar <= manager->GetPageBarCount(); ++bar)
    {
        const CString end = manager->GetFieldText(bar, "INTENDSTR");
        const bool listed = !manager->GetFieldText(bar, "SITID").Trim().IsEmpty();
        CSituationRecord record;
        EXPECT_EQ(display->FindSituation(end, record) != false, listed) << bar;
        if (!listed)
            continue;
        ++marked;
        if (record.m_strID != "VKX")
        {
            EXPECT_FALSE(record.m_strName.IsEmpty()) << record.m_strID.ToStdString();
        }
    }
    EXPECT_GT(marked, 0);
    if (manager->GetPageBarCount() == manager->GetRecordCount())
    {
        EXPECT_EQ(marked, intervals) << "every analysed interval is on the one page";
    }
}

// The wait buckets by interval, opened by a double click, plot the numbered columns whose
// first row names a wait, each under that name.
TEST_F(GraphTableUserPathTest, TheWaitBucketsByIntervalPlotTheColumnsNamedAsWaits)
{
    CVantrelSRGraphView* view = OpenWaitGraph(FirstMember(), "Wait buckets by interval");
    ASSERT_NE(view, nullptr);
    CVantrelQueryDefinition* report = view->GetReportDefinition();
    ASSERT_TRUE(report && report->m_pGraphDefinition);
    std::vector<std::string> names;
    for (const CGraphField& field : report->m_pGraphDefinition->m_vecY1Fields)
    {
        names.push_back(field.m_strName.ToStdString());
        EXPECT_GE(field.m_strDesc.Find("wait"), 0) << field.m_strDesc.ToStdString();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"F3", "F4", "F5", "F6", "F7", "F8"}));
}

// With the legend's filter dialog open, a click on another field of the legend moves the
// dialog to that field; the mouse over a field names it in the viewer's status bar.
TEST_F(GraphTableUserPathTest, TheLegendsOpenFilterDialogFollowsTheClickedFieldAndTheStatusBarNamesIt)
{
    CVantrelLegendView* legend = nullptr;
    CVantrelFilterDlg* dialog = OpenBucketsFilterDialog(legend);
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(legend->m_pGraphDef->m_vecXFields.empty());
    const CString xName = legend->m_pGraphDef->m_vecXFields[0].m_strName;

    // A press and release without a move: the drag ends at once and the click selects.
    COleDataSource::DragHook().Set([](const QMimeData&, DROPEFFECT, CWnd*) -> DROPEFFECT { return DROPEFFECT_NONE; });
    const QPoint onX(60, legend->m_yX + legend->m_cyRow / 2);
    QTest::mouseMove(legend->GetWidget(), onX);
    QTest::mouseClick(legend->GetWidget(), Qt::LeftButton, Qt::NoModifier, onX);
    COleDataSource::DragHook().Set(nullptr);
    EXPECT_EQ(legend->m_iCurX, 0);
    CString field;
    dialog->GetDlgItemText(static_cast<int>(IDC_FILTER_FIELD), field);
    EXPECT_EQ(field.Left(xName.GetLength()), xName) << field.GetString();

    auto* frame = dynamic_cast<CMainFrame*>(legend->GetMainFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(0).Left(xName.GetLength()), xName);
}

// The legend's filter dialog offers the graph's fields in the legend's order, then the fields
// the graph does not show, each entry standing for its own field definition; a field picked
// there by the keyboard is the column the added filter names.
TEST_F(GraphTableUserPathTest, TheLegendsFilterDialogOffersTheGraphsFieldsAndFiltersOnThePickedOne)
{
    CVantrelLegendView* legend = nullptr;
    CVantrelFilterDlg* dialog = OpenBucketsFilterDialog(legend);
    ASSERT_NE(dialog, nullptr);
    const CVantrelGraphDefinition& graph = *legend->m_pGraphDef;
    const CVantrelQueryDefinition& report = *legend->m_pQueryDef;
    std::vector<CString> expected;
    for (const std::vector<CGraphField>* fields :
         {&graph.m_vecXFields, &graph.m_vecY1Fields, &graph.m_vecY2Fields, &graph.m_vecFlyoverFields})
        for (const CGraphField& field : *fields)
            expected.push_back(field.m_strName);
    ASSERT_FALSE(graph.m_vecY1Fields.empty());
    for (unsigned int index : legend->m_arrAvailFieldDefs)
        expected.push_back(report.FieldDefAt(static_cast<int>(index))->m_strFieldName);
    ASSERT_EQ(dialog->m_wndField.GetCount(), static_cast<int>(expected.size()));
    for (int entry = 0; entry < static_cast<int>(expected.size()); ++entry)
    {
        CString text;
        dialog->m_wndField.GetLBText(entry, text);
        const CString& name = expected[static_cast<size_t>(entry)];
        EXPECT_EQ(text.Left(name.GetLength() + 1), name + " ") << entry;
        int index = -1;
        report.FindFieldDef(name, &index);
        EXPECT_GE(index, 0) << name.GetString();
        EXPECT_EQ(static_cast<int>(dialog->m_wndField.GetItemData(entry)), index) << name.GetString();
    }

    // The first primary field, stepped to by the keyboard, filtered on values above 0.
    const int primary = static_cast<int>(graph.m_vecXFields.size());
    QWidget* combo = DialogControl(*dialog, IDC_FILTER_FIELD);
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    const int from = dialog->m_wndField.GetCurSel();
    for (int step = 0; step < std::abs(from - primary); ++step)
        QTest::keyClick(combo, from > primary ? Qt::Key_Up : Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog->m_wndField.GetCurSel(), primary);
    ChooseOperator(*dialog, CFilterCriteria::OpGreater);
    TypeValue(*dialog, "0");
    ClickControl(*dialog, IDC_FILTER_ADD);
    ASSERT_EQ(report.GetFilterCount(), 1);
    CString filtered = report.GetFilters().front().m_strFieldName;
    filtered.Trim();
    EXPECT_EQ(filtered, graph.m_vecY1Fields.front().m_strName);
}

// The Alternate Views pane over a list report (opened from the collection's wait tables) shows
// no graph boxes and offers the report's own field lists and the SQL's order; a list picked by
// the keyboard runs the report on the host again with that select list, and the table follows.
TEST_F(GraphTableUserPathTest, TheAlternateViewsPaneRerunsAListReportWithThePickedFieldList)
{
    CVantrelSQLChildWnd* window = nullptr;
    CVantrelPane* pane = nullptr;
    CComboBox* tables = OpenWaitTableLists("Wait counts or times by interval", window, pane);
    ASSERT_NE(tables, nullptr);
    std::vector<CString> texts;
    for (int i = 0; i < tables->GetCount(); ++i)
    {
        CString text;
        tables->GetLBText(i, text);
        texts.push_back(text);
    }
    EXPECT_EQ(texts, (std::vector<CString>{"Wait counts only", "Wait times only", "All fields (SQL ordering)"}));
    for (UINT id : {IDC_ALTVIEW_GRAPH, IDC_ALTVIEW_GROUPING, IDC_ALTVIEW_GRAPH_LABEL})
        EXPECT_FALSE(pane->GetDlgItem(static_cast<int>(id))->IsWindowVisible()) << id;

    auto* manager = dynamic_cast<CVirtualDataManager*>(window->GetDataView()->GetDataManager());
    ASSERT_NE(manager, nullptr);
    // One keyboard step to the list the table does not show yet.
    const bool showsTimes = manager->FindColumn("WAITTIME") >= 0;
    const CString wanted = showsTimes ? "WAITCOUNT" : "WAITTIME";
    PickFieldList(*tables, *window, showsTimes ? "Wait counts only" : "Wait times only",
                  "AS " + wanted.Q() + " FROM QTEMP/QAPYVKSTS_", wanted, showsTimes ? "WAITTIME" : "WAITCOUNT");
}

// "Thread waits over time", a Gantt graph opened from the collection's thread reports: every
// thread's bar is cut into its fields' segments in the legend's colours, each bar carries its
// job's name, the time axis is titled as the time and the thread axis as the thread, and no
// time label ends in a dangling " -".
TEST_F(GraphTableUserPathTest, TheThreadWaitsGanttDrawsItsSegmentsInTheLegendsColoursWithJobNames)
{
    CVantrelSRGraphView* view = OpenWaitGraph(FirstMember(), "Thread waits over time", "THREAD REPORTS");
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    const QImage image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto* compound = dynamic_cast<SRGCompoundDisplay*>(view->GetCompoundDisplay());
    ASSERT_NE(compound, nullptr);
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_NE(display, nullptr);
    const CRect plot = display->GetPlotRect();

    // Every field's colour stands in the plot: the segments are not one colour.
    std::set<QRgb> shown;
    for (int x = plot.left + 1; x < plot.right - 1 && x < image.width(); ++x)
        for (int y = plot.top + 1; y < plot.bottom - 1 && y < image.height(); ++y)
            shown.insert(image.pixel(x, y));
    CVantrelGraphDefinition* graph = view->GetGraphDefinition();
    ASSERT_EQ(graph->m_vecY1Fields.size(), 4u);
    for (const CGraphField& field : graph->m_vecY1Fields)
    {
        const COLORREF colour = RGBFromText(field.m_strColor);
        EXPECT_TRUE(shown.count(qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour))))
            << field.m_strName.ToStdString() << " in " << field.m_strColor.ToStdString();
    }

    // The thread axis names each bar's job, left of the plot; the titles say which axis is which.
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    std::set<CString> jobs;
    for (long record = 0; record < manager->GetRecordCount(); ++record)
    {
        CString job;
        manager->GetFieldValue("TDEJOBNAME", job, record);
        jobs.insert(job.Trim());
    }
    SRGraphLabelBlock* rows = compound->GetYAxisA()->GetLabelBlock();
    ASSERT_NE(rows, nullptr);
    ASSERT_GE(rows->GetLabelCount(), 2);
    for (int a = 0; a < rows->GetLabelCount(); ++a)
    {
        SRGraphLabel* label = rows->GetLabel(a);
        EXPECT_TRUE(jobs.count(CString(label->GetAnnotation()).Trim())) << label->GetAnnotation().ToStdString();
        EXPECT_LT(label->GetTextRect().right, plot.left + 1) << label->GetAnnotation().ToStdString();
        // Beside its own bar's row, rows counted from the bottom.
        const double row = static_cast<double>(plot.Height()) / rows->GetLabelCount();
        EXPECT_NEAR(label->GetTextRect().CenterPoint().y, plot.bottom - (a + 0.5) * row, row / 2)
            << label->GetAnnotation().ToStdString();
    }
    ASSERT_NE(compound->GetYAxisA()->GetTitle(), nullptr);
    ASSERT_NE(compound->GetXAxisA()->GetTitle(), nullptr);
    EXPECT_EQ(compound->GetYAxisA()->GetTitle()->GetAnnotation(), "Thread");
    EXPECT_EQ(compound->GetXAxisA()->GetTitle()->GetAnnotation(), "Time");

    // The time labels end in their time.
    SRGraphLabelBlock* times = compound->GetXAxisA()->GetLabelBlock();
    ASSERT_NE(times, nullptr);
    ASSERT_GE(times->GetLabelCount(), 2);
    for (int a = 0; a < times->GetLabelCount(); ++a)
        EXPECT_NE(CString(times->GetLabel(a)->GetAnnotation()).TrimRight().Right(1), "-")
            << times->GetLabel(a)->GetAnnotation().ToStdString();
}

// On a job-wait graph, a row picked in the graph's table and the menu opened there hand the
// row's thread to the graph, as a click on its bar does, so the graph's job-wait commands act
// on that thread.
TEST_F(GraphTableUserPathTest, ARowOfAJobWaitGraphsTableGivesTheGraphItsThread)
{
    CVantrelSRGraphView* view = OpenWaitGraph(FirstMember(), "Thread waits over time", "THREAD REPORTS");
    auto* jobWait = dynamic_cast<CVantrelVKGraphView*>(view);
    ASSERT_NE(jobWait, nullptr);
    CVantrelGraphCacheView* table = ShowDataTable(*view);
    ASSERT_NE(table, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    const auto task = [manager](long record)
    {
        CString value;
        manager->GetFieldValue("TASKCOUNT", value, record);
        value.Remove(',');
        return value.Trim();
    };
    const auto current = [jobWait]
    {
        CString value = jobWait->m_strCurTaskCount;
        value.Remove(',');
        return value.Trim();
    };
    // A row whose thread the graph does not hold yet.
    int row = -1;
    for (long record = 1; record < manager->GetRecordCount() && row < 0; ++record)
        if (!task(record).IsEmpty() && task(record) != current())
            row = static_cast<int>(record);
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(table->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_EDIT_COPY, &states);
    ListRowMouse::RightClickRow(table->GetListCtrl(), row);
    ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 15000)) << "the graph's menu shows";
    EXPECT_EQ(current(), task(row));
    EXPECT_TRUE(jobWait->m_bPointSelected);
}

// The legend's menu offers the legend's own bookmarks (and no other component's); the one
// picked there opens its link through the frame.
TEST_F(GraphTableUserPathTest, TheLegendsMenuOffersTheLegendsBookmarksAndOpensThePickedOne)
{
    const CString folder = GetBookmarksFolder();
    ASSERT_TRUE(QDir().mkpath(folder.Q()));
    const CString link = "vantrel:///viewinfo1[type=CVantrelLegendView,view=buckets]";
    const struct
    {
        const char* name;
        const char* text;
    } files[] = {{"Graph Legend - Buckets at noon", link.GetString()},
                 {"Other view - Not the legend's", "vantrel:///viewinfo1[type=CVantrelListView]"}};
    const auto path = [&folder](const char* name)
    { return CVantrelPaths::JoinPath(folder, CString("Bookmark_") + name + ".txt").Q(); };
    // The files go again whatever the test's end, so later tests see the bookmarks they made.
    struct Removal
    {
        std::vector<QString> paths;
        ~Removal()
        {
            for (const QString& made : paths)
                QFile::remove(made);
            LoadBookmarks(TRUE);
        }
    } removal;
    for (const auto& file : files)
    {
        QFile out(path(file.name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        removal.paths.push_back(path(file.name));
        out.write(file.text);
    }
    CVantrelLegendView* legend =
        OpenWaitBuckets() ? dynamic_cast<CVantrelLegendView*>(m_window2->GetLegendView(0)) : nullptr;
    ASSERT_NE(legend, nullptr);
    std::vector<BookmarkEntry>* bookmarks = LoadBookmarks(TRUE);
    ASSERT_NE(bookmarks, nullptr);
    UINT command = 0;
    for (size_t i = 0; i < bookmarks->size(); ++i)
        if ((*bookmarks)[i].m_strName == "Graph Legend - Buckets at noon")
            command = ID_BOOKMARK_FIRST + static_cast<UINT>(i);
    ASSERT_NE(command, 0u);
    CString opened;
    BookmarkLinkOpener kept = GetBookmarkLinkOpener();
    SetBookmarkLinkOpener(
        [&opened](const CString& target, const CString&)
        {
            opened = target;
            return TRUE;
        });

    legend->UpdateWindow();
    ASSERT_TRUE(PumpUntil([&] { return legend->m_yFlyover > legend->m_cyRow; }, 15000));
    PopupItemStates states;
    ChooseFromPopupWhenShown(command, &states);
    RightClickThroughWindow(legend->GetWidget(), QPoint(40, legend->m_yFlyover + legend->m_cyRow / 2));
    const bool shown = PumpUntil([&] { return !states.enabled.empty(); }, 15000);
    PumpUntil([&] { return !opened.IsEmpty(); }, 5000);
    SetBookmarkLinkOpener(kept);
    ASSERT_TRUE(shown) << "the legend's menu shows";
    EXPECT_EQ(states.texts[command], "Buckets at noon");
    for (const auto& [id, text] : states.texts)
        EXPECT_EQ(QString::fromStdString(text).indexOf("Not the legend"), -1) << id;
    EXPECT_EQ(opened, link);
}

// With automatic scaling (the default) the value scale ends above the page's tallest bar:
// the bar stops short of the plot's top edge.
TEST_F(GraphTableUserPathTest, TheTallestBarOfAnAutomaticallyScaledGraphStaysUnderThePlotsTop)
{
    ASSERT_EQ(CVantrelPreferences::GetInt("AutoScaling", 1, HKEY_CURRENT_USER, CString()), 1);
    CVantrelSRGraphView* view = OpenWaitGraph(FirstMember(), "Waits by interval");
    ASSERT_NE(view, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    auto* display = dynamic_cast<CVantrelSRGraphDisplay*>(view->GetPrimaryDisplay());
    ASSERT_TRUE(manager && display);
    ASSERT_TRUE(view->GetReportDefinition()->m_pGraphDefinition->m_strY1ScaleMax.IsEmpty());
    double tallest = 0;
    for (int bar = 1; bar <= manager->GetPageBarCount(); ++bar)
        tallest = std::max(tallest, manager->GetY1Value(0, bar));
    ASSERT_GT(tallest, 0);
    EXPECT_GT(display->ValueScale().GetMax(), tallest);
    EXPECT_LT(display->ValueScale().GetMax(), tallest * 1.5);

    view->GetWidget()->update();
    const QImage image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const CRect plot = display->GetPlotRect();
    SRGraphStyle* style = view->GetGraph()->GetGroupStyle(0);
    ASSERT_NE(style, nullptr);
    const COLORREF fill = style->GetFillColor();
    const QRgb bar = qRgb(GetRValue(fill), GetGValue(fill), GetBValue(fill));
    // The highest row the series' colour reaches, inside the plot.
    int highest = plot.bottom;
    for (int y = plot.top; y < plot.bottom && highest == plot.bottom; ++y)
        for (int x = plot.left + 1; x < plot.right; ++x)
            if (image.pixel(x, y) == bar)
            {
                highest = y;
                break;
            }
    EXPECT_GT(highest, plot.top + 2) << "the tallest bar reaches the top edge";
    EXPECT_LT(highest, plot.top + plot.Height() / 3) << "the tallest bar stands near the top";
}

// What the legend passes on while it has the focus: the column-width command of the graph's
// table (37269, which only the table's own menus hold) sizes the table's columns as the
// table's own command does, and the progress message (32893) goes to the main window's
// status bar as a list's does.
TEST_F(GraphTableUserPathTest, TheLegendPassesTheColumnWidthsToTheGraphsTableAndItsProgressToTheMainWindow)
{
    CVantrelSRGraphView* view = OpenWaitBuckets();
    ASSERT_NE(view, nullptr);
    CVantrelGraphCacheView* table = ShowDataTable(*view);
    ASSERT_NE(table, nullptr);
    auto* legend = dynamic_cast<CVantrelLegendView*>(m_window2->GetLegendView(0));
    ASSERT_NE(legend, nullptr);
    QHeaderView* header = Header(*table);
    ASSERT_NE(header, nullptr);
    const int column = view->GetDataManager()->FindColumn("WAITCOUNT");
    ASSERT_GE(column, 0);
    QTest::mouseClick(legend->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(40, legend->m_cyRow / 2));
    ASSERT_TRUE(PumpUntil([&] { return legend->GetWidget()->hasFocus(); }, 10000)) << "the click focuses the legend";

    // The table's own command gives the widths the legend's passing on must give.
    header->resizeSection(column, 3);
    table->SendMessage(WM_COMMAND, ID_LIST_RESET_WIDTHS, 0);
    const int own = header->sectionSize(column);
    ASSERT_GT(own, 3);
    header->resizeSection(column, 3);
    legend->SendMessage(WM_COMMAND, ID_LIST_RESET_WIDTHS, 0);
    EXPECT_EQ(header->sectionSize(column), own);

    legend->SendMessage(32893, 0, 4321);
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            CProgressCtrl* bar = m_window->GetStatusProgress();
            int lower = 0;
            int upper = 0;
            if (bar)
                bar->GetRange(lower, upper);
            return upper == 4321;
        },
        10000))
        << "the main window's bar takes the legend's count";
}

// The graph follows its table: a clicked row becomes the graph's selected bar, and a click
// on the table's scroll bar below its slider starts the graph at the table's new first row.
TEST_F(GraphTableUserPathTest, TheGraphSelectsTheClickedTableRowAndStartsAtTheTablesFirstRow)
{
    CVantrelSRGraphView* view = nullptr;
    CVantrelGraphCacheView* table = OpenPagedWaitsTable(view);
    ASSERT_NE(table, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_GT(manager->GetGraphRecordCount(), manager->GetBarsPerPage())
        << "the graph needs more than one page of records";
    ListCtrlView* rows = ListRowMouse::Table(table->GetListCtrl());
    ASSERT_NE(rows, nullptr);
    const int before = table->GetFirstShownRow();
    ClickBelowSlider(*rows->verticalScrollBar());
    ASSERT_TRUE(PumpUntil([&] { return table->GetFirstShownRow() > before; }, 10000)) << "the table pages down";
    EXPECT_TRUE(PumpUntil([&] { return view->m_iPage == table->GetFirstShownRow() + 1; }, 10000))
        << "graph at " << view->m_iPage << ", table at " << table->GetFirstShownRow();
}

// Ctrl+F in the graph's table clears the table's selection for the find and hands the graph
// the table's first row and its selection, also when a jump to the top of the table's
// scroll bar (which the graph does not follow) has left the graph elsewhere.
TEST_F(GraphTableUserPathTest, CtrlFInTheGraphsTableBringsTheGraphToTheTablesFirstRowAndSelection)
{
    CVantrelSRGraphView* view = nullptr;
    CVantrelGraphCacheView* table = OpenPagedWaitsTable(view);
    ASSERT_NE(table, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_GT(manager->GetGraphRecordCount(), manager->GetBarsPerPage());
    ListCtrlView* rows = ListRowMouse::Table(table->GetListCtrl());
    ASSERT_NE(rows, nullptr);
    QScrollBar* scroll = rows->verticalScrollBar();
    ClickBelowSlider(*scroll);
    ASSERT_TRUE(PumpUntil([&] { return table->GetFirstShownRow() > 0 && view->m_iPage > 1; }, 10000))
        << "the graph follows the paged table";
    const int paged = view->m_iPage;
    // Home on the bar jumps to the top; the graph stays where it was.
    QTest::keyClick(scroll, Qt::Key_Home);
    ASSERT_TRUE(PumpUntil([&] { return table->GetFirstShownRow() == 0; }, 10000));
    QCoreApplication::processEvents();
    ASSERT_EQ(view->m_iPage, paged);

    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(PumpUntil([&] { return view->m_iPage == table->GetFirstShownRow() + 1; }, 10000))
        << "graph at " << view->m_iPage << ", table at " << table->GetFirstShownRow();
    std::vector<int> selected;
    table->GetSelectedTableRows(selected);
    EXPECT_TRUE(selected.empty()) << "the find starts without a selection";
    std::vector<int> bars;
    manager->GetSelectedRows(bars);
    EXPECT_TRUE(bars.empty()) << "selected bars: " << bars.size();
}

// A wait table whose statement has no place for a field list: the Alternate Views pane's pick
// runs it on the host again with the picked list selected from the report's own statement.
TEST_F(GraphTableUserPathTest, TheAlternateViewsPanesFieldListSelectsFromAStatementWithoutItsMarker)
{
    CVantrelSQLChildWnd* window = nullptr;
    CVantrelPane* pane = nullptr;
    CComboBox* tables = OpenWaitTableLists("Processor waits by interval and thread", window, pane);
    ASSERT_NE(tables, nullptr);
    auto* manager = dynamic_cast<CVirtualDataManager*>(window->GetDataView()->GetDataManager());
    ASSERT_NE(manager, nullptr);
    ASSERT_GE(manager->FindColumn("WAITTIME"), 0) << "the statement's own fields first";
    PickFieldList(*tables, *window, "Intervals and threads only",
                  "SELECT INTERVAL, TASKCOUNT FROM (SELECT INTERVAL, TASKCOUNT, QCOUNT01 AS WAITCOUNT", "TASKCOUNT",
                  "WAITTIME");
}

// The Alternate Views pane's "X, Y1, Y2, Flyovers, All others" on a graph, picked by keys:
// the host runs a statement that selects the graph's fields first, and the graph's table
// shows its rows with those columns leading.
TEST_F(GraphTableUserPathTest, TheAlternateViewsPanesGraphOrderingSelectsTheGraphsFieldsFirst)
{
    CVantrelSRGraphView* view = OpenWaitBuckets();
    ASSERT_NE(view, nullptr);
    CVantrelGraphCacheView* table = ShowDataTable(*view);
    ASSERT_NE(table, nullptr);
    const long records = view->GetDataManager()->GetRecordCount();
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(m_window2->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    CVantrelPane* pane = ShowAltViewsPane(*viewer);
    ASSERT_NE(pane, nullptr);
    auto* tables = dynamic_cast<CComboBox*>(pane->GetDlgItem(IDC_ALTVIEW_TABLE));
    ASSERT_NE(tables, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return tables->FindStringExact(-1, "X, Y1, Y2, Flyovers, All others") >= 0; }, 15000));
    const int target = tables->FindStringExact(-1, "X, Y1, Y2, Flyovers, All others");
    CVantrelGraphDefinition* graph = view->GetGraphDefinition();
    ASSERT_NE(graph, nullptr);
    ASSERT_FALSE(graph->m_vecXFields.empty());
    ASSERT_FALSE(graph->m_vecY1Fields.empty());
    std::vector<CString> leading{graph->m_vecXFields.front().m_strName};
    for (const CGraphField& field : graph->m_vecY1Fields)
        if (field.m_strName != leading.front())
            leading.push_back(field.m_strName);
    CString selected = "SELECT ";
    for (size_t i = 0; i < leading.size(); ++i)
        selected += (i ? ", " : "") + leading[i];

    const auto runs = [&] { return QString::fromStdString(Control("statements")).count(selected.Q()); };
    const int before = static_cast<int>(runs());
    const int now = tables->GetCurSel();
    tables->GetWidget()->setFocus();
    for (int step = 0; step < std::abs(target - now); ++step)
        QTest::keyClick(tables->GetWidget(), now < target ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_TRUE(PumpUntil([&] { return runs() > before; }, 30000)) << selected.GetString() << "\n"
                                                                   << Logged().right(2000).toStdString();
    CListCtrl& rows = table->GetListCtrl();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            if (view->IsSQLRunning() || rows.GetItemCount() != records ||
                rows.GetHeaderCtrl()->GetItemCount() < static_cast<int>(leading.size()))
                return false;
            for (size_t i = 0; i < leading.size(); ++i)
                if (view->GetDataManager()->FindColumn(leading[i]) != static_cast<int>(i))
                    return false;
            return true;
        },
        30000))
        << "rows " << rows.GetItemCount() << " of " << records << "\n"
        << Logged().right(2000).toStdString();
    EXPECT_FALSE(Logged().contains("SQL0104")) << Logged().right(2000).toStdString();
    EXPECT_FALSE(Logged().contains("SELECT  FROM"));
}

namespace
{
// The box's entry of that field chosen by keys, as a user steps through the box.
void PickFieldByKeys(CAppPropertyPage& page, int id, const CString& field)
{
    auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(id));
    ASSERT_NE(box, nullptr) << id;
    const int entry = FindGraphFieldChoice(*box, field);
    ASSERT_GE(entry, 0) << field.ToStdString();
    QWidget* widget = box->GetWidget();
    widget->setFocus();
    for (int guard = 0; guard < 500 && box->GetCurSel() != entry; ++guard)
        QTest::keyClick(widget, box->GetCurSel() < entry ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(box->GetCurSel(), entry);
}

void ClickPageButton(CWnd& page, int id)
{
    CWnd* button = page.GetDlgItem(id);
    ASSERT_TRUE(button && button->IsWindowVisible()) << id;
    QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
}

CString MessageBarText(CAppPropertyPage& page)
{
    CString text;
    if (CWnd* bar = page.GetMessageBar())
        bar->GetWindowText(text);
    return text;
}
} // namespace

// View → New graph... over a wait table: OK without a primary field says so on the sheet,
// which stays; with the interval on X and the waits as bars the new graph draws the table's
// rows, its bars in their colour over the plot.
TEST_F(GraphTableUserPathTest, ANewGraphOverATableAsksForAPrimaryFieldOnItsSheetThenDrawsTheChosenFields)
{
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    CVantrelSQLChildWnd* window =
        OpenReport(FirstMember(), "Wait counts or times by interval", "VKDATA1", "WAIT TABLES");
    ASSERT_NE(window, nullptr);
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(window->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    auto* table = dynamic_cast<CVirtualDataManager*>(window->GetDataView()->GetDataManager());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !window->GetDataView()->IsListBusy() && table->GetRecordCount() > 2; }, 30000));
    const CString measure = table->FindColumn("WAITTIME") >= 0 ? "WAITTIME" : "WAITCOUNT";
    const long records = table->GetRecordCount();

    CString refused;
    bool stayed = false;
    bool done = false;
    OnNextModal<CGraphDefSheet>([](CGraphDefSheet& sheet) { return sheet.m_pageGen.m_bInitDone != FALSE; },
                                [&](CGraphDefSheet& sheet)
                                {
                                    const auto steps = [&]
                                    {
                                        sheet.SetActivePageIndex(CGraphDefSheet::kXAxisPage);
                                        ASSERT_TRUE(PumpUntil([&] { return sheet.m_pageX.m_bInitDone != FALSE; }));
                                        PickFieldByKeys(sheet.m_pageX, IDC_GRAPHDEF_X_FIELD1, "INTERVAL");
                                        ClickPageButton(*sheet.GetActivePage(), IDOK);
                                        PumpUntil([&] { return !MessageBarText(sheet.m_pageY1).IsEmpty(); }, 5000);
                                        refused = MessageBarText(sheet.m_pageY1);
                                        stayed = sheet.GetSafeHwnd() && sheet.IsWindowVisible() &&
                                                 sheet.GetActivePage() == &sheet.m_pageY1;
                                        ASSERT_TRUE(stayed);
                                        PickFieldByKeys(sheet.m_pageY1, IDC_GRAPHDEF_FIELD_CHOICE, measure);
                                        ClickPageButton(sheet.m_pageY1, IDC_GRAPHDEF_ADD);
                                        ClickPageButton(*sheet.GetActivePage(), IDOK);
                                    };
                                    steps();
                                    done = true;
                                    if (sheet.GetSafeHwnd() && sheet.IsWindowVisible())
                                        sheet.EndDialog(IDCANCEL);
                                });
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", ID_DATAVIEW_CREATE_GRAPH));
    ASSERT_TRUE(PumpUntil([&] { return done; }, 30000));
    EXPECT_EQ(refused, "Add at least one primary Y-axis field to the field list before continuing.");
    EXPECT_TRUE(stayed) << "the sheet stays on its primary page";

    CVantrelSRGraphView* view = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            view = nullptr;
            std::vector<CVantrelMDIChildWndEx*> children;
            viewer->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* graph = dynamic_cast<CVantrelGraphWnd*>(child))
                    view = dynamic_cast<CVantrelSRGraphView*>(graph->GetGraphView(0));
            return view && view->m_bResultReady && !view->IsSQLRunning() && view->GetDataManager() &&
                   view->GetDataManager()->GetRecordCount() == records;
        },
        60000))
        << Logged().right(3000).toStdString();
    QApplication::processEvents();
    EXPECT_TRUE(view->m_strStateText.IsEmpty()) << view->m_strStateText.ToStdString();
    auto* display = dynamic_cast<SRGDisplayBase*>(view->GetPrimaryDisplay());
    ASSERT_NE(display, nullptr);
    const CRect plot = display->GetPlotRect();
    ASSERT_GT(plot.Width(), 50);
    const QImage image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The bars stand in their field's colour over the plot.
    CVantrelGraphDefinition* graph = view->GetGraphDefinition();
    ASSERT_EQ(graph->m_vecY1Fields.size(), 1u);
    EXPECT_EQ(graph->m_vecY1Fields[0].m_strName, measure);
    const COLORREF colour = RGBFromText(graph->m_vecY1Fields[0].m_strColor);
    EXPECT_NE(colour, 0u) << "a fill the graph draws";
    const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    int columns = 0;
    for (int x = plot.left + 1; x < plot.right - 1 && x < image.width(); ++x)
        for (int y = plot.top + 1; y < plot.bottom - 1 && y < image.height(); ++y)
            if (image.pixel(x, y) == wanted)
            {
                ++columns;
                break;
            }
    EXPECT_GT(columns, plot.Width() / 4) << "bar columns " << columns << " of " << plot.Width();
}

// The graph's Waits command, chosen from its menu by a real right click, draws the counts of
// every wait bucket: the statement sent selects each bucket's column and the graph shows one
// series per column; chosen again it goes back to the catalogue's two series.
TEST_F(GraphTableUserPathTest, TheWaitsCommandDrawsEveryWaitBucketAndGoesBackToTheCataloguesSeries)
{
    CVantrelSRGraphView* view = OpenWaitGraph(FirstMember(), "Wait counts by interval");
    ASSERT_NE(view, nullptr);
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    CVantrelGraphDefinition* graph = view->GetGraphDefinition();
    ASSERT_TRUE(manager && graph);
    const auto names = [graph]
    {
        CString list;
        for (const CGraphField& field : graph->m_vecY1Fields)
            list += (list.IsEmpty() ? "" : ", ") + field.m_strName;
        return list;
    };
    const auto sentWith = [this](const CString& fields)
    {
        const QString sent = QString::fromStdString(Control("statements"));
        return sent.count("SELECT INTERVAL, " + fields.Q() + ", INTENDSTR FROM (SELECT I.INTERVAL");
    };
    ASSERT_EQ(names(), "COUNT01, COUNT02");
    const int firstRuns = sentWith(names());
    EXPECT_GE(firstRuns, 1);
    EXPECT_EQ(view->GetGraph()->GetGroupCount(), 2);

    const auto chooseWaits = [view, manager](bool shown)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(ID_GRAPH_WAITS, &states);
        QWidget* widget = view->GetWidget();
        RightClickThroughWindow(widget, widget->rect().center());
        EXPECT_TRUE(PumpUntil([&] { return states.enabled.count(ID_GRAPH_WAITS) > 0; }, 60000));
        EXPECT_TRUE(states.enabled[ID_GRAPH_WAITS]) << "a count axis offers the waits";
        EXPECT_TRUE(PumpUntil(
            [&] { return (view->m_bWaitsToggle != FALSE) == shown && !manager->IsRunning() && view->m_bResultReady; },
            30000));
        return states.checked[ID_GRAPH_WAITS];
    };
    EXPECT_FALSE(chooseWaits(true));
    EXPECT_TRUE(view->m_bWaitsToggle);
    EXPECT_EQ(view->GetReportDefinition()->m_iWaitsGraphValue, 1);
    // Every bucket that has a name and is not reserved, from the release's bucket list.
    const size_t series = graph->m_vecY1Fields.size();
    EXPECT_GT(series, 10u) << names().ToStdString();
    for (const CGraphField& field : graph->m_vecY1Fields)
    {
        EXPECT_EQ(field.m_strName.Left(5), "COUNT");
        EXPECT_LT(CString(field.m_strDesc).MakeUpper().Find("RESERVED"), 0) << field.m_strName.ToStdString();
        EXPECT_GE(manager->FindColumn(field.m_strName), 0) << field.m_strName.ToStdString();
    }
    EXPECT_GE(sentWith(names()), 1) << names().ToStdString();
    // The chart holds a series for each bucket with a count on the page.
    int counted = 0;
    for (const CGraphField& field : graph->m_vecY1Fields)
    {
        bool any = false;
        for (int bar = 1; bar <= manager->GetPageBarCount() && !any; ++bar)
            any = TextToDouble(manager->GetFieldText(bar, field.m_strName)) != 0;
        counted += any;
    }
    EXPECT_GT(counted, 2);
    EXPECT_EQ(view->GetGraph()->GetGroupCount(), counted);

    EXPECT_TRUE(chooseWaits(false)) << "the waits are checked while shown";
    EXPECT_FALSE(view->m_bWaitsToggle);
    EXPECT_EQ(names(), "COUNT01, COUNT02");
    EXPECT_GT(sentWith(names()), firstRuns);
    EXPECT_EQ(manager->FindColumn("COUNT05"), -1);
    EXPECT_EQ(view->GetGraph()->GetGroupCount(), 2);
}

// The find pane over the graph's table, by real typing: F3 in the table shows the data
// viewer's find pane, a value of a row further down typed into its box with Enter
// brings that row to the top of the table and the graph to it; Last steps to the last hit.
TEST_F(GraphTableUserPathTest, AFindHitInTheGraphsTableMovesTheGraphToIt)
{
    InstallSearch();
    CVantrelSRGraphView* view = nullptr;
    CVantrelGraphCacheView* table = OpenPagedWaitsTable(view);
    ASSERT_NE(table, nullptr);
    auto* viewer = dynamic_cast<CMainFrame*>(m_window2->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    auto* pane = dynamic_cast<CVantrelFindPane*>(viewer->m_findPane.Get());
    // The find pane takes its room from the report when it shows: the viewer at a size where the
    // table keeps its rows below the graph.
    ResizeForPanes(*viewer);
    ASSERT_NE(pane, nullptr) << "the data viewer made its find pane";
    CListCtrl& rows = table->GetListCtrl();
    const int count = rows.GetItemCount();
    CVantrelGraphNewDataManager* manager = view->GetDataManager();
    ASSERT_GT(count, manager->GetBarsPerPage() + 2);

    // A first-column value that only a row past the first page holds.
    int wanted = -1;
    CString value;
    for (int row = count - 2; row > manager->GetBarsPerPage() && wanted < 0; --row)
    {
        value = rows.GetItemText(row, 0);
        int same = 0;
        for (int other = 0; other < count; ++other)
            for (int column = 0; column < rows.GetHeaderCtrl()->GetItemCount(); ++column)
                same += rows.GetItemText(other, column).Find(value) >= 0 ? 1 : 0;
        if (!value.IsEmpty() && same == 1)
            wanted = row;
    }
    ASSERT_GE(wanted, 0) << "a value that one cell holds";

    // A click into the table, then F3: the frame shows its find pane for the table.
    ListRowMouse::ClickRow(rows, 0);
    QTest::keyClick(ListRowMouse::Table(rows), Qt::Key_F3);
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneVisible() != FALSE && pane->IsInitComplete(); }, 10000))
        << "F3 shows the pane";

    auto* combo = qobject_cast<QComboBox*>(pane->GetComboBox(1298)->GetWidget());
    ASSERT_NE(combo, nullptr);
    QLineEdit* edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, value.Q());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(PumpUntil([&] { return table->GetFirstShownRow() == wanted; }, 10000))
        << "table at " << table->GetFirstShownRow() << ", hit in row " << wanted;
    EXPECT_TRUE(PumpUntil([&] { return view->m_iPage == wanted + 1; }, 10000))
        << "graph at " << view->m_iPage << ", hit in row " << wanted;
    EXPECT_EQ(pane->m_strStatus, "1/1");

    // A text every row of the first column holds steps to the last hit with Last.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    const CString common = rows.GetItemText(0, 0).Left(1);
    QTest::keyClicks(edit, common.Q());
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus.Find("1/") == 0; }, 10000)) << pane->m_strStatus.GetString();
    QWidget* last = pane->GetDlgItem(2407)->GetWidget();
    QTest::mouseClick(last, Qt::LeftButton, Qt::NoModifier, last->rect().center());
    const CString total = pane->m_strStatus.Mid(pane->m_strStatus.Find('/') + 1);
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == total + "/" + total; }, 10000))
        << pane->m_strStatus.GetString();
    EXPECT_TRUE(PumpUntil([&] { return view->m_iPage == table->GetFirstShownRow() + 1; }, 10000))
        << "graph at " << view->m_iPage << ", table at " << table->GetFirstShownRow();
    RegisterDockingPaneClass("CVantrelFindPane", nullptr);
    SetFindPaneSource(nullptr);
}

// "Column N only" by clicks: a click on a cell of the table's second column names that
// column in the option's caption; with the option ticked a find counts only that column's
// cells, and unticked every column's again.
TEST_F(GraphTableUserPathTest, TheColumnOnlyOptionFindsOnlyInTheLastClickedColumn)
{
    InstallSearch();
    CVantrelSRGraphView* view = nullptr;
    CVantrelGraphCacheView* table = OpenPagedWaitsTable(view);
    ASSERT_NE(table, nullptr);
    auto* viewer = dynamic_cast<CMainFrame*>(m_window2->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    auto* pane = dynamic_cast<CVantrelFindPane*>(viewer->m_findPane.Get());
    // The find pane takes its room from the report when it shows: the viewer at a size where the
    // table keeps its rows below the graph.
    ResizeForPanes(*viewer);
    ASSERT_NE(pane, nullptr);
    CListCtrl& rows = table->GetListCtrl();
    const int columns = rows.GetHeaderCtrl()->GetItemCount();
    ASSERT_GE(columns, 2);
    constexpr int kColumn = 1;

    // A digit that the second column holds in fewer cells than the whole table.
    auto cellsHolding = [&](const CString& text, int onlyColumn)
    {
        int count = 0;
        for (int row = 0; row < rows.GetItemCount(); ++row)
            for (int column = 0; column < columns; ++column)
                if ((onlyColumn < 0 || column == onlyColumn) && rows.GetItemText(row, column).Find(text) >= 0)
                    ++count;
        return count;
    };
    CString digit;
    for (char c = '1'; c <= '9' && digit.IsEmpty(); ++c)
    {
        const CString text(c);
        const int inColumn = cellsHolding(text, kColumn);
        if (inColumn > 0 && inColumn < cellsHolding(text, -1))
            digit = text;
    }
    ASSERT_FALSE(digit.IsEmpty()) << "a digit found outside the second column too";

    ListRowMouse::ClickRow(rows, 0);
    QTest::keyClick(ListRowMouse::Table(rows), Qt::Key_F3);
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneVisible() != FALSE && pane->IsInitComplete(); }, 10000));
    ListCtrlView* cells = ListRowMouse::Table(rows);
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, Qt::NoModifier,
                      cells->visualRect(cells->model()->index(0, kColumn)).center());
    QWidget* option = pane->GetDlgItem(7312)->GetWidget();
    ASSERT_TRUE(PumpUntil([&] { return pane->m_iSelectedColumn == kColumn; }, 10000));
    CString heading = rows.GetColumnHeading(kColumn);
    EXPECT_TRUE(option->isVisible());
    EXPECT_EQ(CString(option->property("text").toString()).Find("Column 2 only ("), 0)
        << option->property("text").toString().toStdString() << " / heading " << heading.GetString();

    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
    auto* combo = qobject_cast<QComboBox*>(pane->GetComboBox(1298)->GetWidget());
    QLineEdit* edit = combo->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, digit.Q());
    QTest::keyClick(edit, Qt::Key_Return);
    const CString columnOnly = CString::Formatted("1/%d", cellsHolding(digit, kColumn));
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == columnOnly; }, 10000))
        << pane->m_strStatus.GetString() << " for " << columnOnly.GetString() << "; "
        << pane->m_strLastError.GetString();
    for (const auto& hit : table->GetFindHits())
        EXPECT_EQ(hit.m_nColumn, kColumn);

    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    const CString everyColumn = CString::Formatted("1/%d", cellsHolding(digit, -1));
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == everyColumn; }, 10000))
        << pane->m_strStatus.GetString() << " for " << everyColumn.GetString();
    RegisterDockingPaneClass("CVantrelFindPane", nullptr);
    SetFindPaneSource(nullptr);
}

// The data viewer's View > "Data pane" by clicks: the pane shows the active graph window's
// report title, its connection's status and its collection's times; shown again for the
// same window it builds nothing new.
TEST_F(GraphTableUserPathTest, TheDataPaneShowsTheActiveGraphWindowsReport)
{
    InstallSearch();
    CVantrelSRGraphView* view = nullptr;
    CVantrelGraphCacheView* table = OpenPagedWaitsTable(view);
    ASSERT_NE(table, nullptr);
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(m_window2->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    auto* pane = dynamic_cast<CVantrelDATAPane*>(viewer->GetDataPane());
    ASSERT_NE(pane, nullptr) << "the data viewer made its data pane";
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", 37640));
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneShown() && pane->m_nRefreshes == 1; }, 10000)) << pane->m_nRefreshes;
    CString shown;
    pane->GetDlgItem(4058)->GetWindowText(shown);
    const QStringList lines = shown.Q().split("\r\n");
    CVantrelQueryDefinition* definition = view->GetQueryDefinition();
    ASSERT_NE(definition, nullptr);
    const QString title = definition->m_ReportRecord.m_strTitle.Q();
    ASSERT_FALSE(title.isEmpty());
    ASSERT_GE(lines.size(), 5) << shown.GetString();
    EXPECT_EQ(lines[0], "Title:            " + title);
    EXPECT_TRUE(lines[1].startsWith("Connected to:     " + definition->GetSystemName().Q() + " ("))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("VK-" + definition->GetLibraryName().Q() + "/" + definition->GetCollectionName().Q()))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], "Status:           " + view->GetDataManager()->GetConnectionStatusText().Q());
    ASSERT_FALSE(definition->m_strCollectionStart.IsEmpty());
    EXPECT_EQ(lines[3], "Start:            " + definition->m_strCollectionStart.Q());
    EXPECT_EQ(lines[4], "End:              " + definition->m_strCollectionEnd.Q());

    // A narrower pane keeps its text box at three quarters of its width.
    QWidget* paneWidget = pane->GetWidget();
    QWidget* box = pane->GetDlgItem(4058)->GetWidget();
    const QRect before = box->geometry();
    paneWidget->resize(paneWidget->width() - 40, paneWidget->height());
    ASSERT_TRUE(PumpUntil([&] { return box->geometry().right() + 1 == paneWidget->width() * 3 / 4; }, 10000))
        << box->geometry().right() << " in " << paneWidget->width();
    EXPECT_EQ(box->geometry().left(), before.left());
    EXPECT_EQ(box->geometry().top(), before.top());
    EXPECT_EQ(box->geometry().bottom(), before.bottom());

    // Copy: the header lines with the facts of the "Connected to" line, then the shown text.
    QGuiApplication::clipboard()->clear();
    QWidget* copy = pane->GetDlgItem(2546)->GetWidget();
    QTest::mouseClick(copy, Qt::LeftButton, Qt::NoModifier, copy->rect().center());
    ASSERT_TRUE(PumpUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }, 10000));
    const QStringList copied = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_GE(copied.size(), 4);
    EXPECT_TRUE(copied[0].startsWith("System - VRM: " + definition->GetSystemName().Q() + " (")) << copied[0].toStdString();
    EXPECT_EQ(copied[1], "Collected on - VRM: " + definition->m_ReportRecord.m_strReportCreatedOnVRM.Q() + " (" +
                             definition->GetReportVRM().Q() + ")");
    EXPECT_EQ(copied[2], "Component ID Lib/Col: VK-" + definition->GetLibraryName().Q() + "/" +
                             definition->GetCollectionName().Q());
    EXPECT_EQ(copied.mid(3).join("\r\n"), "Title and Collection start/end times: \r\n" + shown.Q());

    // Hidden and shown again over the same window: the text stays as it was built.
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", 37640));
    ASSERT_TRUE(PumpUntil([&] { return !pane->IsPaneShown(); }, 10000));
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", 37640));
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneShown() != FALSE; }, 10000));
    EXPECT_EQ(pane->m_nRefreshes, 1);
    RegisterDockingPaneClass("CVantrelDATAPane", nullptr);
    RegisterDockingPaneClass("CVantrelFindPane", nullptr);
    SetFindPaneSource(nullptr);
}

// The data pane shown, it follows the window the user brings to the front by its tab: each
// graph window's catalogue title in turn.
TEST_F(GraphTableUserPathTest, TheDataPaneFollowsTheWindowChosenByItsTab)
{
    InstallSearch();
    CVantrelSRGraphView* first = OpenWaitGraph(FirstMember(), "Waits by interval");
    ASSERT_NE(first, nullptr);
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(first->GetMainFrame());
    ASSERT_NE(viewer, nullptr);
    auto* pane = dynamic_cast<CVantrelDATAPane*>(viewer->GetDataPane());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", 37640));
    const auto titleLine = [](CVantrelSRGraphView* view)
    { return "Title:            " + view->GetQueryDefinition()->m_ReportRecord.m_strTitle.Q(); };
    const auto firstLine = [pane]
    {
        CString shown;
        pane->GetDlgItem(4058)->GetWindowText(shown);
        return shown.Q().split("\r\n").front();
    };
    ASSERT_TRUE(PumpUntil([&] { return firstLine() == titleLine(first); }, 10000)) << firstLine().toStdString();

    // A second graph from the same list of wait reports, in the same data viewer.
    CVantrelPreferences::SetInt("JobUseExistingDataViewer", 1, TRUE);
    struct Restore
    {
        ~Restore() { CVantrelPreferences::SetInt("JobUseExistingDataViewer", 0, TRUE); }
    } restore;
    int row = -1;
    const auto& shown = m_list->GetFolderArray();
    for (size_t i = 0; i < shown.size(); ++i)
        if (auto* report = CFolder::IsValidFolder(shown[i]) ? dynamic_cast<CFolderVantrelReport*>(shown[i]) : nullptr;
            report && report->GetEntry().m_strTitle == "Wait buckets")
            row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    QTest::mouseDClick(ListRowMouse::Table(m_list->GetListCtrl())->viewport(), Qt::LeftButton, Qt::NoModifier,
                       ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
    CVantrelSRGraphView* second = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            viewer->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child); window && window->GetGraphView(0) != first)
                    second = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0));
            return second && second->m_bResultReady && !second->IsSQLRunning();
        },
        60000));
    ASSERT_NE(titleLine(second), titleLine(first));

    const auto clickTabOf = [viewer](CWnd* window)
    {
        CMDIClientAreaWnd& area = viewer->GetClientArea();
        std::vector<CMFCTabCtrl*> controls;
        if (area.IsMDITabbedGroup())
            controls.assign(area.GetMDITabGroups().begin(), area.GetMDITabGroups().end());
        else if (area.AreMDITabs())
            controls.push_back(&area.GetMDITabs());
        for (CMFCTabCtrl* tabs : controls)
            for (int tab = 0; tab < tabs->GetTabsNum(); ++tab)
                if (tabs->GetTabWnd(tab) == window)
                {
                    CRect rect;
                    // A tab scrolled out of the strip has an empty rectangle: no click reaches it.
                    if (!tabs->GetTabRect(tab, rect) || rect.IsRectEmpty())
                        return false;
                    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                      QPoint(rect.CenterPoint().x, rect.CenterPoint().y));
                    return true;
                }
        return false;
    };
    // Opened while its statement ran, the second window is told on its next activation.
    ASSERT_TRUE(clickTabOf(first->GetParentFrame())) << "the first graph window has a tab";
    ASSERT_TRUE(clickTabOf(second->GetParentFrame()));
    EXPECT_TRUE(PumpUntil([&] { return firstLine() == titleLine(second); }, 10000)) << firstLine().toStdString();
    ASSERT_TRUE(clickTabOf(first->GetParentFrame()));
    EXPECT_TRUE(PumpUntil([&] { return firstLine() == titleLine(first); }, 10000)) << firstLine().toStdString();

    // A table beside the two graphs, in the same data viewer, from the member's wait tables.
    std::vector<QString> path{TreeWidget()->topLevelItem(0)->text(0), "Libraries"};
    for (const CString& name : {CString("VKDATA1"), FirstMember(), CString("WAIT TABLES")})
    {
        const QString child = ChildNamed(path, name);
        ASSERT_FALSE(child.isEmpty()) << name.ToStdString();
        path.push_back(child);
    }
    Open(path, false);
    const CString tableTitle = "Wait counts or times by interval";
    row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            row = -1;
            if (m_list->IsListBusy())
                return false;
            const auto& rows = m_list->GetFolderArray();
            for (size_t i = 0; i < rows.size(); ++i)
                if (auto* report =
                        CFolder::IsValidFolder(rows[i]) ? dynamic_cast<CFolderVantrelReport*>(rows[i]) : nullptr;
                    report && report->GetEntry().m_strTitle == tableTitle)
                    row = static_cast<int>(i);
            return row >= 0;
        },
        30000));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    QTest::mouseDClick(ListRowMouse::Table(m_list->GetListCtrl())->viewport(), Qt::LeftButton, Qt::NoModifier,
                       ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
    CVantrelSQLChildWnd* table = nullptr;
    CVirtualList* tableList = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            std::vector<CVantrelMDIChildWndEx*> children;
            viewer->GetChildWnds(&children);
            for (CVantrelMDIChildWndEx* child : children)
                if (auto* window = dynamic_cast<CVantrelSQLChildWnd*>(child))
                    table = window, tableList = dynamic_cast<CVirtualList*>(window->GetDataView());
            return tableList && tableList->GetOwnerManager() && !tableList->GetOwnerManager()->IsRunning();
        },
        60000));
    const QString tableLine = "Title:            " + tableList->GetOwnerManager()->m_pDefinition->m_strReportDesc.Q();
    // Each window's tab makes its window the pane's. The viewer is widened first: a tab that
    // does not fit beside the others is scrolled out of the strip.
    QWidget* viewerWidget = viewer->GetWidget();
    viewerWidget->resize(1400, viewerWidget->height());
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CMDIClientAreaWnd& area = viewer->GetClientArea();
            CMFCTabCtrl* tabs = area.IsMDITabbedGroup() ? area.GetMDITabGroups().front() : &area.GetMDITabs();
            CRect rect;
            return tabs->GetTabsNum() == 3 && tabs->GetTabRect(0, rect) && !rect.IsRectEmpty();
        },
        10000))
        << "every tab in sight";
    ASSERT_TRUE(clickTabOf(second->GetParentFrame()));
    EXPECT_TRUE(PumpUntil([&] { return firstLine() == titleLine(second); }, 10000)) << firstLine().toStdString();
    ASSERT_TRUE(clickTabOf(table));
    EXPECT_TRUE(PumpUntil([&] { return firstLine() == tableLine; }, 10000)) << firstLine().toStdString();
    ASSERT_TRUE(clickTabOf(first->GetParentFrame()));
    EXPECT_TRUE(PumpUntil([&] { return firstLine() == titleLine(first); }, 10000)) << firstLine().toStdString();
    ASSERT_TRUE(clickTabOf(table));
    EXPECT_TRUE(PumpUntil([&] { return firstLine() == tableLine; }, 10000)) << firstLine().toStdString();
    ASSERT_TRUE(clickTabOf(first->GetParentFrame()));
    EXPECT_TRUE(PumpUntil([&] { return firstLine() == titleLine(first); }, 10000)) << firstLine().toStdString();
    RegisterDockingPaneClass("CVantrelDATAPane", nullptr);
    RegisterDockingPaneClass("CVantrelFindPane", nullptr);
    SetFindPaneSource(nullptr);
}

// A report table's data viewer by clicks: View > "Data pane" shows the table's report
// description as its title, and the table's connection status.
TEST_F(GraphTableUserPathTest, TheDataPaneOfAReportTableShowsItsDescription)
{
    InstallSearch();
    CVantrelSQLChildWnd* report =
        OpenReport(FirstMember(), "Wait counts or times by interval", "VKDATA1", "WAIT TABLES");
    ASSERT_NE(report, nullptr);
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(report->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    auto* pane = dynamic_cast<CVantrelDATAPane*>(viewer->GetDataPane());
    ASSERT_NE(pane, nullptr);
    auto* list = dynamic_cast<CVirtualList*>(report->GetDataView());
    ASSERT_TRUE(list && list->GetOwnerManager());
    const CString description = list->GetOwnerManager()->m_pDefinition->m_strReportDesc;
    ASSERT_FALSE(description.IsEmpty());
    ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", 37640));
    CString shown;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            pane->GetDlgItem(4058)->GetWindowText(shown);
            return !shown.IsEmpty();
        },
        10000));
    const QStringList lines = shown.Q().split("\r\n");
    ASSERT_GE(lines.size(), 3) << shown.GetString();
    EXPECT_EQ(lines[0], "Title:            " + description.Q());
    EXPECT_TRUE(lines.contains("Status:           " + list->GetOwnerManager()->GetConnectionStatusText().Q()))
        << shown.GetString();
    RegisterDockingPaneClass("CVantrelDATAPane", nullptr);
    RegisterDockingPaneClass("CVantrelFindPane", nullptr);
    SetFindPaneSource(nullptr);
}

namespace
{
// The data viewer's pane group as drawn: hidden, or the caption it shows over its active pane.
CString PaneGroupCaption(CVantrelDataViewerFrm& viewer)
{
    CVantrelPane* any = viewer.m_findPane.Get();
    CTabbedPane* group = any ? any->GetParentTabbedPane() : nullptr;
    if (!group || !group->GetWidget()->isVisible())
        return "<hidden>";
    CString caption;
    group->GetWindowText(caption);
    CMFCTabCtrl* tabs = group->GetUnderlyingWindow();
    CWnd* active = tabs ? tabs->GetActiveWnd() : nullptr;
    if (!active || !active->GetWidget()->isVisible())
        return caption + " <empty>";
    CString title;
    active->GetWindowText(title);
    return title == caption ? caption : caption + " over " + title;
}

// The Alternate Views pane names the graph: its graph box shows the graph's title.
bool NamesTheGraph(CVantrelPane& pane, CVantrelSRGraphView& view)
{
    auto* graphs = dynamic_cast<CComboBox*>(pane.GetDlgItem(IDC_ALTVIEW_GRAPH));
    auto* tables = dynamic_cast<CComboBox*>(pane.GetDlgItem(IDC_ALTVIEW_TABLE));
    CString shown;
    if (graphs && graphs->GetCurSel() >= 0)
        graphs->GetLBText(graphs->GetCurSel(), shown);
    return tables && tables->FindStringExact(-1, "X, Y1, Y2, Flyovers, All others") >= 0 && !shown.IsEmpty() &&
           view.GetGraphDefinition() && view.GetGraphDefinition()->m_strTitle.Find(shown) >= 0;
}
} // namespace

// A data viewer whose panes are all hidden shows no pane group; each pane shown from the View
// menu stands under its own caption, hiding it gives the group back to the pane still shown,
// and the last one hidden takes the group away. Shown, the Alternate Views pane names the graph.
TEST_F(GraphTableUserPathTest, TheDataViewersPanesShowAndHideUnderTheirOwnCaptions)
{
    InstallSearch();
    CVantrelSRGraphView* view = OpenWaitBuckets();
    ASSERT_NE(view, nullptr);
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(m_window2->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer->GetDataPane(), nullptr);
    ASSERT_NE(viewer->m_altViewsPane.Get(), nullptr);
    EXPECT_EQ(PaneGroupCaption(*viewer), "<hidden>");
    // A shown pane takes its height from the reports' room; the last one hidden gives it back.
    ASSERT_NE(viewer->GetMDIClientWnd(), nullptr);
    QWidget* room = viewer->GetMDIClientWnd()->GetWidget();
    const int paneHeight = CVantrelDataViewerFrm::PaneMinSize(96).cy;
    int shownRoom = -1;

    const struct Step
    {
        UINT command;
        const char* caption;
    } steps[] = {{CVantrelDataViewerFrm::kDataPaneCommand, "Data"},
                 {ID_FRAME_ALT_VIEWS, "Alternate Views"},
                 {ID_FRAME_ALT_VIEWS, "Data"},
                 {CVantrelDataViewerFrm::kDataPaneCommand, "<hidden>"}};
    for (const Step& step : steps)
    {
        ASSERT_TRUE(ClickMenuBarCommand(*viewer, "&View", step.command)) << step.command;
        EXPECT_TRUE(PumpUntil([&] { return PaneGroupCaption(*viewer) == step.caption; }, 10000))
            << step.command << ": " << PaneGroupCaption(*viewer).GetString() << " for " << step.caption;
        if (CString(step.caption) != "<hidden>")
            shownRoom = room->height();
        else
            EXPECT_TRUE(PumpUntil([&] { return room->height() >= shownRoom + paneHeight; }, 10000))
                << room->height() << ", " << shownRoom << " beside a pane";
        if (viewer->m_altViewsPane.Get()->IsPaneShown())
        {
            EXPECT_TRUE(PumpUntil([&] { return NamesTheGraph(*viewer->m_altViewsPane.Get(), *view); }, 10000));
        }
    }
    RegisterDockingPaneClass("CVantrelDATAPane", nullptr);
    RegisterDockingPaneClass("CVantrelFindPane", nullptr);
    SetFindPaneSource(nullptr);
}

// With the Alternate Views pane shown by the preferences, a graph opened into a new data
// viewer is named by the pane as soon as its result is in, under the pane's own caption.
TEST_F(GraphTableUserPathTest, AShownAlternateViewsPaneNamesTheGraphThatOpens)
{
    InstallSearch();
    CVantrelPreferences::SetInt("AltPane3", 1, TRUE);
    CVantrelSRGraphView* view = OpenWaitBuckets();
    CVantrelPreferences::SetInt("AltPane3", 0, TRUE);
    ASSERT_NE(view, nullptr);
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(m_window2->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    CVantrelPane* pane = viewer->m_altViewsPane.Get();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(PaneGroupCaption(*viewer), "Alternate Views");
    EXPECT_TRUE(PumpUntil([&] { return NamesTheGraph(*pane, *view); }, 10000));
    RegisterDockingPaneClass("CVantrelDATAPane", nullptr);
    RegisterDockingPaneClass("CVantrelFindPane", nullptr);
    SetFindPaneSource(nullptr);
}

// The find pane over a graph, by clicks: a press on the graph makes its drawn labels the
// target and a text some of them hold steps through those labels with wrap-around; a press
// on the legend makes its entries the target; a text no entry holds says so.
TEST_F(GraphTableUserPathTest, TheFindPaneStepsThroughTheGraphsLabelsThenItsLegendsEntries)
{
    InstallSearch();
    CVantrelSRGraphView* view = OpenWaitBuckets();
    ASSERT_NE(view, nullptr);
    auto* viewer = dynamic_cast<CMainFrame*>(m_window2->GetChildMainFrame());
    ASSERT_NE(viewer, nullptr);
    auto* legend = dynamic_cast<CVantrelLegendView*>(m_window2->GetLegendView(0));
    ASSERT_NE(legend, nullptr);
    ResizeForPanes(*viewer);
    QTest::mouseClick(view->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::keyClick(view->GetWidget(), Qt::Key_F3);
    auto* pane = dynamic_cast<CVantrelFindPane*>(viewer->m_findPane.Get());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pane->IsPaneVisible() != FALSE && pane->IsInitComplete(); }, 10000));
    ASSERT_TRUE(PumpUntil([&] { return view->m_vecCells.size() > 2; }, 10000)) << "the graph drew its labels";
    QLineEdit* edit = FindPaneEdit(*pane);
    ASSERT_NE(edit, nullptr);
    const auto find = [&](const CString& text) { TypeFindText(*pane, text); };
    // A character that some labels hold, not all: the hits are those labels in drawing order.
    const auto holding = [](const std::vector<CString>& texts, const CString& part)
    {
        std::vector<int> found;
        for (size_t i = 0; i < texts.size(); ++i)
            if (CString(texts[i]).MakeLower().Find(part) >= 0)
                found.push_back(static_cast<int>(i));
        return found;
    };
    const auto pick = [&](const std::vector<CString>& texts, CString& part)
    {
        for (const char* candidate : {"1", "2", "0", "5", "e", "a", "t", "i"})
            if (const auto found = holding(texts, candidate); found.size() >= 2 && found.size() < texts.size())
            {
                part = candidate;
                return found;
            }
        return std::vector<int>{};
    };
    const std::vector<CString> labels = view->m_vecCells;
    CString part;
    const std::vector<int> expected = pick(labels, part);
    ASSERT_FALSE(expected.empty()) << "a character some labels hold";
    find(part);
    const CString total = CString::Formatted("/%d", static_cast<int>(expected.size()));
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1" + total; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(pane->m_iKind, 5);
    EXPECT_EQ(view->m_vecFound, expected);
    for (size_t step = 1; step <= expected.size(); ++step)
    {
        QTest::keyClick(edit, Qt::Key_Return);
        const CString shown = CString::Formatted("%d", static_cast<int>(step % expected.size()) + 1) + total;
        EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == shown; }, 10000))
            << pane->m_strStatus.GetString() << " for " << shown.GetString();
        EXPECT_EQ(view->m_iFindPosition, static_cast<int>(step % expected.size()));
    }

    QTest::mouseClick(legend->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    ASSERT_TRUE(PumpUntil([&] { return legend->GetRowTextCount() > 2; }, 10000)) << "the legend drew its entries";
    std::vector<CString> entries;
    for (int entry = 0; entry < legend->GetRowTextCount(); ++entry)
        entries.push_back(legend->GetRowText(entry));
    const std::vector<int> inLegend = pick(entries, part);
    ASSERT_FALSE(inLegend.empty()) << "a character some entries hold";
    find(part);
    const CString entriesTotal = CString::Formatted("/%d", static_cast<int>(inLegend.size()));
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "1" + entriesTotal; }, 10000))
        << pane->m_strStatus.GetString();
    EXPECT_EQ(pane->m_iKind, 7);
    EXPECT_EQ(legend->m_vecFindHits, inLegend);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(PumpUntil([&] { return pane->m_strStatus == "2" + entriesTotal; }, 10000))
        << pane->m_strStatus.GetString();
    EXPECT_EQ(legend->GetFindIndex(), 1);
    find("zzqqxx");
    ASSERT_TRUE(PumpUntil([&] { return pane->m_strStatus == "No hits"; }, 10000)) << pane->m_strStatus.GetString();
    EXPECT_EQ(pane->m_strLastError, "No hits in the graph legend.  Click another view to search that instead");
    RegisterDockingPaneClass("CVantrelFindPane", nullptr);
    SetFindPaneSource(nullptr);
}
