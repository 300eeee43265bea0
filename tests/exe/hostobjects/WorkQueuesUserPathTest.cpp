// Work management's subsystem and job queue lists on the real main window and the demo host, by
// real events: Zyvanth → Halvos Explorer → Work management lists them after the scheduled jobs;
// the rows show the host's subsystems and queues, and their menus start subsystems and hold and
// release job queues on the host. A lock holder's row ends its job immediately after one question.
#include "HostObjectsUserPath.h"

#include "FolderJob.h"
#include "FolderJobQueue.h"
#include "FolderSubsystem.h"
#include "JobHelpers.h"
#include "ModalDialogRun.h"
#include "ObjectInputIds.h"
#include "PopupChooser.h"
#include "VantrelEndSubsystemDlg.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace
{
constexpr UINT kStartSubsystem = 33424;
constexpr UINT kEndSubsystem = 33425;
constexpr UINT kHoldJobQueue = 37382;
constexpr UINT kReleaseJobQueue = 37383;
constexpr UINT kEndJobImmediately = 37085;
constexpr UINT kEndTcpConnection = 38401;
constexpr UINT kQueueResetStatistics = 33293;

class WorkQueuesUserPathTest : public HostObjectsUserPath
{
protected:
    // The remote command queue holds this case's commands only.
    static void ClearQueue()
    {
        while (CRemoteCommand::GetCommandCount() > 0)
            CRemoteCommand::RemoveCommandInfoAt(0);
    }
    // One column of the host's view for the row whose key column is the name.
    CString HostValue(const CString& view, const CString& key, const CString& name, const CString& column)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT " + column + " FROM QSYS2/" + view + " WHERE " + key + " = " + SqlLiteral(name), {}, 1000,
            m_window.get(), rows));
        return rows.rows.empty() ? CString("missing") : CString(rows.Value(0, column)).Trim();
    }
    CString QueueStatus(const CString& queue)
    {
        return HostValue("JOB_QUEUE_INFO", "JOB_QUEUE_NAME", queue, "JOB_QUEUE_STATUS");
    }
    // The two queues selected, the command chosen from the second one's menu and run.
    void ChooseOnBothQueues(UINT command)
    {
        ClearQueue();
        const int batch = RowNamed<CFolderJobQueue>("QBATCH");
        const int product = RowNamed<CFolderJobQueue>("QZKMVK");
        ASSERT_GE(batch, 0);
        ASSERT_GE(product, 0);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), batch);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), product, Qt::ControlModifier);
        ASSERT_EQ(m_list->GetListCtrl().GetSelectedCount(), 2u);
        ChooseFromRowMenu(product, command);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(DrainedQueue(), std::vector<bool>({true, true})) << Logged().right(2000).toStdString();
    }
};
} // namespace

// The lists follow the scheduled jobs in work management's order; the job queue list shows the
// host's queues with their columns, and the two queues held from their menus are held on the
// host; refreshed, their rows offer the release, which releases both.
TEST_F(WorkQueuesUserPathTest, TwoJobQueuesHeldFromTheirMenusAreReleasedFromTheirHeldRows)
{
    OpenWorkList("All job queues");
    ASSERT_FALSE(HasFatalFailure());
    QTreeWidgetItem* node = Find(kWorkManagement);
    ASSERT_NE(node, nullptr);
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        if (i != 2)
            children << node->child(i)->text(0);
    EXPECT_EQ(children, QStringList({"Active jobs", "Server jobs", "Active subsystems", "All subsystems",
                                     "Active JVM jobs", "Active job queues", "All job queues", "Output queues",
                                     "Spool files", "Object lock info", "Message queues"}));

    const int batch = RowNamed<CFolderJobQueue>("QBATCH");
    ASSERT_GE(batch, 0);
    CFolder* row = m_list->GetFolderArray()[static_cast<size_t>(batch)];
    EXPECT_EQ(row->GetValueByName("JOB_QUEUE_LIBRARY"), "QGPL");
    EXPECT_EQ(row->GetValueByName("JOB_QUEUE_STATUS"), "RELEASED");
    EXPECT_EQ(row->GetValueByName("SUBSYSTEM_NAME"), "QBATCH");
    EXPECT_EQ(row->GetValueByName("MAX_ACT"), "No max");

    ChooseOnBothQueues(kHoldJobQueue);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand, "QSYS/HLDJOBQ JOBQ(QGPL/QBATCH) ");
    EXPECT_EQ(QueueStatus("QBATCH"), "HELD");
    EXPECT_EQ(QueueStatus("QZKMVK"), "HELD");

    // Refreshed, the held rows carry their state and the menu that releases them.
    ASSERT_TRUE(RefreshedUntil(
        [&]
        {
            int held = 0;
            for (CFolder* shown : m_list->GetFolderArray())
                if (auto* queue = dynamic_cast<CFolderJobQueue*>(shown); queue && queue->IsHeld())
                    ++held;
            return held == 2;
        }))
        << Logged().right(2000).toStdString();
    ChooseOnBothQueues(kReleaseJobQueue);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(1).m_strCommand, "QSYS/RLSJOBQ JOBQ(QGPL/QZKMVK) ");
    EXPECT_EQ(QueueStatus("QBATCH"), "RELEASED");
    EXPECT_EQ(QueueStatus("QZKMVK"), "RELEASED");
}

