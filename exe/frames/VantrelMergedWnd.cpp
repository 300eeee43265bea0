#include "VantrelMergedWnd.h"

#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "ArrangementRules.h"
#include "CView.h"
#include "ExplorerTreePane.h"
#include "ExplorerViewClasses.h"
#include "FrameSettings.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "ReportDefinitionLink.h"
#include "ReportWindowClasses.h"
#include "VantrelMergedDoc.h"
#include "VantrelPreferences.h"
#include "VantrelPropSheetView.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelUpdateHistorySheet.h"
#include "VirtualListView.h"
#include "WinApp.h"

#include <algorithm>

namespace
{
constexpr DWORD kMergedMainSplitterStyle = 0x50000000; // WS_CHILD | WS_VISIBLE
constexpr DWORD kMergedNestedStyle = 0x50800000;       // WS_CHILD | WS_VISIBLE | WS_BORDER
constexpr DWORD kMergedAddToTitle = 0x8000;            // FWS_ADDTOTITLE

bool MergedPaneIs(CWnd* pane, const CRuntimeClass* viewClass)
{
    return pane && viewClass && IsWindow(pane->GetSafeHwnd()) && pane->IsKindOf(viewClass);
}

bool LiveMergedSplitter(const CSplitterWnd* splitter)
{
    return splitter && IsWindow(splitter->GetSafeHwnd());
}

const CReportWindowClass* MergedGraphClass()
{
    return FindReportWindowClass(kGraphWndClass);
}

const CReportWindowClass* MergedSQLClass()
{
    return FindReportWindowClass(kSQLChildWndClass);
}

enum class MergedJoinKind
{
    None,
    Graph,
    SQL,
    Sheet,
    Explorer,
    Other
};

// The live sheet a joined window's property-sheet view hosts, else null.
CAppPropertySheet* MergedHostedSheet(CVantrelMDIChildWndEx& child)
{
    auto* view = dynamic_cast<CVantrelPropSheetView*>(child.GetActiveView());
    return view && IsWindow(view->GetSafeHwnd()) ? view->GetSheet() : nullptr;
}

// A new sheet of the joined sheet's class for the merged window, else null.
CAppPropertySheet* MakeMergedSheet(CAppPropertySheet& source, CWnd* parent)
{
    const CString name = source.GetRuntimeClass()->m_lpszClassName;
    if (const SheetJoiner* joiner = FindSheetJoiner(name))
        return (*joiner)(source, parent);
    if (name == "CVantrelUpdateHistorySheet")
        return new CVantrelUpdateHistorySheet(parent);
    return nullptr;
}

bool CanJoinMergedSheet(CAppPropertySheet& source)
{
    const CString name = source.GetRuntimeClass()->m_lpszClassName;
    return FindSheetJoiner(name) || name == "CVantrelUpdateHistorySheet";
}

MergedJoinKind KindOfJoinedWindow(CWnd* window)
{
    auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(window);
    if (!child)
        return MergedJoinKind::None;
    // An explorer without its tree and list gets no pane.
    if (auto* explorer = dynamic_cast<CVantrelSplitterChildWnd*>(window))
        return explorer->GetLeftPane() && explorer->GetRightPane() ? MergedJoinKind::Explorer : MergedJoinKind::None;
    CString name;
    if (FindReportWindowClassOf(window, &name))
    {
        if (name == kGraphWndClass)
            return MergedJoinKind::Graph;
        if (name == kSQLChildWndClass)
            return MergedJoinKind::SQL;
    }
    CView* view = child->GetActiveView();
    return view && view->GetRuntimeClass()->m_pfnCreateObject ? MergedJoinKind::Other : MergedJoinKind::None;
}
} // namespace

IMPLEMENT_DYNCREATE(CVantrelMergedWnd, CVantrelMDIChildWnd)

