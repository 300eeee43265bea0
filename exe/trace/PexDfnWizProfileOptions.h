#pragma once
// The options of a profile definition: name, text, threads and the sampling interval.
#include "PexDfnWizPage.h"

class CPexDfnWizProfileOptions : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizProfileOptions)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    void SaveToWizData() override;

    static constexpr const char* kInvalidName = "Provide a valid definition name.";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
