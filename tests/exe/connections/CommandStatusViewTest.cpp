// The queues' status views in child frames of a real main frame over a simulated host at
// release 7.2: their rows from the queues' records, and their commands through real
// clicks, keys, the context menu and the add-commands dialog.
#include "FrameTestSupport.h"
#include "HostFrameTest.h"

#include "OdbcApi.h"
#include "OdbcTestHelpers.h"

#include "ChildProcess.h"
#include "ClientAccessInstall.h"
#include "CommandStatusText.h"
#include "ConnectionDlgIds.h"
#include "ConnectionStatusHost.h"
#include "ConnectionsIds.h"
#include "FramesResourceIds.h"
#include "Globals.h"
#include "HostLayer.h"
#include "HostSimSignOn.h"
#include "JobHelpers.h"
#include "ListCtrlView.h"
#include "ListRowMouse.h"
#include "MessageRouting.h"
#include "PumpUntil.h"
#include "QueueViewLink.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "ReportCatalogLink.h"
#include "SheetFactories.h"
#include "SqlHostTest.h"
#include "SystemCache.h"
#include "VantrelAddCommandsDlg.h"
#include "VantrelChildWnd.h"
#include "VantrelDBCommandView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRCStatusListView.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <unistd.h>

#include <memory>

namespace
{
// The main window: signs on with the host's user, makes real status frames in the main
// frame, answers questions as told and records what the views ask of it.
class QueueViewsAppWnd : public SqlTestAppWnd, public IConnectionStatusHost, public IQueueViewLink
{
public:
    explicit QueueViewsAppWnd(const HostSimFixture& host)
        : SqlTestAppWnd(CString(host.User()), CString(host.Password())), m_host(host)
    {
    }
    BOOL CreateNewConnection(SignonParms* parms) override { return SignOnAsHostUser(m_host, parms); }
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override
    {
        SqlTestAppWnd::ShowMessageBox(window, text, type, caption, kind, value, flag);
        if ((type & MB_YESNO) != MB_YESNO)
            return IDOK;
        m_vecQuestions.push_back(text);
        return m_nAnswer;
    }
    BOOL WorkWithJobs(const CString& name, const CString& user, const CString& number, const CString& status,
                      const CString& system, BOOL) override
    {
        m_vecJobs.push_back(name + "|" + user + "|" + number + "|" + status + "|" + system);
        return TRUE;
    }

    BOOL OpenSpooledFileView(IVantrelWindow*, const CString& system, const CString& file, const CString& job,
                             int number) override
    {
        m_vecSpooled.push_back(system + "|" + file + "|" + job + "|" + CString::Formatted("%d", number));
        return TRUE;
    }
    HWND GetRemoteCmdStatusFrame() override { return Live(m_hCommands); }
    bool RefreshRemoteCmdStatusView() override { return Live(m_hCommands) != nullptr; }
    BOOL CreateRemoteCmdStatusView() override
    {
        return Live(m_hCommands) || Open(RUNTIME_CLASS(CVantrelRCStatusListView), m_hCommands);
    }
    HWND GetDBCommandViewFrame() override { return Live(m_hStatements); }
    bool RefreshDBCommandView() override { return Live(m_hStatements) != nullptr; }
    BOOL CreateDBCommandView() override
    {
        return Live(m_hStatements) || Open(RUNTIME_CLASS(CVantrelDBCommandView), m_hStatements);
    }
    void SetRemoteCmdStatusFrame(CWnd* frame) override
    {
        m_hCommands = frame ? frame->GetSafeHwnd() : nullptr;
        m_vecRegistered.push_back(frame != nullptr);
    }
    void SetDBCommandViewFrame(CWnd* frame) override { m_hStatements = frame ? frame->GetSafeHwnd() : nullptr; }

    static HWND Live(HWND frame) { return frame && IsWindow(frame) ? frame : nullptr; }
    BOOL Open(const CRuntimeClass* viewClass, HWND& handle)
    {
        auto* child = new CVantrelChildWnd;
        child->m_bDeleteWithWindow = TRUE;
        CCreateContext context;
        context.m_pNewViewClass = viewClass;
        if (!child->Create(nullptr, "Status", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 1100, 500),
                           m_pMain, &context))
            return FALSE;
        handle = child->GetSafeHwnd();
        child->InitialUpdateFrame(nullptr, TRUE);
        QCoreApplication::processEvents();
        return TRUE;
    }

    CMDIFrameWnd* m_pMain = nullptr;
    HWND m_hCommands = nullptr;
    HWND m_hStatements = nullptr;
    int m_nAnswer = IDNO;
    std::vector<CString> m_vecQuestions;
    std::vector<CString> m_vecJobs;
    std::vector<bool> m_vecRegistered;
    std::vector<CString> m_vecSpooled;

private:
    const HostSimFixture& m_host;
};

// The main frame, whose message bar asks the views' questions: answered at once.
class QuestionFrame : public CountingFrame
{
public:
    explicit QuestionFrame(QueueViewsAppWnd& app) : m_app(app) {}
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override
    {
        if ((type & MB_YESNO) != MB_YESNO)
        {
            m_vecTexts.push_back(text);
            return CountingFrame::ShowMessageBox(window, text, type, caption, kind, value, flag);
        }
        m_app.m_vecQuestions.push_back(text);
        return m_app.m_nAnswer;
    }

private:
    QueueViewsAppWnd& m_app;
};

