#pragma once
// The graph view of job-wait reports: it remembers the job, thread, task count, holder and
// wait bucket of the bar under the mouse, and its context menu, call-stack commands and
// drill-downs hand exactly that bar to the job-wait definition, which opens the thread's
// interval details or a drill-down report. It also splits the collection at the selected
// time range and opens the collection's properties.
#include "VantrelSRGraphView.h"

#include <functional>
#include <vector>

class CVorskDataDefinition;

// The wait bucket of a job-wait series: "TVPDLY_SEC" is the processor's, every other name
// follows the system collection's rule.
CString JobWaitBucketOfSeries(const CString& fieldName, const CString& current);
// The thread type of a bar: "P", "S" or "T" when FLAGS holds one (in that order), else the
// TDETYPE value.
CString JobWaitTaskType(const CString& flags, const CString& tdeType);

// The job, thread, task and holder of a bar as its row gives them; `cell` answers a column's
// value, empty when the row has none.
struct JobWaitBarIdentity
{
    CString taskCount;
    CString jobName;
    CString threadID;
    CString holderTaskCount;
    CString holderTaskName;
    CString jobThread;
    CString objectName;
    CString objectValue;
};
// An empty JTTHREAD keeps the current job thread; an empty OBJVALUE takes the task count.
JobWaitBarIdentity JobWaitBarOfRow(const std::function<CString(const char*)>& cell, const CString& currentJobThread);
// The wait bucket of the hit series (0-based) among the Y1 fields; past the list, none.
CString JobWaitBucketOfHit(const std::vector<CString>& y1Fields, int series, const CString& current);

class CVantrelVKGraphView : public CVantrelSRGraphView
{
    DECLARE_DYNCREATE(CVantrelVKGraphView)
public:
    static constexpr UINT kContextMenuID = 5024;

    UINT GetContextMenuID() override { return kContextMenuID; }
    // The bar under the point: the base's hit, then the bar's identity from its record.
    BOOL SelectPointAt(CPoint point, BOOL updateLegend) override;
    // A bar clicked for a row of the graph's table: the row's identity, as a click on the plot takes it.
    void ClickBar(int bar) override;
    void OnContextMenu(CWnd* window, CPoint point);
    void ShowGraphContextMenu(CPoint screen) override;
    void OnCollectionProperties() override;
    void OnOpenDetailReport(UINT id) override;
    // After the data has been loaded and drawn.
    void OnGraphShown() override;

    // The interval sheet of the bar's thread (or, after the holder command, of its holder).
    virtual void ShowIntervalSheet(const CString& interval, BOOL holder, const CString& pageName);
    virtual void OnDisplayCallStack();
    void OnDisplayHolderCallStack();
    void OnSplitCollection();
    // The job summary analysis of the graph's collection over the selection's time range.
    void OnCreateJobSummary();

    // Takes the identity of the record the hit found (1-based, as the data manager counts).
    void TakeBarIdentity(long record);
    // The report definition as a job-wait one; null for any other.
    CVorskDataDefinition* GetVorskDefinition();

    CString m_strCurTaskCount;
    CString m_strCurThreadID;
    CString m_strCurJobThread;
    CString m_strCurJobName;
    CString m_strCurHolderTaskName;
    CString m_strCurHolderTaskCount;
    CString m_strSelBucketID;
    CString m_strObjectName;
    CString m_strObjectValue;
    BOOL m_bShowHolder = FALSE;
    // The definition of the graph's data manager, taken at every load; not owned.
    CVorskDataDefinition* m_pVorskDef = nullptr;

protected:
    // The bar's drill-down reports, then the graphs of its thread and of its holder.
    void BuildPointMenu(CVantrelQueryDefinition& definition, HMENU menu, CVantrelGraphNewDataManager* manager) override;
    void OnUpdateJobWaitCommand(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()
};
