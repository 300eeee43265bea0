// Tree-table reports in the SQL windows of the real main window's data viewers on a demo
// host: the catalogue's tree report of a running collection, and a statement over the
// host's tables with a cumulative column, expanded and refused by real events.
#include "TreeTableHostSuite.h"

#include "AppPropertySheet.h"
#include "CMFCMenuBar.h"
#include "CoreMessages.h"
#include "DocumentOpener.h"
#include "MenuBarClick.h"
#include "ODBCDataManager.h"
#include "PopupChooser.h"
#include "ReportDefinitionServices.h"
#include "SheetFactories.h"
#include "SheetViewIds.h"
#include "TextHelpers.h"
#include "VantrelAppWnd.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>

#include <gtest/gtest.h>

#include <set>

namespace
{
// Schema, table type and table, the row count as the cumulative column, and the address
// columns the summing matches the table types by.
constexpr const char* kTablesTree =
    "SELECT T.TABLE_SCHEMA AS FULLNAME_0, T.TABLE_TYPE AS FULLNAME_1, T.TABLE_NAME AS FULLNAME_2, "
    "COALESCE(S.NUMBER_ROWS, 0) AS CUMMROWS, T.TABLE_SCHEMA AS SCHEMANAME, T.TABLE_TYPE AS TABLETYPE, "
    "0 AS TREETABLEGRPCNT FROM QSYS2/SYSTABLES T LEFT JOIN QSYS2/SYSTABLESTAT S ON S.TABLE_SCHEMA = T.TABLE_SCHEMA "
    "AND S.TABLE_NAME = T.TABLE_NAME WHERE T.TABLE_SCHEMA IN ('QPFRDATA', 'QUSRSYS', 'QSYS2') ORDER BY 1, 2, 3";

// The report services with the detail reports they are asked for noted.
class RecordingServices : public CReportDefinitionServices
{
public:
    BOOL InstantiateReport(CVantrelQueryDefinition&, int id, const std::vector<int>& rows,
                           CVirtualDataManager*) override
    {
        reports.emplace_back(id, rows);
        return TRUE;
    }
    std::vector<std::pair<int, std::vector<int>>> reports;
};

class TreeTableHostTest : public TreeTableHostSuite
{
protected:
    void TearDown() override
    {
        CVantrelPreferences::SetInt("TreeMax", 30000, TRUE);
        CVantrelPreferences::SetInt("TreeMax2", 3000, TRUE);
        TreeTableHostSuite::TearDown();
    }
    CVantrelTreeDataView* OpenTablesTree(CVantrelDataViewerFrm*& frame)
    {
        CVantrelTreeDataView* tree = Open(kTablesTree);
        frame = m_frame;
        return tree;
    }
    static std::vector<CString> RowTexts(CVantrelTreeDataView& tree, int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < tree.GetListCtrl().GetItemCount(); ++row)
            texts.push_back(tree.GetListCtrl().GetItemText(row, column));
        return texts;
    }
    // The host's statement counter ("statements <n> calls ...").
    std::string HostStatements() const
    {
        const std::string counter = Control("counter");
        return counter.substr(0, counter.find(" calls"));
    }
    // A real click on the row's expand box.
    static void ClickBox(CVantrelTreeDataView& tree, int row)
    {
        auto* table = dynamic_cast<ListCtrlView*>(tree.GetListCtrl().GetWidget());
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        const QPoint box(cell.left() + tree.IndentLeft(Level(tree, row)) + CVantrelTreeListView::kIconSize / 2,
                         cell.center().y());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, box);
        QCoreApplication::processEvents();
    }
};
} // namespace

