#pragma once
// The object through which the workbench runs SQL: one query definition, one owner
// window, one statement handle on a shared connection of the connection map. A run
// executes inline or on an SQL worker of its own and always ends with message 32914
// to the owner while the post-finished flag is set.
#include "ODBCConnection.h"
#include "StatementText.h"
#include "VirtualDataManager.h"

#include <functional>
#include <mutex>
#include <vector>

class CVantrelRPC;

class CODBCDataManager : public CVirtualDataManager
{
public:
    // By owner window handle; a null or dead handle makes the main window the owner.
    CODBCDataManager(HWND owner, CVantrelQueryDefinition* definition, BOOL initFieldDefs, const CString& schema,
                     BYTE asynchronous, BYTE noRowLimit, HWND ownerFrame, CODBCConnection* connection,
                     BYTE waitForWorker);
    // By owner window object; null means the main application window.
    CODBCDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs,
                     int dataSourceKind, const CString& schema, BYTE asynchronous, BYTE noRowLimit, HWND ownerFrame,
                     CODBCConnection* connection, BYTE waitForWorker);
    ~CODBCDataManager() override;

    // Runs the definition's statement: TRUE when it started (asynchronous) or succeeded.
    virtual BOOL RunSQL();
    // TRUE requests a cancel of the running statement; FALSE clears the cancel state.
    void CancelSQL(BOOL cancel) override;
    void SetCanceled(BOOL canceled) override;
    // Prepares handles and names and runs the statement, with one retry on a lost link.
    virtual BOOL Initialize(BYTE cacheOption, BYTE layoutOption);
    // The definition's field definitions from the host's descriptions of its files,
    // through the host layer's registered source; FALSE without one.
    BOOL InitializeFieldDefinitions();
    virtual BOOL IsConnectionBusy();
    virtual BOOL HasConnection() const;
    virtual void NotifyOwner(BOOL unused = FALSE);
    virtual BOOL Requery();
    virtual BOOL IsCursorOpen() const { return m_bCursorOpen; }
    virtual BOOL IsGraphData() const { return FALSE; }

    BOOL MoveFirst();
    BOOL MoveNext();
    BOOL MovePrevious();
    BOOL MoveLast();
    BOOL SetPosition(int row);

    // Statements (ODBCStatements.cpp).
    CParsedStatement PrepareStatementText(const CString& text);
    void OpenSQLStatement(CString script);
    void OpenSingleStatement(CString statement);
    virtual BOOL ExecuteSQLStatement(const CString& statement, BOOL quiet);
    BOOL RunCLCommand(CString command, BOOL quiet, BOOL runNow, const CString& expected);
    virtual void SetRecordCount(CString statement);
    // Values bound to the parameter markers of the next statements, as text; empty for none.
    void SetParameters(const std::vector<CString>& values) { m_vecParameters = values; }
    // Runs the statement on the caller's thread and caches every row (or the row limit,
    // 10000 when below 1); TRUE when it ran and the manager is not in its error state.
    virtual BOOL RetrieveAllRecordsIntoCache(BYTE noRowLimit, int rowLimit, BYTE prepare, BYTE checkLibraries,
                                             BYTE viaWorker, int blockSize);
    // Fetches rows first..last (exclusive) into the cache.
    virtual BOOL PrepareCache(long first, long last, int option, void* reserved, BOOL findPane);

    // Handles, lost links and errors (ODBCHandles.cpp).
    BOOL CreateConnectionHandles(BOOL force);
    virtual BOOL IsConnectionLost();
    virtual void ReconnectIfLost(int unused = 0);
    void Reset() override;
    // Frees the statement and forgets the record without touching its user list (the
    // record is being dropped and empties the list itself).
    void ReleaseConnection();
    void CloseCursor();
    CString GetSQLErrorText(const CString& system);
    void LogMsg(const CString& text, int level, int option = 0);
    // The connection index that the owner's kind and the manager's options give.
    int ChooseConnectionIndex();

    void AddMessage(const CString& text, BOOL clear = FALSE);
    // A copy: the cancel worker writes to the log while the run does.
    CString GetMessageLog() const;
    void ClearMessageLog();
    const std::vector<std::vector<CString>>& GetResultHistory() const { return m_vecResultHistory; }
    SQLHSTMT GetStatementHandle() const { return m_stmtHandle; }
    CODBCConnection* GetConnection() const { return m_pConnection; }

    // The thread body of a run and of a cancel.
    static UINT RunSQLProc(LPVOID parameter);
    static UINT CancelSQLProc(LPVOID parameter);
    SQLRETURN RunSQLCancel();
    BOOL WaitForSQLThread(HANDLE thread);
    void ExecuteCurrentSQL();

    // Members, in the order the class keeps them.
    BOOL m_bDebugLog = FALSE;
    CVantrelQueryDefinition* m_pQueryDefinition;
    CODBCConnection* m_pConnection = nullptr;
    long m_lFetchStart = 0;
    long m_lFetchEnd = 200;
    long m_lFetchLimit = -1;
    std::atomic<bool> m_bCreatingHandles{false};
    BYTE m_bPostFinished = TRUE;
    std::atomic<bool> m_bScrollableFetch{true};
    int m_iMaxRowsetSize = 100;
    int m_iExplicitRowSetSize = -1;
    BYTE m_bCursorOpen = FALSE;
    CString m_strRowSetSizeHalvos;
    CString m_strRowSetSizeAccess;
    CString m_strFetchSizeText;
    CString m_strSeparator = "/";
    SQLHSTMT m_stmtHandle = SQL_NULL_HSTMT;
    SQLULEN m_iRowsFetched = 0;
    CString m_strJobName;
    mutable std::mutex m_logMutex;
    CString m_strMessageLog;
    CString m_strLastCancel;
    CParsedStatement m_parsedOpen;
    CParsedStatement m_parsedCount;
    CString m_strLastOpened;
    CString m_strLastCounted;
    BYTE m_bCountChanged = FALSE;
    CString m_strErrorStatement;
    BOOL m_bCounting = FALSE;
    BOOL m_bNoRowLimit = FALSE;
    BOOL m_bNoResultSetExpected = FALSE;
    BOOL m_bMultiBlockFetch = FALSE;
    BYTE m_bAsynchronous = FALSE;
    BYTE m_bWithCount = FALSE;
    BYTE m_bNoResult = FALSE;
    BYTE m_bEndOfData = FALSE;
    std::vector<std::vector<CString>> m_vecResultHistory;
    CString m_strMaxFieldBytes;
    BYTE m_bRetrieveAll = FALSE;
    std::vector<CString> m_vecPreSQLCommands;
    std::vector<CString> m_vecPreSQLStatements;
    BOOL m_bIdleCheck = FALSE;
    int m_iIdleMinutes = 60;
    int m_iScriptOffset = 0;
    std::vector<CString> m_vecParameters;
    CString m_strLastSQLState;
    // Where the user's statement starts in the statement being opened (a count statement).
    int m_iErrorOffsetShift = 0;
    BOOL m_bInitFieldDefs = FALSE;
    // The program-call session of the field definitions; the session manager owns it.
    CVantrelRPC* m_pRPC = nullptr;

private:
    void Construct(BOOL initFieldDefs, const CString& schema, CODBCConnection* connection);
    void LeaveUserList();
    void FreeStatement();
    // Record counts := 0, failed, and a reconnect when the map lost the connection.
    void FailStatement();
    bool BindParameters(std::vector<QByteArray>& buffers, std::vector<SQLLEN>& lengths);
    bool IsOwnerWindow() const;
    bool IsHost() const { return m_iDataSourceKind == 0; }
};

// Where the second-level help of a host message comes from (the host layer registers
// its message retrieval); TRUE with the raw help text.
using MessageHelpSource = std::function<bool(CODBCDataManager* manager, const CString& messageId, CString& help)>;
void SetMessageHelpSource(MessageHelpSource source);
// "&N" removed, "&P" and "&B" one blank each.
CString CleanMessageHelp(CString help);

// How the field definitions of host files are read (the host layer registers it).
using FieldDefinitionSource = std::function<BOOL(CODBCDataManager& manager)>;
void SetFieldDefinitionSource(FieldDefinitionSource source);
