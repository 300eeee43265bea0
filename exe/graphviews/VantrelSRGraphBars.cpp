// Grouped, strata, stacked and Gantt bars with the marks of the stacked vertical bars.
#include "HostTimestamps.h"
#include "NumberText.h"
#include "SRGraph.h"
#include "VantrelGraphDefinition.h"
#include "VantrelSRGraphDisplay.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
int Rounded(double value)
{
    return static_cast<int>(value + 0.5);
}

int Truncated(double value)
{
    return static_cast<int>(value);
}
} // namespace

bool CVantrelSRGraphDisplay::HasValuesToDraw()
{
    const CScale& scale = ValueScale();
    if (m_pParent && !(scale.GetMin() == 0 && scale.GetMax() == 0) && GetIndexCount() > 0)
        return true;
    DrawEmptyGraph();
    return false;
}

double CVantrelSRGraphDisplay::Origin() const
{
    const double minimum = ValueScale().GetMin();
    if (!HasStyle(SRG_DS_LOG))
        return minimum;
    return minimum > 0 ? std::log10(minimum) : -3.0;
}

double CVantrelSRGraphDisplay::PixelsPerUnit(bool vertical) const
{
    const double span = ValueScale().Span();
    if (span <= 0)
        return 0;
    return (vertical ? m_rcPlot.Height() : m_rcPlot.Width()) / span;
}

double CVantrelSRGraphDisplay::BarSize(double slot, bool horizontal) const
{
    if (!HasStyle(SRG_DS_POINTS))
        return slot / 1.1;
    const double ratio = horizontal ? GetYScreenToPrinterRatio() : GetXScreenToPrinterRatio();
    return std::min(slot, GetBarSize() * ratio);
}

bool CVantrelSRGraphDisplay::DepthVariant(std::initializer_list<int> majors) const
{
    return std::find(majors.begin(), majors.end(), GetChartMajor()) != majors.end();
}

SRGraphStyle* CVantrelSRGraphDisplay::ItemStyle(int index, int group)
{
    return m_pParent ? m_pParent->GetItemStyle(index, group) : nullptr;
}

int CVantrelSRGraphDisplay::HorizontalRow(int index) const
{
    // Without a data manager the row is the index itself.
    if (!m_pDataManager)
        return index;
    const long rows = std::min<long>(m_pDataManager->GetGraphRecordCount(), m_pDataManager->GetBarsPerPage());
    return static_cast<int>(rows - index - 1);
}

void CVantrelSRGraphDisplay::MarkLine(CPoint from, CPoint to, SRGraphStyle& style)
{
    DrawStyledLine(from, to, &style, m_nCurrentGroup);
}

CRect CVantrelSRGraphDisplay::DepthPlot(std::initializer_list<int> majors, int& option) const
{
    CRect plot = m_rcPlot;
    option = 0;
    if (DepthVariant(majors))
    {
        const int depth = static_cast<int>(GetDepth() * GetXScreenToPrinterRatio());
        plot.right -= depth;
        plot.top += depth;
        option = SRG_BAR_DEPTH;
    }
    return plot;
}

void CVantrelSRGraphDisplay::DrawVBarData()
{
    if (!m_pParent || GetGroupCount() <= 0 || GetIndexCount() <= 0)
    {
        DrawEmptyGraph();
        return;
    }
    int option = 0;
    const CRect plot = GetChartSubtype() == 15 ? DepthPlot({GetChartMajor()}, option) : DepthPlot({11, 13, 20, 21}, option);
    const int groups = GetGroupCount();
    const int indexes = GetIndexCount();
    const double slot = static_cast<double>(plot.Width()) / indexes;
    const double barWidth = BarSize(static_cast<double>(plot.Width()) / (groups * indexes), false);
    const CScale& scale = ValueScale();
    const double perUnit = scale.Span() > 0 ? plot.Height() / scale.Span() : 0;
    double base = plot.top;
    if (HasStyle(SRG_DS_LOG))
        base = plot.bottom;
    else if (scale.GetMax() > 0)
        base = plot.bottom - (0 - scale.GetMin()) * perUnit;
    const double origin = Origin();
    for (int i = 0; i < indexes; ++i)
        for (int j = 0; j < groups; ++j)
        {
            const int index = GetMinIndex() + i;
            const int group = GetMinGroup() + j;
            bool isNull = false;
            const double value = m_pParent->GetValue(index, group, &isNull);
            if (isNull)
                continue;
            const int left = Truncated(i * slot + slot / 2 - groups * barWidth / 2 + j * barWidth + plot.left);
            const int right = Truncated(left + barWidth);
            const int top = Rounded(plot.bottom - (value - origin) * perUnit);
            SetCurrentGroup(group);
            m_iDrawRow = index;
            DrawBar(CRect(left, top, right, Rounded(base)), group, index, ItemStyle(index, group), option);
        }
}

