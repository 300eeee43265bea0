// The object locks pane on the real main window and the demo host, by real events: View →
// Panes → Object locks shows it; the objects typed into it and its Search show the host's
// locks in the host explorer's "Object lock info" list, a second search in the same window;
// All object locks on a library row fills and runs it; its table view opens the saved search
// as a report, and it refuses a search of every lock of the host.
#include "SystemPaneUserPath.h"

#include "CComboBox.h"
#include "DockingPaneClasses.h"
#include "FolderJob.h"
#include "FolderWRKOBJLCK.h"
#include "FolderZYVLib.h"
#include "LiveWork.h"
#include "MenuBarClick.h"
#include "ObjectLockSearch.h"
#include "Search.h"
#include "VantrelListView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"
#include "VantrelWRKOBJLCKPane.h"

#include <gtest/gtest.h>

namespace
{
class LockPaneUserPathTest : public SystemPaneUserPath
{
protected:
    static constexpr UINT kObjectLocksPaneCommand = 37065;
    static constexpr UINT kAllObjectLocksCommand = 37601;
    static constexpr int kTypeCombo = 1592;
    static constexpr int kSearchButton = 7058;
    static constexpr int kTableViewButton = 5;

    void SetUp() override
    {
        ClearSearch();
        SystemPaneUserPath::SetUp();
    }
    void TearDown() override
    {
        SystemPaneUserPath::TearDown();
        ClearSearch();
    }
    // The pane's own defaults.
    static void ClearSearch()
    {
        using namespace ObjectLockKeys;
        const std::pair<const char*, const char*> defaults[] = {{kLibrary, "QUSRSYS"}, {kObject, "QAZKMCOLS"},
                                                                {kType, "*FILE"},      {kMember, ""},
                                                                {kAspDevice, "*"},     {kSqlFilter, ""}};
        for (const auto& [key, value] : defaults)
            CVantrelPreferences::SetString(key, value, TRUE);
    }

    CVantrelWRKOBJLCKPane* ShowPaneFromViewMenu()
    {
        return SystemPaneUserPath::ShowPaneFromViewMenu<CVantrelWRKOBJLCKPane>(kObjectLocksPaneCommand,
                                                                               &CVantrelAppWnd::m_ObjectLocksPane);
    }
    CVantrelWRKOBJLCKPane* ShownPane()
    {
        return SystemPaneUserPath::ShownPane<CVantrelWRKOBJLCKPane>(&CVantrelAppWnd::m_ObjectLocksPane);
    }
    // The one host explorer window once its tree has the lock list selected and its list shows
    // as many rows as expected: "NUMBER/USER/NAME STATE STATUS" of each, sorted.
    QStringList ListedLocks(int expected)
    {
        QStringList shown;
        CFolder* selected = nullptr;
        const bool listed = PumpUntil(
            [&]
            {
                const auto explorers = ExplorerWindows();
                if (explorers.size() != 1)
                    return false;
                auto* tree = dynamic_cast<CVantrelTreeView*>(explorers.front()->GetLeftPane());
                auto* list = dynamic_cast<CVantrelListView*>(explorers.front()->GetRightPane());
                if (!tree || !list || tree->IsBusy() || list->IsListBusy())
                    return false;
                selected = tree->GetSelectedFolder();
                shown.clear();
                for (CFolder* row : list->GetFolderArray())
                    if (auto* job = dynamic_cast<CFolderJob*>(row))
                        shown << (job->GetJobNumber() + "/" + job->GetJobUser() + "/" + job->GetValue(0)).Q() + " " +
                                     job->GetValueByName("LOCK_STATE").Q() + " " +
                                     job->GetValueByName("LOCK_STATUS").Q();
                shown.sort();
                return dynamic_cast<CFolderWRKOBJLCK*>(selected) && shown.size() == expected;
            },
            60000);
        EXPECT_TRUE(listed) << ExplorerWindows().size()
                            << " explorer windows; listed: " << shown.join(", ").toStdString() << "\n"
                            << m_window->GetErrorText().GetString() << "\n"
                            << Logged().right(2000).toStdString();
        return shown;
    }
};
} // namespace

