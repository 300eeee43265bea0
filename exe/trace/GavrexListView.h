#pragma once
// The explorer list of the trace component: the explorer list for component type 0.
#include "VantrelListView.h"

class CGavrexListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CGavrexListView)
};
