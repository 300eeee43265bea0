// The output queues, spool files, tables, objects, IFS links and user profiles panes on the real main window and the
// demo host, by real events: View → Panes shows each; the criteria typed into it and its Search show the host's queues,
// files, tables, objects or profiles in the host explorer's list, a second search in the same window and the
// new-results-view box in a new one; its table view opens the saved search as a report; its
// bookmark, opened as the command line opens one, shows it again with its criteria and searches.
#include "SystemPaneUserPath.h"

#include "ActiveJobsSearch.h"
#include "Bookmarks.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CFrameWnd.h"
#include "ClientAccessInstall.h"
#include "ConnectionDialogRunner.h"
#include "ConnectionDialogs.h"
#include "ConnectionDlgIds.h"
#include "ConnectionKeys.h"
#include "ConnectionsIds.h"
#include "DrawnGraphView.h"
#include "FolderBaseObjects.h"
#include "FolderTableSearch.h"
#include "FolderWRKACTJOB.h"
#include "FolderWRKOUTQ.h"
#include "FolderWRKSPLF.h"
#include "FolderWRKUSRPRF.h"
#include "FrameCommandHooks.h"
#include "GraphDefinitions.h"
#include "GraphViews.h"
#include "Globals.h"
#include "HostNames.h"
#include "LinkSearch.h"
#include "ModalDialogRun.h"
#include "NumberText.h"
#include "OutputQueueSearch.h"
#include "PopupChooser.h"
#include "ReportCatalog.h"
#include "ReportDefinitionLink.h"
#include "ReportWindowClasses.h"
#include "RightClick.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "UserProfileSearch.h"
#include "VantrelAddConnectionDlg.h"
#include "VantrelCmdLineInfo.h"
#include "VantrelConnectionListView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelTABLESPane.h"
#include "VantrelWRKACTJOBPane.h"
#include "VantrelWRKLNKPane.h"
#include "VantrelWRKOBJ2Pane.h"
#include "VantrelWRKOUTQPane.h"
#include "VantrelWRKSPLFPane.h"
#include "VantrelWRKUSRPRFPane.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace
{
constexpr UINT kOutputQueuesCommand = 37419;
constexpr UINT kUserProfilesCommand = 37127;
constexpr UINT kSpoolFilesCommand = 37528;
constexpr UINT kTablesCommand = 37129;
constexpr UINT kObjectsCommand = 37075;
constexpr UINT kLinksCommand = 37081;

class LiveWorkPanesUserPathTest : public SystemPaneUserPath
{
protected:
    void SetUp() override
    {
        for (const char* key : {OutputQueueKeys::kName, OutputQueueKeys::kLibrary, UserProfileKeys::kUserName,
                                UserProfileKeys::kSqlFilter, SpoolFileKeys::kOutputQueue, SpoolFileKeys::kLibrary})
            CVantrelPreferences::SetString(key, "", TRUE);
        CVantrelPreferences::SetString(SpoolFileKeys::kUser, "*CURRENT", TRUE);
        SaveTableSearch({"QUSRSYS", "QAZKM*"});
        SaveObjectSearch({"QUSRSYS", "QAZKM*", "*FILE", ""});
        CVantrelPreferences::SetInt(SpoolFileKeys::kLast24, 1, TRUE);
        SystemPaneUserPath::SetUp();
    }
    static bool Shown(CWnd& pane, int id) { return pane.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static bool Enabled(CWnd& pane, int id) { return pane.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // The names of the host's active jobs the job name filter takes, each once.
    QStringList HostJobs(const CString& nameFilter)
    {
        QStringList names = HostColumn("SELECT SUBSTR(JOB_NAME, INSTR(JOB_NAME, '/', 8) + 1) AS JBNAME FROM "
                                       "TABLE(QSYS2.ACTIVE_JOB_INFO(JOB_NAME_FILTER => '" +
                                           nameFilter + "')) A",
                                       "JBNAME");
        names.removeDuplicates();
        return names;
    }
    QStringList ListedJobs(size_t windows, const QStringList& expected)
    {
        return ListedNames<CFolderWRKACTJOB>(0, windows, expected, nullptr, true);
    }
    // The report has a column that holds the expected texts, each at least once, and no other.
    static bool ReportHoldsEach(CVantrelDataView& view, const QStringList& expected)
    {
        QAbstractItemModel* model = ListRowMouse::Table(view.GetListCtrl())->model();
        for (int c = 0; c < model->columnCount(); ++c)
        {
            QStringList cells;
            for (int r = 0; r < model->rowCount(); ++r)
                cells << model->data(model->index(r, c), Qt::DisplayRole).toString().trimmed();
            cells.sort();
            cells.removeDuplicates();
            if (cells == expected)
                return true;
        }
        return false;
    }
    CVantrelWRKOUTQPane* ShowQueuesPane()
    {
        return ShowPaneFromViewMenu<CVantrelWRKOUTQPane>(kOutputQueuesCommand, &CVantrelAppWnd::m_OutputQueuesPane);
    }
    CVantrelWRKOUTQPane* OpenQueuesPane()
    {
        return OpenPaneFromViewMenu<CVantrelWRKOUTQPane>(kOutputQueuesCommand, &CVantrelAppWnd::m_OutputQueuesPane);
    }
    QStringList HostQueues(const CString& condition)
    {
        return HostColumn("SELECT OUTPUT_QUEUE_NAME FROM QSYS2/OUTPUT_QUEUE_INFO WHERE " + condition,
                          "OUTPUT_QUEUE_NAME");
    }
    // The pane's search for every library's PRT* queues, clicked; the host's such queues.
    QStringList SearchPrinters(CVantrelWRKOUTQPane& pane)
    {
        Type(pane, IDC_OUTQPANE_NAME, "PRT*");
        Type(pane, IDC_OUTQPANE_LIBRARY, "");
        Click(pane, IDC_SYSPANE_SEARCH);
        return HostQueues("OUTPUT_QUEUE_NAME LIKE 'PRT%'");
    }
    // The bookmark's link opened as the command line hands it to the main window.
    void OpenBookmark(const CString& bookmark)
    {
        CVantrelCmdLineInfo info;
        const CString link = "vantrel:///viewinfo1[" + bookmark + "]";
        info.ParseParam(link.GetString(), FALSE, TRUE);
        ASSERT_FALSE(info.m_arrViewInfo.empty()) << bookmark.GetString();
        m_window->OpenViewInfoRecords(info.m_arrViewInfo);
    }
};
} // namespace

// A generic name typed in lower case with blanks lists the host's matching queues under work
// management; the next search, on another library, reuses that window; with the new-results-
// view box ticked the next one opens a second window and the box is cleared again.
TEST_F(LiveWorkPanesUserPathTest, TheQueuesSearchListsTheHostsQueuesAndReusesItsWindowUntilANewOneIsAsked)
{
    CVantrelWRKOUTQPane* pane = OpenQueuesPane();
    ASSERT_NE(pane, nullptr);
    Type(*pane, IDC_OUTQPANE_NAME, " prt* ");
    Type(*pane, IDC_OUTQPANE_LIBRARY, "");
    Click(*pane, IDC_SYSPANE_SEARCH);

    const QStringList printers = HostQueues("OUTPUT_QUEUE_NAME LIKE 'PRT%'");
    ASSERT_TRUE(printers.contains("PRT01")) << printers.join(", ").toStdString();
    EXPECT_EQ(ListedNames<CFolderWRKOUTQ>(0, 1, printers), printers);
    EXPECT_EQ(Text(*pane, IDC_OUTQPANE_NAME), "PRT*") << "the pane shows the search as saved";
    EXPECT_EQ(Text(*pane, IDC_OUTQPANE_LIBRARY), "*ALL");
    EXPECT_EQ(CVantrelPreferences::GetString(OutputQueueKeys::kName, ""), "PRT*");

    Type(*pane, IDC_OUTQPANE_NAME, "");
    Type(*pane, IDC_OUTQPANE_LIBRARY, "qgpl");
    Click(*pane, IDC_SYSPANE_SEARCH);
    const QStringList inQgpl = HostQueues("OUTPUT_QUEUE_LIBRARY_NAME = 'QGPL'");
    ASSERT_TRUE(inQgpl.contains("HELDQ"));
    EXPECT_EQ(ListedNames<CFolderWRKOUTQ>(0, 1, inQgpl), inQgpl) << "the same window";

    auto* box = qobject_cast<QCheckBox*>(pane->GetDlgItem(IDC_SYSPANE_NEW_VIEW)->GetWidget());
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    ASSERT_TRUE(box->isChecked());
    Type(*pane, IDC_OUTQPANE_LIBRARY, "QUSRSYS");
    Click(*pane, IDC_SYSPANE_SEARCH);
    const QStringList inQusrsys = HostQueues("OUTPUT_QUEUE_LIBRARY_NAME = 'QUSRSYS'");
    EXPECT_EQ(ListedNames<CFolderWRKOUTQ>(1, 2, inQusrsys), inQusrsys) << "a second window";
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
}

// A pane shown for the first time without a default system has the first connection chosen,
// so its search runs without a choice of the user's.
TEST_F(LiveWorkPanesUserPathTest, ANewPaneHasTheFirstConnectionChosenAndSearchesOnIt)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelWRKOUTQPane* pane = ShowQueuesPane();
    ASSERT_NE(pane, nullptr);
    CComboBox* systems = pane->GetComboBox(IDC_SYSPANE_SYSTEM);
    ASSERT_NE(systems, nullptr);
    ASSERT_GT(systems->GetCount(), 0);
    CString first;
    systems->GetLBText(0, first);
    ASSERT_EQ(systems->GetCurSel(), 0);
    EXPECT_EQ(first.CompareNoCase(kSystem), 0) << first.GetString();
    const QStringList printers = SearchPrinters(*pane);
    ASSERT_FALSE(printers.isEmpty());
    EXPECT_EQ(ListedNames<CFolderWRKOUTQ>(0, 1, printers), printers);
}

// An inner "*" in the library is refused with its message and the focus on the library; nothing
// is saved and no window opens. The table view opens the saved search as a report whose rows are
// the host's, the fullest queue first.
TEST_F(LiveWorkPanesUserPathTest, AnInnerStarIsRefusedAndTheTableViewOpensTheHostsQueuesAsAReport)
{
    CVantrelWRKOUTQPane* pane = OpenQueuesPane();
    ASSERT_NE(pane, nullptr);
    const CString savedName = CVantrelPreferences::GetString(OutputQueueKeys::kName, "unset");
    Type(*pane, IDC_OUTQPANE_NAME, "PRT01");
    Type(*pane, IDC_OUTQPANE_LIBRARY, "q*x");
    ExpectRefused(*pane, IDC_SYSPANE_TABLE_VIEW, "output queue library name is not valid", IDC_OUTQPANE_LIBRARY);
    EXPECT_EQ(CVantrelPreferences::GetString(OutputQueueKeys::kName, "unset"), savedName) << "nothing was saved";
    EXPECT_TRUE(ExplorerWindows().empty());

    Type(*pane, IDC_OUTQPANE_NAME, "");
    Type(*pane, IDC_OUTQPANE_LIBRARY, "");
    Click(*pane, IDC_SYSPANE_TABLE_VIEW);
    CVantrelDataView* view = LoadedDataView(LoadedWindow(*m_window));
    ASSERT_NE(view, nullptr);
    const CString sql = view->GetDefinition()->m_strSQL;
    EXPECT_EQ(sql, "SELECT * FROM QSYS2/OUTPUT_QUEUE_INFO WHERE 1=1 \r\n order by NUMBER_OF_FILES DESC");
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "Output queues report ");

    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, m_window.get(), rows));
    QStringList hostOrder;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        hostOrder << CString(rows.Value(i, "OUTPUT_QUEUE_NAME")).Trim().Q();
    ASSERT_TRUE(hostOrder.contains("PRT01"));
    QStringList sorted = hostOrder;
    sorted.sort();
    EXPECT_EQ(ReportColumnOf(*view, sorted), hostOrder) << "the host's queues, in the host's order";
}