BEGIN_MESSAGE_MAP(CVantrelMergedWnd, CVantrelMDIChildWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

CVantrelMergedWnd::~CVantrelMergedWnd()
{
    for (CMergedPane& pane : m_vecPanes)
    {
        delete pane.pColumn;
        pane.pColumn = nullptr;
    }
    for (CMergedPane& pane : m_vecPanes)
    {
        delete pane.pGraph;
        pane.pGraph = nullptr;
    }
}

BOOL CVantrelMergedWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    const BOOL result = CVantrelMDIChildWnd::PreCreateWindow(cs);
    cs.style &= ~kMergedAddToTitle;
    return result;
}

BOOL CVantrelMergedWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    m_pContext = context;
    auto* document = dynamic_cast<CVantrelMergedDoc*>(context ? context->m_pCurrentDoc : nullptr);
    CMainFrame* frame = GetMainFrame();
    if (!document || !frame || !IsWindow(frame->GetSafeHwnd()) || !AfxGetApp() || !GetAppWnd())
        return FALSE;
    m_bVertical = document->m_bVertical;

    // Windows that would get no pane are left out before the splitter is made.
    std::vector<std::pair<CVantrelMDIChildWndEx*, MergedJoinKind>> joined;
    for (size_t i = 0; i < document->m_vecWindows.size(); ++i)
    {
        if (!IsWindow(document->m_vecWindowHandles[i]))
            continue;
        CWnd* window = document->m_vecWindows[i];
        if (dynamic_cast<CVantrelMergedWnd*>(window))
        {
            frame->SetError("Already joined windows cannot use the Join function a 2nd time.", 0, 0, 0, TRUE, TRUE);
            return FALSE;
        }
        auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(window);
        if (child && child->HostsSheetView())
        {
            // A sheet that is gone gives the window no pane.
            CAppPropertySheet* sheet = MergedHostedSheet(*child);
            if (!sheet)
                continue;
            if (!CanJoinMergedSheet(*sheet))
            {
                frame->SetError("Join option does not yet support this type of property sheet", 0, 0, 0, TRUE, TRUE);
                return FALSE;
            }
            joined.emplace_back(child, MergedJoinKind::Sheet);
            continue;
        }
        const MergedJoinKind kind = KindOfJoinedWindow(window);
        if (kind != MergedJoinKind::None)
            joined.emplace_back(child, kind);
    }
    const int count = static_cast<int>(joined.size());
    if (count < 2 || count > static_cast<int>(kMaxJoinedWindows))
    {
        m_bCreated = true;
        return TRUE;
    }
    m_nRows = m_bVertical ? count : 1;
    m_nCols = m_bVertical ? 1 : count;
    if (!m_wndSplitter.CreateStatic(this, m_nRows, m_nCols, kMergedMainSplitterStyle, AFX_IDW_PANE_FIRST))
        return FALSE;
    for (int p = 0; p < count; ++p)
    {
        const int row = m_bVertical ? p : 0;
        const int column = m_bVertical ? 0 : p;
        CVantrelMDIChildWndEx& window = *joined[static_cast<size_t>(p)].first;
        BOOL built = FALSE;
        switch (joined[static_cast<size_t>(p)].second)
        {
        case MergedJoinKind::Graph:
            built = AddGraphColumn(row, column, window);
            break;
        case MergedJoinKind::SQL:
            built = AddSQLColumn(row, column, window);
            break;
        case MergedJoinKind::Sheet:
            built = AddSheetPane(row, column, window);
            break;
        case MergedJoinKind::Explorer:
            built = AddExplorerPane(row, column, window);
            break;
        default:
            built =
                m_wndSplitter.CreateView(row, column, window.GetActiveView()->GetRuntimeClass(), CSize(0, 0), context);
            if (built)
                if (auto* view = dynamic_cast<CView*>(m_wndSplitter.GetPane(row, column)))
                    m_vecViews.push_back(view);
            break;
        }
        if (!built)
            return FALSE;
        m_vecPanedWindows.push_back(window.GetSafeHwnd());
    }
    LayoutPanes();
    m_bCreated = true;
    return TRUE;
}

