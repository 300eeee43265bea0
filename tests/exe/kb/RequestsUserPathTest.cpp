// The requests component as a user meets it on the demo host marked as the requests host:
// the window launched from the connection list's components dialog, the root's status
// views, the filters in a view's name and statement, status moves in batches and a
// request's delete reaching the host.
#include "ComponentWindowUserPath.h"
#include "KBTestSteps.h"
#include "ListRowMouse.h"

#include "ComboDropDown.h"
#include "DockingPaneClasses.h"
#include "FindPaneLink.h"
#include "FolderMakers.h"
#include "FolderRequests.h"
#include "KBStatement.h"
#include "PopupChooser.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "RequestsListView.h"
#include "RequestsTreeView.h"
#include "Search.h"
#include "VantrelLibFilterPane.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelDataView.h"
#include "VantrelRequestDocDlg.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>

#include <memory>
#include <set>

namespace
{
constexpr int kRequestsComponent = 18;
constexpr int kRequests = 130;
constexpr UINT kCompleted = 37499;
constexpr const char* kNotLoaded = "Not all folders have been loaded into the interface yet";

class RequestsUserPathTest : public ComponentWindowUserPath<CRequestsTreeView, CRequestsListView>
{
protected:
    RequestsUserPathTest() : ComponentWindowUserPath(kRequestsComponent) {}
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options = KBTestSteps::DemoHostOptions();
        options.demoRequests = kRequests;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        // As the program's start: the filter pane's class is there before the main window docks it.
        InstallSearch();
        ComponentWindowUserPath::SetUp();
        ASSERT_TRUE(m_cache.isValid());
        KBTestSteps::Install(kSystem, s_host->FtpPort(), m_cache.path());
        // The demo host is the designated requests host.
        CVantrelPreferences::SetString("InternalSystemList", CString(kSystem) + ";", FALSE);
        CVantrelPreferences::SetString("InternalSystemName", kSystem, FALSE);
        CVantrelPreferences::SetString("RequestsHostName", kSystem, FALSE);
        CRemoteDBCommand::Clear();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteDBCommand::m_bRunning.load(); }, 60000);
        KBTestSteps::Uninstall();
        ComponentWindowUserPath::TearDown();
        RegisterDockingPaneClass("CVantrelLibFilterPane", nullptr);
        RegisterDockingPaneClass("CVantrelFindPane", nullptr);
        SetFindPaneSource(nullptr);
        CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strComponent", "Vorsker (VK)", TRUE);
        CFolderMakers::Register(FolderRole::ComponentRoot, "RQ", nullptr);
        for (const char* name : {"InternalSystemList", "InternalSystemName", "RequestsHostName", "CFolderRQView_Filter",
                                 "CFolderRQView_Col"})
            CVantrelPreferences::SetString(name, "", FALSE);
    }
    void OpenView(const QString& view)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
        {
            for (const auto& [type, text] : m_componentsRows)
                ADD_FAILURE() << type << " " << text.GetString();
            ADD_FAILURE() << Logged().right(6000).toStdString();
            return;
        }
        m_root = TreeWidget()->topLevelItem(0)->text(0);
        Open({m_root});
        if (HasFatalFailure())
            return;
        Open({m_root, view}, false);
    }
    // The loaded rows' names once the list has settled; unloaded rows are left out.
    QStringList LoadedNames()
    {
        QStringList names;
        if (m_list->IsBusy())
            return names;
        for (CFolder* folder : m_list->GetFolderArray())
            if (folder)
                names << folder->GetValue(0).Q();
        return names;
    }
    std::set<CString> HostIds(const CString& condition)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT DOCID FROM QUSRSYS/QAZKMREQS WHERE " + condition, {},
                                                1000, m_window.get(), rows));
        std::set<CString> ids;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            ids.insert(CString(rows.Value(i, "DOCID")).Trim());
        return ids;
    }
    // The demo's statuses again, request n having the (n-1)th of the eleven in turn.
    void RestoreDemoStatuses()
    {
        static const char* const kStatuses[] = {"New",         "Need User Feedback", "Discussion Only",
                                                "In Plan",     "Crashes",            "Development",
                                                "Development Backup", "Integration Testing", "Completed",
                                                "Future Release", "Rejected"};
        for (int status = 0; status < 11; ++status)
        {
            CString ids;
            for (int n = status + 1; n <= kRequests; n += 11)
                ids += (ids.IsEmpty() ? "" : ", ") + CString::Formatted("'D4%013d'", n);
            CString error;
            EXPECT_TRUE(RunKBStatement(kSystem, m_window.get(),
                                       CString("UPDATE QUSRSYS/QAZKMREQS SET STATUS = '") + kStatuses[status] +
                                           "' WHERE DOCID IN (" + ids + ")",
                                       error))
                << error.GetString();
        }
    }
    int BarCount(const CString& prefix)
    {
        int count = 0;
        for (const CString& shown : m_window->GetMessageBarTexts())
            count += shown.Find(prefix) == 0 ? 1 : 0;
        return count;
    }

    QTemporaryDir m_cache;
    QString m_root;
};
} // namespace

