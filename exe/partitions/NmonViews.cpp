#include "NmonViews.h"

IMPLEMENT_DYNCREATE(CNmonTreeView, CVantrelDQTreeView)
IMPLEMENT_DYNCREATE(CNmonListView, CVantrelDQListView)
