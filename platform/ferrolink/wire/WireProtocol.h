#pragma once
// Messages of the database server protocol between the Ferrolink ODBC driver and the
// simulated host. A connection is one server job; requests are answered in order, except
// a cancel, which is never answered and ends the request that runs.
#include "WireBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wire
{
// The longest statement text the host takes, and the most a request of the driver holds:
// a longer parameter array goes in several requests.
constexpr size_t kMaxStatementBytes = 2097152;
constexpr size_t kMaxRequestBytes = 4u * 1024 * 1024;

enum Request : uint8_t
{
    kSignOn = 1,
    kExecDirect = 2,
    kPrepare = 3,
    kExecute = 4,
    kFetch = 5, // answered with kRows: first row, rows, columns, the values, the total or -1
    kCloseCursor = 6,
    kCancel = 7,
    kControl = 8,
    kEndSession = 9,
    kTransaction = 10, // u8: a TransactionAction; answered with kText or kError
    // 20-39: the command and program-call service; 40-49: the sign-on service.
    // The first request on a connection picks its service.
};

enum TransactionAction : uint8_t
{
    kCommit = 0,
    kRollback = 1,
    kAutocommitOn = 2,
    kAutocommitOff = 3,
};

enum Reply : uint8_t
{
    kSignedOn = 100,
    kResult = 101,
    kRows = 102,
    kError = 103,
    kDescribed = 104,
    kText = 105,
};

enum ValueKind : uint8_t
{
    kNull = 0,
    kInteger = 1,
    kReal = 2,
    kString = 3,
    kBinary = 4,
};

enum ParameterDirection : uint8_t
{
    kInput = 1,
    kInputOutput = 2,
    kOutput = 4,
};

struct Value
{
    ValueKind kind = kNull;
    int64_t integer = 0;
    double real = 0;
    std::string bytes;
};

// A result column as the host describes it; sqlType is the ODBC SQL type code.
struct Column
{
    std::string name;
    std::string label;
    int32_t sqlType = 0;
    uint32_t size = 0;
    uint32_t digits = 0;
    uint8_t nullable = 1;
    uint32_t ccsid = 37;
    // With extended column information: the column, file and library it comes from.
    std::string baseColumn;
    std::string baseTable;
    std::string baseSchema;
};

// Parameter values row by row; directions are per parameter.
struct ParameterSet
{
    std::vector<uint8_t> directions;
    uint32_t rows = 0;
    std::vector<Value> values;
};

struct SignOnRequest
{
    std::string user;
    std::string password;
    uint8_t naming = 0; // 0 SQL naming, 1 system naming
    std::string defaultLibrary;
    uint8_t commitMode = 0;
    uint8_t bitData = 0;            // TRANSLATE: 1 CCSID 65535 columns come as text, 0 as binary
    uint8_t extendedColumnInfo = 0; // EXTCOLINFO: 1 labels are the column headings, base names filled
    uint32_t blockSize = 256;       // BLOCKSIZE: kilobytes of rows per fetch answer
};

struct ErrorReply
{
    std::string sqlState;
    int32_t native = 0;
    std::string text;
    int64_t syntaxOffset = -1;
};

struct ResultReply
{
    int64_t affectedRows = -1;
    bool hasResultSet = false;
    std::vector<Column> columns;
    int64_t totalRows = 0;        // -1 while the host has not read the result to its end
    std::vector<Value> outValues; // one per parameter; non-output ones are null
    std::vector<ErrorReply> warnings;
};

void PutValue(WireWriter& writer, const Value& value);
Value GetValue(WireReader& reader);
// The same into a value the caller keeps, whose text room is used again.
void GetValueInto(WireReader& reader, Value& value);
// Past one value without reading it out; the reader fails on a malformed one.
void SkipValue(WireReader& reader);
void PutColumns(WireWriter& writer, const std::vector<Column>& columns);
std::vector<Column> GetColumns(WireReader& reader);
void PutParameters(WireWriter& writer, const ParameterSet& parameters);
ParameterSet GetParameters(WireReader& reader);
void PutSignOn(WireWriter& writer, const SignOnRequest& request);
SignOnRequest GetSignOn(WireReader& reader);
void PutError(WireWriter& writer, const ErrorReply& error);
ErrorReply GetError(WireReader& reader);
void PutResult(WireWriter& writer, const ResultReply& result);
ResultReply GetResult(WireReader& reader);
} // namespace wire
