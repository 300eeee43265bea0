// The smaller operations of the data manager: blocked inserts, table re-creation, the
// download of a large text value, the record view, the definition's copy, status texts,
// error offsets and the statement handle.
#include "ODBCDataManager.h"

#include "AppLog.h"
#include "CListCtrl.h"
#include "ErrorTexts.h"
#include "HostTimestamps.h"
#include "NamedSQLLock.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <mutex>

namespace
{
constexpr int kMaxRowsPerInsert = 50;
constexpr size_t kDownloadLimit = 5242880;
constexpr SQLLEN kDownloadPiece = 262144;

std::mutex g_sessionTextMutex;
SessionTextSource g_sessionText;

CString SessionText(const CString& system, int thread)
{
    SessionTextSource source;
    {
        std::lock_guard<std::mutex> guard(g_sessionTextMutex);
        source = g_sessionText;
    }
    return source ? source(system, thread) : CString();
}

// The value's UTF-8 bytes cut or padded with blanks to exactly the width, cut only
// between characters.
void PutPadded(char* slot, const CString& value, int width)
{
    QByteArray bytes = value.ToUtf8();
    if (bytes.size() > width)
    {
        qsizetype cut = width;
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    std::memset(slot, ' ', static_cast<size_t>(width));
    std::memcpy(slot, bytes.constData(), static_cast<size_t>(bytes.size()));
    slot[width] = 0;
}

struct InsertColumn
{
    CString name;
    int length = 26;
    std::vector<char> buffer;
};
} // namespace

void SetSessionTextSource(SessionTextSource source)
{
    std::lock_guard<std::mutex> guard(g_sessionTextMutex);
    g_sessionText = std::move(source);
}

BOOL CODBCDataManager::ExecuteBlockedInsert(const CString& table, const std::vector<CString>& columnSpecs,
                                            std::vector<InsertRow>& rows, int rowsPerStatement)
{
    CString sql = "INSERT INTO " + table + " ";
    switch (m_iDataSourceKind)
    {
    case 0:
        sql += " ? ROWS VALUES(";
        break;
    case 2:
    case 4:
        sql += " VALUES(";
        break;
    case 5:
        sql += " VALUES(";
        rowsPerStatement = 1;
        break;
    default:
        return FALSE;
    }
    rowsPerStatement = std::clamp(rowsPerStatement, 1, kMaxRowsPerInsert);
    // The local catalogue binds its values by position: SQLite reads a bracketed name in
    // VALUES as a column, where Access took it for a parameter.
    for (size_t i = 0; i < columnSpecs.size(); ++i)
        sql += i == 0 ? "?" : ", ?";
    sql += ")";

    const CConnectionLock lock = LockConnection("CODBCDataManager::ExecuteBlockedInsert");
    if (!lock)
        return FALSE;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, lock->m_conHandle, &statement)))
    {
        AddMessage(DisplaySQLError(m_strSystemName, SQL_HANDLE_DBC, lock->m_conHandle,
                                   "Unable to allocate statement handle", m_strJobName, 0, CString(), nullptr,
                                   m_hOwnerFrame));
        return FALSE;
    }
    std::vector<InsertColumn> columns;
    for (const CString& columnText : columnSpecs)
    {
        InsertColumn column;
        const int blank = columnText.Find(' ');
        column.name = blank >= 0 ? columnText.Left(blank) : columnText;
        const int open = columnText.Find('(');
        if (open >= 0)
            column.length = std::max(TextToInt(columnText.Mid(open + 1, columnText.GetLength() - open - 2)), 1);
        column.buffer.assign(static_cast<size_t>(column.length + 1) * static_cast<size_t>(rowsPerStatement), ' ');
        columns.push_back(std::move(column));
    }
    const auto started = std::chrono::steady_clock::now();
    const QByteArray text = sql.ToUtf8();
    bool failed = false;
    int inBlock = 0;
    auto run = [&](int count)
    {
        SQLSetStmtAttr(statement, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(count)), 0);
        for (size_t i = 0; i < columns.size(); ++i)
            SQLBindParameter(statement, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                             static_cast<SQLULEN>(columns[i].length), 0, columns[i].buffer.data(),
                             columns[i].length + 1, nullptr);
        SQLRETURN rc = SQL_ERROR;
        {
            CNamedSQLLock named(sql);
            rc = SQLExecDirect(statement, (SQLCHAR*)text.constData(), SQL_NTS);
        }
        if (!SQL_SUCCEEDED(rc))
        {
            SetCanceled(TRUE);
            AddMessage(DisplaySQLError(m_strSystemName, SQL_HANDLE_STMT, statement, "Unable to execute SQL statement",
                                       m_strJobName, 0, CString(), nullptr, m_hOwnerFrame));
            failed = true;
            return;
        }
        const long long elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        AddMessage(CString::Formatted("Success! SQLExecDirect (%lld ms, completed at %s)", elapsed,
                                      FormatHostTimestamp(std::time(nullptr), false, true)));
        m_vecResultHistory.push_back({sql, CString(), CString(), CString(), "0"});
        for (InsertColumn& column : columns)
            std::fill(column.buffer.begin(), column.buffer.end(), ' ');
        inBlock = 0;
    };
    for (InsertRow& row : rows)
    {
        for (InsertColumn& column : columns)
        {
            // A missing value is an empty text, kept in the row.
            const CString& value = row[column.name];
            PutPadded(column.buffer.data() + static_cast<size_t>(column.length + 1) * static_cast<size_t>(inBlock),
                      value, column.length);
        }
        if (++inBlock == rowsPerStatement)
        {
            run(inBlock);
            if (failed)
                break;
        }
    }
    if (!failed && inBlock > 0)
        run(inBlock);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return failed ? FALSE : TRUE;
}

