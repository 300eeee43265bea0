#include "VantrelGraphDataManager.h"

#include "AppLog.h"
#include "MessageRouting.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "ReportWindowClasses.h"
#include "SituationCatalog.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <algorithm>

namespace
{
constexpr const char* kSource = "VantrelGraphDataManager";
} // namespace

CVantrelGraphDataManager::CVantrelGraphDataManager(CVantrelQueryDefinition* definition, IVantrelWindow* owner,
                                                   int dataSourceKind, const CString& schema, BYTE asynchronous,
                                                   BYTE noRowLimit, HWND ownerFrame, CODBCConnection* connection,
                                                   BYTE waitForWorker, int /*unused*/)
    // Field definitions come from the graph definition's columns, not from the host's file
    // descriptions, so the run asks for none.
    : CODBCDataManager(definition, owner, FALSE, dataSourceKind, schema, asynchronous, noRowLimit, ownerFrame,
                       connection, waitForWorker)
{
    const bool generating = g_bGeneratingReports.load();
    m_bUseVarWidths = CVantrelPreferences::GetInt("UseVarWidths", 0);
    m_bAutoScaling = CVantrelPreferences::GetInt("AutoScaling", 1);
    m_bEnableWidgets = CVantrelPreferences::GetInt("EnableWidgets", 1);
    m_strWidgetSize = CVantrelPreferences::GetString("WidgetSize", "10");
    m_iGDIHandleQuota = static_cast<int>(GetGDIProcessHandleQuota());
    m_iBarsPerPageHorz =
        TextToInt(CVantrelPreferences::GetString(generating ? "RGBarsPerPageHorz" : "BarsPerPageHorz", "20"));
    m_iBarsPerPageVert =
        TextToInt(CVantrelPreferences::GetString(generating ? "RGBarsPerPageVert" : "BarsPerPageVert", "288"));
    SetBarsPerPage(0);
}

CVantrelGraphDataManager::~CVantrelGraphDataManager()
{
    m_vecY1Series.clear();
    m_vecY2Series.clear();
    m_pGroupDataManager.reset();
    m_pGroupDefinition.reset();
}

void CVantrelGraphDataManager::Log(const CString& text, int level, const char* function) const
{
    CVantrelLog::AddToLog(text, level, kSource, 0, function);
}

CVantrelGraphDefinition* CVantrelGraphDataManager::GetGraphDefinition() const
{
    return m_pQueryDefinition ? m_pQueryDefinition->m_pGraphDefinition : nullptr;
}

void CVantrelGraphDataManager::SetBarsPerPage(int n)
{
    if (n != 0)
    {
        m_iBarsPerPage = n;
        return;
    }
    const CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (graph && graph->m_iBarsPerPage != -1)
        m_iBarsPerPage = graph->m_iBarsPerPage;
    else
        m_iBarsPerPage = IsHorizontal() ? m_iBarsPerPageHorz : m_iBarsPerPageVert;
}

BOOL CVantrelGraphDataManager::IsHorizontal() const
{
    const CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!graph)
        return FALSE;
    if (graph->m_strGraphType == "STRATAHBAR")
        return TRUE;
    switch (graph->m_iGraphType)
    {
    case 2:
    case 3:
    case 4:
    case 8:
    case 10:
        return TRUE;
    default:
        return FALSE;
    }
}

int CVantrelGraphDataManager::BarToRecord(int bar) const
{
    if (GetGraphDefinition() && IsHorizontal())
        return m_iLastRow - bar;
    return bar + m_iFirstRow - 2;
}

void CVantrelGraphDataManager::Initialize()
{
    constexpr const char* kFunction = "CVantrelGraphDataManager::Initialize";
    IVantrelWindow* owner = GetOwnerWindow();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!owner || !graph)
    {
        Log("CVantrelGraphDataManager::Initialize() failed", LOG_ERROR, kFunction);
        return;
    }
    if (IsCanceled())
    {
        Log("CVantrelGraphDataManager::Initialize() cancelled", LOG_ERROR, kFunction);
        return;
    }
    ResetSeries();
    if (graph->m_bFlattened)
        CalculateFlattenedPositions();
    if (!CODBCDataManager::Initialize(1, 1))
    {
        Log("CVantrelGraphDataManager::Initialize() failed within CODBCDataManager::Initialize", LOG_ERROR, kFunction);
        return;
    }
    if (!m_bUseVarWidths)
    {
        if (graph->m_bForceNormalization)
            m_bNormalize = TRUE;
        if (!graph->m_bForceVarWidths)
            return;
        m_bUseVarWidths = TRUE;
    }
    if (m_bUseVarWidths && (graph->m_strXWidthFieldName.IsEmpty() || IsHorizontal()))
        m_bUseVarWidths = FALSE;
}

