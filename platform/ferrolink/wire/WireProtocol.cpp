#include "WireProtocol.h"

namespace wire
{
namespace
{
// Counts read from the wire are checked against the bytes left, so that a forged count
// cannot make the reader reserve memory the frame cannot hold.
bool CountFits(WireReader& reader, uint64_t count, size_t minimumBytesEach)
{
    if (!reader.Failed() && count * minimumBytesEach <= reader.Remaining())
        return true;
    reader.Fail();
    return false;
}
} // namespace

void PutValue(WireWriter& writer, const Value& value)
{
    writer.PutU8(value.kind);
    switch (value.kind)
    {
    case kInteger:
        writer.PutI64(value.integer);
        break;
    case kReal:
        writer.PutDouble(value.real);
        break;
    case kString:
    case kBinary:
        writer.PutText(value.bytes);
        break;
    default:
        break;
    }
}

Value GetValue(WireReader& reader)
{
    Value value;
    GetValueInto(reader, value);
    return value;
}

void GetValueInto(WireReader& reader, Value& value)
{
    const uint8_t kind = reader.GetU8();
    switch (kind)
    {
    case kNull:
        break;
    case kInteger:
        value.kind = kInteger;
        value.integer = reader.GetI64();
        break;
    case kReal:
        value.kind = kReal;
        value.real = reader.GetDouble();
        break;
    case kString:
    case kBinary:
        value.kind = static_cast<ValueKind>(kind);
        value.bytes = reader.GetTextView();
        break;
    default:
        reader.Fail();
        break;
    }
}

void SkipValue(WireReader& reader)
{
    switch (reader.GetU8())
    {
    case kNull:
        break;
    case kInteger:
    case kReal:
        reader.GetI64();
        break;
    case kString:
    case kBinary:
        reader.GetTextView();
        break;
    default:
        reader.Fail();
        break;
    }
}

void PutColumns(WireWriter& writer, const std::vector<Column>& columns)
{
    writer.PutU32(static_cast<uint32_t>(columns.size()));
    for (const Column& column : columns)
    {
        writer.PutText(column.name);
        writer.PutText(column.label);
        writer.PutU32(static_cast<uint32_t>(column.sqlType));
        writer.PutU32(column.size);
        writer.PutU32(column.digits);
        writer.PutU8(column.nullable);
        writer.PutU32(column.ccsid);
        writer.PutText(column.baseColumn);
        writer.PutText(column.baseTable);
        writer.PutText(column.baseSchema);
    }
}

std::vector<Column> GetColumns(WireReader& reader)
{
    std::vector<Column> columns;
    const uint32_t count = reader.GetU32();
    if (!CountFits(reader, count, 25))
    {
        reader.Fail();
        return columns;
    }
    columns.resize(count);
    for (Column& column : columns)
    {
        column.name = reader.GetText();
        column.label = reader.GetText();
        column.sqlType = static_cast<int32_t>(reader.GetU32());
        column.size = reader.GetU32();
        column.digits = reader.GetU32();
        column.nullable = reader.GetU8();
        column.ccsid = reader.GetU32();
        column.baseColumn = reader.GetText();
        column.baseTable = reader.GetText();
        column.baseSchema = reader.GetText();
    }
    return columns;
}

void PutParameters(WireWriter& writer, const ParameterSet& parameters)
{
    writer.PutU32(static_cast<uint32_t>(parameters.directions.size()));
    for (uint8_t direction : parameters.directions)
        writer.PutU8(direction);
    writer.PutU32(parameters.rows);
    writer.PutU32(static_cast<uint32_t>(parameters.values.size()));
    for (const Value& value : parameters.values)
        PutValue(writer, value);
}

ParameterSet GetParameters(WireReader& reader)
{
    ParameterSet parameters;
    const uint32_t count = reader.GetU32();
    if (!CountFits(reader, count, 1))
    {
        reader.Fail();
        return parameters;
    }
    parameters.directions.resize(count);
    for (uint8_t& direction : parameters.directions)
        direction = reader.GetU8();
    parameters.rows = reader.GetU32();
    const uint32_t values = reader.GetU32();
    if (!CountFits(reader, values, 1) || uint64_t(count) * parameters.rows != values)
    {
        reader.Fail();
        return {};
    }
    parameters.values.reserve(values);
    for (uint32_t i = 0; i < values && !reader.Failed(); ++i)
        parameters.values.push_back(GetValue(reader));
    return parameters;
}

void PutSignOn(WireWriter& writer, const SignOnRequest& request)
{
    writer.PutText(request.user);
    writer.PutText(request.password);
    writer.PutU8(request.naming);
    writer.PutText(request.defaultLibrary);
    writer.PutU8(request.commitMode);
    writer.PutU8(request.bitData);
    writer.PutU8(request.extendedColumnInfo);
    writer.PutU32(request.blockSize);
}

SignOnRequest GetSignOn(WireReader& reader)
{
    SignOnRequest request;
    request.user = reader.GetText();
    request.password = reader.GetText();
    request.naming = reader.GetU8();
    request.defaultLibrary = reader.GetText();
    request.commitMode = reader.GetU8();
    request.bitData = reader.GetU8();
    request.extendedColumnInfo = reader.GetU8();
    request.blockSize = reader.GetU32();
    return request;
}

void PutError(WireWriter& writer, const ErrorReply& error)
{
    writer.PutText(error.sqlState);
    writer.PutU32(static_cast<uint32_t>(error.native));
    writer.PutText(error.text);
    writer.PutI64(error.syntaxOffset);
}

ErrorReply GetError(WireReader& reader)
{
    ErrorReply error;
    error.sqlState = reader.GetText();
    error.native = static_cast<int32_t>(reader.GetU32());
    error.text = reader.GetText();
    error.syntaxOffset = reader.GetI64();
    return error;
}

void PutResult(WireWriter& writer, const ResultReply& result)
{
    writer.PutI64(result.affectedRows);
    writer.PutU8(result.hasResultSet ? 1 : 0);
    PutColumns(writer, result.columns);
    writer.PutI64(result.totalRows);
    writer.PutU32(static_cast<uint32_t>(result.outValues.size()));
    for (const Value& value : result.outValues)
        PutValue(writer, value);
    writer.PutU32(static_cast<uint32_t>(result.warnings.size()));
    for (const ErrorReply& warning : result.warnings)
        PutError(writer, warning);
}

ResultReply GetResult(WireReader& reader)
{
    ResultReply result;
    result.affectedRows = reader.GetI64();
    result.hasResultSet = reader.GetU8() != 0;
    result.columns = GetColumns(reader);
    result.totalRows = reader.GetI64();
    const uint32_t outCount = reader.GetU32();
    if (CountFits(reader, outCount, 1))
        for (uint32_t i = 0; i < outCount && !reader.Failed(); ++i)
            result.outValues.push_back(GetValue(reader));
    const uint32_t warningCount = reader.GetU32();
    if (CountFits(reader, warningCount, 20))
        for (uint32_t i = 0; i < warningCount && !reader.Failed(); ++i)
            result.warnings.push_back(GetError(reader));
    return result;
}
} // namespace wire
