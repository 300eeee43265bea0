// The scale labels of a display standing alone: classic charts (indexes along the bottom,
// values on the left or right), horizontal charts (indexes on the left, values along the
// bottom) and Gantt charts (rows on the left, times along the bottom), each laid out in
// two passes that move the plot's edges to make room.
#include "VantrelSRGraphDisplay.h"

#include "SRGDateScale.h"
#include "SRGDecimalScale.h"
#include "SRGGroupScale.h"
#include "SRGIndexScale.h"
#include "SRGLogScale.h"
#include "VantrelSRGraphScales.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace
{
constexpr DWORD kLabelTopFlag = 0x80000000u;

bool OneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The block of that kind, made again when the kept one is of another kind.
template <class Scale, class... Args>
SRGraphLabelBlock* BlockOfKind(std::unique_ptr<SRGraphLabelBlock>& block, Args&&... args)
{
    const SRGraphLabelBlock* kept = block.get();
    if (!kept || typeid(*kept) != typeid(Scale))
        block = std::make_unique<Scale>(std::forward<Args>(args)...);
    return block.get();
}
} // namespace

SRGraphLabelBlock* CVantrelSRGraphDisplay::ValueLabelBlock(std::initializer_list<int> dateMajors, bool programDates)
{
    if (HasStyle(SRG_DS_LOG))
        return BlockOfKind<SRGLogScale>(m_valueBlock);
    if (programDates)
        return BlockOfKind<CVantrelSRDateScale>(m_valueBlock, m_pGraphView ? m_pGraphView : m_pCSVGraphView);
    if (OneOf(GetChartMajor(), dateMajors))
        return BlockOfKind<SRGDateScale>(m_valueBlock);
    return BlockOfKind<SRGDecimalScale>(m_valueBlock);
}

void CVantrelSRGraphDisplay::SetUpLabelBlock(SRGraphLabelBlock* block, bool index, CPoint start, CPoint end,
                                             double tickFactor, int fontSize)
{
    block->SetParent(m_pParent);
    block->SetFaceName(m_strFace);
    block->SetFontSize(fontSize);
    block->SetFontStyle(m_nFontStyle);
    block->SetTextColor(m_crText);
    block->SetLabelSide(0);
    block->SetTickSize(static_cast<int>(m_nTickSize * tickFactor));
    block->SetStartPos(start);
    block->SetEndPos(end);
    const bool second = HasStyle(index ? SRG_DS_SECOND_INDEX_COLORS : SRG_DS_SECOND_VALUE_COLORS);
    block->GetStyle()->SetColorSet(second ? kSecondColourSet : kFirstColourSet);
    block->SetTickList(index ? &m_indexTicks : &m_valueTicks);
    if (index)
    {
        // Labels follow the display's scope, or the whole chart's.
        if (HasStyle(SRG_DS_DISPLAY_SCOPE) || !m_pParent)
            block->SetScope(m_nMinIndex, m_nMaxIndex, m_nMinGroup, m_nMaxGroup);
        else
            block->SetScope(0, m_pParent->GetIndexCount() - 1, 0, m_pParent->GetGroupCount() - 1);
    }
    if (!HasStyle(SRG_DS_KEEP_ORIENTATION))
    {
        block->GetStyle()->SetFlags(block->GetStyle()->GetFlags() | kLabelTopFlag);
        block->SetTextAngle(0);
        block->SetSector(2);
        block->SetOverlapCheck(TRUE);
    }
}

void CVantrelSRGraphDisplay::SetUpValueRange(SRGraphLabelBlock* block, bool percentAxis, double resolution)
{
    const CScale& values = ValueScale();
    double minimum = values.GetMin();
    double maximum = values.GetMax();
    if (percentAxis)
    {
        minimum = 0;
        maximum = 100;
        if (resolution <= 0)
            resolution = 5;
    }
    if (auto* dates = dynamic_cast<CVantrelSRDateScale*>(block))
    {
        if (m_dGanttMax > m_dGanttMin)
            minimum = m_dGanttMin, maximum = m_dGanttMax;
        dates->SetDateRange(minimum, maximum);
    }
    block->SetMinValue(minimum);
    block->SetMaxValue(maximum);
    block->SetAscending(TRUE);
    block->SetResolution(resolution);
}

int CVantrelSRGraphDisplay::LabelDepth(bool vertical) const
{
    return static_cast<int>(GetDepth() * (vertical ? GetYScreenToPrinterRatio() : GetXScreenToPrinterRatio()));
}

bool CVantrelSRGraphDisplay::HasNonZeroItem() const
{
    if (!m_pParent)
        return false;
    for (int group = m_nMinGroup; group <= m_nMaxGroup; ++group)
        for (int index = m_nMinIndex; index <= m_nMaxIndex; ++index)
        {
            bool null = false;
            if (const double value = m_pParent->GetValue(index, group, &null); !null && value != 0)
                return true;
        }
    return false;
}

