#pragma once
// The tree and the explorer list of the workstation watcher's host tables.
#include "VantrelDQListView.h"
#include "VantrelDQTreeView.h"

class CHSKLTreeView : public CVantrelDQTreeView
{
    DECLARE_DYNCREATE(CHSKLTreeView)
public:
    void OnInitialUpdate() override;
};

class CHSKLListView : public CVantrelDQListView
{
    DECLARE_DYNCREATE(CHSKLListView)
};
