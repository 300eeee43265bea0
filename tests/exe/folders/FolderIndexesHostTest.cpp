// The indexes folder's catalogue query on a simulated host: it runs there and lists the
// indexes the host's catalogue holds for the matching table, of the kinds chosen.
#include "CodeLookups.h"
#include "FolderIndexesStatement.h"
#include "ODBCDataManager.h"
#include "SqlHostTest.h"

#include <gtest/gtest.h>

namespace
{
class FolderIndexesHostTest : public SqlHostTest
{
protected:
    bool Run(const CString& statement)
    {
        auto definition = Definition(statement);
        CODBCDataManager manager(definition.get(), nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.CreateConnectionHandles(TRUE) && manager.ExecuteSQLStatement(statement, TRUE);
    }
    std::vector<CString> Column(const CString& statement, const CString& column)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(System(), statement, {}, 1000, nullptr, rows)) << statement;
        std::vector<CString> values;
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            CString value = rows.Value(row, column);
            values.push_back(value.Trim());
        }
        return values;
    }
};
} // namespace

TEST_F(FolderIndexesHostTest, ListsTheHostsIndexesOfTheMatchingTable)
{
    for (const char* statement :
         {"CREATE TABLE QGPL/IXTEST (N INTEGER, M INTEGER)", "CREATE TABLE QGPL/IXOTHER (N INTEGER)",
          "CREATE INDEX QGPL/IXTEST_B ON QGPL/IXTEST (M)", "CREATE INDEX QGPL/IXTEST_A ON QGPL/IXTEST (N)",
          "CREATE INDEX QGPL/IXOTHER_A ON QGPL/IXOTHER (N)"})
        ASSERT_TRUE(Run(statement)) << statement;
    const std::vector<CString> expected =
        Column("SELECT SYSTEM_INDEX_NAME FROM QSYS2/SYSPARTITIONINDEXES WHERE SYSTEM_TABLE_SCHEMA = 'QGPL' AND "
               "TABLE_NAME = 'IXTEST' AND INDEX_TYPE = 'INDEX' ORDER BY SYSTEM_INDEX_NAME",
               "SYSTEM_INDEX_NAME");
    ASSERT_EQ(expected, (std::vector<CString>{"IXTEST_A", "IXTEST_B"}));
    EXPECT_EQ(Column(FolderIndexesStatement("qgpl", "ixtest", {}, "SYSTEM_INDEX_NAME"), "SYSTEM_INDEX_NAME"), expected);
    EXPECT_EQ(Column(FolderIndexesStatement("QGP*", "IXT*", {}, "SYSTEM_INDEX_NAME"), "SYSTEM_INDEX_NAME"), expected);
    // SQL indexes left out: none of these is another kind.
    EXPECT_TRUE(Column(FolderIndexesStatement("QGPL", "IXTEST", {false, false, false, false}, "SYSTEM_INDEX_NAME"),
                       "SYSTEM_INDEX_NAME")
                    .empty());
}
