#pragma once
// The task name, trimmed on both sides in the case typed: not empty; then the entry count; then,
// unless it is "*ALL" in any case, no "*" but the last character and no apostrophe.
#include "VKWizAddValueDlg.h"

class CVKWizAddTasksDlg : public CVKWizAddValueDlg
{
    DECLARE_DYNAMIC(CVKWizAddTasksDlg)
public:
    CVKWizAddTasksDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent);
    static BOOL IsValidTaskName(const CString& name);

protected:
    void ReadValue() override;
    BOOL CountFirst() const override { return TRUE; }
    BOOL CheckFirst(CString& caption, CString& text) override;
    BOOL CheckValue(CString& caption, CString& text, BOOL& focus) override;
    BOOL Append() override;
};
