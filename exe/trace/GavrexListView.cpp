#include "GavrexListView.h"

#include "PexCollection.h"
#include "TraceResourceIds.h"

IMPLEMENT_DYNCREATE(CGavrexListView, CVantrelListView)

BEGIN_MESSAGE_MAP(CGavrexListView, CVantrelListView)
ON_COMMAND(ID_PEX_STOP, OnStopTraceSession)
ON_COMMAND(ID_PEX_RESUME, OnResumeTraceSession)
END_MESSAGE_MAP()

void CGavrexListView::OnStopTraceSession()
{
    for (CFolder* folder : GetSelectedFolders())
        if (auto* collection = dynamic_cast<CPexCollection*>(folder))
            collection->StopCollection();
}

void CGavrexListView::OnResumeTraceSession()
{
    bool resumed = false;
    for (CFolder* folder : GetSelectedFolders())
        if (auto* collection = dynamic_cast<CPexCollection*>(folder))
            resumed = collection->ResumeCollection() || resumed;
    // The host's status of the sessions is read again.
    if (resumed)
        ViewRefresh();
}
