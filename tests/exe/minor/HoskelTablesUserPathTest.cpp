// The workstation watcher's monthly host tables on the real main window and the demo host,
// by real clicks: the Hoskel window lists the libraries with HSKL tables, a library its
// months newest first, a month's report reads the host's rows, and Delete queues the
// month's two DROP TABLE statements, of which the missing table's fails in the queue.
#include "ComponentWindowUserPath.h"

#include "FolderHSKL.h"
#include "FolderHSKLCol.h"
#include "HSKLDataDefinition.h"
#include "HSKLViews.h"
#include "Minor.h"
#include "MinorIds.h"
#include "NumberText.h"
#include "VantrelDataView.h"
#include "VantrelListView.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelTreeView.h"

#include <QtCore/QAbstractItemModel>

namespace
{
constexpr const char* kHoskelRoot = "Hoskel";

class HoskelTablesUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    HoskelTablesUserPathTest() : ComponentWindowUserPath(MinorIds::kWatcherComponentType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallMinor();
    }
    void TearDown() override
    {
        if (HasFailure())
            std::fprintf(stderr, "%s\n", Logged().right(4000).toStdString().c_str());
        ComponentWindowUserPath::TearDown();
    }

    // The window launched and the demo library's months listed.
    void OpenMonths()
    {
        LaunchComponentWindow();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NE(dynamic_cast<CHSKLTreeView*>(m_tree), nullptr);
        EXPECT_NE(dynamic_cast<CHSKLListView*>(m_list), nullptr);
        ASSERT_EQ(TreeWidget()->topLevelItem(0)->text(0), kHoskelRoot);
        Open({kHoskelRoot});
        Open({kHoskelRoot, "Libraries"});
        ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Hskllib") && !m_list->IsListBusy(); }, 30000))
            << ListedNames().join(" | ").toStdString();
        Open({kHoskelRoot, "Libraries", "Hskllib"});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return ListedNames().size() >= 3 && !m_list->IsListBusy(); }, 30000))
            << ListedNames().join(" | ").toStdString();
    }
};

TEST_F(HoskelTablesUserPathTest, ALibraryListsItsMonthsNewestFirstAndAMonthsReportReadsTheHostsRows)
{
    OpenMonths();
    ASSERT_FALSE(HasFatalFailure());
    // The detail table's month first; a table whose name only ends like a month counts too.
    EXPECT_EQ(ListedNames(), QStringList({"2025_04", "2025_03", "2025_01"}));
    Open({kHoskelRoot, "Libraries", "Hskllib", "2025_04"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Workstation processes"); }, 30000))
        << ListedNames().join(" | ").toStdString();
    Open({kHoskelRoot, "Libraries", "Hskllib", "2025_04", "Workstation processes"}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Processes by user and application"); }, 30000))
        << ListedNames().join(" | ").toStdString();
    CVantrelSQLChildWnd* window = OpenListedReport("Processes by user and application");
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* rows = Model(*view);
    EXPECT_EQ(CString(IntToString(rows->rowCount())),
              HostValue("SELECT COUNT(*) AS N FROM (SELECT DISTINCT USERNAME, APPNAME FROM HSKLLIB/HSKLDTL_2025_04) X", "N"));
    window->DestroyWindow();
}

TEST_F(HoskelTablesUserPathTest, DeletingAMonthQueuesBothDropsAndTheMonthsTableGoes)
{
    const CString count = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'HSKLLIB' AND TABLE_NAME = "
                          "'HSKLSUM_2025_03'";
    ASSERT_EQ(HostValue(count, "N"), "1");
    OpenMonths();
    ASSERT_FALSE(HasFatalFailure());
    const int row = static_cast<int>(ListedNames().indexOf("2025_03"));
    ASSERT_GE(row, 0);
    ASSERT_TRUE(RemoveRowAnsweringDelete(row));
    EXPECT_TRUE(PumpUntil([&] { return HostValue(count, "N") == "0"; }, 60000)) << Logged().right(3000).toStdString();
    // The month has no detail table: its drop is sent too, and the host refuses it.
    EXPECT_TRUE(PumpUntil([&] { return Logged().contains("SQL0204 - HSKLDTL_2025_03 in HSKLLIB"); }, 30000))
        << Logged().right(3000).toStdString();
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM HSKLLIB/HSKLDTL_2025_04", "N"), "30") << "the other month stays";
}

TEST(HoskelTablesTest, AMonthsDeleteDropsBothItsTablesAndTheListingQuotesItsLibrary)
{
    EXPECT_EQ(CFolderHSKLCol::DropStatements("LIB", "2025_03"),
              std::vector<CString>({"DROP TABLE LIB/HSKLSUM_2025_03", "DROP TABLE LIB/HSKLDTL_2025_03"}));
    // The library is a literal of the listing, and only a name is listed at all.
    EXPECT_TRUE(CFolderHSKLLib::MonthsStatement("HSKLLIB").Q().contains("table_schema = 'HSKLLIB'"));
    EXPECT_EQ(CFolderHSKLLib::MonthsStatement("A'B"), "");
    EXPECT_EQ(CFolderHSKLLib::MonthsStatement("X; DROP"), "");
    for (const auto& [text, month] : std::vector<std::pair<const char*, bool>>{
             {"2025_04", true}, {"2025_3", false}, {"20251_03", false}, {"2025-04", false}, {"ABCD_EF", false}})
        EXPECT_EQ(CHSKLDataDefinition::IsMonth(text), month) << text;
}
} // namespace
