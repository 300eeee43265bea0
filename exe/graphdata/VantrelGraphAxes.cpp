// The scales and titles of a graph's compound display and the fitting of fonts and
// labels to the window.
#include "VantrelGraphDataManager.h"

#include "GraphViewHost.h"
#include "HostTimestamps.h"
#include "SRGDecimalScale.h"
#include "SRGGroupScale.h"
#include "SRGTickMarks.h"
#include "SRGraph.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

namespace
{
// Position codes of the kit's label model.
constexpr int kLabelBelowAxis = 6;
constexpr int kLabelBesideAxis = 0;
constexpr int kTitleAtValueAxis = 2;
constexpr int kTitleAtSecondAxis = 4;
constexpr int kTitleStyleUpright = 1;
constexpr int kTitleStylePlain = 17;

bool IsGantt(const CVantrelGraphDefinition& graph)
{
    return graph.m_strGraphType == "GANTT" || graph.m_iGraphType == 10;
}

SRGDecimalScale* ValueScale(int side, int fontSize)
{
    auto* scale = new SRGDecimalScale;
    scale->SetResolution(0);
    scale->SetLabelSide(side);
    scale->SetFontStyle(1);
    scale->SetFontSize(fontSize);
    return scale;
}
} // namespace

CString CVantrelGraphDataManager::ResolveTitle(const CString& text)
{
    if (!GetGraphDefinition() || !m_pQueryDefinition)
        return CString();
    return m_pQueryDefinition->FormatTitle(text, this);
}

void CVantrelGraphDataManager::SetupAxisScales(CGraphCompoundDisplayBase* display, IGraphViewHost* view)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    IGraphDisplayFactory* factory = GetGraphDisplayFactory();
    if (!display || !graph || graph->m_strGraphType == "PIE")
        return;
    const bool gantt = IsGantt(*graph);
    const bool horizontal = IsHorizontal() != FALSE;

    if (gantt)
    {
        // A Gantt row is a pair of groups (segment starts and ends) headed by its bar's label.
        auto* scale = new SRGGroupScale;
        scale->SetGroupsPerLabel(2);
        scale->SetResolution(0);
        scale->SetLabelSide(0);
        scale->SetFontStyle(1);
        scale->SetFontSize(m_iFontSize);
        display->SetYLabelA(scale);
    }
    else if (horizontal)
        display->SetXLabelA(ValueScale(0, m_iFontSize));
    else
        display->SetYLabelA(ValueScale(0, m_iFontSize));

    if (!(display->GetComponentFlags() & SRG_CF_EXCHANGE_XY) && graph->m_bHasY2Axis && m_bShowY2Scale)
    {
        SRGDecimalScale* second = ValueScale(1, m_iFontSize);
        if (horizontal && !gantt)
            display->SetXLabelB(second);
        else
            display->SetYLabelB(second);
    }

    if (!m_bShowXLabels || !factory)
        return;
    if (m_bUseVarWidths)
    {
        CString first = GetXLabel(1);
        double firstWidth = GetXValue(1);
        if (first.IsEmpty() || first.Left(4) == "1999")
        {
            first = GetXLabel(2);
            firstWidth = GetXValue(2);
            m_iFirstRecord = 1;
        }
        if (first.IsEmpty())
            return;
        const int lastBar = m_iLastRow - m_iFirstRow;
        CString last = GetXLabel(lastBar);
        const double lastWidth = GetXValue(lastBar);
        if (graph->m_strXFieldName.Find("END") < 0)
            last = AddDurationToTimestamp(last, lastWidth * 1e6);
        else
            first = AddDurationToTimestamp(first, -firstWidth * 1e6);
        CGraphDateScaleBase* scale = factory->CreateDateScale(view);
        scale->SetDateRange(first, last);
        scale->SetLabelSide(0);
        scale->SetLabelPosition(kLabelBelowAxis);
        scale->SetAscending();
        scale->SetFontStyle(1);
        scale->SetFontSize(m_iFontSize);
        display->SetXLabelA(scale);
    }
    else if (gantt)
    {
        CGraphDateScaleBase* scale = factory->CreateDateScale(view);
        scale->SetDateRange(m_dXMin, m_dXMax);
        scale->SetLabelSide(0);
        scale->SetLabelPosition(kLabelBelowAxis);
        scale->SetFontStyle(1);
        scale->SetFontSize(m_iFontSize);
        display->SetXLabelA(scale);
    }
    else
    {
        SRGIndexScale* scale = factory->CreateIndexScale(view);
        scale->SetLabelSide(0);
        scale->SetResolution(0);
        scale->SetFontSize(m_iFontSize);
        if (horizontal)
        {
            scale->SetFontStyle(1);
            scale->SetLabelPosition(kLabelBesideAxis);
            display->SetYLabelA(scale);
            display->SetLabelPlacement(FALSE, TRUE);
            return;
        }
        auto* ticks = new SRGTickMarks;
        ticks->SetSettings(0, 1, 1, 1, 0, 10, nullptr, nullptr);
        display->SetXTickMarksA(ticks);
        scale->SetLabelPosition(kLabelBelowAxis);
        display->SetXLabelA(scale);
    }
    display->SetLabelPlacement(TRUE, FALSE);
}

