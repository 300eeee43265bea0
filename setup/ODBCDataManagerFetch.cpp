// The data manager's open and fetch part: scripts split into statements, the block cursor's
// columns bound to row-set buffers, windows of rows fetched block by block into the cache.
#include "Clock.h"
#include "ControlMessages.h"
#include "CopyOptions.h"
#include "InstallPageIds.h"
#include "InstallerResources.h"
#include "LogLevels.h"
#include "MessageCore.h"
#include "ODBCDataManager.h"
#include "ODBCDataManagerLock.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelODBCMap.h"
#include "VantrelRPCMgr.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "VirtualListCtrl.h"
#include "globals.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int kColumnTextBuffer = 129;
constexpr int kLargeColumn = 500000;
constexpr int kCappedColumn = 100000;
constexpr long kUnknownCallCount = 10000;
const char* const kDriverPrefix = "[KVD][Ferrolink ODBC Driver][Jovane for Halvos]";

int ToInt(const CString& text)
{
    return std::atoi(text.GetString());
}

CString FetchText(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT field)
{
    char text[kColumnTextBuffer];
    std::memset(text, ' ', sizeof text);
    text[sizeof text - 1] = '\0';
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLColAttribute(statement, column, field, text, sizeof text, &length, nullptr);
    if (!SQL_SUCCEEDED(rc))
        return CString();
    length = std::clamp<SQLSMALLINT>(length, 0, kColumnTextBuffer - 1);
    return CString(text, length);
}

SQLLEN FetchNumber(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT field)
{
    SQLLEN value = 0;
    SQLColAttribute(statement, column, field, nullptr, 0, nullptr, &value);
    return value;
}

// The C types an integer column is bound with, unsigned and signed.
struct IntegerType
{
    SQLSMALLINT sqlType;
    SQLSMALLINT unsignedType;
    const char* unsignedName;
    SQLSMALLINT signedType;
    const char* signedName;
};

const IntegerType& IntegerTypeOf(SQLSMALLINT sqlType)
{
    static const IntegerType types[] = {
        {SQL_TINYINT, SQL_C_UTINYINT, "SQL_C_UTINYINT", SQL_C_STINYINT, "SQL_C_STINYINT"},
        {SQL_SMALLINT, SQL_C_USHORT, "SQL_C_USHORT", SQL_C_SSHORT, "SQL_C_SSHORT"},
        {SQL_INTEGER, SQL_C_ULONG, "SQL_C_ULONG", SQL_C_SLONG, "SQL_C_SLONG"},
        {SQL_BIGINT, SQL_C_UBIGINT, "SQL_C_UBIGINT", SQL_C_SBIGINT, "SQL_C_SBIGINT"},
    };
    for (const IntegerType& type : types)
        if (type.sqlType == sqlType)
            return type;
    return types[2];
}

// The size of a fixed-size C type, 0 for text and binary.
int FixedSize(SQLSMALLINT type)
{
    switch (type)
    {
    case SQL_C_BIT:
    case SQL_C_UTINYINT:
    case SQL_C_STINYINT:
        return 1;
    case SQL_C_USHORT:
    case SQL_C_SSHORT:
        return 2;
    case SQL_C_ULONG:
    case SQL_C_SLONG:
    case SQL_C_FLOAT:
        return 4;
    case SQL_C_UBIGINT:
    case SQL_C_SBIGINT:
    case SQL_C_DOUBLE:
        return 8;
    case SQL_C_TYPE_DATE:
        return static_cast<int>(sizeof(SQL_DATE_STRUCT));
    case SQL_C_TYPE_TIME:
        return static_cast<int>(sizeof(SQL_TIME_STRUCT));
    case SQL_C_TIMESTAMP:
        return static_cast<int>(sizeof(SQL_TIMESTAMP_STRUCT));
    default:
        return 0;
    }
}

// The statement's diagnostic records up to a count: state, native error and message.
struct Diagnostic
{
    CString state;
    SQLINTEGER native = 0;
    CString message;
};

std::vector<Diagnostic> ReadDiagnostics(SQLHSTMT statement, int most)
{
    std::vector<Diagnostic> records;
    for (SQLSMALLINT record = 1; record <= most; ++record)
    {
        SQLCHAR state[6] = {};
        SQLCHAR message[512] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(
                SQLGetDiagRec(SQL_HANDLE_STMT, statement, record, state, &native, message, sizeof message, &length)))
            break;
        records.push_back({CString(reinterpret_cast<const char*>(state)), native,
                           CString(reinterpret_cast<const char*>(message))});
    }
    return records;
}

CString RcText(SQLRETURN rc)
{
    return CString::Formatted("%d", static_cast<int>(rc));
}
} // namespace

