#pragma once
// The list of the interval detail sheet's other pages: jobs, threads and tasks with their
// waits. Its menu leads from a row to the job-wait drill-downs and to the interval sheet
// of the row's job or of its holder.
#include "VirtualListCtrl.h"

class CVKJobListCtrl : public CVirtualListCtrl
{
    DECLARE_DYNCREATE(CVKJobListCtrl)
public:
    static constexpr UINT kMenuID = 5049;
    static constexpr UINT kHolderCallStack = 33092;
    static constexpr UINT kWaiterCallStack = 33093;
    static constexpr int kViewKind = 10;
    static constexpr int kWaitInfoWidth = 175;

    CVKJobListCtrl();

    // The base sizing, then the wait information column at its own width.
    void AutoSizeColumns(BOOL bUseHeader, BOOL bRedraw);
    using CVirtualList::SizeColumns;
    void SizeColumns() override;

    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnDisplayHolderCallStack();
    void OnDisplayWaiterCallStack();
    void OnDetailReport(UINT nId) { OnOpenDetailReport(static_cast<int>(nId)); }

    CString m_strInterval;
    BOOL m_bMenuOpen = FALSE;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The job-wait menu of the selected rows; FALSE when there is none to show.
    BOOL ShowJobMenu(CPoint point);
    void WidenWaitInfo();
    void DisplayRowProperties(BOOL bHolder, const char* pszHandler);
};
