#pragma once
// Faults a test asks of a host's CL commands: the n-th next run of a command ends with the
// host's CPF9898 and changes nothing.
#include <string>

class HostStore;

namespace CommandFaults
{
// n counts from 1; 0 takes the fault back.
void FailNth(HostStore& store, const std::string& command, int n);
// Counts one run of the command; true when this run is the one to fail.
bool TakeFailure(HostStore& store, const std::string& command);
} // namespace CommandFaults
