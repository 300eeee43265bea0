#include "CoreTestSupport.h"

#include "ClientAccessInstall.h"
#include "Globals.h"
#include "NumberReleaseText.h"
#include "TextVariables.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelReg.h"
#include "Workstation.h"

#include "FileVersion.h"
#include "SystemInfo.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>

#include <vector>

namespace
{
constexpr const char* kClientAccessKey32 = "SOFTWARE\\Wow6432Node\\KVD\\Ferrolink\\CurrentVersion";

CString TestFile(const char* name)
{
    return CString(std::getenv("VANTREL_TEST_ROOT")) + "/" + name;
}

// A small binary with a version block among other bytes, as the build stamps them.
CString WriteStampedFile(const char* name, const char* fileVersion, bool withDecoy = true)
{
    const CString path = TestFile(name);
    QFile file(path.Q());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes(3000, '\x7f');
    // The readers hold the prefix as a text of their own; it must not be taken for a block.
    if (withDecoy)
        bytes += QByteArray("VANTREL-VERSION-BLOCK;\0FileVersion\0", 35);
    bytes += QByteArray(100, '\0');
    bytes += "VANTREL-VERSION-BLOCK;FileVersion=" + QByteArray(fileVersion) + ";ProductVersion=" + fileVersion +
             ";Build=C01380;END";
    bytes += QByteArray(1, '\0') + QByteArray(500, 'x');
    file.write(bytes);
    return path;
}

void WriteMachineText(const char* key, const char* name, const char* value)
{
    LONG status = 0;
    ASSERT_TRUE(CVantrelReg::WriteString(HKEY_LOCAL_MACHINE, key, name, value, status));
}
} // namespace

using WorkstationTest = CoreTest;

TEST_F(WorkstationTest, VersionBlockReadsLikeTheVersionApi)
{
    const CString path = WriteStampedFile("stamped.bin", "7.4.2.1");
    DWORD handle = 1;
    const DWORD size = GetFileVersionInfoSizeA(path.GetString(), &handle);
    ASSERT_GT(size, 0u);
    EXPECT_EQ(handle, 0u);
    std::vector<char> data(size);
    ASSERT_TRUE(GetFileVersionInfoA(path.GetString(), 0, size, data.data()));
    EXPECT_FALSE(GetFileVersionInfoA(path.GetString(), 0, size - 1, data.data()));
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(fixed->dwFileVersionMS, (7u << 16) | 4u);
    EXPECT_EQ(fixed->dwFileVersionLS, (2u << 16) | 1u);
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\StringFileInfo\\040904b0\\Build", &value, &length));
    EXPECT_STREQ(static_cast<const char*>(value), "C01380");
    EXPECT_FALSE(VerQueryValueA(data.data(), "\\StringFileInfo\\040904b0\\Missing", &value, &length));

    EXPECT_EQ(GetFileVersionMajor(path), "7");
    EXPECT_EQ(GetFileVersionBuild(path), "1");

    const CString plain = TestFile("plain.bin");
    QFile file(plain.Q());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no version here VANTREL-VERSION-BLOCK;FileVersion=1.2;END");
    file.close();
    EXPECT_EQ(GetFileVersionInfoSizeA(plain.GetString(), nullptr), 0u);
    EXPECT_EQ(GetFileVersionMajor(plain), "");
    EXPECT_EQ(GetFileVersionMajor(TestFile("missing.bin")), "");
}

TEST_F(WorkstationTest, ClientBuildComesFromBothStamps)
{
    const CString program = WriteStampedFile("Vantrel", "1.38.0.1234");
    const CString same = WriteStampedFile("libVantrelMRI.so", "1.38.0.1234", false);
    const CString other = WriteStampedFile("libOther.so", "1.38.0.1233");
    EXPECT_EQ(ComputeClientBuild(program, same), "C01234");
    EXPECT_EQ(ComputeClientBuild(program, other), "C00000");
    EXPECT_EQ(ComputeClientBuild(program, TestFile("absent.so")), "C00000");
    EXPECT_EQ(ComputeClientBuild(TestFile("absent"), TestFile("absent.so")), "C00000");
}

