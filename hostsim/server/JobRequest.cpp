#include "JobRequest.h"

bool ParseJobRequest(const std::vector<uint8_t>& payload, JobRequest& request)
{
    WireReader reader(payload);
    request.type = static_cast<wire::Request>(reader.GetU8());
    switch (request.type)
    {
    case wire::kExecDirect:
        request.statementId = reader.GetU32();
        request.sql = reader.GetText();
        request.parameters = wire::GetParameters(reader);
        break;
    case wire::kPrepare:
        request.statementId = reader.GetU32();
        request.sql = reader.GetText();
        break;
    case wire::kExecute:
        request.statementId = reader.GetU32();
        request.parameters = wire::GetParameters(reader);
        break;
    case wire::kFetch:
        request.statementId = reader.GetU32();
        request.firstRow = reader.GetI64();
        request.count = reader.GetU32();
        break;
    case wire::kCloseCursor:
        request.statementId = reader.GetU32();
        break;
    case wire::kCancel:
        request.sequence = reader.GetU32();
        break;
    case wire::kEndSession:
        break;
    case wire::kTransaction:
        request.action = reader.GetU8();
        if (request.action > wire::kAutocommitOff)
            return false;
        break;
    default:
        return false;
    }
    return !reader.Failed() && reader.AtEnd();
}
