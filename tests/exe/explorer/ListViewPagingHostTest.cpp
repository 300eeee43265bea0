// The explorer list over a paged folder of a million host rows: paints ask only for the
// visible cells, a scroll to the end fetches that window once and a repeated paint nothing,
// the cache stays bounded, an unfetched row has no folder; the export of all rows of a
// 50,000-row folder fetches every record with one statement and writes each row.
#include "ExplorerHostSuite.h"

#include "ODBCDataManager.h"
#include "Util.h"
#include "VirtualDataManager.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QScrollBar>

#include <sstream>

namespace
{
constexpr int kMillion = 1000000;
constexpr int kExportRows = 50000;

// A top folder of the host's numbers table whose rows come by the list's windows.
class PagedNumbersFolder : public CFolder
{
public:
    PagedNumbersFolder(const CString& system, int type, const CString& name) : CFolder(nullptr, system)
    {
        m_iFolderType = type;
        SetValue(0, name);
    }
    bool IsExplorable() override { return true; }
    bool IsVirtualList() const override { return true; }
    CString GetNameColumnCaption() const override { return "Number"; }
    CString GetKeyColumn() const override { return "N"; }
};

// A folder that pages the host's numbers table: its children are made only for the rows
// the list's cache windows bring in, and it counts the values the list asks of them.
class NumbersFolder : public PagedNumbersFolder
{
public:
    NumbersFolder(const CString& system, int rows) : PagedNumbersFolder(system, 12, "Numbers"), m_iRows(rows) {}
    BOOL BuildList() override
    {
        return RetrievePagedList(CString::Formatted("SELECT N FROM QGPL/BIG WHERE N < %d ORDER BY N", m_iRows), 100);
    }
    int LoadNewRows() override
    {
        int first = 0;
        int count = 0;
        CODBCDataManager* manager = GetDataManager();
        if (!PrepareFetch(first, count, 0))
            return FALSE;
        ++m_iLoads;
        for (int row = first; row < first + count && row < manager->GetRecordCount(); ++row)
        {
            if (m_pChildren && row < static_cast<int>(m_pChildren->size()) && (*m_pChildren)[row])
                continue;
            const auto found = manager->m_mapRowCache.find(row);
            if (found == manager->m_mapRowCache.end() || found->second.size() < 1)
                continue;
            AddChild(new Number(this, m_strSystem, CString(found->second.View(0).toString())), row);
        }
        return CFolder::LoadNewRows();
    }

    class Number : public CFolder
    {
    public:
        Number(CFolder* parent, const CString& system, const CString& value) : CFolder(parent, system)
        {
            m_iFolderType = 12;
            SetValue(0, value);
        }
        BOOL BuildList() override { return TRUE; }
        CString GetValue(int index) const override
        {
            ++s_values;
            return CFolder::GetValue(index);
        }
        static inline int s_values = 0;
    };

