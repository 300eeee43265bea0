#include "CFrameWndEx.h"

IMPLEMENT_DYNCREATE(CFrameWndEx, CFrameWnd)
