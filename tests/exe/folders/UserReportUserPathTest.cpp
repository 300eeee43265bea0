// User reports and the search over many collections on the real main window and the demo
// host, by real events only: a catalogue report of the running system collection is opened
// from its menu, saved from the report's row menu under a new name, found again under
// another collection's "User defined reports" and opened there with that collection's rows;
// a library's tree menu opens the search over its collections, whose queued call fills the
// results table; two collections selected in the list open the job-pair dialog side by side.
#include "ComponentWindowUserPath.h"

#include "CodeLookups.h"
#include "ColumnDialogIds.h"
#include "DocumentOpener.h"
#include "FolderCollection.h"
#include "FolderSection.h"
#include "FolderUserDefinedReport.h"
#include "FolderZYVLib.h"
#include "FoldersResourceIds.h"
#include "HostNames.h"
#include "ListCommandIds.h"
#include "ListCtrlView.h"
#include "ModalDialogRun.h"
#include "NextModalDialog.h"
#include "ODBCDataManager.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "ReportCatalogEntry.h"
#include "RightClick.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelJobPairDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSaveQueryDlg.h"
#include "VantrelSearchCollectionsDlg.h"
#include "VantrelUserDefinedQryPropertiesSheet.h"
#include "ViewerDialogSteps.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace
{
constexpr int kSysCollType = 5;
const char* const kTypedTitle = "Night's busy jobs";
// The dialog stores names without their apostrophes.
const char* const kSavedTitle = "Nights busy jobs";
constexpr UINT kSearchCollections = 37309;
constexpr UINT kGraphJobPairs = 37203;
constexpr int kSearchFilter = 4177;
constexpr int kSearchOutput = 4176;
constexpr int kSearchSql = 7173;

class UserReportUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    UserReportUserPathTest() : ComponentWindowUserPath(kSysCollType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        CVantrelSearchCollectionsDlg::Install();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
        CVantrelPreferences::SetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1, TRUE);
    }
    void TearDown() override
    {
        ComponentWindowUserPath::TearDown();
        JobPairLinks() = CJobPairLinks();
        SearchCollectionsDialogLink().Set(nullptr);
    }

    // The collector library's collections, newest first, once its list shows them.
    std::vector<CFolderCollection*> OpenCollectorLibrary()
    {
        Open({"Zyvanth"});
        Open({"Zyvanth", "Libraries"});
        Open({"Zyvanth", "Libraries", "Qpfrdata"});
        std::vector<CFolderCollection*> collections;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                collections.clear();
                if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                    return false;
                for (CFolder* folder : m_list->GetFolderArray())
                    if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
                        collections.push_back(collection);
                return collections.size() >= 2;
            },
            60000));
        return collections;
    }
    // The list's row of the first folder that matches, once the list shows one; -1 when none came.
    int ListRowWhere(const std::function<bool(CFolder*)>& matches)
    {
        int listRow = -1;
        PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                for (size_t i = 0; i < shown.size() && listRow < 0; ++i)
                    if (matches(shown[i]))
                        listRow = static_cast<int>(i);
                return listRow >= 0;
            },
            60000);
        return listRow;
    }
    int ListRowOf(CFolder* folder)
    {
        const auto& shown = m_list->GetFolderArray();
        return static_cast<int>(std::find(shown.begin(), shown.end(), folder) - shown.begin());
    }

    // The local user reports database's rows of the saved title.
    LookupRows SavedRows()
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(GetUserDBSystemName(),
                                                "SELECT SREFNO, SQLSTMT FROM QAZKMSQL WHERE SDESC = ?", {kSavedTitle},
                                                100, m_window.get(), rows));
        return rows;
    }

    // The trimmed texts of the columns of every row the host returns.
    std::set<std::vector<CString>> HostRows(const CString& sql, const std::vector<const char*>& columns)
    {
        CVantrelQueryDefinition d(kSystem, "", "", "");
        d.SetSQL(sql);
        CODBCDataManager manager(&d, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        std::set<std::vector<CString>> rows;
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
            return rows;
        for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        {
            std::vector<CString> row;
            for (const char* column : columns)
            {
                CString value;
                manager.GetFieldValue(column, value);
                row.push_back(value.Trim());
            }
            rows.insert(row);
        }
        return rows;
    }

    // The local user database's detail rows of the CS component.
    LookupRows DetailRows(const char* columns)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(GetUserDBSystemName(),
                                                CString("SELECT ") + columns +
                                                    " FROM QAZKMSQL WHERE SQRYCAT = 'DTL' AND SIDCOMP = 'CS'",
                                                {}, 100, m_window.get(), rows));
        return rows;
    }
    // Makes the report the only detail row of the local user database, number 1.
    static bool StoreDetailRow(const CString& title, const char* minimum, const CString& statement)
    {
        const CString database = GetUserDBSystemName();
        return RunStatementOnDataManager(database, "DELETE FROM QAZKMSQL WHERE SQRYCAT = 'DTL'", nullptr) &&
               RunStatementOnDataManager(database,
                                         "INSERT INTO QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO, MINVRM, MAXVRM, SQLSTMT, "
                                         "SDESC, SQRYCATSUB, MODIFIEDON) VALUES('CS', 'DTL', 1, " +
                                             CString(minimum) + ", 0, '" + statement + "', '" + title +
                                             "', 'USR', '2026-01-02')",
                                         nullptr);
    }
    // The newest collection's "User defined reports" → "Tables" shown in the list.
    void OpenNewestUserTables()
    {
        const std::vector<CFolderCollection*> collections = OpenCollectorLibrary();
        ASSERT_GE(collections.size(), 1u);
        const QString collection = collections[0]->m_strCollectionName.GetString();
        Open({"Zyvanth", "Libraries", "Qpfrdata", collection});
        Open({"Zyvanth", "Libraries", "Qpfrdata", collection, "User defined reports"});
        Open({"Zyvanth", "Libraries", "Qpfrdata", collection, "User defined reports", "Tables"}, false);
    }
    // The list's row of the user report of that title; -1 when none came.
    int UserReportRow(const CString& title)
    {
        return ListRowWhere(
            [&](CFolder* folder)
            {
                auto* row = dynamic_cast<CFolderUserDefinedReport*>(folder);
                return row && row->GetValue(0) == title;
            });
    }
    // A real click on the sheet's tab of that index.
    static void ClickTab(CAppPropertySheet& sheet, int index)
    {
        CTabCtrl* tabs = sheet.GetTabControl();
        CRect tab;
        tabs->GetItemRect(index, &tab);
        QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
    }
    // Documents the program opens are recorded, not opened.
    static void RecordOpenedDocuments(std::vector<CString>& opened)
    {
        SetDocumentOpener(
            [&opened](const CString& target)
            {
                opened.push_back(target);
                return DWORD(0);
            });
    }

    // Every cell of the view's table, row by row.
    static std::vector<QStringList> Cells(CVantrelDataView& view)
    {
        std::vector<QStringList> rows;
        QAbstractItemModel* model = Model(view);
        for (int row = 0; model && row < model->rowCount(); ++row)
        {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->data(model->index(row, column)).toString();
            rows.push_back(cells);
        }
        return rows;
    }
    // The SQL windows of every data viewer.
    static std::vector<CVantrelSQLChildWnd*> AllSQLWindows()
    {
        std::vector<CVantrelSQLChildWnd*> windows;
        for (const auto& [handle, viewer] : ProgramTestApp().GetDataViewers())
            for (CVantrelSQLChildWnd* child : SQLWindows(*viewer))
                windows.push_back(child);
        return windows;
    }
    // The view of a window that was not there before and whose definition the test
    // accepts, once its rows are in; null when none came.
    static CVantrelDataView* NewLoadedView(const std::vector<CVantrelSQLChildWnd*>& before,
                                           const std::function<bool(CVantrelQueryDefinition&)>& accept)
    {
        CVantrelDataView* found = nullptr;
        PumpUntil(
            [&]
            {
                for (CVantrelSQLChildWnd* child : AllSQLWindows())
                    if (std::find(before.begin(), before.end(), child) == before.end())
                        if (CVantrelDataView* view = child->GetDataView();
                            view && view->GetDefinition() && accept(*view->GetDefinition()) && !view->IsListBusy() &&
                            Model(*view) && Model(*view)->rowCount() > 0)
                            found = view;
                return found != nullptr;
            },
            60000);
        return found;
    }
};
} // namespace

