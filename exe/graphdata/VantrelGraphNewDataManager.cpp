#include "VantrelGraphNewDataManager.h"

#include "ComponentTypes.h"
#include "FieldDefCriteria.h"
#include "GraphPalettes.h"
#include "GraphViewHost.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
constexpr double kNoMaximum = -9999999;

CString ScaledUp(double value)
{
    return FormatDouble(value + static_cast<float>(value * 0.1), 3);
}

CString MissingField(const char* axis, const CString& name)
{
    return CString("Graph definition error: ") + axis + " field '" + name +
           "' does not exist in the current SQL statement.";
}

// "F" and a number from 2 to 999.
bool IsDynamicFColumn(const CString& name)
{
    if (name.GetLength() < 2 || name.Left(1) != "F")
        return false;
    const int number = TextToInt(name.Mid(1));
    return number >= 2 && number <= 999;
}
} // namespace

CVantrelGraphNewDataManager::CVantrelGraphNewDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner,
                                                         int dataSourceKind, const CString& schema, BYTE asynchronous,
                                                         BYTE noRowLimit, HWND ownerFrame, CODBCConnection* connection,
                                                         BYTE waitForWorker, int unused)
    : CVantrelGraphDataManager(definition, owner, dataSourceKind, schema, asynchronous, noRowLimit, ownerFrame,
                               connection, waitForWorker, unused)
{
    if (definition)
        m_strComponentCode = GetComponentCode(definition->m_iComponentType);
}

CVantrelGraphNewDataManager::~CVantrelGraphNewDataManager()
{
    DeleteSeriesStyles();
}

void CVantrelGraphNewDataManager::DeleteSeriesStyles()
{
    m_vecY1Styles.clear();
    m_vecY2Styles.clear();
}

void CVantrelGraphNewDataManager::SetY1ValueByKey(int bar, const CString& valueText, const CString& /*secondText*/,
                                                  int wholeValue, const CString& key, BOOL useWholeValue, int column)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!graph)
        return;
    const int found = graph->FindField(key, column, true);
    double value = useWholeValue ? wholeValue : TextToDouble(valueText);
    if (!useWholeValue && graph->m_iValueDivisor > 1)
        value /= graph->m_iValueDivisor;
    SetY1Value(bar, found < 0 ? 0 : found, value);
}

bool CVantrelGraphNewDataManager::FailMissingColumn(const CGraphField& field, const char* axis)
{
    if (field.m_strName.IsEmpty())
        return true;
    FailBuild(MissingField(axis, field.m_strName));
    return false;
}

bool CVantrelGraphNewDataManager::PageWindow(int requestedFirstRow, int barsPerPage)
{
    const CVantrelGraphDefinition* graph = GetGraphDefinition();
    const bool flattened = graph->m_bFlattened != FALSE;
    long start = requestedFirstRow - 1;
    if (start < 0 || start > m_lBarCount)
        start = 0;
    if (m_lBarCount < 1 || IsCanceled() || !HasConnection())
    {
        EmptyPage();
        return false;
    }
    if (barsPerPage < m_lBarCount)
    {
        m_iFirstRecord = static_cast<int>(flattened ? GetGroupStartRow(start) - 1 : start);
        m_iFirstRow = static_cast<int>(start) + 1;
    }
    else
    {
        m_iFirstRecord = 0;
        m_iFirstRow = 1;
    }
    const long end = barsPerPage + start;
    if (end < m_lBarCount)
    {
        m_iLastRecord = static_cast<int>(flattened ? GetGroupStartRow(end) - 1 : end);
        m_iLastRow = barsPerPage + m_iFirstRow - 1;
    }
    else
    {
        m_iLastRecord = static_cast<int>(GetRecordCount());
        m_iLastRow = static_cast<int>(m_lBarCount);
    }
    return true;
}

