#include "VantrelGraphWnd.h"

#include "ArrangementRules.h"
#include "CCreateContext.h"
#include "CView.h"
#include "ComponentTypes.h"
#include "MessageRouting.h"
#include "GraphWindowView.h"
#include "NumberReleaseText.h"
#include "VantrelGraphCacheView.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualDataManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVantrelGraphWnd, CVantrelMDIChildWnd)

BEGIN_MESSAGE_MAP(CVantrelGraphWnd, CVantrelMDIChildWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kGraphPaneStyle = WS_CHILD | WS_VISIBLE;
constexpr DWORD kGraphInnerStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr int kEditorRow = 0;
constexpr int kGraphRow = 1;
constexpr int kTableRow = 2;
// Minimums that no window reaches: the row or column is hidden.
constexpr int kHiddenMinimum = 999999999;
constexpr int kHiddenAgainMinimum = 99999999;
constexpr int kHiddenColumnMinimum = 9999999;
constexpr int kGraphViewWidth = 9999;
constexpr int kDefaultLegendPct = 20;
constexpr int kDefaultRGLegendPct = 30;

// The pane of a merged window's graph column that has no editor class of its own.
class CGraphEditorPlaceholder : public CView
{
    DECLARE_DYNCREATE(CGraphEditorPlaceholder)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CGraphEditorPlaceholder, CView)

} // namespace

const CRuntimeClass* GraphEditorViewClass()
{
    const CRuntimeClass* editorClass = CRuntimeClass::FromName("CVantrelSQLView");
    return editorClass ? editorClass : RUNTIME_CLASS(CGraphEditorPlaceholder);
}

const CRuntimeClass* GraphDataViewClass()
{
    return RUNTIME_CLASS(CVantrelGraphCacheView);
}

namespace
{
IGraphWindowView* GraphWindowViewOf(CWnd* view)
{
    return view && IsWindow(view->GetSafeHwnd()) ? dynamic_cast<IGraphWindowView*>(view) : nullptr;
}

CString UpperTrimmed(CString text)
{
    text.Trim();
    text.MakeUpper();
    return text;
}
} // namespace

int GetLegendPaneWidth(int frameWidth)
{
    const int percent =
        LegendSharePercent(g_bGeneratingReports ? CVantrelPreferences::GetInt("RGDefaultLegendPct", kDefaultRGLegendPct)
                                                : CVantrelPreferences::GetInt("DefaultLegendPct", kDefaultLegendPct));
    return static_cast<int>(percent * 0.01 * frameWidth);
}

CString CompareMarker(int compareType, int componentType)
{
    switch (compareType)
    {
    case 1:
        return componentType == 0 ? "<<QDDASP>>" : "<<DSASP>>";
    case 2:
        return "<<PARTITION>>";
    case 3:
        return "<<PROCESSORID>>";
    default:
        return CString();
    }
}

CString CompareGraphSQL(const CString& parameterizedSQL, const CString& originalSQL, const CString& sql,
                        const CString& marker, const CString& firstValue)
{
    // Starting from the template keeps other literals that happen to equal the first value.
    if (!marker.IsEmpty() && parameterizedSQL.Find(marker) >= 0)
        return parameterizedSQL;
    if (!marker.IsEmpty() && originalSQL.Find(marker) >= 0)
        return originalSQL;
    CString result = sql;
    if (!marker.IsEmpty() && !firstValue.IsEmpty())
        result.Replace("'" + firstValue + "'", "'" + marker + "'");
    return result;
}

CVantrelGraphWnd::CVantrelGraphWnd()
{
    // The hidden editor's row leaves its bar above the graph, which explains the row.
    m_wndMainSplitter.m_bCollapsedRowsKeepBars = TRUE;
}

CVantrelGraphWnd::~CVantrelGraphWnd()
{
    // The views went with the window; the definitions they showed go now. A window that
    // was never made leaves its document to the opener.
    if (m_bCreated && !m_vecPaneDefinitions.empty())
        DisposeReportDefinition(m_vecPaneDefinitions.front());
    for (size_t i = 1; i < m_vecPaneDefinitions.size(); ++i)
        delete m_vecPaneDefinitions[i];
    m_vecPaneDefinitions.clear();
    for (CVantrelSplitterWnd* splitter : m_vecRowSplitters)
    {
        if (splitter->GetSafeHwnd())
            splitter->DestroyWindow();
        delete splitter;
    }
    m_vecRowSplitters.clear();
}

