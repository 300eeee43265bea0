#pragma once
// The JVM data the collector records: none, metrics and thread information, or all metrics
// with call stacks; every interval or every Nth.
#include "VKWizAdvOptionsPage.h"

class CVKWizAdvOptionsQ7Page : public CVKWizAdvOptionsPage
{
    DECLARE_DYNAMIC(CVKWizAdvOptionsQ7Page)
public:
    explicit CVKWizAdvOptionsQ7Page(CVKWizV6Data* data);

protected:
    void AddTips() override;
    BOOL Validate(CString& text, int& control) override;
    void StoreValues() override;
    bool ShowsFrequency() const override { return m_nRadioSel[0] > 0; }
    bool ShowsN() const override { return m_nRadioSel[0] > 0 && m_nRadioSel[1] == 1; }
};