namespace
{
// The busy flag for the length of a run; nested runs leave it to the outer one.
class RunningMark
{
public:
    explicit RunningMark(std::atomic<BOOL>& flag) : m_flag(flag), m_outer(!flag.exchange(TRUE)) {}
    ~RunningMark()
    {
        if (m_outer)
            m_flag = FALSE;
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    std::atomic<BOOL>& m_flag;
    bool m_outer;
};
} // namespace

void CODBCDataManager::SetCanceled(BOOL canceled)
{
    if (!canceled)
    {
        m_bCanceled = FALSE;
        return;
    }
    if (!GetAppWnd() || m_bClosing || m_bCanceled)
        return;
    Log(" - Canceling SQL.  Please wait...", LOG_SQLER, "SetCanceled");
    m_bCanceled = TRUE;
    if (!m_bRunning)
        return;
    std::lock_guard<std::mutex> guard(m_cancelLock);
    if (m_cancelWorker.joinable())
        m_cancelWorker.join();
    m_cancelWorker = std::thread([this] { RunSQLCancel(); });
}

void CODBCDataManager::RunSQLCancel()
{
    AddToTrace("RunSQLCancel at " + FormatLocalTimestamp());
    const SQLRETURN rc = m_stmtHandle == SQL_NULL_HSTMT ? SQL_INVALID_HANDLE : SQLCancel(m_stmtHandle);
    AddToTrace(SQL_SUCCEEDED(rc) ? CString("Success!") : "Error: FAILED rc = " + RcText(rc));
}

CStrippedSQL CODBCDataManager::ScanSQLStatement(const CString& sql, int kind)
{
    CStrippedSQL record;
    record.m_strSource = sql;
    if (kind != 0)
    {
        record.m_strStripped = sql;
        return record;
    }
    const int length = sql.GetLength();
    record.m_vecLineOfPosition.assign(static_cast<size_t>(length), -1);
    bool literal = false, name = false, lineComment = false, blockComment = false;
    int line = 0;
    for (int i = 0; i < length; ++i)
    {
        const QChar ch = sql.GetAt(i);
        const QChar next = i + 1 < length ? sql.GetAt(i + 1) : QChar();
        if (blockComment)
        {
            if (ch == '*' && next == '/')
            {
                blockComment = false;
                ++i;
            }
            continue;
        }
        if (ch == '\r' || ch == '\n')
        {
            lineComment = false;
            record.m_strStripped += '\n';
            record.m_vecLineOfPosition[static_cast<size_t>(i)] = line;
            record.m_vecLineEnds.push_back(i);
            ++line;
            if (ch == '\r' && next == '\n')
                ++i;
            continue;
        }
        if (lineComment)
            continue;
        if (!literal && !name)
        {
            if (ch == '-' && next == '-')
            {
                lineComment = true;
                ++i;
                continue;
            }
            if (ch == '/' && next == '*')
            {
                blockComment = true;
                ++i;
                continue;
            }
        }
        if (ch == '\'' && !name)
            literal = !literal;
        else if (ch == '"' && !literal)
            name = !name;
        record.m_strStripped += CString(ch);
        record.m_vecLineOfPosition[static_cast<size_t>(i)] = line;
    }
    return record;
}

void CODBCDataManager::FreeColumns()
{
    m_vecColumnData.clear();
    m_vecSecondBuffers.clear();
    m_vecIndicators.clear();
    m_vecColumns.clear();
    m_mapColumnNames.clear();
    m_bUnsupportedType = FALSE;
}

int CODBCDataManager::GetColumnIndex(const CString& name) const
{
    const auto found = m_mapColumnNames.find(name);
    return found == m_mapColumnNames.end() ? -1 : found->second;
}

CString CODBCDataManager::CollapseBlanks(const CString& text)
{
    CString result;
    bool blank = false;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const QChar ch = text.GetAt(i);
        if (ch == QLatin1Char(' ') && blank)
            continue;
        blank = ch == QLatin1Char(' ');
        result += CString(ch);
    }
    return result.Trim();
}

const ODBCColumnRecord* CODBCDataManager::Column(int column) const
{
    return column >= 0 && column < static_cast<int>(m_vecColumns.size()) ? &m_vecColumns[static_cast<size_t>(column)]
                                                                         : nullptr;
}

int CODBCDataManager::FindColumn(const CString& name) const
{
    const int dot = name.Find('.');
    return GetColumnIndex(dot >= 0 ? name.Mid(dot + 1) : name);
}

CString CODBCDataManager::GetColumnName(int column) const
{
    const ODBCColumnRecord* record = Column(column);
    return record ? record->m_strName : CString();
}

BOOL CODBCDataManager::IsColumnNumeric(int column) const
{
    const ODBCColumnRecord* record = Column(column);
    return record && record->m_iSQLType != SQL_CHAR && record->m_iSQLType != SQL_VARCHAR;
}

BYTE CODBCDataManager::GetColumnFlagA(int column) const
{
    const ODBCColumnRecord* record = Column(column);
    return record ? record->m_bFlagA : 0;
}

BYTE CODBCDataManager::GetColumnFlagB(int column) const
{
    const ODBCColumnRecord* record = Column(column);
    return record ? record->m_bFlagB : 0;
}

CString CODBCDataManager::GetConnectionStatusText() const
{
    CString sessionText;
    if (CVantrelRPCMgr* sessions = CVantrelDBConnectionMap::GetSessionManager())
        sessionText = sessions->GetConnectionText(m_strSystemName, m_iConnectionIndex,
                                                  GetValidWnd(m_pOwner, m_hOwner, TRUE));
    CString odbcText;
    if (CVantrelODBCMap* map = CVantrelDBConnectionMap::GetMap(m_strSystemName))
        odbcText = map->GetConnectionText(m_strSystemName, m_iConnectionIndex);
    return sessionText + "  " + odbcText;
}

