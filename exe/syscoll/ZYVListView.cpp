#include "ZYVListView.h"

IMPLEMENT_DYNCREATE(CZYVListView, CVantrelListView)
