// Result sets of the simulated host through the data manager: column binding, the row
// cache with its window trimming and bulk fetches, exports and copies, finds,
// retrieve-all on both paths, resort and the small operations.
#include "CComboBox.h"
#include "CListCtrl.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "OdbcTestHelpers.h"
#include "ProgressLink.h"
#include "SqlHostTest.h"
#include "VantrelPreferences.h"
#include "SourcePath.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr const char* kBig = "SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 50000 ORDER BY N";

// What the progress windows of a test were told; it outlives each window.
struct ProgressRecord
{
    int steps = 0;
    int cancelAfter = -1;
    std::vector<CString> texts;
};

// A progress window that counts its steps and cancels on request.
class FakeProgress : public IProgressWindow
{
public:
    explicit FakeProgress(ProgressRecord& record) : m_record(record) {}
    void SetRange(int, int) override {}
    void SetText(const CString& text) override { m_record.texts.push_back(text); }
    void StepIt() override { ++m_record.steps; }
    void PumpMessages() override {}
    bool IsCancelled() const override { return m_record.cancelAfter >= 0 && m_record.steps >= m_record.cancelAfter; }
    void ShowOnTop() override {}

private:
    ProgressRecord& m_record;
};

// Records the size of every write the export makes.
class CountingFile : public QFile
{
public:
    explicit CountingFile(const QString& name) : QFile(name) {}
    std::vector<qint64> m_vecWrites;

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        m_vecWrites.push_back(length);
        return QFile::writeData(data, length);
    }
};

// Cancels the bulk fetch it runs once the third row set is in.
class CancelingManager : public CODBCDataManager
{
public:
    using CODBCDataManager::CODBCDataManager;
    void FillCache(long r0) override
    {
        CODBCDataManager::FillCache(r0);
        if (m_bMultiBlockFetch && ++m_iFills == 3)
            CancelSQL(TRUE);
    }
    int m_iFills = 0;
};

class RowCacheHostTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        SqlHostTest::SetUpTestSuite();
        ASSERT_TRUE(s_host);
        std::vector<std::string> statements = NumberTableStatements();
        statements.push_back("CREATE TABLE QGPL/WORDS (ID INTEGER, W VARCHAR(10))");
        const char* words[] = {"abc", "xabc", "ABCD", "zzz", "abc"};
        for (int i = 0; i < 5; ++i)
            statements.push_back("INSERT INTO QGPL/WORDS VALUES(" + std::to_string(i) + ", '" + words[i] + "')");
        std::string failure;
        ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(), statements, failure)) << failure;
    }

    template <typename Manager = CODBCDataManager>
    std::unique_ptr<Manager> Inline(CVantrelQueryDefinition* definition, SqlOwnerWindow& owner)
    {
        return std::make_unique<Manager>(definition, &owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                         FALSE);
    }
    static CString Cell(CODBCDataManager& manager, int column, long row)
    {
        CString text;
        manager.GetCachedText(column, text, row);
        return text;
    }
    // Copy options of a format of the resource library.
    static CCopyOptions Format(BOOL (*format)(CCopyOptions&))
    {
        CCopyOptions options;
        EXPECT_TRUE(format(options));
        return options;
    }
};

TEST_F(RowCacheHostTest, ScrollingKeepsTheCacheWithinItsBoundAndReadsTrimmedRowsAgain)
{
    SqlOwnerWindow owner;
    auto definition = Definition(kBig);
    auto manager = Inline(definition.get(), owner);
    ASSERT_TRUE(manager->RunSQL()) << manager->GetMessageLog().ToStdString();
    ASSERT_EQ(manager->GetRecordCount(), 50000);
    const long bound = CVirtualDataManager::MaxCacheSize + 200;
    // Down the list a page at a time, then a jump near the end.
    std::vector<long> tops;
    for (long top = 0; top < 6000; top += 170)
        tops.push_back(top);
    tops.push_back(49980);
    for (long top : tops)
    {
        manager->PrepareCache(top, top + 40);
        ASSERT_TRUE(manager->IsRowInCache(top)) << top;
        EXPECT_EQ(Cell(*manager, 0, top), IntToString(static_cast<int>(top)));
        EXPECT_EQ(Cell(*manager, 1, top), IntToString(static_cast<int>(2 * top)));
        EXPECT_LE(manager->GetCachedRowCount(), bound) << top;
    }
    EXPECT_TRUE(manager->IsRowInCache(49999));
    // Back to the top: the first rows were trimmed and come again.
    EXPECT_FALSE(manager->IsRowInCache(0));
    manager->PrepareCache(0, 40, FALSE, TRUE);
    ASSERT_TRUE(manager->IsRowInCache(0));
    EXPECT_EQ(Cell(*manager, 0, 0), "0");
    EXPECT_EQ(Cell(*manager, 0, 39), "39");
    EXPECT_LE(manager->GetCachedRowCount(), bound);
    EXPECT_FALSE(manager->IsCanceled());

    // A cursor that has read nothing goes to its first row before it jumps.
    struct Jump
    {
        BOOL relative;
        const char* fetch;
    };
    for (const Jump& jump : {Jump{FALSE, "SQLFetchScroll(m_stmtHandle, SQL_FETCH_ABSOLUTE, 5001)"},
                             Jump{TRUE, "SQLFetchScroll(m_stmtHandle, SQL_FETCH_RELATIVE, 5000)"}})
    {
        auto unread = Definition(kBig);
        auto fresh = Inline(unread.get(), owner);
        fresh->SetRowRange(-1, -1, -1);
        fresh->m_bRelativeFetch = jump.relative;
        ASSERT_TRUE(fresh->RunSQL());
        ASSERT_EQ(fresh->GetCachedRowCount(), 0);
        fresh->PrepareCache(5000, 5040);
        EXPECT_EQ(Cell(*fresh, 0, 5000), "5000");
        const QString log = LogText();
        EXPECT_TRUE(log.contains(QStringLiteral("SQLFetchScroll SQL_FETCH_FIRST, BlockSize=200")));
        EXPECT_TRUE(log.contains(QString::fromLatin1(jump.fetch))) << jump.fetch;
    }
}