TEST_F(TreeTableHostTest, TheCatalogueTreeReportOpensAsATreeOfSubsystemsAndJobs)
{
    CVantrelDataViewerFrm* frame = HandOver("15");
    ASSERT_NE(frame, nullptr);
    CVantrelTreeDataView* tree = LoadedTree(*frame);
    ASSERT_NE(tree, nullptr) << "the SQL window's table pane is a tree";
    CODBCDataManager* manager = tree->GetDataManager();
    ASSERT_NE(manager, nullptr);

    // One root per subsystem of the result, the first expanded into its job names.
    std::set<CString> subsystems;
    std::vector<CString> firstJobs;
    CString first;
    for (long row = 0; row < manager->GetRecordCount(); ++row)
    {
        CString subsystem, job;
        manager->GetCachedText(0, subsystem, row);
        manager->GetCachedText(1, job, row);
        subsystems.insert(subsystem);
        if (row == 0)
            first = subsystem;
        if (subsystem == first)
            firstJobs.push_back(job);
    }
    ASSERT_GE(subsystems.size(), 2u);
    CListCtrl& list = tree->GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), static_cast<int>(subsystems.size() + firstJobs.size()));
    EXPECT_EQ(list.GetItemText(0, 0), first);
    for (size_t i = 0; i < firstJobs.size(); ++i)
    {
        EXPECT_EQ(Level(*tree, static_cast<int>(i) + 1), 1);
        EXPECT_EQ(list.GetItemText(static_cast<int>(i) + 1, 0), firstJobs[i]);
    }
    EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK) >> 12, CVantrelTreeListView::kStateExpanded);
    EXPECT_EQ(list.GetItemState(static_cast<int>(firstJobs.size()) + 1, LVIS_STATEIMAGEMASK) >> 12,
              CVantrelTreeListView::kStateCollapsed);

    // Over the rows, the status bar names the report's catalogue entry; its pane counts the records.
    ListCtrlView* table = TableOf(*tree);
    Hover(table->viewport(), table->visualRect(table->model()->index(0, 0)).center());
    EXPECT_EQ(frame->GetStatusBar().GetPaneText(0), "KelvCS.mdb QAZKMSQL table SUM JOBS 15");
    EXPECT_EQ(tree->GetRecordCountText(), CString::Formatted("%ld records", manager->GetRecordCount()));

    // The next subsystems opened with "+" until fifteen rows show; "15" typed into the data
    // viewer's record box then moves the selection to row 14.
    for (int root = static_cast<int>(firstJobs.size()) + 1; list.GetItemCount() < 15 && root < list.GetItemCount();
         ++root)
    {
        if (Level(*tree, root) != 0)
            continue;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(root, 1)).center());
        QTest::keyClicks(table, "+");
        QCoreApplication::processEvents();
    }
    ASSERT_GE(list.GetItemCount(), 15);
    TypeRecord(*frame, "15");
    EXPECT_EQ(tree->GetSelectedRow(), 14);
    TypeRecord(*frame, "x");
    EXPECT_EQ(tree->GetSelectedRow(), 14);
    EXPECT_TRUE(frame->SetActiveViewRecordPos("5"));
    EXPECT_EQ(tree->GetSelectedRow(), 4);
    tree->SetRecPosition(list.GetItemCount(), false);
    EXPECT_EQ(tree->GetSelectedRow(), 4) << "a row beyond the list changes nothing";
}

TEST_F(TreeTableHostTest, ExpandingASchemaOrdersItsTableTypesByRowsWithTheirShares)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelTreeDataView* tree = OpenTablesTree(frame);
    ASSERT_NE(tree, nullptr);
    CListCtrl& list = tree->GetListCtrl();
    const TreeTableState& state = tree->GetTreeState();
    ASSERT_EQ(state.cumulativeListColumn, 1);
    ASSERT_GT(state.cumulativeTotal, 0);
    EXPECT_EQ(list.GetItemText(0, 1).Left(7), "100% - ");

    // Every schema row is a root; the first was expanded on load.
    std::vector<int> roots;
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (Level(*tree, row) == 0)
            roots.push_back(row);
    ASSERT_GE(roots.size(), 2u);
    const int second = roots[1];
    EXPECT_EQ(list.GetItemState(second, LVIS_STATEIMAGEMASK) >> 12, CVantrelTreeListView::kStateCollapsed);
    const int before = list.GetItemCount();
    ClickBox(*tree, second);
    ASSERT_GT(list.GetItemCount(), before);
    EXPECT_EQ(list.GetItemState(second, LVIS_STATEIMAGEMASK) >> 12, CVantrelTreeListView::kStateExpanded);

    // The types below it: level 1, shares of the total, the largest first.
    long long previous = -1;
    int children = 0;
    for (int row = second + 1; row < list.GetItemCount() && Level(*tree, row) > 0; ++row)
    {
        ASSERT_EQ(Level(*tree, row), 1);
        const CString text = tree->GetNodes()[static_cast<size_t>(tree->NodeOfRow(row))].Text(1);
        ASSERT_GE(text.Find("% - "), 0) << text.ToStdString();
        const long long value = TextToInt64(TreeCumulativeValue(text));
        if (previous >= 0)
        {
            EXPECT_LE(value, previous);
        }
        previous = value;
        ++children;
    }
    EXPECT_GE(children, 1);

    // Clicking the box again takes the rows away.
    ClickBox(*tree, second);
    EXPECT_EQ(list.GetItemCount(), before);
}

