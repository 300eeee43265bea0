#pragma once
#include <string>

class HostSimFixture;

// The second-level text of a message through QMHRTVM (RTVM0100), as the data manager
// reads it; empty when the host has none.
std::string MessageHelpThroughQmhrtvm(const HostSimFixture& host, const std::string& id);
