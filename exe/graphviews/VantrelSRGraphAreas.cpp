// Areas, stacked areas and the mixed series of the overlay, lines or bars by style.
#include "HostTimestamps.h"
#include "SRGraph.h"
#include "VantrelGraphDefinition.h"
#include "VantrelSRGraphDisplay.h"

#include <algorithm>
#include <cmath>
#include <climits>

namespace
{
constexpr double kTinySpan = 2.22e-16;

int RoundedValue(double value)
{
    return static_cast<int>(value + 0.5);
}

bool LineLike(int type)
{
    return type == 2 || type == 3 || type == 4 || type == 11;
}

bool BarLike(int type)
{
    return type == 5 || type == 6 || type == 10;
}
} // namespace

int CVantrelSRGraphDisplay::AreaBaseLine() const
{
    const CScale& scale = ValueScale();
    if (!HasStyle(SRG_DS_LOG) && scale.GetMin() < 0 && scale.GetMax() > 0)
        return RoundedValue(m_rcPlot.bottom - (0 - scale.GetMin()) * PixelsPerUnit(true));
    return m_rcPlot.bottom;
}

void CVantrelSRGraphDisplay::DrawAreaData()
{
    if (!HasValuesToDraw())
        return;
    std::vector<SRGSortEntry> order;
    for (int group = GetMinGroup(); group <= GetMaxGroup(); ++group)
        order.push_back({m_pParent->GetGroupSummary(group, GetMinIndex(), GetMaxIndex()), group, 0});
    if (!HasStyle(SRG_DS_NO_SORT))
        SortDescending(order);
    const int indexes = GetIndexCount();
    const double step = indexes < 2 ? m_rcPlot.Width() : static_cast<double>(m_rcPlot.Width()) / (indexes - 1);
    const int base = AreaBaseLine();
    const double perUnit = PixelsPerUnit(true);
    std::vector<POINT> points;
    points.reserve(static_cast<size_t>(indexes) + 3);
    for (const SRGSortEntry& entry : order)
    {
        const int group = entry.group;
        SetCurrentGroup(group);
        points.clear();
        const int count = std::min(indexes, m_pParent->GetPointCount(group) - GetMinIndex());
        for (int i = 0; i < count; ++i)
        {
            const int index = GetMinIndex() + i;
            const int x = m_rcPlot.left + RoundedValue(i * step);
            bool isNull = false;
            const double value = m_pParent->GetValue(index, group, &isNull);
            if (isNull)
            {
                // A null item takes the area down to the base line there.
                points.push_back({x, base});
                continue;
            }
            const POINT point{x, RoundedValue(m_rcPlot.bottom - (value - Origin()) * perUnit)};
            points.push_back(point);
            m_pParent->RegisterPoint(group, index, CPoint(point.x, point.y), this);
        }
        if (points.empty())
            continue;
        points.push_back({m_rcPlot.left + RoundedValue((count - 1) * step), base});
        points.push_back({m_rcPlot.left, base});
        SRGraphStyle* style = m_pParent->GetGroupStyle(group);
        FillPoly(points.data(), static_cast<int>(points.size()), style);
        if (style && style->EffectiveFrameKind() != 0)
            FramePoly(points.data(), static_cast<int>(points.size()), style);
    }
}

void CVantrelSRGraphDisplay::DrawMixedData()
{
    if (m_pDataManager && m_pDataManager->IsUsingVarWidths())
        DrawMixedByTime();
    else
        DrawMixedEven();
}

void CVantrelSRGraphDisplay::MixedPoint(int group, int index, CPoint point, CPoint& previous, bool& first,
                                        const CRect& bar, bool marker)
{
    SRGraphStyle* style = ItemStyle(index, group);
    const int type = style ? style->GetObjectType() : 0;
    if (LineLike(type))
    {
        if (!first)
            DrawStyledLine(previous, point, style, group, style->GetFrameKind() == 2 ? 1 : 0);
        m_pParent->RegisterPoint(group, index, point, this);
        if (marker)
            DrawWiget(point, style, group);
    }
    else if (BarLike(type))
        DrawBar(bar, group, index, style, 0);
    previous = point;
    first = false;
}

void CVantrelSRGraphDisplay::DrawMixedEven()
{
    const CScale& scale = ValueScale();
    if (!m_pParent || GetGroupCount() <= 0 || GetIndexCount() <= 0 || scale.Span() <= kTinySpan)
    {
        DrawEmptyGraph();
        return;
    }
    const double slot = static_cast<double>(m_rcPlot.Width()) / GetIndexCount();
    const double barWidth = BarSize(slot, false);
    const int base = AreaBaseLine();
    const double perUnit = PixelsPerUnit(true);
    for (int group = GetMinGroup(); group <= GetMaxGroup(); ++group)
    {
        SetCurrentGroup(group);
        CPoint previous;
        bool first = true;
        for (int j = 0; j < GetIndexCount(); ++j)
        {
            const int index = GetMinIndex() + j;
            if (index >= m_pParent->GetPointCount(group))
                break;
            bool isNull = false;
            const double value = m_pParent->GetValue(index, group, &isNull);
            if (isNull)
                continue;
            const int x = static_cast<int>(j * slot + m_rcPlot.left + slot / 2);
            const int y = RoundedValue(m_rcPlot.bottom - (value - Origin()) * perUnit);
            const CRect bar(static_cast<int>(x - barWidth / 2), y, static_cast<int>(barWidth / 2 + x), base);
            m_iDrawRow = index;
            MixedPoint(group, index, CPoint(x, y), previous, first, bar, value - Origin() != 0);
        }
    }
}

void CVantrelSRGraphDisplay::DrawMixedByTime()
{
    ComputeSpan();
    if (!m_pParent || m_i64Span <= 0)
    {
        DrawEmptyGraph();
        return;
    }
    const int base = AreaBaseLine();
    const double perUnit = PixelsPerUnit(true);
    for (int group = GetMinGroup(); group <= GetMaxGroup(); ++group)
    {
        SetCurrentGroup(group);
        CPoint previous;
        bool first = true;
        int previousRight = INT_MIN;
        for (int index = GetMinIndex(); index <= GetMaxIndex(); ++index)
        {
            int left = 0;
            int right = 0;
            if (!IntervalColumns(index, m_rcPlot.Width(), previousRight, left, right))
                continue;
            if (index >= m_pParent->GetPointCount(group))
                continue;
            bool isNull = false;
            const double value = m_pParent->GetValue(index, group, &isNull);
            if (isNull)
                continue;
            const int y = RoundedValue(m_rcPlot.bottom - (value - Origin()) * perUnit);
            const int x = m_rcPlot.left + left + (right - left) / 2;
            m_iDrawRow = index;
            MixedPoint(group, index, CPoint(x, y), previous, first,
                       CRect(m_rcPlot.left + left, y, m_rcPlot.left + right, base), true);
        }
    }
}
