#pragma once
// The explorer list of the JVM Analysis component: the explorer list with its commands.
#include "VantrelListView.h"

class CJVMListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CJVMListView)
};
