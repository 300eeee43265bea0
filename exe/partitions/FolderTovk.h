#pragma once
// The root of a management console's window (component type 3): the console's live
// lslparutil settings, the general functions and the scheduled tasks.
#include "FolderDQRoot.h"

class CFolderTovk : public CFolderDQRoot
{
    DECLARE_DYNAMIC(CFolderTovk)
public:
    static constexpr int kFolderType = 410;

    CFolderTovk(CFolder* parent, const CString& name);

    BOOL BuildList() override;
    // The system name only: the root's commands make helpers of their own.
    void SetPartitionSystem(const CString& system) override;
    UINT GetMenuId() override { return 4994; }
    // The console-wide lslparutil sample rate (seconds).
    void SetSampleRate(int rate);
};