void CVantrelGraphNewDataManager::BuildDynamicFColumns()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    CString filter = graph->m_vecY1Fields.front().m_strName;
    filter.Replace("<<FNNN_", "");
    filter.Replace(">>", "");
    graph->m_vecY1Fields.clear();
    for (int column = 0; column < static_cast<int>(m_vecColumnNames.size()); ++column)
    {
        const CString& name = m_vecColumnNames[static_cast<size_t>(column)];
        if (!IsDynamicFColumn(name))
            continue;
        const CString description = GetCachedValue(m_iFirstRecord, column);
        if (!filter.IsEmpty() && description.Find(filter) < 0)
            continue;
        CGraphField field;
        field.m_strName = name;
        field.m_strDesc = description;
        field.m_strColor = graph->GetColor("HUGE");
        field.m_bHasData = 0;
        field.m_iBorderWidth = 1;
        graph->m_vecY1Fields.push_back(field);
    }
}

void CVantrelGraphNewDataManager::PrepareFlattened()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (graph->m_vecFlattenedY1Fields.empty())
    {
        for (CGraphField field : graph->m_vecY1Fields)
        {
            field.m_dFlatNumber = 0;
            graph->m_vecFlattenedY1Fields.push_back(field);
        }
        graph->m_vecY1Fields.clear();
    }
    if (graph->m_vecFlattenedY2Fields.empty() && graph->m_bStackedY2)
    {
        for (CGraphField field : graph->m_vecY2Fields)
        {
            field.m_dFlatNumber = 0;
            graph->m_vecFlattenedY2Fields.push_back(field);
        }
        graph->m_vecY2Fields.clear();
    }
}

bool CVantrelGraphNewDataManager::HandleFlattenedRecord(long record, int& bar, const CString& label,
                                                        CString& previousLabel, double& sum, double& y1Max,
                                                        double& y1Min, double& y2Max, double& y2Min, int keyColumn)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    CString key = GetCachedValue(record, keyColumn);
    if (key.IsEmpty())
        key = "(null)";
    int keyIndex = -1;
    CFieldDefCriteria keyDefinition = m_pQueryDefinition->FindFieldDef(graph->m_strStackedField, &keyIndex);
    if (label != previousLabel && !previousLabel.IsEmpty())
    {
        ++bar;
        sum = 0;
    }
    const bool compare = m_pQueryDefinition->m_iCompareType != 0;
    const std::vector<CGraphField> y1Templates = graph->m_vecFlattenedY1Fields;
    for (const CGraphField& t : y1Templates)
    {
        // A template without its column would plot the previous template's value.
        if (t.m_iFieldDefIndex < 0)
        {
            if (!FailMissingColumn(t, "Primary Y-axis"))
                return false;
            continue;
        }
        const CString valueText = GetCachedValue(record, t.m_iFieldDefIndex);
        double value = TextToDouble(valueText);
        if (graph->m_iValueDivisor > 1)
            value /= graph->m_iValueDivisor;
        if (value != 0 || compare)
            m_bY1HasValues = TRUE;
        CGraphField generated = t;
        generated.m_strFlatField = t.m_strName;
        generated.m_strFlatValue = key;
        generated.m_strFlatText = t.m_strDesc;
        if (key == "-1")
            generated.m_strFlatText.Replace(">=", "<");
        generated.m_strDesc = generated.m_strFlatText;
        sum += value;
        y1Min = std::min(y1Min, value);
        y1Max = std::max(y1Max, sum);
        CFieldDefCriteria column = keyDefinition;
        column.m_strFieldName = t.m_strName;
        column.m_strDescription = generated.m_strDesc;
        graph->AddFieldFromColumn(column, generated, true);
        SetY1ValueByKey(bar, valueText, CString(), 0, key, FALSE, t.m_iFieldDefIndex);
    }
    if (graph->m_bHasY2Axis)
    {
        const std::vector<CGraphField> y2Templates = graph->m_vecFlattenedY2Fields;
        for (size_t u = 0; u < y2Templates.size(); ++u)
        {
            const CGraphField& t = y2Templates[u];
            if (t.m_iFieldDefIndex < 0)
            {
                if (!FailMissingColumn(t, "Secondary Y-axis"))
                    return false;
                continue;
            }
            const double value = TextToDouble(GetCachedValue(record, t.m_iFieldDefIndex));
            if (value != 0 || compare)
                m_bY2HasValues = TRUE;
            CGraphField generated = t;
            generated.m_strFlatField = t.m_strName;
            generated.m_strFlatValue = key;
            generated.m_strFlatText = t.m_strDesc;
            CFieldDefCriteria column = keyDefinition;
            column.m_strFieldName = t.m_strName;
            column.m_strDescription = t.m_strDesc;
            graph->AddFieldFromColumn(column, generated, false);
            SetY2Value(bar, static_cast<int>(u), value, key, t.m_iFieldDefIndex);
            y2Max = std::max(y2Max, value);
            y2Min = std::min(y2Min, value);
        }
        if (!graph->m_bStackedY2)
        {
            for (size_t j = 0; j < graph->m_vecY2Fields.size(); ++j)
            {
                const CGraphField& field = graph->m_vecY2Fields[j];
                if (field.m_iFieldDefIndex < 0)
                {
                    if (!FailMissingColumn(field, "Secondary Y-axis"))
                        return false;
                    continue;
                }
                const double value = TextToDouble(GetCachedValue(record, field.m_iFieldDefIndex));
                SetY2Value(bar, static_cast<int>(j), value, CString(), -1);
                y2Max = std::max(y2Max, value);
            }
        }
    }
    return true;
}