TEST_F(WorkstationTest, ProgramAndFoldersAreTheExecutablesAndXdgOnes)
{
    EXPECT_EQ(GetExeDir(), CVantrelPaths::ProgramDir());
    EXPECT_EQ(GetAppDataDir(), CVantrelPaths::AppDataDir());
    EXPECT_EQ(GetTempDir(), CVantrelPaths::TempDir());
    EXPECT_EQ(GetKnowledgeBasePath(), "C:\\Vantrel");
}

TEST_F(WorkstationTest, InstallFixtureIsFoundByTheReaders)
{
    EXPECT_EQ(GetClientAccessVersion(), "");
    EXPECT_FALSE(IsNewClientAccessInstalled());
    EXPECT_FALSE(IsDotNet4Installed());
    // Empty answers are not cached: the install is found once it exists.
    CVantrelPreferences::Cleanup();
    const CString program = CVantrelPaths::ProgramDir();
    ASSERT_TRUE(RegisterClientAccessInstall(program));
    CVantrelPreferences::Cleanup();
    EXPECT_EQ(GetClientAccessInstallPath(), program + "/");
    EXPECT_EQ(GetClientAccessProductId(), "4163-RW5");
    EXPECT_TRUE(IsNewClientAccessInstalled());
    EXPECT_EQ(GetClientAccessVersion(), "110-29");
    EXPECT_EQ(GetDotNet4Version(), "4.8");
    EXPECT_TRUE(IsDotNet4Installed());
    EXPECT_TRUE(UseDataViewerConnections());
    g_bGeneratingReports = true;
    EXPECT_FALSE(UseDataViewerConnections());
    g_bGeneratingReports = false;
}

TEST_F(WorkstationTest, ReleaseJoinPrefersThe32BitKey)
{
    WriteMachineText(kClientAccessKey32, "Version", "7");
    WriteMachineText(kClientAccessKey32, "Release", "4");
    WriteMachineText(kClientAccessKey32, "ModificationLevel", "0");
    WriteMachineText(kClientAccessKey32, "CurrentFixLevel", "12");
    WriteMachineText(kClientAccessKey, "Version", "9");
    WriteMachineText(kClientAccessKey32, "InstallPath", "/opt/fkl/");
    EXPECT_EQ(GetClientAccessVersion(), "740-12");
    EXPECT_EQ(GetClientAccessInstallPath(), "/opt/fkl/");
    EXPECT_TRUE(UseDataViewerConnections());
}

TEST_F(WorkstationTest, ReleaseEdges)
{
    struct Case
    {
        const char* version;
        const char* release;
        const char* modification;
        const char* fix;
        const char* expected;
    };
    const Case cases[] = {
        {"7", "4", "0", "", "740"},
        {"7", "4", "0", "12", "740-12"},
        {"1", "", "", "", "110-29"},
        {"1", "", "", "7", "110-29"},
    };
    for (const Case& c : cases)
    {
        g_strClientAccessLevel.Empty();
        CVantrelPreferences::Cleanup();
        WriteMachineText(kClientAccessKey, "Version", c.version);
        WriteMachineText(kClientAccessKey, "Release", c.release);
        WriteMachineText(kClientAccessKey, "ModificationLevel", c.modification);
        WriteMachineText(kClientAccessKey, "CurrentFixLevel", c.fix);
        EXPECT_EQ(GetClientAccessVersion(), c.expected) << c.version << c.release << c.fix;
    }
}

TEST_F(WorkstationTest, SslProtocolFlags)
{
    struct Case
    {
        const char* setting;
        const char* flags;
    };
    for (const Case c : {Case{"Ssl2", "12"}, Case{"Ssl3", "48"}, Case{"Tls", "192"}, Case{"Tls11", "768"},
                         Case{"tls", "3072"}, Case{"", "3072"}, Case{"Tls12", "3072"}})
    {
        CVantrelPreferences::SetConnectionString("SYS1", "SSLProtocol", c.setting, TRUE);
        EXPECT_EQ(GetSSLProtocolFlags("SYS1", TRUE), c.flags) << c.setting;
    }
}

TEST_F(WorkstationTest, DotNetVersionBelowFourIsNotInstalled)
{
    LONG status = 0;
    CVantrelReg::WriteDWORD(HKEY_LOCAL_MACHINE, kDotNet4Key, "Install", 1, status);
    WriteMachineText(kDotNet4Key, "Version", "3.5.30729");
    EXPECT_EQ(GetDotNet4Version(), "3.5.30729");
    EXPECT_FALSE(IsDotNet4Installed());
}

