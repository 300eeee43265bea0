#pragma once
// The base of the Frestel collection wizard's pages: the wizard's data through its sheet,
// the page's messages in its message line, and the Finish every page offers (the
// collections started, then the find scripts run on the partitions).
#include "VantrelWizPage.h"

class CFrestelWizData;
class CFrestelWizSheet;

class CFrestelWizPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CFrestelWizPage)
public:
    BOOL OnWizardFinish() override;
    BOOL RunCollection();
    CFrestelWizSheet* GetFrestelSheet() const;
    CFrestelWizData* GetData() const;

protected:
    // The text in the page's message line, the focus on the control when the page has it.
    void ShowError(const CString& text, int control);
    void ShowControl(int id, BOOL show);
    void EnableControl(int id, BOOL enable);
};
