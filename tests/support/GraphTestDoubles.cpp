#include "GraphTestDoubles.h"

#include "CDC.h"

#include <QtGui/QPainter>

void RecordingDisplay::Note(const char* call) const
{
    if (m_pCalls)
        m_pCalls->push_back(call);
}

void RecordingDisplay::ClearIntervals()
{
    Note("ClearIntervals");
    m_intervals.clear();
}

void RecordingDisplay::AddInterval(const CString& text, std::int64_t lengthMicroseconds)
{
    Note("AddInterval");
    m_intervals.emplace_back(text, lengthMicroseconds);
}

bool RecordingDisplay::IntervalsAscending() const
{
    Note("IntervalsAscending");
    const CString* previous = nullptr;
    for (const auto& [text, length] : m_intervals)
    {
        if (text.IsEmpty())
            continue;
        if (previous && text < *previous)
            return false;
        previous = &text;
    }
    return true;
}

void RecordingDisplay::AddTimeBreak(double index)
{
    Note("AddTimeBreak");
    m_timeBreaks.push_back(index);
}

void RecordingDisplay::AddSituation(const CString& key, const CSituationRecord& record)
{
    Note("AddSituation");
    m_situations[key] = record;
}

void RecordingDisplay::SetGanttRange(double minimum, double maximum)
{
    Note("SetGanttRange");
    m_dGanttMin = minimum;
    m_dGanttMax = maximum;
}

void RecordingDisplay::SetTablePosition(int first, int last)
{
    Note("SetTablePosition");
    m_iTableFirst = first;
    m_iTableLast = last;
}

CGraphCompoundDisplayBase* RecordingDisplayFactory::CreateCompoundDisplay()
{
    m_calls.push_back("CreateCompoundDisplay");
    return new CGraphCompoundDisplayBase;
}

CGraphDisplayBase* RecordingDisplayFactory::CreateDisplay(CVantrelGraphDefinition*, CVantrelGraphNewDataManager*,
                                                          IGraphViewHost*)
{
    m_calls.push_back("CreateDisplay");
    auto* display = new RecordingDisplay(&m_calls);
    m_displays.push_back(display);
    return display;
}

CGraphDateScaleBase* RecordingDisplayFactory::CreateDateScale(IGraphViewHost*)
{
    m_calls.push_back("CreateDateScale");
    auto* scale = new CGraphDateScaleBase;
    m_dateScales.push_back(scale);
    return scale;
}

SRGIndexScale* RecordingDisplayFactory::CreateIndexScale(IGraphViewHost*)
{
    m_calls.push_back("CreateIndexScale");
    return new SRGIndexScale;
}

SRGraphLabel* RecordingDisplayFactory::CreateLabel(IGraphViewHost*)
{
    m_calls.push_back("CreateLabel");
    return new SRGraphLabel;
}

void TestGraphViewHost::ResetChartState()
{
    ++m_iChartResets;
    m_pCompound = nullptr;
    m_pPrimary = nullptr;
    m_pSecondary = nullptr;
}

void TestGraphViewHost::TakeDisplays(CGraphCompoundDisplayBase* compound, CGraphDisplayBase* primary,
                                     CGraphDisplayBase* secondary)
{
    m_pCompound = compound;
    m_pPrimary = primary;
    m_pSecondary = secondary;
}

BOOL TestGraphViewHost::GetTableRange(int& first, int& last)
{
    first = m_iTableFirst;
    last = m_iTableLast;
    return m_bTableShown;
}

QImage TestGraphViewHost::Draw()
{
    QImage image(m_rect.Width(), m_rect.Height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    QPainter painter(&image);
    CDC dc(&painter);
    m_graph.Draw(&dc, m_rect);
    painter.end();
    return image;
}
