#pragma once
// A current user profile: the entry count, then a host object name.
#include "VKWizAddValueDlg.h"

class CVKWizAddUserDlg : public CVKWizAddValueDlg
{
    DECLARE_DYNAMIC(CVKWizAddUserDlg)
public:
    CVKWizAddUserDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent);

protected:
    BOOL CountFirst() const override { return TRUE; }
    BOOL WritesBack() const override { return TRUE; }
    BOOL CheckValue(CString& caption, CString& text, BOOL& focus) override;
    BOOL Append() override;
};
