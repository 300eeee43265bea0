#pragma once
// Views under the graph and legend class names for the graph window's tests: the graph
// view double answers the window's questions and records what the table asks of it.
#include "CCreateContext.h"
#include "CView.h"
#include "GraphWindowView.h"
#include "GraphWindowViews.h"
#include "VantrelQueryDefinition.h"

#include <vector>

namespace graphwndtest
{
// The graph view as the window sees it; its report is the window's newest pane
// definition when it is made, as the real view's is.
class GraphViewDouble : public CView, public IGraphWindowView
{
public:
    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context) override
    {
        if (!CView::Create(className, windowName, style, rect, parent, id, context))
            return FALSE;
        if (IGraphWindowViews* window = GraphWindowOf(this); window && window->GetPaneDefinitionCount() > 0)
            m_pDefinition = window->GetPaneDefinition(window->GetPaneDefinitionCount() - 1);
        return TRUE;
    }
    CVantrelQueryDefinition* GetViewQueryDefinition() override { return m_pDefinition; }
    CVantrelGraphDefinition* GetViewGraphDefinition() override
    {
        return m_pDefinition ? m_pDefinition->m_pGraphDefinition : nullptr;
    }
    CVirtualDataManager* GetViewDataManager() override { return m_pManager; }
    BOOL IsSingleGraph() override { return TRUE; }
    void SetTableRange(int first, int last) override { m_vecTableRanges.emplace_back(first, last); }
    void ClickBar(int bar) override { m_vecClickedBars.push_back(bar); }
    void ShowGraphContextMenu(CPoint) override { ++m_nContextMenus; }
    void RefreshGraph() override { ++m_nRefreshes; }

    // The manager the next view made answers with.
    static inline CVirtualDataManager* s_pNextManager = nullptr;
    CVantrelQueryDefinition* m_pDefinition = nullptr;
    CVirtualDataManager* m_pManager = s_pNextManager;
    std::vector<std::pair<int, int>> m_vecTableRanges;
    std::vector<int> m_vecClickedBars;
    int m_nContextMenus = 0;
    int m_nRefreshes = 0;
};

class CVantrelSRGraphView : public GraphViewDouble
{
    DECLARE_DYNCREATE(CVantrelSRGraphView)
};
IMPLEMENT_DYNCREATE(CVantrelSRGraphView, CView)
class CVantrelQXGraphView : public GraphViewDouble
{
    DECLARE_DYNCREATE(CVantrelQXGraphView)
};
IMPLEMENT_DYNCREATE(CVantrelQXGraphView, CView)
class CVantrelLegendView : public CView
{
    DECLARE_DYNCREATE(CVantrelLegendView)
};
IMPLEMENT_DYNCREATE(CVantrelLegendView, CView)

} // namespace graphwndtest
