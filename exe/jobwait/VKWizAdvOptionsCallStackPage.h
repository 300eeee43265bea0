#pragma once
// The call stacks the collector records: every interval, none or every Nth; and the wait
// stacks of jobs in conflict and of jobs in bad waits, each from a duration in microseconds.
#include "VKWizAdvOptionsPage.h"

class CVKWizAdvOptionsCallStackPage : public CVKWizAdvOptionsPage
{
    DECLARE_DYNAMIC(CVKWizAdvOptionsCallStackPage)
public:
    explicit CVKWizAdvOptionsCallStackPage(CVKWizV6Data* data);

    void SyncRadioGroups() override;

    BOOL m_bConflictStacks = FALSE;
    CString m_strConflictMicroseconds;
    BOOL m_bBadWaitStacks = FALSE;
    CString m_strBadWaitMicroseconds;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void AddTips() override;
    BOOL Validate(CString& text, int& control) override;
    void StoreValues() override;
    bool ShowsN() const override { return m_nRadioSel[0] == 2; }
};
