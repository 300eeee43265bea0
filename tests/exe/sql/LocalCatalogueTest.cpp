// Local catalogue connections through the SQLite3 ODBC driver.
#include "AppLog.h"
#include "ODBCDataManager.h"
#include "SqlTestSupport.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace
{
const char* const kReports = "CREATE TABLE REPORTS(NAME TEXT); INSERT INTO REPORTS VALUES('Wait buckets');";

// 1200 statements of a catalogue: a long text column, a named long column and a short one.
const char* const kStatements =
    "CREATE TABLE STATEMENTS(ID INTEGER, SQLSTMT VARCHAR(200), NOTE TEXT, TITLE VARCHAR(20));"
    "WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < 1199) "
    "INSERT INTO STATEMENTS SELECT I, 'SELECT ' || I || ' ' || printf('%.5000c', 'x'), 'note ' || I, "
    "'Größe ' || I FROM N;";

bool MakeDatabase(const CString& path, const char* script = kReports)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.ToStdString().c_str(), &db) != SQLITE_OK)
        return false;
    const bool ok = sqlite3_exec(db, script, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

class LocalCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVantrelPreferences::Cleanup();
        m_app = std::make_unique<SqlTestAppWnd>("", "");
    }
    void TearDown() override
    {
        CVantrelDBConnectionMap::DisconnectAll(CString());
        m_app.reset();
        for (const CString& file : m_created)
            QFile::remove(file.Q());
    }
    // A file beside the program, removed afterwards unless it was there before.
    CString ProgramFile(const CString& name, const char* script = kReports)
    {
        const CString path = CVantrelPaths::JoinPath(GetExeDir(), name);
        if (!QFile::exists(path.Q()))
        {
            if (!MakeDatabase(path, script))
                return CString();
            m_created.push_back(path);
        }
        return path;
    }

    std::unique_ptr<SqlTestAppWnd> m_app;
    std::vector<CString> m_created;
};

TEST_F(LocalCatalogueTest, CatalogueBesideTheProgramIsReadOnly)
{
    ASSERT_FALSE(ProgramFile("KelvZZ.mdb").IsEmpty());
    SqlOwnerWindow owner;
    CVantrelQueryDefinition definition("LOCAL_VANTREL_ZZ", "", "", "");
    definition.SetSQL("SELECT NAME FROM REPORTS");
    CODBCDataManager manager(&definition, &owner, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.HasConnection());
    EXPECT_EQ(manager.m_iConnectionIndex, 0);
    ASSERT_TRUE(manager.RunSQL()) << manager.GetMessageLog().ToStdString();
    CString value;
    EXPECT_TRUE(manager.GetFieldValue("NAME", value, 0));
    EXPECT_EQ(value, "Wait buckets");
    // Outside a list control a local source is not counted: its first short row set
    // tells the count instead of the placeholder.
    EXPECT_FALSE(manager.IsPlaceholderCount());
    EXPECT_EQ(manager.GetRecordCount(), 1);
    EXPECT_FALSE(manager.ExecuteSQLStatement("INSERT INTO REPORTS VALUES('changed')", TRUE));
    // Local sources never reconnect on their own.
    manager.ReconnectIfLost();
    EXPECT_TRUE(manager.HasConnection());
}

TEST_F(LocalCatalogueTest, FirstConnectToACopiedTemplateSucceeds)
{
    ASSERT_FALSE(ProgramFile("VantrelUserDefinedTemplate.mdb").IsEmpty());
    const std::string root = std::getenv("VANTREL_TEST_ROOT");
    const CString target = CString(root) + "/data/UserReports.mdb";
    CVantrelPreferences::SetString("LocalReportsDB", target, TRUE);
    ASSERT_FALSE(QFile::exists(target.Q()));

    SqlOwnerWindow owner;
    CVantrelQueryDefinition definition("LOCAL_VANTREL_USER", "", "", "");
    // The template beside the program is the user-defined reports database's.
    definition.SetSQL("SELECT SQRYNAME AS NAME FROM QAZKMCATS ORDER BY SQRYNAME");
    CODBCDataManager manager(&definition, &owner, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.HasConnection());
    EXPECT_TRUE(QFile::exists(target.Q()));
    EXPECT_TRUE(manager.ExecuteSQLStatement("INSERT INTO QAZKMCATS(SQRYNAME) VALUES('A first'), ('Mine')", TRUE))
        << manager.GetMessageLog().ToStdString();
    ASSERT_TRUE(manager.RunSQL());
    CString value;
    EXPECT_TRUE(manager.GetFieldValue("NAME", value, 1));
    EXPECT_EQ(value, "Mine");
}

