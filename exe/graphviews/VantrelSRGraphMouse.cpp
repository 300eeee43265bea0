// The graph view's mouse: the selected point, bar selection by click, zoom by a dragged
// band, the range filter of a Shift- or Ctrl-drag, zoom out and the threshold keys.
#include "VantrelSRGraphView.h"

#include "BusyGuard.h"
#include "CDC.h"
#include "FilterCriteria.h"
#include "GraphBarIndex.h"
#include "GraphViewRules.h"
#include "KeyState.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "SRGDisplayBase.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSRGraphDisplay.h"

#include <algorithm>
#include <array>
#include <memory>

namespace
{
using graphview::BarIndexAt;
using graphview::IsPlotArea;

// A time graph holds one contiguous selection: two single bars become the range between
// them, and a bar outside a range of several drops the range.
void KeepOneTimeRange(CVantrelGraphNewDataManager& manager, int bar)
{
    std::vector<int> bars;
    manager.GetSelectedRows(bars);
    std::sort(bars.begin(), bars.end());
    if (bars.size() <= 2)
        manager.ClearSelection(true);
    if (bars.size() == 2)
        manager.SelectRange(bars[0], bars[1]);
    std::vector<int> range;
    if (manager.GetSelectedRange(range) && !manager.IsSelected(bar, -1) && range[0] != range[1])
        manager.ClearSelection(true);
}
} // namespace

BOOL CVantrelSRGraphView::SelectPointAt(CPoint point, BOOL updateLegend)
{
    SRGraph* chart = GetGraph();
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!chart || !manager || IsConnectionBusy() || manager->GetPageBarCount() <= 0 || manager->m_bRunning.load())
        return FALSE;
    std::unique_ptr<SRGraphPosition> position(chart->GetPosition(point));
    if (!position || !position->hit || IsPlotArea(*position))
        return FALSE;
    return SelectPoint(position->group, position->index, position->value, updateLegend);
}

void CVantrelSRGraphView::SelectPoint(int bar)
{
    if (IsGantt())
        SelectPoint(2 * bar, 0, 0, TRUE);
    else
        SelectPoint(0, bar, 0, TRUE);
}

bool CVantrelSRGraphView::IsGantt()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    return graph && (graph->m_iGraphType == 10 || graph->m_strGraphType == "GANTT");
}

