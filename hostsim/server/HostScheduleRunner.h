#pragma once
// The host's job scheduler at work: each scheduled entry whose next time the host's clock
// has passed submits its command as a batch job named after the entry's job, on the
// entry's job description and queue; a once entry then goes, the others take their next
// time. Held entries wait.
#include <cstdint>

class HostStore;

class HostScheduleRunner
{
public:
    explicit HostScheduleRunner(HostStore& store);
    // Submits what fell due since the last look; the first look only notes the time, so
    // what fell due while the host was down is not run late.
    void Look();

private:
    void Submit(const struct HostScheduleEntry& entry);

    HostStore& m_store;
    int64_t m_lastLook = 0;
};
