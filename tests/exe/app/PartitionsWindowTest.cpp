// The partition helper in the real main window, signed on to the demo host, against the
// simulated partitions: the script install asked in the message bar and answered by a
// click there, its upload by FTP and its queued commands run by the queue's worker; the
// SSH view's console session and the queued commands of a Pellor server; every queued
// entry in the Remote Command Status view.
#include "AppHostSuite.h"

#include "FileDialogAnswer.h"
#include "OpenedDocuments.h"
#include "PartitionPeerFixture.h"
#include "PartitionTexts.h"
#include "RemoteCommandStatus.h"

#include "CListCtrl.h"
#include "ComponentsDlgIds.h"
#include "ConnectionRowSupport.h"
#include "ConnectionsIds.h"
#include "CopyRenameIds.h"
#include "DeleteObjectDlg.h"
#include "FTPUploadDlg.h"
#include "FTPUploadIds.h"
#include "FolderPellor.h"
#include "FolderZebrun.h"
#include "FoldersResourceIds.h"
#include "FrestelConnectionIds.h"
#include "FrestelWindowDriver.h"
#include "ListRowMouse.h"
#include "VantrelChangeDirDlg.h"
#include "VantrelComponentsDlg.h"
#include "VantrelCopyFileDlg.h"
#include "VantrelCreateDirDlg.h"
#include "VantrelImportFrestelDataDlg.h"
#include "ViewerDialogSteps.h"

#include "AppLog.h"
#include "CButton.h"
#include "CodeLookups.h"
#include "CoreMessages.h"
#include "DataManagerLink.h"
#include "ExplorerViews.h"
#include "FTPFileViewIds.h"
#include "FTPReportPropSheet.h"
#include "FTPTransfer.h"
#include "FTPTransferEngine.h"
#include "FolderDQDir.h"
#include "FolderDQFTPRoot.h"
#include "FolderDQFile.h"
#include "FolderDQImport.h"
#include "FolderDQRoot.h"
#include "FoldersResourceIds.h"
#include "FolderFQOther.h"
#include "FolderZebrunFile.h"
#include "FrestelWizAdvanced.h"
#include "FrestelWizBasicOptions.h"
#include "FrestelWizConnection.h"
#include "FrestelWizData.h"
#include "FrestelWizFinish.h"
#include "FrestelWizIds.h"
#include "FrestelWizNMONOptions.h"
#include "FrestelWizSheet.h"
#include "FrestelWizWelcome.h"
#include "FtpServerFixture.h"
#include "Globals.h"
#include "HelperProcesses.h"
#include "HostedWizardSteps.h"
#include "InlineAnswer.h"
#include "ListCtrlView.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "ModalDialogRun.h"
#include "PartitionDataIds.h"
#include "PartitionImportIds.h"
#include "PartitionDialogIds.h"
#include "PartitionHelper.h"
#include "PartitionMenuIds.h"
#include "PartitionImportIds.h"
#include "Partitions.h"
#include "PopupChooser.h"
#include "Quoting.h"
#include "PumpUntil.h"
#include "RemoteCommandQueue.h"
#include "RemoteTextRules.h"
#include "RightClick.h"
#include "RowMenuDialog.h"
#include "SSHExplorerViews.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "TransferMethods.h"
#include "TreeViews.h"
#include "VantrelCommandStatusView.h"
#include "VantrelComponentDoc.h"
#include "VantrelCreateDirDlg.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelFindPellorDataDlg.h"
#include "VantrelMsgBar.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelRCStatusListView.h"
#include "VantrelImportFrestelDataDlg.h"
#include "VantrelRPCMgr.h"
#include "ViewerDialogSteps.h"
#include "VantrelRenameFileDlg.h"
#include "VantrelSetAnalysisDBDlg.h"
#include "VantrelSplitterChildWnd.h"
#include "MessageBarAnswers.h"
#include "VantrelWizSheetView.h"
#include "ViewerDialogSteps.h"
#include "Workstation.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace
{
CString NotInstalledQuestion(const char* system)
{
    return CString("The Vantrel server build (scripts) are not installed yet on system ") + system +
           " (in directory /tmp/vantrel/).  Would you like to install it now?";
}

class PartitionsWindowTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        // The analysis database of the partitions' windows: its server routines are in place.
        options.allServerLibraries = true;
        // Its FTP server takes the partitions' files analysed on it.
        options.ftpServer = true;
        StartHost(options);
        s_peer = std::make_unique<PartitionPeerFixture>();
        // The host's SSH side: its files are the host's IFS.
        s_peer->AddHostRole(kSystem, s_host->IfsDirectory());
        QString error;
        if (!s_peer->Start(&error))
        {
            s_skipReason = error.toStdString();
            s_peer.reset();
            return;
        }
        // The partition's FTP login directory is its user's home.
        s_ftp = std::make_unique<FtpServerFixture>(
            FtpServerFixture::Options{s_peer->LocalPath("LP01", PartitionPeerFixture::Home()), false});
        if (!s_ftp->Start(&error))
        {
            s_skipReason = error.toStdString();
            s_ftp.reset();
        }
    }
    static void TearDownTestSuite()
    {
        s_ftp.reset();
        s_peer.reset();
        AppHostSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        if (!s_peer || !s_ftp)
            GTEST_SKIP() << "no partition peer: " << s_skipReason;
        InstallPartitions();
        // As the program's start installs it: a window's opening brings the analysis host's
        // routines up to date.
        CServerRoutineMgr::Install();
        CRemoteCommandQueue::Install().Clear();
        for (const QString& system : s_peer->Systems())
        {
            s_peer->WriteConnectionKeys(system);
            // The FTP session finds a system's address in the client-access settings.
            const std::string path =
                FerrolinkSystemKey(kFerrolinkDefaultEnvironment, system.toStdString()) + "\\Communication";
            WriteRegText(path.c_str(), "IP Address", "127.0.0.1");
        }
        m_window->m_bAskInMessageBar = true;
        // The explorer windows open on the analysis database already chosen, without asking.
        CVantrelPreferences::SetInt("DontShowSetAnalysisDBWindow", 1, FALSE);
        m_window->m_transferTest = [this](const CString& system) -> ConnectionInfoPtr
        {
            const ConnectionInfoPtr record = m_window->GetConnectionInfo(system);
            if (!record->m_pTransferSession)
                record->m_pTransferSession = std::make_unique<CFTPTransfer>(system, TRUE);
            CFTPTransfer& session = *record->m_pTransferSession;
            if (!session.IsCreatedYet(TRANSFER_WININET) &&
                !session.Connect(TRANSFER_WININET, s_ftp->Port(), FtpServerFixture::User(), CString(s_ftp->Password())))
                return nullptr;
            return record;
        };
        // What the sign-on posted to the bar lands first: a later text would replace a question.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (m_window)
        {
            if (HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle())
                WaitForSingleObject(thread, 60000);
            m_window->m_transferTest = nullptr;
        }
        CPartitionHelper::EndAllSSHSessions();
        // The consoles kept signed on end as they do at the program's exit: left running, they
        // would outlive the test and hold its output open.
        EndAllHelperProcesses();
        CRemoteCommandQueue::Install().Clear();
        SetZebrunHelperFactory(nullptr);
        SetStoredProcedureMgrFactory(nullptr);
        AppHostSuite::TearDown();
    }
    CVantrelRCStatusListView* StatusView() const { return RemoteCommandStatusView(*m_window); }
    // Waits for the queue's worker, then for the status view to show every record.
    bool QueueDoneAndShown() const
    {
        return PumpUntil(
            [this]
            {
                CVantrelRCStatusListView* view = StatusView();
                return !CRemoteCommand::m_bRunning && view &&
                       view->GetListCtrl().GetItemCount() == CRemoteCommand::GetCommandCount();
            },
            120000);
    }
    // The trimmed cell of the column in the statement's first row, as the host answers it.
    CString HostValue(const CString& sql, const char* column)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 100, m_window.get(), rows)) << sql.GetString();
        return CString(rows.Value(0, column)).Trim();
    }
    CString StatusCell(int row, int column) const
    {
        return StatusView()->GetListCtrl().GetItemText(row, column);
    }
    // VIOS1's explorer window through OpenSSHConnectionView, its script install declined in
    // the message bar; the view's SSH test signs on by key (the password it asks is not used).
    bool OpenPellorView()
    {
        m_window->StoreSignon("VIOS1", CString(SshServerFixture::User()), "unused");
        RegisterSplitterChildWindowClass();
        InstallTreeViews();
        InstallExplorerViews();
        InstallPartitions();
        CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
        MessageBarAnswers answers(m_window->GetMsgBar(), {{NotInstalledQuestion("VIOS1"), "No"}});
        return m_window->OpenSSHConnectionView("VIOS1", "Pellor") != FALSE;
    }
    // The entries from the first on, without the notes of the partitions' SSH runs.
    static std::vector<CommandInfo> QueuedSince(int first)
    {
        std::vector<CommandInfo> records;
        for (int i = first; i < CRemoteCommand::GetCommandCount(); ++i)
            if (const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i); info.m_iKind != COMMAND_KIND_NOTE)
                records.push_back(info);
        return records;
    }
    // LP01's SSH explorer window as the program opens it, its server scripts in place, its
    // views taken, the window large enough to show its rows and its root open.
    void OpenSshExplorer(CVantrelSplitterChildWnd*& frame, CVantrelDQTreeView*& tree, CVantrelDQListView*& list)
    {
        RegisterSplitterChildWindowClass();
        InstallTreeViews();
        InstallExplorerViews();
        InstallPartitions();
        CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
        ASSERT_TRUE(s_peer->InstallServerScripts("LP01"));
        m_window->StoreSignon("LP01", CString(SshServerFixture::User()), "unused");
        frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->CreateComponentView(
            m_window.get(), "LP01", 12, 0, CString(SshServerFixture::User()), nullptr, "", "", "", "Halvos"));
        ASSERT_NE(frame, nullptr) << m_window->GetMsgBar().GetMessageText().ToStdString();
        OpenExplorerRoot(*frame, 12, "LP01", tree, list);
    }
    static std::vector<CommandInfo> Queued()
    {
        std::vector<CommandInfo> records;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            records.push_back(CRemoteCommand::GetCommandInfoAt(i));
        return records;
    }

    // The explorer window's own pair of views for its component, each helper with the
    // component's kind and the window's system.
    static void TakeExplorerViews(CVantrelSplitterChildWnd& frame, int type, const char* system,
                                  CVantrelDQTreeView*& tree, CVantrelDQListView*& list)
    {
        tree = dynamic_cast<CVantrelDQTreeView*>(frame.GetLeftPane());
        list = dynamic_cast<CVantrelDQListView*>(frame.GetRightPane());
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(list, nullptr);
        const bool ssh = type == 12;
        EXPECT_EQ(dynamic_cast<CSSHTreeView*>(tree) != nullptr, ssh);
        EXPECT_EQ(dynamic_cast<CSSHListView*>(list) != nullptr, ssh);
        EXPECT_EQ(dynamic_cast<CPellorTreeView*>(tree) != nullptr, !ssh);
        EXPECT_EQ(dynamic_cast<CPellorListView*>(list) != nullptr, !ssh);
        EXPECT_EQ(tree->Helper().GetComponentType(), type);
        EXPECT_EQ(list->Helper().GetComponentType(), type);
        EXPECT_EQ(CString(tree->Helper().GetSystem()).MakeUpper(), CString(system));
        EXPECT_EQ(CString(list->Helper().GetSystem()).MakeUpper(), CString(system));
    }

    // The explorer window's views taken as above, the window sized and its root opened by clicks.
    static void OpenExplorerRoot(CVantrelSplitterChildWnd& frame, int type, const char* system,
                                 CVantrelDQTreeView*& tree, CVantrelDQListView*& list);
    // LP01's SSH explorer window launched from its connection-list row's Open and its
    // components dialog, as a user opens it.
    void LaunchLp01Window(CVantrelSplitterChildWnd*& frame);
    // LP01's SSH explorer opened from its connection-list row, then its home under General
    // functions; the rows of the names there, in the names' order.
    void OpenPartitionHome(CVantrelSplitterChildWnd*& frame, CVantrelDQListView*& list, const QStringList& names,
                           std::vector<int>& rows);

    static std::unique_ptr<PartitionPeerFixture> s_peer;
    static std::unique_ptr<FtpServerFixture> s_ftp;
    static std::string s_skipReason;
};
std::unique_ptr<PartitionPeerFixture> PartitionsWindowTest::s_peer;
std::unique_ptr<FtpServerFixture> PartitionsWindowTest::s_ftp;
std::string PartitionsWindowTest::s_skipReason;
} // namespace

TEST_F(PartitionsWindowTest, AYesClickedInTheMessageBarInstallsTheScriptsThroughTheQueue)
{
    MessageBarAnswers answers(m_window->GetMsgBar(), {{NotInstalledQuestion("LP01"), "Yes"}});
    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01");
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->InstallServerScripts("LP01"));
    EXPECT_EQ(answers.m_clicked, std::vector<CString>{NotInstalledQuestion("LP01")});
    EXPECT_TRUE(m_window->m_questions.empty()) << "asked in the message bar";
    // The directory is made at once.
    const QFileInfo directory(s_peer->LocalPath("LP01", "/tmp/vantrel"));
    EXPECT_TRUE(directory.isDir());
    EXPECT_EQ(directory.permissions() & QFile::ExeOther, QFile::ExeOther) << "chmod 777";

    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    const std::vector<CommandInfo> records = Queued();
    std::vector<CString> commands;
    for (const CommandInfo& record : records)
        if (record.m_iKind != COMMAND_KIND_NOTE)
            commands.push_back(record.m_strCommand);
    const CString tar = QCoreApplication::applicationDirPath() + "/ServerUpdates/Zebrun/vantrel.tar";
    EXPECT_EQ(commands, (std::vector<CString>{"put " + tar + " vantrel.tar", "cp ~/vantrel.tar '/tmp/vantrel/'",
                                              "chmod ug+rwx '/tmp/vantrel/vantrel.tar'", "rm ~/vantrel.tar",
                                              "cd '/tmp/vantrel/'; tar xvf vantrel.tar"}));
    for (int row = 0; row < static_cast<int>(records.size()); ++row)
        EXPECT_EQ(StatusCell(row, CVantrelCommandStatusView::kStatus), records[row].m_strStatus);
    EXPECT_EQ(records.front().m_strCommand, "> cat '/tmp/vantrel/qzkmvrm.txt'") << "the check's own note";
    for (const CommandInfo& record : records)
        EXPECT_TRUE(record.m_bSucceeded) << record.m_strCommand.ToStdString() << ": " << record.m_strStatus.ToStdString();
    EXPECT_EQ(records.back().m_strStatus.Find("Install successful"), 0) << records.back().m_strStatus.ToStdString();

    EXPECT_TRUE(s_peer->Exists("LP01", "/tmp/vantrel/qzkmvrm.txt"));
    EXPECT_TRUE(s_peer->Exists("LP01", "/tmp/vantrel/getovelkver.sh"));
    EXPECT_FALSE(s_peer->Exists("LP01", PartitionPeerFixture::Home() + "/vantrel.tar")) << "the upload is removed";
    EXPECT_EQ(helper->CheckServerBuild(), "31");
    EXPECT_EQ(helper->m_strServerBuildDate, "2026-12-01 00:00:00");

    // Current now: a second install asks nothing and queues nothing.
    const int before = CRemoteCommand::GetCommandCount();
    EXPECT_TRUE(helper->InstallServerScripts(""));
    EXPECT_EQ(answers.m_clicked.size(), 1u);
    ASSERT_TRUE(QueueDoneAndShown());
    int queuedAfter = 0;
    for (int i = before; i < CRemoteCommand::GetCommandCount(); ++i)
        queuedAfter += CRemoteCommand::GetCommandInfoAt(i).m_iKind != COMMAND_KIND_NOTE ? 1 : 0;
    EXPECT_EQ(queuedAfter, 0);
}

TEST_F(PartitionsWindowTest, ANoOnTheSecondSystemEndsTheInstallWithTheFirstOnesEntriesQueued)
{
    // LP02 and VIOS1 start without scripts; LP01 has none either in a fresh folder.
    for (const char* system : {"LP01", "LP02"})
        QDir(s_peer->LocalPath(system, "/tmp/vantrel")).removeRecursively();
    MessageBarAnswers answers(m_window->GetMsgBar(),
                              {{NotInstalledQuestion("LP01"), "Yes"}, {NotInstalledQuestion("LP02"), "No"}});
    // A list of systems has no connection type of its own: the caller gives the kind.
    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01,LP02,VIOS1", 4);
    EXPECT_FALSE(helper->InstallServerScripts(""));
    EXPECT_EQ(answers.m_clicked, (std::vector<CString>{NotInstalledQuestion("LP01"), NotInstalledQuestion("LP02")}));
    // The checks list their commands and start the worker: what LP01 queued runs.
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    int lp01 = 0;
    for (const CommandInfo& record : Queued())
    {
        // The queue writes a system's name capitalised.
        EXPECT_NE(record.m_strSystem.CompareNoCase("VIOS1"), 0) << "the third system is not looked at";
        if (record.m_strSystem.CompareNoCase("LP02") == 0)
        {
            EXPECT_EQ(record.m_iKind, COMMAND_KIND_NOTE) << "only its check: " << record.m_strCommand.ToStdString();
        }
        if (record.m_strSystem.CompareNoCase("LP01") == 0 && record.m_iKind != COMMAND_KIND_NOTE)
        {
            ++lp01;
            EXPECT_TRUE(record.m_bSucceeded) << record.m_strCommand.ToStdString();
        }
    }
    EXPECT_EQ(lp01, 5);
    EXPECT_TRUE(s_peer->Exists("LP01", "/tmp/vantrel/qzkmvrm.txt"));
    EXPECT_FALSE(s_peer->Exists("LP02", "/tmp/vantrel"));
}

TEST_F(PartitionsWindowTest, ThePellorViewsSessionStartsFirstAndItsQueuedCommandsRunWrapped)
{
    // The session its component window needs is started first; the window opens on the
    // console alone, with no host sign-on for the server.
    EXPECT_TRUE(OpenPellorView());
    ASSERT_TRUE(CPartitionHelper::IsSSHSessionRunning("VIOS1", 0)) << "session 0 starts before the view";
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView("VIOS1", 10));
    ASSERT_NE(frame, nullptr) << m_window->GetMsgBar().GetMessageText().ToStdString();
    EXPECT_NE(dynamic_cast<CPellorTreeView*>(frame->GetLeftPane()), nullptr);
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("VIOS1", 10) == nullptr; }));

    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "VIOS1");
    CString input;
    CString output;
    // Fire and forget: queued, then run by the worker in a session of its own.
    ASSERT_TRUE(helper->RunSSHCommands({"cat /PROBLEM.INFO", "cat /nope", "mkdir -p /tmp/fromqueue"}, input, output,
                                       false, false, false, 2, true, true));
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    // The window's script check noted its look first.
    const std::vector<CommandInfo> all = Queued();
    const auto first = std::find_if(all.begin(), all.end(),
                                    [](const CommandInfo& record) { return record.m_iKind != COMMAND_KIND_NOTE; });
    const int noted = static_cast<int>(first - all.begin());
    const std::vector<CommandInfo> records(first, all.end());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].m_strCommand, "print \"cat /PROBLEM.INFO\" | oem_setup_env");
    EXPECT_TRUE(records[0].m_bSucceeded) << records[0].m_strStatus.ToStdString();
    EXPECT_EQ(records[0].m_strStatus.Find("Completed successfully"), 0);
    EXPECT_FALSE(records[1].m_bSucceeded);
    EXPECT_NE(records[1].m_strStatus.Find("cat: /nope: No such file or directory"), -1)
        << records[1].m_strStatus.ToStdString();
    EXPECT_TRUE(records[2].m_bSucceeded);
    EXPECT_TRUE(s_peer->Exists("VIOS1", "/tmp/fromqueue"));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(StatusCell(noted + row, CVantrelCommandStatusView::kStatus), records[row].m_strStatus);
    EXPECT_TRUE(CPartitionHelper::IsSSHSessionRunning("VIOS1", 1)) << "the worker's own session";
    EXPECT_TRUE(CPartitionHelper::IsSSHSessionRunning("VIOS1", 0));

    // The forgotten system's sessions end with it.
    helper->CloseSSHConnection();
    EXPECT_FALSE(CPartitionHelper::IsSSHSessionRunning("VIOS1", 0));
    EXPECT_FALSE(CPartitionHelper::IsSSHSessionRunning("VIOS1", 1));
}

// The Pellor view's session 0, then the same three commands one-shot (mode 0), in a session
// opened with them (mode 1) and in the running session (mode 2): each run leaves the echoes
// and outputs in its file and one entry per command; a second script reads only its own.
TEST_F(PartitionsWindowTest, EachSessionModeLeavesItsCommandsOutputAndOneEntryPerCommand)
{
    ASSERT_TRUE(OpenPellorView());
    const QString sessionInput = GetAppDataDir().Q() + "/VIOS1_0_SSHKeepAlive.txt";
    const QStringList viewConsole = PartitionPeerFixture::ConsolePids(sessionInput);
    ASSERT_EQ(viewConsole.size(), 1) << "the view's session 0";
    if (CWnd* frame = m_window->FindComponentView("VIOS1", 10))
        frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("VIOS1", 10) == nullptr; }));

    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "VIOS1");
    const std::vector<CString> commands = {"echo one", "echo two", "cat /nope"};
    const CString echoed = "> print \"echo one\" | oem_setup_env\r\none\r\n"
                           "> print \"echo two\" | oem_setup_env\r\ntwo\r\n"
                           "> print \"cat /nope\" | oem_setup_env\r\ncat: /nope: No such file or directory\r\n";
    for (const int mode : {0, 1, 2})
    {
        SCOPED_TRACE(mode);
        const int before = CRemoteCommand::GetCommandCount();
        CString input;
        CString output;
        ASSERT_TRUE(helper->RunSSHCommands(commands, input, output, true, true, false, mode, true, true));
        EXPECT_TRUE(output.Q().endsWith(mode == 0 ? "/VIOS1_0_SSHKeepAliveRunSSHScript.out"
                                                  : "/VIOS1_0_SSHKeepAlive.out"))
            << output.ToStdString();
        EXPECT_EQ(ReadFileIntoString(output, false), echoed);
        ASSERT_EQ(CRemoteCommand::GetCommandCount() - before, 3);
        const std::vector<CString> results = {"one", "two", "cat: /nope: No such file or directory"};
        for (int i = 0; i < 3; ++i)
        {
            const CommandInfo record = CRemoteCommand::GetCommandInfoAt(before + i);
            EXPECT_EQ(record.m_iKind, COMMAND_KIND_NOTE);
            EXPECT_EQ(record.m_strCommand, "> " + helper->WrapForPellor(commands[i]));
            EXPECT_EQ(record.m_strErrorText, results[i]);
            if (i < 2)
            {
                EXPECT_EQ(record.m_strExpectedResult.Find("Complete ("), 0) << record.m_strExpectedResult.ToStdString();
                EXPECT_TRUE(record.m_strExpectedResult.Q().endsWith(" seconds)"));
            }
            else
                EXPECT_EQ(record.m_strExpectedResult, "FAILED");
        }
        EXPECT_TRUE(CPartitionHelper::IsSSHSessionRunning("VIOS1", 0));
        const QStringList consoles = PartitionPeerFixture::ConsolePids(sessionInput);
        EXPECT_EQ(consoles.size(), 1) << "one console per session";
        if (mode == 1)
        {
            EXPECT_NE(consoles, viewConsole) << "the session opened anew";
        }
        EXPECT_FALSE(QFile::exists(sessionInput));
    }
    CString input;
    CString output;
    ASSERT_TRUE(helper->RunSSHCommands({"echo three"}, input, output, true, true, false, 2, true, true));
    EXPECT_EQ(ReadFileIntoString(output, false), "> print \"echo three\" | oem_setup_env\r\nthree\r\n");

    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    const std::vector<CommandInfo> records = Queued();
    for (int row = 0; row < static_cast<int>(records.size()); ++row)
        EXPECT_EQ(StatusCell(row, CVantrelCommandStatusView::kStatus), records[row].m_strStatus);
    EXPECT_EQ(records.back().m_strStatus.Find("Complete ("), 0) << records.back().m_strStatus.ToStdString();

    helper->CloseSSHConnection();
    EXPECT_TRUE(PumpUntil([&] { return PartitionPeerFixture::ConsolePids(sessionInput).isEmpty(); }, 10000))
        << "no console is left";
}

