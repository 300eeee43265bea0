#pragma once
// The Frestel collection wizard's advanced nmon options: the sections nmon adds.
#include "FrestelWizPage.h"

class CFrestelWizAdvanced : public CFrestelWizPage
{
    DECLARE_DYNAMIC(CFrestelWizAdvanced)
public:
    const CRuntimeClass* GetNextPage() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
