// The explorer root's Tables folder on the real main window and the demo host, by real
// events: it lists the files of the saved search as the host's catalogue has them, and a
// listed table opens as a table with the host's rows.
#include "HostObjectsUserPath.h"

#include "CodeLookups.h"
#include "FolderBaseObject.h"
#include "FolderTableSearch.h"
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
                         (type == "P" ? "PF" : type == "L" ? "LF" : "TABLE") + " " +
                         CString(rows.Value(i, "NUMBER_ROWS")).Trim().Q();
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