// The pane's bookmark, opened as the command line opens one, shows the pane on its system with
// its criteria and searches them.
TEST_F(LiveWorkPanesUserPathTest, TheQueuesBookmarkShowsThePaneWithItsCriteriaAndSearches)
{
    CVantrelWRKOUTQPane* pane = OpenQueuesPane();
    ASSERT_NE(pane, nullptr);
    Type(*pane, IDC_OUTQPANE_NAME, "HELDQ");
    Type(*pane, IDC_OUTQPANE_LIBRARY, "QGPL");
    CString description;
    const CString bookmark = pane->GetBookmark(description);
    EXPECT_EQ(description, "Output queues Pane - " + pane->m_strSystemName + ", outq=HELDQ, lib=QGPL");
    Type(*pane, IDC_OUTQPANE_NAME, "");
    Type(*pane, IDC_OUTQPANE_LIBRARY, "");

    OpenBookmark(bookmark);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ListedNames<CFolderWRKOUTQ>(0, 1, {"HELDQ"}), QStringList{"HELDQ"});
    EXPECT_EQ(Text(*pane, IDC_OUTQPANE_NAME), "HELDQ");
    EXPECT_EQ(Text(*pane, IDC_OUTQPANE_LIBRARY), "QGPL");
}

// The profiles pane: a generic name lists the host's matching profiles under the system folder;
// an 11-character name is refused and saves nothing; the table view with an SQL condition opens
// the host's matching profiles as a report; Reset lists every profile in the same window.
TEST_F(LiveWorkPanesUserPathTest, TheProfilesSearchListsTheHostsProfilesAndTheTableViewTakesTheCondition)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    auto* pane = ShowPaneFromViewMenu<CVantrelWRKUSRPRFPane>(kUserProfilesCommand, &CVantrelAppWnd::m_UsersPane);
    ASSERT_NE(pane, nullptr);
    ChooseSystem(*pane);
    ASSERT_FALSE(HasFatalFailure());
    Type(*pane, IDC_USRPRFPANE_USER, " test* ");
    Click(*pane, IDC_SYSPANE_SEARCH);
    const QStringList testUsers = HostColumn(
        "SELECT AUTHORIZATION_NAME FROM QSYS2/USER_INFO WHERE AUTHORIZATION_NAME LIKE 'TEST%'", "AUTHORIZATION_NAME");
    ASSERT_TRUE(testUsers.contains("TESTUSER"));
    EXPECT_EQ(ListedNames<CFolderWRKUSRPRF>(0, 1, testUsers), testUsers);
    EXPECT_EQ(CVantrelPreferences::GetString(UserProfileKeys::kUserName, ""), "TEST*");

    Type(*pane, IDC_USRPRFPANE_USER, "ABCDEFGHIJK");
    ExpectRefused(*pane, IDC_SYSPANE_SEARCH, "The user name value is invalid.");
    EXPECT_EQ(CVantrelPreferences::GetString(UserProfileKeys::kUserName, ""), "TEST*") << "nothing was saved";
    EXPECT_EQ(Text(*pane, IDC_USRPRFPANE_USER), "ABCDEFGHIJK") << "the box keeps what was typed";

    Type(*pane, IDC_USRPRFPANE_USER, "");
    Type(*pane, IDC_USRPRFPANE_FILTER, "STATUS = '*ENABLED'");
    Click(*pane, IDC_SYSPANE_TABLE_VIEW);
    CVantrelDataView* view = LoadedDataView(LoadedWindow(*m_window));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strSQL,
              "SELECT * FROM QSYS2/USER_INFO WHERE 1=1  AND STATUS = '*ENABLED' ORDER BY AUTHORIZATION_NAME");
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "User profiles report STATUS = '*ENABLED'");
    const QStringList enabled =
        HostColumn("SELECT AUTHORIZATION_NAME FROM QSYS2/USER_INFO WHERE STATUS = '*ENABLED'", "AUTHORIZATION_NAME");
    ASSERT_FALSE(enabled.isEmpty());
    EXPECT_EQ(ReportColumnOf(*view, enabled), enabled) << "the host's enabled profiles, by name";

    Click(*pane, IDC_SYSPANE_RESET);
    const QStringList everyone = HostColumn("SELECT AUTHORIZATION_NAME FROM QSYS2/USER_INFO", "AUTHORIZATION_NAME");
    EXPECT_EQ(ListedNames<CFolderWRKUSRPRF>(0, 1, everyone), everyone) << "Reset lists every profile";
    EXPECT_EQ(Text(*pane, IDC_USRPRFPANE_FILTER), "");
}

