// A GANTT page: each record a bar on a time axis from its start to its end, cut into one
// segment per primary field's seconds.
#include "VantrelGraphNewDataManager.h"

#include "GraphPalettes.h"
#include "GraphViewHost.h"
#include "HostTimestamps.h"
#include "NumberText.h"
#include "SRGraph.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"

#include <cmath>

namespace
{
constexpr double kSecondsPerDay = 86400.0;
}

void CVantrelGraphNewDataManager::BuildGanttChart(IGraphViewHost* view, SRGraph* chart)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    IGraphDisplayFactory* factory = GetGraphDisplayFactory();
    if (!graph || !factory || !chart)
        return;
    m_dXMin = 0;
    m_dXMax = 0;
    CGraphCompoundDisplayBase* compound = factory->CreateCompoundDisplay();
    CGraphDisplayBase* primary = factory->CreateDisplay(graph, this, view);
    primary->SetChartType(25, 30);
    primary->SetStrataLayout(true);
    compound->SetDisplayA(primary);
    compound->SetMeasurement(3);
    compound->SetRect(0, 0, 100, 100);
    chart->AddComponent(compound);
    m_vecBuiltComponents.push_back(compound);
    view->TakeDisplays(compound, primary, nullptr);

    const int bars = GetPageBarCount();
    const int startColumn = FindColumn("MINDTETIM") >= 0 ? FindColumn("MINDTETIM") : FindColumn("STARTTIME");
    const int endColumn = FindColumn("MAXDTETIM") >= 0 ? FindColumn("MAXDTETIM") : FindColumn("ENDTIME");
    const int borderMax = CVantrelPreferences::GetInt("BorderMax", 300);
    const size_t fields = graph->m_vecY1Fields.size();
    for (int k = 1; k <= bars; ++k)
    {
        const long record = m_iBarOffset + bars - 1 - k;
        if (startColumn < 0 || endColumn < 0 || !IsRowInCache(record))
            return;
        const CString startText = GetCachedValue(record, startColumn);
        const CString endText = GetCachedValue(record, endColumn);
        double startDate = 0;
        double endDate = 0;
        if (startText.GetLength() != 26 || endText.GetLength() != 26 || !HostTimestampToDate(startText, startDate) ||
            !HostTimestampToDate(endText, endDate))
            return;
        const double interval = static_cast<double>(TimestampDiffMicrosecondsRaw(startText, endText)) / 1e6;
        // A record that ends before it starts has no time to divide.
        if (interval < 0)
            continue;
        std::vector<double> values(fields);
        double total = 0;
        for (size_t p = 0; p < fields; ++p)
            total += values[p] = GetY1Value(static_cast<int>(p), k);
        if (total > interval + 1)
        {
            for (double& value : values)
                value *= interval / total;
            total = interval + 1;
        }
        if (m_bShowXLabels)
        {
            const CString label = GetShortXLabel(k);
            chart->SetHeader(2 * (k - 1), label, 1);
            chart->SetAnnotation(k - 1, 0, CString(' ', static_cast<int>(label.GetLength() * 1.7)));
        }
        double segmentStart = startDate;
        for (size_t p = 0; p < fields; ++p)
        {
            CGraphField& field = graph->m_vecY1Fields[p];
            if (!field.m_bHasData)
                continue;
            field.m_nSeries = k - 1;
            field.m_strBorderColor = GetBorderColorText(field.m_iBorderColor);
            int width = field.m_iBorderWidth + field.m_iHighlightWidth;
            if (width < 1 || width > 10)
                width = 1;
            const COLORREF fill = RGBFromText(field.m_strColor);
            const COLORREF border = field.m_iBorderColor == 1 ? fill : RGBFromText(field.m_strBorderColor);
            const double value = field.m_bHidden == 1 ? 0.0 : values[p];
            const double barEnd = startDate + total / kSecondsPerDay;
            if (m_dXMin == 0 || (m_dXMin > 0 && m_dXMin > segmentStart))
                m_dXMin = segmentStart;
            if (m_dXMax == 0 || (m_dXMax > 0 && m_dXMax < barEnd))
                m_dXMax = barEnd;
            const int index = static_cast<int>(p);
            chart->SetValue(index, 2 * (k - 1), segmentStart, 0);
            if (value > 0 && segmentStart > 0)
                segmentStart += value / kSecondsPerDay;
            chart->SetValue(index, 2 * (k - 1) + 1, segmentStart, 0);
            if (fill == 0)
                continue;
            const SRGraphStyle* shared = chart->GetItemStyle(index, 2 * (k - 1));
            if (!shared)
                continue;
            // The segment's own style: the group's is shared by every field of the bar.
            SRGraphStyle style = *shared;
            style.SetObjectType(SRG_OBJECT_BAR);
            style.SetFillKind(m_bUseHatchings || graph->m_bForcePatterns ? SRG_FILL_HATCH : SRG_FILL_SOLID);
            style.SetFillColor(fill);
            style.SetFrameKind(4);
            style.SetFrameColor(bars > borderMax ? fill : border);
            style.SetFrameWidth(bars > borderMax ? 1 : width);
            chart->SetStyle(2 * (k - 1), 2 * (k - 1), index, index, &style);
        }
    }
    primary->SetGanttRange(m_dXMin, m_dXMax);
    SetupAxisScales(compound, view);
    SetupTitles(compound, chart, view);
}
