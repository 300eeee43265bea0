#pragma once
// The object through which the workbench runs SQL: one query definition, one owner
// window, one statement handle on a shared connection of the connection map. A run
// executes inline or on an SQL worker of its own and always ends with message 32914
// to the owner while the post-finished flag is set.
#include "ColumnInfo.h"
#include "ConnectionLock.h"
#include "DriverCancel.h"
#include "NumberText.h"
#include "ODBCConnection.h"
#include "RecentCellTexts.h"
#include "StatementText.h"
#include "VirtualDataManager.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class CVantrelRPC;
class CComboBox;
class CRowSetReadAhead;
class CListCtrl;
class IProgressWindow;
class QIODevice;

// What FindInRows searches for and where.
struct CFindRequest
{
    HWND m_hFindWindow = nullptr;
    long m_lStartRow = 0;
    // 1 forward, anything else backward.
    int m_iDirection = 1;
    // -1: every column.
    int m_iColumn = -1;
    CString m_strText;
    BOOL m_bWholeValue = FALSE;
    BOOL m_bMatchCase = FALSE;
    BOOL m_bFindNext = FALSE;
    // A match must begin at the value's first character.
    BOOL m_bStartOnly = FALSE;
    // Either ends the search at the first row that is not cached.
    BOOL m_bNoFetch = FALSE;
    BOOL m_bNoFetchList = FALSE;
};

// Rows for ExecuteBlockedInsert: column name to value text.
using InsertRow = std::map<CString, CString>;

class CODBCDataManager : public CVirtualDataManager
{
public:
    // A row range end this far out means "to the end of the data".
    static constexpr long kUnboundedRows = 0x7FFFFFFFL / 2;

    // By owner window handle; a null or dead handle makes the main window the owner.
    CODBCDataManager(HWND owner, CVantrelQueryDefinition* definition, BOOL initFieldDefs, const CString& schema,
                     BYTE asynchronous, BYTE noRowLimit, HWND ownerFrame, CODBCConnection* connection,
                     BYTE waitForWorker);
    // By owner window object; null means the main application window.
    CODBCDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner, BOOL initFieldDefs, int dataSourceKind,
                     const CString& schema, BYTE asynchronous, BYTE noRowLimit, HWND ownerFrame,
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
    // A flattened graph's rows: several consecutive rows make one bar, so no re-sort.
    virtual BOOL IsFlattenedLayout() const { return FALSE; }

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
    // The statements as one unit of work: autocommit off, committed when every one ran,
    // else rolled back; autocommit is on again afterwards. FALSE when any failed.
    BOOL ExecuteInOneUnitOfWork(const std::vector<CString>& statements, BOOL quiet);
    // Set while a unit of work is open: an error's help text is not asked of the host then,
    // whose other jobs would wait for the unit's locks; the error is reported once it ended.
    bool m_bInUnitOfWork = false;
    // The error text of the last statement that failed.
    CString m_strStatementError;
    // The definition's reaction to a failed statement (its error, the host's checks).
    void ReportStatementError(const CString& statement, const CString& errorText);
    BOOL RunCLCommand(CString command, BOOL quiet, BOOL runNow, const CString& expected);
    virtual void SetRecordCount(CString statement);
    // Values bound to the parameter markers of the next statements, as text; empty for none.
    void SetParameters(const std::vector<CString>& values) { m_vecParameters = values; }
    // Runs the statement on the caller's thread and caches every row (or the row limit,
    // 10000 when below 1); TRUE when it ran and the manager is not in its error state.
    virtual BOOL RetrieveAllRecordsIntoCache(BYTE noRowLimit, int rowLimit, BYTE prepare, BYTE checkLibraries,
                                             BYTE viaWorker, int blockSize);
    // Runs the statement again ordered by the column: as the only sort key (replace),
    // else added to the keys or its direction changed.
    virtual void Resort(int column, BYTE ascending, BYTE replace);
    // The call stack of a trace record, as text of one line per level.
    CString GetCallStackText(const CString& recordNumber);

