#pragma once
// The real main window on the demo host (seed 1) with the SQL performance definitions
// installed: queries and statements on the host through the real driver.
#include "AppHostSuite.h"
#include "CodeLookups.h"

#include <memory>

class CFolderPlanCache;

class PlanCacheHostSuite : public AppHostSuite
{
protected:
    static void SetUpTestSuite();
    // A host for the suite, of the options' release and demo.
    static void StartSuiteHost(const HostSimFixture::Options& options);
    void SetUp() override;

    LookupRows Query(const CString& sql);
    // The trimmed cell of the first row.
    CString Value(const CString& sql, const char* column);
    bool Execute(const CString& sql);
    // The plan-cache root of the suite's host, owned by the main window.
    std::unique_ptr<CFolderPlanCache> MakeRoot();
};
