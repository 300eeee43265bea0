#include "CControlBar.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
