#include "SRGDisplayBase.h"

#include "CDC.h"
#include "SRGDecimalScale.h"
#include "SRGraph.h"

#include <algorithm>
#include <cmath>

SRGDisplayBase::SRGDisplayBase()
{
    SetComponentKind(SRG_KIND_DISPLAY);
}

SRGDisplayBase::~SRGDisplayBase() = default;

void SRGDisplayBase::SetChartType(int major, int subtype)
{
    m_dwChartType = (static_cast<DWORD>(major & 0xFF) << 24) | (static_cast<DWORD>(subtype & 0xFF) << 16);
    m_bPrepared = FALSE;
}

void SRGDisplayBase::SetFixedRange(double minimum, double maximum)
{
    m_dMinRangeY = minimum;
    m_dMaxRangeY = maximum;
    m_dwDisplayStyle |= SRG_DS_FIXED_RANGE;
    m_bPrepared = FALSE;
}

void SRGDisplayBase::SetDisplayScope(double minIndex, double maxIndex, double minGroup, double maxGroup)
{
    SetScope(minIndex, maxIndex, minGroup, maxGroup);
    m_bPrepared = FALSE;
}

void SRGDisplayBase::SetDisplayRect(const CRect& rect, BOOL redraw)
{
    m_nMeasurement = SRG_MEASURE_PIXELS;
    SetRect(rect.left, rect.top, rect.right, rect.bottom);
    m_rcDraw = rect;
    if (redraw && m_pParent)
        m_pParent->SetRedrawNeeded(TRUE);
}

void SRGDisplayBase::SetFramePen(int style, int width, COLORREF color)
{
    m_nFrameStyle = style;
    m_nFrameWidth = width;
    m_crFrame = color;
}

void SRGDisplayBase::SetLabelBlocks(std::unique_ptr<SRGraphLabelBlock> index, std::unique_ptr<SRGraphLabelBlock> value)
{
    m_indexBlock = std::move(index);
    m_valueBlock = std::move(value);
}

void SRGDisplayBase::PrepareScope()
{
    const int groups = m_pParent ? m_pParent->GetGroupCount() : 0;
    const int indexes = m_pParent ? m_pParent->GetIndexCount() : 0;
    m_nMinGroup = m_scope.minGroup < 0 ? 0 : static_cast<int>(m_scope.minGroup);
    m_nMaxGroup = m_scope.maxGroup < 0 ? groups - 1 : std::min(groups - 1, static_cast<int>(m_scope.maxGroup));
    // A scope given last end first is the same scope; one past the data shows nothing.
    double lowIndex = m_scope.minIndex;
    double highIndex = m_scope.maxIndex;
    if (lowIndex >= 0 && highIndex >= 0 && lowIndex > highIndex)
        std::swap(lowIndex, highIndex);
    m_nMinIndex = lowIndex < 0 ? 0 : static_cast<int>(std::min<double>(lowIndex, std::max(indexes, 0)));
    m_nMaxIndex = highIndex < 0 ? indexes - 1 : static_cast<int>(std::min<double>(indexes - 1, highIndex));
    m_scaleX.Empty();
    m_scaleY.Empty();
    PrepareDisplay();
    AdjustScale();
    m_bPrepared = TRUE;
}

void SRGDisplayBase::PrepareDisplay()
{
    const bool fixed = HasStyle(SRG_DS_FIXED_RANGE) && m_dMaxRangeY > m_dMinRangeY;
    if (fixed && !HasStyle(SRG_DS_EXTEND_RANGE))
    {
        m_scaleY.Set(m_dMinRangeY, m_dMaxRangeY);
        return;
    }
    if (m_pParent && m_nMaxIndex >= m_nMinIndex)
        for (int group = m_nMinGroup; group <= m_nMaxGroup; ++group)
        {
            SRGGroupData* data = m_pParent->GetGroupData(group);
            if (!data || data->Count() == 0 || static_cast<size_t>(m_nMinIndex) >= data->Count())
                continue;
            const SRGLineTree::Extremes extremes =
                data->Tree().Query(data->Values(), data->Nulls(), static_cast<size_t>(m_nMinIndex),
                                   static_cast<size_t>(m_nMaxIndex), m_pParent->RawReads());
            if (extremes.Empty())
                continue;
            m_scaleY.Range(HasStyle(SRG_DS_LOG) ? std::log10(std::max(extremes.minValue, 1e-300)) : extremes.minValue);
            m_scaleY.Range(HasStyle(SRG_DS_LOG) ? std::log10(std::max(extremes.maxValue, 1e-300)) : extremes.maxValue);
        }
    if (HasStyle(SRG_DS_EXTEND_RANGE) && m_dMaxRangeY > m_dMinRangeY)
    {
        if (fixed)
        {
            m_scaleY.Range(m_dMinRangeY);
            m_scaleY.Range(m_dMaxRangeY);
        }
        else if (!m_scaleY.IsEmpty())
            m_scaleY.Set(std::max(m_dMinRangeY, m_scaleY.GetMin()), std::min(m_dMaxRangeY, m_scaleY.GetMax()));
    }
}

