#include "SRGraph.h"

#include "CDC.h"
#include "CWnd.h"
#include "SRGDisplayBase.h"
#include "SRGraphComponent.h"

#include <algorithm>
#include <cmath>

namespace
{
// Hit distance of line points and registered points, in pixels.
constexpr double kPointReach = 3.0;
// The item a display registers for its plot area.
constexpr int kPlotAreaItem = 999;
} // namespace

SRGraph::SRGraph() = default;

SRGraph::~SRGraph()
{
    DeleteComponents();
}

SRGGroupData* SRGraph::Group(int group) const
{
    if (group < 0 || group >= static_cast<int>(m_groups.size()))
        return nullptr;
    return m_groups[static_cast<size_t>(group)].get();
}

SRGGroupData& SRGraph::EnsureGroup(int group)
{
    while (static_cast<int>(m_groups.size()) <= group)
        m_groups.push_back(std::make_unique<SRGGroupData>());
    return *m_groups[static_cast<size_t>(group)];
}

SRGGroupData* SRGraph::GetGroupData(int group)
{
    return Group(group);
}

void SRGraph::Reserve(int group, size_t count)
{
    if (group >= 0)
        EnsureGroup(group).Reserve(count);
}

BOOL SRGraph::SetValue(int index, int group, double value, int)
{
    if (index < 0 || group < 0)
        return FALSE;
    SRGGroupData& data = EnsureGroup(group);
    if (!std::isfinite(value))
    {
        ++m_nRejected;
        data.SetNull(static_cast<size_t>(index));
        return FALSE;
    }
    data.SetValue(static_cast<size_t>(index), value);
    return TRUE;
}

BOOL SRGraph::SetNull(int index, int group)
{
    if (index < 0 || group < 0)
        return FALSE;
    EnsureGroup(group).SetNull(static_cast<size_t>(index));
    return TRUE;
}

double SRGraph::GetValue(int index, int group, bool* isNull) const
{
    const SRGGroupData* data = Group(group);
    const bool null = !data || index < 0 || data->IsNull(static_cast<size_t>(index));
    if (isNull)
        *isNull = null;
    return null ? 0.0 : data->Value(static_cast<size_t>(index));
}

bool SRGraph::IsNull(int index, int group) const
{
    bool null = true;
    GetValue(index, group, &null);
    return null;
}

BOOL SRGraph::SetHeader(int group, const CString& text, BOOL)
{
    if (group < 0)
        return FALSE;
    EnsureGroup(group).SetHeader(text);
    return TRUE;
}

CString SRGraph::GetHeader(int group) const
{
    const SRGGroupData* data = Group(group);
    return data ? data->Header() : CString();
}

int SRGraph::GetIndexCount() const
{
    size_t count = 0;
    for (const auto& group : m_groups)
        count = std::max(count, group->Count());
    return static_cast<int>(count);
}

int SRGraph::GetPointCount(int group) const
{
    const SRGGroupData* data = Group(group);
    return data ? static_cast<int>(data->Count()) : 0;
}

CString SRGraph::GetLabelText(int index, int group) const
{
    const SRGGroupData* data = Group(group);
    return data && index >= 0 ? data->Annotation(static_cast<size_t>(index)) : CString();
}

void SRGraph::SetAnnotation(int index, int group, const CString& text)
{
    if (index >= 0 && group >= 0)
        EnsureGroup(group).SetAnnotation(static_cast<size_t>(index), text);
}

SRGraphStyle* SRGraph::GetOwnItemStyle(int index, int group) const
{
    const SRGGroupData* data = Group(group);
    return data && index >= 0 ? data->ItemStyle(static_cast<size_t>(index)) : nullptr;
}

SRGraphStyle* SRGraph::GetItemStyle(int index, int group)
{
    SRGGroupData* data = Group(group);
    if (!data)
        return nullptr;
    SRGraphStyle* own = index >= 0 ? data->ItemStyle(static_cast<size_t>(index)) : nullptr;
    return own && !own->IsEmpty() ? own : &data->GroupStyle();
}

