#pragma once
// The installer's data manager, its statement part: the connection of its system and
// index taken from the connection map, the statement handle under a lock of its own that
// is tried once (a second thread gives up after 10 ms), single statements and blocked
// inserts, the trace and the history of what ran.
#include "CString.h"
#include "CriticalSection.h"
#include "ODBCConnectionRecord.h"
#include "OdbcApi.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class CWnd;

class CODBCDataManager : public IODBCConnectionUser
{
public:
    // Kind 0 a host; "LOCAL_" sources are kind 2 and "NOTES_" ones kind 4 unless given.
    CODBCDataManager(const CString& system, CWnd* owner, BOOL multithreaded, int kind = -1);
    ~CODBCDataManager() override;
    CODBCDataManager(const CODBCDataManager&) = delete;
    CODBCDataManager& operator=(const CODBCDataManager&) = delete;

    // The connection of the system and index and a statement handle on it; with force the
    // connection is asked for again and the handles count as renewed.
    BOOL CreateConnectionHandles(BOOL force) override;
    void DestroyConnectionHandles();
    SQLRETURN CloseCursor();
    // One statement that returns no rows.
    BOOL ExecuteSQLStatement(const CString& sql, BOOL noErrors = FALSE);
    // Column entries are "NAME TYPE(LENGTH)"; at most 50 rows go in one statement.
    BOOL ExecuteBlockedInsert(const CString& table, const std::vector<CString>& columns,
                              std::vector<std::map<CString, CString>>& rows, int rowsPerStatement);
    // The command through QCMDEXC, its quotes doubled and its length as 10 digits and
    // ".00000"; quiet keeps a failure in the trace and the log only.
    BOOL RunCLCommand(const CString& command, BOOL quiet = TRUE);
    static CString BuildQcmdexcCall(const CString& command);
    void Reset() override;
    // After a lost host link: the system's program-call sessions and ODBC connections are
    // made again under their keys, session 9999 made first and dropped after.
    void ReconnectIfLost(BOOL unused = FALSE);
    // Marked by what finds the link lost (the host's FKLCO1047).
    void SetConnected(BOOL connected) { m_bConnected = connected; }

    // The time of day, " - ", the text and a line break; whole lines from any thread.
    void AddToTrace(const CString& text, BOOL clear = FALSE);
    CString GetLastErrorText() const;
    BOOL IsInError() const { return m_bInError.load(); }
    void SetInError(BOOL failed) { m_bInError = failed ? TRUE : FALSE; }
    // Each statement run: text, message id, message text, help text, "0" or "1".
    std::vector<std::vector<CString>> GetSQLHistory() const;

    int GetSQLLoggingFlag() const override { return m_bDebugLogSQL; }
    int GetConnectionIndex() const override { return m_iConnectionIndex; }
    void SetConnectionIndex(int index) { m_iConnectionIndex = index; }
    int GetConnectionKind() const { return m_iConnectionKind; }
    BOOL IsConnected() const { return m_bConnected; }
    BOOL IsScrollable() const { return m_bScrollable; }
    BOOL HandlesRenewed() const { return m_bHandlesRenewed.load(); }
    // The keep-alive check and its idle limit in minutes, read when the handles are made.
    int GetKeepAlive() const { return m_iKeepAlive; }
    int GetIdleLimit() const { return m_iIdleLimit; }
    const CString& GetJobName() const { return m_strJobName; }
    SQLHSTMT GetStatementHandle() const { return m_stmtHandle; }
    std::shared_ptr<ODBCConnectionRecord> GetConnection() const { return m_pConnection; }

    // The connection index a multithreaded host manager takes for its owner: 1 for none
    // or the main window, 3 for a dialog (or a window in one) or a property page, 4 for a
    // property sheet, 0 for any other window.
    static int ConnectionIndexForOwner(CWnd* owner);

private:
    // One try, one 10 ms pause, then " - Connection already in use".
    class StatementLock;
    void Log(const CString& text, int level, const char* operation) const;
    void AddHistory(const CString& sql, const CString& id, const CString& text, const CString& flag);
    CString Timing(unsigned long long startTick) const;

    CString m_strSystemName;
    CString m_strLogPrefix;
    CWnd* m_pOwner = nullptr;
    HWND m_hOwner = nullptr;
    BOOL m_bMultithreaded = FALSE;
    int m_iConnectionKind = 0;
    int m_iConnectionIndex = 0;
    int m_bDebugLogSQL = 0;
    BOOL m_bODBCDebug = FALSE;
    BOOL m_bScrollable = TRUE;
    BOOL m_bConnected = FALSE;
    int m_iKeepAlive = 0;
    int m_iIdleLimit = 60;
    std::atomic<BOOL> m_bClosing{FALSE};
    std::atomic<BOOL> m_bCanceled{FALSE};
    std::atomic<BOOL> m_bInError{FALSE};
    std::atomic<BOOL> m_bHandlesRenewed{FALSE};
    std::atomic<BOOL> m_bCreatingHandles{FALSE};
    std::atomic<BOOL> m_bReconnecting{FALSE};
    SQLHSTMT m_stmtHandle = SQL_NULL_HSTMT;
    std::shared_ptr<ODBCConnectionRecord> m_pConnection;
    CString m_strJobName;
    CRITICAL_SECTION m_csStatement;
    mutable std::mutex m_traceLock;
    CString m_strTrace;
    std::vector<std::vector<CString>> m_vecSQLHistory;
};