BOOL CVantrelMergedWnd::AddSheetPane(int row, int column, CVantrelMDIChildWndEx& joined)
{
    CAppPropertySheet* source = MergedHostedSheet(joined);
    CAppPropertySheet* sheet = source ? MakeMergedSheet(*source, this) : nullptr;
    if (!sheet)
        return FALSE;
    // Hosted in a view, the sheet owns itself once its window exists.
    sheet->m_bHostedInView = TRUE;
    // The new view takes the sheet from its frame.
    m_pSheet = sheet;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CVantrelPropSheetView);
    context.m_pCurrentFrame = this;
    const BOOL created =
        m_wndSplitter.CreateView(row, column, RUNTIME_CLASS(CVantrelPropSheetView), CSize(0, 0), &context);
    auto* view = dynamic_cast<CVantrelPropSheetView*>(m_wndSplitter.GetPane(row, column));
    if (!created || !view)
    {
        if (!sheet->GetSafeHwnd())
            delete sheet;
        m_pSheet = nullptr;
        return FALSE;
    }
    m_vecViews.push_back(view);
    m_vecSheetViews.push_back(view);
    return TRUE;
}

BOOL CVantrelMergedWnd::AddSQLColumn(int row, int column, CVantrelMDIChildWndEx& joined)
{
    const CReportWindowClass* sqlClass = MergedSQLClass();
    CVantrelQueryDefinition* source =
        sqlClass && sqlClass->shownDefinition ? sqlClass->shownDefinition(joined) : nullptr;
    if (!source || !source->IsValid())
        return FALSE;
    const bool treeTable = sqlClass->showsTreeTable && sqlClass->showsTreeTable(joined);
    m_vecDefinitions.push_back(std::make_unique<CVantrelQueryDefinition>(source));
    CVantrelQueryDefinition* copy = m_vecDefinitions.back().get();
    m_vecPanes.push_back({new CVantrelSplitterWnd(2), nullptr, 2});
    CVantrelSplitterWnd* splitter = m_vecPanes.back().pColumn;
    if (!splitter->CreateStatic(&m_wndSplitter, 2, 1, kMergedNestedStyle, m_wndSplitter.IdFromRowCol(row, column)))
        return FALSE;
    CCreateContext context;
    context.m_pCurrentDoc = copy;
    context.m_pCurrentFrame = this;
    if (!splitter->CreateView(0, 0, sqlClass->pEditorView, CSize(0, 0), &context) ||
        !splitter->CreateView(1, 0, treeTable ? sqlClass->pTreeTableView : sqlClass->pTableView, CSize(0, 0), &context))
        return FALSE;
    for (int r = 0; r < 2; ++r)
        if (auto* view = dynamic_cast<CView*>(splitter->GetPane(r, 0)))
            m_vecViews.push_back(view);
    return TRUE;
}

BOOL CVantrelMergedWnd::AddExplorerPane(int row, int column, CVantrelMDIChildWndEx& joined)
{
    auto& explorer = dynamic_cast<CVantrelSplitterChildWnd&>(joined);
    CWnd* tree = explorer.GetLeftPane();
    CWnd* list = explorer.GetRightPane();
    if (!tree || !list)
        return FALSE;
    auto* listView = dynamic_cast<CView*>(list);
    CDocument* document = CopyExplorerDocument(listView ? listView->GetDocument() : nullptr);
    if (document)
        m_vecDocuments.emplace_back(document);
    m_vecPanes.push_back({new CVantrelSplitterWnd(CVantrelSplitterWnd::kTreeListStyle), nullptr, 1});
    CVantrelSplitterWnd* splitter = m_vecPanes.back().pColumn;
    if (!splitter->CreateStatic(&m_wndSplitter, 1, 2, kMergedNestedStyle, m_wndSplitter.IdFromRowCol(row, column)))
        return FALSE;
    CCreateContext context;
    context.m_pCurrentDoc = document;
    context.m_pCurrentFrame = this;
    if (!splitter->CreateView(0, 0, tree->GetRuntimeClass(), CSize(0, 0), &context) ||
        !splitter->CreateView(0, 1, list->GetRuntimeClass(), CSize(0, 0), &context))
        return FALSE;
    for (int c = 0; c < 2; ++c)
        if (auto* view = dynamic_cast<CView*>(splitter->GetPane(0, c)))
            m_vecViews.push_back(view);
    return TRUE;
}