TEST_F(UserReportUserPathTest, AReportSavedFromItsRowMenuOpensFromAnotherCollectionsUserReportsWithThatCollectionsRows)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const std::vector<CFolderCollection*> collections = OpenCollectorLibrary();
    ASSERT_GE(collections.size(), 2u);
    const QString first = collections[0]->m_strCollectionName.GetString();
    const QString second = collections[1]->m_strCollectionName.GetString();

    // The first catalogue report of the newest collection, from its row menu.
    UINT report = 0;
    CVantrelSQLChildWnd* window = OpenFirstCatalogueReport(collections[0], report);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    ASSERT_GT(Model(*view)->rowCount(), 0);
    const std::vector<QStringList> newestRows = Cells(*view);
    const CString reportTitle = view->GetDefinition()->m_strReportDesc;

    // Saved from the report's row menu under a typed name.
    OnNextModal<CVantrelSaveQueryDlg>([](CVantrelSaveQueryDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                      [](CVantrelSaveQueryDlg& dialog)
                                      {
                                          QWidget* name =
                                              dialog.GetDlgItem(static_cast<int>(IDC_SAVE_QUERY_NAME))->GetWidget();
                                          name->setFocus();
                                          QTest::keySequence(name, QKeySequence::SelectAll);
                                          QTest::keyClicks(name, kTypedTitle);
                                          ClickDialogControl(dialog, IDOK);
                                      });
    ListCtrlView* table = Table(*view);
    const QPoint cell = table->visualRect(table->model()->index(0, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_LIST_SAVE_QUERY_AS, &states);
    RightClickThroughWindow(table->viewport(), cell);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_LIST_SAVE_QUERY_AS) > 0; }, 60000));
    ASSERT_TRUE(states.enabled[ID_LIST_SAVE_QUERY_AS]);
    QStringList bar;
    ASSERT_TRUE(PumpUntil([&] { return !SavedRows().rows.empty(); }, 30000)) << [&]
    {
        for (const CString& text : m_window->GetMessageBarTexts())
            bar << text.Q();
        return bar.join(" | ").toStdString();
    }();
    const LookupRows saved = SavedRows();
    ASSERT_EQ(saved.rows.size(), 1u);
    const CString sql = saved.Value(0, "SQLSTMT");
    EXPECT_GE(sql.Find("<<LIBNAME>>"), 0) << sql.ToStdString();
    EXPECT_GE(sql.Find("<<MBRNAME>>"), 0) << sql.ToStdString();
    EXPECT_LT(sql.Find(CString(first)), 0) << "no collection of its own: " << sql.ToStdString();

    // The older collection's "User defined reports" in the tree list it.
    ASSERT_TRUE(PumpUntil([&] { return Find({"Zyvanth", "Libraries", "Qpfrdata", second}) != nullptr; }, 30000));
    Open({"Zyvanth", "Libraries", "Qpfrdata", second});
    // The collection's node holds the user database's graphs, tables, column overrides and
    // the host's other repositories.
    Open({"Zyvanth", "Libraries", "Qpfrdata", second, "User defined reports"});
    std::vector<CString> nodes;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            nodes.clear();
            if (m_list->IsListBusy())
                return false;
            for (CFolder* shown : m_list->GetFolderArray())
                nodes.push_back(shown->GetValue(0));
            return nodes.size() == 4;
        },
        30000))
        << nodes.size();
    EXPECT_EQ(std::vector<CString>(nodes.begin(), nodes.begin() + 3),
              (std::vector<CString>{"Graphs", "Tables", "Column settings overrides"}));
    EXPECT_EQ(nodes[3].CompareNoCase("Other repositories on " + CString(kSystem)), 0) << nodes[3].GetString();
    Open({"Zyvanth", "Libraries", "Qpfrdata", second, "User defined reports", "Tables"}, false);
    int listRow = -1;
    CFolderUserDefinedReport* found = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            auto* section = dynamic_cast<CFolderSection*>(m_list->GetCurrentFolder());
            if (!section || section->GetFolderType() != CFolderSection::kUserReports)
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (auto* row = dynamic_cast<CFolderUserDefinedReport*>(shown[i]);
                    row && row->GetValue(0) == kSavedTitle)
                {
                    listRow = static_cast<int>(i);
                    found = row;
                }
            return found != nullptr;
        },
        60000))
        << "rows " << m_list->GetFolderArray().size() << "\n"
        << Logged().right(2000).toStdString();
    ASSERT_NE(found->m_pCollection, nullptr);
    EXPECT_EQ(found->m_pCollection->m_strCollectionName, CString(second));

    // A double click opens it in a data viewer, over the older collection, with its rows.
    std::vector<CVantrelSQLChildWnd*> before = AllSQLWindows();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    QWidget* viewport = ListRowMouse::Table(m_list->GetListCtrl())->viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier,
                       ListRowMouse::RowCenter(m_list->GetListCtrl(), listRow));
    CVantrelDataView* opened =
        NewLoadedView(before, [](CVantrelQueryDefinition& definition) { return definition.m_bIsUserDefined != 0; });
    ASSERT_NE(opened, nullptr) << Logged().right(3000).toStdString();
    CVantrelQueryDefinition* definition = opened->GetDefinition();
    EXPECT_EQ(definition->m_strCollectionName, CString(second));
    EXPECT_EQ(definition->m_strReportDesc, kSavedTitle);
    EXPECT_LT(definition->m_strSQL.Find(CString(first)), 0) << definition->m_strSQL.ToStdString();

    // The same catalogue report chosen from the older collection's own menu gives the same rows.
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    CFolderCollection* older = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            older = nullptr;
            if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CFolderCollection*>(folder);
                    collection && collection->m_strCollectionName == CString(second))
                    older = collection;
            return older != nullptr;
        },
        60000));
    const int olderRow = ListRowOf(older);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), olderRow);
    before = AllSQLWindows();
    PopupItemStates reportStates;
    ChooseFromPopupWhenShown(report, &reportStates);
    ListRowMouse::RightClickRow(m_list->GetListCtrl(), olderRow);
    ASSERT_TRUE(PumpUntil([&] { return reportStates.enabled.count(report) > 0; }, 15000));
    CVantrelDataView* direct =
        NewLoadedView(before, [&](CVantrelQueryDefinition& d)
                      { return !d.m_bIsUserDefined && d.m_strCollectionName == CString(second); });
    ASSERT_NE(direct, nullptr) << Logged().right(3000).toStdString();
    const std::vector<QStringList> expected = Cells(*direct);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Cells(*opened), expected);
    EXPECT_NE(newestRows, expected) << "the two collections hold different rows";
    EXPECT_NE(reportTitle, definition->m_strReportDesc);
}