void CVantrelGraphDataManager::SetupTitles(CGraphCompoundDisplayBase* display, SRGraph* chart, IGraphViewHost* view)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    IGraphDisplayFactory* factory = GetGraphDisplayFactory();
    if (!display || !factory)
        return;
    const bool horizontal = IsHorizontal() != FALSE;
    auto makeLabel = [&](const CString& text, int position, int style)
    {
        SRGraphLabel* label = factory->CreateLabel(view);
        label->SetParent(chart);
        label->SetFontSize(m_iFontSize);
        label->SetAnnotation(text);
        label->SetLabelPosition(position);
        label->GetStyle()->SetFlags(static_cast<DWORD>(style));
        return label;
    };

    CString range;
    if (m_pQueryDefinition && m_pQueryDefinition->m_strReportRankings == "1")
    {
        if (m_strMinTime.IsEmpty())
        {
            m_strMinTime = m_pQueryDefinition->GetParameterValue("<<MINDTETIM>>");
            m_strMaxTime = m_pQueryDefinition->GetParameterValue("<<MAXDTETIM>>");
        }
        if (!m_strMinTime.IsEmpty() && !m_strMaxTime.IsEmpty())
            range = "\n" + m_strMinTime + " to " + m_strMaxTime;
    }
    const CString y1Text = graph ? graph->m_strY1Title : CString();
    const CString y2Text = graph ? graph->m_strY2Title : CString();
    const CString xText = graph ? graph->m_strXTitle : CString();
    const CString titleText = graph ? graph->m_strTitle : CString();

    CString y1 = m_bShowYTitles ? ResolveTitle(y1Text) + (horizontal ? range : CString()) : CString();
    if (m_bNormalize && FindColumn("DELTATIME") >= 0)
        y1 = "Time normalized (percentage of interval time)";
    if (!graph || !graph->m_bHideY1Title)
    {
        SRGraphLabel* label = makeLabel(y1, kTitleAtValueAxis, kTitleStyleUpright);
        (horizontal ? display->GetXAxisA() : display->GetYAxisA())->AddTitle(label);
    }
    const CString y2 = m_bShowY2Scale && m_bShowYTitles ? ResolveTitle(y2Text) : CString();
    if (!graph || !graph->m_bHideY2Title)
    {
        SRGraphLabel* label = makeLabel(y2, kTitleAtSecondAxis, kTitleStylePlain);
        (horizontal ? display->GetXAxisB() : display->GetYAxisB())->AddTitle(label);
    }
    const CString x = m_bShowXTitle ? ResolveTitle(xText) : CString();
    if (!graph || !graph->m_bHideXTitle)
    {
        SRGraphLabel* label = makeLabel(horizontal ? x : x + range, 0, kTitleStylePlain);
        label->SetFaceName("Segoe UI");
        (horizontal ? display->GetYAxisA() : display->GetXAxisA())->AddTitle(label);
    }
    const CString title = ResolveTitle(titleText);
    if (title.Find("/") < 0 && m_pQueryDefinition)
        m_pQueryDefinition->SetReportDesc(title);
    display->GetXAxisB()->AddTitle(makeLabel(title, 0, kTitleStylePlain));
}

void CVantrelGraphDataManager::AdjustToWindowSize(IGraphViewHost* view)
{
    m_bShowXTitle = TRUE;
    m_bShowYTitles = TRUE;
    if (!m_bAutoFontSize || !view)
        return;
    const CRect rect = view->GetGraphClientRect();
    const double w = rect.Width() / 100.0 - 7;
    const double h = rect.Height() / 100.0 - 5;
    m_bShowAxisLabels = TRUE;
    m_iAxisFontSize = m_iFontSize + static_cast<int>(w);
    m_iFontSize = IsHorizontal() ? m_iFontSize + static_cast<int>(2 * w) : m_iFontSize + static_cast<int>(2 * h);
    if (m_iFontSize < 6)
        m_iFontSize = 6;
    if (m_iFontSize > 12)
        m_iFontSize = 12;
    if (m_iAxisFontSize > 12)
        m_iAxisFontSize = 12;
    if (h < -5 || w < -5)
    {
        m_bShowAxisLabels = FALSE;
        m_bShowXLabels = FALSE;
        m_bShowXTitle = FALSE;
        m_bShowYTitles = FALSE;
    }
}

CString CVantrelGraphDataManager::GetShortXLabel(int bar) const
{
    if (!m_bShowXLabels)
        return CString();
    CString label = GetXLabel(bar);
    label.TrimLeft();
    const int limit = IsHorizontal() ? m_iMaxLabelLenHorz : m_iMaxLabelLenVert;
    if (label.GetLength() > limit)
    {
        label = label.Left(limit);
        label.TrimRight();
        return label;
    }
    return "   " + label;
}
