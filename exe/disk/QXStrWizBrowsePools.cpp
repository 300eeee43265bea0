#include "QXStrWizBrowsePools.h"

#include "QXStrWizData.h"

IMPLEMENT_DYNAMIC(CQXStrWizBrowsePools, CQXStrWizBrowseDlg)

CQXStrWizBrowsePools::CQXStrWizBrowsePools(const CQXStrWizData& owner, CWnd* parent)
    : CQXStrWizBrowseDlg(kTemplate, owner.m_strSystem, parent)
{
    m_strSQL = "SELECT * FROM QSYS2/MEMORY_POOL_INFO \r\nORDER BY 1";
}

void CQXStrWizBrowsePools::OnOK()
{
    if (CountPicked() != 1)
    {
        ShowMessage("A value must be selected.");
        return;
    }
    CQXStrWizBrowseDlg::OnOK();
}
