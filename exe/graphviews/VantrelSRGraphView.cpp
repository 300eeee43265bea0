#include "VantrelSRGraphView.h"

#include "UiIds.h"

#include "AppLog.h"
#include "Clock.h"
#include "NumberReleaseText.h"
#include "BusyGuard.h"
#include "ChildFrameViews.h"
#include "ComponentTypes.h"
#include "CoreMessages.h"
#include "SqlMessages.h"
#include "GraphDefSheet.h"
#include "GraphDisplayFactory.h"
#include "GraphLegend.h"
#include "GraphSituationCache.h"
#include "GraphViewRules.h"
#include "GraphWindowViews.h"
#include "MainFrm.h"
#include "ReportWindowClasses.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLView.h"
#include "VantrelSRGraphViewCommands.h"

IMPLEMENT_DYNCREATE(CVantrelSRGraphView, SRGraphView)

BEGIN_MESSAGE_MAP(CVantrelSRGraphView, SRGraphView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_MESSAGE(kMsgRunSQLFinished, OnRunSQLThreadFinished)
ON_MESSAGE(kMsgChildClosing, OnChildClosing)
ON_MESSAGE(WM_VANTREL_SQL_ERROR_POSITION, OnSQLErrorPosition)
ON_MESSAGE(WM_VANTREL_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_MESSAGE(WM_VANTREL_SQL_OWNER_FRAME, OnOwnerFrameMsg)
ON_COMMAND(ID_GRAPH_FIRST_PAGE, OnMoveFirstPage)
ON_COMMAND(ID_GRAPH_PREV_PAGE, OnMovePrevPage)
ON_COMMAND(ID_GRAPH_NEXT_PAGE, OnMoveNextPage)
ON_COMMAND(ID_GRAPH_LAST_PAGE, OnMoveLastPage)
ON_COMMAND(ID_GRAPH_ZOOMOUT, OnGraphZoomout)
ON_COMMAND(ID_GRAPH_ZOOMOUT_ALL, OnGraphZoomoutAll)
ON_COMMAND(ID_GRAPH_SELECT_ALL, OnSelectAll)
ON_COMMAND(ID_GRAPH_GOTO_RECORD, OnGoToRecord)
ON_COMMAND(ID_GRAPH_PRINT, OnPrintGraph)
ON_COMMAND(ID_GRAPH_COPY_BOOKMARK, OnCopyBookmark)
ON_COMMAND(ID_GRAPH_SAVE_IMAGE, OnSaveGraphImage)
ON_COMMAND(ID_GRAPH_SAVE_DEFINITION, OnSaveGraphDefinition)
ON_UPDATE_COMMAND_UI(ID_GRAPH_SAVE_DEFINITION, OnUpdateSaveGraphDefinition)
ON_COMMAND(ID_SAVE_TO_KB, OnSaveToKB)
ON_UPDATE_COMMAND_UI(ID_SAVE_TO_KB, OnUpdateSaveToKB)
ON_COMMAND(ID_COPY_SCREEN, OnCopyScreenCommand)
ON_COMMAND(ID_GRAPH_DUPLICATE_TABLE, OnDuplicateAsTable)
ON_COMMAND(ID_GRAPH_DUPLICATE_GRAPH, OnDuplicateAsGraph)
GRAPH_VIEW_COMMAND_ENTRIES()
END_MESSAGE_MAP()

CGraphViewSettings& CVantrelSRGraphView::Settings()
{
    static CGraphViewSettings settings;
    return settings;
}

namespace
{
void ReadFontSetting(CVantrelSRGraphView& view)
{
    const CString size = CVantrelPreferences::GetString("GraphFontSize", "Auto");
    view.m_bFontSizeAuto = size == "Auto";
    view.m_iFontSize = view.m_bFontSizeAuto ? 11 : atoi(size.ToStdString().c_str());
    view.m_bShowXAxis = TRUE;
    view.m_bShowY2Axis = TRUE;
}

} // namespace

void CVantrelSRGraphView::ReadViewPreferences()
{
    ReadFontSetting(*this);
    m_bUseHatchings = CVantrelPreferences::GetInt(g_bGeneratingReports.load() ? "RGUseHatchings" : "UseHatchings", 0);
    m_iBarsPerPageHorz = atoi(CVantrelPreferences::GetString("BarsPerPageHorz", "20").ToStdString().c_str());
    m_iBarsPerPageVert = atoi(CVantrelPreferences::GetString("BarsPerPageVert", "288").ToStdString().c_str());
}

CVantrelSRGraphView::CVantrelSRGraphView()
{
    m_bSyncScroll = CVantrelPreferences::GetInt("CVantrelWindowsManagerDlg_m_iScroll", 1) == 1;
    m_nViewKind = kViewGraph;
    Settings().Read();
    ReadViewPreferences();
    CGraphSituationCache::Install();
}

CVantrelSRGraphView::~CVantrelSRGraphView()
{
    // A statement still running keeps its manager: the worker ends on it.
    if (m_pDataManager && m_pDataManager->IsBusy())
        m_pDataManager.release();
    m_pDataManager.reset();
    m_dwSignature = 0xDEADBEEF;
}

BOOL CVantrelSRGraphView::IsValid() const
{
    return m_dwSignature == kSignature && GetSafeHwnd() != nullptr;
}

CString CVantrelSRGraphView::GetSystemName()
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    return definition ? definition->m_strSystemName : CString();
}

CVantrelQueryDefinition* CVantrelSRGraphView::GetReportDefinition()
{
    if (m_iGraphIndex > 1)
    {
        IGraphWindowViews* window = GraphWindowOf(this);
        if (!window || m_iGraphIndex > window->GetPaneDefinitionCount())
            return nullptr;
        return window->GetPaneDefinition(m_iGraphIndex - 1);
    }
    auto* definition = dynamic_cast<CVantrelQueryDefinition*>(GetDocument());
    return definition && definition->IsValid() ? definition : nullptr;
}

CVantrelQueryDefinition* CVantrelSRGraphView::GetLastRunDefinition()
{
    return m_pLastRunDef && m_pLastRunDef->IsValid() ? m_pLastRunDef.get() : nullptr;
}

void CVantrelSRGraphView::TakeLastRunDefinition(CVantrelQueryDefinition* source)
{
    m_pLastRunDef.reset(source && source->IsValid() ? source->CreateNewDefinition() : nullptr);
}

void CVantrelSRGraphView::RefreshLastRunDefinition()
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (CVantrelQueryDefinition* copy = GetLastRunDefinition(); copy && definition)
        copy->CopyDefinition(definition);
}

