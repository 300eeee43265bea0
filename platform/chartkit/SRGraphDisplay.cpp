#include "SRGraphDisplay.h"

#include "CDC.h"
#include "SRGDecimalScale.h"
#include "SRGIndexScale.h"
#include "SRGLineRaster.h"
#include "SRGraph.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.1415926;
// A segment the clip hides, for finding out whether the line form is the kit's.
const CPoint kProbePoint(-32000, -32000);
} // namespace

SRGraphDisplay::SRGraphDisplay()
{
    SetGraphStyle(1);
    SetLabelBlocks(std::make_unique<SRGIndexScale>(), std::make_unique<SRGDecimalScale>());
}

SRGraphDisplay::~SRGraphDisplay() = default;

void SRGraphDisplay::SetLineWorkers(SRGLineWorkers* workers)
{
    m_pWorkers = workers;
    for (auto& decimator : m_decimators)
        if (decimator)
        {
            decimator->Done();
            decimator->SetWorkers(workers);
        }
}

void SRGraphDisplay::DrawForeground()
{
    // The workers take a while to wake: they do it while the labels are laid out.
    if (m_pWorkers && m_pParent && DrawsLines())
        m_pWorkers->Wake();
    SRGDisplayBase::DrawForeground();
    m_rcLastPlot = m_rcPlot;
    // No layout is left running over values the caller may change next.
    uint64_t reads = 0;
    for (const auto& decimator : m_decimators)
        if (decimator)
            decimator->Finish(reads);
    if (m_pParent)
        m_pParent->RawReads() += reads;
    if (m_pWorkers && m_pParent && DrawsLines())
        m_pWorkers->Rest();
}

void SRGraphDisplay::AdjustRect()
{
    SRGDisplayBase::AdjustRect();
    if (!m_pWorkers || m_rcLastPlot.IsRectEmpty() || (m_nLabelSetting & 0xF0) == 0)
        return;
    const CRect plot = m_rcPlot;
    m_rcPlot = m_rcLastPlot;
    StartLines();
    m_rcPlot = plot;
}

bool SRGraphDisplay::DrawsLines() const
{
    const int major = GetChartMajor();
    if (GetChartSubtype() != 1)
        return false;
    return major == 1 || major == 11 || major == 13 || major == 16 || major == 20 || major == 21 || major == 22;
}

SRGLineDecimator& SRGraphDisplay::Decimator(int group)
{
    if (m_decimators.size() <= static_cast<size_t>(group))
        m_decimators.resize(static_cast<size_t>(group) + 1);
    auto& decimator = m_decimators[static_cast<size_t>(group)];
    if (!decimator)
        decimator = std::make_unique<SRGLineDecimator>();
    decimator->SetWorkers(m_pWorkers);
    return *decimator;
}

void SRGraphDisplay::StartLines()
{
    if (!m_pWorkers || !m_pParent || !DrawsLines() || GetIndexCount() <= 0 || m_rcPlot.Width() < 2 ||
        m_rcPlot.Height() < 2)
        return;
    for (int group = m_nMinGroup; group <= m_nMaxGroup; ++group)
    {
        SRGGroupData* data = m_pParent->GetGroupData(group);
        if (data && data->Count() != 0)
            Decimator(group).Start(*data, LineLayout(group));
    }
}

void SRGraphDisplay::DrawData()
{
    const int major = GetChartMajor();
    const int subtype = GetChartSubtype();
    // The overlay (2/25) and Gantt (25/30) codes name the same routines as major 1; the
    // pie's bar fallback is 2/3; the depth variants dispatch by subtype as major 1.
    if (major == 2 && subtype == 3)
    {
        DrawVBarData();
        return;
    }
    const bool bySubtype = major == 1 || major == 11 || major == 13 || major == 16 || major == 20 || major == 21 ||
                           major == 22 || (major == 2 && subtype == 25) || (major == 25 && subtype == 30);
    if (!bySubtype)
        return;
    switch (subtype)
    {
    case 30:
        DrawGanttData();
        break;
    case 1:
        DrawLineData();
        break;
    case 2:
        DrawHBarData();
        break;
    case 3:
        DrawVBarData();
        break;
    case 4:
    case 13:
        DrawPieSlices();
        DrawPieLabels();
        break;
    case 11:
        DrawStackVBarData();
        break;
    case 12:
        DrawStackHBarData();
        break;
    case 14:
        DrawAreaData();
        break;
    case 25:
        DrawMixedData();
        break;
    case 37:
        DrawStrataVBarData();
        break;
    case 38:
        DrawStrataHBarData();
        break;
    default:
        break;
    }
}