BOOL CVantrelGraphDataManager::Requery()
{
    const BOOL result = CODBCDataManager::Requery();
    CalculateFlattenedPositions();
    return result;
}

void CVantrelGraphDataManager::ResetSeries()
{
    const long n = std::min<long>(m_lBarCount, m_iBarsPerPage) + 1;
    if (n > 0)
    {
        for (auto it = m_vecY1Series.rbegin(); it != m_vecY1Series.rend(); ++it)
            if (*it)
                (*it)->assign(static_cast<size_t>(n), 0.0);
        for (auto it = m_vecY2Series.rbegin(); it != m_vecY2Series.rend(); ++it)
            if (*it)
                (*it)->assign(static_cast<size_t>(n), 0.0);
        m_vecXLabels.assign(static_cast<size_t>(n), CString());
    }
    m_mapMarkedX.clear();
    m_mapSituations.clear();
}

CString CVantrelGraphDataManager::BuildGroupStartStatement(CString sql, const CString& xList)
{
    const CString tailGroup = ") X GROUP BY " + xList + " ORDER BY 1";
    const int marker = sql.Find("--ENDWITH");
    if (marker > 0)
    {
        const CString head = sql.Left(marker);
        CString tail = sql.Mid(marker + 9);
        tail.TrimRight();
        if (tail.Right(1) == ";")
            tail = tail.Left(tail.GetLength() - 1);
        return head + "\r\n--ENDWITH\r\nselect MIN(ROW_NUM) from (" + tail + tailGroup;
    }
    sql.TrimRight();
    while (sql.Find(";") >= 0)
    {
        const int semicolon = sql.Find(";");
        // A trailing ";" ends the loop: it is the statement's own end.
        if (semicolon == sql.GetLength() - 1)
            break;
        sql = sql.Mid(semicolon + 1);
        const int select = sql.Find("SELECT");
        if (select < 5)
        {
            if (select > 0)
                sql = sql.Mid(select);
            break;
        }
    }
    if (sql.Right(1) == ";")
        sql = sql.Left(sql.GetLength() - 1);
    return "select MIN(ROW_NUM) from (" + sql + tailGroup;
}

void CVantrelGraphDataManager::CalculateFlattenedPositions()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    IVantrelWindow* owner = GetOwnerWindow();
    if (!owner || !graph || m_bCalculatingPositions)
        return;
    if (!graph->m_bFlattened)
    {
        if (m_lRecordCount != -1)
            m_lBarCount = GetRecordCount();
        return;
    }
    m_bCalculatingPositions = true;
    m_pGroupDataManager.reset();
    m_pGroupDefinition.reset();

    if (!m_vecSavedY1Fields.empty())
        graph->m_vecY1Fields = m_vecSavedY1Fields;
    else
        m_vecSavedY1Fields = graph->m_vecY1Fields;
    if (!m_vecSavedY2Fields.empty())
        graph->m_vecY2Fields = m_vecSavedY2Fields;
    else
        m_vecSavedY2Fields = graph->m_vecY2Fields;
    graph->m_vecFlattenedY1Fields.clear();
    graph->m_vecFlattenedY2Fields.clear();

    CString xList;
    for (const CGraphField& field : graph->m_vecXFields)
        xList += field.m_strName + ", ";
    if (xList.Right(2) == ", ")
        xList = xList.Left(xList.GetLength() - 2);
    if (xList == "INTENDSTR")
    {
        const CString grouping = m_pQueryDefinition->GetParameterValue("<<TIMERANGEGRPBY>>");
        if (!grouping.IsEmpty())
            xList = grouping;
    }
    const CString statement = BuildGroupStartStatement(m_pQueryDefinition->m_strSQL, xList);

    m_pGroupDefinition.reset(CopyReportDefinition(m_pQueryDefinition));
    bool ran = false;
    if (m_pGroupDefinition)
    {
        m_pGroupDefinition->SetSQL(statement);
        m_pGroupDefinition->m_strSQL = statement;
        CODBCConnection* connection = CVantrelDBConnectionMap::GetConnection(m_pGroupDefinition->GetSystemName(), 0);
        m_pGroupDataManager =
            std::make_unique<CODBCDataManager>(m_pGroupDefinition.get(), owner, FALSE, m_iDataSourceKind, CString(),
                                               FALSE, TRUE, nullptr, connection, FALSE);
        // Every group: a bar limit would drop the bars after it.
        ran = m_pGroupDataManager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1) != FALSE;
    }
    if (ran)
        m_lBarCount = m_pGroupDataManager->GetRecordCount();
    else
    {
        m_lBarCount = 0;
        if (m_pGroupDataManager)
        {
            SetCanceled(m_pGroupDataManager->IsCanceled());
            AddMessage(m_pGroupDataManager->GetLastErrorText(), TRUE);
        }
        m_pGroupDataManager.reset();
        m_pGroupDefinition.reset();
    }
    m_bCalculatingPositions = false;
}

