#pragma once
// A docking pane double made as the main window asks for one: deleted with its window,
// and freed again when its window cannot be made.
#include "CRect.h"
#include "DockingPaneClasses.h"
#include "VantrelPane.h"

template <class Pane> Pane* CreatePaneDouble(const DockingPaneRequest& request)
{
    auto* pane = new Pane;
    pane->SetDeleteWithWindow(true);
    if (!pane->Create(request.strTitle.GetString(), request.pParent, CRect(0, 0, 400, 150), request.bGripper,
                      request.nCommandId, request.dwStyle))
    {
        delete pane;
        return nullptr;
    }
    return pane;
}
