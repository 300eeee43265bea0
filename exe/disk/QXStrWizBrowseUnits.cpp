#include "QXStrWizBrowseUnits.h"

#include "QXStrWizData.h"

IMPLEMENT_DYNAMIC(CQXStrWizBrowseUnits, CQXStrWizBrowseDlg)

CQXStrWizBrowseUnits::CQXStrWizBrowseUnits(const CQXStrWizData& owner, CWnd* parent)
    : CQXStrWizBrowseDlg(kTemplate, owner.m_strSystem, parent)
{
    m_strSQL = "SELECT UNIT_NUMBER, MAX(MULTIPLE_PATH_UNIT) AS MULTIPLE_PATH_UNIT, MAX(PERCENT_USED) AS PERCENT_USED, "
               "MAX(UNIT_MEDIA_CAPACITY_GB) AS UNIT_MEDIA_CAPACITY_GB \r\n"
               "FROM QSYS2/SYSDISKSTAT \r\n"
               "WHERE RESOURCE_STATUS = 'ACTIVE' \r\n"
               "GROUP BY UNIT_NUMBER \r\n"
               "ORDER BY UNIT_NUMBER ";
}

BOOL CQXStrWizBrowseUnits::OnInitDialog()
{
    SetSmallIcon(kIcon);
    return CQXStrWizBrowseDlg::OnInitDialog();
}

void CQXStrWizBrowseUnits::OnOK()
{
    const int picked = CountPicked();
    if (picked < 1)
    {
        ShowMessage("At least 1 disk unit must be selected.");
        return;
    }
    if (picked > 10)
    {
        ShowMessage("No more than 10 disk units may be selected.");
        return;
    }
    CQXStrWizBrowseDlg::OnOK();
}
