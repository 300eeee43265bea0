#include "CoreTestSupport.h"
#include "VantrelReg.h"

namespace
{
class VantrelRegTest : public CoreTest
{
};

const char* const kPath = "Software\\KVD\\RegTest";
} // namespace

TEST_F(VantrelRegTest, MisusedArgumentsAreLoggedAsErrorsAndLeaveTheOutValue)
{
    CString text = "default";
    DWORD number = 7;
    EXPECT_FALSE(CVantrelReg::ReadString(nullptr, "", "x", text));
    EXPECT_FALSE(CVantrelReg::ReadDWORD(nullptr, kPath, "x", number));
    EXPECT_FALSE(CVantrelReg::ReadDWORD(HKEY_CURRENT_USER, "", "x", number));
    EXPECT_EQ(text, "default");
    EXPECT_EQ(number, 7u);
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(" ERROR Path is empty")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" ERROR HKEY is NULL")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(" ERROR Path is empty"));
}

TEST_F(VantrelRegTest, MissingKeysAndWrongTypesFailAsSpecified)
{
    WriteRegDword(kPath, "Number", 5);
    WriteRegText(kPath, "Text", "abc");
    CString text = "keep";
    DWORD number = 9;
    EXPECT_FALSE(CVantrelReg::ReadString(HKEY_CURRENT_USER, "Software\\None", "x", text));
    EXPECT_FALSE(CVantrelReg::ReadString(HKEY_CURRENT_USER, kPath, "Number", text));
    EXPECT_EQ(LogText(), ""); // silent so far
    EXPECT_FALSE(CVantrelReg::ReadDWORD(HKEY_CURRENT_USER, kPath, "Text", number));
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(number, 9u);
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(" DEBUG RegQueryValueEx for HKEY_CURRENT_USER Software\\KVD\\RegTest Text returned rc 0"))
        << lines[0].toStdString();
    EXPECT_EQ(CVantrelReg::ReadDWORDOrZero(HKEY_CURRENT_USER, kPath, "Number"), 5u);
    EXPECT_EQ(CVantrelReg::ReadDWORDOrZero(HKEY_CURRENT_USER, kPath, "Missing"), 0u);
}

TEST_F(VantrelRegTest, TextEdgeCases)
{
    LONG status = -1;
    ASSERT_TRUE(CVantrelReg::WriteString(HKEY_CURRENT_USER, kPath, "Empty", "", status));
    EXPECT_EQ(status, 0);
    CString text = "x";
    EXPECT_TRUE(CVantrelReg::ReadString(HKEY_CURRENT_USER, kPath, "Empty", text));
    EXPECT_EQ(text, "");

    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, kPath, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    RegSetValueExA(key, "NoData", 0, REG_SZ, nullptr, 0);
    RegSetValueExA(key, "Expand", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>("%PATH%"), 7);
    RegSetValueExA(key, "Unterminated", 0, REG_SZ, reinterpret_cast<const BYTE*>("abcdef"), 3);
    RegCloseKey(key);
    text = "default";
    EXPECT_FALSE(CVantrelReg::ReadString(HKEY_CURRENT_USER, kPath, "NoData", text));
    EXPECT_FALSE(CVantrelReg::ReadString(HKEY_CURRENT_USER, kPath, "Expand", text));
    EXPECT_EQ(text, "default");
    EXPECT_TRUE(CVantrelReg::ReadString(HKEY_CURRENT_USER, kPath, "Unterminated", text));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(LogText(), "");
}

TEST_F(VantrelRegTest, WritersRefuseMissingArgumentsWithoutTouchingTheStatus)
{
    LONG status = 12345;
    EXPECT_FALSE(CVantrelReg::WriteDWORD(HKEY_CURRENT_USER, kPath, "", 1, status));
    EXPECT_FALSE(CVantrelReg::WriteString(nullptr, kPath, "x", "y", status));
    EXPECT_FALSE(CVantrelReg::WriteString(HKEY_CURRENT_USER, "", "x", "y", status));
    EXPECT_EQ(status, 12345);
    EXPECT_TRUE(CVantrelReg::WriteString(HKEY_CURRENT_USER, kPath, "", "unnamed", status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadRegText(kPath, ""), "unnamed");
    EXPECT_EQ(CVantrelReg::RootName(reinterpret_cast<HKEY>(std::uintptr_t{0x1234})), "<UNKNOWN_HKEY>");
    EXPECT_EQ(CVantrelReg::RootName(HKEY_LOCAL_MACHINE), "HKEY_LOCAL_MACHINE");
}