int CVantrelGraphWnd::FrameHeight()
{
    CRect rect;
    GetWindowRect(rect);
    return rect.Height();
}

int CVantrelGraphWnd::FrameWidth()
{
    CRect rect;
    GetWindowRect(rect);
    return rect.Width();
}

BOOL CVantrelGraphWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    m_pCreateContext = context;
    auto* definition = context ? dynamic_cast<CVantrelQueryDefinition*>(context->m_pCurrentDoc) : nullptr;
    if (!definition || !definition->m_pGraphDefinition)
        return FALSE;
    const int values = static_cast<int>(definition->m_vecASPSelection.size());
    m_bCompareMode = definition->m_iCompareType >= 1 && values > 0;
    m_nCompareValues = m_bCompareMode ? std::min(values, kMaxCompareValues) : 1;
    m_bGrid = m_bCompareMode && m_nCompareValues > 1;

    CRect rect;
    GetWindowRect(rect);
    if (m_bCompareMode)
    {
        CWnd* client = GetParent();
        if (client)
            client->ScreenToClient(rect);
        MoveWindow(rect.left, 0, rect.Width(), static_cast<int>(rect.Height() * 1.4), TRUE);
        GetWindowRect(rect);
        if (m_bGrid)
        {
            if (!m_wndOuterSplitter.CreateStatic(this, 1, 2, kGraphPaneStyle, AFX_IDW_PANE_FIRST))
                return FALSE;
            const int rows = m_nCompareValues == 4 ? 2 : m_nCompareValues;
            const int columns = m_nCompareValues == 4 ? 2 : 1;
            if (!m_wndMainSplitter.CreateStatic(&m_wndOuterSplitter, rows, columns, kGraphInnerStyle,
                                                m_wndOuterSplitter.IdFromRowCol(0, 0)))
                return FALSE;
        }
        else
        {
            if (!m_wndMainSplitter.CreateStatic(this, m_nCompareValues, 1, kGraphPaneStyle, AFX_IDW_PANE_FIRST))
                return FALSE;
            for (int row = 0; row < m_nCompareValues; ++row)
            {
                auto* splitter = new CVantrelSplitterWnd(CVantrelSplitterWnd::kMarkingStyle);
                if (!splitter->CreateStatic(&m_wndMainSplitter, 1, 2, kGraphInnerStyle,
                                            m_wndMainSplitter.IdFromRowCol(row, 0)))
                {
                    delete splitter;
                    return FALSE;
                }
                m_vecRowSplitters.push_back(splitter);
            }
        }
    }
    else
    {
        if (!m_wndMainSplitter.CreateStatic(this, 3, 1, kGraphPaneStyle, AFX_IDW_PANE_FIRST))
            return FALSE;
        m_wndMainSplitter.CreateView(kEditorRow, 0, GraphEditorViewClass(), CSize(0, 0), context);
        if (!m_wndGraphSplitter.CreateStatic(&m_wndMainSplitter, 1, 2, kGraphInnerStyle,
                                             m_wndMainSplitter.IdFromRowCol(kGraphRow, 0)))
            return FALSE;
        if (const CRuntimeClass* dataClass = GraphDataViewClass())
            m_wndMainSplitter.CreateView(kTableRow, 0, dataClass, CSize(0, 0), context);
    }
    if (!CreateGraphViews(context))
        return FALSE;

    const int height = rect.Height();
    const int width = rect.Width();
    if (m_bCompareMode)
    {
        const int rows = m_wndMainSplitter.GetRowCount();
        for (int row = 0; row < rows; ++row)
            m_wndMainSplitter.SetRowInfo(row, m_nCompareValues == 4 ? static_cast<int>(2.0 * height / 4) :
                                                                      height / m_nCompareValues, 0);
        for (int column = 0; column < m_wndMainSplitter.GetColumnCount(); ++column)
            m_wndMainSplitter.SetColumnInfo(column, m_nCompareValues == 4 ? width / 2 : width, 0);
        m_wndMainSplitter.RecalcLayout();
        for (CVantrelSplitterWnd* splitter : m_vecRowSplitters)
            SetLegendColumn(splitter, TRUE);
        if (m_bGrid)
            SetLegendColumn(&m_wndOuterSplitter, TRUE);
    }
    else
    {
        if (m_bSQLEditorShown)
            m_wndMainSplitter.SetRowInfo(kEditorRow, kEditorHeight, 0);
        else
            m_wndMainSplitter.SetRowInfo(kEditorRow, 0, kHiddenMinimum);
        // The graph row takes what the editor and the table leave.
        if (!SizeTableRows(height))
        {
            m_wndMainSplitter.SetRowInfo(kGraphRow, kHiddenMinimum, 0);
            m_wndMainSplitter.SetRowInfo(kTableRow, 0, kHiddenAgainMinimum);
        }
        m_wndMainSplitter.RecalcLayout();
        SetLegendColumn(&m_wndGraphSplitter, TRUE);
        Invalidate();
    }
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CVantrelGraphWnd::CreateGraphViews(CCreateContext* context)
{
    auto* document = context ? dynamic_cast<CVantrelQueryDefinition*>(context->m_pCurrentDoc) : nullptr;
    if (!document)
        return FALSE;
    const CString code = GetComponentCode(document->m_iComponentType);
    const CRuntimeClass* graphClass = CRuntimeClass::FromName(("CVantrel" + code + "GraphView").GetString());
    if (!graphClass)
        graphClass = CRuntimeClass::FromName("CVantrelSRGraphView");
    const CRuntimeClass* legendClass = CRuntimeClass::FromName("CVantrelLegendView");
    if (!graphClass || !legendClass)
        return FALSE;
    if (!m_bCompareMode)
    {
        m_vecPaneDefinitions.assign(1, document);
        if (!m_wndGraphSplitter.CreateView(0, 0, graphClass, CSize(kGraphViewWidth, 0), context) ||
            !m_wndGraphSplitter.CreateView(0, 1, legendClass, CSize(0, 0), context))
        {
            m_wndGraphSplitter.DestroyWindow();
            return FALSE;
        }
        return TRUE;
    }

    const CString marker = CompareMarker(document->m_iCompareType, document->m_iComponentType);
    const CString description = document->m_strReportDesc;
    const CString firstValue = document->m_vecASPSelection.front();
    const CString paneSQL = CompareGraphSQL(document->m_strParameterizedSQL, document->m_strOriginalSQL,
                                           document->m_strSQL, marker, firstValue);
    for (int i = 0; i < m_nCompareValues; ++i)
    {
        const CString value = document->m_vecASPSelection[static_cast<size_t>(i)];
        CVantrelQueryDefinition* pane = document;
        if (i == 0)
        {
            document->m_iCompareIndex = 0;
            document->SetNewSQL(paneSQL);
        }
        else
        {
            pane = document->CreateNewDefinition();
            if (!pane)
                return FALSE;
            pane->SetGraphDefinition(new CVantrelGraphDefinition(*document->m_pGraphDefinition));
            pane->m_iCompareIndex = i;
            pane->SetSQL(paneSQL);
        }
        pane->SetReportDesc(description);
        pane->SetParameter(marker, value, value.IsEmpty() ? 0 : 1);
        // A later pane starts from the template: the report's other parameters fill it too.
        if (i > 0)
            for (const auto& [token, filled] : document->m_mapParameterizedSQLValues)
                if (token != marker)
                    pane->SetParameter(token, filled, 1);
        m_vecPaneDefinitions.push_back(pane);

        BOOL created = FALSE;
        if (m_bGrid)
        {
            int row = i;
            int column = 0;
            if (m_nCompareValues == 4 && i >= 2)
            {
                row = i - 2;
                column = 1;
            }
            created = m_wndMainSplitter.CreateView(row, column, graphClass, CSize(kGraphViewWidth, 0), context);
            if (created && i == 0)
                created = m_wndOuterSplitter.CreateView(0, 1, legendClass, CSize(0, 0), context);
        }
        else
        {
            CVantrelSplitterWnd* splitter = m_vecRowSplitters[static_cast<size_t>(i)];
            created = splitter->CreateView(0, 0, graphClass, CSize(kGraphViewWidth, 0), context) &&
                      splitter->CreateView(0, 1, legendClass, CSize(0, 0), context);
        }
        if (!created)
            return FALSE;
    }
    return TRUE;
}

