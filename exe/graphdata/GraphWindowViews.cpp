#include "GraphWindowViews.h"

#include "CWnd.h"

IGraphWindowViews* GraphWindowOf(CWnd* view)
{
    for (CWnd* frame = view ? view->GetParentFrame() : nullptr; frame; frame = frame->GetParentFrame())
    {
        if (auto* window = dynamic_cast<IGraphWindowViews*>(frame))
            return window;
    }
    return nullptr;
}
