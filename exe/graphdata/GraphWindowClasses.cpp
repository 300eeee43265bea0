// The graph window's entries in the frames' registries: its report window class and the
// alternate-views pane of the data viewer.
#include "CView.h"
#include "MessageRouting.h"
#include "ReportWindowClasses.h"
#include "VantrelALTVIEWPane.h"
#include "VantrelGraphWnd.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>
#include <vector>

namespace
{
CVantrelGraphWnd* GraphWndOf(CVantrelMDIChildWndEx& frame)
{
    return dynamic_cast<CVantrelGraphWnd*>(&frame);
}

void (*g_completeGraphWindowClass)() = nullptr;
} // namespace

void SetGraphWindowClassCompleter(void (*complete)())
{
    g_completeGraphWindowClass = complete;
    if (complete && FindReportWindowClass(kGraphWndClass))
        complete();
}

void RegisterGraphWindowClasses()
{
    CReportWindowClass windowClass;
    windowClass.makeFrame = [](const CReportWindowRequest& request) -> CVantrelMDIChildWndEx*
    {
        auto* window = new CVantrelGraphWnd;
        window->m_bSQLEditorShown = request.bEditMode;
        return window;
    };
    windowClass.activeView = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest&) -> CView*
    {
        CVantrelGraphWnd* window = GraphWndOf(frame);
        return window ? dynamic_cast<CView*>(window->GetGraphView(0)) : nullptr;
    };
    // Every pane's view gets its first update: the graph views first, so that the table
    // finds the graph's data manager made.
    windowClass.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request) -> BOOL
    {
        CVantrelGraphWnd* window = GraphWndOf(frame);
        auto* first = window ? dynamic_cast<CView*>(window->GetGraphView(0)) : nullptr;
        if (!first)
            return FALSE;
        if (auto* editor = dynamic_cast<CView*>(window->GetSQLView()))
            editor->OnInitialUpdate();
        frame.SetActiveView(first, FALSE);
        frame.InitialUpdateFrame(request.pDefinition, TRUE);
        std::vector<CView*> later;
        for (int index = 1; index < CVantrelGraphWnd::kMaxCompareValues; ++index)
            if (auto* graph = dynamic_cast<CView*>(window->GetGraphView(index)))
                later.push_back(graph);
        for (int index = 0; index < CVantrelGraphWnd::kMaxCompareValues; ++index)
            if (auto* legend = dynamic_cast<CView*>(window->GetLegendView(index));
                legend && std::find(later.begin(), later.end(), legend) == later.end())
                later.push_back(legend);
        if (auto* table = dynamic_cast<CView*>(window->GetDataView()))
            later.push_back(table);
        for (CView* view : later)
            if (IsWindow(view->GetSafeHwnd()))
                view->OnInitialUpdate();
        return IsWindow(frame.GetSafeHwnd());
    };
    windowClass.hasGraphDefinition = [](CVantrelMDIChildWndEx& frame) -> BOOL
    {
        CVantrelGraphWnd* window = GraphWndOf(frame);
        CVantrelQueryDefinition* definition = window ? window->GetPaneDefinition(0) : nullptr;
        return definition && definition->m_pGraphDefinition ? TRUE : FALSE;
    };
    windowClass.isWindowOfClass = [](CWnd* window) -> BOOL
    { return dynamic_cast<CVantrelGraphWnd*>(window) != nullptr; };
    windowClass.shownDefinition = [](CVantrelMDIChildWndEx& frame) -> CVantrelQueryDefinition*
    {
        CVantrelGraphWnd* window = GraphWndOf(frame);
        return window ? window->GetPaneDefinition(0) : nullptr;
    };
    windowClass.pEditorView = GraphEditorViewClass();
    windowClass.pGraphView = CRuntimeClass::FromName("CVantrelSRGraphView");
    windowClass.pLegendView = CRuntimeClass::FromName("CVantrelLegendView");
    windowClass.pGraphDataView = GraphDataViewClass();
    windowClass.pViewClass = windowClass.pGraphDataView;
    RegisterReportWindowClass(kGraphWndClass, windowClass);
    if (g_completeGraphWindowClass)
        g_completeGraphWindowClass();
    RegisterAltViewPaneClass();
}