BOOL CODBCDataManager::BuildColumnArray()
{
    const char* const operation = "BuildColumnArray";
    if (!m_vecColumns.empty() && !m_bCounting)
        return TRUE;
    StatementLock lock(*this, operation);
    if (!lock)
        return FALSE;
    if (m_iExplicitRowsetSize > 0)
        m_iMaxRowsetSize = m_iExplicitRowsetSize;
    else if (m_bCounting)
        m_iMaxRowsetSize = 1;
    else if (m_iConnectionKind == 0)
        m_iMaxRowsetSize = ToInt(m_strRowSetSizeHost);
    else if (m_iConnectionKind == 5)
        m_iMaxRowsetSize = ToInt(m_strRowSetSizeAccess);
    m_iMaxRowsetSize = std::max(m_iMaxRowsetSize, 1);
    FreeColumns();

    SQLSMALLINT count = 0;
    const SQLRETURN countRc = SQLNumResultCols(m_stmtHandle, &count);
    if (m_bODBCDebug)
        Log(" - SQLNumResultCols(m_stmtHandle, &iColumnCount); returned " + RcText(countRc) +
                CString::Formatted(", columns = %d", static_cast<int>(count)),
            LOG_SQLIF, operation);
    m_iColumnCount = count;
    m_iTotalWidth = 0;
    const int maxBytes = ToInt(m_strMaxFieldBytes);
    const bool local = m_strSystemName.Find("LOCAL_") >= 0;

    for (SQLUSMALLINT column = 1; column <= count; ++column)
    {
        ODBCColumnRecord record;
        char probe[kColumnTextBuffer];
        SQLSMALLINT probeLength = 0;
        const SQLRETURN nameRc =
            SQLColAttribute(m_stmtHandle, column, SQL_DESC_NAME, probe, sizeof probe, &probeLength, nullptr);
        if (!SQL_SUCCEEDED(nameRc))
        {
            AddToTrace(DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle,
                                       "Unable to retrieve column information", CString()));
            ReconnectIfLost(FALSE);
            return FALSE;
        }
        record.m_strName = FetchText(m_stmtHandle, column, SQL_DESC_NAME);
        CString label = CollapseBlanks(FetchText(m_stmtHandle, column, SQL_DESC_LABEL));
        if (label.GetLength() >= 2 && label.Left(1) == "\"" && label.Right(1) == "\"")
            label = label.Mid(1, label.GetLength() - 2);
        record.m_strLabel = label;
        record.m_strBaseColumnName = FetchText(m_stmtHandle, column, SQL_DESC_BASE_COLUMN_NAME);
        record.m_strBaseTableName = FetchText(m_stmtHandle, column, SQL_DESC_BASE_TABLE_NAME);
        record.m_strTableName = FetchText(m_stmtHandle, column, SQL_DESC_TABLE_NAME);
        record.m_strTypeName = FetchText(m_stmtHandle, column, SQL_DESC_TYPE_NAME);
        record.m_iDisplaySize = static_cast<SQLSMALLINT>(FetchNumber(m_stmtHandle, column, SQL_DESC_DISPLAY_SIZE));
        record.m_strSchemaName = FetchText(m_stmtHandle, column, SQL_DESC_SCHEMA_NAME);
        record.m_iSQLType = static_cast<SQLSMALLINT>(FetchNumber(m_stmtHandle, column, SQL_DESC_TYPE));
        record.m_iConciseType = static_cast<SQLSMALLINT>(FetchNumber(m_stmtHandle, column, SQL_DESC_CONCISE_TYPE));
        if (record.m_iConciseType == SQL_TYPE_DATE || record.m_iConciseType == SQL_TYPE_TIME)
            record.m_iSQLType = record.m_iConciseType;
        const SQLLEN octets = FetchNumber(m_stmtHandle, column, SQL_DESC_OCTET_LENGTH);
        FetchNumber(m_stmtHandle, column, SQL_DESC_LENGTH);
        record.m_iUnsigned = static_cast<SQLSMALLINT>(FetchNumber(m_stmtHandle, column, SQL_DESC_UNSIGNED));
        if (record.m_strName.Find(' ') >= 0)
            record.m_strName = "\"" + record.m_strName + "\"";

        const bool isUnsigned = record.m_iUnsigned == SQL_TRUE;
        int bytes = static_cast<int>(std::min<SQLLEN>(octets, 0x7fffffff));
        auto hostText = [&] { return bytes > maxBytes ? maxBytes : bytes + 1; };
        auto set = [&](SQLSMALLINT type, const char* typeName) {
            record.m_iCType = type;
            record.m_strCTypeName = typeName;
        };
        switch (record.m_iSQLType)
        {
        case SQL_CHAR:
        case SQL_VARCHAR:
        case SQL_LONGVARCHAR:
        case SQL_DECIMAL:
        case SQL_NUMERIC:
        case SQL_GUID:
            set(SQL_C_CHAR, "SQL_C_CHAR");
            if (local)
                bytes = record.m_strName == "SQLSTMT" || record.m_strName == "PROCCONTENTS" ||
                                record.m_iSQLType == SQL_LONGVARCHAR
                            ? 64000
                            : bytes / 2 + 1;
            else
                bytes = hostText();
            break;
        case SQL_WCHAR:
        case SQL_WVARCHAR:
        case SQL_WLONGVARCHAR:
            set(SQL_C_CHAR, "SQL_C_CHAR");
            bytes = local ? (record.m_strName == "SQLSTMT" ? 2000 : bytes / 2 + 1) : hostText();
            break;
        case SQL_BIT:
            set(SQL_C_BIT, "SQL_C_BIT");
            break;
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
        {
            const IntegerType& type = IntegerTypeOf(record.m_iSQLType);
            isUnsigned ? set(type.unsignedType, type.unsignedName) : set(type.signedType, type.signedName);
            break;
        }
        case SQL_REAL:
            set(SQL_C_FLOAT, "SQL_C_FLOAT");
            break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
            set(SQL_C_DOUBLE, "SQL_C_DOUBLE");
            if (bytes == 0)
                bytes = 8;
            break;
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
            set(SQL_C_BINARY, "SQL_C_BINARY");
            bytes = std::min(bytes, maxBytes);
            break;
        case SQL_TYPE_DATE:
            set(SQL_C_TYPE_DATE, "SQL_C_TYPE_DATE");
            break;
        case SQL_TYPE_TIME:
            set(SQL_C_TYPE_TIME, "SQL_C_TYPE_TIME");
            break;
        case SQL_TYPE_TIMESTAMP:
        case SQL_DATETIME:
            set(SQL_C_TIMESTAMP, "SQL_C_TIMESTAMP");
            if (local)
                bytes = 16;
            break;
        default:
            set(SQL_C_CHAR, "SQL_C_CHAR");
            bytes = std::min(bytes, maxBytes);
            m_bUnsupportedType = TRUE;
            break;
        }
        // The driver steps through a fixed-size type's buffer by the type's own size,
        // whatever octet length the column reports.
        if (const int fixed = FixedSize(record.m_iCType); fixed > 0)
            bytes = fixed;
        record.m_iBufferLength = bytes;
        m_iTotalWidth += bytes;
        const int display = std::abs(static_cast<int>(record.m_iDisplaySize));
        const bool halfOfDisplay = std::abs(bytes) * 2 == display;
        record.m_bFlagA = record.m_strTypeName == "BLOB" || record.m_strTypeName == "CLOB" ||
                                  (record.m_strTypeName.Find("CHAR") >= 0 && std::abs(bytes) < display && !halfOfDisplay)
                              ? 1
                              : 0;
        m_mapColumnNames.emplace(record.m_strName, static_cast<int>(m_vecColumns.size()));
        m_vecColumns.push_back(record);
    }

    for (size_t i = 0; i < m_vecColumns.size(); ++i)
    {
        ODBCColumnRecord& record = m_vecColumns[i];
        int bytes = record.m_iBufferLength;
        if (bytes > kCappedColumn)
            bytes = maxBytes;
        if (bytes == 0)
            bytes = 8;
        else if (record.m_iBufferLength >= kLargeColumn)
            m_iMaxRowsetSize = 1;
        record.m_iBufferLength = bytes;
        const size_t size = static_cast<size_t>(m_iMaxRowsetSize) * static_cast<size_t>(bytes);
        std::vector<char> data, second;
        std::vector<SQLLEN> indicators;
        try
        {
            data.assign(size, '\0');
        }
        catch (const std::bad_alloc&)
        {
            AddToTrace(CString::Formatted("malloc failed to allocate %zu bytes for column %zu", size, i));
            return FALSE;
        }
        try
        {
            if (record.m_iCType == SQL_C_BINARY && bytes < kLargeColumn)
                second.assign(size, '\0');
            indicators.assign(static_cast<size_t>(m_iMaxRowsetSize), 0);
        }
        catch (const std::bad_alloc&)
        {
            AddToTrace(CString::Formatted("malloc failed to allocate %zu bytes for ASCII column %zu", size, i));
            return FALSE;
        }
        const SQLRETURN rc = SQLBindCol(m_stmtHandle, static_cast<SQLUSMALLINT>(i + 1), record.m_iCType, data.data(),
                                        bytes, indicators.data());
        if (m_bODBCDebug)
            Log(" - SQLBindCol(m_stmtHandle, i+1, iType, pColData, iLen, (SQLINTEGER*)pIndicator); returned " +
                    RcText(rc) +
                    CString::Formatted(", i+1 = %zu, iType = %d, iLen = %d", i + 1, static_cast<int>(record.m_iCType),
                                       bytes),
                LOG_SQLIF, operation);
        if (rc == SQL_SUCCESS_WITH_INFO)
        {
            AddToTrace(DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle,
                                       "Error occurred while binding column '" + record.m_strName + "' in the result set",
                                       CString()));
            ReconnectIfLost(FALSE);
        }
        else if (rc != SQL_SUCCESS)
        {
            AddToTrace(DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle,
                                       "Unable to bind column '" + record.m_strName + "' in the result set", CString()));
            ReconnectIfLost(FALSE);
            return FALSE;
        }
        // The vectors' storage moves with them, so the bound addresses stay valid.
        m_vecColumnData.push_back(std::move(data));
        m_vecSecondBuffers.push_back(std::move(second));
        m_vecIndicators.push_back(std::move(indicators));
    }
    return TRUE;
}