BOOL CVantrelMergedWnd::AddGraphColumn(int row, int column, CVantrelMDIChildWndEx& joined)
{
    const CReportWindowClass* graphClass = MergedGraphClass();
    CVantrelQueryDefinition* source =
        graphClass && graphClass->shownDefinition ? graphClass->shownDefinition(joined) : nullptr;
    if (!source || !source->IsValid())
        return FALSE;
    CVantrelQueryDefinition* copy = CopyReportDefinition(source, true);
    if (!copy)
        return FALSE;
    m_vecDefinitions.emplace_back(copy);
    if (source->m_pGraphDefinition)
        if (std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink())
            copy->SetGraphDefinition(link->Copy(source->m_pGraphDefinition));
    if (!copy->PrepareDefinition())
        return FALSE;
    copy->LoadGraphDefinition(this, &copy->m_ReportRecord);

    m_vecPanes.push_back({new CVantrelSplitterWnd(CVantrelSplitterWnd::kGraphColumnStyle),
                          new CVantrelSplitterWnd(CVantrelSplitterWnd::kLegendStyle), 3});
    CVantrelSplitterWnd* columnSplitter = m_vecPanes.back().pColumn;
    CVantrelSplitterWnd* graphSplitter = m_vecPanes.back().pGraph;
    if (!columnSplitter->CreateStatic(&m_wndSplitter, 3, 1, kMergedNestedStyle,
                                      m_wndSplitter.IdFromRowCol(row, column)) ||
        !graphSplitter->CreateStatic(columnSplitter, 1, 2, kMergedNestedStyle, columnSplitter->IdFromRowCol(1, 0)))
        return FALSE;
    CCreateContext context;
    context.m_pCurrentDoc = copy;
    context.m_pCurrentFrame = this;
    if (!columnSplitter->CreateView(0, 0, graphClass->pEditorView, CSize(0, 0), &context) ||
        !graphSplitter->CreateView(0, 0, graphClass->pGraphView, CSize(0, 0), &context) ||
        !graphSplitter->CreateView(0, 1, graphClass->pLegendView, CSize(0, 0), &context) ||
        !columnSplitter->CreateView(2, 0, graphClass->pGraphDataView, CSize(0, 0), &context))
        return FALSE;
    for (CWnd* pane : {columnSplitter->GetPane(0, 0), graphSplitter->GetPane(0, 0), graphSplitter->GetPane(0, 1),
                       columnSplitter->GetPane(2, 0)})
        if (auto* view = dynamic_cast<CView*>(pane))
            m_vecViews.push_back(view);
    return TRUE;
}

void CVantrelMergedWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible)
{
    for (CView* view : m_vecViews)
        if (IsWindow(view->GetSafeHwnd()))
            view->OnInitialUpdate();
    if (!m_vecViews.empty() && IsWindow(m_vecViews.front()->GetSafeHwnd()))
        SetActiveView(m_vecViews.front(), FALSE);
    if (makeVisible)
        ActivateFrame();
    CompleteInitialUpdate();
}

