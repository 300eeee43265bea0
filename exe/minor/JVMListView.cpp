#include "JVMListView.h"

IMPLEMENT_DYNCREATE(CJVMListView, CVantrelDQListView)
