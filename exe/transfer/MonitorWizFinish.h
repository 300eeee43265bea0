#pragma once
// The monitor wizard's last page: the partitions, the readable summary and the exact host
// command of each monitor, rebuilt each time the page shows.
#include "MonitorWizStartPage.h"

class CMonitorWizFinish : public CMonitorWizStartPage
{
    DECLARE_DYNAMIC(CMonitorWizFinish)
public:
    BOOL IsLastPage() const override { return TRUE; }
    const CRuntimeClass* GetNextPage() override { return nullptr; }
    BOOL OnSetActive() override;
    // The summary the page shows for the data.
    static CString SummaryText(CMonitorWizData& data);

    CString m_strHeader = "Here is a summary of your selections.";
    CString m_strSummary;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSubmitOptions();
    DECLARE_MESSAGE_MAP()
};
