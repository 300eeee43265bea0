#pragma once
// A running monitor's collections: in the monitor's own job, the first at once and a next
// one every gap of minutes on the host's clock, each named after the monitor and its index
// (MON1001, MON1002 ...), the one before ended once the overlap has passed, the oldest
// deleted beyond the number to keep, the newest ended once it holds the largest size.
// Collections start as the collector's own start command, submitted to the collector's job
// queue.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

struct HostJob;

class MonitorCycle
{
public:
    struct Settings
    {
        std::string collector; // VK, QX or GV; another kind records its monitor only
        std::string monitor;
        std::string library;
        std::string definition;
        int keep = 5;       // COLNS
        int gapMinutes = 60; // STRGAP
        int overlapSeconds = 30; // OVRLAP
        // MAXSIZE: the newest collection ends once its members hold this many megabytes; 0
        // for no limit.
        int64_t maxSizeMB = 0;
        // RESUBMIT(*YES) MAXTRIES(n): the newest collection ended before its time is followed
        // at once by the next, at most n times in the monitor's life; 0 without RESUBMIT.
        int resubmits = 0;
    };
    MonitorCycle(HostJob& job, Settings settings, std::function<bool()> definitionExists);

    // One look at the clock; false when the monitor must end, with why in the job's log.
    bool Tick();
    // The monitor ends: its collections still collecting end.
    void Stop();

    // The collection of an index: the monitor's name and three digits.
    static std::string CollectionName(const std::string& monitor, int index);

private:
    bool Start(int index);
    void End(const std::string& collection);
    std::string Run(const std::string& command);
    void Log(const std::string& line);
    // The collection's collector has ended it (its end time is set).
    bool HasEnded(const std::string& collection);
    // The bytes the collection's members hold in the monitor's library.
    int64_t CollectionBytes(const std::string& collection);
    // The newest collection past the size limit ends, once, with why in the job's log.
    void EndWhenTooLarge();
    // The newest ended early and resubmits are left: the next one's start (false when the
    // monitor must end); nothing otherwise.
    std::optional<bool> Resubmit(int64_t now);

    HostJob& m_job;
    Settings m_settings;
    std::function<bool()> m_definitionExists;
    int m_index = 0;
    int64_t m_startedAt = 0;
    // The one before the newest, ended at this host time; 0 when none is waiting.
    int64_t m_previousEndsAt = 0;
    // Collections kept, oldest first, and those past the number to keep still to delete.
    std::deque<std::string> m_kept;
    std::deque<std::string> m_toDelete;
    int m_resubmitted = 0;
    // The newest collection was ended for its size.
    std::string m_endedForSize;
    bool m_noneLeftLogged = false;
};