void SRGraphDisplay::DrawAxis()
{
    const int major = GetChartMajor();
    const int subtype = GetChartSubtype();
    if (major == 1)
    {
        switch (subtype)
        {
        case 1:
        case 3:
        case 5:
        case 6:
        case 7:
        case 8:
        case 11:
        case 14:
        case 24:
        case 25:
        case 28:
        case 29:
        case 31:
        case 35:
        case 36:
        case 37:
        case 39:
            DrawClassicAxis();
            return;
        case 2:
        case 12:
        case 22:
        case 30:
        case 38:
        case 40:
            DrawYXAxis();
            return;
        case 9:
        case 10:
        case 17:
            DrawStageAxis();
            return;
        case 15:
        case 16:
            DrawIsoClassicAxis();
            return;
        case 18:
        case 23:
            DrawWebAxis();
            return;
        case 19:
        case 20:
        case 21:
        case 32:
        case 33:
        case 34:
        case 41:
        case 42:
        case 43:
        case 44:
        case 45:
            DrawScatterAxis();
            return;
        case 26:
        case 27:
            DrawPolarAxis();
            return;
        default:
            return;
        }
    }
    switch (major)
    {
    case 2:
    case 12:
    case 18:
    case 19:
    case 24:
    case 25:
        DrawClassicAxis();
        break;
    case 0:
    case 3:
    case 8:
    case 9:
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        DrawStageAxis();
        break;
    case 10:
    case 23:
        DrawYXAxis();
        break;
    case 11:
    case 13:
    case 16:
    case 20:
    case 21:
    case 22:
        DrawIsoClassicAxis();
        break;
    case 14:
        DrawWebAxis();
        break;
    case 15:
    case 26:
    case 27:
        DrawScatterAxis();
        break;
    case 17:
        DrawPolarAxis();
        break;
    default:
        DrawCustomAxis();
        break;
    }
}

void SRGraphDisplay::DrawLabels()
{
    if ((m_nLabelSetting & 0xF0) == 0)
        return;
    const int subtype = GetChartSubtype();
    if (GetChartMajor() == 1 && (subtype == 2 || subtype == 12 || subtype == 38))
        DrawYXLabels();
    else if (!(GetChartMajor() == 1 && (subtype == 4 || subtype == 13)))
        DrawClassicLabels();
}

CPen* SRGraphDisplay::StyledPen(SRGraphStyle* style, int group, int kind)
{
    const int width = std::max(1, style->GetFrameWidth());
    const COLORREF color = style->GetFrameColor();
    switch (kind)
    {
    case 0:
        return nullptr;
    case 1:
        return CreateAutoPen(group, width, 16);
    case 2:
    case 3:
    case 4:
        return GetPen(PS_SOLID, width, color);
    case 5:
        return GetPen(PS_DASH, 1, color);
    case 6:
        return GetPen(PS_DOT, 1, color);
    case 7:
        return GetPen(PS_DASHDOT, 1, color);
    case 8:
        return GetPen(PS_DASHDOTDOT, 1, color);
    default:
    {
        CPen* pen = nullptr;
        return GetCustomPenStyle(pen);
    }
    }
}

CPen* SRGraphDisplay::GetCustomPenStyle(CPen*& pen)
{
    LOGBRUSH brush;
    brush.lbStyle = BS_HATCHED;
    brush.lbHatch = HS_FDIAGONAL;
    m_customPen.CreatePen(PS_GEOMETRIC | PS_SOLID, 3, &brush);
    pen = &m_customPen;
    return pen;
}

