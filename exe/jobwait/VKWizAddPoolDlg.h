#pragma once
// A storage pool id from 1 to 64, then the entry count; the text is appended as typed.
#include "VKWizAddValueDlg.h"

class CVKWizAddPoolDlg : public CVKWizAddValueDlg
{
    DECLARE_DYNAMIC(CVKWizAddPoolDlg)
public:
    CVKWizAddPoolDlg(const CString& system, CVKWizJobSelection* page, CWnd* parent);
protected:
    BOOL CheckValue(CString& caption, CString& text, BOOL& focus) override;
    BOOL Append() override;
};