TEST_F(TreeTableHostTest, RowLimitsRefuseOrAskOnceAndFiltersRebuildWithoutTheHost)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelTreeDataView* tree = OpenTablesTree(frame);
    ASSERT_NE(tree, nullptr);
    const long rows = tree->GetDataManager()->GetRecordCount();
    ASSERT_GT(rows, 3);

    CVantrelPreferences::SetInt("TreeMax", static_cast<int>(rows) - 1, TRUE);
    tree->SendMessage(WM_COMMAND, ID_TREEDATA_REFRESH);
    const CString refused = CString::Formatted("The report contains %ld rows and cannot be processed.  Visit "
                                               "Preferences -> Data Viewer tab to change the limit used for this check "
                                               "if desired.",
                                               rows);
    EXPECT_TRUE(PumpUntil([&] { return frame->GetMsgBar().GetMessageText() == refused; }, 30000))
        << frame->GetMsgBar().GetMessageText().ToStdString();
    EXPECT_EQ(tree->GetListCtrl().GetItemCount(), 0);

    // Over the warning limit the question comes; Yes, clicked in the bar, is remembered.
    CVantrelPreferences::SetInt("TreeMax", 30000, TRUE);
    CVantrelPreferences::SetInt("TreeMax2", static_cast<int>(rows) - 1, TRUE);
    int questions = 0;
    QTimer clicker;
    clicker.setInterval(20);
    QObject::connect(&clicker, &QTimer::timeout,
                     [&]
                     {
                         if (frame->GetMsgBar().GetMessageText().Find("Continue anyway?") < 0 ||
                             frame->GetMsgBar().GetElement(0).m_rect.IsRectEmpty())
                             return;
                         ++questions;
                         const CRect yes = frame->GetMsgBar().GetElement(0).m_rect;
                         QTest::mouseClick(frame->GetMsgBar().GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                           QPoint(yes.CenterPoint().x, yes.CenterPoint().y));
                     });
    clicker.start();
    tree->SendMessage(WM_COMMAND, ID_TREEDATA_REFRESH);
    EXPECT_TRUE(PumpUntil([&] { return tree->GetListCtrl().GetItemCount() > 0 && !tree->IsBusy(); }, 30000));
    tree->SendMessage(WM_COMMAND, ID_TREEDATA_REFRESH);
    EXPECT_TRUE(PumpUntil([&] { return tree->GetListCtrl().GetItemCount() > 0 && !tree->IsBusy(); }, 30000));
    clicker.stop();
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(tree->IsLargeTreeConfirmed());

    // A filter on the schema keeps its rows only, from the cache: the host runs nothing.
    const CString schema = tree->GetListCtrl().GetItemText(0, 0);
    const std::string statements = HostStatements();
    CFilterCriteria filter;
    filter.m_iOperator = CFilterCriteria::OpEqual;
    filter.m_strValue = schema;
    tree->SetColumnFilter(0, filter);
    EXPECT_EQ(HostStatements(), statements);
    for (int row = 0; row < tree->GetListCtrl().GetItemCount(); ++row)
    {
        if (Level(*tree, row) == 0)
        {
            EXPECT_EQ(tree->GetListCtrl().GetItemText(row, 0), schema);
        }
    }
}

