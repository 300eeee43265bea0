#include "VantrelVKGraphView.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "MainFrameLink.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "FolderVorskLib.h"
#include "GraphCollectionSheet.h"
#include "JobWaitIds.h"
#include "LibraryLists.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VorskDataDefinition.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr const char* kVKGraphViewSource = "VantrelVKGraphView";
constexpr int kJobSummaryAnalysis = 201;

// The record's value of a column; empty when the result has no such column.
CString BarCell(CVantrelGraphNewDataManager& manager, const char* column, long record)
{
    CString value;
    if (manager.FindColumn(column) < 0 || !manager.GetFieldValue(column, value, record))
        return CString();
    return value.Trim();
}

// Not valid, or busy: "Interface already in use." and the method, on the error line and in
// the log, with this file as the source.
bool VKGraphViewRefused(CVantrelVKGraphView& view, const char* method)
{
    if (!view.IsValid())
        return true;
    if (!view.IsBusy())
        return false;
    const CString text = CString("Interface already in use.") + method;
    view.SetError(text, 0);
    CVantrelLog::AddToLog(text, LOG_ERROR, kVKGraphViewSource, __LINE__, method);
    return true;
}
} // namespace

CString JobWaitBucketOfSeries(const CString& fieldName, const CString& current)
{
    if (fieldName == "TVPDLY_SEC")
        return "01";
    return WaitBucketOfSeries(fieldName, current);
}

CString JobWaitTaskType(const CString& flags, const CString& tdeType)
{
    for (const char* type : {"P", "S", "T"})
        if (flags.Find(type) >= 0)
            return type;
    return tdeType;
}

JobWaitBarIdentity JobWaitBarOfRow(const std::function<CString(const char*)>& cell, const CString& currentJobThread)
{
    JobWaitBarIdentity bar;
    bar.taskCount = cell("TASKCOUNT");
    bar.jobName = cell("NAME");
    bar.threadID = cell("THREADID");
    bar.holderTaskCount = cell("HTASKCNT");
    bar.holderTaskName = cell("HTASKNAME");
    bar.jobThread = cell("JTTHREAD");
    if (bar.jobThread.IsEmpty())
        bar.jobThread = currentJobThread;
    bar.objectName = cell("OBJNAME");
    bar.objectValue = cell("OBJVALUE");
    if (bar.objectValue.IsEmpty() && IsDecimalDigits(bar.taskCount) && TextToInt(bar.taskCount) > 0)
        bar.objectValue = bar.taskCount;
    return bar;
}

CString JobWaitBucketOfHit(const std::vector<CString>& y1Fields, int series, const CString& current)
{
    if (series < 0 || series >= static_cast<int>(y1Fields.size()))
        return CString();
    return JobWaitBucketOfSeries(y1Fields[static_cast<size_t>(series)], current);
}

IMPLEMENT_DYNCREATE(CVantrelVKGraphView, CVantrelSRGraphView)

BEGIN_MESSAGE_MAP(CVantrelVKGraphView, CVantrelSRGraphView)
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_VK_DISPLAY_CALL_STACK, OnDisplayCallStack)
ON_COMMAND(ID_VK_JOB_CALL_STACK, OnDisplayCallStack)
ON_COMMAND(ID_VK_HOLDER_CALL_STACK, OnDisplayHolderCallStack)
ON_COMMAND(ID_VK_SPLIT_COLLECTION, OnSplitCollection)
ON_COMMAND(ID_VK_CREATE_JOB_SUMMARY, OnCreateJobSummary)
ON_UPDATE_COMMAND_UI_RANGE(ID_VK_DISPLAY_CALL_STACK, ID_VK_DISPLAY_CALL_STACK, OnUpdateJobWaitCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_VK_JOB_CALL_STACK, ID_VK_JOB_CALL_STACK, OnUpdateJobWaitCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_VK_HOLDER_CALL_STACK, ID_VK_HOLDER_CALL_STACK, OnUpdateJobWaitCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_VK_SPLIT_COLLECTION, ID_VK_SPLIT_COLLECTION, OnUpdateJobWaitCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_VK_CREATE_JOB_SUMMARY, ID_VK_CREATE_JOB_SUMMARY, OnUpdateJobWaitCommand)
ON_COMMAND_RANGE(kHolderGraphBase, kThreadGraphBase + 1999, OnOpenDetailReport)
END_MESSAGE_MAP()