void SRGraphDisplay::DrawStyledLine(CPoint from, CPoint to, SRGraphStyle* style, int group, int kind)
{
    if (m_bProbing)
    {
        m_bKitLineForm = true;
        return;
    }
    if (!IsDrawing() || !m_pDC)
        return;
    SRGraphStyle fallback;
    if (!style)
        style = &fallback;
    const int lineKind = kind ? kind : style->IsEmpty() ? 1 : style->GetLineKind();
    CPen* pen = StyledPen(style, group, lineKind);
    if (!pen || style->GetObjectType() == SRG_OBJECT_MARKERS_ONLY)
        return;
    const int oldMode = m_pDC->SetBkMode(TRANSPARENT);
    CPen* old = m_pDC->SelectObject(pen);
    m_pDC->MoveTo(from.x, from.y);
    m_pDC->LineTo(to.x, to.y);
    m_pDC->SelectObject(old);
    m_pDC->SetBkMode(oldMode);
    StyledLineDone(lineKind);
}

void SRGraphDisplay::DrawStyledPolyline(const POINT* points, int count, SRGraphStyle* style, int group, int kind)
{
    if (!IsDrawing() || !m_pDC || !points || count < 2)
        return;
    if (!m_nLineFormChecked)
    {
        m_bProbing = true;
        m_bKitLineForm = false;
        DrawStyledLine(kProbePoint, kProbePoint, style, group, kind);
        m_bProbing = false;
        m_nLineFormChecked = m_bKitLineForm ? 1 : 2;
    }
    if (m_nLineFormChecked == 2)
    {
        for (int i = 1; i < count; ++i)
            DrawStyledLine(CPoint(points[i - 1].x, points[i - 1].y), CPoint(points[i].x, points[i].y), style, group,
                           kind);
        return;
    }
    SRGraphStyle fallback;
    if (!style)
        style = &fallback;
    const int lineKind = kind ? kind : style->IsEmpty() ? 1 : style->GetLineKind();
    CPen* pen = StyledPen(style, group, lineKind);
    if (!pen || style->GetObjectType() == SRG_OBJECT_MARKERS_ONLY)
        return;
    const int oldMode = m_pDC->SetBkMode(TRANSPARENT);
    CPen* old = m_pDC->SelectObject(pen);
    QPainter* painter = m_pDC->Painter();
    const bool direct =
        m_bDirectLines && painter &&
        (m_pTraced && points == m_pTracedPoints ? SRGLineRaster::DrawTraced(*painter, points, count, true, *m_pTraced)
                                                : SRGLineRaster::Draw(*painter, points, count));
    if (direct)
        ++m_nDirectLines;
    else
        m_pDC->Polyline(points, count);
    m_pDC->SelectObject(old);
    m_pDC->SetBkMode(oldMode);
    StyledLineDone(lineKind);
}

SRGLineLayout SRGraphDisplay::LineLayout(int group) const
{
    SRGLineLayout layout;
    layout.group = group;
    layout.plot = m_rcPlot;
    layout.firstIndex = m_nMinIndex;
    layout.lastIndex = m_nMaxIndex;
    const int count = GetIndexCount();
    layout.pixelsPerIndex = count > 1 ? static_cast<double>(m_rcPlot.Width()) / (count - 1) : 1.0;
    layout.left = count > 1 ? m_rcPlot.left : m_rcPlot.left + m_rcPlot.Width() / 2.0;
    layout.bottom = m_rcPlot.bottom;
    const CScale& values = ValueScale();
    layout.minValue = values.GetMin();
    layout.pixelsPerValue = values.Span() > 0 ? m_rcPlot.Height() / values.Span() : 1.0;
    return layout;
}

