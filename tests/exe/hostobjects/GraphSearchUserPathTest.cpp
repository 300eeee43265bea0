// The explorer root's children on the real main window and the demo host, and its Graphs
// folder over a search double, reached by clicks: a found graph opens the graph editor on its
// component's definition, a found report the user-defined query sheet, an entry of a
// component without an editor says so.
#include "HostObjectsUserPath.h"

#include "CRuntimeClass.h"
#include "CatalogueCopies.h"
#include "FolderGraphSearch.h"
#include "FolderLinks.h"
#include "GraphSearch.h"
#include "GraphSearchDouble.h"
#include "InputDialogAnswer.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

namespace
{
class GraphSearchUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        m_savedGraphSheet = FolderReportLinks().graphDefinitionSheet;
        m_savedQuerySheet = FolderReportLinks().userReportPropertiesSheet;
        FolderReportLinks().graphDefinitionSheet =
            [this](IVantrelWindow*, CVantrelQueryDefinition* definition, CReportCatalogEntry* entry)
        {
            m_opened.push_back(CString("graph editor ") + definition->GetRuntimeClass()->m_lpszClassName + " " +
                               entry->m_strGraphID + " [" + definition->m_strLibraryName + "]");
            return FALSE;
        };
        FolderReportLinks().userReportPropertiesSheet =
            [this](IVantrelWindow*, CReportCatalogEntry* entry, CVantrelQueryDefinition* definition)
        {
            m_opened.push_back(CString("query sheet ") + definition->GetRuntimeClass()->m_lpszClassName + " " +
                               entry->m_strTitle);
            return FALSE;
        };
    }
    void TearDown() override
    {
        FolderReportLinks().graphDefinitionSheet = m_savedGraphSheet;
        FolderReportLinks().userReportPropertiesSheet = m_savedQuerySheet;
        HostObjectsUserPath::TearDown();
    }
    static GraphSearchDouble::Found Entry(const char* code, const char* title, const char* graphID)
    {
        GraphSearchDouble::Found found;
        found.entry.m_strComponent = code;
        found.entry.m_strTitle = title;
        found.entry.m_strGraphID = graphID;
        found.entry.m_strReportCategory = "SUM";
        found.graph = *graphID != '\0';
        found.values = {code, "", "Summary", title, "", "", "", "SUM", "", graphID};
        return found;
    }
    int RowTitled(const CString& title)
    {
        const auto& rows = m_list->GetFolderArray();
        for (size_t i = 0; i < rows.size(); ++i)
            if (CFolder::IsValidFolder(rows[i]) && rows[i]->GetValue(3) == title)
                return static_cast<int>(i);
        return -1;
    }
    decltype(FolderReportLinks().graphDefinitionSheet) m_savedGraphSheet;
    decltype(FolderReportLinks().userReportPropertiesSheet) m_savedQuerySheet;
    std::vector<CString> m_opened;
};
} // namespace

// Adjust graph IDs from the row menu on entries of ids 10, 10 and 12 with +5: the component's
// catalogue file (a copy) is renumbered once per graph and read back, every row shows its new
// id, and the shipped catalogue is left as it was.
TEST_F(GraphSearchUserPathTest, AdjustingGraphIdsRenumbersTheComponentsCatalogueOncePerGraph)
{
    CatalogueCopies catalogues;
    ASSERT_TRUE(catalogues.Make());
    ASSERT_TRUE(catalogues.Run("VK", "INSERT INTO QAZKMGPH (SIDCOMP, GRAPHID, SQRYCAT) VALUES ('VK', 12, 'SUM')"));
    const char* const ids = "SELECT GRAPHID FROM QAZKMGPH WHERE SQRYCAT = 'SUM' AND GRAPHID IN (10, 12, 15, 17) "
                            "ORDER BY GRAPHID";
    const char* const others = "SELECT COUNT(*) FROM QAZKMGPH WHERE SQRYCAT <> 'SUM' OR GRAPHID NOT IN (10, 12, 15, 17)";
    ASSERT_EQ(catalogues.Rows("VK", ids), (std::vector<CString>{"10", "12"}));
    const std::vector<CString> shipped = CatalogueCopies::ShippedRows("VK", ids);
    const std::vector<CString> untouched = catalogues.Rows("VK", others);

    const GraphSearchDouble::Installed search(
        {Entry("VK", "Waits by job", "10"), Entry("VK", "Waits by object", "10"), Entry("VK", "Waits by pool", "12")});
    OpenExplorerFolder("Graphs");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return RowsSettled() && m_list->GetFolderArray().size() == 3; }, 30000));
    const int first = RowTitled("Waits by job");
    const int last = RowTitled("Waits by pool");
    ASSERT_EQ(std::abs(last - first), 2);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), first);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), last, Qt::ShiftModifier);
    ASSERT_EQ(m_list->GetListCtrl().GetSelectedCount(), 3u);
    CString title;
    AnswerInputDialogThen("+5", false, nullptr, &title);
    ChooseFromRowMenu(first, 37238);
    ASSERT_FALSE(HasFatalFailure());
    const auto shown = [&]
    {
        std::vector<CString> byTitle;
        for (const char* row : {"Waits by job", "Waits by object", "Waits by pool"})
            byTitle.push_back(m_list->GetCellDisplayText(RowTitled(row), 9));
        return byTitle;
    };
    EXPECT_TRUE(PumpUntil([&] { return shown() == std::vector<CString>{"15", "15", "17"}; }, 30000))
        << shown()[0].GetString() << " " << shown()[1].GetString() << " " << shown()[2].GetString();
    EXPECT_EQ(title, "Adjust graph IDs");
    EXPECT_EQ(catalogues.Rows("VK", ids), (std::vector<CString>{"15", "17"}));
    EXPECT_EQ(catalogues.Rows("VK", others), untouched);
    EXPECT_EQ(CatalogueCopies::ShippedRows("VK", ids), shipped);
}

