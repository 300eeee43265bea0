#pragma once
// The SQL data the collector records: none, the running statements, the running or last ones
// with host variables, or all of it; every interval or every Nth.
#include "VKWizAdvOptionsPage.h"

class CVKWizAdvOptionsSQLPage : public CVKWizAdvOptionsPage
{
    DECLARE_DYNAMIC(CVKWizAdvOptionsSQLPage)
public:
    explicit CVKWizAdvOptionsSQLPage(CVKWizV6Data* data);

protected:
    void AddTips() override;
    BOOL Validate(CString& text, int& control) override;
    void StoreValues() override;
    bool ShowsFrequency() const override { return m_nRadioSel[0] > 0; }
    bool ShowsN() const override { return m_nRadioSel[0] > 0 && m_nRadioSel[1] == 1; }
};
