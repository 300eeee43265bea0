#pragma once
// The job-wait definition's record forcing and its collection and system ASP thresholds.
#include "VKWizV6Page.h"

class CVKWizAdvancedOptions : public CVKWizV6Page
{
    DECLARE_DYNAMIC(CVKWizAdvancedOptions)
public:
    // A percentage the collector takes: a number text from 1 to 99.
    static bool IsValidPercentage(const CString& text);

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    void EnableControls();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEnableControls() { EnableControls(); }
    DECLARE_MESSAGE_MAP()
};
