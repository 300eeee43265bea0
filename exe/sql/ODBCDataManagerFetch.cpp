// The data manager's block fetch: the row windows of the row cache fetched in row sets
// with SQLFetchScroll into the bound column buffers, with the fetch's diagnostics.
#include "ODBCDataManager.h"

#include "AnsiText.h"
#include "ElapsedTime.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CellTextRules.h"
#include "DecimalDigits.h"
#include "ErrorTexts.h"
#include "HostCharData.h"
#include "HostTimestamps.h"
#include "MainFrameLink.h"
#include "MessageCore.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "ProgressLink.h"
#include "RowSetReadAhead.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"
#include "fkldt.h"

#include <QtCore/QFileDevice>

#include <charconv>
#include <chrono>
#include <climits>
#include <cstring>
#include <numeric>

namespace
{
const char* const kDriverPrefix = "[KVD][Ferrolink ODBC Driver][Jovane for Halvos]";

const char* OrientationName(SQLSMALLINT orientation)
{
    switch (orientation)
    {
    case SQL_FETCH_FIRST:
        return "SQL_FETCH_FIRST";
    case SQL_FETCH_RELATIVE:
        return "SQL_FETCH_RELATIVE";
    case SQL_FETCH_ABSOLUTE:
        return "SQL_FETCH_ABSOLUTE";
    default:
        return "SQL_FETCH_NEXT";
    }
}

// Formatted only when traced: a fetch runs for every row set.
template <typename... Args> void TraceCall(const char* format, const Args&... args)
{
    if (CODBCDataManager::IsODBCTrace())
        VANTREL_LOG(CString::Formatted(format, args...), LOG_SQLDG, "CODBCDataManager::PrepareCache");
}
} // namespace

// A row set fetched ahead: where it starts, its row array size, what the fetch said, the rows
// it brought built as the cache keeps them.
struct CODBCDataManager::RowSetAhead
{
    long start = 0;
    long blockSize = 0;
    SQLRETURN rc = SQL_ERROR;
    SQLULEN rows = 0;
    std::vector<CCachedRow> built;
    std::vector<FetchDiagnostic> diagnostics;
};

namespace
{
// Row sets fetched ahead of the one the list reads.
constexpr size_t kRowSetsAhead = 2;

// The statement's diagnostic records from the first on (all of them when all is set, else the
// first two), until the callback answers false.
void ReadStatementDiagnostics(SQLHSTMT statement, bool all,
                              const std::function<bool(const CString& state, SQLINTEGER native, const CString& text)>& record)
{
    for (SQLSMALLINT number = 1; all || number <= 2; ++number)
    {
        SQLCHAR state[6] = {};
        SQLCHAR message[512] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, statement, number, state, &native, message, sizeof message,
                                         &length)) ||
            !record(CString(reinterpret_cast<const char*>(state)), native,
                    CString(reinterpret_cast<const char*>(message))))
            break;
    }
}
} // namespace

void CODBCDataManager::SetRowRange(long start, long end, long limit)
{
    m_lFetchStart = start;
    m_lFetchEnd = end;
    m_lFetchLimit = limit;
}

CMainFrameLink* CODBCDataManager::GetProgressSink()
{
    if (m_dwSignature != kSignature)
        return nullptr;
    if (platform::IsMainThread() && (!m_hOwnerFrame || !IsWindow(m_hOwnerFrame) || !m_pOwnerFrame))
        return GetAppWnd();
    return m_pOwnerFrame;
}

