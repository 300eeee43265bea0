// Moving the selected fields between the axes, within a section and between graph
// definitions, and refreshing the graphs that share the legend afterwards.
#include "VantrelLegendView.h"

#include "GraphViewHost.h"
#include "VantrelGraphDataManager.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <algorithm>

namespace
{
const char* const kMessageCaption = "KVD Vantrel for Halvos";
const char* const kChangedMark = " [CHANGED]";

struct AxisLimit
{
    int maximum;
    const char* name;
    const char* unit;
};
// By section: X, primary, secondary, flyover.
constexpr AxisLimit kAxisLimits[] = {{5, "the x-axis", "axis"},
                                     {32, "the primary y-axis", "axis"},
                                     {30, "the secondary y-axis", "axis"},
                                     {30, "the flyover fields", "section"}};

CString MaximumText(int maximum)
{
    return CString::Formatted("%d", maximum);
}

std::vector<CGraphField>& AxisFields(CVantrelGraphDefinition& graph, int section)
{
    switch (section)
    {
    case CVantrelLegendView::kSectionX:
        return graph.m_vecXFields;
    case CVantrelLegendView::kSectionY1:
        return graph.m_vecY1Fields;
    case CVantrelLegendView::kSectionY2:
        return graph.m_vecY2Fields;
    default:
        return graph.m_vecFlyoverFields;
    }
}
} // namespace

int CVantrelLegendView::GetSelectionCount() const
{
    for (const std::vector<int>* selection : {&m_vecSelX, &m_vecSelY1, &m_vecSelY2, &m_vecSelFlyover, &m_vecSelAvail})
        if (!selection->empty())
            return static_cast<int>(selection->size());
    return 0;
}

void CVantrelLegendView::SortSelections()
{
    for (std::vector<int>* selection : {&m_vecSelX, &m_vecSelY1, &m_vecSelY2, &m_vecSelFlyover, &m_vecSelAvail})
        std::sort(selection->begin(), selection->end());
}

void CVantrelLegendView::ShowInformation(const CString& text)
{
    MsgBox(this, text, MB_OK | MB_ICONINFORMATION, kMessageCaption);
}

void CVantrelLegendView::OnMoveToY1()
{
    MoveSelectedFields(kSectionY1);
}

void CVantrelLegendView::OnMoveToY2()
{
    MoveSelectedFields(kSectionY2);
}

void CVantrelLegendView::OnMoveToFlyover()
{
    MoveSelectedFields(kSectionFlyover);
}

void CVantrelLegendView::OnMoveToX()
{
    MoveSelectedFields(kSectionX);
}

CString CVantrelLegendView::MoveRefusal(int destination)
{
    const int counts[] = {m_nXRows, m_nY1Rows, m_nY2Rows, m_nFlyoverRows};
    const AxisLimit& limit = kAxisLimits[destination];
    if (GetSelectionCount() + counts[destination] > limit.maximum)
        return CString("Unable to move field(s) to ") + limit.name +
               " because this would add greater than the maximum (" + MaximumText(limit.maximum) +
               ") fields allowed for this " + limit.unit + ".";

    const CString lastX = "Unable to move field because the x-axis must contain at least one field.";
    const CString lastY1 = "Unable to move field because the primary y-axis must contain at least one field.";
    const CString unsupported = "This operation is not supported for this type of graph.";
    const bool losesX = m_nXRows == 1 && !m_vecSelX.empty();
    const bool losesY1 = m_nY1Rows == 1 && !m_vecSelY1.empty();
    const bool flattened = m_pGraphDef->m_bFlattened != 0;
    switch (destination)
    {
    case kSectionY1:
        return losesX ? lastX : flattened ? unsupported : CString();
    case kSectionY2:
        return losesX ? lastX : losesY1 ? lastY1 : flattened ? unsupported : CString();
    case kSectionFlyover:
        if (losesX)
            return lastX;
        if (losesY1)
            return lastY1;
        if (flattened && (m_iCurX != -1 || m_iCurY1 != -1 || m_iCurY2 != -1))
            return "On this type of graph only fields from the list of 'Available fields' may be used when adding "
                   "flyover fields.";
        return CString();
    default:
        if (losesY1)
            return lastY1;
        if (flattened)
            return unsupported;
        if (IGraphViewHost* host = Host())
            if (CVantrelGraphDataManager* manager = host->GetGraphDataManager();
                manager && (manager->m_bNormalize || manager->m_bUseVarWidths))
                return "Unable to add additional fields to the x-axis when the normalize and/or variable width "
                       "graph options are enabled.";
        return CString();
    }
}

void CVantrelLegendView::MarkChanged(int section)
{
    if (section == kSectionX)
        m_bXChanged = true;
    else if (section == kSectionY1)
        m_bY1Changed = true;
    else if (section == kSectionY2)
        m_bY2Changed = true;
}