// Cells read row after row, again after the rows were freed and fetched anew, and from two
// managers in turn: each is its own manager's row as the cache holds it now.
TEST_F(RowCacheHostTest, CellTextsFollowTheCacheThroughTrimsRefillsAndOtherManagers)
{
    SqlOwnerWindow owner;
    auto bigDefinition = Definition(kBig);
    auto big = Inline(bigDefinition.get(), owner);
    auto wordsDefinition = Definition("SELECT W, ID FROM QGPL/WORDS ORDER BY ID");
    auto words = Inline(wordsDefinition.get(), owner);
    ASSERT_TRUE(big->RunSQL()) << big->GetMessageLog().ToStdString();
    ASSERT_TRUE(words->RunSQL()) << words->GetMessageLog().ToStdString();
    big->PrepareCache(0, 40);
    words->PrepareCache(0, 5);
    for (long row = 0; row < 40; ++row)
        ASSERT_EQ(Cell(*big, 1, row), IntToString(static_cast<int>(2 * row))) << row;
    long past = 40;
    while (big->IsRowInCache(past))
        ++past;
    EXPECT_EQ(Cell(*big, 0, past - 1), IntToString(static_cast<int>(past - 1)));
    EXPECT_EQ(Cell(*big, 0, past), "") << "the row after the last cached one";

    const char* const texts[] = {"abc", "xabc", "ABCD", "zzz", "abc"};
    for (long row = 0; row < 5; ++row)
    {
        EXPECT_EQ(Cell(*big, 0, row + 10), IntToString(static_cast<int>(row + 10)));
        EXPECT_EQ(Cell(*words, 0, row), texts[row]);
    }

    // Rows freed, then as many rows again from further on.
    const int cached = big->GetCachedRowCount();
    EXPECT_EQ(Cell(*big, 0, 20), "20");
    big->FreeCacheRows(-1, -1);
    big->PrepareCache(30000, 30040);
    ASSERT_EQ(big->GetCachedRowCount(), cached);
    CString text = "left over";
    EXPECT_FALSE(big->GetCachedText(0, text, 20));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(big->GetCachedText(0, text, 21));
    for (long row = 30000; row < 30040; ++row)
        ASSERT_EQ(Cell(*big, 0, row), IntToString(static_cast<int>(row))) << row;
    EXPECT_EQ(Cell(*words, 1, 4), "4");
    EXPECT_FALSE(big->GetCachedText(5, text, 30000)) << "a column the result lacks";
}

TEST_F(RowCacheHostTest, BulkFetchKeepsEveryRowAndStopsAtItsCancel)
{
    SqlOwnerWindow owner;
    auto definition = Definition(kBig);
    auto manager = Inline(definition.get(), owner);
    ASSERT_TRUE(manager->RunSQL());
    manager->PrepareCache(0, 5000);
    EXPECT_EQ(manager->GetCachedRowCount(), 5000);
    EXPECT_EQ(Cell(*manager, 0, 4999), "4999");
    EXPECT_EQ(manager->GetRecordCount(), 50000);
    const std::vector<CString> shown = m_app->Texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), CString("Fetched 400 / 5000 rows")), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), CString("Fetched 4800 / 5000 rows")), shown.end());

    auto canceled = Definition(kBig);
    auto canceling = Inline<CancelingManager>(canceled.get(), owner);
    ASSERT_TRUE(canceling->RunSQL());
    canceling->FreeCacheRows(-1, -1);
    canceling->PrepareCache(0, 1000);
    EXPECT_EQ(canceling->GetCachedRowCount(), 600);
    EXPECT_TRUE(canceling->IsRowInCache(599));
    EXPECT_FALSE(canceling->IsRowInCache(600));
    EXPECT_EQ(canceling->GetRecordCount(), 50000);
    const std::vector<CString> after = m_app->Texts();
    EXPECT_NE(std::find(after.begin(), after.end(), CString("Bulk fetch cancelled by the user")), after.end());
    // The cancel is over: the next request fetches again.
    canceling->PrepareCache(600, 700);
    EXPECT_TRUE(canceling->IsRowInCache(650));
}

