#pragma once
// The host's trace data kept as management collection objects (*MGTCOL of attribute *PEX):
// one a session's data, ended with DTAOPT(*MGTCOL) or brought from another system. The
// object directory lists them; their owners and times are kept beside other objects'.
#include <cstdint>
#include <string>

struct sqlite3;

namespace PexManagementCollections
{
bool Create(sqlite3* state, std::string& error);
// A new object, or the object's text and size replaced.
bool Put(sqlite3* state, const std::string& library, const std::string& name, const std::string& text, int64_t size,
         std::string& error);
} // namespace PexManagementCollections
