#include "VantrelCSVGraphWnd.h"

#include "CSVGraphDocLink.h"
#include "ReportWindowClasses.h"
#include "VantrelCSVGraphView.h"
#include "VantrelGraphWnd.h"
#include "VantrelView.h"

#include "CView.h"

IMPLEMENT_DYNCREATE(CVantrelCSVGraphWnd, CVantrelMDIChildWnd)

BEGIN_MESSAGE_MAP(CVantrelCSVGraphWnd, CVantrelMDIChildWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

CVantrelCSVGraphWnd::CVantrelCSVGraphWnd() = default;
CVantrelCSVGraphWnd::~CVantrelCSVGraphWnd() = default;

BOOL CVantrelCSVGraphWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    auto* document = context ? dynamic_cast<CCSVGraphDocLink*>(context->m_pCurrentDoc) : nullptr;
    if (!document || !document->m_pGraphDefinition)
        return FALSE;

    const CRuntimeClass* legendClass = CRuntimeClass::FromName("CVantrelLegendView");
    if (!legendClass || !m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CVantrelCSVGraphView), CSize(0, 0), context) ||
        !m_wndSplitter.CreateView(0, 1, legendClass, CSize(0, 0), context))
    {
        m_wndSplitter.DestroyWindow();
        return FALSE;
    }
    SetLegendColumn();
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CVantrelCSVGraphWnd::OwnsView(CView* view)
{
    CWnd* window = view;
    return window && (window == GetGraphView() || window == GetLegendView());
}

CVantrelCSVGraphView* CVantrelCSVGraphWnd::GetGraphView()
{
    return m_wndSplitter.GetSafeHwnd() ? dynamic_cast<CVantrelCSVGraphView*>(m_wndSplitter.GetPane(0, 0)) : nullptr;
}

CWnd* CVantrelCSVGraphWnd::GetLegendView()
{
    return m_wndSplitter.GetSafeHwnd() ? m_wndSplitter.GetPane(0, 1) : nullptr;
}

void CVantrelCSVGraphWnd::SetLegendColumn()
{
    if (!m_wndSplitter.GetSafeHwnd())
        return;
    CRect rect;
    GetWindowRect(rect);
    const int legend = m_bLegendShown ? GetLegendPaneWidth(rect.Width()) : 0;
    m_wndSplitter.SetColumnInfo(0, rect.Width() - legend, 0);
    m_wndSplitter.SetColumnInfo(1, legend, 0);
    m_wndSplitter.RecalcLayout();
}

void CVantrelCSVGraphWnd::ShowLegendPane(BOOL show, BOOL redraw)
{
    m_bLegendShown = show;
    SetLegendColumn();
    if (redraw && m_wndSplitter.GetSafeHwnd())
        m_wndSplitter.Invalidate(TRUE);
}

void CVantrelCSVGraphWnd::OnSize(UINT type, int cx, int cy)
{
    CVantrelMDIChildWnd::OnSize(type, cx, cy);
    if (m_bCreated)
        SetLegendColumn();
}

void RegisterCSVGraphWindowClass()
{
    CReportWindowClass windowClass;
    windowClass.makeFrame = [](const CReportWindowRequest&) -> CVantrelMDIChildWndEx*
    { return new CVantrelCSVGraphWnd; };
    windowClass.pViewClass = RUNTIME_CLASS(CVantrelCSVGraphView);
    windowClass.activeView = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest&) -> CView*
    {
        auto* window = dynamic_cast<CVantrelCSVGraphWnd*>(&frame);
        return window ? window->GetGraphView() : nullptr;
    };
    // The window takes the document over once its views exist; the graph view updates first.
    windowClass.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request) -> BOOL
    {
        auto* window = dynamic_cast<CVantrelCSVGraphWnd*>(&frame);
        CVantrelCSVGraphView* view = window ? window->GetGraphView() : nullptr;
        if (!view || !request.pCSVDocument)
            return FALSE;
        window->m_pDocument.reset(request.pCSVDocument);
        frame.SetActiveView(view, FALSE);
        frame.InitialUpdateFrame(request.pCSVDocument, TRUE);
        if (auto* legend = dynamic_cast<CView*>(window->GetLegendView()))
        {
            // The window is no graph window: the legend is told its graph view.
            if (auto* legendView = dynamic_cast<CVantrelView*>(legend))
                legendView->SetGraphView(view);
            legend->OnInitialUpdate();
        }
        return IsWindow(frame.GetSafeHwnd());
    };
    windowClass.hasGraphDefinition = [](CVantrelMDIChildWndEx& frame) -> BOOL
    {
        auto* window = dynamic_cast<CVantrelCSVGraphWnd*>(&frame);
        return window && window->m_pDocument && window->m_pDocument->m_pGraphDefinition ? TRUE : FALSE;
    };
    windowClass.isWindowOfClass = [](CWnd* window) -> BOOL
    { return dynamic_cast<CVantrelCSVGraphWnd*>(window) != nullptr; };
    RegisterReportWindowClass(kCSVGraphWndClass, windowClass);
}
