#include "GraphWindowDoubles.h"

namespace graphwndtest
{
IMPLEMENT_DYNCREATE(CVantrelSRGraphView, CView)
IMPLEMENT_DYNCREATE(CVantrelQXGraphView, CView)
IMPLEMENT_DYNCREATE(CVantrelLegendView, CView)
} // namespace graphwndtest