    int m_iRows;
    int m_iLoads = 0;
};

// A paged folder whose rows come through the shared row walk, each row reading its columns
// by name in an order of its own: even rows N then NEXT, odd rows "next" (the result's case
// is not the asker's), an unknown column, then N.
class PairsFolder : public PagedNumbersFolder
{
public:
    explicit PairsFolder(const CString& system) : PagedNumbersFolder(system, 12, "Pairs") {}
    BOOL BuildList() override
    {
        return RetrievePagedList("SELECT N, N + 1 AS NEXT FROM QGPL/BIG WHERE N < 250 ORDER BY N", 100);
    }
    int LoadNewRows() override
    {
        return LoadPagedRows(
            [this](const PagedRow& row)
            {
                auto* child = new NumbersFolder::Number(this, m_strSystem, CString());
                if (row.row % 2 == 0)
                {
                    child->SetValue(0, row.Value("N"));
                    child->SetValue(1, row.Value("NEXT"));
                }
                else
                {
                    child->SetValue(1, row.Value("next"));
                    child->SetValue(2, "[" + row.Value("NO_SUCH_COLUMN") + "]");
                    child->SetValue(0, row.Value("N"));
                }
                AddChild(child, row.row);
                return RowStep::Next;
            });
    }
};

// A paged folder with columns of its own, whose rows take their values from the data
// manager's row by the column set; the statement can change between fills.
class FieldsFolder : public PagedNumbersFolder
{
public:
    explicit FieldsFolder(const CString& system) : PagedNumbersFolder(system, 13, "Fields")
    {
        m_pFieldDefs = std::make_shared<FolderFieldList>();
        m_pFieldDefs->emplace_back("NEXT", "Next", TRUE, CString(), TRUE);
        m_pFieldDefs->emplace_back("N", "Number", TRUE, CString(), TRUE);
        m_pFieldDefs->emplace_back("FLAG", "Flag", FALSE, CString(), TRUE);
        m_pFieldIndex = MakeFieldIndex(*m_pFieldDefs);
    }
    void InitFieldDefinitions() override {}
    BOOL BuildList() override { return RetrievePagedList(m_strSQL, m_iFirstBlock); }
    int LoadNewRows() override
    {
        return LoadPagedRows(
            [this](const PagedRow& row)
            {
                auto* child = new NumbersFolder::Number(this, m_strSystem, row.Value("N"));
                FillValuesFromDataManager(child);
                AddChild(child, row.row);
                return RowStep::Next;
            });
    }
    CString m_strSQL;
    int m_iFirstBlock = 100;
};

class ListViewPagingHostTest : public ExplorerHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
    }
    void SetUp() override
    {
        ExplorerHostSuite::SetUp();
        if (s_bTablesMade)
            return;
        // The numbers table through the list's own connection.
        CUtil* util = m_list->GetUtil(kSystem, TestComponentCS::kComponentType);
        auto* manager = util ? dynamic_cast<CODBCDataManager*>(util->GetODBCDataManager()) : nullptr;
        ASSERT_NE(manager, nullptr);
        std::vector<CString> statements = {"CREATE TABLE QGPL/DIGITS (D INTEGER)"};
        for (int d = 0; d < 10; ++d)
            statements.push_back(CString::Formatted("INSERT INTO QGPL/DIGITS VALUES(%d)", d));
        statements.push_back("CREATE TABLE QGPL/BIG (N INTEGER)");
        statements.push_back("INSERT INTO QGPL/BIG SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D + 10000 * F.D + "
                             "100000 * G.D FROM QGPL/DIGITS A, QGPL/DIGITS B, QGPL/DIGITS C, QGPL/DIGITS E, "
                             "QGPL/DIGITS F, QGPL/DIGITS G");
        for (const CString& sql : statements)
            ASSERT_TRUE(manager->ExecuteSQLStatement(sql, FALSE)) << sql.GetString() << ": "
                                                                   << manager->GetMessageLog().ToStdString();
        s_bTablesMade = true;
    }
    void TearDown() override
    {
        if (m_frame && IsWindow(m_frame->GetSafeHwnd()))
            m_frame->DestroyWindow();
        m_frame = nullptr;
        m_numbers.reset();
        m_pairs.reset();
        ExplorerHostSuite::TearDown();
    }
    void Show(int rows)
    {
        m_numbers = std::make_unique<NumbersFolder>(kSystem, rows);
        m_numbers->SetComponentType(TestComponentCS::kComponentType, "Halvos");
        m_numbers->SetListView(m_list);
        m_list->OnUpdate(nullptr, 0, m_numbers.get());
        ASSERT_EQ(m_list->GetCurrentFolder(), m_numbers.get());
        ASSERT_EQ(m_list->GetFirstPagedRow(), 0);
        ASSERT_EQ(Rows(), rows);
        m_manager = m_numbers->GetDataManager();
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
    // A fields folder of the statement shown in the list, its first block of the given rows.
    FieldsFolder* ShowFields(const CString& sql, int firstBlock = 100)
    {
        auto fields = std::make_unique<FieldsFolder>(kSystem);
        FieldsFolder* folder = fields.get();
        m_pairs = std::move(fields);
        folder->SetComponentType(TestComponentCS::kComponentType, "Halvos");
        folder->SetListView(m_list);
        folder->m_iFirstBlock = firstBlock;
        folder->m_strSQL = sql;
        m_list->OnUpdate(nullptr, 0, folder);
        return folder;
    }
    int Rows() { return m_list->GetListCtrl().GetItemCount(); }
    int MadeRows()
    {
        int made = 0;
        for (CFolder* folder : m_list->GetFolderArray())
            made += folder ? 1 : 0;
        return made;
    }

    std::unique_ptr<NumbersFolder> m_numbers;
    std::unique_ptr<CFolder> m_pairs;
    CODBCDataManager* m_manager = nullptr;
    static inline bool s_bTablesMade = false;
};
} // namespace