void CODBCDataManager::SetRecordCount(const CString& sql)
{
    const char* const operation = "SetRecordCount";
    StatementLock lock(*this, operation);
    if (!lock || m_stmtHandle == SQL_NULL_HSTMT)
        return;
    m_bCounting = TRUE;
    SQLCloseCursor(m_stmtHandle);
    SQLFreeStmt(m_stmtHandle, SQL_UNBIND);
    SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), SQL_IS_UINTEGER);
    const QByteArray text = ("SELECT count(*) from (" + sql + ") RECCOUNT").ToUtf8();
    SQLRETURN rc = SQLExecDirect(m_stmtHandle, (SQLCHAR*)text.constData(), SQL_NTS);
    SQLINTEGER count = 0;
    if (SQL_SUCCEEDED(rc))
        rc = SQLFetch(m_stmtHandle);
    if (SQL_SUCCEEDED(rc))
        rc = SQLGetData(m_stmtHandle, 1, SQL_C_SLONG, &count, 0, nullptr);
    if (SQL_SUCCEEDED(rc))
    {
        m_lRecordCount = count;
        m_bRecordCountUnknown = FALSE;
    }
    else
    {
        const CString error =
            DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle, "Unable to count rows", CString());
        AddToTrace(error);
        if (GetLastErrorText().Find("FKLCO1047") >= 0)
            m_bConnected = FALSE;
    }
    SQLCloseCursor(m_stmtHandle);
    m_bCounting = FALSE;
}

void CODBCDataManager::OpenSQLStatement(const CString& text)
{
    CString sql = text.IsEmpty() && m_pDefinition ? m_pDefinition->GetSQL() : text;
    if (!sql.IsEmpty() && sql.Right(1) == ";")
        sql += "\r\n";
    if (m_bCanceled || m_bClosing)
        return;
    if (!m_bConnected)
    {
        CreateConnectionHandles(TRUE);
        return;
    }
    const RunningMark running(m_bRunning);
    if (m_iKeepAlive && m_iIdleLimit > 0 &&
        CVantrelDBConnectionMap::GetIdleMinutes(m_strSystemName, m_iConnectionIndex) >= m_iIdleLimit)
    {
        m_bConnected = FALSE;
        ReconnectIfLost(FALSE);
        if (!m_bConnected)
            return;
        CVantrelDBConnectionMap::TouchConnection(m_strSystemName, m_iConnectionIndex);
        OpenSQLStatement(text);
        return;
    }
    m_bEndOfData = FALSE;
    m_bHandlesRenewed = FALSE;
    {
        std::lock_guard<std::mutex> guard(m_traceLock);
        m_vecSQLHistory.clear();
    }
    CString shown = sql;
    if (shown.GetLength() > 200)
    {
        shown = shown.Left(100) + "..." + shown.Right(100);
        shown.Replace("\r\n", "");
    }
    AddToTrace("OpenSQLStatement - " + shown, TRUE);

    CString rest = sql;
    for (;;)
    {
        const int separator = rest.Find(";\r\n");
        const CString statement = separator >= 0 ? rest.Left(separator) : rest;
        if (statement.IsEmpty() && separator < 0)
            break;
        CString upper = statement;
        upper.MakeUpper().Trim();
        m_currentStatement = ScanSQLStatement(upper, m_iConnectionKind);
        CString stripped = m_currentStatement.m_strStripped;
        stripped.Trim();
        if (m_bRecordCountUnknown)
            m_lRecordCount = 0;
        m_bIsCall = stripped.Left(4) == "CALL";
        const bool further = separator >= 0 && rest.Mid(separator + 3).Trim().GetLength() > 0;
        const bool query = stripped.Left(6) == "SELECT" || stripped.Left(4) == "WITH" || (m_bIsCall && !further);
        if (query)
        {
            if (m_bRecordCountUnknown && !m_bIsCall)
            {
                SetRecordCount(statement);
                if (!m_bConnected)
                {
                    ReconnectIfLost(FALSE);
                    if (!m_bConnected)
                        return;
                    SetRecordCount(statement);
                }
            }
            if (!m_bCanceled && !m_bClosing && !IsInError())
                OpenSingleStatement(statement);
            rest.Empty();
            break;
        }
        const bool procedure = stripped.Left(16) == "CREATE PROCEDURE" || stripped.Left(28) == "CREATE OR REPLACE PROCEDURE";
        const bool function = stripped.Left(15) == "CREATE FUNCTION" || stripped.Left(26) == "CREATE OR REPLACE FUNCTION";
        if (procedure || function)
        {
            const CString marker = procedure ? "--ENDPROCEDURE" : "--ENDFUNCTION";
            CString upperRest = rest;
            upperRest.MakeUpper();
            const int end = upperRest.Find(marker);
            if (end < 0)
                break; // the rest of the script is one statement
            // The block is opened once, with its marker line.
            OpenSingleStatement(rest.Left(end + marker.GetLength()));
            rest = rest.Mid(end + marker.GetLength());
            const int next = rest.Find(";\r\n");
            rest = next >= 0 ? rest.Mid(next + 3) : CString();
            if (IsInError() || rest.IsEmpty())
                break;
            continue;
        }
        OpenSingleStatement(statement);
        rest = separator >= 0 ? rest.Mid(separator + 3) : CString();
        if (IsInError())
        {
            rest.Empty();
            break;
        }
    }
    rest.TrimRight();
    if (!rest.IsEmpty() && !IsInError())
        OpenSingleStatement(rest);
    if (!m_bCanceled && !m_bClosing && m_pConnection)
    {
        m_pConnection->SetLastUsed(FormatLocalTimestamp());
        m_pConnection->SetLastStatement(sql);
    }
}

