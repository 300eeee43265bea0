#pragma once
// The Frestel collection wizard's nmon options: the output file's name, top processes and
// their CPU filter, disk service times, volume groups, a disk filter and a disk groups file.
#include "FrestelWizPage.h"

class CFrestelWizNMONOptions : public CFrestelWizPage
{
    DECLARE_DYNAMIC(CFrestelWizNMONOptions)
public:
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    // The controls that depend on others enabled or shown as the choices say.
    void SyncNMONOptions();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChoice() { SyncNMONOptions(); }
    DECLARE_MESSAGE_MAP()
};
