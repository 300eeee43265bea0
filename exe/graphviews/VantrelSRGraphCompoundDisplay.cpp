#include "CDC.h"
#include "SRGraph.h"
#include "VantrelPreferences.h"
#include "VantrelSRGraphScales.h"

#include <algorithm>

int CVantrelSRGraphCompoundDisplay::s_iTitleMargin = 80;

CVantrelSRGraphCompoundDisplay::CVantrelSRGraphCompoundDisplay()
{
    s_iTitleMargin = CVantrelPreferences::GetInt("TitleMargin", 80);
}

CRect CVantrelSRGraphCompoundDisplay::MarginPlot(const CRect& plot, const CRect& window, int margin, bool exchanged,
                                                 int yaLabelWidth, int ybLabelWidth, int xbLabelHeight)
{
    if (margin >= 100)
        return plot;
    const double f = margin * 0.01;
    CRect moved;
    moved.top = static_cast<int>(f * plot.top);
    moved.left = exchanged ? static_cast<int>(plot.left - f * (plot.left - yaLabelWidth))
                           : static_cast<int>(f * plot.left);
    moved.bottom = static_cast<int>(plot.bottom + f * (1 - f) * (window.bottom - xbLabelHeight - plot.bottom));
    moved.right = exchanged ? static_cast<int>(plot.right + (1 - f) * (window.right - ybLabelWidth - plot.right))
                            : static_cast<int>(plot.right + (1 - f) * (window.right - plot.right));
    return moved;
}

void CVantrelSRGraphCompoundDisplay::LayoutAxes()
{
    SRGCompoundDisplay::LayoutAxes();
    const CRect window = WindowRect();
    CRect plot = MarginPlot(m_rcPlot, window, s_iTitleMargin, Exchanged(), m_axes[kYA].GetLabelWidth(),
                            m_axes[kYB].GetLabelWidth(), m_axes[kXB].GetLabelHeight());
    // The margin takes spare room only: an edge moved into the room its axis's labels and
    // title need would draw the labels over the title or the title off the window.
    plot.left = std::max(plot.left, m_rcDraw.left + m_room[kYA]);
    plot.top = std::max(plot.top, m_rcDraw.top + m_room[kXB]);
    plot.right = std::min(plot.right, m_rcDraw.right - m_room[kYB]);
    plot.bottom = std::min(plot.bottom, m_rcDraw.bottom - m_room[kXA]);
    if (plot.right < plot.left + 2)
        plot.right = plot.left + 2;
    if (plot.bottom < plot.top + 2)
        plot.bottom = plot.top + 2;
    m_axes[kXA].SetEnds(CPoint(plot.left, plot.bottom), CPoint(plot.right, plot.bottom));
    m_axes[kYA].SetEnds(CPoint(plot.left, plot.bottom), CPoint(plot.left, plot.top));
    m_axes[kXB].SetEnds(CPoint(plot.left, plot.top), CPoint(plot.right, plot.top));
    m_axes[kYB].SetEnds(CPoint(plot.right, plot.bottom), CPoint(plot.right, plot.top));
    for (SRGAxisManager& manager : m_axes)
    {
        if (SRGraphLabelBlock* block = manager.GetLabelBlock())
        {
            block->SetStartPos(manager.GetStart());
            block->SetEndPos(manager.GetEnd());
        }
        if (SRGTickMarks* ticks = manager.GetTickMarks())
            ticks->SetAxis(manager.GetStart(), manager.GetEnd());
    }
    PlaceTitles(plot, window);
    SetPlotRect(plot);
}

void CVantrelSRGraphCompoundDisplay::PlaceTitles(const CRect& plot, const CRect& window)
{
    const bool onPlot = s_iTitleMargin == 100;
    const bool beside = (m_dwCompoundStyle & SRG_CS_TITLES_BESIDE_LABELS) != 0;
    struct Place
    {
        int axis;
        int standard;
        CPoint fixed;
        CPoint besideLabels;
    };
    const Place places[] = {
        {kYA, 1, CPoint(onPlot ? plot.left : 0, plot.bottom / 2),
         CPoint(plot.left - m_axes[kYA].GetLabelWidth(), plot.top + (plot.bottom - plot.top) / 2)},
        {kYB, 3, CPoint(onPlot ? plot.right : window.right, plot.bottom / 2),
         CPoint(plot.right + m_axes[kYB].GetLabelWidth(), plot.top + (plot.bottom - plot.top) / 2)},
        {kXA, 0, CPoint(plot.right / 2, onPlot ? plot.bottom : window.bottom),
         CPoint(plot.left + (plot.right - plot.left) / 2, plot.bottom + m_axes[kXA].GetLabelHeight())},
        {kXB, 0, CPoint(plot.right / 2, onPlot ? plot.top : 0),
         CPoint(plot.left + (plot.right - plot.left) / 2, plot.top - m_axes[kXB].GetLabelHeight())},
    };
    for (const Place& place : places)
    {
        SRGraphLabel* title = m_axes[static_cast<size_t>(place.axis)].GetTitle();
        if (!title)
            continue;
        const bool vertical = place.axis == kYA || place.axis == kYB;
        title->SetLabelStandard(place.standard);
        if (beside)
        {
            title->SetTextPosition(place.besideLabels);
            title->SetLabelPosition(place.axis == kXA ? 2 : 6);
        }
        else if (!GetStateFlag())
        {
            title->SetTextPosition(place.fixed);
            title->SetLabelPosition(place.axis == kXA ? 6 : 2);
        }
        else
        {
            // Centred on the plot, or on the window's half when the text is longer.
            int extent = 0;
            if (m_pDC)
            {
                CFont* old = m_pDC->SelectObject(title->GetFont());
                extent = m_pDC->GetTextExtent(title->GetAnnotation()).cx;
                m_pDC->SelectObject(old);
            }
            if (vertical)
                title->SetTextPosY(extent > plot.bottom - plot.top ? plot.bottom / 2
                                                                     : plot.top + (plot.bottom - plot.top) / 2);
            else
                title->SetTextPosX(extent > plot.right - plot.left ? plot.right / 2
                                                                     : plot.left + (plot.right - plot.left) / 2);
        }
    }
}
