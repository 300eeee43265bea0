#include "CoreTestSupport.h"

#include "ClientAccessInstall.h"
#include "VantrelPaths.h"
#include "Workstation.h"

#include <thread>
#include <vector>

using WorkstationThreadsTest = CoreTest;

// The cached texts are computed by whichever thread asks first; every thread gets the same text.
TEST_F(WorkstationThreadsTest, ConcurrentFirstReadsAgree)
{
    ASSERT_TRUE(RegisterClientAccessInstall(CVantrelPaths::ProgramDir()));
    std::vector<CString> versions(8), products(8), dotNet(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < versions.size(); ++i)
        threads.emplace_back([&, i] {
            versions[i] = GetClientAccessVersion();
            products[i] = GetClientAccessProductId();
            dotNet[i] = GetDotNet4Version();
        });
    for (std::thread& thread : threads)
        thread.join();
    for (size_t i = 0; i < versions.size(); ++i)
    {
        EXPECT_EQ(versions[i], "110-29");
        EXPECT_EQ(products[i], "4163-RW5");
        EXPECT_EQ(dotNet[i], "4.8");
    }
}