namespace
{
struct StrataBand
{
    double low;
    double high;
    int group;
    int position;
};

// One bar's bands: the groups' values and the base sentinel sorted (ties keep group
// order); below the base a band shows its lower entry's group, from it up its upper one's.
std::vector<StrataBand> StrataBands(SRGraph& graph, int index, int firstGroup, int groups, double origin,
                                    double sentinel)
{
    std::vector<SRGSortEntry> entries;
    entries.reserve(static_cast<size_t>(groups) + 1);
    for (int j = 0; j < groups; ++j)
    {
        bool isNull = false;
        const double value = graph.GetValue(index, firstGroup + j, &isNull);
        entries.push_back({isNull ? 0.0 : value - origin, firstGroup + j, index});
    }
    entries.push_back({sentinel, -1, index});
    SRGraphDisplay::SortAscending(entries);
    std::vector<StrataBand> bands;
    bool aboveBase = false;
    for (size_t k = 0; k + 1 < entries.size(); ++k)
    {
        if (entries[k].group < 0)
            aboveBase = true;
        const int group = aboveBase ? entries[k + 1].group : entries[k].group;
        if (group >= 0)
            bands.push_back({entries[k].value, entries[k + 1].value, group, static_cast<int>(k)});
    }
    return bands;
}

double StrataSentinel(const CScale& scale, bool log)
{
    if (log)
        return 0;
    if (scale.GetMax() <= 0)
        return scale.Span();
    if (scale.GetMin() < 0)
        return -scale.GetMin();
    return 0;
}
} // namespace

void CVantrelSRGraphDisplay::DrawStrataVBarData()
{
    if (!HasValuesToDraw())
        return;
    const CScale& scale = ValueScale();
    int option = 0;
    const CRect plot = DepthPlot({11, 13, 20, 21}, option);
    const int indexes = GetIndexCount();
    const double slot = static_cast<double>(plot.Width()) / indexes;
    const double barWidth = BarSize(slot, false);
    const double perUnit = scale.Span() > 0 ? plot.Height() / scale.Span() : 0;
    const double sentinel = StrataSentinel(scale, HasStyle(SRG_DS_LOG));
    for (int i = 0; i < indexes; ++i)
    {
        const int index = GetMinIndex() + i;
        for (const StrataBand& band : StrataBands(*m_pParent, index, GetMinGroup(), GetGroupCount(), Origin(), sentinel))
        {
            const int group = band.group;
            const int left = Truncated(i * slot + plot.left + slot / 2 - barWidth / 2);
            const int right = Truncated(left + barWidth);
            const int low = Rounded(plot.bottom - band.low * perUnit);
            const int high = Rounded(plot.bottom - band.high * perUnit);
            SetCurrentGroup(GetMinGroup() + band.position);
            m_iDrawRow = index;
            DrawBar(CRect(left, high, right, low), group, index, ItemStyle(index, group), option);
        }
    }
}

