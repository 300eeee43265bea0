// An SQL table's comment edited from the real main window on the demo host, by real events:
// a collection's SQL tables listed in the tree, the table row's "Edit SQL table..." opens the
// comment dialog with the table's comment, and its OK writes the typed comment, without its
// apostrophes and trailing blanks, to the host's table, which the refreshed list still lists.
// A comment given to two selected tables reaches both. The collection's analysis folder lists
// its own tables also where the host lists another collection's first.
#include "HostActionsUserPath.h"

#include "CodeLookups.h"
#include "FolderCollection.h"
#include "FolderSubRoot.h"
#include "FoldersResourceIds.h"
#include "HostActions.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "ObjectInputIds.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "ReportCatalogEntry.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelEditSQLTableComment.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class TableCommentUserPathTest : public HostActionsUserPath
{
protected:
    void SetUp() override
    {
        HostActionsUserPath::SetUp();
        CFolderCollection::FreeMenuCache();
    }
    // The list's row of the SQL table, once the list has ended its fill: the owner-data
    // list's rows are its folder's children.
    int RowOfTable(const CString& table)
    {
        int found = -1;
        PumpUntil(
            [&]
            {
                CFolder* shown = m_list->GetCurrentFolder();
                if (m_list->IsListBusy() || !shown)
                    return false;
                for (int i = 0; i < shown->GetChildCount(); ++i)
                    if (auto* row = dynamic_cast<CFolderCollection*>(shown->GetChild(i));
                        row && row->m_bSQLTable && row->m_strSQLObjectName.CompareNoCase(table) == 0)
                        found = i;
                return found >= 0;
            },
            30000);
        return found;
    }
    CFolderCollection* TableAt(int row)
    {
        return dynamic_cast<CFolderCollection*>(m_list->GetCurrentFolder()->GetChild(row));
    }
};
} // namespace

TEST_F(TableCommentUserPathTest, ATableRowsEditSQLTableWritesTheTypedCommentToTheHostsTable)
{
    // A collection of the collector's library with its jobs summarised into a table, as its
    // analysis leaves it.
    // An ended one: the running collection goes on writing (and can sort first at a year's turn).
    const CString running = HostValue("SELECT CURCOL FROM QSYS2/COLLECTION_SERVICES_INFO", "CURCOL").Trim();
    const CString collection = HostValue("SELECT TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = "
                                         "'QPFRDATA' AND TABLE_NAME = 'QAPMJOBMI' AND TABLE_PARTITION <> '" +
                                             running + "' ORDER BY TABLE_PARTITION",
                                         "TABLE_PARTITION");
    ASSERT_FALSE(collection.IsEmpty());
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QZKMGUI/QZKMJBSMCS ('QPFRDATA', '" + collection + "', '750')",
                                          nullptr));
    const CString table = "QAZKMCSJ_" + collection;
    const CString tableComment = "SELECT LONG_COMMENT FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QPFRDATA' AND "
                                 "TABLE_NAME = '" +
                                 table + "'";

    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    std::vector<QString> path{"Zyvanth", "Libraries", "Qpfrdata", ChildNamed({"Zyvanth", "Libraries", "Qpfrdata"},
                                                                             collection)};
    ASSERT_FALSE(path.back().isEmpty());
    Open(path);
    QString tables;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (dynamic_cast<CFolderSubRoot*>(folder))
                    tables = folder->GetValue(0).Q();
            return !tables.isEmpty();
        },
        30000))
        << "the collection lists its SQL tables";
    path.push_back(tables);
    Open(path);
    // The analysis's own tables.
    ASSERT_TRUE(PumpUntil([&] { return Find({path.begin(), path.end()}) && Item(Find(path), "Job summary tables"); },
                          30000));
    path.push_back("Job summary tables");
    Open(path, false);
    int row = RowOfTable(table);
    ASSERT_GE(row, 0) << table.ToStdString() << " is listed";
    CFolderCollection* listed = TableAt(row);
    ASSERT_NE(listed->m_pCatalogEntry, nullptr);
    const QString before = listed->m_pCatalogEntry->m_strObjectRemarks.Q();

    QString shown;
    const auto ran = OnNextDialog<CVantrelEditSQLTableComment>(
        [&](CVantrelEditSQLTableComment& dialog)
        {
            shown = Text(dialog, IDC_TABLE_COMMENT).Q();
            Type(dialog, IDC_TABLE_COMMENT, "Peak's week   ");
            ClickDialogControl(dialog, IDOK);
        });
    // Both of the analysis's tables selected: one comment for the two.
    const CString second = "QAZKMCSJB_" + collection;
    const int secondRow = RowOfTable(second);
    ASSERT_GE(secondRow, 0) << second.ToStdString() << " is listed";
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), secondRow, Qt::ControlModifier);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetListCtrl().GetSelectedCount() == 2; }, 15000));
    ChooseFromRowMenu(row, ID_COLLECTION_EDIT_SQL_TABLE);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
    EXPECT_EQ(shown, before) << "the dialog starts with the table's comment";

    // The table's own comment was no collections' comment: the typed one replaces it whole.
    ASSERT_TRUE(PumpUntil([&] { return HostValue(tableComment, "LONG_COMMENT") == "Peaks week"; }, 30000))
        << HostValue(tableComment, "LONG_COMMENT").ToStdString();
    EXPECT_EQ(HostValue("SELECT LENGTH(LONG_COMMENT) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QPFRDATA' AND "
                        "TABLE_NAME = '" +
                            table + "'",
                        "N"),
              "10")
        << "no trailing blanks";
    const CString secondComment = "SELECT LONG_COMMENT FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'QPFRDATA' AND "
                                  "TABLE_NAME = '" +
                                  second + "'";
    EXPECT_EQ(HostValue(secondComment, "LONG_COMMENT"), "Peaks week") << "every selected table has the comment";
    // The list is filled again from the host and still holds the table.
    EXPECT_GE(RowOfTable(table), 0);
}