// The active list leaves out the demo's inactive subsystem, which the all list shows; started
// from its row's menu it is active on the host and in the active list.
TEST_F(WorkQueuesUserPathTest, AnInactiveSubsystemStartedFromItsMenuIsActiveOnTheHost)
{
    OpenWorkList("Active subsystems");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(RowNamed<CFolderSubsystem>("QINTER"), 0);
    for (CFolder* shown : m_list->GetFolderArray())
        EXPECT_NE(shown->GetValue(0), "QZKMSBS") << "an inactive subsystem is not active";

    Open({"Zyvanth", "Halvos Explorer", "Work management", "All subsystems"}, false);
    const int inactive = RowNamed<CFolderSubsystem>("QZKMSBS");
    ASSERT_GE(inactive, 0);
    CFolder* row = m_list->GetFolderArray()[static_cast<size_t>(inactive)];
    EXPECT_EQ(row->GetValueByName("STATUS"), "INACTIVE");
    EXPECT_EQ(row->GetValueByName("SUBSYSTEM_DESCRIPTION_LIBRARY"), "QZKMGUI");

    ClearQueue();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), inactive);
    ChooseFromRowMenu(inactive, kStartSubsystem);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand, "QSYS/STRSBS SBSD(QZKMGUI/QZKMSBS) ");
    EXPECT_EQ(HostValue("SUBSYSTEM_INFO", "SUBSYSTEM_DESCRIPTION", "QZKMSBS", "STATUS"), "ACTIVE");

    Open({"Zyvanth", "Halvos Explorer", "Work management", "Active subsystems"}, false);
    EXPECT_GE(RowNamed<CFolderSubsystem>("QZKMSBS"), 0);
    EXPECT_EQ(Run("QSYS/ENDSBS SBS(QZKMSBS) OPTION(*IMMED)"), 0);
}

// The job names of the list's job rows, sorted, once the list has the expected count of them
// (any but none for -1).
// The jobs the list shows once it is idle and they satisfy done (a list still filling
// shows some of its rows).
static QStringList ShownJobsWhen(CVantrelListView* list, const std::function<bool(const QStringList&)>& done)
{
    QStringList shown;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            if (list->IsListBusy())
                return false;
            shown.clear();
            for (CFolder* row : list->GetFolderArray())
                if (auto* job = dynamic_cast<CFolderJob*>(row))
                    shown << (job->GetJobNumber() + "/" + job->GetJobUser() + "/" + job->GetValue(0)).Q();
            shown.sort();
            shown.removeDuplicates();
            return done(shown);
        },
        60000))
        << shown.join(", ").toStdString();
    return shown;
}

static QStringList ShownJobs(CVantrelListView* list, int expected)
{
    return ShownJobsWhen(list, [expected](const QStringList& shown)
                         { return expected < 0 ? !shown.isEmpty() : shown.size() == expected; });
}

