#pragma once
// Requests of the database server spoken frame by frame, for tests of the daemon's server
// in-process: each answers with the reply's payload, empty when the link failed.
#include "WireProtocol.h"
#include "WireSocket.h"

#include <string>
#include <vector>

inline std::vector<uint8_t> Request(WireSocket& socket, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> reply;
    if (socket.Send(payload) != WireStatus::Ok || socket.Receive(reply) != WireStatus::Ok)
        reply.clear();
    return reply;
}

inline std::vector<uint8_t> ExecPayload(uint32_t statement, const std::string& sql)
{
    WireWriter writer;
    writer.PutU8(wire::kExecDirect);
    writer.PutU32(statement);
    writer.PutText(sql);
    wire::PutParameters(writer, {});
    return writer.Take();
}

inline std::vector<uint8_t> FetchPayload(uint32_t statement, uint32_t count)
{
    WireWriter writer;
    writer.PutU8(wire::kFetch);
    writer.PutU32(statement);
    writer.PutI64(0);
    writer.PutU32(count);
    return writer.Take();
}

// "answer <type>", "no answer", or the error's SQLSTATE and text.
inline std::string AnswerText(const std::vector<uint8_t>& reply)
{
    if (reply.empty())
        return "no answer";
    if (reply[0] != wire::kError)
        return "answer " + std::to_string(reply[0]);
    WireReader reader(reply);
    reader.GetU8();
    const wire::ErrorReply error = wire::GetError(reader);
    return error.sqlState + " " + error.text;
}

// The first value of a query's first row as text (integers in decimal); the failure's
// text in brackets otherwise.
inline std::string FirstValue(WireSocket& socket, uint32_t statement, const std::string& sql)
{
    std::vector<uint8_t> reply = Request(socket, ExecPayload(statement, sql));
    if (reply.empty() || reply[0] != wire::kResult)
        return "[" + AnswerText(reply) + "]";
    reply = Request(socket, FetchPayload(statement, 1));
    if (reply.empty() || reply[0] != wire::kRows)
        return "[" + AnswerText(reply) + "]";
    WireReader reader(reply);
    reader.GetU8();
    reader.GetI64();
    if (reader.GetU32() != 1 || reader.GetU32() < 1)
        return "[no row]";
    const wire::Value value = wire::GetValue(reader);
    return value.kind == wire::kInteger ? std::to_string(value.integer) : value.bytes;
}
