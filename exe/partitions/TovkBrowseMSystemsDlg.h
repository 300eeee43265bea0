#pragma once
// The console's managed systems (those Operating or Standby), to choose which a capture
// takes: all of them selected give an empty choice (all), else the names joined by ", ".
#include "VantrelDlg.h"

class CTovkBrowseMSystemsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CTovkBrowseMSystemsDlg)
public:
    CTovkBrowseMSystemsDlg(const CString& system, CWnd* parent);

    CString GetSelection() const { return m_strSelection; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    CString SelectedNames();

    CString m_strSelection;
};
