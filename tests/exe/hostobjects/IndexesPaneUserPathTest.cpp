// The indexes pane on the real main window and the demo host, by real events: a table's
// Table information menu in the explorer list shows the pane on its library and name; the
// pane's Open as table view lists the table's indexes as the host's catalogue has them, and
// its Search lists them in the explorer's indexes folder, where an SQL index's Delete drops it.
#include "HostObjectsUserPath.h"

#include "BusyGuard.h"
#include "CButton.h"
#include "CodeLookups.h"
#include "DeleteObjectDlg.h"
#include "DockingPaneClasses.h"
#include "FolderBaseLib.h"
#include "FolderBaseObject.h"
#include "FolderIndex.h"
#include "FolderIndexes.h"
#include "FolderIndexesStatement.h"
#include "IndexesPaneRules.h"
#include "ListCtrlView.h"
#include "ODBCDataManager.h"
#include "RemoteDBCommand.h"
#include "Search.h"
#include "TextHelpers.h"
#include "VantrelDataView.h"
#include "VantrelIndexesPane.h"
#include "VantrelListView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace
{
constexpr UINT kIndexesPaneCommand = 38230;
constexpr int kLibraryEdit = 4182;
constexpr int kTableEdit = 4102;
constexpr int kTableViewButton = 5;
constexpr int kIndexesSearchButton = 7058;
constexpr int kIndexesResetButton = 2402;
constexpr int kPFCheck = 7078;
constexpr int kNewViewCheck = 7061;
constexpr int kHostComponentType = 11;

class IndexesPaneUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        // As the program's start: the pane classes are there before the main window docks them.
        InstallSearch();
        HostObjectsUserPath::SetUp();
    }
    void TearDown() override
    {
        HostObjectsUserPath::TearDown();
        for (const char* pane : {"CVantrelLibFilterPane", "CVantrelFindPane", "CVantrelDATAPane", "CVantrelIndexesPane"})
            RegisterDockingPaneClass(pane, nullptr);
    }

    // The table's row clicked and its Indexes pane chosen from the row's Table information
    // menu; the pane once the main window shows it.
    CVantrelIndexesPane* ShowIndexesPaneOf(const CString& library, const CString& table)
    {
        const int row = ClickObjectRow(library, table);
        if (row < 0)
            return nullptr;
        ChooseFromRowMenu(row, kIndexesPaneCommand);
        CVantrelIndexesPane* pane = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                pane = dynamic_cast<CVantrelIndexesPane*>(m_window->m_IndexesPane.Get());
                return pane && pane->IsInitComplete() && pane->IsWindowVisible();
            },
            15000))
            << "the main window shows its indexes pane";
        return pane;
    }
    static void Click(CWnd& pane, int id)
    {
        QWidget* button = pane.GetDlgItem(id)->GetWidget();
        ASSERT_TRUE(button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    bool Exec(const CString& statement)
    {
        CVantrelQueryDefinition definition(kSystem, "", "", "");
        definition.SetSQL(statement);
        CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.CreateConnectionHandles(TRUE) && manager.ExecuteSQLStatement(statement, TRUE);
    }
    // The host's index names of the statement, sorted and as the list names them.
    QStringList HostIndexNames(const CString& statement)
    {
        QStringList names = HostIndexOrder(statement);
        names.sort();
        return names;
    }
    // The host's index names of the statement in its order, as the list names them.
    QStringList HostIndexOrder(const CString& statement)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, statement, {}, 1000, m_window.get(), rows)) << statement;
        QStringList names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names << CapitalizeFirst(CString(rows.Value(i, "SYSTEM_INDEX_NAME")).Trim()).Q();
        return names;
    }
    // The list's index rows, sorted, once it is no longer busy and shows as many as expected.
    static QStringList ListedIndexes(CVantrelListView& list, qsizetype expected)
    {
        QStringList names;
        PumpUntil(
            [&]
            {
                names.clear();
                if (list.IsListBusy())
                    return false;
                for (CFolder* row : list.GetFolderArray())
                    if (dynamic_cast<CFolderIndex*>(row))
                        names << row->GetValue(0).Q();
                return names.size() == expected;
            },
            30000);
        names.sort();
        return names;
    }
};

