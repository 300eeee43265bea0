#include "DriverStatement.h"

#include "CellConversion.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
// A fetch asks for every row left; the server job's block size cuts the answer.
constexpr int64_t kMostRowsAsked = 1 << 30;

bool KnownCType(SQLSMALLINT cType)
{
    return cType == SQL_C_CHAR || cType == SQL_C_WCHAR || cType == SQL_C_BINARY || cType == SQL_C_DEFAULT ||
           FixedCTypeSize(cType) > 0;
}
} // namespace

DriverStatement::DriverStatement(DriverConnection& connection)
    : m_connection(connection), m_id(connection.NextStatementId())
{
    m_connection.AddStatement(this);
}

DriverStatement::~DriverStatement()
{
    m_connection.RemoveStatement(this);
}

const wire::Column* DriverStatement::ColumnAt(SQLUSMALLINT column)
{
    if (column < 1 || column > m_columns.size())
    {
        diagnostics.AddDriver("07009", 0, "Invalid descriptor index.");
        return nullptr;
    }
    return &m_columns[column - 1u];
}

void DriverStatement::ResetCursor()
{
    m_cursorOpen = false;
    m_cache.clear();
    m_cacheFirst = 0;
    m_cacheRows = 0;
    m_firstFetchDone = false;
    m_rowsetStart = -1;
    m_rowsetSize = 0;
    m_totalRows = 0;
    m_totalKnown = false;
    m_getDataColumn = 0;
    m_getDataOffset = 0;
    m_getDataDone = false;
}

SQLRETURN DriverStatement::ServerError(WireReader& reader)
{
    const wire::ErrorReply error = wire::GetError(reader);
    if (error.sqlState == "HY008")
        diagnostics.AddDriver("HY008", 0, "Operation canceled.");
    else
        diagnostics.AddHost(error.sqlState, error.native, error.text);
    if (error.syntaxOffset > 0)
        m_syntaxOffset = error.syntaxOffset;
    return SQL_ERROR;
}

SQLRETURN DriverStatement::RunRequest(const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> reply;
    m_cancelRequested = false;
    if (!m_connection.Request(payload, reply, diagnostics, &m_runningSequence, &m_cancelRequested))
        return SQL_ERROR;
    return TakeResult(reply);
}

SQLRETURN DriverStatement::TakeResult(const std::vector<uint8_t>& reply)
{
    WireReader reader(reply);
    const uint8_t type = reader.GetU8();
    if (type == wire::kError)
        return ServerError(reader);
    if (type != wire::kResult)
    {
        diagnostics.AddDriver("08S01", kNativeLinkLost, "FKLCO1047 - Communication error: unexpected answer.");
        return SQL_ERROR;
    }
    wire::ResultReply result = wire::GetResult(reader);
    if (reader.Failed())
    {
        diagnostics.AddDriver("08S01", kNativeLinkLost, "FKLCO1047 - Communication error: malformed answer.");
        return SQL_ERROR;
    }
    for (const wire::ErrorReply& warning : result.warnings)
        diagnostics.AddHost(warning.sqlState, warning.native, warning.text);
    m_affectedRows = result.affectedRows;
    if (result.hasResultSet)
    {
        m_columns = std::move(result.columns);
        m_totalKnown = false;
        m_totalRows = m_maxRows > 0 ? static_cast<int64_t>(m_maxRows) : std::numeric_limits<int64_t>::max();
        NoteTotal(result.totalRows);
        m_cursorOpen = true;
    }
    else if (!m_prepared)
        m_columns.clear();
    if (m_ipd.rowsProcessed)
        *m_ipd.rowsProcessed = m_appParam->arraySize;
    if (m_ipd.arrayStatus)
        for (SQLULEN i = 0; i < m_appParam->arraySize; ++i)
            m_ipd.arrayStatus[i] = SQL_PARAM_SUCCESS;
    WriteOutputParameters(result.outValues);
    return SQL_SUCCESS;
}