// The spool files pane with its defaults searches the signed-on user's files of the last day;
// a queue typed in lower case narrows them, and *ALL users in one library lists every file there
// in the same window. A lone "*" as the queue is refused with the focus on the queue; the table
// view with the user "*" opens the signed-on user's files as a report, the host's rows.
TEST_F(LiveWorkPanesUserPathTest, TheSpoolFilesSearchListsTheSignedOnUsersFilesAndTheTableViewTheHostsRows)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    auto* pane = ShowPaneFromViewMenu<CVantrelWRKSPLFPane>(kSpoolFilesCommand, &CVantrelAppWnd::m_SpooledFilesPane);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Text(*pane, IDC_SPLFPANE_USER), "*CURRENT");
    auto* last24 = qobject_cast<QCheckBox*>(pane->GetDlgItem(IDC_SPLFPANE_LAST24)->GetWidget());
    ASSERT_NE(last24, nullptr);
    EXPECT_TRUE(last24->isChecked());
    ChooseSystem(*pane);
    ASSERT_FALSE(HasFatalFailure());

    const CString entries =
        "SELECT SPOOLED_FILE_NAME FROM QSYS2/OUTPUT_QUEUE_ENTRIES WHERE CREATE_TIMESTAMP >= CURRENT TIMESTAMP - 1 DAY";
    Type(*pane, IDC_SPLFPANE_OUTQ, " heldq");
    Click(*pane, IDC_SYSPANE_SEARCH);
    const QStringList held =
        HostColumn(entries + " AND OUTPUT_QUEUE_NAME = 'HELDQ' AND USER_NAME = 'TESTUSER'", "SPOOLED_FILE_NAME");
    ASSERT_EQ(held, QStringList{"QSYSPRT"}) << "the demo's held day-end file";
    EXPECT_EQ(ListedNames<CFolderWRKSPLF>(0, 1, held, "SPOOLED_FILE_NAME"), held);
    EXPECT_EQ(CVantrelPreferences::GetString(SpoolFileKeys::kOutputQueue, ""), "HELDQ");

    Type(*pane, IDC_SPLFPANE_OUTQ, "");
    Type(*pane, IDC_SPLFPANE_LIBRARY, "qusrsys");
    Type(*pane, IDC_SPLFPANE_USER, "*ALL");
    // Enter in the user box's edit runs the search, as Search does.
    auto* user = qobject_cast<QComboBox*>(pane->GetDlgItem(IDC_SPLFPANE_USER)->GetWidget());
    ASSERT_TRUE(user && user->lineEdit() && user->lineEdit()->isVisible());
    user->lineEdit()->setFocus();
    QTest::keyClick(user->lineEdit(), Qt::Key_Return);
    const QStringList inQusrsys =
        HostColumn(entries + " AND OUTPUT_QUEUE_LIBRARY_NAME = 'QUSRSYS'", "SPOOLED_FILE_NAME");
    ASSERT_GE(inQusrsys.size(), 2);
    EXPECT_EQ(ListedNames<CFolderWRKSPLF>(0, 1, inQusrsys, "SPOOLED_FILE_NAME"), inQusrsys) << "the same window";

    const CString savedQueue = CVantrelPreferences::GetString(SpoolFileKeys::kOutputQueue, "unset");
    Type(*pane, IDC_SPLFPANE_OUTQ, "*");
    ExpectRefused(*pane, IDC_SYSPANE_TABLE_VIEW, "The output queue name is not valid.", IDC_SPLFPANE_OUTQ);
    EXPECT_EQ(CVantrelPreferences::GetString(SpoolFileKeys::kOutputQueue, "unset"), savedQueue) << "nothing was saved";

    Type(*pane, IDC_SPLFPANE_OUTQ, "");
    Type(*pane, IDC_SPLFPANE_LIBRARY, "");
    Type(*pane, IDC_SPLFPANE_USER, "*");
    Click(*pane, IDC_SYSPANE_TABLE_VIEW);
    CVantrelDataView* view = LoadedDataView(LoadedWindow(*m_window));
    ASSERT_NE(view, nullptr);
    const CString sql = view->GetDefinition()->m_strSQL;
    EXPECT_GE(sql.Find("AND USER_NAME = 'TESTUSER' AND CREATE_TIMESTAMP >= CURRENT TIMESTAMP - 1 DAY"), 0)
        << sql.GetString();
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "Spool files report *ALL *ALL TESTUSER last 24 hours");
    const QStringList mine = HostColumn(entries + " AND USER_NAME = 'TESTUSER'", "SPOOLED_FILE_NAME");
    ASSERT_FALSE(mine.isEmpty());
    QStringList reported = ReportColumnOf(*view, mine);
    reported.sort();
    EXPECT_EQ(reported, mine) << "the signed-on user's files of the last day";
}

