#pragma once
// The interval summary sheet's totals pages: one class behind six lists of the interval,
// fixed by the kind the sheet gives it (counters summed over every thread and task, the
// wait-bucket totals, the interval's situations, the jobs in a bad current wait).
#include "IntervalTotalsStatements.h"
#include "SWIntervalSumReportPage.h"

class CSWIntervalSumReportPageTotals : public CSWIntervalSumReportPage
{
    DECLARE_DYNAMIC(CSWIntervalSumReportPageTotals)
public:
    static constexpr UINT kJobWaitTemplateID = 4632;
    static constexpr UINT kSystemTemplateID = 4670;

    CSWIntervalSumReportPageTotals(CODBCDataManager* pDataManager, int iTotalsType);

    UINT GetTemplateID() const override;
    BOOL DoInit() override;
    BOOL Refresh() override;
    // The template with the interval and the list's sort column (or the kind's default).
    CString SubstituteStatement() const;

    int m_iTotalsType = 0;
    CString m_strTotalsSQL;
};