void SRGraphDisplay::DrawLineData()
{
    m_nDirectLines = 0;
    if (!m_pParent || GetIndexCount() <= 0)
    {
        DrawEmptyGraph();
        return;
    }
    for (int group = m_nMinGroup; group <= m_nMaxGroup; ++group)
    {
        SRGGroupData* data = m_pParent->GetGroupData(group);
        if (!data || data->Count() == 0)
            continue;
        SetCurrentGroup(group);
        SRGraphStyle* style = m_pParent->GetGroupStyle(group);
        const SRGLineLayout layout = LineLayout(group);
        SRGLineDecimator& decimator = Decimator(group);
        decimator.Layout(*data, layout, m_pParent->RawReads());
        const auto& points = decimator.Points();
        const bool widgets = style && !style->GetWidget().IsEmpty() && style->GetWidget() != "NONE";
        for (const SRGLineDecimator::Run& run : decimator.Runs())
        {
            if (run.count == 1)
            {
                // A point without neighbours: a dot, or its widget.
                const POINT& p = points[static_cast<size_t>(run.first)];
                DrawWiget(CPoint(p.x, p.y), style, group);
                continue;
            }
            // A line a worker traced while the labels were drawn is set from its trace.
            m_pTraced = decimator.Runs().size() == 1 ? decimator.Traced() : nullptr;
            m_pTracedPoints = points.data() + run.first;
            DrawStyledPolyline(points.data() + run.first, run.count, style, group, 0);
            m_pTraced = nullptr;
            if (widgets && decimator.Sparse())
                for (int i = 0; i < run.count; ++i)
                {
                    const POINT& p = points[static_cast<size_t>(run.first + i)];
                    DrawWiget(CPoint(p.x, p.y), style, group);
                }
        }
        m_pParent->RegisterLine(layout, this);
    }
}

void SRGraphDisplay::DrawHBarData()
{
    if (!m_pParent || GetIndexCount() <= 0 || GetGroupCount() <= 0)
    {
        DrawEmptyGraph();
        return;
    }
    const CScale& values = ValueScale();
    const double perUnit = values.Span() > 0 ? m_rcPlot.Width() / values.Span() : 0;
    const double slot = static_cast<double>(m_rcPlot.Height()) / GetIndexCount();
    const double bar = slot / 1.1 / GetGroupCount();
    const double base = m_rcPlot.left + (std::clamp(0.0, values.GetMin(), values.GetMax()) - values.GetMin()) * perUnit;
    for (int i = 0; i < GetIndexCount(); ++i)
        for (int j = 0; j < GetGroupCount(); ++j)
        {
            const int index = m_nMinIndex + i;
            const int group = m_nMinGroup + j;
            bool null = true;
            const double value = m_pParent->GetValue(index, group, &null);
            if (null)
                continue;
            SetCurrentGroup(group);
            // Index 0 at the bottom; the groups of one index side by side, centred in the slot.
            const double bottom = m_rcPlot.bottom - (i * slot + slot / 2 - GetGroupCount() * bar / 2 + j * bar);
            const double x = m_rcPlot.left + (value - values.GetMin()) * perUnit;
            CRect rect(static_cast<int>(std::lround(std::min(base, x))), static_cast<int>(std::trunc(bottom - bar)),
                       static_cast<int>(std::lround(std::max(base, x))), static_cast<int>(std::trunc(bottom)));
            DrawBar(rect, group, index, m_pParent->GetItemStyle(index, group), 0);
        }
}