void CODBCDataManager::OpenSingleStatement(const CString& text)
{
    const char* const operation = "OpenSingleStatement";
    if (m_bCanceled || m_bClosing || IsInError())
        return;
    if (m_pOwner && !::IsWindow(m_hOwner))
        return;
    if (!HasStatementHandle(operation))
        return;
    ClearCachedPages(-1, -1);
    CString sql = text.IsEmpty() && m_pDefinition ? m_pDefinition->GetSQL() : text;
    m_strLastSQL = sql;
    m_bNoResultSet = FALSE;
    m_iCursorRow = 0;
    if (sql.Right(3) == ";\r\n")
        sql = sql.Left(sql.GetLength() - 3);
    CString stripped = ScanSQLStatement(sql, m_iConnectionKind).m_strStripped;
    stripped.Trim();
    if (sql.IsEmpty() || stripped.IsEmpty())
        return;
    CString upperStripped = stripped;
    upperStripped.MakeUpper();
    // The optimize clause asks for two row sets of the size the fetches will use.
    if (m_iExplicitRowsetSize > 0)
        m_iMaxRowsetSize = m_iExplicitRowsetSize;
    else if (m_iConnectionKind == 0)
        m_iMaxRowsetSize = std::max(ToInt(m_strRowSetSizeHost), 1);
    CString executed = sql;
    CString system = m_strSystemName;
    if (m_iConnectionKind == 0 && system.MakeUpper().Find("LOCAL_") < 0)
    {
        CString upper = sql;
        upper.MakeUpper();
        if (upper.Find("OPTIMIZE FOR ") < 0 &&
            (upperStripped.Left(6) == "SELECT" || upperStripped.Left(4) == "WITH"))
        {
            sql += CString::Formatted(" OPTIMIZE FOR %d ROWS", 2 * m_iMaxRowsetSize);
            upper = sql;
            upper.MakeUpper();
        }
        executed = sql;
        if (upper.Find(" FOR FETCH ONLY") < 0 && upper.Find(" FOR READ ONLY") < 0 && upper.Find(" ROWS ONLY") < 0 &&
            upperStripped.Left(6) == "SELECT")
            executed += " FOR FETCH ONLY";
    }
    m_strLastSQL = sql;
    if (m_bDebugLogSQL)
        Log(CString(" - Open") + (m_bMultithreaded ? " multithreaded " : " ") + "SQL:\n " + sql, LOG_SQLIF, operation);

    StatementLock lock(*this, operation);
    if (!lock)
        return;
    FreeColumns();
    m_bCanceled = FALSE;
    SetInError(FALSE);
    auto attributeFailure = [&](const CString& message) {
        AddToTrace(DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle, message, CString()));
        ClearRecordCounts();
        SetInError(TRUE);
        ReconnectIfLost(FALSE);
    };
    SQLRETURN rc = SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROWS_FETCHED_PTR, &m_iRowsFetched, SQL_IS_POINTER);
    if (m_bODBCDebug)
        Log(" - SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROWS_FETCHED_PTR, &m_iRowsFetched, SQL_IS_POINTER); returned " +
                RcText(rc),
            LOG_SQLIF, operation);
    if (!SQL_SUCCEEDED(rc))
        return attributeFailure("Unable to set rows fetched pointer");
    rc = SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROW_ARRAY_SIZE,
                        reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_iMaxRowsetSize)), SQL_IS_UINTEGER);
    if (m_bODBCDebug)
        Log(" - SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)m_iMaxRowsetSize, "
            "SQL_IS_UINTEGER); returned " +
                RcText(rc) + CString::Formatted(", val = %d", m_iMaxRowsetSize),
            LOG_SQLIF, operation);
    if (!SQL_SUCCEEDED(rc))
        return attributeFailure("Unable to set row array size");
    const unsigned long long start = GetTickCount64();
    m_strExecutedSQL = executed;
    SQLCloseCursor(m_stmtHandle);
    m_bExecuted = FALSE;
    rc = SQLFreeStmt(m_stmtHandle, SQL_UNBIND);
    if (m_bODBCDebug)
        Log(" - SQLFreeStmt(m_stmtHandle, SQL_UNBIND); returned " + RcText(rc), LOG_SQLIF, operation);
    if (m_iConnectionKind == 0)
    {
        Log(" - Running SQL statement, please wait...", LOG_SQLER, operation);
        Log(" - SQLExecDirect " + executed.Left(250), LOG_SQLDG, operation);
    }
    const QByteArray bytes = executed.ToUtf8();
    rc = SQLExecDirect(m_stmtHandle, (SQLCHAR*)bytes.constData(), static_cast<SQLINTEGER>(bytes.size()));
    const unsigned long long took = GetTickCount64() - start;
    const CString timing = Timing(start);
    const bool ok = SQL_SUCCEEDED(rc);
    if (m_iConnectionKind == 0)
    {
        const CString line = (ok ? "SQLExecDirect took " + timing : CString("Error: SQLExecDirect failed ")) +
                             " rc = " + RcText(rc) + CString::Formatted(", thread = %d", m_iConnectionIndex);
        Log(" - " + line, m_bDebugLogSQL || !ok || took > 1000 ? LOG_SQLER : LOG_SQLDG, operation);
    }
    if (ok)
    {
        if (executed.Find("GENERATE_SQL") >= 0)
            m_bScrollable = FALSE;
        m_bExecuted = TRUE;
        AddToTrace("Success! SQLExecDirect " + timing);
        AddHistory(sql, CString(), CString(), "0");
    }
    if (m_bDebugLogSQL && m_bCanceled)
    {
        Log(" - Prepare [SQLExecDirect] CANCELED by user " + timing, LOG_SQLER, operation);
        return;
    }
    if (!ok)
    {
        if (m_bDebugLogSQL)
            Log(" - Prepare [SQLExecDirect] FAILED " + timing, LOG_SQLER, operation);
        ClearRecordCounts();
        SetInError(TRUE);
        const CString error = DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle,
                                              "Unable to execute SQL statement", CString());
        AddToTrace("Error: " + error);
        if (GetLastErrorText().Find("FKLCO1047") >= 0)
            m_bConnected = FALSE;
        AddHistory(sql.Left(3000), CString(), error, "1");
        if (!m_bConnected)
            ReconnectIfLost(FALSE);
        return;
    }
    SQLSMALLINT columns = 0;
    rc = SQLNumResultCols(m_stmtHandle, &columns);
    m_iColumnCount = columns;
    if (m_bODBCDebug)
        Log(CString::Formatted(" - SQLNumResultCols(m_stmtHandle, (short*)&m_iColumnCount); returned %d", columns),
            LOG_SQLIF, operation);
    if (!SQL_SUCCEEDED(rc) && upperStripped.Left(6) == "SELECT")
    {
        AddToTrace(DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle,
                                   "Unable to determine the number of columns in the current result set.", CString()));
        ReconnectIfLost(FALSE);
        SetInError(TRUE);
        ClearRecordCounts();
        return;
    }
    m_bNoResultSet = !IsInError() && columns == 0;
    if (columns == 0)
        return;
    if (!BuildColumnArray())
    {
        ClearRecordCounts();
        SetInError(TRUE);
    }
}

