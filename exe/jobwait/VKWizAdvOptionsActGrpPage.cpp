#include "VKWizAdvOptionsActGrpPage.h"

#include "VKWizAdvOptionsIds.h"
#include "VKWizV6Data.h"

IMPLEMENT_DYNAMIC(CVKWizAdvOptionsActGrpPage, CVKWizAdvOptionsPage)

CVKWizAdvOptionsActGrpPage::CVKWizAdvOptionsActGrpPage(CVKWizV6Data* data) : CVKWizAdvOptionsPage(data, VKWizAdvIds::kActGrpTemplate)
{
    if (data)
    {
        m_nRadioSel[0] = data->m_iActGrpLevel;
        m_nRadioSel[1] = data->m_bActGrpEveryN ? 1 : 0;
        m_strEveryN = data->m_strActGrpEveryN;
    }
    m_vecRadioIDs[0] = {VKWizAdvIds::kChoice0, VKWizAdvIds::kChoice1, VKWizAdvIds::kChoice2};
    m_vecRadioIDs[1] = {VKWizAdvIds::kEveryInterval, VKWizAdvIds::kEveryNth};
}

void CVKWizAdvOptionsActGrpPage::AddTips()
{
    AddToolTip(VKWizAdvIds::kChoice0, "No activation group data will be captured.  This is the default setting.", 0);
    AddToolTip(VKWizAdvIds::kChoice1, "Only the activation group counters (CURNUMACTG, CURNUMACT) in file QAPYVKPRC will be filled with data.", 0);
    AddToolTip(VKWizAdvIds::kChoice2, "The activation group counters and additional data in files QAPYVKAIGP, QAPYVKAIHP and QAPYVKAIPA will be captured.", 0);
    TipWithNote(VKWizAdvIds::kEveryInterval, "Activation group data will be captured every interval.  ");
    TipWithNote(VKWizAdvIds::kEveryNth, "Activation group data will be captured every Nth interval.  ");
}

BOOL CVKWizAdvOptionsActGrpPage::Validate(CString& text, int& control)
{
    if (ShowsN() && !IsValidN(m_strEveryN))
    {
        text = kNText;
        control = VKWizAdvIds::kN;
        return FALSE;
    }
    return TRUE;
}

void CVKWizAdvOptionsActGrpPage::StoreValues()
{
    m_pData->m_iActGrpLevel = m_nRadioSel[0];
    m_pData->m_bActGrpEveryN = m_nRadioSel[1] == 1;
    m_pData->m_strActGrpEveryN = m_strEveryN;
}