CVorskDataDefinition* CVantrelVKGraphView::GetVorskDefinition()
{
    return dynamic_cast<CVorskDataDefinition*>(GetReportDefinition());
}

BOOL CVantrelVKGraphView::SelectPointAt(CPoint point, BOOL updateLegend)
{
    if (!CVantrelSRGraphView::SelectPointAt(point, updateLegend))
        return FALSE;
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (manager && m_iSelPoint > 0)
        TakeBarIdentity(manager->BarToRecord(m_iSelPoint));
    return TRUE;
}

void CVantrelVKGraphView::ClickBar(int bar)
{
    CVantrelSRGraphView::ClickBar(bar);
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (manager && m_bPointSelected && m_iSelPoint > 0)
        TakeBarIdentity(manager->BarToRecord(m_iSelPoint));
}

void CVantrelVKGraphView::TakeBarIdentity(long record)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return;
    const JobWaitBarIdentity bar =
        JobWaitBarOfRow([&](const char* column) { return BarCell(*manager, column, record); }, m_strCurJobThread);
    m_strCurTaskCount = bar.taskCount;
    m_strCurJobName = bar.jobName;
    m_strCurThreadID = bar.threadID;
    m_strCurHolderTaskCount = bar.holderTaskCount;
    m_strCurHolderTaskName = bar.holderTaskName;
    m_strCurJobThread = bar.jobThread;
    m_strObjectName = bar.objectName;
    m_strObjectValue = bar.objectValue;

    std::vector<CString> y1Fields;
    if (CVantrelGraphDefinition* graph = GetGraphDefinition())
        for (const CGraphField& field : graph->m_vecY1Fields)
            y1Fields.push_back(field.m_strName);
    m_strSelBucketID = JobWaitBucketOfHit(y1Fields, m_iSelSeries - 1, m_strSelBucketID);

    const CString tbt = BarCell(*manager, "TBTADDR", record);
    const CString holder = BarCell(*manager, "HTASKCNT", record);
    const CString type = JobWaitTaskType(BarCell(*manager, "FLAGS", record), BarCell(*manager, "TDETYPE", record));
    for (CVantrelQueryDefinition* each : PointDefinitions())
    {
        auto* definition = dynamic_cast<CVorskDataDefinition*>(each);
        if (!definition)
            continue;
        if (!tbt.IsEmpty())
        {
            definition->m_strTBTAddress = tbt;
            definition->m_strSelectedInterval = BarCell(*manager, "INTERVAL", record);
            definition->m_strProcName = BarCell(*manager, "PROCNAME", record);
            definition->m_strOffset = BarCell(*manager, "OFFSET", record);
        }
        if (!holder.IsEmpty())
            definition->SetHolderTaskCount(holder);
        if (!type.IsEmpty())
            definition->m_strTDEType = type;
    }
}

void CVantrelVKGraphView::ShowGraphContextMenu(CPoint)
{
    OnContextMenu(this, CPoint(-1, -1));
}