void CVantrelSRGraphDisplay::FinishLabels(SRGraphLabelBlock* block, bool drawn)
{
    if (drawn)
        block->Draw(m_pDC, m_pWnd);
    else
        block->MakeLabels(m_pDC, m_pWnd);
}

void CVantrelSRGraphDisplay::DrawClassicLabels()
{
    const CScale& values = ValueScale();
    if ((values.GetMin() == 0 && values.GetMax() == 0) || (m_nLabelSetting & 0xF0) == 0 || values.IsEmpty())
        return;
    // The kit widens a scale of 0 to 0: values all 0 lay the labels out for the tick marks
    // and draw none of them; a chart without values has neither.
    const bool drawn = HasNonZeroItem();
    const int major = GetChartMajor();
    const int subtype = GetChartSubtype();
    const bool depthVariant = (major == 1 && subtype == 15) || OneOf(major, {11, 13, 20, 21});
    const int depth = depthVariant ? LabelDepth(false) : 0;
    SRGraphLabelBlock* index = BlockOfKind<SRGIndexScale>(m_indexBlock);
    index->SetNodeAdjust(major == 1 && OneOf(subtype, {1, 6, 14, 24, 31, 35, 36}) ? TRUE : FALSE);
    index->SetResolution(0);
    SRGraphLabelBlock* value = ValueLabelBlock({18, 19, 20, 21}, false);
    const bool right = OneOf(major, {12, 13, 19, 21});
    for (int pass = 0; pass < 2; ++pass)
    {
        const CRect before = m_rcPlot;
        int leftMoved = 0;
        if (!HasStyle(SRG_DS_HIDE_INDEX_LABELS))
        {
            SetUpLabelBlock(index, true, CPoint(m_rcPlot.left, m_rcPlot.bottom),
                            CPoint(m_rcPlot.right - depth, m_rcPlot.bottom), 1, m_nFontSize);
            if (pass == 0)
            {
                index->Layout(m_pDC, m_pWnd);
                const CRect rect = index->GetBlockRect();
                if (!HasStyle(SRG_DS_NO_ADJUST) && !rect.IsRectEmpty())
                {
                    m_rcPlot.bottom -= rect.Height() + index->GetMargin() + m_nTickSize;
                    if (rect.right > before.right)
                        m_rcPlot.right -= rect.right - before.right;
                    if (rect.left < before.left)
                        m_rcPlot.left += leftMoved = before.left - rect.left;
                }
                if (m_pParent)
                    m_pParent->RegisterRect(999, 999, m_rcPlot, this);
            }
            else
                FinishLabels(index, drawn);
        }
        if (HasStyle(SRG_DS_HIDE_VALUE_LABELS))
            continue;
        CPoint start(m_rcPlot.left, m_rcPlot.bottom);
        CPoint end(m_rcPlot.left, m_rcPlot.top + depth);
        if (OneOf(major, {12, 19}))
            start.x = end.x = m_rcPlot.right, end.y = m_rcPlot.top;
        else if (OneOf(major, {13, 21}))
            start = CPoint(m_rcPlot.right + depth, m_rcPlot.bottom - depth),
            end = CPoint(m_rcPlot.right + depth, m_rcPlot.top - depth);
        SetUpLabelBlock(value, false, start, end, 1, m_nFontSize);
        value->SetLabelSide(right ? 1 : 0);
        SetUpValueRange(value, false, m_dResolutionY);
        if (pass == 1)
        {
            FinishLabels(value, drawn);
            continue;
        }
        value->Layout(m_pDC, m_pWnd);
        const CRect rect = value->GetBlockRect();
        if (HasStyle(SRG_DS_NO_ADJUST) || rect.IsRectEmpty())
            continue;
        const int room = rect.Width() + value->GetMargin() + m_nTickSize;
        if (right)
            m_rcPlot.right -= std::max(0, room);
        else
            m_rcPlot.left += std::max(0, room - leftMoved);
    }
}

