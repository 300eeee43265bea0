#include "TmpStgListView.h"

IMPLEMENT_DYNCREATE(CTmpStgListView, CVantrelListView)
