#pragma once
// The tree of the JVM Analysis component, whose root is the component's own root folder; its
// commands are the explorer tree's.
#include "VantrelTreeView.h"

class CJVMTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CJVMTreeView)
public:
    void OnInitialUpdate() override;
};
