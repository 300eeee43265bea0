#pragma once
// The program-wide queue of background work on hosts, partitions and the PC (CL
// commands, file transfers, partition commands, notes, PC steps) as every subsystem
// adds to it. The queue that runs the entries belongs to the host layer and is
// installed at start; until one is installed the entries are kept by a
// recording queue, in order and waiting, and nothing runs.
#include "CString.h"
#include "Win32Types.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// What a transfer entry carries besides its command.
struct TransferParms
{
    BYTE m_bBinary = 1;
    BYTE m_bOwnSettingsKey = 0;
    int m_iTransferMethod = 0;
    int m_iBatchIndex = 0;
    int m_iBatchCount = 1;
    int m_bTransferOption = 0;
    int m_iShowWindow = 0;
    double m_dSizeKB = -1.0;
    CString m_strLocalPath;
    CString m_strRemotePath;
};

// One entry of the queue, a value copied in and out of it.
struct CommandInfo
{
    int m_iKind = 0;
    CString m_strSystem;
    int m_iSpare = 0;
    int m_iConnectionKind = 0;
    CString m_strSubmitted;
    CString m_strCompleted;
    CString m_strElapsed;
    CString m_strCommand;
    CString m_strStatus;
    CString m_strExpectedResult;
    CString m_strErrorText;
    BYTE m_bSucceeded = 0;
    CString m_strJob;
    BYTE m_bBinary = 1;
    BYTE m_bOwnSettingsKey = 0;
    int m_iTransferMethod = 0;
    int m_iBatchIndex = 0;
    int m_iBatchCount = 0;
    int m_bTransferOption = 0;
    int m_iShowWindow = 0;
    double m_dSizeKB = -1.0;
    CString m_strLocalPath;
    CString m_strRemotePath;
    std::uint64_t m_ullID = 0;

    // Takes the ten fields of a transfer's parameters.
    void ApplyTransferParms(const TransferParms& parms);
    // A waiting "put" whose batch has no count yet (-1).
    bool IsUnnumberedWaitingPut() const
    {
        return m_strStatus == "Waiting" && m_iBatchCount == -1 && m_strCommand.Left(3) == "put";
    }
};

// Kinds of entry.
constexpr int COMMAND_KIND_HOST = 0;
constexpr int COMMAND_KIND_TRANSFER = 1;
constexpr int COMMAND_KIND_PARTITION = 2;
constexpr int COMMAND_KIND_PARTITION_NOTEPAD = 3;
constexpr int COMMAND_KIND_NOTE = 98;
constexpr int COMMAND_KIND_LOCAL = 99;
// "import FOLDER, COLLECTION": a capture's files loaded into its collection on the PC.
constexpr int COMMAND_KIND_IMPORT = 10;

// Runs an import entry's command on the queue's worker; false with the reason in
// errorText. Without one registered an import entry fails.
using ImportRunner = std::function<bool(const CString& system, const CString& command, CString& errorText)>;
void SetImportRunner(ImportRunner runner);
const ImportRunner& GetImportRunner();

class IRemoteCommandQueue
{
public:
    virtual ~IRemoteCommandQueue() = default;
    // The entry's id (0 when nothing was queued).
    virtual std::uint64_t AddCommand(const CString& system, const CString& command, const CString& expectedResult,
                                     int kind, const TransferParms* parms, BOOL runNow) = 0;
    virtual void StartThread(BYTE noRefresh) = 0;
    // A prepared record: its command is library-qualified in place, then it is queued.
    virtual void AddCommand(CommandInfo& /*info*/) {}
    virtual int GetCommandCount() { return 0; }
    virtual CommandInfo GetCommandInfoAt(int /*index*/) { return CommandInfo(); }
    virtual void SetCommandInfoAt(int /*index*/, const CommandInfo& /*info*/) {}
    virtual void SetBatchCountAt(int /*index*/, int /*count*/) {}
    virtual void RemoveCommandInfoAt(int /*index*/) {}
    virtual CString GetHostJob(const CString& /*system*/) { return CString(); }
    virtual bool EnsureSession(const CString& /*system*/, int /*kind*/) { return false; }
    virtual bool ClearQueue() { return false; }
    virtual bool RemoveCommands(const std::vector<std::uint64_t>& /*ids*/) { return false; }
    virtual bool NumberWaitingTransfers(int /*number*/, DWORD /*lockMs*/) { return false; }
};

class CRemoteCommand
{
public:
    // Appends an entry, "Waiting"; returns at once with its id (0 when it ran at once or
    // was not queued). The expected result is what the entry's status shows when it has
    // succeeded.
    static std::uint64_t AddCommand(const CString& system, const CString& command, const CString& expectedResult,
                           int kind = COMMAND_KIND_HOST, const TransferParms* parms = nullptr, BOOL runNow = FALSE);
    // Appends a prepared record (a finished script run listed as a note); the caller's
    // command text of a host command becomes the library-qualified one.
    static void AddCommand(CommandInfo& info);
    // Starts the queue's worker unless it runs already; callers start it after adding.
    static void StartThread(BYTE noRefresh = FALSE);
    // The queue's records for the status view: count, copy (a default record outside the
    // queue), store, batch count and removal at an index; wrong indexes change nothing.
    static int GetCommandCount();
    static CommandInfo GetCommandInfoAt(int index);
    static void SetCommandInfoAt(int index, const CommandInfo& info);
    static void SetBatchCountAt(int index, int count);
    static void RemoveCommandInfoAt(int index);
    // The host job of the system's remote-command session, or "".
    static CString GetHostJob(const CString& system);
    // True when an entry of the kind needs no session or the system's session exists.
    static bool EnsureSession(const CString& system, int kind);
    // Removes every entry, or the entries of the ids, under the queue's lock (25 s in
    // 100 ms steps) and only while its worker is idle; false when nothing could be removed.
    static bool ClearQueue();
    static bool RemoveCommands(const std::vector<std::uint64_t>& ids);
    // Gives every waiting "put" entry still without a batch count (-1) the number as its
    // count, under the queue's lock; false when the lock could not be had in the time.
    static bool NumberWaitingTransfers(int number, DWORD lockMs);
    // The queue that takes the entries (any thread); null restores the recording one.
    static void SetQueue(IRemoteCommandQueue* queue);

    // While one lives on a thread, the queue that thread starts ends without a refresh of
    // the views: a refresh after the queue may list through it without starting another.
    class CNoRefreshScope
    {
    public:
        CNoRefreshScope();
        ~CNoRefreshScope();
        CNoRefreshScope(const CNoRefreshScope&) = delete;
        CNoRefreshScope& operator=(const CNoRefreshScope&) = delete;
    };

    // Set while the queue's worker runs; other parts only read it.
    static std::atomic<bool> m_bRunning;
};
