#include "VKWizAdvOptionsCallStackPage.h"

#include "CDataExchange.h"
#include "CEdit.h"
#include "TextHelpers.h"
#include "VKWizAdvOptionsIds.h"
#include "VKWizV6Data.h"

IMPLEMENT_DYNAMIC(CVKWizAdvOptionsCallStackPage, CVKWizAdvOptionsPage)

CVKWizAdvOptionsCallStackPage::CVKWizAdvOptionsCallStackPage(CVKWizV6Data* data)
    : CVKWizAdvOptionsPage(data, VKWizAdvIds::kCallStackTemplate)
{
    if (data)
    {
        m_nRadioSel[0] = data->m_iCallStack;
        m_strEveryN = data->m_strCallStackEveryN;
        m_bConflictStacks = data->m_bConflictStacks;
        m_strConflictMicroseconds = data->m_strConflictMicroseconds;
        m_bBadWaitStacks = data->m_bBadWaitStacks;
        m_strBadWaitMicroseconds = data->m_strBadWaitMicroseconds;
    }
    m_vecRadioIDs[0] = {VKWizAdvIds::kChoice0, VKWizAdvIds::kChoice1, VKWizAdvIds::kChoice2};
}

BOOL CVKWizAdvOptionsCallStackPage::OnInitDialog()
{
    for (int id : {VKWizAdvIds::kConflictCount, VKWizAdvIds::kBadWaitCount})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
            edit->LimitText(12);
    return CVKWizAdvOptionsPage::OnInitDialog();
}

void CVKWizAdvOptionsCallStackPage::DoDataExchange(CDataExchange* pDX)
{
    CVKWizAdvOptionsPage::DoDataExchange(pDX);
    DDX_Check(pDX, VKWizAdvIds::kConflict, m_bConflictStacks);
    DDX_Text(pDX, VKWizAdvIds::kConflictCount, m_strConflictMicroseconds);
    DDX_Check(pDX, VKWizAdvIds::kBadWait, m_bBadWaitStacks);
    DDX_Text(pDX, VKWizAdvIds::kBadWaitCount, m_strBadWaitMicroseconds);
}

BOOL CVKWizAdvOptionsCallStackPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == VKWizAdvIds::kConflict || id == VKWizAdvIds::kBadWait))
    {
        SyncRadioGroups();
        return TRUE;
    }
    return CVKWizAdvOptionsPage::OnCommand(wParam, lParam);
}

void CVKWizAdvOptionsCallStackPage::AddTips()
{
    TipWithNote(VKWizAdvIds::kChoice0, "This is used to collect a call stack every interval.  ");
    AddToolTip(VKWizAdvIds::kChoice1, "No call stacks will be captured.", 0);
    TipWithNote(VKWizAdvIds::kChoice2, "This is used to collect a call stack every Nth interval.  ");
    for (int id : {VKWizAdvIds::kConflict, VKWizAdvIds::kBadWait})
        AddToolTip(id, "This currently does not work (Halvos OS bug) as of June 2024.", 0);
}

void CVKWizAdvOptionsCallStackPage::SyncRadioGroups()
{
    CVKWizAdvOptionsPage::SyncRadioGroups();
    if (!GetSafeHwnd())
        return;
    ShowControls({VKWizAdvIds::kConflictLabel, VKWizAdvIds::kConflictCount}, m_bConflictStacks != FALSE);
    ShowControls({VKWizAdvIds::kBadWaitLabel, VKWizAdvIds::kBadWaitCount}, m_bBadWaitStacks != FALSE);
}

BOOL CVKWizAdvOptionsCallStackPage::Validate(CString& text, int& control)
{
    if (ShowsN() && !IsValidN(m_strEveryN))
    {
        text = kNText;
        control = VKWizAdvIds::kN;
        return FALSE;
    }
    if (m_bConflictStacks && TextToInt(m_strConflictMicroseconds) < 1)
    {
        text = "The value for jobs in conflicts must be 1 or higher";
        control = VKWizAdvIds::kConflictCount;
        return FALSE;
    }
    if (m_bBadWaitStacks && TextToInt(m_strBadWaitMicroseconds) < 1)
    {
        text = "The value for jobs in bad waits must be 1 or higher";
        control = VKWizAdvIds::kBadWaitCount;
        return FALSE;
    }
    return TRUE;
}

void CVKWizAdvOptionsCallStackPage::StoreValues()
{
    m_pData->m_iCallStack = m_nRadioSel[0];
    m_pData->m_strCallStackEveryN = m_strEveryN;
    m_pData->m_bConflictStacks = m_bConflictStacks;
    m_pData->m_strConflictMicroseconds = m_strConflictMicroseconds;
    m_pData->m_bBadWaitStacks = m_bBadWaitStacks;
    m_pData->m_strBadWaitMicroseconds = m_strBadWaitMicroseconds;
}