TEST_F(UserReportUserPathTest, ALibrarysTreeMenuSearchesItsCollectionsIntoTheResultsTable)
{
    CRemoteDBCommand::Clear();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    QTreeWidget* tree = TreeWidget();
    QTreeWidgetItem* item = Find({"Zyvanth", "Libraries", "Qpfrdata"});
    ASSERT_NE(item, nullptr);
    tree->scrollToItem(item);
    QWidget* viewport = tree->viewport();

    // The library's menu opens the search with the library as the filter; OK queues the call.
    CString filter;
    CString refusal;
    bool closed = false;
    PopupItemStates states;
    bool shown = false;
    // The step waits for the examples, which the dialog reads from the catalogue as it starts.
    OnNextModal<CVantrelSearchCollectionsDlg>(
        [](CVantrelSearchCollectionsDlg& dialog)
        { return dialog.m_bInitDone && !dialog.m_vecExampleSQL.empty() && !ControlText(dialog, kSearchSql).IsEmpty(); },
        [&](CVantrelSearchCollectionsDlg& dialog)
        {
            shown = true;
            filter = ControlText(dialog, kSearchFilter);
            TypeInto(dialog, kSearchOutput, "SRCHPATH");
            ClickDialogControl(dialog, IDOK);
            refusal = DialogMessage(dialog);
            closed = !dialog.IsWindowVisible();
            if (!closed)
                ClickDialogControl(dialog, IDCANCEL);
        });
    ChooseFromPopupWhenShown(kSearchCollections, &states);
    QCursor::setPos(viewport->mapToGlobal(tree->visualItemRect(item).center()));
    QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      viewport->mapTo(viewport->window(), tree->visualItemRect(item).center()));
    PumpUntil([&] { return shown; }, 60000);
    QStringList seen;
    for (const auto& [id, enabled] : states.enabled)
        seen << QString::number(id) + (enabled ? "" : "(off)");
    ASSERT_TRUE(shown) << "the library's menu offers the search: " << seen.join(" ").toStdString();
    EXPECT_EQ(filter, "QPFRDATA");
    ASSERT_TRUE(closed) << refusal.ToStdString();

    // Once the queue has run the call, the table holds exactly the library's collections.
    ASSERT_TRUE(
        PumpUntil([] { return CRemoteDBCommand::GetCommandCount() == 1 && !CRemoteDBCommand::m_bRunning; }, 60000));
    if (HANDLE thread = CRemoteDBCommand::GetThreadHandle())
        WaitForSingleObject(thread, 60000);
    const std::set<std::vector<CString>> expected =
        HostRows("SELECT TABLE_SCHEMA, TABLE_PARTITION FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_NAME = 'QAPMCONF' AND "
                 "TABLE_SCHEMA = 'QPFRDATA'",
                 {"TABLE_SCHEMA", "TABLE_PARTITION"});
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(HostRows("SELECT LIBRARY, COLLECTION FROM SRCHPATH/QZKMSR0001", {"LIBRARY", "COLLECTION"}), expected)
        << CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand.ToStdString();
    CRemoteDBCommand::Clear();
}

