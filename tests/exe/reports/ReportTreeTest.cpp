// The report folders as nested popups, the default drill-down report, and the menu merge.
#include "ReportTree.h"
#include "CMenu.h"
#include "ComponentTypes.h"
#include "MenuMerge.h"
#include "ReportCatalog.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct Folder
{
    const char* id;
    const char* subType;
    const char* caption;
    const char* parent;
};

// The folders of the category by parent ("" for the top level).
const Folder kFolders[] = {
    {"1", "SYS", "System reports", ""},  {"2", "DISK", "Disk reports", ""}, {"3", "STACKTOP", "Ranking", ""},
    {"4", "SYS2", "System reports", ""}, {"5", "POOL", "Pools", "2"},
};

class ReportTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<CString>* statements = &m_statements;
        CReportCatalog::SetQueryRunner(
            [statements](const CString& source, const CString& sql, const std::vector<CString>&, int, IVantrelWindow*,
                         LookupRows& rows)
            {
                statements->push_back(source + ": " + sql);
                rows.columns = {"SID", "SQRYCATSUB", "SQRYNAME", "SQRYDESC", "SSHOWBOTH", "SGRAPH", "SPARENTID"};
                if (sql.Find("SQRYCAT = 'SUM'") < 0)
                    return true;
                const int at = sql.Find("SPARENTID = ");
                const CString parent = at < 0 ? CString() : sql.Mid(at + 12, 1);
                for (const Folder& folder : kFolders)
                {
                    if (parent == folder.parent)
                        rows.rows.push_back({folder.id, folder.subType, folder.caption, "", "0", "0", folder.parent});
                }
                return true;
            });
        m_definition.m_iComponentType = GetComponentType("CS");
        m_definition.m_strReportDesc = "Disk for this month";
        m_definition.m_ReportRecord.m_strReportCategory = "SUM";
        m_definition.m_ReportRecord.m_strReportSubType = "SYS";
        Add("SYS", "1", "Collection overview");
        Add("SYS", "2", "CPU by interval");
        Add("SYS", "3", "Job tree").m_bHierarchical = 1;
        Add("DISK", "6", "Disk units");
        Add("DISK", "7", "Disk operations by interval");
        Add("POOL", "8", "Pool faults");
        Add("STACKTOP", "9", "Top 10 jobs");
        Add("SYS2", "20", "Other system report");
    }
    void TearDown() override { CReportCatalog::SetQueryRunner(nullptr); }

    CReportCatalogEntry& Add(const char* subType, const char* id, const char* title)
    {
        auto entry = std::make_unique<CReportCatalogEntry>();
        entry->m_strReportCategory = "SUM";
        entry->m_strReportSubType = subType;
        entry->m_strReportID = id;
        entry->m_strTitle = entry->m_strStoredTitle = entry->m_strMenuText = title;
        m_pointers.push_back(entry.get());
        m_entries.push_back(std::move(entry));
        return *m_entries.back();
    }

    static CString Text(const CMenu& menu, int position)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        return text;
    }

    CVantrelQueryDefinition m_definition;
    std::vector<std::unique_ptr<CReportCatalogEntry>> m_entries;
    std::vector<const CReportCatalogEntry*> m_pointers;
    std::vector<CString> m_statements;
};

