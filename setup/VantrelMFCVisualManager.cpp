#include "VantrelMFCVisualManager.h"

IMPLEMENT_DYNCREATE(CVantrelMFCVisualManager, CMFCVisualManagerWindows7)