TEST_F(LocalCatalogueTest, LongColumnsReadWholeInSmallerRowSetsForwardOnly)
{
    ASSERT_FALSE(ProgramFile("KelvZY.mdb", kStatements).IsEmpty());
    SqlOwnerWindow owner;
    CVantrelQueryDefinition definition("LOCAL_VANTREL_ZY", "", "", "");
    definition.SetSQL("SELECT ID, SQLSTMT, NOTE, TITLE FROM STATEMENTS ORDER BY ID");
    CODBCDataManager manager(&definition, &owner, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(TRUE, 0, TRUE, TRUE, TRUE, -1))
        << manager.GetMessageLog().ToStdString();
    // The local source keeps its statement: no row limit is added.
    EXPECT_EQ(definition.m_strSQL, "SELECT ID, SQLSTMT, NOTE, TITLE FROM STATEMENTS ORDER BY ID");
    EXPECT_EQ(manager.GetCachedRowCount(), 1200);
    EXPECT_EQ(manager.GetRecordCount(), 1200);
    const std::vector<ColumnInfo>& columns = manager.GetColumns();
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].m_iLength, 4);
    EXPECT_EQ(columns[1].m_iLength, 64000);
    EXPECT_EQ(columns[2].m_iLength, 64000);
    EXPECT_EQ(columns[3].m_iLength, 81);
    // Two 64,000-byte columns do not bind 500 rows each.
    EXPECT_LT(manager.m_iMaxRowsetSize, 500);
    EXPECT_GT(manager.m_iMaxRowsetSize, 1);
    CString value;
    manager.GetCachedText(1, value, 1199);
    EXPECT_EQ(value.GetLength(), 5000 + 12);
    EXPECT_EQ(value.Left(12), "SELECT 1199 ");
    manager.GetCachedText(3, value, 7);
    EXPECT_EQ(value, "Größe 7");

    // An export after the list read some rows still writes all of them.
    CODBCDataManager reader(&definition, &owner, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    definition.SetSQL("SELECT ID, TITLE FROM STATEMENTS ORDER BY ID");
    ASSERT_TRUE(reader.RunSQL()) << reader.GetMessageLog().ToStdString();
    ASSERT_TRUE(reader.IsRowInCache(0));
    reader.PrepareCache(0, 700);
    QTemporaryDir folder;
    QFile file(folder.filePath("statements.tsv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(reader.ShowProgress(&file, "statements"));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 1202);
    // Files are written in the workstation's code page.
    EXPECT_EQ(lines[1].trimmed(), QByteArray("0\tGr\xF6\xDF" "e 0"));
    EXPECT_EQ(lines[1200].trimmed(), QByteArray("1199\tGr\xF6\xDF" "e 1199"));
    EXPECT_EQ(reader.GetCachedRowCount(), 30);
    reader.GetCachedText(0, value, 29);
    EXPECT_EQ(value, "29");
}

TEST_F(LocalCatalogueTest, BlockedInsertSendsOneRowAtATime)
{
    ASSERT_FALSE(ProgramFile("VantrelUserDefinedTemplate.mdb").IsEmpty());
    const std::string root = std::getenv("VANTREL_TEST_ROOT");
    CVantrelPreferences::SetString("LocalReportsDB", CString(root) + "/data/Inserted.mdb", TRUE);
    SqlOwnerWindow owner;
    CVantrelQueryDefinition definition("LOCAL_VANTREL_USER", "", "", "");
    CODBCDataManager manager(&definition, &owner, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    ASSERT_TRUE(manager.HasConnection());
    ASSERT_TRUE(manager.ExecuteSQLStatement("CREATE TABLE REPORTS AS SELECT 'Wait buckets' AS NAME", TRUE));
    std::vector<InsertRow> rows = {{{"NAME", "first"}}, {{"NAME", "second"}}, {{"NAME", "third"}}};
    ASSERT_TRUE(manager.ExecuteBlockedInsert("REPORTS", {"NAME VARCHAR(20)"}, rows, 50))
        << manager.GetMessageLog().ToStdString();
    int executions = 0;
    for (const auto& record : manager.GetResultHistory())
        executions += record.size() == 5 && record[0].Find("INSERT INTO REPORTS") == 0 ? 1 : 0;
    EXPECT_EQ(executions, 3);
    definition.SetSQL("SELECT NAME FROM REPORTS ORDER BY NAME");
    ASSERT_TRUE(manager.RunSQL());
    CString value;
    EXPECT_TRUE(manager.GetFieldValue("NAME", value, 1));
    EXPECT_EQ(value, "first");
    EXPECT_EQ(manager.GetRecordCount(), 4);
}
} // namespace
