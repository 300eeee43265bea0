#pragma once
// The tree and the explorer list of the workstation watcher's host tables.
#include "VantrelListView.h"
#include "VantrelTreeView.h"

class CHSKLTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CHSKLTreeView)
public:
    void OnInitialUpdate() override;
};

class CHSKLListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CHSKLListView)
};
