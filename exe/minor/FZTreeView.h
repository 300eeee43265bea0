#pragma once
// The tree of the Fenzor memory component, rooted at its own root folder, with the
// create-collection command.
#include "VantrelDQTreeView.h"

class CFZTreeView : public CVantrelDQTreeView
{
    DECLARE_DYNCREATE(CFZTreeView)
public:
    void OnInitialUpdate() override;

    // The create-collection command comes before the tree's own command of that id.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    // On the selected folder, or the root when none is selected.
    void OnCreateCollection();
};