CVantrelSplitterWnd* CVantrelGraphWnd::GetGraphSplitter(int index)
{
    if (!m_bCreated && index != 0)
        return nullptr;
    if (!m_bCompareMode)
        return index == 0 ? &m_wndGraphSplitter : nullptr;
    if (m_bGrid)
        return &m_wndMainSplitter;
    if (index < 0 || index >= static_cast<int>(m_vecRowSplitters.size()))
        return nullptr;
    CVantrelSplitterWnd* splitter = m_vecRowSplitters[static_cast<size_t>(index)];
    return splitter->GetSafeHwnd() ? splitter : nullptr;
}

CWnd* CVantrelGraphWnd::GetGraphView(int index)
{
    CVantrelSplitterWnd* splitter = GetGraphSplitter(index);
    if (!splitter || !splitter->GetSafeHwnd() || splitter->GetRowCount() < 1 || index < 0)
        return nullptr;
    if (!m_bGrid)
        return splitter->GetPane(0, 0);
    if (m_nCompareValues == 4 && index >= 2)
        return index < 4 ? splitter->GetPane(index - 2, 1) : nullptr;
    return index < splitter->GetRowCount() ? splitter->GetPane(index, 0) : nullptr;
}

CWnd* CVantrelGraphWnd::GetLegendView(int index)
{
    CVantrelSplitterWnd* splitter = GetGraphSplitter(index);
    if (!splitter || !splitter->GetSafeHwnd())
        return nullptr;
    if (m_bGrid)
        return m_wndOuterSplitter.GetSafeHwnd() ? m_wndOuterSplitter.GetPane(0, 1) : nullptr;
    return splitter->GetPane(0, 1);
}