BOOL CVantrelSRGraphView::SelectPoint(int group, int index, double, BOOL)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (!manager || manager->GetPageBarCount() <= 0 || !graph || !definition || group < 0 || index < 0)
    {
        m_bPointSelected = FALSE;
        return FALSE;
    }
    // The kit keeps series as groups and bars as indexes; a Gantt bar is a pair of groups
    // (its starts and its ends) whose indexes are the series.
    const bool gantt = IsGantt();
    const int series = gantt ? index : group;
    const int point = gantt ? group / 2 : index;
    m_bPointSelected = TRUE;
    m_iSelSeries = series + 1;
    m_iSelPoint = point + 1;
    const long record = manager->BarToRecord(m_iSelPoint);
    const long saved = manager->m_lCurrentRow;
    manager->m_lCurrentRow = record;

    const int y1Count = static_cast<int>(graph->m_vecY1Fields.size());
    const int y2Count = static_cast<int>(graph->m_vecY2Fields.size());
    m_bSelSpecial = series == 1000 || series == 2000;
    if (series > 2000)
    {
        m_bSelOnY2 = FALSE;
        m_bPointSelected = FALSE;
        manager->m_lCurrentRow = saved;
        return FALSE;
    }
    m_bSelOnY2 = !m_bSelSpecial && y2Count > 0 && series >= y1Count && y1Count >= 1;
    m_iSelY2Index = m_bSelOnY2 ? series - y1Count : 0;
    const CGraphField* field = nullptr;
    if (!m_bSelSpecial)
    {
        if (m_bSelOnY2 && m_iSelY2Index < y2Count)
            field = &graph->m_vecY2Fields[static_cast<size_t>(m_iSelY2Index)];
        else if (!m_bSelOnY2 && series < y1Count)
            field = &graph->m_vecY1Fields[static_cast<size_t>(series)];
    }
    m_strSelSeriesColumn = field ? field->m_strName : CString();
    m_strSelSeriesDesc = field ? field->m_strDesc : CString();

    m_vecSelValues.clear();
    for (int i = 0; i < y1Count; ++i)
        m_vecSelValues.push_back(manager->GetY1Value(i, m_iSelPoint));
    std::vector<double> y2Values;
    for (int j = 0; j < y2Count; ++j)
        y2Values.push_back(manager->GetY2Value(j, m_iSelPoint));
    if (m_bSelOnY2)
        m_vecSelValues = y2Values;

    std::vector<int> rows;
    manager->GetSelectedRows(rows);
    std::sort(rows.begin(), rows.end());
    CString minTime;
    CString maxTime;
    if (!rows.empty())
    {
        // The first and last selected rows bound the range; a descending time order swaps them.
        const bool descending = definition->m_strSQL.Find("ORDER BY INTENDSTR DESC") >= 0;
        manager->GetFieldValue(descending ? "MAXDTETIM" : "MINDTETIM", descending ? maxTime : minTime, rows.front());
        manager->GetFieldValue(descending ? "MINDTETIM" : "MAXDTETIM", descending ? minTime : maxTime, rows.back());
    }
    else
    {
        manager->GetFieldValue("MINDTETIM", minTime, record);
        manager->GetFieldValue("MAXDTETIM", maxTime, record);
    }
    m_strSelMinTime = minTime.Trim();
    m_strSelMaxTime = maxTime.Trim();
    if (!m_strSelMinTime.IsEmpty() && !m_strSelMaxTime.IsEmpty() && manager->m_pDefinition)
    {
        manager->m_pDefinition->SetParameter("<<MINDTETIM>>", m_strSelMinTime, 1);
        manager->m_pDefinition->SetParameter("<<MAXDTETIM>>", m_strSelMaxTime, 1);
    }
    manager->GetFieldValue("TIMEINT", m_strSelTimeInt, record);
    manager->GetFieldValue("JOBGRPTYPE", m_strSelJobGroupType, record);
    m_strSelTimeInt.Trim();
    m_strSelJobGroupType.Trim();
    // A column the result lacks leaves its text empty.
    auto cell = [manager, record](const char* column)
    {
        CString value;
        manager->GetFieldValue(column, value, record);
        return CString(value.Trim());
    };
    m_strSelDiskGroupType = cell("DSKGRPTYPE");
    m_strSelLibrary = cell("LIBNAME");
    m_strSelMember = cell("MBRNAME");
    m_strSelRelease = cell("OSVRM");
    ReadSelectedObjects(record, rows, series);
    ReadRowCollections(record);
    m_strSelInterval = GetIntervalText(record);
    m_strSelXLabel = manager->GetXLabel(m_iSelPoint);
    SRGraph* chart = GetGraph();
    bool isNull = false;
    // A Gantt item holds a time: the value is the series' seconds of the bar.
    if (gantt)
        m_dSelValue = manager->GetY1Value(series, m_iSelPoint);
    else
        m_dSelValue = chart ? chart->GetValue(point, series, &isNull) : 0;
    if (isNull && !m_bSelSpecial && field)
    {
        // A cell without a number has no value to show.
        m_bPointSelected = FALSE;
        manager->m_lCurrentRow = saved;
        return FALSE;
    }
    m_strSelSummary = HasStackedField() ? CString() : SelectedSummary(record);
    manager->m_lCurrentRow = saved;
    return TRUE;
}

void CVantrelSRGraphView::ReadSelectedObjects(long record, const std::vector<int>& rows, int series)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    m_strSelObjectNames.Empty();
    m_strSelObjectValues.Empty();
    if (!manager)
        return;
    // A stacked graph's point is one row of one object.
    if (HasStackedField() && series < 2000)
    {
        manager->GetFieldValue("OBJNAME", m_strSelObjectNames, record);
        manager->GetFieldValue("OBJVALUE", m_strSelObjectValues, record);
        m_strSelObjectNames.Trim();
        m_strSelObjectValues.Trim();
        return;
    }
    const bool hasValues = manager->FindColumn("OBJVALUE") >= 0;
    std::vector<CString> names;
    std::vector<CString> values;
    bool emptyValue = false;
    const std::vector<int> from = rows.empty() ? std::vector<int>{static_cast<int>(record)} : rows;
    for (int row : from)
    {
        CString name;
        CString value;
        manager->GetFieldValue("OBJNAME", name, row);
        manager->GetFieldValue("OBJVALUE", value, row);
        emptyValue = emptyValue || (hasValues && value.Trim().IsEmpty());
        names.push_back(name);
        values.push_back(value);
    }
    m_strSelObjectNames = graphview::QuotedDistinctList(names);
    // A row without an object value selects the rows without one.
    m_strSelObjectValues = emptyValue ? CString("''") : graphview::QuotedDistinctList(values);
}

