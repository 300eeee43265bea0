#pragma once
// The running nmon directory monitor's job, with the job commands.
#include "FolderJob.h"

class CFolderDQMonitorJob : public CFolderJob
{
    DECLARE_DYNAMIC(CFolderDQMonitorJob)
public:
    CFolderDQMonitorJob(CFolder* parent, const CString& name, const CString& user, const CString& number);

    UINT GetMenuId() override;
};
