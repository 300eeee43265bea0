#include "SRGCompoundDisplay.h"

#include "CDC.h"
#include "CWnd.h"
#include "SRGDateScale.h"
#include "SRGraph.h"

#include <algorithm>

namespace
{
// Space between the window's edge, the titles, the labels and the plot.
constexpr int kGap = 4;
} // namespace

SRGCompoundDisplay::SRGCompoundDisplay()
{
    SetComponentKind(SRG_KIND_DISPLAY);
    for (size_t axis = 0; axis < m_axes.size(); ++axis)
        m_axes[axis].SetTickList(&m_tickLists[axis]);
}

SRGCompoundDisplay::~SRGCompoundDisplay() = default;

void SRGCompoundDisplay::SetDisplayA(SRGDisplayBase* display)
{
    m_displayA.reset(display);
    m_axes[kXA].SetDisplay(display);
    m_axes[kYA].SetDisplay(display);
}

void SRGCompoundDisplay::SetDisplayB(SRGDisplayBase* display)
{
    m_displayB.reset(display);
    m_axes[kXB].SetDisplay(display);
    m_axes[kYB].SetDisplay(display);
}

void SRGCompoundDisplay::SetXRelationship(BOOL on, BOOL aLeads, double factor)
{
    m_relX = Relationship{on, aLeads, factor};
}

void SRGCompoundDisplay::SetYRelationship(BOOL on, BOOL aLeads, double factor)
{
    m_relY = Relationship{on, aLeads, factor};
}

void SRGCompoundDisplay::SetLabelPlacement(BOOL horizontal, BOOL vertical)
{
    m_bLabelsHorizontal = horizontal;
    m_bLabelsVertical = vertical;
}

void SRGCompoundDisplay::SetPlotRect(const CRect& rect)
{
    m_rcPlot = rect;
    for (SRGDisplayBase* display : {m_displayA.get(), m_displayB.get()})
        if (display)
            display->SetDisplayRect(rect, FALSE);
}

CRect SRGCompoundDisplay::WindowRect() const
{
    if (m_pParent && !m_pParent->GetWindowRect().IsRectEmpty())
        return m_pParent->GetWindowRect();
    return m_rcDraw;
}

void SRGCompoundDisplay::DriveAxis(int axis, SRGDisplayBase* display, bool valueAxis)
{
    const CScale& scale = valueAxis ? display->ValueScale() : CScale(display->GetMinIndex(), display->GetMaxIndex());
    SRGAxisManager& manager = m_axes[static_cast<size_t>(axis)];
    manager.SetScale(scale.GetMin(), scale.GetMax());
    manager.SetScope(display->GetScope());
    manager.SetHoldsIndexes(!valueAxis);
    const bool isX = axis == kXA || axis == kXB;
    const Relationship& relation = isX ? m_relX : m_relY;
    const bool isA = axis == kXA || axis == kYA;
    if (relation.on && relation.aLeads == (isA ? TRUE : FALSE))
    {
        const int partner = isX ? (isA ? kXB : kXA) : (isA ? kYB : kYA);
        SRGAxisManager& other = m_axes[static_cast<size_t>(partner)];
        if (relation.factor != 0)
            other.SetScale(relation.factor * scale.GetMin(), relation.factor * scale.GetMax());
        else if (isX)
            other.SetScale(CalcXRelationship(scale.GetMin()), CalcXRelationship(scale.GetMax()));
        else
            other.SetScale(CalcYRelationship(scale.GetMin()), CalcYRelationship(scale.GetMax()));
        other.SetScope(display->GetScope());
        other.SetHoldsIndexes(!valueAxis);
    }
}