// The tables pane: a generic name in one library lists the host's matching files under
// "Tables"; a missing library and a search of every file of every library are refused with the
// focus where the fault is; the table view opens the saved search as a report whose rows are the
// host's; the pane's bookmark, opened as the command line opens one, fills and runs it again.
TEST_F(LiveWorkPanesUserPathTest, TheTablesSearchListsTheHostsFilesAndRefusesAMissingLibraryAndEveryFile)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    auto* pane = ShowPaneFromViewMenu<CVantrelTABLESPane>(kTablesCommand, &CVantrelAppWnd::m_TablesPane);
    ASSERT_NE(pane, nullptr);
    ChooseSystem(*pane);
    ASSERT_FALSE(HasFatalFailure());
    Type(*pane, IDC_TABLESPANE_LIBRARY, "userlib ");
    Type(*pane, IDC_TABLESPANE_FILE, "ord*");
    Click(*pane, IDC_SYSPANE_SEARCH);
    const CString hostFiles = "SELECT A.SYSTEM_TABLE_NAME FROM QSYS2/SYSTABLES A WHERE A.SYSTEM_TABLE_SCHEMA = "
                              "'USERLIB' AND A.TABLE_TYPE IN ('T', 'P', 'L') AND (A.SYSTEM_TABLE_NAME LIKE 'ORD%' OR "
                              "A.TABLE_NAME LIKE 'ORD%')";
    QStringList files;
    for (const QString& name : HostColumn(hostFiles, "SYSTEM_TABLE_NAME"))
        files << CapitalizeFirst(CString(name)).Q();
    files.sort();
    ASSERT_GE(files.size(), 3) << files.join(", ").toStdString();
    EXPECT_EQ(ListedNames<CFolderTableSearch>(0, 1, files), files);

    Type(*pane, IDC_TABLESPANE_LIBRARY, "nosuchlib");
    ExpectRefused(*pane, IDC_SYSPANE_SEARCH, "Library 'NOSUCHLIB' does not exist on " + pane->m_strSystemName,
                  IDC_TABLESPANE_LIBRARY);

    Type(*pane, IDC_TABLESPANE_LIBRARY, "");
    Type(*pane, IDC_TABLESPANE_FILE, " ");
    ExpectRefused(*pane, IDC_SYSPANE_TABLE_VIEW, "Specify a generic table and/or library name to continue.",
                  IDC_TABLESPANE_FILE);
    EXPECT_EQ(CVantrelPreferences::GetString(TableSearchKeys::kLibrary, ""), "NOSUCHLIB") << "nothing more was saved";

    Type(*pane, IDC_TABLESPANE_LIBRARY, "USERLIB");
    Type(*pane, IDC_TABLESPANE_FILE, "ORD*");
    Click(*pane, IDC_SYSPANE_TABLE_VIEW);
    CVantrelDataView* view = LoadedDataView(LoadedWindow(*m_window));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strSQL, TableSearchStatement(ReadTableSearch(), "TABLE_NAME"));
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "Tables report USERLIB ORD*");
    QStringList upper;
    for (const QString& name : files)
        upper << name.toUpper();
    QStringList reported = ReportColumnOf(*view, upper);
    reported.sort();
    EXPECT_EQ(reported, upper) << "the host's files, one row each";

    CString description;
    Type(*pane, IDC_TABLESPANE_FILE, "ORDERS");
    const CString bookmark = pane->GetBookmark(description);
    Type(*pane, IDC_TABLESPANE_FILE, "QAZKM*");
    OpenBookmark(bookmark);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ListedNames<CFolderTableSearch>(0, 1, {"Orders"}), QStringList{"Orders"});
    EXPECT_EQ(Text(*pane, IDC_TABLESPANE_FILE), "ORDERS");
}

// The objects pane: every object of one type chosen from the type list in one library lists the
// host's objects under "Objects", which bookmarks the pane's search; a missing library is refused
// but saved, every object of every library refused; the table view opens the server library's
// object list of the saved search, the host's rows.
TEST_F(LiveWorkPanesUserPathTest, TheObjectsSearchListsALibrarysFilesAndTheTableViewTheHostsObjectList)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    auto* pane = ShowPaneFromViewMenu<CVantrelWRKOBJ2Pane>(kObjectsCommand, &CVantrelAppWnd::m_ObjectsPane);
    ASSERT_NE(pane, nullptr);
    ChooseSystem(*pane);
    ASSERT_FALSE(HasFatalFailure());
    auto* types = dynamic_cast<CComboBox*>(pane->GetDlgItem(IDC_OBJPANE_TYPE));
    ASSERT_NE(types, nullptr);
    Type(*pane, IDC_OBJPANE_LIBRARY, "userlib");
    Type(*pane, IDC_OBJPANE_NAME, "");
    types->SetCurSel(types->FindStringExact(-1, "*FILE  File"));
    Click(*pane, IDC_SYSPANE_SEARCH);
    const QStringList files =
        HostColumn("SELECT OBJNAME FROM TABLE(QSYS2.OBJECT_STATISTICS('USERLIB', '*FILE')) X", "OBJNAME");
    ASSERT_GE(files.size(), 3) << files.join(", ").toStdString();
    QStringList shown;
    for (const QString& name : files)
        shown << CapitalizeFirst(CString(name)).Q();
    shown.sort();
    EXPECT_EQ(ListedNames<CFolderBaseObjects>(0, 1, shown), shown);
    EXPECT_EQ(CVantrelPreferences::GetString(ObjectSearchKeys::kType, ""), "*FILE") << "only the type word is saved";
    // The list's bookmark is the pane's search.
    auto* tree = dynamic_cast<CVantrelTreeView*>(ExplorerWindows().front()->GetLeftPane());
    ASSERT_NE(tree, nullptr);
    CString title;
    const CString viewInfo = tree->GetSelectedFolder()->GetViewInfo(title);
    EXPECT_EQ(viewInfo, "type=CVantrelWRKOBJ2Pane,sys=" + pane->m_strSystemName +
                            ",lib=USERLIB,obj=*ALL,objtype=*FILE  File,orderby=" + pane->m_strOrderBy);
    EXPECT_EQ(title, "Objects Pane - " + pane->m_strSystemName + ", lib=USERLIB, type=*FILE  File");

    Type(*pane, IDC_OBJPANE_LIBRARY, "nosuchlib");
    ExpectRefused(*pane, IDC_SYSPANE_SEARCH, "Library 'NOSUCHLIB' does not exist on " + pane->m_strSystemName);
    EXPECT_EQ(CVantrelPreferences::GetString(ObjectSearchKeys::kLibrary, ""), "NOSUCHLIB") << "saved all the same";

    Type(*pane, IDC_OBJPANE_LIBRARY, "");
    types->SetWindowText("");
    ExpectRefused(*pane, IDC_SYSPANE_TABLE_VIEW, kEveryObjectError, IDC_OBJPANE_LIBRARY);

    Type(*pane, IDC_OBJPANE_LIBRARY, "USERLIB");
    types->SetCurSel(types->FindStringExact(-1, "*FILE  File"));
    Click(*pane, IDC_SYSPANE_TABLE_VIEW);
    CVantrelDataView* view = LoadedDataView(LoadedWindow(*m_window));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strSQL,
              "SELECT * FROM TABLE(VAVEROVEVI('*ALL', '*FILE', 'USERLIB', '')) X ORDER BY OBJNAME");
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "Objects report *ALL *FILE USERLIB");
    EXPECT_EQ(ReportColumnOf(*view, files), files) << "the host's files, by name";
}

