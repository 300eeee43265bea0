// The remote-command queue as the base layer adds to it, read through the recording
// queue that keeps its entries until the real queue is installed.
#include "RecordingCommandQueue.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace
{
class RemoteCommandTest : public ::testing::Test
{
protected:
    void SetUp() override { CRemoteCommand::SetQueue(&m_queue); }
    void TearDown() override { CRemoteCommand::SetQueue(nullptr); }
    CRecordingCommandQueue m_queue;
};
} // namespace

TEST_F(RemoteCommandTest, EntriesAreKeptInOrderAndWaiting)
{
    CRemoteCommand::AddCommand("SYSA", "QSYS/CRTPF FILE(QTEMP/SPL) RCDLEN(378)", "File created");
    TransferParms parms;
    parms.m_bBinary = 0;
    parms.m_iTransferMethod = 1;
    parms.m_iBatchCount = 3;
    parms.m_dSizeKB = 12.5;
    parms.m_strLocalPath = "/home/u/out.txt";
    parms.m_strRemotePath = "/QKVD/out.txt";
    CRemoteCommand::AddCommand("sysA", "get /QKVD/out.txt /home/u/out.txt", "", COMMAND_KIND_TRANSFER, &parms);
    CRemoteCommand::StartThread(1);

    const std::vector<CommandInfo> commands = m_queue.GetCommands();
    ASSERT_EQ(commands.size(), 2u);
    const CommandInfo& host = commands[0];
    EXPECT_EQ(host.m_iKind, COMMAND_KIND_HOST);
    EXPECT_EQ(host.m_strSystem, "Sysa");
    EXPECT_EQ(host.m_iSpare, -1);
    EXPECT_EQ(host.m_iConnectionKind, -1);
    EXPECT_EQ(host.m_strCommand, "QSYS/CRTPF FILE(QTEMP/SPL) RCDLEN(378)");
    EXPECT_EQ(host.m_strExpectedResult, "File created");
    EXPECT_EQ(host.m_strStatus, "Waiting");
    EXPECT_EQ(host.m_strSubmitted.GetLength(), 19);
    EXPECT_TRUE(host.m_strCompleted.IsEmpty());
    EXPECT_EQ(host.m_bSucceeded, 0);
    // Without transfer parameters the transfer fields keep their defaults.
    EXPECT_EQ(host.m_bBinary, 1);
    EXPECT_EQ(host.m_dSizeKB, -1.0);
    EXPECT_EQ(host.m_iBatchCount, 0);
    EXPECT_NE(host.m_ullID, 0u);

    const CommandInfo& transfer = commands[1];
    EXPECT_EQ(transfer.m_iKind, COMMAND_KIND_TRANSFER);
    EXPECT_EQ(transfer.m_strSystem, "Sysa");
    EXPECT_EQ(transfer.m_bBinary, 0);
    EXPECT_EQ(transfer.m_iTransferMethod, 1);
    EXPECT_EQ(transfer.m_iBatchCount, 3);
    EXPECT_EQ(transfer.m_dSizeKB, 12.5);
    EXPECT_EQ(transfer.m_strLocalPath, "/home/u/out.txt");
    EXPECT_EQ(transfer.m_strRemotePath, "/QKVD/out.txt");
    EXPECT_GT(transfer.m_ullID, host.m_ullID);
    EXPECT_EQ(m_queue.GetStartRequests(), std::vector<BYTE>{1});

    // Another installed queue takes the entries from then on.
    CRecordingCommandQueue other;
    CRemoteCommand::SetQueue(&other);
    CRemoteCommand::AddCommand("SYSB", "QSYS/DLTF FILE(QTEMP/SPL)", "");
    EXPECT_EQ(m_queue.GetCommands().size(), 2u);
    EXPECT_EQ(other.GetCommands().size(), 1u);
}

TEST_F(RemoteCommandTest, EntriesFromManyThreadsEachGetTheirOwnIdentifier)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [t]
            {
                for (int i = 0; i < 50; ++i)
                    CRemoteCommand::AddCommand("SYS", CString::Formatted("CMD%d_%d", t, i), "");
            });
    for (std::thread& thread : threads)
        thread.join();
    std::set<std::uint64_t> ids;
    for (const CommandInfo& info : m_queue.GetCommands())
        ids.insert(info.m_ullID);
    EXPECT_EQ(ids.size(), 200u);
    EXPECT_EQ(ids.count(0), 0u);
}