void CVantrelGraphNewDataManager::HandleSituationRow(long record)
{
    const CVantrelGraphDefinition* graph = GetGraphDefinition();
    auto cell = [&](const char* name, CString& text)
    {
        const int column = FindColumn(name);
        if (column < 0)
            return false;
        text = GetCachedValue(record, column);
        return true;
    };
    const int selected = graph->m_iSelectedSituation;
    CString id;
    cell("SITID", id);
    id.Trim();
    bool isSelected = selected == TextToInt(id) && !id.IsEmpty() && id != "X";
    CString key = m_strComponentCode + id;
    CSituationRecord situation;
    CString flags;
    if (cell("SITFLAGS", flags) && flags.GetLength() >= 70)
    {
        if (id == "X")
        {
            if (selected == -1)
            {
                isSelected = true;
                situation.m_strColor = "255,0,0";
            }
            else
            {
                isSelected = selected >= 1 && selected <= flags.GetLength() && flags.Mid(selected - 1, 1) == "1";
                key = m_strComponentCode + IntToString(selected);
            }
        }
        for (int n = 1; n <= 70; ++n)
            if (flags.Mid(n - 1, 1) == "1")
                situation.m_vecFlaggedIDs.push_back(IntToString(n));
    }
    if (selected == -1 || isSelected)
    {
        cell("SITTASKCOUNT", situation.m_strTaskCount);
        if (!cell("SITSTRTIME", situation.m_strStartTime) || situation.m_strStartTime.IsEmpty())
            cell("MINDTETIM", situation.m_strStartTime);
        if (!cell("SITENDTIME", situation.m_strEndTime) || situation.m_strEndTime.IsEmpty())
            cell("INTENDSTR", situation.m_strEndTime);
        cell("SITJTTHREAD", situation.m_strThread);
        if (isSelected && situation.m_strTaskCount == "X")
        {
            situation.m_strTaskCount.Empty();
            situation.m_strThread.Empty();
        }
    }
    if (key.GetLength() > 2)
    {
        situation.m_strID = key;
        AddSituation(situation.m_strEndTime, situation);
    }
}

