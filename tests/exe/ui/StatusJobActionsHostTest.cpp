// The job actions of a row of the main window's SQL statement status view on a demo host,
// picked from the row's menu: the job's log report, the active-jobs pane on the job, and a
// controlled end that waits its turn on the remote command queue.
#include "ReportWindowHostSuite.h"

#include "AppCommandIds.h"
#include "CommandStatusText.h"
#include "ConnectionsIds.h"
#include "DockingPaneClasses.h"
#include "JobHelpers.h"
#include "ListCommandIds.h"
#include "ListRowMouse.h"
#include "MenuBarClick.h"
#include "PaneDouble.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "SingleValueQuery.h"
#include "SystemPane.h"
#include "VantrelDBCommandView.h"
#include "VantrelDataView.h"
#include "VantrelPane.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRCStatusListView.h"
#include "VantrelSQLChildWnd.h"

#include <QtCore/QAbstractItemModel>

#include <map>
#include <set>

namespace
{
// A search pane as its subsystem would make one: it keeps the fields it is given and the
// searches asked of it.
class SystemPaneDouble : public CVantrelPane, public ISystemPane
{
public:
    void SetSystem(const CString& system) override { m_strSystem = system; }
    BOOL IsWorking() const override { return FALSE; }
    void SetField(SystemPaneField field, const CString& text) override { m_mapFields[field] = text; }
    void SetChoice(SystemPaneChoice, int) override {}
    void SetNewWindow(BOOL) override {}
    BOOL UpdateData(BOOL) override { return TRUE; }
    void Search() override
    {
        m_vecSearches.push_back(m_mapFields[SystemPaneField::JobName] + "|" + m_mapFields[SystemPaneField::JobUser] +
                                "|" + m_mapFields[SystemPaneField::JobNumber] + "|" +
                                m_mapFields[SystemPaneField::JobStatus] + "|" + m_strSystem);
    }

    CString m_strSystem;
    std::map<SystemPaneField, CString> m_mapFields;
    std::vector<CString> m_vecSearches;
};

constexpr const char* kJobsPaneClass = "CVantrelWRKACTJOBPane";
constexpr const char* kPaneClasses[] = {"CVantrelLibFilterPane", kJobsPaneClass};

class StatusJobActionsHostTest : public ReportWindowHostSuite
{
protected:
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        // The main window docks its panes only beside the library filter pane.
        for (const char* paneClass : kPaneClasses)
            RegisterDockingPaneClass(paneClass,
                                     [this, paneClass](const DockingPaneRequest& request) -> CVantrelPane*
                                     {
                                         auto* pane = CreatePaneDouble<SystemPaneDouble>(request);
                                     if (!pane)
                                         return nullptr;
                                     pane->m_strSystem = request.strSystem;
                                         if (CString(paneClass) == kJobsPaneClass)
                                             m_pJobsPane = pane;
                                         return pane;
                                     });
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning && !CRemoteDBCommand::m_bRunning; }, 60000);
        for (HANDLE thread : {CRemoteCommandQueue::Install().GetThreadHandle(), CRemoteDBCommand::GetThreadHandle()})
            if (thread)
                WaitForSingleObject(thread, 30000);
        for (const char* paneClass : kPaneClasses)
            RegisterDockingPaneClass(paneClass, nullptr);
        ReportWindowHostSuite::TearDown();
    }

    // View -> "SQL statement status" with one statement run through its queue; the view,
    // its row selected, and the statement's host job.
    CVantrelDBCommandView* StatusOfARunStatement(CString& name, CString& user, CString& number)
    {
        if (!PumpUntil(
                []
                {
                    CRemoteCommandQueue::Install().Clear();
                    CRemoteDBCommand::Clear();
                    return CRemoteCommand::GetCommandCount() == 0 && CRemoteDBCommand::GetCommandCount() == 0;
                },
                60000) ||
            !ClickMenuBarCommand(*m_window, "&View", ID_VIEW_DB_COMMANDS))
            return nullptr;
        CFrameWnd* frame = nullptr;
        if (!PumpUntil(
                [&]
                {
                    frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_window->GetDBCommandViewFrame()));
                    return frame != nullptr;
                },
                30000))
            return nullptr;
        auto* view = dynamic_cast<CVantrelDBCommandView*>(frame->GetActiveView());
        if (!view)
            return nullptr;
        CRemoteDBCommand::AddCommand(kSystem, "SELECT 1 FROM SYSKVD/SYSDUMMY1", "Completed successfully", 0, FALSE);
        CRemoteDBCommand::StartThread();
        if (!PumpUntil(
                [&]
                {
                    return !CRemoteDBCommand::m_bRunning && view->GetListCtrl().GetItemCount() == 1 &&
                           view->GetListCtrl()
                                   .GetItemText(0, CVantrelCommandStatusView::kStatus)
                                   .Find("Completed successfully") == 0;
                },
                60000))
            return nullptr;
        CommandStatusText::SplitQualifiedJob(view->GetListCtrl().GetItemText(0, CVantrelCommandStatusView::kJob), name,
                                             user, number);
        name.Trim();
        user.Trim();
        ListRowMouse::ClickRow(view->GetListCtrl(), 0);
        return view;
    }

    // A host fact through its own statement.
    CString HostValue(const CString& sql, const CString& column)
    {
        CString value;
        EXPECT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), sql, 1, column, value)) << sql.ToStdString();
        return value.Trim();
    }

    SystemPaneDouble* m_pJobsPane = nullptr;
};
} // namespace

