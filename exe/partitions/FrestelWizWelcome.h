#pragma once
// The Frestel collection wizard's first page: what to collect, the advisor, nmon or both.
#include "FrestelWizPage.h"

class CFrestelWizWelcome : public CFrestelWizPage
{
    DECLARE_DYNAMIC(CFrestelWizWelcome)
public:
    BOOL IsFirstPage() const override { return TRUE; }
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    static CString WelcomeText();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
