#pragma once
// A task count: its leading digits above 0, then the entry count; the text is appended as typed.
#include "VKWizAddValueDlg.h"

class CVKWizAddTaskCountDlg : public CVKWizAddValueDlg
{
    DECLARE_DYNAMIC(CVKWizAddTaskCountDlg)
public:
    CVKWizAddTaskCountDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent);
protected:
    BOOL CheckValue(CString& caption, CString& text, BOOL& focus) override;
    BOOL Append() override;
};