CString CVantrelSRGraphView::SelectedSummary(long record)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CString summary = "\r\n";
    if (!manager)
        return summary;
    for (CString field : SplitDelimitedString(m_strFlyoverFields, ','))
    {
        field.Trim();
        const int column = field.IsEmpty() ? -1 : manager->FindColumn(field);
        if (column < 0)
            continue;
        CString value;
        manager->GetFieldValue(field, value, record);
        value.Trim();
        // The column's own rendering where it has one (decoded codes, units), else the cell.
        const CString shown = manager->FormatValue(column, value, record);
        summary += "\r\nSELECTED: " + field + ": " + (shown.IsEmpty() ? value : shown);
    }
    return summary;
}

CString CVantrelSRGraphView::GetIntervalText(long row)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return CString();
    for (const char* column : {"INTERVAL", "A.INTERVAL", "MININT", "INTNUM"})
    {
        CString value;
        manager->GetFieldValue(column, value, row);
        value.Trim();
        if (!value.IsEmpty())
            return value;
    }
    return CString();
}


void CVantrelSRGraphView::ReadRowCollections(long record)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetReportDefinition();
    for (size_t k = 0; k < m_related.size(); ++k)
    {
        const CString code = graphview::RelatedComponentCode(static_cast<int>(k));
        CString count, collection, release, flags;
        if (manager)
        {
            manager->GetFieldValue("HAS" + code, count, record);
            manager->GetFieldValue(code + "COL", collection, record);
            manager->GetFieldValue(code + "VRM", release, record);
            manager->GetFieldValue(code + "FLAGS", flags, record);
        }
        // A system collection without a release takes the report's; the others "710".
        const CString fallback = k == 0 && definition ? definition->GetReportVRM() : CString("710");
        m_related[k] = graphview::RelatedCollectionOf(count, collection, release, flags, true, fallback);
    }
}

bool CVantrelSRGraphView::HasRelatedCollection() const
{
    return std::any_of(m_related.begin(), m_related.end(),
                       [](const graphview::RelatedCollection& related) { return related.present; });
}

CString CVantrelSRGraphView::GetSelectionText()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    std::vector<int> bars;
    if (manager)
        manager->GetSelectedRows(bars);
    std::sort(bars.begin(), bars.end());
    std::vector<double> values;
    SRGraph* chart = GetGraph();
    if (manager && chart && IsGantt())
    {
        // Gantt items hold times: the bars' seconds per series are summed.
        const int fields = GetGraphDefinition() ? static_cast<int>(GetGraphDefinition()->m_vecY1Fields.size()) : 0;
        for (int bar : bars)
            for (int series = 0; series < fields; ++series)
                values.push_back(manager->GetY1Value(series, manager->m_iLastRow - bar));
    }
    else if (manager && chart)
        for (int bar : bars)
        {
            const int place = bar - (manager->m_iFirstRow - 1);
            for (int series = 0; series < chart->GetGroupCount(); ++series)
                if (place >= 0 && place < manager->GetPageBarCount() && !chart->IsNull(place, series))
                    values.push_back(chart->GetValue(place, series));
        }
    return graphview::SelectionText(bars, values, m_iSelStart, m_iSelEnd, GetZoomCount() > 0);
}

void CVantrelSRGraphView::SetStatusTexts()
{
    m_strSelectionText = GetSelectionText();
    SetStatusText(m_strSelectionText);
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetStatusBarText(m_strSelectionText, 0, TRUE);
}

void CVantrelSRGraphView::OnLButtonDown(UINT flags, CPoint point)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (IsConnectionBusy() || !GetMainFrame() || !manager)
        return;
    SRGraphView::OnLButtonDown(flags, point);
    m_bLeftClick = TRUE;
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!graph || !m_bResultReady)
        return;
    StartTiming();
    if (SelectPointAt(point, TRUE))
    {
        const int b = GetSelectedRowOffset();
        if (flags & MK_SHIFT)
        {
            if (manager->m_iLastSelectedRow < 0)
                manager->Select(b, -1);
            else
                manager->SelectRange(manager->m_iLastSelectedRow, b);
        }
        else if (flags & MK_CONTROL)
        {
            if (graph->m_strXFieldName == "INTENDSTR")
                KeepOneTimeRange(*manager, b);
            if (!manager->IsSelected(b, -1))
                manager->Select(b, -1);
        }
        else
        {
            manager->ClearSelection(true);
            manager->Select(b, -1);
        }
    }
    else
        manager->ClearSelection(true);
    if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
        frame->SetRecPositionText(GetPageText());
    if ((m_bShowDataTable || m_bDataTableOnly) && GetReportDefinition())
        GetReportDefinition()->UpdateAllViews(this, 2);
    Invalidate(FALSE);
    SetStatusTexts();
}