TEST_F(WorkstationTest, StringHashIsBitExact)
{
    EXPECT_EQ(StringHash64(""), 0);
    EXPECT_EQ(StringHash64("a"), 97);
    EXPECT_EQ(StringHash64("ab"), 97 * 31 + 98);
    // 12 units: the powers 31^11 and 31^10 are the rounded and the exact one.
    std::uint64_t expected = 0;
    const char* twelve = "ABCDEFGHIJKL";
    const std::uint64_t powers[] = {25408476896404832ULL, 819628286980801ULL, 26439622160671ULL, 852891037441ULL,
                                    27512614111ULL,       887503681ULL,       28629151ULL,       923521ULL,
                                    29791ULL,             961ULL,             31ULL,             1ULL};
    for (int i = 0; i < 12; ++i)
        expected += static_cast<std::uint64_t>(twelve[i]) * powers[i];
    EXPECT_EQ(StringHash64(twelve), static_cast<std::int64_t>(expected));
    // From 31^13 on every power is -2^63: an even unit adds nothing, an odd one flips the top bit.
    const std::int64_t fifteen = StringHash64("B" + CString("BCDEFGHIJKLMN"));
    const std::int64_t fifteenOdd = StringHash64("A" + CString("BCDEFGHIJKLMN"));
    EXPECT_EQ(static_cast<std::uint64_t>(fifteen) ^ static_cast<std::uint64_t>(fifteenOdd),
              0x8000000000000000ULL);
    EXPECT_EQ(StringHash64("x\u00e9"), 120 * 31 + 0xE9);
}

TEST_F(WorkstationTest, DayNameAndFirstFileCreation)
{
    const CString monday = GetDayNameOfTimestamp("2023-01-02-10.00.00.000000");
    EXPECT_EQ(monday, CString(QLocale::system().dayName(1, QLocale::LongFormat)));
    EXPECT_EQ(GetDayNameOfTimestamp("1999-12-31-10.00.00.000000"), "");
    EXPECT_EQ(GetDayNameOfTimestamp("2023-01-02-10.00.00.00000"), "");
    EXPECT_EQ(GetDayNameOfTimestamp("2201-01-02-10.00.00.000000"), "");

    const CString folder = TestFile("files");
    CVantrelPaths::EnsureFolder(folder);
    std::time_t created = 0;
    EXPECT_FALSE(GetFirstFileCreationTime(folder + "/*.log", &created));
    QFile file((folder + "/a.log").Q());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::time_t before = std::time(nullptr);
    EXPECT_FALSE(GetFirstFileCreationTime(folder + "/*.log", nullptr));
    ASSERT_TRUE(GetFirstFileCreationTime(folder + "/*.log", &created));
    EXPECT_LE(std::llabs(static_cast<long long>(created - before)), 5);
}

// The computer name is cached for the process: this is the only test of it here.
TEST_F(WorkstationTest, ComputerNameIsGUIUntilItCanBeReadThenCached)
{
    int reads = 0;
    bool readable = false;
    platform::SetComputerNameSource(
        [&](std::string& name)
        {
            ++reads;
            name = "WS-0042";
            return readable;
        });
    EXPECT_EQ(GetPCName(), "GUI");
    EXPECT_EQ(GetPCName(), "GUI");
    EXPECT_EQ(reads, 2);
    readable = true;
    EXPECT_EQ(GetPCName(), "WS-0042");
    EXPECT_EQ(GetPCName(), "WS-0042");
    EXPECT_EQ(reads, 3);
    platform::SetComputerNameSource(nullptr);
}

TEST_F(WorkstationTest, UserNameOrEmpty)
{
    platform::SetUserNameSource(
        [](std::string& name)
        {
            name = std::string(300, 'u');
            return true;
        });
    // Longer than the 256 characters a user name can have.
    EXPECT_EQ(GetWindowsUserName(), "");
    platform::SetUserNameSource([](std::string&) { return false; });
    EXPECT_EQ(GetWindowsUserName(), "");
    platform::SetUserNameSource(nullptr);
    EXPECT_FALSE(GetWindowsUserName().IsEmpty());
    EXPECT_EQ(GetWindowsUserName(), GetWindowsUserName());
}