SRGraphStyle* SRGraph::GetGroupStyle(int group)
{
    SRGGroupData* data = Group(group);
    return data ? &data->GroupStyle() : nullptr;
}

void SRGraph::SetStyle(int fromGroup, int toGroup, int fromIndex, int toIndex, const SRGraphStyle* style, BOOL)
{
    if (!style || fromGroup < 0 || toGroup < fromGroup)
        return;
    for (int group = fromGroup; group <= toGroup; ++group)
    {
        SRGGroupData& data = EnsureGroup(group);
        if (fromIndex < 0 && toIndex < 0)
        {
            data.GroupStyle() = *style;
            continue;
        }
        const int last = toIndex < 0 ? static_cast<int>(data.Count()) - 1 : toIndex;
        for (int index = std::max(0, fromIndex); index <= last; ++index)
            *data.EnsureItemStyle(static_cast<size_t>(index)) = *style;
    }
}

double SRGraph::GetGroupSummary(int group, int fromIndex, int toIndex) const
{
    const SRGGroupData* data = Group(group);
    if (!data || data->Count() == 0)
        return 0;
    const size_t first = fromIndex < 0 ? 0 : static_cast<size_t>(fromIndex);
    const size_t last = toIndex < 0 ? data->Count() - 1 : std::min(data->Count() - 1, static_cast<size_t>(toIndex));
    double sum = 0;
    for (size_t i = first; i <= last && i < data->Count(); ++i)
        if (!data->IsNull(i))
            sum += data->Value(i);
    return sum;
}

double SRGraph::GetScopeSum(const SRGScope& scope) const
{
    const int firstGroup = scope.minGroup < 0 ? 0 : static_cast<int>(scope.minGroup);
    const int lastGroup = scope.maxGroup < 0 ? GetGroupCount() - 1 : static_cast<int>(scope.maxGroup);
    double sum = 0;
    for (int group = firstGroup; group <= lastGroup; ++group)
        sum += GetGroupSummary(group, static_cast<int>(scope.minIndex), static_cast<int>(scope.maxIndex));
    return sum;
}

void SRGraph::ResetData()
{
    m_groups.clear();
    m_nRejected = 0;
    ClearHitRegions();
    m_bRedrawNeeded = TRUE;
}

void SRGraph::ResetStyles()
{
    for (auto& group : m_groups)
        group->ClearStyles();
}

size_t SRGraph::GetStorageBytes() const
{
    size_t bytes = sizeof(*this);
    for (const auto& group : m_groups)
        bytes += group->StorageBytes();
    return bytes;
}

int SRGraph::TreeBuilds() const
{
    int builds = 0;
    for (const auto& group : m_groups)
        builds += group->TreeBuilds();
    return builds;
}

void SRGraph::AddComponent(SRGraphComponent* component)
{
    if (!component)
        return;
    component->SetParent(this);
    m_components.push_back(component);
    m_bRedrawNeeded = TRUE;
}

BOOL SRGraph::RemoveComponent(SRGraphComponent* component)
{
    auto it = std::find(m_components.begin(), m_components.end(), component);
    if (it == m_components.end())
        return FALSE;
    m_components.erase(it);
    ClearHitRegions();
    return TRUE;
}

void SRGraph::DeleteComponentsOfKind(int kind)
{
    std::vector<SRGraphComponent*> keep;
    std::vector<SRGraphComponent*> drop;
    for (SRGraphComponent* component : m_components)
        (component->GetComponentKind() == kind ? drop : keep).push_back(component);
    m_components = std::move(keep);
    ClearHitRegions();
    for (SRGraphComponent* component : drop)
        delete component;
}

void SRGraph::DeleteComponents()
{
    std::vector<SRGraphComponent*> components;
    components.swap(m_components);
    ClearHitRegions();
    for (SRGraphComponent* component : components)
        delete component;
}

SRGraphComponent* SRGraph::GetComponent(int position, int kind) const
{
    int n = 0;
    for (SRGraphComponent* component : m_components)
        if (component->GetComponentKind() == kind && n++ == position)
            return component;
    return nullptr;
}

