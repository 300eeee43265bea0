// The explorer list over a paged folder of many rows: the "Libraries" folder of a host with
// 50,000 cached libraries. Paints ask only for the visible cells, a scroll far down fetches
// that window once, the cache stays bounded, and export of all rows fetches every record.
#include "ExplorerHostSuite.h"

#include "ODBCDataManager.h"
#include "VirtualDataManager.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QScrollBar>

#include <sstream>

namespace
{
constexpr int kCachedLibraries = 50000;

// The host's protocol calls so far (statements and fetches).
class ListViewPagingHostTest : public ExplorerHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.demoCachedLibraries = kCachedLibraries;
        StartHost(options);
    }
    void SetUp() override
    {
        ExplorerHostSuite::SetUp();
        ASSERT_TRUE(m_frame->SelectFirstTreeItem());
        const HTREEITEM item = LibrariesItem();
        ASSERT_NE(item, nullptr);
        ClickTreeItem(item);
        m_libraries = m_tree->GetFolderFromItem(item);
        ASSERT_TRUE(PumpUntil([&] { return m_list->GetCurrentFolder() == m_libraries && !m_list->IsFilling(); }));
        ASSERT_EQ(m_list->GetFirstPagedRow(), 0) << "the libraries folder pages";
        m_manager = m_libraries->GetDataManager();
        ASSERT_NE(m_manager, nullptr);
    }
    long Calls()
    {
        std::istringstream counter(Control("counter"));
        std::string word;
        long statements = 0;
        long calls = 0;
        counter >> word >> statements >> word >> calls;
        return calls;
    }
    int Rows() { return m_list->GetListCtrl().GetItemCount(); }

    CFolder* m_libraries = nullptr;
    CODBCDataManager* m_manager = nullptr;
};
} // namespace

TEST_F(ListViewPagingHostTest, AScrollFarDownFetchesItsWindowOnceAndTheCacheStaysBounded)
{
    ASSERT_GE(Rows(), kCachedLibraries);
    const int far = Rows() - 10;
    EXPECT_EQ(m_list->GetFolderAt(far), nullptr) << "an unfetched row has no folder";
    EXPECT_TRUE(Cell(far, 0).IsEmpty()) << "nor any text";

    const long before = Calls();
    ListWidget()->verticalScrollBar()->setValue(ListWidget()->verticalScrollBar()->maximum());
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetFolderArray()[static_cast<size_t>(far)] != nullptr; }))
        << "the window of the scrolled-to rows came in";
    const long fetched = Calls() - before;
    EXPECT_GT(fetched, 0);
    EXPECT_NE(m_list->GetFolderAt(far), nullptr);
    EXPECT_FALSE(Cell(far, 0).IsEmpty());

    // Repaints of the same rows ask the host nothing.
    const long after = Calls();
    for (int i = 0; i < 3; ++i)
    {
        ListWidget()->viewport()->repaint();
        platform::PumpEvents(nullptr, 20);
    }
    EXPECT_EQ(Calls(), after);
    EXPECT_LE(m_manager->GetCachedRowCount(),
              CVirtualDataManager::MaxCacheSize + m_list->GetBottomRow() - m_list->GetTopRow() + 1 + 200)
        << "the cache keeps at most its size and one window";
}

TEST_F(ListViewPagingHostTest, CellsAreAskedOnlyForTheVisibleRowsOfAPaint)
{
    // Every row's folder is a library: a paint that asked beyond the visible rows would make
    // folders (or texts) for them; only the painted window may hold made rows.
    ListWidget()->viewport()->repaint();
    const int top = m_list->GetTopRow();
    const int bottom = m_list->GetBottomRow();
    int made = 0;
    for (CFolder* folder : m_list->GetFolderArray())
        made += folder ? 1 : 0;
    EXPECT_LT(made, kCachedLibraries / 10) << "rows " << top << ".." << bottom;
    EXPECT_NE(m_list->GetFolderAt(top), nullptr);
}

TEST_F(ListViewPagingHostTest, ExportOfAllRowsFetchesEveryRecordOnceAndWritesEachRow)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CString path = CString(dir.filePath("libraries.csv"));
    const long before = Calls();
    const int statementsBefore = StatementsRun();
    ASSERT_TRUE(m_list->ExportToFile(path, FALSE));
    EXPECT_EQ(StatementsRun() - statementsBefore, 1) << "one statement fetched every record";
    EXPECT_GT(Calls(), before);
    QFile file(path.Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int lines = 0;
    int named = 0;
    while (!file.atEnd())
    {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        ++lines;
        named += line.contains("CACHE") ? 1 : 0;
    }
    // The heading and one line per library.
    EXPECT_GE(lines, Rows());
    EXPECT_GE(named, kCachedLibraries);
}
