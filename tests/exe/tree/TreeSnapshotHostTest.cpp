// A snapshot's summary record repaired from the tree on a demo host: the statement queued
// on the SQL queue, and the system, dates and times the summary table then holds.
#include "TreeCommandsFixture.h"

namespace
{
// A plan-cache snapshot or monitor file of library SQLPERF.
class TestSnapshotFolder : public CFolder, public ISqlSnapshotFolder
{
public:
    TestSnapshotFolder(CFolder* parent, const CString& file) : CFolder(parent, parent->GetSystem()), m_strFile(file)
    {
        SetValue(0, file);
    }
    BOOL BuildList() override { return TRUE; }
    bool IsExplorable() override { return true; }
    CString GetSnapshotLibrary() override { return "SQLPERF"; }
    CString GetSnapshotFile() override { return m_strFile; }

    CString m_strFile;
};

class TreeSnapshotHostTest : public TreeCommandsHostTest
{
protected:
    static CString Summary(const CString& file, const char* column)
    {
        return Lookup(CString("SELECT ") + column + " FROM QUSRSYS/QAUGDBPMD2 WHERE SAVED00001 = '" + file + "'",
                      column);
    }
};
} // namespace

TEST_F(TreeSnapshotHostTest, TheSummaryRecordFixFillsTheSnapshotsSystemDatesAndTimes)
{
    // What the file's rows give: its system and its first and last entries.
    const CString first = Lookup("SELECT MIN(QQTIME) AS T FROM SQLPERF/PCSNAP1", "T");
    const CString last = Lookup("SELECT MAX(QQTIME) AS T FROM SQLPERF/PCSNAP1", "T");
    ASSERT_GE(first.GetLength(), 19) << first;
    ASSERT_GE(last.GetLength(), 19) << last;
    EXPECT_EQ(Summary("PCSNAP1", "DATA_00001"), "");

    auto* folder = new TestSnapshotFolder(m_tree->GetRootFolder(), "PCSNAP1");
    m_tree->GetRootFolder()->AddChild(folder, -1);
    m_tree->OnUpdate(nullptr, 0, folder);
    Tree().SelectItem(folder->GetTreeItem());
    Command(37371, ID_MESSAGE_BAR_NO);
    EXPECT_EQ(SqlQueue(), (std::vector<Queued>{{CVantrelTreeView::BuildFixSummaryRecordStatement("SQLPERF", "PCSNAP1"),
                                                "Fixed summary records in table QUSRSYS/QAUGDBPMD2"}}));
    EXPECT_TRUE(m_window->m_questions.empty());
    ExpectSqlQueueRan();

    auto digits = [](const CString& text, int at, int count) { return text.Mid(at, count); };
    EXPECT_EQ(Summary("PCSNAP1", "DATA_00001").CompareNoCase(kSystem), 0) << Summary("PCSNAP1", "DATA_00001");
    EXPECT_EQ(Summary("PCSNAP1", "DATE_00001"), digits(first, 0, 4) + digits(first, 5, 2) + digits(first, 8, 2));
    EXPECT_EQ(Summary("PCSNAP1", "TIME_00001"), digits(first, 11, 2) + digits(first, 14, 2) + digits(first, 17, 2));
    EXPECT_EQ(Summary("PCSNAP1", "DATE_00002"), digits(last, 0, 4) + digits(last, 5, 2) + digits(last, 8, 2));
    EXPECT_EQ(Summary("PCSNAP1", "TIME_00002"), digits(last, 11, 2) + digits(last, 14, 2) + digits(last, 17, 2));
    // The other file's record is left as it was.
    EXPECT_EQ(Summary("DBMON1", "DATA_00001"), "");

    // Other folders queue nothing.
    CRemoteDBCommand::Clear();
    Tree().SelectItem(m_tree->GetRootItem());
    Command(37371, ID_MESSAGE_BAR_NO);
    EXPECT_TRUE(SqlQueue().empty());
}