// Values that come again share the text they had; every cell still reads as its own
// value, also once a column of unique values has stopped looking for repeats.
TEST_F(RowCacheHostTest, RepeatedValuesReadAsTheirOwnTexts)
{
    SqlOwnerWindow owner;
    auto definition = Definition(
        "SELECT N, N - (N / 7) * 7 AS CODE, CASE WHEN N - (N / 11) * 11 = 0 THEN NULL ELSE (N - (N / 3) * 3) * 0.5E0 "
        "END AS R, CASE N - (N / 4) * 4 WHEN 0 THEN 'A' WHEN 1 THEN 'A ' WHEN 2 THEN 'AB' END AS W FROM QGPL/BIG "
        "WHERE N < 6000 ORDER BY N");
    auto manager = Inline(definition.get(), owner);
    ASSERT_TRUE(manager->RunSQL());
    manager->PrepareCache(0, 6000);
    ASSERT_EQ(manager->GetCachedRowCount(), 6000);
    const char* const words[] = {"A", "A", "AB", ""};
    int wrong = 0;
    for (long n = 0; n < 6000; ++n)
    {
        const CString expected[] = {IntToString(static_cast<int>(n)), IntToString(static_cast<int>(n % 7)),
                                    n % 11 == 0 ? CString() : FormatDouble((n % 3) * 0.5, 4), words[n % 4]};
        for (int column = 0; column < 4; ++column)
        {
            const CString text = Cell(*manager, column, n);
            if (text != expected[column] && ++wrong <= 5)
                ADD_FAILURE() << "row " << n << " column " << column << ": " << text.GetString() << " instead of "
                              << expected[column].GetString();
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(RowCacheHostTest, ColumnsAreBoundByTypeAndFoundByName)
{
    std::string failure;
    ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(),
                              {"CREATE TABLE QGPL/COLS (V VARCHAR(1000), C CHAR(10), L CLOB(1M), D DECIMAL(9, 2), "
                               "N INTEGER)",
                               "INSERT INTO QGPL/COLS VALUES('long text', 'code', 'large', 12.5, 7)"},
                              failure))
        << failure;
    SqlOwnerWindow owner;
    auto definition = Definition("SELECT V, C, L, D, N, N AS \"A B\", N AS \"  Total   wait  \", X.N FROM QGPL/COLS X "
                                 "/* GUI_FILTER kept */");
    CFieldDefCriteria filterOnly;
    filterOnly.m_strFieldName = "FILTERED";
    definition->AddFieldDef(filterOnly);
    auto manager = Inline(definition.get(), owner);
    ASSERT_TRUE(manager->RunSQL()) << manager->GetMessageLog().ToStdString();
    const std::vector<ColumnInfo>& columns = manager->GetColumns();
    ASSERT_EQ(columns.size(), 8u);
    EXPECT_EQ(columns[0].m_iLength, 265);
    EXPECT_TRUE(columns[0].m_bLongText);
    EXPECT_EQ(columns[1].m_iLength, 11);
    EXPECT_FALSE(columns[1].m_bLongText);
    EXPECT_EQ(columns[2].m_iLength, 265);
    EXPECT_TRUE(columns[2].m_bLongText);
    EXPECT_EQ(columns[3].m_nCType, SQL_C_CHAR);
    EXPECT_TRUE(manager->IsColumnNumeric(3));
    EXPECT_FALSE(manager->IsColumnNumeric(1));
    EXPECT_EQ(columns[4].m_nCType, SQL_C_SLONG);
    EXPECT_EQ(columns[5].m_strName, "\"A B\"");
    EXPECT_EQ(columns[6].m_strLabel, "TOTAL WAIT");
    EXPECT_EQ(Cell(*manager, 0, 0), "long text");
    EXPECT_EQ(Cell(*manager, 1, 0), "code");
    EXPECT_EQ(Cell(*manager, 3, 0), "12.50");
    EXPECT_EQ(Cell(*manager, 4, 0), "7");
    // Two columns named N: the first one is found, also by its qualified name.
    EXPECT_EQ(manager->FindColumn("N"), 4);
    EXPECT_EQ(manager->FindColumn("X.N"), 4);
    EXPECT_EQ(manager->FindColumn("\"A B\""), 5);
    EXPECT_EQ(manager->FindColumn("A B"), -1);
    // One field definition per column, numeric where the column is, then the filter-only one.
    ASSERT_EQ(definition->GetFieldDefCount(), 9);
    EXPECT_TRUE(definition->GetFieldDef(3).m_bNumeric);
    EXPECT_FALSE(definition->GetFieldDef(0).m_bNumeric);
    EXPECT_EQ(definition->GetFieldDef(8).m_strFieldName, "FILTERED");
    EXPECT_TRUE(definition->GetFieldDef(8).m_bHidden);

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &parent, 101));
    EXPECT_TRUE(manager->FillColumnComboBox(&combo));
    ASSERT_EQ(combo.GetCount(), 8);
    CString item;
    combo.GetLBText(6, item);
    EXPECT_EQ(item, "\"  TOTAL   WAIT  \" - TOTAL WAIT");
    combo.GetLBText(0, item);
    EXPECT_EQ(item, "V ");
    EXPECT_EQ(combo.GetItemData(7), 4u);

    CListCtrl list;
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 102));
    manager->FillRecordView(&list, 0, FALSE);
    ASSERT_EQ(list.GetItemCount(), 8);
    EXPECT_EQ(list.GetItemText(1, 0), "C");
    EXPECT_EQ(list.GetItemText(1, 2), "code");
    manager->FillRecordView(&list, 5, TRUE);
    EXPECT_EQ(list.GetColumnCount(), 4);
    EXPECT_EQ(list.GetItemText(1, 3), "");
}

