#pragma once
// What one zoom changed of one display, to undo it: the display's scope, its X and Y
// range values and its zoom scales before the zoom, its position among the graph's
// displays, and the graph.
#include "CScale.h"
#include "SRGScope.h"
#include "Win32Types.h"

class SRGraph;
class SRGDisplayBase;

class SRGZoom
{
public:
    // The state of the display now.
    static SRGZoom* Capture(SRGDisplayBase* display, SRGraph* graph);
    // Puts the state back into the display at the recorded position; FALSE when the graph
    // has no display there any more.
    BOOL Restore() const;
    SRGDisplayBase* FindDisplay() const;

    SRGScope scope;
    double minRangeX = 0;
    double maxRangeX = 0;
    double minRangeY = 0;
    double maxRangeY = 0;
    CScale zoomX;
    CScale zoomY;
    int position = -1;
    // A display inside a compound display: the compound's place in the graph's component
    // list and the part (0 the first display, 1 the second); -1 for a display of its own.
    int compound = -1;
    int part = -1;
    SRGraph* graph = nullptr;
};
