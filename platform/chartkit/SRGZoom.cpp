#include "SRGZoom.h"

#include "SRGDisplayBase.h"
#include "SRGraph.h"

SRGZoom* SRGZoom::Capture(SRGDisplayBase* display, SRGraph* graph)
{
    if (!display || !graph)
        return nullptr;
    auto* zoom = new SRGZoom;
    zoom->scope = display->GetScope();
    zoom->minRangeX = display->GetMinRangeX();
    zoom->maxRangeX = display->GetMaxRangeX();
    zoom->minRangeY = display->GetMinRangeY();
    zoom->maxRangeY = display->GetMaxRangeY();
    zoom->zoomX = display->GetZoomScaleX();
    zoom->zoomY = display->GetZoomScaleY();
    zoom->position = graph->GetComponentPosition(display, SRG_KIND_DISPLAY);
    zoom->graph = graph;
    return zoom;
}

SRGDisplayBase* SRGZoom::FindDisplay() const
{
    if (!graph)
        return nullptr;
    const int at = position < 0 ? -position - 1 : position;
    return dynamic_cast<SRGDisplayBase*>(graph->GetComponent(at, SRG_KIND_DISPLAY));
}

BOOL SRGZoom::Restore() const
{
    SRGDisplayBase* display = FindDisplay();
    if (!display)
        return FALSE;
    display->SetDisplayScope(scope.minIndex, scope.maxIndex, scope.minGroup, scope.maxGroup);
    display->SetMinRangeX(minRangeX);
    display->SetMinRangeY(minRangeY);
    display->SetMaxRangeX(maxRangeX);
    display->SetMaxRangeY(maxRangeY);
    display->SetZoomScaleX(zoomX);
    display->SetZoomScaleY(zoomY);
    graph->SetRedrawNeeded(TRUE);
    return TRUE;
}