long CVantrelGraphDataManager::GetGroupStartRow(long group)
{
    if (!m_pGroupDataManager || m_pGroupDataManager->IsBusy())
        return -1;
    m_pGroupDataManager->m_lCurrentRow = group;
    if (!m_pGroupDataManager->IsRowInCache(group))
        return 0;
    CString text;
    m_pGroupDataManager->CVirtualDataManager::GetCellText(0, text, group);
    return TextToLong(text);
}

BOOL CVantrelGraphDataManager::GetCellText(int column, CString& text, long row, int flattenedLookup)
{
    const CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!graph || !graph->m_bFlattened || !flattenedLookup)
        return CODBCDataManager::GetCellText(column, text, row, 0);
    const long first = GetGroupStartRow(row) - 1;
    if (first < 0)
        return FALSE;
    long end = GetGroupStartRow(row + 1) - 1;
    if (end == -1)
        end = GetRecordCount();
    if (first >= end)
        return FALSE;
    PrepareCache(first, end);
    for (long i = first; i < end; ++i)
    {
        m_lCurrentRow = i;
        CString key;
        CVirtualDataManager::GetFieldValue(graph->m_strStackedField, key, i);
        if (key == m_strFlattenedFilter)
            return CODBCDataManager::GetCellText(column, text, i, 0);
    }
    return FALSE;
}

CString CVantrelGraphDataManager::GetXLabel(int bar) const
{
    return bar > 0 && bar < static_cast<int>(m_vecXLabels.size()) ? m_vecXLabels[static_cast<size_t>(bar - 1)]
                                                                  : CString();
}

double CVantrelGraphDataManager::GetXValue(int bar) const
{
    return bar >= 1 && bar < static_cast<int>(m_vecXValues.size()) ? m_vecXValues[static_cast<size_t>(bar - 1)] : 0.0;
}

double CVantrelGraphDataManager::SeriesValue(const std::vector<std::unique_ptr<std::vector<double>>>& series, int index,
                                             int bar)
{
    if (index < 0 || index >= static_cast<int>(series.size()) || !series[static_cast<size_t>(index)])
        return 0.0;
    const std::vector<double>& values = *series[static_cast<size_t>(index)];
    return bar >= 1 && bar <= static_cast<int>(values.size()) ? values[static_cast<size_t>(bar - 1)] : 0.0;
}

double CVantrelGraphDataManager::GetY1Value(int series, int bar) const
{
    return SeriesValue(m_vecY1Series, series, bar);
}

double CVantrelGraphDataManager::GetY2Value(int series, int bar) const
{
    return SeriesValue(m_vecY2Series, series, bar);
}

std::vector<double>* CVantrelGraphDataManager::SeriesArray(std::vector<std::unique_ptr<std::vector<double>>>& series,
                                                           int index)
{
    while (static_cast<int>(series.size()) <= index)
        series.push_back(
            std::make_unique<std::vector<double>>(static_cast<size_t>(std::max(0, m_iLastRow - m_iFirstRow + 2)), 0.0));
    return series[static_cast<size_t>(index)].get();
}

void CVantrelGraphDataManager::SetXLabel(int bar, const CString& label, const CString& valueText)
{
    const CVantrelGraphDefinition* graph = GetGraphDefinition();
    CString text = label;
    if (graph && !graph->m_strXLabelSuffix.IsEmpty())
        text += " " + graph->m_strXLabelSuffix;
    if (bar >= 1 && bar <= static_cast<int>(m_vecXLabels.size()))
        m_vecXLabels[static_cast<size_t>(bar - 1)] = text;
    if (!valueText.IsEmpty() && bar >= 1 && bar <= static_cast<int>(m_vecXValues.size()))
        m_vecXValues[static_cast<size_t>(bar - 1)] = TextToDouble(valueText);
}

