#include "Registry.h"
#include "fklco.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
void SetEnvironment(const char* name)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kFerrolinkCurrentVersionKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, kFerrolinkCurrentEnvironmentValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                   static_cast<DWORD>(std::strlen(name) + 1));
    RegCloseKey(key);
}
} // namespace

TEST(ActiveEnvironment, NoneSetAnswers6008ThenTheStoredName)
{
    char buffer[100];
    ULONG length = sizeof buffer;
    EXPECT_EQ(fklCO_GetActiveEnvironment(buffer, &length), FKL_NO_ACTIVE_ENVIRONMENT);
    SetEnvironment("My Connections");
    length = sizeof buffer;
    EXPECT_EQ(fklCO_GetActiveEnvironment(buffer, &length), FKL_OK);
    EXPECT_STREQ(buffer, "My Connections");
    EXPECT_EQ(length, 14u);
    char small[4];
    length = sizeof small;
    EXPECT_EQ(fklCO_GetActiveEnvironment(small, &length), FKL_BUFFER_TOO_SMALL);
    EXPECT_EQ(length, 15u);
}
