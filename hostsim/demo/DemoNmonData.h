#pragma once
// The demo host's imported nmon data: library NMON with the collections C001 to C003 of
// partition LP01 (an NMDB_ table each, the collection's record in its REMARKS, and its
// NMINTI_, NMISUM_ and NMDISK_ tables; and the intervals of an XC001 without data), the
// monitored directories of QUSRSYS/QAZKMDIRMN and a disk mapping table NMON/QAZKMCORR_DEMO
// whose building job has ended.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace DemoNmonData
{
// The collections were imported a day apart before now (seconds since 1970), C003 last; the
// mapping's builder is an ended job of the host's state.
bool Generate(sqlite3* state, sqlite3* db, int64_t now, std::string& error);
// The REMARKS record of a collection: each value at its 1-based position, blank-padded.
std::string RemarksRecord(const std::vector<std::pair<int, std::string>>& values);
} // namespace DemoNmonData
