#pragma once
// What commands reach beyond their own job: the server jobs of other clients and the
// batch jobs the daemon runs. The daemon's server registers it with the store.
#include <string>

class HostJobControl
{
public:
    virtual ~HostJobControl() = default;
    // Ends the database or command server job of that qualified name; false when none runs.
    virtual bool EndServerJob(const std::string& qualified, const std::string& reason) = 0;
    // Ends a running batch job: at once, or after delay seconds unless it ends before.
    virtual bool EndBatchJob(const std::string& qualified, bool immediate, int delaySeconds) = 0;
    // A batch job may now be ready: one was submitted, a queue released, the clock moved.
    virtual void WakeBatchJobs() = 0;
    // The number of a new job, as the server numbers its own.
    virtual unsigned NextJobNumber() = 0;
};