CString CODBCDataManager::GetSelectedRowsText(int mode, CWnd* window, CCopyOptions& format)
{
    auto* list = dynamic_cast<CVirtualListCtrl*>(window);
    if (!list)
        return CString();
    const CString separator = list->GetColumnSeparator();
    const CString lineEnd = list->GetLineEnd();
    if (mode == 1)
        list->SetQuotedForm(TRUE);
    CVantrelPreferences::GetOutputFormat(format, LoadInstallerString(IDS_INSTALL_FORMAT_HTML));
    CString text;
    if (list->GetSelectedCount() > 0)
    {
        const auto line = [&](const std::vector<CString>& cells, const CString& start, const CString& end)
        {
            CString written;
            for (size_t i = 0; i < cells.size(); ++i)
                written += (i ? separator : CString()) + start + list->CopyCell(cells[i]) + end;
            return written;
        };
        if (m_iHeadings == 1)
        {
            std::vector<CString> names;
            for (const ODBCColumnRecord& column : m_vecColumns)
                names.push_back(column.m_strName);
            text += line(names, format.m_strHeadingStart, format.m_strHeadingEnd) + lineEnd;
        }
        for (int row = list->GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list->GetNextItem(row, LVNI_SELECTED))
        {
            if (!IsCached(row))
                break;
            text += format.m_strRowStart + line(GetCachedRow(row), format.m_strCellStart, format.m_strCellEnd) +
                    format.m_strRowEnd + lineEnd;
        }
    }
    list->ResetCopyState();
    return text;
}

int CODBCDataManager::PrepareCache(int start, int end, BOOL backwards, BOOL keepCache)
{
    const char* const operation = "PrepareCache";
    const int first = std::max(start, 0);
    start = first;
    if (IsInError() || !m_bConnected || m_bCanceled || m_bClosing)
        return 0;
    if (!m_bRecordCountUnknown && m_lRecordCount > 0 && GetCachedRowCount() == m_lRecordCount && IsCached(0))
        return 0;
    if (m_bNoResultSet || m_bHandlesRenewed || m_bReconnecting || m_bFetching || m_bEndOfData || !m_bExecuted)
        return 0;
    // A limit of 0 would make every fetch a reconnect; it counts as no limit.
    if (m_iKeepAlive && m_iIdleLimit > 0 &&
        CVantrelDBConnectionMap::GetIdleMinutes(m_strSystemName, m_iConnectionIndex) >= m_iIdleLimit)
    {
        m_bConnected = FALSE;
        ReconnectIfLost(FALSE);
        if (m_bConnected)
        {
            CVantrelDBConnectionMap::TouchConnection(m_strSystemName, m_iConnectionIndex);
            // The statement is opened again on the new connection before its rows are read.
            const CString sql = m_strLastSQL;
            m_bHandlesRenewed = FALSE;
            OpenSingleStatement(sql);
            PrepareCache(first, end);
            CVantrelDBConnectionMap::TouchConnection(m_strSystemName, m_iConnectionIndex);
        }
        return 0;
    }
    if (end < first)
        return 0;
    if (!m_bRecordCountUnknown && m_lRecordCount > 0 && end > m_lRecordCount)
        end = static_cast<int>(m_lRecordCount);
    if (m_iConnectionKind == 5)
        m_iMaxRowsetSize = ToInt(m_strRowSetSizeAccess);
    else if (m_iExplicitRowsetSize > 0)
        m_iMaxRowsetSize = m_iExplicitRowsetSize;
    else if (m_iConnectionKind == 0)
        m_iMaxRowsetSize = ToInt(m_strRowSetSizeHost);
    else
        Log(" - ODBC PrepareCache m_iMaxRowsetSize not set!", LOG_SQLER, operation);
    m_iMaxRowsetSize = std::max(m_iMaxRowsetSize, 1);
    int fetchSize = std::max(ToInt(m_strFetchSize), 1);
    if (m_iConnectionKind != 5)
    {
        if (m_iMaxRowsetSize < fetchSize)
        {
            m_strFetchSize = CString::Formatted("%d", m_iMaxRowsetSize);
            fetchSize = m_iMaxRowsetSize;
        }
        m_iMaxRowsetSize = std::min(m_iMaxRowsetSize, fetchSize);
    }
    // Bound buffers hold one row set; a larger window goes block by block.
    for (const std::vector<SQLLEN>& indicators : m_vecIndicators)
        m_iMaxRowsetSize = std::min(m_iMaxRowsetSize, static_cast<int>(indicators.size()));

    if (end - first > m_iMaxRowsetSize && !m_bMultiFetch)
    {
        const unsigned long long begin = GetTickCount64();
        m_bMultiFetch = TRUE;
        for (int block = first; block < end; block += m_iMaxRowsetSize)
        {
            if (block > first)
            {
                if (m_iRowsFetched == 0 || static_cast<long>(m_iRowsFetched) < m_lBlockSize || IsInError() ||
                    m_bCanceled)
                {
                    m_lRecordCount = GetCachedRowCount();
                    break;
                }
            }
            PrepareCache(block, std::min(block + m_iMaxRowsetSize, end), FALSE, keepCache);
        }
        m_bMultiFetch = FALSE;
        m_bCanceled = FALSE;
        if (m_bDebugLogSQL)
            Log(CString::Formatted(" - MultiFetch completed(%llu ms) ", GetTickCount64() - begin), LOG_SQLIF,
                operation);
        return 0;
    }
    if (first == end && first <= 1 && IsCached(first))
        return 0;
    int row = start;
    while (row < end && IsCached(row))
        ++row;
    if (row >= end && !(first == end && !IsCached(first)))
        return 0;
    if (m_bCanceled || m_bClosing)
        return 0;
    if (m_lRecordCount > 0 && row == m_lRecordCount)
        return 0;
    int blockStart = row;
    if (end - start < fetchSize)
    {
        if (backwards)
            blockStart = std::max(end - fetchSize, 0);
        else
        {
            end = start + fetchSize;
            if (m_lRecordCount > 0)
                end = std::min<int>(end, static_cast<int>(m_lRecordCount));
        }
    }
    if (!m_bMultiFetch && !keepCache && GetCachedRowCount() > m_iMaxCacheSize)
        ClearCachedPages(blockStart, end - 1);
    m_lBlockSize = std::max(std::abs(end - blockStart), 1);
    const RunningMark running(m_bRunning);
    m_bFetching = TRUE;
    FetchBlock(blockStart, start, end);
    m_bFetching = FALSE;
    return 0;
}

