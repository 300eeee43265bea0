#pragma once
// The host's job scheduler at work: each scheduled entry whose next time the host's clock
// has passed submits its command as a batch job named after the entry's job, on the
// entry's job description and queue; a once entry then goes, the others take their next
// time. Held entries wait.
class HostStore;

class HostScheduleRunner
{
public:
    explicit HostScheduleRunner(HostStore& store);
    // Submits what has fallen due, once, and moves each entry on to its next time.
    void Look();

private:
    void Submit(const struct HostScheduleEntry& entry);

    HostStore& m_store;
};
