// Dragging the legend's selection: the drag started by a button press, the drop rows
// under the mouse, and the drop that reorders a section or moves fields between them.
#include "VantrelLegendView.h"

#include "COleDataSource.h"
#include "GraphViewHost.h"
#include "KeyState.h"
#include "LegendRules.h"
#include "VantrelGraphDataManager.h"
#include "VantrelGraphDefinition.h"
#include "WindowRouting.h"

#include <QtCore/QMimeData>

#include <algorithm>

bool CVantrelLegendView::IsDrawnField(const CGraphField& field)
{
    return legend_rules::IsDrawnAxisField(field.m_bHasData != 0, field.m_bHidden);
}

int CVantrelLegendView::DrawnRowToFieldIndex(const std::vector<CGraphField>& fields, int row)
{
    int drawn = 0;
    for (size_t i = 0; i < fields.size(); ++i)
        if (IsDrawnField(fields[i]) && drawn++ == row)
            return static_cast<int>(i);
    return static_cast<int>(fields.size());
}

void CVantrelLegendView::OnLButtonDown(UINT flags, CPoint point)
{
    COleDataSource source;
    source.CacheText(GetSelectedFieldNames());
    m_bDragged = FALSE;
    m_bOwnDrag = TRUE;
    const DROPEFFECT effect = source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, this);
    m_bOwnDrag = FALSE;
    if (effect == DROPEFFECT_NONE)
        SelectAtPoint(point, (flags & (MK_CONTROL | MK_SHIFT)) == 0);
    m_bDragged = effect != DROPEFFECT_NONE;
    RedrawLegend();
    ResetFindPane();
    SetFocus();
}

bool CVantrelLegendView::IsOwnDrag(COleDataObject* data) const
{
    return m_bOwnDrag && data && data->IsDataAvailable(COleDataSource::kTextMimeType);
}

BOOL CVantrelLegendView::HitTestDropTarget(CPoint point)
{
    if (m_cyRow < 1 || !m_pGraphDef)
        return FALSE;
    const int y = point.y + GetScrollPosition().y;
    int* drops[] = {&m_iDropX, &m_iDropY1, &m_iDropY2, &m_iDropFlyover, &m_iDropAvail};
    const int tops[] = {m_yX, m_yY1, m_yY2, m_yFlyover, m_yAvail};
    const int rows[] = {m_nXRows, m_nY1Rows, m_nY2Rows, m_nFlyoverRows, m_nAvailRows};
    int current = -1;
    for (size_t i = 0; i < std::size(drops); ++i)
        if (*drops[i] != -1)
        {
            current = *drops[i] * m_cyRow + tops[i];
            break;
        }
    if (GetScrollPosition().y != current + 1)
        m_iDragScroll = current - GetScrollPosition().y;
    for (size_t i = 0; i < std::size(drops); ++i)
        *drops[i] = legend_rules::SectionRow(y, tops[i], rows[i], m_cyRow);
    if (m_iDropY1 != -1)
        m_iDropY1 = DrawnRowToFieldIndex(m_pGraphDef->m_vecY1Fields, m_iDropY1);
    if (m_iDropY2 != -1)
        m_iDropY2 = DrawnRowToFieldIndex(m_pGraphDef->m_vecY2Fields, m_iDropY2);
    return TRUE;
}

CString CVantrelLegendView::DropRefusal()
{
    struct Limit
    {
        int drop;
        bool ownSelection;
        int rows;
        int maximum;
        const char* target;
    };
    const Limit limits[] = {{m_iDropX, !m_vecSelX.empty(), m_nXRows, 5, "the x-axis"},
                            {m_iDropY1, !m_vecSelY1.empty(), m_nY1Rows, 32, "the primary y-axis"},
                            {m_iDropY2, !m_vecSelY2.empty(), m_nY2Rows, 30, "the secondary y-axis"},
                            {m_iDropFlyover, !m_vecSelFlyover.empty(), m_nFlyoverRows, 30, "the tips section"}};
    for (const Limit& limit : limits)
        if (limit.drop != -1 && !limit.ownSelection && GetSelectionCount() + limit.rows > limit.maximum)
            return CString("Unable to move field(s) to ") + limit.target +
                   " because this would add greater than the maximum (" + CString::Formatted("%d", limit.maximum) +
                   ") fields allowed for this axis.";
    if (m_iDropX != -1)
        if (IGraphViewHost* host = Host())
            if (CVantrelGraphDataManager* manager = host->GetGraphDataManager();
                manager && (manager->m_bNormalize || manager->m_bUseVarWidths))
                return "Unable to add additional fields to the x-axis when the normalize and/or variable width graph "
                       "options are enabled.";
    if (m_iDropX == -1 && !m_vecSelX.empty() && m_nXRows == 1)
        return "Unable to move field because the x-axis must contain at least one field.";
    if (m_iDropY1 == -1 && !m_vecSelY1.empty() && m_nY1Rows == 1)
        return "Unable to move field because the primary y-axis must contain at least one field.";
    if (m_pGraphDef->m_bFlattened && ((m_iCurX != -1 && m_iDropX == -1) || (m_iCurY1 != -1 && m_iDropY1 == -1) ||
                                      (m_iCurY2 != -1 && m_iDropY2 == -1)))
        return "Unable to move field because this action is not allowed on this type of graph (flattened).  You can "
               "only rearrange these field(s) within the same part of the graph (or use the remove option instead.)";
    return CString();
}

