#pragma once
// The Events page of a trace collection's properties: the event counts and the sampling
// interval over the catalogue's events report of the collection's kind.
#include "PexColReportPage.h"

class CPexColPageEvents : public CPexColReportPage
{
    DECLARE_DYNAMIC(CPexColPageEvents)
public:
    CPexColPageEvents(const CPexColData& record, CPexDataDefinition* pDefinition);
    // "408" for statistics (kinds 2 to 4), "410" for a profile (1), else "407".
    static CString ReportFor(const CString& kind);
    CString ReportName() const override { return ReportFor(m_record.m_strType); }
    void SetHeaderTexts() override;
    bool LocksRedraw() const override { return true; }
    bool EmptiesList() const override { return true; }
    UINT GetHelpTopicID() const override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CString m_strEvents;
    CString m_strMissed;
    CString m_strSamplingLabel;
    CString m_strSampling;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
