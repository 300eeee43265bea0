#pragma once
// The communications metrics the collector records: none, every interval or every Nth.
#include "VKWizAdvOptionsPage.h"

class CVKWizAdvOptionsSocketsPage : public CVKWizAdvOptionsPage
{
    DECLARE_DYNAMIC(CVKWizAdvOptionsSocketsPage)
public:
    explicit CVKWizAdvOptionsSocketsPage(CVKWizV6Data* data);

protected:
    void AddTips() override;
    BOOL Validate(CString& text, int& control) override;
    void StoreValues() override;
    bool ShowsN() const override { return m_nRadioSel[0] == 2; }
    // A value of 1 stays when the row shows; OK refuses it.
    bool KeepsN() const override;
};
