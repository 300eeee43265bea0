#include "QXStrWizBrowseASPs.h"

#include "QXStrWizData.h"

IMPLEMENT_DYNAMIC(CQXStrWizBrowseASPs, CQXStrWizBrowseDlg)

CQXStrWizBrowseASPs::CQXStrWizBrowseASPs(const CQXStrWizData& owner, BOOL poolNumbers, CWnd* parent)
    : CQXStrWizBrowseDlg(poolNumbers ? kNumbersTemplate : kDevicesTemplate, owner.m_strSystem, parent),
      m_bPoolNumbers(poolNumbers)
{
    m_strSQL = poolNumbers ? "SELECT ASP_NUMBER, ASP_STATE, TOTAL_CAPACITY  \r\n"
                             "FROM QSYS2/ASP_INFO \r\n"
                             "WHERE ASP_TYPE IN('SYSTEM', 'BASIC_USER') \r\n"
                             "ORDER BY ASP_NUMBER"
                           : "SELECT DEVICE_DESCRIPTION_NAME, ASP_STATE, ASP_NUMBER \r\n"
                             "FROM QSYS2/ASP_INFO \r\n"
                             "WHERE ASP_TYPE IN('INDEPENDENT') \r\n"
                             "ORDER BY DEVICE_DESCRIPTION_NAME";
}

BOOL CQXStrWizBrowseASPs::OnInitDialog()
{
    SetSmallIcon(kIcon);
    return CQXStrWizBrowseDlg::OnInitDialog();
}

void CQXStrWizBrowseASPs::OnOK()
{
    const int picked = CountPicked();
    if (m_bPoolNumbers && (picked < 1 || picked > 10))
    {
        ShowMessage("1 to 10 values must be selected.");
        return;
    }
    if (!m_bPoolNumbers && picked != 1)
    {
        ShowMessage("A value must be selected.");
        return;
    }
    CQXStrWizBrowseDlg::OnOK();
}
