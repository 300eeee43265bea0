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

// An immediate end asks once, before the first job that can be ended, and No ends nothing;
// a controlled end asks nothing. Each job is ended once, on the remote-command
// queue; a job whose names make no command is left and handed to refused when given.
// The number of jobs queued.
int EndJobs(IVantrelWindow* owner, const std::vector<JobToEnd>& jobs, bool immediate,
            const std::function<void(const JobToEnd&)>& refused = nullptr);