BOOL CVantrelGraphNewDataManager::BuildSeries(IGraphViewHost* view, int requestedFirstRow)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!graph)
        return FALSE;
    ResetPaletteRotation();
    m_bGroupedRows = graph->m_bFlattened;
    const bool gantt = graph->m_iGraphType == 10 || graph->m_strGraphType == "GANTT";
    if (gantt && ((FindColumn("MINDTETIM") < 0 && FindColumn("STARTTIME") < 0) ||
                  (FindColumn("MAXDTETIM") < 0 && FindColumn("ENDTIME") < 0)))
    {
        MsgBox(view ? view->GetOwnerWindow() : nullptr,
               "The graph does not contain the required fields to produce a GANTT chart type.  Fields "
               "MINDTETIM/MAXDTETIM or STARTTIME/ENDTIME are required!",
               MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        EmptyPage();
        return FALSE;
    }
    const int estimate = graph->m_strTitle.Find(" - Estimate");
    if (estimate >= 0)
        graph->m_strTitle = graph->m_strTitle.Left(estimate);
    m_strBuildError.Empty();

    // A scale text that reads as no finite number counts as empty: the scale is automatic.
    for (CString* scale :
         {&graph->m_strY1ScaleMax, &graph->m_strY1ScaleMin, &graph->m_strY2ScaleMax, &graph->m_strY2ScaleMin})
        if (!scale->IsEmpty() && !std::isfinite(TextToDouble(*scale)))
            scale->Empty();
    const BOOL commonScales = view ? view->HasCommonScales() : FALSE;
    const bool y1Automatic =
        (!m_bAutoScaling && graph->m_strY1ScaleMax.IsEmpty()) || (graph->m_bSyncScales && !commonScales);
    const bool y2Automatic =
        (!m_bAutoScaling && graph->m_strY2ScaleMax.IsEmpty()) || (graph->m_bSyncScales && !commonScales);
    if (!g_bGeneratingReports.load() && view)
    {
        m_iBarsPerPageHorz = view->GetBarsPerPageHorz();
        m_iBarsPerPageVert = view->GetBarsPerPageVert();
    }

    double y1Max = kNoMaximum, y2Max = kNoMaximum, y1Min = 0, y2Min = 0, sum = 0;
    CString previousCumulative, previousLabel, previousMember;
    m_bY1HasValues = FALSE;
    m_bY2HasValues = FALSE;
    SetBarsPerPage(0);
    graph->m_bHasY2Axis = graph->m_iGraphType != 10 && graph->m_iGraphType != 4 &&
                          (!graph->m_vecY2Fields.empty() || !graph->m_vecFlattenedY2Fields.empty());

    if (!PageWindow(requestedFirstRow, m_iBarsPerPage))
        return FALSE;
    ResetSeries();
    if (!graph->m_bFlattened)
        for (CGraphField& field : graph->m_vecY1Fields)
            field.m_bHasData = 0;
    // The page is read in whole row sets, so that the next page's fetch starts where this one
    // stopped. A fetch that would take the cache past MaxCacheSize keeps only the page's rows
    // first, so paging through a long result holds at most MaxCacheSize and one fetch.
    const long pageEnd = std::min<long>(m_iLastRecord + 1, GetRecordCount());
    const long rowSet = std::max(1, TextToInt(m_strRowSetSizeHalvos));
    const long fetchEnd =
        std::min<long>(m_iFirstRecord + (pageEnd - m_iFirstRecord + rowSet - 1) / rowSet * rowSet, GetRecordCount());
    if (GetCachedRowCount() + (fetchEnd - m_iFirstRecord) > MaxCacheSize)
        FreeCacheRows(m_iFirstRecord, pageEnd);
    PrepareCache(m_iFirstRecord, std::max(pageEnd, fetchEnd));
    // A row count given in advance (a collection's interval count) can exceed what the
    // statement returns: once the fetch has reached the end, the page holds only those rows.
    if (!graph->m_bFlattened && m_lRecordCount >= 0 && GetRecordCount() < m_lBarCount)
    {
        m_lBarCount = GetRecordCount();
        if (!PageWindow(requestedFirstRow, m_iBarsPerPage))
            return FALSE;
    }

    if (!graph->m_vecY1Fields.empty() && graph->m_vecY1Fields.front().m_strName.Left(6) == "<<FNNN" &&
        m_iFirstRecord == 0)
        BuildDynamicFColumns();
    const size_t perBar = static_cast<size_t>(std::max(0, m_iLastRow - m_iFirstRow + 2));
    m_vecXLabels.assign(perBar, CString());
    m_vecXValues.assign(perBar, 0.0);

    int keyColumn = -1;
    if (graph->m_bFlattened)
    {
        PrepareFlattened();
        keyColumn = FindColumn(graph->m_strStackedField);
    }
    ResolveFieldColumns();
    const int scaling = TextToInt(graph->m_strY1Scaling);
    const bool scaled = !graph->m_strY1Scaling.IsEmpty() && scaling != 0;
    const int timeInt = FindColumn("TIMEINT");
    const int widthColumn = graph->m_strXWidthFieldName.IsEmpty() ? -1 : FindColumn(graph->m_strXWidthFieldName);
    const int memberColumn = FindColumn("MBRNAME");
    const bool situations = FindColumn("SITID") >= 0 && !graph->m_bHideBackground;
    const int deltaColumn = FindColumn("DELTATIME");
    const bool strata = graph->m_iGraphType == 0 || graph->m_iGraphType == 2;
    const bool compare = m_pQueryDefinition->m_iCompareType != 0;

    int bar = 1;
    const bool horizontal = IsHorizontal() != FALSE;
    const long firstVisit = horizontal ? m_iLastRecord - 1 : m_iFirstRecord;
    const long step = horizontal ? -1 : 1;
    const long count = horizontal ? m_iLastRecord - m_iFirstRecord : m_iLastRecord - m_iFirstRecord + 1;
    // The records come one after another: the row after the last one found is the next
    // record's unless a row is missing, so the cache is searched only then.
    auto next = m_mapRowCache.end();
    for (long visited = 0; visited < count; ++visited)
    {
        const long record = firstVisit + visited * step;
        const auto cached = next != m_mapRowCache.end() && next->first == record ? next : m_mapRowCache.find(record);
        next = m_mapRowCache.end();
        if (cached != m_mapRowCache.end())
        {
            if (step > 0)
                next = std::next(cached);
            else if (cached != m_mapRowCache.begin())
                next = std::prev(cached);
        }
        if (cached == m_mapRowCache.end() || cached->second.size() == 0)
        {
            ++bar;
            continue;
        }
        // The record's cells straight from its cached row.
        const CCachedRow& row = cached->second;
        auto text = [&row](int column)
        {
            return column >= 0 && static_cast<size_t>(column) < row.size()
                       ? CString(row.View(static_cast<size_t>(column)).toString())
                       : CString();
        };
        auto number = [&row](int column)
        {
            return column >= 0 && static_cast<size_t>(column) < row.size()
                       ? TextViewToDouble(row.View(static_cast<size_t>(column)))
                       : 0.0;
        };
        CString label;
        for (size_t x = 0; x < graph->m_vecXFields.size(); ++x)
        {
            const CGraphField& field = graph->m_vecXFields[x];
            if (field.m_iFieldDefIndex < 0)
            {
                if (!field.m_strName.IsEmpty())
                    return FailBuild(MissingField("X-axis", field.m_strName));
                continue;
            }
            if (field.m_strName == "INTENDSTR")
            {
                if (m_bUseVarWidths)
                {
                    label = text(field.m_iFieldDefIndex);
                    break;
                }
                label += text(timeInt >= 0 ? timeInt : field.m_iFieldDefIndex);
            }
            else
                label += text(field.m_iFieldDefIndex);
            if (x + 1 < graph->m_vecXFields.size())
                label += graph->m_strXFieldSeparator;
        }
        if (keyColumn >= 0)
        {
            if (!HandleFlattenedRecord(record, bar, label, previousLabel, sum, y1Max, y1Min, y2Max, y2Min, keyColumn))
                return FALSE;
            previousLabel = label;
        }
        const CString widthText = m_bUseVarWidths && widthColumn >= 0 ? text(widthColumn) : CString();
        if (memberColumn >= 0)
        {
            const CString member = text(memberColumn);
            if (previousMember.IsEmpty())
                previousMember = member;
            if (member != previousMember)
            {
                MarkXValue(bar);
                previousMember = member;
            }
        }
        if (situations)
            HandleSituationRow(record);
        const CString intervalText = m_bNormalize && deltaColumn >= 0 ? text(deltaColumn) : CString();
        // Read once per record: the interval time a normalised value is a share of.
        const double interval = intervalText.IsEmpty() ? 0.0 : TextToDouble(intervalText);
        if (!graph->m_bFlattened)
        {
            for (size_t i = 0; i < graph->m_vecY1Fields.size(); ++i)
            {
                CGraphField& field = graph->m_vecY1Fields[i];
                if (field.m_iFieldDefIndex < 0)
                    field.m_iFieldDefIndex = FindColumn(field.m_strName);
                if (field.m_iFieldDefIndex < 0)
                {
                    if (!field.m_strName.IsEmpty())
                        return FailBuild(MissingField("Primary Y-axis", field.m_strName));
                    break;
                }
                double value = number(field.m_iFieldDefIndex);
                if (value != 0 || compare)
                {
                    field.m_bHasData = TRUE;
                    m_bY1HasValues = TRUE;
                }
                // A scaling text that reads as 0 divides nothing.
                if (scaled)
                    value /= scaling;
                if (label == previousCumulative && strata)
                    sum = value + sum;
                else
                    sum = value;
                previousCumulative = label;
                y1Max = std::max(y1Max, sum);
                y1Min = std::min(y1Min, value);
                const double plotted = interval > 0 ? value / interval * 100 : value;
                SetY1Value(bar, static_cast<int>(i), plotted);
            }
            if (graph->m_bHasY2Axis)
            {
                for (size_t j = 0; j < graph->m_vecY2Fields.size(); ++j)
                {
                    CGraphField& field = graph->m_vecY2Fields[j];
                    if (field.m_iFieldDefIndex < 0)
                    {
                        if (!field.m_strName.IsEmpty())
                            return FailBuild(MissingField("Secondary Y-axis", field.m_strName));
                        continue;
                    }
                    const double value = number(field.m_iFieldDefIndex);
                    if (value != 0 || compare || (field.m_strName == "AFSCORE" && text(field.m_iFieldDefIndex) == "0"))
                        field.m_bHasData = TRUE;
                    SetY2Value(bar, static_cast<int>(j), value, CString(), -1);
                    y2Max = std::max(y2Max, value);
                }
            }
        }
        SetXLabel(bar, label, widthText);
        if (!graph->m_bFlattened)
            ++bar;
    }

    if (y1Max == kNoMaximum)
        y1Max = 0;
    if (y2Max == kNoMaximum)
        y2Max = 0;
    if (y1Automatic && y1Max != 0)
        graph->m_strY1ScaleMax = ScaledUp(y1Max);
    if (y1Automatic && y1Min != 0)
        graph->m_strY1ScaleMin = ScaledUp(y1Min);
    if ((y2Max != 0 && y2Automatic) || (y2Max > 101 && graph->m_strY2ScaleMax == "101"))
        graph->m_strY2ScaleMax = ScaledUp(y2Max);
    if (y2Automatic && y2Min != 0)
        graph->m_strY2ScaleMin = ScaledUp(y2Min);
    if (!m_bY1HasValues)
        SetY1Value(1, 0, 1e-15);
    if (!graph->m_bSyncScales || commonScales)
    {
        graph->m_strY1CurrentPageMax = FormatDouble(y1Max, 3);
        graph->m_strY2CurrentPageMax = FormatDouble(y2Max, 3);
    }
    else
    {
        const double maximum = std::max(TextToDouble(graph->m_strY1ScaleMax), TextToDouble(graph->m_strY2ScaleMax));
        const double minimum = std::min(TextToDouble(graph->m_strY1ScaleMin), TextToDouble(graph->m_strY2ScaleMin));
        graph->m_strY1ScaleMax = graph->m_strY2ScaleMax = FormatDouble(maximum, 3);
        graph->m_strY1ScaleMin = graph->m_strY2ScaleMin = FormatDouble(minimum, 3);
    }
    graph->m_iY1FieldsWithData =
        static_cast<int>(std::count_if(graph->m_vecY1Fields.begin(), graph->m_vecY1Fields.end(),
                                       [](const CGraphField& f) { return f.m_bHasData != 0; }));
    if (!graph->m_vecY2Fields.empty() && !graph->m_vecY2Fields.front().m_bHasData)
        graph->m_vecY2Fields.front().m_bHasData = TRUE;
    graph->m_iY2FieldsWithData =
        static_cast<int>(std::count_if(graph->m_vecY2Fields.begin(), graph->m_vecY2Fields.end(),
                                       [](const CGraphField& f) { return f.m_bHasData != 0; }));
    return TRUE;
}