TEST_F(ReportTreeTest, FoldersBecomeNestedPopupsWithReportCommands)
{
    CMenu menu;
    menu.CreatePopupMenu();
    const int largest =
        CReportTree::BuildReportTree(m_definition, &menu, 1000, "SUM", nullptr, m_pointers, nullptr, 0, false);
    EXPECT_EQ(largest, 20) << "the dropped popup's report took part too";
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_EQ(Text(menu, 0), "System reports");
    EXPECT_EQ(Text(menu, 1), "Disk reports");
    EXPECT_EQ(Text(menu, 2), "Top 10 jobs") << "a one-report STACK folder is hoisted";
    EXPECT_EQ(menu.GetMenuItemID(2), 1009u);

    const CMenu* system = menu.GetSubMenu(0);
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->GetMenuItemCount(), 3) << "the second \"System reports\" popup is dropped with its items";
    EXPECT_EQ(Text(*system, 2), "Job tree (Tree)");
    EXPECT_EQ(system->GetMenuItemID(0), 1001u);

    const CMenu* disk = menu.GetSubMenu(1);
    ASSERT_NE(disk, nullptr);
    ASSERT_EQ(disk->GetMenuItemCount(), 3);
    EXPECT_EQ(Text(*disk, 0), "Disk units") << "reports come before the sub-folders";
    EXPECT_EQ(Text(*disk, 2), "Pools");
    ASSERT_NE(disk->GetSubMenu(2), nullptr);
    EXPECT_EQ(disk->GetSubMenu(2)->GetMenuItemID(0), 1008u);

    // The first candidate of the whole build: its title starts with the base title "Disk".
    EXPECT_TRUE(m_definition.m_bMenuItemsAdded);
    EXPECT_EQ(m_definition.m_DefaultDrillDown.m_strReportID, "1006");
    EXPECT_EQ(m_definition.m_DefaultDrillDown.m_strTitle, "Disk units");

    ASSERT_FALSE(m_statements.empty());
    EXPECT_EQ(m_statements.front().Find("LOCAL_VANTREL_CS: SELECT * FROM QAZKMCATS WHERE  SQRYCAT = 'SUM'"), 0);
    EXPECT_GE(m_statements.front().Find(" AND SPARENTID IS NULL"), 0);
}

TEST_F(ReportTreeTest, DrillDownIsNeverTheShownReportNorOneOfItsOwnFolder)
{
    m_definition.m_strReportDesc = "Disk units";
    m_definition.m_ReportRecord.m_strReportSubType = "DISK";
    CMenu menu;
    menu.CreatePopupMenu();
    CReportTree::BuildReportTree(m_definition, &menu, 1000, "SUM", nullptr, m_pointers, nullptr, 0, false);
    EXPECT_FALSE(m_definition.m_bMenuItemsAdded);

    CMenu untouched;
    untouched.CreatePopupMenu();
    EXPECT_EQ(
        CReportTree::BuildReportTree(m_definition, &untouched, 1000, "NONE", nullptr, m_pointers, nullptr, 0, false),
        -1)
        << "a category without folders";
    EXPECT_EQ(untouched.GetMenuItemCount(), 0);
}

TEST(MenuMergeTest, CopiesItemsWithTheirStatesAndNewPopups)
{
    CMenu inner;
    inner.CreatePopupMenu();
    inner.AppendMenu(MF_STRING, 30, "Deep");
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 20, "Inside");
    sub.InsertMenu(1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&inner), "Inner");
    CMenu source;
    source.CreatePopupMenu();
    source.AppendMenu(MF_STRING | MF_CHECKED, 10, "Checked");
    source.AppendMenu(MF_SEPARATOR);
    source.AppendMenu(MF_STRING | MF_GRAYED, 11, "Greyed");
    source.InsertMenu(3, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&sub), "Sub");

    CMenu empty;
    empty.CreatePopupMenu();
    CMenu nothing;
    nothing.CreatePopupMenu();
    EXPECT_TRUE(MergeMenu(&empty, &nothing));
    EXPECT_EQ(empty.GetMenuItemCount(), 0);
    ASSERT_TRUE(MergeMenu(&empty, &source));
    ASSERT_EQ(empty.GetMenuItemCount(), 4) << "no separator before the items of an empty menu";
    EXPECT_TRUE(empty.GetMenuState(0, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_TRUE(empty.GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_TRUE(empty.GetMenuState(2, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_EQ(empty.GetMenuItemID(2), 11u);
    const CMenu* copied = empty.GetSubMenu(3);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, source.GetSubMenu(3)) << "the copy has pop-ups of its own";
    ASSERT_NE(copied->GetSubMenu(1), nullptr);
    EXPECT_EQ(copied->GetSubMenu(1)->GetMenuItemID(0), 30u);
    EXPECT_EQ(source.GetMenuItemCount(), 4) << "the source is unchanged";
    ASSERT_NE(source.GetSubMenu(3), nullptr);
    EXPECT_EQ(source.GetSubMenu(3)->GetMenuItemCount(), 2);

    CMenu filled;
    filled.CreatePopupMenu();
    filled.AppendMenu(MF_STRING, 1, "Own");
    ASSERT_TRUE(MergeMenu(&filled, &source));
    ASSERT_EQ(filled.GetMenuItemCount(), 6);
    EXPECT_TRUE(filled.GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR) << "one separator before the copies";
    EXPECT_TRUE(filled.GetMenuState(2, MF_BYPOSITION) & MF_CHECKED);
}
} // namespace
