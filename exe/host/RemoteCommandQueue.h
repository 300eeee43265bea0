#pragma once
// The queue that runs the remote-command entries: one worker at a time drains them in
// insertion order, CL commands on each system's session of thread 2, so that a system's
// commands share one host job. Every record stays in the queue after it ran. Installed
// once at start; any thread adds, the user-interface thread starts.
#include "CommandRecords.h"
#include "RemoteCommand.h"
#include "SyncObjects.h"
#include "ThreadHelpers.h"
#include "WinInet.h"

#include <atomic>
#include <cstdint>
#include <vector>

class CRemoteCommandQueue : public IRemoteCommandQueue
{
public:
    // The process's queue, installed behind CRemoteCommand; the first call installs it.
    static CRemoteCommandQueue& Install();

    std::uint64_t AddCommand(const CString& system, const CString& command, const CString& expectedResult, int kind,
                             const TransferParms* parms, BOOL runNow) override;
    void AddCommand(CommandInfo& info) override;
    void StartThread(BYTE noRefresh) override;
    // The records as the status view reads and edits them, each under the accessors' lock.
    int GetCommandCount() override { return m_records.Count(); }
    CommandInfo GetCommandInfoAt(int index) override
    {
        return m_records.At(index, kAccessorLockMs, "CRemoteCommand::GetCommandInfoAt");
    }
    void SetCommandInfoAt(int index, const CommandInfo& info) override
    {
        m_records.SetAt(index, info, kAccessorLockMs, "CRemoteCommand::SetCommandInfoAt");
    }
    void SetBatchCountAt(int index, int count) override
    {
        m_records.SetBatchCountAt(index, count, kAccessorLockMs, "CRemoteCommand::SetBatchCountAt");
    }
    void RemoveCommandInfoAt(int index) override
    {
        m_records.RemoveAt(index, kAccessorLockMs, "CRemoteCommand::RemoveCommandInfoAt");
    }
    CString GetHostJob(const CString& system) override;
    bool EnsureSession(const CString& system, int kind) override;

    // The expected result of an entry that has none: the transfer method's name and the
    // text for the command's verb and its place in the batch.
    static CString MakeExpectedResult(const CString& command, const TransferParms& parms);
    // The error text of a failed command from its host messages, walked from the last:
    // a CPF9898 message ends the walk with its text (or its MSGDTA text), SQL0443 is
    // skipped, every other text is added with "\r\n".
    static CString CollectErrorText(const std::vector<CString>& messages);
    // The lines of a partition command's output that count: cut at each "\r\n" (text after
    // the last one is dropped), trimmed, empty ones dropped, and a line equal to the one
    // kept before it dropped unless it begins with ">".
    static std::vector<CString> KeptOutputLines(const CString& output);
    // The final status of a record after its run (0 = success).
    static void FinishStatus(CommandInfo& info, int result);

    // Removes every record; only while no worker runs (tests, the transfer dialogs).
    void Clear();
    bool ClearQueue() override;
    bool RemoveCommands(const std::vector<std::uint64_t>& ids) override;
    bool NumberWaitingTransfers(int number, DWORD lockMs) override;
    // The last worker's handle, for a wait (tests and exit).
    HANDLE GetThreadHandle() const { return m_hThread.Get(); }

private:
    static constexpr DWORD kAccessorLockMs = 5000;

    CRemoteCommandQueue() = default;
    static CRemoteCommandQueue& Instance();

    static UINT WorkerThread(LPVOID parameter);
    void Execute();
    int RunCommand(CommandInfo& info);
    int RunHostCommand(const CString& system, const CString& command, CommandInfo& info);
    // A command or an SSH download on a partition through the partition helper: 0 done,
    // -1 failure, 3 the download failed.
    static int RunPartitionCommand(CommandInfo& info);
    // A step on the PC: open a file or link, open the file manager, or one file of a
    // batch transfer, whose last file transfers the collected batch.
    int RunLocalCommand(CommandInfo& info);
    // A kind-10 entry through the registered import runner.
    int RunImportCommand(CommandInfo& info);
    // Transfers the collected batch: 0 done, -1 failure, 2 another batch runs, 3 the
    // secure transfer failed; the status text is the last record's.
    int TransferFiles(CString& status);
    // One file of a batch through the WinINet FTP connection, with its progress lines;
    // false, its status set, when it did not move.
    static bool TransferWinInetFile(HINTERNET connection, CommandInfo& item, const CString& prefix, int position,
                                    const CString& count, std::vector<char>& buffer);
    // A transfer entry through the system's transfer session.
    static int RunFTPCommand(CommandInfo& info);

    CCommandRecords m_records;
    CThreadHandle m_hThread;
    std::vector<CommandInfo> m_vecBatch;
    std::atomic<bool> m_bBatchRunning{false};
};