// A queued command whose session cannot start: the worker's entry fails, the Remote Command
// Status view shows it, and the main window's message bar gives the console's reason with
// the log hint. (The 30-second silent port is PartitionPeerTest's: it would cost the suite
// half a minute.)
TEST_F(PartitionsWindowTest, AQueuedCommandWhoseSessionCannotStartFailsWithTheConsolesReason)
{
    const CString logHint = "\r\nSee " + GetTempDir() + "/SSHConsole.log";
    for (const PartitionPeerFixture::SessionFailure& c : s_peer->SessionFailures("LP01"))
    {
        SCOPED_TRACE(c.text);
        CPartitionHelper::EndAllSSHSessions();
        s_peer->WriteConnectionKeys("LP01");
        s_peer->AllowUserKey("LP01", true);
        c.arrange();
        CVantrelAppWnd::RemoveConnectionInfo("LP01");
        CRemoteCommandQueue::Install().Clear();
        const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01");
        CString input;
        CString output;
        ASSERT_TRUE(helper->RunSSHCommands({"mkdir -p /tmp/never"}, input, output, false, false, false, 2, false, true));
        ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
        const std::vector<CommandInfo> records = Queued();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_FALSE(records[0].m_bSucceeded) << records[0].m_strStatus.ToStdString();
        EXPECT_EQ(StatusCell(0, CVantrelCommandStatusView::kStatus), records[0].m_strStatus);
        const std::vector<CString> shown = m_window->GetMessageBarTexts();
        EXPECT_NE(std::find(shown.begin(), shown.end(), CString(c.text) + logHint), shown.end())
            << ::testing::PrintToString(shown);
        EXPECT_FALSE(s_peer->Exists("LP01", "/tmp/never"));
        EXPECT_FALSE(CPartitionHelper::IsSSHSessionRunning("LP01", 1));
    }
    s_peer->WriteConnectionKeys("LP01");
    s_peer->AllowUserKey("LP01", true);
}

TEST_F(PartitionsWindowTest, DownloadsAndFileChecksGoThroughThePartitionsFTP)
{
    ASSERT_TRUE(s_peer->WriteFile("LP01", PartitionPeerFixture::Home() + "/report.txt", "line 1\nline 2\n"));
    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01");
    EXPECT_TRUE(helper->FileExistsFTP("report.txt"));
    EXPECT_FALSE(helper->FileExistsFTP("nothing.txt"));

    OpenedDocuments opened;
    QTemporaryDir local;
    const CString folder = CString(local.path()) + "/";
    ASSERT_TRUE(helper->DownloadFile("report.txt", folder, "", 1, -1, 0, 0, 1, 0, 0, -1.0));
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    const std::vector<CommandInfo> records = Queued();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].m_strCommand, "get report.txt " + folder + "report.txt");
    EXPECT_EQ(records[1].m_strCommand, "open " + folder + "report.txt");
    for (const CommandInfo& record : records)
        EXPECT_TRUE(record.m_bSucceeded) << record.m_strCommand.ToStdString() << ": " << record.m_strStatus.ToStdString();
    QFile fetched(local.filePath("report.txt"));
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
    EXPECT_EQ(fetched.readAll().replace("\r\n", "\n"), "line 1\nline 2\n");
    EXPECT_EQ(opened.m_vecOpened, std::vector<CString>{folder + "report.txt"});

    // Over SSH the file is there but the check is plain FTP's only: false, the FTP server not asked.
    s_peer->WriteConnectionKeys("LP01", TRANSFER_SSH);
    m_window->m_transferTest = nullptr;
    const int connections = s_ftp->ConnectionCount();
    EXPECT_FALSE(CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01", -1, TRUE)->FileExistsFTP("report.txt"));
    const CFTPTransfer& session = *m_window->GetConnectionInfo("LP01")->m_pTransferSession;
    EXPECT_EQ(session.GetMethod(), TRANSFER_SSH);
    EXPECT_EQ(session.GetConnection(), nullptr) << "the plain FTP session goes with its method";
    EXPECT_EQ(s_ftp->ConnectionCount(), connections);
}

// A partition's text file in the viewer: read over the partition's FTP with its LF ends, and
// the edit, once agreed to, sent back by the queue with the same ends.
TEST_F(PartitionsWindowTest, APartitionsTextFileIsEditedInTheViewerAndKeepsItsLineEnds)
{
    ASSERT_TRUE(s_peer->WriteFile("LP01", PartitionPeerFixture::Home() + "/viewer.txt", "a\nb\n"));
    CFolderDQFile file(nullptr, CFolderDQCore::kFileType, "viewer.txt", nullptr);
    file.SetSystemName("LP01", CString());
    ASSERT_FALSE(file.IsHost());
    file.ShowQuickView();
    CFTPReportPropSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* viewer = dynamic_cast<CFTPReportPropSheet*>(open);
                    viewer && IsWindow(viewer->GetSafeHwnd()) && viewer->m_pageQuickView.m_bInitDone)
                    sheet = viewer;
            return sheet != nullptr;
        },
        30000));
    CFTPReportPageQuickView& page = sheet->m_pageQuickView;
    CString status;
    page.GetDlgItem(static_cast<int>(IDC_FTP_REPORT_STATUS))->GetWindowText(status);
    EXPECT_EQ(status, RemoteTextRules::kLoaded);
    EXPECT_EQ(page.m_strLoadedText, "a\nb\n");
    EXPECT_TRUE(sheet->GetBookmarkText().Find(",partition=1,") > 0) << sheet->GetBookmarkText().GetString();
    QWidget* edit = page.GetDlgItem(static_cast<int>(IDC_FTP_REPORT_TEXT))->GetWidget();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(edit, "c");
    const HWND handle = sheet->GetSafeHwnd();
    EXPECT_EQ(AnswerInlineQuestion(page, ID_MESSAGE_BAR_YES,
                                   [&] { QTest::mouseClick(page.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton); }),
              RemoteTextRules::kReplaceQuestion);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    const std::vector<CommandInfo> records = Queued();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].m_bSucceeded) << records[0].m_strStatus.ToStdString();
    EXPECT_EQ(s_peer->ReadFile("LP01", PartitionPeerFixture::Home() + "/viewer.txt"), QByteArray("a\nb\nc"));
}

// A search for nmon data on a helper of two partitions: the find script goes to each, the
// directories remembered for the kind and system as its one argument, and each partition's
// repository then links the files found.
TEST_F(PartitionsWindowTest, AFindOfNmonDataStartsTheScriptOnEachPartitionWithTheRememberedDirectories)
{
    CVantrelPreferences::SetString(CVantrelFindPellorDataDlg::PathKey(865, "LP01,LP02"), "/home /tmp/it's", TRUE);
    for (const char* system : {"LP01", "LP02"})
    {
        s_peer->ClearCommandLog(system);
        ASSERT_TRUE(s_peer->InstallServerScripts(system));
        ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath(system, "/tmp/it's")));
        ASSERT_TRUE(s_peer->WriteFile(system, QString("/tmp/it's/") + system + "_270101_0000.nmon", "AAA,host\n"));
    }
    CPartitionHelper helper(m_window->GetSafeHwnd(), "LP01,LP02", 4, TRUE);
    EXPECT_TRUE(helper.FindData(865, false, false, nullptr));
    for (const char* system : {"LP01", "LP02"})
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (const QString& line : s_peer->CommandLog(system))
                    if (line.contains(QStringLiteral("/tmp/vantrel/findnmon.sh '/home /tmp/it'\\''s'")))
                        return true;
                return false;
            },
            30000))
            << system << ": " << s_peer->CommandLog(system).join(" | ").toStdString();
    for (const char* system : {"LP01", "LP02"})
    {
        const QString link =
            s_peer->LocalPath(system, QString("/tmp/vantrel/repository/nmon/") + system + "_270101_0000.nmon");
        EXPECT_TRUE(PumpUntil([&] { return QFileInfo(link).isSymLink() && QFileInfo(link).exists(); }, 30000))
            << system;
    }
}

// An "Other" connection opens one FTP file-system root whose site directory lists the
// system's remembered root over its FTP (it has no SSH): a directory there lists its own
// entries the same way.
TEST_F(PartitionsWindowTest, AnOtherConnectionsFtpRootListsItsSiteOverFtp)
{
    ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", PartitionPeerFixture::Home() + "/site/inner")));
    ASSERT_TRUE(s_peer->WriteFile("LP01", PartitionPeerFixture::Home() + "/site/inner/deep.txt", "x\n"));
    ASSERT_TRUE(s_peer->WriteFile("LP01", PartitionPeerFixture::Home() + "/site/top.log", "y\n"));
    CVantrelPreferences::SetString("CVantrelWRKLNKPane_RootDir", "/site/", TRUE);
    FrestelConnectionInfo record;
    record.m_strName = "LP01";
    record.m_strType = "Other";
    CFolderFQOther other(nullptr, record);
    other.Populate();
    ASSERT_EQ(other.GetChildCount(), 1);
    auto* root = dynamic_cast<CFolderDQFTPRoot*>(other.GetChild(0));
    ASSERT_NE(root, nullptr);
    root->Populate();
    ASSERT_EQ(root->GetChildCount(), 1);
    auto* site = dynamic_cast<CFolderDQDir*>(root->GetChild(0));
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->GetFolderType(), CFolderDQCore::kFtpSiteType);
    EXPECT_EQ(site->GetValue(0), "/site/");
    const auto names = [](CFolder& folder)
    {
        QStringList listed;
        for (int i = 0; i < folder.GetChildCount(); ++i)
            if (CFolder* child = folder.GetChild(i))
                listed << child->GetValue(0).Q();
        listed.sort();
        return listed;
    };
    site->Populate();
    EXPECT_TRUE(names(*site).contains("inner")) << names(*site).join(" | ").toStdString();
    EXPECT_TRUE(names(*site).contains("top.log")) << names(*site).join(" | ").toStdString();
    CFolderDQDir* inner = nullptr;
    for (int i = 0; i < site->GetChildCount(); ++i)
        if (site->GetChild(i) && site->GetChild(i)->GetValue(0) == "inner")
            inner = dynamic_cast<CFolderDQDir*>(site->GetChild(i));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetDirPath(), "/site/inner/");
    inner->Populate();
    EXPECT_TRUE(names(*inner).contains("deep.txt")) << names(*inner).join(" | ").toStdString();
}

namespace
{
// The partition's FTP server in secure mode (explicit TLS) for LP01, signed on as its
// anonymous user, and LP01's connection set to the secure passive method.
class SecurePartitionTransfersTest : public PartitionsWindowTest
{
protected:
    void SetUp() override
    {
        PartitionsWindowTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", PartitionPeerFixture::Home() + "/up")));
        m_secure = std::make_unique<FtpServerFixture>(
            FtpServerFixture::Options{s_peer->LocalPath("LP01", PartitionPeerFixture::Home()), true});
        QString error;
        ASSERT_TRUE(m_secure->Start(&error)) << error.toStdString();
        s_peer->WriteConnectionKeys("LP01", TRANSFER_SSL_PASSIVE);
        CVantrelPreferences::SetConnectionString("LP01", "FTPPort", CString::Formatted("%u", m_secure->Port()), TRUE);
        CVantrelPreferences::SetConnectionString("LP01", "SSLTrustedCertificates", CString(m_secure->CertificateFile()),
                                                 TRUE);
        CVantrelPreferences::SetConnectionString("LP01", "SSLProtocol", "Tls12", TRUE);
        const ConnectionInfoPtr record = m_window->GetConnectionInfo("LP01");
        record->m_bIsHalvos = 0;
        record->m_strUserID = CString(FtpServerFixture::User());
        record->m_strPassword = CString(m_secure->Password());
        // The log's errors and transfer lines reach the message bar, as in the program.
        InstallMessageRouting();
        ASSERT_TRUE(m_local.isValid());
    }
    CString Header() const { return CString::Formatted("LP01: %u - SSL (passive)", m_secure->Port()); }
    CString Folder() const { return CString(m_local.path()) + "/"; }
    void WriteLocal(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_local.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The queue names the system as its records keep it ("Lp01").
    bool BarShowed(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Q().contains(text.Q(), Qt::CaseInsensitive))
                return true;
        return false;
    }
    std::unique_ptr<FtpServerFixture> m_secure;
    QTemporaryDir m_local;
};

// Two files queued as one batch go up through one run of the helper program and come back
// the same way, one by one and as their whole remote folder; the final status with the
// helper's progress lines reaches the message bar.
TEST_F(SecurePartitionTransfersTest, ABatchOfTwoFilesGoesUpAndComesBackThroughTheHelperProgram)
{
    const QByteArray binary("savf \x00\x01\xff\r\n", 10);
    WriteLocal("a.txt", "alpha\n");
    WriteLocal("b.bin", binary);
    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01", -1, TRUE);
    ASSERT_TRUE(helper->UploadFile("a.txt", Folder(), "/up/", -1, 0, 0, 2, 0, 0, -1.0));
    // A caller may pass the file's full paths.
    ASSERT_TRUE(helper->UploadFile("b.bin", Folder() + "b.bin", "/up/b.bin", -1, 0, 1, 2, 0, 0, -1.0));
    CRemoteCommand::StartThread();
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    for (const CommandInfo& record : Queued())
        EXPECT_TRUE(record.m_bSucceeded) << record.m_strCommand.ToStdString() << ": "
                                         << record.m_strStatus.ToStdString();
    EXPECT_EQ(s_peer->ReadFile("LP01", PartitionPeerFixture::Home() + "/up/a.txt"), "alpha\n");
    EXPECT_EQ(s_peer->ReadFile("LP01", PartitionPeerFixture::Home() + "/up/b.bin"), binary);
    EXPECT_TRUE(PumpUntil([&] { return BarShowed(Header() + " Transfer completed: "); }, 30000)) << Logged().toStdString();
    EXPECT_TRUE(BarShowed("PROGRESS=100,/up/b.bin," + Folder() + "b.bin"));

    // Back into another folder, with the sizes the queue appends to each remote entry.
    QTemporaryDir back;
    const CString backFolder = CString(back.path()) + "/";
    std::vector<CString> locals = {backFolder + "a.txt", backFolder + "b.bin"};
    std::vector<CString> remotes = {"/up/a.txt,6", "/up/b.bin,10"};
    CString status;
    ASSERT_TRUE(helper->TransferFilesSSL(locals, remotes, "/up/", status, true, false, 0, true));
    EXPECT_EQ(status.Find(Header() + " Transfer completed: "), 0) << status.ToStdString();
    QFile a(back.filePath("a.txt"));
    QFile b(back.filePath("b.bin"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "alpha\n");
    EXPECT_EQ(b.readAll(), binary);

    // The whole remote folder: each of its files, listed by the helper, into the local folder.
    QTemporaryDir whole;
    ASSERT_TRUE(
        helper->TransferFilesSSL({CString(whole.path()) + "/"}, {"/up/"}, "/up/", status, true, false, 0, true));
    EXPECT_EQ(status.Find(Header() + " Transfer completed: "), 0) << status.ToStdString();
    EXPECT_EQ(QDir(whole.path()).entryList(QDir::Files), QStringList({"a.txt", "b.bin"}));
    QFile wholeB(whole.filePath("b.bin"));
    ASSERT_TRUE(wholeB.open(QIODevice::ReadOnly));
    EXPECT_EQ(wholeB.readAll(), binary);
    // The helper's files go with the run.
    EXPECT_TRUE(QDir(GetTempDir().Q()).entryList({"VantrelTransferFilesSSL_*"}, QDir::Files).isEmpty());
}

// A file the server refuses leaves its error line and "may have failed"; a pair whose path
// holds a comma fails alone while the others move; a local folder goes up file by file.
TEST_F(SecurePartitionTransfersTest, RefusedAndUnwritablePairsFailAloneAndSaySo)
{
    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01", -1, TRUE);
    CString status;
    ASSERT_TRUE(helper->TransferFilesSSL({Folder() + "missing.txt"}, {"/up/missing.txt,12"}, "/up/", status, true,
                                         false, 0, true));
    EXPECT_EQ(status.Find(Header() + " Transfer completed but may have failed: "), 0) << status.ToStdString();
    EXPECT_GE(status.Find("ERROR=/up/missing.txt,"), 0) << status.ToStdString();
    EXPECT_FALSE(QFileInfo::exists(m_local.filePath("missing.txt")));

    WriteLocal("x,y.txt", "comma\n");
    WriteLocal("c.txt", "charlie\n");
    ASSERT_TRUE(QDir().mkpath(m_local.filePath("sub")));
    WriteLocal("sub/d1.txt", "d1\n");
    WriteLocal("sub/d2.txt", "d2\n");
    ASSERT_TRUE(helper->TransferFilesSSL({Folder() + "x,y.txt", Folder() + "c.txt", Folder() + "sub/"},
                                         {"/up/x,y.txt", "/up/c.txt", "/up/"}, "/up/", status, false, false, 0, true));
    EXPECT_EQ(status.Find(Header() + " Transfer completed: "), 0) << status.ToStdString();
    EXPECT_GE(status.Find(Header() + " Not transferred: " + Folder() +
                          "x,y.txt - the path holds a comma or a line break"),
              0)
        << status.ToStdString();
    EXPECT_FALSE(s_peer->Exists("LP01", PartitionPeerFixture::Home() + "/up/x,y.txt"));
    EXPECT_EQ(s_peer->ReadFile("LP01", PartitionPeerFixture::Home() + "/up/c.txt"), "charlie\n");
    EXPECT_EQ(s_peer->ReadFile("LP01", PartitionPeerFixture::Home() + "/up/d1.txt"), "d1\n");
    EXPECT_EQ(s_peer->ReadFile("LP01", PartitionPeerFixture::Home() + "/up/d2.txt"), "d2\n");

    // Another method is refused before anything runs.
    CVantrelPreferences::SetConnectionFTPMethod("LP01", TRANSFER_WININET, TRUE);
    EXPECT_FALSE(helper->TransferFilesSSL({Folder() + "c.txt"}, {"/up/c.txt"}, "/up/", status, false, false, 0, true));
    EXPECT_EQ(status, CString::Formatted("LP01: %u - WININET (unsecure) - TransferFilesSSL() - The transfer method must "
                                         "be set to SSL in order to use this function.",
                                         m_secure->Port()));
}

// A remote text file read over the partition's plain FTP; another method says it cannot,
// and a disabled method queues no upload and says why once.
TEST_F(PartitionsWindowTest, RemoteTextReadsAndDisabledUploadsSayWhatTheyCannotDo)
{
    ASSERT_TRUE(s_peer->WriteFile("LP01", PartitionPeerFixture::Home() + "/notes.txt", "first\r\nsecond\r\n"));
    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01", -1, TRUE);
    EXPECT_EQ(helper->ReadRemoteFile("notes.txt", 0, TRUE), "first\nsecond\n");
    EXPECT_EQ(helper->ReadRemoteFile("none.txt", 0, TRUE), "");

    CVantrelPreferences::SetConnectionFTPMethod("LP01", TRANSFER_SSH, TRUE);
    EXPECT_EQ(helper->ReadRemoteFile("notes.txt", 0, FALSE), "");
    const CString notImplemented = "Unable to download file notes.txt because Transfer method " +
                                   GetTransferMethodName(TRANSFER_SSH) + " has not been implemented yet.";
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            for (const CString& shown : m_window->GetMessageBarTexts())
                if (shown.Find(notImplemented) >= 0)
                    return true;
            return false;
        },
        10000));

    const int queued = CRemoteCommand::GetCommandCount();
    EXPECT_FALSE(helper->UploadFile("a.txt", "/tmp/", "/up/", TRANSFER_DISABLED, 0, 0, 1, 0, 0, -1.0));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), queued);
    int shown = 0;
    for (const CString& text : m_window->GetMessageBarTexts())
        shown += text.Find("FTP use has been disabled to this system within Vantrel.") >= 0 ? 1 : 0;
    EXPECT_EQ(shown, 1);
}
} // namespace

namespace
{
// LP01 copying with PuTTY's pscp over SCP, its host key pinned and its user's key.
class PscpPartitionTransfersTest : public PartitionsWindowTest
{
protected:
    void SetUp() override
    {
        PartitionsWindowTest::SetUp();
        if (IsSkipped())
            return;
        s_peer->WriteConnectionKeys("LP01", TRANSFER_SSH_PSCP);
        const ConnectionInfoPtr record = m_window->GetConnectionInfo("LP01");
        record->m_bIsHalvos = 0;
        // A password beside the key: it must show nowhere.
        record->m_strPassword = kPassword;
        InstallMessageRouting();
        ASSERT_TRUE(m_local.isValid());
        ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", "/tmp/vantrel/data")));
    }
    CString Folder() const { return CString(m_local.path()) + "/"; }
    bool BarShowed(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Q().contains(text.Q(), Qt::CaseInsensitive))
                return true;
        return false;
    }
    static constexpr const char* kPassword = "Pw-never-shown-42";
    QTemporaryDir m_local;
};

// Three files queued as one batch go up with pscp and come back the same way; the status
// says all of them moved, and neither the log nor the run's output holds the password.
TEST_F(PscpPartitionTransfersTest, ThreeFilesGoUpAndComeBackWithPscp)
{
    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01", -1, TRUE);
    for (int i = 0; i < 3; ++i)
    {
        const QString name = QStringLiteral("f%1.txt").arg(i);
        QFile file(m_local.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("file ") + QByteArray::number(i) + " it's \"quoted\"\n");
        file.close();
        ASSERT_TRUE(helper->UploadFile(CString(name), Folder(), "/tmp/vantrel/data/", -1, 0, i, 3, 0, 0, -1.0));
    }
    CRemoteCommand::StartThread();
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    for (const CommandInfo& record : Queued())
        EXPECT_TRUE(record.m_bSucceeded) << record.m_strCommand.ToStdString() << ": "
                                         << record.m_strStatus.ToStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s_peer->ReadFile("LP01", QStringLiteral("/tmp/vantrel/data/f%1.txt").arg(i)),
                  QByteArray("file ") + QByteArray::number(i) + " it's \"quoted\"\n");
    EXPECT_TRUE(PumpUntil([&] { return BarShowed("LP01 - SSH (pscp) Transfer complete All files uploaded"); }, 30000))
        << Logged().toStdString();

    QTemporaryDir back;
    CString status;
    ASSERT_TRUE(helper->TransferFilesSSH({CString(back.path()) + "/f0.txt", CString(back.path()) + "/f1.txt",
                                          CString(back.path()) + "/f2.txt"},
                                         {"/tmp/vantrel/data/f0.txt,30", "/tmp/vantrel/data/f1.txt,30",
                                          "/tmp/vantrel/data/f2.txt,30"},
                                         "", status, true, false, 0));
    EXPECT_EQ(status, "LP01 - SSH (pscp) Transfer complete All files downloaded");
    QFile got(back.filePath("f2.txt"));
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), "file 2 it's \"quoted\"\n");

    QFile output(CVantrelPaths::JoinPath(GetTempDir(), "RunSCP.out").Q());
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_FALSE(output.readAll().contains(kPassword));
    EXPECT_FALSE(Logged().contains(kPassword));
    EXPECT_TRUE(Logged().contains("-pwfile <password>"));
}

