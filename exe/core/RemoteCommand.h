#pragma once
// The program-wide queue of background work on hosts, partitions and the PC (CL
// commands, file transfers, partition commands, notes, PC steps) as every subsystem
// adds to it. The queue that runs the entries belongs to the SQL data access subsystem,
// which installs it at start; until one is installed the entries are kept by a
// recording queue, in order and waiting, and nothing runs.
#include "CString.h"
#include "Win32Types.h"

#include <cstdint>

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
};

// Kinds of entry.
constexpr int COMMAND_KIND_HOST = 0;
constexpr int COMMAND_KIND_TRANSFER = 1;
constexpr int COMMAND_KIND_PARTITION = 2;
constexpr int COMMAND_KIND_PARTITION_NOTEPAD = 3;
constexpr int COMMAND_KIND_NOTE = 98;
constexpr int COMMAND_KIND_LOCAL = 99;

class IRemoteCommandQueue
{
public:
    virtual ~IRemoteCommandQueue() = default;
    virtual void AddCommand(const CString& system, const CString& command, const CString& expectedResult, int kind,
                            const TransferParms* parms, BOOL runNow) = 0;
    virtual void StartThread(BYTE noRefresh) = 0;
};

class CRemoteCommand
{
public:
    // Appends an entry, "Waiting"; returns at once. The expected result is what the
    // entry's status shows when it has succeeded.
    static void AddCommand(const CString& system, const CString& command, const CString& expectedResult,
                           int kind = COMMAND_KIND_HOST, const TransferParms* parms = nullptr, BOOL runNow = FALSE);
    // Starts the queue's worker unless it runs already; callers start it after adding.
    static void StartThread(BYTE noRefresh = FALSE);
    // The queue that takes the entries (any thread); null restores the recording one.
    static void SetQueue(IRemoteCommandQueue* queue);
};
