#include "VantrelSRGraphDisplay.h"

#include "AppLog.h"
#include "HostTimestamps.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "SRGraph.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"

#include <cstdlib>

namespace
{
CString PrefString(const CString& name, const CString& fallback)
{
    return CVantrelPreferences::GetString(name, fallback, HKEY_CURRENT_USER, CString());
}

int PrefInt(const CString& name, int fallback)
{
    return CVantrelPreferences::GetInt(name, fallback, HKEY_CURRENT_USER, CString());
}

void SetMarkStyle(SRGraphStyle& style, int kind, const char* color, int width)
{
    style.SetFrameKind(kind);
    style.SetFrameColor(RGBFromText(color));
    style.SetFrameWidth(width);
}
} // namespace

CVantrelSRGraphDisplay::CVantrelSRGraphDisplay(CVantrelGraphDefinition* definition, IGraphDisplayData* data,
                                               IGraphLabelHost* view)
    : m_pDefinition(definition), m_pDataManager(data), m_pGraphView(view)
{
    m_iRowOffset = data ? data->GetFirstRow() : 0;
    m_bHasSituations = data ? data->HasSituations() : FALSE;
    SetMarkStyle(m_styleTimeBreak, 5, "0, 0, 0", 1);
    SetMarkStyle(m_styleSituation, 4, "0, 0, 0", 1);
    ReadPreferences(true);
}

CVantrelSRGraphDisplay::CVantrelSRGraphDisplay(CVantrelGraphDefinition* definition, IGraphLabelHost* csvView)
    : m_pDefinition(definition), m_pCSVGraphView(csvView)
{
    SetMarkStyle(m_styleTimeBreak, 5, "0, 0, 0", 1);
    SetMarkStyle(m_styleSituation, 4, "0, 0, 0", 1);
    ReadPreferences(false);
}

CVantrelSRGraphDisplay::~CVantrelSRGraphDisplay() = default;

int CVantrelSRGraphDisplay::FontSizeFromText(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.CompareNoCase("Auto") == 0)
        return 11;
    const int size = std::atoi(trimmed.GetString());
    return size > 0 ? size : 11;
}

void CVantrelSRGraphDisplay::ReadPreferences(bool fullConstructor)
{
    const bool reports = g_bGeneratingReports.load();
    m_iGroupLabelFontSize = m_iValueLabelFontSize = FontSizeFromText(PrefString("GraphFontSize", "Auto"));
    if (fullConstructor && PrefInt("ShowTablePos", 1) == 1 && m_pGraphView)
    {
        int first = -1;
        int last = -1;
        if (m_pGraphView->GetShownTableRows(first, last))
        {
            SetMarkStyle(m_styleTablePos, 4, "0, 0, 192", 1);
            m_dTablePosFirst = first;
            m_dTablePosLast = last;
        }
    }
    m_bContrastSituations = PrefInt(reports ? "RGContrastSituations" : "ContrastSituations", 0);
    m_iSituationsPerBar = PrefInt(reports ? "RGSituationsPerBar" : "SituationsPerBar", 1);
    m_bUseHatchings = PrefInt(reports ? "RGUseHatchings" : "UseHatchings", 0);
}

void CVantrelSRGraphDisplay::ClearIntervals()
{
    m_arrIntervalText.clear();
    m_arrIntervalLength.clear();
}

void CVantrelSRGraphDisplay::AddInterval(const CString& text, std::int64_t lengthMicroseconds)
{
    CString stored = text;
    if (stored.IsEmpty() && !m_arrIntervalText.empty())
    {
        const std::time_t previous = ParseTimestampText(m_arrIntervalText.back());
        if (previous != 0)
            stored = FormatHostTimestamp(previous + lengthMicroseconds / 1000000, true, true);
    }
    m_arrIntervalText.push_back(stored);
    m_arrIntervalLength.push_back(lengthMicroseconds);
}

bool CVantrelSRGraphDisplay::IntervalsAscending() const
{
    const CString* previous = nullptr;
    for (const CString& text : m_arrIntervalText)
    {
        if (text.IsEmpty())
            continue;
        if (previous && text.Compare(*previous) < 0)
            return false;
        previous = &text;
    }
    return true;
}

void CVantrelSRGraphDisplay::AddTimeBreak(double index)
{
    m_mapTimeBreaks[index] = true;
}

void CVantrelSRGraphDisplay::AddSituation(const CString& key, const CSituationRecord& record)
{
    m_mapSituations[key] = record;
}

void CVantrelSRGraphDisplay::SetGanttRange(double minimum, double maximum)
{
    m_dGanttMin = minimum;
    m_dGanttMax = maximum;
}

