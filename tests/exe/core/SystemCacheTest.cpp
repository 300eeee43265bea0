// The client-access half of the system cache: the system list and system types.
#include "CoreTestSupport.h"

#include "ClientAccessInstall.h"
#include "Globals.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "fklco.h"

namespace
{
class SystemCacheTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        CSystemCache::Cleanup();
    }
    void TearDown() override
    {
        CSystemCache::Cleanup();
        CoreTest::TearDown();
    }
    static void AddSystem(const char* name, DWORD release)
    {
        const std::string path = FerrolinkSystemKey(kFerrolinkDefaultEnvironment, name) + "\\Communication";
        WriteRegDword(path.c_str(), "Version Release Level", release);
    }
};

TEST_F(SystemCacheTest, NothingWithoutTheClientAccessProduct)
{
    AddSystem("alpha", 0x070500);
    EXPECT_EQ(CSystemCache::GetCache(FALSE), nullptr);
    EXPECT_TRUE(CSystemCache::GetSystemType("alpha").IsEmpty());
    EXPECT_FALSE(CSystemCache::IsHalvosSystem("alpha"));
}

TEST_F(SystemCacheTest, ListsTheEnvironmentsSystemsWithTheirReleases)
{
    ASSERT_TRUE(RegisterClientAccessInstall("/opt/ferrolink/"));
    AddSystem("ALPHA", 0x070500);
    AddSystem("beta", 0x70400); // five hexadecimal digits
    AddSystem("gamma", 0);
    const std::vector<CString>* list = CSystemCache::GetCache(FALSE);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (std::vector<CString>{"Alpha - V7R5", "Beta - V7R4", "Gamma"}));
    // Without a reload the list stays as it was built.
    AddSystem("delta", 0x070300);
    EXPECT_EQ(CSystemCache::GetCache(FALSE)->size(), 3u);
    EXPECT_EQ(CSystemCache::GetCache(TRUE)->size(), 4u);
    g_bStartupComplete = false;
    AddSystem("epsilon", 0);
    EXPECT_EQ(CSystemCache::GetCache(TRUE)->size(), 4u);
}

TEST_F(SystemCacheTest, TypesComeFromTheOwnConnectionKeyOrTheSystemList)
{
    ASSERT_TRUE(RegisterClientAccessInstall("/opt/ferrolink/"));
    AddSystem("alpha", 0x070500);
    CVantrelPreferences::SetConnectionString("vios1", "Type", "Tirvane", TRUE);
    struct Case
    {
        CString system;
        CString type;
        BOOL halvos;
    };
    const Case cases[] = {
        {"alpha", "Halvos", TRUE}, {" ALPHA ", "Halvos", TRUE}, {"vios1", "Tirvane", FALSE}, {"unknown", "", FALSE},
        {"", "", FALSE},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CSystemCache::GetSystemType(c.system), c.type) << c.system;
        EXPECT_EQ(CSystemCache::IsHalvosSystem(c.system), c.halvos) << c.system;
    }
}
} // namespace