BOOL CODBCDataManager::RecreateTable(const CString& table, const CString& columnDefinitions)
{
    // The table may not exist yet.
    ExecuteSQLStatement("DROP TABLE " + table, TRUE);
    return ExecuteSQLStatement("CREATE TABLE " + table + " (" + columnDefinitions + ")", FALSE);
}

CString CODBCDataManager::DownloadIFSFile(bool* cut)
{
    DropReadAhead();
    if (cut)
        *cut = false;
    if (!m_stmtHandle)
        return CString();
    const CConnectionLock lock = LockConnection("CODBCDataManager::DownloadIFSFile");
    if (!lock)
        return CString();
    // The fetch reads one row, whatever row set the cache used.
    SQLFreeStmt(m_stmtHandle, SQL_UNBIND);
    SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(1)),
                   SQL_IS_UINTEGER);
    // After the cache read rows, a scrollable cursor goes back to the first one.
    const SQLRETURN fetched = m_bScrollableFetch && m_lLastFetchPosition > 0
                                  ? SQLFetchScroll(m_stmtHandle, SQL_FETCH_FIRST, 0)
                                  : SQLFetch(m_stmtHandle);
    if (!SQL_SUCCEEDED(fetched))
        return CString();
    QByteArray content;
    std::vector<char> buffer(static_cast<size_t>(kDownloadPiece) + 1);
    for (;;)
    {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(m_stmtHandle, 1, SQL_C_CHAR, buffer.data(), static_cast<SQLLEN>(buffer.size()), &indicator);
        if (rc == SQL_NO_DATA || indicator == SQL_NULL_DATA || !SQL_SUCCEEDED(rc))
            break;
        const SQLLEN piece = indicator == SQL_NO_TOTAL || indicator > kDownloadPiece ? kDownloadPiece : indicator;
        const size_t room = kDownloadLimit - static_cast<size_t>(content.size());
        if (static_cast<size_t>(piece) >= room)
        {
            content.append(buffer.data(), static_cast<qsizetype>(room));
            // Only a piece that went past the limit, or more data after it, was cut.
            if (cut)
                *cut = static_cast<size_t>(piece) > room || rc == SQL_SUCCESS_WITH_INFO;
            break;
        }
        content.append(buffer.data(), static_cast<qsizetype>(piece));
        if (rc != SQL_SUCCESS_WITH_INFO)
            break;
    }
    SQLCloseCursor(m_stmtHandle);
    m_bCursorOpen = FALSE;
    return CString(QString::fromUtf8(content));
}

