#pragma once
// What the explorer frames ask of the tree view in their left pane. The tree views of
// the subsystems above the frames derive from it.
#include "Win32Types.h"

class IExplorerTreePane
{
public:
    virtual ~IExplorerTreePane() = default;
    // The tree's tooltip settings read again.
    virtual void LoadTipPreferences() = 0;
    // The tree's own refresh after the preferences changed.
    virtual void RefreshTree() = 0;
    // The root folder's first child selected and expanded; FALSE when there is none.
    virtual BOOL SelectFirstRootChild() = 0;
};