TEST_F(RowCacheHostTest, ExportsMatchTheirGoldenFiles)
{
    std::string failure;
    ASSERT_TRUE(RunStatements(s_host->DefaultConnectionString(),
                              {"CREATE TABLE QGPL/EXPFIX (ID INTEGER, TXT VARCHAR(30), SYSTNAME CHAR(8) FOR BIT DATA, "
                               "TAG CHAR(6) FOR BIT DATA, JOBID CHAR(8) FOR BIT DATA, AMOUNT DECIMAL(7, 2))"},
                              failure))
        << failure;
    SqlOwnerWindow owner;
    auto setup = Definition("");
    auto writer = Inline(setup.get(), owner);
    const char* texts[] = {"a,b", "it's", "say \"hi\"", nullptr, "line one\r\nline two", "<b>&</b>"};
    for (int i = 0; i < 6; ++i)
    {
        if (texts[i])
            writer->SetParameters({IntToString(i + 1), CString(texts[i])});
        else
            writer->SetParameters({IntToString(i + 1)});
        const CString value = texts[i] ? "?" : "NULL";
        ASSERT_TRUE(writer->ExecuteSQLStatement("INSERT INTO QGPL/EXPFIX VALUES(?, " + value +
                                                    ", X'C8C1D3E5D6E24040', X'E3C1C7F1F2F3', X'00000001000A2F" +
                                                    CString::Formatted("%02X", i) + "', 12.5)",
                                                FALSE))
            << writer->GetMessageLog().ToStdString();
    }
    writer->SetParameters({});

    QTemporaryDir folder;
    struct Case
    {
        const char* file;
        BOOL (*format)(CCopyOptions&);
    };
    // The goldens are of unquoted values; quoting has a test of its own.
    CVantrelPreferences::SetInt("CopyQuotes", 0, FALSE);
    const Case cases[] = {{"export.csv", &CVantrelPreferences::GetCSVOutputFormat},
                          {"export.tsv", &CVantrelPreferences::GetTextOutputFormat},
                          {"export.html", &CVantrelPreferences::GetHTMLOutputFormat}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        auto definition = Definition("SELECT * FROM QGPL/EXPFIX ORDER BY ID");
        auto manager = Inline(definition.get(), owner);
        ASSERT_TRUE(manager->RunSQL()) << manager->GetMessageLog().ToStdString();
        const CCopyOptions options = Format(c.format);
        manager->SetCopyOptions(&options);
        QFile file(folder.filePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(manager->ShowProgress(&file, "export"));
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QFile golden(QString::fromStdString(SourcePath(VANTREL_SQL_GOLDEN_DIR "/")) + c.file);
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
        EXPECT_EQ(written.toStdString(), golden.readAll().toStdString());
    }
}

TEST_F(RowCacheHostTest, LargeExportsWriteInPiecesAndEveryRowOfAnUncountedResult)
{
    QTemporaryDir folder;
    SqlOwnerWindow owner;
    ProgressRecord progress;
    SetProgressWindowFactory([&progress](IVantrelWindow*) { return std::make_unique<FakeProgress>(progress); });
    struct Case
    {
        const char* name;
        const char* sql;
        bool placeholder;
        long rows;
    };
    const Case cases[] = {
        {"counted", "SELECT N, M FROM (SELECT N, N * 3 AS M FROM QGPL/BIG) T WHERE N < 10000 ORDER BY N", false, 10000},
        {"placeholder", "WITH R AS (SELECT N FROM QGPL/BIG WHERE N < 25000) SELECT N, N * 3 AS M FROM R ORDER BY N",
         true, 25000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto definition = Definition(c.sql);
        auto manager = Inline(definition.get(), owner);
        ASSERT_TRUE(manager->RunSQL()) << manager->GetMessageLog().ToStdString();
        EXPECT_EQ(manager->IsPlaceholderCount(), c.placeholder);
        const CCopyOptions options = Format(&CVantrelPreferences::GetCSVOutputFormat);
        manager->SetCopyOptions(&options);
        CountingFile file(folder.filePath(QString::fromLatin1(c.name) + ".csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ASSERT_TRUE(manager->ShowProgress(&file, "rows"));
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The header, the rows, and the empty rest after the last line end.
        ASSERT_EQ(lines.size(), c.rows + 2);
        EXPECT_EQ(lines[1].trimmed(), "0,0,");
        EXPECT_EQ(lines[static_cast<int>(c.rows)].trimmed(),
                  QByteArray::number(static_cast<int>(c.rows - 1)) + "," +
                      QByteArray::number(static_cast<int>(3 * (c.rows - 1))) + ",");
        for (qint64 size : file.m_vecWrites)
            EXPECT_LE(size, 30000);
        EXPECT_GT(file.m_vecWrites.size(), 3u);
        EXPECT_EQ(manager->GetCachedRowCount(), 30);
        EXPECT_EQ(manager->GetRecordCount(), c.rows);
        ASSERT_FALSE(progress.texts.empty());
        EXPECT_EQ(progress.texts.front(), "Creating rows...");
        progress.texts.clear();
    }

    // A cancel in the progress window ends the export; what was written stays.
    auto definition = Definition(cases[0].sql);
    auto manager = Inline(definition.get(), owner);
    ASSERT_TRUE(manager->RunSQL());
    // The cancel shows after the header and 500 rows have stepped the window: the row
    // in hand is the last one written.
    progress.steps = 0;
    progress.cancelAfter = 501;
    QFile file(folder.filePath("canceled.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(manager->ShowProgress(&file, "rows"));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 502);
    EXPECT_EQ(manager->GetRecordCount(), 10000);
}

TEST_F(RowCacheHostTest, CopiesTakeTheSelectedRowsAndFetchTheMissingOnes)
{
    FakeOwnerList list;
    auto definition = Definition("SELECT N FROM QGPL/BIG WHERE N < 3000 ORDER BY N");
    auto manager = Inline(definition.get(), list);
    ASSERT_TRUE(manager->RunSQL());
    list.m_iItemCount = static_cast<int>(manager->GetRecordCount());
    CVantrelPreferences::SetInt("CopyAll", 0, FALSE);

    list.Select(2, 4);
    CString text = manager->GetSelectedRowsText(0, &list, CString());
    EXPECT_EQ(text, "N\t\r\n2\t\r\n3\t\r\n4\t\r\n");
    list.Select(2500, 2500);
    EXPECT_EQ(manager->GetSelectedRowsText(0, &list, CString()), "N\t\r\n");
    list.m_iCacheFirst = 10;
    list.m_iCacheLast = 12;
    EXPECT_EQ(manager->GetSelectedRowsText(1, &list, CString()), "N\t\r\n10\t\r\n11\t\r\n12\t\r\n");

    // With copy-all the rows that are not cached come in windows of 400.
    CVantrelPreferences::SetInt("CopyAll", 1, FALSE);
    list.Select(0, 999);
    text = manager->GetSelectedRowsText(0, &list, CString());
    EXPECT_EQ(text.Find("\r\n999\t\r\n"), text.GetLength() - 8);
    const std::vector<CString> shown = m_app->Texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), CString("Fetching rows [200-600 of 1000]...")), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), CString("Fetching rows [600-1000 of 1000]...")), shown.end());

    // Copy of every row of a result whose count is a placeholder.
    auto uncounted = Definition("WITH R AS (SELECT N FROM QGPL/BIG WHERE N < 12345) SELECT N FROM R ORDER BY N");
    auto all = Inline(uncounted.get(), list);
    ASSERT_TRUE(all->RunSQL());
    ASSERT_TRUE(all->IsPlaceholderCount());
    list.m_iItemCount = 10000;
    text = all->GetItemText(nullptr, &list);
    EXPECT_EQ(list.m_iItemCount, 12345);
    EXPECT_EQ(text.Right(10), "\r\n12344\t\r\n");
    EXPECT_EQ(std::count(text.Q().begin(), text.Q().end(), QLatin1Char('\n')), 12346);
    CVantrelPreferences::SetInt("CopyAll", 0, FALSE);

    // Nothing selected: nothing copied.
    list.m_setSelected.clear();
    EXPECT_EQ(manager->FetchRows(nullptr, &list), "");
}

TEST_F(RowCacheHostTest, FindsCollectMatchesAndStepThroughThem)
{
    FakeOwnerList list;
    auto definition = Definition("SELECT ID, W FROM QGPL/WORDS ORDER BY ID");
    auto manager = Inline(definition.get(), list);
    ASSERT_TRUE(manager->RunSQL());
    CFindRequest request;
    request.m_strText = "'abc'";
    request.m_iColumn = 1;
    request.m_bFindNext = TRUE;
    EXPECT_EQ(manager->FindInRows(request), 0);
    EXPECT_EQ(list.m_vecFound, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {4, 1}}));
    // The same text again steps on, and around.
    EXPECT_EQ(manager->FindInRows(request), 1);
    EXPECT_EQ(manager->FindInRows(request), 2);
    EXPECT_EQ(manager->FindInRows(request), 3);
    EXPECT_EQ(manager->FindInRows(request), 0);
    request.m_iDirection = -1;
    EXPECT_EQ(manager->FindInRows(request), 3);

    struct Case
    {
        const char* text;
        BOOL matchCase;
        BOOL whole;
        BOOL startOnly;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"abc", TRUE, FALSE, FALSE, {0, 1, 4}},
        {"abc", FALSE, TRUE, FALSE, {0, 4}},
        {"abc", FALSE, FALSE, TRUE, {0, 2, 4}},
        {"nothing", FALSE, FALSE, FALSE, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        list.m_vecFound.clear();
        list.m_iCurrent = -1;
        CFindRequest find;
        find.m_strText = c.text;
        find.m_iColumn = 1;
        find.m_bMatchCase = c.matchCase;
        find.m_bWholeValue = c.whole;
        find.m_bStartOnly = c.startOnly;
        manager->FindInRows(find);
        std::vector<int> rows;
        for (const auto& [row, column] : list.m_vecFound)
            rows.push_back(row);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(RowCacheHostTest, RetrieveAllThroughTheServerProcedureCountsOnTheHost)
{
    SqlOwnerWindow owner;
    auto definition = Definition("SELECT N, 'it''s' AS Q FROM QGPL/BIG WHERE N < 1234 ORDER BY N");
    auto manager = Inline(definition.get(), owner);
    ASSERT_TRUE(manager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1))
        << manager->GetMessageLog().ToStdString();
    EXPECT_EQ(manager->GetRecordCount(), 1234);
    EXPECT_EQ(manager->GetCachedRowCount(), 1234);
    EXPECT_EQ(Cell(*manager, 0, 1233), "1233");
    EXPECT_EQ(Cell(*manager, 1, 0), "it's");
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("CALL QZKMGUI/QZKMRUNSQ2('SELECT N, ''it''''s'' AS Q")))
        << log.toStdString();
    // The procedure counts: no count statement runs.
    EXPECT_FALSE(log.contains(QStringLiteral("select count(*)")));
    EXPECT_TRUE(manager->m_bScrollableFetch);

    // A block size reads that many rows.
    auto first = Definition("SELECT N FROM QGPL/BIG WHERE N < 1234 ORDER BY N");
    auto block = Inline(first.get(), owner);
    ASSERT_TRUE(block->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, 100));
    EXPECT_TRUE(block->IsRowInCache(99));
    EXPECT_LT(block->GetCachedRowCount(), 1234);
    EXPECT_EQ(block->GetRecordCount(), 1234);

    // The FETCH FIRST path on the SQL worker.
    auto limited = Definition("SELECT N FROM QGPL/BIG ORDER BY N");
    auto worker = std::make_unique<CODBCDataManager>(limited.get(), &owner, FALSE, 0, CString(), TRUE, FALSE, nullptr,
                                                     nullptr, TRUE);
    ASSERT_TRUE(worker->RetrieveAllRecordsIntoCache(FALSE, 300, FALSE, FALSE, TRUE, -1))
        << worker->GetMessageLog().ToStdString();
    EXPECT_NE(limited->m_strSQL.Find("FETCH FIRST 300 ROWS ONLY"), -1);
    EXPECT_EQ(worker->GetCachedRowCount(), 300);
    EXPECT_EQ(Cell(*worker, 0, 299), "299");
    EXPECT_TRUE(owner.Finished().empty());
}

