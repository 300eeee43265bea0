#pragma once
// The options of the TCP/IP analyses (QZKMGVCMN*): four switches and the time range; the
// switches are remembered.
#include "PexTimeRange.h"
#include "VantrelDlg.h"

class CPexGenerateTCPIPReportsDlg : public CVantrelDlg, public CPexTimeRange
{
    DECLARE_DYNAMIC(CPexGenerateTCPIPReportsDlg)
public:
    static constexpr UINT kTemplate = 767;

    CPexGenerateTCPIPReportsDlg(const CString& start, const CString& end, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The five options as digits, the first always 1.
    CString GetOptionsText() const;

    int m_iOption1 = 1;
    int m_iOption2;
    int m_iOption3;
    int m_iOption4;
    int m_iOption5;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
