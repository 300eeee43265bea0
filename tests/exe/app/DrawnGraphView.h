#pragma once
// The graph windows' views in the test program's data viewers.
#include "AppWndTestSupport.h"
#include "PumpUntil.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelGraphWnd.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelSRGraphView.h"

#include <vector>

// Every graph window's first view in every data viewer, drawn or not.
inline std::vector<CVantrelSRGraphView*> GraphViews()
{
    std::vector<CVantrelSRGraphView*> views;
    for (const auto& viewer : ProgramTestApp().GetDataViewers())
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        viewer.second->GetChildWnds(&children);
        for (CVantrelMDIChildWndEx* child : children)
            if (auto* window = dynamic_cast<CVantrelGraphWnd*>(child))
                if (auto* view = dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)))
                    views.push_back(view);
    }
    return views;
}

// The first graph window's view of any data viewer once its rows are drawn, or null when
// none came in the time.
inline CVantrelSRGraphView* DrawnGraphView(int ms = 60000)
{
    CVantrelSRGraphView* view = nullptr;
    PumpUntil(
        [&]
        {
            CVantrelGraphWnd* window = nullptr;
            for (const auto& viewer : ProgramTestApp().GetDataViewers())
            {
                std::vector<CVantrelMDIChildWndEx*> children;
                viewer.second->GetChildWnds(&children);
                for (CVantrelMDIChildWndEx* child : children)
                    if (auto* found = dynamic_cast<CVantrelGraphWnd*>(child))
                        window = found;
            }
            view = window ? dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)) : nullptr;
            return view && view->m_bResultReady && !view->IsSQLRunning();
        },
        ms);
    return view && view->m_bResultReady ? view : nullptr;
}