class CommandStatusViewTest : public HostFrameTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.release = QStringLiteral("V7R2M0");
        StartSuiteHost(s_host, options);
        ASSERT_TRUE(s_host);
        FrameTest::SetUpTestSuite();
        CSystemCache::Cleanup();
        RegisterClientAccessInstall("/opt/ferrolink/");
        InstallHostLayer();
        CRemoteCommandQueue::Install();
    }
    void SetUp() override
    {
        SqlHostTest::SetUp();
        m_app = std::make_unique<QueueViewsAppWnd>(*s_host);
        SetConnectionStatusHost(App());
        RegisterQueueViewLink(App());
        CVantrelPreferences::SetInt("TabbedMDIMode", 2, TRUE);
        g_bMainWndClosing = false;
        CMainFrame::SetElevatedCheck([] { return false; });
        m_pFrame = std::make_unique<QuestionFrame>(*App());
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->MoveWindow(0, 0, 1200, 700);
        App()->m_pMain = m_pFrame.get();
        QCoreApplication::processEvents();
        // A queue clears only while it does not run; one left working by the case before
        // (its last waiting statements) is waited for.
        ASSERT_TRUE(PumpUntil(
            []
            {
                CRemoteCommandQueue::Install().Clear();
                CRemoteDBCommand::Clear();
                return CRemoteCommand::GetCommandCount() == 0 && CRemoteDBCommand::GetCommandCount() == 0;
            },
            180000));
    }
    void TearDown() override
    {
        // A queue still working (a statement for a system that does not resolve can take half a minute
        // on a loaded machine) would keep its rows: the next case must start from empty queues.
        EXPECT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning && !CRemoteDBCommand::m_bRunning; }, 180000));
        for (HANDLE thread : {CRemoteCommandQueue::Install().GetThreadHandle(), CRemoteDBCommand::GetThreadHandle()})
            if (thread)
                WaitForSingleObject(thread, 30000);
        QCoreApplication::processEvents();
        for (HWND frame : {App()->m_hCommands, App()->m_hStatements})
            if (QueueViewsAppWnd::Live(frame))
                CWnd::FromHandle(frame)->DestroyWindow();
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        m_pFrame.reset();
        CMainFrame::SetElevatedCheck(nullptr);
        RegisterQueueViewLink(nullptr);
        SetConnectionStatusHost(nullptr);
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
        CVantrelRPCMgr::DisconnectAll(System(), TRUE);
        SqlHostTest::TearDown();
    }
    QueueViewsAppWnd* App() { return static_cast<QueueViewsAppWnd*>(m_app.get()); }

    template <class View> View* OpenView(HWND& frame)
    {
        if constexpr (std::is_same_v<View, CVantrelRCStatusListView>)
            EXPECT_TRUE(App()->CreateRemoteCmdStatusView());
        else
            EXPECT_TRUE(App()->CreateDBCommandView());
        auto* child = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(frame));
        return child ? dynamic_cast<View*>(child->GetActiveView()) : nullptr;
    }
    CVantrelRCStatusListView* Commands() { return OpenView<CVantrelRCStatusListView>(App()->m_hCommands); }
    CVantrelDBCommandView* Statements() { return OpenView<CVantrelDBCommandView>(App()->m_hStatements); }

    static CString Cell(CVirtualListView* view, int row, int column)
    {
        return view->GetListCtrl().GetItemText(row, column);
    }
    static void ClickRow(CVirtualListView* view, int row, Qt::KeyboardModifiers keys = {})
    {
        ListRowMouse::ClickRow(view->GetListCtrl(), row, keys);
    }
    static void Choose(CVirtualListView* view, int row, UINT command)
    {
        ListRowMouse::ChooseOnRow(view->GetListCtrl(), row, command);
    }
    // The add-commands dialog the command opens: the texts typed, then OK. Polled, so that
    // the context menu's own loop is not held up while it is open.
    static void AnswerAddDialog(const char* systems, const char* commands, bool* shown)
    {
        auto* timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout,
                         [=]
                         {
                             for (QWidget* widget : QApplication::topLevelWidgets())
                                 if (auto* dialog = dynamic_cast<CVantrelAddCommandsDlg*>(CWnd::FromWidget(widget));
                                     dialog && widget->isVisible() && dialog->m_bInitDone)
                                 {
                                     timer->stop();
                                     timer->deleteLater();
                                     *shown = true;
                                     dialog->SetDlgItemText(static_cast<int>(IDC_CONN_SYSTEM), systems);
                                     dialog->SetDlgItemText(static_cast<int>(IDC_ADDCMD_COMMANDS), commands);
                                     QWidget* ok = dialog->GetDlgItem(IDOK)->GetWidget();
                                     QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                                     return;
                                 }
                         });
        timer->start();
    }
    static CommandInfo Record(int index) { return CRemoteCommand::GetCommandInfoAt(index); }
    static void SetStatus(int index, const char* status, bool sql)
    {
        CommandInfo info = sql ? CRemoteDBCommand::GetCommandInfoAt(index) : CRemoteCommand::GetCommandInfoAt(index);
        info.m_strStatus = status;
        if (sql)
            CRemoteDBCommand::SetCommandInfoAt(index, info);
        else
            CRemoteCommand::SetCommandInfoAt(index, info);
    }
    bool FrameShowed(const CString& part) const
    {
        std::vector<CString> texts = m_app->Texts();
        texts.insert(texts.end(), m_pFrame->m_vecTexts.begin(), m_pFrame->m_vecTexts.end());
        for (const CString& text : texts)
            if (text.Find(part) >= 0)
                return true;
        return false;
    }

    std::unique_ptr<QuestionFrame> m_pFrame;
};
} // namespace

