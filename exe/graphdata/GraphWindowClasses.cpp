// The graph window's entries in the frames' registries: its report window class and the
// alternate-views pane of the data viewer.
#include "CView.h"
#include "MessageRouting.h"
#include "ReportWindowClasses.h"
#include "VantrelGraphWnd.h"
#include "VantrelQueryDefinition.h"

namespace
{
CVantrelGraphWnd* GraphWndOf(CVantrelMDIChildWndEx& frame)
{
    return dynamic_cast<CVantrelGraphWnd*>(&frame);
}
} // namespace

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
}