TEST_F(UserReportUserPathTest, TwoCollectionsSelectedInTheListOpenTheJobPairDialogSideBySide)
{
    CVantrelJobPairDlg::Install();
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    const std::vector<CFolderCollection*> collections = OpenCollectorLibrary();
    ASSERT_GE(collections.size(), 2u);
    CListCtrl& rows = m_list->GetListCtrl();
    const int first = ListRowOf(collections[0]);
    const int second = ListRowOf(collections[1]);
    // The list rebuilds its rows once the dialog has closed.
    const CString expected1 = collections[0]->m_strCollectionLib + "/" + collections[0]->m_strCollectionName;
    const CString expected2 = collections[1]->m_strCollectionLib + "/" + collections[1]->m_strCollectionName;

    // Two selected: side 1 is the first, side 2 the second.
    ListRowMouse::ClickRow(rows, first);
    ListRowMouse::ClickRow(rows, second, Qt::ControlModifier);
    ASSERT_EQ(rows.GetSelectedCount(), 2u);
    CString side1;
    CString side2;
    PopupItemStates states;
    const bool opened = AnswerModalDuring<CVantrelJobPairDlg>(
        [&](CVantrelJobPairDlg& dialog)
        {
            side1 = dialog.m_strLibrary1 + "/" + dialog.m_strCollection1;
            side2 = dialog.m_strLibrary2 + "/" + dialog.m_strCollection2;
        },
        [&]
        {
            // The collection's menu shows once its catalogue menus are read.
            ChooseFromPopupWhenShown(kGraphJobPairs, &states);
            ListRowMouse::RightClickRow(rows, second);
            PumpUntil([&] { return states.enabled.count(kGraphJobPairs) > 0; }, 60000);
        });
    EXPECT_TRUE(states.enabled[kGraphJobPairs]);
    ASSERT_TRUE(opened) << Logged().right(2000).toStdString();
    EXPECT_EQ(side1, expected1);
    EXPECT_EQ(side2, expected2);
    EXPECT_NE(expected1, expected2);
}

