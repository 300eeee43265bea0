#include "VantrelCSGraphView.h"

#include "GraphCollectionSheet.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNCREATE(CVantrelCSGraphView, CVantrelSRGraphView)

void CVantrelCSGraphView::OnCollectionProperties()
{
    OpenGraphCollectionSheet(this, "CVantrelCSGraphView::OnCollectionProperties", "CZYVPropertiesSheet");
}

BOOL CVantrelCSGraphView::SelectPointAt(CPoint point, BOOL updateLegend)
{
    if (!CVantrelSRGraphView::SelectPointAt(point, updateLegend))
        return FALSE;
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    const int series = m_iSelSeries;
    if (graph && series >= 0 && series < static_cast<int>(graph->m_vecFlattenedY1Fields.size()))
        m_strSelBucketID = WaitBucketOfSeries(m_strSelSeriesColumn, m_strSelBucketID);
    else
        m_strSelBucketID.Empty();
    if (m_strSelInterval.IsEmpty() && m_pDataDefinition)
        m_strSelInterval = m_pDataDefinition->m_strSelectedInterval.IsEmpty() ? m_pDataDefinition->m_strFixedRangeStart
                                                                               : m_pDataDefinition->m_strSelectedInterval;
    return TRUE;
}

void CVantrelCSGraphView::OnGraphShown()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return;
    m_pDataDefinition = manager->m_pDefinition;
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!GetSafeHwnd() || !graph || !m_pDataDefinition)
        return;
    bool timeAxis = false;
    for (const CGraphField& field : graph->m_vecXFields)
        for (const char* name : {"TIMEINT", "INTERVAL", "INTENDSTR", "INTNUM"})
            timeAxis = timeAxis || field.m_strName == name;
    const int fixedStart = TextToInt(m_pDataDefinition->m_strFixedRangeStart);
    if (!timeAxis || fixedStart <= 0)
        return;
    const int starting = TextToInt(m_pDataDefinition->m_strStartingInterval);
    const int first = starting > 1 ? starting : TextToInt(GetIntervalText(1));
    const int record = FixedRangeStartRecord(fixedStart, starting, first);
    if (record > 1)
        ShowPosition(record, TRUE, FALSE, TRUE, FALSE);
}