void CVantrelSRGraphView::OnRButtonDown(UINT flags, CPoint point)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (IsConnectionBusy() || !GetMainFrame() || !manager || !m_bResultReady)
        return;
    m_bLeftClick = FALSE;
    std::vector<int> range;
    const BOOL ranged = manager->GetSelectedRange(range);
    if (SelectPointAt(point, TRUE) || !ranged)
    {
        if (m_bPointSelected)
        {
            const int b = GetSelectedRowOffset();
            if ((flags & MK_SHIFT) && manager->m_iLastSelectedRow >= 0)
                manager->SelectRange(manager->m_iLastSelectedRow, b);
            else
            {
                const CVantrelGraphDefinition* graph = GetGraphDefinition();
                if (graph && graph->m_strXFieldName == "INTENDSTR")
                    KeepOneTimeRange(*manager, b);
                if (!manager->IsSelected(b, -1))
                    manager->Select(b, -1);
            }
        }
        CloseTooltip();
        SetStatusTexts();
        Invalidate(FALSE);
    }
}

void CVantrelSRGraphView::OnMouseMove(UINT flags, CPoint point)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!GetMainFrame() || !manager || point == m_ptLastMouse)
    {
        SRGraphView::OnMouseMove(flags, point);
        return;
    }
    CloseTooltip();
    m_ptLastMouse = point;
    m_nTipDelay = static_cast<UINT>(Settings().iTipDelayNow);
    SRGraphView::OnMouseMove(flags, point);
    if (IsConnectionBusy() || m_bSelecting)
        return;
    m_strHoverText.Empty();
    if (SelectPointAt(point, FALSE))
    {
        CString x = m_strSelXLabel;
        x.Replace("\r\n", " ");
        x.Replace("\n", " ");
        CString part;
        if (m_bSelSpecial)
            part = " \nX: " + x;
        else if (!m_bSelOnY2)
            part = "Y1: " + (m_strSelSeriesDesc == x ? CString() : m_strSelSeriesDesc + ": ") +
                   FormatDouble(m_dSelValue, 4);
        else
            part = "Y2: " + m_strSelSeriesDesc + ": " + FormatDouble(m_dSelValue, 4);
        m_strHoverText = "X: " + x + "\n" + part;
    }
    else
        m_strInfoText = "Kelv" + m_strComponentCode + ".mdb table";
}

void CVantrelSRGraphView::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_bBusy || !GetDataManager())
        return;
    m_nUpFlags = flags;
    ReleaseCapture();
    SRGraphView::OnLButtonUp(flags, point);
    Invalidate(FALSE);
}

void CVantrelSRGraphView::ZoomToSelection(CPoint from, CPoint to)
{
    SRGraph* chart = GetGraph();
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!chart || !manager || !m_bResultReady)
        return;
    std::unique_ptr<SRGraphPosition> start(chart->GetPosition(from));
    std::unique_ptr<SRGraphPosition> end(chart->GetPosition(to));
    if (!start || !end)
        return;
    const int a = BarIndexAt(*start, from);
    const int b = BarIndexAt(*end, to);
    if (a < 0 || b < 0 || std::abs(b - a) < Settings().iMinZoomBars)
        return;
    // The page's own display zooms, whichever part of the compound lies under the band.
    auto* display = dynamic_cast<SRGDisplayBase*>(m_pPrimary);
    if (!display)
        display = dynamic_cast<SRGDisplayBase*>(end->component);
    if (!display)
        return;
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    if (!HasStackedField() && (m_nUpFlags & (MK_SHIFT | MK_CONTROL)))
    {
        // A time range dragged with Shift or Ctrl becomes a filter of the report.
        CString first;
        CString last;
        manager->GetFieldValue("INTENDSTR", first, manager->BarToRecord(lo + 1));
        manager->GetFieldValue("INTENDSTR", last, manager->BarToRecord(hi + 1));
        if (first.IsEmpty() || last.IsEmpty() || !manager->m_pDefinition)
            return;
        CFilterCriteria filter;
        filter.m_strAndOr = "AND";
        filter.m_strFieldName = "INTENDSTR";
        filter.m_strCondition = graphview::RangeFilterText(first, last, (m_nUpFlags & MK_CONTROL) ? TRUE : FALSE);
        manager->m_pDefinition->AddFilter(filter);
        manager->m_pDefinition->WrapPagingSQL(0);
        ReloadGraph();
        return;
    }
    ResetFind(TRUE);
    PushZoom(SRGZoom::Capture(display, chart));
    m_iSelStart = lo;
    m_iSelEnd = hi;
    display->SetDisplayScope(lo, hi, display->GetScope().minGroup, display->GetScope().maxGroup);
    if (m_pSecondary && m_pSecondary != display)
        m_pSecondary->SetDisplayScope(lo, hi, m_pSecondary->GetScope().minGroup, m_pSecondary->GetScope().maxGroup);
    chart->SetRedrawNeeded(TRUE);
    Invalidate(FALSE);
}