TEST_F(UserReportUserPathTest, ALibrarysRowInTheListOpensTheSearchForThatLibrary)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    const int listRow = ListRowWhere(
        [](CFolder* folder)
        {
            auto* library = dynamic_cast<CFolderZYVLib*>(folder);
            return library && library->GetLibraryName() == "QPFRDATA";
        });
    ASSERT_GE(listRow, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    CString filter;
    CString output;
    bool shown = false;
    OnNextModal<CVantrelSearchCollectionsDlg>(
        [](CVantrelSearchCollectionsDlg& dialog)
        { return dialog.m_bInitDone && !dialog.m_vecExampleSQL.empty() && !ControlText(dialog, kSearchSql).IsEmpty(); },
        [&](CVantrelSearchCollectionsDlg& dialog)
        {
            shown = true;
            filter = ControlText(dialog, kSearchFilter);
            ClickDialogControl(dialog, IDCANCEL);
        });
    PopupItemStates states;
    ChooseFromPopupWhenShown(kSearchCollections, &states);
    ListRowMouse::RightClickRow(m_list->GetListCtrl(), listRow);
    ASSERT_TRUE(PumpUntil([&] { return shown; }, 60000)) << "offered: " << states.enabled.count(kSearchCollections);
    EXPECT_EQ(filter, "QPFRDATA");
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 0) << "Cancel queues nothing";
}

// A user-defined report row's Properties on the real main window: the sheet shows the
// stored row, refuses a release window outside its range while it stays open, finds in
// the statement both ways, and OK writes the typed description, releases and statement
// back into the user reports database; the location's look-up opens the local database.
TEST_F(UserReportUserPathTest, AUserReportsPropertiesWriteItsEditedDetailsAndStatementBackToItsRow)
{
    const char* const title = "Properties path rows";
    const auto stored = [&] { return DetailRows("SDESC, MINVRM, MAXVRM, SQLSTMT"); };
    ASSERT_TRUE(StoreDetailRow(title, "710", "SELECT * FROM <<LIBNAME>>/QAPMCONF"));
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    OpenNewestUserTables();
    if (HasFatalFailure())
        return;
    const int listRow = UserReportRow(title);
    ASSERT_GE(listRow, 0) << Logged().right(2000).toStdString();

    std::vector<CString> opened;
    RecordOpenedDocuments(opened);
    struct Shown
    {
        CString caption, description, minimum, maximum, location, sql, found, afterMiss, blank;
        std::vector<CString> refusals;
        bool open = false;
    } shown;
    OnNextModal<CVantrelUserDefinedQryPropertiesSheet>(
        [](CVantrelUserDefinedQryPropertiesSheet& sheet) { return sheet.m_pageDetails.m_bInitDone != FALSE; },
        [&](CVantrelUserDefinedQryPropertiesSheet& sheet)
        {
            CVantrelUserDefinedQryPageDetails& details = sheet.m_pageDetails;
            shown.caption = sheet.GetCaptionText();
            shown.description = ControlText(details, IDC_USER_REPORT_DESCRIPTION);
            shown.minimum = ControlText(details, IDC_USER_REPORT_MIN_VRM);
            shown.maximum = ControlText(details, IDC_USER_REPORT_MAX_VRM);
            shown.location = ControlText(details, IDC_USER_REPORT_LOCATION);
            ClickDialogControl(details, IDC_USER_REPORT_LOOKUP);
            RetypeInto(details, IDC_USER_REPORT_DESCRIPTION, "Configuration rows");
            for (const auto& [minimum, maximum] : {std::pair{"539", "0"}, std::pair{"750", "00"}})
            {
                RetypeInto(details, IDC_USER_REPORT_MIN_VRM, minimum);
                RetypeInto(details, IDC_USER_REPORT_MAX_VRM, maximum);
                ClickDialogControl(details, IDOK);
                shown.refusals.push_back(details.m_strLastMessage);
            }
            shown.open = sheet.IsWindowVisible();
            RetypeInto(details, IDC_USER_REPORT_MAX_VRM, "760");

            // The SQL tab: the entry's statement, found forwards by Enter and not backwards.
            ClickTab(sheet, 1);
            PumpUntil([&] { return sheet.m_pageSQL.m_bInitDone != FALSE; }, 15000);
            CVantrelUserDefinedQryPageSQL& sql = sheet.m_pageSQL;
            shown.sql = ControlText(sql, IDC_USER_SQL_TEXT);
            auto* edit = dynamic_cast<CEdit*>(sql.GetDlgItem(IDC_USER_SQL_TEXT));
            const auto selection = [&]
            {
                int start = 0, end = 0;
                edit->GetSel(start, end);
                return ControlText(sql, IDC_USER_SQL_TEXT).Mid(start, end - start) + CString::Formatted("@%d", start);
            };
            RetypeInto(sql, IDC_USER_SQL_FIND, "qapmconf");
            QTest::keyClick(sql.GetDlgItem(IDC_USER_SQL_FIND)->GetWidget(), Qt::Key_Return);
            // The key's search can come after the key itself on a loaded machine.
            PumpUntil([&] { return selection() != "@0"; }, 10000);
            shown.found = selection();
            ClickDialogControl(sql, IDC_USER_SQL_FIND_NEXT);
            shown.afterMiss = selection() + CString::Formatted(" pos %d", sql.m_nFindPos);
            RetypeInto(sql, IDC_USER_SQL_FIND, "  ");
            ClickDialogControl(sql, IDC_USER_SQL_FIND_PREVIOUS);
            shown.blank = sql.m_strLastMessage;
            RetypeInto(sql, IDC_USER_SQL_TEXT, "SELECT * FROM <<LIBNAME>>/QAPMCONF WHERE GKEY = 'G1'");
            ClickDialogControl(sql, IDOK);
        });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states);
    ListRowMouse::RightClickRow(m_list->GetListCtrl(), listRow);
    ASSERT_TRUE(PumpUntil([&] { return stored().rows.size() == 1 && stored().Value(0, "SDESC") != title; }, 60000))
        << "menu " << states.enabled.size() << " " << Logged().right(2000).toStdString();
    SetDocumentOpener({});

    EXPECT_EQ(shown.caption.Find("User-defined Report Properties"), 0) << shown.caption.GetString();
    EXPECT_EQ(shown.description, title);
    EXPECT_EQ(shown.minimum, "710");
    EXPECT_EQ(shown.maximum, "0");
    EXPECT_EQ(shown.location.Find("User-defined "), 0) << shown.location.GetString();
    EXPECT_EQ(opened, (std::vector<CString>{CVantrelPreferences::GetLocalReportsDB()}));
    EXPECT_EQ(shown.refusals,
              (std::vector<CString>{"The minimum VRM value must be between 540 and 9999",
                                    "The maximum VRM value must be either 0 (= no max) or >= the minimum VRM value"}));
    EXPECT_TRUE(shown.open);
    EXPECT_EQ(shown.sql, "SELECT * FROM <<LIBNAME>>/QAPMCONF");
    EXPECT_EQ(shown.found, "QAPMCONF@26");
    EXPECT_EQ(shown.afterMiss, "@0 pos 0");
    EXPECT_EQ(shown.blank, "The find value cannot be blank.");
    const LookupRows rows = stored();
    EXPECT_EQ(rows.Value(0, "SDESC"), "Configuration rows");
    EXPECT_EQ(rows.Value(0, "MINVRM").Trim(), "750");
    EXPECT_EQ(rows.Value(0, "MAXVRM").Trim(), "760");
    EXPECT_EQ(rows.Value(0, "SQLSTMT"), "SELECT * FROM <<LIBNAME>>/QAPMCONF WHERE GKEY = 'G1'");
    ASSERT_TRUE(
        RunStatementOnDataManager(GetUserDBSystemName(), "DELETE FROM QAZKMSQL WHERE SQRYCAT = 'DTL'", nullptr));
}

