#pragma once
#include <string>

class HostSimFixture;

// The second-level text of a message through QMHRTVM (RTVM0100), as the data manager
// reads it; empty when the host has none.
std::string MessageHelpThroughQmhrtvm(const HostSimFixture& host, const std::string& id);

// Run priority, time slice and CCSID of a job (26 characters) through QUSRJOBI
// (JOBI0100 and JOBI0400); false when the call fails.
bool JobRunAttributes(const HostSimFixture& host, const std::string& job, int& priority, int& timeSlice, int& ccsid);
