#pragma once
// The tree and list of the nmon component's windows (type 22): the partition-data views, the
// tree under the component's "Nmon" root.
#include "VantrelDQListView.h"
#include "VantrelDQTreeView.h"

class CNmonTreeView : public CVantrelDQTreeView
{
    DECLARE_DYNCREATE(CNmonTreeView)
public:
    static constexpr int kComponentType = 22;
};

class CNmonListView : public CVantrelDQListView
{
    DECLARE_DYNCREATE(CNmonListView)
};
