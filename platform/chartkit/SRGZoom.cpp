#include "SRGZoom.h"

#include "SRGCompoundDisplay.h"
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
    const auto& components = graph->GetComponentList();
    for (size_t i = 0; zoom->position < 0 && i < components.size(); ++i)
        if (auto* compound = dynamic_cast<SRGCompoundDisplay*>(components[i]))
            if (compound->GetDisplayA() == display || compound->GetDisplayB() == display)
            {
                zoom->compound = static_cast<int>(i);
                zoom->part = compound->GetDisplayA() == display ? 0 : 1;
            }
    zoom->graph = graph;
    return zoom;
}

SRGDisplayBase* SRGZoom::FindDisplay() const
{
    if (!graph)
        return nullptr;
    if (part >= 0)
    {
        const auto& components = graph->GetComponentList();
        auto* holder = compound >= 0 && compound < static_cast<int>(components.size())
                           ? dynamic_cast<SRGCompoundDisplay*>(components[static_cast<size_t>(compound)])
                           : nullptr;
        return holder ? (part == 0 ? holder->GetDisplayA() : holder->GetDisplayB()) : nullptr;
    }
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