void CODBCDataManager::PrepareCache(long first, long last, BOOL exportRows, BOOL backward, BOOL keepCache)
{
    if (first < 0)
        first = 0;
    if (!m_bOnDemandCache || (m_bExporting && !exportRows) || IsCanceled() || !m_bConnected || m_bStop ||
        m_bCancelRequested)
        return;
    if (m_bNoRowLimit && m_lRecordCount == GetCachedRowCount() && m_lRecordCount > 0 && IsRowInCache(0) &&
        !IsPlaceholderCount() && !exportRows)
        return;
    // Without an open cursor (closed by a statement since) there is nothing to read.
    if (m_bNoResult || m_bHandlesRecreated || m_bReconnecting || m_bFetching || !m_bCursorOpen)
        return;
    // A scrollable cursor that met its end still reads the rows before it.
    if (m_bEndOfData && (!m_bScrollableFetch || first >= m_lEndOfDataRow))
        return;

    if (m_bIdleCheck && CVantrelDBConnectionMap::GetIdleMinutes(m_strSystemName, m_iConnectionIndex) >= m_iIdleMinutes)
    {
        m_bConnected = false;
        ReconnectIfLost();
        if (!m_bConnected && !CreateConnectionHandles(TRUE))
            return;
        if (!m_bConnected)
            return;
        CVantrelDBConnectionMap::UpdateLastUsed(m_strSystemName, m_iConnectionIndex);
        NotifyOwner();
        Requery();
        NotifyOwner();
        PrepareCache(first, last, FALSE, FALSE, FALSE);
        NotifyOwner();
        CVantrelDBConnectionMap::UpdateLastUsed(m_strSystemName, m_iConnectionIndex);
        return;
    }

    // A placeholder count is no end to fetch up to.
    const bool countKnown = m_lRecordCount > 0 && !IsPlaceholderCount();
    if (m_bNoRowLimit && countKnown && last > m_lRecordCount - 1)
        last = m_lRecordCount;

    if (m_iDataSourceKind == 5)
        m_iMaxRowsetSize = TextToInt(m_strRowSetSizeAccess);
    else if (m_iExplicitRowSetSize >= 1)
        m_iMaxRowsetSize = m_iExplicitRowSetSize;
    else if (IsHost())
        m_iMaxRowsetSize = TextToInt(m_strRowSetSizeHalvos);
    else
        LogMsg("ODBC PrepareCache m_iMaxRowsetSize not set!", 0);
    if (m_iDataSourceKind != 5)
    {
        if (m_iMaxRowsetSize < TextToInt(m_strFetchSizeText))
            m_strFetchSizeText = IntToString(m_iMaxRowsetSize);
        if (m_bNoRowLimit && countKnown && first + m_lRecordCount < last)
            last = m_lRecordCount;
        m_iMaxRowsetSize = std::min(m_iMaxRowsetSize, TextToInt(m_strFetchSizeText));
    }
    if (m_iBoundRows > 0)
        m_iMaxRowsetSize = std::min(m_iMaxRowsetSize, m_iBoundRows);
    m_iMaxRowsetSize = std::max(m_iMaxRowsetSize, 1);

    if (last - first > m_iMaxRowsetSize)
        FetchBlocks(first, last, exportRows, m_iMaxRowsetSize);
    else
        FetchBlock(first, last, exportRows, backward, keepCache);
}

// Off the main thread the frame may be closed at any moment: the text is posted to the
// frame's handle, never through the frame object.
void CODBCDataManager::TellFetchProgress(CMainFrameLink* sink, const CString& text, int kind)
{
    if (platform::IsMainThread())
        sink->SetError(text, kind, 0, 0, FALSE, FALSE);
    else if (m_hOwnerFrame)
        PostMessageBarText(text, m_hOwnerFrame, kind);
}