void CVantrelSRGraphDisplay::DrawYXLabels()
{
    const CScale& values = ValueScale();
    if (std::abs(values.GetMax() - values.GetMin()) <= 2.22e-16 || (m_nLabelSetting & 0xF0) == 0 || values.IsEmpty())
        return;
    // Values all 0: tick marks, no labels, as on classic charts.
    const bool drawn = HasNonZeroItem();
    const int major = GetChartMajor();
    const int subtype = GetChartSubtype();
    const bool depthVariant = (major == 1 && subtype == 16) || OneOf(major, {16, 22});
    const int depthX = depthVariant ? LabelDepth(false) : 0;
    const int depthY = depthVariant ? LabelDepth(true) : 0;
    SRGraphLabelBlock* index = BlockOfKind<SRGIndexScale>(m_indexBlock);
    index->SetNodeAdjust(FALSE);
    SRGraphLabelBlock* value = ValueLabelBlock({22, 23}, false);
    for (int pass = 0; pass < 2; ++pass)
    {
        const CRect before = m_rcPlot;
        if (!HasStyle(SRG_DS_HIDE_INDEX_LABELS))
        {
            SetUpLabelBlock(index, true, CPoint(m_rcPlot.left, m_rcPlot.bottom),
                            CPoint(m_rcPlot.left, m_rcPlot.top + depthY), 1.25, m_nFontSize);
            index->SetResolution(m_dResolutionY);
            if (pass == 0)
            {
                index->Layout(m_pDC, m_pWnd);
                const CRect rect = index->GetBlockRect();
                if (!HasStyle(SRG_DS_NO_ADJUST) && !rect.IsRectEmpty())
                {
                    m_rcPlot.left += rect.Width() + index->GetMargin() + m_nTickSize;
                    if (rect.top < before.top)
                        m_rcPlot.top += before.top - rect.top;
                }
                if (m_pParent)
                    m_pParent->RegisterRect(999, 999, m_rcPlot, this);
            }
            else
                FinishLabels(index, drawn);
        }
        if (!HasStyle(SRG_DS_HIDE_VALUE_LABELS))
            ValuesAlongBottom(value, pass, depthX, major == 1 && subtype == 48, drawn);
    }
}

void CVantrelSRGraphDisplay::ValuesAlongBottom(SRGraphLabelBlock* block, int pass, int depth, bool percentAxis,
                                               bool drawn)
{
    SetUpLabelBlock(block, false, CPoint(m_rcPlot.left, m_rcPlot.bottom), CPoint(m_rcPlot.right - depth, m_rcPlot.bottom),
                    1.25, m_nFontSize);
    SetUpValueRange(block, percentAxis, m_dResolutionX);
    if (!m_strFormatX.IsEmpty())
        block->SetFormatString(m_strFormatX);
    if (pass == 1)
    {
        FinishLabels(block, drawn);
        return;
    }
    block->Layout(m_pDC, m_pWnd);
    const CRect rect = block->GetBlockRect();
    if (HasStyle(SRG_DS_NO_ADJUST) || rect.IsRectEmpty())
        return;
    const CRect before = m_rcPlot;
    m_rcPlot.bottom -= rect.Height() + block->GetMargin() + m_nTickSize;
    if (rect.right > before.right)
        m_rcPlot.right -= rect.right - before.right;
    if (rect.left < before.left)
        m_rcPlot.left += before.left - rect.left;
}

void CVantrelSRGraphDisplay::DrawStrataLabels()
{
    const CScale& values = ValueScale();
    if (values.GetMin() == 0 && values.GetMax() == 0 && !(IsGantt() && m_dGanttMax > m_dGanttMin))
        return;
    const int major = GetChartMajor();
    const int subtype = GetChartSubtype();
    const int depth = OneOf(major, {16, 22}) ? LabelDepth(false) : 0;
    SRGraphLabelBlock* rows = BlockOfKind<SRGGroupScale>(m_indexBlock);
    rows->SetResolution(0);
    SRGraphLabelBlock* times = ValueLabelBlock({22, 23}, major == 25 || IsGantt());
    for (int pass = 0; pass < 2; ++pass)
    {
        const CRect before = m_rcPlot;
        if (!HasStyle(SRG_DS_HIDE_INDEX_LABELS))
        {
            SetUpLabelBlock(rows, true, CPoint(m_rcPlot.left, m_rcPlot.bottom - 5),
                            CPoint(m_rcPlot.left, m_rcPlot.top + 5), 1, m_iGroupLabelFontSize);
            rows->SetSector(4);
            if (pass == 0)
            {
                rows->Layout(m_pDC, m_pWnd);
                const CRect rect = rows->GetBlockRect();
                if (!HasStyle(SRG_DS_NO_ADJUST) && !rect.IsRectEmpty())
                {
                    const int left = m_rcPlot.left + rect.Width() + rows->GetMargin();
                    if (left < m_rcPlot.right)
                        m_rcPlot.left = left;
                    if (rect.top < before.top)
                        m_rcPlot.top += before.top - rect.top;
                }
            }
            else
                rows->Draw(m_pDC, m_pWnd);
        }
        if (!HasStyle(SRG_DS_HIDE_VALUE_LABELS))
            ValuesAlongBottom(times, pass, depth, major == 1 && subtype == 50, true);
    }
}
