#pragma once
// The tree of the JVM Analysis component, whose root is the component's own root folder; its
// commands are the explorer tree's.
#include "VantrelDQTreeView.h"

class CJVMTreeView : public CVantrelDQTreeView
{
    DECLARE_DYNCREATE(CJVMTreeView)
public:
    void OnInitialUpdate() override;
};