void CODBCDataManager::FetchBlocks(long first, long last, BOOL exportRows, long rowSetSize)
{
    const auto started = std::chrono::steady_clock::now();
    m_bMultiBlockFetch = TRUE;
    bool early = false;
    int blocks = 0;
    CMainFrameLink* sink = nullptr;
    for (long p = first; p < last; p += rowSetSize)
    {
        sink = GetProgressSink();
        if (p > first && (m_iRowsFetched == 0 || static_cast<long>(m_iRowsFetched) != m_lBlockSize))
        {
            early = true;
            break;
        }
        if (IsCanceled() || m_bStop || m_bCancelRequested)
        {
            early = true;
            break;
        }
        // A cancelled export leaves the rest unread and the count as it was.
        if (exportRows && m_pProgress && m_pProgress->IsCancelled())
            break;
        PrepareCache(p, p + rowSetSize, exportRows, FALSE, FALSE);
        if (++blocks % 2 == 0 && m_bBulkProgress && sink)
        {
            const CString text = last >= CODBCDataManager::kUnboundedRows
                                     ? CString::Formatted("Fetched %ld rows", p + rowSetSize)
                                     : CString::Formatted("Fetched %ld / %ld rows", p + rowSetSize, last);
            TellFetchProgress(sink, text, 2);
        }
    }
    if (early)
    {
        if (m_bStop || m_bCancelRequested)
        {
            m_bCancelRequested = false;
            if (sink)
            {
                TellFetchProgress(sink, "Bulk fetch cancelled by the user", 1);
            }
        }
        else
            // The end of the data; an export cached none of the rows it wrote.
            SetKnownRecordCount(exportRows ? m_lRowsReached : GetCachedRowCount());
    }
    if (!exportRows && last == m_lRecordCount && first == 0 && GetCachedRowCount() < m_lRecordCount &&
        m_pQueryDefinition && m_pQueryDefinition->m_iNumberOfRows == m_lRecordCount)
    {
        VANTREL_LOG(CString::Formatted("Expected %ld rows, but only fetched %d so setting m_lTotalFetched to match it",
                                       m_lRecordCount, GetCachedRowCount()),
                    LOG_DEBUG, "CODBCDataManager::PrepareCache");
        m_lTotalFetched = GetCachedRowCount();
        SetKnownRecordCount(GetCachedRowCount());
        m_pQueryDefinition->SetNumberOfRows(GetCachedRowCount());
    }
    m_bMultiBlockFetch = FALSE;
    // The row sets that came whole were not logged one by one.
    if (IsHost() && blocks > 0)
        LogMsg(CString::Formatted("SQLFetchScroll of %d row sets of %ld rows from row %ld up to row %ld (%lld ms)",
                                  blocks, rowSetSize, first, m_lRowsReached, MillisecondsSince(started)),
               2);
    CancelSQL(FALSE);
    if (m_bDebugLog)
        LogMsg(CString::Formatted("MultiFetch completed (%lld ms)", MillisecondsSince(started)), 1);
}