// The IFS links pane: a file's path typed in another case lists its directory as the host has
// it in the table view and is kept once in the history; a directory with a blank is refused with
// the focus on the path; the explorer search, whose IFS folder this build lacks, says so.
TEST_F(LiveWorkPanesUserPathTest, TheLinksTableViewListsThePathsDirectoryAndTheHistoryKeepsItOnce)
{
    const QString home = s_host->IfsDirectory() + QStringLiteral("/home/panes");
    ASSERT_TRUE(QDir().mkpath(home));
    for (const char* name : {"a.txt", "b.log"})
    {
        QFile file(home + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    auto* pane = ShowPaneFromViewMenu<CVantrelWRKLNKPane>(kLinksCommand, &CVantrelAppWnd::m_LinksPane);
    ASSERT_NE(pane, nullptr);
    ChooseSystem(*pane);
    ASSERT_FALSE(HasFatalFailure());

    Type(*pane, IDC_LNKPANE_PATH, "/home/my panes/a.txt");
    ExpectRefused(*pane, IDC_SYSPANE_TABLE_VIEW, "The object contains 1 or more invalid characters");
    EXPECT_EQ(QApplication::focusWidget()->parentWidget() == pane->GetDlgItem(IDC_LNKPANE_PATH)->GetWidget() ||
                  QApplication::focusWidget() == pane->GetDlgItem(IDC_LNKPANE_PATH)->GetWidget(),
              true)
        << "the path box has the focus";

    Type(*pane, IDC_LNKPANE_PATH, " /HOME/PANES/a.txt ");
    Click(*pane, IDC_SYSPANE_TABLE_VIEW);
    CVantrelDataView* view = LoadedDataView(LoadedWindow(*m_window));
    ASSERT_NE(view, nullptr);
    EXPECT_GE(view->GetDefinition()->m_strSQL.Find("START_PATH_NAME => '/HOME/PANES'"), 0);
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "IFS report /HOME/PANES");
    const QStringList files = {"/home/panes", "/home/panes/a.txt", "/home/panes/b.log"};
    EXPECT_EQ(ReportColumnOf(*view, files), files) << "the directory and its files as the host has them, one level";
    EXPECT_EQ(CVantrelPreferences::GetString(LinkSearchKeys::kPath, ""), "/HOME/PANES/a.txt");

    // The same path in another case is one history entry.
    Type(*pane, IDC_LNKPANE_PATH, "/home/panes/A.TXT");
    Click(*pane, IDC_SYSPANE_TABLE_VIEW);
    ASSERT_TRUE(PumpUntil([&] { return LoadedWindow(*m_window) != nullptr && !pane->IsBusy(); }, 15000));
    const std::vector<CString> history = ReadLinkHistory();
    EXPECT_EQ(std::count_if(history.begin(), history.end(),
                            [](const CString& path) { return path.CompareNoCase("/home/panes/a.txt") == 0; }),
              1);

    Click(*pane, IDC_SYSPANE_SEARCH);
    EXPECT_TRUE(PumpUntil([&] { return m_window->GetErrorText().Find("The IFS folder") >= 0; }, 30000))
        << m_window->GetErrorText().GetString();
}

// The check every search makes first, as one table on the real output queues pane: the name is
// trimmed; the components that need no host pass without a system and without host contact; the
// host's own release passes and one above it fails with the release's text; no system says how
// to add one.
TEST_F(LiveWorkPanesUserPathTest, TheSystemCheckTrimsPassesLocalComponentsAndComparesTheRelease)
{
    CVantrelWRKOUTQPane* pane = OpenQueuesPane();
    ASSERT_NE(pane, nullptr);
    pane->UpdateData(TRUE);
    const CString system = pane->m_strSystemName;
    const int release = TextToInt(GetServerVRMBySystem(system));
    ASSERT_GE(release, 720) << "the demo host's release";
    const struct
    {
        CString name;
        int required;
        int component;
        bool passes;
        CString message;
        bool highlighted; // the system box, named by the message
    } cases[] = {
        {"  " + system + " ", 710, 11, true, "", false},
        {"", 710, 20, true, "", false},
        {"", 710, 21, true, "", false},
        {"", 710, 23, true, "", false},
        {system, release, 11, true, "", false},
        {system, 710, 11, true, "", false},
        {system, release + 10, 11, false, "This feature requires Halvos " + IntToString(release + 10) + " or higher.",
         true},
        {system, 710, 11, true, "", false},
        {"", 710, 11, false,
         "Right-click the Halvos Connections view and use Add Connection menu first to add a new "
         "connection.",
         true},
    };
    auto* systemBox = qobject_cast<QComboBox*>(pane->GetDlgItem(IDC_SYSPANE_SYSTEM)->GetWidget());
    ASSERT_NE(systemBox, nullptr);
    const QColor normal = systemBox->palette().color(QPalette::Base);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name + CString::Formatted(" %d %d", c.required, c.component));
        pane->m_strSystemName = c.name;
        const int statements = StatementsRun();
        EXPECT_EQ(pane->CheckSystem(c.required, c.component) != FALSE, c.passes);
        if (!c.message.IsEmpty())
        {
            EXPECT_GE(m_window->GetErrorText().Find(c.message), 0) << m_window->GetErrorText().GetString();
        }
        if (c.component != 11)
        {
            EXPECT_EQ(StatementsRun(), statements) << "no host contact";
        }
        EXPECT_EQ(pane->IsSystemBoxHighlighted(), c.highlighted);
        EXPECT_EQ(systemBox->palette().color(QPalette::Base) != normal, c.highlighted);
    }
    EXPECT_EQ(pane->m_strSystemName, "") << "the last case's";
    pane->m_strSystemName = " " + system;
    EXPECT_TRUE(pane->CheckSystem(720, 11));
    EXPECT_EQ(pane->m_strSystemName, system) << "trimmed";
    EXPECT_EQ(Text(*pane, IDC_SYSPANE_SYSTEM), system) << "and shown trimmed";
    CString digits = pane->GetSystemRelease();
    digits.Remove('V');
    digits.Remove('R');
    digits.Remove('M');
    EXPECT_EQ(TextToInt(digits), release) << pane->GetSystemRelease().GetString();
}

// Reset searches the defaults, the host's QZ* jobs of every user, in the explorer's active-jobs
// list; a typed name searches again in the same window. Each job type and perspective chosen in
// its lists shows its controls, and a graph chosen sets and locks the data-viewer option.
TEST_F(LiveWorkPanesUserPathTest, TheJobsSearchListsTheHostsJobsAndEachTypeAndPerspectiveShowsItsControls)
{
    CVantrelWRKACTJOBPane* pane = OpenJobsPane();
    ASSERT_NE(pane, nullptr);
    Click(*pane, IDC_SYSPANE_RESET);
    const QStringList qz = HostJobs("QZ*");
    ASSERT_FALSE(qz.isEmpty());
    EXPECT_EQ(ListedJobs(1, qz), qz);
    EXPECT_EQ(Text(*pane, IDC_ACTJOBPANE_JOB_NAME), "QZ*");
    EXPECT_EQ(Text(*pane, IDC_ACTJOBPANE_JOB_USER), "*ALL") << "a blank user is every user";
    EXPECT_EQ(CVantrelPreferences::GetString(ActiveJobsKeys::kJobName, ""), "QZ*");
    EXPECT_EQ(CVantrelPreferences::GetInt(ActiveJobsKeys::kPerspective, -1), 1);

    Type(*pane, IDC_ACTJOBPANE_JOB_NAME, " qzdas* ");
    Click(*pane, IDC_SYSPANE_SEARCH);
    const QStringList servers = HostJobs("QZDAS*");
    ASSERT_FALSE(servers.isEmpty());
    EXPECT_EQ(ListedJobs(1, servers), servers) << "the same window";

    const struct
    {
        const char* type;
        const char* perspective; // null: the type's only
        bool filters;
        bool status;
        bool perspectives;
        bool sql;
    } cases[] = {
        {"*JOBQ", nullptr, false, false, false, false},   {"*ALL", nullptr, false, true, false, false},
        {"*ACTIVE", "JVM", false, false, true, false},    {"*ACTIVE", "SQL", true, true, true, true},
        {"*ACTIVE", "Detailed", true, true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.type) + " " + (c.perspective ? c.perspective : ""));
        Choose(*pane, IDC_ACTJOBPANE_JOB_TYPE, c.type);
        if (c.perspective)
            Choose(*pane, IDC_ACTJOBPANE_PERSPECTIVE, c.perspective);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Shown(*pane, IDC_ACTJOBPANE_CURRENT_USER), c.filters);
        EXPECT_EQ(Shown(*pane, IDC_ACTJOBPANE_MIN_IO), c.filters);
        EXPECT_EQ(Shown(*pane, IDC_ACTJOBPANE_JOB_STATUS), c.status);
        EXPECT_EQ(Shown(*pane, IDC_ACTJOBPANE_PERSPECTIVE), c.perspectives);
        EXPECT_EQ(Shown(*pane, IDC_ACTJOBPANE_RESULTS_DV), c.perspectives);
        if (c.perspectives)
        {
            EXPECT_EQ(Enabled(*pane, IDC_ACTJOBPANE_SQL), c.sql);
        }
    }

    // The status bar names the control under the mouse, else the pane.
    QWidget* top = m_window->GetWidget();
    const auto moveTo = [top](QWidget* widget, QPoint point)
    { QTest::mouseMove(top->windowHandle(), widget->mapTo(top, point)); };
    QWidget* nameEdit = pane->GetDlgItem(IDC_ACTJOBPANE_JOB_NAME)->GetWidget();
    moveTo(nameEdit, nameEdit->rect().center());
    EXPECT_TRUE(PumpUntil([&] { return m_window->GetPaneText0().Find("filter on the job name") >= 0; }, 5000))
        << m_window->GetPaneText0().GetString();
    const QPoint beside = BesideTheControls(*pane);
    ASSERT_FALSE(beside.isNull());
    moveTo(pane->GetWidget(), beside);
    EXPECT_TRUE(PumpUntil([&] { return m_window->GetPaneText0() == "Active jobs"; }, 5000))
        << m_window->GetPaneText0().GetString();

    // The detailed perspective's graphs, from the catalogue.
    auto* graphs = qobject_cast<QComboBox*>(pane->GetDlgItem(IDC_ACTJOBPANE_GRAPH)->GetWidget());
    ASSERT_EQ(graphs->count(), 3);
    EXPECT_EQ(graphs->itemText(0), "No graph");
    EXPECT_TRUE(Enabled(*pane, IDC_ACTJOBPANE_RESULTS_DV));
    Choose(*pane, IDC_ACTJOBPANE_GRAPH, graphs->itemText(1));
    ASSERT_FALSE(HasFatalFailure());
    pane->UpdateData(TRUE);
    EXPECT_TRUE(pane->m_criteria.resultsInViewer);
    EXPECT_FALSE(Enabled(*pane, IDC_ACTJOBPANE_RESULTS_DV));
    EXPECT_FALSE(Enabled(*pane, IDC_SYSPANE_NEW_VIEW));
    // The graph's search draws the host's jobs in a data viewer (its classes as the program's
    // start installs them).
    InstallGraphDefinitions();
    RegisterGraphWindowClasses();
    InstallGraphViews();
    Click(*pane, IDC_SYSPANE_SEARCH);
    CVantrelSRGraphView* graph = DrawnGraphView();
    ASSERT_NE(graph, nullptr) << m_window->GetErrorText().GetString();
    EXPECT_GE(graph->GetQueryDefinition()->m_strSQL.Find("JOB_NAME_FILTER => 'QZDAS*'"), 0)
        << graph->GetQueryDefinition()->m_strSQL.GetString();

    Choose(*pane, IDC_ACTJOBPANE_GRAPH, "No graph");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Enabled(*pane, IDC_ACTJOBPANE_RESULTS_DV));
}

