#pragma once
// The monitor wizard's first page: what a monitor is, and the current system only or
// several partitions; a restarted monitor's partitions are read from its partition rows.
#include "MonitorWizStartPage.h"

class CMonitorWizWelcome : public CMonitorWizStartPage
{
    DECLARE_DYNAMIC(CMonitorWizWelcome)
public:
    BOOL IsFirstPage() const override { return TRUE; }
    const CRuntimeClass* GetNextPage() override;
    static CString WelcomeText();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChoice() { UpdateControls(TRUE); }
    DECLARE_MESSAGE_MAP()
};