CWnd* CVantrelGraphWnd::GetSQLView()
{
    if (m_bCompareMode || !m_pCreateContext || !m_wndMainSplitter.GetSafeHwnd())
        return nullptr;
    CWnd* pane = m_wndMainSplitter.GetPane(kEditorRow, 0);
    const CRuntimeClass* editorClass = CRuntimeClass::FromName("CVantrelSQLView");
    return pane && editorClass && pane->IsKindOf(editorClass) ? pane : nullptr;
}

CWnd* CVantrelGraphWnd::GetDataView()
{
    if (m_bCompareMode || !m_bCreated || !m_wndMainSplitter.GetSafeHwnd())
        return nullptr;
    return m_wndMainSplitter.GetPane(m_wndMainSplitter.GetRowCount() - 1, 0);
}

BOOL CVantrelGraphWnd::OwnsView(CView* view)
{
    CWnd* window = view;
    return window && (window == GetSQLView() || window == GetDataView() || window == GetGraphView(0) ||
                      window == GetLegendView(0));
}

CWnd* CVantrelGraphWnd::GetFrameView(FrameViewRole role)
{
    switch (role)
    {
    case FrameViewRole::GraphView:
        return GetGraphView(0);
    case FrameViewRole::LegendView:
        return GetLegendView(0);
    case FrameViewRole::CachePane:
        return GetDataView();
    case FrameViewRole::SQLView:
        return GetSQLView();
    default:
        return nullptr;
    }
}

void CVantrelGraphWnd::GetGraphViews(std::vector<CWnd*>& views)
{
    views.clear();
    CString graphType;
    for (int index = 0; index < kMaxCompareValues; ++index)
    {
        CWnd* view = GetGraphView(index);
        if (!view)
            continue;
        IGraphWindowView* graph = GraphWindowViewOf(view);
        CVantrelGraphDefinition* definition = graph ? graph->GetViewGraphDefinition() : nullptr;
        const CString type = definition ? definition->m_strGraphType : CString();
        if (views.empty())
            graphType = type;
        else if (type != graphType)
            break;
        views.push_back(view);
    }
}

CVantrelQueryDefinition* CVantrelGraphWnd::GetPaneDefinition(int index)
{
    return index >= 0 && index < GetPaneDefinitionCount() ? m_vecPaneDefinitions[static_cast<size_t>(index)] : nullptr;
}

void CVantrelGraphWnd::SetPaneDefinition(CVantrelQueryDefinition* definition, int index)
{
    if (index >= 0 && index < GetPaneDefinitionCount())
        m_vecPaneDefinitions[static_cast<size_t>(index)] = definition;
}