void CVantrelGraphDataManager::SetY1Value(int bar, int series, double value)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (value == 0 || !graph || series < 0)
        return;
    std::vector<double>* values = SeriesArray(m_vecY1Series, series);
    graph->m_iNumberOfY1DataSets = static_cast<int>(m_vecY1Series.size());
    if (bar >= 1 && bar <= static_cast<int>(values->size()))
        (*values)[static_cast<size_t>(bar - 1)] = value;
    if (series < static_cast<int>(graph->m_vecY1Fields.size()))
        graph->m_vecY1Fields[static_cast<size_t>(series)].m_bHasData = TRUE;
}

void CVantrelGraphDataManager::SetY2Value(int bar, int series, double value, const CString& fieldName,
                                          int lookupArgument)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (value == 0 || !graph)
        return;
    int index = fieldName.IsEmpty() ? series : graph->FindField(fieldName, lookupArgument, false);
    if (index == -1)
        index = 0;
    if (index < 0)
        return;
    std::vector<double>* values = SeriesArray(m_vecY2Series, index);
    if (bar >= 1 && bar <= static_cast<int>(values->size()))
        (*values)[static_cast<size_t>(bar - 1)] = value;
    if (index < static_cast<int>(graph->m_vecY2Fields.size()))
        graph->m_vecY2Fields[static_cast<size_t>(index)].m_bHasData = TRUE;
}

void CVantrelGraphDataManager::MarkXValue(double x)
{
    m_mapMarkedX[x] = 1;
}

int CVantrelGraphDataManager::IsXValueMarked(double x) const
{
    const auto found = m_mapMarkedX.find(x);
    return found == m_mapMarkedX.end() ? 0 : found->second;
}

void CVantrelGraphDataManager::AddSituation(const CString& key, CSituationRecord record)
{
    const std::vector<CSituationRecord>& list = LoadSituations();
    if (list.empty() || record.m_strID.IsEmpty() || !record.m_strName.IsEmpty())
        return;
    for (const CSituationRecord& entry : list)
    {
        if (entry.m_strID != record.m_strID)
            continue;
        record.m_strName = entry.m_strName;
        record.m_strProblem = entry.m_strProblem;
        record.m_strResolution = entry.m_strResolution;
        record.m_strColor = entry.m_strColor;
        record.m_strPattern = entry.m_strPattern;
    }
    m_mapSituations[key] = record;
}

BOOL CVantrelGraphDataManager::GetSituation(const CString& key, CSituationRecord& record) const
{
    const auto found = m_mapSituations.find(key);
    if (found == m_mapSituations.end())
        record.m_strID.Empty();
    else
        record = found->second;
    return !record.m_strID.IsEmpty();
}

void CVantrelGraphDataManager::ResolveFieldColumns()
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!graph)
        return;
    auto resolve = [this](std::vector<CGraphField>& fields)
    {
        for (CGraphField& field : fields)
            field.m_iFieldDefIndex = FindColumn(field.m_strName);
    };
    resolve(graph->m_vecXFields);
    resolve(graph->m_vecY1Fields);
    resolve(graph->m_vecY2Fields);
    if (graph->m_bFlattened)
    {
        resolve(graph->m_vecFlattenedY1Fields);
        resolve(graph->m_vecFlattenedY2Fields);
    }
}

BOOL CVantrelGraphDataManager::FailBuild(const CString& text)
{
    m_strBuildError = text;
    EmptyPage();
    return FALSE;
}

void CVantrelGraphDataManager::EmptyPage()
{
    m_lBarCount = 0;
    m_iFirstRow = 1;
    m_iLastRow = 0;
    m_iFirstRecord = 0;
    m_iLastRecord = 0;
}

CString CVantrelGraphDataManager::GetFieldText(int bar, const CString& columnName)
{
    const int column = FindColumn(columnName);
    const long record = BarToRecord(bar);
    if (column < 0 || record < 0 || !IsRowInCache(record))
        return CString();
    return GetCachedValue(record, column);
}

CString CVantrelGraphDataManager::GetPercentOfTotalTime(int bar, const CString& valueText)
{
    const CString total = GetFieldText(bar, "TOTALTIME");
    const int totalTime = TextToInt(total);
    if (total.IsEmpty() || totalTime <= 0)
        return CString();
    return FormatDouble(TextToDouble(valueText) / totalTime * 100.0, 2);
}

CString CVantrelGraphDataManager::GetIntervalEnd(long record)
{
    CString text;
    if (record >= 0 && IsRowInCache(record))
        CVirtualDataManager::GetFieldValue("INTENDSTR", text, record);
    return text;
}

void CVantrelGraphDataManager::ClearSavedYFields()
{
    m_vecSavedY1Fields.clear();
    m_vecSavedY2Fields.clear();
}