std::vector<CVantrelQueryDefinition*> CVantrelSRGraphView::PointDefinitions()
{
    std::vector<CVantrelQueryDefinition*> definitions;
    if (CVantrelQueryDefinition* definition = GetReportDefinition())
        definitions.push_back(definition);
    if (CVantrelQueryDefinition* copy = GetLastRunDefinition())
        definitions.push_back(copy);
    return definitions;
}

CVantrelGraphDefinition* CVantrelSRGraphView::GetGraphDefinition()
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    return definition ? definition->m_pGraphDefinition : nullptr;
}

CVantrelGraphNewDataManager* CVantrelSRGraphView::GetDataManager()
{
    CVantrelGraphNewDataManager* manager = m_pDataManager.get();
    if (!manager || manager->m_dwSignature != CVirtualDataManager::kSignature || !manager->m_pDefinition ||
        !manager->m_pDefinition->IsValid())
        return nullptr;
    return manager;
}

SRGraph* CVantrelSRGraphView::GetGraph()
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    return definition ? definition->GetGraph() : nullptr;
}

CString CVantrelSRGraphView::GetGraphTitle(int maxChars)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    return graph ? graph->m_strGraphDesc.Left(maxChars) : CString();
}

BOOL CVantrelSRGraphView::IsConnectionBusy()
{
    if (!GetSafeHwnd())
        return TRUE;
    CVantrelGraphNewDataManager* manager = GetDataManager();
    return manager && (manager->IsBusy() || manager->IsConnectionBusy());
}

BOOL CVantrelSRGraphView::IsSQLRunning()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    return manager && (manager->m_bRunning.load() || manager->m_bFetching.load());
}

void CVantrelSRGraphView::SetError(const CString& text, int kind)
{
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetError(text, kind, 0, 0, FALSE, TRUE);
}

void CVantrelSRGraphView::ReportConnectionInUse(const CString& action)
{
    SetError(GetGraphTitle(100) + " " + action + " failed - Connection in use.  Use another Data Viewer if desired.");
}

void CVantrelSRGraphView::LogMsg(const CString& text, int kind)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return;
    // The data manager puts the system and connection in front of every line it logs.
    CString line;
    line.Format("%s - %s %s", GetGraphTitle(100).GetString(), text.GetString(), m_strClientNote.GetString());
    manager->LogMsg(line, kind == 0 ? LOG_ERROR : (kind == 1 ? LOG_INFO : LOG_DEBUG));
}