TEST_F(ListViewPagingHostTest, AMillionRowsPageInByTheVisibleWindowAndARepeatedPaintFetchesNothing)
{
    Show(kMillion);
    ListWidget()->viewport()->repaint();
    const int visible = ListWidget()->PageRows();
    EXPECT_LE(MadeRows(), 300) << "only the first windows have folders";

    // A paint asks the values of the visible cells only.
    NumbersFolder::Number::s_values = 0;
    ListWidget()->viewport()->repaint();
    EXPECT_GT(NumbersFolder::Number::s_values, 0);
    EXPECT_LE(NumbersFolder::Number::s_values, (visible + 1) * m_list->GetListCtrl().GetColumnCount());

    const int far = 999990;
    EXPECT_EQ(m_list->GetFolderAt(far), nullptr) << "an unfetched row has no folder";
    const long before = Calls();
    const int loads = m_numbers->m_iLoads;
    ListWidget()->verticalScrollBar()->setValue(far);
    ListWidget()->viewport()->repaint();
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetFolderArray()[static_cast<size_t>(far)] != nullptr; }));
    EXPECT_GT(Calls(), before) << "the window was fetched";
    EXPECT_EQ(m_numbers->m_iLoads, loads + 1) << "once";
    EXPECT_EQ(Cell(far, 0), CString::Formatted("%d", far));
    EXPECT_NE(m_list->GetFolderAt(far), nullptr);

    const long after = Calls();
    for (int i = 0; i < 3; ++i)
        ListWidget()->viewport()->repaint();
    EXPECT_EQ(Calls(), after) << "a repeated hint fetches nothing";
    EXPECT_EQ(m_numbers->m_iLoads, loads + 1);
    EXPECT_LE(m_manager->GetCachedRowCount(), CVirtualDataManager::MaxCacheSize + 200 + visible)
        << "the cache keeps its size and one window";

    // While a fill runs, cells read empty.
    m_list->SetFilling(TRUE);
    EXPECT_TRUE(Cell(far, 0).IsEmpty());
    m_list->SetFilling(FALSE);
}

TEST_F(ListViewPagingHostTest, RowsOfTheSharedWalkReadTheirColumnsByNameInAnyOrder)
{
    m_pairs = std::make_unique<PairsFolder>(kSystem);
    CFolder* pairs = m_pairs.get();
    pairs->SetComponentType(TestComponentCS::kComponentType, "Halvos");
    pairs->SetListView(m_list);
    m_list->OnUpdate(nullptr, 0, pairs);
    ASSERT_EQ(Rows(), 250);
    // To the end, so that later windows come through the walk too.
    ListWidget()->verticalScrollBar()->setValue(249);
    ListWidget()->viewport()->repaint();
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetFolderArray().size() == 250 && m_list->GetFolderArray()[249]; }));
    int checked = 0;
    for (int row = 0; row < 250; ++row)
    {
        CFolder* child = m_list->GetFolderAt(row);
        if (!child)
            continue;
        ++checked;
        EXPECT_EQ(child->GetValue(0), CString::Formatted("%d", row)) << row;
        EXPECT_EQ(child->GetValue(1), CString::Formatted("%d", row + 1)) << row;
        if (row % 2)
        {
            EXPECT_EQ(child->GetValue(2), "[]") << "an unknown column reads empty";
        }
    }
    EXPECT_GE(checked, 100) << "the first window and the last";
    EXPECT_NE(m_list->GetFolderAt(249), nullptr);
}

// Each row's values by the column set; "YES" and "NO" shown as words; another statement
// over the same manager, its columns in another order and one missing, fills by its own.
TEST_F(ListViewPagingHostTest, RowValuesFollowTheColumnSetAndEachStatementsColumns)
{
    FieldsFolder* folder = ShowFields("SELECT N, N + 1 AS NEXT, CASE WHEN N < 40 THEN 'YES' ELSE 'NO' END AS FLAG "
                                      "FROM QGPL/BIG WHERE N < 80 ORDER BY N");
    ASSERT_EQ(Rows(), 80);
    for (int row : {0, 39, 40, 79})
    {
        CFolder* child = m_list->GetFolderAt(row);
        ASSERT_NE(child, nullptr) << row;
        EXPECT_EQ(child->GetValueByName("N"), CString::Formatted("%d", row));
        EXPECT_EQ(child->GetValueByName("NEXT"), CString::Formatted("%d", row + 1));
        EXPECT_EQ(child->GetValueByName("FLAG"), row < 40 ? "Yes" : "No");
    }

    folder->m_strSQL = "SELECT N + 5 AS NEXT, N FROM QGPL/BIG WHERE N < 30 ORDER BY N";
    m_list->ViewRefresh();
    ASSERT_TRUE(PumpUntil([&] { return Rows() == 30; }));
    for (int row : {0, 29})
    {
        CFolder* child = m_list->GetFolderAt(row);
        ASSERT_NE(child, nullptr) << row;
        EXPECT_EQ(child->GetValueByName("N"), CString::Formatted("%d", row));
        EXPECT_EQ(child->GetValueByName("NEXT"), CString::Formatted("%d", row + 5));
        EXPECT_TRUE(child->GetValueByName("FLAG").IsEmpty()) << "the statement has no such column";
    }

    // Columns whose few values alternate row by row: one of three values, and one of six
    // (more than a row's fill keeps to share), an empty cell among them. Every row holds its own.
    folder->m_strSQL = "SELECT N, MOD(N, 3) AS NEXT, CASE MOD(N, 6) WHEN 0 THEN 'YES' WHEN 1 THEN 'NO' WHEN 2 "
                       "THEN 'A' WHEN 3 THEN '' WHEN 4 THEN 'YES' ELSE 'B' END AS FLAG FROM QGPL/BIG WHERE N < 60 "
                       "ORDER BY N";
    m_list->ViewRefresh();
    ASSERT_TRUE(PumpUntil([&] { return Rows() == 60; }));
    const char* const flags[] = {"Yes", "No", "A", "", "Yes", "B"};
    for (int row = 0; row < 60; ++row)
    {
        CFolder* child = m_list->GetFolderAt(row);
        ASSERT_NE(child, nullptr) << row;
        EXPECT_EQ(child->GetValueByName("N"), CString::Formatted("%d", row));
        EXPECT_EQ(child->GetValueByName("NEXT"), CString::Formatted("%d", row % 3)) << row;
        EXPECT_EQ(child->GetValueByName("FLAG"), flags[row % 6]) << row;
    }
}