void CVantrelVKGraphView::OnContextMenu(CWnd* window, CPoint point)
{
    constexpr const char* kMethod = "CVantrelVKGraphView::OnContextMenu";
    if (VKGraphViewRefused(*this, kMethod))
        return;
    {
        CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
        if (!GetReportDefinition() || !GetDataManager())
            return;
        std::vector<int> rows;
        GetDataManager()->GetSelectedRows(rows);
        std::sort(rows.begin(), rows.end());
        // The report and the last run's copy, which the menu is built on, learn the clicked bar.
        for (CVantrelQueryDefinition* definition : PointDefinitions())
            if (auto* vorsk = dynamic_cast<CVorskDataDefinition*>(definition))
            {
                vorsk->m_strSelectedInterval = m_strSelInterval;
                vorsk->m_strFixedRangeStart = rows.empty() ? m_strSelInterval : GetIntervalText(rows.front());
                vorsk->m_strFixedRangeEnd = rows.empty() ? m_strSelInterval : GetIntervalText(rows.back());
                vorsk->SetBucketID(m_strSelBucketID);
                vorsk->SetHolderTaskCount(m_strCurHolderTaskCount);
                vorsk->m_strThreadID = m_strCurThreadID;
                vorsk->m_strTaskCount = m_strCurTaskCount;
                vorsk->SetJobDesc(m_strCurJobThread);
                if (TextToInt(m_strSelBucketID) > 0)
                    vorsk->SetBucketID(m_strSelBucketID);
            }
    }
    CVantrelSRGraphView::OnContextMenu(window, point);
}

void CVantrelVKGraphView::BuildPointMenu(CVantrelQueryDefinition& definition, HMENU menu,
                                         CVantrelGraphNewDataManager* manager)
{
    CVantrelSRGraphView::BuildPointMenu(definition, menu, manager);
    if (auto* vorsk = dynamic_cast<CVorskDataDefinition*>(&definition))
        vorsk->AddBarGraphMenus(menu, manager);
}

void CVantrelVKGraphView::OnUpdateJobWaitCommand(CCmdUI* ui)
{
    if (!ui)
        return;
    const bool bar = m_bPointSelected && !m_strCurTaskCount.IsEmpty();
    switch (ui->m_nID)
    {
    case ID_VK_HOLDER_CALL_STACK:
        ui->Enable(bar && TextToInt(m_strCurHolderTaskCount) > 0);
        break;
    case ID_VK_SPLIT_COLLECTION:
        ui->Enable(m_pVorskDef != nullptr && !m_strSelMinTime.IsEmpty() && !m_strSelMaxTime.IsEmpty());
        break;
    case ID_VK_CREATE_JOB_SUMMARY:
        // Without a selected time range the summary covers the whole collection.
        ui->Enable(m_pVorskDef != nullptr);
        break;
    default:
        ui->Enable(bar);
        break;
    }
}

void CVantrelVKGraphView::OnDisplayCallStack()
{
    if (VKGraphViewRefused(*this, "CVantrelVKGraphView::OnDisplayCallStack"))
        return;
    m_bShowHolder = FALSE;
    ShowIntervalSheet(m_strSelInterval, FALSE, "Call stack");
}

void CVantrelVKGraphView::OnDisplayHolderCallStack()
{
    if (VKGraphViewRefused(*this, "CVantrelVKGraphView::OnDisplayHolderCallStack"))
        return;
    m_bShowHolder = TRUE;
    ShowIntervalSheet(m_strSelInterval, TRUE, CString());
}

void CVantrelVKGraphView::ShowIntervalSheet(const CString& interval, BOOL, const CString& pageName)
{
    CVorskDataDefinition* definition = GetVorskDefinition();
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CMainFrameLink* frame = GetMainFrame();
    if (!definition || !manager || !frame)
        return;
    definition->SetBucketID(m_strSelBucketID);
    if (m_bShowHolder)
    {
        m_bShowHolder = FALSE;
        definition->m_strTaskCount = m_strCurHolderTaskCount;
        definition->m_strJobInfo = m_strCurHolderTaskName;
        // The waiter's thread is not the holder's: the holder's comes from its task count.
        definition->m_strThreadID.Empty();
    }
    else
    {
        definition->m_strJobInfo = m_strCurJobName;
        definition->SetJobDesc(m_strCurJobThread);
        definition->m_strTaskCount = m_strCurTaskCount;
    }
    definition->m_strSelectedInterval = interval;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CVantrelVKGraphView::ShowIntervalSheet");
    std::unique_ptr<CPropertySheet> made(definition->CreateReportPropSheet(this, manager, 0, interval, nullptr,
                                                                           pageName, frame->GetWindowHandle()));
    auto* sheet = dynamic_cast<CAppPropertySheet*>(made.get());
    if (sheet && sheet->OpenPropertySheet(CWnd::FromHandle(frame->GetWindowHandle()), &m_mapSheets))
        made.release();
}