void CVantrelSRGraphView::StartTiming()
{
    if (GetSafeHwnd() && GetMainFrame())
        m_nTimingStart = GetTickCount64();
}

void CVantrelSRGraphView::RedrawGraph(int, BOOL focus)
{
    if (!GetMainFrame() || !GetSafeHwnd() || !GetDataManager())
        return;
    if (focus)
        SetFocus();
    Invalidate(TRUE);
}

void CVantrelSRGraphView::ResetFind(BOOL repaint)
{
    const bool hadPosition = m_iFindPosition >= 0;
    ClearFindState(FALSE, FALSE);
    m_vecFound.clear();
    m_iFindPosition = -1;
    if (repaint && hadPosition)
        Invalidate(FALSE);
}

CString CVantrelSRGraphView::GetPageText()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager || manager->GetBarsPerPage() == -1 || manager->GetGraphRecordCount() == -1)
        return CString();
    CString text;
    text.Format("%ld", std::max<long>(manager->m_lRowsPerPage * manager->m_lPageNumber + m_iPage, 1));
    m_strFirstRowText = text;
    return text;
}

CString CVantrelSRGraphView::GetBarsText()
{
    if (IsConnectionBusy())
        return "Busy";
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager || manager->GetRecordCount() == 0 || manager->m_bFailedOrCanceled.load() ||
        manager->m_bCancelRequested.load() || manager->GetBarsPerPage() == -1 || manager->GetGraphRecordCount() == -1)
        return "No data";
    return graphview::BarsText(manager->m_lRowsPerPage * manager->m_lPageNumber, manager->m_iFirstRow,
                               manager->m_iLastRow, manager->GetGraphRecordCount());
}

int CVantrelSRGraphView::GetSelectedRowOffset()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    return manager ? manager->BarToRecord(m_iSelPoint) : -1;
}

BOOL CVantrelSRGraphView::HasStackedField()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    return graph && !graph->m_strStackedField.IsEmpty();
}

int CVantrelSRGraphView::GetSituationCount()
{
    std::map<CString, CSituationRecord> list;
    return GetSituationList(&list) ? static_cast<int>(list.size()) : 0;
}

BOOL CVantrelSRGraphView::GetSituationList(std::map<CString, CSituationRecord>* list)
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (!definition)
        return FALSE;
    return CGraphSituationCache::GetSituationList(m_bHasSituations, ::GetComponentCode(definition->m_iComponentType),
                                                  m_strSituationKey, list);
}

BOOL CVantrelSRGraphView::GetSituations(std::map<CString, CSituationRecord>& situations)
{
    situations.clear();
    return GetSituationList(&situations);
}

CVirtualDataManager* CVantrelSRGraphView::GetViewDataManager()
{
    return GetDataManager();
}

CVantrelGraphDataManager* CVantrelSRGraphView::GetGraphDataManager()
{
    return GetDataManager();
}

CWnd* CVantrelSRGraphView::GetGraphDataView()
{
    auto* frame = dynamic_cast<IChildFrameViews*>(GetParentFrame());
    return frame ? frame->GetFrameView(FrameViewRole::CachePane) : nullptr;
}

int CVantrelSRGraphView::GetSituationHitCount(const CString& key)
{
    return CGraphSituationCache::GetSituationHitCount(key);
}

int CVantrelSRGraphView::GetSituationOccurrenceCount(const CString& key)
{
    const CString number = key.Left(2) == m_strComponentCode ? key.Mid(2) : key;
    return GetSituationHitCount(m_strSituationKey + number);
}

CRect CVantrelSRGraphView::GetGraphClientRect() const
{
    CRect client;
    GetClientRect(&client);
    return client;
}

int CVantrelSRGraphView::GetZoomedBarCount() const
{
    return GetZoomCount() > 0 && m_iSelStart >= 0 && m_iSelEnd >= m_iSelStart ? m_iSelEnd - m_iSelStart : 0;
}

CGraphBuildSettings CVantrelSRGraphView::GetBuildSettings() const
{
    CGraphBuildSettings settings;
    settings.m_bUseHatchings = m_bUseHatchings;
    settings.m_bShowY2Scale = m_bShowY2Axis;
    settings.m_bShowXLabels = m_bShowXAxis;
    settings.m_iFontSize = m_iFontSize;
    settings.m_bAutoFontSize = m_bFontSizeAuto;
    return settings;
}