void CODBCDataManager::FetchBlock(long first, long last, BOOL exportRows, BOOL backward, BOOL keepCache)
{
    long start = first;
    if (first == last)
    {
        if (IsRowInCache(first))
            return;
    }
    else if (!exportRows)
    {
        while (start < last && IsRowInCache(start))
            ++start;
        if (start >= last)
            return;
    }
    if (m_bStop || m_bCancelRequested || (start == m_lRecordCount && m_lRecordCount > 0 && !IsPlaceholderCount()))
        return;

    long window = TextToInt(m_strFetchSizeText);
    // A retrieve-all's first block is the size its caller asked for.
    if (m_bRetrieveAll && m_lFirstBlockRows > 0 && first == 0)
        window = std::min(window, m_lFirstBlockRows);
    long windowStart = first;
    long windowEnd = last;
    if (std::labs(first - last) < window)
    {
        if (backward)
        {
            windowStart = std::max(last - window, 0L);
            windowEnd = last;
            start = windowStart;
        }
        else
        {
            const long count = GetRecordCount();
            windowEnd = count > 0 && !IsPlaceholderCount() ? std::min(first + window, count) : first + window;
        }
    }
    // Rows a forward-only cursor passed cannot be read again, so its cache keeps them.
    if (!m_bMultiBlockFetch && !keepCache && m_bScrollableFetch)
        TrimCacheBeforeFetch(windowStart, windowEnd);
    if (exportRows)
        m_bExporting = true;
    m_bFetching = true;
    if (!(m_bMultiBlockFetch && windowStart > 0))
        NotifyOwner(TRUE);
    m_lBlockSize = std::max(std::labs(windowEnd - windowStart), 1L);
    if (m_iBoundRows > 0)
        m_lBlockSize = std::min<long>(m_lBlockSize, m_iBoundRows);
    // The oldest row set fetched ahead is taken when it is the one asked for and the rows go
    // to the cache; otherwise every one fetched ahead goes and this one is fetched here.
    std::shared_ptr<RowSetAhead> ahead;
    m_bReadAheadDiagnostics = FALSE;
    if (!m_rowSetsAhead.empty())
    {
        ahead = m_rowSetsAhead.front();
        m_rowSetsAhead.pop_front();
        m_pReadAhead->TakeOldest();
        if (ahead->start != start || !SQL_SUCCEEDED(ahead->rc) || exportRows || m_bExporting)
        {
            DropReadAhead();
            ahead.reset();
        }
    }
    const bool readAhead = ahead != nullptr;
    if (readAhead)
    {
        m_lBlockSize = ahead->blockSize;
        m_iRowsFetched = ahead->rows;
        m_readAheadRows = std::move(ahead->built);
        m_lReadAheadStart = start;
        m_readAheadDiagnostics = std::move(ahead->diagnostics);
        m_bReadAheadDiagnostics = ahead->rc == SQL_SUCCESS_WITH_INFO;
    }
    else
    {
        m_readAheadRows.clear();
        m_pLastFill.reset();
    }

    if (!m_stmtHandle || !m_pConnection || !m_pConnection->m_conHandle)
    {
        LogMsg("Stmt handle is NULL during OpenSingleStatement", 0);
        SetKnownRecordCount(0);
        SetCanceled(TRUE);
        if (IsConnectionLost())
            ReconnectIfLost();
        m_bFetching = false;
        return;
    }
    if (!readAhead)
    {
        const CConnectionLock lock(m_pConnection, IsHost(), "CODBCDataManager::PrepareCache");
        const SQLRETURN rc =
            SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROW_ARRAY_SIZE,
                           reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_lBlockSize)), SQL_IS_UINTEGER);
        TraceCall("SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)m_lBlockSize, "
                  "SQL_IS_UINTEGER); returned %u, m_lBlockSize = %lu",
                  static_cast<unsigned>(rc), static_cast<unsigned long>(m_lBlockSize));
        if (!SQL_SUCCEEDED(rc))
        {
            AddMessage(DisplaySQLError(
                m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle,
                CString::Formatted("SQLSetStmtAttr - SQL_ATTR_ROW_ARRAY_SIZE to %ld failed!", m_lBlockSize),
                m_strJobName, 0, CString(), this, m_hOwnerFrame));
            SetKnownRecordCount(0);
            SetCanceled(TRUE);
            m_bFetching = false;
            if (IsConnectionLost())
                ReconnectIfLost();
            return;
        }
    }
    if (m_bStop)
    {
        m_bFetching = false;
        return;
    }
    if (!m_pConnection)
    {
        VANTREL_LOG("CODBCDataManager::PrepareCache aborting; m_pConnection is NULL", LOG_ERROR,
                    "CODBCDataManager::PrepareCache");
        m_bFetching = false;
        return;
    }

    const auto started = std::chrono::steady_clock::now();
    SQLRETURN rc = SQL_SUCCESS;
    SQLSMALLINT orientation = SQL_FETCH_NEXT;
    SQLLEN offset = 0;
    if (!m_bScrollableFetch)
    {
        // The rows come in order: the row set is the next one, wherever the window is.
        start = m_lForwardRows;
        if (IsHost() && !m_bMultiBlockFetch)
            LogMsg(CString::Formatted("SQLFetchScroll - SQL_FETCH_NEXT %ld", start), 2);
        rc = FetchRowSet(SQL_FETCH_NEXT, 0);
    }
    else
    {
        if (start >= 1 && m_lLastFetchPosition == 0)
        {
            if (IsHost())
                LogMsg(CString::Formatted("SQLFetchScroll SQL_FETCH_FIRST, BlockSize=%lu",
                                          static_cast<unsigned long>(m_lBlockSize)),
                       1);
            rc = FetchRowSet(SQL_FETCH_FIRST, 0);
            TraceCall("SQLFetchScroll SQL_FETCH_FIRST; rc %u, Rows fetched = %lu (%lld ms)", static_cast<unsigned>(rc),
                      static_cast<unsigned long>(m_iRowsFetched), MillisecondsSince(started));
            if (rc == SQL_NO_DATA)
            {
                LogMsg("SQLFetchScroll returned SQL_NO_DATA", 1);
                SetKnownRecordCount(0);
                m_bEndOfData = TRUE;
                m_lEndOfDataRow = 0;
                m_bFetching = false;
                return;
            }
            if (m_bDebugLog)
                LogMsg(CString::Formatted("SQLFetchScroll SQL_FETCH_FIRST successful.  Rows fetched = %lu, BlockSize = "
                                          "%lu, MaxRowsetSize = %d",
                                          static_cast<unsigned long>(m_iRowsFetched),
                                          static_cast<unsigned long>(m_lBlockSize), m_iMaxRowsetSize),
                       1);
            m_lLastFetchPosition = 1;
        }
        if (IsHost() && m_bRelativeFetch)
        {
            orientation = SQL_FETCH_RELATIVE;
            offset = start - m_lLastFetchPosition + 1;
        }
        else
        {
            orientation = SQL_FETCH_ABSOLUTE;
            offset = start + 1;
            if (IsHost() && !m_bMultiBlockFetch)
                LogMsg(CString::Formatted("SQLFetchScroll - SQL_FETCH_ABSOLUTE %ld", start + 1), 2);
        }
        rc = readAhead ? ahead->rc : FetchRowSet(orientation, offset);
        // A bulk fetch logs the row sets that came whole once, at its end.
        if (IsHost() && (!m_bMultiBlockFetch || rc != SQL_SUCCESS || static_cast<long>(m_iRowsFetched) != m_lBlockSize))
            LogMsg(CString::Formatted("SQLFetchScroll(m_stmtHandle, %s, %ld); rc %u (%lld ms), Rows fetched = %lu",
                                      OrientationName(orientation), static_cast<long>(offset),
                                      static_cast<unsigned>(rc), MillisecondsSince(started),
                                      static_cast<unsigned long>(m_iRowsFetched)),
                   2);
    }
    if (m_bStop || m_bCancelRequested)
    {
        m_bFetching = false;
        return;
    }
    const long rows = static_cast<long>(m_iRowsFetched);
    switch (rc)
    {
    case SQL_NO_DATA:
        m_bEndOfData = TRUE;
        m_lEndOfDataRow = start;
        if (m_bDebugLog)
            LogMsg(CString::Formatted("Fetch [SQLFetchScroll %s %ld] FAILED with no data returned (%lld ms)",
                                      OrientationName(orientation), static_cast<long>(offset),
                                      MillisecondsSince(started)),
                   1);
        m_iRowsFetched = 0;
        m_lRowsInBlock = 0;
        m_lRowsReached = start;
        if (start == 0)
            SetKnownRecordCount(0);
        m_bFetching = false;
        return;
    case SQL_SUCCESS_WITH_INFO:
    {
        if (m_bDebugLog)
            LogMsg(CString::Formatted("Fetch [SQLFetchScroll %s %ld] of %lu rows successful (with info) (%lld ms)",
                                      OrientationName(orientation), static_cast<long>(offset),
                                      static_cast<unsigned long>(rows), MillisecondsSince(started)),
                   1);
        bool optionChanged = false;
        ReadFetchDiagnostics(
            [this, &optionChanged](const CString& sqlState, SQLINTEGER native, const CString& text)
            {
                if (sqlState == "22018" && text.Find(": FKL0111") >= 0)
                    return false;
                if (m_bDebugLog)
                    LogMsg(text, 1);
                if (sqlState == "01S02" && native == 30005)
                    optionChanged = true;
                return true;
            });
        if (optionChanged && m_bScrollableFetch)
        {
            if (m_bDebugLog)
                LogMsg("Option value changed, writing out various statement attributes....", 1);
            rc = FetchRowSet(SQL_FETCH_ABSOLUTE, start + 1);
            TraceCall("OPTION VALUE CHANGED - retry SQLFetchScroll(m_stmtHandle, SQL_FETCH_ABSOLUTE, "
                      "iStartRecord + 1); rc %u, pos = %ld",
                      static_cast<unsigned>(rc), start + 1);
        }
        break;
    }
    case SQL_SUCCESS:
        if (m_bDebugLog)
            LogMsg(CString::Formatted("Fetch[SQLFetchScroll %s %ld] of %lu rows successful (%lld ms)",
                                      OrientationName(orientation), static_cast<long>(offset),
                                      static_cast<unsigned long>(rows), MillisecondsSince(started)),
                   1);
        if (!m_bRetrieveAll)
        {
            if (m_bNoRowLimit)
            {
                if (m_lRecordCount == 0 && rows > 0 && m_bCountFromFirstBlock)
                {
                    if (start + rows >= windowEnd)
                        SetPlaceholderCount();
                    else
                        SetKnownRecordCount(rows);
                }
            }
            else if (!m_bCounting && windowStart == 0 && last > 0)
            {
                if (m_lBlockSize >= rows && (m_lBlockSize < 100 || (m_lBlockSize == 100 && rows < 100)))
                    SetKnownRecordCount(rows);
                else if (m_lRecordCount == 0)
                    SetPlaceholderCount();
            }
        }
        break;
    default:
        m_lBufferedRows = 0;
        RecordFetchFailure();
        if (m_bDebugLog)
            LogMsg(CString::Formatted("Fetch [SQLFetchScroll %s %ld] FAILED with rc %u (%lld ms)",
                                      OrientationName(orientation), static_cast<long>(offset),
                                      static_cast<unsigned>(rc), MillisecondsSince(started)),
                   0);
        m_iRowsFetched = 0;
        if (IsHost())
            NotifyOwner(FALSE);
        m_bFetching = false;
        return;
    }

    m_lLastFetchPosition = start + 1;
    m_lRowsReached = start + static_cast<long>(m_iRowsFetched);
    m_lRowsInBlock = static_cast<long>(m_iRowsFetched);
    m_lBufferedFirstRow = start;
    // Rows fetched ahead are in the cache only: the buffers may hold later ones by now.
    m_lBufferedRows = readAhead ? 0 : static_cast<long>(m_iRowsFetched);
    if (!m_bScrollableFetch)
        m_lForwardRows += static_cast<long>(m_iRowsFetched);
    m_bFetching = false;
    if (!m_bStop && !m_bCancelRequested && m_iRowsFetched > 0 && IsOwnerWindow())
    {
        const auto filling = std::chrono::steady_clock::now();
        FillCache(start);
        if (m_bDebugLog)
            LogMsg(CString::Formatted("FillCache took %lld ms", MillisecondsSince(filling)), 1);
        StartReadAhead(static_cast<long>(m_iRowsFetched), rc, exportRows);
    }
}

