#include "VantrelLegendView.h"

#include "AltViewsMenuModel.h"
#include "AppLog.h"
#include "CDC.h"
#include "CMFCPopupMenu.h"
#include "CMenu.h"
#include "CoreMessages.h"
#include "DocumentOpener.h"
#include "DrawingObjects.h"
#include "FieldDefaultColor.h"
#include "GraphViewHost.h"
#include "KeyState.h"
#include "LegendRules.h"
#include "MainFrameLink.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "SituationCatalog.h"
#include "UiIds.h"
#include "VantrelEditColumnDlg.h"
#include "VantrelFilterDlg.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtWidgets/QWidget>

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CVantrelLegendView, CScrollView)

BEGIN_MESSAGE_MAP(CVantrelLegendView, CScrollView)
ON_WM_CREATE()
ON_COMMAND_RANGE(kAltViewFirstCommand, kAltViewLastCommand, OnAlternateView)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_MOUSEWHEEL()
ON_COMMAND(33413, OnRemoveFieldFilter)
ON_COMMAND(33411, OnRemoveAllFilters)
ON_COMMAND(33276, OnChangeSQLParms)
ON_COMMAND(37269, OnAutoResizeColumns)
ON_COMMAND(33148, OnMoveToY1)
ON_COMMAND(33147, OnMoveToY2)
ON_COMMAND(33151, OnMoveToFlyover)
ON_COMMAND(33150, OnMoveToX)
ON_COMMAND(33146, OnChangeColor)
ON_COMMAND(33197, OnChangePattern)
ON_COMMAND(37061, OnChangeWidgetColor)
ON_COMMAND(33145, OnRemoveFields)
ON_COMMAND(37024, OnKeepSelectedFields)
ON_COMMAND_RANGE(37026, 37030, OnLineStyle)
ON_COMMAND_RANGE(37062, 37062, OnLineWidth)
ON_COMMAND_RANGE(37033, 37036, OnLineWidth)
ON_COMMAND_RANGE(37038, 37049, OnWidget)
ON_COMMAND(33188, OnToggleBorder)
ON_COMMAND_RANGE(33351, 33356, OnGraphType)
ON_COMMAND_RANGE(33360, 33361, OnGraphType)
ON_COMMAND_RANGE(33463, 33463, OnGraphType)
ON_COMMAND_RANGE(33743, 33743, OnGraphType)
ON_COMMAND_RANGE(33746, 33746, OnGraphType)
ON_COMMAND(33119, OnHideLegend)
ON_COMMAND(33523, OnColumnOptions)
ON_COMMAND_RANGE(33650, 33651, OnSearchKnowledgeBase)
ON_COMMAND_RANGE(33647, 33648, OnSearchWeb)
ON_COMMAND(33678, OnSortAsc)
ON_COMMAND(33677, OnSortDesc)
ON_COMMAND(33409, OnFilter)
ON_MESSAGE(37561, OnColumnOptionsApplied)
ON_COMMAND_RANGE(57100, 57120, OnTimeGroupingCommand)
ON_MESSAGE(32893, OnProgressMessage)
ON_MESSAGE(WM_VANTREL_FORWARD_LINKED, OnForwardLinkedMsg)
ON_MESSAGE(WM_VANTREL_POSTED_MSGBOX, OnPostedMsgBoxMsg)
ON_MESSAGE(WM_VANTREL_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_MESSAGE(WM_VANTREL_GET_VIEW_CLASS_NAME, OnViewClassNameMsg)
ON_MESSAGE(WM_VANTREL_GET_OWNING_FRAME_HWND, OnOwningFrameMsg)
END_MESSAGE_MAP()

namespace
{
int PreferenceNumber(const char* name, const char* defaultText)
{
    return std::atoi(CVantrelPreferences::GetString(name, defaultText).ToStdString().c_str());
}
} // namespace

CVantrelLegendView::CVantrelLegendView()
{
    m_nViewKind = 7;
    m_iHeadingType = CVantrelPreferences::GetInt("HeadingType", 2);
    m_iUseHatchings = CVantrelPreferences::GetInt("UseHatchings", 0);
    m_iTipMaxChars = PreferenceNumber("TipMaxChars", "2500");
    m_iTipInitialDelay = PreferenceNumber("TipInitialDelay", "1000");
    m_iTipVisibleDelay = PreferenceNumber("TipVisibleDelay", "10000");
    m_iTipReshowDelay = PreferenceNumber("TipReshowDelay", "400");
    m_bHideLegendTips = CVantrelPreferences::GetInt("HideLegendTips", 0);
    m_pFont = CVantrelPreferences::GetFont();
    m_penBlack.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
}

CVantrelLegendView::~CVantrelLegendView()
{
    CloseChildWindows();
}

void CVantrelLegendView::OnWidgetCreated()
{
    CScrollView::OnWidgetCreated();
    GetWidget()->setMouseTracking(true);
}

int CVantrelLegendView::OnCreate(LPCREATESTRUCT)
{
    if (!OnCreateHelper(nullptr, this))
        return -1;
    SetScrollSizes(MM_TEXT, SIZE{100, 100});
    return m_dropTarget.Register(this) ? 0 : -1;
}

void CVantrelLegendView::OnDestroy()
{
    m_bBusy = true;
    HideTip();
    CloseChildWindows();
    m_dropTarget.Revoke();
}

void CVantrelLegendView::CloseChildWindows()
{
    delete m_pAltViewsMenu;
    m_pAltViewsMenu = nullptr;
    if (m_pFilterDlg)
    {
        if (m_pFilterDlg->GetSafeHwnd())
            m_pFilterDlg->DestroyWindow();
        delete m_pFilterDlg;
        m_pFilterDlg = nullptr;
    }
    if (m_pEditColumnDlg)
    {
        if (m_pEditColumnDlg->GetSafeHwnd())
            m_pEditColumnDlg->DestroyWindow();
        delete m_pEditColumnDlg;
        m_pEditColumnDlg = nullptr;
    }
}

void CVantrelLegendView::OnSize(UINT, int cx, int cy)
{
    m_cxClient = cx;
    m_cyClient = cy;
}

int CVantrelLegendView::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    CMainFrameLink* frame = GetOwningMainFrame(this);
    return frame ? frame->SetError(text, kind, value, type, wait, cursor) : 0;
}