// "Active jobs" lists the host's active jobs, "Server jobs" those of its servers, and a
// subsystem's row opens to its own jobs; a job's TCP connection ends from its row's menu.
TEST_F(WorkQueuesUserPathTest, TheActiveJobListsShowTheHostsJobsAndASocketRowEndsItsConnection)
{
    OpenWorkList("Active jobs");
    ASSERT_FALSE(HasFatalFailure());
    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT JOB_NAME FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) A", {}, 1000,
                                            m_window.get(), host));
    QStringList expected;
    for (size_t i = 0; i < host.rows.size(); ++i)
        expected << CString(host.Value(i, "JOB_NAME")).Trim().Q();
    expected.sort();
    ASSERT_GE(expected.size(), 7);
    // The database and command server jobs come and go with the workbench's own
    // connections (the look-up above may have started one): the others must match.
    const auto withoutServerJobs = [](QStringList jobs)
    {
        jobs.removeIf([](const QString& job)
                      { return job.endsWith(QLatin1String("/QZDASOINIT")) || job.endsWith(QLatin1String("/QZRCSRVS")); });
        return jobs;
    };
    const QStringList shown = ShownJobsWhen(
        m_list, [&](const QStringList& jobs) { return withoutServerJobs(jobs) == withoutServerJobs(expected); });
    EXPECT_EQ(withoutServerJobs(shown), withoutServerJobs(expected));
    EXPECT_TRUE(shown.filter(QLatin1String("/QZDASOINIT")).size() > 0) << shown.join(", ").toStdString();

    // The interactive job's telnet connection is its socket row.
    const int row = RowNamed<CFolderJob>("QPADEV0001");
    ASSERT_GE(row, 0);
    CFolder* job = m_list->GetFolderArray()[static_cast<size_t>(row)];
    EXPECT_EQ(job->GetValueByName("LOCAL_HOST"), "10.1.1.10: 23");
    EXPECT_EQ(job->GetValueByName("SUBSYSTEM"), "QINTER");
    ClearQueue();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, kEndTcpConnection);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(
        CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
        "QSYS/ENDTCPCNN PROTOCOL(*TCP) LCLINTNETA('10.1.1.10') LCLPORT(23) RMTINTNETA('10.1.1.77') RMTPORT(50123) ");
    EXPECT_EQ(HostValue("NETSTAT_JOB_INFO", "JOB_NAME", "000007/QSECOFR/QPADEV0001", "LOCAL_PORT"), "missing");

    Open({"Zyvanth", "Halvos Explorer", "Work management", "Server jobs"}, false);
    for (const QString& server : ShownJobs(m_list, -1))
        EXPECT_TRUE(server.endsWith("/QZDASOINIT") || server.endsWith("/QZRCSRVS")) << server.toStdString();

    Open({"Zyvanth", "Halvos Explorer", "Work management", "Active subsystems"}, false);
    const int interactive = RowNamed<CFolderSubsystem>("QINTER");
    ASSERT_GE(interactive, 0);
    DoubleClickRow(interactive);
    EXPECT_EQ(ShownJobs(m_list, 1), QStringList({"000007/QSECOFR/QPADEV0001"}));
}

// The elapsed seconds of a subsystem's jobs count from the list's last reset: Reset statistics
// on the subsystem's row makes its next list ask the host to count them anew.
TEST_F(WorkQueuesUserPathTest, ResetStatisticsOnASubsystemsRowCountsItsJobsElapsedTimeAnew)
{
    const std::vector<QString> active = {"Zyvanth", "Halvos Explorer", "Work management", "Active subsystems"};
    OpenWorkList("Active subsystems");
    ASSERT_FALSE(HasFatalFailure());
    int row = RowNamed<CFolderSubsystem>("QINTER");
    ASSERT_GE(row, 0);
    DoubleClickRow(row);
    ASSERT_EQ(ShownJobs(m_list, 1), QStringList({"000007/QSECOFR/QPADEV0001"}));
    ASSERT_EQ(Control("clock 100"), "ok");
    const auto value = [&](const char* column)
    {
        for (CFolder* shown : m_list->GetFolderArray())
            if (auto* job = dynamic_cast<CFolderJob*>(shown))
                return std::atoi(job->GetValueByName(column).GetString());
        return -1;
    };
    const auto elapsed = [&] { return value("ELAPSED_TIME"); };
    EXPECT_TRUE(RefreshedUntil([&] { return elapsed() >= 100; }))
        << elapsed();
    // The job's processor time counts over the same seconds.
    const int cpu = value("ELAPSED_CPU_TIME");
    EXPECT_GE(cpu, 100);

    Open(active, false);
    row = RowNamed<CFolderSubsystem>("QINTER");
    ASSERT_GE(row, 0);
    auto* subsystem = dynamic_cast<CFolderSubsystem*>(m_list->GetFolderArray()[static_cast<size_t>(row)]);
    ASSERT_FALSE(subsystem->m_strResetStats.IsEmpty());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, kQueueResetStatistics);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(subsystem->m_strResetStats.IsEmpty());
    DoubleClickRow(row);
    ASSERT_EQ(ShownJobs(m_list, 1), QStringList({"000007/QSECOFR/QPADEV0001"}));
    EXPECT_GE(elapsed(), 0);
    EXPECT_LT(elapsed(), 100) << "the host counts from the reset";
    EXPECT_LT(value("ELAPSED_CPU_TIME"), cpu);
    EXPECT_EQ(Control("clock 0"), "ok");
}