// The objects typed into the pane, in any case and with blanks, are searched on the host: a new
// host explorer window lists the locks of the lock list as the host has them; the next search,
// on another object, reuses that window.
TEST_F(LockPaneUserPathTest, ThePanesSearchListsTheHostsLocksOnTheTypedObjectInOneExplorerWindow)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelWRKOBJLCKPane* pane = ShowPaneFromViewMenu();
    ASSERT_NE(pane, nullptr);
    auto* types = dynamic_cast<CComboBox*>(pane->GetDlgItem(kTypeCombo));
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->GetCount(), 94) << "*ALL and the host's object types";
    ChooseSystem(*pane);
    ASSERT_FALSE(HasFatalFailure());
    Type(*pane, IDC_LOCKPANE_OBJECT, " qazkmcols");
    Type(*pane, IDC_LOCKPANE_LIBRARY, "qusrsys ");
    Type(*pane, kTypeCombo, "*file");
    Click(*pane, kSearchButton);

    const QStringList expected = HostLocks("SYSTEM_OBJECT_SCHEMA = 'QUSRSYS' AND SYSTEM_OBJECT_NAME = 'QAZKMCOLS'");
    ASSERT_EQ(expected.size(), 3) << "the demo host's locks on the collections cache";
    EXPECT_EQ(ListedLocks(3), expected);
    EXPECT_EQ(CVantrelPreferences::GetString(ObjectLockKeys::kLibrary, ""), "QUSRSYS");
    EXPECT_EQ(CVantrelPreferences::GetString(ObjectLockKeys::kObject, ""), "QAZKMCOLS");
    EXPECT_EQ(CVantrelPreferences::GetString(ObjectLockKeys::kType, ""), "*FILE");
    EXPECT_EQ(Text(*pane, IDC_LOCKPANE_LIBRARY), "QUSRSYS") << "the pane shows the search as saved";

    // A library's lock, chosen from the type list, in the window of the first search.
    Type(*pane, IDC_LOCKPANE_OBJECT, "QGPL");
    Type(*pane, IDC_LOCKPANE_LIBRARY, "QSYS");
    types->SetCurSel(types->FindStringExact(-1, "*LIB  Library"));
    Click(*pane, kSearchButton);
    const QStringList library = HostLocks("SYSTEM_OBJECT_SCHEMA = 'QSYS' AND SYSTEM_OBJECT_NAME = 'QGPL'");
    ASSERT_EQ(library.size(), 1);
    EXPECT_EQ(ListedLocks(1), library);
    EXPECT_EQ(CVantrelPreferences::GetString(ObjectLockKeys::kType, ""), "*LIB") << "only the type word is saved";
}

// All object locks on a collection library's row shows the pane on that library, every object
// and type, and searches at once: the host explorer lists the host's locks in the library.
TEST_F(LockPaneUserPathTest, AllObjectLocksOnALibraryRowListsTheHostsLocksInThatLibrary)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderZYVLib>("QPFRDATA");
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, kAllObjectLocksCommand);
    ASSERT_FALSE(HasFatalFailure());

    const QStringList expected = HostLocks("SYSTEM_OBJECT_SCHEMA = 'QPFRDATA'");
    ASSERT_FALSE(expected.isEmpty()) << "the collector's lock on its management collection";
    EXPECT_EQ(ListedLocks(static_cast<int>(expected.size())), expected);
    CVantrelWRKOBJLCKPane* pane = ShownPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Text(*pane, IDC_LOCKPANE_LIBRARY), "QPFRDATA");
    EXPECT_EQ(Text(*pane, IDC_LOCKPANE_OBJECT), "*ALL");
    EXPECT_EQ(Text(*pane, kTypeCombo), "*ALL");
}

// A search of every object in every library without an SQL condition is refused and saves
// nothing; the table view opens the saved generic search as a report with the host's lock rows.
TEST_F(LockPaneUserPathTest, TheTableViewOpensTheSavedSearchAsAReportAndEveryLockIsRefused)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelWRKOBJLCKPane* pane = ShowPaneFromViewMenu();
    ASSERT_NE(pane, nullptr);
    ChooseSystem(*pane);
    ASSERT_FALSE(HasFatalFailure());
    Type(*pane, IDC_LOCKPANE_OBJECT, "*all");
    Type(*pane, IDC_LOCKPANE_LIBRARY, "");
    Click(*pane, kTableViewButton);
    EXPECT_TRUE(PumpUntil([&] { return m_window->GetErrorText().Find("*ALL cannot be used for both") >= 0; }, 15000))
        << m_window->GetErrorText().GetString();
    EXPECT_EQ(CVantrelPreferences::GetString(ObjectLockKeys::kObject, ""), "QAZKMCOLS") << "nothing was saved";
    EXPECT_TRUE(ExplorerWindows().empty());

    Type(*pane, IDC_LOCKPANE_OBJECT, "qazkm*");
    Type(*pane, IDC_LOCKPANE_LIBRARY, "QUSRSYS");
    Click(*pane, kTableViewButton);
    CVantrelDataView* view = LoadedDataView(LoadedWindow(*m_window));
    ASSERT_NE(view, nullptr);
    const CString sql = view->GetDefinition()->m_strSQL;
    EXPECT_EQ(sql, ObjectLockStatement(ReadObjectLockFilter(), "JOB_NAME"));
    EXPECT_GE(sql.Find("SYSTEM_OBJECT_NAME LIKE 'QAZKM%'"), 0) << sql.GetString();
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "Object lock info report QAZKM* QUSRSYS *FILE");

    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 100, m_window.get(), rows));
    ASSERT_EQ(rows.rows.size(), 3u);
    QStringList hostJobs;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        hostJobs << CString(rows.Value(i, "JOBNAME")).Trim().Q();
    QAbstractItemModel* model = ListRowMouse::Table(view->GetListCtrl())->model();
    ASSERT_EQ(model->rowCount(), 3);
    QStringList shown;
    for (int r = 0; r < model->rowCount(); ++r)
        for (int column = 0; column < model->columnCount(); ++column)
            if (const QString cell = model->data(model->index(r, column), Qt::DisplayRole).toString().trimmed();
                hostJobs.contains(cell))
            {
                shown << cell;
                break;
            }
    EXPECT_EQ(shown, hostJobs) << "each row names its holder's job, in the host's order";
}
