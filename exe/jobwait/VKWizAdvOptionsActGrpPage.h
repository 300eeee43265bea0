#pragma once
// The activation-group data the collector records: none, the counters only, or the counters
// and details; every interval or every Nth.
#include "VKWizAdvOptionsPage.h"

class CVKWizAdvOptionsActGrpPage : public CVKWizAdvOptionsPage
{
    DECLARE_DYNAMIC(CVKWizAdvOptionsActGrpPage)
public:
    explicit CVKWizAdvOptionsActGrpPage(CVKWizV6Data* data);

protected:
    void AddTips() override;
    BOOL Validate(CString& text, int& control) override;
    void StoreValues() override;
    bool ShowsFrequency() const override { return m_nRadioSel[0] > 0; }
    bool ShowsN() const override { return m_nRadioSel[0] > 0 && m_nRadioSel[1] == 1; }
};
