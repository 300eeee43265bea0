#pragma once
// The tree of the Tamrisk component, whose root is the component's own root folder; its
// commands are the explorer tree's and the start of a collection on the tree's system.
#include "VantrelDQTreeView.h"

class CTmpStgTreeView : public CVantrelDQTreeView
{
    DECLARE_DYNCREATE(CTmpStgTreeView)
public:
    void OnInitialUpdate() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    void OnStartCollection();
};