// With the data-viewer option the search opens the perspective's report over the host's
// active-job service; its rows are the host's jobs. Every perspective's catalogue report runs on
// the host; a perspective or a frame the pane cannot have says so.
TEST_F(LiveWorkPanesUserPathTest, TheDataViewerRouteOpensThePerspectivesReportWithTheHostsRows)
{
    CVantrelWRKACTJOBPane* pane = OpenJobsPane();
    ASSERT_NE(pane, nullptr);
    Choose(*pane, IDC_ACTJOBPANE_JOB_TYPE, "*ACTIVE");
    Choose(*pane, IDC_ACTJOBPANE_PERSPECTIVE, "Detailed");
    ASSERT_FALSE(HasFatalFailure());
    Type(*pane, IDC_ACTJOBPANE_JOB_NAME, "qz*");
    Type(*pane, IDC_ACTJOBPANE_JOB_USER, "");
    Type(*pane, IDC_ACTJOBPANE_MIN_CPU, "abc");
    pane->UpdateData(TRUE);
    if (!pane->m_criteria.resultsInViewer)
        ClickCheck(*pane, IDC_ACTJOBPANE_RESULTS_DV);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Shown(*pane, IDC_SYSPANE_NEW_VIEW)) << "a data viewer never reuses an explorer window";
    const size_t explorers = ExplorerWindows().size();
    Click(*pane, IDC_SYSPANE_SEARCH);

    CVantrelDataView* view = LoadedDataView(LoadedViewerWindow());
    ASSERT_NE(view, nullptr);
    const CString sql = view->GetDefinition()->m_strSQL;
    EXPECT_GE(sql.Find("JOB_NAME_FILTER => 'QZ*', DETAILED_INFO => 'QTEMP', RESET_STATISTICS => 'NO'"), 0)
        << sql.GetString();
    EXPECT_EQ(sql.Find("ELAPSED_CPU_PERCENTAGE >="), -1) << "no threshold for text";
    EXPECT_EQ(CString(view->GetDefinition()->m_strReportDesc).Trim(),
              "Active jobs - detailed - JOB_NAME_FILTER => 'QZ*',");
    EXPECT_EQ(ExplorerWindows().size(), explorers) << "no explorer window for the report";
    // The data viewer shows a jobs pane of its own: active jobs only, its results in its frame.
    CWnd* report = view->GetParentFrame();
    auto* viewer = dynamic_cast<CMainFrame*>(report ? report->GetParentFrame() : nullptr);
    ASSERT_NE(viewer, nullptr);
    CVantrelWRKACTJOBPane* own = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            own = dynamic_cast<CVantrelWRKACTJOBPane*>(viewer->m_activeJobsPane.Get());
            return own && own->IsInitComplete();
        },
        15000));
    EXPECT_TRUE(own->IsInDataViewer());
    EXPECT_EQ(own->GetComboBox(IDC_ACTJOBPANE_JOB_TYPE)->GetCount(), 1);
    EXPECT_FALSE(Shown(*own, IDC_ACTJOBPANE_RESULTS_DV));
    EXPECT_FALSE(Shown(*own, IDC_SYSPANE_NEW_VIEW));
    const size_t windows = SQLWindows(*viewer).size();
    Click(*own, IDC_SYSPANE_SEARCH);
    EXPECT_TRUE(PumpUntil([&] { return SQLWindows(*viewer).size() == windows + 1; }, 30000))
        << "its search opens in its own frame: " << m_window->GetErrorText().GetString();
    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, m_window.get(), rows));
    QStringList hostJobs;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        hostJobs << CString(rows.Value(i, "JBNAME")).Trim().Q();
    hostJobs.sort();
    hostJobs.removeDuplicates();
    EXPECT_EQ(hostJobs, HostJobs("QZ*"));
    EXPECT_TRUE(ReportHoldsEach(*view, hostJobs)) << "the report lists the host's jobs";

    // Each perspective's report, as the pane fills it, runs on the host.
    CReportCatalogFilter filter;
    filter.m_strComponentCode = "SQ";
    filter.m_strCategory = "COL";
    filter.m_strRelease = "730";
    filter.m_strVersionCondition = " AND (SQRYVER = 999)";
    const CReportCatalogListPtr reports = CReportCatalog::GetReportCatalog(filter);
    for (int perspective = 0; perspective < kActiveJobsPerspectiveCount; ++perspective)
    {
        SCOPED_TRACE(perspective);
        const CReportCatalogEntry* entry =
            CReportCatalog::FindReportCatalogEntryByID(CString::Formatted("%d", perspective + 1), reports.get());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->m_strReportSubType, ActiveJobsPerspectiveName(perspective));
        ActiveJobsCriteria criteria;
        criteria.jobName = "*ALL";
        criteria.jobUser = "QUSER";
        criteria.minimumCpu = "0.1";
        criteria.sqlText = "SELECT";
        criteria.perspective = perspective;
        LookupRows ran;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, ActiveJobsReportSql(entry->m_strSQL, criteria, false), {},
                                                1000, m_window.get(), ran))
            << entry->m_strSQL.GetString();
    }

    // The graphs of the detailed and CPU perspectives draw statements the host runs.
    for (const char* perspective : {"DETAILED", "CPU"})
    {
        SCOPED_TRACE(perspective);
        CReportCatalogFilter graphs = filter;
        graphs.m_strSubType = perspective;
        const CReportCatalogListPtr list = CReportCatalog::GetGraphCatalog(graphs);
        ASSERT_TRUE(list && !list->empty());
        for (const auto& graph : *list)
        {
            ActiveJobsCriteria criteria;
            criteria.jobName = "QZ*";
            LookupRows ran;
            EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, ActiveJobsReportSql(graph->m_strSQL, criteria, true), {},
                                                    100, m_window.get(), ran))
                << graph->m_strSQL.GetString();
            EXPECT_FALSE(ran.rows.empty()) << graph->m_strTitle.GetString();
        }
    }

    // A perspective the catalogue has no report for, and a search while the pane works.
    pane->m_criteria.perspective = kActiveJobsPerspectiveCount;
    pane->m_criteria.graph = 0;
    EXPECT_FALSE(pane->OpenResultsInDataViewer());
    EXPECT_TRUE(PumpUntil([&] { return m_window->GetErrorText().Find("Unable to locate this report") >= 0; }, 5000))
        << m_window->GetErrorText().GetString();

    // A graph whose definition cannot be loaded, and a report no data viewer can take: each
    // says so and opens nothing.
    Choose(*pane, IDC_ACTJOBPANE_PERSPECTIVE, "Detailed");
    ASSERT_FALSE(HasFatalFailure());
    auto* graphs = qobject_cast<QComboBox*>(pane->GetDlgItem(IDC_ACTJOBPANE_GRAPH)->GetWidget());
    ASSERT_GT(graphs->count(), 1);
    Choose(*pane, IDC_ACTJOBPANE_GRAPH, graphs->itemText(1));
    ASSERT_FALSE(HasFatalFailure());
    size_t frames = m_window->GetDataViewerFrames().size();
    {
        const std::shared_ptr<GraphDefinitionLink> loader = GetGraphDefinitionLink();
        SetGraphDefinitionLink(nullptr);
        m_window->SetErrorText(CString());
        Click(*pane, IDC_SYSPANE_SEARCH);
        const bool shown =
            PumpUntil([&] { return m_window->GetErrorText() == "Unable to retrieve graph definition"; }, 5000);
        SetGraphDefinitionLink(loader);
        EXPECT_TRUE(shown) << m_window->GetErrorText().GetString();
    }
    EXPECT_EQ(m_window->GetDataViewerFrames().size(), frames);
    Choose(*pane, IDC_ACTJOBPANE_GRAPH, "No graph");
    ASSERT_FALSE(HasFatalFailure());
    pane->UpdateData(TRUE);
    ASSERT_TRUE(pane->m_criteria.resultsInViewer);
    frames = m_window->GetDataViewerFrames().size();
    {
        // While the main window closes it makes no data viewer (nor signs on: past the
        // search's system check).
        g_bMainWndClosing = true;
        m_window->SetErrorText(CString());
        EXPECT_FALSE(pane->OpenResultsInDataViewer());
        const bool shown = PumpUntil(
            [&]
            {
                return m_window->GetErrorText() ==
                       "Unable to create report because a Data Viewer window could not be created";
            },
            5000);
        g_bMainWndClosing = false;
        EXPECT_TRUE(shown) << m_window->GetErrorText().GetString();
    }
    EXPECT_EQ(m_window->GetDataViewerFrames().size(), frames);
    {
        CBusyGuard<CVantrelPane> busy(pane, FALSE);
        ExpectRefused(*pane, IDC_SYSPANE_SEARCH, "Interface already in use.CVantrelWRKACTJOBPane::OnSearch");
        ExpectRefused(*pane, IDC_SYSPANE_RESET, "Interface already in use.CVantrelWRKACTJOBPane::OnReset");
    }
}

