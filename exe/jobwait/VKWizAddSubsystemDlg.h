#pragma once
// A subsystem name, typed or chosen from the host's active subsystems: a host object name, then
// the entry count.
#include "VKWizAddValueDlg.h"

class CVKWizAddSubsystemDlg : public CVKWizAddValueDlg
{
    DECLARE_DYNAMIC(CVKWizAddSubsystemDlg)
public:
    CVKWizAddSubsystemDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent);
    BOOL DoInit() override;
    // The host's active subsystems into the combo box, the first one selected; empty
    // without a connection or when the list cannot be read.
    void FillSubsystems();

protected:
    BOOL WritesBack() const override { return TRUE; }
    BOOL CheckValue(CString& caption, CString& text, BOOL& focus) override;
    BOOL Append() override;
};