// A host key other than the pinned one moves nothing; without a pin nothing runs.
TEST_F(PscpPartitionTransfersTest, AWrongOrMissingHostKeyMovesNothing)
{
    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01", -1, TRUE);
    QFile file(m_local.filePath("g.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("g\n");
    file.close();
    CVantrelPreferences::SetConnectionString("LP01", "SSHHostKey",
                                             "SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", TRUE);
    CString status;
    ASSERT_TRUE(helper->TransferFilesSSH({Folder() + "g.txt"}, {"/tmp/vantrel/data/g.txt"}, "", status, false, false,
                                         0));
    EXPECT_EQ(status.Find("LP01 - SSH (pscp) Transfer FAILED (0/1) files uploaded: "), 0) << status.ToStdString();
    EXPECT_FALSE(s_peer->Exists("LP01", "/tmp/vantrel/data/g.txt"));

    // The transfer engine's queued put over the same copy fails with that line.
    CFTPTransferEngine::Install();
    CFTPTransfer transfer("LP01", TRUE);
    CommandInfo put;
    put.m_strSystem = "LP01";
    put.m_bOwnSettingsKey = 1;
    put.m_strCommand = "put " + Folder() + "g.txt /tmp/vantrel/data/g.txt";
    put.m_strLocalPath = Folder() + "g.txt";
    put.m_strRemotePath = "/tmp/vantrel/data/g.txt";
    EXPECT_EQ(transfer.RunCommand(&put), 3);
    EXPECT_EQ(put.m_strStatus.Find("LP01 - FTPTransfer::RunCommand - SSH put ERROR "), 0) << put.m_strStatus.ToStdString();
    EXPECT_NE(put.m_strStatus.Find("Transfer FAILED (0/1)"), -1);
    CFTPTransferEngine::Uninstall();

    CVantrelPreferences::SetConnectionString("LP01", "SSHHostKey", "", TRUE);
    EXPECT_FALSE(helper->TransferFilesSSH({Folder() + "g.txt"}, {"/tmp/vantrel/data/g.txt"}, "", status, false, false,
                                          0));
    EXPECT_EQ(status.Find("LP01 - SSH (pscp) - TransferFilesSSH() - No SSH host key is set for LP01."), 0)
        << status.ToStdString();
    EXPECT_FALSE(s_peer->Exists("LP01", "/tmp/vantrel/data/g.txt"));
}

// Uploads to a host go where its own commands see them: each target is first removed by QSH on
// the host (the new file is the user's own, not the old one written over), then the batch goes
// up by the connection's copy, pscp or ssh with tar; DSPLNK finds each file.
TEST_F(PscpPartitionTransfersTest, UploadsToAHostGoUpAfterQshRemovedTheOldFiles)
{
    const ConnectionInfoPtr record = m_window->GetConnectionInfo(kSystem);
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->m_bIsHalvos);
    // sshd signs on only the test's user: the host gets a profile of that name with the
    // host user's password, so that one user signs on to both; the host's own comes back after.
    struct UserBack
    {
        ConnectionInfoPtr record;
        CString user;
        ~UserBack() { record->m_strUserID = user; }
    } back{record, record->m_strUserID};
    const QString sshUser = SshServerFixture::User();
    if (sshUser.size() > 10 || !sshUser.front().isLetter())
        GTEST_SKIP() << "the test's user " << sshUser.toStdString() << " cannot be a host profile";
    Control("addprofile " + sshUser.toStdString() + " " + record->m_strUserID.ToStdString());
    const QDir target(s_host->IfsDirectory() + "/tmp/vantrel/up");
    ASSERT_TRUE(QDir().mkpath(target.path()));
    const struct
    {
        int method;
        const char* done;
    } cases[] = {{TRANSFER_SSH_PSCP, "SSH (pscp) Transfer complete All files uploaded"},
                 {TRANSFER_SSH, "SSH Transfer complete All files uploaded"}};
    for (const auto& one : cases)
    {
        SCOPED_TRACE(one.done);
        // The host's sign-on keeps the user upper-cased; the test's sshd knows it as it is.
        record->m_strUserID = CString(sshUser);
        s_peer->WriteHostRoleKeys(kSystem, one.method);
        CRemoteCommandQueue::Install().Clear();
        const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), kSystem);
        std::unique_ptr<QFile> olds[3];
        // The last name holds a blank and an apostrophe: its removal is one shell word in a CL literal.
        const auto nameOf = [](int i) { return i == 2 ? QStringLiteral("h2 it's.txt") : QStringLiteral("h%1.txt").arg(i); };
        for (int i = 0; i < 3; ++i)
        {
            const QString name = nameOf(i);
            // The old file stays open here: removed, it keeps its text; written over, it would not.
            {
                QFile old(target.filePath(name));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
                old.write("old\n");
            }
            olds[i] = std::make_unique<QFile>(target.filePath(name));
            ASSERT_TRUE(olds[i]->open(QIODevice::ReadOnly));
            QFile file(m_local.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("new ") + QByteArray::number(one.method) + " " + QByteArray::number(i) + "\n");
            file.close();
            ASSERT_TRUE(helper->UploadFile(CString(name), Folder(), "/tmp/vantrel/up/", -1, 0, i, 3, 0, 0, -1.0));
        }
        CRemoteCommand::StartThread();
        ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
        for (const CommandInfo& queued : Queued())
            EXPECT_TRUE(queued.m_bSucceeded)
                << queued.m_strCommand.ToStdString() << ": " << queued.m_strStatus.ToStdString();
        for (int i = 0; i < 3; ++i)
        {
            const QString name = nameOf(i);
            EXPECT_EQ(olds[i]->readAll(), "old\n") << name.toStdString();
            QFile got(target.filePath(name));
            ASSERT_TRUE(got.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_EQ(got.readAll(),
                      QByteArray("new ") + QByteArray::number(one.method) + " " + QByteArray::number(i) + "\n");
            EXPECT_EQ(Run("DSPLNK OBJ(" + ClQuotedValue("/tmp/vantrel/up/" + CString(name)) + ")"), 0)
                << name.toStdString();
        }
        EXPECT_TRUE(Logged().contains(one.done)) << Logged().right(3000).toStdString();
    }
    EXPECT_NE(Run("DSPLNK OBJ('/tmp/vantrel/up/none.txt')"), 0);

    // A batch that moved nothing is no success in the queue, though the copy ran to its end.
    record->m_strUserID = CString(sshUser);
    ASSERT_TRUE(s_peer->AllowUserKey(kSystem, false));
    CRemoteCommandQueue::Install().Clear();
    const auto refused = CreateZebrunHelper(m_window->GetSafeHwnd(), kSystem);
    ASSERT_TRUE(refused->UploadFile("h0.txt", Folder(), "/tmp/vantrel/up/", -1, 0, 0, 1, 0, 0, -1.0));
    CRemoteCommand::StartThread();
    const bool ran = QueueDoneAndShown();
    ASSERT_TRUE(s_peer->AllowUserKey(kSystem, true));
    ASSERT_TRUE(ran);
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_FALSE(Queued()[0].m_bSucceeded);
    EXPECT_GE(Queued()[0].m_strStatus.Find("SSH Transfer FAILED (0/1) files uploaded"), 0)
        << Queued()[0].m_strStatus.ToStdString();
    QFile output(CVantrelPaths::JoinPath(GetTempDir(), "RunSCP.out").Q());
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    const QByteArray password = record->m_strPassword.Q().toUtf8();
    ASSERT_FALSE(password.isEmpty());
    EXPECT_FALSE(output.readAll().contains(password));
    EXPECT_FALSE(Logged().contains(QString::fromUtf8(password)));
}

// The server scripts' install goes up with pscp through the queue as with FTP.
TEST_F(PscpPartitionTransfersTest, TheServerScriptsInstallOverPscp)
{
    // The transfer check finds the connection's pscp working.
    m_window->m_transferTest = [this](const CString& system) -> ConnectionInfoPtr
    {
        const ConnectionInfoPtr record = m_window->GetConnectionInfo(system);
        if (!record->m_pTransferSession)
            record->m_pTransferSession = std::make_unique<CFTPTransfer>(system, TRUE);
        record->m_pTransferSession->SetConnected(TRUE, TRANSFER_SSH_PSCP);
        return record;
    };
    MessageBarAnswers answers(m_window->GetMsgBar(), {{NotInstalledQuestion("LP01"), "Yes"}});
    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01");
    ASSERT_TRUE(helper->InstallServerScripts("LP01"));
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    const std::vector<CommandInfo> records = Queued();
    ASSERT_FALSE(records.empty());
    for (const CommandInfo& record : records)
        EXPECT_TRUE(record.m_bSucceeded) << record.m_strCommand.ToStdString() << ": " << record.m_strStatus.ToStdString();
    EXPECT_EQ(records.back().m_strStatus.Find("Install successful"), 0) << records.back().m_strStatus.ToStdString();
    for (const char* script : {"/tmp/vantrel/qzkmvrm.txt", "/tmp/vantrel/getovelkver.sh", "/tmp/vantrel/findovelk.sh"})
        EXPECT_TRUE(s_peer->Exists("LP01", script)) << script;
    EXPECT_EQ(helper->CheckServerBuild(), "31");
    // The package went up by the connection's pscp, its password hidden.
    EXPECT_TRUE(Logged().contains("SSH (pscp) Transfer complete All files uploaded")) << Logged().toStdString();
    EXPECT_TRUE(Logged().contains("-pwfile <password>"));
    EXPECT_FALSE(Logged().contains(kPassword));
}
} // namespace

namespace
{
// LP01 copying with the system's own ssh and tar, its host key pinned and its user's key.
class OpenSshPartitionTransfersTest : public PscpPartitionTransfersTest
{
protected:
    void SetUp() override
    {
        PscpPartitionTransfersTest::SetUp();
        if (IsSkipped())
            return;
        s_peer->WriteConnectionKeys("LP01", TRANSFER_SSH);
    }
    void WriteLocal(const QString& name, const QByteArray& bytes) const
    {
        QFile file(m_local.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// Files of one folder go up and come back in one tar pipe each way; files of two remote
// folders come back one pipe per file; a host key other than the pinned one stops the copy
// before any file moves.
TEST_F(OpenSshPartitionTransfersTest, TarPipesCopyWholeFoldersOrFileByFile)
{
    ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", "/tmp/vantrel/other")));
    const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "LP01", -1, TRUE);
    std::vector<CString> locals;
    std::vector<CString> remotes;
    for (int i = 0; i < 3; ++i)
    {
        const QString name = QStringLiteral("t%1 it's.txt").arg(i);
        WriteLocal(name, QByteArray("tar ") + QByteArray::number(i) + "\n");
        locals.push_back(Folder() + CString(name));
        remotes.push_back("/tmp/vantrel/data/" + CString(name));
    }
    CString status;
    ASSERT_TRUE(helper->TransferFilesSSH(locals, remotes, "", status, false, false, 0)) << status.ToStdString();
    EXPECT_EQ(status, "LP01 - SSH Transfer complete All files uploaded");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s_peer->ReadFile("LP01", QStringLiteral("/tmp/vantrel/data/t%1 it's.txt").arg(i)),
                  QByteArray("tar ") + QByteArray::number(i) + "\n");

    QTemporaryDir back;
    const CString backFolder = CString(back.path()) + "/";
    ASSERT_TRUE(helper->TransferFilesSSH({backFolder + "t0 it's.txt", backFolder + "t1 it's.txt"},
                                         {"/tmp/vantrel/data/t0 it's.txt,6", "/tmp/vantrel/data/t1 it's.txt,6"}, "",
                                         status, true, false, 0))
        << status.ToStdString();
    EXPECT_EQ(status, "LP01 - SSH Transfer complete All files downloaded");
    QFile got(back.filePath("t1 it's.txt"));
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), "tar 1\n");

    ASSERT_TRUE(s_peer->WriteFile("LP01", "/tmp/vantrel/other/o.txt", "other\n"));
    ASSERT_TRUE(helper->TransferFilesSSH({backFolder + "t2 it's.txt", backFolder + "o.txt"},
                                         {"/tmp/vantrel/data/t2 it's.txt", "/tmp/vantrel/other/o.txt"}, "", status,
                                         true, false, 0))
        << status.ToStdString();
    EXPECT_EQ(status, "LP01 - SSH Transfer complete All files downloaded");
    QFile other(back.filePath("o.txt"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "other\n");

    CVantrelPreferences::SetConnectionString("LP01", "SSHHostKey",
                                             "SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", TRUE);
    WriteLocal("late.txt", "late\n");
    EXPECT_FALSE(helper->TransferFilesSSH({Folder() + "late.txt"}, {"/tmp/vantrel/data/late.txt"}, "", status, false,
                                          false, 0));
    EXPECT_GE(status.Find("is not the one set for the connection"), 0) << status.ToStdString();
    EXPECT_FALSE(s_peer->Exists("LP01", "/tmp/vantrel/data/late.txt"));
    // The converted key goes with the run.
    EXPECT_TRUE(QDir(GetTempDir().Q()).entryList({"VantrelSSH-*"}, QDir::Dirs).isEmpty());
    // The connection's password shows nowhere.
    QFile output(CVantrelPaths::JoinPath(GetTempDir(), "RunSCP.out").Q());
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_FALSE(output.readAll().contains(kPassword));
    EXPECT_FALSE(Logged().contains(kPassword));
}
} // namespace

// The partition's explorer windows open on its console connection, with no host sign-on, and
// their views reach the partition with the window's own connection kind.
TEST_F(PartitionsWindowTest, ThePartitionExplorerWindowsOpenOnTheConsoleWithTheirConnectionKinds)
{
    // As the program's start installs them.
    RegisterSplitterChildWindowClass();
    InstallTreeViews();
    InstallExplorerViews();
    InstallPartitions();
    MessageBarAnswers answers(m_window->GetMsgBar(),
                              {{NotInstalledQuestion("LP01"), "No"}, {NotInstalledQuestion("VIOS1"), "No"}});
    // The user's analysis system is the demo host: the roots' mapping folders ask for none.
    CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
    // The opens write to a log of their own: the component's catalogue must be found.
    QTemporaryDir logFolder;
    struct LogBack
    {
        CString path;
        ~LogBack()
        {
            CVantrelLog::Close();
            g_strLogFilePath = path;
        }
    } back{g_strLogFilePath};
    CVantrelLog::Close();
    g_strLogFilePath = CString(logFolder.filePath(QStringLiteral("opens.log")));
    struct Case
    {
        const char* system;
        int type;
        const char* rootText;
    };
    for (const Case& c : {Case{"LP01", 12, "SSH Explorer"}, Case{"VIOS1", 10, "Tirvane"}})
    {
        SCOPED_TRACE(c.system);
        QDir(s_peer->LocalPath(c.system, "/tmp/vantrel")).removeRecursively();
        m_window->StoreSignon(c.system, CString(SshServerFixture::User()), "unused");
        auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->CreateComponentView(
            m_window.get(), c.system, c.type, 0, CString(SshServerFixture::User()), nullptr, "", "", "", "Halvos"));
        ASSERT_NE(frame, nullptr) << m_window->GetMsgBar().GetMessageText().ToStdString();
        EXPECT_EQ(m_window->FindComponentView(c.system, c.type), frame);
        CVantrelDQTreeView* tree = nullptr;
        CVantrelDQListView* list = nullptr;
        TakeExplorerViews(*frame, c.type, c.system, tree, list);
        ASSERT_FALSE(HasFatalFailure());
        const bool ssh = c.type == 12;
        CTreeCtrl& items = tree->GetTreeCtrl();
        ASSERT_NE(items.GetRootItem(), nullptr);
        EXPECT_EQ(items.GetItemText(items.GetRootItem()), CString(c.rootText));
        // A directory below the root lists the partition's own files over the console (a
        // Pellor server's restricted shell has no ls: its listing goes through the root shell,
        // which the directory nodes do not do yet).
        if (ssh)
        {
            QDir(s_peer->LocalPath(c.system, "/tmp/listed")).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath(c.system, "/tmp/listed/logs")));
            ASSERT_TRUE(s_peer->WriteFile(c.system, "/tmp/listed/notes.txt", "twelve bytes"));
            CFolder* root = tree->GetRootFolder();
            ASSERT_NE(root, nullptr);
            auto* directory = new CFolderDQDir(root, CFolderDQCore::kDirectoryType, "/tmp/listed", nullptr);
            ASSERT_TRUE(root->AddChild(directory, -1));
            EXPECT_TRUE(directory->IsListedByShell()) << "a partition is not listed as a host";
            directory->Populate();
            std::map<CString, bool> listed;
            for (int i = 0; i < directory->GetChildCount(); ++i)
                if (CFolder* child = directory->GetChild(i))
                    listed[child->GetValue(0)] = dynamic_cast<CFolderZebrunFile*>(child) != nullptr;
            EXPECT_EQ(listed, (std::map<CString, bool>{{"..", false}, {"logs", false}, {"notes.txt", true}}));
        }
        // The tree's open checked the partition's scripts over its console and asked once.
        EXPECT_NE(std::find(answers.m_clicked.begin(), answers.m_clicked.end(), NotInstalledQuestion(c.system)),
                  answers.m_clicked.end());
        frame->GetWidget()->close();
        EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView(c.system, c.type) == nullptr; }));
    }
    CVantrelLog::Close();
    QFile log(g_strLogFilePath.Q());
    const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    for (const QString& line : logged.split('\n'))
        EXPECT_FALSE(line.contains(QStringLiteral("LOCAL_VANTREL_ZR")) && line.contains(QStringLiteral("ERROR")))
            << line.toStdString();
}

TEST_F(PartitionsWindowTest, APartitionWindowForASystemWithoutAConsoleConnectionSaysSoAndOpensNothing)
{
    for (const int type : {3, 10, 12})
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(m_window->CreateComponentView(m_window.get(), "NOPART", type, 0, "", nullptr, "", "", "", "Halvos"),
                  nullptr);
        EXPECT_EQ(m_window->GetMsgBar().GetMessageText(),
                  "NOPART (0) - Can't create component view.  No partition connection to NOPART");
        EXPECT_EQ(m_window->FindComponentView("NOPART", type), nullptr);
    }
}

namespace
{
// The Pellor's window as the program opens it, with its server scripts unpacked through its
// console beforehand (the install's upload goes to another system's FTP in this suite).
class FrestelWizardUserPath : public PartitionsWindowTest
{
protected:
    void SetUp() override
    {
        PartitionsWindowTest::SetUp();
        if (IsSkipped())
            return;
        RegisterSplitterChildWindowClass();
        InstallTreeViews();
        InstallExplorerViews();
        InstallPartitions();
        InstallWizSheetWindows();
        CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
        m_window->StoreSignon("VIOS1", CString(SshServerFixture::User()), "unused");
        QFile package(QCoreApplication::applicationDirPath() + "/ServerUpdates/Zebrun/vantrel.tar");
        ASSERT_TRUE(package.open(QIODevice::ReadOnly));
        ASSERT_TRUE(s_peer->WriteFile("VIOS1", PartitionPeerFixture::Home() + "/vantrel.tar", package.readAll()));
        const auto helper = CreateZebrunHelper(m_window->GetSafeHwnd(), "VIOS1");
        CString input;
        CString output;
        ASSERT_TRUE(helper->RunSSHCommands({"mkdir -p '/tmp/vantrel/'", "cd '/tmp/vantrel/'; tar xvf ~/vantrel.tar"},
                                           input, output, true, true, false, 2, true, false));
        ASSERT_TRUE(s_peer->Exists("VIOS1", "/tmp/vantrel/startadvisor.sh"));
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->CreateComponentView(
            m_window.get(), "VIOS1", 10, 0, CString(SshServerFixture::User()), nullptr, "", "", "", "Halvos"));
        ASSERT_NE(m_frame, nullptr) << m_window->GetMsgBar().GetMessageText().ToStdString();
        m_tree = dynamic_cast<CVantrelDQTreeView*>(m_frame->GetLeftPane());
        ASSERT_NE(m_tree, nullptr);
    }
    void TearDown() override
    {
        if (m_frame && m_window->FindComponentView("VIOS1", 10))
            m_frame->GetWidget()->close();
        PartitionsWindowTest::TearDown();
    }
    QTreeWidget* Tree() const { return qobject_cast<QTreeWidget*>(m_tree->GetTreeCtrl().GetWidget()); }
    QTreeWidgetItem* Child(QTreeWidgetItem* parent, const QString& prefix) const
    {
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->text(0).startsWith(prefix))
                return parent->child(i);
        return nullptr;
    }
    // The nmon repository's "Import" folder: the root and the repository opened by keys, the
    // folder clicked, then its menu's command chosen after a real right click.
    void ChooseOnImportFolder(UINT command)
    {
        QTreeWidgetItem* import = nullptr;
        ClickImportFolder(&import);
        ASSERT_NE(import, nullptr);
        QTreeWidget* tree = Tree();
        ChooseFromNextPopup(command, &m_menu);
        RightClickThroughWindow(tree->viewport(), tree->visualItemRect(import).center());
        // The root, listed without commands, lets the wizard's queue come to rest sooner.
        QTreeWidgetItem* root = tree->topLevelItem(0);
        tree->scrollToItem(root);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(root).center());
    }
    // The root and the nmon repository opened by keys, then the "Import" folder clicked.
    void ClickImportFolder(QTreeWidgetItem** found)
    {
        QTreeWidget* tree = Tree();
        QTreeWidgetItem* root = tree->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        const auto expand = [&](QTreeWidgetItem* item)
        {
            tree->scrollToItem(item);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
            QTest::keyClick(tree, Qt::Key_Right);
        };
        expand(root);
        QTreeWidgetItem* repository = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (repository = Child(tree->topLevelItem(0), "nmon")) != nullptr; }, 30000));
        expand(repository);
        QTreeWidgetItem* import = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                import = Child(Child(tree->topLevelItem(0), "nmon"), "Import");
                return import != nullptr;
            },
            30000));
        tree->scrollToItem(import);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(import).center());
        *found = import;
    }
    // Once the modal wizard shows its welcome page, the step runs on its sheet, once, and
    // stepped is set. The timer ends with its owner.
    static std::unique_ptr<QTimer> OnModalWizardWelcome(bool& stepped,
                                                        const std::function<void(CFrestelWizSheet* sheet)>& step)
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(20);
        QObject::connect(timer.get(), &QTimer::timeout,
                         [&stepped, step]
                         {
                             auto* sheet =
                                 dynamic_cast<CFrestelWizSheet*>(CWnd::FromWidget(QApplication::activeModalWidget()));
                             auto* welcome =
                                 sheet ? dynamic_cast<CFrestelWizWelcome*>(sheet->GetActivePage()) : nullptr;
                             if (stepped || !welcome || !welcome->m_bInitDialogDone)
                                 return;
                             stepped = true;
                             step(sheet);
                         });
        timer->start();
        return timer;
    }
    static CString MessageOf(CFrestelWizPage& page)
    {
        CString text;
        if (CWnd* line = page.GetMessageLine())
            line->GetWindowText(text);
        return text;
    }
    static CString WindowText(CWnd& page, int id)
    {
        CString text;
        if (CWnd* control = page.GetDlgItem(id))
            control->GetWindowText(text);
        return text;
    }

    CVantrelSplitterChildWnd* m_frame = nullptr;
    CVantrelDQTreeView* m_tree = nullptr;
    PopupItemStates m_menu;
};
} // namespace

// The "Import" folder lists through the queue; the refresh at the queue's end lists it once
// more, and that listing's queue ends without another refresh: the queue comes to rest.
TEST_F(FrestelWizardUserPath, TheSelectedImportFolderLetsTheQueueComeToRest)
{
    QTreeWidgetItem* import = nullptr;
    ClickImportFolder(&import);
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(PumpUntil([] { return CRemoteCommand::GetCommandCount() > 0; }, 60000))
        << "the listing's commands are in the queue";
    // At rest: the worker gone, its end message handled, and nothing new queued or started.
    const auto workerEnded = []
    {
        const HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle();
        return !CRemoteCommand::m_bRunning && (!thread || WaitForSingleObject(thread, 0) == WAIT_OBJECT_0);
    };
    bool rested = false;
    int before = -1;
    for (int round = 0; round < 6 && !rested; ++round)
    {
        ASSERT_TRUE(PumpUntil(workerEnded, 60000));
        before = CRemoteCommand::GetCommandCount();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        rested = workerEnded() && CRemoteCommand::GetCommandCount() == before;
    }
    EXPECT_TRUE(rested) << "each end of the queue listed the folder again: " << before << " entries";
    EXPECT_EQ(Tree()->currentItem(), import) << "the folder stays selected";
}

