#pragma once
// The explorer list of the Tamrisk component: the explorer list with its commands and the
// start of a collection on the list's system.
#include "VantrelDQListView.h"

class CTmpStgListView : public CVantrelDQListView
{
    DECLARE_DYNCREATE(CTmpStgListView)
public:
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    void OnStartCollection();
};