// With the user reports database in a host library, a report row's Properties look-up opens
// the report's own catalogue row of that library in a data viewer.
TEST_F(UserReportUserPathTest, TheLookupOfAReportInAHostLibraryOpensItsCatalogueRow)
{
    // A library of its own, its tables made afresh from the product's templates.
    Run("CRTLIB LIB(USRRPTS)");
    for (const char* table : {"COLUMNDESCS", "QAZKMCATS", "QAZKMSQL", "QAZKMGPH", "QAZKMRGEN"})
        RunStatementOnDataManager(kSystem, CString("DROP TABLE USRRPTS/") + table, nullptr);
    for (const char* table : {"COLUMNDESCS", "QAZKMCATS", "QAZKMSQL", "QAZKMGPH", "QAZKMRGEN"})
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, CString("CREATE TABLE USRRPTS/") + table + " AS (SELECT * FROM QZKMGUI/" + table + ") WITH DATA",
            nullptr));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "DELETE FROM USRRPTS/QAZKMSQL", nullptr));
    for (const char* number : {"1", "2"})
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem,
            CString("INSERT INTO USRRPTS/QAZKMSQL(SIDCOMP, SQRYCAT, SREFNO, MINVRM, MAXVRM, SQLSTMT, SDESC, "
                    "SQRYCATSUB, MODIFIEDON) VALUES('CS', 'DTL', ") +
                number + ", 710, 0, 'SELECT * FROM <<LIBNAME>>/QAPMCONF', 'Host report " + number +
                "', 'USR', '2026-01-02')",
            nullptr));
    CVantrelPreferences::SetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 0, TRUE);
    CVantrelPreferences::SetString("CVantrelChangeUserDBDlg_m_strSystemName", kSystem, TRUE);
    CVantrelPreferences::SetString("CVantrelChangeUserDBDlg_m_strLibraryName", "USRRPTS", TRUE);
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    OpenNewestUserTables();
    if (HasFatalFailure())
        return;
    const int listRow = UserReportRow("Host report 2");
    ASSERT_GE(listRow, 0) << Logged().right(2000).toStdString();

    CString location;
    const std::vector<CVantrelSQLChildWnd*> before = AllSQLWindows();
    OnNextModal<CVantrelUserDefinedQryPropertiesSheet>(
        [](CVantrelUserDefinedQryPropertiesSheet& sheet) { return sheet.m_pageDetails.m_bInitDone != FALSE; },
        [&](CVantrelUserDefinedQryPropertiesSheet& sheet)
        {
            location = ControlText(sheet.m_pageDetails, IDC_USER_REPORT_LOCATION);
            ClickDialogControl(sheet.m_pageDetails, IDC_USER_REPORT_LOOKUP);
            sheet.EndDialog(IDCANCEL);
        });
    ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
    ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, nullptr);
    ListRowMouse::RightClickRow(m_list->GetListCtrl(), listRow);
    CVantrelDataView* opened = NewLoadedView(before, [](CVantrelQueryDefinition& definition)
                                             { return definition.m_strReportDesc == "Report definition lookup"; });
    CVantrelPreferences::SetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1, TRUE);
    ASSERT_NE(opened, nullptr) << location.GetString() << "\n" << Logged().right(3000).toStdString();
    EXPECT_EQ(location.Find("User-defined " + CString(kSystem) + " USRRPTS/QAZKMSQL "), 0) << location.GetString();
    const std::vector<QStringList> cells = Cells(*opened);
    ASSERT_EQ(cells.size(), 1u) << opened->GetDefinition()->m_strSQL.GetString();
    ASSERT_GE(cells[0].size(), 3);
    EXPECT_EQ(cells[0].mid(0, 3), (QStringList{"CS", "DTL", "2"})) << cells[0].join("|").toStdString();
}