// The wizard from the Pellor window's menu, through its pages by clicks and keys: the nmon
// collection it starts on the partition grows with the peer's clock, and the find script
// runs after Finish through the queue.
TEST_F(FrestelWizardUserPath, TheWizardsNmonCollectionGrowsOnThePartition)
{
    QDir(s_peer->LocalPath("VIOS1", "/tmp/perfdata")).removeRecursively();
    for (const QString& name : s_peer->List("VIOS1", PartitionPeerFixture::Home()))
        if (name.endsWith(".nmon"))
            QFile::remove(s_peer->LocalPath("VIOS1", PartitionPeerFixture::Home() + "/" + name));
    ChooseOnImportFolder(FrestelWizIds::kStartWizardView);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_menu.texts[FrestelWizIds::kStartWizardView], "Collection &wizard...");
    CFrestelWizSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (sheet = HostedWizardOf<CFrestelWizSheet>(*m_window)) != nullptr; }, 30000));
    const auto next = [&] { ClickControl(sheet->GetButton(ID_WIZNEXT)); };

    auto* welcome = ShowingPage<CFrestelWizWelcome>(*sheet);
    ASSERT_NE(welcome, nullptr);
    ClickBox(welcome->GetDlgItem(FrestelWizIds::kCollectNMON));
    next();
    EXPECT_EQ(sheet->GetActivePage(), welcome) << "nothing to collect";
    EXPECT_EQ(MessageOf(*welcome),
              "No data collection options have been checked.  Check 1 or more options in order to continue.");
    ClickBox(welcome->GetDlgItem(FrestelWizIds::kCollectNMON));
    next();

    auto* connection = ShowingPage<CFrestelWizConnection>(*sheet);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(WindowText(*connection, FrestelWizIds::kSelectedSystems), "VIOS1") << "the window's system selected";
    // A Ctrl click on the row takes it out of the selection and its name out of the text.
    auto* rows = dynamic_cast<ListCtrlView*>(connection->GetDlgItem(FrestelWizIds::kPartitionList)->GetWidget());
    ASSERT_NE(rows, nullptr);
    const QModelIndex first = rows->model()->index(0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !rows->visualRect(first).isEmpty(); }));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ControlModifier, rows->visualRect(first).center());
    EXPECT_EQ(WindowText(*connection, FrestelWizIds::kSelectedSystems), "");
    next();
    EXPECT_EQ(MessageOf(*connection), "No systems have been selected yet.");
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(first).center());
    EXPECT_EQ(WindowText(*connection, FrestelWizIds::kSelectedSystems), "VIOS1");
    next();

    auto* basic = ShowingPage<CFrestelWizBasicOptions>(*sheet);
    ASSERT_NE(basic, nullptr);
    ClickAndType(*basic, FrestelWizIds::kDataPath, "/tmp/perfdata");
    ClickAndType(*basic, FrestelWizIds::kDuration, "0.05");
    ClickAndType(*basic, FrestelWizIds::kInterval, "60");
    ClickAndType(*basic, FrestelWizIds::kDescription, "Wizard run");
    next();
    EXPECT_EQ(sheet->GetActivePage(), basic) << "0.05 hours is refused";
    EXPECT_EQ(MessageOf(*basic), "Provide a valid collection duration (.1 - 24 hours).");
    ClickAndType(*basic, FrestelWizIds::kDuration, "1");
    ClickBox(basic->GetDlgItem(FrestelWizIds::kShowAdvanced));
    next();

    auto* nmon = ShowingPage<CFrestelWizNMONOptions>(*sheet);
    ASSERT_NE(nmon, nullptr);
    EXPECT_FALSE(nmon->GetDlgItem(FrestelWizIds::kFileName)->IsWindowEnabled()) << "nmon's own name";
    ClickBox(nmon->GetDlgItem(FrestelWizIds::kNameModeGiven));
    EXPECT_TRUE(nmon->GetDlgItem(FrestelWizIds::kFileName)->IsWindowEnabled());
    ClickAndType(*nmon, FrestelWizIds::kFileName, "../peak.nmon");
    next();
    EXPECT_EQ(sheet->GetActivePage(), nmon) << "a name with a slash is refused";
    EXPECT_EQ(MessageOf(*nmon), "Provide a valid collection name before continuing.  The file name cannot hold a \"/\".");
    ClickBox(nmon->GetDlgItem(FrestelWizIds::kNameModeOwn));
    next();

    auto* advanced = ShowingPage<CFrestelWizAdvanced>(*sheet);
    ASSERT_NE(advanced, nullptr);
    ClickBox(advanced->GetDlgItem(FrestelWizIds::kUTCTime));
    next();

    auto* finish = ShowingPage<CFrestelWizFinish>(*sheet);
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(WindowText(*finish, FrestelWizIds::kSummaryHeader), "Here is a summary of your selections.");
    const CString nmonCommand = "nmon -f -s 60 -c 60 -t -I '0.1' -d -G -^ -O";
    EXPECT_EQ(WindowText(*finish, FrestelWizIds::kSummary),
              "You have selected to start a collection with the following options:\r\n\r\n"
              "Data to collect: \r\n  NMON\r\n\r\nSystems to collect on: VIOS1\r\n"
              "Data directory:  /tmp/perfdata\r\nCollection duration:  1 hour(s)\r\n"
              "Interval duration:  60\r\nDescription: Wizard run\r\n\r\nNMON-SPECIFIC ADVANCED OPTIONS\r\n"
              " Collection name:  <hostname>_YYYYMMDD_HHMM.nmon\r\n\r\n Data collection options:\r\n"
              "  Include top processes with command arguments with min CPU filter of 0.1%\r\n"
              "  Include disk service times\r\n  Use UTC/GMT standard time\r\n  Include FC section\r\n"
              "  Include SEA section (Pellor only)\r\n\r\n\r\nNMON Remote Command String:\r\n" +
                  nmonCommand);

    ClickControl(sheet->GetButton(ID_WIZFINISH));
    ASSERT_TRUE(PumpUntil([&] { return HostedWizardOf<CFrestelWizSheet>(*m_window) == nullptr; }, 60000))
        << "Finish closes the wizard\n" << Logged().right(2000).toStdString();
    EXPECT_TRUE(QFileInfo(s_peer->LocalPath("VIOS1", "/tmp/perfdata/nmon")).isDir());
    QStringList started;
    for (const QString& name : s_peer->List("VIOS1", PartitionPeerFixture::Home()))
        if (name.startsWith("VIOS1_") && name.endsWith(".nmon"))
            started << name;
    ASSERT_EQ(started.size(), 1) << "nmon writes into the shell's directory";
    const QString file = PartitionPeerFixture::Home() + "/" + started[0];
    QByteArray content = s_peer->ReadFile("VIOS1", file);
    // nmon records the words it was given.
    EXPECT_TRUE(content.startsWith("AAA,progname,nmon\nAAA,command,nmon -f -s 60 -c 60 -t -I 0.1 -d -G -^ -O\n"))
        << content.left(200).constData();
    const int before = static_cast<int>(content.count("\nZZZZ,"));
    ASSERT_TRUE(s_peer->AdvanceClock(180));
    content = s_peer->ReadFile("VIOS1", file);
    EXPECT_GE(content.count("\nZZZZ,"), before + 3) << "one snapshot a minute by the peer's clock";
    EXPECT_LE(content.count("\nZZZZ,"), 60);

    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    std::vector<CString> commands;
    for (const CommandInfo& record : Queued())
    {
        commands.push_back(record.m_strCommand);
        if (record.m_strCommand == "print \"/tmp/vantrel/findnmon.sh '/tmp /home /tmp/perfdata'\" | oem_setup_env")
        {
            EXPECT_TRUE(record.m_bSucceeded) << record.m_strStatus.ToStdString();
        }
    }
    EXPECT_NE(std::find(commands.begin(), commands.end(),
                        "print \"/tmp/vantrel/findnmon.sh '/tmp /home /tmp/perfdata'\" | oem_setup_env"),
              commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), "> print \"" + nmonCommand + "\" | oem_setup_env"),
              commands.end())
        << "the start's note in the status view: " << ::testing::PrintToString(commands);
}

// The advisor's wizard from the same menu runs modal: its basic page sets a refused duration
// to 10 minutes, Finish starts the advisor, and its report is there once ten minutes of the
// peer's clock have passed.
TEST_F(FrestelWizardUserPath, TheModalAdvisorWizardsReportArrivesAfterItsMinutes)
{
    QDir(s_peer->LocalPath("VIOS1", "/tmp/perfdata")).removeRecursively();
    bool stepped = false;
    bool closed = false;
    const std::unique_ptr<QTimer> watch = OnModalWizardWelcome(
        stepped,
        [&](CFrestelWizSheet* sheet)
        {
            const auto next = [&] { ClickControl(sheet->GetButton(ID_WIZNEXT)); };
            EXPECT_TRUE(sheet->IsModal());
            // From the tree nothing is chosen beforehand: the advisor is checked by a click.
            EXPECT_EQ(sheet->GetFrestelData()->m_iStartMode, 2);
            auto* welcome = ShowingPage<CFrestelWizWelcome>(*sheet);
            ASSERT_NE(welcome, nullptr);
            EXPECT_FALSE(welcome->IsDlgButtonChecked(FrestelWizIds::kCollectNMON));
            EXPECT_FALSE(welcome->IsDlgButtonChecked(FrestelWizIds::kCollectAdvisor));
            ClickBox(welcome->GetDlgItem(FrestelWizIds::kCollectAdvisor));
            next();
            if (auto* connection = ShowingPage<CFrestelWizConnection>(*sheet))
            {
                EXPECT_EQ(WindowText(*connection, FrestelWizIds::kSelectedSystems), "VIOS1");
                next();
            }
            if (auto* basic = ShowingPage<CFrestelWizBasicOptions>(*sheet))
            {
                EXPECT_FALSE(basic->GetDlgItem(FrestelWizIds::kInterval)->IsWindowVisible())
                    << "no interval without nmon";
                ClickAndType(*basic, FrestelWizIds::kDataPath, "/tmp/perfdata/");
                ClickAndType(*basic, FrestelWizIds::kDuration, "2");
                ChooseRowByKeys(basic->GetDlgItem(FrestelWizIds::kDurationUnits), 1);
                next();
                EXPECT_EQ(sheet->GetActivePage(), basic);
                EXPECT_EQ(MessageOf(*basic), "When collecting Pellor advisor, the collection must be "
                                             "between 10 and 60 minutes in duration.");
                EXPECT_EQ(WindowText(*basic, FrestelWizIds::kDuration), "10");
                next();
            }
            if (auto* finish = ShowingPage<CFrestelWizFinish>(*sheet))
            {
                EXPECT_EQ(WindowText(*finish, FrestelWizIds::kSummary),
                          "You have selected to start a collection with the following options:\r\n\r\n"
                          "Data to collect: \r\n  Pellor advisor\r\n\r\nSystems to collect on: VIOS1\r\n"
                          "Data directory:  /tmp/perfdata/\r\nCollection duration:  10 minute(s)\r\n"
                          "\r\n\r\nPellor advisor Remote Command String:\r\n"
                          "/tmp/vantrel/startadvisor.sh 10 1 'cd '\\''/tmp/perfdata/advisor/'\\'''");
                ClickControl(sheet->GetButton(ID_WIZFINISH));
            }
            closed = PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 60000);
            if (!closed && QApplication::activeModalWidget() && sheet->GetButton(IDCANCEL))
                ClickControl(sheet->GetButton(IDCANCEL));
        });
    ChooseOnImportFolder(FrestelWizIds::kStartWizardModal);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return stepped && QApplication::activeModalWidget() == nullptr; }, 120000));
    EXPECT_TRUE(closed) << "Finish ended the modal wizard\n" << Logged().right(2000).toStdString();
    EXPECT_TRUE(QFileInfo(s_peer->LocalPath("VIOS1", "/tmp/perfdata/advisor")).isDir());
    EXPECT_TRUE(s_peer->List("VIOS1", "/tmp/perfdata/advisor").isEmpty()) << "no report before its minutes";
    ASSERT_TRUE(s_peer->AdvanceClock(601));
    const QStringList reports = s_peer->List("VIOS1", "/tmp/perfdata/advisor");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("VIOS1_") && reports[0].endsWith(".xml")) << reports[0].toStdString();
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    std::vector<CString> commands;
    for (const CommandInfo& record : Queued())
    {
        commands.push_back(record.m_strCommand);
        if (record.m_strCommand.Find("findadvisor.sh") >= 0)
        {
            EXPECT_TRUE(record.m_bSucceeded) << record.m_strStatus.ToStdString();
        }
    }
    EXPECT_NE(std::find(commands.begin(), commands.end(),
                        "print \"/tmp/vantrel/findadvisor.sh '/tmp /home /tmp/perfdata'\" | oem_setup_env"),
              commands.end())
        << ::testing::PrintToString(commands);
}

// The wizard from the "Import" folder's menu, as a view (33287) and modal (33551), taken
// to Finish with the advisor, or the modal one cancelled. The queue's worker is held on a
// host command that waits for a lock this case's job keeps, so the queue cannot end, nor
// list the folder again at its end: a listing of the folder then comes from the command
// itself. Only the modal wizard's Finish lists it again; the find scripts run once the
// queue is let go.
TEST_F(FrestelWizardUserPath, OnlyTheModalWizardsFinishListsTheFolderAgain)
{
    QTreeWidgetItem* import = nullptr;
    ClickImportFolder(&import);
    ASSERT_NE(import, nullptr);
    // The folder's listing is a note of the queue; the queue then comes to rest.
    CString listing;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const CommandInfo& record : Queued())
                if (record.m_iKind == COMMAND_KIND_NOTE && record.m_strCommand.Left(9) == "> ls -ltu")
                    listing = record.m_strCommand;
            return !listing.IsEmpty();
        },
        60000))
        << [&]
    {
        std::string all;
        for (const CommandInfo& record : Queued())
            all += std::to_string(record.m_iKind) + " " + record.m_strCommand.ToStdString() + "\n";
        return all;
    }();
    EXPECT_GE(listing.Find("nmon"), 0) << listing.Q().toStdString();
    const auto listings = [&]
    {
        int count = 0;
        for (const CommandInfo& record : Queued())
            count += record.m_iKind == COMMAND_KIND_NOTE && record.m_strCommand == listing ? 1 : 0;
        return count;
    };
    const auto atRest = [&]
    {
        const HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle();
        return !CRemoteCommand::m_bRunning && (!thread || WaitForSingleObject(thread, 0) == WAIT_OBJECT_0) &&
               !m_window->IsExplorerRefreshOwed();
    };
    Run("QSYS/CRTDTAARA DTAARA(QGPL/WIZHOLD) TYPE(*CHAR) LEN(1)");
    const CString lock = "OBJ((QGPL/WIZHOLD *DTAARA *EXCL))";

    struct Case
    {
        UINT command;
        bool finish;
        bool listsAgain;
    };
    for (const Case& c :
         {Case{FrestelWizIds::kStartWizardModal, true, true}, Case{FrestelWizIds::kStartWizardModal, false, false},
          Case{FrestelWizIds::kStartWizardView, true, false}})
    {
        SCOPED_TRACE(::testing::Message() << c.command << (c.finish ? " Finish" : " Cancel"));
        QDir(s_peer->LocalPath("VIOS1", "/tmp/perfdata")).removeRecursively();
        // The folder selected by a click, as the command takes it; then the queue at rest.
        QTreeWidget* tree = Tree();
        import = Child(Child(tree->topLevelItem(0), "nmon"), "Import");
        ASSERT_NE(import, nullptr);
        tree->scrollToItem(import);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(import).center());
        ASSERT_TRUE(PumpUntil(atRest, 60000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(PumpUntil(atRest, 60000));
        CRemoteCommandQueue::Install().Clear();
        // The hold: the worker waits in the host command until this job lets the lock go.
        ASSERT_EQ(Run("QSYS/ALCOBJ " + lock), 0);
        CRemoteCommand::AddCommand(kSystem, "QSYS/ALCOBJ " + lock + " WAIT(60)", "Completed successfully");
        CRemoteCommand::AddCommand(kSystem, "QSYS/DLCOBJ " + lock, "Completed successfully");
        CRemoteCommand::StartThread();
        ASSERT_TRUE(PumpUntil([] { return CRemoteCommand::GetCommandInfoAt(0).m_strStatus == "Running"; }, 30000));
        const int ends = m_window->m_iQueueEndsHandled;
        const int before = listings();

        // Advisor only, ten minutes, through the pages by clicks and keys.
        const auto toFinish = [&](CFrestelWizSheet& sheet)
        {
            const auto next = [&] { ClickControl(sheet.GetButton(ID_WIZNEXT)); };
            if (auto* welcome = ShowingPage<CFrestelWizWelcome>(sheet))
            {
                if (welcome->IsDlgButtonChecked(FrestelWizIds::kCollectNMON))
                    ClickBox(welcome->GetDlgItem(FrestelWizIds::kCollectNMON));
                if (!welcome->IsDlgButtonChecked(FrestelWizIds::kCollectAdvisor))
                    ClickBox(welcome->GetDlgItem(FrestelWizIds::kCollectAdvisor));
                next();
            }
            if (ShowingPage<CFrestelWizConnection>(sheet))
                next();
            if (auto* basic = ShowingPage<CFrestelWizBasicOptions>(sheet))
            {
                ClickAndType(*basic, FrestelWizIds::kDataPath, "/tmp/perfdata/");
                ClickAndType(*basic, FrestelWizIds::kDuration, "10");
                ChooseRowByKeys(basic->GetDlgItem(FrestelWizIds::kDurationUnits), 1);
                next();
            }
            EXPECT_NE(ShowingPage<CFrestelWizFinish>(sheet), nullptr) << "the summary page";
            if (ShowingPage<CFrestelWizFinish>(sheet))
                ClickControl(sheet.GetButton(ID_WIZFINISH));
        };
        bool stepped = false;
        std::unique_ptr<QTimer> watch =
            OnModalWizardWelcome(stepped,
                                 [&](CFrestelWizSheet* sheet)
                                 {
                                     if (c.finish)
                                         toFinish(*sheet);
                                     if (QApplication::activeModalWidget() == sheet->GetWidget())
                                         ClickControl(sheet->GetButton(IDCANCEL));
                                 });
        ChooseFromNextPopup(c.command, &m_menu);
        RightClickThroughWindow(tree->viewport(), tree->visualItemRect(import).center());
        if (c.command == FrestelWizIds::kStartWizardModal)
        {
            ASSERT_TRUE(PumpUntil([&] { return stepped && QApplication::activeModalWidget() == nullptr; }, 120000));
        }
        else
        {
            CFrestelWizSheet* sheet = nullptr;
            ASSERT_TRUE(
                PumpUntil([&] { return (sheet = HostedWizardOf<CFrestelWizSheet>(*m_window)) != nullptr; }, 30000));
            EXPECT_FALSE(sheet->IsModal());
            toFinish(*sheet);
            ASSERT_TRUE(PumpUntil([&] { return HostedWizardOf<CFrestelWizSheet>(*m_window) == nullptr; }, 60000))
                << "Finish closes the wizard view";
        }
        watch.reset();
        // Still held: no end of the queue came between.
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strStatus, "Running");
        EXPECT_EQ(m_window->m_iQueueEndsHandled, ends);
        EXPECT_EQ(listings() - before, c.listsAgain ? 1 : 0);
        EXPECT_EQ(s_peer->Exists("VIOS1", "/tmp/perfdata/advisor"), c.finish) << "the advisor started on Finish";

        // Let go, the queue runs the rest: after Finish the advisor's find script.
        ASSERT_EQ(Run("QSYS/DLCOBJ " + lock), 0);
        ASSERT_TRUE(QueueDoneAndShown()) << Logged().right(2000).toStdString();
        bool found = false;
        for (const CommandInfo& record : Queued())
            if (record.m_strCommand.Find("findadvisor.sh") >= 0)
            {
                found = true;
                EXPECT_TRUE(record.m_bSucceeded) << record.m_strStatus.ToStdString();
            }
        EXPECT_EQ(found, c.finish);
    }
}

// The import folder's start commands, chosen from its menu: nmon every minute for an hour
// queues its four steps in order and nmon runs in the kind's data directory; the advisor's
// ten minutes at its second level passes "2" and its report arrives after them.
TEST_F(FrestelWizardUserPath, TheImportFoldersStartCommandsQueueTheirStepsAndTheCollectionsRun)
{
    CVantrelPreferences::SetString("CFrestelWizData_m_strDataPath", "/tmp/started/", TRUE);
    QDir(s_peer->LocalPath("VIOS1", "/tmp/started")).removeRecursively();
    ASSERT_TRUE(QueueDoneAndShown());
    CRemoteCommandQueue::Install().Clear();
    const auto wrapped = [](const QString& command) { return "print \"" + command + "\" | oem_setup_env"; };
    struct Case
    {
        UINT command;
        const char* kind;
        const char* start;
    };
    for (const Case& c : {Case{33729, "nmon", "startnmon.sh 60 60 "}, Case{33720, "advisor", "startadvisor.sh 10 2 "}})
    {
        SCOPED_TRACE(c.kind);
        // The queue's commands, without the status view's notes.
        const auto queued = []
        {
            QStringList commands;
            for (const CommandInfo& record : Queued())
                if (!record.m_strCommand.Q().startsWith("> "))
                    commands << record.m_strCommand.Q();
            return commands;
        };
        const qsizetype before = queued().size();
        ChooseOnImportFolder(c.command);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QueueDoneAndShown()) << Logged().right(2000).toStdString();
        const QStringList commands = queued().mid(before);
        ASSERT_EQ(commands.size(), 4) << commands.join("\n").toStdString();
        EXPECT_EQ(commands[0], wrapped("mkdir -p '/tmp/started/'"));
        EXPECT_EQ(commands[1], wrapped(QString("mkdir -p '/tmp/started/") + c.kind + "/'"));
        EXPECT_TRUE(commands[2].contains(QString("/tmp/vantrel/") + c.start)) << commands[2].toStdString();
        EXPECT_EQ(commands[3], wrapped(QString("/tmp/vantrel/find") + c.kind + ".sh '/tmp /home /tmp/started'"));
        for (const CommandInfo& record : Queued())
            EXPECT_TRUE(record.m_bSucceeded) << record.m_strCommand.ToStdString() << ": " << record.m_strStatus.ToStdString();
    }
    // nmon writes into its data directory what it was given.
    QStringList started;
    for (const QString& name : s_peer->List("VIOS1", "/tmp/started/nmon"))
        if (name.startsWith("VIOS1_") && name.endsWith(".nmon"))
            started << name;
    ASSERT_EQ(started.size(), 1) << s_peer->List("VIOS1", "/tmp/started/nmon").join(" | ").toStdString();
    EXPECT_TRUE(s_peer->ReadFile("VIOS1", "/tmp/started/nmon/" + started[0]).contains("AAA,command,nmon -f -s 60 -c 60 -t\n"));
    // The advisor's report comes after its ten minutes.
    EXPECT_TRUE(s_peer->List("VIOS1", "/tmp/started/advisor").isEmpty());
    ASSERT_TRUE(s_peer->AdvanceClock(601));
    const QStringList reports = s_peer->List("VIOS1", "/tmp/started/advisor");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].endsWith(".xml")) << reports[0].toStdString();
    CVantrelPreferences::SetString("CFrestelWizData_m_strDataPath", "/tmp/", TRUE);
}

// Under the modal wizard the install question is asked on the wizard's own page, never in the
// main window's bar it blocks; its No there ends the start with nothing run on the partition.
TEST_F(FrestelWizardUserPath, TheModalWizardsInstallQuestionIsAskedOnItsOwnPage)
{
    QDir(s_peer->LocalPath("VIOS1", "/tmp/perfdata")).removeRecursively();
    QDir(s_peer->LocalPath("VIOS1", "/tmp/vantrel")).removeRecursively();
    const CString question = NotInstalledQuestion("VIOS1");
    const auto modalSheet = [] { return dynamic_cast<CFrestelWizSheet*>(CWnd::FromWidget(QApplication::activeModalWidget())); };
    bool asked = false;
    bool inMainBar = false;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout,
                     [&]
                     {
                         CFrestelWizSheet* sheet = modalSheet();
                         auto* page = sheet ? dynamic_cast<CFrestelWizPage*>(sheet->GetActivePage()) : nullptr;
                         CWnd* no = page ? page->GetDlgItem(ID_MESSAGE_BAR_NO) : nullptr;
                         if (asked || !no || !no->IsWindowVisible() || MessageOf(*page) != question)
                             return;
                         asked = true;
                         inMainBar = m_window->GetMsgBar().GetMessageText() == question;
                         ClickControl(no);
                     });
    answer.start();
    bool stepped = false;
    bool stayed = false;
    const std::unique_ptr<QTimer> watch = OnModalWizardWelcome(
        stepped,
        [&](CFrestelWizSheet* sheet)
        {
            const auto next = [&] { ClickControl(sheet->GetButton(ID_WIZNEXT)); };
            ClickBox(ShowingPage<CFrestelWizWelcome>(*sheet)->GetDlgItem(FrestelWizIds::kCollectAdvisor));
            next();
            if (ShowingPage<CFrestelWizConnection>(*sheet))
                next();
            if (auto* basic = ShowingPage<CFrestelWizBasicOptions>(*sheet))
            {
                ClickAndType(*basic, FrestelWizIds::kDataPath, "/tmp/perfdata/");
                ClickAndType(*basic, FrestelWizIds::kDuration, "10");
                ChooseRowByKeys(basic->GetDlgItem(FrestelWizIds::kDurationUnits), 1);
                next();
            }
            if (auto* finish = ShowingPage<CFrestelWizFinish>(*sheet))
            {
                ClickControl(sheet->GetButton(ID_WIZFINISH));
                stayed = modalSheet() == sheet && sheet->GetActivePage() == finish;
            }
            if (modalSheet() == sheet)
                ClickControl(sheet->GetButton(IDCANCEL));
        });
    ChooseOnImportFolder(FrestelWizIds::kStartWizardModal);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return stepped && QApplication::activeModalWidget() == nullptr; }, 120000));
    EXPECT_TRUE(asked) << "the question on the wizard's page\n" << Logged().right(2000).toStdString();
    EXPECT_FALSE(inMainBar) << "the main window's bar is blocked by the wizard";
    EXPECT_TRUE(stayed) << "No keeps the wizard on its last page";
    EXPECT_FALSE(s_peer->Exists("VIOS1", "/tmp/perfdata/advisor")) << "nothing started";
    EXPECT_FALSE(s_peer->Exists("VIOS1", "/tmp/vantrel")) << "nothing installed";
}

