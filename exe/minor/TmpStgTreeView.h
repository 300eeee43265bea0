#pragma once
// The tree of the Tamrisk component, whose root is the component's own root folder; its
// commands are the explorer tree's.
#include "VantrelTreeView.h"

class CTmpStgTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CTmpStgTreeView)
public:
    void OnInitialUpdate() override;
};
