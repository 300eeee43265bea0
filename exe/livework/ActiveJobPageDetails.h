#pragma once
// The details page of a live job's sheet: the job's attributes as the host's job information
// gives them in five formats, read by a worker, below the sheet's general-information rows.
#include "ActiveJobPage.h"
#include "VirtualListCtrl.h"

#include <utility>
#include <vector>

class CActiveJobPageDetails : public CActiveJobPage
{
    DECLARE_DYNAMIC(CActiveJobPageDetails)
public:
    using Rows = std::vector<std::pair<CString, CString>>;

    CActiveJobPageDetails(const CString& system, const CActiveJobRecord* record);

    BOOL Refresh() override { return RefreshViaWorker(); }
    AFX_THREADPROC GetWorkerProc() override { return &Worker; }
    LRESULT OnDataReady(WPARAM wParam, LPARAM lParam) override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // The rows of the five formats the host answered, in the page's order.
    static Rows ReadRows(CVantrelRPC* connection, const CString& qualifiedJob);

    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void OnListChanged(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    static UINT Worker(LPVOID parameter);
};
