#pragma once
// The program-wide queue of SQL statements run on hosts in the background: one worker
// at a time runs them in insertion order on each system's queue connection (index 2 of
// the connection map, its own statement handle), and every record stays in the queue
// for the Remote SQL Statement Status view. All members are static; any thread adds,
// the user-interface thread starts and cancels.
#include "ODBCConnection.h"
#include "RemoteCommand.h"
#include "ThreadHelpers.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

class CRemoteDBCommand
{
public:
    // The connection index of every queue connection.
    static constexpr int kQueueConnection = 2;

    // Queues the statement, "Waiting"; with suppressRepeat a repeat of the last record
    // (same system and statement) within 10 seconds is not queued.
    static void AddCommand(const CString& system, const CString& statement, const CString& expectedResult,
                           int connectionKind, BYTE suppressRepeat);
    // Queues the CL command as a call of QCMDEXC.
    static void AddCLCommand(const CString& system, const CString& command, const CString& expectedResult);
    // The QCMDEXC call of a command: apostrophes doubled, the length counting each once.
    static CString BuildQcmdexcStatement(const CString& command);
    static void StartThread();

    static int GetCommandCount();
    static CommandInfo GetCommandInfoAt(int index);
    static void SetCommandInfoAt(int index, const CommandInfo& info);
    static void RemoveCommandInfoAt(int index);

    // Interrupts the statement that runs on the system's queue connection; returns once
    // the cancel worker has ended. Nothing while an earlier cancel still runs.
    static void CancelRunningSQL(const CString& system, int connectionKind);
    // The system's queue connection, made with its statement handle when missing; null
    // without a main window, while the program closes or when it cannot be made.
    static CODBCConnection* GetConnection(const CString& system, int connectionKind, CString& errorText);
    // Runs one record's statement and sets its status, job and completion time; true on
    // success. A lost link that the statement never crossed is retried once on a new
    // connection.
    static bool RunCommand(const CString& system, CommandInfo& info, BOOL retried);
    // The diagnostics of the queue connection's statement or connection handle as one
    // text ("" when they hold SQL0385); state gets the last record's SQLSTATE, native its
    // native error when asked.
    static CString GetErrorMsg(const CString& system, SQLSMALLINT handleType, const CString& prefix, int connectionKind,
                               char* state, SQLINTEGER* native = nullptr);

    // One diagnostic record as the queue shows it: message, state and native error, the
    // driver prefixes removed; an SQL routine's SQL0438 shows only its text in "<" ">".
    static CString FormatDiagnostic(const CString& message, const CString& state, SQLINTEGER native);
    // A statement that did not return SQL_SUCCESS still succeeded: warnings only, no
    // rows to change, or SQL0385 among its diagnostics.
    static bool CountsAsSuccess(SQLRETURN rc, const CString& diagnostics);

    // The time that AddCommand stamps (tests replace it; null restores the real one).
    static void SetClock(std::function<std::time_t()> clock);
    // Removes every record while no worker runs (tests).
    static void Clear();
    // The last worker's handle, for a wait (tests and exit).
    static HANDLE GetThreadHandle();

    static std::atomic<bool> m_bRunning;

private:
    static UINT WorkerThread(LPVOID parameter);
    static UINT CancelRemoteSQLProc(LPVOID parameter);
    static void Execute();
};
