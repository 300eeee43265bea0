// The partition-data views' delete on folders that delete themselves: after the dialog's OK a
// folder that refuses stops the delete, and what the folders before it queued runs at once.
#include "ConnectionDialogsSupport.h"

#include "DQFolderCommands.h"
#include "DeleteObjectDlg.h"
#include "Folder.h"
#include "ModalDialogRun.h"
#include "PartitionHelper.h"
#include "RemoteCommand.h"

namespace
{
class RecordingQueue : public IRemoteCommandQueue
{
public:
    std::uint64_t AddCommand(const CString&, const CString& command, const CString&, int, const TransferParms*,
                             BOOL) override
    {
        m_commands.push_back(command);
        return m_commands.size();
    }
    void StartThread(BYTE) override { m_commands.push_back("<started>"); }
    std::vector<CString> m_commands;
};

// A host object that queues its own removal, or refuses it.
class SelfDeletingFolder : public CFolder
{
public:
    SelfDeletingFolder(const CString& name, bool refuses) : CFolder(nullptr, "SYS1"), m_bRefuses(refuses)
    {
        SetValue(0, name);
    }
    int Delete() override
    {
        if (m_bRefuses)
            return FALSE;
        CRemoteCommand::AddCommand("SYS1", "remove " + GetValue(0), "Removed");
        return TRUE;
    }
    bool CanDelete() override { return true; }
    BOOL BuildList() override { return TRUE; }

private:
    bool m_bRefuses;
};

struct DQFolderCommandsTest : ConnectionDialogsFixture
{
    void SetUp() override
    {
        ConnectionDialogsFixture::SetUp();
        CRemoteCommand::SetQueue(&m_queue);
    }
    void TearDown() override
    {
        CRemoteCommand::SetQueue(nullptr);
        ConnectionDialogsFixture::TearDown();
    }
    RecordingQueue m_queue;
};
} // namespace

TEST_F(DQFolderCommandsTest, AFolderRefusingItsDeleteStopsTheRestAndStartsWhatWasQueued)
{
    SelfDeletingFolder first("a.txt", false);
    SelfDeletingFolder refusing("b.txt", true);
    SelfDeletingFolder after("c.txt", false);
    CPartitionHelper helper(nullptr, CString(), -1, FALSE);
    int refreshed = 0;
    bool answered = false;
    ASSERT_TRUE(AnswerModalDuring<CDeleteObjectDlg>(
        [&](CDeleteObjectDlg& dialog)
        {
            answered = true;
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            DQFolderCommands::Delete(nullptr, helper, {&first, &refusing, &after}, [&] { ++refreshed; });
        }));
    EXPECT_TRUE(answered);
    EXPECT_EQ(m_queue.m_commands, (std::vector<CString>{"remove a.txt", "<started>"}));
    EXPECT_EQ(refreshed, 1);
}

TEST_F(DQFolderCommandsTest, ACancelledDeleteAsksNoFolder)
{
    SelfDeletingFolder only("a.txt", false);
    CPartitionHelper helper(nullptr, CString(), -1, FALSE);
    int refreshed = 0;
    ASSERT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([&](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDCANCEL); },
                                                    [&] {
                                                        DQFolderCommands::Delete(nullptr, helper, {&only},
                                                                                 [&] { ++refreshed; });
                                                    }));
    EXPECT_TRUE(m_queue.m_commands.empty());
    EXPECT_EQ(refreshed, 0);
}

// Started on a Pellor server, each of the four commands goes through its root shell, in order,
// as a partition command; then the worker starts.
TEST_F(DQFolderCommandsTest, APellorsNmonStartQueuesItsFourCommandsThroughTheRootShell)
{
    CPartitionHelper helper(nullptr, "VIOS1", 10, FALSE);
    ASSERT_TRUE(DQFolderCommands::IsScriptStart(33729));
    DQFolderCommands::RunScriptStart(33729, helper);
    ASSERT_EQ(m_queue.m_commands.size(), 5u);
    EXPECT_EQ(m_queue.m_commands[0], "print \"mkdir -p '/tmp/'\" | oem_setup_env");
    EXPECT_NE(m_queue.m_commands[2].Find("startnmon.sh 60 60 "), -1) << m_queue.m_commands[2].ToStdString();
    EXPECT_NE(m_queue.m_commands[3].Find("findnmon.sh '/tmp /home'"), -1);
    EXPECT_EQ(m_queue.m_commands[4], "<started>");
}
