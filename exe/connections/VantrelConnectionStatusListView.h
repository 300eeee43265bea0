#pragma once
// Every live host connection of the workbench in one list: the remote program-call
// sessions and the ODBC connections with the data managers that use them, as a
// snapshot taken at the first fill and at each refresh. Lives in an MDI child frame.
#include "Util.h"
#include "VirtualListView.h"

class CVantrelConnectionStatusListView : public CVirtualListView
{
    DECLARE_DYNCREATE(CVantrelConnectionStatusListView)
public:
    CVantrelConnectionStatusListView();
    ~CVantrelConnectionStatusListView() override;

    // Rebuilds every row from copies of the sessions and connection records.
    void FillList();
    void ViewRefresh() override { FillList(); }
    UINT GetContextMenuId() const override;
    // The job of the row (-1: the first selected): system from column 0, job from 5.
    BOOL GetSelectedJob(CString& system, CString& name, CString& user, CString& number, BOOL& flag, int row) override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT create);
    void OnInitialUpdate() override;
    void OnDestroy();
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);

    void OnShowProperties();
    void OnShowJobLog();
    void OnUpdateShowJobLog(CCmdUI* pCmdUI);
    void OnViewActiveJobs() { ViewWRKACTJOBHelper("*ACTIVE"); }
    void OnViewAllJobs() { ViewWRKACTJOBHelper("*ALL"); }
    void ViewWRKACTJOBHelper(const CString& filter);
    void OnCopyLastCommands();
    void CopyColumnToClipboard(int column);

    BOOL IsClosing() const { return m_bClosing; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void AddColumns();
    int FirstSelectedRow();
    BOOL m_bClosing = FALSE;
    CUtil m_util;
};