void CVantrelGraphWnd::SetLegendColumn(CVantrelSplitterWnd* splitter, BOOL show)
{
    if (!splitter || !splitter->GetSafeHwnd())
        return;
    auto hidden = std::find(m_vecHiddenLegendColumns.begin(), m_vecHiddenLegendColumns.end(), splitter);
    if (show && hidden != m_vecHiddenLegendColumns.end())
        m_vecHiddenLegendColumns.erase(hidden);
    else if (!show && hidden == m_vecHiddenLegendColumns.end())
        m_vecHiddenLegendColumns.push_back(splitter);
    const int width = FrameWidth();
    const int legend = GetLegendPaneWidth(width);
    splitter->SetColumnInfo(0, show ? width - legend : width, 0);
    if (show)
        splitter->SetColumnInfo(1, legend, 0);
    else
        splitter->SetColumnInfo(1, 0, kHiddenColumnMinimum);
    splitter->RecalcLayout();
}

void CVantrelGraphWnd::OnSize(UINT type, int cx, int cy)
{
    CVantrelMDIChildWnd::OnSize(type, cx, cy);
    if (!m_bCreated || !IsLegendFrozen())
        return;
    std::vector<CVantrelSplitterWnd*> legends;
    if (!m_bCompareMode)
        legends.push_back(&m_wndGraphSplitter);
    else if (m_bGrid)
        legends.push_back(&m_wndOuterSplitter);
    else
        legends = m_vecRowSplitters;
    for (CVantrelSplitterWnd* splitter : legends)
        if (std::find(m_vecHiddenLegendColumns.begin(), m_vecHiddenLegendColumns.end(), splitter) ==
            m_vecHiddenLegendColumns.end())
            SetLegendColumn(splitter, TRUE);
}

void CVantrelGraphWnd::ShowLegend(BOOL show, BOOL force)
{
    CVantrelSplitterWnd* splitter = nullptr;
    if (!m_bCompareMode)
        splitter = &m_wndGraphSplitter;
    else if (m_bGrid)
        splitter = &m_wndOuterSplitter;
    else if (!m_vecRowSplitters.empty())
        splitter = m_vecRowSplitters.front();
    ShowLegendColumn(splitter, m_bLegendShown, show, force);
}

void CVantrelGraphWnd::ShowSecondLegend(BOOL show, BOOL force)
{
    CVantrelSplitterWnd* splitter = nullptr;
    if (m_bCompareMode)
        splitter = m_bGrid ? &m_wndOuterSplitter : (m_vecRowSplitters.size() > 1 ? m_vecRowSplitters[1] : nullptr);
    ShowLegendColumn(splitter, m_bSecondLegendShown, show, force);
}

void CVantrelGraphWnd::ShowLegendColumn(CVantrelSplitterWnd* splitter, BOOL& shown, BOOL show, BOOL force)
{
    if (!m_bCreated)
        return;
    // A forced column leaves the remembered state as it was.
    if (!force)
    {
        if (show == shown)
            return;
        shown = show;
    }
    SetLegendColumn(splitter, show);
    Invalidate();
}

void CVantrelGraphWnd::ShowSQLEditor(BOOL show, int cy)
{
    if (m_bCompareMode || !m_wndMainSplitter.GetSafeHwnd())
        return;
    m_bSQLEditorShown = show;
    if (show)
        m_wndMainSplitter.SetRowInfo(kEditorRow, cy, 0);
    else
    {
        m_wndMainSplitter.SetRowInfo(kEditorRow, 0, kHiddenMinimum);
        SizeTableRows(FrameHeight());
    }
    m_wndMainSplitter.RecalcLayout();
    Invalidate();
}

BOOL CVantrelGraphWnd::SizeTableRows(int height)
{
    if (m_bTableSplit)
    {
        m_wndMainSplitter.SetRowInfo(kGraphRow, height / 2, 0);
        m_wndMainSplitter.SetRowInfo(kTableRow, height / 2, 0);
        return TRUE;
    }
    if (m_bTableMaximized)
    {
        m_wndMainSplitter.SetRowInfo(kGraphRow, 1, 0);
        m_wndMainSplitter.SetRowInfo(kTableRow, height, 0);
        return TRUE;
    }
    return FALSE;
}

void CVantrelGraphWnd::ShowDataRow(BOOL show, int cy)
{
    if (m_bCompareMode || !m_wndMainSplitter.GetSafeHwnd())
        return;
    m_bDataRowShown = show;
    m_wndMainSplitter.SetRowInfo(kTableRow, show ? cy : 0, show ? 0 : kHiddenMinimum);
    m_wndMainSplitter.RecalcLayout();
    Invalidate();
}

