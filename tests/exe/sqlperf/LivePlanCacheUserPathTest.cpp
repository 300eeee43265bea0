// The system's live plan cache on the real main window and the demo host, by real events:
// Nesquor's "System plan cache" lists its own report sections, and a report of them opens
// in a data viewer with the statements the host's plan cache holds now.
#include "ComponentWindowUserPath.h"

#include "PlanCacheDataDefinition.h"
#include "PlanCacheListView.h"
#include "PlanCacheTreeView.h"
#include "HostObjects.h"
#include "SqlPerf.h"
#include "SqlPerfIds.h"
#include "VantrelDataView.h"
#include "VantrelSQLChildWnd.h"
#include "ListCtrlView.h"

#include <QtWidgets/QScrollBar>

namespace
{
class LivePlanCacheUserPathTest : public ComponentWindowUserPath<CPlanCacheTreeView, CPlanCacheListView>
{
protected:
    LivePlanCacheUserPathTest() : ComponentWindowUserPath(SqlPerfIds::kPlanCacheComponentType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSqlPerf();
        InstallHostObjects();
        CFolderCollection::FreeMenuCache();
    }
    // Opens a report of the live plan cache's "Statement reports" by a double click on its row
    // and answers its loaded data viewer window.
    CVantrelSQLChildWnd* OpenLiveReport(const CString& name)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return nullptr;
        Open({"Nesquor"});
        Open({"Nesquor", "System plan cache"});
        Open({"Nesquor", "System plan cache", "Statement reports"}, false);
        if (HasFatalFailure())
            return nullptr;
        return OpenListedReport(name);
    }
};

TEST_F(LivePlanCacheUserPathTest, TheLivePlanCachesReportShowsTheStatementsTheHostHoldsNow)
{
    // A statement the host's plan cache then holds.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL'",
                                          nullptr));
    CVantrelSQLChildWnd* window = OpenLiveReport("Statements by job");
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(view->GetDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(definition->m_bLivePlanCache);
    // The jobs of the plan cache's statements, this test's own among them.
    EXPECT_GT(Model(*view)->rowCount(), 0) << Logged().right(3000).toStdString();
    EXPECT_NE(window->GetIcon(FALSE), nullptr) << "the data viewer window has its own icon";
    // The statement columns are headed by their captions, not by the plan cache's field names.
    QStringList headings;
    for (int column = 0; column < Model(*view)->columnCount(); ++column)
        headings << Model(*view)->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().simplified();
    for (const char* field : {"QQJOB", "QQUSER", "QQJNUM", "QQUCNT", "RUNS", "SQLSTMT"})
        EXPECT_FALSE(headings.contains(field)) << field << " in " << headings.join('|').toStdString();
    EXPECT_TRUE(headings.contains("Job name (QQJOB)")) << headings.join('|').toStdString();
    window->DestroyWindow();
}

// The statements' columns beyond the window's right edge show their cells once the user
// scrolls them into view with the horizontal bar.
TEST_F(LivePlanCacheUserPathTest, ColumnsScrolledIntoViewShowTheStatementsCells)
{
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL'",
                                          nullptr));
    CVantrelSQLChildWnd* window = OpenLiveReport("Statements by elapsed time");
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* rows = Model(*view);
    ASSERT_GT(rows->rowCount(), 0) << Logged().right(3000).toStdString();
    auto* table = dynamic_cast<ListCtrlView*>(view->GetListCtrl().GetWidget());
    ASSERT_NE(table, nullptr);
    const int statement = rows->columnCount() - 1;
    auto shown = [&](int column) { return rows->data(rows->index(0, column), Qt::DisplayRole).toString(); };
    table->viewport()->repaint();
    QScrollBar* bar = table->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the statement's columns are wider than the window";
    EXPECT_FALSE(shown(0).isEmpty());
    // Clicked until the bar stands at its end: a late layout of the rows can still widen it.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (bar->value() < bar->maximum())
            {
                QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 30, bar->height() / 2));
                table->viewport()->repaint();
            }
            return bar->value() == bar->maximum();
        },
        30000))
        << bar->value() << " of " << bar->maximum();
    // What the paint drew in the statement's cell of the first row: not only the background.
    const QImage picture = table->viewport()->grab().toImage();
    const int left = std::max(0, table->columnViewportPosition(statement));
    const int right = std::min(picture.width(), left + table->columnWidth(statement)) - 1;
    const int top = table->rowViewportPosition(0);
    const QRgb background = picture.pixel(right, top + 1);
    int inked = 0;
    for (int y = top; y < top + table->RowHeight() && y < picture.height(); ++y)
        for (int x = left; x <= right; ++x)
            inked += picture.pixel(x, y) != background ? 1 : 0;
    EXPECT_GT(inked, 20) << "the statement's text is painted in its cell";
    EXPECT_FALSE(shown(statement).isEmpty()) << "the statement's text, scrolled into view";
    EXPECT_FALSE(shown(statement - 2).isEmpty()) << "its run time, scrolled into view";
    window->DestroyWindow();
}

// The SQL services' sections list their reports: Nesquor → "Halvos Explorer" → "Jovane for
// Halvos" → "Halvos SQL Services" → "PTF information", walked by double clicks.
TEST_F(LivePlanCacheUserPathTest, TheSqlServicesSectionsListTheirReports)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Nesquor"});
    Open({"Nesquor", "Halvos Explorer"});
    Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos"});
    Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Halvos SQL Services"});
    Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Halvos SQL Services", "PTF information"}, false);
    if (HasFatalFailure())
        return;
    std::vector<CString> names;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            names.clear();
            if (m_list->IsListBusy())
                return false;
            for (CFolder* shown : m_list->GetFolderArray())
                if (CFolder::IsValidFolder(shown))
                    names.push_back(shown->GetValue(0));
            return names.size() >= 2;
        },
        30000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(names, (std::vector<CString>{"PTFs of the system", "PTF groups of the system"}));
}

} // namespace