void CODBCDataManager::ReportFetchFailure(const CString& orientation, int row, const CString& rest,
                                          const CString& timing)
{
    const char* const operation = "PrepareCache";
    DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle, "Failed to fetch data " + timing,
                    CString());
    SetInError(TRUE);
    if (m_bDebugLogSQL)
        Log(CString::Formatted(" - Fetch [SQLFetchScroll %s %d] FAILED ", orientation.GetString(), row) + rest,
            LOG_SQLER, operation);
    for (const Diagnostic& record : ReadDiagnostics(m_stmtHandle, m_bODBCDebug ? 10 : 2))
    {
        CString text = record.message;
        if (m_bDebugLogSQL)
            Log(" - " + text, LOG_SQLER, operation);
        text.Replace(kDriverPrefix, "");
        AddToTrace(text);
        AddHistory(m_strExecutedSQL, record.state, text, "1");
    }
    if (GetLastErrorText().Find("FKLCO1047") >= 0)
        m_bConnected = FALSE;
    m_iRowsFetched = 0;
}

BOOL CODBCDataManager::HasStatementHandle(const char* operation)
{
    if (m_stmtHandle != SQL_NULL_HSTMT)
        return TRUE;
    // The same text for the open and the fetch: both find the statement gone.
    Log(" - Stmt handle is NULL during OpenSingleStatement", LOG_SQLER, operation);
    ClearRecordCounts();
    SetInError(TRUE);
    ReconnectIfLost(FALSE);
    return FALSE;
}

void CODBCDataManager::FetchBlock(int blockStart, int start, int end)
{
    const char* const operation = "PrepareCache";
    if (!HasStatementHandle(operation))
        return;
    StatementLock lock(*this, operation);
    if (!lock)
        return;
    SQLRETURN rc = SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROW_ARRAY_SIZE,
                                  reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(m_lBlockSize)), SQL_IS_UINTEGER);
    if (m_bODBCDebug)
        Log(" - SQLSetStmtAttr(m_stmtHandle, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)m_lBlockSize, SQL_IS_UINTEGER); "
            "returned " +
                RcText(rc) + CString::Formatted(", m_lBlockSize = %ld", m_lBlockSize),
            LOG_SQLIF, operation);
    if (!SQL_SUCCEEDED(rc))
    {
        const CString text = CString::Formatted("SQLSetStmtAttr - SQL_ATTR_ROW_ARRAY_SIZE to %ld failed!", m_lBlockSize);
        DisplaySQLError(CString(), m_strSystemName, SQL_HANDLE_STMT, m_stmtHandle, text, CString());
        AddToTrace(text);
        ClearRecordCounts();
        SetInError(TRUE);
        ReconnectIfLost(FALSE);
        return;
    }
    if (m_bCanceled)
        return;
    const unsigned long long begin = GetTickCount64();
    if (blockStart > 0 && m_iCursorRow == 0)
    {
        if (m_iConnectionKind == 0)
            Log(CString::Formatted(" - SQLFetchScroll SQL_FETCH_FIRST, BlockSize=%ld", m_lBlockSize), LOG_SQLIF,
                operation);
        rc = SQLFetchScroll(m_stmtHandle, SQL_FETCH_FIRST, 0);
        if (m_bODBCDebug)
            Log(" - SQLFetchScroll SQL_FETCH_FIRST; returned " + RcText(rc) +
                    CString::Formatted(", Rows fetched = %lu", static_cast<unsigned long>(m_iRowsFetched)),
                LOG_SQLIF, operation);
        if (rc == SQL_NO_DATA)
        {
            ClearRecordCounts();
            return;
        }
        m_iCursorRow = 1;
    }
    const CString orientation = m_bScrollable ? "SQL_FETCH_ABSOLUTE" : "SQL_FETCH_NEXT";
    if (m_iConnectionKind == 0)
        Log(" - SQLFetchScroll - " + orientation + CString::Formatted(" %d", blockStart + 1), LOG_SQLDG, operation);
    rc = m_bScrollable ? SQLFetchScroll(m_stmtHandle, SQL_FETCH_ABSOLUTE, blockStart + 1)
                       : SQLFetchScroll(m_stmtHandle, SQL_FETCH_NEXT, 0);
    const long rows = static_cast<long>(m_iRowsFetched);
    if (m_iConnectionKind == 0)
        Log(" - SQLFetchScroll(m_stmtHandle, " + orientation +
                CString::Formatted(", %d); returned %d, Rows fetched = %ld", blockStart, static_cast<int>(rc), rows),
            LOG_SQLDG, operation);
    if (m_bCanceled || m_bClosing)
        return;
    const CString timing = Timing(begin);
    const CString rest =
        timing + CString::Formatted(", BlockSize = %ld, MaxRowsetSize = %d", m_lBlockSize, m_iMaxRowsetSize);
    if (rc == SQL_NO_DATA)
    {
        m_bEndOfData = TRUE;
        if (m_bDebugLogSQL)
            Log(CString::Formatted(" - Fetch [SQLFetchScroll %s %d] FAILED with no data returned ",
                                   orientation.GetString(), blockStart + 1) +
                    rest,
                LOG_SQLER, operation);
        m_iRowsFetched = 0;
        if (blockStart == 0)
            ClearRecordCounts();
        return;
    }
    if (!SQL_SUCCEEDED(rc))
    {
        ReportFetchFailure(orientation, blockStart + 1, CString::Formatted("with rc = %d ", static_cast<int>(rc)) + rest,
                           timing);
        return;
    }
    if (rc == SQL_SUCCESS_WITH_INFO)
    {
        if (m_bDebugLogSQL)
            Log(CString::Formatted(" - Fetch [SQLFetchScroll %s %d] of %ld rows successful (with info) ",
                                   orientation.GetString(), blockStart + 1, rows) +
                    rest,
                LOG_SQLIF, operation);
        for (const Diagnostic& record : ReadDiagnostics(m_stmtHandle, m_bODBCDebug ? 10 : 2))
        {
            const CString& code = record.state;
            const CString& text = record.message;
            if (code == "22018" && text.Find(": FKL0111") >= 0)
                break;
            if (m_bDebugLogSQL)
                Log(" - " + text, LOG_SQLIF, operation);
            if (code == "01S02" && record.native == 30005)
                SQLFetchScroll(m_stmtHandle, SQL_FETCH_ABSOLUTE, blockStart + 1);
        }
    }
    else
    {
        if (m_bDebugLogSQL)
            Log(CString::Formatted(" - Fetch [SQLFetchScroll %s %d] of %ld rows successful ", orientation.GetString(),
                                   blockStart + 1, rows) +
                    rest,
                LOG_SQLIF, operation);
        if (m_bRecordCountUnknown)
        {
            if (m_lRecordCount == 0 && rows > 0 && m_bIsCall)
                m_lRecordCount = rows < end ? rows : kUnknownCallCount;
        }
        else if (!m_bCounting && start == 0 && end > 0)
        {
            const long requested = m_lBlockSize;
            if ((rows <= requested && requested < 100) || (requested == 100 && rows < 100))
                m_lRecordCount = rows;
            else if (m_lRecordCount == 0)
                m_lRecordCount = kUnknownCallCount;
        }
    }
    m_iCursorRow = blockStart + 1;
    if (!m_bCanceled && !m_bClosing && rows > 0)
    {
        const unsigned long long fill = GetTickCount64();
        FillCache(blockStart);
        if (m_bDebugLogSQL)
            Log(CString::Formatted(" - FillCache took %llu ms", GetTickCount64() - fill), LOG_SQLIF, operation);
    }
}