void CVantrelLegendView::ReportError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    VANTREL_LOG(text, LOG_ERROR, "CVantrelLegendView::ReportError");
    SetError(text, kind, value, type, wait, cursor);
}

void CVantrelLegendView::RedrawLegend()
{
    if (GetSafeHwnd())
        Invalidate();
}

IGraphViewHost* CVantrelLegendView::GetGraphViewHost()
{
    return Host();
}

IGraphViewHost* CVantrelLegendView::Host()
{
    return dynamic_cast<IGraphViewHost*>(GetGraphView());
}

void CVantrelLegendView::ClearFilterValues()
{
    if (m_pFilterDlg && m_pFilterDlg->GetSafeHwnd())
        m_pFilterDlg->ResetValue();
}

CVirtualDataManager* CVantrelLegendView::GetCloseDataManager(CWnd*& cancelTarget)
{
    cancelTarget = nullptr;
    return nullptr;
}

CString CVantrelLegendView::GetViewInfo(CString& title)
{
    title = "Graph Legend";
    return "type=CVantrelLegendView";
}

CString CVantrelLegendView::GetViewInfoText(const CString&)
{
    CString title;
    return GetViewInfo(title);
}

void CVantrelLegendView::ResetFind(BOOL redraw)
{
    const bool hadCurrent = GetFindIndex() >= 0;
    ClearFindState(FALSE, FALSE);
    SetFindIndex(-1);
    m_vecFindHits.clear();
    if (redraw && hadCurrent)
        RedrawLegend();
}

CString CVantrelLegendView::GetRowText(int index) const
{
    return index >= 0 && index < GetRowTextCount() ? m_vecRowTexts[static_cast<size_t>(index)] : CString();
}

void CVantrelLegendView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    IGraphViewHost* host = Host();
    if (!host)
        return;
    m_pQueryDef = host->GetQueryDefinition();
    m_pGraphDef = host->GetGraphDefinition();
    m_strComponent = host->GetComponentCode();
    std::map<CString, CSituationRecord> situations;
    if (host->GetSituations(situations))
        for (const CSituationRecord& record : LoadSituations())
            m_mapSituationColors[record.m_strID] = record.m_strColor;
    auto* frame = dynamic_cast<CMainFrame*>(GetOwningMainFrame(this));
    m_iCurSituation = frame && frame->m_settings.bSituations ? -1 : 0;
    // Without the viewer's situations the graph starts on "None": no bands behind the bars.
    if (m_pGraphDef)
    {
        m_pGraphDef->m_bHideBackground = m_iCurSituation == 0;
        m_pGraphDef->m_iSelectedSituation = m_iCurSituation;
    }
    if (m_iCurSituation == 0)
        RefreshSharedGraphs(TRUE);
    m_bInitialized = TRUE;
}

BOOL CVantrelLegendView::IsBusy() const
{
    if (m_bBusy)
        return TRUE;
    auto* self = const_cast<CVantrelLegendView*>(this);
    IGraphViewHost* host = self->Host();
    return host ? host->IsViewBusy() : FALSE;
}

bool CVantrelLegendView::IsSelected(const std::vector<int>& selection, int row) const
{
    return std::find(selection.begin(), selection.end(), row) != selection.end();
}