// Opened from a window of another kind (an SSH explorer), the wizard still reaches a Pellor's
// root shell: its directories are made and the advisor is started there.
TEST_F(FrestelWizardUserPath, APellorsCollectionFromAnotherKindOfWindowRunsInItsRootShell)
{
    QDir(s_peer->LocalPath("VIOS1", "/tmp/otherwindow")).removeRecursively();
    CVantrelComponentDoc document;
    document.m_iComponentType = 12;
    CFrestelWizData data(m_window.get(), "LP01", 1, &document);
    EXPECT_EQ(data.m_iComponentType, 12);
    data.m_vecSystems = {"VIOS1"};
    data.m_strDataPath = "/tmp/otherwindow";
    data.m_strDuration = "10";
    data.m_iDurationUnits = 1;
    ASSERT_TRUE(data.StartCollections()) << Logged().right(1500).toStdString();
    EXPECT_TRUE(QFileInfo(s_peer->LocalPath("VIOS1", "/tmp/otherwindow/advisor")).isDir());
    ASSERT_TRUE(s_peer->AdvanceClock(601));
    EXPECT_EQ(s_peer->List("VIOS1", "/tmp/otherwindow/advisor").size(), 1) << "the advisor ran";
}

namespace
{
// The components dialog as a user drives it while it runs modal: once its rows are listed
// they are read, the row of the component is clicked and then Launch; a question put in its
// message line (the tree's script check) is answered No there. The dialog closes itself
// after a launch that opened the window; once `refused` says the launch was refused it is
// closed, and so it is after a minute, so that a fault cannot hang the run.
struct ComponentsDialogRun
{
    std::vector<std::pair<int, CString>> rows;
    std::vector<CString> asked;
    bool launched = false;

    void During(int type, const std::function<void()>& open, const std::function<bool()>& refused)
    {
        QTimer timer;
        timer.setInterval(20);
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             auto* dialog = dynamic_cast<CVantrelComponentsDlg*>(CWnd::FromWidget(modal));
                             if (!dialog || !dialog->m_bInitDone)
                                 return;
                             if (clock.elapsed() > 60000)
                             {
                                 modal->close();
                                 return;
                             }
                             if (CWnd* no = dialog->GetDlgItem(ID_MESSAGE_BAR_NO); no && no->IsWindowVisible())
                             {
                                 CString text;
                                 if (CWnd* bar = dialog->GetDlgItem(ID_MESSAGE_BAR))
                                     bar->GetWindowText(text);
                                 asked.push_back(text);
                                 QTest::mouseClick(no->GetWidget(), Qt::LeftButton);
                                 return;
                             }
                             if (launched)
                             {
                                 if (refused())
                                     modal->close();
                                 return;
                             }
                             CListCtrl* list = dialog->GetList();
                             if (!list || list->GetItemCount() == 0)
                                 return;
                             int target = -1;
                             for (int i = 0; i < list->GetItemCount(); ++i)
                             {
                                 rows.emplace_back(static_cast<int>(list->GetItemData(i)), list->GetItemText(i, 0));
                                 if (static_cast<int>(list->GetItemData(i)) == type)
                                     target = i;
                             }
                             launched = true;
                             if (target < 0)
                             {
                                 modal->close();
                                 return;
                             }
                             ListRowMouse::ClickRow(*list, target);
                             // Clicked after this slot returns: the launch runs nested loops in
                             // which this timer must still fire to answer the dialog's question.
                             QWidget* launch = dialog->GetDlgItem(IDC_COMPONENTS_LAUNCH)->GetWidget();
                             QTimer::singleShot(0, launch,
                                                [launch]
                                                {
                                                    QTest::mouseClick(launch, Qt::LeftButton, Qt::NoModifier,
                                                                      launch->rect().center());
                                                });
                         });
        timer.start();
        open();
        timer.stop();
    }
};

QTreeWidget* TreeWidgetOf(CVantrelTreeView& tree)
{
    return qobject_cast<QTreeWidget*>(tree.GetTreeCtrl().GetWidget());
}

// The item of the tree at the path of text prefixes below the root.
QTreeWidgetItem* TreeItemAt(CVantrelTreeView& tree, const QStringList& path)
{
    QTreeWidgetItem* item = TreeWidgetOf(tree)->topLevelItem(0);
    for (const QString& prefix : path)
    {
        QTreeWidgetItem* found = nullptr;
        for (int i = 0; item && i < item->childCount() && !found; ++i)
            if (item->child(i)->text(0).startsWith(prefix))
                found = item->child(i);
        item = found;
    }
    return item;
}

// A click on the item once it shows, then Return, as a user opens a folder.
bool OpenTreeItem(CVantrelTreeView& tree, const QStringList& path)
{
    QTreeWidget* widget = TreeWidgetOf(tree);
    const bool selected = PumpUntil(
        [&]
        {
            QTreeWidgetItem* item = TreeItemAt(tree, path);
            if (!item)
                return false;
            widget->scrollToItem(item);
            if (!(item = TreeItemAt(tree, path)))
                return false;
            const QRect shown = widget->visualItemRect(item).intersected(widget->viewport()->rect());
            if (shown.isEmpty())
                return false;
            if (widget->currentItem() != item)
                QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center(), 50);
            return widget->currentItem() == item;
        },
        30000);
    if (selected)
        QTest::keyClick(widget, Qt::Key_Return);
    return selected;
}

void PartitionsWindowTest::OpenExplorerRoot(CVantrelSplitterChildWnd& frame, int type, const char* system,
                                            CVantrelDQTreeView*& tree, CVantrelDQListView*& list)
{
    TakeExplorerViews(frame, type, system, tree, list);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    frame.MoveWindow(0, 0, 1200, 800);
    ASSERT_TRUE(OpenTreeItem(*tree, {}));
}

void PartitionsWindowTest::LaunchLp01Window(CVantrelSplitterChildWnd*& frame)
{
    RegisterSplitterChildWindowClass();
    InstallTreeViews();
    InstallExplorerViews();
    InstallPartitions();
    m_window->StoreSignon("LP01", CString(SshServerFixture::User()), "unused");
    ComponentsDialogRun run;
    int row = -1;
    CListCtrl* connections = ConnectionListRow(*m_window, "LP01", row);
    ASSERT_NE(connections, nullptr);
    ListRowMouse::ClickRow(*connections, row);
    run.During(12, [&] { ListRowMouse::ChooseOnRow(*connections, row, ID_CONNECTION_OPEN); }, [] { return false; });
    ASSERT_TRUE(run.launched);
    frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView("LP01", 12));
    ASSERT_NE(frame, nullptr) << m_window->GetMsgBar().GetMessageText().ToStdString();
}

void PartitionsWindowTest::OpenPartitionHome(CVantrelSplitterChildWnd*& frame, CVantrelDQListView*& list,
                                             const QStringList& names, std::vector<int>& rows)
{
    LaunchLp01Window(frame);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    CVantrelDQTreeView* tree = nullptr;
    OpenExplorerRoot(*frame, 12, "LP01", tree, list);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(OpenTreeItem(*tree, {"General functions"}));
    ASSERT_TRUE(OpenTreeItem(*tree, {"General functions", PartitionPeerFixture::Home()}));
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            rows.clear();
            const std::vector<CFolder*>& folders = list->GetFolderArray();
            for (const QString& name : names)
                for (size_t i = 0; i < folders.size() && !list->IsListBusy(); ++i)
                    if (folders[i]->GetValue(0).Q() == name)
                        rows.push_back(static_cast<int>(i));
            return rows.size() == static_cast<size_t>(names.size());
        },
        30000));
    ASSERT_TRUE(QueueDoneAndShown());
}
} // namespace

// Each demo partition's explorer component as a user opens it: LP01's row of the main
// window's connection list opens its components dialog, VIOS1's row of the Frestel
// connections window its own, neither signing on to a host; the component's row and Launch
// open its window, whose helper reaches the partition with the component's kind from the
// first line it sends.
TEST_F(PartitionsWindowTest, EachPartitionsExplorerComponentLaunchesFromItsComponentsDialog)
{
    RegisterSplitterChildWindowClass();
    InstallTreeViews();
    InstallExplorerViews();
    InstallPartitions();
    // The user's analysis system is the demo host: the Pellor root's mapping folder asks for none.
    CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
    struct Case
    {
        const char* system;
        int type;
        const char* rootText;
        bool fromConnectionList;
    };
    for (const Case& c : {Case{"LP01", 12, "SSH Explorer", true}, Case{"VIOS1", 10, "Tirvane", false}})
    {
        SCOPED_TRACE(c.system);
        QDir(s_peer->LocalPath(c.system, "/tmp/vantrel")).removeRecursively();
        s_peer->ClearCommandLog(c.system);
        // The console signs on by key; the password its sign-on asks for is not used.
        m_window->StoreSignon(c.system, CString(SshServerFixture::User()), "unused");
        ComponentsDialogRun run;
        if (c.fromConnectionList)
        {
            int row = -1;
            CListCtrl* rows = ConnectionListRow(*m_window, c.system, row);
            ASSERT_NE(rows, nullptr) << "the partition is a row of the connection list";
            ListRowMouse::ClickRow(*rows, row);
            run.During(c.type, [&] { ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_OPEN); },
                       [] { return false; });
        }
        else
        {
            FrestelWindowDriver frestel;
            frestel.Open(*m_window, 400);
            ASSERT_FALSE(HasFatalFailure());
            int row = -1;
            ASSERT_TRUE(PumpUntil(
                [&]
                {
                    const std::vector<CFolder*>& rows = frestel.list->GetFolderArray();
                    for (size_t i = 0; i < rows.size() && !frestel.list->IsListBusy(); ++i)
                        if (rows[i]->GetValue(0).CompareNoCase(c.system) == 0)
                            row = static_cast<int>(i);
                    return row >= 0;
                }));
            CListCtrl& rows = frestel.list->GetListCtrl();
            // The Pellor window asks for its analysis database first, and opens on it: the
            // demo host's connections of the main window are made again, and its routines
            // brought up to date.
            CVantrelPreferences::SetInt("DontShowSetAnalysisDBWindow", 0, FALSE);
            CVantrelDBConnectionMap::DisconnectAll(kSystem);
            CVantrelRPCMgr::DisconnectAll(kSystem, TRUE);
            ASSERT_EQ(Control("counter reset"), "ok");
            CString title;
            CString offered;
            const auto answer = [&](CVantrelSetAnalysisDBDlg& dialog)
            {
                dialog.GetWindowText(title);
                CWnd* edit = dialog.GetDlgItem(static_cast<int>(PartitionDialogIds::kAnalysisDBSystemEdit));
                edit->GetWindowText(offered);
                QWidget* field = edit->GetWidget();
                QTest::mouseClick(field, Qt::LeftButton);
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, QStringLiteral("  simhost "));
                ClickDialogControl(dialog, PartitionDialogIds::kDontShowCheck);
                ClickDialogControl(dialog, IDOK);
            };
            const int logStart = static_cast<int>(Logged().size());
            // The window's list fills again once its tree has its analysis database, which
            // drops a selection made before: the row is clicked and its command chosen again,
            // as a user would, until the dialog comes.
            const bool asked = AnswerModalDuring<CVantrelSetAnalysisDBDlg>(
                answer,
                [&]
                {
                    for (int attempt = 0; attempt < 3 && !run.launched; ++attempt)
                    {
                        ASSERT_TRUE(PumpUntil(
                            [&]
                            {
                                if (frestel.list->IsListBusy())
                                    return false;
                                if (rows.GetNextItem(-1, LVNI_SELECTED) != row)
                                    ListRowMouse::ClickRow(rows, row);
                                return rows.GetNextItem(-1, LVNI_SELECTED) == row &&
                                       frestel.list->GetFolderAt(-1) != nullptr;
                            },
                            30000));
                        run.During(
                            c.type,
                            [&] { ListRowMouse::ChooseOnRow(rows, row, FrestelIds::ID_FRESTEL_OPEN_COMPONENTS); },
                            [] { return false; });
                    }
                });
            ASSERT_TRUE(asked) << "the analysis database was asked for";
            EXPECT_TRUE(title.Q().startsWith("Tirvane: Set analysis database")) << title.ToStdString();
            EXPECT_EQ(offered, CString(kSystem)) << "the dialog offers the stored analysis system";
            EXPECT_EQ(CVantrelPreferences::GetString("VantrelAnalysisSystem", ""), "SIMHOST");
            EXPECT_EQ(CVantrelPreferences::GetInt("DontShowSetAnalysisDBWindow", 0), 1);
            EXPECT_TRUE(CVantrelDBConnectionMap::HasConnection(kSystem, 0)) << "the main window's ODBC link";
            EXPECT_NE(CVantrelRPCMgr::FindConnection(kSystem, 0, FALSE), nullptr) << "the main window's RPC link";
            // The caches the dialog cleared are read again from the host: its install state.
            EXPECT_NE(Control("counter program CHKINSTALL"), "CHKINSTALL 0");
            const QString opened = Logged().mid(logStart);
            EXPECT_TRUE(opened.contains("SIMHOST - SIMHOST CVantrelDBConnectionMap::ODBCConnect took"));
            EXPECT_TRUE(opened.contains("SIMHOSTInitializing stored procedures took"))
                << opened.right(3000).toStdString();
            EXPECT_FALSE(opened.contains("Continue loading stored procedures?"));
        }
        EXPECT_EQ(run.rows, (std::vector<std::pair<int, CString>>{{c.type, CString(c.rootText)}}));
        ASSERT_TRUE(run.launched) << [this]
        {
            std::string texts;
            for (const CString& text : m_window->GetMessageBarTexts())
                texts += text.ToStdString() + "\n";
            return texts;
        }();
        auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView(c.system, c.type));
        ASSERT_NE(frame, nullptr) << m_window->GetMsgBar().GetMessageText().ToStdString();
        // The script check of the tree's start asked in the dialog, which was still up.
        // The rows name their systems as "Lp01".
        const CString shown = CString(c.system).Left(1) + CString(c.system).Mid(1).MakeLower();
        EXPECT_EQ(run.asked, std::vector<CString>{NotInstalledQuestion(shown.GetString())});

        CVantrelDQTreeView* tree = nullptr;
        CVantrelDQListView* list = nullptr;
        TakeExplorerViews(*frame, c.type, c.system, tree, list);
        ASSERT_FALSE(HasFatalFailure());
        const bool ssh = c.type == 12;
        CFolder* root = tree->GetRootFolder();
        ASSERT_NE(root, nullptr);
        EXPECT_STREQ(root->GetRuntimeClass()->m_lpszClassName, ssh ? "CFolderZebrun" : "CFolderPellor");
        EXPECT_EQ(TreeWidgetOf(*tree)->topLevelItem(0)->text(0), QString(c.rootText));
        EXPECT_EQ(root->GetDocument().m_strSystemType, ssh ? CString("Zebrun") : CString("Pellor"));

        // The first line the partition received already has the kind's form: a Pellor
        // server's goes through the root shell, the SSH explorer's runs as it is.
        // The console's own end markers aside.
        QStringList sent = s_peer->CommandLog(c.system);
        sent.removeIf([](const QString& line) { return line.startsWith("echo VTLEND"); });
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.first().contains("oem_setup_env"), !ssh) << sent.first().toStdString();
        EXPECT_TRUE(sent.first().contains("/tmp/vantrel/qzkmvrm.txt")) << sent.first().toStdString();

        if (ssh)
        {
            // Home, under General functions, lists the partition's own files.
            ASSERT_TRUE(s_peer->WriteFile(c.system, PartitionPeerFixture::Home() + "/listed by the explorer.txt",
                                          "twelve bytes"));
            frame->MoveWindow(0, 0, 1200, 800);
            ASSERT_TRUE(OpenTreeItem(*tree, {}));
            // The root's own list: its folders by name and description.
            EXPECT_TRUE(PumpUntil([&] { return list->GetCurrentFolder() == root && !list->IsListBusy(); }, 30000));
            EXPECT_EQ(TreeWidgetOf(*tree)->topLevelItem(0)->text(0), QString(c.rootText))
                << "the root keeps the component's name once listed";
            // (Headings wrap at their blanks.)
            EXPECT_EQ(list->GetListCtrl().GetColumnHeading(0).Q().simplified(), "Folder Name");
            EXPECT_EQ(list->GetListCtrl().GetColumnHeading(1).Q(), "Description");
            ASSERT_TRUE(OpenTreeItem(*tree, {"General functions"}));
            ASSERT_TRUE(OpenTreeItem(*tree, {"General functions", PartitionPeerFixture::Home()}))
                << Logged().right(1500).toStdString();
            QStringList names;
            EXPECT_TRUE(PumpUntil(
                [&]
                {
                    names.clear();
                    if (list->IsListBusy())
                        return false;
                    for (CFolder* folder : list->GetFolderArray())
                        names << folder->GetValue(0).Q();
                    return names.contains("listed by the explorer.txt");
                },
                30000))
                << names.join(" | ").toStdString();
            bool listedHome = false;
            for (const QString& line : s_peer->CommandLog(c.system))
                listedHome = listedHome || (line.startsWith("ls ") && line.contains(PartitionPeerFixture::Home()));
            EXPECT_TRUE(listedHome) << s_peer->CommandLog(c.system).join("\n").toStdString();
        }
        frame->GetWidget()->close();
        EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView(c.system, c.type) == nullptr; }));
    }
}

// A partition's nmon file analysed by its row's menu while the analysis database is a local
// one (kind 1): the dialog signs on to no host, not to the partition's own name; OK queues the
// file's download and the import on the PC.
TEST_F(PartitionsWindowTest, APartitionsNmonFileAnalysedLocallyQueuesItsImportWithoutAHostSignOn)
{
    CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
    CVantrelPreferences::SetInt("CVantrelImportFrestelDataDlg_m_iRadioType", 0, TRUE);
    const QByteArray content = "AAA,progname,nmon\nAAA,host,LP01\n";
    ASSERT_TRUE(s_peer->WriteFile("LP01", PartitionPeerFixture::Home() + "/lp01_local.nmon", content));
    CVantrelSplitterChildWnd* frame = nullptr;
    CVantrelDQListView* list = nullptr;
    std::vector<int> fileRows;
    OpenPartitionHome(frame, list, {"lp01_local.nmon"}, fileRows);
    ASSERT_FALSE(HasFatalFailure());
    const int fileRow = fileRows.front();
    // The analysis database is now a local one; the file comes over SFTP.
    s_peer->WriteConnectionKeys("LP01", TRANSFER_SSH);
    m_window->m_transferTest = nullptr;
    CVantrelPreferences::SetInt("AnalysisDBType", 1, FALSE);
    const std::unique_ptr<void, void (*)(void*)> restored(
        this, [](void*) { CVantrelPreferences::SetInt("AnalysisDBType", 0, FALSE); });
    const int before = CRemoteCommand::GetCommandCount();
    ListRowMouse::ClickRow(list->GetListCtrl(), fileRow);
    bool ran = false;
    CString title;
    bool libraryShown = true;
    ChooseFromPopupWhenShown(PartitionImportIds::kAnalyzeFilesCommand);
    const bool answered = AnswerModalDuring<CVantrelImportFrestelDataDlg>(
        [&](CVantrelImportFrestelDataDlg& dialog)
        {
            ran = true;
            dialog.GetWindowText(title);
            libraryShown = dialog.GetDlgItem(static_cast<int>(PartitionImportIds::kImportLibraryEdit))->IsWindowVisible();
            RetypeInto(dialog, PartitionImportIds::kImportNameEdit, "LOC");
            RetypeInto(dialog, PartitionImportIds::kImportIndexEdit, "1");
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ListRowMouse::RightClickRow(list->GetListCtrl(), fileRow);
            PumpUntil([&] { return ran; }, 30000);
        });
    ASSERT_TRUE(answered && ran);
    EXPECT_EQ(title.Q().toUpper(), "ANALYZE NMON DATA ON LP01");
    EXPECT_FALSE(libraryShown) << "no host library for a local analysis";
    EXPECT_EQ(CVantrelRPCMgr::FindConnection("LP01", 0, FALSE), nullptr) << "no host sign-on to the partition";
    // The download to the PC's temporary folder, then the import of that copy.
    std::vector<CommandInfo> queued = QueuedSince(before);
    ASSERT_EQ(queued.size(), 2u);
    const CommandInfo download = queued[0];
    const CommandInfo import = queued[1];
    const CString copy = GetTempDir() + "/lp01_local.nmon";
    EXPECT_EQ(download.m_strCommand.Left(4), "get ") << download.m_strCommand.ToStdString();
    EXPECT_EQ(import.m_iKind, COMMAND_KIND_IMPORT);
    EXPECT_EQ(import.m_strSystem.Q().toUpper(), "LP01");
    EXPECT_EQ(import.m_strCommand.Left(7 + copy.GetLength()), "import " + copy) << import.m_strCommand.ToStdString();
    EXPECT_EQ(import.m_strCommand.Mid(507, 11), "LOC001    0");
    EXPECT_EQ(import.m_strExpectedResult, "Collection LOC001 created");
    ASSERT_TRUE(QueueDoneAndShown());
    queued = QueuedSince(before);
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_TRUE(queued[0].m_bSucceeded) << queued[0].m_strStatus.ToStdString();
    QFile copied(copy.Q());
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), content);
    // No local import runs nmon files here: the entry fails, and says so in the status view.
    EXPECT_FALSE(queued[1].m_bSucceeded);
    EXPECT_EQ(CVantrelRPCMgr::FindConnection("LP01", 0, FALSE), nullptr);
    frame->GetWidget()->close();
}