bool DriverStatement::BuildParameters(wire::ParameterSet& parameters)
{
    uint32_t count = m_parameterCount;
    if (!m_prepared)
        count = BoundParameters();
    const SQLULEN rows = count == 0 ? 0 : std::max<SQLULEN>(m_appParam->arraySize, 1);
    parameters.rows = static_cast<uint32_t>(rows);
    parameters.directions.resize(count);
    parameters.values.reserve(rows * count);
    for (uint32_t i = 0; i < count; ++i)
    {
        const auto number = static_cast<SQLUSMALLINT>(i + 1);
        if (!m_appParam->records.count(number) || !m_appParam->records[number].Bound())
        {
            diagnostics.AddDriver("07002", 0,
                                  "COUNT field incorrect: parameter " + std::to_string(i + 1) + " is not bound.");
            return false;
        }
        const SQLSMALLINT io = ParameterAt(number).ioType;
        parameters.directions[i] = io == SQL_PARAM_OUTPUT         ? wire::kOutput
                                   : io == SQL_PARAM_INPUT_OUTPUT ? wire::kInputOutput
                                                                  : wire::kInput;
    }
    const SQLLEN offset = m_appParam->bindOffset ? *m_appParam->bindOffset : 0;
    for (SQLULEN row = 0; row < rows; ++row)
        for (uint32_t i = 0; i < count; ++i)
        {
            const Parameter parameter = ParameterAt(static_cast<SQLUSMALLINT>(i + 1));
            wire::Value value;
            if (parameter.ioType != SQL_PARAM_OUTPUT)
            {
                const SQLLEN element =
                    FixedCTypeSize(parameter.cType) ? FixedCTypeSize(parameter.cType) : parameter.bufferLength;
                const SQLLEN stride =
                    m_appParam->bindType == SQL_PARAM_BIND_BY_COLUMN ? element : static_cast<SQLLEN>(m_appParam->bindType);
                const SQLLEN indicatorStride = m_appParam->bindType == SQL_PARAM_BIND_BY_COLUMN
                                                   ? static_cast<SQLLEN>(sizeof(SQLLEN))
                                                   : static_cast<SQLLEN>(m_appParam->bindType);
                const char* data =
                    parameter.data ? static_cast<const char*>(parameter.data) + offset + row * stride : nullptr;
                SQLLEN indicator =
                    parameter.cType == SQL_C_CHAR || parameter.cType == SQL_C_WCHAR ? SQL_NTS : parameter.bufferLength;
                if (parameter.indicator)
                    indicator = *reinterpret_cast<const SQLLEN*>(reinterpret_cast<const char*>(parameter.indicator) +
                                                                 offset + row * indicatorStride);
                // A value given at execution is the parts SQLPutData gave.
                SQLLEN bufferLength = parameter.bufferLength;
                if (m_putReady && m_putValues.count(static_cast<SQLUSMALLINT>(i + 1)))
                {
                    const PutValue& put = m_putValues[static_cast<SQLUSMALLINT>(i + 1)];
                    data = put.bytes.data();
                    indicator = put.null ? SQL_NULL_DATA : static_cast<SQLLEN>(put.bytes.size());
                    bufferLength = static_cast<SQLLEN>(put.bytes.size());
                    if (!put.null && FixedCTypeSize(parameter.cType) > bufferLength)
                    {
                        diagnostics.AddDriver("07S01", 0, "Invalid use of default parameter: parameter " +
                                                             std::to_string(i + 1) + " was given no data.");
                        return false;
                    }
                }
                // A length of UTF-16 text is a whole number of 2-byte units.
                if (parameter.cType == SQL_C_WCHAR && indicator >= 0 && indicator % 2 != 0)
                {
                    diagnostics.AddDriver("HY090", 0, "Invalid string or buffer length.");
                    return false;
                }
                if (!ReadParameter(parameter.cType, data, bufferLength, indicator, value))
                {
                    diagnostics.AddDriver("22018", 111,
                                          "FKL0111 - Error in assignment: parameter " + std::to_string(i + 1) +
                                              " cannot be converted.");
                    return false;
                }
            }
            parameters.values.push_back(std::move(value));
        }
    return true;
}

void DriverStatement::WriteOutputParameters(const std::vector<wire::Value>& values)
{
    for (SQLUSMALLINT number = 1; number <= BoundParameters(); ++number)
    {
        const Parameter parameter = ParameterAt(number);
        if (parameter.ioType == SQL_PARAM_INPUT || number > values.size())
            continue;
        wire::Column column;
        column.sqlType = parameter.sqlType;
        const CellResult result = WriteCell(values[number - 1u], column, parameter.cType, parameter.data,
                                            parameter.bufferLength, parameter.indicator);
        if (result == CellResult::Truncated)
            diagnostics.AddDriver("01004", 0, "String data, right truncated.");
        else if (result != CellResult::Ok)
            diagnostics.AddDriver("22018", 111,
                                  "FKL0111 - Error in assignment: output parameter " + std::to_string(number) +
                                      " cannot be converted.");
    }
}

bool DriverStatement::StatementFits(const std::string& sql)
{
    if (sql.size() <= wire::kMaxStatementBytes)
        return true;
    // The host's own answer, given here: such a request would not fit a frame.
    diagnostics.AddHost("54001", -101, "SQL0101 - SQL statement too long or complex.");
    return false;
}

