// The user's way to a library's table metrics on the real main window and the demo host, by
// real events only: the plan-cache component's tree is opened through "Halvos Explorer", "Jovane for Halvos"
// and "Table Metrics" to the libraries and the demo library APPDATA, whose tables the list
// shows with the host's counters; three tables chosen with Ctrl-clicks are moved to
// solid-state units from their menu, and the host's disk catalogue then shows them there.
// A table-statistics collection is deleted from its row's menu: the host drops its tables
// and the list shows it no more.
#include "ComponentWindowUserPath.h"

#include "CodeLookups.h"
#include "DeleteObjectDlg.h"
#include "ComponentTypes.h"
#include "FolderSQCol.h"
#include "FolderSQLib.h"
#include "FolderLinks.h"
#include "FolderSQMember.h"
#include "SQLServicesDataDefinition.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelSQLChildWnd.h"

#include <QtCore/QAbstractItemModel>
#include "FoldersResourceIds.h"
#include "ModalDialogRun.h"
#include "PopupChooser.h"
#include "RightClick.h"
#include "FolderSQTable.h"
#include "PlanCacheListView.h"
#include "PlanCacheTreeView.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "HostObjects.h"
#include "SqlPerf.h"
#include "SqlPerfIds.h"
#include "TableMetricsIds.h"
#include "Util.h"
#include "FolderLinks.h"

#include <algorithm>
#include <map>

namespace
{
class TableMetricsUserPathTest : public ComponentWindowUserPath<CPlanCacheTreeView, CPlanCacheListView>
{
protected:
    TableMetricsUserPathTest() : ComponentWindowUserPath(SqlPerfIds::kPlanCacheComponentType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSqlPerf();
        InstallHostObjects();
        CFolderCollection::FreeMenuCache();
        // The program's remote-command queue, as its start installs it.
        CRemoteCommandQueue::Install();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        ComponentWindowUserPath::TearDown();
    }
    // The component window launched and its tree opened down to "Table Metrics".
    void OpenTableMetrics()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return;
        Open({"Nesquor"});
        ASSERT_TRUE(PumpUntil([&] { return Find({"Nesquor", "Halvos Explorer"}) != nullptr; }, 30000));
        Open({"Nesquor", "Halvos Explorer"});
        Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos"});
        Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Table Metrics"});
    }
    // The table folders the list shows by name, once the library's list has loaded.
    std::map<CString, int> ListedTables()
    {
        std::map<CString, int> rows;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                rows.clear();
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size(); ++i)
                    if (auto* table = dynamic_cast<CFolderSQTable*>(shown[i]))
                        rows[table->GetTableName()] = static_cast<int>(i);
                return !rows.empty();
            },
            60000))
            << Logged().right(3000).toStdString();
        return rows;
    }
    // The list's row of that name (case ignored) opened by a double click, as a user walks
    // down from the component's root, once the list shows it; the list then shows that folder.
    void OpenListRow(const CString& name)
    {
        int row = -1;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                row = -1;
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && row < 0; ++i)
                    if (CFolder::IsValidFolder(shown[i]) && shown[i]->GetValue(0).CompareNoCase(name) == 0)
                        row = static_cast<int>(i);
                return row >= 0;
            },
            60000))
            << name.GetString() << " is listed\n"
            << Logged().right(3000).toStdString();
        CListCtrl& list = m_list->GetListCtrl();
        ListRowMouse::ClickRow(list, row);
        QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(list, row));
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                CFolder* current = m_list->GetCurrentFolder();
                return current && current->GetValue(0).CompareNoCase(name) == 0;
            },
            30000))
            << name.GetString() << " opens in the list";
    }
};
} // namespace