    // Result columns (ODBCColumns.cpp): described, bound column-wise and named once per
    // opened query; rebuilt at every call while counting.
    bool BuildColumnArray();
    // -1 when no column has the name; a qualifying prefix up to "." is ignored.
    int FindColumn(CString name) const override;
    virtual int GetHeadingType(int column);
    BOOL IsColumnNumeric(int column) const;
    BYTE GetColumnOption1(int column) const;
    BYTE GetColumnOption2(int column) const;
    BYTE GetColumnOption3(int column) const;
    const std::vector<ColumnInfo>& GetColumns() const { return m_vecColumns; }
    // One item per result column: "NAME - caption", or "NAME " without a caption of its own.
    BOOL FillColumnComboBox(CComboBox* combo);

    // Row cache and block fetch (ODBCDataManagerFetch.cpp; its fill in
    // ODBCDataManagerFill.cpp). Fetches rows first..last (last exclusive) into the cache,
    // or with exportRows into the export file; backward widens a short range downward;
    // keepCache skips the trimming to MaxCacheSize.
    virtual void PrepareCache(long first, long last, BOOL exportRows = FALSE, BOOL backward = FALSE,
                              BOOL keepCache = FALSE);
    // Turns the last row set, which begins at row r0, into texts (or export lines).
    virtual void FillCache(long r0);
    // Receives "Fetched %d / %d rows": the owner frame, or the main window.
    CMainFrameLink* GetProgressSink();
    void TellFetchProgress(CMainFrameLink* sink, const CString& text, int kind);
    void SetRowRange(long start, long end, long limit);

    // The ODBCDebug preference, read once: every ODBC call is traced to the log.
    static bool IsODBCTrace();

    // Display values (ODBCDataManager.cpp): "" when no rule applies to the column.
    virtual CString FormatValue(int column, const CString& value, long row);

    // Copy, export and find (ODBCCopyExport.cpp).
    // Writes every row of the result to the open file; TRUE when the export ran.
    virtual BOOL ShowProgress(QIODevice* file, const CString& title);
    // All rows / the selected rows of the owner list as text (and into the file when one
    // is given); column mode -1: all columns, or the visible ones with CopyVisible.
    virtual CString GetItemText(QIODevice* file, IVantrelWindow* list, int columnMode = -1);
    virtual CString FetchRows(QIODevice* file, IVantrelWindow* list, int columnMode = -1);
    // The selected rows (at most the first 2000) in the output format; mode 1 selects
    // the rows first.
    virtual CString GetSelectedRowsText(int mode, IVantrelWindow* list, const CString& outputFormat);
    // Index of the current result in the list's results, -1 when none; a row number
    // when the search ends at a row that is not cached.
    virtual long FindInRows(const CFindRequest& request);

    // Small operations (ODBCSmallOperations.cpp).
    virtual BOOL ExecuteBlockedInsert(const CString& table, const std::vector<CString>& columns,
                                      std::vector<InsertRow>& rows, int rowsPerStatement);
    BOOL RecreateTable(const CString& table, const CString& columnDefinitions);
    // Column 1 of the first row of the open query, at most 5,242,880 bytes; cut, when given,
    // says whether the limit stopped the read.
    CString DownloadIFSFile(bool* cut = nullptr);
    // The bytes of the column (by name, any case) in the current row from the bound buffer,
    // at most its bound length: a binary column's bytes as fetched, a text column's with
    // its NULs made blanks by the cache fill. FALSE, with the bytes empty, for an unknown
    // column, a null value or a row that is not in the last row set.
    BOOL GetFieldBytes(const CString& column, QByteArray& bytes) const;
    virtual void FillRecordView(CListCtrl* list, long row, BOOL addColumn);
    // A copy of the definition (the caller owns it), or null without one.
    CVantrelQueryDefinition* CloneDefinition() const;
    CString GetConnectionStatusText() const;
    CString GetLastErrorText() const { return GetMessageLog(); }
    // The offset in the statement the user wrote of an offset in the executed one; -1
    // outside it.
    int GetSourceOffset(int offset) const;
    BOOL FreeStatementHandle();
    // A paged list's rows: each row set read has the next ones fetched on a worker while the
    // list makes its rows. A new statement ends it.
    void ReadAheadRowSets();
    // Row sets fetched ahead wait to be taken (any fetch still running is waited for).
    bool HasRowSetAhead();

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
    // The owner window object while its handle is a window, else null.
    IVantrelWindow* GetOwnerWindow() const;
    CODBCConnection* GetConnection() const { return m_pConnection; }
    // A record that goes takes itself out of its users' lists and lets go of every user
    // whose connection it is; after it, no user names the record.
    static void DetachUsers(CODBCConnection* record, const char* caller);
    // The connection's statement lock for a step that needs the connection; without one
    // (never made, released or lost meanwhile) it logs the caller's abort and tests false.
    CConnectionLock LockConnection(const char* caller);