// Reset statistics from the Active jobs item's menu lists the jobs again with their elapsed
// figures counted from the reset; the next refresh counts on from it, with no new reset.
TEST_F(WorkQueuesUserPathTest, ResetStatisticsOnTheActiveJobsItemCountsTheJobsElapsedTimeFromThere)
{
    CVantrelPreferences::SetString("ActiveJobsStatus", "*ACTIVE", TRUE);
    CVantrelPreferences::SetString("ActiveJobsJobName", "*ALL", TRUE);
    OpenWorkList("Active jobs");
    ASSERT_FALSE(HasFatalFailure());
    // The longest elapsed time of the listed jobs; -1 while the list shows none.
    const auto longest = [&]
    {
        if (!RowsSettled())
            return -1;
        int most = -1;
        for (CFolder* shown : m_list->GetFolderArray())
            if (auto* job = dynamic_cast<CFolderJob*>(shown))
                most = std::max(most, std::atoi(job->GetValueByName("ELAPSED_TIME").GetString()));
        return most;
    };
    ASSERT_EQ(Control("clock 100"), "ok");
    ASSERT_TRUE(RefreshedUntil([&] { return longest() >= 100; })) << longest();

    std::vector<QString> item = kWorkManagement;
    item.push_back("Active jobs");
    PopupItemStates states;
    ChooseFromPopupWhenShown(kQueueResetStatistics, &states);
    RightClickTreeItem(item);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kQueueResetStatistics) > 0; }, 15000));
    EXPECT_TRUE(states.enabled[kQueueResetStatistics]);
    EXPECT_TRUE(PumpUntil([&] { const int most = longest(); return most >= 0 && most < 100; }, 60000))
        << "the host counts from the reset: " << longest();

    // The list after it asks for no reset: the host's clock moves on and so do the figures.
    ASSERT_EQ(Control("clock 200"), "ok");
    EXPECT_TRUE(RefreshedUntil([&] { return longest() >= 100; })) << longest();
    EXPECT_EQ(Control("clock 0"), "ok");
}

// Three subsystems selected and ended immediately from the end dialog, which lists them: each
// gets its own ENDSBS and all three are inactive on the host; one started again from its
// refreshed row is active.
TEST_F(WorkQueuesUserPathTest, ThreeSubsystemsEndedImmediatelyFromTheDialogAndOneStartedAgain)
{
    OpenWorkList("All subsystems");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<CString> names = {"QBATCH", "QSERVER", "QZKMVK"};
    std::vector<int> rows;
    for (const CString& name : names)
        rows.push_back(RowNamed<CFolderSubsystem>(name));
    ASSERT_FALSE(HasFailure());
    ClearQueue();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[0]);
    for (size_t i = 1; i < rows.size(); ++i)
        ListRowMouse::ClickRow(m_list->GetListCtrl(), rows[i], Qt::ControlModifier);
    int listed = -1;
    bool delayHidden = false;
    const auto ran = OnNextDialog<CVantrelEndSubsystemDlg>(
        [&](CVantrelEndSubsystemDlg& dialog)
        {
            listed = dialog.m_listCtrl.GetItemCount();
            QWidget* option = dialog.GetDlgItem(static_cast<int>(IDC_ENDSBS_OPTION))->GetWidget();
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Down);
            QCoreApplication::processEvents();
            delayHidden = !dialog.GetDlgItem(static_cast<int>(IDC_ENDSBS_DELAY))->IsWindowVisible();
            ClickDialogControl(dialog, IDOK);
        });
    ChooseFromRowMenu(rows[2], kEndSubsystem);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>(3, true)) << Logged().right(2000).toStdString();
    EXPECT_TRUE(*ran);
    EXPECT_EQ(listed, 3);
    EXPECT_TRUE(delayHidden) << "an immediate end has no delay to choose";
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(i).m_strCommand,
                  "QSYS/ENDSBS SBS(" + names[static_cast<size_t>(i)] +
                      ") OPTION(*IMMED) DELAY(*NOLIMIT) ENDSBSOPT(*DFT)");
        EXPECT_EQ(HostValue("SUBSYSTEM_INFO", "SUBSYSTEM_DESCRIPTION", names[static_cast<size_t>(i)], "STATUS"),
                  "INACTIVE");
    }

    int batch = -1;
    ASSERT_TRUE(RefreshedUntil(
        [&]
        {
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size(); ++i)
                if (shown[i]->GetValue(0) == "QBATCH" && shown[i]->GetValueByName("STATUS") == "INACTIVE")
                    batch = static_cast<int>(i);
            return batch >= 0;
        }));
    ClearQueue();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), batch);
    ChooseFromRowMenu(batch, kStartSubsystem);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(HostValue("SUBSYSTEM_INFO", "SUBSYSTEM_DESCRIPTION", "QBATCH", "STATUS"), "ACTIVE");
    EXPECT_EQ(Run("QSYS/STRSBS SBSD(QSYS/QSERVER)"), 0);
    EXPECT_EQ(Run("QSYS/STRSBS SBSD(QSYS/QZKMVK)"), 0);
}

