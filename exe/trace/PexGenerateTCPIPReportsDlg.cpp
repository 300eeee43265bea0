#include "PexGenerateTCPIPReportsDlg.h"

#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexGenerateTCPIPReportsDlg, CVantrelDlg)

namespace
{
CString TcpOption(int number)
{
    return CString::Formatted("CPexGenerateTCPIPReportsDlg_Option%d", number);
}
} // namespace

CPexGenerateTCPIPReportsDlg::CPexGenerateTCPIPReportsDlg(const CString& start, const CString& end, CWnd* parent)
    : CVantrelDlg(kTemplate, CString(), parent), CPexTimeRange(start, end),
      m_iOption2(CVantrelPreferences::GetInt(TcpOption(2), 1)),
      m_iOption3(CVantrelPreferences::GetInt(TcpOption(3), 1)),
      m_iOption4(CVantrelPreferences::GetInt(TcpOption(4), 1)), m_iOption5(CVantrelPreferences::GetInt(TcpOption(5), 0))
{
}

CString CPexGenerateTCPIPReportsDlg::GetOptionsText() const
{
    return CString::Formatted("%d%d%d%d%d", m_iOption1, m_iOption2, m_iOption3, m_iOption4, m_iOption5);
}

void CPexGenerateTCPIPReportsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Check(pDX, 1419, m_iOption2);
    DDX_Check(pDX, 1420, m_iOption3);
    DDX_Check(pDX, 1421, m_iOption4);
    DDX_Check(pDX, 1422, m_iOption5);
    DDX_DateTimeCtrl(pDX, kStartPicker, m_timeStart);
    DDX_DateTimeCtrl(pDX, kEndPicker, m_timeEnd);
}

BOOL CPexGenerateTCPIPReportsDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    InitPickers(*this);
    UpdateData(FALSE);
    if (AcceptsAtOnce())
    {
        OnOK();
        return FALSE;
    }
    return TRUE;
}

void CPexGenerateTCPIPReportsDlg::OnOK()
{
    ResetMessageBar();
    CVantrelDlg::OnOK();
    Take();
    const int* options[] = {&m_iOption2, &m_iOption3, &m_iOption4, &m_iOption5};
    for (int i = 0; i < 4; ++i)
        CVantrelPreferences::SetInt(TcpOption(i + 2), *options[i], TRUE);
}