TEST_F(TableMetricsUserPathTest, ALibrarysTablesShowTheHostsCountersAndMoveToSolidStateFromTheirMenu)
{
    OpenTableMetrics();
    if (HasFatalFailure())
        return;
    Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Table Metrics", "Libraries"});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil(
        [&] { return Find({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Table Metrics", "Libraries", "Appdata"}); },
                          60000))
        << Logged().right(3000).toStdString();
    Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Table Metrics", "Libraries", "Appdata"});
    if (HasFatalFailure())
        return;

    std::map<CString, int> rows = ListedTables();
    ASSERT_EQ(rows.size(), 4u);
    // Busiest by random reads first, with the host's counters.
    EXPECT_EQ(rows["ORDHIST"], 0);
    auto* history = dynamic_cast<CFolderSQTable*>(m_list->GetFolderArray()[rows["ORDHIST"]]);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetValueByName("RANDOM_READS"),
              HostValue("SELECT RANDOM_READS FROM QSYS2/SYSTABLESTAT WHERE SYSTEM_TABLE_SCHEMA = 'APPDATA' AND "
                        "TABLE_NAME = 'ORDHIST'",
                        "RANDOM_READS"));

    // A table's Properties open the host object properties of its file (a double here: the
    // real sheet's own show and close are that sheet's tests').
    CListCtrl& list = m_list->GetListCtrl();
    {
        struct RestoreSheet
        {
            std::function<ObjectPropertiesSheetOpener> saved = ObjectPropertiesSheetLink().Get();
            ~RestoreSheet() { ObjectPropertiesSheetLink().Set(saved); }
        } restore;
        std::vector<CString> shown;
        ObjectPropertiesSheetLink().Set(
            [&shown](CFolder&, const CString& library, const CString& object, const CString& type, const CString&,
                     const CString& text, int) { shown.push_back(library + "/" + object + " " + type + " " + text); });
        ListRowMouse::ClickRow(list, rows["ITEMS"]);
        ListRowMouse::ChooseOnRow(list, rows["ITEMS"], ID_FOLDER_PROPERTIES);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(PumpUntil([&] { return !shown.empty(); }, 15000));
        EXPECT_EQ(shown, std::vector<CString>{"APPDATA/ITEMS *FILE ITEMS"});
    }

    // Three tables chosen, then "Move to SSD" from the menu of one of them.
    ListRowMouse::ClickRow(list, rows["CUSTOMER"]);
    ListRowMouse::ClickRow(list, rows["ORDHIST"], Qt::ControlModifier);
    ListRowMouse::ClickRow(list, rows["ARCHIVE"], Qt::ControlModifier);
    ASSERT_EQ(list.GetSelectedCount(), 3u);
    ListRowMouse::ChooseOnRow(list, rows["ARCHIVE"], TableMetricsIds::kStorageSSD);
    if (HasFatalFailure())
        return;
    // The queue runs the three CHGPF commands; the host's disk rows of the four members follow.
    const CString onSolidState = "SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONDISK WHERE SYSTEM_TABLE_SCHEMA = 'APPDATA' "
                                 "AND TABLE_NAME IN ('CUSTOMER', 'ORDHIST', 'ARCHIVE') AND UNIT_TYPE = 1";
    EXPECT_TRUE(PumpUntil([&] { return HostValue(onSolidState, "N") == "4"; }, 60000))
        << Logged().right(3000).toStdString();

}

// With the component's library filter on APP*, "Libraries" says so and lists only the
// libraries it passes, each a table-metrics library.
TEST_F(TableMetricsUserPathTest, TheLibrariesListOnlyWhatTheComponentsLibraryFilterPasses)
{
    CUtil util(kSystem, TableMetricsIds::kComponentType, m_window.get());
    const CString code = GetComponentCode(TableMetricsIds::kComponentType);
    struct RestoreFilter
    {
        CUtil& util;
        CString code;
        CString saved = util.ReadLibraryFilterFile(code);
        ~RestoreFilter() { util.SaveLibraryFilterFile(code, saved.IsEmpty() ? CString("1*ALL\n") : saved); }
    } restore{util, code};
    ASSERT_TRUE(util.SaveLibraryFilterFile(code, "1APP*\n0*ALL\n"));
    OpenTableMetrics();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil(
        [&] { return Find({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Table Metrics", "Libraries: APP*"}); },
                          30000));
    Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Table Metrics", "Libraries: APP*"});
    if (HasFatalFailure())
        return;
    std::vector<CString> names;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            names.clear();
            if (m_list->IsListBusy())
                return false;
            for (CFolder* shown : m_list->GetFolderArray())
                if (auto* library = dynamic_cast<CFolderSQLib*>(shown))
                    names.push_back(library->GetValue(0));
            return !names.empty();
        },
        60000))
        << Logged().right(3000).toStdString();
    EXPECT_EQ(static_cast<size_t>(m_list->GetFolderArray().size()), names.size()) << "every row is a library";
    EXPECT_NE(std::find_if(names.begin(), names.end(),
                           [](const CString& name) { return name.CompareNoCase("APPDATA") == 0; }),
              names.end());
    for (const CString& name : names)
        EXPECT_EQ(CString(name).MakeUpper().Left(3), "APP") << name.GetString();
}