// A paged list's row sets come ahead of its windows (by absolute fetches; a relative cursor
// reads as it goes): whatever order the windows come in, and through a bulk fetch or a new
// statement, every row is the statement's own.
TEST_F(RowCacheHostTest, RowSetsReadAheadAreTheStatementsRowsInAnyOrderOfWindows)
{
    SqlOwnerWindow owner;
    const auto rowIs = [&](CODBCDataManager& manager, long row, long n)
    { return manager.IsRowInCache(row) && Cell(manager, 0, row) == IntToString(static_cast<int>(n)); };
    for (const BOOL relative : {FALSE, TRUE})
    {
        SCOPED_TRACE(relative ? "relative fetches" : "absolute fetches");
        auto definition = Definition("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 4000 ORDER BY N");
        auto manager = Inline(definition.get(), owner);
        manager->m_bRelativeFetch = relative;
        ASSERT_TRUE(manager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, 100))
            << manager->GetMessageLog().ToStdString();
        ASSERT_TRUE(manager->m_bScrollableFetch);
        manager->ReadAheadRowSets();
        // Down a window at a time: each fetch leaves the next row set coming.
        bool cameAhead = false;
        for (long top = 100; top < 1500; top += 100)
        {
            manager->PrepareCache(top, top + 99);
            cameAhead = cameAhead || manager->HasRowSetAhead();
            for (long row = top; row < top + 100; ++row)
                ASSERT_TRUE(rowIs(*manager, row, row)) << row;
            EXPECT_EQ(Cell(*manager, 1, top), IntToString(static_cast<int>(2 * top)));
        }
        EXPECT_EQ(cameAhead, !relative);
        // A jump past the row set that came, then back before it, then a bulk fetch over it.
        manager->PrepareCache(3500, 3599);
        for (long row = 3500; row < 3600; ++row)
            ASSERT_TRUE(rowIs(*manager, row, row)) << row;
        manager->PrepareCache(1500, 1599);
        manager->PrepareCache(1600, 2300);
        for (long row = 1500; row < 2300; ++row)
            ASSERT_TRUE(rowIs(*manager, row, row)) << row;
        EXPECT_EQ(manager->GetRecordCount(), 4000);
        // A new statement while a row set waits: its rows are its own.
        manager->PrepareCache(2600, 2699);
        ASSERT_TRUE(rowIs(*manager, 2699, 2699));
        EXPECT_EQ(manager->HasRowSetAhead(), !relative);
        definition->SetSQL("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N >= 10000 AND N < 10500 ORDER BY N");
        ASSERT_TRUE(manager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, 100));
        EXPECT_EQ(manager->GetRecordCount(), 500);
        manager->ReadAheadRowSets();
        for (long top = 100; top < 500; top += 100)
            manager->PrepareCache(top, top + 99);
        for (long row = 0; row < 500; ++row)
            ASSERT_TRUE(rowIs(*manager, row, 10000 + row)) << row;
        EXPECT_FALSE(manager->IsCanceled());
    }
}

