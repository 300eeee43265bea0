// The data manager's cache fill: the last row set in the bound column buffers turned into
// the row cache's display texts, or into export lines.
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
#include "OptionalLock.h"
#include "ProgressLink.h"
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

namespace
{
constexpr int kExportPiece = 30000;

template <typename T> T Read(const BYTE* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// n bytes with each NUL as a blank and the trailing blanks dropped.
int CleanTextBytes(BYTE* bytes, int n)
{
    for (int i = 0; i < n; ++i)
    {
        if (bytes[i] == 0)
            bytes[i] = ' ';
    }
    while (n > 0 && bytes[n - 1] == ' ')
        --n;
    return n;
}

// The UTF-8 text of n bytes with each NUL as a blank and the trailing blanks dropped. The
// fetched bytes stay as they came; plain ASCII, the usual case, is widened as it is.
QString CleanUtf8Text(const BYTE* bytes, int n)
{
    BYTE high = 0;
    for (int i = 0; i < n; ++i)
        high |= bytes[i];
    while (n > 0 && (bytes[n - 1] == ' ' || bytes[n - 1] == 0))
        --n;
    if (high < 0x80)
    {
        QString text(n, Qt::Uninitialized);
        QChar* out = text.data();
        for (int i = 0; i < n; ++i)
            out[i] = QLatin1Char(bytes[i] ? static_cast<char>(bytes[i]) : ' ');
        return text;
    }
    QByteArray copy(reinterpret_cast<const char*>(bytes), n);
    copy.replace('\0', ' ');
    return QString::fromUtf8(copy);
}

// The bytes a value's text follows from: the fixed size of its C type, 0 for its length,
// -1 for columns whose texts are not shared.
constexpr int kTimestampKey = static_cast<int>(sizeof(SQL_TIMESTAMP_STRUCT));
int SharedKeyBytes(SQLSMALLINT cType)
{
    switch (cType)
    {
    case SQL_C_CHAR:
        return 0;
    case SQL_C_SLONG:
    case SQL_C_LONG:
    case SQL_C_ULONG:
    case SQL_C_FLOAT:
        return 4;
    case SQL_C_SSHORT:
    case SQL_C_SHORT:
    case SQL_C_USHORT:
        return 2;
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT:
    case SQL_C_DOUBLE:
        return 8;
    case SQL_C_STINYINT:
    case SQL_C_UTINYINT:
    case SQL_C_BIT:
        return 1;
    case SQL_C_TIMESTAMP:
    case SQL_C_TYPE_TIMESTAMP:
        return kTimestampKey;
    case SQL_C_TYPE_DATE:
        return static_cast<int>(sizeof(SQL_DATE_STRUCT));
    case SQL_C_TYPE_TIME:
        return static_cast<int>(sizeof(SQL_TIME_STRUCT));
    default:
        return -1;
    }
}
} // namespace

inline BYTE* CODBCDataManager::CellValue(size_t column, long i, long maxFieldBytes, long& n) const
{
    const ColumnInfo& info = m_vecColumns[column];
    const SQLLEN indicator = m_vecIndicators[column][i];
    if (indicator < 0)
        return nullptr;
    const int stride = info.m_iLength;
    long limit = stride;
    n = static_cast<long>(indicator);
    const bool variable = info.m_nCType == SQL_C_CHAR || info.m_nCType == SQL_C_BINARY;
    if (variable && IsHost())
    {
        // A value longer than the cap shows its first bytes.
        if (maxFieldBytes > 0 && (maxFieldBytes < limit || maxFieldBytes < n))
            limit = n = std::min<long>(maxFieldBytes, stride);
    }
    else if (info.m_nCType == SQL_C_BINARY && maxFieldBytes > 0 && maxFieldBytes < limit)
        limit = n = maxFieldBytes;
    if (n < 1 || n > limit)
        return nullptr;
    return m_vecColumnData[column] + static_cast<size_t>(stride) * static_cast<size_t>(i);
}

CString CODBCDataManager::ValueText(size_t column, long i, BYTE* value, long n, const FillColumn& fill)
{
    const ColumnInfo& info = m_vecColumns[column];
    const int stride = info.m_iLength;
    switch (info.m_nCType)
    {
    case SQL_C_CHAR:
    {
        // The driver terminates the text inside the slot.
        return CString(CleanUtf8Text(value, static_cast<int>(std::min<long>(n, stride))));
    }
    case SQL_C_BINARY:
    {
        if (fill.hex)
        {
            char text[2 * 8 + 1] = {};
            fklDT_HexToASCII(value, static_cast<ULONG>(std::min<long>(n, 8)), text, sizeof text);
            return CString(text);
        }
        BYTE* bytes = value;
        // The text is cleaned in the second buffer, so that the fetched bytes stay as they came.
        if (BYTE* converted = m_vecConvertedText[column])
        {
            bytes = converted + static_cast<size_t>(stride) * static_cast<size_t>(i);
            if (fill.convert)
                ConvertHostCharData(value, static_cast<int>(n), bytes, m_pConnection->m_iCCSID, 2);
            else
                std::memcpy(bytes, value, static_cast<size_t>(n));
        }
        const int length = CleanTextBytes(bytes, static_cast<int>(n));
        return CString(QString::fromLatin1(reinterpret_cast<const char*>(bytes), length));
    }
    case SQL_C_SLONG:
    case SQL_C_LONG:
        return IntToString(Read<SQLINTEGER>(value));
    case SQL_C_ULONG:
        return Int64ToString(Read<SQLUINTEGER>(value));
    case SQL_C_SSHORT:
    case SQL_C_SHORT:
        return IntToString(Read<SQLSMALLINT>(value));
    case SQL_C_USHORT:
        return IntToString(Read<SQLUSMALLINT>(value));
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT:
        return Int64ToString(Read<SQLBIGINT>(value));
    case SQL_C_STINYINT:
        return IntToString(Read<signed char>(value));
    case SQL_C_UTINYINT:
    case SQL_C_BIT:
        return IntToString(Read<unsigned char>(value));
    case SQL_C_FLOAT:
        return FormatDouble(Read<float>(value), 4);
    case SQL_C_DOUBLE:
        return FormatDouble(Read<double>(value), 4);
    case SQL_C_TIMESTAMP:
    case SQL_C_TYPE_TIMESTAMP:
        if (n != static_cast<long>(sizeof(SQL_TIMESTAMP_STRUCT)))
        {
            if (i == 0)
                VANTREL_LOG(CString::Formatted("Timestamp column %s has wrong length %lu\n", info.m_strName,
                                               static_cast<unsigned long>(n)),
                            LOG_ERROR, "CODBCDataManager::FillCache");
            return CString();
        }
        return FormatODBCTimestamp(Read<SQL_TIMESTAMP_STRUCT>(value));
    case SQL_C_TYPE_DATE:
        return FormatODBCDate(Read<SQL_DATE_STRUCT>(value));
    case SQL_C_TYPE_TIME:
        return FormatODBCTime(Read<SQL_TIME_STRUCT>(value));
    default:
        return CString();
    }
}

void CODBCDataManager::WritePendingExport(bool all)
{
    if (!m_pExportFile)
    {
        m_strPendingExport.Empty();
        return;
    }
    // Pieces of at most 30,000 characters; a longer piece only for one longer line.
    while (m_strPendingExport.GetLength() > kExportPiece || (all && !m_strPendingExport.IsEmpty()))
    {
        const int length = std::min(m_strPendingExport.GetLength(), kExportPiece);
        WriteAnsiText(*m_pExportFile, m_strPendingExport.Left(length));
        m_strPendingExport = m_strPendingExport.Mid(length);
    }
}

CODBCDataManager::RowSetFill CODBCDataManager::MakeRowSetFill()
{
    RowSetFill plan;
    const size_t columns = std::min(m_vecColumns.size(), m_vecColumnData.size());
    const CVantrelQueryDefinition* definition = m_pQueryDefinition;
    plan.fills.resize(columns);
    if (m_vecRecentTexts.size() != columns)
        m_vecRecentTexts.assign(columns, RecentCellTexts());
    for (size_t j = 0; j < columns; ++j)
    {
        const ColumnInfo& info = m_vecColumns[j];
        const CFieldDefCriteria* field = definition ? definition->FieldDefAt(static_cast<int>(j)) : nullptr;
        const CString name = field ? field->m_strFieldName : info.m_strName;
        FillColumn& fill = plan.fills[j];
        fill.nameRule =
            m_bCounting ? static_cast<int>(ColumnNameRule::None) : static_cast<int>(FindColumnNameRule(name));
        fill.withCount = !m_bCounting && name == "WITH_COUNT";
        plan.withCount = plan.withCount || fill.withCount;
        fill.hex =
            info.m_nCType == SQL_C_BINARY && IsHexDisplayColumn(info.m_strName, info.m_iLength, info.m_nDisplaySize);
        fill.convert = info.m_nCType == SQL_C_BINARY && info.m_strName != "LINE" && !fill.hex &&
                       m_vecConvertedText[j] && m_pConnection;
        // A value's text follows from its bytes alone, but for host text in binary columns.
        fill.keyBytes = SharedKeyBytes(info.m_nCType);
        m_vecRecentTexts[j].Use(info.m_nCType * 16 + fill.nameRule);
    }
    plan.maxFieldBytes = TextToInt(m_strMaxFieldBytes);
    plan.cellCount = static_cast<size_t>(std::max(m_iColumnCount, static_cast<int>(columns)));
    // Row by row into the row set's one block, each row's texts written straight into it;
    // numbers and ASCII texts of columns without a rule skip the string and the shared texts.
    plan.direct.resize(columns);
    for (size_t j = 0; j < columns; ++j)
    {
        const ColumnInfo& info = m_vecColumns[j];
        DirectColumn& column = plan.direct[j];
        if (plan.fills[j].nameRule != static_cast<int>(ColumnNameRule::None) || plan.fills[j].withCount)
            continue;
        column.kind = DirectKindOf(info.m_nCType);
        column.data = m_vecColumnData[j];
        column.indicators = m_vecIndicators[j];
        column.stride = info.m_iLength;
        column.capped = info.m_nCType == SQL_C_CHAR && IsHost() && plan.maxFieldBytes > 0;
    }
    return plan;
}

const CString* CODBCDataManager::CellText(const RowSetFill& plan, size_t j, long i, CString& scratch)
{
    const FillColumn& fill = plan.fills[j];
    const CString* text = nullptr;
    long n = 0;
    if (BYTE* value = CellValue(j, i, plan.maxFieldBytes, n))
    {
        RecentCellTexts* recent = fill.keyBytes >= 0 && !m_vecRecentTexts[j].IsOff() ? &m_vecRecentTexts[j] : nullptr;
        bool found = false;
        CString* shared = !recent || (fill.keyBytes == kTimestampKey && n != kTimestampKey)
                              ? nullptr
                              : recent->Find(value, fill.keyBytes > 0 ? fill.keyBytes : static_cast<int>(n), found);
        if (found)
            text = shared;
        else
        {
            scratch = ValueText(j, i, value, n, fill);
            if (fill.nameRule != static_cast<int>(ColumnNameRule::None))
                scratch = ApplyColumnNameRule(static_cast<ColumnNameRule>(fill.nameRule), scratch);
            if (shared)
                *shared = scratch;
            text = &scratch;
        }
    }
    if (fill.withCount && m_bWithCount && IsPlaceholderCount())
        SetKnownRecordCount(TextToLong(text ? *text : CString()));
    return text;
}

std::vector<CCachedRow> CODBCDataManager::BuildRows(const RowSetFill& plan, const std::vector<long>& offsets)
{
    CCachedRowBuilder& builder = m_rowBuilder;
    CString scratch;
    const size_t columns = plan.fills.size();
    for (const long i : offsets)
    {
        for (size_t j = 0; j < columns; ++j)
        {
            if (plan.direct[j].kind != DirectKind::None && AppendDirect(builder, plan.direct[j], i, plan.maxFieldBytes))
                continue;
            if (const CString* text = CellText(plan, j, i, scratch))
                builder.Append(*text);
            else
                builder.AppendEmpty();
        }
        builder.EndRow(plan.cellCount);
    }
    return builder.TakeRows();
}

void CODBCDataManager::FillCache(long r0)
{
    if (m_vecColumns.empty() || m_bStop || m_bCancelRequested)
        return;
    struct FillingGuard
    {
        std::atomic<bool>& flag;
        explicit FillingGuard(std::atomic<bool>& f) : flag(f) { flag = true; }
        ~FillingGuard() { flag = false; }
    } filling(m_bFilling);
    const CWaitCursorOnUIThread cursor(GetOwnerWindow());

    const long rows = static_cast<long>(m_iRowsFetched);
    // A short row set into an empty cache: the end of the data is known. Rows the
    // fill writes to an export file are never cached, so count from the row set's start.
    if (rows < m_lBlockSize && m_lBlockSize <= 200 && m_mapRowCache.empty())
        SetKnownRecordCount(r0 + rows);
    std::vector<CCachedRow> builtAhead = std::move(m_readAheadRows);
    m_readAheadRows.clear();
    if (!IsOwnerWindow())
        return;
    const bool exporting = m_bExporting && m_pExportFile;
    // The rows the read-ahead built with its row set: every row of it, cached ones anew.
    if (!exporting && !builtAhead.empty() && static_cast<long>(builtAhead.size()) == rows && m_lReadAheadStart == r0)
    {
        std::vector<CRowCachePlace> places;
        FindRowsToFill(r0, r0 + rows, true, places);
        StoreFilledRows(places, builtAhead);
        return;
    }
    m_pLastFill = std::make_shared<const RowSetFill>(MakeRowSetFill());
    const RowSetFill& plan = *m_pLastFill;
    CRowCopyFormat exportFormat = m_copyFormat;
    if (exporting)
    {
        auto* file = dynamic_cast<QFileDevice*>(m_pExportFile);
        if (file && file->fileName().contains(QStringLiteral("csv"), Qt::CaseInsensitive))
            exportFormat.m_bCommasToBlanks = TRUE;
    }
    // The rows come in order: one walk along the cache finds the cached ones and where
    // the new ones go.
    std::vector<CRowCachePlace> newRows;
    FindRowsToFill(r0, r0 + std::max(rows, 0L), exporting, newRows);
    CString scratch;
    if (exporting)
    {
        // Column by column: each column's conversion is decided once and its values lie together.
        std::vector<std::vector<CString>> texts(newRows.size());
        for (std::vector<CString>& cells : texts)
            cells.reserve(plan.cellCount);
        for (size_t j = 0; j < plan.fills.size(); ++j)
        {
            for (size_t k = 0; k < newRows.size(); ++k)
            {
                const CString* text = CellText(plan, j, newRows[k].row - r0, scratch);
                texts[k].push_back(text ? *text : CString());
            }
        }
        for (std::vector<CString>& cells : texts)
        {
            m_strPendingExport += exportFormat.FormatRow(cells);
            if (m_pProgress)
            {
                if (m_pProgress->IsCancelled())
                {
                    m_bExporting = false;
                    break;
                }
                m_pProgress->StepIt();
            }
            WritePendingExport(false);
        }
        WritePendingExport(true);
        return;
    }
    std::vector<long> offsets;
    offsets.reserve(newRows.size());
    for (const CRowCachePlace& newRow : newRows)
        offsets.push_back(newRow.row - r0);
    std::vector<CCachedRow> built = BuildRows(plan, offsets);
    StoreFilledRows(newRows, built);
}

CODBCDataManager::DirectKind CODBCDataManager::DirectKindOf(SQLSMALLINT cType)
{
    switch (cType)
    {
    case SQL_C_CHAR:
        return DirectKind::Text;
    case SQL_C_SLONG:
    case SQL_C_LONG:
        return DirectKind::Int32;
    case SQL_C_ULONG:
        return DirectKind::UInt32;
    case SQL_C_SSHORT:
    case SQL_C_SHORT:
        return DirectKind::Int16;
    case SQL_C_USHORT:
        return DirectKind::UInt16;
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT:
        return DirectKind::Int64;
    case SQL_C_STINYINT:
        return DirectKind::Int8;
    case SQL_C_UTINYINT:
    case SQL_C_BIT:
        return DirectKind::UInt8;
    case SQL_C_FLOAT:
        return DirectKind::Float;
    case SQL_C_DOUBLE:
        return DirectKind::Double;
    default:
        return DirectKind::None;
    }
}

// The cell's text written into the row as ValueText makes it, for the types whose text
// needs no string of its own; false leaves the cell to the general path.
inline bool CODBCDataManager::AppendDirect(CCachedRowBuilder& builder, const DirectColumn& column, long i,
                                           long maxFieldBytes)
{
    // As CellValue finds the value, from what the column's plan holds.
    const SQLLEN indicator = column.indicators[i];
    long n = static_cast<long>(indicator);
    long limit = column.stride;
    if (column.capped && (maxFieldBytes < limit || maxFieldBytes < n))
        limit = n = std::min(maxFieldBytes, column.stride);
    if (indicator < 0 || n < 1 || n > limit)
    {
        builder.AppendEmpty();
        return true;
    }
    const BYTE* value = column.data + static_cast<size_t>(column.stride) * static_cast<size_t>(i);
    long long number = 0;
    switch (column.kind)
    {
    case DirectKind::Text:
    {
        // Only blanks and NULs are cut, so the kept bytes tell whether the text is ASCII.
        int length = static_cast<int>(std::min(n, column.stride));
        while (length > 0 && (value[length - 1] == ' ' || value[length - 1] == 0))
            --length;
        return builder.AppendAscii(reinterpret_cast<const char*>(value), static_cast<size_t>(length));
    }
    case DirectKind::Float:
    case DirectKind::Double:
    {
        const double real = column.kind == DirectKind::Float ? Read<float>(value) : Read<double>(value);
        builder.Reserve(kFormatDoubleChars);
        // The exact short path for four decimals, with its constants.
        size_t length = FixedDecimalsText<4>(real, builder.Cursor());
        if (!length)
            length = FormatDoubleUtf16(real, 4, builder.Cursor());
        builder.EndCell(length);
        return true;
    }
    case DirectKind::Int32:
        number = Read<SQLINTEGER>(value);
        break;
    case DirectKind::UInt32:
        number = Read<SQLUINTEGER>(value);
        break;
    case DirectKind::Int16:
        number = Read<SQLSMALLINT>(value);
        break;
    case DirectKind::UInt16:
        number = Read<SQLUSMALLINT>(value);
        break;
    case DirectKind::Int64:
        number = Read<SQLBIGINT>(value);
        break;
    case DirectKind::Int8:
        number = Read<signed char>(value);
        break;
    case DirectKind::UInt8:
        number = Read<unsigned char>(value);
        break;
    default:
        return false;
    }
    builder.Reserve(kDecimalChars);
    builder.EndCell(PutDecimal(number, builder.Cursor()));
    return true;
}
