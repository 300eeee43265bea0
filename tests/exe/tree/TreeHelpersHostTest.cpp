// The tree's helpers on the selected folder of a component window on a demo host:
// ending a monitor on each system that runs it, the end of the SQL queue refreshing the
// tree's selection once, and the window's copy with its tree text.
#include "TreeHostSuite.h"

#include "ActiveExplorerLink.h"
#include "CodeLookups.h"
#include "VantrelPaths.h"
#include "VantrelWindowCapture.h"
#include "Workstation.h"
#include <QtCore/QFileInfo>
#include "ConnectionInfo.h"
#include "ConnectionListHost.h"
#include "FTPTransfer.h"
#include "FolderLib.h"
#include "ClipboardFormats.h"
#include "FolderMonitor.h"
#include "PumpUntil.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "TreeCommandIds.h"
#include "VantrelPreferences.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{
class TreeHelpersHostTest : public TreeHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void TearDown() override
    {
        RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/DURIREZAZ", m_window.get());
        CRemoteDBCommand::Clear();
        TreeHostSuite::TearDown();
    }

    // One of the demo host's monitors under "Libraries", selected and opened as a click would.
    CFolderMonitor* AddMonitor(const char* name, const char* collector, const char* library)
    {
        MonitorRecord record;
        record.m_strMonitor = name;
        record.m_strCollector = collector;
        record.m_strMonitorLibrary = library;
        record.m_strStatusCode = "A";
        EXPECT_TRUE(m_frame->SelectFirstTreeItem());
        EXPECT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
        CFolder* parent = m_tree->GetFolderFromItem(Libraries());
        auto* monitor = new CFolderMonitor(parent, record);
        parent->AddChild(monitor, -1);
        m_tree->OnUpdate(nullptr, 0, monitor);
        EXPECT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
        EXPECT_EQ(m_tree->GetSelectedFolder(), monitor);
        return monitor;
    }
    CString MonitorStatus(const char* name)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT STATUS FROM QUSRSYS/QAZKMMON WHERE MONITOR = ?",
                                                {name}, 10, m_tree, rows));
        return rows.rows.empty() ? CString() : rows.Value(0, "STATUS");
    }
    bool QueueDrained()
    {
        if (CRemoteDBCommand::m_bRunning)
            return false;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        {
            const CString status = CRemoteDBCommand::GetCommandInfoAt(i).m_strStatus;
            if (status == "Waiting" || status == "Running")
                return false;
        }
        return true;
    }
    void Command(UINT id) { m_tree->SendMessage(WM_COMMAND, id, 0); }
};

} // namespace

TEST_F(TreeHelpersHostTest, EndingAMonitorQueuesOneStatementPerSystemOfTheSystemsFileElseOneForTheTreesSystem)
{
    AddMonitor("WAITMON", "VK", "VKDATA1");
    Command(ID_TREE_END_MONITOR_IMMEDIATE);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1) << "no systems file: the tree's system alone";
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand,
              "CALL QZKMGUI/QZKMVKENDM ('WAITMON', '*IMMED', '*NO') ");
    ASSERT_TRUE(PumpUntil([&] { return QueueDrained(); }, 30000));
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strStatus.Find("Monitor ended successfully"), 0);
    EXPECT_EQ(MonitorStatus("WAITMON"), "C") << "the host learned of it";
    EXPECT_NE(Run("QSYS/ENDJOB JOB(000102/QSECOFR/QZKMVKMON) OPTION(*IMMED)"), 0) << "the monitor's job has ended";
    CRemoteDBCommand::Clear();

    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE QUSRSYS/DURIREZAZ (SYSTEM VARCHAR(255), MONITOR "
                                                   "VARCHAR(10))",
                                          m_tree, false));
    for (const char* system : {"SIMC", "SIMB", kSystem})
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, CString("INSERT INTO QUSRSYS/DURIREZAZ VALUES('") + system + "', 'GVMON')", m_tree, false));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "INSERT INTO QUSRSYS/DURIREZAZ VALUES('SIMD', 'OTHER')", m_tree,
                                          false));
    AddMonitor("GVMON", "GV", "PEXDATA");
    Command(ID_TREE_END_MONITOR_IMMEDIATE);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 3);
    std::vector<CString> systems;
    for (int i = 0; i < 3; ++i)
    {
        CommandInfo record = CRemoteDBCommand::GetCommandInfoAt(i);
        systems.push_back(record.m_strSystem.MakeUpper());
        EXPECT_EQ(record.m_strCommand, "CALL QZKMGUI/QZKMGVENDM ('GVMON', '*IMMED', '*NO') ");
    }
    // The host orders in EBCDIC: lower case before upper case.
    EXPECT_EQ(systems, (std::vector<CString>{"SIMHOST", "SIMB", "SIMC"})) << "in the file's order";
    ASSERT_TRUE(PumpUntil([&] { return QueueDrained(); }, 60000));
}

