#pragma once
// The monitor wizard's transfer page: the FTP definition the monitor sends its collections
// by, and the Collection Services transfer monitor beside it.
#include "MonitorWizStartPage.h"

class CMonitorWizFTP : public CMonitorWizStartPage
{
    DECLARE_DYNAMIC(CMonitorWizFTP)
public:
    const CRuntimeClass* GetNextPage() override;
    void FillDefinitionList();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdateState();
    DECLARE_MESSAGE_MAP()
};
