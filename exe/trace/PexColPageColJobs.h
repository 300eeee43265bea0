#pragma once
// The Collection jobs page of a trace collection's properties: the job and thread counts
// over the catalogue's job report.
#include "PexColReportPage.h"

class CPexColPageColJobs : public CPexColReportPage
{
    DECLARE_DYNAMIC(CPexColPageColJobs)
public:
    CPexColPageColJobs(const CPexColData& record, CPexDataDefinition* pDefinition);
    CString ReportName() const override { return "400"; }
    void SetHeaderTexts() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CString m_strJobs;
    CString m_strThreads;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
