#pragma once
// The explorer tree of the job-wait component: the navigation tree over the component's
// own root folder.
#include "VantrelTreeView.h"

class CVorskTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CVorskTreeView)
public:
    void OnInitialUpdate() override;
    // 32945 and 32944 on the selected job-wait collection.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
};