TEST_F(RequestsUserPathTest, TheRootListsTheStatusViewsInOrderAndAMoveQueuesBatchesOfFiftyLoadedRequests)
{
    OpenView("All Documents");
    if (HasFatalFailure())
        return;
    QStringList children;
    if (QTreeWidgetItem* root = Find({m_root}))
        for (int i = 0; i < root->childCount(); ++i)
            children << root->child(i)->text(0);
    ASSERT_GE(children.size(), 13);
    EXPECT_EQ(children.mid(0, 13),
              QStringList({"All Documents", "New", "Need User Feedback", "Discussion Only", "In Plan", "Crashes",
                           "Development", "Development Backup", "Integration Testing", "Completed", "Future Release",
                           "Rejected", "Users"}));

    // The first block is loaded; the rest waits for the list to scroll there.
    ASSERT_TRUE(PumpUntil([&] { return LoadedNames().size() >= 100 && !m_list->IsListBusy(); }, 60000))
        << LoadedNames().size();
    ASSERT_EQ(static_cast<int>(m_list->GetFolderArray().size()), kRequests);
    EXPECT_FALSE(LoadedNames().join("|").contains("&amp;")) << "descriptions are decoded";
    std::set<CString> loaded;
    for (CFolder* folder : m_list->GetFolderArray())
        if (folder)
            loaded.insert(folder->GetValueByName("DOCID").Trim());
    std::set<CString> expected = HostIds("STATUS = 'Completed'");
    expected.insert(loaded.begin(), loaded.end());

    ListRowMouse::ClickRow(m_list->GetListCtrl(), 0);
    ListCtrlView* table = ListRowMouse::Table(m_list->GetListCtrl());
    ASSERT_NE(table, nullptr);
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetSelectedRowsInOrder().size() == static_cast<size_t>(kRequests); },
                          10000));
    PopupItemStates states;
    ChooseFromPopupWhenShown(kCompleted, &states);
    RightClickRow(0);
    ASSERT_TRUE(PumpUntil([] { return CRemoteDBCommand::GetCommandCount() >= 2; }, 30000));
    EXPECT_TRUE(states.enabled[kCompleted]);

    // 130 rows counted: 50 and 50 loaded ids, then 30 rows none of them loaded.
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 2);
    for (int i = 0; i < 2; ++i)
    {
        const CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(i);
        EXPECT_EQ(info.m_strCommand.Find("UPDATE QUSRSYS/QAZKMREQS SET STATUS = 'Completed' WHERE DOCID IN ("), 0)
            << info.m_strCommand.GetString();
        EXPECT_EQ(QString(info.m_strCommand.Q()).count("'D4"), 50);
        EXPECT_EQ(info.m_strExpectedResult, CString("Folders moved to Completed status"));
    }
    EXPECT_EQ(BarCount(kNotLoaded), 1) << "the rows not loaded are told once";
    ASSERT_TRUE(PumpUntil([] { return !CRemoteDBCommand::m_bRunning.load(); }, 60000));
    for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        EXPECT_TRUE(CRemoteDBCommand::GetCommandInfoAt(i).m_strErrorText.IsEmpty())
            << CRemoteDBCommand::GetCommandInfoAt(i).m_strErrorText.GetString();
    EXPECT_EQ(HostIds("STATUS = 'Completed'"), expected);
    RestoreDemoStatuses();
}

