// The explorer list showing a folder again on a demo host: the reset of the list's data
// manager before the folder fills leaves the folder's own list statement free to run.
#include "ListCommandsFixture.h"

#include "ODBCDataManager.h"

namespace
{
class ListShowFolderHostTest : public ListCommandsHostTest
{
};

TEST_F(ListShowFolderHostTest, AFolderShownAgainReadsItsRowsThroughTheResetManager)
{
    // Each fill reads the host's libraries through the list's manager, as a folder's list does.
    std::vector<long> counts;
    std::vector<bool> stopped;
    const auto maker = [&](TestRowsFolder& parent)
    {
        CODBCDataManager* manager = parent.GetDataManager();
        ASSERT_NE(manager, nullptr);
        stopped.push_back(manager->m_bStop);
        const BOOL ran = parent.RetrievePagedList(
            "SELECT SCHEMA_NAME FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME LIKE 'Q%' ORDER BY SCHEMA_NAME", 100);
        counts.push_back(ran ? manager->GetRecordCount() : -1);
    };
    auto folder = std::make_unique<TestRowsFolder>(kSystem, maker);
    m_list->ShowFolder(folder.get(), TRUE);
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling(); }));
    // Shown again as a refresh shows it: its children rebuilt, the manager reset while idle.
    folder->DeleteChildren(0);
    m_list->ShowFolder(folder.get(), TRUE);
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsFilling(); }));
    m_list->ShowFolder(m_tree->GetRootFolder(), TRUE);
    ASSERT_EQ(counts.size(), 2u);
    for (size_t fill = 0; fill < counts.size(); ++fill)
    {
        EXPECT_FALSE(stopped[fill]) << "fill " << fill << ": the manager is not left stopped";
        EXPECT_GT(counts[fill], 3) << "fill " << fill << ": the host's Q libraries are read";
    }
}
} // namespace
