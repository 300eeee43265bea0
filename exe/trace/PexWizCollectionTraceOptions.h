#pragma once
// Which jobs and tasks a collection of a supplied type covers: all, a list chosen on the
// following pages, or none.
#include "PexWizCollectionPage.h"

class CPexWizCollectionTraceOptions : public CPexWizCollectionPage
{
    DECLARE_DYNAMIC(CPexWizCollectionTraceOptions)
public:
    static constexpr int kAll = 0;
    static constexpr int kList = 1;
    static constexpr int kNone = 2;

    static constexpr const char* kAllJobsQuestion =
        "Collecting *STATSHIER with all jobs is NOT recommended.  This will capture an extreme amount of data in a "
        "short period of time and could overwhelm your system.  Continue?";
    static constexpr const char* kJobsRequired =
        "Collecting a Statistical or Profile PEX collection with no jobs is not allowed.  Please indicate the jobs "
        "to collect PEX data for in order to continue.";

    UINT GetTitleID() const override;
    const CRuntimeClass* GetNextPage() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
