#pragma once
// The host's history log QHST: the messages the host writes on its own events (jobs and
// subsystems starting and ending), kept in the state file in the order they were sent.
#include <QtCore/QDateTime>

#include <cstdint>
#include <string>
#include <vector>

class HostStore;
struct sqlite3;

struct HistoryMessage
{
    std::int64_t position = 0; // order of writing, from 1
    std::string id;
    std::string type = "INFORMATIONAL";
    std::string subtype;
    int severity = 0;
    std::string text;
    std::string help;
    std::int64_t sent = 0; // the host's milliseconds since 1970
    std::string fromJob;   // number/user/name
    std::string fromUser;
    std::string fromProgram;
    std::string tokens;
};

namespace HistoryLog
{
// Writes the message on the caller's open state transaction.
bool Write(sqlite3* state, const HistoryMessage& message);
// The messages sent from `from` up to `to` (milliseconds, both included), oldest first.
std::vector<HistoryMessage> Between(HostStore& store, std::int64_t from, std::int64_t to);

// The messages of a job's start (CPF1124) and end (CPF1164) at the host's time `at`; the
// job's name, user and number as the job table keeps them, its subsystem as its first 10
// characters.
HistoryMessage JobStarted(const std::string& name, const std::string& user, const std::string& number,
                          const std::string& subsystem, const QDateTime& at);
HistoryMessage JobEnded(const std::string& name, const std::string& user, const std::string& number, int endCode,
                        const QDateTime& at);
// A subsystem's start (CPF0981) or end (CPF0982), sent by the system arbiter.
HistoryMessage SubsystemChanged(const std::string& library, const std::string& name, bool started, const QDateTime& at);
// Writes `count` job start and end messages spread over the half hour before `now`, the host's time.
bool Generate(sqlite3* state, int count, const QDateTime& now);
} // namespace HistoryLog
