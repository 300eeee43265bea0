#include "GraphQuickViewLink.h"

platform::Hook<GraphSelectionCounter>& GraphSelectionCount()
{
    static platform::Hook<GraphSelectionCounter> s_hook;
    return s_hook;
}

platform::Hook<GraphQuickViewFiller>& GraphQuickViewFill()
{
    static platform::Hook<GraphQuickViewFiller> s_hook;
    return s_hook;
}