TEST_F(RowCacheHostTest, ResortRunsTheStatementInTheNewOrder)
{
    SqlOwnerWindow owner;
    auto definition = Definition("SELECT N, N - (N / 7) * 7 AS R FROM QGPL/BIG WHERE N < 300 ORDER BY N");
    auto manager = Inline(definition.get(), owner);
    ASSERT_TRUE(manager->RunSQL());
    EXPECT_EQ(Cell(*manager, 0, 0), "0");
    // The run's own message; the resorts below add none.
    ASSERT_TRUE(owner.WaitForFinished(1, 5000));

    manager->Resort(1, FALSE, TRUE);
    EXPECT_NE(definition->m_strSQL.Find("ORDER BY R DESC"), -1) << definition->m_strSQL.ToStdString();
    EXPECT_EQ(definition->m_strSQL.Find("ORDER BY N"), -1);
    EXPECT_EQ(Cell(*manager, 1, 0), "6");
    manager->Resort(0, FALSE, FALSE);
    EXPECT_NE(definition->m_strSQL.Find("ORDER BY R DESC, N DESC"), -1) << definition->m_strSQL.ToStdString();
    EXPECT_EQ(Cell(*manager, 0, 0), "293");
    // Its direction changes in place.
    manager->Resort(0, TRUE, FALSE);
    EXPECT_NE(definition->m_strSQL.Find("ORDER BY R DESC, N ASC"), -1);
    EXPECT_EQ(Cell(*manager, 0, 0), "6");
    // Posts of the resorts would already be queued: one pumping slice delivers them.
    PumpFor(20);
    EXPECT_EQ(owner.Finished().size(), 1u);
    EXPECT_TRUE(LogText().contains(QStringLiteral("Resorted by N ASC")));

    // Two columns of one name sort by position.
    auto twice = Definition("SELECT N, N FROM QGPL/BIG WHERE N < 5 ORDER BY N");
    auto same = Inline(twice.get(), owner);
    ASSERT_TRUE(same->RunSQL());
    same->Resort(1, FALSE, TRUE);
    EXPECT_NE(twice->m_strSQL.Find("ORDER BY 2 DESC"), -1) << twice->m_strSQL.ToStdString();
    EXPECT_EQ(Cell(*same, 0, 0), "4");

    // An empty result is not resorted.
    auto empty = Definition("SELECT N FROM QGPL/BIG WHERE N < 0 ORDER BY N");
    auto none = Inline(empty.get(), owner);
    ASSERT_TRUE(none->RunSQL());
    const CString before = empty->m_strSQL;
    none->Resort(0, FALSE, TRUE);
    EXPECT_EQ(empty->m_strSQL, before);
    EXPECT_TRUE(LogText().contains(QStringLiteral("Can't resort when result set is empty")));
}

