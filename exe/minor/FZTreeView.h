#pragma once
// The tree of the Fenzor memory component, rooted at its own root folder, with the
// create-collection command.
#include "VantrelTreeView.h"

class CFZTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CFZTreeView)
public:
    void OnInitialUpdate() override;

protected:
    // On the selected folder, or the root when none is selected.
    void OnCreateCollection();
    DECLARE_MESSAGE_MAP()
};
