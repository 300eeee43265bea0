#include "PlatformLog.h"
#include "Registry.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = std::string(std::getenv("VANTREL_TEST_ROOT")) + "/reg-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
        platform::SetRegistryFile(m_path);
    }
    void TearDown() override { platform::SetRegistryFile(""); }

    static HKEY Create(const char* path)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    static void SetText(HKEY key, const char* name, const char* text)
    {
        ASSERT_EQ(RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                 static_cast<DWORD>(std::strlen(text) + 1)),
                  ERROR_SUCCESS);
    }
    static std::string GetText(HKEY key, const char* name)
    {
        char buffer[256] = {};
        DWORD size = sizeof buffer;
        DWORD type = 0;
        if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size) != ERROR_SUCCESS)
            return "<missing>";
        return buffer;
    }

    std::string m_path;
};
} // namespace

TEST_F(RegistryTest, KeysAndValueNamesIgnoreCaseAndKeepTheirSpelling)
{
    HKEY key = Create("Software\\KVD\\Test");
    SetText(key, "CopyQuotes", "1");
    SetText(key, "COPYQUOTES", "2");
    EXPECT_EQ(GetText(key, "copyquotes"), "2");
    RegCloseKey(key);

    HKEY same = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\kvd\\TEST", 0, KEY_READ, &same), ERROR_SUCCESS);
    char name[64];
    DWORD length = sizeof name;
    EXPECT_EQ(RegEnumValueA(same, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "CopyQuotes");
    EXPECT_EQ(length, 10u);
    RegCloseKey(same);

    HKEY parent = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\kvd", 0, KEY_READ, &parent), ERROR_SUCCESS);
    length = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(parent, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Test");
    length = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(parent, 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(parent);
}

TEST_F(RegistryTest, QueryReportsTypeSizeAndMoreDataAsWindowsDoes)
{
    HKEY key = Create("K");
    const DWORD number = 0x12345678;
    ASSERT_EQ(RegSetValueExA(key, "N", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, "Bad", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 3),
              ERROR_INVALID_PARAMETER);
    SetText(key, "T", "hello");
    DWORD type = 0;
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "T", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 6u);
    char small[3];
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExA(key, "T", nullptr, &type, reinterpret_cast<LPBYTE>(small), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);
    DWORD read = 0;
    size = sizeof read;
    EXPECT_EQ(RegQueryValueExA(key, "N", nullptr, &type, reinterpret_cast<LPBYTE>(&read), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(read, number);
    EXPECT_EQ(RegQueryValueExA(key, "missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);

    HKEY none = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "No\\Such\\Key", 0, KEY_READ, &none), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, DefaultValueHasTheEmptyName)
{
    HKEY key = Create("Defaults");
    SetText(key, "", "unnamed");
    EXPECT_EQ(GetText(key, nullptr), "unnamed");
    EXPECT_EQ(GetText(key, ""), "unnamed");
    RegCloseKey(key);
}

TEST_F(RegistryTest, ReadOnlyHandlesCannotWriteAndDeletedKeysReportIt)
{
    HKEY writer = Create("Gone\\Child");
    RegCloseKey(writer);
    HKEY reader = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Gone\\Child", 0, KEY_READ, &reader), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(reader, "x", 0, REG_SZ, reinterpret_cast<const BYTE*>("a"), 2), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Gone"), ERROR_ACCESS_DENIED); // it has a sub-key
    EXPECT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, "Gone"), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(reader, "x", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    RegCloseKey(reader);
    HKEY again = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Gone", 0, KEY_READ, &again), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, DeleteTreeWithoutSubKeyEmptiesTheKeyButKeepsIt)
{
    HKEY key = Create("Tree");
    SetText(key, "a", "1");
    HKEY child = Create("Tree\\Sub\\Deep");
    RegCloseKey(child);
    EXPECT_EQ(RegDeleteTreeA(key, nullptr), ERROR_SUCCESS);
    DWORD subKeys = 9;
    DWORD values = 9;
    EXPECT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr, nullptr,
                               nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 0u);
    EXPECT_EQ(values, 0u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, TheStoreFileIsPrivateToTheUser)
{
    RegCloseKey(Create("Private"));
    struct stat info{};
    ASSERT_EQ(::stat(m_path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(RegistryTest, ExportWritesRegedit4Text)
{
    HKEY key = Create("Export\\Me");
    SetText(key, "", "top");
    SetText(key, "Path", "C:\\Program Files\\\"Quoted\"");
    const DWORD ten = 10;
    RegSetValueExA(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&ten), 4);
    RegCloseKey(key);
    HKEY sub = Create("Export\\Me\\Sub");
    SetText(sub, "x", "y");
    RegCloseKey(sub);

    const std::string file = std::string(std::getenv("VANTREL_TEST_ROOT")) + "/export.reg";
    ASSERT_EQ(platform::RegExportKey(HKEY_CURRENT_USER, "Export\\Me", file), ERROR_SUCCESS);
    QFile in(QString::fromStdString(file));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    EXPECT_EQ(text.toStdString(), "REGEDIT4\r\n\r\n"
                                  "[HKEY_CURRENT_USER\\Export\\Me]\r\n"
                                  "@=\"top\"\r\n"
                                  "\"Path\"=\"C:\\\\Program Files\\\\\\\"Quoted\\\"\"\r\n"
                                  "\"Count\"=dword:0000000a\r\n"
                                  "\r\n"
                                  "[HKEY_CURRENT_USER\\Export\\Me\\Sub]\r\n"
                                  "\"x\"=\"y\"\r\n"
                                  "\r\n");
}

TEST_F(RegistryTest, ACorruptStoreIsLoggedOnceMovedAsideAndRecreated)
{
    platform::SetRegistryFile("");
    {
        QFile garbage(QString::fromStdString(m_path));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, 'x'));
    }
    std::vector<std::string> errors;
    platform::SetLogSink([&](platform::LogLevel level, const std::string& text, const char*, int, const char*) {
        if (level == platform::LogLevel::Error)
            errors.push_back(text);
    });
    platform::SetRegistryFile(m_path);
    HKEY key = Create("After\\Corruption");
    SetText(key, "v", "1");
    EXPECT_EQ(GetText(key, "v"), "1");
    RegCloseKey(key);
    platform::SetLogSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moved aside"), std::string::npos);
}