void CVantrelSRGraphDisplay::DrawStrataHBarData()
{
    const CScale& scale = ValueScale();
    if (!m_pParent || GetGroupCount() <= 0 || GetIndexCount() <= 0)
    {
        DrawEmptyGraph();
        return;
    }
    int option = 0;
    const CRect plot = DepthPlot({16, 22}, option);
    const int indexes = GetIndexCount();
    const double slot = static_cast<double>(plot.Height()) / indexes;
    const double barHeight = BarSize(slot, true);
    const double perUnit = scale.Span() > 0 ? plot.Width() / scale.Span() : 0;
    const double sentinel = StrataSentinel(scale, HasStyle(SRG_DS_LOG));
    for (int i = 0; i < indexes; ++i)
    {
        const int index = GetMinIndex() + i;
        const int bottom = Truncated(plot.bottom - (i * slot + slot / 2 - barHeight / 2));
        const int top = Truncated(bottom - barHeight);
        for (const StrataBand& band : StrataBands(*m_pParent, index, GetMinGroup(), GetGroupCount(), Origin(), sentinel))
        {
            const int group = band.group;
            const int left = Rounded(plot.left + band.low * perUnit);
            const int right = Rounded(plot.left + band.high * perUnit);
            SetCurrentGroup(GetMinGroup() + band.position);
            m_iDrawRow = HorizontalRow(index);
            DrawBar(CRect(left, top, right, bottom), group, index, ItemStyle(index, group), option);
        }
    }
}

void CVantrelSRGraphDisplay::DrawStackHBarData()
{
    if (!HasValuesToDraw())
        return;
    const CScale& scale = ValueScale();
    int option = 0;
    const CRect plot = DepthPlot({16}, option);
    const int indexes = GetIndexCount();
    const double slot = static_cast<double>(plot.Height()) / indexes;
    const double barHeight = HasStyle(SRG_DS_POINTS) ? std::min<double>(slot, GetDepth()) : slot / 1.1;
    const double perUnit = scale.Span() > 0 ? plot.Width() / scale.Span() : 0;
    const bool log = HasStyle(SRG_DS_LOG);
    for (int i = 0; i < indexes; ++i)
    {
        const int index = GetMinIndex() + i;
        const int bottom = Truncated(plot.bottom - i * slot - slot / 2 + barHeight / 2);
        const int top = Truncated(bottom - barHeight);
        double sum = 0;
        int edge = plot.left;
        for (int group = GetMinGroup(); group <= GetMaxGroup(); ++group)
        {
            bool isNull = false;
            const double value = m_pParent->GetValue(index, group, &isNull);
            sum += isNull ? 0 : value;
            const double shown = log ? (sum > 0 ? std::log10(sum) : Origin()) : sum;
            const int right = Rounded((shown - Origin()) * perUnit + plot.left);
            SetCurrentGroup(group);
            m_iDrawRow = HorizontalRow(index);
            DrawBar(CRect(edge, top, right, bottom), group, index, ItemStyle(index, group), option);
            edge = right;
        }
    }
}

void CVantrelSRGraphDisplay::DrawStackVBarData()
{
    if (m_pDataManager && m_pDataManager->IsUsingVarWidths())
        DrawStackVBarsByTime();
    else
        DrawStackVBarsEven();
}

void CVantrelSRGraphDisplay::DrawSituationMark(const CSituationRecord& record, int left, int right, int bottom,
                                               int index, bool even)
{
    CString code = record.m_strID;
    code.TrimRight();
    if (even)
    {
        if (record.m_strID.GetLength() < 3)
            return;
    }
    else if (code.GetLength() < 3)
        return;
    int width = right - left + 3;
    if (even && width >= 15 && m_iSituationsPerBar >= 2)
        width = m_iSituationsPerBar == 2 ? width / 2 : width / 4;
    m_iMarkWidth = width;
    m_styleSituation.SetFrameColor(RGBFromText(record.m_strColor));
    m_styleSituation.SetFrameWidth(width);
    m_styleSituation.SetFrameKind(4);
    const int x = even ? left + width / 2 : left + (right - left) / 2;
    MarkLine(CPoint(x, 0), CPoint(x, bottom), m_styleSituation);
    if (m_pParent)
        m_pParent->RegisterRect(GetMinGroup() + GetGroupCount(), index, CRect(left, 0, right, bottom), this);
}

