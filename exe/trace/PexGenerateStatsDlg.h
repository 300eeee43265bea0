#pragma once
// The option of the statistics analyses (QZKMGVSDF*): the number of call levels, 2 to 90.
#include "VantrelDlg.h"

class CPexGenerateStatsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CPexGenerateStatsDlg)
public:
    static constexpr UINT kTemplate = 766;
    static constexpr const char* kInvalid = "The value entered for call levels is invalid.";

    explicit CPexGenerateStatsDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strCallLevels;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
