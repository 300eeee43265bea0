#pragma once
// The base of the monitor wizard's pages: the page's introduction in control 1770, the
// wizard's data through its sheet, and the Finish every page offers: the sheet's checks,
// the partition rows, then the monitor started on each partition in turn.
#include "MonitorWizPage.h"

class CMonitorWizData;
class CMonitorWizSheet;

class CMonitorWizStartPage : public CMonitorWizPage
{
    DECLARE_DYNAMIC(CMonitorWizStartPage)
public:
    BOOL OnWizardFinish() override;
    CMonitorWizSheet* GetMonitorSheet() const;
    CMonitorWizData* GetData() const;

    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The text in the page's message line, the focus on the control.
    void ShowError(const CString& text, int control = 0);
    void ShowControl(int id, BOOL show);
    void EnableControl(int id, BOOL enable);
    void LimitText(int id, int characters);
};