void CVantrelMergedWnd::LayoutPanes()
{
    if (m_bInRecalcLayout)
        return;
    RecalcLayout();
    m_bInRecalcLayout = TRUE;
    CRect window;
    GetWindowRect(window);
    const int width = window.Width();
    const int height = window.Height();
    if (LiveMergedSplitter(&m_wndSplitter))
    {
        if (m_bVertical)
            for (int r = 0; r < m_nRows; ++r)
                m_wndSplitter.SetRowInfo(r, std::max(0, height / m_nRows), 0);
        else
            for (int c = 0; c < m_nCols; ++c)
                m_wndSplitter.SetColumnInfo(c, std::max(0, width / m_nCols), 0);
    }
    const double treeWidth = CVantrelPreferences::GetString("TreeWidth", ".2").Q().toDouble();
    for (CMergedPane& pane : m_vecPanes)
    {
        if (!LiveMergedSplitter(pane.pColumn))
            continue;
        if (pane.nStyle == 1)
        {
            pane.pColumn->SetColumnInfo(0, static_cast<int>((width / m_nCols) * treeWidth), 0);
            if (auto* list = dynamic_cast<CVirtualListView*>(pane.pColumn->GetPane(0, 1));
                list && list->IsExplorerList() && !list->IsBusy())
                list->ViewRefresh();
        }
        else if (pane.nStyle == 3)
        {
            pane.pColumn->SetRowInfo(0, 0, 0);
            pane.pColumn->SetRowInfo(1, height / m_nRows, 0);
            pane.pColumn->SetRowInfo(2, 0, 0);
        }
        pane.pColumn->RecalcLayout();
    }
    const double legend = LegendSharePercent(CVantrelPreferences::GetInt("DefaultLegendPct", 20)) * 0.01;
    const int share = width / m_nCols;
    for (CMergedPane& pane : m_vecPanes)
    {
        if (!LiveMergedSplitter(pane.pGraph))
            continue;
        pane.pGraph->SetColumnInfo(0, std::max(0, static_cast<int>(share * (1.0 - legend))), 0);
        pane.pGraph->SetColumnInfo(1, std::max(0, static_cast<int>(share * legend)), 0);
        pane.pGraph->RecalcLayout();
    }
    if (LiveMergedSplitter(&m_wndSplitter))
        m_wndSplitter.RecalcLayout();
    for (CVantrelPropSheetView* view : m_vecSheetViews)
        if (IsWindow(view->GetSafeHwnd()))
        {
            CRect client;
            view->GetClientRect(client);
            view->SyncSizes(0, client.Width(), client.Height());
        }
    m_bInRecalcLayout = FALSE;
}

void CVantrelMergedWnd::OnSize(UINT type, int cx, int cy)
{
    if (!m_bLayoutLive || m_bSizing)
        return;
    CVantrelMDIChildWnd::OnSize(type, cx, cy);
    const double legend = LegendSharePercent(CVantrelPreferences::GetInt("DefaultLegendPct", 20)) * 0.01;
    CRect client;
    GetClientRect(client);
    int width = client.Width();
    int height = client.Height();
    if (!m_bCreated || !LiveMergedSplitter(&m_wndSplitter))
        return;
    const int most = std::max(m_wndSplitter.GetRowCount(), m_wndSplitter.GetColumnCount());
    if (m_bVertical)
    {
        height /= most;
        for (int r = 0; r < m_wndSplitter.GetRowCount(); ++r)
            m_wndSplitter.SetRowInfo(r, height, 0);
    }
    else
    {
        width /= most;
        for (int c = 0; c < m_wndSplitter.GetColumnCount(); ++c)
            m_wndSplitter.SetColumnInfo(c, width, 0);
    }
    const double treeWidth = FrameSettings().dTreeWidth;
    for (CMergedPane& pane : m_vecPanes)
    {
        if (!LiveMergedSplitter(pane.pColumn))
            continue;
        if (pane.nStyle == 3 && pane.pColumn->GetRowCount() == 3)
        {
            pane.pColumn->SetRowInfo(0, 0, 0);
            pane.pColumn->SetRowInfo(1, std::max(height, 10), 0);
            pane.pColumn->SetRowInfo(2, 0, 0);
            pane.pColumn->RecalcLayout();
        }
        else if (pane.nStyle == 1)
        {
            pane.pColumn->SetColumnInfo(0, std::max(0, static_cast<int>(width * treeWidth)), 0);
            pane.pColumn->SetColumnInfo(1, std::max(0, static_cast<int>(width * (1.0 - treeWidth))), 0);
            pane.pColumn->RecalcLayout();
        }
    }
    const bool enforce = CVantrelPreferences::GetInt("EnforceLegendWidth", 1) == 1;
    const CReportWindowClass* graphClass = MergedGraphClass();
    for (CMergedPane& pane : m_vecPanes)
    {
        if (!LiveMergedSplitter(pane.pGraph) || pane.pGraph->GetColumnCount() != 2)
            continue;
        // A hidden legend stays hidden.
        auto* graphView = dynamic_cast<CView*>(pane.pGraph->GetPane(0, 0));
        if (graphClass && graphClass->viewShowsLegend && graphView && !graphClass->viewShowsLegend(*graphView))
            continue;
        CRect graphClient;
        pane.pGraph->GetClientRect(graphClient);
        const int graphWidth = graphClient.Width();
        const int legendWidth = std::max(static_cast<int>(graphWidth * legend), 50);
        if (graphWidth - legendWidth <= 0)
            continue;
        int current = 0;
        int minimum = 0;
        pane.pGraph->GetColumnInfo(1, current, minimum);
        if (enforce || current == 0)
        {
            pane.pGraph->SetColumnInfo(0, std::max(graphWidth - legendWidth, 10), 0);
            pane.pGraph->SetColumnInfo(1, std::max(legendWidth, 10), 0);
            pane.pGraph->RecalcLayout();
        }
    }
    m_wndSplitter.RecalcLayout();
}