SQLRETURN DriverStatement::SendRows(uint8_t type, const std::string* sql, const wire::ParameterSet& parameters)
{
    auto encode = [&](const wire::ParameterSet& part)
    {
        WireWriter writer;
        writer.PutU8(type);
        writer.PutU32(m_id);
        if (sql)
            writer.PutText(*sql);
        wire::PutParameters(writer, part);
        return writer.Take();
    };
    std::vector<uint8_t> whole = encode(parameters);
    const size_t count = parameters.directions.size();
    if (whole.size() <= wire::kMaxRequestBytes || parameters.rows < 2 || count == 0)
        return RunRequest(whole);
    // A parameter array over the request cap goes in parts of whole rows.
    const size_t perRow = whole.size() / parameters.rows + 1;
    const uint32_t rowsPerPart = static_cast<uint32_t>(std::max<size_t>(1, wire::kMaxRequestBytes / 2 / perRow));
    whole.clear();
    int64_t affected = 0;
    for (uint32_t first = 0; first < parameters.rows; first += rowsPerPart)
    {
        wire::ParameterSet part;
        part.directions = parameters.directions;
        part.rows = std::min(rowsPerPart, parameters.rows - first);
        part.values.assign(parameters.values.begin() + static_cast<std::ptrdiff_t>(first * count),
                           parameters.values.begin() + static_cast<std::ptrdiff_t>((first + part.rows) * count));
        const SQLRETURN rc = RunRequest(encode(part));
        if (!SQL_SUCCEEDED(rc))
            return rc;
        affected += std::max<int64_t>(m_affectedRows, 0);
    }
    m_affectedRows = affected;
    return SQL_SUCCESS;
}

SQLRETURN DriverStatement::ExecDirect(const std::string& sql)
{
    ResetCursor();
    m_prepared = false;
    m_parameterCount = 0;
    m_parameterTypes.clear();
    m_syntaxOffset = 0;
    m_affectedRows = -1;
    if (!StatementFits(sql))
        return SQL_ERROR;
    if (const SQLRETURN waiting = BeginPutData(&sql); waiting != SQL_SUCCESS)
        return waiting;
    wire::ParameterSet parameters;
    if (!BuildParameters(parameters))
        return SQL_ERROR;
    return SendRows(wire::kExecDirect, &sql, parameters);
}

SQLRETURN DriverStatement::Prepare(const std::string& sql)
{
    ResetCursor();
    m_prepared = false;
    m_columns.clear();
    m_parameterTypes.clear();
    m_syntaxOffset = 0;
    if (!StatementFits(sql))
        return SQL_ERROR;
    WireWriter writer;
    writer.PutU8(wire::kPrepare);
    writer.PutU32(m_id);
    writer.PutText(sql);
    std::vector<uint8_t> reply;
    if (!m_connection.Request(writer.Take(), reply, diagnostics))
        return SQL_ERROR;
    WireReader reader(reply);
    const uint8_t type = reader.GetU8();
    if (type == wire::kError)
        return ServerError(reader);
    m_columns = wire::GetColumns(reader);
    m_parameterCount = reader.GetU32();
    m_parameterTypes = reader.AtEnd() ? std::vector<wire::Column>() : wire::GetColumns(reader);
    if (type != wire::kDescribed || reader.Failed())
    {
        m_columns.clear();
        m_parameterTypes.clear();
        diagnostics.AddDriver("08S01", kNativeLinkLost, "FKLCO1047 - Communication error: malformed answer.");
        return SQL_ERROR;
    }
    m_prepared = true;
    return SQL_SUCCESS;
}

SQLRETURN DriverStatement::Execute()
{
    if (!m_prepared)
    {
        diagnostics.AddDriver("HY010", 0, "Function sequence error.");
        return SQL_ERROR;
    }
    if (m_cursorOpen)
    {
        diagnostics.AddDriver("24000", 0, "Invalid cursor state.");
        return SQL_ERROR;
    }
    ResetCursor();
    m_syntaxOffset = 0;
    m_affectedRows = -1;
    if (const SQLRETURN waiting = BeginPutData(nullptr); waiting != SQL_SUCCESS)
        return waiting;
    wire::ParameterSet parameters;
    if (!BuildParameters(parameters))
        return SQL_ERROR;
    return SendRows(wire::kExecute, nullptr, parameters);
}

bool DriverStatement::AtExecution(const Parameter& parameter) const
{
    if (parameter.ioType == SQL_PARAM_OUTPUT || !parameter.indicator)
        return false;
    const SQLLEN offset = m_appParam->bindOffset ? *m_appParam->bindOffset : 0;
    const SQLLEN length = *reinterpret_cast<const SQLLEN*>(reinterpret_cast<const char*>(parameter.indicator) + offset);
    return length == SQL_DATA_AT_EXEC || length <= SQL_LEN_DATA_AT_EXEC_OFFSET;
}

