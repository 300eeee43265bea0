#pragma once
// The open lists of a job: the records of a list call that fit go to its receiver, the
// whole list stays open under a request handle until QGYCLST closes it, and the list
// information tells the caller both.
#include <cstdint>
#include <string>
#include <vector>

class ProgramCall;

namespace HostOpenLists
{
// wanted -1: as many as fit.
void Return(ProgramCall& call, size_t receiver, int32_t length, size_t listInformation, int32_t wanted,
            const std::vector<std::string>& records, size_t recordLength);
} // namespace HostOpenLists
