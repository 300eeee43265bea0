#include "HostFrameTest.h"

#include "ClientAccessInstall.h"
#include "FrameTestSupport.h"
#include "HostLayer.h"
#include "SystemCache.h"

void HostFrameTest::SetUpTestSuite()
{
    SqlHostTest::SetUpTestSuite();
    ASSERT_TRUE(s_host);
    FrameTest::SetUpTestSuite();
    // The views ask the host's programs about files and systems.
    CSystemCache::Cleanup();
    RegisterClientAccessInstall("/opt/ferrolink/");
    InstallHostLayer();
}

void HostFrameTest::TearDownTestSuite()
{
    FrameTest::TearDownTestSuite();
    SqlHostTest::TearDownTestSuite();
}