void SRGCompoundDisplay::LayoutAxes()
{
    const bool exchanged = Exchanged();
    // Scales first: each display prepared, its value scale on its Y axis (X when
    // exchanged) and its indexes on the other direction's axis.
    for (SRGDisplayBase* display : {m_displayA.get(), m_displayB.get()})
    {
        if (!display)
            continue;
        display->SetParent(m_pParent);
        if (!display->GetZoomScaleX().IsEmpty())
            display->SetUnZoomX(FALSE);
        if (!display->GetZoomScaleY().IsEmpty())
            display->SetUnZoomY(FALSE);
        if (!display->IsPrepared() || (m_pParent && m_pParent->GetRedrawNeeded()))
            display->PrepareScope();
    }
    if (m_displayA)
    {
        DriveAxis(exchanged ? kXA : kYA, m_displayA.get(), true);
        DriveAxis(exchanged ? kYA : kXA, m_displayA.get(), false);
    }
    if (m_displayB)
    {
        const int values = exchanged ? kXB : kYB;
        const int indexes = m_bCross ? (exchanged ? kYB : kXB) : (exchanged ? kYA : kXA);
        DriveAxis(values, m_displayB.get(), true);
        if (!m_displayA)
            DriveAxis(indexes, m_displayB.get(), false);
    }
    // The labels measured on the window's edges, then the plot inside them.
    CRect plot = m_rcDraw;
    plot.DeflateRect(kGap, kGap);
    std::array<int, 4> extent{};
    std::array<int, 4> titles{};
    for (int axis = 0; axis < 4; ++axis)
    {
        SRGAxisManager& manager = m_axes[static_cast<size_t>(axis)];
        const bool horizontal = axis == kXA || axis == kXB;
        if (SRGraphLabelBlock* block = manager.GetLabelBlock())
        {
            block->SetParent(m_pParent);
            // A date scale along indexes labels the dates it was given, not index numbers.
            if (!(manager.HoldsIndexes() && dynamic_cast<SRGDateScale*>(block)))
            {
                block->SetMinValue(manager.GetScale().GetMin());
                block->SetMaxValue(manager.GetScale().GetMax());
            }
            block->SetScope(manager.GetScope());
            block->SetLabelSide(axis == kXA || axis == kYA ? 0 : 1);
            block->SetTickList(manager.GetTickList());
            block->SetStartPos(horizontal ? CPoint(plot.left, plot.bottom) : CPoint(plot.left, plot.bottom));
            block->SetEndPos(horizontal ? CPoint(plot.right, plot.bottom) : CPoint(plot.left, plot.top));
            // The labels stand clear of the axis's own tick marks when those are the longer.
            if (const SRGTickMarks* ticks = manager.GetTickMarks(); ticks && ticks->GetMajorSize() > block->GetTickSize())
                block->SetTickSize(ticks->GetMajorSize());
            block->Layout(m_pDC, m_pWnd);
            const CRect rect = block->GetBlockRect();
            extent[static_cast<size_t>(axis)] =
                (horizontal ? rect.Height() : rect.Width()) + block->GetTickSize() + block->GetMargin();
        }
        // The Y titles stand upright beside their axes: as wide as a line is high.
        if (SRGraphLabel* title = manager.GetTitle())
            title->SetTextAngle(horizontal ? 0 : axis == kYA ? 900 : 2700);
        if (SRGraphLabel* title = manager.GetTitle(); title && !title->GetAnnotation().IsEmpty() && m_pDC)
        {
            title->SetParent(m_pParent);
            CFont* old = m_pDC->SelectObject(title->GetFont());
            const CSize size = m_pDC->GetTextExtent(title->GetAnnotation());
            // A text of several lines takes its lines' height.
            const int lines = 1 + static_cast<int>(title->GetAnnotation().Q().count(QChar('\n')));
            titles[static_cast<size_t>(axis)] = size.cy * (horizontal ? lines : 1) + kGap;
            m_pDC->SelectObject(old);
        }
        m_room[static_cast<size_t>(axis)] = extent[static_cast<size_t>(axis)] + titles[static_cast<size_t>(axis)] + kGap;
    }
    plot.left += extent[kYA] + titles[kYA];
    plot.right -= extent[kYB] + titles[kYB];
    plot.bottom -= extent[kXA] + titles[kXA];
    plot.top += extent[kXB] + titles[kXB];
    if (plot.right < plot.left + 2)
        plot.right = plot.left + 2;
    if (plot.bottom < plot.top + 2)
        plot.bottom = plot.top + 2;
    // Axis ends on the plot's edges, each axis with its own tick list.
    m_axes[kXA].SetEnds(CPoint(plot.left, plot.bottom), CPoint(plot.right, plot.bottom));
    m_axes[kYA].SetEnds(CPoint(plot.left, plot.bottom), CPoint(plot.left, plot.top));
    m_axes[kXB].SetEnds(CPoint(plot.left, plot.top), CPoint(plot.right, plot.top));
    m_axes[kYB].SetEnds(CPoint(plot.right, plot.bottom), CPoint(plot.right, plot.top));
    for (size_t axis = 0; axis < 4; ++axis)
    {
        SRGAxisManager& manager = m_axes[axis];
        if (SRGraphLabelBlock* block = manager.GetLabelBlock())
        {
            block->SetStartPos(manager.GetStart());
            block->SetEndPos(manager.GetEnd());
        }
        if (SRGTickMarks* ticks = manager.GetTickMarks())
        {
            ticks->SetParent(m_pParent);
            ticks->SetAxis(manager.GetStart(), manager.GetEnd());
            ticks->SetTickList(manager.GetTickList());
        }
    }
    // Titles: beside the label blocks with style flag 0x80, else at the window's edges.
    const CRect window = WindowRect();
    const bool beside = (m_dwCompoundStyle & SRG_CS_TITLES_BESIDE_LABELS) != 0;
    if (SRGraphLabel* title = m_axes[kYA].GetTitle())
    {
        title->SetLabelStandard(1);
        title->SetSector(0);
        title->SetTextPosition(beside ? plot.left - extent[kYA] - titles[kYA] : window.left + kGap,
                               plot.top + (plot.bottom - plot.top) / 2);
    }
    if (SRGraphLabel* title = m_axes[kYB].GetTitle())
    {
        title->SetLabelStandard(3);
        title->SetSector(4);
        title->SetTextPosition(beside ? plot.right + extent[kYB] + titles[kYB] : window.right - kGap,
                               plot.top + (plot.bottom - plot.top) / 2);
    }
    if (SRGraphLabel* title = m_axes[kXA].GetTitle())
    {
        title->SetLabelStandard(0);
        title->SetSector(6);
        title->SetTextPosition(plot.left + (plot.right - plot.left) / 2,
                               beside ? plot.bottom + extent[kXA] + titles[kXA] : window.bottom - kGap);
    }
    if (SRGraphLabel* title = m_axes[kXB].GetTitle())
    {
        title->SetLabelStandard(0);
        title->SetSector(2);
        title->SetTextPosition(plot.left + (plot.right - plot.left) / 2,
                               beside ? plot.top - extent[kXB] - titles[kXB] : window.top + kGap);
    }
    SetPlotRect(plot);
}

