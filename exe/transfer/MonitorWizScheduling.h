#pragma once
// The monitor wizard's scheduling page: the start, end, hold and release of the monitor,
// each through its own job scheduling options; the page shows their readable schedules.
#include "MonitorWizStartPage.h"

class CJobScheduleOptions;

class CMonitorWizScheduling : public CMonitorWizStartPage
{
    DECLARE_DYNAMIC(CMonitorWizScheduling)
public:
    const CRuntimeClass* GetNextPage() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnStartSchedule() { Schedule(0); }
    void OnEndSchedule() { Schedule(1); }
    void OnHoldSchedule() { Schedule(2); }
    void OnReleaseSchedule() { Schedule(3); }
    DECLARE_MESSAGE_MAP()

private:
    void Schedule(int moment);
};
