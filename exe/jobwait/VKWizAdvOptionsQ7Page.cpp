#include "VKWizAdvOptionsQ7Page.h"

#include "VKWizAdvOptionsIds.h"
#include "VKWizV6Data.h"

IMPLEMENT_DYNAMIC(CVKWizAdvOptionsQ7Page, CVKWizAdvOptionsPage)

CVKWizAdvOptionsQ7Page::CVKWizAdvOptionsQ7Page(CVKWizV6Data* data) : CVKWizAdvOptionsPage(data, VKWizAdvIds::kJavaTemplate)
{
    if (data)
    {
        m_nRadioSel[0] = data->m_iJavaLevel;
        m_nRadioSel[1] = data->m_bJavaEveryN ? 1 : 0;
        m_strEveryN = data->m_strJavaEveryN;
    }
    m_vecRadioIDs[0] = {VKWizAdvIds::kChoice0, VKWizAdvIds::kChoice1, VKWizAdvIds::kChoice2};
    m_vecRadioIDs[1] = {VKWizAdvIds::kEveryInterval, VKWizAdvIds::kEveryNth};
}

void CVKWizAdvOptionsQ7Page::AddTips()
{
    AddToolTip(VKWizAdvIds::kChoice0, "No Java/JVM metrics are captured.  This is the default setting.", 0);
    AddToolTip(VKWizAdvIds::kChoice1, "JVM metrics and thread information are captured.", 0);
    AddToolTip(VKWizAdvIds::kChoice2, "All JVM metrics are captured including call stacks.  Note: In some situations this can slow data collection and may result in inconsistent interval durations.", 0);
    TipWithNote(VKWizAdvIds::kEveryInterval, "JVM metrics are collected every interval.  ");
    TipWithNote(VKWizAdvIds::kEveryNth, "JVM metrics are collected every Nth interval.  ");
}

BOOL CVKWizAdvOptionsQ7Page::Validate(CString& text, int& control)
{
    m_strEveryN.TrimRight();
    if (ShowsN() && !IsValidN(m_strEveryN))
    {
        text = kNText;
        control = VKWizAdvIds::kN;
        return FALSE;
    }
    return TRUE;
}

void CVKWizAdvOptionsQ7Page::StoreValues()
{
    m_pData->m_iJavaLevel = m_nRadioSel[0];
    m_pData->m_bJavaEveryN = m_nRadioSel[1] == 1;
    m_pData->m_strJavaEveryN = m_strEveryN;
}