void CVantrelSRGraphDisplay::DrawStackVBarsEven()
{
    if (!HasValuesToDraw())
        return;
    const CScale& scale = ValueScale();
    int option = 0;
    const CRect plot = DepthPlot({11, 13}, option);
    const bool tableShown = TableShown();
    const int indexes = GetIndexCount();
    const double slot = static_cast<double>(plot.Width()) / indexes;
    const double barWidth = BarSize(slot, false);
    const double perUnit = scale.Span() > 0 ? plot.Height() / scale.Span() : 0;
    const bool log = HasStyle(SRG_DS_LOG);
    const double baseValue = log ? std::max(0.0, Origin()) : std::max(0.0, scale.GetMin());
    const int baseLine = Truncated(plot.bottom - (baseValue - scale.GetMin()) * perUnit);
    const bool hideBreaks = m_pDefinition && m_pDefinition->m_bHideTimeBreaks;
    const int firstRecord = m_pDataManager ? m_pDataManager->GetFirstRecord() : 1;
    for (int f = 0; f < indexes; ++f)
    {
        const int index = GetMinIndex() + f;
        const int left = Truncated(slot / 2 + f * slot + plot.left - barWidth / 2);
        const int right = Truncated(barWidth + left);
        if (!hideBreaks && m_mapTimeBreaks.count(index))
            MarkLine(CPoint(right + 1, 0), CPoint(right + 1, baseLine), m_styleTimeBreak);
        const double position = f + (firstRecord - 1);
        if (tableShown && (position == m_dTablePosFirst || position == m_dTablePosLast))
            MarkLine(CPoint(left + 1, plot.top), CPoint(left + 1, baseLine), m_styleTablePos);
        if (m_pDataManager && m_bHasSituations)
        {
            CSituationRecord record;
            if (FindSituation(m_pDataManager->GetIntervalEnd(f + GetMinIndex() + m_iRowOffset - 1), record))
                DrawSituationMark(record, left, right, baseLine, index, true);
        }
        int positiveEdge = baseLine;
        int negativeEdge = baseLine + 1;
        double sum = 0;
        for (int group = GetMinGroup(); group <= GetMaxGroup(); ++group)
        {
            if (index >= m_pParent->GetPointCount(group))
                continue;
            bool isNull = false;
            double value = m_pParent->GetValue(index, group, &isNull);
            if (isNull)
                value = 0;
            int top = 0;
            int bottom = 0;
            if (value < 0)
            {
                // Below a base of 0 or more a negative value has no place: nothing drawn.
                if (baseValue >= 0)
                    continue;
                sum += -value;
                top = negativeEdge;
                bottom = Rounded(negativeEdge - value * perUnit);
                negativeEdge = bottom;
            }
            else
            {
                sum += value;
                if (baseValue >= 0)
                {
                    const double shown = log ? (sum > 0 ? std::log10(sum) : Origin()) : sum;
                    top = Rounded(baseLine - (shown - baseValue) * perUnit);
                }
                else
                    top = Rounded(positiveEdge - value * perUnit);
                bottom = positiveEdge;
                positiveEdge = top;
            }
            SetCurrentGroup(group);
            m_iDrawRow = index;
            DrawBar(CRect(left, top, right, bottom), group, index, ItemStyle(index, group), option);
        }
    }
}

bool CVantrelSRGraphDisplay::IntervalColumns(int index, int width, int& previousRight, int& left, int& right)
{
    CString text;
    std::int64_t length = 0;
    if (m_i64Span <= 0 || !IntervalAt(index, text, length))
        return false;
    // Texts are interval ends when the first X field names one: the span starts at the
    // first interval's start.
    const bool ends = m_pDefinition && CString(m_pDefinition->m_strXFieldName).MakeUpper().Find("END") >= 0;
    std::int64_t start = TimestampDiffMicroseconds(m_strSpanFirst, text);
    if (ends)
    {
        CString firstText;
        std::int64_t firstLength = 0;
        if (IntervalAt(GetMinIndex(), firstText, firstLength))
            start += firstLength;
        start -= length;
    }
    left = Truncated(static_cast<double>(start) / m_i64Span * width);
    right = Truncated(static_cast<double>(start + length) / m_i64Span * width);
    if (previousRight != INT_MIN && left < previousRight)
        left = previousRight + 1;
    previousRight = right;
    return true;
}

