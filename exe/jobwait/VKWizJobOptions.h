#pragma once
// The job-wait wizard's choice of all jobs and tasks, jobs, tasks or a specific selection,
// and whether idle jobs are collected from the first interval.
#include "VKWizV6Page.h"

class CVKWizJobOptions : public CVKWizV6Page
{
    DECLARE_DYNAMIC(CVKWizJobOptions)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
