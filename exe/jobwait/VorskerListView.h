#pragma once
// The explorer list of the job-wait component: the explorer list with the call-stack and
// signature commands of a job-wait collection row.
#include "VantrelListView.h"

class CFolder;

class CVorskerListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CVorskerListView)
public:
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    // 32945: the collection's job properties; 32944: its objects graph. Other folders: nothing.
    static bool RunCollectionCommand(CFolder* folder, UINT id);
};
