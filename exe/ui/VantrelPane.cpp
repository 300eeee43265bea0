#include "VantrelPane.h"

IMPLEMENT_DYNCREATE(CVantrelPane, CDockablePane)

namespace
{
// Reaches the layer pane's style member of any pane.
struct PaneControlBarStyleAccess : CDockablePane
{
    static DWORD CDockablePane::*Member() { return &PaneControlBarStyleAccess::m_dwControlBarStyle; }
};
} // namespace

DWORD GetPaneControlBarStyle(const CDockablePane& pane)
{
    return pane.*PaneControlBarStyleAccess::Member();
}

void SetPaneControlBarStyle(CDockablePane& pane, DWORD style)
{
    pane.*PaneControlBarStyleAccess::Member() = style;
}
