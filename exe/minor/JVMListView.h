#pragma once
// The explorer list of the JVM Analysis component: the explorer list with its commands.
#include "VantrelDQListView.h"

class CJVMListView : public CVantrelDQListView
{
    DECLARE_DYNCREATE(CJVMListView)
};
