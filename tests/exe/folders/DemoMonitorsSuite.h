#pragma once
// The real main window signed on to a demo host whose seed plants the demo's monitors,
// schedule entries and save files, with the program's SQL data managers.
#include "AppHostSuite.h"
#include "HostSimFixture.h"
#include "SqlDataManagerFactory.h"

class DemoMonitorsSuite : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
    }
};
