#pragma once
// A client request as the server job's reader takes it from a frame.
#include "WireProtocol.h"

#include <cstdint>
#include <string>
#include <vector>

struct JobRequest
{
    uint32_t sequence = 0;
    wire::Request type = wire::kEndSession;
    uint32_t statementId = 0;
    std::string sql;
    wire::ParameterSet parameters;
    int64_t firstRow = 0;
    uint32_t count = 0;
    uint8_t action = 0; // kTransaction
};

// False when the payload is no well-formed request; the job then ends.
bool ParseJobRequest(const std::vector<uint8_t>& payload, JobRequest& request);