void CVantrelSRGraphView::ResetChartState()
{
    m_pCompound = nullptr;
    m_pPrimary = nullptr;
    m_pSecondary = nullptr;
}

void CVantrelSRGraphView::TakeDisplays(CGraphCompoundDisplayBase* compound, CGraphDisplayBase* primary,
                                       CGraphDisplayBase* secondary)
{
    m_pCompound = compound;
    m_pPrimary = primary;
    m_pSecondary = secondary;
}

BOOL CVantrelSRGraphView::GetTableRange(int& first, int& last)
{
    first = m_iTableFirst;
    last = m_iTableLast;
    return m_iTableFirst >= 0 && (m_bShowDataTable || m_bDataTableOnly);
}

IGraphLegend* CVantrelSRGraphView::GetGraphLegendView()
{
    IGraphWindowViews* window = GraphWindowOf(this);
    CWnd* legend = window ? window->GetLegendView(m_iGraphIndex - 1) : GetLegendView();
    return dynamic_cast<IGraphLegend*>(legend);
}

void CVantrelSRGraphView::AddDrawnLabelText(int, const CString& text)
{
    m_vecCells.push_back(text);
}

LRESULT CVantrelSRGraphView::OnSQLErrorPosition(WPARAM, LPARAM lParam)
{
    // The record of a stopped run goes to the editor while it shows (it frees it); the
    // definition keeps the position for an editor the run's end shows.
    std::unique_ptr<CSQLErrorRecord> record(reinterpret_cast<CSQLErrorRecord*>(lParam));
    if (auto* editor = dynamic_cast<CVantrelSQLView*>(GetShownSQLEditor()); editor && record)
        return editor->SendMessage(WM_VANTREL_SQL_ERROR_POSITION, 0, reinterpret_cast<LPARAM>(record.release()));
    return 0;
}

LRESULT CVantrelSRGraphView::OnMessageBarTextMsg(WPARAM wParam, LPARAM lParam)
{
    return OnMessageBarText(wParam, lParam);
}

LRESULT CVantrelSRGraphView::OnOwnerFrameMsg(WPARAM wParam, LPARAM lParam)
{
    return OnGetOwningFrameHwnd(wParam, lParam);
}

CVirtualDataManager* CVantrelSRGraphView::GetCloseDataManager(CWnd*& cancelTarget)
{
    cancelTarget = this;
    return GetDataManager();
}

void CVantrelSRGraphView::RefreshViewGraph(int mode)
{
    if (IsConnectionBusy() || m_bBusy)
        return;
    if (mode == 0)
        Invalidate(TRUE);
    else
        RefreshGraph();
}

void CVantrelSRGraphView::OnListRowsHinted(long first, long last, bool)
{
    m_iTableFirst = static_cast<int>(first);
    m_iTableLast = static_cast<int>(last);
    if (m_pPrimary)
        m_pPrimary->SetTablePosition(m_iTableFirst, m_iTableLast);
    Invalidate(FALSE);
}

void CVantrelSRGraphView::ShowSituations(BOOL show)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager || IsConnectionBusy() || show == m_bSituationsShown)
        return;
    m_bSituationsShown = show;
    // The page is built again: its situations come back with it, or stay out (BuildGraph).
    ShowPosition(m_iPage, TRUE, TRUE, FALSE, TRUE);
    BuildGraph(0);
}

void CompleteGraphWindowClass()
{
    const CReportWindowClass* found = FindReportWindowClass(kGraphWndClass);
    if (!found)
        return;
    CReportWindowClass windowClass = *found;
    const auto graphViewOf = [](CVantrelMDIChildWndEx& frame) -> CVantrelSRGraphView*
    {
        auto* window = dynamic_cast<IGraphWindowViews*>(&frame);
        return window ? dynamic_cast<CVantrelSRGraphView*>(window->GetGraphView(0)) : nullptr;
    };
    windowClass.pGraphView = RUNTIME_CLASS(CVantrelSRGraphView);
    windowClass.dataBusy = [graphViewOf](CVantrelMDIChildWndEx& frame) -> BOOL
    {
        CVantrelSRGraphView* view = graphViewOf(frame);
        return view && view->IsConnectionBusy();
    };
    windowClass.reportConnectionInUse = [graphViewOf](CVantrelMDIChildWndEx& frame, const CString& operation)
    {
        if (CVantrelSRGraphView* view = graphViewOf(frame))
            view->ReportConnectionInUse(operation);
    };
    CompleteGraphCompareHooks(windowClass);
    RegisterReportWindowClass(kGraphWndClass, windowClass);
}
