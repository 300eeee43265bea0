#include "SRGraphLabelBlock.h"

#include "CDC.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>

SRGraphLabelBlock::SRGraphLabelBlock() = default;

SRGraphLabelBlock::~SRGraphLabelBlock() = default;

void SRGraphLabelBlock::AddLabel(SRGraphLabel* label)
{
    if (label)
        m_labels.emplace_back(label);
}

SRGraphLabel* SRGraphLabelBlock::GetLabel(int index) const
{
    return index >= 0 && index < GetLabelCount() ? m_labels[static_cast<size_t>(index)].get() : nullptr;
}

int SRGraphLabelBlock::GetLabelIndex(const SRGraphLabel* label) const
{
    for (size_t i = 0; i < m_labels.size(); ++i)
        if (m_labels[i].get() == label)
            return static_cast<int>(i);
    return -1;
}

void SRGraphLabelBlock::TruncateLabels(int count)
{
    if (count >= 0 && count < GetLabelCount())
        m_labels.resize(static_cast<size_t>(count));
}

SRGraphLabel* SRGraphLabelBlock::LabelAt(int index)
{
    SRGraphLabel* label = GetLabel(index);
    if (!label)
    {
        label = MakeLabel();
        AddLabel(label);
    }
    label->SetParent(m_pParent);
    label->SetFaceName(m_strFace);
    label->SetFontSize(m_nFontSize);
    label->SetFontStyle(m_nFontStyle);
    label->SetTextColor(m_crText);
    label->SetLabelStandard(TRUE);
    return label;
}

CPoint SRGraphLabelBlock::AnchorAt(double fraction) const
{
    return CPoint(static_cast<int>(std::lround(m_ptStart.x + fraction * (m_ptEnd.x - m_ptStart.x))),
                  static_cast<int>(std::lround(m_ptStart.y + fraction * (m_ptEnd.y - m_ptStart.y))));
}

void SRGraphLabelBlock::SetRTAngles()
{
    // Labels stand clear of the tick marks on their side of the axis.
    const int gap = m_nTickSize + m_nMargin;
    for (auto& label : m_labels)
    {
        CPoint anchor = label->GetTextPosition();
        if (IsVertical())
        {
            label->SetSector(m_nSide == 0 ? 4 : 0);
            anchor.x = (m_nSide == 0 ? m_ptStart.x - gap : m_ptStart.x + gap);
        }
        else
        {
            label->SetSector(m_nSide == 0 ? 2 : 6);
            anchor.y = (m_nSide == 0 ? m_ptStart.y + gap : m_ptStart.y - gap);
        }
        label->SetTextPosition(anchor);
    }
}

void SRGraphLabelBlock::UpdateTickList(CPoint offset)
{
    if (!m_pTicks)
        return;
    m_pTicks->clear();
    for (auto& label : m_labels)
    {
        const CPoint anchor = label->GetTextPosition();
        m_pTicks->push_back(IsVertical() ? anchor.y + offset.y : anchor.x + offset.x);
    }
}

CString SRGraphLabelBlock::FormatValue(double value) const
{
    char text[64];
    // to_chars writes what %g writes where the locale's decimal point is the C one.
    if (m_strFormat.IsEmpty() && std::strcmp(std::localeconv()->decimal_point, ".") == 0)
    {
        const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
        return CString(QString::fromLatin1(text, static_cast<qsizetype>(end - text)));
    }
    std::snprintf(text, sizeof text, m_strFormat.IsEmpty() ? "%g" : m_strFormat.GetString(), value);
    return CString(text);
}

void SRGraphLabelBlock::Layout(CDC* dc, CWnd* window)
{
    m_bMeasureOnly = true;
    Draw(dc, window);
    m_bMeasureOnly = false;
}

void SRGraphLabelBlock::MakeLabels(CDC* dc, CWnd* window)
{
    Pass(dc, window, false);
}

void SRGraphLabelBlock::Draw(CDC* dc, CWnd* window)
{
    Pass(dc, window, true);
}

void SRGraphLabelBlock::Pass(CDC* dc, CWnd* window, bool placeLabels)
{
    if (!dc)
        return;
    m_pDC = dc;
    m_pWnd = window;
    m_bDrawing = TRUE;
    UpdateFont();
    CreateLabels();
    if (placeLabels)
        DrawForeground();
    m_bDrawing = FALSE;
}

void SRGraphLabelBlock::DrawForeground()
{
    m_rcBlock = CRect();
    std::vector<CRect> drawn;
    drawn.reserve(m_labels.size());
    for (auto& label : m_labels)
    {
        label->DrawingUsing(m_pDC, m_pWnd);
        const CRect rect = label->CalcPos();
        // A label meeting one drawn before is left out; along a scale the one drawn last is
        // the nearest, so the search starts there and stops at the first it meets.
        if (m_bOverlapCheck && std::any_of(drawn.rbegin(), drawn.rend(),
                                           [&rect](const CRect& other)
                                           {
                                               CRect both;
                                               return both.IntersectRect(rect, other) != FALSE;
                                           }))
            continue;
        drawn.push_back(rect);
        if (!m_bMeasureOnly)
            label->Draw(m_pDC, m_pWnd);
        m_rcBlock.UnionRect(m_rcBlock, rect);
    }
}
