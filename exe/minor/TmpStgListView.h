#pragma once
// The explorer list of the Tamrisk component: the explorer list with its commands and the
// start of a collection on the list's system.
#include "VantrelListView.h"

class CTmpStgListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CTmpStgListView)
public:
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    void OnStartCollection();
};
