// Work management's object lock list on the real main window and the demo host, by real
// events: with the lock search saved for QUSRSYS/QAZKMCOLS, Zyvanth → Halvos Explorer →
// Work management shows its folders and "Object lock info" lists the jobs that hold or wait
// for the file's locks, as the host has them; Edit scheduled jobs on the root's menu selects
// work management's scheduled jobs; a holder's row deleted from its menu ends the job.
#include "HostObjectsUserPath.h"

#include "DeleteObjectDlg.h"
#include "FolderJob.h"
#include "FolderWRKOBJLCK.h"
#include "FolderWorkMgmt.h"
#include "FoldersResourceIds.h"
#include "JobHelpers.h"
#include "ModalDialogRun.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

namespace
{
class LockListUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        SetSearch("QAZKMCOLS", "qusrsys ", "*FILE");
    }
    void TearDown() override
    {
        SetSearch("", "", "");
        HostObjectsUserPath::TearDown();
    }
    // The lock search as its pane saves it.
    static void SetSearch(const char* object, const char* library, const char* type)
    {
        CVantrelPreferences::SetString("CVantrelWRKOBJLCKPane_m_strObjectName", object, FALSE);
        CVantrelPreferences::SetString("CVantrelWRKOBJLCKPane_m_strLibraryName", library, FALSE);
        CVantrelPreferences::SetString("CVantrelWRKOBJLCKPane_m_strObjectType", type, FALSE);
    }
    // The host's locks on the object.
    QStringList HostLocks(const CString& library, const CString& object)
    {
        return HostObjectsUserPath::HostLocks("SYSTEM_OBJECT_SCHEMA = " + SqlLiteral(library) +
                                              " AND SYSTEM_OBJECT_NAME = " + SqlLiteral(object));
    }
};
} // namespace

TEST_F(LockListUserPathTest, TheLockListShowsTheJobsHoldingTheSearchedObjectsLocks)
{
    OpenExplorerFolder(kWorkManagement.back(), true);
    ASSERT_FALSE(HasFatalFailure());
    // The demo host runs a new release: jobs, scheduled jobs, subsystems, JVM jobs, job queues,
    // output queues, spooled files, the lock list, then the message queues.
    QTreeWidgetItem* node = Find(kWorkManagement);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->childCount(), 12);
    EXPECT_EQ(node->child(10)->text(0), "Object lock info");

    Open({"Zyvanth", "Halvos Explorer", "Work management", "Object lock info"}, false);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList expected = HostLocks("QUSRSYS", "QAZKMCOLS");
    ASSERT_EQ(expected.size(), 3) << "the demo host's locks on the collections cache";
    QStringList shown;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy())
                return false;
            shown.clear();
            for (CFolder* row : m_list->GetFolderArray())
                if (auto* job = dynamic_cast<CFolderJob*>(row))
                    shown << (job->GetJobNumber() + "/" + job->GetJobUser() + "/" + job->GetValue(0)).Q() + " " +
                                 job->GetValueByName("LOCK_STATE").Q() + " " + job->GetValueByName("LOCK_STATUS").Q();
            shown.sort();
            return shown.size() == expected.size();
        },
        60000))
        << shown.join(", ").toStdString() << "\n"
        << Logged().right(2000).toStdString();
    EXPECT_EQ(shown, expected);
    // Each row is the holder as a job, named as host APIs take it.
    const auto* first = dynamic_cast<CFolderJob*>(m_list->GetFolderArray().front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetQualifiedName().GetLength(), 26);
    EXPECT_EQ(first->GetValueByName("OBJECT_NAME"), "QAZKMCOLS");
}

// Edit scheduled jobs on the component root's menu opens the explorer's work management and
// selects its scheduled jobs.
TEST_F(LockListUserPathTest, EditScheduledJobsOnTheRootsMenuSelectsWorkManagementsScheduledJobs)
{
    constexpr UINT kEditScheduledJobs = 37173;
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    PopupItemStates states;
    ChooseFromPopupWhenShown(kEditScheduledJobs, &states);
    RightClickTreeItem({"Zyvanth"});
    CFolder* selected = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            selected = m_tree->GetSelectedFolder();
            return selected && selected->GetFolderType() == 9 && !m_tree->IsBusy();
        },
        30000))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(states.enabled[kEditScheduledJobs]);
    ASSERT_NE(selected->GetParent(), nullptr);
    EXPECT_NE(dynamic_cast<CFolderWorkMgmt*>(selected->GetParent()), nullptr);
    EXPECT_EQ(selected->GetParent()->GetParent()->GetValue(0), "Halvos Explorer");
}

// A lock holder's row deleted from its menu, after the delete dialog's OK, ends the job on the
// host with the row's controlled ENDJOB. Last in the suite: the demo job stays ended.
TEST_F(LockListUserPathTest, ALockHolderDeletedFromItsRowMenuIsEndedOnTheHost)
{
    OpenWorkList("Object lock info");
    ASSERT_FALSE(HasFatalFailure());
    const int row = RowNamed<CFolderJob>("QPADEV0001");
    ASSERT_GE(row, 0);
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(IsJobActive(session, "QPADEV0001", "QSECOFR", "000007"));
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); },
                                                    [&] { ChooseFromRowMenu(row, ID_FOLDER_DELETE); }))
        << Logged().right(2000).toStdString();
    const std::vector<bool> succeeded = DrainedQueue();
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "QSYS/ENDJOB JOB(000007/QSECOFR/QPADEV0001) OPTION(*CNTRLD) DELAY(30)");
    EXPECT_EQ(succeeded, std::vector<bool>{true}) << CRemoteCommand::GetCommandInfoAt(0).m_strErrorText.GetString();
    EXPECT_FALSE(IsJobActive(session, "QPADEV0001", "QSECOFR", "000007"));
}