TEST_F(RequestsUserPathTest, LowerCaseFiltersNameTheViewAndListOnlyTheMatchingRequestOfItsStatus)
{
    CVantrelPreferences::SetString("CFolderRQView_Filter", "filter the job", FALSE);
    CVantrelPreferences::SetString("CFolderRQView_Col", "d40000000000001", FALSE);
    OpenView("New");
    if (HasFatalFailure())
        return;
    EXPECT_NE(Find({m_root, "New: filter the job D40000000000001 "}), nullptr) << [&] {
        QStringList names;
        if (QTreeWidgetItem* root = Find({m_root}))
            for (int i = 0; i < root->childCount(); ++i)
                names << "[" + root->child(i)->text(0) + "]";
        return names.join(" ").toStdString();
    }();
    ASSERT_TRUE(PumpUntil([&] { return LoadedNames().size() == 1; }, 30000))
        << LoadedNames().join("|").toStdString() << Logged().right(3000).toStdString();
    EXPECT_EQ(LoadedNames().front(), "Sort & filter the job list #1");

    // Not "In Plan": the same filters list nothing there.
    Open({m_root, "In Plan"}, false);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && m_list->GetFolderArray().empty(); }, 30000))
        << LoadedNames().join("|").toStdString();
}

TEST_F(RequestsUserPathTest, ADeletedRequestLeavesItsFilesOnThePCAndTheHostAndItsRow)
{
    const CString id = "D40000000000002";
    const QString local = m_cache.path() + "/notes/v_dir/kelvreqs";
    ASSERT_TRUE(QDir().mkpath(local + "/0/" + id.Q()));
    for (const QString& name : {local + "/" + id.Q() + ".html", local + "/0/" + id.Q() + "/I1.bmp"})
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString hostFolder = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/notes/v_dir/kelvreqs/";
    CVantrelPreferences::SetString("CFolderRQView_Col", id, FALSE);
    OpenView("All Documents");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return LoadedNames().size() == 1; }, 30000)) << LoadedNames().join("|").toStdString();
    ASSERT_TRUE(QFile::exists(hostFolder + id.Q() + ".html")) << hostFolder.toStdString();
    ASSERT_TRUE(RemoveRowAnsweringDelete(0));
    EXPECT_TRUE(PumpUntil([&] { return !QFile::exists(hostFolder + id.Q() + ".html") &&
                                       !QDir(hostFolder + "0/" + id.Q()).exists(); },
                          60000))
        << KBTestSteps::QueueText();
    EXPECT_TRUE(PumpUntil([&] { return HostIds("DOCID = '" + id + "'").empty(); }, 60000));
    EXPECT_FALSE(QFile::exists(local + "/" + id.Q() + ".html"));
    EXPECT_FALSE(QDir(local + "/0/" + id.Q()).exists());
}

TEST_F(RequestsUserPathTest, MovedRequestsLeaveTheirStatusViewOnceTheQueueHasDrained)
{
    constexpr UINT kIntegrationTesting = 37498;
    OpenView("Development Backup");
    if (HasFatalFailure())
        return;
    const size_t before = HostIds("STATUS = 'Development Backup'").size();
    ASSERT_GT(before, 0u);
    ASSERT_TRUE(PumpUntil([&] { return static_cast<size_t>(LoadedNames().size()) == before; }, 30000));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), 0);
    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetSelectedRowsInOrder().size() == before; }, 10000));
    PopupItemStates states;
    ChooseFromPopupWhenShown(kIntegrationTesting, &states);
    RightClickRow(0);
    ASSERT_TRUE(PumpUntil([] { return CRemoteDBCommand::GetCommandCount() >= 1; }, 30000));
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 1) << "fewer than 50: one statement";
    EXPECT_EQ(BarCount(kNotLoaded), 0);
    // The drained queue refreshes the list: the view of the old status is empty then.
    EXPECT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && m_list->GetFolderArray().empty(); }, 60000))
        << LoadedNames().join("|").toStdString();
    EXPECT_TRUE(HostIds("STATUS = 'Development Backup'").empty());
    RestoreDemoStatuses();
}