CString CODBCDataManager::ColumnText(size_t column, size_t row) const
{
    const ODBCColumnRecord& record = m_vecColumns[column];
    const SQLLEN indicator = m_vecIndicators[column][row];
    const size_t width = static_cast<size_t>(record.m_iBufferLength);
    const char* value = m_vecColumnData[column].data() + row * width;
    size_t length = width;
    if (indicator >= 0)
        length = std::min(width, static_cast<size_t>(indicator));
    else if (indicator != SQL_NTS && indicator >= -6)
        return CString();
    auto read = [value](auto sample) {
        decltype(sample) number;
        std::memcpy(&number, value, sizeof number);
        return number;
    };
    switch (record.m_iCType)
    {
    case SQL_C_CHAR:
        return CString(value, static_cast<int>(strnlen(value, std::min(length, width - 1))));
    case SQL_C_BIT:
    case SQL_C_UTINYINT:
        return QString::number(static_cast<unsigned>(read(static_cast<unsigned char>(0))));
    case SQL_C_STINYINT:
        return QString::number(static_cast<int>(read(static_cast<signed char>(0))));
    case SQL_C_USHORT:
        return QString::number(static_cast<unsigned>(read(static_cast<SQLUSMALLINT>(0))));
    case SQL_C_SSHORT:
        return QString::number(static_cast<int>(read(static_cast<SQLSMALLINT>(0))));
    case SQL_C_ULONG:
        return QString::number(static_cast<unsigned>(read(static_cast<SQLUINTEGER>(0))));
    case SQL_C_SLONG:
        return QString::number(static_cast<int>(read(static_cast<SQLINTEGER>(0))));
    case SQL_C_UBIGINT:
        return QString::number(static_cast<qulonglong>(read(static_cast<SQLUBIGINT>(0))));
    case SQL_C_SBIGINT:
        return QString::number(static_cast<qlonglong>(read(static_cast<SQLBIGINT>(0))));
    case SQL_C_FLOAT:
        return QString::number(static_cast<double>(read(0.0F)), 'f', 4);
    case SQL_C_DOUBLE:
        return QString::number(read(0.0), 'f', 4);
    case SQL_C_TYPE_DATE:
    {
        const auto date = read(SQL_DATE_STRUCT{});
        return CString::Formatted("%04d-%02d-%02d", date.year, date.month, date.day);
    }
    case SQL_C_TYPE_TIME:
    {
        const auto time = read(SQL_TIME_STRUCT{});
        return CString::Formatted("%02d.%02d.%02d", time.hour, time.minute, time.second);
    }
    case SQL_C_TIMESTAMP:
    {
        const auto stamp = read(SQL_TIMESTAMP_STRUCT{});
        return CString::Formatted("%04d-%02d-%02d-%02d.%02d.%02d.%06u", stamp.year, stamp.month, stamp.day, stamp.hour,
                                  stamp.minute, stamp.second, static_cast<unsigned>(stamp.fraction / 1000));
    }
    case SQL_C_BINARY:
    {
        static const char digits[] = "0123456789ABCDEF";
        CString text;
        for (size_t i = 0; i < length; ++i)
        {
            const auto byte = static_cast<unsigned char>(value[i]);
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
        return text;
    }
    default:
        return CString();
    }
}

void CODBCDataManager::FillCache(int firstRow)
{
    if (m_vecColumns.empty() || m_bCanceled || m_bClosing)
        return;
    if (m_pOwner && !::IsWindow(m_hOwner))
        return;
    size_t rows = static_cast<size_t>(m_iRowsFetched);
    for (const std::vector<SQLLEN>& indicators : m_vecIndicators)
        rows = std::min(rows, indicators.size());
    std::vector<std::vector<CString>> block(rows);
    for (size_t row = 0; row < rows; ++row)
    {
        block[row].reserve(m_vecColumns.size());
        for (size_t column = 0; column < m_vecColumns.size(); ++column)
            block[row].push_back(ColumnText(column, row));
    }
    PutCachedRows(firstRow, block);
}
