#pragma once
// A live job list for the add-jobs dialogs over the simulated host's active jobs: the
// daemon's running server jobs, filtered by job name, user and number as the picker
// asks (a trailing "*" is generic, "*ALL" matches every value). Jobs on job queues are
// none. Counts its fills.
#include "HostSimFixture.h"
#include "TraceLinks.h"

#include <memory>
#include <sstream>
#include <string>

struct ActiveJobListDouble
{
    int fills = 0;
    ActiveJobFilter lastFilter;

    static bool Matches(const CString& pattern, const CString& value)
    {
        if (pattern.IsEmpty() || pattern == "*ALL")
            return true;
        if (pattern.Right(1) == "*")
            return value.Left(pattern.GetLength() - 1) == pattern.Left(pattern.GetLength() - 1);
        return value == pattern;
    }

    // Registers the double in the trace links; the returned object must outlive its use.
    static std::shared_ptr<ActiveJobListDouble> Install(const HostSimFixture& host)
    {
        auto state = std::make_shared<ActiveJobListDouble>();
        GetTraceLinks().activeJobs = [&host, state](const CString&, const ActiveJobFilter& filter,
                                                    std::vector<std::vector<CString>>& rows, CString& error)
        {
            ++state->fills;
            state->lastFilter = filter;
            const std::string answer = host.Control("jobs");
            if (answer.empty())
            {
                error = "The host's job list could not be read.";
                return FALSE;
            }
            if (filter.fromJobQueues)
                return TRUE;
            std::istringstream lines(answer);
            for (std::string line; std::getline(lines, line);)
            {
                if (line.size() < 26)
                    continue;
                CString name(line.substr(0, 10).c_str());
                CString user(line.substr(10, 10).c_str());
                CString number(line.substr(20, 6).c_str());
                name.TrimRight();
                user.TrimRight();
                if (Matches(filter.jobName, name) && Matches(filter.jobUser, user) &&
                    Matches(filter.jobNumber, number))
                    rows.push_back({name, user, number, user, "QUSRWRK", "*ACTIVE"});
            }
            return TRUE;
        };
        return state;
    }
    static void Remove() { GetTraceLinks().activeJobs = nullptr; }
};
