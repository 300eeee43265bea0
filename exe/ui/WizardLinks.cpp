#include "WizardLinks.h"

platform::Hook<JobScheduleOptionsMaker>& JobScheduleOptionsLink()
{
    static platform::Hook<JobScheduleOptionsMaker> link;
    return link;
}

platform::Hook<SubmitOptionsDialog>& SubmitOptionsDialogLink()
{
    static platform::Hook<SubmitOptionsDialog> link;
    return link;
}