void SRGraphDisplay::DrawPieSlices()
{
    if (!m_pParent)
        return;
    SRGScope scope{static_cast<double>(m_nMinIndex), static_cast<double>(m_nMaxIndex), static_cast<double>(m_nMinGroup),
                   static_cast<double>(m_nMaxGroup)};
    const double total = m_pParent->GetScopeSum(scope);
    if (total <= 0)
    {
        DrawEmptyGraph();
        return;
    }
    // The flat pie: a circle split into slices in group-major, index-minor order.
    const double r = std::min(m_rcPlot.Width() * 0.4, m_rcPlot.Height() * 0.4);
    const double cx = m_rcPlot.left + m_rcPlot.Width() / 2;
    const double cy = m_rcPlot.top + m_rcPlot.Height() / 2;
    double angle = 0;
    int slice = 0;
    for (int group = m_nMinGroup; group <= m_nMaxGroup; ++group)
        for (int index = m_nMinIndex; index <= m_nMaxIndex; ++index)
        {
            bool null = true;
            const double value = m_pParent->GetValue(index, group, &null);
            if (null || value <= 0)
                continue;
            const double sweep = 2 * kPi * value / total;
            std::vector<POINT> face{{static_cast<LONG>(cx), static_cast<LONG>(cy)}};
            const int steps = std::max(1, static_cast<int>(std::ceil(sweep / 0.08726646111111111)));
            for (int s = 0; s <= steps; ++s)
            {
                const double a = angle + sweep * s / steps;
                face.push_back(POINT{static_cast<LONG>(std::lround(cx + std::cos(a) * r)),
                                     static_cast<LONG>(std::lround(cy + std::sin(a) * r))});
            }
            face.push_back(face.front());
            SetCurrentGroup(slice++);
            SRGraphStyle* style = m_pParent->GetItemStyle(index, group);
            m_pParent->RegisterPolygon(group, index, face.data(), static_cast<int>(face.size()), this);
            FillPoly(face.data(), static_cast<int>(face.size()), style);
            FramePoly(face.data(), static_cast<int>(face.size()), style);
            angle += sweep;
        }
}

void SRGraphDisplay::DrawClassicAxis()
{
    DrawFrameAndTicks(LeftTicks(), !HasStyle(SRG_DS_HIDE_VALUE_TICKS), BottomTicks(),
                      !HasStyle(SRG_DS_HIDE_INDEX_TICKS));
}

void SRGraphDisplay::DrawFrameAndTicks(const std::vector<int>& leftTicks, bool left,
                                       const std::vector<int>& bottomTicks, bool bottom)
{
    CBrush background(m_crBackground);
    CBrush* oldBrush = nullptr;
    CGdiObject* hollow = nullptr;
    if (HasStyle(SRG_DS_FILL_PLOT))
        oldBrush = m_pDC->SelectObject(&background);
    else
        hollow = m_pDC->SelectStockObject(HOLLOW_BRUSH);
    CPen* tickPen = GetPen(PS_SOLID, 1, m_crFrame);
    CPen* oldPen = m_pDC->SelectObject(tickPen);
    QPainter* painter = m_pDC->Painter();
    // A tick is the line LineTo draws, set straight into the image when the pen allows.
    auto tick = [&](int x1, int y1, int x2, int y2)
    {
        const POINT ends[] = {{x1, y1}, {x2, y2}};
        if (m_bDirectLines && painter && SRGLineRaster::Draw(*painter, ends, 2))
        {
            m_pDC->MoveTo(x2, y2);
            return;
        }
        m_pDC->MoveTo(x1, y1);
        m_pDC->LineTo(x2, y2);
    };
    if (left)
        for (int y : leftTicks)
            tick(m_rcPlot.left - m_nTickSize, y, m_rcPlot.left, y);
    if (bottom)
        for (int x : bottomTicks)
            tick(x, m_rcPlot.bottom, x, m_rcPlot.bottom + m_nTickSize);
    m_pDC->SelectObject(GetPen(m_nFrameStyle, m_nFrameWidth, m_crFrame));
    // The outline Rectangle draws, straight into the image when the pen allows.
    if (!m_bDirectLines || !painter ||
        !SRGLineRaster::DrawFrame(*painter, m_rcPlot.left, m_rcPlot.top, m_rcPlot.Width(), m_rcPlot.Height()))
        m_pDC->Rectangle(m_rcPlot.left, m_rcPlot.top, m_rcPlot.right + 1, m_rcPlot.bottom + 1);
    m_pDC->SelectObject(oldPen);
    if (oldBrush || !hollow)
        m_pDC->SelectObject(oldBrush);
    else
        m_pDC->SelectObject(static_cast<CBrush*>(hollow));
}

void SRGraphDisplay::DrawYXAxis()
{
    // The indexes run up the left edge and the values along the bottom; axes that carry
    // the scales give their lists by edge already.
    if (AxesLabelled())
    {
        DrawClassicAxis();
        return;
    }
    DrawFrameAndTicks(m_indexTicks, !HasStyle(SRG_DS_HIDE_INDEX_TICKS), m_valueTicks,
                      !HasStyle(SRG_DS_HIDE_VALUE_TICKS));
}