TEST_F(TableMetricsUserPathTest, ASnapshotCollectionDeletedFromItsMenuLeavesTheHostAndTheList)
{
    OpenTableMetrics();
    if (HasFatalFailure())
        return;
    Open({"Nesquor", "Halvos Explorer", "Jovane for Halvos", "Table Metrics", "Table statistics"}, false);
    if (HasFatalFailure())
        return;
    auto listed = [&]
    {
        std::map<CString, int> rows;
        const auto& shown = m_list->GetFolderArray();
        for (size_t i = 0; i < shown.size(); ++i)
            if (auto* collection = dynamic_cast<CFolderSQCol*>(shown[i]))
                rows[collection->m_strCollectionName] = static_cast<int>(i);
        return rows;
    };
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && listed().size() == 2; }, 60000))
        << Logged().right(3000).toStdString();
    const int monday = listed().at("MONDAY");
    const CString tables = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'TBLSTATS' AND TABLE_NAME "
                           "IN ('QAZKMDBTBSNAP_MONDAY', 'QAZKMDBTB_MONDAY')";
    ASSERT_EQ(HostValue(tables, "N"), "2");

    CListCtrl& list = m_list->GetListCtrl();
    ListRowMouse::ClickRow(list, monday);
    // The row's menu offers the delete (read, and closed again, before it is chosen).
    std::vector<std::pair<UINT, QString>> offered;
    ReadRowMenu(monday, ID_FOLDER_DELETE, ID_FOLDER_DELETE, offered);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.front().second, "&Delete...");
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); },
                                                    [&] { ListRowMouse::ChooseOnRow(list, monday, ID_FOLDER_DELETE); }));
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(PumpUntil([&] { return HostValue(tables, "N") == "0"; }, 60000)) << Logged().right(3000).toStdString();
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const auto rows = listed();
            return !m_list->IsListBusy() && rows.size() == 1 && rows.count("TUESDAY");
        },
        60000))
        << Logged().right(3000).toStdString();
}

TEST_F(TableMetricsUserPathTest, ATreeTableMovesToAnyUnitAndAMemberOpensItsReportFromItsMenu)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const std::vector<QString> library = {"Nesquor",       "Halvos Explorer", "Jovane for Halvos",
                                          "Table Metrics", "Libraries",       "Appdata"};
    Open({"Nesquor"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Nesquor", "Halvos Explorer"}) != nullptr; }, 30000));
    for (size_t depth = 2; depth <= library.size(); ++depth)
    {
        const std::vector<QString> path(library.begin(), library.begin() + static_cast<long>(depth));
        ASSERT_TRUE(PumpUntil([&] { return Find(path) != nullptr; }, 60000)) << Logged().right(3000).toStdString();
        Open(path);
        if (HasFatalFailure())
            return;
    }
    // The item master, on solid-state units, to any unit from its menu in the tree.
    std::vector<QString> items = library;
    items.push_back("ITEMS");
    const CString itemUnits = "SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONDISK WHERE SYSTEM_TABLE_SCHEMA = 'APPDATA' "
                              "AND TABLE_NAME = 'ITEMS' AND UNIT_TYPE = 1";
    ASSERT_EQ(HostValue(itemUnits, "N"), "1");
    ASSERT_TRUE(PumpUntil([&] { return Find(items) != nullptr; }, 60000));
    Open(items, false);
    if (HasFatalFailure())
        return;
    const int queueEnds = m_window->m_iQueueEndsHandled;
    {
        QTreeWidget* tree = TreeWidget();
        PopupItemStates states;
        ChooseFromPopupWhenShown(TableMetricsIds::kStorageAny, &states);
        tree->scrollToItem(Find(items));
        RightClickThroughWindow(tree->viewport(), tree->visualItemRect(Find(items)).center());
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(TableMetricsIds::kStorageAny) > 0; }, 60000));
        EXPECT_TRUE(states.enabled[TableMetricsIds::kStorageAny]);
    }
    EXPECT_TRUE(PumpUntil([&] { return HostValue(itemUnits, "N") == "0"; }, 60000)) << Logged().right(3000).toStdString();
    // The queue's end refreshes the selected folder: the next folder is opened after it, not
    // under it.
    ASSERT_TRUE(PumpUntil([&] { return m_window->m_iQueueEndsHandled > queueEnds; }, 60000));

    std::vector<QString> history = library;
    history.push_back("ORDHIST");
    ASSERT_TRUE(PumpUntil([&] { return Find(history) != nullptr; }, 60000));
    Open(history, false);
    if (HasFatalFailure())
        return;
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* member = dynamic_cast<CFolderSQMember*>(shown[i]); member && member->GetValue(0) == "Y2026")
                    row = static_cast<int>(i);
            return !m_list->IsListBusy() && row >= 0;
        },
        60000))
        << Logged().right(3000).toStdString();
    CListCtrl& list = m_list->GetListCtrl();
    ListRowMouse::ClickRow(list, row);
    std::vector<std::pair<UINT, QString>> offered;
    ReadRowMenu(row, ID_FOLDER_DISPLAY, ID_FOLDER_DISPLAY, offered);
    ASSERT_EQ(offered.size(), 1u) << "the member's menu opens it";
    ListRowMouse::ChooseOnRow(list, row, ID_FOLDER_DISPLAY);
    CVantrelSQLChildWnd* window = LoadedReportWindow(60000);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    auto* definition = dynamic_cast<CSQLServicesDataDefinition*>(view->GetDefinition());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(CString(definition->m_strSQL).MakeUpper().Find("SELECT * FROM APPDATA/ORDHIST"), 0)
        << definition->m_strSQL.GetString();
    // The member's own rows: Y2026 holds 25 of the table's 85.
    EXPECT_EQ(Model(*view)->rowCount(), 25);
    window->DestroyWindow();
}

