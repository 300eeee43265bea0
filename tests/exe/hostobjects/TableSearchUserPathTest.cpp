// The explorer root's Tables folder on the real main window and the demo host, by real
// events: it lists the files of the saved search as the host's catalogue has them, a listed
// table opens as a table with the host's rows, and one deleted from its menu is dropped.
#include "HostObjectsUserPath.h"

#include "CodeLookups.h"
#include "FolderBaseObject.h"
#include "FolderTableSearch.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "VantrelDataView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT kOpenTableCommand = 33836;
constexpr const char* kTablesLibraryKey = "CVantrelTABLESPane_m_strLibraryName";
constexpr const char* kTablesFileKey = "CVantrelTABLESPane_m_strFileName";

class TableSearchUserPathTest : public HostObjectsUserPath
{
protected:
    void TearDown() override
    {
        CVantrelPreferences::SetString(kTablesLibraryKey, "QUSRSYS", TRUE);
        CVantrelPreferences::SetString(kTablesFileKey, "QAZKM*", TRUE);
        HostObjectsUserPath::TearDown();
    }
    // "NAME TYPE ROWS" of the host's tables, physical and logical files of USERLIB named
    // ORD*, sorted.
    QStringList HostFiles()
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem,
            "SELECT A.SYSTEM_TABLE_NAME, A.TABLE_TYPE, (SELECT B.NUMBER_ROWS FROM QSYS2/SYSTABLESTAT B WHERE "
            "B.TABLE_SCHEMA = A.TABLE_SCHEMA AND B.TABLE_NAME = A.TABLE_NAME) AS NUMBER_ROWS FROM QSYS2/SYSTABLES A "
            "WHERE A.SYSTEM_TABLE_SCHEMA = 'USERLIB' AND A.TABLE_TYPE IN ('T', 'P', 'L') AND "
            "(A.SYSTEM_TABLE_NAME LIKE 'ORD%' OR A.TABLE_NAME LIKE 'ORD%')",
            {}, 1000, m_window.get(), rows));
        QStringList files;
        for (size_t i = 0; i < rows.rows.size(); ++i)
        {
            const CString type = CString(rows.Value(i, "TABLE_TYPE")).Trim();
            files << CapitalizeFirst(CString(rows.Value(i, "SYSTEM_TABLE_NAME")).Trim()).Q() + " " +
                         (type == "P"   ? "PF"
                          : type == "L" ? "LF"
                                        : "TABLE") +
                         " " + CString(rows.Value(i, "NUMBER_ROWS")).Trim().Q();
        }
        files.sort();
        return files;
    }
    QStringList ListedFiles(qsizetype expected)
    {
        QStringList files;
        PumpUntil(
            [&]
            {
                files.clear();
                if (m_list->IsListBusy())
                    return false;
                for (CFolder* row : m_list->GetFolderArray())
                    if (auto* file = dynamic_cast<CFolderBaseObject*>(row))
                        files << row->GetValue(0).Q() + " " + file->m_strAttribute.Q() + " " +
                                     CString(file->m_strRowCount).Trim().Q();
                return files.size() == expected;
            },
            30000);
        files.sort();
        return files;
    }
};

TEST_F(TableSearchUserPathTest, TheTablesFolderListsTheSavedSearchsFilesAsTheHostHasThemAndOneOpensAsATable)
{
    CVantrelPreferences::SetString(kTablesLibraryKey, "USERLIB", TRUE);
    CVantrelPreferences::SetString(kTablesFileKey, "ORD*", TRUE);
    const QStringList host = HostFiles();
    ASSERT_GE(host.size(), 3) << host.join(", ").toStdString();

    OpenExplorerFolder("Tables");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ListedFiles(host.size()), host)
        << "list of " << (m_list->GetCurrentFolder() ? m_list->GetCurrentFolder()->GetValue(0).GetString() : "none")
        << " rows " << m_list->GetFolderArray().size() << " " << m_window->GetErrorText().GetString();

    const int table = RowNamed<CFolderBaseObject>("Orders");
    ASSERT_GE(table, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), table);
    ChooseFromRowMenu(table, kOpenTableCommand);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelDataView* view = LoadedDataView(OtherLoadedWindow(nullptr));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strSQL, "SELECT * FROM USERLIB/ORDERS");
    ExpectHostRows(*view, "USERLIB/ORDERS");
}

TEST_F(TableSearchUserPathTest, AMissingSavedLibrarySaysSoAndListsNothing)
{
    CVantrelPreferences::SetString(kTablesLibraryKey, "NOSUCHLIB", TRUE);
    OpenExplorerFolder("Tables");
    ASSERT_FALSE(HasFatalFailure());
    ExpectMissingLibraryListsNothing<CFolderBaseObject>("NOSUCHLIB");
}
} // namespace

// A table the Tables folder found is dropped from its menu after the delete dialog: the SQL
// queue's DROP TABLE runs on the host and the catalogue no longer has it.
TEST_F(TableSearchUserPathTest, AFoundTableDeletedFromItsMenuIsDroppedOnTheHost)
{
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE USERLIB/ORDGONE (A INTEGER)", nullptr));
    const CString count = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'USERLIB' AND TABLE_NAME = "
                          "'ORDGONE'";
    ASSERT_EQ(TextToInt(HostValue(count, "N").Trim()), 1);
    CVantrelPreferences::SetString(kTablesLibraryKey, "USERLIB", TRUE);
    CVantrelPreferences::SetString(kTablesFileKey, "ORDGONE", TRUE);
    OpenExplorerFolder("Tables");
    ASSERT_FALSE(HasFatalFailure());
    const int table = RowNamed<CFolderBaseObject>("Ordgone");
    ASSERT_GE(table, 0);
    CRemoteDBCommand::Clear();
    ASSERT_TRUE(RemoveRowAnsweringDelete(table));
    ASSERT_TRUE(PumpUntil([&] { return TextToInt(HostValue(count, "N").Trim()) == 0; }, 60000))
        << Logged().right(2000).toStdString();
    ASSERT_GE(CRemoteDBCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand, "DROP TABLE USERLIB/ORDGONE");
}