int SRGraph::GetComponentPosition(const SRGraphComponent* component, int kind) const
{
    int n = 0;
    for (SRGraphComponent* candidate : m_components)
        if (candidate->GetComponentKind() == kind)
        {
            if (candidate == component)
                return n;
            ++n;
        }
    return -1;
}

void SRGraph::RegisterPoint(int group, int index, CPoint point, SRGraphComponent* component, int kind)
{
    if (!m_bRegisterHits)
        return;
    HitRegion region;
    region.shape = HitRegion::Shape::Point;
    region.group = group;
    region.index = index;
    region.kind = kind;
    region.component = component;
    region.rect = CRect(point.x, point.y, point.x, point.y);
    m_regions.push_back(std::move(region));
}

void SRGraph::RegisterRect(int group, int index, const CRect& rect, SRGraphComponent* component, int kind)
{
    if (!m_bRegisterHits)
        return;
    HitRegion region;
    region.group = group;
    region.index = index;
    region.kind = kind;
    region.component = component;
    region.rect = rect;
    region.rect.NormalizeRect();
    m_regions.push_back(std::move(region));
}

void SRGraph::RegisterPolygon(int group, int index, const POINT* points, int count, SRGraphComponent* component,
                              int kind)
{
    if (!m_bRegisterHits || !points || count < 3)
        return;
    HitRegion region;
    region.shape = HitRegion::Shape::Polygon;
    region.group = group;
    region.index = index;
    region.kind = kind;
    region.component = component;
    region.polygon.resize(count);
    for (int i = 0; i < count; ++i)
        region.polygon.setPoint(i, points[i].x, points[i].y);
    m_regions.push_back(std::move(region));
}

void SRGraph::RegisterLine(const SRGLineLayout& layout, SRGraphComponent* component)
{
    if (!m_bRegisterHits)
        return;
    HitRegion region;
    region.shape = HitRegion::Shape::Line;
    region.group = layout.group;
    region.kind = SRG_HIT_LINE_POINT;
    region.component = component;
    region.rect = layout.plot;
    region.line = layout;
    m_regions.push_back(std::move(region));
}

void SRGraph::ClearHitRegions()
{
    m_regions.clear();
}

bool SRGraph::HitLine(const HitRegion& region, CPoint point, SRGraphPosition& position)
{
    SRGGroupData* data = Group(region.group);
    const SRGLineLayout& line = region.line;
    if (!data || data->Count() == 0 || line.pixelsPerIndex <= 0)
        return false;
    CRect reach = line.plot;
    reach.InflateRect(static_cast<int>(kPointReach), static_cast<int>(kPointReach));
    if (!reach.PtInRect(point))
        return false;
    // The indexes whose x lies within reach of the point; in a dense line only the
    // column's extremes and ends can be nearest, and the tree gives those.
    double from = line.firstIndex + (point.x - kPointReach - line.left) / line.pixelsPerIndex;
    double to = line.firstIndex + (point.x + kPointReach + 1 - line.left) / line.pixelsPerIndex;
    // Only the points the line draws are hits: the scope's and one beyond each end, or
    // the one index of a scope of one.
    if (line.lastIndex >= line.firstIndex)
    {
        const double beyond = line.lastIndex == line.firstIndex ? 0 : 1;
        from = std::max(from, line.firstIndex - beyond);
        to = std::min(to, line.lastIndex + beyond);
    }
    const double last = static_cast<double>(data->Count() - 1);
    if (to < 0 || from > last)
        return false;
    const size_t first = static_cast<size_t>(std::max(0.0, std::ceil(from)));
    const size_t end = static_cast<size_t>(std::min(last, std::floor(to)));
    if (first > end)
        return false;
    std::vector<size_t> candidates;
    if (end - first < 64)
    {
        for (size_t i = first; i <= end; ++i)
            candidates.push_back(i);
        m_nRawReads += end - first + 1;
    }
    else
    {
        const SRGLineTree::Extremes extremes =
            data->Tree().Query(data->Values(), data->Nulls(), first, end, m_nRawReads);
        if (!extremes.Empty())
        {
            candidates.push_back(extremes.minIndex);
            candidates.push_back(extremes.maxIndex);
        }
        size_t edge = 0;
        if (data->FirstNonNull(first, end, edge))
            candidates.push_back(edge);
        if (data->LastNonNull(first, end, edge))
            candidates.push_back(edge);
        m_nRawReads += 2;
    }
    double best = kPointReach * kPointReach + 1e-9;
    bool found = false;
    for (size_t i : candidates)
    {
        if (data->IsNull(i))
            continue;
        const double dx = line.X(static_cast<double>(i)) - point.x;
        const double dy = line.Y(data->Value(i)) - point.y;
        const double distance = dx * dx + dy * dy;
        if (distance <= best)
        {
            best = distance;
            found = true;
            position.index = static_cast<int>(i);
            position.value = data->Value(i);
        }
    }
    return found;
}