TEST(CommandStatusTextTest, JobsAndTypedLists)
{
    CString name;
    CString user;
    CString number;
    CommandStatusText::SplitQualifiedJob("QZRCSRVS  QUSER     123456", name, user, number);
    EXPECT_EQ(name + "|" + user + "|" + number, "QZRCSRVS  |QUSER     |123456");
    for (const char* other : {"QZRCSRVS  QUSER     12345", "QZRCSRVS  QUSER     1234567"})
    {
        CommandStatusText::SplitQualifiedJob(other, name, user, number);
        EXPECT_EQ(name, other);
        EXPECT_TRUE(user.IsEmpty() && number.IsEmpty());
    }

    EXPECT_EQ(CommandStatusText::SplitSystems("sys1, sys2"), (std::vector<CString>{"SYS1", "SYS2"}));
    EXPECT_EQ(CommandStatusText::SplitSystems(" sys1 ,, "), (std::vector<CString>{"SYS1"}));
    EXPECT_EQ(CommandStatusText::SplitCommandLines("CRTLIB A\r\n   \r\nCRTLIB B  "),
              (std::vector<CString>{"CRTLIB A", "CRTLIB B"}));

    EXPECT_EQ(CommandStatusText::SeePath("Failed (see /tmp/a b.log when it ends)"), "/tmp/a b.log");
    EXPECT_EQ(CommandStatusText::SeePath("Batch transfer process started (see /tmp/x;y&z.log"), "/tmp/x;y&z.log");
    EXPECT_EQ(CommandStatusText::SeePath("Completed"), "");
    EXPECT_TRUE(CommandStatusText::UploadToolJob("Submitted Job 123456/QUSER/VNTUPLOD to QBATCH", name, user, number));
    EXPECT_EQ(name + "|" + user + "|" + number, "VNTUPLOD|QUSER|123456");
    EXPECT_FALSE(CommandStatusText::UploadToolJob("Submitted Job 123456/QUSER/VNTUPLOD", name, user, number))
        << "no blank after the job";
}

TEST(CommandStatusTextTest, LogEntriesFollowTheFirstCaseThatApplies)
{
    using Entries = std::vector<CVantrelRCStatusListView::LogEntry>;
    const auto commands = [](const Entries& entries)
    {
        std::vector<UINT> ids;
        for (const auto& entry : entries)
            ids.push_back(entry.command);
        return ids;
    };
    const Entries batch = CVantrelRCStatusListView::LogEntriesFor(
        "Batch transfer process started (see /tmp/t.log when done)", "QZKMGUI/FTPFILE RMTSYS('B')");
    ASSERT_EQ(commands(batch), std::vector<UINT>{ID_QUEUE_VIEW_LOG});
    EXPECT_EQ(batch[0].caption, "View logfile");
    const Entries ftp = CVantrelRCStatusListView::LogEntriesFor("Running", "QZKMGUI/FTPFILE RMTSYS('B')");
    ASSERT_EQ(commands(ftp), std::vector<UINT>{ID_QUEUE_VIEW_FTPLOG});
    EXPECT_EQ(ftp[0].caption, "Open QZKMGUI/FTPLOG");
    const Entries tool = CVantrelRCStatusListView::LogEntriesFor("Job 123456/QUSER/VNTUPLOD submitted", "SBMJOB");
    EXPECT_EQ(commands(tool), (std::vector<UINT>{ID_QUEUE_VIEW_UPLOAD_JOB_LOG, ID_QUEUE_VIEW_LOG}));
    EXPECT_TRUE(CVantrelRCStatusListView::LogEntriesFor("Completed successfully", "CRTLIB X").empty());
}

TEST(CommandStatusTextTest, OnlyExistingRegularLocalFilesAreOpened)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("log;a&b.txt"));
    QFile touch(file);
    ASSERT_TRUE(touch.open(QIODevice::WriteOnly));
    touch.close();
    const QString dangling = folder.filePath(QStringLiteral("gone"));
    ASSERT_EQ(symlink(folder.filePath(QStringLiteral("missing")).toUtf8().constData(), dangling.toUtf8().constData()),
              0);
    EXPECT_EQ(CVantrelRCStatusListView::ExistingLocalFile(CString(file)), CString(file));
    for (const QString& path :
         {folder.path(), folder.filePath(QStringLiteral("missing")), dangling, QStringLiteral("/dev/null"), QString()})
        EXPECT_TRUE(CVantrelRCStatusListView::ExistingLocalFile(CString(path)).IsEmpty()) << path.toStdString();
}

