#pragma once
// The options of the call-stack analysis (QZKMGVSTK1): the jobs tables, the grouping, the
// grouping by level 0 and the time range; the options are remembered.
#include "PexTimeRange.h"
#include "VantrelDlg.h"

class CPexGenerateCallStacksDlg : public CVantrelDlg, public CPexTimeRange
{
    DECLARE_DYNAMIC(CPexGenerateCallStacksDlg)
public:
    static constexpr UINT kTemplate = 765;
    // Also the grouping of a run that does not ask.
    static constexpr const char* kGroupingPreference = "KelvStackGrpDefault";

    CPexGenerateCallStacksDlg(const CString& start, const CString& end, CWnd* parent);
    ~CPexGenerateCallStacksDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Seven letters and digits: jobs table, grouping, level 0, three fixed parts, jobs table 2.
    CString GetOptionsText() const;

    int m_iIncludeJobsTable;
    int m_iIncludeJobsTable2;
    int m_iGrpDefault;
    int m_iGrpByLevel0;
    int m_iTimeRangeSize = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