TEST_F(TreeHelpersHostTest, EndingTheCSMonitorRunsTheNamedCommandAndTheQueuesEndRefreshesTheSelectedFolderOnce)
{
    CFolderMonitor* monitor = AddMonitor("CSMON", "CS", "QPFRDATA");
    const auto shown = [&] { return std::count(m_list->m_shown.begin(), m_list->m_shown.end(), monitor); };
    const auto shownBefore = shown();
    SetActiveExplorer(nullptr);
    ASSERT_EQ(Control("counter reset"), "ok");
    Command(ID_TREE_END_MONITOR_IMMEDIATE);
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree)) << "the tree is the active explorer";
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand,
              CRemoteDBCommand::BuildQcmdexcStatement("ROVADEZ/ENDCSMON MONITOR(CSMON)"));
    ASSERT_TRUE(PumpUntil([&] { return QueueDrained(); }, 30000));
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strStatus.Find("Ended successfully"), 0);
    // The queue's end reaches the main window, which refreshes the tree's selection once.
    ASSERT_TRUE(PumpUntil([&] { return shown() > shownBefore; }, 30000));
    ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
    EXPECT_EQ(shown(), shownBefore + 1);
    EXPECT_EQ(MonitorStatus("CSMON"), "C");
    // Ending it again is refused by the host and says so.
    CRemoteDBCommand::Clear();
    Command(ID_TREE_END_MONITOR);
    ASSERT_TRUE(PumpUntil([&] { return QueueDrained(); }, 30000));
    EXPECT_LT(CRemoteDBCommand::GetCommandInfoAt(0).m_strStatus.Find("Ended successfully"), 0);

    m_frame->DestroyWindow();
    m_frame = nullptr;
    EXPECT_EQ(GetActiveExplorer(), nullptr) << "closing the window leaves no active explorer";
}

// A transfer the queue runs while the tree is the active explorer is owned by the tree's
// window; once that window is closed, a transfer's owner is none.
TEST_F(TreeHelpersHostTest, ATransferTheQueueRunsWhileTheTreeIsActiveIsOwnedByTheTreesWindow)
{
    AddMonitor("CSMON", "CS", "QPFRDATA");
    SetActiveExplorer(nullptr);
    Command(ID_TREE_END_MONITOR);
    ASSERT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree));
    ASSERT_TRUE(PumpUntil([&] { return QueueDrained(); }, 30000));
    // The system's transfer session, not signed on: its gets fail, after the owner is set.
    const ConnectionInfoPtr record = m_window->GetConnectionInfo(kSystem);
    ASSERT_TRUE(record);
    record->m_pTransferSession = std::make_unique<CFTPTransfer>(kSystem, FALSE);
    const CFTPTransfer& transfer = *record->m_pTransferSession;
    const QTemporaryDir local;
    CRemoteCommandQueue::Install().Clear();
    const auto runGet = [&](int index)
    {
        TransferParms parms;
        parms.m_strRemotePath = "/QKVD/owner.txt";
        parms.m_strLocalPath = CString(local.filePath(QString("owner%1.txt").arg(index)));
        CRemoteCommand::AddCommand(kSystem, "get " + parms.m_strRemotePath + " " + parms.m_strLocalPath, "",
                                   COMMAND_KIND_TRANSFER, &parms);
        CRemoteCommand::StartThread(FALSE);
        return PumpUntil(
            [&] {
                return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(index).m_strCompleted.IsEmpty();
            },
            30000);
    };
    ASSERT_TRUE(runGet(0));
    EXPECT_EQ(transfer.GetOwnerWindow(), static_cast<CWnd*>(m_tree));

    m_frame->DestroyWindow();
    m_frame = nullptr;
    ASSERT_TRUE(runGet(1));
    EXPECT_EQ(transfer.GetOwnerWindow(), nullptr) << "a closed tree owns nothing";
    CRemoteCommandQueue::Install().Clear();
}

