#pragma once
// Job logs: the line form a job log is kept and spooled in, the logs of the active jobs
// while they run, and the table function JOBLOG_INFO(job) over both and over the QPJOBLOG
// spooled files of ended jobs.
#include <cstdint>
#include <string>
#include <vector>

class HostStore;

namespace HostJobLog
{
// A message type of the wire as the log writes it: "Completion", "Escape" ...
const char* TypeName(uint8_t type);
// A message line: id, type ("Information", "Escape" ...), severity, first-level text.
std::string MessageLine(const std::string& id, const std::string& type, int severity, const std::string& text);
// A request line: the command the job was asked to run.
std::string RequestLine(const std::string& command);
// The active job's log as it is now; lines past those already known are noted with the time.
void Publish(const HostStore& store, const std::string& qualified, const std::vector<std::string>& lines);
// The job has ended: its log is the spooled file from now on.
void Forget(const HostStore& store, const std::string& qualified);
// CYYMMDDHHMMSS as a host timestamp; empty when it is not one.
std::string Timestamp(const std::string& time);
} // namespace HostJobLog

// JOBLOG_INFO in QSYS2, in the database server's table of table functions.
void RegisterJobLogTableFunction();