SQLRETURN DriverStatement::BeginPutData(const std::string* sql)
{
    if (m_putReady)
        return SQL_SUCCESS;
    if (m_putPhase)
    {
        diagnostics.AddDriver("HY010", 0, "Function sequence error.");
        return SQL_ERROR;
    }
    std::vector<SQLUSMALLINT> waiting;
    for (SQLUSMALLINT number = 1; number <= BoundParameters(); ++number)
        if (m_appParam->records.count(number) && AtExecution(ParameterAt(number)))
            waiting.push_back(number);
    if (waiting.empty())
        return SQL_SUCCESS;
    if (m_appParam->arraySize > 1)
    {
        diagnostics.AddDriver("HYC00", 0, "Optional feature not implemented: data at execution in a parameter array.");
        return SQL_ERROR;
    }
    m_putPhase = true;
    m_putDirect = sql != nullptr;
    m_putSql = sql ? *sql : std::string();
    m_putWaiting = std::move(waiting);
    m_putParameter = 0;
    m_putValues.clear();
    return SQL_NEED_DATA;
}

void DriverStatement::EndPutData()
{
    m_putPhase = false;
    m_putReady = false;
    m_putSql.clear();
    m_putWaiting.clear();
    m_putParameter = 0;
    m_putValues.clear();
}

SQLRETURN DriverStatement::ParamData(SQLPOINTER* token)
{
    if (!m_putPhase)
    {
        diagnostics.AddDriver("HY010", 0, "Function sequence error.");
        return SQL_ERROR;
    }
    if (!m_putWaiting.empty())
    {
        m_putParameter = m_putWaiting.front();
        m_putWaiting.erase(m_putWaiting.begin());
        m_putValues[m_putParameter];
        if (token)
            *token = ParameterAt(m_putParameter).data;
        return SQL_NEED_DATA;
    }
    // Every value is there: the statement runs with them.
    m_putReady = true;
    const std::string sql = m_putSql;
    const SQLRETURN rc = m_putDirect ? ExecDirect(sql) : Execute();
    EndPutData();
    return rc;
}

SQLRETURN DriverStatement::PutData(SQLPOINTER data, SQLLEN length)
{
    if (!m_putPhase || m_putParameter == 0)
    {
        diagnostics.AddDriver("HY010", 0, "Function sequence error.");
        return SQL_ERROR;
    }
    const Parameter parameter = ParameterAt(m_putParameter);
    PutValue& value = m_putValues[m_putParameter];
    const SQLLEN fixed = FixedCTypeSize(parameter.cType);
    if (length == SQL_NULL_DATA)
    {
        value.null = true;
        ++value.parts;
        return SQL_SUCCESS;
    }
    if (value.null || (fixed && value.parts > 0))
    {
        diagnostics.AddDriver("HY019", 0, "Non-character and non-binary data sent in pieces.");
        return SQL_ERROR;
    }
    if (!data && length != 0)
    {
        diagnostics.AddDriver("HY009", 0, "Invalid use of null pointer.");
        return SQL_ERROR;
    }
    SQLLEN bytes = fixed ? fixed : length;
    if (!fixed && length == SQL_NTS)
    {
        if (parameter.cType == SQL_C_WCHAR)
        {
            const auto* units = static_cast<const char16_t*>(data);
            bytes = 0;
            while (units[bytes / 2])
                bytes += 2;
        }
        else
            bytes = static_cast<SQLLEN>(std::strlen(static_cast<const char*>(data)));
    }
    if (bytes < 0)
    {
        diagnostics.AddDriver("HY090", 0, "Invalid string or buffer length.");
        return SQL_ERROR;
    }
    value.bytes.append(static_cast<const char*>(data), static_cast<size_t>(bytes));
    ++value.parts;
    return SQL_SUCCESS;
}

SQLRETURN DriverStatement::NumResultCols(SQLSMALLINT* count)
{
    if (count)
        *count = static_cast<SQLSMALLINT>(m_columns.size());
    return SQL_SUCCESS;
}

SQLRETURN DriverStatement::NumParams(SQLSMALLINT* count)
{
    if (count)
        *count = static_cast<SQLSMALLINT>(m_parameterCount);
    return SQL_SUCCESS;
}

SQLRETURN DriverStatement::DescribeParam(SQLUSMALLINT number, SQLSMALLINT* type, SQLULEN* size, SQLSMALLINT* digits,
                                         SQLSMALLINT* nullable)
{
    if (!m_prepared)
    {
        diagnostics.AddDriver("HY010", 0, "Function sequence error.");
        return SQL_ERROR;
    }
    if (number == 0 || number > m_parameterCount)
    {
        diagnostics.AddDriver("07009", 0, "Invalid descriptor index.");
        return SQL_ERROR;
    }
    const wire::Column* described = number <= m_parameterTypes.size() ? &m_parameterTypes[number - 1] : nullptr;
    const bool typed = described && described->sqlType != 0;
    if (type)
        *type = typed ? static_cast<SQLSMALLINT>(described->sqlType) : SQL_UNKNOWN_TYPE;
    if (size)
        *size = typed ? described->size : 0;
    if (digits)
        *digits = typed ? static_cast<SQLSMALLINT>(described->digits) : 0;
    if (nullable)
        *nullable = typed ? static_cast<SQLSMALLINT>(described->nullable) : SQL_NULLABLE_UNKNOWN;
    return SQL_SUCCESS;
}