void CVantrelLegendView::SelectRow(std::vector<int>& selection, int row)
{
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (!legend_rules::SelectRow(selection, row, shift))
        return;
    for (std::vector<int>* other : {&m_vecSelX, &m_vecSelY1, &m_vecSelY2, &m_vecSelFlyover, &m_vecSelAvail})
        if (other != &selection)
            other->clear();
}

void CVantrelLegendView::ClearSelection()
{
    m_iCurX = m_iCurY1 = m_iCurY2 = m_iCurFlyover = m_iCurAvail = -1;
    m_vecRemovedFields.clear();
    for (std::vector<int>* selection : {&m_vecSelX, &m_vecSelY1, &m_vecSelY2, &m_vecSelFlyover, &m_vecSelAvail})
        selection->clear();
}

CGraphField CVantrelLegendView::MakeGraphFieldFromFieldDef(const CFieldDefCriteria& definition, int fieldDef)
{
    ResetFind(TRUE);
    CGraphField field;
    field.m_strName = definition.m_strFieldName;
    field.m_strDesc = definition.m_strDescription;
    field.m_strColor = GetFieldDefaultColor(definition.m_strFieldName, m_pQueryDef ? m_pQueryDef->GetReportVRM() : "",
                                            this);
    field.m_iFieldDefIndex = fieldDef;
    field.m_bEmphasis = definition.m_bEmphasis;
    field.m_strLineWidth = legend_rules::CorrectLineWidth(field.m_strLineWidth);
    return field;
}

void CVantrelLegendView::AddAvailFieldsToAxis(std::vector<CGraphField>& axis, int position)
{
    ResetFind(TRUE);
    // Each graph sharing the legend gets the fields once, from the legend's report.
    if (CVantrelQueryDefinition* report = m_pQueryDef)
    {
        for (int row : m_vecSelAvail)
        {
            // A row the last paint did not list has no definition to add.
            if (row < 0 || row >= static_cast<int>(m_arrAvailFieldDefs.size()))
                continue;
            const int index = static_cast<int>(m_arrAvailFieldDefs[static_cast<size_t>(row)]);
            const CFieldDefCriteria* definition = report->FieldDefAt(index);
            if (!definition)
                continue;
            const auto same = std::find_if(axis.begin(), axis.end(), [&](const CGraphField& field)
                                           { return field.m_strName == definition->m_strFieldName; });
            CGraphField field = same != axis.end() ? *same : MakeGraphFieldFromFieldDef(*definition, index);
            if (position < 0 || position >= static_cast<int>(axis.size()))
                axis.push_back(field);
            else
                axis.insert(axis.begin() + position, field);
        }
    }
}

void CVantrelLegendView::ScrollToFindHit(int hit)
{
    if (hit < 0 || hit >= static_cast<int>(m_vecFindHits.size()))
        return;
    const int target = m_vecFindHits[static_cast<size_t>(hit)] * m_cyRow;
    const int page = m_sizePage.cy;
    const int line = std::max(1, m_sizeLine.cy);
    CPoint position = GetScrollPosition();
    if (target < page)
        position.y = 0;
    else if (target >= m_sizeTotal.cy - page)
        position.y = std::max(0, m_sizeTotal.cy - page);
    else
    {
        int remaining = std::abs(position.y - target);
        const int direction = target > position.y ? 1 : -1;
        while (remaining > 0)
        {
            const int step = remaining > page && page > 0 ? page : std::min(line, remaining);
            position.y += direction * step;
            remaining -= step;
        }
    }
    ScrollToPosition(position);
}

void CVantrelLegendView::OnMouseMove(UINT, CPoint point)
{
    if (point == m_ptMouse || !GetOwnWnd())
        return;
    m_ptMouse = point;
    // The next leave ends the tip cycle.
    TrackMouseLeave(true);
    if (m_tip.GetSafeHwnd())
        m_tip.Activate(FALSE);
    KillTimer(kTipDelayTimer);
    KillTimer(kTipVisibleTimer);
    SetTimer(kTipDelayTimer, static_cast<UINT>(std::max(1, m_iTipInitialDelay)), nullptr);
    if (m_cyRow < 1)
        return;
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
        return;
    const CString name = GetFieldNameAt(point);
    CString text = name;
    if (!name.IsEmpty() && m_pQueryDef)
    {
        int index = -1;
        const CFieldDefCriteria definition = m_pQueryDef->FindFieldDef(name, &index);
        if (index >= 0 && !definition.m_strDescription.IsEmpty())
            text = name + ": " + definition.m_strDescription;
    }
    frame->SetStatusBarText(text, 0, TRUE);
}

void CVantrelLegendView::OnMouseLeave()
{
    HideTip();
}