// The walk of the real program: each folder opened from the list's rows, whose opening resets
// the list's data manager before the folder fills. The library still lists its tables, and
// F5 in the list reads them again.
TEST_F(TableMetricsUserPathTest, ALibraryOpenedFromTheListsRowsListsItsTablesAndF5ReadsThemAgain)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    for (const char* name : {"Halvos Explorer", "Jovane for Halvos", "Table Metrics", "Libraries", "Appdata"})
    {
        OpenListRow(name);
        if (HasFatalFailure())
            return;
    }
    std::map<CString, int> rows = ListedTables();
    EXPECT_EQ(rows.size(), 4u) << Logged().right(3000).toStdString();
    EXPECT_EQ(rows.count("ORDHIST"), 1u);

    CFolder* library = m_list->GetCurrentFolder();
    const qsizetype loads = Logged().count("\\Appdata, loaded ");
    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
    EXPECT_TRUE(PumpUntil([&] { return Logged().count("\\Appdata, loaded ") > loads; }, 60000))
        << Logged().right(3000).toStdString();
    rows = ListedTables();
    EXPECT_EQ(m_list->GetCurrentFolder(), library);
    EXPECT_EQ(rows.size(), 4u) << Logged().right(3000).toStdString();
}

// With the list limit below a library's tables, the busiest up to the limit are listed and
// the library's name in the tree and the list's title say the limit; at the limit's old
// value again, a refresh lists all and the mark goes.
TEST_F(TableMetricsUserPathTest, ALibraryCutAtTheListLimitSaysSoInItsName)
{
    struct RestoreLimit
    {
        ~RestoreLimit() { CVantrelPreferences::SetString("LimitCollections2", "5000", TRUE); }
    } restore;
    CVantrelPreferences::SetString("LimitCollections2", "3", TRUE);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const std::vector<QString> library = {"Nesquor",       "Halvos Explorer", "Jovane for Halvos",
                                          "Table Metrics", "Libraries",       "Appdata"};
    Open({"Nesquor"});
    for (size_t depth = 2; depth <= library.size(); ++depth)
    {
        const std::vector<QString> path(library.begin(), library.begin() + static_cast<long>(depth));
        ASSERT_TRUE(PumpUntil([&] { return Find(path) != nullptr; }, 60000)) << Logged().right(3000).toStdString();
        Open(path, depth < library.size());
        if (HasFatalFailure())
            return;
    }
    std::map<CString, int> rows = ListedTables();
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.count("ARCHIVE"), 0u) << "the idlest table is the one left out";
    ASSERT_TRUE(PumpUntil([&] { return Find(library) && Find(library)->text(0).endsWith(" (3 only)"); }, 30000))
        << (Find(library) ? Find(library)->text(0).toStdString() : std::string("no item"));
    CFolder* folder = m_list->GetCurrentFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetListTitle().Right(9), " (3 only)") << folder->GetListTitle().GetString();

    CVantrelPreferences::SetString("LimitCollections2", "5000", TRUE);
    const qsizetype loads = Logged().count("Appdata (3 only), loaded ") + Logged().count("\\Appdata, loaded ");
    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
    EXPECT_TRUE(PumpUntil(
        [&] { return Logged().count("Appdata (3 only), loaded ") + Logged().count("\\Appdata, loaded ") > loads; },
        60000))
        << Logged().right(3000).toStdString();
    rows = ListedTables();
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_TRUE(PumpUntil([&] { return Find(library) && !Find(library)->text(0).contains("only)"); }, 30000))
        << (Find(library) ? Find(library)->text(0).toStdString() : std::string("no item"));
}