    // Reads the first diagnostics of the statement into the message log and the result
    // history after a failed fetch.
    void RecordFetchFailure();
    // The first two diagnostic records of the statement (all with ODBCDebug), until the
    // callback answers false.
    void ReadFetchDiagnostics(
        const std::function<bool(const CString& state, SQLINTEGER native, const CString& text)>& record);

    // The thread body of a run and of a cancel.
    static UINT RunSQLProc(LPVOID parameter);
    static UINT CancelSQLProc(LPVOID parameter);
    SQLRETURN RunSQLCancel();
    BOOL WaitForSQLThread(HANDLE thread);
    void ExecuteCurrentSQL();
    // A cancel that came while the worker had not yet sent its statement: the run ends
    // as canceled instead of executing. TRUE when it did.
    BOOL StopsBeforeExecution();

    // Members, in the order the class keeps them.
    BOOL m_bDebugLog = FALSE;
    CVantrelQueryDefinition* m_pQueryDefinition;
    CODBCConnection* m_pConnection = nullptr;
    // The records whose user lists hold this manager: the connection's, and an earlier
    // one whose drop was deferred. Kept under the user lists' lock.
    std::vector<CODBCConnection*> m_vecJoined;
    long m_lFetchStart = 0;
    long m_lFetchEnd = 200;
    long m_lFetchLimit = -1;
    std::atomic<bool> m_bCreatingHandles{false};
    // Set by a cancel during a worker's run, cleared when the next run starts; unlike the
    // cancel request it survives the handles' and statements' own resets.
    std::atomic<bool> m_bRunCancelPending{false};
    // Who frees the manager once its view is gone: 0 while a statement worker runs, 1 when the
    // view handed it to that worker, 2 when no worker runs.
    std::atomic<int> m_nWorkerOwnership{2};
    // A view closing while the statement runs: the running worker frees the manager at its
    // end. False when no worker runs to do it, or when the starter waits for the worker and
    // reads the manager after it.
    bool HandToWorker()
    {
        if (m_bWaitForWorker)
            return false;
        int running = 0;
        return m_nWorkerOwnership.compare_exchange_strong(running, 1);
    }
    // The closing view's end of its manager: freed at once when nothing works on it, handed
    // to its running statement worker when that can take it, else freed on the user-interface
    // thread once its workers and every call waiting on them have ended.
    static void ReleaseFromClosedView(std::unique_ptr<CODBCDataManager> manager);
    // No worker runs on the manager and no call on the user-interface thread waits in it.
    bool IsUnused() const;
    // Calls on the user-interface thread that pump events while they wait for the statement
    // worker: a closed view's manager is not freed while one runs.
    std::atomic<int> m_nWaitingCalls{0};
    class CWaitingCall
    {
    public:
        explicit CWaitingCall(CODBCDataManager& manager) : m_manager(manager) { ++m_manager.m_nWaitingCalls; }
        ~CWaitingCall() { --m_manager.m_nWaitingCalls; }
        CWaitingCall(const CWaitingCall&) = delete;
        CWaitingCall& operator=(const CWaitingCall&) = delete;