// Three of a partition's nmon files analysed on the analysis host from their rows' menu, with
// the demo's disk mapping chosen: each comes to the PC, goes up to the host's /tmp/ and is
// imported by its RUNSQL call, in the rows' order, on the analysis system and never on the
// partition's own name. Each collection's record names its host, its file and the mapping,
// and the mapped disk carries its host unit.
TEST_F(PartitionsWindowTest, APartitionsNmonFilesAnalysedOnTheHostPassThePcIntoItsCollections)
{
    CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
    CVantrelPreferences::SetInt("CVantrelImportFrestelDataDlg_m_iRadioType", 0, TRUE);
    CVantrelPreferences::SetInt("CVantrelImportFrestelDataDlg_m_iOverwrite", 1, TRUE);
    const QStringList demo = QDir(s_host->IfsDirectory() + "/nmon/lp01").entryList({"*.nmon"}, QDir::Files, QDir::Name);
    ASSERT_EQ(demo.size(), 3);
    const QStringList names = {"lp01_a.nmon", "lp01_b.nmon", "lp01_c.nmon"};
    for (int i = 0; i < 3; ++i)
    {
        QFile file(s_host->IfsDirectory() + "/nmon/lp01/" + demo[i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(s_peer->WriteFile("LP01", PartitionPeerFixture::Home() + "/" + names[i], file.readAll()));
    }
    CVantrelSplitterChildWnd* frame = nullptr;
    CVantrelDQListView* list = nullptr;
    std::vector<int> fileRows;
    OpenPartitionHome(frame, list, names, fileRows);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(fileRows.size(), 3u);
    // The rows' order, top to bottom, is the order the files are sent in.
    QStringList rowOrder = names;
    std::sort(rowOrder.begin(), rowOrder.end(),
              [&](const QString& a, const QString& b)
              { return fileRows[static_cast<size_t>(names.indexOf(a))] < fileRows[static_cast<size_t>(names.indexOf(b))]; });
    // The partition's files come over SFTP, and go up to the host's own FTP server.
    s_peer->WriteConnectionKeys("LP01", TRANSFER_SSH);
    m_window->m_transferTest = nullptr;
    CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
    CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%u", s_host->FtpPort()), FALSE);
    const int before = CRemoteCommand::GetCommandCount();
    // The text file is not the current row: its own menu has no Analyze.
    ListRowMouse::ClickRow(list->GetListCtrl(), fileRows[0]);
    ListRowMouse::ClickRow(list->GetListCtrl(), fileRows[1], Qt::ControlModifier);
    ListRowMouse::ClickRow(list->GetListCtrl(), fileRows[2], Qt::ControlModifier);
    bool ran = false;
    CString title;
    CString mappingSystemName;
    ChooseFromPopupWhenShown(PartitionImportIds::kAnalyzeFilesCommand);
    const bool answered = AnswerModalDuring<CVantrelImportFrestelDataDlg>(
        [&](CVantrelImportFrestelDataDlg& dialog)
        {
            ran = true;
            dialog.GetWindowText(title);
            RetypeInto(dialog, PartitionImportIds::kImportLibraryEdit, "NMON");
            RetypeInto(dialog, PartitionImportIds::kImportNameEdit, "P");
            RetypeInto(dialog, PartitionImportIds::kImportIndexEdit, "1");
            for (int row = 0; row < dialog.m_mappingList.GetItemCount(); ++row)
                if (dialog.m_mappingList.GetItemText(row, 0) == "QAZKMCORR_DEMO")
                {
                    mappingSystemName = dialog.m_mappingList.GetItemText(row, 6);
                    ListRowMouse::ClickRow(dialog.m_mappingList, row);
                }
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ListRowMouse::RightClickRow(list->GetListCtrl(), fileRows[1]);
            PumpUntil([&] { return ran; }, 30000);
        });
    ASSERT_TRUE(answered && ran);
    EXPECT_EQ(title.Q().toUpper(), "ANALYZE NMON DATA ON " + QString(kSystem).toUpper());
    ASSERT_FALSE(mappingSystemName.IsEmpty()) << "the demo mapping is offered";
    const CString mapping = PadOrTruncate(PadOrTruncate("NMON", 10) + PadOrTruncate(mappingSystemName, 10), 100);
    EXPECT_EQ(CVantrelRPCMgr::FindConnection("LP01", 0, FALSE), nullptr) << "no host sign-on to the partition";
    // Per file, in the rows' order: the download from the partition, the upload to the host
    // (by the host's own transfer method), the host's import call naming the mapping.
    std::vector<CommandInfo> queued = QueuedSince(before);
    ASSERT_EQ(queued.size(), 9u);
    for (size_t i = 0; i < 3; ++i)
    {
        const CommandInfo& get = queued[3 * i];
        const CommandInfo& put = queued[3 * i + 1];
        const CommandInfo& call = queued[3 * i + 2];
        const QString& name = rowOrder[static_cast<int>(i)];
        EXPECT_EQ(get.m_strCommand.Q().section(QLatin1Char(' '), 0, 1), "get " + PartitionPeerFixture::Home() + "/" + name);
        EXPECT_EQ(get.m_strSystem.Q().toUpper(), "LP01");
        EXPECT_TRUE(put.m_strCommand.Q().startsWith("put ")) << put.m_strCommand.ToStdString();
        EXPECT_TRUE(put.m_strCommand.Q().endsWith(" /tmp/" + name)) << put.m_strCommand.ToStdString();
        EXPECT_EQ(put.m_strSystem.Q().toUpper(), QString(kSystem).toUpper());
        EXPECT_TRUE(call.m_strCommand.Find("(''NMON'', ''P00" + CString::Formatted("%d", static_cast<int>(i) + 1) +
                                           "'', 0, ''/tmp/" + CString(name) + "'', ''") >= 0)
            << call.m_strCommand.ToStdString();
        EXPECT_TRUE(call.m_strCommand.Find("''" + mapping + "'') ") >= 0) << call.m_strCommand.ToStdString();
        EXPECT_EQ(call.m_strSystem.Q().toUpper(), QString(kSystem).toUpper());
    }
    ASSERT_TRUE(QueueDoneAndShown());
    for (const CommandInfo& entry : QueuedSince(before))
        EXPECT_TRUE(entry.m_bSucceeded) << entry.m_strCommand.ToStdString() << ": " << entry.m_strStatus.ToStdString();
    // The records read back from the host: host, import file and mapping; the mapped disk's
    // rows carry the mapping's unit, the others none.
    const CString record = "SELECT TRIM(LEFT(REMARKS, 255)) || '|' || TRIM(SUBSTR(REMARKS, 1427, 500)) || '|' || "
                           "TRIM(SUBSTR(REMARKS, 1300, 100)) AS V FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND "
                           "TABLE_NAME = ";
    for (int i = 0; i < 3; ++i)
    {
        const CString collection = CString::Formatted("P00%d", i + 1);
        EXPECT_EQ(HostValue(record + "'NMDB_" + collection + "'", "V"),
                  "LP01|/tmp/" + CString(rowOrder[i]) + "|" + CString(mapping).Trim())
            << collection.GetString();
        EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM NMON/NMDISK_" + collection +
                                " WHERE DISK = 'hdisk2' AND DSARM = 'DD001' AND DSPATH = 'U9009.42A.78AB12C-P1-C2'",
                            "N"),
                  CString("24"))
            << collection.GetString();
        EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM NMON/NMDISK_" + collection +
                                " WHERE DISK <> 'hdisk2' AND TRIM(COALESCE(DSARM, '')) <> ''",
                            "N"),
                  CString("0"))
            << collection.GetString();
    }
    EXPECT_NE(Run("CHKOBJ OBJ(NMON/NMDB_P004) OBJTYPE(*FILE)"), 0);
    frame->GetWidget()->close();
}

// Cancel in a Pellor window's analysis-database question opens no window, stores nothing
// and leaves the analysis host unconnected.
TEST_F(PartitionsWindowTest, APellorWindowsAnalysisDatabaseCancelledOpensNothing)
{
    RegisterSplitterChildWindowClass();
    InstallTreeViews();
    InstallExplorerViews();
    InstallPartitions();
    CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
    CVantrelPreferences::SetInt("DontShowSetAnalysisDBWindow", 0, FALSE);
    m_window->StoreSignon("VIOS1", CString(SshServerFixture::User()), "unused");
    CVantrelDBConnectionMap::DisconnectAll(kSystem);
    const int logStart = static_cast<int>(Logged().size());
    CVantrelMDIChildWndEx* frame = nullptr;
    const bool asked = AnswerModalDuring<CVantrelSetAnalysisDBDlg>(
        [](CVantrelSetAnalysisDBDlg& dialog)
        {
            // A system typed, then Cancel: the choice is dropped.
            QWidget* field =
                dialog.GetDlgItem(static_cast<int>(PartitionDialogIds::kAnalysisDBSystemEdit))->GetWidget();
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QStringLiteral("OTHERHOST"));
            ClickDialogControl(dialog, IDCANCEL);
        },
        [&]
        {
            frame = m_window->CreateComponentView(m_window.get(), "VIOS1", 10, 0, CString(SshServerFixture::User()),
                                                  nullptr, "", "", "", "Halvos");
        });
    EXPECT_TRUE(asked);
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(m_window->FindComponentView("VIOS1", 10), nullptr);
    EXPECT_EQ(m_window->GetMsgBar().GetMessageText(), "Ready");
    EXPECT_EQ(CVantrelPreferences::GetString("VantrelAnalysisSystem", ""), CString(kSystem));
    EXPECT_EQ(CVantrelPreferences::GetInt("DontShowSetAnalysisDBWindow", 0), 0);
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection(kSystem, 0));
    EXPECT_FALSE(Logged().mid(logStart).contains("CVantrelDBConnectionMap::ODBCConnect took"));
}

// A partition whose console does not answer: its components dialog still lists its
// explorer, and Launch is refused with the window's own message; nothing opens and the
// dialog stays up until it is closed.
TEST_F(PartitionsWindowTest, ALaunchForAPartitionWhoseConsoleDoesNotAnswerIsRefused)
{
    RegisterSplitterChildWindowClass();
    InstallTreeViews();
    InstallExplorerViews();
    InstallPartitions();
    s_peer->ClearCommandLog("LP02");
    // A port nobody listens on.
    CVantrelPreferences::SetConnectionString("LP02", "SSHPort", "1", TRUE);
    m_window->StoreSignon("LP02", CString(SshServerFixture::User()), "unused");
    const CString refusal = "Lp02 (0) - Can't create component view.  No partition connection to Lp02";
    const auto refused = [&]
    {
        for (const CString& text : m_window->GetMessageBarTexts())
            if (text == refusal)
                return true;
        return false;
    };
    int row = -1;
    CListCtrl* rows = ConnectionListRow(*m_window, "LP02", row);
    ASSERT_NE(rows, nullptr);
    ListRowMouse::ClickRow(*rows, row);
    ComponentsDialogRun run;
    run.During(12, [&] { ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_OPEN); }, refused);
    EXPECT_EQ(run.rows, (std::vector<std::pair<int, CString>>{{12, CString("SSH Explorer")}}));
    EXPECT_TRUE(refused());
    // The console check offered its log in the dialog, where it was declined.
    ASSERT_EQ(run.asked.size(), 1u);
    EXPECT_NE(run.asked[0].Find("Unable to connect using SSH to system lp02"), -1) << run.asked[0].ToStdString();
    EXPECT_EQ(m_window->FindComponentView("LP02", 12), nullptr);
    EXPECT_TRUE(s_peer->CommandLog("LP02").isEmpty());
}

TEST_F(PartitionsWindowTest, ThePartitionRootsMenuChecksAndInstallsTheServerScripts)
{
    RegisterSplitterChildWindowClass();
    InstallTreeViews();
    InstallExplorerViews();
    InstallPartitions();
    CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
    QDir(s_peer->LocalPath("LP01", "/tmp/vantrel")).removeRecursively();
    m_window->StoreSignon("LP01", CString(SshServerFixture::User()), "unused");
    CVantrelSplitterChildWnd* frame = nullptr;
    {
        // The window's open asks about the missing scripts: not now.
        MessageBarAnswers opening(m_window->GetMsgBar(), {{NotInstalledQuestion("LP01"), "No"}});
        frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->CreateComponentView(
            m_window.get(), "LP01", 12, 0, CString(SshServerFixture::User()), nullptr, "", "", "", "Halvos"));
        ASSERT_NE(frame, nullptr) << m_window->GetMsgBar().GetMessageText().ToStdString();
        ASSERT_TRUE(PumpUntil([&] { return !opening.m_clicked.empty(); }, 30000));
    }
    CVantrelDQTreeView* tree = nullptr;
    CVantrelDQListView* list = nullptr;
    TakeExplorerViews(*frame, 12, "LP01", tree, list);
    ASSERT_FALSE(HasFatalFailure());
    CVantrelPreferences::SetString("LP01_Collection_Systems", "LP01", TRUE);
    const int before = CRemoteCommand::GetCommandCount();
    MessageBarAnswers answers(m_window->GetMsgBar(), {{NotInstalledQuestion("LP01"), "Yes"}});
    auto* items = qobject_cast<QTreeWidget*>(tree->GetTreeCtrl().GetWidget());
    ASSERT_NE(items, nullptr);
    ChooseFromPopupWhenShown(PartitionDataIds::kCheckServerScriptsCommand);
    RightClickThroughWindow(items->viewport(), items->visualItemRect(items->topLevelItem(0)).center());
    ASSERT_TRUE(PumpUntil([&] { return !answers.m_clicked.empty(); }, 30000)) << "the check asked again";
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    EXPECT_GT(CRemoteCommand::GetCommandCount(), before);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(CRemoteCommand::GetCommandCount() - 1).m_strStatus.Find(
                  "Install successful"),
              0);
    EXPECT_TRUE(s_peer->Exists("LP01", "/tmp/vantrel/qzkmvrm.txt"));
    EXPECT_TRUE(CVantrelPreferences::GetString("LP01_Collection_Systems", CString()).IsEmpty())
        << "the partition's own collection systems are cleared";
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("LP01", 12) == nullptr; }));
}

namespace
{
// The list's rows as "value 0=value 1", once the list is at rest.
QStringList ListedPairs(CVantrelDQListView& list)
{
    QStringList rows;
    for (CFolder* folder : list.GetFolderArray())
        rows << folder->GetValue(0).Q() + "=" + folder->GetValue(1).Q();
    return rows;
}

// The list's first values once it is at rest and they hold the text (as they stand after
// 30 s otherwise).
QStringList ListedNamesHolding(CVantrelDQListView& list, const QString& text)
{
    QStringList listed;
    PumpUntil(
        [&]
        {
            listed.clear();
            if (list.IsListBusy())
                return false;
            for (CFolder* folder : list.GetFolderArray())
                listed << folder->GetValue(0).Q();
            return listed.join("\n").contains(text);
        },
        30000);
    return listed;
}

// Reads the list again (F5) until a row shows the pair; the rows as they were last.
QStringList RefreshedUntilShown(CVantrelDQListView& list, const QString& pair)
{
    QStringList shown;
    PumpUntil(
        [&]
        {
            if (list.IsListBusy())
                return false;
            shown = ListedPairs(list);
            if (shown.contains(pair))
                return true;
            QTest::keyClick(ListRowMouse::Table(list.GetListCtrl()), Qt::Key_F5);
            return false;
        },
        60000);
    return shown;
}
} // namespace

// VIOS1's configuration as a user finds it: the first open of "Configuration summary" has the
// summary built on the server and fetched by the queue; read again (F5) it lists the Pellor's
// facts and its device folders, which open on the server's fibre channels, their virtual
// channels and NPIV mapping, its disks and its shared ethernet adapters. Then its disk free
// space report and the advisor and Ovelk repositories' listings.
TEST_F(PartitionsWindowTest, APellorsConfigurationSummaryListsOnceFetchedAndLeadsToItsDevices)
{
    ASSERT_TRUE(s_peer->InstallServerScripts("VIOS1"));
    s_peer->WriteConnectionKeys("VIOS1", TRANSFER_SSH_PSCP);
    QFile::remove(GetAppDataDir().Q() + "/VIOS1_zkmsyscfg0.nmon");
    QFile::remove(GetAppDataDir().Q() + "/PELLOR_VIOS1_npivcfg.out");
    ASSERT_TRUE(OpenPellorView());
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView("VIOS1", 10));
    ASSERT_NE(frame, nullptr);
    CVantrelDQTreeView* tree = nullptr;
    CVantrelDQListView* list = nullptr;
    OpenExplorerRoot(*frame, 10, "VIOS1", tree, list);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(OpenTreeItem(*tree, {"Configuration summary"}));
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().right(2000).toStdString();
    bool fetched = false;
    for (const CommandInfo& record : Queued())
        fetched = fetched || (record.m_strCommand.Q().startsWith("get /tmp/vantrel/VIOS1_zkmsyscfg0.nmon ") &&
                              record.m_bSucceeded);
    EXPECT_TRUE(fetched) << "the summary's download ran";
    // The old summary's removal goes through the root shell: the restricted one refuses rm.
    QStringList removals;
    for (const CommandInfo& record : Queued())
        if (record.m_strCommand.Q().contains("rm /tmp/vantrel/VIOS1_zkmsyscfg0.nmon"))
            removals << record.m_strCommand.Q() + (record.m_bSucceeded ? "" : " FAILED " + record.m_strStatus.Q());
    ASSERT_FALSE(removals.isEmpty());
    for (const QString& removal : removals)
        EXPECT_EQ(removal.toStdString(), "print \"rm /tmp/vantrel/VIOS1_zkmsyscfg0.nmon\" | oem_setup_env");
    ASSERT_TRUE(QFile::exists(GetAppDataDir().Q() + "/VIOS1_zkmsyscfg0.nmon"));

    CListCtrl& rows = list->GetListCtrl();
    const QStringList shown = RefreshedUntilShown(*list, "Host Name=vios1");
    EXPECT_EQ(shown, QStringList({"nmon Version:=16", "Host Name=vios1", "Logical Partition=1 VIOS1",
                                  "Machine Type=IBM,8286-42A", "Pellor=3.1.4.10", "TL=01",
                                  "Processor=PowerPC_POWER9", "MHz CPU clock rate=3450 MHz",
                                  "Entitled Capacity=1.00", "Logical CPUs=8", "SMT threads=4",
                                  "Hardware=Architecture PowerPC Implementation POWER9_in_P9_mode 64 bit",
                                  "Kernel=HW-type=CHRP=Common H/W Reference Platform Bus=PCI LPAR=Dynamic "
                                  "Multi-Processor 64 bit",
                                  "Memory=8192 MB", "Serial Number=21C1B6V", "Node Name=VIOS1",
                                  "Firmware Version=IBM,FW950.10 (VL950_075)",
                                  "LPAR configuration=Additional details about shared processor pools, memory, etc.",
                                  "NPIV=Displays the server's physical and virtual fiber channel configuration.",
                                  "Physical volumes=Details about physical volumes",
                                  "SEA=Displays the server's shared ethernet adapters."}));

    // Each device folder opened from the tree, as a user does.
    const auto listedOn = [&](const QStringList& path, const QString& first) -> QStringList
    {
        if (!OpenTreeItem(*tree, path))
            return {"not in the tree"};
        return ListedNamesHolding(*list, first);
    };
    EXPECT_EQ(listedOn({"Configuration summary", "LPAR configuration"}, "LPAR number").mid(0, 3),
              QStringList({"LPAR number", "LPAR name", "CPU in sys"}));
    EXPECT_EQ(listedOn({"Configuration summary", "NPIV"}, "fcs0"), QStringList({"fcs0", "fcs1"}));
    EXPECT_EQ(ListedPairs(*list), QStringList({"fcs0=2", "fcs1=1"}));
    // Its list built again from the NPIV item's menu: the server runs its fibre channel script
    // once more.
    const auto captures = [&] { return s_peer->CommandLog("VIOS1").filter("getVfcList.sh").size(); };
    const qsizetype captured = captures();
    EXPECT_GE(captured, 1);
    {
        QTreeWidget* widget = TreeWidgetOf(*tree);
        QTreeWidgetItem* npiv = TreeItemAt(*tree, {"Configuration summary", "NPIV"});
        ASSERT_NE(npiv, nullptr);
        PopupItemStates states;
        ChooseFromNextPopup(PartitionDataIds::kRebuildConfigurationCommand, &states);
        RightClickThroughWindow(widget->viewport(), widget->visualItemRect(npiv).center());
        EXPECT_TRUE(states.enabled[PartitionDataIds::kRebuildConfigurationCommand]);
    }
    EXPECT_TRUE(PumpUntil([&] { return captures() == captured + 1; }, 30000)) << captures();
    // A port and then its channel opened by a double click on its row.
    const auto openRow = [&](const QString& name, const QString& first) -> QStringList
    {
        int row = -1;
        const std::vector<CFolder*>& folders = list->GetFolderArray();
        for (size_t i = 0; i < folders.size(); ++i)
            if (folders[i]->GetValue(0).Q() == name)
                row = static_cast<int>(i);
        if (row < 0)
            return {"no row " + name};
        ListRowMouse::ClickRow(rows, row);
        QTest::mouseDClick(ListRowMouse::Table(rows)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(rows, row));
        return ListedNamesHolding(*list, first);
    };
    EXPECT_EQ(openRow("fcs0", "vfchost1"), QStringList({"vfchost1", "vfchost2"}));
    EXPECT_EQ(ListedPairs(*list), QStringList({"vfchost1=LP02", "vfchost2=LP01"}));
    const QStringList mapping = openRow("vfchost1", "vfchost1 ");
    ASSERT_GE(mapping.size(), 3) << mapping.join("\n").toStdString();
    EXPECT_TRUE(mapping[0].startsWith("Name ")) << mapping.join("\n").toStdString();
    EXPECT_TRUE(mapping[2].startsWith("vfchost1 ")) << mapping.join("\n").toStdString();
    EXPECT_EQ(listedOn({"Configuration summary", "Physical volumes"}, "hdisk0").mid(0, 4),
              QStringList({"hdisk0", "hdisk1", "hdisk2", "hdisk3"}));
    const QStringList disk = openRow("hdisk2", "Paths");
    EXPECT_TRUE(disk.first().startsWith("PHYSICAL VOLUME:    hdisk2")) << disk.join("\n").toStdString();
    EXPECT_EQ(disk.mid(disk.size() - 6), QStringList({"Physical partitions", "Logical volumes",
                                                              "Logical volume mapping", "Device attributes",
                                                              "Configuration (VPD)", "Paths"}));
    EXPECT_TRUE(openRow("Paths", "Enabled hdisk2").join("\n").contains("fscsi1"));
    EXPECT_EQ(listedOn({"Configuration summary", "SEA"}, "ent6"), QStringList({"ent6", "ent7"}));
    EXPECT_EQ(openRow("ent6", "real_adapter"),
              QStringList({"ha_mode", "pvid", "pvid_adapter", "real_adapter", "virt_adapters"}));
    // The disk free space report: one directory row per file system, on its mount point.
    EXPECT_TRUE(listedOn({"General functions"}, "Disk free space").contains("Disk free space"));
    EXPECT_EQ(openRow("Disk free space", "/dev/hd1"),
              QStringList({"/dev/hd4", "/dev/hd2", "/dev/hd9var", "/dev/hd3", "/dev/hd1"}));
    const std::vector<CFolder*>& mounts = list->GetFolderArray();
    ASSERT_EQ(mounts.size(), 5u);
    auto* tmp = dynamic_cast<CFolderDQDir*>(mounts[3]);
    ASSERT_NE(tmp, nullptr);
    EXPECT_EQ(tmp->GetValue(5), "/tmp");
    EXPECT_TRUE(tmp->GetDirPath().Q().startsWith("/tmp")) << tmp->GetDirPath().ToStdString();
    EXPECT_EQ(list->GetListCtrl().GetColumnHeading(5).Q().simplified(), "Mounted on");

    // The advisor reports and Ovelk directories of the server's repository, by its list scripts.
    ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("VIOS1", "/tmp/vantrel/repository/ovelk/run1")));
    ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("VIOS1", "/tmp/vantrel/repository/advisor")));
    ASSERT_TRUE(s_peer->WriteFile("VIOS1", "/tmp/vantrel/repository/advisor/vios1_270101_0000.xml", "<report/>"));
    const CString report = "/tmp/vantrel/repository/advisor/vios1_270101_0000.xml";
    EXPECT_EQ(listedOn({"Pellor Advisor"}, report.Q()), QStringList({report.Q()}));
    ASSERT_EQ(list->GetFolderArray().size(), 1u);
    EXPECT_EQ(list->GetFolderArray()[0]->GetValue(1), "9");
    EXPECT_EQ(list->GetFolderArray()[0]->GetValue(3).GetLength(), 26) << "the time as a timestamp";
    EXPECT_EQ(listedOn({"Ovelk"}, "run1"), QStringList({"/tmp/vantrel/repository/ovelk/run1"}));
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("VIOS1", 10) == nullptr; }));
}

// LP01's SSH explorer window (its launch by clicks is the components dialog's case): the
// summary of a Unix partition's window lists the nmon header's facts and only the LPAR
// configuration, which lists the configuration commands' lines.
TEST_F(PartitionsWindowTest, AnSshExplorersConfigurationSummaryListsTheHeadersFactsAndItsCommandLines)
{
    s_peer->WriteConnectionKeys("LP01", TRANSFER_SSH_PSCP);
    QFile::remove(GetAppDataDir().Q() + "/LP01_zkmsyscfg0.nmon");
    CVantrelSplitterChildWnd* frame = nullptr;
    CVantrelDQTreeView* tree = nullptr;
    CVantrelDQListView* list = nullptr;
    OpenSshExplorer(frame, tree, list);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(OpenTreeItem(*tree, {"Configuration summary"}));
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().right(2000).toStdString();
    const QStringList shown = RefreshedUntilShown(*list, "Host Name=LP01");
    EXPECT_EQ(shown, QStringList({"nmon Version=TOPAS-NMON", "Host Name=LP01",
                                  "OS Information=AIX,7.3,7300-01-02-2320", "CPUs=8,4", "Disks=2",
                                  "LPAR configuration=Additional details about shared processor pools, memory, etc."}));
    ASSERT_TRUE(OpenTreeItem(*tree, {"Configuration summary", "LPAR configuration"}));
    QStringList lines;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            lines = list->IsListBusy() ? QStringList() : ListedPairs(*list);
            return lines.size() == 8;
        },
        30000))
        << lines.join("\n").toStdString();
    EXPECT_EQ(lines.value(0), "BBBP,000,=lsconf,\"System Model: IBM,8286-42A\"");
    EXPECT_EQ(lines.value(6), "BBBP,006,=lsconf,\"Host Name: lp01\"");
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("LP01", 12) == nullptr; }));
}

