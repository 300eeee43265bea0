#pragma once
// The scheduled report tasks the generator registered, with Remove and Remove all. The
// schedule is the generator dialog's, lent for listing and deleting.
#include "CListCtrl.h"
#include "VantrelDlg.h"

class CVantrelWindowsScheduler;

class CVantrelTasksDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelTasksDlg)
public:
    CVantrelTasksDlg(CWnd* owner, CVantrelWindowsScheduler* scheduler);

    CListCtrl m_wndTasks;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnRemove();
    void OnRemoveAll();
    void OnTasksChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    bool Begin(const char* handler);
    // Deletes the selected rows, or every row, from the last; a row stays when its task does.
    void RemoveRows(bool selectedOnly);
    void UpdateButtons();

    CVantrelWindowsScheduler* m_pScheduler;
};