void CVantrelSRGraphDisplay::SetTablePosition(int first, int last)
{
    m_dTablePosFirst = first;
    m_dTablePosLast = last;
}

bool CVantrelSRGraphDisplay::FindSituation(const CString& key, CSituationRecord& record) const
{
    if (!m_bHasSituations)
        return false;
    auto found = m_mapSituations.find(key);
    if (found == m_mapSituations.end())
        return false;
    const CSituationRecord& stored = found->second;
    if (stored.m_strName.IsEmpty() && stored.m_strID.GetLength() >= 3 && stored.m_strID.Mid(2) != "X")
        return false;
    record = stored;
    return true;
}

bool CVantrelSRGraphDisplay::IntervalAt(int index, CString& text, std::int64_t& length)
{
    if (index < 0 || index >= static_cast<int>(m_arrIntervalText.size()) ||
        index >= static_cast<int>(m_arrIntervalLength.size()))
    {
        ++m_nSkippedIndexes;
        if (!m_bSkipLogged)
        {
            m_bSkipLogged = true;
            CString line;
            line.Format("Graph index %d is outside the %d intervals; its bar is skipped", index,
                        static_cast<int>(m_arrIntervalText.size()));
            CVantrelLog::AddToLog(line, LOG_WARN, __FILE__, __LINE__, "CVantrelSRGraphDisplay::IntervalAt");
        }
        return false;
    }
    text = m_arrIntervalText[index];
    length = m_arrIntervalLength[index];
    return true;
}

void CVantrelSRGraphDisplay::ComputeSpan()
{
    m_i64Span = 0;
    const int first = GetMinIndex();
    const int last = GetMaxIndex();
    if (last < first)
        return;
    CString firstText;
    CString lastText;
    std::int64_t firstLength = 0;
    std::int64_t lastLength = 0;
    if (!IntervalAt(first, firstText, firstLength) || !IntervalAt(last, lastText, lastLength))
        return;
    if (firstText.IsEmpty() && first + 1 <= last && !IntervalAt(first + 1, firstText, firstLength))
        return;
    const bool ends = m_pDefinition && CString(m_pDefinition->m_strXFieldName).MakeUpper().Find("END") >= 0;
    std::int64_t span = TimestampDiffMicroseconds(firstText, lastText);
    span += ends ? firstLength : lastLength;
    m_i64Span = span;
    if (span > 0 && firstText.GetLength() == 26 && lastText.GetLength() == 26 &&
        (firstText != m_strSpanFirst || lastText != m_strSpanLast) && m_pParent)
    {
        for (SRGraphComponent* component : m_pParent->GetComponentList())
            if (auto* compound = dynamic_cast<SRGCompoundDisplay*>(component))
                if (auto* scale = dynamic_cast<CGraphDateScaleBase*>(compound->GetXAxisA()->GetLabelBlock()))
                    scale->SetDateRange(firstText, lastText);
    }
    m_strSpanFirst = firstText;
    m_strSpanLast = lastText;
}

bool CVantrelSRGraphDisplay::IsGantt() const
{
    if (!m_pDefinition)
        return GetChartSubtype() == 30;
    CString type = m_pDefinition->m_strGraphType;
    return CVantrelGraphDefinition::GraphTypeIndex(type) == 10 || type.MakeUpper() == "GANTT";
}

bool CVantrelSRGraphDisplay::TableShown()
{
    IGraphLabelHost* view = m_pGraphView;
    int first = 0;
    int last = 0;
    return view && m_pDataManager && view->GetShownTableRows(first, last);
}

void CVantrelSRGraphDisplay::DrawLabels()
{
    if (IsGantt())
        DrawStrataLabels();
    else
        SRGraphDisplay::DrawLabels();
}

void CVantrelSRGraphDisplay::DrawForeground()
{
    if (!m_pDC)
        return;
    m_nSkippedIndexes = 0;
    m_bSkipLogged = false;
    SRGraphDisplay::DrawForeground();
    // Gantt row labels lie over the bars.
    const bool big = m_rcPlot.Width() >= 2 && m_rcPlot.Height() >= 2;
    if (big && IsGantt() && !HasStyle(SRG_DS_NO_AXIS) && !AxesLabelled())
        DrawLabels();
    // The scales as drawn are the zoom states; a zoom scale whose mark is up is dropped.
    m_zoomStateY = ValueScale();
    m_zoomStateX = m_zoomX.IsEmpty() ? m_scaleX : m_zoomX;
    if (GetUnZoomY())
        SetZoomScaleY(CScale());
    if (GetUnZoomX())
        SetZoomScaleX(CScale());
}