void SRGraphDisplay::LayoutLabels(bool exchanged)
{
    const CScale& values = ValueScale();
    if (values.GetMin() == 0 && values.GetMax() == 0)
        return;
    SRGraphLabelBlock* index = m_indexBlock.get();
    SRGraphLabelBlock* value = m_valueBlock.get();
    const bool lineLike = PointsOnEdges();
    for (int pass = 0; pass < 2; ++pass)
    {
        CRect before = m_rcPlot;
        for (SRGraphLabelBlock* block : {index, value})
        {
            const bool isIndex = block == index;
            if (isIndex ? HasStyle(SRG_DS_HIDE_INDEX_LABELS) : HasStyle(SRG_DS_HIDE_VALUE_LABELS))
                continue;
            block->SetParent(m_pParent);
            block->SetFaceName(m_strFace);
            block->SetFontSize(m_nFontSize);
            block->SetFontStyle(m_nFontStyle);
            block->SetTextColor(m_crText);
            block->SetTickSize(m_nTickSize);
            block->SetLabelSide(0);
            block->SetOverlapCheck(TRUE);
            const bool alongBottom = isIndex != exchanged;
            if (alongBottom)
            {
                block->SetStartPos(CPoint(m_rcPlot.left, m_rcPlot.bottom));
                block->SetEndPos(CPoint(m_rcPlot.right, m_rcPlot.bottom));
            }
            else
            {
                block->SetStartPos(CPoint(m_rcPlot.left, m_rcPlot.bottom));
                block->SetEndPos(CPoint(m_rcPlot.left, m_rcPlot.top));
            }
            if (isIndex)
            {
                block->SetScope(m_nMinIndex, m_nMaxIndex, m_nMinGroup, m_nMaxGroup);
                block->SetNodeAdjust(lineLike ? TRUE : FALSE);
                block->SetResolution(0);
                block->SetTickList(&m_indexTicks);
            }
            else
            {
                block->SetMinValue(values.GetMin());
                block->SetMaxValue(values.GetMax());
                block->SetAscending(TRUE);
                block->SetResolution(exchanged ? m_dResolutionX : m_dResolutionY);
                if (!m_strFormatX.IsEmpty() && exchanged)
                    block->SetFormatString(m_strFormatX);
                block->SetTickList(&m_valueTicks);
            }
            if (pass == 0)
            {
                block->Layout(m_pDC, m_pWnd);
                if (HasStyle(SRG_DS_NO_ADJUST))
                    continue;
                const CRect rect = block->GetBlockRect();
                if (alongBottom)
                {
                    if (!rect.IsRectEmpty())
                        m_rcPlot.bottom =
                            std::min(m_rcPlot.bottom, before.bottom - rect.Height() - block->GetMargin() - m_nTickSize);
                    if (rect.right > before.right)
                        m_rcPlot.right -= rect.right - before.right;
                }
                else if (!rect.IsRectEmpty())
                    m_rcPlot.left =
                        std::max(m_rcPlot.left, before.left + rect.Width() + block->GetMargin() + m_nTickSize);
            }
            else
                block->Draw(m_pDC, m_pWnd);
        }
        if (pass == 0 && m_pParent)
            m_pParent->RegisterRect(999, 999, m_rcPlot, this);
        if (pass == 0)
            StartLines();
    }
}

void SRGraphDisplay::DrawClassicLabels()
{
    LayoutLabels(false);
}

void SRGraphDisplay::DrawYXLabels()
{
    LayoutLabels(true);
}

void SRGraphDisplay::SortAscending(std::vector<SRGSortEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SRGSortEntry& a, const SRGSortEntry& b) { return a.value < b.value; });
}

void SRGraphDisplay::SortDescending(std::vector<SRGSortEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SRGSortEntry& a, const SRGSortEntry& b) { return a.value > b.value; });
}
