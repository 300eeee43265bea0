#pragma once
// The LPAR CPU page of a job-wait collection's properties: average, maximum and minimum
// of the partition's CPU figures over the collection's intervals.
#include "ColPage.h"
#include "VirtualListCtrl.h"

class CVorskDataDefinition;

class CVorskPageCPU : public CColPage
{
    DECLARE_DYNAMIC(CVorskPageCPU)
public:
    explicit CVorskPageCPU(CVorskDataDefinition* pDefinition);

    UINT GetTemplateID() const override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void AddStatisticsRow(const CString& description, const CString& average, const CString& maximum,
                          const CString& minimum);
    void OnRefreshPage();

    // The aggregate statement of the page, as the host runs it.
    static CString BuildStatement();

    CVorskDataDefinition* m_pCollection;
    CString m_strIntervalCount;
    CVirtualListCtrl m_list;
    bool m_bListInit = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
