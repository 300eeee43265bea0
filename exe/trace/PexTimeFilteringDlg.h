#pragma once
// The time filter asked before an analysis of a trace collection that takes a time range:
// the range to analyse, a range size, and "do not ask again".
#include "PexTimeRange.h"
#include "VantrelDlg.h"

class CPexTimeFilteringDlg : public CVantrelDlg, public CPexTimeRange
{
    DECLARE_DYNAMIC(CPexTimeFilteringDlg)
public:
    static constexpr UINT kTemplate = 769;
    static constexpr int kDoNotAsk = 1409;
    static constexpr int kRangeSize = 1718;
    static constexpr const char* kRangeSizePreference = "PEXTimeRangeSize";

    CPexTimeFilteringDlg(const CString& start, const CString& end, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strPrefName = kAskPreference;
    int m_bDoNotAsk = 0;
    int m_iTimeRangeSize = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// The range-size entries of the trace dialogs that offer one.
void FillTimeRangeSizes(CWnd& dialog, int id);
