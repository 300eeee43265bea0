// The client-access half of the system cache: the system list and system types.
#include "CoreTestSupport.h"

#include "ClientAccessInstall.h"
#include "Globals.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "NumberReleaseText.h"
#include "SystemComboBox.h"
#include "fklco.h"

#include "CComboBox.h"
#include "CWnd.h"

#include <utility>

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

TEST_F(SystemCacheTest, ReleaseLevelsReadAsVersionAndRelease)
{
    const struct
    {
        DWORD level;
        const char* text;
    } cases[] = {{0x070500, "V7R5"}, {0x060100, "V6R1"}, {0x70400, "V7R4"}, {0, ""}, {0x1070500, ""}, {0x750, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ReleaseLevelText(c.level), c.text) << c.level;
}

TEST_F(SystemCacheTest, SystemComboBoxTakesTheNamesOrLeavesTheBoxAlone)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "systems", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 200, 100), &parent, 11));
    combo.AddString("kept");
    EXPECT_FALSE(FillSystemComboBox(&combo, FALSE)) << "no client-access product, no system list";
    EXPECT_EQ(combo.GetCount(), 1);
    EXPECT_FALSE(FillSystemComboBox(nullptr, FALSE));

    ASSERT_TRUE(RegisterClientAccessInstall("/opt/ferrolink/"));
    // The missing product's key was read, and cached, above.
    CVantrelPreferences::Cleanup();
    AddSystem("ALPHA", 0x070500);
    AddSystem("beta", 0);
    combo.ResetContent();
    ASSERT_TRUE(FillSystemComboBox(&combo, FALSE));
    ASSERT_EQ(combo.GetCount(), 2);
    CString text;
    combo.GetLBText(0, text);
    EXPECT_EQ(text, "Alpha");
    combo.GetLBText(1, text);
    EXPECT_EQ(text, "Beta");
    EXPECT_EQ(combo.GetCurSel(), 0);
    combo.ResetContent();
    ASSERT_TRUE(FillSystemComboBox(&combo, TRUE));
    combo.GetLBText(0, text);
    EXPECT_EQ(text, "Alpha - V7R5");
    combo.DestroyWindow();
    parent.DestroyWindow();
}
} // namespace

// Only a partition reached over its console opens its components without a host sign-on:
// a host (listed or typed), a console, an FTP-only system and a data source do not.
TEST_F(SystemCacheTest, ConsolePartitionsAreTheStoredPartitionTypes)
{
    ASSERT_TRUE(RegisterClientAccessInstall("/opt/ferrolink/"));
    AddSystem("alpha", 0x070500);
    const std::pair<const char*, const char*> stored[] = {
        {"lp01", "Zebrun"}, {"lp02", "Linux"}, {"vios1", "Pellor"}, {"beta", "Halvos"},
        {"tovk1", "Tovk"},  {"ftp1", "Other"}, {"lite1", "SQLite"}, {"lp03", " Zebrun "},
    };
    for (const auto& [system, type] : stored)
        CVantrelPreferences::SetConnectionString(system, "Type", type, TRUE);
    const std::pair<const char*, const char*> cases[] = {
        {"lp01", "Zebrun"}, {"LP02", "Linux"}, {"vios1", "Pellor"}, {"lp03", "Zebrun"}, {"beta", ""},
        {"tovk1", ""},      {"ftp1", ""},      {"lite1", ""},       {"alpha", ""},      {"", ""},
    };
    for (const auto& [system, type] : cases)
        EXPECT_EQ(CSystemCache::GetConsolePartitionType(system), CString(type)) << system;
}