TEST_F(RequestsUserPathTest, TheRootsMenuOpensTheRequestsAndUsersTablesAsReports)
{
    OpenView("All Documents");
    if (HasFatalFailure())
        return;
    const struct
    {
        UINT command;
        const char* table;
        const char* sql;
        const char* title;
    } cases[] = {
        {37450, "QUSRSYS/QAZKMREQS", "SELECT * FROM QUSRSYS/QAZKMREQS ORDER BY MODIFIEDDATE DESC",
         "Vantrel requests database"},
        {37452, "QUSRSYS/QAZKMUSERS", "SELECT * FROM QUSRSYS/QAZKMUSERS ORDER BY USERNAME", "Knowledge base users table"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        PopupItemStates states;
        ChooseFromPopupWhenShown(c.command, &states);
        RightClickTreeItem({m_root});
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(c.command) > 0; }, 30000));
        CVantrelSQLChildWnd* window = LoadedViewerWindow();
        ASSERT_NE(window, nullptr) << Logged().right(2000).toStdString();
        CVantrelDataView* view = window->GetDataView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetDefinition()->m_strSQL, CString(c.sql));
        EXPECT_EQ(view->GetDefinition()->m_strReportDesc, CString(c.title));
        EXPECT_EQ(CString(QString::number(Model(*view)->rowCount())),
                  HostValue(CString("SELECT COUNT(*) AS N FROM ") + c.table, "N"));
        CloseDataViewers();
    }
}

TEST_F(RequestsUserPathTest, ANewRequestIsSavedAsNewAndReopensWithItsReleasesAndRequestors)
{
    OpenView("All Documents");
    if (HasFatalFailure())
        return;
    PopupItemStates states;
    ChooseFromPopupWhenShown(37441, &states);
    RightClickTreeItem({m_root});
    CVantrelRequestDocDlg* dialog = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            dialog = KBTestSteps::OpenDialog<CVantrelRequestDocDlg>();
            return dialog && dialog->m_bInitDone;
        },
        60000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(qobject_cast<QComboBox*>(dialog->GetDlgItem(CVantrelRequestDocDlg::kStatusCombo)->GetWidget())->currentText(),
              QString("New"));
    EXPECT_EQ(dialog->IsDlgButtonChecked(7226), 1u) << "client scope";
    for (int id : {7224, 7225, 7227, 7228, 7238, 1470, 2824})
        EXPECT_EQ(dialog->IsDlgButtonChecked(id), 0u) << id;

    // Blank requestor first: refused, the dialog stays.
    KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kGeneralEdit, "Graph's legend is cut");
    ClickDialogControl(*dialog, IDOK);
    EXPECT_TRUE(PumpUntil([&] { return BarCount(CVantrelRequestDocDlg::kBlankRequestor) == 1; }, 10000));
    ASSERT_NE(KBTestSteps::OpenDialog<CVantrelRequestDocDlg>(), nullptr);

    KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kOwnerEdit, "Ann Smith <ann@example.com>, Pat <pat@example.com>");
    for (int id : {7230, 7238})
    {
        QWidget* check = dialog->GetDlgItem(id)->GetWidget();
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
    }
    ClickDialogControl(*dialog, IDOK);
    const CString condition = "REQUESTOR = 'Ann Smith <ann@example.com>; Pat <pat@example.com>'";
    ASSERT_TRUE(PumpUntil([&] { return HostIds(condition).size() == 1; }, 60000))
        << KBTestSteps::QueueText() << Logged().right(2000).toStdString();
    const CString id = *HostIds(condition).begin();
    EXPECT_EQ(HostValue("SELECT STATUS FROM QUSRSYS/QAZKMREQS WHERE " + condition, "STATUS"), "New");
    EXPECT_EQ(HostValue("SELECT COMPONENT FROM QUSRSYS/QAZKMREQS WHERE " + condition, "COMPONENT"), "General");
    EXPECT_EQ(HostValue("SELECT SCOPE FROM QUSRSYS/QAZKMREQS WHERE " + condition, "SCOPE"), "Client");
    EXPECT_EQ(HostValue("SELECT DETAILDESC FROM QUSRSYS/QAZKMREQS WHERE " + condition, "DETAILDESC").Find("'"), -1);
    const QString file = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/notes/v_dir/kelvreqs/" + id.Q() + ".html";
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(file); }, 60000)) << KBTestSteps::QueueText();
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll().contains("Vantrel Server Releases </font></td><td width=\"211\">7.3, 7.7</td>"));

    // Reopened from its row: the two releases ticked, the requestors as stored.
    Open({m_root, "New"}, false);
    if (HasFatalFailure())
        return;
    int row = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            row = static_cast<int>(LoadedNames().indexOf("Graph's legend is cut"));
            return row >= 0 && !m_list->IsListBusy();
        },
        30000))
        << LoadedNames().join("|").toStdString();
    QTest::mouseDClick(ListRowMouse::Table(m_list->GetListCtrl())->viewport(), Qt::LeftButton, {},
                       ListRowMouse::RowCenter(m_list->GetListCtrl(), row));
    CVantrelRequestDocDlg* opened = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            opened = KBTestSteps::OpenDialog<CVantrelRequestDocDlg>();
            return opened && opened->m_bInitDone && opened->GetDocumentId() == id;
        },
        60000));
    for (int release = 0; release < 7; ++release)
        EXPECT_EQ(opened->m_bReleases[release] != FALSE, release == 2 || release == 6) << release;
    EXPECT_EQ(opened->m_strOwner, CString("Ann Smith <ann@example.com>; Pat <pat@example.com>"));
    EXPECT_EQ(opened->m_strStatus, CString("New"));
}

