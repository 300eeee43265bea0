#include "Registry.h"
#include "fklco.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace
{
void WriteText(const std::string& path, const char* name, const char* text)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                   static_cast<DWORD>(std::strlen(text) + 1));
    RegCloseKey(key);
}

void AddSystem(const char* environment, const char* system)
{
    WriteText(FerrolinkSystemKey(environment, system) + "\\Communication", "Description", "test system");
}

std::set<std::string> ListSystems(const char* environment, UINT* rc)
{
    std::set<std::string> names;
    FKLHANDLE list = 0;
    *rc = fklCO_CreateSysListHandleEnv(&list, 0, environment);
    if (*rc != FKL_OK)
        return names;
    ULONG size = 0;
    EXPECT_EQ(fklCO_GetSysListSize(list, &size), FKL_OK);
    char name[256];
    for (;;)
    {
        ULONG length = sizeof name;
        const UINT next = fklCO_GetNextSysName(list, name, &length);
        if (next == FKL_NO_MORE_ENTRIES)
            break;
        EXPECT_EQ(next, FKL_OK);
        if (next != FKL_OK)
            break;
        EXPECT_EQ(length, std::strlen(name));
        names.insert(name);
    }
    EXPECT_EQ(names.size(), size);
    EXPECT_EQ(fklCO_DeleteSysListHandle(list), FKL_OK);
    EXPECT_EQ(fklCO_GetSysListSize(list, &size), FKL_INVALID_HANDLE);
    return names;
}
// Every case starts and ends without the product's keys.
class EnvironmentList : public ::testing::Test
{
protected:
    void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, kFerrolinkCurrentVersionKey); }
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, kFerrolinkCurrentVersionKey); }
};
} // namespace

TEST_F(EnvironmentList, SystemsOfTheActiveAndOfANamedEnvironment)
{
    UINT rc = 0;
    ListSystems(nullptr, &rc);
    EXPECT_EQ(rc, FKL_NO_SUCH_ENVIRONMENT); // nothing configured yet

    AddSystem("Halvos Connections", "SYSA");
    AddSystem("Halvos Connections", "sysb");
    AddSystem("Lab", "LAB1");
    // No active environment: the default one.
    EXPECT_EQ(ListSystems(nullptr, &rc), (std::set<std::string>{"SYSA", "sysb"}));
    EXPECT_EQ(rc, FKL_OK);
    EXPECT_EQ(ListSystems("Lab", &rc), (std::set<std::string>{"LAB1"}));
    WriteText(kFerrolinkCurrentVersionKey, kFerrolinkCurrentEnvironmentValue, "Lab");
    EXPECT_EQ(FerrolinkActiveEnvironment(), "Lab");
    EXPECT_EQ(ListSystems("", &rc), (std::set<std::string>{"LAB1"}));
    ListSystems("Missing", &rc);
    EXPECT_EQ(rc, FKL_NO_SUCH_ENVIRONMENT);

    ULONG count = 0;
    EXPECT_EQ(fklCO_GetNumberOfEnvironments(&count), FKL_OK);
    EXPECT_EQ(count, 2u);
    std::set<std::string> environments;
    for (ULONG i = 0; i < count; ++i)
    {
        char name[250];
        ULONG length = sizeof name;
        EXPECT_EQ(fklCO_GetEnvironmentName(name, &length, i), FKL_OK);
        environments.insert(name);
    }
    EXPECT_EQ(environments, (std::set<std::string>{"Halvos Connections", "Lab"}));
    char small[3];
    ULONG length = sizeof small;
    EXPECT_EQ(fklCO_GetEnvironmentName(small, &length, 0), FKL_BUFFER_TOO_SMALL);
    EXPECT_GT(length, 3u);
    length = sizeof small;
    EXPECT_EQ(fklCO_GetEnvironmentName(small, &length, 2), FKL_NO_SUCH_ENVIRONMENT);
}

