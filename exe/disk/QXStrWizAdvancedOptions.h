#pragma once
// The definition wizard's advanced options: when records are written and the disk-pool
// thresholds the collector stops at.
#include "QXStrWizPage.h"

class CQXStrWizAdvancedOptions : public CQXStrWizPage
{
    DECLARE_DYNAMIC(CQXStrWizAdvancedOptions)
public:
    LRESULT OnWizardNext() override;
    // An overridden threshold's check: empty when it passes.
    static CString CheckThreshold(BOOL overridden, const CString& threshold);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdateControls();
    DECLARE_MESSAGE_MAP()
};
