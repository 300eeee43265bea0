#include "VKWizAdvOptionsSocketsPage.h"

#include "TextHelpers.h"
#include "VKWizAdvOptionsIds.h"
#include "VKWizV6Data.h"

IMPLEMENT_DYNAMIC(CVKWizAdvOptionsSocketsPage, CVKWizAdvOptionsPage)

CVKWizAdvOptionsSocketsPage::CVKWizAdvOptionsSocketsPage(CVKWizV6Data* data)
    : CVKWizAdvOptionsPage(data, VKWizAdvIds::kSocketsTemplate)
{
    if (data)
    {
        m_nRadioSel[0] = data->m_iSockets;
        m_strEveryN = data->m_strSocketsEveryN;
    }
    m_vecRadioIDs[0] = {VKWizAdvIds::kChoice0, VKWizAdvIds::kChoice1, VKWizAdvIds::kChoice2};
}

void CVKWizAdvOptionsSocketsPage::AddTips()
{
    AddToolTip(VKWizAdvIds::kChoice0, "No communications metrics are captured.  This is the default setting.", 0);
    TipWithNote(VKWizAdvIds::kChoice1, "Communications metrics are captured every interval.  ");
    TipWithNote(VKWizAdvIds::kChoice2, "Communications metrics are captured every Nth interval.  ");
}

bool CVKWizAdvOptionsSocketsPage::KeepsN() const
{
    return TextToInt(m_strEveryN) > 0;
}

BOOL CVKWizAdvOptionsSocketsPage::Validate(CString& text, int& control)
{
    if (ShowsN() && !IsValidN(m_strEveryN))
    {
        text = kNText;
        control = VKWizAdvIds::kN;
        return FALSE;
    }
    return TRUE;
}

void CVKWizAdvOptionsSocketsPage::StoreValues()
{
    m_pData->m_iSockets = m_nRadioSel[0];
    m_pData->m_strSocketsEveryN = m_strEveryN;
}