SQLRETURN DriverStatement::BindCol(SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER data, SQLLEN bufferLength,
                                   SQLLEN* indicator)
{
    if (column == 0)
    {
        diagnostics.AddDriver("07009", 0, "Invalid descriptor index: bookmarks are not supported.");
        return SQL_ERROR;
    }
    if (!data && !indicator)
    {
        m_appRow->Unbind(column);
        return SQL_SUCCESS;
    }
    if (!KnownCType(cType))
    {
        diagnostics.AddDriver("HY003", 0, "Invalid application buffer type.");
        return SQL_ERROR;
    }
    DescriptorRecord& record = m_appRow->Record(column);
    record.conciseType = cType;
    record.datetimeSub = cType >= SQL_C_TYPE_DATE && cType <= SQL_C_TYPE_TIMESTAMP ? cType - SQL_C_TYPE_DATE + 1 : 0;
    record.octetLength = bufferLength;
    record.data = data;
    record.indicator = record.octetLengthPtr = indicator;
    return SQL_SUCCESS;
}

DriverStatement::Parameter DriverStatement::ParameterAt(SQLUSMALLINT number)
{
    static const DescriptorRecord unbound;
    const auto find = [&](const DriverDescriptor& descriptor) -> const DescriptorRecord&
    {
        const auto found = descriptor.records.find(number);
        return found == descriptor.records.end() ? unbound : found->second;
    };
    const DescriptorRecord& application = find(*m_appParam);
    const DescriptorRecord& implementation = find(m_ipd);
    Parameter parameter;
    parameter.ioType = implementation.parameterType;
    parameter.sqlType = implementation.conciseType == SQL_C_DEFAULT ? SQL_VARCHAR : implementation.conciseType;
    parameter.cType =
        application.conciseType == SQL_C_DEFAULT ? DefaultCType(parameter.sqlType) : application.conciseType;
    parameter.data = application.data;
    parameter.bufferLength = application.octetLength;
    parameter.indicator = application.indicator ? application.indicator : application.octetLengthPtr;
    return parameter;
}

SQLUSMALLINT DriverStatement::BoundParameters() const
{
    for (auto record = m_appParam->records.rbegin(); record != m_appParam->records.rend(); ++record)
        if (record->second.Bound())
            return record->first;
    return 0;
}

SQLRETURN DriverStatement::BindParameter(SQLUSMALLINT number, SQLSMALLINT ioType, SQLSMALLINT cType,
                                         SQLSMALLINT sqlType, SQLULEN size, SQLSMALLINT digits, SQLPOINTER data,
                                         SQLLEN bufferLength, SQLLEN* indicator)
{
    if (number == 0)
    {
        diagnostics.AddDriver("07009", 0, "Invalid descriptor index.");
        return SQL_ERROR;
    }
    if (cType == SQL_C_DEFAULT)
        cType = DefaultCType(sqlType);
    if (!KnownCType(cType))
    {
        diagnostics.AddDriver("HY003", 0, "Invalid application buffer type.");
        return SQL_ERROR;
    }
    DescriptorRecord& application = m_appParam->Record(number);
    application.conciseType = cType;
    application.octetLength = bufferLength;
    application.data = data;
    application.indicator = application.octetLengthPtr = indicator;
    DescriptorRecord& implementation = m_ipd.Record(number);
    implementation.parameterType = ioType;
    implementation.conciseType = sqlType;
    implementation.datetimeSub =
        sqlType >= SQL_TYPE_DATE && sqlType <= SQL_TYPE_TIMESTAMP ? sqlType - SQL_TYPE_DATE + 1 : 0;
    implementation.length = size;
    implementation.precision = static_cast<SQLSMALLINT>(size);
    implementation.scale = digits;
    return SQL_SUCCESS;
}

void DriverStatement::NoteTotal(int64_t total)
{
    if (total < 0 || m_totalKnown)
        return;
    m_totalKnown = true;
    m_totalRows = m_maxRows > 0 ? std::min<int64_t>(total, static_cast<int64_t>(m_maxRows)) : total;
}

