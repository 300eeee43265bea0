// Job queues on the real main window and the demo host, by real events: a queue's row opens to
// the jobs waiting on it, as the host's JOB_INFO lists them, and a waiting job ends from its
// row's menu. The host refuses to delete a queue that an active subsystem has allocated or
// that holds jobs, with its own message in the command queue, and deletes an empty queue of an
// inactive subsystem.
#include "HostObjectsUserPath.h"

#include "DeleteObjectDlg.h"
#include "Folder.h"
#include "FolderBaseMember.h"
#include "FolderIdleJob.h"
#include "FolderJobQueue.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

namespace
{
class JobQueueUserPathTest : public HostObjectsUserPath
{
protected:
    void TearDown() override
    {
        CVantrelPreferences::SetString("ActiveJobsStatus", "*ACTIVE", FALSE);
        HostObjectsUserPath::TearDown();
    }
    static void ClearQueue()
    {
        while (CRemoteCommand::GetCommandCount() > 0)
            CRemoteCommand::RemoveCommandInfoAt(0);
    }
    // The queue's row deleted from its menu, the delete dialog answered OK; the queued command
    // once it ran, and whether the host took it.
    bool DeleteRow(const CString& queue, CommandInfo& ran)
    {
        ClearQueue();
        const int row = RowNamed<CFolderJobQueue>(queue);
        if (row < 0)
            return false;
        EXPECT_TRUE(RemoveRowAnsweringDelete(row)) << queue.GetString();
        const std::vector<bool> drained = DrainedQueue();
        if (drained.size() != 1)
        {
            ADD_FAILURE() << drained.size() << " commands for " << queue.GetString();
            return false;
        }
        ran = CRemoteCommand::GetCommandInfoAt(0);
        return drained.front();
    }
    // The row of the name double-clicked until the list opened from it shows the wanted row of
    // the class (a busy list refuses a click, and a user clicks again); the wanted row, -1 when
    // it never shows.
    template <class Folder> int OpenRowUntilListed(const CString& name, const CString& wanted)
    {
        QElapsedTimer sinceClick;
        int found = -1;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                const auto& shown = m_list->GetFolderArray();
                int opener = -1;
                for (size_t i = 0; i < shown.size(); ++i)
                {
                    if (dynamic_cast<Folder*>(shown[i]) && shown[i]->GetValue(0).CompareNoCase(wanted) == 0)
                    {
                        found = static_cast<int>(i);
                        return true;
                    }
                    if (shown[i]->GetValue(0).CompareNoCase(name) == 0)
                        opener = static_cast<int>(i);
                }
                if (opener >= 0 && (!sinceClick.isValid() || sinceClick.elapsed() > 3000))
                {
                    DoubleClickRow(opener);
                    sinceClick.start();
                }
                return false;
            },
            60000))
            << wanted.GetString() << " shows after opening " << name.GetString();
        return found;
    }
    int QueueRows(const CString& name)
    {
        return std::atoi(
            HostValue("SELECT COUNT(*) AS N FROM QSYS2/JOB_QUEUE_INFO WHERE JOB_QUEUE_NAME = " + SqlLiteral(name), "N")
                .GetString());
    }
};
} // namespace

