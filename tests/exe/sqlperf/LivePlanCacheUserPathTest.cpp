// The system's live plan cache on the real main window and the demo host, by real events:
// Nesquor's "System plan cache" lists its own report sections, and a report of them opens
// in a data viewer with the statements the host's plan cache holds now.
#include "ComponentWindowUserPath.h"

#include "PlanCacheDataDefinition.h"
#include "PlanCacheListView.h"
#include "PlanCacheTreeView.h"
#include "SqlPerf.h"
#include "SqlPerfIds.h"
#include "VantrelDataView.h"
#include "VantrelSQLChildWnd.h"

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
        CFolderCollection::FreeMenuCache();
    }
};

TEST_F(LivePlanCacheUserPathTest, TheLivePlanCachesReportShowsTheStatementsTheHostHoldsNow)
{
    // A statement the host's plan cache then holds.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QGPL'",
                                          nullptr));
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Nesquor"});
    Open({"Nesquor", "System plan cache"});
    Open({"Nesquor", "System plan cache", "Statement reports"}, false);
    if (HasFatalFailure())
        return;
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            row = -1;
            if (m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && row < 0; ++i)
                if (CFolder::IsValidFolder(shown[i]) && shown[i]->GetValue(0) == "Statements by job")
                    row = static_cast<int>(i);
            return row >= 0;
        },
        30000))
        << "the live plan cache's report section lists its reports\n"
        << Logged().right(2000).toStdString();
    CListCtrl& list = m_list->GetListCtrl();
    ListRowMouse::ClickRow(list, row);
    QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                       ListRowMouse::RowCenter(list, row));
    CVantrelSQLChildWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
                if (!SQLWindows(*viewer).empty())
                    window = LoadedWindow(*viewer);
            return window != nullptr;
        },
        30000))
        << Logged().right(3000).toStdString();
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* definition = dynamic_cast<CPlanCacheDataDefinition*>(view->GetDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(definition->m_bLivePlanCache);
    // The jobs of the plan cache's statements, this test's own among them.
    EXPECT_GT(Model(*view)->rowCount(), 0) << Logged().right(3000).toStdString();
    window->DestroyWindow();
}
} // namespace