// The library filter pane on the requests host: "Vantrel Requests" with a status chosen in
// its status box and Search open the requests window on that status's view, listing only
// its requests.
TEST_F(RequestsUserPathTest, AStatusChosenInTheFilterPaneOpensItsViewOfTheRequests)
{
    auto* pane = dynamic_cast<CVantrelLibFilterPane*>(m_window->GetFilterPane());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pane->IsInitComplete() != FALSE; }, 15000));
    // The system chosen again: the pane, made before the demo host was named the requests
    // host, lists the requests component from now on.
    ComboDropDown::Pick(*pane, 1295, pane->m_strSystemName);
    ComboDropDown::Pick(*pane, 1208, "Vantrel Requests (RQ)");
    ASSERT_TRUE(PumpUntil([&] { return ComboDropDown::Box(*pane, 1190)->isVisible(); }, 10000));
    ComboDropDown::Pick(*pane, 1190, "Completed");
    QWidget* search = pane->GetDlgItem(7058)->GetWidget();
    QTest::mouseClick(search, Qt::LeftButton, Qt::NoModifier, search->rect().center());
    CVantrelSplitterChildWnd* window = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return (window = dynamic_cast<CVantrelSplitterChildWnd*>(
                        m_window->FindComponentView(kSystem, kRequestsComponent))) != nullptr;
        },
        15000))
        << Logged().right(1500).toStdString();
    auto* tree = dynamic_cast<CRequestsTreeView*>(window->GetLeftPane());
    auto* list = dynamic_cast<CRequestsListView*>(window->GetRightPane());
    ASSERT_TRUE(tree && list);
    auto* widget = qobject_cast<QTreeWidget*>(tree->GetTreeCtrl().GetWidget());
    ASSERT_NE(widget, nullptr);
    const size_t completed = HostIds("STATUS = 'Completed'").size();
    ASSERT_GT(completed, 0u);
    const auto listed = [&]
    {
        if (tree->IsBusy() || list->IsListBusy())
            return size_t{0};
        return list->GetFolderArray().size();
    };
    EXPECT_TRUE(PumpUntil(
        [&] { return widget->currentItem() && widget->currentItem()->text(0) == "Completed" && listed() == completed; },
        30000))
        << (widget->currentItem() ? widget->currentItem()->text(0).toStdString() : std::string()) << ": " << listed()
        << " of " << completed;
}