BOOL CVantrelLegendView::OnDrop(COleDataObject* data, DROPEFFECT, CPoint)
{
    OnDragLeave();
    // Only this legend's own drag is dropped: other programs and other legends carry
    // fields of other graphs.
    if (!IsOwnDrag(data) || !m_pGraphDef)
        return FALSE;
    SortSelections();
    if (const CString refusal = DropRefusal(); !refusal.IsEmpty())
    {
        ShowInformation(refusal);
        return FALSE;
    }
    const int drops[] = {m_iDropX, m_iDropY1, m_iDropY2, m_iDropFlyover, m_iDropAvail};
    if (std::all_of(std::begin(drops), std::end(drops), [](int drop) { return drop == -1; }))
        return FALSE;
    constexpr int kAvail = 4;
    for (CVantrelGraphDefinition* graph : GetSharedGraphDefs())
    {
        std::vector<CGraphField>* fields[] = {&graph->m_vecXFields, &graph->m_vecY1Fields, &graph->m_vecY2Fields,
                                              &graph->m_vecFlyoverFields, &m_vecRemovedFields};
        const std::vector<int>* selections[] = {&m_vecSelX, &m_vecSelY1, &m_vecSelY2, &m_vecSelFlyover,
                                                &m_vecSelAvail};
        const auto move = [&](int from, int to)
        {
            const std::vector<int>& selection = *selections[from];
            const int position = to == kAvail ? 0 : drops[to];
            for (auto it = selection.rbegin(); it != selection.rend(); ++it)
                MoveGraphField(*fields[from], *fields[to], *it, position);
        };
        const auto has = [&](int section) { return !selections[section]->empty(); };
        const auto drop = [&](int section) { return drops[section] != -1; };
        const int currents[] = {m_iCurX, m_iCurY1, m_iCurY2, m_iCurFlyover};
        bool reordered = false;
        for (int section = kSectionX; section <= kSectionFlyover && !reordered; ++section)
            if (has(section) && drop(section) && drops[section] != currents[section])
            {
                ReorderSelectedFields(*fields[section], *selections[section], drops[section]);
                MarkChanged(section);
                reordered = true;
            }
        if (reordered)
            continue;
        // Moves between sections, by source then target; an Available source adds its fields.
        struct Rule
        {
            int from;
            bool byFocus;
            int to;
        };
        static constexpr Rule kRules[] = {
            {kSectionX, false, kSectionY1},         {kSectionX, false, kSectionY2},
            {kSectionX, true, kSectionFlyover},     {kSectionX, true, kAvail},
            {kAvail, true, kSectionX},              {kSectionY1, false, kSectionX},
            {kSectionY1, false, kSectionY2},        {kSectionY1, false, kSectionFlyover},
            {kSectionY1, false, kAvail},            {kAvail, false, kSectionY1},
            {kSectionY2, false, kSectionX},         {kSectionY2, false, kSectionY1},
            {kSectionY2, false, kSectionFlyover},   {kSectionY2, false, kAvail},
            {kAvail, true, kSectionY2},             {kSectionFlyover, true, kSectionX},
            {kSectionFlyover, true, kSectionY1},    {kSectionFlyover, true, kSectionY2},
            {kSectionFlyover, true, kAvail},        {kAvail, true, kSectionFlyover},
        };
        const Rule* rule = nullptr;
        for (const Rule& candidate : kRules)
        {
            const bool source = !candidate.byFocus             ? has(candidate.from)
                                : candidate.from == kAvail ? m_iCurAvail != -1
                                                           : currents[candidate.from] != -1;
            if (source && drop(candidate.to))
            {
                rule = &candidate;
                break;
            }
        }
        if (!rule)
        {
            // Available onto Available is no move at all.
            if (m_iCurAvail != -1 && drop(kAvail))
                return FALSE;
            continue;
        }
        if (rule->from == kAvail)
            AddAvailFieldsToAxis(*fields[rule->to], drops[rule->to]);
        else
            move(rule->from, rule->to);
        if (rule->from != kSectionFlyover)
            MarkChanged(rule->from);
        if (rule->to != kSectionFlyover && rule->to != kAvail)
            MarkChanged(rule->to);
    }
    ClearSelection();
    ResetFind(TRUE);
    for (CVantrelGraphDefinition* graph : GetSharedGraphDefs())
    {
        if (graph->m_vecXFields.empty())
            graph->SetXAxisTitle("");
        if (graph->m_vecY1Fields.empty())
            graph->m_strY1Title = "";
        if (graph->m_vecY2Fields.empty())
            graph->m_strY2Title = "";
        if (graph->m_strY2Title.IsEmpty() && !graph->m_vecY2Fields.empty())
            graph->m_strY2Title = graph->m_vecY2Fields.front().m_strDesc;
    }
    if (m_pGraphDef->m_strDeltaOrder.Find("1") >= 0)
        if (IGraphViewHost* host = Host())
            if (CVantrelGraphDataManager* manager = host->GetGraphDataManager())
                CVantrelGraphDefinition::SortFieldsByValue(m_pGraphDef->m_vecY1Fields, *manager);
    RefreshSharedGraphs(TRUE);
    return TRUE;
}
