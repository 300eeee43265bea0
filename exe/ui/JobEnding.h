#pragma once
// Ending the jobs of a list's or a graph's selected rows.
#include "CString.h"

#include <functional>
#include <vector>

class IVantrelWindow;

struct JobToEnd
{
    CString system;
    CString name;
    CString user;
    CString number;
};

// Either end loses the jobs' work: one question before the first job that can be ended,
// controlled or immediate, and No ends nothing. Each job is ended once, on the remote-command
// queue; a job whose names make no command is left and handed to refused when given.
// The number of jobs queued.
int EndJobs(IVantrelWindow* owner, const std::vector<JobToEnd>& jobs, bool immediate,
            const std::function<void(const JobToEnd&)>& refused = nullptr);