    private:
        CODBCDataManager& m_manager;
    };
    // Set once the run's statement has gone to the driver.
    std::atomic<bool> m_bRunStatementSent{false};
    BYTE m_bPostFinished = TRUE;
    BOOL m_bUnsupportedColumnType = FALSE;
    std::atomic<bool> m_bScrollableFetch{true};
    // 1-based position of the last positioned fetch; 0: nothing fetched on this cursor.
    long m_lLastFetchPosition = 0;
    // Rows the next SQLFetchScroll asks for.
    long m_lBlockSize = 0;
    int m_iMaxRowsetSize = 100;
    int m_iExplicitRowSetSize = -1;
    // Rows the latest row set brought.
    long m_lRowsInBlock = 0;
    // The first block a retrieve-all asked for (-1: the fetch window).
    long m_lFirstBlockRows = -1;
    // The row after the last one the latest row set brought.
    long m_lRowsReached = 0;
    // Rows a forward-only cursor has handed out so far.
    long m_lForwardRows = 0;
    BYTE m_bCursorOpen = FALSE;
    CString m_strRowSetSizeHalvos;
    CString m_strRowSetSizeAccess;
    CString m_strFetchSizeText;
    CString m_strSeparator = "/";
    BOOL m_bRelativeFetch = FALSE;
    SQLHSTMT m_stmtHandle = SQL_NULL_HSTMT;
    DriverCancel m_driverCancel;
    SQLULEN m_iRowsFetched = 0;
    CString m_strJobName;
    mutable std::mutex m_logMutex;
    CString m_strMessageLog;
    CString m_strLastCancel;
    // The result columns, their name index and their column-wise buffers.
    std::vector<ColumnInfo> m_vecColumns;
    std::unordered_map<CString, int> m_mapColumnIndex;
    std::vector<BYTE*> m_vecColumnData;
    std::vector<SQLLEN*> m_vecIndicators;
    std::vector<BYTE*> m_vecConvertedText;
    // Per column, the texts its recent values made, shared by the values that repeat.
    std::vector<RecentCellTexts> m_vecRecentTexts;
    // Builds each row set's rows; its buffers stay for the next row set.
    CCachedRowBuilder m_rowBuilder;
    // Rows the buffers hold; no row set may ask for more.
    int m_iBoundRows = 0;
    // The rows of the last row set the buffers hold: the first row's number and the count.
    long m_lBufferedFirstRow = 0;
    long m_lBufferedRows = 0;
    // The row sets fetched ahead, oldest first, and their worker; the rows of the one taken
    // by the last fetch, where it starts and what its fetch said.
    struct RowSetAhead;
    struct FetchDiagnostic
    {
        CString state;
        SQLINTEGER native = 0;
        CString text;
    };
    std::unique_ptr<CRowSetReadAhead> m_pReadAhead;
    std::deque<std::shared_ptr<RowSetAhead>> m_rowSetsAhead;
    std::vector<CCachedRow> m_readAheadRows;
    long m_lReadAheadStart = 0;
    std::vector<FetchDiagnostic> m_readAheadDiagnostics;
    BOOL m_bReadAheadDiagnostics = FALSE;
    BOOL m_bReadAheadRowSets = FALSE;
    // Export: the open file, its progress window, the text not yet written.
    QIODevice* m_pExportFile = nullptr;
    IProgressWindow* m_pProgress = nullptr;
    std::atomic<bool> m_bExporting{false};
    CString m_strPendingExport;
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
    BOOL m_bResorting = FALSE;
    CString m_strLastFind;
    BYTE m_bCountFromFirstBlock = FALSE;
    BYTE m_bAsynchronous = FALSE;
    BYTE m_bWithCount = FALSE;
    BYTE m_bNoResult = FALSE;
    BYTE m_bEndOfData = FALSE;
    // The first row past the data once a fetch found the end (-1: not yet): a scrollable
    // cursor still reads the rows before it.
    long m_lEndOfDataRow = -1;
    std::vector<std::vector<CString>> m_vecResultHistory;
    CString m_strMaxFieldBytes;
    BYTE m_bRetrieveAll = FALSE;
    // The server procedure of retrieve-all returns the row count into its output parameter.
    BYTE m_bProcedureCount = FALSE;
    BYTE m_bProcedurePath = FALSE;
    SQLINTEGER* m_pProcedureCount = nullptr;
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
    long m_lRecordViewRow = -1;

private:
    void Construct(BOOL initFieldDefs, const CString& schema, CODBCConnection* connection);
    // The manager is in the user list of the record it connects through, and of no other.
    void JoinUserList(CODBCConnection* record);
    void LeaveUserList();
    void FreeStatement();
    // Record counts := 0, failed, and a reconnect when the map lost the connection.
    void FailStatement();
    bool BindParameters(std::vector<QByteArray>& buffers, std::vector<SQLLEN>& lengths);
    bool IsOwnerWindow() const;
    bool IsHost() const { return m_iDataSourceKind == 0; }
    bool IsLocalSource() const { return m_strSystemName.Find("LOCAL_") >= 0; }
    void FreeColumnBuffers();
    bool BindColumns();
    void RewriteFieldDefinitions();
    // One block of PrepareCache: the single-row-set fetch of rows first..last.
    void FetchBlock(long first, long last, BOOL exportRows, BOOL backward, BOOL keepCache);
    void FetchBlocks(long first, long last, BOOL exportRows, long rowSetSize);
    // Sets the row array size and fetches; SQL_ERROR with the failure recorded.
    SQLRETURN FetchRowSet(SQLSMALLINT orientation, SQLLEN offset);
    // Every call on the statement or its buffers waits first for the fetches ahead: settled,
    // their row sets stay to be taken; dropped (a cursor closed or replaced), they go.
    void SettleReadAhead();
    void DropReadAhead();
    // After a row set came whole, has the next ones fetched ahead when the list asked.
    void StartReadAhead(long fetchedRows, SQLRETURN rc, BOOL exportRows);
    // How FillCache treats a column, found once per row set.
    struct FillColumn
    {
        int nameRule = 0;
        bool hex = false;
        bool convert = false;
        bool withCount = false;
        // Bytes of the value that its shared text is found by: 0 for the value's length,
        // -1 when the column's texts are not shared.
        int keyBytes = -1;
    };
    // How the cells of the statement's row sets become cached rows, found once per row set.
    struct RowSetFill;
    RowSetFill MakeRowSetFill();
    // The text of one cell as the rules give it, shared where its column repeats values;
    // null for an empty text. scratch holds a text made for this cell.
    const CString* CellText(const RowSetFill& plan, size_t column, long row, CString& scratch);
    // The cached rows of the buffers' rows at the offsets given, in one block.
    std::vector<CCachedRow> BuildRows(const RowSetFill& plan, const std::vector<long>& offsets);
    // Where the value of a cell of the last row set lies, and its length; null for an empty text.
    BYTE* CellValue(size_t column, long row, long maxFieldBytes, long& n) const;
    CString ValueText(size_t column, long row, BYTE* value, long n, const FillColumn& fill);
    // How a column's cells go straight from the bound buffer into the row.
    enum class DirectKind : unsigned char
    {
        None,
        Text,
        Int8,
        UInt8,
        Int16,
        UInt16,
        Int32,
        UInt32,
        Int64,
        Float,
        Double
    };
    // A column's cells as the fill of one row set reads them.
    struct DirectColumn
    {
        DirectKind kind = DirectKind::None;
        const BYTE* data = nullptr;
        const SQLLEN* indicators = nullptr;
        long stride = 0;
        // Host text longer than the cap shows its first bytes.
        bool capped = false;
    };
    struct RowSetFill
    {
        std::vector<FillColumn> fills;
        std::vector<DirectColumn> direct;
        long maxFieldBytes = 0;
        size_t cellCount = 0;
        // A WITH_COUNT column sets the record count as its cells are read.
        bool withCount = false;
    };
    // How the last row set's cells became rows, while the statement and its buffers stay:
    // the next read-ahead builds its rows so too.
    std::shared_ptr<const RowSetFill> m_pLastFill;
    static constexpr size_t kDecimalChars = 20;
    static DirectKind DirectKindOf(SQLSMALLINT cType);
    bool AppendDirect(CCachedRowBuilder& builder, const DirectColumn& column, long row, long maxFieldBytes);
    void WritePendingExport(bool all);
    // The text of the copy: the selected rows of the list from the cache, fetching
    // missing ones in windows of 400 rows.
    CString CopySelectedRows(QIODevice* file, IVantrelWindow* listWindow, int firstColumn, int lastColumn, int limit,
                             const CString& progressText);
};

// The text of the host session of a system and thread number for status tips (the
// host layer registers its session manager's text).
using SessionTextSource = std::function<CString(const CString& system, int thread)>;
void SetSessionTextSource(SessionTextSource source);

// Where the second-level help of a host message comes from (the host layer registers
// its message retrieval); TRUE with the raw help text.
using MessageHelpSource = std::function<bool(CODBCDataManager* manager, const CString& messageId, CString& help)>;
void SetMessageHelpSource(MessageHelpSource source);
// "&N" removed, "&P" and "&B" one blank each.
CString CleanMessageHelp(CString help);

// How the field definitions of host files are read (the host layer registers it).
using FieldDefinitionSource = std::function<BOOL(CODBCDataManager& manager)>;
void SetFieldDefinitionSource(FieldDefinitionSource source);
