#pragma once
// The data viewer's Alternate Views pane shown as a user shows it: the View menu's entry
// clicked on the frame's menu bar.
#include "FramesResourceIds.h"
#include "MenuBarClick.h"
#include "PumpUntil.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPane.h"

// The pane once it shows; null when the entry could not be clicked or no pane showed.
inline CVantrelPane* ShowAltViewsPane(CVantrelDataViewerFrm& viewer)
{
    if (!ClickMenuBarCommand(viewer, "&View", ID_FRAME_ALT_VIEWS))
        return nullptr;
    CVantrelPane* pane = nullptr;
    PumpUntil(
        [&]
        {
            pane = viewer.m_altViewsPane.Get();
            return pane && pane->IsPaneShown();
        },
        15000);
    return pane && pane->IsPaneShown() ? pane : nullptr;
}
