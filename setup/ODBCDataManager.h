#pragma once
// The installer's data manager, its statement part: the connection of its system and
// index taken from the connection map, the statement handle under a lock of its own that
// is tried once (a second thread gives up after 10 ms), single statements and blocked
// inserts, the trace and the history of what ran.
#include "CString.h"
#include "CriticalSection.h"
#include "ODBCColumnRecord.h"
#include "ODBCConnectionRecord.h"
#include "OdbcApi.h"
#include "StrippedSQL.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CWnd;
struct CCopyOptions;

class CODBCDataManager : public CVirtualDataManager, public IODBCConnectionUser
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
    // Clearing the flag also puts a set row range back to its first window.
    void SetInError(BOOL failed);
    // The rows a run fetches: start (-1: none), end (exclusive) and a third value kept.
    void SetRowRange(int start, int end, int third = -1);
    int GetRowRangeStart() const { return m_iRangeStart; }
    int GetRowRangeEnd() const { return m_iRangeEnd; }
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

    // A script's statements split at ";\r\n", opened in turn up to its first query.
    void OpenSQLStatement(const CString& sql);
    void OpenSingleStatement(const CString& sql);
    // The statement without comments; only host statements are scanned.
    static CStrippedSQL ScanSQLStatement(const CString& sql, int kind = 0);
    // Reads the columns of the open statement and binds them to row-set buffers.
    BOOL BuildColumnArray();
    // Brings rows start to end-1 into the row cache, block by block.
    int PrepareCache(int start, int end, BOOL backwards = FALSE, BOOL keepCache = FALSE);
    // The definition an empty statement text stands for; the caller keeps it.
    void SetDefinition(CVantrelQueryDefinition* definition) { m_pDefinition = definition; }
    CVantrelQueryDefinition* GetDefinition() const { return m_pDefinition; }
    // CL commands and statements run before the next retrieval's statement.
    void AddPreSQLCommand(const CString& command) { m_vecPreSQLCommands.push_back(command); }
    void AddPreSQLStatement(const CString& sql) { m_vecPreSQLStatements.push_back(sql); }
    const std::vector<CString>& GetPreSQLCommands() const { return m_vecPreSQLCommands; }
    const std::vector<CString>& GetPreSQLStatements() const { return m_vecPreSQLStatements; }
    // The definition's statement run to its end into the cache: directly with a paging
    // clause of maxRows (below 1: 10,000), or through the product's SQL procedure, which
    // counts the rows itself. rowCount -1 fetches every row.
    BOOL RetrieveAllRecordsIntoCache(BOOL serverProcedure, int maxRows, int rowCount = -1);
    // An integer parameter; with remember its value is the record count after the run.
    BOOL BindParameterInt(SQLUSMALLINT number, SQLSMALLINT inputOutput, SQLINTEGER* value, SQLLEN* indicator,
                          BOOL remember);
    BOOL IsBusy() const { return m_bBusy.load(); }
    // The definition's statement run and its first window fetched, on this thread or on
    // a worker while this one waits; the owner is sent 39900 on every way out.
    BOOL PrepareAndExecuteCurrentSQL();
    // Waits for the SQL worker, dispatching messages on the user-interface thread; FALSE
    // once the run failed.
    BOOL WaitWhileSQLRuns();
    // The definition's statement again on the handles, made when missing.
    BOOL Requery();
    // The result sorted by a column: the cache emptied, the column's criterion in the
    // definition's order (alone with replace), the statement run again.
    void Resort(int column, BOOL ascending, BOOL replace);
    // A host library name: a letter or $, # or @, then those, digits, "_" or ".", at most 10.
    static BOOL IsValidLibraryName(const CString& name);

    // The definition's field definitions, default and hidden field lists, from the host's
    // descriptions of the files it reads; needs an owner window and the system's session.
    BOOL InitializeFieldDefinitions();
    // Forgets the files described for a system, or for every system when it is empty.
    static void PurgeFieldDefinitions(const CString& system);

    // Counts the statement's rows with a count query of its own.
    void SetRecordCount(const CString& sql);

    const std::vector<ODBCColumnRecord>& GetColumns() const { return m_vecColumns; }
    // The index of a column by its name, -1 when the result has none of that name.
    int GetColumnIndex(const CString& name) const;
    // As GetColumnIndex, a correlation name before the first "." left out.
    int FindColumn(const CString& name) const;
    CString GetColumnName(int column) const;
    // Any column but CHAR and VARCHAR.
    BOOL IsColumnNumeric(int column) const;
    BYTE GetColumnFlagA(int column) const;
    BYTE GetColumnFlagB(int column) const;
    // The program-call session's text, two blanks, then the ODBC connection's.
    CString GetConnectionStatusText() const;
    // Runs of blanks made one, the text trimmed; nothing of it is cut.
    static CString CollapseBlanks(const CString& text);
    BOOL HasUnsupportedType() const { return m_bUnsupportedType; }
    int GetTotalBoundWidth() const { return m_iTotalWidth; }
    // The selected rows of one of the installer's lists over this manager's cache, for the
    // clipboard: each row's cells in the HTML format's markup, the list's separator between
    // them and its line end after; mode 1 quotes the cells. Empty for another window or no
    // selection; the rows end at the first selected one not in the cache.
    CString GetSelectedRowsText(int mode, CWnd* list, CCopyOptions& format);
    BOOL IsRecordCountUnknown() const { return m_bRecordCountUnknown; }
    void SetRecordCountUnknown(BOOL unknown) { m_bRecordCountUnknown = unknown; }
    void SetExplicitRowsetSize(int rows) { m_iExplicitRowsetSize = rows; }
    int GetMaxRowsetSize() const { return m_iMaxRowsetSize; }
    long GetBlockSize() const { return m_lBlockSize; }
    int GetCursorRow() const { return m_iCursorRow; }
    BOOL IsEndOfData() const { return m_bEndOfData.load(); }
    BOOL HasNoResultSet() const { return m_bNoResultSet; }
    const CString& GetLastSQL() const { return m_strLastSQL; }
    const CString& GetExecutedSQL() const { return m_strExecutedSQL; }
    // With TRUE while a statement or fetch runs, a worker of its own cancels it on the
    // driver; FALSE clears the request.
    void SetCanceled(BOOL canceled);
    BOOL IsCanceled() const { return m_bCanceled.load(); }
    BOOL IsRunning() const { return m_bRunning.load(); }
    // "RunSQLCancel at " and the time in the trace, then the driver's answer.
    void RunSQLCancel();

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
    void FreeColumns();
    const ODBCColumnRecord* Column(int column) const;
    void ClearRecordCounts() { m_lRecordCount = 0; }
    // FALSE after the missing handle is logged, the manager marked in error and reconnected.
    BOOL HasStatementHandle(const char* operation);
    void FetchBlock(int blockStart, int start, int end);
    void RunSQLProc();
    void RunSQLBody();
    void FillCache(int firstRow);
    CString ColumnText(size_t column, size_t row) const;
    void ReportFetchFailure(const CString& orientation, int row, const CString& rest, const CString& timing);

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

    // The open statement's columns and their bound buffers.
    std::vector<ODBCColumnRecord> m_vecColumns;
    std::map<CString, int> m_mapColumnNames;
    std::vector<std::vector<char>> m_vecColumnData;
    std::vector<std::vector<char>> m_vecSecondBuffers;
    std::vector<std::vector<SQLLEN>> m_vecIndicators;
    int m_iTotalWidth = 0;
    BOOL m_bUnsupportedType = FALSE;
    std::atomic<BOOL> m_bCounting{FALSE};

    // Fetch state.
    CStrippedSQL m_currentStatement;
    CString m_strLastSQL;
    CString m_strExecutedSQL;
    CString m_strRowSetSizeHost;
    CString m_strRowSetSizeAccess;
    CString m_strFetchSize;
    CString m_strMaxFieldBytes;
    int m_iMaxRowsetSize = 100;
    int m_iExplicitRowsetSize = -1;
    long m_lBlockSize = 0;
    int m_iCursorRow = 0;
    SQLULEN m_iRowsFetched = 0;
    SQLSMALLINT m_iColumnCount = 0;
    BOOL m_bRecordCountUnknown = TRUE;
    BOOL m_bIsCall = FALSE;
    BOOL m_bNoResultSet = FALSE;
    BOOL m_bExecuted = FALSE;
    BOOL m_bMultiFetch = FALSE;
    std::atomic<BOOL> m_bEndOfData{FALSE};
    std::atomic<BOOL> m_bFetching{FALSE};
    std::atomic<BOOL> m_bRunning{FALSE};
    std::mutex m_cancelLock;
    std::thread m_cancelWorker;
    std::thread m_sqlWorker;
    std::mutex m_workerLock;
    std::condition_variable m_workerEnded;
    BOOL m_bWorkerDone = TRUE;
    int m_iRangeStart = 0;
    int m_iRangeEnd = -1;
    int m_iRangeThird = -1;

    // The retrieval's definition and its work before the statement.
    CVantrelQueryDefinition* m_pDefinition = nullptr;
    std::vector<CString> m_vecPreSQLCommands;
    std::vector<CString> m_vecPreSQLStatements;
    std::atomic<BOOL> m_bBusy{FALSE};
    BOOL m_bParameterBound = FALSE;
    BOOL m_bRememberCount = FALSE;
    SQLINTEGER* m_pBoundCount = nullptr;
};