TEST_F(TreeTableHostTest, ColumnCommandsRebuildFromTheCacheAndDetailReportsTakeTheSelectedRecords)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelTreeDataView* tree = OpenTablesTree(frame);
    ASSERT_NE(tree, nullptr);
    CListCtrl& list = tree->GetListCtrl();
    const std::string statements = HostStatements();

    // No cumulative column: the values stay as they came.
    tree->SendMessage(WM_COMMAND, ID_TREEDATA_CLEAR_CUMULATIVE);
    EXPECT_EQ(tree->GetTreeState().cumulativeListColumn, -1);
    EXPECT_EQ(list.GetItemText(0, 1).Find("% - "), -1);
    // The rows column chosen again from its header; the choice outlasts a rebuild.
    tree->SetCurrentColumn(1);
    tree->SendMessage(WM_COMMAND, ID_TREEDATA_SET_CUMULATIVE);
    EXPECT_EQ(tree->GetTreeState().cumulativeListColumn, 1);
    EXPECT_EQ(list.GetItemText(0, 1).Left(7), "100% - ");
    // The table-type column as the cumulative one: its values are not numbers, so no shares.
    tree->SetCurrentColumn(3);
    tree->SendMessage(WM_COMMAND, ID_TREEDATA_SET_CUMULATIVE);
    EXPECT_EQ(tree->GetTreeState().cumulativeListColumn, 3);
    EXPECT_EQ(tree->GetTreeState().cumulativeTotal, 0);
    tree->SetCurrentColumn(1);
    tree->SendMessage(WM_COMMAND, ID_TREEDATA_SET_CUMULATIVE);
    EXPECT_EQ(HostStatements(), statements) << "every rebuild came from the cache";

    auto services = std::make_shared<RecordingServices>();
    SetReportDefinitionLink(services);
    tree->SendMessage(WM_COMMAND, ID_TREEDATA_FIRST_DETAIL_REPORT + 7);
    EXPECT_TRUE(services->reports.empty()) << "nothing without a selection";
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    tree->SendMessage(WM_COMMAND, ID_TREEDATA_FIRST_DETAIL_REPORT + 7);
    ASSERT_EQ(services->reports.size(), 1u);
    EXPECT_EQ(services->reports[0].first, 40007);
    EXPECT_EQ(services->reports[0].second, (std::vector<int>{tree->GetRowRecord(1), tree->GetRowRecord(2)}));
    EXPECT_EQ(services->reports[0].second[0], tree->GetNodes()[static_cast<size_t>(tree->NodeOfRow(1))].record);
}

TEST_F(TreeTableHostTest, TheHeaderMenuChoosesTheCumulativeColumnAndTheRowMenuCollapses)
{
    CVantrelDataViewerFrm* frame = nullptr;
    CVantrelTreeDataView* tree = OpenTablesTree(frame);
    ASSERT_NE(tree, nullptr);
    CListCtrl& list = tree->GetListCtrl();
    ListCtrlView* table = TableOf(*tree);
    QHeaderView* header = table->horizontalHeader();
    auto rightClickHeading = [&](int column, UINT command, PopupItemStates* states)
    {
        ChooseFromNextPopup(command, states);
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    };
    list.SetItemState(-1, 0, LVIS_SELECTED);

    PopupItemStates states;
    rightClickHeading(0, ID_TREEDATA_CLEAR_CUMULATIVE, &states);
    EXPECT_FALSE(states.enabled[ID_TREEDATA_ADD_FILTER]) << "no filter on the level names' column";
    EXPECT_FALSE(states.enabled[ID_TREEDATA_REMOVE_FILTER]);
    EXPECT_EQ(tree->GetTreeState().cumulativeListColumn, -1);
    rightClickHeading(1, ID_TREEDATA_SET_CUMULATIVE, &states);
    EXPECT_TRUE(states.enabled[ID_TREEDATA_ADD_FILTER]);
    EXPECT_EQ(tree->GetTreeState().cumulativeListColumn, 1);
    EXPECT_EQ(list.GetItemText(0, 1).Left(7), "100% - ");

    // The first root was expanded on load; its row menu collapses it.
    const int rows = list.GetItemCount();
    ASSERT_GT(rows, 1);
    ASSERT_EQ(tree->GetNodes()[static_cast<size_t>(tree->NodeOfRow(1))].level, 1);
    const QPoint row = table->visualRect(table->model()->index(0, 1)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    // The row menu asks the catalogue for the report's entries first.
    ChooseFromPopupWhenShown(ID_TREELIST_COLLAPSE);
    QWidget* top = table->viewport()->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, table->viewport()->mapTo(top, row));
    QCoreApplication::processEvents();
    EXPECT_LT(list.GetItemCount(), rows);
    EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK) >> 12, CVantrelTreeListView::kStateCollapsed);
}

