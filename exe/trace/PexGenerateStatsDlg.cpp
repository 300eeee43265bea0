#include "PexGenerateStatsDlg.h"

#include "CDataExchange.h"
#include "VantrelPreferences.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CPexGenerateStatsDlg, CVantrelDlg)

namespace
{
constexpr const char* kCallLevels = "PexStatsCallLevels";
}

CPexGenerateStatsDlg::CPexGenerateStatsDlg(CWnd* parent) : CVantrelDlg(kTemplate, CString(), parent) {}

void CPexGenerateStatsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, 4175, m_strCallLevels);
}

BOOL CPexGenerateStatsDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    m_strCallLevels = CVantrelPreferences::GetString(kCallLevels, "5");
    UpdateData(FALSE);
    return TRUE;
}

void CPexGenerateStatsDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    const int levels = std::atoi(m_strCallLevels.GetString());
    if (levels > 90)
        m_strCallLevels = "90";
    else if (levels < 2)
    {
        SetError(kInvalid, 0, 0, 0, FALSE, FALSE);
        return;
    }
    CVantrelPreferences::SetString(kCallLevels, m_strCallLevels, TRUE);
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}
