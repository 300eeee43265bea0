#pragma once
// The options of a statistics definition: name, text, data organisation, program
// bracket events, threads and whether single events are picked.
#include "PexDfnWizPage.h"

class CPexDfnWizStatsOptions : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizStatsOptions)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;

    static constexpr const char* kInvalidName = "Please provide a valid definition name before continuing.";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