TEST_F(RowCacheHostTest, BlockedInsertsGoInBlocksOfFiftyRows)
{
    SqlOwnerWindow owner;
    auto definition = Definition("");
    auto manager = Inline(definition.get(), owner);
    ASSERT_TRUE(manager->RecreateTable("QGPL/INSERTED", "ID INTEGER, NAME VARCHAR(5), TS VARCHAR(26)"))
        << manager->GetMessageLog().ToStdString();
    std::vector<InsertRow> rows;
    for (int i = 1; i <= 120; ++i)
        rows.push_back({{"ID", IntToString(i)}, {"NAME", i == 1 ? "abcdefgh" : "ab"}});
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ASSERT_TRUE(manager->ExecuteBlockedInsert("QGPL/INSERTED", {"ID INTEGER(10)", "NAME VARCHAR(5)", "TS TIMESTAMP"},
                                              rows, 100))
        << manager->GetMessageLog().ToStdString();
    const std::string counter = s_host->Control("counter");
    EXPECT_EQ(counter.substr(counter.find(" rows")), " rows 50 50 20");
    // The missing column was added to the row as an empty text.
    EXPECT_EQ(rows[0].count("TS"), 1u);

    auto check = Definition("SELECT COUNT(*) AS C, MAX(LENGTH(NAME)) AS L, MIN(NAME) AS S, MAX(LENGTH(TS)) AS T "
                            "FROM QGPL/INSERTED");
    auto reader = Inline(check.get(), owner);
    ASSERT_TRUE(reader->RunSQL());
    EXPECT_EQ(Cell(*reader, 0, 0), "120");
    EXPECT_EQ(Cell(*reader, 1, 0), "5");
    EXPECT_EQ(Cell(*reader, 2, 0), "ab");
    EXPECT_EQ(Cell(*reader, 3, 0), "26");

    // The table is made anew, empty.
    ASSERT_TRUE(manager->RecreateTable("QGPL/INSERTED", "ID INTEGER"));
    auto count = Definition("SELECT COUNT(*) AS C FROM QGPL/INSERTED");
    auto counted = Inline(count.get(), owner);
    ASSERT_TRUE(counted->RunSQL());
    EXPECT_EQ(Cell(*counted, 0, 0), "0");
}

