#include "GavrexListView.h"

IMPLEMENT_DYNCREATE(CGavrexListView, CVantrelListView)