TEST_F(TreeHelpersHostTest, CopyWindowPutsTheCaptionAndIndentedTreeTextAndHtmlOnTheClipboardWithThousandsRestored)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    CVantrelPreferences::SetInt("Thousands", 1, FALSE);
    Command(ID_TREE_COPY_WINDOW);
    EXPECT_EQ(CVantrelPreferences::GetInt("Thousands", 0), 1);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QString plain = data->text();
    CString caption;
    m_frame->GetWindowText(caption);
    EXPECT_TRUE(plain.startsWith(caption.GetString() + QString("\r\n"))) << plain.toStdString();
    // Each visible item on a line, indented by a blank per ten pixels of its left edge.
    const HTREEITEM libraries = Libraries();
    CRect rect;
    ASSERT_TRUE(Tree().GetItemRect(Tree().GetChildItem(libraries), rect, TRUE));
    const QString line = QString(rect.left / 10, ' ') + Tree().GetItemText(Tree().GetChildItem(libraries)).GetString();
    EXPECT_TRUE(plain.contains("\r\n" + line + "\r\n")) << plain.toStdString();
    const QString html = data->html();
    EXPECT_TRUE(html.contains("<h2>" + QString(caption.GetString()) + "</h2>")) << html.toStdString();
    EXPECT_TRUE(html.contains(QString("&nbsp;").repeated(rect.left / 10) +
                              Tree().GetItemText(Tree().GetChildItem(libraries)).GetString()))
        << html.toStdString();
}

TEST_F(TreeHelpersHostTest, TheTipShowsATextThatDoesNotFitCutToItsLimitAndAnOldLibrarysAge)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM libraries = Libraries();
    const HTREEITEM first = Tree().GetChildItem(libraries);
    const HTREEITEM second = Tree().GetNextSiblingItem(first);
    ASSERT_TRUE(first && second);
    auto* firstLibrary = dynamic_cast<CFolderLib*>(m_tree->GetFolderFromItem(first));
    auto* library = dynamic_cast<CFolderLib*>(m_tree->GetFolderFromItem(second));
    ASSERT_TRUE(firstLibrary && library);
    // The demo's libraries may be old; these two start as recent ones.
    firstLibrary->m_bOld = false;
    library->m_bOld = false;
    const CString fits = Tree().GetItemText(second);
    const CString long3000(QString(3000, QChar('w')));
    Tree().SetItemText(first, long3000.GetString());
    CVantrelPreferences::SetString("TipInitialDelay", "50", TRUE);
    CVantrelPreferences::SetString("TipReshowDelay", "50", TRUE);
    QPoint away(2, 2);
    // Rests the mouse on the item and waits for the tip's wait to run out.
    const auto restOn = [&](HTREEITEM item) -> CString
    {
        CRect label;
        EXPECT_TRUE(Tree().GetItemRect(item, label, TRUE));
        away = away == QPoint(2, 2) ? QPoint(3, 3) : QPoint(2, 2);
        QTest::mouseMove(Widget()->viewport(), away);
        QTest::mouseMove(Widget()->viewport(), Viewport(CPoint(label.left + 5, label.CenterPoint().y)));
        PumpUntil([&] { return !m_tree->GetShownTipText().IsEmpty(); }, 1500);
        return m_tree->GetShownTipText();
    };
    struct Case
    {
        const char* maxChars;
        int shownLength;
        bool truncated;
    } const limits[] = {{"2500", 2500, true}, {"0", 1000, true}, {"9000", 3000, false}};
    for (const Case& c : limits)
    {
        CVantrelPreferences::SetString("TipMaxChars", c.maxChars, TRUE);
        m_tree->LoadTipPreferences();
        const CString tip = restOn(first);
        EXPECT_EQ(tip.GetLength(), c.shownLength) << c.maxChars;
        EXPECT_EQ(tip.Right(10) == "<truncated", c.truncated) << c.maxChars;
        EXPECT_EQ(tip.Left(20), long3000.Left(20));
    }
    EXPECT_TRUE(restOn(second).IsEmpty()) << "a text that fits shows no tip";

    library->m_bOld = true;
    struct Age
    {
        const char* months;
        const char* text;
    } const ages[] = {{"30", "Data is 2 years, 6 months old"},
                      {"24", "Data is 2 years old"},
                      {"12", "Data is at least 1 year old"}};
    for (const Age& age : ages)
    {
        library->SetValueByName("AGE", age.months);
        EXPECT_EQ(restOn(second), age.text) << "the age shows although " << fits.GetString() << " fits";
    }
    // Leaving the tree hides the tip.
    QTest::mouseMove(m_frame->GetRightPane()->GetWidget(), QPoint(5, 5));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Widget()->viewport(), &leave);
    QCoreApplication::sendEvent(Widget(), &leave);
    EXPECT_TRUE(PumpUntil([&] { return m_tree->GetShownTipText().IsEmpty(); }));
}

