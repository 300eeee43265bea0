#pragma once
// The job-wait start wizard's end conditions: disk space used, intervals and elapsed time.
#include "VKWizV6Page.h"

class CVKWizTermOptions : public CVKWizV6Page
{
    DECLARE_DYNAMIC(CVKWizTermOptions)
public:
    // The first limit the values break, as its message and control; an empty message when
    // they pass. Disk unit 0 megabytes, 1 gigabytes; time unit 0 seconds, 1 minutes, 2 hours.
    struct Check
    {
        CString message;
        int control = 0;
    };
    static Check CheckLimits(BOOL disk, int diskUnit, const CString& maxDisk, BOOL intervals,
                             const CString& maxIntervals, BOOL time, int timeUnit, const CString& maxTime);

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    void EnableControls();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnEnableControls() { EnableControls(); }
    DECLARE_MESSAGE_MAP()
};
