#pragma once
// Every child frame of a main frame destroyed at a test's end. Destroying one child can take
// others with it (a list's property sheets go with the list, and a close posted earlier runs
// while a closing view pumps events as it waits for its worker), so each child is found
// again by its handle just before it goes; a pointer taken before the first may dangle.
#include "MainFrm.h"
#include "VantrelMDIChildWndEx.h"

#include <functional>
#include <vector>

// before, when given, runs on each child still there just before it is destroyed.
inline void DestroyChildFrames(CMainFrame& frame, const std::function<void(CVantrelMDIChildWndEx&)>& before = {})
{
    std::vector<CVantrelMDIChildWndEx*> children;
    frame.GetChildWnds(&children);
    std::vector<HWND> handles;
    for (CVantrelMDIChildWndEx* child : children)
        handles.push_back(child->GetSafeHwnd());
    const auto live = [](HWND handle)
    { return IsWindow(handle) ? dynamic_cast<CVantrelMDIChildWndEx*>(CWnd::FromHandlePermanent(handle)) : nullptr; };
    for (HWND handle : handles)
    {
        CVantrelMDIChildWndEx* child = live(handle);
        if (child && before)
        {
            before(*child);
            child = live(handle);
        }
        if (child)
            child->DestroyWindow();
    }
}