void CODBCDataManager::ReadAheadRowSets()
{
    m_bReadAheadRowSets = TRUE;
}

void CODBCDataManager::StartReadAhead(long fetchedRows, SQLRETURN rc, BOOL exportRows)
{
    CODBCConnection* const connection = m_pConnection;
    // Only absolute fetches: a relative one would hang on where the fetches ahead left the cursor.
    if (!m_bReadAheadRowSets || !m_bScrollableFetch || m_bRelativeFetch || !IsHost() || exportRows ||
        m_bMultiBlockFetch || !SQL_SUCCEEDED(rc) || fetchedRows != m_lBlockSize || IsPlaceholderCount() || m_bStop ||
        m_bCancelRequested || m_bEndOfData || !m_stmtHandle || !connection || m_bExporting || !IsOwnerWindow())
        return;
    long next = m_rowSetsAhead.empty() ? m_lBufferedFirstRow + fetchedRows
                                       : m_rowSetsAhead.back()->start + m_rowSetsAhead.back()->blockSize;
    if (m_rowSetsAhead.size() >= kRowSetsAhead || next >= GetRecordCount())
        return;
    // The worker also builds the rows, as the last row set's fill did.
    if (!m_pLastFill)
    {
        SettleReadAhead();
        m_pLastFill = std::make_shared<const RowSetFill>(MakeRowSetFill());
    }
    const std::shared_ptr<const RowSetFill> plan = m_pLastFill;
    if (plan->withCount)
        return;
    if (!m_pReadAhead)
        m_pReadAhead = std::make_unique<CRowSetReadAhead>();
    // The buffers take the next rows: the last row set is read from the cache from now on.
    // A fetch ahead counts its rows apart, so the last fetch's count stands until it is taken.
    m_lBufferedRows = 0;
    const SQLHSTMT statement = m_stmtHandle;
    SQLULEN* const counted = &m_iRowsFetched;
    const bool allDiagnostics = IsODBCTrace();
    for (; m_rowSetsAhead.size() < kRowSetsAhead && next < GetRecordCount(); next += m_lBlockSize)
    {
        auto ahead = std::make_shared<RowSetAhead>();
        ahead->start = next;
        ahead->blockSize = m_lBlockSize;
        m_rowSetsAhead.push_back(ahead);
        m_pReadAhead->Start(connection->m_csConnection,
                            [this, plan, ahead, statement, counted, allDiagnostics]
                            {
                                SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &ahead->rows, SQL_IS_POINTER);
                                ahead->rc = SQLFetchScroll(statement, SQL_FETCH_ABSOLUTE, ahead->start + 1);
                                // What the fetch said, read before the next call on the statement clears it.
                                if (ahead->rc == SQL_SUCCESS_WITH_INFO)
                                    ReadStatementDiagnostics(
                                        statement, allDiagnostics,
                                        [&](const CString& state, SQLINTEGER native, const CString& text)
                                        {
                                            ahead->diagnostics.push_back({state, native, text});
                                            return true;
                                        });
                                SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, counted, SQL_IS_POINTER);
                                if (SQL_SUCCEEDED(ahead->rc) && ahead->rows > 0)
                                {
                                    std::vector<long> offsets(ahead->rows);
                                    std::iota(offsets.begin(), offsets.end(), 0L);
                                    ahead->built = BuildRows(*plan, offsets);
                                }
                            });
    }
}