// A column of distinct cells that turns into alternating "YES" and "NO", and back to distinct
// cells, in a first block of all rows and in one of 100 rows whose later rows come by a scroll:
// every row holds its own cell, the words shown as words throughout.
TEST_F(ListViewPagingHostTest, RowValuesOfAColumnThatTurnsFromDistinctToRepeatedAndBack)
{
    for (const int firstBlock : {200, 100})
    {
        SCOPED_TRACE(firstBlock);
        // Ids of at most four characters: the host cuts this expression's longer cells to four.
        ShowFields("SELECT N, CASE WHEN N < 30 THEN 'ID' || N WHEN N >= 150 THEN 'ID' || (N - 100) WHEN MOD(N, 2) = "
                   "0 THEN 'YES' ELSE 'NO' END AS FLAG FROM QGPL/BIG WHERE N < 180 ORDER BY N",
                   firstBlock);
        ASSERT_EQ(Rows(), 180);
        EXPECT_EQ(m_list->GetFolderArray().size(), 180u);
        for (const int row : {179, 100})
        {
            ListWidget()->verticalScrollBar()->setValue(row);
            ListWidget()->viewport()->repaint();
            ASSERT_TRUE(PumpUntil([&] { return m_list->GetFolderArray()[static_cast<size_t>(row)] != nullptr; }));
        }
        for (int row = 0; row < 180; ++row)
        {
            CFolder* child = m_list->GetFolderAt(row);
            ASSERT_NE(child, nullptr) << row;
            EXPECT_EQ(child->GetValueByName("N"), CString::Formatted("%d", row));
            const CString flag = row < 30     ? CString::Formatted("ID%d", row)
                                 : row >= 150 ? CString::Formatted("ID%d", row - 100)
                                              : CString(row % 2 ? "No" : "Yes");
            EXPECT_EQ(child->GetValueByName("FLAG"), flag) << row;
        }
    }
}

TEST_F(ListViewPagingHostTest, ExportOfAllRowsFetchesEveryRecordWithOneStatementAndWritesEachRow)
{
    Show(kExportRows);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CString path = CString(dir.filePath("numbers.csv"));
    ASSERT_EQ(Control("counter reset"), "ok");
    ASSERT_TRUE(m_list->ExportToFile(path, FALSE));
    const QString log = QString::fromStdString(Control("statements"));
    EXPECT_EQ(log.count(QStringLiteral("\nSELECT N FROM QGPL/BIG")) + (log.startsWith("SELECT N FROM QGPL/BIG") ? 1 : 0), 1)
        << "one run fetched every record: " << log.toStdString();
    QFile file(path.Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<int> numbers;
    while (!file.atEnd())
    {
        bool number = false;
        // "'n'," : the cell quoted as text, then the cell end.
        QByteArray cell = file.readLine().trimmed().split(',').first();
        const int value = cell.replace('\'', "").toInt(&number);
        if (number)
            numbers.push_back(value);
    }
    ASSERT_EQ(numbers.size(), static_cast<size_t>(kExportRows));
    EXPECT_EQ(numbers.front(), 0);
    EXPECT_EQ(numbers.back(), kExportRows - 1);
}