// The root's children in their order, every one real: Graphs after Indexes, the find
// collections results after the database folder.
TEST_F(GraphSearchUserPathTest, TheRootListsItsChildrenInOrder)
{
    OpenExplorerFolder("Libraries");
    ASSERT_FALSE(HasFatalFailure());
    QTreeWidgetItem* root = Find({"Zyvanth", "Halvos Explorer"});
    ASSERT_NE(root, nullptr);
    QStringList children;
    for (int i = 0; i < root->childCount(); ++i)
        children << root->child(i)->text(0);
    const int tables = static_cast<int>(children.indexOf("Tables"));
    ASSERT_GE(tables, 0) << children.join('|').toStdString();
    EXPECT_EQ(children.mid(tables, 3), QStringList({"Tables", "Indexes", "Graphs"}));
    const int results = static_cast<int>(children.indexOf("Find collections results"));
    ASSERT_GE(results, 1) << children.join('|').toStdString();
    EXPECT_EQ(results, children.size() - 2) << children.join('|').toStdString();
}

TEST_F(GraphSearchUserPathTest, AFoundEntryOpensItsComponentsEditor)
{
    const GraphSearchDouble::Installed search(
        {Entry("VK", "Waits by job", "10"), Entry("CS", "CPU by interval", ""), Entry("ZR", "Other entry", "12")});
    OpenExplorerFolder("Graphs");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return RowsSettled() && m_list->GetFolderArray().size() == 3; }, 30000));
    for (CFolder* row : m_list->GetFolderArray())
    {
        auto* entry = dynamic_cast<CFolderGraphSearchData*>(row);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetSystem(), "") << "the catalogue is the workstation's";
        EXPECT_EQ(entry->GetMenuId(), entry->m_entry.m_strGraphID.IsEmpty() ? 5247u : 5246u);
    }

    DoubleClickRow(RowTitled("Waits by job"));
    ASSERT_TRUE(PumpUntil([&] { return !m_opened.empty(); }, 30000));
    EXPECT_EQ(m_opened, std::vector<CString>({"graph editor CVorskDataDefinition 10 []"}));

    m_opened.clear();
    DoubleClickRow(RowTitled("CPU by interval"));
    ASSERT_TRUE(PumpUntil([&] { return !m_opened.empty(); }, 30000));
    EXPECT_EQ(m_opened, std::vector<CString>({"query sheet CZYVDataDefinition CPU by interval"}));

    m_opened.clear();
    m_window->ClearMessageBarTexts();
    DoubleClickRow(RowTitled("Other entry"));
    const auto refused = [&]
    {
        for (const CString& text : m_window->GetMessageBarTexts())
            if (text.Find("Not yet supported!") >= 0)
                return true;
        return m_window->GetErrorText().Find("Not yet supported!") >= 0;
    };
    EXPECT_TRUE(PumpUntil(refused, 30000)) << m_window->GetErrorText().GetString();
    EXPECT_TRUE(m_opened.empty());
}

// The search itself, with the graphs pane's criteria saved: "cpu" in the system
// collections' graphs of every release finds the catalogue's "CPU by interval" with its
// sixteen values, and only graphs whose titles hold the text.
TEST_F(GraphSearchUserPathTest, TheCatalogueSearchFindsTheCollectionGraphsWhoseTitlesHoldTheText)
{
    InstallGraphSearch();
    // Each criterion: its key, the value searched with and its default.
    struct Criterion
    {
        const char* key;
        int value;
        int fallback;
    };
    const Criterion criteria[] = {{"CVantrelGRAPHSPane_m_iVK", 0, 1},
                                  {"CVantrelGRAPHSPane_m_iCS", 1, 1},
                                  {"CVantrelGRAPHSPane_m_iAllVRMs", 1, 0}};
    for (const Criterion& criterion : criteria)
        CVantrelPreferences::SetInt(criterion.key, criterion.value, FALSE);
    CVantrelPreferences::SetString("CVantrelGRAPHSPane_m_strGraph", " cpu ", FALSE);
    OpenExplorerFolder("Graphs");
    const bool opened = !HasFatalFailure() &&
                        PumpUntil([&] { return RowsSettled() && !m_list->GetFolderArray().empty(); }, 30000);
    GraphSearchLink().Set(nullptr);
    for (const Criterion& criterion : criteria)
        CVantrelPreferences::SetInt(criterion.key, criterion.fallback, FALSE);
    CVantrelPreferences::SetString("CVantrelGRAPHSPane_m_strGraph", "", FALSE);
    ASSERT_TRUE(opened);

    const int row = RowTitled("CPU by interval");
    ASSERT_GE(row, 0);
    CFolder* found = m_list->GetFolderArray()[static_cast<size_t>(row)];
    const std::vector<CString> expected = {"CS Collection", "", "System reports", "CPU by interval", "Processor time used by interval.",
                                           "QAPMSYSTEM", "", "SUM", "SYS", "1", "710", "0", "2", "710", "999", "0"};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(found->GetValue(static_cast<int>(i)), expected[i]) << "column " << i;
    EXPECT_TRUE(dynamic_cast<CFolderGraphSearchData*>(found)->m_bIsGraph);
    for (CFolder* each : m_list->GetFolderArray())
    {
        EXPECT_GE(CString(each->GetValue(3)).MakeUpper().Find("CPU"), 0) << each->GetValue(3).GetString();
        EXPECT_EQ(each->GetValue(0).Left(3), "CS ");
    }
}
