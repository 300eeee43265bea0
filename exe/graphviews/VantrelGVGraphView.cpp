#include "VantrelGVGraphView.h"

#include "GraphCollectionSheet.h"

IMPLEMENT_DYNCREATE(CVantrelGVGraphView, CVantrelSRGraphView)

void CVantrelGVGraphView::OnCollectionProperties()
{
    OpenGraphCollectionSheet(this, "CVantrelGVGraphView::OnCollectionProperties", "CPexCollectionSheet");
}