void CVantrelGraphWnd::ShowTable(BOOL show, BOOL maximize)
{
    if (m_bCompareMode || !m_wndMainSplitter.GetSafeHwnd())
        return;
    if (show != m_bTableSplit && !maximize)
        m_bTableSplit = show;
    else if (show == m_bTableMaximized || !maximize)
        return;
    else
        m_bTableMaximized = show;
    int graphHeight = 0;
    int tableHeight = 0;
    int minimum = 0;
    m_wndMainSplitter.GetRowInfo(kGraphRow, graphHeight, minimum);
    m_wndMainSplitter.GetRowInfo(kTableRow, tableHeight, minimum);
    if (!show)
    {
        // The bar between the rows goes with the table.
        const int bar = tableHeight > 0 ? m_wndMainSplitter.m_cySplitterGap : 0;
        m_wndMainSplitter.SetRowInfo(kGraphRow, graphHeight + tableHeight + bar, 0);
        m_wndMainSplitter.SetRowInfo(kTableRow, 0, kHiddenColumnMinimum);
        m_wndMainSplitter.RecalcLayout();
        return;
    }
    m_wndMainSplitter.SetRowInfo(kGraphRow, maximize ? 1 : graphHeight / 2, 0);
    m_wndMainSplitter.SetRowInfo(kTableRow, maximize ? graphHeight : graphHeight / 2, 0);
    m_wndMainSplitter.RecalcLayout();
    const bool first = m_bFirstTableShow != FALSE;
    m_bFirstTableShow = FALSE;
    if (auto* table = dynamic_cast<IGraphTableRow*>(GetDataView()))
        table->OnTableRowShown(first);
}

CVirtualDataManager* CVantrelGraphWnd::DataManagerOf(CWnd* graphView)
{
    IGraphWindowView* graph = GraphWindowViewOf(graphView);
    return graph ? graph->GetViewDataManager() : nullptr;
}

int GraphTitleKindOf(const CVantrelQueryDefinition* definition)
{
    if (!definition)
        return -1;
    if (definition->m_strReportRankings == "1")
        return 1;
    return definition->m_strReportCategory == "SUM" ? 0 : 2;
}

int CVantrelGraphWnd::GetGraphKind()
{
    auto* view = dynamic_cast<IGraphWindowView*>(GetGraphView(0));
    return view ? GraphTitleKindOf(view->GetViewQueryDefinition()) : -1;
}

void CVantrelGraphWnd::ApplyTitleFormat()
{
    if (auto* view = dynamic_cast<IGraphWindowView*>(GetGraphView(0)))
        view->SetTabFormatHelper();
}

void CVantrelGraphWnd::ApplyGraphTitleFormat()
{
    if (auto* view = dynamic_cast<IGraphWindowView*>(GetGraphView(0));
        view && GraphTitleKindOf(view->GetViewQueryDefinition()) == 0)
        view->SetTitleFormatHelper();
}

BOOL CVantrelGraphWnd::Reconnect(CString system)
{
    std::vector<CWnd*> views;
    GetGraphViews(views);
    const CString wanted = UpperTrimmed(system);
    for (CWnd* view : views)
    {
        CVirtualDataManager* manager = DataManagerOf(view);
        if (!manager || UpperTrimmed(manager->GetSystemName()) != wanted)
            continue;
        manager->Reset();
        if (view->IsWindowVisible())
            view->Invalidate();
    }
    return views.empty() ? FALSE : TRUE;
}

BOOL CVantrelGraphWnd::HasSingleGraphView()
{
    IGraphWindowView* graph = GraphWindowViewOf(GetGraphView(0));
    return graph && graph->IsSingleGraph();
}

BOOL CVantrelGraphWnd::IsLegendFrozen()
{
    IGraphWindowView* graph = GraphWindowViewOf(GetGraphView(0));
    return graph && graph->IsLegendWidthFrozen();
}

CString CVantrelGraphWnd::GetWindowSetBlock()
{
    IGraphWindowView* graph = GraphWindowViewOf(GetGraphView(0));
    return WindowSetBlockOf(graph ? graph->GetViewQueryDefinition() : nullptr);
}
