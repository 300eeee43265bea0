#pragma once
// The enabling and check-mark rules of the graph view's commands, for the view and the
// views paired with it (graph-data view, legend) that ask on its behalf.
#include "Win32Types.h"

class CCmdUI;
class CVantrelSRGraphView;

// What the rules read of the graph's kind, from its definitions as they are now.
struct CGraphFeatures
{
    bool singleStrata = false;
    bool separatedStrata = false;
    bool lineOrStrata = false;
    bool typeChanged = false;
    bool countAxis = false;
};
CGraphFeatures GraphFeaturesOf(CVantrelSRGraphView& view);

// Applies the rule of the command to the item; FALSE when the command has no rule here.
BOOL UpdateGraphCommand(CVantrelSRGraphView& view, CCmdUI& ui);