const CMergedPane* CVantrelMergedWnd::GraphColumnOf(CWnd* view) const
{
    if (!m_bCreated || !view)
        return nullptr;
    for (const CMergedPane& pane : m_vecPanes)
    {
        if (!IsGraphColumn(pane))
            continue;
        if (view == pane.pColumn->GetPane(0, 0) || view == pane.pColumn->GetPane(2, 0) ||
            (LiveMergedSplitter(pane.pGraph) &&
             (view == pane.pGraph->GetPane(0, 0) || view == pane.pGraph->GetPane(0, 1))))
            return &pane;
    }
    return nullptr;
}

bool CVantrelMergedWnd::IsGraphColumn(const CMergedPane& pane) const
{
    const CReportWindowClass* graphClass = MergedGraphClass();
    return graphClass && LiveMergedSplitter(pane.pColumn) && pane.pColumn->GetRowCount() == 3 &&
           pane.pColumn->GetColumnCount() == 1 && MergedPaneIs(pane.pColumn->GetPane(2, 0), graphClass->pGraphDataView);
}

CWnd* CVantrelMergedWnd::GetGraphDataView(CWnd* view)
{
    const CMergedPane* pane = GraphColumnOf(view);
    return pane && view != pane->pColumn->GetPane(2, 0) ? pane->pColumn->GetPane(2, 0) : nullptr;
}

CWnd* CVantrelMergedWnd::GetGraphView(CWnd* view)
{
    const CMergedPane* pane = GraphColumnOf(view);
    if (!pane || !LiveMergedSplitter(pane->pGraph) || view == pane->pGraph->GetPane(0, 0))
        return nullptr;
    CWnd* graph = pane->pGraph->GetPane(0, 0);
    return MergedPaneIs(graph, MergedGraphClass()->pGraphView) ? graph : nullptr;
}

CWnd* CVantrelMergedWnd::GetLegendView(CWnd* view)
{
    const CMergedPane* pane = GraphColumnOf(view);
    if (!pane || !LiveMergedSplitter(pane->pGraph) || view == pane->pGraph->GetPane(0, 1))
        return nullptr;
    CWnd* legend = pane->pGraph->GetPane(0, 1);
    return MergedPaneIs(legend, MergedGraphClass()->pLegendView) ? legend : nullptr;
}

