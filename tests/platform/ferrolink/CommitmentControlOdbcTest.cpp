// Commitment control through the driver, seen from a second connection.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class CommitmentControlOdbcTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        StartSuiteHost(s_host);
        OdbcConnection connection;
        ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString())));
        OdbcStatement statement(connection.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CREATE TABLE QGPL/UNITS (K VARCHAR(10))"))) << statement.Diag().text;
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    // The default string with another commitment control level.
    static std::string WithCommit(int level)
    {
        std::string text = s_host->DefaultConnectionString();
        const size_t at = text.find(";CMT=0");
        EXPECT_NE(at, std::string::npos);
        return text.replace(at, 6, ";CMT=" + std::to_string(level));
    }
    static int Count(SQLHDBC dbc, const std::string& key)
    {
        OdbcStatement statement(dbc);
        if (!SQL_SUCCEEDED(statement.Exec("SELECT COUNT(*) FROM QGPL/UNITS WHERE K = '" + key + "'")) ||
            SQLFetch(statement.stmt) != SQL_SUCCESS)
            return -1;
        SQLINTEGER count = -1;
        SQLGetData(statement.stmt, 1, SQL_C_SLONG, &count, 0, nullptr);
        return count;
    }
    static SQLRETURN Run(SQLHDBC dbc, const std::string& sql)
    {
        OdbcStatement statement(dbc);
        const SQLRETURN rc = statement.Exec(sql);
        EXPECT_TRUE(SQL_SUCCEEDED(rc)) << sql << ": " << statement.Diag().text;
        return rc;
    }

    static HostSimFixture* s_host;
};

HostSimFixture* CommitmentControlOdbcTest::s_host = nullptr;

TEST_F(CommitmentControlOdbcTest, OtherJobsSeeChangesAtCommitAndNeverAfterRollback)
{
    OdbcConnection writer;
    OdbcConnection reader;
    ASSERT_TRUE(SQL_SUCCEEDED(writer.Connect(WithCommit(2)))) << writer.Diag().text;
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Connect(s_host->DefaultConnectionString())));
    SQLUINTEGER autocommit = SQL_AUTOCOMMIT_ON;
    SQLGetConnectAttr(writer.dbc, SQL_ATTR_AUTOCOMMIT, &autocommit, 0, nullptr);
    EXPECT_EQ(autocommit, static_cast<SQLUINTEGER>(SQL_AUTOCOMMIT_OFF));

    Run(writer.dbc, "INSERT INTO QGPL/UNITS VALUES('kept')");
    EXPECT_EQ(Count(writer.dbc, "kept"), 1) << "the job sees its own change";
    EXPECT_EQ(Count(reader.dbc, "kept"), 0) << "no other job sees it before the commit";
    Run(writer.dbc, "COMMIT");
    EXPECT_EQ(Count(reader.dbc, "kept"), 1);

    Run(writer.dbc, "INSERT INTO QGPL/UNITS VALUES('undone')");
    EXPECT_EQ(Count(reader.dbc, "undone"), 0);
    Run(writer.dbc, "ROLLBACK");
    EXPECT_EQ(Count(writer.dbc, "undone"), 0);
    EXPECT_EQ(Count(reader.dbc, "undone"), 0);

    // SQLEndTran does the same; a job that ends rolls its open unit back.
    Run(writer.dbc, "INSERT INTO QGPL/UNITS VALUES('ended')");
    EXPECT_EQ(SQLEndTran(SQL_HANDLE_DBC, writer.dbc, SQL_COMMIT), SQL_SUCCESS);
    EXPECT_EQ(Count(reader.dbc, "ended"), 1);
    {
        OdbcConnection leaving;
        ASSERT_TRUE(SQL_SUCCEEDED(leaving.Connect(WithCommit(1))));
        Run(leaving.dbc, "INSERT INTO QGPL/UNITS VALUES('lost')");
    }
    EXPECT_EQ(Count(reader.dbc, "lost"), 0);
}

TEST_F(CommitmentControlOdbcTest, WithoutCommitmentControlEveryStatementCommitsItself)
{
    OdbcConnection writer;
    OdbcConnection reader;
    ASSERT_TRUE(SQL_SUCCEEDED(writer.Connect(s_host->DefaultConnectionString())));
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Connect(s_host->DefaultConnectionString())));
    Run(writer.dbc, "INSERT INTO QGPL/UNITS VALUES('now')");
    EXPECT_EQ(Count(reader.dbc, "now"), 1);
    Run(writer.dbc, "ROLLBACK");
    Run(writer.dbc, "COMMIT");
    EXPECT_EQ(SQLEndTran(SQL_HANDLE_DBC, writer.dbc, SQL_ROLLBACK), SQL_SUCCESS);
    EXPECT_EQ(Count(reader.dbc, "now"), 1);

    // Autocommit off opens units of work on a connection without commitment control too.
    ASSERT_EQ(SQLSetConnectAttr(writer.dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
              SQL_SUCCESS);
    Run(writer.dbc, "INSERT INTO QGPL/UNITS VALUES('later')");
    EXPECT_EQ(Count(reader.dbc, "later"), 0);
    ASSERT_EQ(SQLSetConnectAttr(writer.dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0),
              SQL_SUCCESS);
    EXPECT_EQ(Count(reader.dbc, "later"), 1) << "switching autocommit on commits";
}
} // namespace