// Copy of three selected requests: three modal copies, each saved at once as a new row,
// then one refresh of the list.
TEST_F(RequestsUserPathTest, ThreeCopiedRequestsAreSavedAtOnceAsNewRowsAndListedByOneRefresh)
{
    // Requests #1, #3 and #4 have their documents on the host (#2 is another case's to
    // delete); the view "New" lists all three here.
    CString error;
    ASSERT_TRUE(RunKBStatement(kSystem, m_window.get(),
                               "UPDATE QUSRSYS/QAZKMREQS SET STATUS = 'New' WHERE DOCID IN ('D40000000000001', "
                               "'D40000000000003', 'D40000000000004')",
                               error))
        << error.GetString();
    const std::shared_ptr<void> restore(nullptr, [this](void*) { RestoreDemoStatuses(); });
    OpenView("New");
    if (HasFatalFailure())
        return;
    const std::set<CString> listed = HostIds("STATUS = 'New'");
    const std::set<CString> before = HostIds("1 = 1");
    ASSERT_TRUE(PumpUntil([&] { return static_cast<size_t>(LoadedNames().size()) == listed.size(); }, 30000));
    std::vector<int> rows;
    for (const char* number : {" #1", " #3", " #4"})
    {
        const QStringList names = LoadedNames();
        int row = -1;
        for (int i = 0; i < names.size() && row < 0; ++i)
            if (names[i].endsWith(QLatin1String(number)))
                row = i;
        ASSERT_GE(row, 0) << number << " in " << names.join("|").toStdString();
        rows.push_back(row);
    }
    ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[0]);
    for (size_t i = 1; i < rows.size(); ++i)
        ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[i], Qt::ControlModifier);
    ASSERT_EQ(m_list->GetSelectedFolders().size(), 3u);
    ASSERT_EQ(Control("counter reset"), "ok");
    PopupItemStates states;
    ChooseFromPopupWhenShown(37440, &states);
    RightClickRow(rows[0]);
    ASSERT_TRUE(PumpUntil([&] { return HostIds("1 = 1").size() == before.size() + 3; }, 60000))
        << Logged().right(2000).toStdString();
    const auto value = [&](const CString& id, const char* column)
    { return HostValue(CString("SELECT ") + column + " FROM QUSRSYS/QAZKMREQS WHERE DOCID = '" + id + "'", column); };
    std::set<CString> added = HostIds("1 = 1");
    for (const CString& id : before)
        added.erase(id);
    ASSERT_EQ(added.size(), 3u);
    // Each copy is of one of the three, each once: its request's number, requestor, type,
    // build, and the status its document holds.
    static const char* const kDocumentStatuses[] = {"New", "Need User Feedback", "Discussion Only", "In Plan"};
    std::set<int> numbers;
    int copiesListed = 0;
    for (const CString& copy : added)
    {
        const QString description = value(copy, "DESC").Q();
        const int number = description.mid(description.lastIndexOf(QLatin1Char('#')) + 1).toInt();
        ASSERT_TRUE(number == 1 || number == 3 || number == 4) << description.toStdString();
        numbers.insert(number);
        const CString original = CString::Formatted("D4%013d", number);
        for (const char* column : {"REQUESTOR", "TYPE", "BUILD"})
            EXPECT_EQ(value(copy, column), value(original, column)) << column << " of #" << number;
        EXPECT_EQ(value(copy, "STATUS"), CString(kDocumentStatuses[number - 1])) << number;
        copiesListed += number == 1 ? 1 : 0;
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 3, 4}));
    EXPECT_EQ(KBTestSteps::OpenDialog<CVantrelRequestDocDlg>(), nullptr) << "each copy closed itself";
    // The list's one refresh, after the three, shows the copy of its status.
    EXPECT_TRUE(PumpUntil([&] { return LoadedNames().size() == static_cast<qsizetype>(listed.size()) + copiesListed; },
                          60000))
        << LoadedNames().join("|").toStdString();
    EXPECT_EQ(QString::fromStdString(Control("statements"))
                  .count(QRegularExpression("count\\(\\*\\) FROM \\(SELECT \\* FROM QUSRSYS/QAZKMREQS WHERE .*STATUS = 'New'")),
              1);
    for (const CString& copy : added)
        EXPECT_TRUE(RunKBStatement(kSystem, m_window.get(), "DELETE FROM QUSRSYS/QAZKMREQS WHERE DOCID = '" + copy + "'",
                                   error))
            << error.GetString();
}

