#include "VKWizAdvOptionsSQLPage.h"

#include "VKWizAdvOptionsIds.h"
#include "VKWizV6Data.h"

IMPLEMENT_DYNAMIC(CVKWizAdvOptionsSQLPage, CVKWizAdvOptionsPage)

namespace
{
constexpr const char* kWarning =
    "SQL and host variable Vorsker data is often not accurate and you should consider using Plan Cache snapshots or RAZOV instead.";
} // namespace

CVKWizAdvOptionsSQLPage::CVKWizAdvOptionsSQLPage(CVKWizV6Data* data) : CVKWizAdvOptionsPage(data, VKWizAdvIds::kSQLTemplate)
{
    if (data)
    {
        m_nRadioSel[0] = data->m_iSQLLevel;
        m_nRadioSel[1] = data->m_bSQLEveryN ? 1 : 0;
        m_strEveryN = data->m_strSQLEveryN;
    }
    m_vecRadioIDs[0] = {VKWizAdvIds::kChoice0, VKWizAdvIds::kChoice1, VKWizAdvIds::kChoice2, VKWizAdvIds::kChoice3};
    m_vecRadioIDs[1] = {VKWizAdvIds::kEveryInterval, VKWizAdvIds::kEveryNth};
}

void CVKWizAdvOptionsSQLPage::AddTips()
{
    AddToolTip(VKWizAdvIds::kChoice0, "No SQL data will be captured.", 0);
    AddToolTip(VKWizAdvIds::kChoice1, CString("Only currently running SQL statements and host variables will be captured for jobs that used CPU in each interval.  ") + kWarning, 0);
    AddToolTip(VKWizAdvIds::kChoice2, CString("SQL statements currently running or last ran and host variables will be captured for jobs that used CPU in each interval.  ") + kWarning, 0);
    AddToolTip(VKWizAdvIds::kChoice3, CString("This option will collect all available SQL data.  ") + kWarning, 0);
    TipWithNote(VKWizAdvIds::kEveryInterval, "SQL data will be captured every interval.  ");
    TipWithNote(VKWizAdvIds::kEveryNth, "SQL data will be captured every Nth interval.  ");
}

BOOL CVKWizAdvOptionsSQLPage::Validate(CString& text, int& control)
{
    if (ShowsN() && !IsValidN(m_strEveryN))
    {
        text = "The value for N is invalid.  Enter a number between 2 and 1000";
        control = VKWizAdvIds::kN;
        return FALSE;
    }
    return TRUE;
}

void CVKWizAdvOptionsSQLPage::StoreValues()
{
    m_pData->m_iSQLLevel = m_nRadioSel[0];
    m_pData->m_bSQLEveryN = m_nRadioSel[1] == 1;
    m_pData->m_strSQLEveryN = m_strEveryN;
}
