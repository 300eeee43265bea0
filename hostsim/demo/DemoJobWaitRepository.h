#pragma once
// The repository libraries of the job-wait component (QZKMDR01, QZKMDR02), each with its own
// job-wait collections, and the watched jobs file QPYRTSWLG2 of the user reports that ask
// for a job: several jobs in QZKMDR01, one in QZKMDR02, none in VKDATA1.
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoJobWaitRepository
{
bool Generate(sqlite3* db, uint32_t seed, const std::string& systemName, const std::string& release, int64_t now,
              std::string& error);
} // namespace DemoJobWaitRepository
