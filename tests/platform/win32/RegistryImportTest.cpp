#include "Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace
{
class RegistryImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string root = std::getenv("VANTREL_TEST_ROOT");
        m_store = root + "/reg-import-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
        m_file = m_store + ".reg";
        platform::SetRegistryFile(m_store);
    }
    void TearDown() override { platform::SetRegistryFile(""); }
    static void Set(HKEY key, const char* name, DWORD type, const void* data, DWORD size)
    {
        ASSERT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    }
    std::string Export() const
    {
        EXPECT_EQ(platform::RegExportKey(HKEY_CURRENT_USER, "Software\\KVD", m_file), ERROR_SUCCESS);
        std::ifstream in(m_file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const std::string& text) const { std::ofstream(m_file, std::ios::binary) << text; }

    std::string m_store;
    std::string m_file;
};
} // namespace

// A key tree exported and imported again reads as it was: texts with quotes and
// backslashes, the default value, numbers, bytes and other types.
TEST_F(RegistryImportTest, WhatAnExportWritesImportsAsItWas)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\KVD\\Vantrel \"1\"\\Sub", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const char text[] = "C:\\Program Files\\\"Vantrel\" 100% é";
    Set(key, "Path \"quoted\"", REG_SZ, text, sizeof text);
    Set(key, nullptr, REG_SZ, "default", 8);
    const DWORD number = 0xDEADBEEF;
    Set(key, "DebugLog", REG_DWORD, &number, sizeof number);
    const unsigned char bytes[] = {0, 1, 0xFF};
    Set(key, "Bytes", REG_BINARY, bytes, sizeof bytes);
    Set(key, "Expand", 2, "%HOME%\0", 7);
    RegCloseKey(key);
    const std::string before = Export();
    ASSERT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KVD"), ERROR_SUCCESS);
    ASSERT_EQ(platform::RegImportFile(m_file), ERROR_SUCCESS);
    EXPECT_EQ(Export(), before);
}

TEST_F(RegistryImportTest, AFileItCannotReadStopsAtTheBadLine)
{
    EXPECT_EQ(platform::RegImportFile(m_file + ".missing"), ERROR_FILE_NOT_FOUND);
    const struct
    {
        const char* text;
        LSTATUS result;
        const char* kept;
    } cases[] = {
        {"REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KVD]\r\n\"A\"=\"1\"\r\n\"B\"=dword:1\r\n", ERROR_INVALID_DATA,
         "1"},
        {"not a registry file\r\n[HKEY_CURRENT_USER\\Software\\KVD]\r\n\"A\"=\"1\"\r\n", ERROR_INVALID_DATA, nullptr},
        {"REGEDIT4\r\n[HKEY_NOWHERE\\Software\\KVD]\r\n\"A\"=\"1\"\r\n", ERROR_INVALID_DATA, nullptr},
        {"REGEDIT4\r\n\"A\"=\"1\"\r\n", ERROR_INVALID_DATA, nullptr},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\KVD]\r\n\"A\"=\"1\"\r\n\"B\"=hex:01,zz\r\n", ERROR_INVALID_DATA,
         "1"},
    };
    for (const auto& test : cases)
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KVD");
        Write(test.text);
        EXPECT_EQ(platform::RegImportFile(m_file), test.result) << test.text;
        HKEY key = nullptr;
        char value[16] = {};
        DWORD size = sizeof value;
        const bool read =
            RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KVD", 0, KEY_READ, &key) == ERROR_SUCCESS &&
            RegQueryValueExA(key, "A", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS;
        if (key)
            RegCloseKey(key);
        EXPECT_EQ(read, test.kept != nullptr) << test.text;
        if (test.kept)
        {
            EXPECT_STREQ(value, test.kept);
        }
    }
}
