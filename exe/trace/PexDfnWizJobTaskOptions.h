#pragma once
// Which jobs and tasks the definition covers.
#include "PexDfnWizPage.h"

class CPexDfnWizJobTaskOptions : public CPexDfnWizPage
{
    DECLARE_DYNAMIC(CPexDfnWizJobTaskOptions)
public:
    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    LRESULT OnWizardNext() override;
    BOOL OnSetActive() override;

    static constexpr const char* kAllJobsQuestion =
        "Collecting *STATSHIER with all jobs is NOT recommended.  This will capture an extreme amount of data in a "
        "short period of time and could overwhelm your system.  Continue?";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
