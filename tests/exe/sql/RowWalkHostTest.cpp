// Walking a result row by row on a demo host, against a plain ODBC read of the same rows.
#include "ODBCDataManager.h"
#include "OdbcTestHelpers.h"
#include "SqlHostTest.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
class RowWalkHostTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartSuiteHost(s_host, options);
    }

    // Every row of the statement as texts, through the driver alone.
    static std::vector<std::vector<std::string>> PlainRead(const std::string& sql, std::vector<std::string>& names)
    {
        std::vector<std::vector<std::string>> rows;
        OdbcConnection connection;
        EXPECT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString())));
        OdbcStatement statement(connection.dbc);
        EXPECT_TRUE(SQL_SUCCEEDED(statement.Exec(sql))) << statement.Diag().text;
        SQLSMALLINT columns = 0;
        SQLNumResultCols(statement.stmt, &columns);
        for (SQLUSMALLINT c = 1; c <= columns; ++c)
        {
            SQLCHAR name[128];
            SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            SQLDescribeCol(statement.stmt, c, name, sizeof name, &length, &type, &size, &digits, &nullable);
            names.emplace_back(reinterpret_cast<char*>(name));
        }
        while (SQL_SUCCEEDED(SQLFetch(statement.stmt)))
        {
            std::vector<std::string> row;
            for (SQLUSMALLINT c = 1; c <= columns; ++c)
            {
                char value[4096] = {};
                SQLLEN indicator = 0;
                SQLGetData(statement.stmt, c, SQL_C_CHAR, value, sizeof value, &indicator);
                row.emplace_back(indicator == SQL_NULL_DATA ? "" : value);
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::unique_ptr<CODBCDataManager> Manager(CVantrelQueryDefinition* definition)
    {
        return std::make_unique<CODBCDataManager>(definition, &m_owner, FALSE, 0, CString(), FALSE, FALSE, nullptr,
                                                  nullptr, TRUE);
    }

    SqlOwnerWindow m_owner;
};

constexpr const char* kCollections = "SELECT LIBNAME, COLNAME, COLTYPE, COLDESC FROM QUSRSYS/QAZKMCOLS "
                                     "ORDER BY LIBNAME, COLNAME";

TEST_F(RowWalkHostTest, TheWalkReadsWhatTheDriverReads)
{
    std::vector<std::string> names;
    const auto plain = PlainRead(kCollections, names);
    ASSERT_GT(plain.size(), 5u);
    auto definition = Definition(kCollections);
    auto manager = Manager(definition.get());
    ASSERT_TRUE(manager->RetrieveAllRecordsIntoCache(FALSE, 100000, FALSE, FALSE, FALSE, -1))
        << manager->GetMessageLog().ToStdString();
    EXPECT_EQ(manager->GetRecordCount(), static_cast<long>(plain.size()));
    size_t row = 0;
    for (manager->MoveFirstRow(); !manager->IsEOF(); manager->MoveNextRow(), ++row)
    {
        ASSERT_LT(row, plain.size());
        for (size_t c = 0; c < names.size(); ++c)
        {
            CString value;
            EXPECT_TRUE(manager->GetFieldValue(CString(names[c].c_str()), value));
            CString expected(plain[row][c].c_str());
            expected.TrimRight();
            value.TrimRight();
            EXPECT_EQ(value, expected) << row << " " << names[c];
        }
    }
    EXPECT_EQ(row, plain.size());
    CString missing = "x";
    EXPECT_FALSE(manager->GetFieldValue("NO_SUCH_COLUMN", missing));
    EXPECT_EQ(missing, "");
}

TEST_F(RowWalkHostTest, ARowLimitStopsTheWalk)
{
    auto definition = Definition(kCollections);
    definition->SetNumberOfRows(5);
    auto manager = Manager(definition.get());
    ASSERT_TRUE(manager->RunSQL()) << manager->GetMessageLog().ToStdString();
    manager->PrepareCache(0, 50);
    int rows = 0;
    for (manager->MoveFirstRow(); !manager->IsEOF(); manager->MoveNextRow())
        ++rows;
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(manager->GetRecordCount(), 5);
}

TEST_F(RowWalkHostTest, AFailedStatementEndsTheWalkAtOnce)
{
    auto definition = Definition("SELECT NO_SUCH_COLUMN FROM QUSRSYS/QAZKMCOLS");
    auto manager = Manager(definition.get());
    EXPECT_FALSE(manager->RunSQL());
    manager->MoveFirstRow();
    EXPECT_TRUE(manager->IsEOF());
    manager->MoveNextRow();
    EXPECT_TRUE(manager->IsEOF());
}

TEST_F(RowWalkHostTest, ListsShowAtMostAHundredMillionItems)
{
    auto definition = Definition(kCollections);
    auto manager = Manager(definition.get());
    manager->SetKnownRecordCount(150000000);
    EXPECT_EQ(manager->GetRecordCount(), 150000000);
    EXPECT_EQ(manager->GetListItemCount(), 100000000);
    manager->SetKnownRecordCount(42);
    EXPECT_EQ(manager->GetListItemCount(), 42);
}
} // namespace