CWnd* CVantrelMergedWnd::GetSQLView(CWnd* view)
{
    if (!m_bCreated || !view)
        return nullptr;
    for (const CMergedPane& pane : m_vecPanes)
    {
        if (!LiveMergedSplitter(pane.pColumn))
            continue;
        CWnd* editor = pane.pColumn->GetPane(0, 0);
        if (pane.nStyle == 2 && pane.pColumn->GetRowCount() == 2 && view == pane.pColumn->GetPane(1, 0))
            return MergedPaneIs(editor, MergedSQLClass() ? MergedSQLClass()->pEditorView : nullptr) ? editor : nullptr;
        if (pane.nStyle == 3 && pane.pColumn->GetRowCount() == 3 && LiveMergedSplitter(pane.pGraph) &&
            view == pane.pGraph->GetPane(0, 0))
            return MergedPaneIs(editor, MergedGraphClass() ? MergedGraphClass()->pEditorView : nullptr) ? editor
                                                                                                        : nullptr;
    }
    return nullptr;
}

CWnd* CVantrelMergedWnd::GetPaneBelow(CWnd* view)
{
    if (!m_bCreated || !view)
        return nullptr;
    for (const CMergedPane& pane : m_vecPanes)
        if (LiveMergedSplitter(pane.pColumn) && pane.pColumn->GetRowCount() >= 2 && view == pane.pColumn->GetPane(0, 0))
            return pane.pColumn->GetPane(1, 0);
    return nullptr;
}

const CMergedPane* CVantrelMergedWnd::ExplorerPaneOf(CWnd* view, int column) const
{
    if (!m_bCreated || !view)
        return nullptr;
    for (const CMergedPane& pane : m_vecPanes)
        if (LiveMergedSplitter(pane.pColumn) && pane.pColumn->GetRowCount() == 1 &&
            pane.pColumn->GetColumnCount() == 2 && view == pane.pColumn->GetPane(0, column))
            return &pane;
    return nullptr;
}

CWnd* CVantrelMergedWnd::GetListView(CWnd* view)
{
    const CMergedPane* pane = ExplorerPaneOf(view, 0);
    CWnd* list = pane ? pane->pColumn->GetPane(0, 1) : nullptr;
    return dynamic_cast<CVirtualListView*>(list) && IsWindow(list->GetSafeHwnd()) ? list : nullptr;
}

CWnd* CVantrelMergedWnd::GetTreeView(CWnd* view)
{
    const CMergedPane* pane = ExplorerPaneOf(view, 1);
    CWnd* tree = pane ? pane->pColumn->GetPane(0, 0) : nullptr;
    return dynamic_cast<IExplorerTreePane*>(tree) && IsWindow(tree->GetSafeHwnd()) ? tree : nullptr;
}

CSplitterWnd* CVantrelMergedWnd::GetGraphSplitter(CWnd* view)
{
    if (!m_bCreated || !view)
        return nullptr;
    for (const CMergedPane& pane : m_vecPanes)
        if (LiveMergedSplitter(pane.pGraph) && view == pane.pGraph->GetPane(0, 0))
            return pane.pGraph;
    return nullptr;
}

CSplitterWnd* CVantrelMergedWnd::GetColumnSplitter(CWnd* view)
{
    if (!m_bCreated || !view)
        return nullptr;
    for (const CMergedPane& pane : m_vecPanes)
        if (LiveMergedSplitter(pane.pGraph) && view == pane.pGraph->GetPane(0, 0))
            return pane.pColumn;
    return nullptr;
}

void CVantrelMergedWnd::SetCompareOptions(BOOL bCompare, BOOL bScroll, BOOL bY1, BOOL bY2)
{
    const CReportWindowClass* graphClass = MergedGraphClass();
    for (CMergedPane& pane : m_vecPanes)
    {
        if (!LiveMergedSplitter(pane.pGraph))
            continue;
        auto* graph = dynamic_cast<CView*>(pane.pGraph->GetPane(0, 0));
        if (!graph || !IsWindow(graph->GetSafeHwnd()))
            continue;
        if (graphClass && graphClass->setViewCompareOptions)
            graphClass->setViewCompareOptions(*graph, bCompare, bScroll, bY1, bY2);
        graph->ShowWindow(SW_SHOW);
    }
}

