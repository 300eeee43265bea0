#include "VantrelGVGraphView.h"

#include "BusyGuard.h"
#include "GraphCollectionSheet.h"
#include "TraceCallStack.h"
#include "TraceCollectionDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CVantrelGVGraphView, CVantrelSRGraphView)

BEGIN_MESSAGE_MAP(CVantrelGVGraphView, CVantrelSRGraphView)
ON_COMMAND(CVantrelGVGraphView::kDisplayCallStack, OnDisplayCallStack)
END_MESSAGE_MAP()

void CVantrelGVGraphView::OnCollectionProperties()
{
    OpenGraphCollectionSheet(this, "CVantrelGVGraphView::OnCollectionProperties", "CPexCollectionSheet");
}

BOOL CVantrelGVGraphView::SelectPointAt(CPoint point, BOOL updateLegend)
{
    if (!CVantrelSRGraphView::SelectPointAt(point, updateLegend))
        return FALSE;
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return FALSE;
    SplitEventSeries(m_strSelSeriesColumn, m_strEventType, m_strEventSubtype);
    const long record = manager->BarToRecord(m_iSelPoint);
    CString iad;
    CString qrecn;
    manager->GetFieldValue("IAD_QRECN", iad, record);
    manager->GetFieldValue("QRECN", qrecn, record);
    CString stackRecord;
    const BOOL hasStack = StackRecordOfRow(iad, qrecn, stackRecord);
    m_strRecordNumber = stackRecord;
    if (hasStack)
        m_bCallStackAvailable = TRUE;
    return TRUE;
}

void CVantrelGVGraphView::OnContextMenu(CWnd* window, CPoint point)
{
    constexpr const char* kMethod = "CVantrelGVGraphView::OnContextMenu";
    if (!IsValid() || RefuseWhenBusy(kMethod))
        return;
    {
        CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
        if (!dynamic_cast<ITraceCollectionDefinition*>(GetReportDefinition()))
            return;
        CString type;
        CString name;
        CString value;
        CVantrelGraphNewDataManager* manager = GetDataManager();
        if (manager)
        {
            const long record = manager->BarToRecord(m_iSelPoint);
            manager->GetFieldValue("PJOBGRPTYPE", type, record);
            manager->GetFieldValue("POBJNAME", name, record);
            manager->GetFieldValue("POBJVALUE", value, record);
            type.Trim();
            name.Trim();
            value.Trim();
        }
        // The report and the last run's copy, which the menu is built on, learn the clicked event.
        for (CVantrelQueryDefinition* definition : PointDefinitions())
        {
            auto* trace = dynamic_cast<ITraceCollectionDefinition*>(definition);
            if (!trace)
                continue;
            if (manager)
            {
                if (!type.IsEmpty())
                    definition->m_iParentJobGroupType = atoi(type.ToStdString().c_str());
                definition->m_strParentGroupName = name;
                definition->m_strParentGroupValue = value;
            }
            trace->SetSelectedEvent(m_strEventType, m_strEventSubtype, m_strRecordNumber, m_bCallStackAvailable);
        }
    }
    CVantrelSRGraphView::OnContextMenu(window, point);
}

void CVantrelGVGraphView::BuildPointMenu(CVantrelQueryDefinition& definition, HMENU menu,
                                         CVantrelGraphNewDataManager* manager)
{
    if (auto* trace = dynamic_cast<ITraceCollectionDefinition*>(&definition))
        trace->BuildDrillDownMenu(menu, manager);
    else
        CVantrelSRGraphView::BuildPointMenu(definition, menu, manager);
}

void CVantrelGVGraphView::OnDisplayCallStack()
{
    if (RefuseWhenBusy("CVantrelGVGraphView::OnDisplayCallStack"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    OpenRecordProperties(m_strSelInterval, 1, CString());
}

CString CVantrelGVGraphView::GetExtraPropertiesText()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager || manager->m_bRunning.load() || IsConnectionBusy() || !manager->m_pDefinition)
        return CString();
    const long record = manager->BarToRecord(m_iSelPoint);
    CString iad;
    CString qrecn;
    manager->GetFieldValue("IAD_QRECN", iad, record);
    manager->GetFieldValue("QRECN", qrecn, record);
    const CString stackRecord = FlyoverStackRecord(iad, qrecn);
    if (stackRecord.IsEmpty())
        return CString();
    const CString system = manager->GetSystemName();
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, this, error, 0);
    if (!session)
        return CString();
    CWaitCursorOnUIThread wait(this);
    CVantrelQueryDefinition* definition = manager->m_pDefinition;
    return RetrieveTraceCallStack(session, system, definition->GetCollectionName(), definition->GetLibraryName(),
                                  stackRecord);
}
