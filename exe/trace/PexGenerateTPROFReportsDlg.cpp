#include "PexGenerateTPROFReportsDlg.h"

#include "CDataExchange.h"
#include "CDateTimeCtrl.h"

IMPLEMENT_DYNAMIC(CPexGenerateTPROFReportsDlg, CVantrelDlg)

CPexGenerateTPROFReportsDlg::CPexGenerateTPROFReportsDlg(const CString& start, const CString& end, CWnd* parent)
    : CVantrelDlg(kTemplate, CString(), parent), CPexTimeRange(start, end)
{
}

void CPexGenerateTPROFReportsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, 4106, m_strValue);
    DDX_DateTimeCtrl(pDX, kStartPicker, m_timeStart);
    DDX_DateTimeCtrl(pDX, kEndPicker, m_timeEnd);
}

BOOL CPexGenerateTPROFReportsDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    m_strValue = "0";
    InitPickers(*this);
    UpdateData(FALSE);
    if (AcceptsAtOnce())
    {
        OnOK();
        return FALSE;
    }
    return TRUE;
}

void CPexGenerateTPROFReportsDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    Take();
    CVantrelDlg::OnOK();
}
