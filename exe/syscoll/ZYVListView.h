#pragma once
// The explorer list of the system-collection component: the explorer list as it stands,
// for component type 5.
#include "VantrelListView.h"

class CZYVListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CZYVListView)
};