bool SRGraph::HitTest(CPoint point, SRGraphPosition& position)
{
    // A display's plot area (item 999, 999) answers only where no item lies: a display
    // drawn over another, as a second axis' lines over bars, registers its plot after the
    // bars below it.
    const HitRegion* plotArea = nullptr;
    for (auto it = m_regions.rbegin(); it != m_regions.rend(); ++it)
    {
        const HitRegion& region = *it;
        if (region.shape == HitRegion::Shape::Rect && region.group == kPlotAreaItem && region.index == kPlotAreaItem)
        {
            if (!plotArea && point.x >= region.rect.left && point.x <= region.rect.right &&
                point.y >= region.rect.top && point.y <= region.rect.bottom)
                plotArea = &region;
            continue;
        }
        bool hit = false;
        switch (region.shape)
        {
        case HitRegion::Shape::Rect:
            hit = point.x >= region.rect.left && point.x <= region.rect.right && point.y >= region.rect.top &&
                  point.y <= region.rect.bottom;
            break;
        case HitRegion::Shape::Polygon:
            hit = region.polygon.containsPoint(QPoint(point.x, point.y), Qt::OddEvenFill);
            break;
        case HitRegion::Shape::Point:
            hit = std::abs(point.x - region.rect.left) <= kPointReach &&
                  std::abs(point.y - region.rect.top) <= kPointReach;
            break;
        case HitRegion::Shape::Line:
            if (HitLine(region, point, position))
            {
                position.hit = true;
                position.group = region.group;
                position.kind = region.kind;
                position.component = region.component;
                return true;
            }
            break;
        }
        if (hit)
        {
            position.hit = true;
            position.group = region.group;
            position.index = region.index;
            position.kind = region.kind;
            position.component = region.component;
            position.value = GetValue(region.index, region.group);
            return true;
        }
    }
    if (!plotArea)
        return false;
    position.hit = true;
    position.group = plotArea->group;
    position.index = plotArea->index;
    position.kind = plotArea->kind;
    position.component = plotArea->component;
    position.value = GetValue(plotArea->index, plotArea->group);
    return true;
}

SRGraphPosition* SRGraph::GetPosition(CPoint point)
{
    auto* position = new SRGraphPosition;
    HitTest(point, *position);
    // The topmost display under the point gives the index and the axis values there.
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it)
    {
        auto* display = dynamic_cast<SRGDisplayBase*>((*it)->GetDisplayAt(point));
        if (!display)
            continue;
        if (!position->component)
            position->component = *it;
        if (position->index < 0)
            position->index = display->IndexAt(point.x);
        position->hasAxisValues = display->ValuesAt(point, position->xValue, position->yValue);
        break;
    }
    return position;
}

void SRGraph::Draw(CDC* dc, CWnd* window)
{
    m_pWindow = window;
    CRect client;
    if (window && window->GetSafeHwnd())
        window->GetClientRect(&client);
    m_rcWindow = client;
    Draw(dc, client);
}

void SRGraph::Draw(CDC* dc, const CRect& area)
{
    if (!dc)
        return;
    m_rcWindow = area;
    ClearHitRegions();
    for (SRGraphComponent* component : std::vector<SRGraphComponent*>(m_components))
        component->Draw(dc, m_pWindow);
    m_bRedrawNeeded = FALSE;
}