void SRGDisplayBase::AdjustScale()
{
    if (m_scaleY.IsEmpty())
    {
        m_scaleY.Set(0, 1);
        m_scaleY.SetEmpty(true);
        return;
    }
    if (m_scaleY.GetMax() == m_scaleY.GetMin())
    {
        const double v = m_scaleY.GetMin();
        m_scaleY.Set(v - 1, v + 1);
        return;
    }
    // A range given to the display is its scale as it stands; a scale of the data alone
    // ends on the step past its extremes that leaves at least a quarter step of room, so
    // that no bar or point meets the plot's edge. Positive data starts no lower than 0.
    const bool ranged = HasStyle(SRG_DS_FIXED_RANGE | SRG_DS_EXTEND_RANGE) && m_dMaxRangeY > m_dMinRangeY;
    double maximum = m_scaleY.GetMax();
    double minimum = m_scaleY.GetMin();
    if (ranged || HasStyle(SRG_DS_LOG) || !std::isfinite(maximum - minimum))
        return;
    const double step = SRGDecimalScale::NiceStep(maximum - minimum, kScaleSteps);
    constexpr double kRoom = 0.25;
    if (maximum > 0)
        maximum = std::ceil(maximum / step + kRoom - 1e-9) * step;
    if (minimum != 0)
        minimum = std::floor(minimum / step - kRoom + 1e-9) * step;
    if (m_scaleY.GetMin() >= 0)
        minimum = std::max(minimum, 0.0);
    m_scaleY.Set(minimum, maximum);
}

void SRGDisplayBase::SetAxesLabelled(const std::vector<int>* leftTicks, const std::vector<int>* bottomTicks)
{
    m_bAxesLabelled = true;
    m_pLeftTicks = leftTicks;
    m_pBottomTicks = bottomTicks;
}

const std::vector<int>& SRGDisplayBase::LeftTicks() const
{
    static const std::vector<int> none;
    if (m_bAxesLabelled)
        return m_pLeftTicks ? *m_pLeftTicks : none;
    return m_valueTicks;
}

const std::vector<int>& SRGDisplayBase::BottomTicks() const
{
    static const std::vector<int> none;
    if (m_bAxesLabelled)
        return m_pBottomTicks ? *m_pBottomTicks : none;
    return m_indexTicks;
}

void SRGDisplayBase::AdjustRect()
{
    // Room for the frame's pen inside the component's rectangle.
    m_rcPlot.DeflateRect(std::max(1, m_nFrameWidth), std::max(1, m_nFrameWidth));
}

void SRGDisplayBase::DrawForeground()
{
    if (!m_pDC)
        return;
    if (m_pParent && m_pParent->GetRedrawNeeded())
        m_bPrepared = FALSE;
    if (!HasStyle(SRG_DS_NO_ADJUST))
        m_rcPlot = m_rcDraw;
    UpdateFont();
    if (!m_bPrepared)
        PrepareScope();
    if (!HasStyle(SRG_DS_NO_ADJUST))
        AdjustRect();
    auto big = [this] { return m_rcPlot.Width() >= 2 && m_rcPlot.Height() >= 2; };
    if (big())
    {
        const bool axis = !HasStyle(SRG_DS_NO_AXIS);
        if (axis && !m_bAxesLabelled)
            DrawLabels();
        else if (axis && m_pParent && (m_nLabelSetting & 0xF0) != 0)
            m_pParent->RegisterRect(999, 999, m_rcPlot, this); // the plot area, as the labels' layout does
        if (big())
        {
            auto data = [this]
            {
                const int saved = m_pDC->SaveDC();
                m_pDC->IntersectClipRect(m_rcPlot.left, m_rcPlot.top, m_rcPlot.right + 1, m_rcPlot.bottom + 1);
                DrawData();
                m_pDC->RestoreDC(saved);
            };
            if (HasStyle(SRG_DS_DATA_FIRST))
            {
                data();
                if (axis)
                    DrawAxis();
            }
            else
            {
                if (axis)
                    DrawAxis();
                data();
            }
        }
    }
}

SRGraphComponent* SRGDisplayBase::GetDisplayAt(CPoint point)
{
    CRect area = m_rcPlot;
    area.InflateRect(1, 1);
    return area.PtInRect(point) ? this : nullptr;
}

bool SRGDisplayBase::PointsOnEdges() const
{
    const int subtype = GetChartSubtype();
    return GetChartMajor() == 1 && (subtype == 1 || subtype == 6 || subtype == 14 || subtype == 24 || subtype == 31 ||
                                    subtype == 35 || subtype == 36);
}

double SRGDisplayBase::IndexX(double index) const
{
    const int count = GetIndexCount();
    if (count <= 0)
        return m_rcPlot.left;
    if (PointsOnEdges())
        return count < 2 ? m_rcPlot.left + m_rcPlot.Width() / 2.0
                         : m_rcPlot.left + (index - m_nMinIndex) * m_rcPlot.Width() / (count - 1.0);
    const double slot = static_cast<double>(m_rcPlot.Width()) / count;
    return m_rcPlot.left + (index - m_nMinIndex + 0.5) * slot;
}

int SRGDisplayBase::IndexAt(int x) const
{
    const int count = GetIndexCount();
    if (count <= 0 || m_rcPlot.Width() <= 0)
        return -1;
    double index = 0;
    if (PointsOnEdges())
        index =
            count < 2 ? m_nMinIndex : m_nMinIndex + std::round((x - m_rcPlot.left) * (count - 1.0) / m_rcPlot.Width());
    else
        index = m_nMinIndex + std::floor((x - m_rcPlot.left) * static_cast<double>(count) / m_rcPlot.Width());
    return static_cast<int>(std::clamp(index, static_cast<double>(m_nMinIndex), static_cast<double>(m_nMaxIndex)));
}

bool SRGDisplayBase::ValuesAt(CPoint point, double& x, double& y) const
{
    const CScale& values = ValueScale();
    if (m_rcPlot.Height() <= 0 || m_rcPlot.Width() <= 0)
        return false;
    y = values.GetMin() + (m_rcPlot.bottom - point.y) * values.Span() / m_rcPlot.Height();
    const int count = std::max(1, GetIndexCount() - (PointsOnEdges() ? 1 : 0));
    x = m_nMinIndex + (point.x - m_rcPlot.left) * static_cast<double>(count) / m_rcPlot.Width();
    return true;
}