TEST_F(TreeHelpersHostTest, NavigatingByFolderPathsSelectsTheLibrarySkippingMissingLevelsAndSendsTheCommand)
{
    auto* recording = dynamic_cast<RecordingTree*>(m_tree);
    ASSERT_NE(recording, nullptr);
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM target = Child(Libraries(), "Qpfrdata");
    ASSERT_NE(target, nullptr);
    CFolder* library = m_tree->GetFolderFromItem(target);
    const CString types = library->GetFolderTypePath();
    const CString ids = library->GetViewPath();
    const CString name = library->GetValue(0);
    const CString top = types.Left(types.Find('-'));
    const CString rest = types.Mid(types.Find('-') + 1);
    CString nonNumeric;
    for (const QString& part : ids.Q().split('-'))
        nonNumeric += CString(nonNumeric.IsEmpty() ? "" : "-") + (part == "0" ? CString("none") : CString(part));
    ASSERT_NE(nonNumeric.Find("none"), -1) << ids.GetString();

    struct Case
    {
        CString types;
        CString ids;
        bool reaches;
    } const cases[] = {
        {types, ids, true},
        // A level no child has leaves the walk where it was; the next level looks there.
        {top + "-9999-" + rest, ids.Left(ids.Find('-')) + "-0-" + ids.Mid(ids.Find('-') + 1), true},
        {types, CString(), true}, // missing ids read as 0
        {types, ids + "-7-7", true}, // a longer id path: the type path's levels only
        {types, nonNumeric, true},   // parts that are no numbers read as 0
        {top + "-9999", ids, false},
    };
    for (const Case& c : cases)
    {
        m_tree->SelectRootItem(FALSE);
        m_tree->NavigateToFolder(c.types, c.ids, name, 0);
        CFolder* selected = m_tree->GetSelectedFolder();
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->GetValue(0) == name, c.reaches) << c.types.GetString() << " " << c.ids.GetString();
    }
    // At the folder already, the command goes to the tree without another walk.
    m_tree->NavigateToFolder(types, ids, name, ID_TREE_FOLDER_DELETE);
    ASSERT_EQ(recording->m_deleted.size(), 1u);
    EXPECT_EQ(m_tree->GetFolderFromItem(recording->m_deleted[0])->GetValue(0), name);
}

namespace
{
// A row of the root's list that has no tree item of its own.
class ListOnlyFolder : public CFolder
{
public:
    ListOnlyFolder(CFolder* parent, const CString& name) : CFolder(parent, parent->GetSystem())
    {
        SetValue(0, name);
        SetFolderType(4242);
    }
    BOOL BuildList() override { return TRUE; }
};
} // namespace

