#include "VantrelQXGraphView.h"

#include "GraphCollectionSheet.h"

IMPLEMENT_DYNCREATE(CVantrelQXGraphView, CVantrelSRGraphView)

void CVantrelQXGraphView::OnCollectionProperties()
{
    OpenGraphCollectionSheet(this, "CVantrelQXGraphView::OnCollectionProperties", "CQXColPropertiesSheet");
}