void CVantrelSRGraphDisplay::DrawStackVBarsByTime()
{
    if (!HasValuesToDraw())
        return;
    const CScale& scale = ValueScale();
    ComputeSpan();
    if (m_i64Span <= 0)
    {
        DrawEmptyGraph();
        return;
    }
    int option = 0;
    const CRect plot = DepthPlot({11, 13}, option);
    const double perUnit = scale.Span() > 0 ? plot.Height() / scale.Span() : 0;
    const bool hideBreaks = m_pDefinition && m_pDefinition->m_bHideTimeBreaks;
    const bool log = HasStyle(SRG_DS_LOG);
    int previousRight = INT_MIN;
    for (int f = 0; f < GetIndexCount(); ++f)
    {
        const int index = GetMinIndex() + f;
        int left = 0;
        int right = 0;
        if (!IntervalColumns(index, plot.Width(), previousRight, left, right))
            continue;
        left += plot.left;
        right += plot.left;
        m_styleTimeBreak.SetFrameWidth(1);
        if (!hideBreaks && m_mapTimeBreaks.count(index))
            MarkLine(CPoint(right + 1, 0), CPoint(right + 1, plot.bottom), m_styleTimeBreak);
        if (TableShown() && (f == m_dTablePosFirst || f == m_dTablePosLast))
            MarkLine(CPoint(right + 1, 0), CPoint(right + 1, plot.bottom), m_styleTablePos);
        if (m_pDataManager && m_bHasSituations)
        {
            CSituationRecord record;
            if (FindSituation(m_pDataManager->GetIntervalEnd(index + m_iRowOffset - 1), record))
                DrawSituationMark(record, left, right, plot.bottom, index, false);
        }
        double sum = 0;
        int previousTop = plot.bottom;
        for (int group = GetMinGroup(); group <= GetMaxGroup(); ++group)
        {
            bool isNull = false;
            const double value = m_pParent->GetValue(index, group, &isNull);
            sum += isNull ? 0 : value;
            const double shown = log ? (sum > 0 ? std::log10(sum) : Origin()) : sum;
            const int top = Rounded(plot.bottom - (shown - Origin()) * perUnit);
            SRGraphStyle* style = ItemStyle(index, group);
            if (style && right - left < 4)
                style->SetFrameColor(style->GetFillColor());
            SetCurrentGroup(group);
            m_iDrawRow = index;
            DrawBar(CRect(left, top, right, previousTop), group, index, style, option);
            previousTop = top;
        }
    }
}

