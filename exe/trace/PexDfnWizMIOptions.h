#pragma once
// Which machine-interface instructions a trace with specific events records: all, none
// or a chosen list.
#include "PexDfnWizPage.h"

class CPexDfnWizMIOptions : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizMIOptions)
public:
    static constexpr int kAll = 2639;
    static constexpr int kNone = 2764;
    static constexpr int kList = 2792;
    static constexpr int kHint = 3769;

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChoice();
    DECLARE_MESSAGE_MAP()
};
