#pragma once
// The demo host's content: libraries of collections of the workbench's collection kinds
// (system, job-wait, disk and trace collections) with their collectors' key files, and
// the server library's collections cache that names them. The seed decides the number
// of collections, their times, releases and descriptions; the same seed on the same day
// gives the same host.
#include <cstdint>
#include <string>

struct sqlite3;

struct DemoDataOptions
{
    uint32_t seed = 1;
    std::string systemName; // upper case, as the collections record it
    std::string release;    // the host's release, such as V7R5M0
};

namespace DemoData
{
bool Generate(sqlite3* db, const DemoDataOptions& options, std::string& error);
} // namespace DemoData