// A job submitted to the night queue, whose subsystem is inactive, waits there: the queue's
// row opens to it as a waiting job with the host's queue facts, and ending it from its menu
// takes it off the queue on the host.
TEST_F(JobQueueUserPathTest, AQueuesRowOpensToItsWaitingJobWhichEndsFromItsMenu)
{
    ASSERT_EQ(Run("QSYS/SBMJOB CMD(DLYJOB DLY(1)) JOB(WAITER) JOBQ(QGPL/QZKMNIGHT)"), 0);
    OpenWorkList("All job queues");
    ASSERT_FALSE(HasFatalFailure());
    // A queue without jobs does not open: the list stays on the queues.
    const int empty = RowNamed<CFolderJobQueue>("QBATCH");
    ASSERT_GE(empty, 0);
    EXPECT_EQ(m_list->GetFolderArray()[static_cast<size_t>(empty)]->GetValueByName("NUMBER_OF_JOBS"), "0");
    DoubleClickRow(empty);
    int row = RowNamed<CFolderJobQueue>("QZKMNIGHT");
    ASSERT_GE(row, 0);
    EXPECT_EQ(m_list->GetFolderArray()[static_cast<size_t>(row)]->GetValueByName("NUMBER_OF_JOBS"), "1");
    // Headed by the queue's name and its fields' captions: the cell under "Jobs in queue" is the
    // host's count.
    CListCtrl& list = m_list->GetListCtrl();
    ASSERT_GE(list.GetColumnCount(), 4);
    QStringList headings;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        headings << QString(list.GetColumnHeading(column).Q()).replace('\n', ' ');
    EXPECT_EQ(headings.mid(0, 4).join(" | ").toStdString(), "Job queue | Library name | Status | Jobs in queue");
    EXPECT_EQ(list.GetItemText(row, 3).ToStdString(), "1");
    row = OpenRowUntilListed<CFolderIdleJob>("QZKMNIGHT", "WAITER");
    ASSERT_GE(row, 0);
    auto* waiting = dynamic_cast<CFolderIdleJob*>(m_list->GetFolderArray()[static_cast<size_t>(row)]);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->IsOnJobQueue());
    EXPECT_EQ(waiting->GetMenuId(), 5303u);
    EXPECT_EQ(waiting->GetValueByName("JOB_QUEUE_NAME"), "QZKMNIGHT");
    EXPECT_EQ(waiting->GetValueByName("JOB_QUEUE_STATUS"), "RELEASED");
    for (CFolder* shown : m_list->GetFolderArray())
        EXPECT_EQ(shown->GetValue(0), "WAITER") << "only the queue's own jobs";
    // The list's refresh after the end frees the row.
    const CString ended = "QSYS/ENDJOB JOB(" + waiting->GetJobNumber() + "/" + waiting->GetJobUser() +
                          "/WAITER) OPTION(*CNTRLD) DELAY(30)";

    ClearQueue();
    EXPECT_TRUE(RemoveRowAnsweringDelete(row));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true})) << Logged().right(2000).toStdString();
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand, ended);
    EXPECT_EQ(HostValue("SELECT NUMBER_OF_JOBS FROM QSYS2/JOB_QUEUE_INFO WHERE JOB_QUEUE_NAME = 'QZKMNIGHT'",
                        "NUMBER_OF_JOBS"),
              "0");

    // Ended on its queue, the job waits on the output queue with its job log: "Active jobs"
    // showing completed jobs lists it, and its row opens to that spooled file.
    CVantrelPreferences::SetString("ActiveJobsStatus", "*OUTQ", FALSE);
    Open({"Zyvanth", "Halvos Explorer", "Work management", "Active jobs"}, false);
    row = RowNamed<CFolderIdleJob>("WAITER");
    ASSERT_GE(row, 0);
    auto* done = dynamic_cast<CFolderIdleJob*>(m_list->GetFolderArray()[static_cast<size_t>(row)]);
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(done->IsOnJobQueue());
    EXPECT_EQ(done->GetMenuId(), 5276u);
    EXPECT_GE(OpenRowUntilListed<CFolderBaseSpoolFile>("WAITER", "QPJOBLOG"), 0);
}

// QBATCH serves the active batch subsystem and stays; the night queue of the inactive product
// subsystem is refused while a job waits on it and deleted once it is cleared, and the
// refreshed list no longer shows it.
TEST_F(JobQueueUserPathTest, DeleteRefusesABusyOrAllocatedQueueAndDeletesAnEmptyOne)
{
    OpenWorkList("All job queues");
    ASSERT_FALSE(HasFatalFailure());
    CommandInfo ran;
    EXPECT_FALSE(DeleteRow("QBATCH", ran));
    EXPECT_EQ(ran.m_strCommand, "QSYS/DLTJOBQ JOBQ(QGPL/QBATCH) ");
    EXPECT_NE((ran.m_strStatus + ran.m_strErrorText + ran.m_strCompleted).Find("CPF3463"), -1)
        << ran.m_strStatus.GetString() << " | " << ran.m_strErrorText.GetString();
    EXPECT_EQ(QueueRows("QBATCH"), 1);

    ASSERT_EQ(Run("QSYS/SBMJOB CMD(DLYJOB DLY(1)) JOB(NIGHTLY) JOBQ(QGPL/QZKMNIGHT)"), 0);
    EXPECT_FALSE(DeleteRow("QZKMNIGHT", ran));
    EXPECT_NE((ran.m_strStatus + ran.m_strErrorText + ran.m_strCompleted).Find("CPF3462"), -1)
        << ran.m_strStatus.GetString() << " | " << ran.m_strErrorText.GetString();
    EXPECT_EQ(QueueRows("QZKMNIGHT"), 1);

    ASSERT_EQ(Run("QSYS/CLRJOBQ JOBQ(QGPL/QZKMNIGHT)"), 0);
    EXPECT_TRUE(DeleteRow("QZKMNIGHT", ran)) << ran.m_strErrorText.GetString();
    EXPECT_EQ(ran.m_strCommand, "QSYS/DLTJOBQ JOBQ(QGPL/QZKMNIGHT) ");
    EXPECT_EQ(QueueRows("QZKMNIGHT"), 0);
    EXPECT_TRUE(RefreshedUntil(
        [&]
        {
            for (CFolder* shown : m_list->GetFolderArray())
                if (shown->GetValue(0) == "QZKMNIGHT")
                    return false;
            return true;
        }));
}