// A path ending in a folder the list alone shows selects that folder's row there; with a
// command the list, not the tree, receives it.
TEST_F(TreeHelpersHostTest, APathEndingInAListOnlyFolderSelectsItsRowAndSendsTheListTheCommand)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
    CFolder* root = m_tree->GetRootFolder();
    root->AddChild(new ListOnlyFolder(root, "OTHERROW"), -1);
    auto* target = new ListOnlyFolder(root, "REPORTROW");
    root->AddChild(target, -1);
    // The root's children as the list shows them.
    m_list->m_folders = *root->m_pChildren;
    CListCtrl& rows = m_list->GetListCtrl();
    if (rows.GetHeaderCtrl()->GetItemCount() == 0)
        rows.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
    rows.DeleteAllItems();
    for (size_t i = 0; i < m_list->m_folders.size(); ++i)
        rows.InsertItem(static_cast<int>(i), m_list->m_folders[i]->GetValue(0).GetString());
    const int row = static_cast<int>(m_list->m_folders.size()) - 1;
    const CString types = target->GetFolderTypePath();
    const CString ids = target->GetViewPath();
    auto* recording = dynamic_cast<RecordingTree*>(m_tree);
    ASSERT_NE(recording, nullptr);

    rows.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    m_tree->NavigateToFolder(types, ids, "REPORTROW", 0);
    EXPECT_EQ(rows.GetSelectedCount(), 1u);
    EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), row);
    EXPECT_TRUE(m_list->m_commands.empty()) << "no command, nothing sent";

    m_tree->NavigateToFolder(types, ids, "REPORTROW", ID_TREE_FOLDER_DELETE);
    EXPECT_EQ(m_list->m_commands, std::vector<UINT>{ID_TREE_FOLDER_DELETE});
    EXPECT_TRUE(recording->m_deleted.empty()) << "the tree's own delete did not run";
    EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), row);
    m_list->m_folders.clear();
}

TEST_F(TreeHelpersHostTest, RefreshLibrariesQuickPathsAndTheWalkToTheFirstLibrary)
{
    auto* recording = dynamic_cast<RecordingTree*>(m_tree);
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const int librariesType = m_tree->GetFolderFromItem(Libraries())->GetFolderType();
    Widget()->setFocus();
    ASSERT_TRUE(PumpUntil([&] { return Widget()->hasFocus(); }));

    // The walk: the libraries folder and its first library opened, no command.
    m_tree->SelectRootItem(FALSE);
    m_tree->RefreshLibraries(librariesType, 0, "CSHIST", "*ALL", 0, 0);
    ASSERT_NE(m_tree->GetSelectedFolder(), nullptr);
    EXPECT_NE(dynamic_cast<CFolderLib*>(m_tree->GetSelectedFolder()), nullptr);
    EXPECT_TRUE(recording->m_deleted.empty());

    // The frame already shows the library and collection: the selection decides.
    m_frame->m_strLibrary = "CSHIST";
    m_frame->m_strCollection = "Q001000000";
    struct Case
    {
        const char* what;
        HTREEITEM select;
        const char* message;
        size_t deletes;
    } const cases[] = {
        {"a library selected", Tree().GetChildItem(Libraries()), "A collection must be selected in order to open a "
                                                                  "graph bookmark",
         0},
        {"nothing selected", nullptr, "Nothing selected", 0},
    };
    for (const Case& c : cases)
    {
        Tree().SelectItem(c.select);
        m_window->SetErrorText(CString());
        m_tree->RefreshLibraries(librariesType, 0, "CSHIST", "Q001000000", ID_TREE_FOLDER_DELETE, 0);
        EXPECT_EQ(m_window->GetErrorText(), c.message) << c.what;
        EXPECT_EQ(recording->m_deleted.size(), c.deletes) << c.what;
    }

    // A component without libraries changes nothing and says so in the log.
    const int type = m_tree->m_iComponentType;
    m_tree->m_iComponentType = 19;
    m_tree->RefreshLibraries(librariesType, 0, "CSHIST", "", ID_TREE_FOLDER_DELETE, 0);
    m_tree->m_iComponentType = type;
    EXPECT_TRUE(Logged().contains("Cannot refresh libraries folder - No Libraries folder"));
    EXPECT_TRUE(recording->m_deleted.empty());
}

