// The tree of a window on one host with a folder of a second, older host: the server cache
// clears of that folder are refused with the release text and leave its host's cache whole.
#include "TreeCommandsFixture.h"
#include "SecondHost.h"

#include "CodeLookups.h"

namespace
{
class TreeTwoHostsHostTest : public WithOldHost<TreeCommandsHostTest>
{
protected:
    static int CountOn(const CString& system, const CString& table, const CString& library)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(system, "SELECT COUNT(*) AS N FROM " + table + " WHERE LIBNAME = ?",
                                                {library}, 100, nullptr, rows));
        return rows.rows.empty() ? -1 : std::atoi(rows.Value(0, "N").GetString());
    }
};
} // namespace

TEST_F(TreeTwoHostsHostTest, ServerCacheClearsOfAFolderOnAHostBelow72AreRefused)
{
    const HTREEITEM library = Child(Child(m_tree->GetRootItem(), "Libraries"), "Qpfrdata");
    ASSERT_NE(library, nullptr);
    Tree().SelectItem(library);
    CFolder* folder = m_tree->GetSelectedFolder();
    ASSERT_NE(folder, nullptr);
    // The library's folder now stands for the same library on the older host.
    folder->SetSystemName(kOldSystem, folder->GetDocument().m_strSystemType);
    ASSERT_EQ(folder->GetServerVRM(), "710");
    const int cols = CountOn(kOldSystem, "QUSRSYS/QAZKMCOLS", "QPFRDATA");
    const int libs = CountOn(kOldSystem, "QUSRSYS/QAZKMLIBS", "QPFRDATA");
    ASSERT_GT(cols, 0);
    ASSERT_GT(libs, 0);
    for (const UINT id : {37366u, 37434u})
    {
        SCOPED_TRACE(id);
        CRemoteDBCommand::Clear();
        const size_t before = m_window->GetMessageBarTexts().size();
        Command(id, ID_MESSAGE_BAR_NO);
        const std::vector<CString> shown = m_window->GetMessageBarTexts();
        EXPECT_NE(std::find(shown.begin() + static_cast<std::ptrdiff_t>(std::min(before, shown.size())), shown.end(),
                            CString("This option only applies to systems running Halvos 7.2 or higher")),
                  shown.end());
        EXPECT_EQ(SqlQueue(), std::vector<Queued>{});
    }
    EXPECT_EQ(CountOn(kOldSystem, "QUSRSYS/QAZKMCOLS", "QPFRDATA"), cols);
    EXPECT_EQ(CountOn(kOldSystem, "QUSRSYS/QAZKMLIBS", "QPFRDATA"), libs);
}