TEST_F(IndexesPaneUserPathTest, ATablesIndexesPaneOpensItsIndexesAsTheHostListsThem)
{
    const int table = ClickObjectRow("Userlib", "Orders");
    ASSERT_GE(table, 0);
    ChooseFromRowMenu(table, kIndexesPaneCommand);
    ASSERT_FALSE(HasFatalFailure());

    CVantrelIndexesPane* pane = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            pane = dynamic_cast<CVantrelIndexesPane*>(m_window->m_IndexesPane.Get());
            return pane && pane->IsInitComplete() && pane->IsWindowVisible();
        },
        15000))
        << "the main window shows its indexes pane";
    CString text;
    pane->GetDlgItem(kLibraryEdit)->GetWindowText(text);
    EXPECT_EQ(text, "USERLIB");
    pane->GetDlgItem(kTableEdit)->GetWindowText(text);
    EXPECT_EQ(text, "ORDERS");

    QWidget* button = pane->GetDlgItem(kTableViewButton)->GetWidget();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // The report opens as a window of the main window.
    CVantrelDataView* view = LoadedDataView(LoadedWindow(*m_window));
    ASSERT_NE(view, nullptr);
    const CString sql = IndexesReportStatement("USERLIB", "ORDERS", IndexKinds{});
    EXPECT_EQ(view->GetDefinition()->m_strSQL, sql) << "the pane's default kinds: SQL indexes and keyed files";
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "Indexes report USERLIB ORDERS");

    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 100, m_window.get(), rows));
    QStringList hostIndexes;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        hostIndexes << CString(rows.Value(i, "SYSTEM_INDEX_NAME")).Trim().Q();
    EXPECT_TRUE(hostIndexes.contains(QStringLiteral("ORDERSIX"))) << hostIndexes.join(' ').toStdString();
    QAbstractItemModel* model = ListRowMouse::Table(view->GetListCtrl())->model();
    ASSERT_EQ(model->rowCount(), static_cast<int>(rows.rows.size()));
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (const QString cell = model->data(model->index(row, column), Qt::DisplayRole).toString().trimmed();
                hostIndexes.contains(cell))
                shown << cell;
    EXPECT_EQ(shown, hostIndexes) << "each row names its index, in the host's order";
}

TEST_F(IndexesPaneUserPathTest, TheSearchButtonsRestWhileThePaneIsBusyAndAWindowItOpensKnowsThePane)
{
    CVantrelIndexesPane* pane = ShowIndexesPaneOf("Userlib", "Orders");
    ASSERT_NE(pane, nullptr);
    CVantrelSplitterChildWnd* first = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            first = dynamic_cast<CVantrelSplitterChildWnd*>(pane->GetResultsFrame());
            auto* tree = first ? dynamic_cast<CVantrelTreeView*>(first->GetLeftPane()) : nullptr;
            return tree && dynamic_cast<CFolderIndexes*>(tree->GetSelectedFolder()) && !pane->IsBusy();
        },
        30000));
    EXPECT_EQ(first->GetOwnerPane(), pane) << "the window the pane's search opened remembers the pane";

    // A new results view asked for, then the pane busy: its frame's idle update rests the
    // three buttons, so a click on Search opens nothing.
    Click(*pane, kNewViewCheck);
    ASSERT_EQ(dynamic_cast<CButton*>(pane->GetDlgItem(kNewViewCheck))->GetCheck(), BST_CHECKED);
    const auto enabled = [&](int id) { return pane->GetDlgItem(id)->GetWidget()->isEnabled(); };
    const int buttons[] = {kIndexesResetButton, kIndexesSearchButton, kTableViewButton};
    {
        CBusyGuard<CVantrelPane> busy(pane, FALSE);
        EXPECT_TRUE(PumpUntil([&] { return std::none_of(std::begin(buttons), std::end(buttons), enabled); }, 10000))
            << "reset " << enabled(kIndexesResetButton) << " search " << enabled(kIndexesSearchButton) << " table view "
            << enabled(kTableViewButton);
        QWidget* search = pane->GetDlgItem(kIndexesSearchButton)->GetWidget();
        QTest::mouseClick(search, Qt::LeftButton, Qt::NoModifier, search->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(pane->GetResultsFrame(), first);
        EXPECT_EQ(m_window->GetErrorText().Find("Interface already in use."), -1) << "the click never reached it";
    }
    ASSERT_TRUE(PumpUntil([&] { return std::all_of(std::begin(buttons), std::end(buttons), enabled); }, 10000));

    // Idle again: Search opens the new window, and that window knows the pane.
    Click(*pane, kIndexesSearchButton);
    CVantrelSplitterChildWnd* second = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            second = dynamic_cast<CVantrelSplitterChildWnd*>(pane->GetResultsFrame());
            return second && second != first;
        },
        30000));
    EXPECT_EQ(second->GetOwnerPane(), pane);
    EXPECT_EQ(first->GetOwnerPane(), pane);
}

