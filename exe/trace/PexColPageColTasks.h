#pragma once
// The Collection tasks page of a trace collection's properties: the task count over the
// catalogue's task report.
#include "PexColReportPage.h"

class CPexColPageColTasks : public CPexColReportPage
{
    DECLARE_DYNAMIC(CPexColPageColTasks)
public:
    CPexColPageColTasks(const CPexColData& record, CPexDataDefinition* pDefinition);
    CString ReportName() const override { return "401"; }
    void SetHeaderTexts() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CString m_strTasks;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
