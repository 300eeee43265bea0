// The explorer's find-collections results on the real main window and the demo host, reached by
// clicks: the host's QAZKMSEARCH tables as the catalogue orders them, each a file of its own
// attribute, with the columns its row read; a host of more such tables than the list keeps.
#include "HostObjectsUserPath.h"

#include "FolderBaseObject.h"

#include <gtest/gtest.h>

namespace
{
using FindResultsUserPathTest = HostObjectsUserPath;

// The host's result tables as its catalogue orders them, by SQL name.
QStringList HostResultTables(const CString& system, IVantrelWindow* owner)
{
    LookupRows host;
    if (!RunLookupQueryOnDataManager(system,
                                     "SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_NAME LIKE 'QAZKMSEARCH%' "
                                     "ORDER BY LAST_ALTERED_TIMESTAMP DESC",
                                     {}, 20000, owner, host))
        return {};
    QStringList names;
    for (size_t i = 0; i < host.rows.size(); ++i)
        names << CString(host.Value(i, "TABLE_NAME")).Trim().Q();
    return names;
}

// A host with library SRCHMANY of 10,001 result tables beside the demo's two.
class ManyFindResultsUserPathTest : public HostObjectsUserPath
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.demoSearchTables = 10001;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
};
} // namespace

TEST_F(FindResultsUserPathTest, TheHostsSearchTablesAreListedNewestFirstAViewAsAView)
{
    // The demo's search left a table of what it found and a view over it.
    const QStringList expected = HostResultTables(kSystem, m_window.get());
    ASSERT_EQ(expected, (QStringList{"QAZKMSEARCH2", "QAZKMSEARCH1"}));

    OpenExplorerFolder("Find collections results");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return RowsSettled() && m_list->GetFolderArray().size() == 2; }, 60000))
        << Logged().right(3000).toStdString();
    QStringList listed;
    for (CFolder* row : m_list->GetFolderArray())
    {
        auto* file = dynamic_cast<CFolderBaseObject*>(row);
        ASSERT_NE(file, nullptr);
        listed << file->m_strSQLName.Q();
        EXPECT_EQ(CString(row->GetValue(0)).Trim(), file->m_strObjectName) << "the row is named by the file";
        EXPECT_EQ(file->m_strObjectType, "*FILE");
        EXPECT_EQ(file->GetLibrary(), "QGPL");
        EXPECT_EQ(file->m_strAttribute, CString(file->m_strSQLName == "QAZKMSEARCH2" ? "VIEW" : "TABLE"));
        // The row's columns come from the build's own statement.
        EXPECT_EQ(file->GetValueByName("DBXLIB").Trim(), "QGPL");
        if (file->m_strSQLName == "QAZKMSEARCH1")
        {
            // The search found the default library's system collections.
            LookupRows found;
            ASSERT_TRUE(RunLookupQueryOnDataManager(
                kSystem, "SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' AND LIBNAME = 'QPFRDATA'",
                {}, 10, m_window.get(), found));
            EXPECT_EQ(file->GetValueByName("NUMBER_ROWS").Trim(), CString(found.Value(0, "N")).Trim());
            EXPECT_NE(file->GetValueByName("NUMBER_ROWS").Trim(), "0");
        }
    }
    EXPECT_EQ(listed, expected);
}

TEST_F(ManyFindResultsUserPathTest, MoreResultTablesThanTheListKeepsAreCutAtTenThousandNewestFirst)
{
    const QStringList host = HostResultTables(kSystem, m_window.get());
    ASSERT_EQ(host.size(), 10003);
    OpenExplorerFolder("Find collections results");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return RowsSettled() && !m_list->GetFolderArray().empty(); }, 120000))
        << Logged().right(3000).toStdString();
    const std::vector<CFolder*>& rows = m_list->GetFolderArray();
    ASSERT_EQ(rows.size(), 10000u);
    const auto sqlName = [](CFolder* row)
    {
        auto* file = dynamic_cast<CFolderBaseObject*>(row);
        return file ? file->m_strSQLName.Q() : QString();
    };
    // The newest ten thousand in the host's order; the oldest generated tables stay out.
    EXPECT_EQ(sqlName(rows.front()), host.front());
    EXPECT_EQ(sqlName(rows[5000]), host[5000]);
    EXPECT_EQ(sqlName(rows.back()), host[9999]);
    QStringList listed;
    for (CFolder* row : rows)
        listed << sqlName(row);
    EXPECT_FALSE(listed.contains("QAZKMSEARCH00001"));
    EXPECT_TRUE(listed.contains("QAZKMSEARCH10001"));
}