bool DriverStatement::LearnTotal()
{
    if (m_totalKnown)
        return true;
    // Asking past the end has the server job read the rest; the last cached block stays.
    const int64_t cacheFirst = m_cacheFirst;
    const int64_t cacheRows = m_cacheRows;
    CachedCells cache = std::move(m_cache);
    // The last row there can be: past MAX_ROWS, or past everything.
    const bool ok = EnsureRows(m_totalRows - 1, 1);
    if (ok && !m_totalKnown && m_cacheRows > 0)
        NoteTotal(m_totalRows); // the MAX_ROWS limit is reached
    m_cache = std::move(cache);
    m_cacheFirst = cacheFirst;
    m_cacheRows = cacheRows;
    return ok;
}

bool DriverStatement::EnsureRows(int64_t first, int64_t count)
{
    if (first >= m_cacheFirst && first + count <= m_cacheFirst + m_cacheRows)
        return true;
    m_cache.clear();
    m_cacheFirst = first;
    m_cacheRows = 0;
    // The server answers a block of BLOCKSIZE kilobytes; ask on until the rowset is here
    // or the result ends. The cursor's first rowset is asked for alone, so that the first
    // rows come back without a whole block after them.
    const bool firstRowset = !m_firstFetchDone;
    m_firstFetchDone = true;
    while (m_cacheRows < count && first + m_cacheRows < m_totalRows)
    {
        const int64_t left = m_totalRows - first - m_cacheRows;
        const int64_t asked = std::min<int64_t>(left, firstRowset ? count - m_cacheRows : kMostRowsAsked);
        WireWriter writer;
        writer.PutU8(wire::kFetch);
        writer.PutU32(m_id);
        writer.PutI64(first + m_cacheRows);
        writer.PutU32(static_cast<uint32_t>(asked));
        std::vector<uint8_t> reply;
        if (!m_connection.Request(writer.Take(), reply, diagnostics))
            return false;
        WireReader reader(reply);
        const uint8_t type = reader.GetU8();
        if (type == wire::kError)
        {
            ServerError(reader);
            return false;
        }
        reader.GetI64();
        const uint32_t rows = reader.GetU32();
        const uint32_t columns = reader.GetU32();
        if (type != wire::kRows || reader.Failed() || columns != m_columns.size())
        {
            diagnostics.AddDriver("08S01", kNativeLinkLost, "FKLCO1047 - Communication error: malformed answer.");
            return false;
        }
        if (uint64_t(rows) * columns <= reader.Remaining())
            m_cache.cells.reserve(m_cache.cells.size() + size_t(rows) * columns);
        for (uint64_t i = 0; i < uint64_t(rows) * columns && !reader.Failed(); ++i)
        {
            const size_t at = reader.Position();
            wire::SkipValue(reader);
            m_cache.cells.emplace_back(reply.data() + at, static_cast<uint32_t>(reader.Position() - at));
        }
        const int64_t total = reader.GetI64();
        if (reader.Failed() || (rows == 0 && total < 0))
        {
            m_cache.clear();
            m_cacheRows = 0;
            diagnostics.AddDriver("08S01", kNativeLinkLost, "FKLCO1047 - Communication error: malformed answer.");
            return false;
        }
        m_cache.answers.push_back(std::move(reply));
        m_cacheRows += rows;
        NoteTotal(total);
        if (rows == 0)
            break;
    }
    return true;
}

const wire::Value& DriverStatement::Cell(size_t index)
{
    const auto& [at, size] = m_cache.cells[index];
    WireReader reader(at, size);
    m_cell.kind = wire::kNull;
    m_cell.integer = 0;
    m_cell.real = 0;
    m_cell.bytes.clear(); // its room is kept for the next text
    wire::GetValueInto(reader, m_cell);
    return m_cell;
}