BOOL CODBCDataManager::GetFieldBytes(const CString& column, QByteArray& bytes) const
{
    bytes.clear();
    const long slot = m_lCurrentRow - m_lBufferedFirstRow;
    if (slot < 0 || slot >= m_lBufferedRows || slot >= m_iBoundRows)
        return FALSE;
    for (size_t i = 0; i < m_vecColumns.size() && i < m_vecColumnData.size(); ++i)
    {
        const ColumnInfo& info = m_vecColumns[i];
        if (info.m_strName.CompareNoCase(column) != 0)
            continue;
        const SQLLEN indicator = m_vecIndicators[i][slot];
        if (indicator < 0 && indicator != SQL_NO_TOTAL)
            return FALSE;
        // A text slot ends with its terminator; a longer value was cut to the slot.
        const long room = info.m_nCType == SQL_C_CHAR ? info.m_iLength - 1 : info.m_iLength;
        const long length = indicator == SQL_NO_TOTAL ? room : std::min<long>(static_cast<long>(indicator), room);
        const BYTE* value = m_vecColumnData[i] + static_cast<size_t>(info.m_iLength) * static_cast<size_t>(slot);
        bytes = QByteArray(reinterpret_cast<const char*>(value), static_cast<qsizetype>(std::max(length, 0L)));
        return TRUE;
    }
    return FALSE;
}

void CODBCDataManager::FillRecordView(CListCtrl* list, long row, BOOL addColumn)
{
    if (!list)
        return;
    m_lRecordViewRow = row;
    const CString heading = CString::Formatted("Record %ld", row + 1);
    int valueColumn = 2;
    if (!addColumn)
    {
        while (list->GetColumnCount() > 0)
            list->DeleteColumn(0);
        list->DeleteAllItems();
        list->InsertColumn(0, "Field");
        list->InsertColumn(1, "Description");
        list->InsertColumn(2, heading.ToUtf8().constData());
    }
    else
    {
        valueColumn = list->GetColumnCount();
        list->InsertColumn(valueColumn, heading.ToUtf8().constData());
    }
    if (CVantrelPreferences::GetInt("OverrideFont", 0))
        list->SetFont(CVantrelPreferences::GetFont());
    if (!m_pQueryDefinition)
        return;
    int line = 0;
    for (int i = 0; i < m_pQueryDefinition->GetFieldDefCount(); ++i)
    {
        const CFieldDefCriteria* field = m_pQueryDefinition->FieldDefAt(i);
        if (field->m_bHidden)
            continue;
        CString caption = field->m_strDescription;
        if (caption == field->m_strFieldName)
        {
            const CString description = m_pQueryDefinition->GetColumnDesc(field->m_strFieldName);
            if (!description.IsEmpty())
                caption = description;
        }
        CString value;
        GetCachedText(i, value, row);
        if (!addColumn)
        {
            list->InsertItem(line, field->m_strFieldName.ToUtf8().constData());
            list->SetItemText(line, 1, caption.ToUtf8().constData());
        }
        list->SetItemText(line, valueColumn, value.ToUtf8().constData());
        ++line;
    }
}

CVantrelQueryDefinition* CODBCDataManager::CloneDefinition() const
{
    return m_pQueryDefinition ? m_pQueryDefinition->CreateNewDefinition() : nullptr;
}

CString CODBCDataManager::GetConnectionStatusText() const
{
    if (m_dwSignature != kSignature)
        return CString();
    CString session = SessionText(m_strSystemName, m_iConnectionIndex);
    if (session.IsEmpty() && m_iConnectionIndex > 0)
        session = SessionText(m_strSystemName, 0);
    return session + "  " + CVantrelDBConnectionMap::GetConnectionText(m_strSystemName, m_iConnectionIndex);
}

int CODBCDataManager::GetSourceOffset(int offset) const
{
    const std::vector<int>& map = m_parsedOpen.m_vecCleanedToText;
    if (offset < 0 || static_cast<size_t>(offset) >= map.size())
        return -1;
    int position = map[static_cast<size_t>(offset)];
    const bool counted =
        m_parsedOpen.m_strCleaned.Find(") RECCOUNT") >= 0 || m_parsedOpen.m_strPrepared.Find(") RECCOUNT") >= 0;
    if (counted)
    {
        if (m_bWithCount)
        {
            if (m_strLastOpened.Find("--ENDWITH") < 0 && position > 37)
                position -= 37;
        }
        else if (position > 22)
            position -= 22;
    }
    return position;
}

BOOL CODBCDataManager::FreeStatementHandle()
{
    DropReadAhead();
    if (!m_stmtHandle)
        return FALSE;
    SQLFreeHandle(SQL_HANDLE_STMT, m_stmtHandle);
    m_stmtHandle = SQL_NULL_HSTMT;
    m_driverCancel = DriverCancel();
    return TRUE;
}
