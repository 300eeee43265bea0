// The explorer's find-collections results on the real main window and the demo host, reached by
// clicks: the host's QAZKMSEARCH tables as the catalogue orders them, each a file of its own
// attribute, with the columns its row read.
#include "HostObjectsUserPath.h"

#include "FolderBaseObject.h"

#include <gtest/gtest.h>

namespace
{
using FindResultsUserPathTest = HostObjectsUserPath;
} // namespace

TEST_F(FindResultsUserPathTest, TheHostsSearchTablesAreListedNewestFirstAViewAsAView)
{
    for (const char* statement : {"CREATE TABLE QGPL/QAZKMSEARCH1 (COLLECTION CHAR(10))",
                                  "INSERT INTO QGPL/QAZKMSEARCH1 VALUES(''Q001000002''), (''Q002000002'')",
                                  "CREATE VIEW QGPL/QAZKMSEARCH2 AS SELECT * FROM QGPL/QAZKMSEARCH1"})
        ASSERT_EQ(Run(CString("QZKMGUI/QRUNSQL SQL('") + statement + "')"), 0) << statement;
    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT SYSTEM_TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_NAME LIKE "
                                            "'QAZKMSEARCH%' ORDER BY LAST_ALTERED_TIMESTAMP DESC",
                                            {}, 100, m_window.get(), host));
    QStringList expected;
    for (size_t i = 0; i < host.rows.size(); ++i)
        expected << CString(host.Value(i, "SYSTEM_TABLE_NAME")).Trim().Q();
    ASSERT_EQ(expected.size(), 2);

    OpenExplorerFolder("Find collections results");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return RowsSettled() && m_list->GetFolderArray().size() == 2; }, 60000))
        << Logged().right(3000).toStdString();
    QStringList listed;
    for (CFolder* row : m_list->GetFolderArray())
    {
        auto* file = dynamic_cast<CFolderBaseObject*>(row);
        ASSERT_NE(file, nullptr);
        listed << row->GetValue(0).Q();
        EXPECT_EQ(file->m_strObjectType, "*FILE");
        EXPECT_EQ(file->GetLibrary(), "QGPL");
        // The names are longer than system names: the row keeps the SQL name beside the file's.
        EXPECT_EQ(file->m_strAttribute, CString(file->m_strSQLName == "QAZKMSEARCH2" ? "VIEW" : "TABLE"));
        // The row's columns come from the build's own statement.
        EXPECT_EQ(file->GetValueByName("DBXLIB").Trim(), "QGPL");
        if (file->m_strSQLName == "QAZKMSEARCH1")
        {
            EXPECT_EQ(file->GetValueByName("NUMBER_ROWS").Trim(), "2");
        }
    }
    EXPECT_EQ(listed, expected);

    for (const char* statement : {"DROP VIEW QGPL/QAZKMSEARCH2", "DROP TABLE QGPL/QAZKMSEARCH1"})
        Run(CString("QZKMGUI/QRUNSQL SQL('") + statement + "')");
}