std::vector<CView*> CVantrelMergedWnd::LiveGraphViews() const
{
    std::vector<CView*> views;
    for (const CMergedPane& pane : m_vecPanes)
        if (LiveMergedSplitter(pane.pGraph))
            if (auto* graph = dynamic_cast<CView*>(pane.pGraph->GetPane(0, 0)); graph && IsWindow(graph->GetSafeHwnd()))
                views.push_back(graph);
    return views;
}

namespace
{
CViewCompareFlags MergedViewFlags(CView& view)
{
    const CReportWindowClass* graphClass = MergedGraphClass();
    return graphClass && graphClass->viewCompareFlags ? graphClass->viewCompareFlags(view) : CViewCompareFlags();
}

CVantrelGraphDefinition* MergedViewGraph(CView& view)
{
    auto* definition = dynamic_cast<CVantrelQueryDefinition*>(view.GetDocument());
    return definition ? definition->m_pGraphDefinition : nullptr;
}
} // namespace

void CVantrelMergedWnd::GetCompareMaxima(double* pY1Max, double* pY2Max)
{
    std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    if (!link || !pY1Max || !pY2Max)
        return;
    for (CView* view : LiveGraphViews())
    {
        CVantrelGraphDefinition* graph = MergedViewGraph(*view);
        if (!graph || !MergedViewFlags(*view).bCompare)
            continue;
        *pY1Max = std::max(*pY1Max, link->GetText(graph, "m_strY1CurrentPageMax").Q().toDouble());
        *pY2Max = std::max(*pY2Max, link->GetText(graph, "m_strY2CurrentPageMax").Q().toDouble());
    }
}

void CVantrelMergedWnd::ApplyCompareMaxima(double dY1Max, double dY2Max)
{
    std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink();
    const CReportWindowClass* graphClass = MergedGraphClass();
    if (!link)
        return;
    for (CView* view : LiveGraphViews())
    {
        CVantrelGraphDefinition* graph = MergedViewGraph(*view);
        const CViewCompareFlags flags = MergedViewFlags(*view);
        if (!graph || !flags.bCompare)
            continue;
        if (flags.bY1)
            link->SetText(graph, "m_strY1ScaleMax", FormatDouble(dY1Max, 3));
        if (flags.bY2)
            link->SetText(graph, "m_strY2ScaleMax", FormatDouble(dY2Max, 3));
        if (graphClass->reloadView)
            graphClass->reloadView(*view);
    }
}

void CVantrelMergedWnd::SyncGraphPositions(long lPosition, long lOption1, long lOption2)
{
    const CReportWindowClass* graphClass = MergedGraphClass();
    if (!graphClass || !graphClass->syncViewPosition)
        return;
    for (CView* view : LiveGraphViews())
    {
        const CViewCompareFlags flags = MergedViewFlags(*view);
        if (flags.bCompare && flags.bScroll)
            graphClass->syncViewPosition(*view, lPosition, lOption1, lOption2);
    }
}

void CVantrelMergedWnd::SyncTablePositions(long lRecord)
{
    const CReportWindowClass* sqlClass = MergedSQLClass();
    if (!sqlClass || !sqlClass->viewRecord || !sqlClass->syncViewRecord)
        return;
    for (CMergedPane& pane : m_vecPanes)
    {
        if (!LiveMergedSplitter(pane.pColumn) || pane.pColumn->GetRowCount() != 2)
            continue;
        auto* table = dynamic_cast<CView*>(pane.pColumn->GetPane(1, 0));
        if (MergedPaneIs(table, sqlClass->pTableView) && sqlClass->viewRecord(*table) != lRecord)
            sqlClass->syncViewRecord(*table, lRecord);
    }
}