void SRGCompoundDisplay::LayoutAll()
{
    LayoutAxes();
    if (!m_pParent)
        return;
    for (SRGraphComponent* component : m_pParent->GetComponentList())
        if (auto* nested = dynamic_cast<SRGCompoundComponent*>(component);
            nested && nested != this && nested->GetKindCode() == SRG_COMPOUND_CODE)
            nested->SetPlotRect(m_rcPlot);
}

void SRGCompoundDisplay::DrawForeground()
{
    if (!m_pDC)
        return;
    LayoutAll();
    LendAxesToDisplays();
    DrawDeferred();
    for (SRGDisplayBase* display : {m_displayA.get(), m_displayB.get()})
        if (display)
            display->Draw(m_pDC, m_pWnd);
    for (SRGAxisManager& manager : m_axes)
    {
        if (SRGraphLabelBlock* block = manager.GetLabelBlock())
            block->Draw(m_pDC, m_pWnd);
        if (SRGTickMarks* ticks = manager.GetTickMarks())
            ticks->Draw(m_pDC, m_pWnd);
        if (SRGraphLabel* title = manager.GetTitle())
            title->Draw(m_pDC, m_pWnd);
    }
}

void SRGCompoundDisplay::LendAxesToDisplays()
{
    // The block's tick list as laid out on the final axis, for an axis without tick marks.
    auto ticks = [this](int axis) -> const std::vector<int>*
    {
        SRGAxisManager& manager = m_axes[static_cast<size_t>(axis)];
        SRGraphLabelBlock* block = manager.GetLabelBlock();
        if (!block || manager.GetTickMarks())
            return nullptr;
        block->MakeLabels(m_pDC, m_pWnd);
        return manager.GetTickList();
    };
    if (m_displayA)
        m_displayA->SetAxesLabelled(ticks(kYA), ticks(kXA));
    if (m_displayB)
        m_displayB->SetAxesLabelled(nullptr, nullptr);
}

SRGraphComponent* SRGCompoundDisplay::GetDisplayAt(CPoint point)
{
    for (SRGDisplayBase* display : {m_displayB.get(), m_displayA.get()})
        if (display)
            if (SRGraphComponent* found = display->GetDisplayAt(point))
                return found;
    return nullptr;
}