void CVantrelVKGraphView::OnSplitCollection()
{
    constexpr const char* kMethod = "CVantrelVKGraphView::OnSplitCollection";
    if (VKGraphViewRefused(*this, kMethod) || !m_pVorskDef)
        return;
    std::unique_ptr<CVorskDataDefinition> copy(m_pVorskDef->Clone());
    copy->m_strCurTimeStart = m_strSelMinTime;
    copy->m_strCurTimeEnd = m_strSelMaxTime;
    copy->SplitCollection(this, CString(), CString(), CString(), CString());
}

void CVantrelVKGraphView::OnCreateJobSummary()
{
    constexpr const char* kMethod = "CVantrelVKGraphView::OnCreateJobSummary";
    if (VKGraphViewRefused(*this, kMethod) || !m_pVorskDef || !GetDataManager())
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    LibraryListEntry row;
    row.m_strTexts[LibraryListEntry::Library] = m_pVorskDef->GetLibraryName();
    CFolderVorskLib library(nullptr, row);
    library.SetSystemName(m_pVorskDef->m_strSystemName, CString());
    library.m_strRangeStart = m_strSelMinTime;
    library.m_strRangeEnd = m_strSelMaxTime;
    library.RunDefinitionAnalysis(kJobSummaryAnalysis, m_pVorskDef);
}

void CVantrelVKGraphView::OnCollectionProperties()
{
    OpenGraphCollectionSheet(this, "CVantrelVKGraphView::OnCollectionProperties", "CVorskPropertiesSheet");
}

void CVantrelVKGraphView::OnOpenDetailReport(UINT id)
{
    constexpr const char* kMethod = "CVantrelVKGraphView::OnOpenDetailReport";
    if (VKGraphViewRefused(*this, kMethod) || !GetMainFrame())
        return;
    {
        CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
        // The definition the base's drill-down uses: a related submenu's, else the last run's copy.
        if (auto* definition = dynamic_cast<CVorskDataDefinition*>(GetMenuDefinition()))
        {
            definition->m_strTaskCount = m_strCurTaskCount;
            definition->m_strHolderTaskCount = m_strCurHolderTaskCount;
            for (const CString& field : definition->m_vecDrillDownFields)
                if (CString(field).Trim() == "HTASKCNT")
                {
                    definition->PrepareJobIdentity(CString(), CString());
                    definition->SetGroupValue(definition->m_strHolderTaskCount);
                    break;
                }
        }
    }
    CVantrelSRGraphView::OnOpenDetailReport(id);
}

void CVantrelVKGraphView::OnGraphShown()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager)
        return;
    m_pVorskDef = dynamic_cast<CVorskDataDefinition*>(manager->m_pDefinition);
    CVantrelQueryDefinition* definition = manager->m_pDefinition;
    if (definition && definition->m_strSQL.Find("<<") >= 0 && definition->m_strSQL.Find(">>") >= 0)
    {
        // Parameters left in the statement: the analyst fills them and the report runs again.
        ChangeSQLParms(TRUE);
        definition->UpdateAllViews(this, 0, definition);
        return;
    }
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!GetSafeHwnd() || !graph || !definition)
        return;
    bool timeAxis = false;
    for (const CGraphField& field : graph->m_vecXFields)
        for (const char* name : {"TIMEINT", "INTERVAL", "INTENDSTR"})
            timeAxis = timeAxis || field.m_strName == name;
    const int fixedStart = TextToInt(definition->m_strFixedRangeStart);
    if (!timeAxis || fixedStart <= 0)
        return;
    const int starting = TextToInt(definition->m_strStartingInterval);
    const int first = starting > 1 ? starting : TextToInt(GetIntervalText(1));
    const int record = FixedRangeStartRecord(fixedStart, starting, first);
    if (record > 1)
        ShowPosition(record, TRUE, FALSE, TRUE, FALSE);
}