CString CVantrelLegendView::GetFieldNameAt(CPoint point)
{
    if (!m_pGraphDef || m_cyRow < 1)
        return CString();
    const int y = point.y + GetScrollPosition().y;
    CString name;
    // A later section wins, as the sections do not overlap but their bands may touch.
    const auto look = [&](int top, int rows, const std::vector<CGraphField>& fields, bool drawnRows)
    {
        const int index = FieldAt(y, top, rows, drawnRows ? &fields : nullptr);
        if (index >= 0 && index < static_cast<int>(fields.size()))
            name = fields[static_cast<size_t>(index)].m_strName;
    };
    look(m_yX, m_nXRows, m_pGraphDef->m_vecXFields, false);
    look(m_yY1, m_nY1Rows, m_pGraphDef->m_vecY1Fields, true);
    look(m_yY2, m_nY2Rows, m_pGraphDef->m_vecY2Fields, true);
    look(m_yFlyover, m_nFlyoverRows, m_pGraphDef->m_vecFlyoverFields, false);
    return name;
}

void CVantrelLegendView::OnTimer(UINT_PTR id)
{
    if (id == kTipDelayTimer)
    {
        KillTimer(kTipDelayTimer);
        ShowTip();
    }
    else if (id == kTipVisibleTimer)
        HideTip();
}

void CVantrelLegendView::ShowTip()
{
    if (CMFCPopupMenu::GetActiveMenu())
        return;
    if (!m_tip.GetSafeHwnd())
    {
        if (!m_tip.Create(this, 0x80001102))
            return;
        m_tip.Activate(TRUE);
        if (CVantrelPreferences::GetInt("OverrideFont", 0) == 1 && m_pFont)
            m_tip.SetFont(m_pFont);
        m_tip.SetTitle(0, CString());
        m_tip.AddTool(this, " ");
    }
    if (m_ptMouse.x < 1 || m_ptMouse.y < 1)
    {
        m_tip.TrackActivate(FALSE, this, reinterpret_cast<UINT_PTR>(GetSafeHwnd()));
        KillTimer(kTipDelayTimer);
        KillTimer(kTipVisibleTimer);
        return;
    }
    const CString text = GetTipText(m_ptMouse);
    int width = 0;
    if (!text.IsEmpty())
    {
        CClientDC dc(this);
        CFont* old = m_pFont ? dc.SelectObject(m_pFont) : nullptr;
        width = dc.GetTextExtent(text).cx;
        if (old)
            dc.SelectObject(old);
    }
    if (m_bHideLegendTips || text.IsEmpty() || width + 60 < m_cxClient)
    {
        HideTip();
        return;
    }
    m_iTipMaxChars = legend_rules::CorrectTipMaxChars(m_iTipMaxChars);
    m_szTipText = legend_rules::CutTipText(text, m_iTipMaxChars);
    // The legend is a window tool: its id is its handle.
    const UINT_PTR tool = reinterpret_cast<UINT_PTR>(GetSafeHwnd());
    m_tip.UpdateTipText(m_szTipText, this, tool);
    m_tip.SetDescription(m_szTipText);
    CPoint screen = m_ptMouse;
    ClientToScreen(&screen);
    m_tip.TrackPosition(screen.x, screen.y);
    m_tip.Activate(TRUE);
    m_tip.TrackActivate(TRUE, this, tool);
    SetTimer(kTipVisibleTimer, static_cast<UINT>(std::max(1, m_iTipVisibleDelay)), nullptr);
    m_iTipInitialDelay = m_iTipReshowDelay;
}

void CVantrelLegendView::HideTip()
{
    if (m_tip.GetSafeHwnd())
    {
        m_tip.TrackActivate(FALSE, this, reinterpret_cast<UINT_PTR>(GetSafeHwnd()));
        m_tip.Activate(FALSE);
    }
    if (GetSafeHwnd())
    {
        KillTimer(kTipDelayTimer);
        KillTimer(kTipVisibleTimer);
    }
}

void CVantrelLegendView::DisplaySituation()
{
    if (!Host() || !GetOwningMainFrame(this))
        return;
    const bool selected = m_iCurSituation >= 0 && m_iCurSituation < static_cast<int>(m_vecSituationIDs.size());
    const int number = selected ? m_vecSituationIDs[static_cast<size_t>(m_iCurSituation)] : 0;
    if (number < 1)
    {
        ReportError("Display situation failed - not available", 0, 0, 0, 1, 1);
        return;
    }
    if (m_strComponent == "VK" || m_strComponent == "CS")
    {
        const CString path = GetExeDir() + "/" + m_strComponent + "/" + IntToString(number) + ".PDF";
        OpenURLOrFile(this, "file:///" + path);
        return;
    }
    CString text;
    text.Format("Display situation failed - No selected situation or %s component not supported",
                m_strComponent);
    ReportError(text, 0, 0, 0, 1, 1);
}
