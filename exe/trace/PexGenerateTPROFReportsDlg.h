#pragma once
// The options of the processor profile analysis (QZKMGVTPRF): one value, "0" each time it
// opens, and the time range.
#include "PexTimeRange.h"
#include "VantrelDlg.h"

class CPexGenerateTPROFReportsDlg : public CVantrelDlg, public CPexTimeRange
{
    DECLARE_DYNAMIC(CPexGenerateTPROFReportsDlg)
public:
    static constexpr UINT kTemplate = 980;

    CPexGenerateTPROFReportsDlg(const CString& start, const CString& end, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strValue;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