TEST_F(CommandStatusViewTest, RowsShowTheRecordsWithoutPasswordsAndSplitTheirJobs)
{
    CRemoteCommand::AddCommand(System(), "CHGUSRPRF USRPRF(X) PWD(SECRET) TEXT('a')", "Completed successfully");
    CRemoteCommand::AddCommand(System(), "DSPLIB LIB(QGPL)", "Completed successfully");
    CommandInfo info = Record(1);
    info.m_strJob = "QZRCSRVS  quser     004711";
    CRemoteCommand::SetCommandInfoAt(1, info);
    CVantrelRCStatusListView* view = Commands();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetListCtrl().GetItemCount(), 2);
    EXPECT_EQ(Cell(view, 0, CVantrelCommandStatusView::kCommand), "CHGUSRPRF USRPRF(X) PWD(<password>) TEXT('a')");
    EXPECT_EQ(Cell(view, 0, CVantrelCommandStatusView::kStatus), "Waiting");
    const CString system = Record(1).m_strSystem;
    EXPECT_EQ(system.CompareNoCase(System()), 0);
    EXPECT_EQ(Cell(view, 1, CVantrelCommandStatusView::kSystem), system);
    EXPECT_EQ(App()->m_vecRegistered.front(), true) << "the view registers its frame at creation";

    CString shownSystem;
    CString name;
    CString user;
    CString number;
    BOOL flag = TRUE;
    ASSERT_TRUE(view->GetSelectedJob(shownSystem, name, user, number, flag, 1));
    EXPECT_EQ(shownSystem + "|" + name + "|" + user + "|" + number, system + "|QZRCSRVS|QUSER|004711");
    EXPECT_FALSE(flag);

    // Release 7.2: the active-jobs pane gets the row's job.
    ClickRow(view, 1);
    Choose(view, 1, ID_QUEUE_ACTIVE_JOBS);
    ASSERT_EQ(App()->m_vecJobs.size(), 1u);
    EXPECT_EQ(App()->m_vecJobs[0], "QZRCSRVS  |quser     |004711|*ACTIVE|" + system);
}

// Both views show every form of a password masked: the command view's CL parameters and
// the statement view's connection keywords.
TEST_F(CommandStatusViewTest, EveryPasswordFormIsMaskedInBothViews)
{
    CRemoteCommand::AddCommand(System(), "CHGUSRPRF USRPRF(X) PASSWORD('x') TEXT('a')", "Completed successfully");
    CRemoteCommand::AddCommand(System(), "CHGPWD CURPWD(old1) NEWPWD(new2)", "Completed successfully");
    CVantrelRCStatusListView* commands = Commands();
    ASSERT_NE(commands, nullptr);
    ASSERT_EQ(commands->GetListCtrl().GetItemCount(), 2);
    EXPECT_EQ(Cell(commands, 0, CVantrelCommandStatusView::kCommand),
              "CHGUSRPRF USRPRF(X) PASSWORD(<password>) TEXT('a')");
    EXPECT_EQ(Cell(commands, 1, CVantrelCommandStatusView::kCommand), "CHGPWD CURPWD(<password>) NEWPWD(<password>)");

    CRemoteDBCommand::AddCommand(System(), "CALL QSYS/QCMDEXC('CHGUSRPRF USRPRF(X) PASSWORD(''y'')')",
                                 "Completed successfully", 0, FALSE);
    CVantrelDBCommandView* statements = Statements();
    ASSERT_NE(statements, nullptr);
    ASSERT_GE(statements->GetListCtrl().GetItemCount(), 1);
    EXPECT_EQ(Cell(statements, 0, CVantrelCommandStatusView::kCommand),
              "CALL QSYS/QCMDEXC('CHGUSRPRF USRPRF(X) PASSWORD(<password>)')");
}

TEST_F(CommandStatusViewTest, QueuedCommandsRunAndTheirRowsFollow)
{
    CVantrelRCStatusListView* view = Commands();
    ASSERT_NE(view, nullptr);
    for (const char* library : {"QSTAT1", "QSTAT2"})
        CRemoteCommand::AddCommand(System(), CString("CRTLIB LIB(") + library + ")", "Completed successfully");
    CRemoteCommand::StartThread(FALSE);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return view->GetListCtrl().GetItemCount() == 2 &&
                   Cell(view, 1, CVantrelCommandStatusView::kStatus).Find("Completed successfully") == 0;
        },
        60000))
        << Cell(view, 1, CVantrelCommandStatusView::kStatus).ToStdString();
    for (int row = 0; row < 2; ++row)
    {
        EXPECT_EQ(Cell(view, row, CVantrelCommandStatusView::kJob).GetLength(), 26) << row;
        EXPECT_EQ(view->GetListCtrl().GetItemImage(row), 1) << row;
    }
    EXPECT_EQ(Cell(view, 0, CVantrelCommandStatusView::kJob), Cell(view, 1, CVantrelCommandStatusView::kJob));
}

TEST_F(CommandStatusViewTest, RemoveAllKeepsRunningEntriesAndCancelOfACommandIsNotAvailable)
{
    for (const char* command : {"DSPLIB LIB(A)", "DSPLIB LIB(B)", "DSPLIB LIB(C)"})
        CRemoteCommand::AddCommand(System(), command, "Completed successfully");
    SetStatus(1, "Running", false);
    CVantrelRCStatusListView* view = Commands();
    ASSERT_NE(view, nullptr);
    ClickRow(view, 0);
    Choose(view, 0, ID_QUEUE_REMOVE_ALL);
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(Record(0).m_strCommand, "DSPLIB LIB(B)");
    ASSERT_EQ(view->GetListCtrl().GetItemCount(), 1);
    EXPECT_EQ(Cell(view, 0, CVantrelCommandStatusView::kStatus), "Running");

    Choose(view, 0, ID_QUEUE_CANCEL);
    EXPECT_TRUE(FrameShowed("This action is currently not available."));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 1);
}