TEST_F(EnvironmentList, ACutNameKeepsTheListAtThatName)
{
    AddSystem("Halvos Connections", "LONGSYSTEMNAME");
    FKLHANDLE list = 0;
    ASSERT_EQ(fklCO_CreateSysListHandleEnv(&list, 0, "Halvos Connections"), FKL_OK);
    char small[4];
    ULONG length = sizeof small;
    EXPECT_EQ(fklCO_GetNextSysName(list, small, &length), FKL_BUFFER_TOO_SMALL);
    EXPECT_EQ(length, 15u);
    char name[20];
    EXPECT_EQ(fklCO_GetNextSysName(list, name, &length), FKL_OK);
    EXPECT_STREQ(name, "LONGSYSTEMNAME");
    length = sizeof name;
    EXPECT_EQ(fklCO_GetNextSysName(list, name, &length), FKL_NO_MORE_ENTRIES);
    fklCO_DeleteSysListHandle(list);
}

TEST_F(EnvironmentList, ChangesAllowedUnlessTheProductSaysNo)
{
    BOOL allowed = FALSE;
    EXPECT_EQ(fklCO_CanModifyEnvironmentList(&allowed), FKL_OK);
    EXPECT_TRUE(allowed);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kFerrolinkCurrentVersionKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    const DWORD no = 0;
    RegSetValueExA(key, kFerrolinkAllowEnvironmentChangesValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&no),
                   sizeof no);
    RegCloseKey(key);
    EXPECT_EQ(fklCO_CanModifyEnvironmentList(&allowed), FKL_OK);
    EXPECT_FALSE(allowed);
}

TEST(SystemObject, CreateNameAndRelease)
{
    FKLHANDLE system = 7;
    EXPECT_EQ(fklCO_CreateSystem("", &system), FKL_INVALID_SYSTEM_NAME);
    EXPECT_EQ(system, 0u);
    EXPECT_EQ(fklCO_CreateSystem("a\\b", &system), FKL_INVALID_SYSTEM_NAME);
    EXPECT_EQ(fklCO_CreateSystem(nullptr, &system), FKL_INVALID_POINTER);
    ASSERT_EQ(fklCO_CreateSystem("sysa", &system), FKL_OK);
    char name[10];
    ULONG length = sizeof name;
    EXPECT_EQ(fklCO_GetSystemName(system, name, &length), FKL_OK);
    EXPECT_STREQ(name, "sysa");
    EXPECT_EQ(fklCO_DeleteSystem(system), FKL_OK);
    length = sizeof name;
    EXPECT_EQ(fklCO_GetSystemName(system, name, &length), FKL_INVALID_HANDLE);
    EXPECT_EQ(fklCO_DeleteSystem(system), FKL_INVALID_HANDLE);
}

TEST(SystemObject, CredentialsStayWithTheirObject)
{
    FKLHANDLE first = 0;
    FKLHANDLE second = 0;
    ASSERT_EQ(fklCO_CreateSystem("sysa", &first), FKL_OK);
    ASSERT_EQ(fklCO_CreateSystem("sysa", &second), FKL_OK);
    EXPECT_EQ(fklCO_SetUserIDEx(first, "QSECOFR"), FKL_OK);
    EXPECT_EQ(fklCO_SetPassword(first, "pw1"), FKL_OK);
    EXPECT_EQ(fklCO_SetUserIDEx(first, nullptr), FKL_INVALID_POINTER);

    char user[4];
    ULONG length = sizeof user;
    EXPECT_EQ(fklCO_GetUserIDEx(first, user, &length), FKL_BUFFER_TOO_SMALL);
    EXPECT_EQ(length, 8u);
    FklSystemCredentials credentials;
    ASSERT_TRUE(FklGetSystemCredentials(first, credentials));
    EXPECT_EQ(credentials.system, "sysa");
    EXPECT_EQ(credentials.user, "QSECOFR");
    EXPECT_EQ(credentials.password, "pw1");
    ASSERT_TRUE(FklGetSystemCredentials(second, credentials));
    EXPECT_EQ(credentials.user, "");
    EXPECT_EQ(credentials.password, "");

    EXPECT_EQ(fklCO_DeleteSystem(first), FKL_OK);
    EXPECT_FALSE(FklGetSystemCredentials(first, credentials));
    EXPECT_EQ(fklCO_SetPassword(first, "x"), FKL_INVALID_HANDLE);
    EXPECT_EQ(fklCO_DeleteSystem(second), FKL_OK);
}
