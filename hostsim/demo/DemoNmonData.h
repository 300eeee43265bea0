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
// One nmon file of a partition: its header, the CPU, memory and disk sections and the
// snapshots from the start (seconds since 1970, written as wall time), every figure drawn
// from the seed.
struct FileShape
{
    std::string host = "LP01";
    int64_t start = 0;
    int snapshots = 12;
    int interval = 300;
    int disks = 3;
    unsigned seed = 1;
    std::string build = "AIX";
};
std::string FileText(const FileShape& shape);
// The name nmon gives the file: host_YYMMDD_HHMM.nmon, lower case.
std::string FileName(const FileShape& shape);

// The collections were imported a day apart before now (seconds since 1970), C003 last; the
// mapping's builder is an ended job of the host's state. Three days of LP01's files lie in
// /nmon/lp01 of the integrated file system.
bool Generate(sqlite3* state, sqlite3* db, const std::string& ifsRoot, int64_t now, std::string& error);
} // namespace DemoNmonData
