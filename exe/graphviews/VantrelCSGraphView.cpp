#include "VantrelCSGraphView.h"

#include "GraphCollectionSheet.h"
#include "SystemCollectionDefinition.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QTimer>

IMPLEMENT_DYNCREATE(CVantrelCSGraphView, CVantrelSRGraphView)

void CVantrelCSGraphView::OnCollectionProperties()
{
    OpenGraphCollectionSheet(this, "CVantrelCSGraphView::OnCollectionProperties", "CZYVPropertiesSheet");
}

BOOL CVantrelCSGraphView::SelectPointAt(CPoint point, BOOL updateLegend)
{
    if (!CVantrelSRGraphView::SelectPointAt(point, updateLegend))
        return FALSE;
    if (CVantrelGraphNewDataManager* manager = GetDataManager())
    {
        const long record = manager->BarToRecord(m_iSelPoint);
        manager->GetFieldValue("OBJNAME", m_strObjectName, record);
        manager->GetFieldValue("OBJVALUE", m_strObjectValue, record);
        m_strObjectName.Trim();
        m_strObjectValue.Trim();
    }
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    // The selected series counts from 1.
    const int series = m_iSelSeries - 1;
    if (graph && series >= 0 && series < static_cast<int>(graph->m_vecY1Fields.size()))
        m_strSelBucketID = WaitBucketOfSeries(m_strSelSeriesColumn, m_strSelBucketID);
    else
        m_strSelBucketID.Empty();
    if (m_strSelInterval.IsEmpty() && m_pDataDefinition)
        m_strSelInterval = m_pDataDefinition->m_strSelectedInterval.IsEmpty() ? m_pDataDefinition->m_strFixedRangeStart
                                                                               : m_pDataDefinition->m_strSelectedInterval;
    // The report's drill-downs and record sheets are about the bar's interval.
    if (!m_strSelInterval.IsEmpty())
        for (CVantrelQueryDefinition* definition : PointDefinitions())
            definition->m_strSelectedInterval = m_strSelInterval;
    return TRUE;
}

void CVantrelCSGraphView::OnGraphShown()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return;
    m_pDataDefinition = manager->m_pDefinition;
    // A statement that still holds a parameter asks for it; the question waits until the
    // run's message has been handled, since its answer runs the statement again.
    if (m_pDataDefinition && m_pDataDefinition->m_strSQL.Find("<<") >= 0 &&
        m_pDataDefinition->m_strSQL.Find(">>") >= 0)
    {
        const HWND own = GetSafeHwnd();
        QTimer::singleShot(0,
                           [own]
                           {
                               auto* view = IsWindow(own) ? dynamic_cast<CVantrelCSGraphView*>(CWnd::FromHandle(own))
                                                          : nullptr;
                               if (view && !view->IsSQLRunning())
                                   view->ChangeSQLParms(TRUE);
                           });
    }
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

void CVantrelCSGraphView::OpenRecordProperties(const CString& recordKey, int pageId, const CString& pageTitle)
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CString key = recordKey;
    if (definition)
    {
        // A bar of no bucket keeps the report's own.
        if (!m_strSelBucketID.IsEmpty())
            definition->SetBucketID(m_strSelBucketID);
        if (TextToInt(m_strSelJobGroupType) < 2)
        {
            if (auto* system = dynamic_cast<ISystemCollectionDefinition*>(definition))
            {
                system->SetJobDesc(m_strObjectName);
                system->SetTDE(m_strObjectValue);
            }
            definition->SetJobGroupType(m_strSelJobGroupType);
            if (key.IsEmpty())
                key = "1";
        }
    }
    CVantrelSRGraphView::OpenRecordProperties(key, pageId, pageTitle);
}