void CVantrelSRGraphDisplay::DrawGanttData()
{
    if (!m_pParent || GetGroupCount() <= 0 || GetIndexCount() <= 0)
    {
        DrawEmptyGraph();
        return;
    }
    int option = 0;
    const CRect plot = DepthPlot({16}, option);
    SetScaleY(CScale(m_dGanttMin, m_dGanttMax));
    SetZoomScaleY(CScale());
    const int rows = GetGroupCount() / 2;
    if (rows <= 0)
        return;
    const double rowHeight = static_cast<double>(plot.Height()) / rows;
    double barHeight = rowHeight / 1.1;
    if (HasStyle(SRG_DS_POINTS))
        barHeight = std::min(barHeight, GetBarSize() * GetYScreenToPrinterRatio());
    const double span = m_dGanttMax - m_dGanttMin;
    const double perUnit = span > 0 ? plot.Width() / span : 0;
    const double origin = m_dGanttMin;
    const BOOL registering = m_pParent->GetHitRegistration();
    for (int r = 0; r < rows; ++r)
    {
        const int startGroup = GetMinGroup() + 2 * r;
        const int endGroup = startGroup + 1;
        for (int index = GetMinIndex(); index <= GetMaxIndex(); ++index)
        {
            bool startNull = false;
            bool endNull = false;
            const double startValue = m_pParent->GetValue(index, startGroup, &startNull);
            const double endValue = m_pParent->GetValue(index, endGroup, &endNull);
            if (startNull)
                continue;
            const int xStart = Rounded((startValue - origin) * perUnit + plot.left);
            const int xEnd = endNull ? xStart : Rounded((endValue - origin) * perUnit + plot.left);
            const int x1 = std::clamp(std::min(xStart, xEnd), static_cast<int>(plot.left), static_cast<int>(plot.right));
            const int x2 = std::clamp(std::max(xStart, xEnd), static_cast<int>(plot.left), static_cast<int>(plot.right));
            if (x1 == x2)
                continue;
            const int top = Truncated(plot.bottom - (r * rowHeight + rowHeight / 2) - barHeight / 2);
            const int bottom = Truncated(top + barHeight);
            SetCurrentGroup(GetMinGroup() + r);
            m_iDrawRow = m_pDataManager ? static_cast<int>(std::min<long>(m_pDataManager->GetGraphRecordCount(),
                                                                          m_pDataManager->GetBarsPerPage()) -
                                                           (GetMinGroup() + r) - 1)
                                        : GetMinGroup() + r;
            const int middle = x1 + (x2 - x1) / 2;
            const bool swapped = xEnd < xStart;
            m_pParent->RegisterRect(swapped ? endGroup : startGroup, index, CRect(x1, top, middle, bottom), this);
            m_pParent->RegisterRect(swapped ? startGroup : endGroup, index, CRect(middle, top, x2, bottom), this);
            m_pParent->SetHitRegistration(FALSE);
            DrawBar(CRect(x1, top, x2, bottom), startGroup, index, ItemStyle(index, startGroup), option);
            m_pParent->SetHitRegistration(registering);
        }
    }
}

void CVantrelSRGraphDisplay::PrepareDisplay()
{
    SRGraphDisplay::PrepareDisplay();
    const int subtype = GetChartSubtype();
    if (subtype == 11 || subtype == 12)
    {
        PrepareStackedScale();
        return;
    }
    // Bars, strata and areas grow from zero: a scale of the data alone would draw the
    // smallest value with no height.
    const bool fromZero = subtype == 2 || subtype == 3 || subtype == 14 || subtype == 37 || subtype == 38;
    // A range given to the display fixes or bounds the scale itself.
    const bool ranged = HasStyle(SRG_DS_FIXED_RANGE | SRG_DS_EXTEND_RANGE) && GetMaxRangeY() > GetMinRangeY();
    if (fromZero && !ranged && !HasStyle(SRG_DS_LOG) && !GetScaleY().IsEmpty())
    {
        CScale scale = GetScaleY();
        scale.Range(0.0);
        SetScaleY(scale);
    }
}

void CVantrelSRGraphDisplay::PrepareStackedScale()
{
    if (!m_pParent)
        return;
    CScale scale;
    for (int index = GetMinIndex(); index <= GetMaxIndex(); ++index)
    {
        double positive = 0;
        double negative = 0;
        for (int group = GetMinGroup(); group <= GetMaxGroup(); ++group)
        {
            bool isNull = false;
            const double value = m_pParent->GetValue(index, group, &isNull);
            if (isNull)
                continue;
            if (value >= 0)
                scale.Range(positive += value);
            else
                scale.Range(negative += value);
        }
    }
    if (!scale.IsEmpty() && scale.GetMax() < 0)
        scale.SetMax(-scale.GetMax());
    const bool ranged = GetMaxRangeY() > GetMinRangeY();
    // The stacks stand on zero.
    if (!scale.IsEmpty() && !(HasStyle(SRG_DS_FIXED_RANGE) && ranged))
        scale.Range(0.0);
    if (HasStyle(SRG_DS_EXTEND_RANGE) && ranged)
    {
        if (HasStyle(SRG_DS_FIXED_RANGE))
        {
            scale.Range(GetMinRangeY());
            scale.Range(GetMaxRangeY());
        }
    }
    else if (HasStyle(SRG_DS_FIXED_RANGE) && ranged)
        scale.Set(GetMinRangeY(), GetMaxRangeY());
    if (scale.IsEmpty())
        scale.Set(0, 0);
    SetScaleY(scale);
}
