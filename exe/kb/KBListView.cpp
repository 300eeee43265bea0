#include "KBListView.h"

IMPLEMENT_DYNCREATE(CKBListView, CVantrelListView)