void CVantrelSRGraphView::ZoomOut(BOOL all, BOOL redraw)
{
    if (!m_bResultReady)
        return;
    ResetFind(TRUE);
    m_iSelStart = m_iSelEnd = m_iLoadedPage = -1;
    while (GetZoomCount() > 0)
    {
        PopZoom();
        if (!all)
            break;
    }
    if (redraw)
        if (SRGraph* chart = GetGraph())
            chart->SetRedrawNeeded(TRUE);
    Invalidate(FALSE);
}

void CVantrelSRGraphView::OnGraphZoomout()
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("OnGraphZoomout");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ZoomOut(FALSE, TRUE);
}

void CVantrelSRGraphView::OnGraphZoomoutAll()
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("OnGraphZoomoutAll");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    ZoomOut(TRUE, TRUE);
}

void CVantrelSRGraphView::OnSelectAll()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager || IsConnectionBusy() || !m_bResultReady || manager->GetGraphRecordCount() <= 0)
        return;
    manager->SelectRange(0, static_cast<int>(manager->GetGraphRecordCount()) - 1);
    SetStatusTexts();
    Invalidate(FALSE);
}

void CVantrelSRGraphView::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == 'A' && (GetKeyState(VK_CONTROL) & 0x8000))
    {
        OnSelectAll();
        return;
    }
    (void)repeat;
    (void)flags;
    Default();
}

BOOL CVantrelSRGraphView::PreTranslateMessage(MSG* message)
{
    // While the view's text asks for F10 (a lost connection or cursor), F10 reconnects
    // before the frame's menu bar takes the key.
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (message->message == WM_KEYDOWN && message->wParam == VK_F10 && manager &&
        (!manager->HasConnection() || manager->IsConnectionLost() || manager->m_bInvalidCursor.load()))
    {
        Reconnect();
        return TRUE;
    }
    return SRGraphView::PreTranslateMessage(message);
}

void CVantrelSRGraphView::OnKeyUp(UINT key, UINT, UINT)
{
    Default();
    if (key >= 33 && key <= 40 && !IsConnectionBusy())
        if (auto* frame = dynamic_cast<CMainFrame*>(GetMainFrame()))
            frame->SetRecPositionText(GetPageText());
    if (key == 106 || key == 107 || key == 109 || key == 111)
        MoveThreshold(key);
}

void CVantrelSRGraphView::MoveThreshold(UINT key)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!graph || (key != 106 && key != 107 && key != 109 && key != 111))
        return;
    if (m_bBusy)
    {
        ReportConnectionInUse("MoveThreshold");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    double threshold = 0;
    if (graphview::MoveThresholdValue(key, graph->m_dY2Threshold, graph->m_strY2ScaleMax, threshold))
    {
        graph->m_dY2Threshold = threshold;
        BuildGraph(0, 1);
    }
}

void CVantrelSRGraphView::DrawSelectedBars(CDC& dc)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    auto* display = dynamic_cast<SRGDisplayBase*>(m_pPrimary);
    if (!manager || !display || manager->GetSelection().empty())
        return;
    const CRect plot = display->GetPlotRect();
    const int indexes = std::max(display->GetIndexCount(), 1);
    const double slot = plot.Width() / static_cast<double>(indexes);
    CPen pen(PS_DOT, 1, RGB(255, 255, 255));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    const int firstIndex = std::max(0, static_cast<int>(display->GetScope().minIndex));
    for (int place = 0; place < manager->GetPageBarCount(); ++place)
    {
        if (!manager->IsSelected(manager->BarToRecord(place + 1), -1) || place < firstIndex)
            continue;
        const int left = plot.left + static_cast<int>((place - firstIndex) * slot);
        const int right = plot.left + static_cast<int>((place - firstIndex + 1) * slot);
        if (right > plot.right + 1)
            break;
        dc.Rectangle(left, plot.top, right, plot.bottom);
    }
    dc.SelectObject(static_cast<CBrush*>(oldBrush));
    dc.SelectObject(oldPen);
}