TEST_F(IndexesPaneUserPathTest, SearchListsATablesIndexesInTheExplorerWhereAnSqlIndexsDeleteDropsIt)
{
    ASSERT_TRUE(Exec("CREATE INDEX USERLIB/ORDIXDEL ON USERLIB/ORDERS (AMOUNT)"));
    CVantrelIndexesPane* pane = ShowIndexesPaneOf("Userlib", "Orders");
    ASSERT_NE(pane, nullptr);

    // The menu's Indexes pane searches at once: a window of the host component opens on the
    // explorer's indexes folder.
    CVantrelSplitterChildWnd* frame = nullptr;
    CVantrelTreeView* tree = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            frame = dynamic_cast<CVantrelSplitterChildWnd*>(pane->GetResultsFrame());
            tree = frame ? dynamic_cast<CVantrelTreeView*>(frame->GetLeftPane()) : nullptr;
            return tree && dynamic_cast<CFolderIndexes*>(tree->GetSelectedFolder());
        },
        30000))
        << "selected: "
        << (tree && tree->GetSelectedFolder() ? tree->GetSelectedFolder()->GetValue(0).GetString() : "none")
        << " message " << m_window->GetErrorText().GetString() << "\n"
        << Logged().right(3000).toStdString();
    EXPECT_EQ(frame->m_nComponentType, kHostComponentType);
    auto* list = dynamic_cast<CVantrelListView*>(frame->GetRightPane());
    ASSERT_NE(list, nullptr);
    const CString tableIndexes = FolderIndexesStatement("USERLIB", "ORDERS", {}, "SYSTEM_INDEX_NAME");
    const QStringList host = HostIndexNames(tableIndexes);
    ASSERT_TRUE(host.contains("Ordersix") && host.contains("Ordixdel")) << host.join(' ').toStdString();
    EXPECT_EQ(ListedIndexes(*list, host.size()), host);
    CString listed = tree->GetSelectedFolder()->GetQueryDefinition()->m_strSQL;
    listed.TrimRight();
    EXPECT_EQ(listed.Right(30), " ORDER BY QUERY_USE_COUNT DESC") << "busiest first: " << listed.GetString();
    // Queries whose plan reads the new index make it the busiest on the host.
    const CString busiest = "SELECT SYSTEM_INDEX_NAME FROM QSYS2/SYSPARTITIONINDEXES WHERE TABLE_SCHEMA = 'USERLIB' "
                            "AND TABLE_NAME = 'ORDERS' ORDER BY QUERY_USE_COUNT DESC, SYSTEM_INDEX_NAME";
    for (int i = 0; i < 20 && HostIndexOrder(busiest).value(0) != "Ordixdel"; ++i)
    {
        LookupRows rows;
        ASSERT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT ORDNO FROM USERLIB/ORDERS WHERE AMOUNT = 5", {}, 10, m_window.get(), rows));
    }
    ASSERT_EQ(HostIndexOrder(busiest).value(0), "Ordixdel");
    // The pane's Search lists them again in that window, the busiest first.
    Click(*pane, kIndexesSearchButton);
    EXPECT_EQ(pane->GetResultsFrame(), frame) << "the remembered window is reused";
    EXPECT_TRUE(dynamic_cast<CFolderIndexes*>(tree->GetSelectedFolder()));
    EXPECT_EQ(ListedIndexes(*list, host.size()), host);
    const auto firstListed = [&]
    {
        if (list->IsListBusy())
            return CString();
        for (CFolder* folder : list->GetFolderArray())
            if (dynamic_cast<CFolderIndex*>(folder))
                return folder->GetValue(0);
        return CString();
    };
    EXPECT_TRUE(PumpUntil([&] { return firstListed() == "Ordixdel"; }, 30000))
        << "the index the queries read lists first, not " << firstListed().GetString();

    // The new SQL index's Delete, its question answered OK: the host no longer has it.
    int row = -1;
    for (size_t i = 0; i < list->GetFolderArray().size(); ++i)
        if (CFolder* folder = list->GetFolderArray()[i]; folder && folder->GetValue(0) == "Ordixdel")
            row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(list->GetListCtrl(), row);
    PopupItemStates states;
    bool answered = false;
    ChooseFromPopupWhenShown(ID_FOLDER_DELETE, &states);
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>(
        [&](CDeleteObjectDlg& dialog)
        {
            answered = true;
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ListRowMouse::RightClickRow(list->GetListCtrl(), row);
            PumpUntil([&] { return answered; }, 15000);
        }));
    EXPECT_TRUE(states.enabled[ID_FOLDER_DELETE]);
    ASSERT_TRUE(PumpUntil(
        []
        {
            for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
                if (const CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(i);
                    info.m_strCommand == "DROP INDEX USERLIB/ORDIXDEL" && !info.m_strCompleted.IsEmpty())
                    return !CRemoteDBCommand::m_bRunning;
            return false;
        },
        60000));
    QStringList left = host;
    left.removeAll("Ordixdel");
    EXPECT_EQ(HostIndexNames(tableIndexes), left) << "the host dropped the index, and only it";

    // Reset: SQL indexes of QSYS2 only, searched again in the same window.
    Click(*pane, kIndexesResetButton);
    CString text;
    pane->GetDlgItem(kLibraryEdit)->GetWindowText(text);
    EXPECT_EQ(text, "QSYS2");
    pane->GetDlgItem(kTableEdit)->GetWindowText(text);
    EXPECT_EQ(text, "*ALL");
    EXPECT_EQ(dynamic_cast<CButton*>(pane->GetDlgItem(kPFCheck))->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(pane->GetResultsFrame(), frame) << "the remembered window is reused";
    const QStringList qsys2 =
        HostIndexNames(FolderIndexesStatement("QSYS2", CString(), {true, false, false, false}, "SYSTEM_INDEX_NAME"));
    EXPECT_EQ(ListedIndexes(*list, qsys2.size()), qsys2);
    EXPECT_TRUE(dynamic_cast<CFolderIndexes*>(tree->GetSelectedFolder()));

    // With the new-results-view box ticked the search opens another window, and clears the box.
    Click(*pane, IDC_SYSPANE_NEW_VIEW);
    ASSERT_EQ(dynamic_cast<CButton*>(pane->GetDlgItem(IDC_SYSPANE_NEW_VIEW))->GetCheck(), BST_CHECKED);
    Click(*pane, kIndexesSearchButton);
    CVantrelSplitterChildWnd* second = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            second = dynamic_cast<CVantrelSplitterChildWnd*>(pane->GetResultsFrame());
            auto* shown = second ? dynamic_cast<CVantrelTreeView*>(second->GetLeftPane()) : nullptr;
            return second != frame && shown && dynamic_cast<CFolderIndexes*>(shown->GetSelectedFolder());
        },
        30000))
        << m_window->GetErrorText().GetString();
    EXPECT_EQ(second->m_nComponentType, kHostComponentType);
    EXPECT_EQ(dynamic_cast<CButton*>(pane->GetDlgItem(IDC_SYSPANE_NEW_VIEW))->GetCheck(), BST_UNCHECKED);
    EXPECT_TRUE(IsWindow(frame->GetSafeHwnd())) << "the first window stays";
}

TEST_F(IndexesPaneUserPathTest, TheIndexesFolderOfAMissingSavedLibrarySaysSoAndListsNothing)
{
    // As another workstation session may have left it: a specific library the host lacks.
    CVantrelPreferences::SetString("CVantrelIndexesPane_m_strLibraryName", "NOSUCHLIB", TRUE);
    struct Restore
    {
        ~Restore() { CVantrelPreferences::SetString("CVantrelIndexesPane_m_strLibraryName", "QSYS2", TRUE); }
    } restore;
    OpenExplorerFolder("Indexes");
    ASSERT_FALSE(HasFatalFailure());
    ExpectMissingLibraryListsNothing<CFolderIndex>("NOSUCHLIB");
}
} // namespace