void CVantrelLegendView::MoveSelectedFields(int destination)
{
    if (!m_pGraphDef || !m_pQueryDef)
        return;
    if (const CString refusal = MoveRefusal(destination); !refusal.IsEmpty())
    {
        ShowInformation(refusal);
        return;
    }
    MarkChanged(destination);
    const std::vector<CVantrelGraphDefinition*> graphs = GetSharedGraphDefs();
    SortSelections();
    const int counts[] = {m_nXRows, m_nY1Rows, m_nY2Rows, m_nFlyoverRows};
    const int position = counts[destination];
    const std::vector<int>* selections[] = {&m_vecSelX, &m_vecSelY1, &m_vecSelY2, &m_vecSelFlyover};
    for (CVantrelGraphDefinition* graph : graphs)
    {
        std::vector<CGraphField>& target = AxisFields(*graph, destination);
        for (int source = kSectionX; source <= kSectionFlyover; ++source)
        {
            if (source == destination)
                continue;
            std::vector<CGraphField>& from = AxisFields(*graph, source);
            const std::vector<int>& selection = *selections[source];
            for (auto it = selection.rbegin(); it != selection.rend(); ++it)
            {
                if (*it < 0 || *it >= static_cast<int>(from.size()))
                    continue;
                const CGraphField field = from[static_cast<size_t>(*it)];
                from.erase(from.begin() + *it);
                target.insert(target.begin() + std::min<int>(position, static_cast<int>(target.size())), field);
                if (destination != kSectionFlyover)
                    MarkChanged(source);
            }
        }
        if ((destination == kSectionY1 || destination == kSectionX) && graph->m_vecY2Fields.empty())
            graph->m_strY2Title = "";

        CString lastDescription;
        for (int row : m_vecSelAvail)
        {
            if (row < 0 || row >= static_cast<int>(m_arrAvailFieldDefs.size()))
                continue;
            const int index = static_cast<int>(m_arrAvailFieldDefs[static_cast<size_t>(row)]);
            const CFieldDefCriteria definition = m_pQueryDef->GetFieldDef(index);
            const bool present = std::any_of(target.begin(), target.end(), [&](const CGraphField& field)
                                             { return field.m_strName == definition.m_strFieldName; });
            if (present && destination == kSectionY1)
            {
                MsgBox(this,
                       "This field already exists on the graph in the primary Y-axis, but has a value of zero in every "
                       "data record shown.  For that reason it is not shown in that section of the legend and cannot "
                       "be added there.  The grey color on the field within the Available Fields section indicates "
                       "that the field contains no meaningful data.",
                       MB_OK | MB_ICONINFORMATION, "Field already exists on the Primary Y-axis");
                return;
            }
            if (present)
                continue;
            CGraphField field = MakeGraphFieldFromFieldDef(definition, index);
            if (destination == kSectionY1)
                field.m_bHasData = 1;
            lastDescription = field.m_strDesc;
            target.push_back(field);
        }
        if (destination == kSectionY2 && graph->m_strY2Title.IsEmpty())
            graph->m_strY2Title = lastDescription;
    }

    if (destination == kSectionY1 && m_pGraphDef->m_strDeltaOrder.Find("1") >= 0)
        if (IGraphViewHost* host = Host())
            if (CVantrelGraphDataManager* manager = host->GetGraphDataManager())
                CVantrelGraphDefinition::SortFieldsByValue(m_pGraphDef->m_vecY1Fields, *manager);
    MarkChanged(destination);
    ClearSelection();
    ResetFind(TRUE);
    RefreshSharedGraphs(TRUE);
}

void CVantrelLegendView::MoveGraphField(std::vector<CGraphField>& from, std::vector<CGraphField>& to, int index,
                                        int position)
{
    if (index < 0 || index >= static_cast<int>(from.size()))
        return;
    const CGraphField field = from[static_cast<size_t>(index)];
    from.erase(from.begin() + index);
    to.insert(to.begin() + std::clamp(position, 0, static_cast<int>(to.size())), field);
}

void CVantrelLegendView::MoveFieldWithin(std::vector<CGraphField>& fields, int from, int to)
{
    ResetFind(TRUE);
    const int size = static_cast<int>(fields.size());
    if (from < 0 || from >= size)
        return;
    const CGraphField field = fields[static_cast<size_t>(from)];
    if (from < to)
    {
        fields.insert(fields.begin() + std::min(to, size), field);
        fields.erase(fields.begin() + from);
    }
    else
    {
        fields.erase(fields.begin() + from);
        fields.insert(fields.begin() + std::clamp(to, 0, size - 1), field);
    }
}

void CVantrelLegendView::ReorderSelectedFields(std::vector<CGraphField>& fields, const std::vector<int>& selection,
                                               int row)
{
    if (selection.empty())
        return;
    if (selection.front() < row)
        for (auto it = selection.rbegin(); it != selection.rend(); ++it)
        {
            MoveFieldWithin(fields, *it, row);
            row = std::max(0, row - 1);
        }
    else
        for (size_t i = 0; i < selection.size(); ++i)
            MoveFieldWithin(fields, selection[i], row + static_cast<int>(i));
}

void CVantrelLegendView::RefreshSharedGraphs(BOOL rebuild)
{
    std::vector<IGraphViewHost*> hosts = SharedHosts();
    if (hosts.empty())
        if (IGraphViewHost* own = Host())
            hosts.push_back(own);
    const bool changed = m_bXChanged || m_bY1Changed || m_bY2Changed;
    for (IGraphViewHost* host : hosts)
    {
        CVantrelGraphDefinition* graph = host->GetGraphDefinition();
        if (!graph)
            continue;
        if (changed && graph->m_strTitle.Find(kChangedMark) < 0)
            graph->m_strTitle += kChangedMark;
        else if (!changed)
            graph->m_strTitle.Replace(kChangedMark, "");
        if (rebuild)
            host->RebuildGraph();
        else
            host->RedrawGraph();
    }
    RedrawLegend();
}