// The jobs pane's bookmark, opened as the command line opens one, shows the pane with its
// criteria and lists them; a bookmark saved for any system, chosen from the pane's menu, opens
// for the pane's system.
TEST_F(LiveWorkPanesUserPathTest, TheJobsBookmarkShowsItsCriteriaAndOneForAnySystemOpensForThePanes)
{
    CVantrelWRKACTJOBPane* pane = OpenJobsPane();
    ASSERT_NE(pane, nullptr);
    Choose(*pane, IDC_ACTJOBPANE_JOB_TYPE, "*ACTIVE");
    ASSERT_FALSE(HasFatalFailure());
    Type(*pane, IDC_ACTJOBPANE_JOB_NAME, "QZDAS*");
    Type(*pane, IDC_ACTJOBPANE_JOB_USER, "*ALL");
    Type(*pane, IDC_ACTJOBPANE_JOB_NUMBER, "*ALL");
    CString description;
    const CString bookmark = pane->GetBookmark(description);
    EXPECT_EQ(description, "Active jobs - " + pane->m_strSystemName + " QZDAS* *ACTIVE");
    Type(*pane, IDC_ACTJOBPANE_JOB_NAME, "");

    OpenBookmark(bookmark);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList servers = HostJobs("QZDAS*");
    EXPECT_EQ(ListedJobs(1, servers), servers);
    EXPECT_EQ(Text(*pane, IDC_ACTJOBPANE_JOB_NAME), "QZDAS*");

    // A bookmark for any system, among the pane's bookmarks.
    BookmarkEntry entry;
    entry.m_strName = "Active jobs - @ QZRC*";
    entry.m_strLink = "vantrel:///viewinfo1[type=CVantrelWRKACTJOBPane,sys=@,job=QZRC*,jobuser=*ALL,jobnbr=*ALL,"
                      "status=*ACTIVE]";
    const std::vector<BookmarkEntry> saved = g_vecBookmarks;
    g_vecBookmarks = {entry};
    // As the program opens a link: through the command line's reading of it.
    SetBookmarkLinkOpener(
        [this](const CString& link, const CString&)
        {
            OpenBookmark(link.Mid(link.Find('[') + 1, link.ReverseFind(']') - link.Find('[') - 1));
            return TRUE;
        });
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_BOOKMARK_FIRST, &states);
    const QPoint beside = BesideTheControls(*pane);
    ASSERT_FALSE(beside.isNull());
    RightClickThroughWindow(pane->GetWidget(), beside);
    EXPECT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 15000)) << "the pane's menu shows";
    EXPECT_TRUE(states.enabled[ID_BOOKMARK_FIRST]);
    const QStringList remote = HostJobs("QZRC*");
    ASSERT_FALSE(remote.isEmpty());
    EXPECT_NE(m_window->GetFilterPane(), nullptr) << "the bookmarks open through the filter pane";
    EXPECT_EQ(ListedJobs(1, remote), remote) << "on the pane's system: " << m_window->GetErrorText().GetString();
    EXPECT_EQ(Text(*pane, IDC_ACTJOBPANE_JOB_NAME), "QZRC*");
    SetBookmarkLinkOpener(nullptr);
    g_vecBookmarks = saved;
}

