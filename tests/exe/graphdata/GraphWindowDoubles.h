#pragma once
// Views under the graph and legend class names for the graph window's tests: the graph
// view double answers the window's questions and records what the table asks of it.
#include "CCreateContext.h"
#include "CComboBox.h"
#include "CView.h"
#include "ChildFrameView.h"
#include "GraphLegend.h"
#include "GraphWindowView.h"
#include "GraphWindowViews.h"
#include "VantrelQueryDefinition.h"

#include <set>
#include <vector>

namespace graphwndtest
{
// The graph view as the window sees it; its report is the window's newest pane
// definition when it is made, as the real view's is.
class GraphViewDouble : public CView, public IGraphWindowView, public IChildFrameView
{
public:
    CVirtualDataManager* GetCloseDataManager(CWnd*& cancelTarget) override
    {
        cancelTarget = nullptr;
        return nullptr;
    }
    // The report's part: the image prefix noted and one line of its own.
    BOOL AppendReportPart(BOOL, BOOL, CString&, const CString& strBaseName, CString& strHtml) override
    {
        m_vecReportPrefixes.push_back(strBaseName);
        strHtml += "<img src=\"" + strBaseName + "\">";
        return TRUE;
    }
    std::vector<CString> m_vecReportPrefixes;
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
    // Records the commands and update requests routed to it, then routes them on. Asked who takes
    // a command, it answers for itself unless the case declined that id.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override
    {
        if (handlerInfo && code == CN_COMMAND && !m_setDeclined.count(id))
        {
            handlerInfo->pTarget = this;
            return TRUE;
        }
        if (!handlerInfo && code == CN_COMMAND)
            m_vecCommands.push_back(id);
        else if (!handlerInfo && code == CN_UPDATE_COMMAND_UI)
            m_vecUpdates.push_back(id);
        return CView::OnCmdMsg(id, code, extra, handlerInfo);
    }
    BOOL IsSingleGraph() override { return TRUE; }
    BOOL IsLegendWidthFrozen() override { return m_bLegendFrozen; }
    void SetTableRange(int first, int last) override { m_vecTableRanges.emplace_back(first, last); }
    void ClickBar(int bar) override { m_vecClickedBars.push_back(bar); }
    void ShowGraphContextMenu(CPoint) override { ++m_nContextMenus; }
    void RefreshGraph() override { ++m_nRefreshes; }
    void RestartGraph() override { ++m_nRestarts; }
    void ShowPosition(long record, BOOL rebuild, BOOL reset, BOOL redraw, BOOL sync) override
    {
        m_vecPositions.push_back({record, rebuild, reset, redraw, sync});
    }

    // The manager the next view made answers with.
    static inline CVirtualDataManager* s_pNextManager = nullptr;
    CVantrelQueryDefinition* m_pDefinition = nullptr;
    CVirtualDataManager* m_pManager = s_pNextManager;
    std::vector<std::pair<int, int>> m_vecTableRanges;
    std::vector<int> m_vecClickedBars;
    std::vector<UINT> m_vecCommands;
    std::vector<UINT> m_vecUpdates;
    std::set<UINT> m_setDeclined;
    int m_nContextMenus = 0;
    int m_nRefreshes = 0;
    int m_nRestarts = 0;
    BOOL m_bLegendFrozen = FALSE;
    std::vector<std::vector<long>> m_vecPositions;
};

class CVantrelSRGraphView : public GraphViewDouble
{
    DECLARE_DYNCREATE(CVantrelSRGraphView)
};
class CVantrelQXGraphView : public GraphViewDouble
{
    DECLARE_DYNCREATE(CVantrelQXGraphView)
};
// The legend double fills the alternate-views boxes with its graphs and groupings and
// records the views switched to.
class CVantrelLegendView : public CView, public IGraphLegend
{
    DECLARE_DYNCREATE(CVantrelLegendView)
public:
    COLORREF GetSelOrderColor(int) const override { return 0; }
    void RedrawLegend() override {}
    IGraphViewHost* GetGraphViewHost() override { return nullptr; }
    void ClearFilterValues() override {}
    BOOL IsInitialized() const override { return m_bInitialized; }
    void FillAltViewCombos(CComboBox* graphs, CComboBox* groupings) override
    {
        ++m_nFills;
        for (const auto& [text, command] : m_vecGraphs)
            graphs->SetItemData(graphs->AddString(text), command);
        for (const auto& [text, command] : m_vecGroupings)
            groupings->SetItemData(groupings->AddString(text), command);
    }
    void OnAlternateView(UINT command) override { m_vecSwitched.push_back(command); }
    CString GetCurrentFieldName() override { return m_strCurrentField; }
    CString m_strCurrentField;

    BOOL m_bInitialized = TRUE;
    int m_nFills = 0;
    std::vector<std::pair<const char*, UINT>> m_vecGraphs{{"CPU utilisation", 10001}, {"Disk waits", 10002}};
    std::vector<std::pair<const char*, UINT>> m_vecGroupings{{"by job", 10101}, {"by pool", 10102}};
    std::vector<UINT> m_vecSwitched;
};

// The doubles take their class names over from the program's own views linked beside them.
inline void ClaimViewClassNames()
{
    AfxClassInit(RUNTIME_CLASS(CVantrelSRGraphView));
    AfxClassInit(RUNTIME_CLASS(CVantrelQXGraphView));
    AfxClassInit(RUNTIME_CLASS(CVantrelLegendView));
}

} // namespace graphwndtest
