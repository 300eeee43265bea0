#pragma once
// The definition's type: statistics, profile or trace, with what each collects.
#include "PexDfnWizPage.h"

class CPexDfnWizType : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizType)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    void SaveToWizData() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTypeChanged();
    DECLARE_MESSAGE_MAP()
};