SQLRETURN DriverStatement::FetchScroll(SQLSMALLINT orientation, SQLLEN offset)
{
    if (!m_cursorOpen)
    {
        diagnostics.AddDriver("24000", 0, "Invalid cursor state.");
        return SQL_ERROR;
    }
    if (m_cursorType == SQL_CURSOR_FORWARD_ONLY && orientation != SQL_FETCH_NEXT)
    {
        diagnostics.AddDriver("HY106", 0, "Fetch type out of range.");
        return SQL_ERROR;
    }
    const int64_t size = static_cast<int64_t>(std::max<SQLULEN>(m_appRow->arraySize, 1));
    const bool fromEnd = orientation == SQL_FETCH_LAST || (orientation == SQL_FETCH_ABSOLUTE && offset < 0);
    if (fromEnd && !LearnTotal())
        return SQL_ERROR;
    const int64_t total = m_totalRows;
    const int64_t current = m_rowsetStart;
    const bool before = current < 0;
    const bool after = current >= total;
    int64_t start = 0;
    switch (orientation)
    {
    case SQL_FETCH_NEXT:
        start = before ? 0 : after ? total : current + m_rowsetSize;
        break;
    case SQL_FETCH_PRIOR:
        if (before)
            start = -1;
        else if (after)
            start = std::max<int64_t>(total - size, 0);
        else if (current == 0)
            start = -1;
        else
            start = std::max<int64_t>(current - size, 0);
        break;
    case SQL_FETCH_FIRST:
        start = 0;
        break;
    case SQL_FETCH_LAST:
        start = std::max<int64_t>(total - size, 0);
        break;
    case SQL_FETCH_ABSOLUTE:
        if (offset > 0)
            start = offset - 1;
        else if (offset < 0)
            start = -offset <= total ? total + offset : (-offset > size ? -1 : 0);
        else
            start = -1;
        break;
    case SQL_FETCH_RELATIVE:
        if (before)
            start = offset > 0 ? offset - 1 : -1;
        else if (after)
            start = offset < 0 ? total + offset : total;
        else
            start = current + offset;
        // Moving back past the first row lands on it when the move is at most a rowset.
        if (start < 0 && !before)
            start = -offset <= size ? 0 : -1;
        break;
    default:
        diagnostics.AddDriver("HY106", 0, "Fetch type out of range.");
        return SQL_ERROR;
    }
    m_getDataColumn = 0;
    m_getDataOffset = 0;
    m_getDataDone = false;
    m_rowsetSize = size;
    if (start < 0 || start >= total)
    {
        m_rowsetStart = start < 0 ? -1 : total;
        if (m_ird.rowsProcessed)
            *m_ird.rowsProcessed = 0;
        if (m_ird.arrayStatus)
            for (int64_t i = 0; i < size; ++i)
                m_ird.arrayStatus[i] = SQL_ROW_NOROW;
        return SQL_NO_DATA;
    }
    if (!EnsureRows(start, std::min(size, total - start)))
        return SQL_ERROR;
    if (start >= m_totalRows)
    {
        // The result ended before this rowset.
        m_rowsetStart = m_totalRows;
        if (m_ird.rowsProcessed)
            *m_ird.rowsProcessed = 0;
        if (m_ird.arrayStatus)
            for (int64_t i = 0; i < size; ++i)
                m_ird.arrayStatus[i] = SQL_ROW_NOROW;
        return SQL_NO_DATA;
    }
    const int64_t rows = std::min(size, m_totalRows - start);
    m_rowsetStart = start;
    const size_t columnCount = m_columns.size();
    const SQLLEN bindOffset = m_appRow->bindOffset ? *m_appRow->bindOffset : 0;
    bool truncated = false;
    bool failed = false;
    for (int64_t row = 0; row < rows; ++row)
    {
        SQLUSMALLINT status = SQL_ROW_SUCCESS;
        const size_t cacheRow = static_cast<size_t>(start - m_cacheFirst + row);
        for (auto& [number, binding] : m_appRow->records)
        {
            if (number > columnCount || !binding.Bound())
                continue;
            const wire::Value& value = Cell(cacheRow * columnCount + number - 1);
            const SQLLEN element =
                FixedCTypeSize(binding.conciseType) ? FixedCTypeSize(binding.conciseType) : binding.octetLength;
            const SQLULEN bindType = m_appRow->bindType;
            const SQLLEN stride = bindType == SQL_BIND_BY_COLUMN ? element : static_cast<SQLLEN>(bindType);
            const SQLLEN indicatorStride =
                bindType == SQL_BIND_BY_COLUMN ? static_cast<SQLLEN>(sizeof(SQLLEN)) : static_cast<SQLLEN>(bindType);
            auto place = [&](SQLLEN* first)
            {
                return first ? reinterpret_cast<SQLLEN*>(reinterpret_cast<char*>(first) + bindOffset +
                                                         row * indicatorStride)
                             : nullptr;
            };
            char* data = binding.data ? static_cast<char*>(binding.data) + bindOffset + row * stride : nullptr;
            SQLLEN* indicator = place(binding.indicator ? binding.indicator : binding.octetLengthPtr);
            const CellResult result =
                WriteCell(value, m_columns[number - 1u], binding.conciseType, data, binding.octetLength, indicator);
            // Apart buffers: the length goes to its own, the indicator says not null.
            if (binding.indicator && binding.octetLengthPtr && binding.indicator != binding.octetLengthPtr &&
                indicator && *indicator != SQL_NULL_DATA)
            {
                *place(binding.octetLengthPtr) = *indicator;
                *indicator = 0;
            }
            if (result == CellResult::Truncated)
            {
                if (!truncated)
                    diagnostics.Add({"01004", 0, std::string(kDriverPrefix) + "String data, right truncated.", row + 1,
                                     static_cast<SQLINTEGER>(number)});
                truncated = true;
                status = SQL_ROW_SUCCESS_WITH_INFO;
            }
            else if (result != CellResult::Ok)
            {
                const bool range = result == CellResult::OutOfRange;
                diagnostics.Add(
                    {range ? "22003" : "22018", range ? 0 : 111,
                     std::string(kDriverPrefix) + (range ? "Numeric value out of range."
                                                         : "FKL0111 - Error in assignment: column " +
                                                               std::to_string(number) + " cannot be converted."),
                     row + 1, static_cast<SQLINTEGER>(number)});
                status = SQL_ROW_ERROR;
                failed = true;
            }
        }
        if (m_ird.arrayStatus)
            m_ird.arrayStatus[row] = status;
    }
    if (m_ird.arrayStatus)
        for (int64_t row = rows; row < size; ++row)
            m_ird.arrayStatus[row] = SQL_ROW_NOROW;
    if (m_ird.rowsProcessed)
        *m_ird.rowsProcessed = static_cast<SQLULEN>(rows);
    if (failed && rows == 1)
        return SQL_ERROR;
    return failed || truncated ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

SQLRETURN DriverStatement::GetData(SQLUSMALLINT number, SQLSMALLINT cType, SQLPOINTER data, SQLLEN bufferLength,
                                   SQLLEN* indicator)
{
    if (!m_cursorOpen || m_rowsetStart < 0 || m_rowsetStart >= m_totalRows)
    {
        diagnostics.AddDriver("24000", 0, "Invalid cursor state.");
        return SQL_ERROR;
    }
    const wire::Column* column = ColumnAt(number);
    if (!column)
        return SQL_ERROR;
    if (!KnownCType(cType))
    {
        diagnostics.AddDriver("HY003", 0, "Invalid application buffer type.");
        return SQL_ERROR;
    }
    if (number != m_getDataColumn)
    {
        m_getDataColumn = number;
        m_getDataOffset = 0;
        m_getDataDone = false;
    }
    if (m_getDataDone)
        return SQL_NO_DATA;
    if (!EnsureRows(m_rowsetStart, 1))
        return SQL_ERROR;
    const wire::Value& value = Cell(static_cast<size_t>(m_rowsetStart - m_cacheFirst) * m_columns.size() + number - 1u);
    size_t written = 0;
    const CellResult result =
        WriteCell(value, *column, cType, data, bufferLength, indicator, m_getDataOffset, &written);
    switch (result)
    {
    case CellResult::Truncated:
        m_getDataOffset += written;
        diagnostics.AddDriver("01004", 0, "String data, right truncated.");
        return SQL_SUCCESS_WITH_INFO;
    case CellResult::Ok:
        m_getDataDone = true;
        return SQL_SUCCESS;
    case CellResult::OutOfRange:
        diagnostics.AddDriver("22003", 0, "Numeric value out of range.");
        return SQL_ERROR;
    default:
        diagnostics.AddDriver(
            "22018", 111, "FKL0111 - Error in assignment: column " + std::to_string(number) + " cannot be converted.");
        return SQL_ERROR;
    }
}

SQLRETURN DriverStatement::RowCount(SQLLEN* count)
{
    if (count)
        *count = m_affectedRows;
    return SQL_SUCCESS;
}

SQLRETURN DriverStatement::MoreResults()
{
    if (m_cursorOpen)
        CloseCursor(false);
    return SQL_NO_DATA;
}

SQLRETURN DriverStatement::CloseCursor(bool mustBeOpen)
{
    // Closing ends a put-data phase too: the statement does not run.
    EndPutData();
    if (!m_cursorOpen)
    {
        if (mustBeOpen)
        {
            diagnostics.AddDriver("24000", 0, "Invalid cursor state.");
            return SQL_ERROR;
        }
        return SQL_SUCCESS;
    }
    ResetCursor();
    if (!m_prepared)
        m_columns.clear();
    WireWriter writer;
    writer.PutU8(wire::kCloseCursor);
    writer.PutU32(m_id);
    std::vector<uint8_t> reply;
    DriverDiagnostics ignored; // a lost link shows at the next call that needs the host
    m_connection.Request(writer.Take(), reply, ignored);
    return SQL_SUCCESS;
}

SQLRETURN DriverStatement::FreeStmt(SQLUSMALLINT option)
{
    switch (option)
    {
    case SQL_CLOSE:
        return CloseCursor(false);
    case SQL_UNBIND:
        m_appRow->records.clear();
        return SQL_SUCCESS;
    case SQL_RESET_PARAMS:
        m_appParam->records.clear();
        m_ipd.records.clear();
        return SQL_SUCCESS;
    default:
        diagnostics.AddDriver("HY092", 0, "Invalid attribute/option identifier.");
        return SQL_ERROR;
    }
}

void DriverStatement::Cancel()
{
    m_cancelRequested = true;
    const uint32_t sequence = m_runningSequence.load();
    if (sequence != 0)
        m_connection.SendCancel(sequence);
}