TEST_F(CommandStatusViewTest, TheCommandColumnIsCappedAt600Pixels)
{
    CRemoteCommand::AddCommand(System(), "SHORT", "Completed successfully");
    CVantrelRCStatusListView* view = Commands();
    ASSERT_NE(view, nullptr);
    const int narrow = view->GetListCtrl().GetColumnWidth(CVantrelCommandStatusView::kCommand);
    EXPECT_LT(narrow, CVantrelCommandStatusView::kCommandColumnMaxWidth);
    CRemoteCommand::AddCommand(System(), "SNDMSG MSG('" + CString(QString(400, QLatin1Char('W'))) + "')",
                               "Completed successfully");
    view->FillList();
    EXPECT_EQ(view->GetListCtrl().GetColumnWidth(CVantrelCommandStatusView::kCommand),
              CVantrelCommandStatusView::kCommandColumnMaxWidth);
}

TEST_F(CommandStatusViewTest, TypedStatementsAreQueuedForEachSystemWhole)
{
    CRemoteDBCommand::AddCommand(System(), "SELECT 1 FROM SYSKVD/SYSDUMMY1", "Completed successfully", 0, FALSE);
    CVantrelDBCommandView* view = Statements();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(
        PumpUntil([&] { return !CRemoteDBCommand::m_bRunning && view->GetListCtrl().GetItemCount() == 1; }, 30000));
    struct Case
    {
        const char* systems;
        const char* text;
        std::vector<std::pair<CString, CString>> queued;
    };
    const Case cases[] = {
        {"sys1, sys2", "S1;S2", {{"Sys1", "S1"}, {"Sys1", "S2"}, {"Sys2", "S1"}, {"Sys2", "S2"}}},
        {"sys1", "UPDATE t SET c='a;b'", {{"Sys1", "UPDATE t SET c='a;b'"}}},
    };
    for (const Case& c : cases)
    {
        const int before = CRemoteDBCommand::GetCommandCount();
        bool shown = false;
        AnswerAddDialog(c.systems, c.text, &shown);
        ClickRow(view, 0);
        Choose(view, 0, ID_QUEUE_ADD);
        ASSERT_TRUE(PumpUntil([&] { return shown; }, 30000));
        ASSERT_TRUE(PumpUntil([&] { return !CRemoteDBCommand::m_bRunning; }, 120000));
        ASSERT_EQ(CRemoteDBCommand::GetCommandCount() - before, static_cast<int>(c.queued.size())) << c.text;
        for (size_t i = 0; i < c.queued.size(); ++i)
        {
            const CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(before + static_cast<int>(i));
            EXPECT_EQ(info.m_strSystem, c.queued[i].first) << c.text;
            EXPECT_EQ(info.m_strCommand, c.queued[i].second) << c.text;
            EXPECT_EQ(info.m_strExpectedResult, "Statement completed successfully");
        }
    }
}

TEST_F(CommandStatusViewTest, CancelRemovesAWaitingStatementAndAsksForARunningOne)
{
    for (const char* sql : {"SELECT 1 FROM SYSKVD/SYSDUMMY1", "SELECT 2 FROM SYSKVD/SYSDUMMY1"})
        CRemoteDBCommand::AddCommand(System(), sql, "Completed successfully", 0, FALSE);
    SetStatus(1, "Running", true);
    CVantrelDBCommandView* view = Statements();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetListCtrl().GetItemCount(), 2);

    ClickRow(view, 1);
    App()->m_nAnswer = IDNO;
    Choose(view, 1, ID_QUEUE_CANCEL);
    ASSERT_EQ(App()->m_vecQuestions.size(), 1u);
    EXPECT_EQ(App()->m_vecQuestions[0], "Would you like to cancel the running SQL statement on system " +
                                            CRemoteDBCommand::GetCommandInfoAt(1).m_strSystem + "?");
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(1).m_strStatus, "Running") << "No changes nothing";

    App()->m_nAnswer = IDYES;
    Choose(view, 1, ID_QUEUE_CANCEL);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(1).m_strStatus, "Canceling");
    EXPECT_EQ(Cell(view, 1, CVantrelCommandStatusView::kStatus), "Canceling");

    // The menu offers cancel for a running row only; the command still reaches a waiting one.
    ClickRow(view, 0);
    const size_t asked = App()->m_vecQuestions.size();
    view->OnCancelSelected();
    EXPECT_EQ(App()->m_vecQuestions.size(), asked) << "a waiting statement goes without a question";
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strStatus, "Canceling");

    // Remove-all keeps the canceling statement.
    ClickRow(view, 0);
    Choose(view, 0, ID_QUEUE_REMOVE_ALL);
    EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
}

TEST_F(CommandStatusViewTest, ABusyViewRefusesItsCommandsWithTheirNames)
{
    CRemoteCommand::AddCommand(System(), "DSPLIB LIB(A)", "Completed successfully");
    CVantrelRCStatusListView* view = Commands();
    ASSERT_NE(view, nullptr);
    ClickRow(view, 0);
    view->SetBusy(TRUE, FALSE);
    Choose(view, 0, ID_QUEUE_REMOVE_ALL);
    view->SetBusy(FALSE, FALSE);
    EXPECT_TRUE(FrameShowed("Interface already in use.CVantrelRCStatusListView::OnRemoveAll"));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 1);
}