// VIOS1's window by clicks: General functions, then File systems lists the server's lsfs -c
// entries, each mount point a row and the header's fields its columns; the listing went to
// the server's root shell.
TEST_F(PartitionsWindowTest, APellorsFileSystemsListItsMountPointsWithTheHeaderAsColumns)
{
    ASSERT_TRUE(OpenPellorView()) << m_window->GetMsgBar().GetMessageText().ToStdString();
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView("VIOS1", 10));
    ASSERT_NE(frame, nullptr);
    CVantrelDQTreeView* tree = nullptr;
    CVantrelDQListView* list = nullptr;
    TakeExplorerViews(*frame, 10, "VIOS1", tree, list);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(s_peer->WriteFile("VIOS1", PartitionPeerFixture::Home() + "/sized.bin", QByteArray(5120, 'x')));
    s_peer->ClearCommandLog("VIOS1");
    ASSERT_TRUE(OpenTreeItem(*tree, {}));
    // The root's general functions, after the data sections.
    ASSERT_TRUE(OpenTreeItem(*tree, {"General functions"}));
    ASSERT_TRUE(OpenTreeItem(*tree, {"General functions", "File systems"})) << Logged().right(1500).toStdString();
    QStringList mounts;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CFolder* shown = list->GetCurrentFolder();
            if (!shown || shown->GetValue(0) != "File systems" || list->IsListBusy())
                return false;
            mounts.clear();
            for (CFolder* folder : list->GetFolderArray())
                mounts << folder->GetValue(0).Q();
            return !mounts.isEmpty();
        },
        30000))
        << Logged().right(2000).toStdString();
    // The root and the standard directories the server's tree holds.
    QStringList expected{"/"};
    for (const char* point : {"/usr", "/var", "/tmp", "/home", "/opt"})
        if (s_peer->Exists("VIOS1", point))
            expected << point;
    EXPECT_EQ(mounts, expected);
    QAbstractItemModel* model = ListRowMouse::Table(list->GetListCtrl())->model();
    QStringList headings;
    for (int column = 0; column < model->columnCount(); ++column)
        headings << model->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings.mid(0, 9), (QStringList{"#MountPoint", "Device", "Vfs", "Nodename", "Type", "Size", "Options",
                                               "AutoMount", "Acct"}));
    // /home's size holds the file written into it: ten blocks beyond its free room.
    CFolder* home = nullptr;
    for (CFolder* folder : list->GetFolderArray())
        if (folder->GetValue(0) == "/home")
            home = folder;
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetValue(1), "/dev/hd1");
    EXPECT_GE(home->GetValue(5).Q().toLongLong(), 262144 + 10);
    const QStringList log = s_peer->CommandLog("VIOS1");
    EXPECT_TRUE(log.contains("print \"lsfs -c\" | oem_setup_env")) << log.join("\n").toStdString();
    EXPECT_FALSE(log.contains("lsfs -c")) << "a Pellor's restricted shell has no lsfs";
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("VIOS1", 10) == nullptr; }));
}

namespace
{
// The dialog a row's command opens: what its field shows is read, the text typed into the
// other field and OK clicked; whether the dialog came.
template <class Dialog>
bool AnswerTyping(unsigned shownId, CString& shown, unsigned typedId, const QString& text,
                  const std::function<void()>& choose)
{
    return AnswerModalDuring<Dialog>(
        [&](Dialog& dialog)
        {
            dialog.GetDlgItem(static_cast<int>(shownId))->GetWindowText(shown);
            RetypeInto(dialog, static_cast<int>(typedId), text);
            ClickDialogControl(dialog, IDOK);
        },
        choose);
}
} // namespace

// LP01's files by the rows' menus of its own window, the directory reached by clicks through
// General functions: change mode on two files and a directory sends one command each and the
// partition's modes change; a copy keeps the target's case; the delete dialog's OK removes
// the rows' file and directory; change directory stores the directory for the partition, and
// without a console session says so and stores nothing; a busy list refuses the upload; two
// nmon files open the import dialog with their paths; a directory row creates a directory
// below it.
TEST_F(PartitionsWindowTest, APartitionsFilesChangeModeCopyDeleteAndChangeDirectoryFromTheirRowMenus)
{
    const QString base = "/tmp/rowmenus";
    QDir(s_peer->LocalPath("LP01", base)).removeRecursively();
    QFile::remove(s_peer->LocalPath("LP01", "/tmp/Copied.txt"));
    ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", base + "/sub")));
    ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", base + "/gone")));
    ASSERT_TRUE(s_peer->WriteFile("LP01", base + "/a.txt", "alpha\n"));
    ASSERT_TRUE(s_peer->WriteFile("LP01", base + "/b.txt", "beta\n"));
    const QStringList nmonFiles = {"LP01_270103_0000.nmon", "LP01_270103_0100.nmon"};
    for (const QString& name : nmonFiles)
        ASSERT_TRUE(s_peer->WriteFile("LP01", base + "/" + name, "AAA,host,LP01\n"));
    const auto permissions = [&](const QString& name)
    { return QFileInfo(s_peer->LocalPath("LP01", base + "/" + name)).permissions(); };
    for (const char* name : {"a.txt", "b.txt"})
        ASSERT_TRUE(QFile::setPermissions(s_peer->LocalPath("LP01", base + "/" + name),
                                          QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(s_peer->LocalPath("LP01", base + "/sub"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The partition's directory as a change of directory left it.
    const CString key = "LP01_CurrentDir";
    CVantrelPreferences::SetString(key, CString(base), TRUE);
    CVantrelSplitterChildWnd* frame = nullptr;
    CVantrelDQTreeView* tree = nullptr;
    CVantrelDQListView* list = nullptr;
    OpenSshExplorer(frame, tree, list);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(OpenTreeItem(*tree, {"General functions"}));
    CListCtrl& rows = list->GetListCtrl();
    const auto rowOf = [&](const std::function<bool(CFolder&)>& matches)
    {
        const std::vector<CFolder*>& folders = list->GetFolderArray();
        for (size_t i = 0; i < folders.size(); ++i)
            if (CFolder::IsValidFolder(folders[i]) && matches(*folders[i]))
                return static_cast<int>(i);
        return -1;
    };
    const auto named = [&](const QString& name)
    {
        PumpUntil([&] { return !list->IsListBusy() && rowOf([&](CFolder& f) { return f.GetValue(0).Q() == name; }) >= 0; },
                  30000);
        return rowOf([&](CFolder& f) { return f.GetValue(0).Q() == name; });
    };
    // The current directory's row opens on the partition's files.
    int home = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            home = list->IsListBusy() ? -1 : rowOf([&](CFolder& f)
                                                   {
                                                       auto* directory = dynamic_cast<CFolderDQDir*>(&f);
                                                       return directory && directory->GetDirPath().Q().startsWith(base);
                                                   });
            return home >= 0;
        },
        30000))
        << ListedNamesHolding(*list, base).join(" | ").toStdString();
    ListRowMouse::ClickRow(rows, home);
    QTest::mouseDClick(ListRowMouse::Table(rows)->viewport(), Qt::LeftButton, Qt::NoModifier,
                       ListRowMouse::RowCenter(rows, home));
    const QStringList listed = ListedNamesHolding(*list, "b.txt");
    ASSERT_TRUE(listed.contains("a.txt") && listed.contains("sub")) << listed.join(" | ").toStdString();
    // The rows selected by clicks (Ctrl for the others), clicked again when a late reading of
    // the list took the selection away.
    const auto select = [&](const QStringList& names)
    {
        return PumpUntil(
            [&]
            {
                for (qsizetype i = 0; i < names.size(); ++i)
                {
                    const int row = named(names[i]);
                    if (row < 0)
                        return false;
                    ListRowMouse::ClickRow(rows, row, i == 0 ? Qt::KeyboardModifiers() : Qt::ControlModifier);
                }
                return !list->IsListBusy() && rows.GetSelectedCount() == static_cast<UINT>(names.size());
            },
            30000);
    };
    // The list read again after a command that refreshes it.
    const auto reread = [&](const std::vector<CFolder*>& before)
    { return PumpUntil([&] { return !list->IsListBusy() && list->GetFolderArray() != before; }, 30000); };

    // Change mode on two files and a directory: three commands, the partition's modes changed.
    s_peer->ClearCommandLog("LP01");
    ASSERT_TRUE(select({"a.txt", "b.txt", "sub"}));
    std::vector<CFolder*> shown = list->GetFolderArray();
    ListRowMouse::ChooseOnRow(rows, named("a.txt"), 33494);
    EXPECT_TRUE(reread(shown));
    const QFile::Permissions group = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup;
    EXPECT_TRUE(PumpUntil([&] { return (permissions("sub") & group) == group; }, 30000));
    for (const char* name : {"a.txt", "b.txt", "sub"})
        EXPECT_EQ(permissions(name) & (group | QFile::ExeOwner), group | QFile::ExeOwner) << name;
    QStringList modes;
    for (const QString& line : s_peer->CommandLog("LP01"))
        if (line.startsWith("chmod ug+rwx "))
            modes << line;
    EXPECT_EQ(modes.size(), 3) << modes.join("\n").toStdString();

    // Copy to a target whose case the partition keeps.
    ASSERT_TRUE(select({"a.txt"}));
    shown = list->GetFolderArray();
    CString source;
    ASSERT_TRUE(AnswerTyping<CVantrelCopyFileDlg>(PartitionDialogIds::kCopySourceEdit, source,
                                                  PartitionDialogIds::kCopyTargetEdit, " /tmp/Copied.txt ",
                                                  [&] { ListRowMouse::ChooseOnRow(rows, named("a.txt"), 33644); }));
    EXPECT_TRUE(reread(shown));
    EXPECT_EQ(source, CString(base + "/a.txt"));
    EXPECT_TRUE(PumpUntil([&] { return s_peer->Exists("LP01", "/tmp/Copied.txt"); }, 30000));
    EXPECT_EQ(s_peer->ReadFile("LP01", "/tmp/Copied.txt"), QByteArray("alpha\n"));
    EXPECT_FALSE(QFileInfo(s_peer->LocalPath("LP01", "/tmp/copied.txt")).exists());

    // Delete of a file and a directory through the delete dialog.
    ASSERT_TRUE(select({"b.txt", "gone"}));
    ASSERT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); },
                                                    [&] { ListRowMouse::ChooseOnRow(rows, named("b.txt"), ID_FOLDER_DELETE); }));
    EXPECT_TRUE(PumpUntil([&] { return !s_peer->Exists("LP01", base + "/b.txt") && !s_peer->Exists("LP01", base + "/gone"); },
                          30000))
        << s_peer->CommandLog("LP01").join("\n").toStdString() << Logged().right(3000).toStdString();
    EXPECT_TRUE(s_peer->Exists("LP01", base + "/a.txt"));
    QStringList left;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            left = ListedNamesHolding(*list, "a.txt");
            return !left.contains("b.txt") && !left.contains("gone") && left.contains("sub");
        },
        30000))
        << left.join(" | ").toStdString();

    // Change directory: stored for the partition, the console session changes to it.
    s_peer->ClearCommandLog("LP01");
    CString offered;
    ASSERT_TRUE(AnswerTyping<CVantrelChangeDirDlg>(
        PartitionDialogIds::kDirectoryEdit, offered, PartitionDialogIds::kDirectoryEdit, "/tmp/It's Here",
        [&]
        {
            ASSERT_TRUE(select({"a.txt"}));
            ListRowMouse::ChooseOnRow(rows, named("a.txt"), 33685);
        }));
    EXPECT_TRUE(offered.Q().startsWith(base)) << offered.ToStdString();
    EXPECT_EQ(CVantrelPreferences::GetString(key, CString()), CString("/tmp/It's Here"));
    EXPECT_TRUE(s_peer->CommandLog("LP01").contains("cd '/tmp/It'\\''s Here'"))
        << s_peer->CommandLog("LP01").join("\n").toStdString();

    // Without a console session nothing is stored and the message says why.
    CPartitionHelper::EndAllSSHSessions();
    ASSERT_FALSE(CPartitionHelper::IsSSHSessionRunning("LP01", 0));
    ASSERT_TRUE(PumpUntil([&] { return !list->IsListBusy(); }, 30000));
    ASSERT_TRUE(AnswerModalDuring<CVantrelChangeDirDlg>(
        [&](CVantrelChangeDirDlg& dialog)
        {
            RetypeInto(dialog, PartitionDialogIds::kDirectoryEdit, "/home");
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            ASSERT_TRUE(select({"a.txt"}));
            ListRowMouse::ChooseOnRow(rows, named("a.txt"), 33685);
        }));
    const auto said = [&](const CString& text)
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(PumpUntil([&] { return said("This function is not yet supported."); }, 15000));
    EXPECT_EQ(CVantrelPreferences::GetString(key, CString()), CString("/tmp/It's Here"));

    // A list that is filling refuses the upload and says so in its frame's message bar.
    CMainFrameLink* bar = list->GetMainFrame();
    ASSERT_NE(bar, nullptr);
    list->SetBusy(TRUE, FALSE);
    list->SendMessage(WM_COMMAND, 33312, 0);
    list->SetBusy(FALSE, FALSE);
    EXPECT_TRUE(PumpUntil([&] { return bar->ShowsMessageBarText("Interface already in use.CVantrelDQListView::OnUploadFromPC"); },
                          15000));

    // Analyse of two nmon files: the import dialog for their paths (cancelled).
    ASSERT_TRUE(PumpUntil([&] { return !list->IsListBusy(); }, 30000));
    std::vector<CString> offeredFiles;
    ASSERT_TRUE(AnswerModalDuring<CVantrelImportFrestelDataDlg>(
        [&](CVantrelImportFrestelDataDlg& dialog)
        {
            offeredFiles = dialog.m_vecFiles;
            ClickDialogControl(dialog, IDCANCEL);
        },
        [&]
        {
            ASSERT_TRUE(select(nmonFiles));
            ListRowMouse::ChooseOnRow(rows, named(nmonFiles[1]), PartitionImportIds::kAnalyzeFilesCommand);
        }));
    std::sort(offeredFiles.begin(), offeredFiles.end());
    EXPECT_EQ(offeredFiles, (std::vector<CString>{CString(base + "/" + nmonFiles[0]), CString(base + "/" + nmonFiles[1])}));

    // A directory created below the directory row, as typed from its path (last: its list is
    // read again twice).
    ASSERT_TRUE(PumpUntil([&] { return !list->IsListBusy(); }, 30000));
    CString below;
    ASSERT_TRUE(AnswerTyping<CVantrelCreateDirDlg>(
        PartitionDialogIds::kDirectoryEdit, below, PartitionDialogIds::kDirectoryEdit, base + "/sub/Made Here",
        [&]
        {
            ASSERT_TRUE(select({"sub"}));
            ListRowMouse::ChooseOnRow(rows, named("sub"), 33450);
        }));
    EXPECT_EQ(below, CString(base + "/sub/"));
    EXPECT_TRUE(PumpUntil([&] { return QFileInfo(s_peer->LocalPath("LP01", base + "/sub/Made Here")).isDir(); }, 30000));
    EXPECT_TRUE(PumpUntil([&] { return ListedNamesHolding(*list, "sub").contains("sub"); }, 30000));

    CVantrelPreferences::SetString(key, CString(), TRUE);
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("LP01", 12) == nullptr; }));
}

// An upload from the PC on the nmon data folder of LP01's window: with transfers switched off
// it says so; then the dialog's two files go up into the typed directory of the partition,
// and the nmon search, queued behind them, links them into the partition's repository.
TEST_F(PartitionsWindowTest, AnUploadOnThePartitionsNmonDataPutsTheFilesUpAndSearchesThemAfterwards)
{
    const QString up = PartitionPeerFixture::Home() + "/up";
    QDir(s_peer->LocalPath("LP01", up)).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", up)));
    const QStringList names = {"LP01_270102_0000.nmon", "LP01_270102_0100.nmon"};
    for (const QString& name : names)
        QFile::remove(s_peer->LocalPath("LP01", "/tmp/vantrel/repository/nmon/" + name));
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    std::vector<CString> chosen;
    for (const QString& name : names)
    {
        QFile made(local.filePath(name));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("AAA,host," + name.toUtf8() + "\n");
        chosen.push_back(CString(local.filePath(name)));
    }
    FileDialogAnswer answer(chosen);
    CVantrelPreferences::SetInt("FTPUploadDlg_SaveList", 0, TRUE);
    CVantrelPreferences::SetInt("FTPUploadDlg_NameOption", 0, TRUE);
    CVantrelPreferences::SetString(CVantrelFindPellorDataDlg::PathKey(865, "LP01"), up, TRUE);
    CVantrelSplitterChildWnd* frame = nullptr;
    CVantrelDQTreeView* tree = nullptr;
    CVantrelDQListView* list = nullptr;
    OpenSshExplorer(frame, tree, list);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList shown = ListedNamesHolding(*list, "nmon");
    const int row = static_cast<int>(shown.indexOf("nmon"));
    ASSERT_GE(row, 0) << shown.join(" | ").toStdString();
    CListCtrl& rows = list->GetListCtrl();
    ListRowMouse::ClickRow(rows, row);
    ASSERT_TRUE(QueueDoneAndShown());
    CRemoteCommandQueue::Install().Clear();
    // With transfers switched off for the partition the upload says so and opens no dialog.
    s_peer->WriteConnectionKeys("LP01", TRANSFER_DISABLED);
    EXPECT_FALSE(AnswerModalDuring<CFTPUploadDlg>([](CFTPUploadDlg& dialog) { ClickDialogControl(dialog, IDCANCEL); },
                                                  [&] { ListRowMouse::ChooseOnRow(rows, row, 33312); }));
    const auto said = [&](const CString& text)
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(PumpUntil([&] { return said("FTP use has been disabled to this system within Vantrel.  Edit the connection "
                                            "and set the Transfer Method to another in order to use this feature."); },
                          15000));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    s_peer->WriteConnectionKeys("LP01");
    ASSERT_TRUE(AnswerModalDuring<CFTPUploadDlg>(
        [&](CFTPUploadDlg& dialog)
        {
            ClickDialogControl(dialog, FTPUploadIds::kAdd);
            RetypeInto(dialog, FTPUploadIds::kTarget, "up");
            ClickDialogControl(dialog, IDOK);
        },
        [&] { ListRowMouse::ChooseOnRow(rows, row, 33312); }));
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().right(2000).toStdString();
    const std::vector<CommandInfo> records = Queued();
    ASSERT_EQ(records.size(), 3u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(records[static_cast<size_t>(i)].m_strCommand, "put " + chosen[static_cast<size_t>(i)] + " up/" + CString(names[i]));
    EXPECT_TRUE(records[2].m_strCommand.Q().contains("/tmp/vantrel/findnmon.sh '" + up + "'"))
        << records[2].m_strCommand.ToStdString();
    for (const CommandInfo& record : records)
        EXPECT_TRUE(record.m_bSucceeded) << record.m_strCommand.ToStdString() << ": " << record.m_strStatus.ToStdString();
    for (const QString& name : names)
    {
        EXPECT_EQ(s_peer->ReadFile("LP01", up + "/" + name).replace("\r\n", "\n"), "AAA,host," + name.toUtf8() + "\n");
        const QString link = s_peer->LocalPath("LP01", "/tmp/vantrel/repository/nmon/" + name);
        EXPECT_TRUE(PumpUntil([&] { return QFileInfo(link).isSymLink() && QFileInfo(link).exists(); }, 30000))
            << name.toStdString() << ": the search ran after the upload";
    }
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("LP01", 12) == nullptr; }));
}

namespace
{
// LP01's SSH explorer window, opened by clicks from its connection row and shown on its
// home directory (General functions, then the home folder).
class LP01WindowTest : public PartitionsWindowTest
{
protected:
    void OpenHome()
    {
        CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
        s_peer->WriteConnectionKeys("LP01", TRANSFER_SSH_PSCP);
        // A file at home: an empty directory lists no parent link to go up by.
        ASSERT_TRUE(s_peer->WriteFile("LP01", PartitionPeerFixture::Home() + "/notes.txt", "home"));
        LaunchLp01Window(m_frame);
        ASSERT_FALSE(HasFatalFailure());
        TakeExplorerViews(*m_frame, 12, "LP01", m_tree, m_list);
        ASSERT_FALSE(HasFatalFailure());
        m_frame->MoveWindow(0, 0, 1200, 800);
        ASSERT_TRUE(OpenTreeItem(*m_tree, {}));
        ASSERT_TRUE(OpenTreeItem(*m_tree, {"General functions"}));
        ASSERT_TRUE(OpenTreeItem(*m_tree, {"General functions", PartitionPeerFixture::Home()}));
    }
    // LP01 reached by file transfer only: vsftpd rooted at LP01's file system, the real
    // transfer test signing on as its anonymous user.
    void ServeLp01OverFtp()
    {
        m_ftpSite =
            std::make_unique<FtpServerFixture>(FtpServerFixture::Options{s_peer->LocalPath("LP01", "/"), false});
        QString error;
        ASSERT_TRUE(m_ftpSite->Start(&error)) << error.toStdString();
        s_peer->WriteConnectionKeys("LP01", TRANSFER_WININET);
        CVantrelPreferences::SetConnectionString("LP01", "FTPPort", CString::Formatted("%u", m_ftpSite->Port()), TRUE);
        m_window->m_transferTest = nullptr;
        const ConnectionInfoPtr record = m_window->GetConnectionInfo("LP01");
        record->m_bIsHalvos = 0;
        record->m_strUserID = CString(FtpServerFixture::User());
        record->m_strPassword = CString(m_ftpSite->Password());
        InstallMessageRouting();
    }
    // The Frestel connections window from the View menu; its root gets LP01's "Other"
    // connection (no folder of the program lists one there); then its FTP root and the site
    // directory, the remembered root at LP01's home, are opened by clicks.
    void OpenFtpSite()
    {
        RegisterSplitterChildWindowClass();
        InstallTreeViews();
        InstallExplorerViews();
        InstallPartitions();
        CVantrelPreferences::SetString("CVantrelWRKLNKPane_RootDir", CString(HomeDirectory()), TRUE);
        m_frestel.Open(*m_window, 300);
        ASSERT_FALSE(HasFatalFailure());
        // The root opened first (a connection selected): its opening lists the connections again.
        ASSERT_GT(m_frestel.Tree()->topLevelItem(0)->childCount(), 0);
        m_frestel.SelectItem({m_frestel.Tree()->topLevelItem(0)->child(0)->text(0)});
        ASSERT_FALSE(HasFatalFailure());
        CFolder* root = m_frestel.tree->GetRootFolder();
        FrestelConnectionInfo record;
        record.m_strName = "LP01";
        record.m_strType = "Other";
        root->AddChild(new CFolderFQOther(root, record), -1);
        m_frestel.tree->DeleteChildItems(m_frestel.tree->GetRootItem());
        m_frestel.tree->AddChildItems(root);
        m_rows = m_frestel.list;
        m_frestel.OpenItem({"LP01"});
        ASSERT_FALSE(HasFatalFailure());
        QTreeWidgetItem* connection = nullptr;
        ASSERT_TRUE(
            PumpUntil([&] { return (connection = m_frestel.Item({"LP01"})) && connection->childCount() == 1; }));
        const QString ftpRoot = connection->child(0)->text(0);
        m_frestel.OpenItem({"LP01", ftpRoot});
        ASSERT_FALSE(HasFatalFailure());
        m_frestel.OpenItem({"LP01", ftpRoot, HomeDirectory()});
    }
    static QString HomeDirectory() { return PartitionPeerFixture::Home() + "/"; }
    // At LP01's home: an empty directory "work", a file named after the odd name and a
    // near-named directory holding a file.
    void PlaceOddNamesAtHome(const QString& odd)
    {
        const QString home = HomeDirectory();
        QDir(s_peer->LocalPath("LP01", home + "work")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", home + "work")));
        ASSERT_TRUE(s_peer->WriteFile("LP01", home + odd + ".txt", "file"));
        ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", home + odd + "z")));
        ASSERT_TRUE(s_peer->WriteFile("LP01", home + odd + "z/f1", "neighbour"));
    }
    // Whether a message bar text from the first'th on holds the text.
    bool BarShowedSince(size_t first, const CString& text) const
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        for (size_t i = first; i < texts.size(); ++i)
            if (texts[i].Find(text) >= 0)
                return true;
        return false;
    }
    void TearDown() override
    {
        if (m_frestel.tree)
            if (CWnd* frame = m_frestel.tree->GetParentFrame(); frame && IsWindow(frame->GetSafeHwnd()))
            {
                frame->GetWidget()->close();
                PumpUntil([&] { return m_window->GetFrestelConnectionsFrame() == nullptr; });
            }
        if (m_frame && m_window->FindComponentView("LP01", 12) == m_frame)
        {
            m_frame->GetWidget()->close();
            EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("LP01", 12) == nullptr; }));
        }
        PartitionsWindowTest::TearDown();
    }
    // The row of the name once the list is at rest, the list read again (F5) until it shows;
    // -1 when it never does.
    int RowOf(const QString& name)
    {
        int row = -1;
        PumpUntil(
            [&]
            {
                row = -1;
                if (Rows().IsListBusy())
                    return false;
                const std::vector<CFolder*>& folders = Rows().GetFolderArray();
                for (size_t i = 0; i < folders.size(); ++i)
                    if (folders[i]->GetValue(0).Q() == name)
                        row = static_cast<int>(i);
                if (row < 0)
                    QTest::keyClick(ListRowMouse::Table(Rows().GetListCtrl()), Qt::Key_F5);
                return row >= 0;
            },
            30000);
        return row;
    }
    // The named row double-clicked, as a user opens a directory.
    bool OpenRow(const QString& name)
    {
        const int row = RowOf(name);
        if (row < 0)
            return false;
        CListCtrl& rows = Rows().GetListCtrl();
        QTest::mouseDClick(ListRowMouse::Table(rows)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(rows, row));
        return true;
    }
    // The row's command from its menu by a click and a right click, the step run on the
    // dialog it opens; whether the item was offered and the step ran.
    template <class Dialog> bool RowCommandDialog(int row, UINT command, const std::function<void(Dialog&)>& step)
    {
        ListRowMouse::ClickRow(Rows().GetListCtrl(), row);
        bool offered = false;
        const bool ran = RunRowMenuDialog<Dialog>(
            command, [&] { ListRowMouse::RightClickRow(Rows().GetListCtrl(), row); }, step, &offered);
        return ran && offered;
    }

    // The list the row helpers work on: the SSH explorer's, unless another window's is set.
    CVantrelListView& Rows() const { return m_rows ? *m_rows : *m_list; }

    CVantrelSplitterChildWnd* m_frame = nullptr;
    CVantrelDQTreeView* m_tree = nullptr;
    CVantrelDQListView* m_list = nullptr;
    CVantrelListView* m_rows = nullptr;
    FrestelWindowDriver m_frestel;
    std::unique_ptr<FtpServerFixture> m_ftpSite;
};
} // namespace

