#include "JobEnding.h"

#include "CoreMessages.h"
#include "JobActionText.h"
#include "RemoteCommand.h"
#include "WindowRouting.h"

#include <set>

int EndJobs(IVantrelWindow* owner, const std::vector<JobToEnd>& jobs, bool immediate,
            const std::function<void(const JobToEnd&)>& refused)
{
    std::set<CString> ended;
    int queued = 0;
    bool asked = false;
    for (const JobToEnd& job : jobs)
    {
        const CString command = EndJobCommand(job.name, job.user, job.number, immediate);
        if (command.IsEmpty())
        {
            if (refused)
                refused(job);
            continue;
        }
        if (immediate && !asked)
        {
            asked = true;
            const int answer = MsgBox(owner,
                                      "Are you sure you wish to end all selected job(s) immediately on system " +
                                          job.system + "?",
                                      MB_YESNO, "End job immediate");
            if (answer == ID_MESSAGE_BAR_NO || answer == IDNO)
                return 0;
        }
        if (!ended.insert(JobKey(job.name, job.user, job.number)).second)
            continue;
        CRemoteCommand::AddCommand(job.system, command, "Job ended", COMMAND_KIND_HOST, nullptr, FALSE);
        ++queued;
    }
    if (queued > 0)
        CRemoteCommand::StartThread();
    return queued;
}