TEST_F(TreeHelpersHostTest, PaneCommandsMakeTheSelectedFoldersSystemCurrentAndOpenTheMainWindowsPane)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    // The pane requests as the main window's pane host receives them.
    struct RecordingHost : IConnectionListHost
    {
        BOOL OpenSystemPane(const SystemPaneRequest& request) override
        {
            requests.push_back(request);
            return TRUE;
        }
        std::vector<SystemPaneRequest> requests;
    } host;
    IConnectionListHost& previous = GetConnectionListHost();
    SetConnectionListHost(&host);
    m_window->SetCurrentSystem("OTHER", nullptr, 0);
    Command(37071); // the job-wait library's object locks
    Command(37129); // tables
    SetConnectionListHost(&previous);
    EXPECT_EQ(m_window->GetCurrentSystem().CompareNoCase(kSystem), 0);
    ASSERT_EQ(host.requests.size(), 2u);
    EXPECT_EQ(host.requests[0].m_kind, SystemPaneKind::ObjectLocks);
    EXPECT_EQ(host.requests[0].m_strLibrary, "QSYS");
    EXPECT_EQ(host.requests[0].m_strObject, "ROVADEZ");
    EXPECT_EQ(host.requests[0].m_strType, "*LIB");
    EXPECT_EQ(host.requests[0].m_strSystem.CompareNoCase(kSystem), 0);
    EXPECT_EQ(host.requests[1].m_kind, SystemPaneKind::Tables);

    m_window->SetErrorText(CString());
    Command(CVantrelTreeView::kEditReportFolderCommand);
    EXPECT_EQ(m_window->GetErrorText(), "This function not yet implemented.");
}

TEST_F(TreeHelpersHostTest, TheFramesHtmlReportHoldsTheComponentWindowsCaptureWithItsZoom)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    m_tree->SetFocus();
    m_frame->SetActiveView(m_tree);
    CString message;
    CString html;
    ASSERT_TRUE(m_frame->GenerateReport(FALSE, FALSE, message, "TreeRep", html));
    EXPECT_GE(html.Find("<img src=\"TreeRepCompView.jpg\">"), 0) << html.GetString();
    const int zoomAt = html.Find("style=\"zoom:");
    ASSERT_GE(zoomAt, 0);
    const int zoom = std::atoi(html.Mid(zoomAt + 12).GetString());
    EXPECT_GE(zoom, 34) << "65000 over at most 1920";
    const CString image = CVantrelWindowCapture::JpegPathOf(CVantrelPaths::JoinPath(GetAppDataDir(), "TreeRepCompView.bmp"));
    EXPECT_TRUE(QFileInfo::exists(image.Q())) << image.GetString();
}

TEST_F(TreeHelpersHostTest, CopyScreenReconnectAndNewDataViewerAnswerFromTheWindowAndTheListsConnection)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    QGuiApplication::clipboard()->clear();
    Command(ID_TREE_COPY_SCREEN);
    const QImage image = QGuiApplication::clipboard()->image();
    CRect frame;
    m_frame->GetWindowRect(frame);
    ASSERT_FALSE(image.isNull()) << "the component window's picture";
    EXPECT_EQ(image.width(), frame.Width());
    EXPECT_EQ(image.height(), frame.Height());

    // The recording list has run no statement: no data manager to reconnect.
    m_window->SetErrorText(CString());
    Command(ID_TREE_RECONNECT);
    EXPECT_EQ(m_window->GetErrorText(), "No connection");
    // This main window keeps no Data Viewers.
    m_window->SetErrorText(CString());
    Command(ID_TREE_NEW_DATA_VIEWER);
    EXPECT_EQ(m_window->GetErrorText(), "Unable to open a Data Viewer");
}