TEST_F(CommandStatusViewTest, AClosedViewIsForgottenAndMadeAgain)
{
    CVantrelRCStatusListView* view = Commands();
    ASSERT_NE(view, nullptr);
    const HWND first = App()->m_hCommands;
    ASSERT_TRUE(CVantrelRCStatusListView::IsAlive());
    CWnd::FromHandle(first)->GetWidget()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(App()->m_hCommands, nullptr) << "the view forgets its frame as it goes";
    EXPECT_FALSE(CVantrelRCStatusListView::IsAlive());
    CRemoteCommand::AddCommand(System(), "DSPLIB LIB(A)", "Completed successfully");
    CRemoteCommand::StartThread(FALSE);
    ASSERT_TRUE(QueueViewsAppWnd::Live(App()->m_hCommands));
    EXPECT_NE(App()->m_hCommands, first);
    ASSERT_TRUE(PumpUntil([&] { return !CRemoteCommand::m_bRunning; }, 60000));
}

TEST_F(CommandStatusViewTest, ASeeStatusOpensItsLocalFileInTheEditorAndNothingElse)
{
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("transfer;1&2.log"));
    QFile touch(log);
    ASSERT_TRUE(touch.open(QIODevice::WriteOnly));
    touch.close();
    const QString record = folder.filePath(QStringLiteral("runs.txt"));
    qputenv("VANTREL_PROCTOOL_RECORD", record.toUtf8());
    CVantrelPreferences::SetString("TextEditorPath", CString(ProgramPath(QStringLiteral("vantrel_proctool"))), FALSE);
    const CString statuses[] = {"Batch transfer process started (see " + CString(log) + " when it ends)",
                                "Batch transfer process started (see " + CString(log),
                                "Batch transfer process started (see " + CString(folder.path()) + " when it ends)",
                                "Batch transfer process started (see /no/such/file.log"};
    for (const CString& status : statuses)
    {
        CRemoteCommand::AddCommand(System(), "FTPFILE", "Completed successfully", COMMAND_KIND_TRANSFER);
        SetStatus(CRemoteCommand::GetCommandCount() - 1, status.GetString(), false);
    }
    CVantrelRCStatusListView* view = Commands();
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < 4; ++row)
    {
        ClickRow(view, row);
        Choose(view, row, ID_QUEUE_VIEW_LOG);
    }
    ASSERT_TRUE(PumpUntil([&] { return ProcToolRuns(record).size() >= 2; }, 30000));
    const QList<QStringList> runs = ProcToolRuns(record);
    qunsetenv("VANTREL_PROCTOOL_RECORD");
    ASSERT_EQ(runs.size(), 2) << "a folder or a missing path opens nothing";
    for (const QStringList& run : runs)
        EXPECT_EQ(run.mid(1), QStringList{log});
}

TEST_F(CommandStatusViewTest, TransferLogsNeedTheirKeywordsAndADataViewer)
{
    const char* commands[] = {"QZKMGUI/FTPFILE RMTSYS('OTHER') USRDTA(NOSUCHTAG) FROMFILE(A)",
                              "QZKMGUI/FTPFILE FROMFILE(A)"};
    for (const char* command : commands)
        CRemoteCommand::AddCommand(System(), command, "Completed successfully", COMMAND_KIND_TRANSFER);
    CVantrelRCStatusListView* view = Commands();
    ASSERT_NE(view, nullptr);

    // No spooled file carries the tag: the job log opens with an empty job and number -1.
    ClickRow(view, 0);
    Choose(view, 0, ID_QUEUE_VIEW_FTPLOG_JOB);
    EXPECT_EQ(App()->m_vecSpooled, std::vector<CString>{"OTHER|QPJOBLOG||-1"});
    ClickRow(view, 1);
    Choose(view, 1, ID_QUEUE_VIEW_FTPLOG_JOB);
    EXPECT_TRUE(FrameShowed("Unable to locate spool file."));
    EXPECT_EQ(App()->m_vecSpooled.size(), 1u);

    // The FTP log table needs a data viewer, which this main window does not make; the
    // host has the table, empty while nothing transferred through it.
    Choose(view, 1, ID_QUEUE_VIEW_FTPLOG);
    EXPECT_TRUE(FrameShowed("Unable to create report because a Data Viewer window could not be created"));
    OdbcConnection connection;
    ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString())));
    EXPECT_EQ(FetchRows(connection.dbc, "SELECT COUNT(*) FROM QZKMGUI/FTPLOG"), (OdbcRows{{"0"}}));
}

