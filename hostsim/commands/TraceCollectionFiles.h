#pragma once
// A trace session's data as the host writes it into a library's trace database files:
// one member of the run information (QAYPERUNI) and of the event index (QAYPETIDX).
#include <QtCore/QDateTime>

#include <cstdint>
#include <string>

struct sqlite3;

namespace TraceCollectionFiles
{
// Bytes of trace data each event takes.
constexpr int64_t kBytesPerEvent = 64;

// What the run information says of the session beside its events and times.
struct RunFacts
{
    std::string job; // qualified, 26 characters
    std::string definition;
    std::string description;
};

// The host's timestamp form of the trace files: "2026-01-02-10.11.12.123000".
std::string Timestamp(const QDateTime& when);
// The job as 26 characters: name, user (10 each) and number.
std::string QualifiedJob(const std::string& name, const std::string& user, const std::string& number);

// Whether the library's run information already holds the member.
bool Exists(sqlite3* db, const std::string& library, const std::string& member);
// Removes the member from each file that has it.
bool Remove(sqlite3* db, const std::string& library, const std::string& member, std::string& error);
// Writes the member's run information and event index.
bool Write(sqlite3* db, const std::string& library, const std::string& member, const RunFacts& facts, int64_t events,
           const QDateTime& start, const QDateTime& end, const std::string& systemName, const std::string& release,
           std::string& error);
} // namespace TraceCollectionFiles