// End subsystem on a subsystem's item in the tree opens the dialog with that subsystem as its one
// row, and OK ends it on the host.
TEST_F(WorkQueuesUserPathTest, ASubsystemEndedFromItsTreeItemIsTheDialogsRowAndEndsOnTheHost)
{
    OpenExplorerFolder(kWorkManagement.back(), true);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<QString> path = kWorkManagement;
    path.push_back("All subsystems");
    Open(path, true);
    ASSERT_FALSE(HasFatalFailure());
    path.push_back("QSERVER");
    ASSERT_TRUE(PumpUntil([&] { return Find(path) != nullptr; }, 60000)) << "the subsystem's item shows";
    ClearQueue();
    int listed = -1;
    CString row;
    const auto ran = OnNextDialog<CVantrelEndSubsystemDlg>(
        [&](CVantrelEndSubsystemDlg& dialog)
        {
            listed = dialog.m_listCtrl.GetItemCount();
            row = listed > 0 ? dialog.m_listCtrl.GetItemText(0, 0) : CString();
            QWidget* option = dialog.GetDlgItem(static_cast<int>(IDC_ENDSBS_OPTION))->GetWidget();
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Down);
            ClickDialogControl(dialog, IDOK);
        });
    PopupItemStates states;
    ChooseFromPopupWhenShown(kEndSubsystem, &states);
    RightClickTreeItem(path);
    ASSERT_TRUE(PumpUntil([&] { return *ran && QApplication::activeModalWidget() == nullptr; }, 60000))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(states.enabled[kEndSubsystem]);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(row, "QSERVER");
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "QSYS/ENDSBS SBS(QSERVER) OPTION(*IMMED) DELAY(*NOLIMIT) ENDSBSOPT(*DFT)");
    EXPECT_EQ(HostValue("SUBSYSTEM_INFO", "SUBSYSTEM_DESCRIPTION", "QSERVER", "STATUS"), "INACTIVE");
    EXPECT_EQ(Run("QSYS/STRSBS SBSD(QSYS/QSERVER)"), 0);
}

// A lock holder's end immediately asks first: No leaves the job active, Yes ends it on the host.
// Last in the suite: the demo job stays ended.
TEST_F(WorkQueuesUserPathTest, ALockHoldersImmediateEndAsksAndYesEndsTheJob)
{
    CVantrelPreferences::SetString("CVantrelWRKOBJLCKPane_m_strObjectName", "QAZKMCOLS", FALSE);
    CVantrelPreferences::SetString("CVantrelWRKOBJLCKPane_m_strLibraryName", "QUSRSYS", FALSE);
    CVantrelPreferences::SetString("CVantrelWRKOBJLCKPane_m_strObjectType", "*FILE", FALSE);
    OpenWorkList("Object lock info");
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderJob>("QPADEV0001");
    ASSERT_GE(row, 0);
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(IsJobActive(session, "QPADEV0001", "QSECOFR", "000007"));

    ClearQueue();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    m_window->m_questions.clear();
    ChooseFromRowMenu(row, kEndJobImmediately);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !m_window->m_questions.empty(); }, 30000));
    EXPECT_EQ(m_window->m_questions.front(), "Are you sure you wish to end all selected job(s) immediately on system " +
                                                 m_list->GetListSystemName() + "?");
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    EXPECT_TRUE(IsJobActive(session, "QPADEV0001", "QSECOFR", "000007"));

    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    ChooseFromRowMenu(row, kEndJobImmediately);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "QSYS/ENDJOB JOB(000007/QSECOFR/QPADEV0001) OPTION(*IMMED)");
    EXPECT_FALSE(IsJobActive(session, "QPADEV0001", "QSECOFR", "000007"));
    for (const char* key : {"ObjectName", "LibraryName", "ObjectType"})
        CVantrelPreferences::SetString(CString("CVantrelWRKOBJLCKPane_m_str") + key, "", FALSE);
}