TEST_F(CommandStatusViewTest, AddedLinesRerunsAndTheHistoryLogOfTheCommandView)
{
    CRemoteCommand::AddCommand(System(), "CHGUSRPRF USRPRF(X) PWD(SECRET)", "Completed successfully");
    CRemoteCommand::AddCommand(System(), "GET /a /b", "Done", COMMAND_KIND_TRANSFER);
    CVantrelRCStatusListView* view = Commands();
    ASSERT_NE(view, nullptr);

    // A transfer among the selected rows is not rerun.
    ClickRow(view, 0);
    ClickRow(view, 1, Qt::ControlModifier);
    ASSERT_EQ(view->GetListCtrl().GetSelectedCount(), 2u);
    Choose(view, 1, ID_QUEUE_RERUN);
    EXPECT_TRUE(FrameShowed("This option cannot be used against 1 or more selected commands.  It only applies to "
                            "Halvos commands."));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 2);

    // The history log names every record, without its password, and opens in the editor.
    const QString record = QDir(qEnvironmentVariable("VANTREL_TEST_ROOT")).filePath(QStringLiteral("history.txt"));
    qputenv("VANTREL_PROCTOOL_RECORD", record.toUtf8());
    CVantrelPreferences::SetString("TextEditorPath", CString(ProgramPath(QStringLiteral("vantrel_proctool"))), FALSE);
    Choose(view, 0, ID_QUEUE_HISTORY_LOG);
    ASSERT_TRUE(PumpUntil([&] { return ProcToolRuns(record).size() == 1; }, 30000));
    qunsetenv("VANTREL_PROCTOOL_RECORD");
    const QString path = CVantrelCommandStatusView::GetHistoryLogPath().Q();
    EXPECT_EQ(ProcToolRuns(record)[0].mid(1), QStringList{path});
    QFile history(path);
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(history.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("History log generated ")));
    EXPECT_TRUE(text.contains(QStringLiteral("CHGUSRPRF USRPRF(X) PWD(<password>)\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("GET /a /b\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("SECRET")));

    // Three typed lines, one blank, for two systems: two commands each.
    bool shown = false;
    AnswerAddDialog("sys1, sys2", "DSPLIB LIB(A)\r\n\r\nDSPLIB LIB(B)", &shown);
    Choose(view, 0, ID_QUEUE_ADD);
    ASSERT_TRUE(PumpUntil([&] { return shown && !CRemoteCommand::m_bRunning; }, 30000));
    ASSERT_TRUE(PumpUntil([&] { return CRemoteCommand::GetCommandCount() == 6; }, 30000));
    std::vector<CString> added;
    for (int index = 2; index < 6; ++index)
        added.push_back(Record(index).m_strSystem.MakeUpper() + " " + Record(index).m_strCommand);
    EXPECT_EQ(added, (std::vector<CString>{"SYS1 DSPLIB LIB(A)", "SYS1 DSPLIB LIB(B)", "SYS2 DSPLIB LIB(A)",
                                           "SYS2 DSPLIB LIB(B)"}));
}

TEST_F(CommandStatusViewTest, EndJobImmediatelyEndsTheStatementsHostJob)
{
    CVantrelDBCommandView* view = Statements();
    ASSERT_NE(view, nullptr);
    CRemoteDBCommand::AddCommand(System(), "SELECT 1 FROM SYSKVD/SYSDUMMY1", "Completed successfully", 0, FALSE);
    CRemoteDBCommand::StartThread();
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return !CRemoteDBCommand::m_bRunning && view->GetListCtrl().GetItemCount() == 1 &&
                   Cell(view, 0, CVantrelCommandStatusView::kStatus).Find("Completed successfully") == 0;
        },
        60000))
        << Cell(view, 0, CVantrelCommandStatusView::kStatus).ToStdString();
    const CString job = Cell(view, 0, CVantrelCommandStatusView::kJob);
    ASSERT_EQ(job.GetLength(), 26) << job.ToStdString();
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(System(), App()->GetWindowHandle(), error, 0);
    ASSERT_NE(session, nullptr) << error.ToStdString();
    CString name;
    CString user;
    CString number;
    CommandStatusText::SplitQualifiedJob(job, name, user, number);
    ASSERT_EQ(GetJobStatus(session, name, user, number), "*ACTIVE");

    // Immediate asks first; No queues nothing.
    ClickRow(view, 0);
    App()->m_nAnswer = IDNO;
    Choose(view, 0, ID_LIST_END_JOB_IMMEDIATE);
    ASSERT_EQ(App()->m_vecQuestions.size(), 1u);
    EXPECT_EQ(App()->m_vecQuestions[0], "Are you sure you wish to end all selected job(s) immediately on system " +
                                            Cell(view, 0, CVantrelCommandStatusView::kSystem) + "?");
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_EQ(GetJobStatus(session, name, user, number), "*ACTIVE");

    // Yes queues the command on the remote-command queue, whose worker ends the job.
    App()->m_nAnswer = IDYES;
    ClickRow(view, 0);
    Choose(view, 0, ID_LIST_END_JOB_IMMEDIATE);
    EXPECT_EQ(App()->m_vecQuestions.size(), 2u);
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(Record(0).m_strCommand,
              "QSYS/ENDJOB JOB(" + number + "/" + user.Trim() + "/" + name.Trim() + ") OPTION(*IMMED) ");
    EXPECT_TRUE(PumpUntil([&] { return GetJobStatus(session, name, user, number) != "*ACTIVE"; }, 30000));
    EXPECT_TRUE(PumpUntil([&] { return Record(0).m_strStatus.Find("Job ended") >= 0; }, 30000))
        << Record(0).m_strStatus.ToStdString();
}

TEST_F(CommandStatusViewTest, EndJobQueuesOneCommandPerJobWithoutAsking)
{
    for (int copy = 0; copy < 2; ++copy)
        CRemoteDBCommand::AddCommand(System(), "SELECT 1 FROM SYSKVD/SYSDUMMY1", "Completed successfully", 0, FALSE);
    CVantrelDBCommandView* view = Statements();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetListCtrl().GetItemCount(), 2);
    // Both rows name one job; a third text would be refused.
    for (int row = 0; row < 2; ++row)
    {
        CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(row);
        info.m_strJob = "NIGHTLY   QPGMR     004711";
        CRemoteDBCommand::SetCommandInfoAt(row, info);
    }
    view->FillList();
    view->GetListCtrl().SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    view->OnEndJob();
    EXPECT_TRUE(App()->m_vecQuestions.empty()) << "a controlled end never asks";
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(Record(0).m_strCommand, "QSYS/ENDJOB JOB(004711/QPGMR/NIGHTLY) ");
}