bool CODBCDataManager::HasRowSetAhead()
{
    SettleReadAhead();
    return !m_rowSetsAhead.empty();
}

void CODBCDataManager::SettleReadAhead()
{
    if (m_pReadAhead)
        m_pReadAhead->Settle();
}

void CODBCDataManager::DropReadAhead()
{
    if (m_pReadAhead)
        m_pReadAhead->Drop();
    m_rowSetsAhead.clear();
    m_readAheadRows.clear();
    m_pLastFill.reset();
    m_bReadAheadDiagnostics = FALSE;
}

SQLRETURN CODBCDataManager::FetchRowSet(SQLSMALLINT orientation, SQLLEN offset)
{
    SettleReadAhead();
    m_iRowsFetched = 0;
    const CConnectionLock lock = LockConnection("CODBCDataManager::PrepareCache");
    return lock ? SQLFetchScroll(m_stmtHandle, orientation, offset) : SQL_ERROR;
}

void CODBCDataManager::ReadFetchDiagnostics(
    const std::function<bool(const CString& state, SQLINTEGER native, const CString& text)>& record)
{
    // A row set fetched ahead brought what its fetch said.
    if (m_bReadAheadDiagnostics)
    {
        m_bReadAheadDiagnostics = FALSE;
        for (const FetchDiagnostic& diagnostic : m_readAheadDiagnostics)
            if (!record(diagnostic.state, diagnostic.native, diagnostic.text))
                break;
        return;
    }
    SettleReadAhead();
    // DisplaySQLError resets the manager on a lost link: no statement is left to read.
    if (!m_stmtHandle)
        return;
    const CConnectionLock lock(m_pConnection, IsHost(), "CODBCDataManager::PrepareCache");
    if (!lock)
        return;
    ReadStatementDiagnostics(m_stmtHandle, IsODBCTrace(), record);
}

void CODBCDataManager::RecordFetchFailure()
{
    SettleReadAhead();
    const CString text = DisplaySQLError(m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle, "Failed to fetch data ",
                                         m_strJobName, m_bAsynchronous ? 0 : 1, CString(), this, m_hOwnerFrame);
    SetCanceled(TRUE);
    if (!text.IsEmpty())
    {
        AddMessage("PrepareCache SQLFetchScroll  " + text);
        AddMessage("TIP: Open Vantrel messages view using the toolbar button, recreate, then right-click and use "
                   "Display job log option.");
    }
    ReadFetchDiagnostics(
        [this](const CString& sqlState, SQLINTEGER, CString text)
        {
            text.Replace(kDriverPrefix, "");
            if (GetMessageLog().Find(text) < 0)
                AddMessage("\r\n" + sqlState + "-" + text);
            m_vecResultHistory.push_back({m_strErrorStatement.Left(3000), sqlState, text, CString(), "1"});
            return true;
        });
    if (IsODBCTrace())
        LogMsg(GetMessageLog(), 2);
    if (GetMessageLog().Find("FKLCO1047") >= 0)
        m_bConnected = false;
}