TEST_F(StatusJobActionsHostTest, TheJobLogOfARowOpensReportTenWithThatJobsMessages)
{
    CString name, user, number;
    CVantrelDBCommandView* view = StatusOfARunStatement(name, user, number);
    ASSERT_NE(view, nullptr);
    const CString qualified = number + "/" + user + "/" + name;
    const int messages = std::atoi(
        HostValue("SELECT COUNT(*) AS N FROM TABLE(QSYS2.JOBLOG_INFO('" + qualified + "')) A", "N").GetString());
    ASSERT_GT(messages, 0) << "the server job has logged its start";
    const CString firstId =
        HostValue("SELECT MESSAGE_ID FROM TABLE(QSYS2.JOBLOG_INFO('" + qualified + "')) A ORDER BY ORDINAL_POSITION",
                  "MESSAGE_ID");

    ListRowMouse::ChooseOnRow(view->GetListCtrl(), 0, ID_QUEUE_JOB_LOG);
    // The status view's main frame is the main window, whose MDI area takes the report.
    CVantrelSQLChildWnd* report = LoadedWindow(*m_window);
    ASSERT_NE(report, nullptr) << "the main window shows the job's log";
    CVantrelDataView* log = report->GetDataView();
    const CVantrelQueryDefinition* definition = log->GetDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->m_strReportID, "10");
    EXPECT_EQ(definition->m_strReportCategory, "JLG");
    EXPECT_EQ(definition->m_strReportDesc, "Job log of " + name + "/" + user + "/" + number);
    EXPECT_NE(definition->m_strSQL.Find("JOBLOG_INFO('" + qualified + "')"), -1) << definition->m_strSQL.ToStdString();
    // The log may have grown by the report's own look-ups of the job; never shrunk.
    EXPECT_GE(log->GetListCtrl().GetItemCount(), messages);
    QAbstractItemModel* model = Model(*log);
    const int idColumn = log->GetManager()->FindColumn("MESSAGE_ID");
    ASSERT_GE(idColumn, 0);
    EXPECT_EQ(CString(model->data(model->index(0, idColumn)).toString().trimmed()), firstId);
    EXPECT_GE(log->GetManager()->FindColumn("MESSAGE_SECOND_LEVEL_TEXT"), 0) << "report 10 is the one with help";
}

TEST_F(StatusJobActionsHostTest, ActiveJobsOfARowOpenTheMainWindowsJobsPaneOnThatJob)
{
    CString name, user, number;
    CVantrelDBCommandView* view = StatusOfARunStatement(name, user, number);
    ASSERT_NE(view, nullptr);
    ListRowMouse::ChooseOnRow(view->GetListCtrl(), 0, ID_QUEUE_ACTIVE_JOBS);
    ASSERT_TRUE(PumpUntil([this] { return m_pJobsPane && !m_pJobsPane->m_vecSearches.empty(); }, 10000))
        << "the pane was made and searched";
    const CString system = view->GetListCtrl().GetItemText(0, CVantrelCommandStatusView::kSystem);
    EXPECT_EQ(system.CompareNoCase(kSystem), 0);
    EXPECT_EQ(m_pJobsPane->m_vecSearches.back(), name + "|" + user + "|" + number + "|*ACTIVE|" + system);
    EXPECT_TRUE(m_pJobsPane->IsPaneShown());
}

TEST_F(StatusJobActionsHostTest, EndJobWaitsBehindTheQueuedCommandThenEndsTheRowsJob)
{
    CString name, user, number;
    CVantrelDBCommandView* view = StatusOfARunStatement(name, user, number);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(GetJobStatus(Session(), name, user, number), "*ACTIVE");

    // A command already queued keeps the end waiting while it runs.
    CRemoteCommand::AddCommand(kSystem, "QSYS/DLYJOB DLY(2)", "Completed successfully");
    ListRowMouse::ChooseOnRow(view->GetListCtrl(), 0, ID_LIST_END_JOB);
    EXPECT_TRUE(m_window->m_questions.empty()) << "a controlled end never asks";
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 2);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(1).m_strCommand,
              "QSYS/ENDJOB JOB(" + number + "/" + user + "/" + name + ") ");

    CVantrelRCStatusListView* commands = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_window->GetRemoteCmdStatusFrame()));
            commands = frame ? dynamic_cast<CVantrelRCStatusListView*>(frame->GetActiveView()) : nullptr;
            return commands && commands->GetListCtrl().GetItemCount() == 2;
        },
        30000))
        << "the queue's start shows the remote command status";
    const auto status = [&] { return commands->GetListCtrl().GetItemText(1, CVantrelCommandStatusView::kStatus); };
    EXPECT_EQ(status(), "Waiting");
    EXPECT_EQ(GetJobStatus(Session(), name, user, number), "*ACTIVE");
    ASSERT_TRUE(PumpUntil([&] { return status().Find("Job ended") == 0; }, 60000)) << status().ToStdString();
    // The end is controlled: the server job leaves the table once its thread has ended.
    EXPECT_TRUE(PumpUntil([&] { return GetJobStatus(Session(), name, user, number) != "*ACTIVE"; }, 30000));
}