TEST_F(CommandStatusViewTest, AnEmptyQueueGivesAnEmptyListWhoseMenuCannotRemove)
{
    CVantrelRCStatusListView* view = Commands();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetListCtrl().GetItemCount(), 0);
    PopupItemStates states;
    ChooseFromNextPopup(ID_QUEUE_REMOVE_ALL, &states);
    QWidget* viewport = ListRowMouse::Table(view->GetListCtrl())->viewport();
    QWidget* top = viewport->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      viewport->mapTo(top, viewport->rect().center()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(states.enabled.count(ID_QUEUE_REMOVE_ALL)) << "the command view's menu opens without a selection";
    EXPECT_FALSE(states.enabled[ID_QUEUE_REMOVE_ALL]);
    EXPECT_TRUE(states.enabled[ID_QUEUE_ADD]);
}

namespace
{
// A catalogue with one job-log report per looked-up id, its SQL naming the id.
void RegisterJobLogCatalogue(std::vector<CString>& lookups)
{
    ReportCatalogGetters getters;
    getters.graphs = [&lookups](CReportCatalogFilter filter)
    {
        lookups.push_back(filter.m_strComponentCode + "/" + filter.m_strCategory + "/" + filter.m_strReportID);
        auto entries = std::make_shared<CReportCatalogList>();
        if (filter.m_strComponentCode == "SQ" && filter.m_strCategory == "JLG")
        {
            auto entry = std::make_unique<CReportCatalogEntry>();
            entry->m_strReportID = filter.m_strReportID;
            entry->m_strTitle = "Job log " + filter.m_strReportID;
            entry->m_strSQL = "SELECT * FROM TABLE(QSYS2.JOBLOG_INFO('<<JOB_NAME>>')) X";
            entries->push_back(std::move(entry));
        }
        return CReportCatalogListPtr(std::move(entries));
    };
    SetReportCatalogGetters(getters);
}
} // namespace

TEST_F(CommandStatusViewTest, JobActionsOpenTheJobLogReportOfTheirKindOrTheActiveJobsPane)
{
    std::vector<CString> lookups;
    RegisterJobLogCatalogue(lookups);
    std::vector<CString> opened;
    m_pFrame->m_onReport = [&opened](CVantrelQueryDefinition* definition)
    {
        opened.push_back(definition->m_strReportDesc + "|" + definition->GetParameterValue("<<JOB_NAME>>") + "|" +
                         definition->GetParameterValue("<<ACTIVEJOB>>"));
        DisposeReportDefinition(definition);
    };
    CRemoteDBCommand::AddCommand(System(), "SELECT 1 FROM SYSKVD/SYSDUMMY1", "Completed successfully", 0, FALSE);
    CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(0);
    info.m_strJob = "NIGHTLY   QPGMR     004711";
    CRemoteDBCommand::SetCommandInfoAt(0, info);
    CVantrelDBCommandView* view = Statements();
    ASSERT_NE(view, nullptr);
    view->FillList();

    // The view's own job-log command is kind 1: report 10.
    ClickRow(view, 0);
    Choose(view, 0, ID_QUEUE_JOB_LOG);
    ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 10000));
    EXPECT_EQ(opened[0], "Job log 10|004711/QPGMR/NIGHTLY|NIGHTLY/QPGMR/004711");
    EXPECT_EQ(lookups.back(), "SQ/JLG/10");

    const std::pair<int, const char*> kinds[] = {{0, "1"}, {2, "1"}, {3, "8"}, {4, "7"}};
    for (const auto& [kind, id] : kinds)
    {
        opened.clear();
        view->ActionHelper(kind);
        ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 10000)) << kind;
        EXPECT_EQ(lookups.back(), CString("SQ/JLG/") + id) << kind;
        EXPECT_FALSE(view->IsBusy());
    }

    opened.clear();
    view->ActionHelper(5);
    view->ActionHelper(6);
    const CString system = Cell(view, 0, CVantrelCommandStatusView::kSystem);
    EXPECT_EQ(App()->m_vecJobs,
              (std::vector<CString>{"NIGHTLY|QPGMR|004711|*ACTIVE|" + system, "NIGHTLY|QPGMR|004711|*ALL|" + system}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.empty()) << "the pane opens no report";

    // A report the catalogue lacks opens nothing.
    SetReportCatalogGetters(ReportCatalogGetters());
    view->ActionHelper(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.empty());
    m_pFrame->m_onReport = nullptr;
}

TEST_F(CommandStatusViewTest, JobPropertiesNeedADataManagerAndTheRegisteredSheet)
{
    int made = 0;
    RegisterTypedSheetFactory("CActiveJobSheet",
                              [&made](CWnd*, const SheetRequest&) -> CAppPropertySheet*
                              {
                                  ++made;
                                  return nullptr;
                              });
    CRemoteDBCommand::AddCommand(System(), "SELECT 1 FROM SYSKVD/SYSDUMMY1", "Completed successfully", 0, FALSE);
    CVantrelDBCommandView* view = Statements();
    ASSERT_NE(view, nullptr);
    ClickRow(view, 0);
    view->ActiveJobPropertiesHelper(1);
    EXPECT_TRUE(FrameShowed("Data manager is NULL"));
    EXPECT_EQ(made, 0);
    RegisterTypedSheetFactory("CActiveJobSheet", nullptr);
}