// Mail on a new request: without a mail program the user is told and the saved request's
// dialog closes still; with one, the program gets the mail file, which names the request
// database, the id and the build, and attaches the request's file.
TEST_F(RequestsUserPathTest, MailSavesTheRequestWritesItsMailFileAndClosesTheDialog)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString recorded = scratch.filePath("argument");
    const QString program = KBTestSteps::RecordingMailProgram(scratch, recorded);
    ASSERT_FALSE(program.isEmpty());
    CVantrelPreferences::SetInt("KBIncludePDF", 0, FALSE);
    OpenView("All Documents");
    if (HasFatalFailure())
        return;
    const auto mailNew = [&](const QString& description)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(37441, &states);
        RightClickTreeItem({m_root});
        CVantrelRequestDocDlg* dialog = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                dialog = KBTestSteps::OpenDialog<CVantrelRequestDocDlg>();
                return dialog && dialog->m_bInitDone;
            },
            60000))
            << Logged().right(2000).toStdString();
        KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kOwnerEdit, "Ann Smith <ann@example.com>");
        KBTestSteps::TypeInto(*dialog, CVantrelHTMLDlg::kGeneralEdit, description);
        KBTestSteps::TypeInto(*dialog, CVantrelRequestDocDlg::kBuildEdit, "C0421");
        ClickDialogControl(*dialog, CVantrelRequestDocDlg::kSendMail);
        ASSERT_TRUE(PumpUntil([] { return KBTestSteps::OpenDialog<CVantrelRequestDocDlg>() == nullptr; }, 60000))
            << Logged().right(2000).toStdString();
        EXPECT_EQ(HostIds("DESC = " + SqlLiteral(CString(description))).size(), 1u) << "saved before the mail";
    };

    CVantrelPreferences::SetString(CVantrelKBDocDlg::kMailProgramKey, "", FALSE);
    mailNew("Unsent request");
    if (HasFatalFailure())
        return;
    // The dialog is gone: the main window's bar tells it.
    EXPECT_TRUE(PumpUntil([&] { return BarCount("Unable to send email") == 1; }, 10000))
        << Logged().right(1500).toStdString();

    CVantrelPreferences::SetString(CVantrelKBDocDlg::kMailProgramKey, CString(program), FALSE);
    struct Reset
    {
        ~Reset() { CVantrelPreferences::SetString(CVantrelKBDocDlg::kMailProgramKey, "", FALSE); }
    } reset;
    mailNew("Legend is cut");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(recorded); }, 60000)) << Logged().right(1500).toStdString();
    QFile mail(CVantrelKBDocDlg::MailFilePath().Q());
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(mail.readAll()).split("\r\n");
    ASSERT_EQ(lines.size(), 6) << lines.join(" | ").toStdString();
    EXPECT_EQ(lines[0], "Ann Smith <ann@example.com>");
    EXPECT_EQ(lines[2], "Vantrel request document 'Legend is cut' created");
    for (const char* part : {"<B>Request Database:</B>", "Doc ID:", "Build:", "C0421", "Details:"})
        EXPECT_TRUE(lines[3].contains(part)) << part << " in " << lines[3].toStdString();
    const CString id = *HostIds("DESC = 'Legend is cut'").begin();
    EXPECT_TRUE(lines[4].endsWith(id.Q() + ".html")) << lines[4].toStdString();
    EXPECT_TRUE(QFile::exists(lines[4]));
}