TEST_F(RowCacheHostTest, DownloadReadsAFileUpToItsLimit)
{
    const QByteArray small = "first line\nsecond line\n";
    const QByteArray large(5300000, 'x');
    const QByteArray exact(5242880, 'y');
    for (const auto& [name, content] :
         {std::pair{"small.txt", small}, std::pair{"large.txt", large}, std::pair{"exact.txt", exact}})
    {
        QFile file(s_host->IfsDirectory() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    SqlOwnerWindow owner;
    auto definition = Definition("");
    auto manager = Inline(definition.get(), owner);
    // The read says whether the limit cut it: a file of exactly the limit is whole.
    const struct
    {
        const char* file;
        int length;
        bool cut;
    } reads[] = {{"small.txt", static_cast<int>(small.size()), false}, {"large.txt", 5242880, true}, {"exact.txt", 5242880, false}};
    for (const auto& read : reads)
    {
        manager->OpenSQLStatement(CString("SELECT GET_CLOB_FROM_FILE('/") + read.file + "') FROM SYSKVD/SYSDUMMY1");
        bool cut = !read.cut;
        EXPECT_EQ(manager->DownloadIFSFile(&cut).GetLength(), read.length) << read.file;
        EXPECT_EQ(cut, read.cut) << read.file;
    }
    manager->OpenSQLStatement("SELECT GET_CLOB_FROM_FILE('/small.txt') FROM SYSKVD/SYSDUMMY1");
    EXPECT_EQ(manager->DownloadIFSFile(), CString(small.constData()));

    // After a run whose cache read the row.
    auto run = Definition("SELECT GET_CLOB_FROM_FILE('/small.txt') AS F FROM SYSKVD/SYSDUMMY1");
    auto reader = Inline(run.get(), owner);
    ASSERT_TRUE(reader->RunSQL());
    EXPECT_EQ(reader->DownloadIFSFile(), CString(small.constData()));
    EXPECT_TRUE(reader->FreeStatementHandle());
    EXPECT_FALSE(reader->FreeStatementHandle());
    EXPECT_EQ(reader->DownloadIFSFile(), "");
}

TEST_F(RowCacheHostTest, DisplayValuesTakeTheUnitsOfTheColumnDescription)
{
    SqlOwnerWindow owner;
    auto definition = Definition("SELECT N AS W, N AS WAITMS FROM QGPL/BIG WHERE N = 3");
    CFieldDefCriteria described;
    described.m_strFieldName = "W";
    described.m_strDescription = "Wait time (ms)";
    definition->AddFieldDef(described);
    auto manager = Inline(definition.get(), owner);
    ASSERT_TRUE(manager->RunSQL());
    EXPECT_EQ(manager->FormatValue(0, Cell(*manager, 0, 0), 0), FormatDurationText(3000, false, 3));
    EXPECT_EQ(manager->FormatValue(1, "2.5", 0), FormatDurationText(2500, false, 3));
    EXPECT_EQ(manager->FormatValue(2, "2.5", 0), "");
}

TEST_F(RowCacheHostTest, CallStackOfATraceRecordComesFromItsTables)
{
    SqlOwnerWindow owner;
    auto definition = Definition("SELECT 5 AS STACK_QRECN FROM SYSKVD/SYSDUMMY1");
    auto manager = Inline(definition.get(), owner);
    const char* setup[] = {
        "CREATE TABLE QTEMP/QAYPEBASE_TRC_M1 (QRECN INTEGER, QBSTBT CHAR(8) FOR BIT DATA)",
        "INSERT INTO QTEMP/QAYPEBASE_TRC_M1 VALUES(5, X'0000000000000001')",
        "CREATE TABLE QTEMP/QAYPEIAD_TRC_M1 (QRECN INTEGER, QIAKEY1 CHAR(8) FOR BIT DATA, QIAKEY2 CHAR(8) FOR BIT "
        "DATA, QIAKEY3 CHAR(8) FOR BIT DATA, QIAKEY4 CHAR(8) FOR BIT DATA, QIAKEY5 CHAR(8) FOR BIT DATA, QIAKEY6 "
        "CHAR(8) FOR BIT DATA, QIAKEY7 CHAR(8) FOR BIT DATA, QIAKEY8 CHAR(8) FOR BIT DATA, QIAKEY9 CHAR(8) FOR BIT "
        "DATA, QIAKEY10 CHAR(8) FOR BIT DATA, QIAKEY11 CHAR(8) FOR BIT DATA, QIAKEY12 CHAR(8) FOR BIT DATA, QIAKEY13 "
        "CHAR(8) FOR BIT DATA, QIAKEY14 CHAR(8) FOR BIT DATA, QIAKEY15 CHAR(8) FOR BIT DATA, QIAKEY16 CHAR(8) FOR "
        "BIT DATA)",
        "INSERT INTO QTEMP/QAYPEIAD_TRC_M1 VALUES(5, X'0000000000000002', X'0000000000000003', X'0000000000000000', "
        "X'0000000000000000', X'0000000000000000', X'0000000000000000', X'0000000000000000', X'0000000000000000', "
        "X'0000000000000000', X'0000000000000000', X'0000000000000000', X'0000000000000000', X'0000000000000000', "
        "X'0000000000000000', X'0000000000000000', X'0000000000000000')",
        "CREATE TABLE QTEMP/QAYPEPROCI_TRC_M1 (QPRKEY CHAR(8) FOR BIT DATA, QPRPMD INTEGER, QPRRUN VARCHAR(10), "
        "QPRPQL VARCHAR(10), QPRPGN VARCHAR(10), QPRMNM VARCHAR(10), QPRPNM VARCHAR(20))",
        "INSERT INTO QTEMP/QAYPEPROCI_TRC_M1 VALUES(X'0000000000000001', 1, '', 'QSYS', 'QCMD', 'QCMDMOD', 'main')",
        "INSERT INTO QTEMP/QAYPEPROCI_TRC_M1 VALUES(X'0000000000000002', 0, 'slic', '', 'lic', 'LICMOD', 'dispatch')",
        "INSERT INTO QTEMP/QAYPEPROCI_TRC_M1 VALUES(X'0000000000000003', 3, '', 'APPLIB', 'ORDERS', 'ORDERS', "
        "'ORDERS')",
    };
    for (const char* statement : setup)
        ASSERT_TRUE(manager->ExecuteSQLStatement(statement, FALSE)) << manager->GetMessageLog().ToStdString();
    ASSERT_TRUE(manager->RunSQL());
    manager->m_strLibraryName = "TRC";
    manager->m_strMemberName = "M1";
    const CString stack = manager->FormatValue(0, "5", 0);
    EXPECT_EQ(stack.Left(24), "Call Stack for QRECN 5\r\n") << stack.ToStdString();
    EXPECT_NE(stack.Find("Level Model Pgm Lib/Pgm Name (Module Name): Procedure\r\n"), -1);
    EXPECT_NE(stack.Find("00 ILE QSYS/QCMD (QCMDMOD): main\r\n"), -1) << stack.ToStdString();
    EXPECT_NE(stack.Find("01 LIC lic (LICMOD): dispatch\r\n"), -1);
    EXPECT_NE(stack.Find("02 OPM APPLIB/ORDERS (ORDERS): ORDERS\r\n"), -1);
    EXPECT_EQ(stack.Find("03 "), -1);
    // The record number goes into the statement as a number only.
    EXPECT_EQ(manager->GetCallStackText("5 OR 1=1").Find("QRECN 5\r\n"), 15);
    EXPECT_EQ(manager->GetCallStackText("0"), "");
}

TEST_F(RowCacheHostTest, SmallOperationsMapOffsetsCopyDefinitionsAndTellTheConnection)
{
    SqlOwnerWindow owner;
    const CString sql = "SELECT /* c */ N FROM QGPL/BIG WHERE N = 1";
    auto definition = Definition(sql);
    auto manager = Inline(definition.get(), owner);
    ASSERT_TRUE(manager->RunSQL());
    // "N" stands at 8 in the executed text, which lost the comment, and at 15 in the user's.
    EXPECT_EQ(manager->GetSourceOffset(8), 15);
    EXPECT_EQ(manager->GetSourceOffset(100000), -1);
    EXPECT_EQ(manager->GetLastErrorText(), manager->GetMessageLog());
    std::unique_ptr<CVantrelQueryDefinition> copy(manager->CloneDefinition());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_strSQL, sql);
    EXPECT_NE(copy.get(), definition.get());
    SetSessionTextSource([](const CString& system, int thread) { return system + " session " + IntToString(thread); });
    const CString status = manager->GetConnectionStatusText();
    SetSessionTextSource(nullptr);
    EXPECT_EQ(status.Find(System() + " session 0  "), 0) << status.ToStdString();
    EXPECT_GT(status.GetLength(), System().GetLength() + 12);
}
} // namespace