// LP01's window by clicks: General functions, its home directory, then up by the parent link
// and down by double clicks to /tmp/vantrel/data/, which lists the nmon files with their
// sizes, dates and owner, the parent link, a name with a blank and a link with its target.
TEST_F(LP01WindowTest, TheDataDirectoryListsItsFilesByDoubleClicks)
{
    const QString data = QStringLiteral("/tmp/vantrel/data/");
    ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", data)));
    ASSERT_TRUE(s_peer->WriteFile("LP01", data + "lp01_270104_0900.nmon", QByteArray(3 * 1024, 'n')));
    ASSERT_TRUE(s_peer->WriteFile("LP01", data + "lp01 night.nmon", QByteArray(1024, 'n')));
    QFile::remove(s_peer->LocalPath("LP01", data + "latest.nmon"));
    ASSERT_TRUE(QFile::link("lp01_270104_0900.nmon", s_peer->LocalPath("LP01", data + "latest.nmon")));
    s_peer->ClearCommandLog("LP01");
    OpenHome();
    ASSERT_FALSE(HasFatalFailure());
    CVantrelDQListView* list = m_list;
    for (const char* step : {"..", "..", "tmp", "vantrel", "data"})
        ASSERT_TRUE(OpenRow(step)) << step << ": " << ListedPairs(*list).join("\n").toStdString();
    // Each row: name, size in KB, date, kind, owner and group, link target, mode.
    std::vector<QStringList> rows;
    std::vector<int> types;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            rows.clear();
            types.clear();
            if (list->IsListBusy() || list->GetCurrentFolder() == nullptr ||
                list->GetCurrentFolder()->GetValue(0).Q() != "data")
                return false;
            for (CFolder* folder : list->GetFolderArray())
            {
                QStringList cells;
                for (int i = 0; i < 7; ++i)
                    cells << folder->GetValue(i).Q();
                rows.push_back(cells);
                types.push_back(folder->GetFolderType());
            }
            return rows.size() == 4;
        },
        30000));
    QStringList names;
    for (const QStringList& row : rows)
        names << row[0];
    EXPECT_EQ(names, (QStringList{"..", "lp01 night.nmon", "lp01_270104_0900.nmon", "latest.nmon"}));
    const QString owner = SshServerFixture::User() + " ";
    const QRegularExpression date(QStringLiteral("^[A-Z][a-z]{2} +\\d{1,2} +(\\d{2}:\\d{2}|\\d{4})$"));
    for (size_t i = 1; i < rows.size(); ++i)
    {
        SCOPED_TRACE(rows[i][0].toStdString());
        EXPECT_EQ(types[i], 495) << "an nmon file";
        EXPECT_EQ(rows[i][3], "NMON");
        EXPECT_TRUE(rows[i][4].startsWith(owner)) << rows[i][4].toStdString();
        EXPECT_TRUE(date.match(rows[i][2]).hasMatch()) << rows[i][2].toStdString();
    }
    EXPECT_EQ(rows[1][1], "1");
    EXPECT_EQ(rows[2][1], "3");
    EXPECT_EQ(rows[1][6], "-rw-r--r--");
    EXPECT_EQ(rows[3][5], "lp01_270104_0900.nmon") << "the link's target";
    EXPECT_EQ(rows[3][6].left(1), "l");
    EXPECT_TRUE(rows[0][5].isEmpty() && rows[0][1].isEmpty()) << "the parent link has no size or target";
    // The listing went to LP01's shell as the long form of ls.
    const QStringList log = s_peer->CommandLog("LP01");
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& line)
                            { return line.contains("ls -l") && line.contains("'/tmp/vantrel/data/'"); }))
        << log.join("\n").toStdString();
}

// At LP01's home by clicks over SSH: a directory named it's a $x;y made by the row menu's
// dialog, then cleared, renamed and removed, and a file of that name renamed and removed;
// LP01's file tree shows exactly each result, the near-named neighbours untouched.
TEST_F(LP01WindowTest, OddNamesAreCreatedClearedRenamedAndRemovedExactlyOverSsh)
{
    const QString home = PartitionPeerFixture::Home() + "/";
    const QString odd = QStringLiteral("it's a $x;y");
    PlaceOddNamesAtHome(odd);
    ASSERT_FALSE(HasFatalFailure());
    OpenHome();
    ASSERT_FALSE(HasFatalFailure());
    const auto exists = [&](const QString& name) { return s_peer->Exists("LP01", home + name); };

    // Made below the home directory by the directory row's dialog, the name typed.
    CString offered;
    ASSERT_TRUE(RowCommandDialog<CVantrelCreateDirDlg>(RowOf("work"), PartitionDialogIds::kCreateDirectoryCommand,
                                                       [&](CVantrelCreateDirDlg& dialog)
                                                       {
                                                           dialog.GetDlgItem(PartitionDialogIds::kDirectoryEdit)
                                                               ->GetWindowText(offered);
                                                           RetypeInto(dialog, PartitionDialogIds::kDirectoryEdit,
                                                                      "  " + home + odd + "  ");
                                                           ClickDialogControl(dialog, IDOK);
                                                       }));
    EXPECT_EQ(offered, CString(home + "work/"));
    ASSERT_TRUE(PumpUntil([&] { return QFileInfo(s_peer->LocalPath("LP01", home + odd)).isDir(); }, 30000));
    // The name went to the shell as one quoted word.
    EXPECT_TRUE(s_peer->CommandLog("LP01").contains("mkdir -p '" + home + "it'\\''s a $x;y'"))
        << s_peer->CommandLog("LP01").join("\n").toStdString();

    // Cleared after the question: its files go, it stays.
    ASSERT_TRUE(s_peer->WriteFile("LP01", home + odd + "/f1", "1"));
    ASSERT_TRUE(s_peer->WriteFile("LP01", home + odd + "/f 2", "2"));
    MessageBarAnswers answers(m_window->GetMsgBar(), {{"Are you sure you wish to clear the selected object?", "Yes"}});
    int row = RowOf(odd);
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_CLEAR, &states);
    ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
    ASSERT_TRUE(PumpUntil([&] { return !exists(odd + "/f1") && !exists(odd + "/f 2"); }, 30000))
        << s_peer->CommandLog("LP01").join("\n").toStdString();
    EXPECT_EQ(answers.m_clicked.size(), 1u);
    EXPECT_TRUE(states.enabled[ID_FOLDER_CLEAR]);
    EXPECT_TRUE(exists(odd));
    EXPECT_TRUE(exists(odd + "z/f1"));

    // Renamed by the dialog's name, the directory and the file each.
    for (const QString& name : {odd, odd + ".txt"})
    {
        SCOPED_TRACE(name.toStdString());
        const QString renamed = name == odd ? QStringLiteral("-renamed $x") : QStringLiteral("-renamed $x.txt");
        ASSERT_TRUE(RowCommandDialog<CVantrelRenameFileDlg>(RowOf(name), ID_FOLDER_RENAME,
                                                            [&](CVantrelRenameFileDlg& dialog)
                                                            {
                                                                RetypeInto(dialog, IDC_RENAME_FILE_NEW, renamed);
                                                                ClickDialogControl(dialog, IDOK);
                                                            }));
        ASSERT_TRUE(PumpUntil([&] { return exists(renamed) && !exists(name); }, 30000));
        // The list shows the new name before the next row is chosen: its refresh moves the rows.
        ASSERT_GE(RowOf(renamed), 0);
    }
    EXPECT_TRUE(exists(odd + "z/f1"));

    // Removed after the delete dialog's OK, a directory with what it holds.
    ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("LP01", home + "-renamed $x/sub")));
    ASSERT_TRUE(s_peer->WriteFile("LP01", home + "-renamed $x/sub/deeper", "3"));
    for (const QString& name : {QStringLiteral("-renamed $x.txt"), QStringLiteral("-renamed $x")})
    {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(RowCommandDialog<CDeleteObjectDlg>(RowOf(name), ID_FOLDER_DELETE, [](CDeleteObjectDlg& dialog)
                                                       { ClickDialogControl(dialog, IDOK); }));
        ASSERT_TRUE(PumpUntil([&] { return !exists(name); }, 30000));
    }
    EXPECT_TRUE(exists(odd + "z/f1"));
    EXPECT_TRUE(exists("work"));
    EXPECT_TRUE(exists("notes.txt"));
}

// At LP01's home over FTP by clicks, in the Frestel connections window: a directory named it's a $x;y made by the row
// menu's dialog; clear and rename only say so and change nothing; a file of that name and then the directory removed (a
// directory that still holds a file is refused with the server's reply). LP01's file tree shows exactly each result,
// the near-named neighbours untouched.
TEST_F(LP01WindowTest, OddNamesOverFtpAreCreatedAndRemovedExactlyAndClearAndRenameSaySo)
{
    ServeLp01OverFtp();
    ASSERT_FALSE(HasFatalFailure());
    const QString home = HomeDirectory();
    const QString odd = QStringLiteral("it's a $x;y");
    PlaceOddNamesAtHome(odd);
    ASSERT_FALSE(HasFatalFailure());
    OpenFtpSite();
    ASSERT_FALSE(HasFatalFailure());
    const auto exists = [&](const QString& name) { return s_peer->Exists("LP01", home + name); };

    // Made by the directory row's dialog, the name typed.
    ASSERT_TRUE(RowCommandDialog<CVantrelCreateDirDlg>(RowOf("work"), PartitionDialogIds::kCreateDirectoryCommand,
                                                       [&](CVantrelCreateDirDlg& dialog)
                                                       {
                                                           RetypeInto(dialog, PartitionDialogIds::kDirectoryEdit,
                                                                      "  " + home + odd + "  ");
                                                           ClickDialogControl(dialog, IDOK);
                                                       }));
    ASSERT_TRUE(PumpUntil([&] { return QFileInfo(s_peer->LocalPath("LP01", home + odd)).isDir(); }, 30000));
    // The list is read again and shows it.
    ASSERT_GE(RowOf(odd), 0);

    // Cleared after the question: only the message; what it holds stays.
    ASSERT_TRUE(s_peer->WriteFile("LP01", home + odd + "/f1", "1"));
    {
        MessageBarAnswers answers(m_window->GetMsgBar(),
                                  {{"Are you sure you wish to clear the selected object?", "Yes"}});
        const int row = RowOf(odd);
        ASSERT_GE(row, 0);
        ListRowMouse::ClickRow(Rows().GetListCtrl(), row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(ID_FOLDER_CLEAR, &states);
        ListRowMouse::RightClickRow(Rows().GetListCtrl(), row);
        ASSERT_TRUE(PumpUntil([&] { return BarShowedSince(0, "This function not yet implemented."); }, 30000));
        EXPECT_EQ(answers.m_clicked.size(), 1u);
        EXPECT_TRUE(states.enabled[ID_FOLDER_CLEAR]);
    }
    EXPECT_TRUE(exists(odd + "/f1"));

    // Renamed by the dialog's name: only the message; the directory and the file keep theirs.
    for (const QString& name : {odd, odd + ".txt"})
    {
        SCOPED_TRACE(name.toStdString());
        const size_t shown = m_window->GetMessageBarTexts().size();
        ASSERT_TRUE(RowCommandDialog<CVantrelRenameFileDlg>(RowOf(name), ID_FOLDER_RENAME,
                                                            [&](CVantrelRenameFileDlg& dialog)
                                                            {
                                                                RetypeInto(dialog, IDC_RENAME_FILE_NEW, "-renamed $x");
                                                                ClickDialogControl(dialog, IDOK);
                                                            }));
        ASSERT_TRUE(PumpUntil([&] { return BarShowedSince(shown, "This function is not supported."); }, 30000));
        EXPECT_TRUE(exists(name));
        EXPECT_FALSE(exists("-renamed $x"));
    }

    // Removed after the delete dialog's OK: the file, then the directory once it is empty.
    const auto remove = [&](const QString& name)
    {
        return RowCommandDialog<CDeleteObjectDlg>(RowOf(name), ID_FOLDER_DELETE,
                                                  [](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); });
    };
    ASSERT_TRUE(remove(odd + ".txt"));
    ASSERT_TRUE(PumpUntil([&] { return !exists(odd + ".txt"); }, 30000));
    const size_t before = m_window->GetMessageBarTexts().size();
    ASSERT_TRUE(remove(odd));
    // Refused by the server while it holds a file: its reply is shown, nothing goes.
    ASSERT_TRUE(PumpUntil([&] { return BarShowedSince(before, "550 Remove directory operation failed."); }, 30000));
    EXPECT_TRUE(exists(odd + "/f1"));
    ASSERT_TRUE(QFile::remove(s_peer->LocalPath("LP01", home + odd + "/f1")));
    ASSERT_TRUE(remove(odd));
    ASSERT_TRUE(PumpUntil([&] { return !exists(odd); }, 30000));
    EXPECT_TRUE(exists(odd + "z/f1"));
    EXPECT_TRUE(exists("work"));
    // Nothing signed on to LP01 as a host on the way.
    EXPECT_FALSE(BarShowedSince(0, "Can't connect"));
}

// The console's window (opened through OpenSSHConnectionView, as the Frestel connections
// do) lists its home directory by clicks through the console's sed listing, each entry
// under its name.
TEST_F(PartitionsWindowTest, AConsolesHomeDirectoryListsThroughItsSedListing)
{
    RegisterSplitterChildWindowClass();
    InstallTreeViews();
    InstallExplorerViews();
    InstallPartitions();
    CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, FALSE);
    const QString home = PartitionPeerFixture::Home() + "/";
    ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath("TOVK1", home + "saved")));
    ASSERT_TRUE(s_peer->WriteFile("TOVK1", home + "hmc.log", QByteArray(2048, 'h')));
    s_peer->ClearCommandLog("TOVK1");
    m_window->StoreSignon("TOVK1", CString(SshServerFixture::User()), "unused");
    ASSERT_TRUE(m_window->OpenSSHConnectionView("TOVK1", "Tovk")) << m_window->GetMsgBar().GetMessageText().ToStdString();
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView("TOVK1", 3));
    ASSERT_NE(frame, nullptr);
    auto* tree = dynamic_cast<CVantrelDQTreeView*>(frame->GetLeftPane());
    auto* list = dynamic_cast<CVantrelDQListView*>(frame->GetRightPane());
    ASSERT_TRUE(tree && list);
    frame->MoveWindow(0, 0, 1200, 800);
    ASSERT_TRUE(OpenTreeItem(*tree, {}));
    ASSERT_TRUE(OpenTreeItem(*tree, {"General functions"}));
    ASSERT_TRUE(OpenTreeItem(*tree, {"General functions", PartitionPeerFixture::Home()}))
        << ListedPairs(*list).join("\n").toStdString();
    QStringList names;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            names.clear();
            if (list->IsListBusy())
                return false;
            for (CFolder* folder : list->GetFolderArray())
                names << folder->GetValue(0).Q() + "|" + folder->GetValue(1).Q();
            return names.size() >= 3;
        },
        30000))
        << names.join("\n").toStdString();
    // Name and size in KB, as the sed fields give them.
    EXPECT_EQ(names, (QStringList{"..|", "hmc.log|2", "saved|4"}));
    const QStringList log = s_peer->CommandLog("TOVK1");
    EXPECT_TRUE(log.contains("ls -ltu '" + home + "' | head -5000 | sed -n 's/  */,/gp' | sed 's/$/,,,,,,,,,,/'"))
        << log.join("\n").toStdString();
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("TOVK1", 3) == nullptr; }));
}

// The nmon import folder of a window on two partitions: each partition's list script, then
// both outputs read, every file bound to its own partition and its time as a timestamp.
TEST_F(PartitionsWindowTest, AnNmonImportFolderOnTwoPartitionsListsTheFilesOfBoth)
{
    for (const char* system : {"LP01", "LP02"})
    {
        s_peer->ClearCommandLog(system);
        ASSERT_TRUE(s_peer->InstallServerScripts(system));
        QDir(s_peer->LocalPath(system, "/tmp/vantrel/repository/nmon")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(s_peer->LocalPath(system, "/tmp/vantrel/repository/nmon")));
        ASSERT_TRUE(s_peer->WriteFile(system, QString("/tmp/vantrel/repository/nmon/") + system + "_270101_0000.nmon",
                                      "AAA,host\n"));
    }
    CFolderDQRoot root(nullptr, "LP01,LP02", 4);
    root.SetComponentType(4, "Zebrun");
    auto* import = new CFolderDQImport(&root, 0);
    root.AddChild(import, -1);
    root.m_bChildrenLoaded = TRUE;
    ASSERT_TRUE(import->BuildList()) << Logged().right(2000).toStdString();
    import->m_bChildrenLoaded = TRUE;
    QStringList shown;
    for (int i = 0; i < import->GetChildCount(); ++i)
    {
        auto* file = dynamic_cast<CFolderDQFile*>(import->GetChild(i));
        ASSERT_NE(file, nullptr);
        shown << file->GetSystem().Q() + ":" + file->GetFullPath().Q();
        // "Jan 2 10:00" as a 26-character timestamp.
        EXPECT_EQ(file->GetValue(3).GetLength(), 26) << file->GetValue(3).ToStdString();
    }
    EXPECT_EQ(shown, QStringList({"LP01:/tmp/vantrel/repository/nmon/LP01_270101_0000.nmon",
                                  "LP02:/tmp/vantrel/repository/nmon/LP02_270101_0000.nmon"}));
    EXPECT_EQ(import->m_vecCaptions, std::vector<CString>({"Name", "Size (bytes)", "Modified date", "Time"}));
    for (const char* system : {"LP01", "LP02"})
        EXPECT_EQ(s_peer->CommandLog(system).filter("/tmp/vantrel/getnmonlist.sh").size(), 1)
            << system << ": " << s_peer->CommandLog(system).join(" | ").toStdString();
}

// At LP01's home by clicks: a text file's row menu displays it (fetched into the temporary
// folder and handed to the desktop) and opens its quick view on its text; a file that is not
// text is offered no quick view.
TEST_F(LP01WindowTest, AHomeTextFileIsDisplayedAndQuickViewedFromItsRowMenu)
{
    const QString home = PartitionPeerFixture::Home() + "/";
    ASSERT_TRUE(s_peer->WriteFile("LP01", home + "shown.log", "one\ntwo\n"));
    ASSERT_TRUE(s_peer->WriteFile("LP01", home + "shown.bin", QByteArray("\x01\x02", 2)));
    // The test FTP server is rooted at the home directory: the home's absolute path leads
    // back there, as on a host whose server shows its whole file system.
    const QString ftpHome = s_peer->LocalPath("LP01", home + home.mid(1));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ftpHome.chopped(1)).path()));
    QFile::remove(ftpHome.chopped(1));
    ASSERT_TRUE(QFile::link(QDir(QFileInfo(ftpHome.chopped(1)).path()).relativeFilePath(s_peer->LocalPath("LP01", home)),
                            ftpHome.chopped(1)));
    const auto unlink = qScopeGuard(
        [&]
        {
            QFile::remove(ftpHome.chopped(1));
            QDir(s_peer->LocalPath("LP01", home + home.mid(1).section('/', 0, 0))).removeRecursively();
        });
    OpenedDocuments opened;
    OpenHome();
    ASSERT_FALSE(HasFatalFailure());
    CListCtrl& rows = m_list->GetListCtrl();
    const auto choose = [&](const QString& name, UINT command, PopupItemStates& states)
    {
        const int row = RowOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        ListRowMouse::ClickRow(rows, row);
        ChooseFromPopupWhenShown(command, &states);
        ListRowMouse::RightClickRow(rows, row);
    };

    PopupItemStates binary;
    choose("shown.bin", PartitionMenuIds::kQuickViewCommand, binary);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return binary.enabled.count(PartitionMenuIds::kQuickViewCommand) > 0; }, 15000));
    EXPECT_FALSE(binary.enabled[PartitionMenuIds::kQuickViewCommand]);
    EXPECT_TRUE(binary.enabled[33713]);

    PopupItemStates shown;
    choose("shown.log", 33713, shown);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !opened.m_vecOpened.empty(); }, 60000)) << Logged().right(3000).toStdString();
    ASSERT_TRUE(QueueDoneAndShown()) << Logged().toStdString();
    ASSERT_EQ(opened.m_vecOpened.size(), 1u);
    EXPECT_TRUE(opened.m_vecOpened[0].Q().endsWith("/shown.log")) << opened.m_vecOpened[0].ToStdString();
    QFile fetched(opened.m_vecOpened[0].Q());
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly)) << opened.m_vecOpened[0].ToStdString();
    EXPECT_EQ(fetched.readAll().replace("\r\n", "\n"), "one\ntwo\n");

    PopupItemStates quick;
    choose("shown.log", PartitionMenuIds::kQuickViewCommand, quick);
    ASSERT_FALSE(HasFatalFailure());
    CFTPReportPropSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* viewer = dynamic_cast<CFTPReportPropSheet*>(open);
                    viewer && IsWindow(viewer->GetSafeHwnd()) && viewer->m_pageQuickView.m_bInitDone &&
                    !viewer->m_pageQuickView.m_strLoadedText.IsEmpty())
                    sheet = viewer;
            return sheet != nullptr;
        },
        60000))
        << Logged().right(3000).toStdString();
    EXPECT_TRUE(quick.enabled[PartitionMenuIds::kQuickViewCommand]);
    EXPECT_EQ(sheet->m_pageQuickView.m_strLoadedText, "one\ntwo\n");
    const HWND handle = sheet->GetSafeHwnd();
    sheet->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 15000));
}