// Work with → Jobs → "Active QZKMVKSUM jobs" fills the jobs pane and lists the host's active
// jobs of that name.
TEST_F(LiveWorkPanesUserPathTest, TheWorkWithJobsShortcutFillsTheJobsPaneAndSearches)
{
    CVantrelWRKACTJOBPane* pane = OpenJobsPane();
    ASSERT_NE(pane, nullptr);
    Type(*pane, IDC_ACTJOBPANE_JOB_NAME, "QSYS*");
    constexpr UINT kActiveSummaryJobs = 37158;
    ASSERT_TRUE(ClickMenuBarCommand("Work &with", "Jobs", kActiveSummaryJobs));
    const QStringList jobs = HostJobs("QZKMVKSUM");
    EXPECT_EQ(ListedJobs(1, jobs), jobs);
    EXPECT_EQ(Text(*pane, IDC_ACTJOBPANE_JOB_NAME), "QZKMVKSUM");
    EXPECT_EQ(CVantrelPreferences::GetString(ActiveJobsKeys::kJobName, ""), "QZKMVKSUM");
    EXPECT_EQ(CVantrelPreferences::GetString(ActiveJobsKeys::kJobType, ""), "*ACTIVE");
}

// A connection added from the connections list's own menu shows in every shown pane's system
// box at once, each pane keeping the system it had chosen. Another system chosen in a pane
// disables and ticks the new-results-view box, also when the first one is chosen again, until
// the next search has opened its results in a new window.
TEST_F(LiveWorkPanesUserPathTest, AConnectionAddedShowsInEveryPaneAndAnotherSystemChosenOpensANewWindow)
{
    ASSERT_TRUE(RegisterClientAccessInstall("/opt/ferrolink/"));
    // As the program's start; what this suite had before comes back at the end.
    IConnectionDialogs* const dialogs = GetConnectionDialogs();
    const SystemSelectionPrompt prompt = GetSystemSelectionPrompt();
    InstallConnectionDialogs();
    struct Restore
    {
        IConnectionDialogs* dialogs;
        SystemSelectionPrompt prompt;
        ~Restore()
        {
            DeleteConnectionKeys(CVantrelPreferences::GetActiveEnvironmentName(), "NEWSYS");
            CSystemCache::GetCache(TRUE);
            SetConnectionDialogs(dialogs);
            SetSystemSelectionPrompt(prompt);
        }
    } restore{dialogs, prompt};
    CVantrelWRKOUTQPane* queues = OpenQueuesPane();
    ASSERT_NE(queues, nullptr);
    auto* profiles = ShowPaneFromViewMenu<CVantrelWRKUSRPRFPane>(kUserProfilesCommand, &CVantrelAppWnd::m_UsersPane);
    ASSERT_NE(profiles, nullptr);
    ChooseSystem(*profiles);
    ASSERT_FALSE(HasFatalFailure());
    const auto lists = [](CWnd& pane, const QString& system)
    {
        auto* box = qobject_cast<QComboBox*>(pane.GetDlgItem(IDC_SYSPANE_SYSTEM)->GetWidget());
        for (int i = 0; box && i < box->count(); ++i)
            if (box->itemText(i).startsWith(system, Qt::CaseInsensitive))
                return true;
        return false;
    };
    ASSERT_FALSE(lists(*queues, "NEWSYS"));

    // The connections list as the main window's menu opens it; one already open comes to the front.
    ASSERT_TRUE(m_window->CreateConnections() || m_window->GetHalvosConnectionsFrame());
    auto* frame = dynamic_cast<CFrameWnd*>(m_window->GetHalvosConnectionsFrame());
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CVantrelConnectionListView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    QAbstractItemView* table = ListRowMouse::Table(view->GetListCtrl());
    ASSERT_NE(table, nullptr);
    const QPoint below(8, table->viewport()->height() - 6);
    ASSERT_FALSE(table->indexAt(below).isValid()) << "a point under the rows";
    PopupItemStates offered;
    CString refusal;
    const bool answered = AnswerModalDuring<CVantrelAddConnectionDlg>(
        [&refusal](CVantrelAddConnectionDlg& dialog)
        {
            dialog.SetDlgItemText(IDC_CONN_SYSTEM, "newsys");
            ClickDialogControl(dialog, IDOK);
            refusal = dialog.m_strLastError;
        },
        [&]
        {
            ChooseFromNextPopup(ID_CONNECTION_NEW, &offered);
            RightClickThroughWindow(table->viewport(), below);
        });
    ASSERT_TRUE(answered) << "the menu's Add Connection opens the dialog";
    EXPECT_EQ(refusal, "");
    EXPECT_TRUE(offered.enabled[ID_CONNECTION_NEW]);
    EXPECT_TRUE(lists(*queues, "NEWSYS"));
    EXPECT_TRUE(lists(*profiles, "NEWSYS"));
    for (CWnd* pane : {static_cast<CWnd*>(queues), static_cast<CWnd*>(profiles)})
    {
        EXPECT_EQ(Text(*pane, IDC_SYSPANE_SYSTEM).CompareNoCase(kSystem), 0) << "the chosen system kept";
    }

    const QStringList printers = SearchPrinters(*queues);
    ASSERT_FALSE(printers.isEmpty());
    ASSERT_EQ(ListedNames<CFolderWRKOUTQ>(0, 1, printers), printers);
    auto* newView = qobject_cast<QCheckBox*>(queues->GetDlgItem(IDC_SYSPANE_NEW_VIEW)->GetWidget());
    ASSERT_NE(newView, nullptr);
    ASSERT_TRUE(newView->isEnabled());
    ASSERT_FALSE(newView->isChecked());
    auto* systems = qobject_cast<QComboBox*>(queues->GetDlgItem(IDC_SYSPANE_SYSTEM)->GetWidget());
    QString added;
    for (int i = 0; i < systems->count(); ++i)
        if (systems->itemText(i).startsWith("NEWSYS", Qt::CaseInsensitive))
            added = systems->itemText(i);
    Choose(*queues, IDC_SYSPANE_SYSTEM, added);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(newView->isEnabled()) << "a results window is one system's";
    EXPECT_TRUE(newView->isChecked());
    ChooseSystem(*queues);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(newView->isEnabled()) << "still, until the next new window";
    EXPECT_TRUE(newView->isChecked());
    Click(*queues, IDC_SYSPANE_SEARCH);
    EXPECT_EQ(ListedNames<CFolderWRKOUTQ>(1, 2, printers), printers) << "a second window";
    EXPECT_TRUE(newView->isEnabled());
    EXPECT_FALSE(newView->isChecked());
}

// While the results window's tree is busy a search ends without a word: no new window, no
// message, the tree keeps what it showed. Once it is free the same search shows there.
TEST_F(LiveWorkPanesUserPathTest, ABusyResultsTreeEndsTheSearchSilently)
{
    CVantrelWRKOUTQPane* pane = OpenQueuesPane();
    ASSERT_NE(pane, nullptr);
    const QStringList printers = SearchPrinters(*pane);
    ASSERT_FALSE(printers.isEmpty());
    ASSERT_EQ(ListedNames<CFolderWRKOUTQ>(0, 1, printers), printers);
    auto* tree = dynamic_cast<CVantrelTreeView*>(ExplorerWindows().front()->GetLeftPane());
    ASSERT_NE(tree, nullptr);
    CFolder* shown = tree->GetSelectedFolder();

    Type(*pane, IDC_OUTQPANE_NAME, "");
    Type(*pane, IDC_OUTQPANE_LIBRARY, "QGPL");
    {
        CBusyGuard<CVantrelTreeView> busy(tree, FALSE);
        m_window->SetErrorText(CString());
        Click(*pane, IDC_SYSPANE_SEARCH);
        EXPECT_EQ(ExplorerWindows().size(), 1u);
        EXPECT_EQ(m_window->GetErrorText(), "");
        EXPECT_EQ(tree->GetSelectedFolder(), shown);
    }
    Click(*pane, IDC_SYSPANE_SEARCH);
    const QStringList inQgpl = HostQueues("OUTPUT_QUEUE_LIBRARY_NAME = 'QGPL'");
    EXPECT_EQ(ListedNames<CFolderWRKOUTQ>(0, 1, inQgpl), inQgpl) << "the same window";
}
