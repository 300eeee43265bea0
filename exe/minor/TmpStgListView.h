#pragma once
// The explorer list of the Tamrisk component: the explorer list with its commands.
#include "VantrelListView.h"

class CTmpStgListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CTmpStgListView)
};
