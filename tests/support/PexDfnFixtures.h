#pragma once
// Trace definition records for the tests: one of each type with jobs, tasks, programs
// and events, on a host release given as text.
#include "PexDfnData.h"

#include <memory>
#include <vector>

namespace PexDfnFixtures
{
std::unique_ptr<CPexDfnData> Record(const CString& release, const CString& name = "SAMPLE");
CEventInfo Event(const CString& keyword, int format = 0, const CString& counter = CString());
CJobData Job(const CString& number, const CString& user, const CString& name, const CString& threads = CString(),
             const CString& subsystem = CString());
// Statistics with counters, a trace with formats and MI instructions, a profile with
// programs, each with its own jobs and tasks.
std::unique_ptr<CPexDfnData> Statistics(const CString& release);
std::unique_ptr<CPexDfnData> Trace(const CString& release);
std::unique_ptr<CPexDfnData> Profile(const CString& release);
// Twenty records: the three above and variants of their options, on several releases.
std::vector<std::unique_ptr<CPexDfnData>> Twenty();
} // namespace PexDfnFixtures
