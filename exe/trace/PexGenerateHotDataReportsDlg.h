#pragma once
// The option of the hot-data analysis (QZKMGVPIOC): one value, "256" each time it opens.
#include "VantrelDlg.h"

class CPexGenerateHotDataReportsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPexGenerateHotDataReportsDlg)
public:
    static constexpr UINT kTemplate = 764;

    explicit CPexGenerateHotDataReportsDlg(CWnd* parent);

    BOOL OnInitDialog() override;

    CString m_strValue;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