TEST_F(TreeTableHostTest, TheRowMenuOpensTheCollectionsSheetAndADoubleClickTheReportProperties)
{
    CVantrelDataViewerFrm* frame = HandOver("15");
    ASSERT_NE(frame, nullptr);
    CVantrelTreeDataView* tree = LoadedTree(*frame);
    ASSERT_NE(tree, nullptr);
    CVantrelQueryDefinition* definition = tree->GetDefinition();
    ASSERT_NE(definition, nullptr);
    ASSERT_EQ(definition->m_iComponentType, 5) << "a system collection's report";

    // The system collection's sheet, a double that notes what it was asked for.
    const TypedSheetFactory kept = GetTypedSheetFactory("CZYVPropertiesSheet");
    std::vector<SheetRequest> requests;
    RegisterTypedSheetFactory("CZYVPropertiesSheet",
                              [&requests](CWnd*, const SheetRequest& request) -> CAppPropertySheet*
                              {
                                  requests.push_back(request);
                                  return nullptr;
                              });
    ListCtrlView* table = TableOf(*tree);
    const QPoint row = table->visualRect(table->model()->index(1, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    ASSERT_EQ(tree->GetSelectedRow(), 1);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_TREEDATA_COLLECTION_PROPERTIES, &states);
    QWidget* top = table->viewport()->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, table->viewport()->mapTo(top, row));
    PumpUntil([&] { return !requests.empty(); }, 15000);
    RegisterTypedSheetFactory("CZYVPropertiesSheet", kept);
    EXPECT_TRUE(states.enabled[ID_TREEDATA_COLLECTION_PROPERTIES]) << "the row menu has the report's Properties";
    EXPECT_GT(states.enabled.count(ID_TREELIST_EXPAND), 0u) << "with the tree's own items";
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].m_pDefinition, definition);
    EXPECT_EQ(requests[0].m_pDataManager, tree->GetDataManager());
    EXPECT_EQ(requests[0].m_strSystem, definition->m_strSystemName);
    EXPECT_EQ(definition->m_vecSelectedRows, std::vector<int>{tree->GetRowRecord(1)});

    // A double click on a row opens the report's properties over its record.
    ASSERT_TRUE(tree->GetOpenedSheets().empty());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    ASSERT_TRUE(PumpUntil([&] { return !tree->GetOpenedSheets().empty(); }, 15000));
    CAppPropertySheet* sheet = tree->GetOpenedSheets().begin()->second;
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(IsWindow(sheet->GetSafeHwnd()));
}

TEST_F(TreeTableHostTest, TheReportOfTheActiveWindowHoldsTheTreesCapture)
{
    CVantrelDataViewerFrm* frame = HandOver("15");
    ASSERT_NE(frame, nullptr);
    CVantrelTreeDataView* tree = LoadedTree(*frame);
    ASSERT_NE(tree, nullptr);
    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target)
        {
            opened.push_back(target);
            return DWORD{0};
        });

    // The viewer's File menu, Report of windows, HTML of the active window.
    CMFCMenuBar* bar = frame->m_Impl.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetItemText(0), "&File");
    bool clicked = false;
    const PopupClickGuard submenuClick = ClickSubmenuCommandWhenShown("Report of windows", ID_REPORT_HTML_ACTIVE, &clicked);
    const CRect file = bar->GetMenuItem(0)->Rect();
    QTest::mouseClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(file.CenterPoint().x, file.CenterPoint().y));
    const bool reported = PumpUntil([&] { return !opened.empty(); }, 30000);
    SetDocumentOpener(nullptr);
    ASSERT_TRUE(reported) << clicked << " " << frame->m_strReportStatus.ToStdString();
    QFile report(opened.front().Q());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << opened.front().ToStdString();
    const QString html = QString::fromUtf8(report.readAll());
    const QString base = QFileInfo(report.fileName()).completeBaseName();
    const QString name = base + "_0_CompView";
    EXPECT_TRUE(html.contains("<img src=\"" + name + ".jpg\"></div>")) << html.toStdString();
    EXPECT_FALSE(html.contains("not yet implemented")) << html.toStdString();
    QImage image(QFileInfo(report).dir().filePath(name + ".jpg"), "JPG");
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    EXPECT_EQ(image.size(), tree->GetListCtrl().GetWidget()->size());
}