// The same sheet from a report row's Properties, its stored row read back each time: a
// sheet answered at once stores nothing of a page never shown (a stored minimum the check
// would refuse stays), and a local database path with blanks stays whole for the look-up;
// then every release the window refuses keeps the sheet open with the focus on its box, the
// find bar goes forwards and back, and the first accepted window is written to the row.
TEST_F(UserReportUserPathTest, AUserReportsPropertiesRefuseEveryReleaseOutsideTheWindowAndStoreNothingUntilChanged)
{
    const char* const title = "Release window rows";
    const CString statement = "SELECT GKEY, GDES FROM <<LIBNAME>>/QAPMCONF ORDER BY GKEY";
    const auto stored = [&] { return DetailRows("SREFNO, SDESC, MINVRM, MAXVRM, SQLSTMT, MODIFIEDON"); };
    ASSERT_TRUE(StoreDetailRow(title, "539", statement));
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    OpenNewestUserTables();
    if (HasFatalFailure())
        return;
    // The row of the title once the list shows the stored number: a save stores the report
    // under a new number and the list refills after it.
    const auto rowOfTitle = [&](const CString& number)
    {
        return ListRowWhere(
            [&](CFolder* folder)
            {
                auto* row = dynamic_cast<CFolderUserDefinedReport*>(folder);
                return row && row->GetValue(0) == title && row->GetEntry() &&
                       CString(row->GetEntry()->m_strReportID).Trim() == number;
            });
    };
    int listRow = rowOfTitle("1");
    ASSERT_GE(listRow, 0) << Logged().right(2000).toStdString();
    const auto openProperties = [&](int row)
    {
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, nullptr);
        ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
    };

    // The local database moved to a folder with blanks; the open connection stays where it is.
    QTemporaryDir folder;
    const CString moved = CString(folder.filePath("user reports/VantrelUserDefined.mdb"));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("user reports")));
    const CString previousPath = CVantrelPreferences::GetLocalReportsDB();
    CVantrelPreferences::SetString("LocalReportsDB", moved, FALSE);
    std::vector<CString> opened;
    RecordOpenedDocuments(opened);
    CString location, firstMinimum, firstSql;
    bool answered = false;
    OnNextModal<CVantrelUserDefinedQryPropertiesSheet>(
        [](CVantrelUserDefinedQryPropertiesSheet& sheet) { return sheet.m_pageDetails.m_bInitDone != FALSE; },
        [&](CVantrelUserDefinedQryPropertiesSheet& sheet)
        {
            CVantrelUserDefinedQryPageDetails& details = sheet.m_pageDetails;
            location = ControlText(details, IDC_USER_REPORT_LOCATION);
            firstMinimum = ControlText(details, IDC_USER_REPORT_MIN_VRM);
            ClickDialogControl(details, IDC_USER_REPORT_LOOKUP);
            firstSql = sheet.m_pageSQL.GetSafeHwnd() ? CString("shown") : CString();
            answered = true;
            ClickDialogControl(details, IDOK);
        });
    openProperties(listRow);
    const bool saved = PumpUntil(
        [&] { return answered && stored().rows.size() == 1 && stored().Value(0, "MODIFIEDON").Trim() != "2026-01-02"; },
        60000);
    CVantrelPreferences::SetString("LocalReportsDB", previousPath, FALSE);
    SetDocumentOpener({});
    ASSERT_TRUE(saved) << Logged().right(2000).toStdString();
    EXPECT_EQ(firstMinimum, "539");
    EXPECT_EQ(location.Find("User-defined " + moved + " "), 0) << location.GetString();
    EXPECT_EQ(opened, (std::vector<CString>{moved}));
    EXPECT_TRUE(firstSql.IsEmpty()) << "the SQL page was never shown";
    LookupRows rows = stored();
    EXPECT_EQ(rows.Value(0, "SDESC"), title);
    EXPECT_EQ(rows.Value(0, "MINVRM").Trim(), "539") << "an unchanged page checks and stores nothing";
    EXPECT_EQ(rows.Value(0, "MAXVRM").Trim(), "0");
    EXPECT_EQ(rows.Value(0, "SQLSTMT"), statement);

    const char* const minimumText = "The minimum VRM value must be between 540 and 9999";
    const char* const maximumText = "The maximum VRM value must be between 0 and 9999";
    const char* const orderText = "The maximum VRM value must be either 0 (= no max) or >= the minimum VRM value";
    const struct
    {
        const char* minimum;
        const char* maximum;
        const char* refusal;
        int control;
    } refused[] = {
        // Each text differs from the one before: the message line does not repeat a text.
        {"", "0", minimumText, IDC_USER_REPORT_MIN_VRM},      {"540", "", maximumText, IDC_USER_REPORT_MAX_VRM},
        {"539", "0", minimumText, IDC_USER_REPORT_MIN_VRM},   {"540", "10000", maximumText, IDC_USER_REPORT_MAX_VRM},
        {"7a0", "0", minimumText, IDC_USER_REPORT_MIN_VRM},   {"750", "00", orderText, IDC_USER_REPORT_MAX_VRM},
        {"10000", "0", minimumText, IDC_USER_REPORT_MIN_VRM}, {"750", "7a0", orderText, IDC_USER_REPORT_MAX_VRM},
    };
    struct Refusal
    {
        CString text;
        int focus = 0;
        bool open = false;
    };
    std::vector<Refusal> refusals;
    std::vector<CString> finds;
    CString left;
    listRow = rowOfTitle(rows.Value(0, "SREFNO").Trim());
    ASSERT_GE(listRow, 0) << rows.Value(0, "SREFNO").GetString();
    OnNextModal<CVantrelUserDefinedQryPropertiesSheet>(
        [](CVantrelUserDefinedQryPropertiesSheet& sheet) { return sheet.m_pageDetails.m_bInitDone != FALSE; },
        [&](CVantrelUserDefinedQryPropertiesSheet& sheet)
        {
            CVantrelUserDefinedQryPageDetails& details = sheet.m_pageDetails;
            for (const auto& c : refused)
            {
                details.m_strLastMessage.Empty();
                RetypeInto(details, IDC_USER_REPORT_MIN_VRM, c.minimum);
                RetypeInto(details, IDC_USER_REPORT_MAX_VRM, c.maximum);
                ClickDialogControl(details, IDOK);
                QCoreApplication::processEvents();
                Refusal r;
                r.text = details.m_strLastMessage;
                if (CWnd* focused = CWnd::GetFocus())
                    r.focus = focused->GetDlgCtrlID();
                r.open = sheet.GetSafeHwnd() && sheet.IsWindowVisible();
                refusals.push_back(r);
                if (!r.open)
                    return;
            }

            // The SQL tab's find bar: forwards to each match, then back.
            ClickTab(sheet, 1);
            PumpUntil([&] { return sheet.m_pageSQL.m_bInitDone != FALSE; }, 15000);
            CVantrelUserDefinedQryPageSQL& sql = sheet.m_pageSQL;
            auto* edit = dynamic_cast<CEdit*>(sql.GetDlgItem(IDC_USER_SQL_TEXT));
            const auto selection = [&]
            {
                int start = 0, end = 0;
                edit->GetSel(start, end);
                return ControlText(sql, IDC_USER_SQL_TEXT).Mid(start, end - start) + CString::Formatted("@%d", start);
            };
            edit->SetSel(0, 0);
            RetypeInto(sql, IDC_USER_SQL_FIND, "gkey");
            for (UINT button : {IDC_USER_SQL_FIND_NEXT, IDC_USER_SQL_FIND_NEXT, IDC_USER_SQL_FIND_PREVIOUS,
                                IDC_USER_SQL_FIND_PREVIOUS})
            {
                ClickDialogControl(sql, button);
                finds.push_back(selection());
            }

            // The first window the check accepts ends the sheet.
            ClickTab(sheet, 0);
            RetypeInto(details, IDC_USER_REPORT_MIN_VRM, "9999");
            RetypeInto(details, IDC_USER_REPORT_MAX_VRM, "0");
            ClickDialogControl(details, IDOK);
            QCoreApplication::processEvents();
            if (sheet.GetSafeHwnd() && sheet.IsWindowVisible())
                left = details.m_strLastMessage + " | " + sql.m_strLastMessage;
        });
    openProperties(listRow);
    ASSERT_TRUE(
        PumpUntil([&] { return stored().rows.size() == 1 && stored().Value(0, "MINVRM").Trim() == "9999"; }, 60000))
        << refusals.size() << " " << left.GetString() << " " << finds.size() << " rows " << stored().rows.size() << " "
        << (stored().rows.empty() ? "" : stored().Value(0, "MINVRM").GetString()) << "\n"
        << Logged().right(2000).toStdString();
    ASSERT_EQ(refusals.size(), std::size(refused));
    for (size_t i = 0; i < refusals.size(); ++i)
    {
        SCOPED_TRACE(std::string(refused[i].minimum) + " / " + refused[i].maximum);
        EXPECT_EQ(refusals[i].text, refused[i].refusal);
        EXPECT_EQ(refusals[i].focus, refused[i].control);
        EXPECT_TRUE(refusals[i].open);
    }
    const int second = statement.Find("GKEY", 10);
    EXPECT_EQ(finds, (std::vector<CString>{"GKEY@7", CString::Formatted("GKEY@%d", second), "GKEY@7", "@0"}));
    rows = stored();
    EXPECT_EQ(rows.Value(0, "MAXVRM").Trim(), "0");
    EXPECT_EQ(rows.Value(0, "SQLSTMT"), statement);
    EXPECT_EQ(rows.Value(0, "SDESC"), title);
    ASSERT_TRUE(
        RunStatementOnDataManager(GetUserDBSystemName(), "DELETE FROM QAZKMSQL WHERE SQRYCAT = 'DTL'", nullptr));
}
