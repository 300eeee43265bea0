#pragma once
// The Frestel collection wizard's basic options: the data directory, the duration and its
// units, and for nmon the interval, the description and whether its own pages follow.
#include "FrestelWizPage.h"

class CFrestelWizBasicOptions : public CFrestelWizPage
{
    DECLARE_DYNAMIC(CFrestelWizBasicOptions)
public:
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
