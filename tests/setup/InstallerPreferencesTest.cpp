// The installer's preference store: caching over the registry store, the timed lock, the
// per-system values and the workbench reading what the installer wrote.
#include "VantrelPreferences.h"

#include "CopyOptions.h"
#include "InstallerResources.h"
#include "VantrelFont.h"

#include "ChildProcess.h"
#include "VantrelSetupApp.h"
#include "globals.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <future>
#include <thread>

#include <unistd.h>

namespace
{
const char* const kGeneral = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings";

void WriteString(const char* subkey, const char* name, const char* value)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, subkey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                             static_cast<DWORD>(std::strlen(value) + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void WriteDWORD(const char* subkey, const char* name, DWORD value)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, subkey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

class InstallerPreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override { CVantrelPreferences::ClearCaches(); }
};

TEST_F(InstallerPreferencesTest, ServesFromTheCacheUntilABypassingReadRefreshesIt)
{
    WriteString(kGeneral, "SetupText", "first");
    EXPECT_EQ(CVantrelPreferences::GetString("SetupText", "none"), CString("first"));
    WriteString(kGeneral, "SetupText", "second");
    EXPECT_EQ(CVantrelPreferences::GetString("SetupText", "none"), CString("first"));
    EXPECT_EQ(CVantrelPreferences::GetString("SetupText", "none", nullptr, CString(), TRUE), CString("second"));
    EXPECT_EQ(CVantrelPreferences::GetString("SetupText", "none"), CString("second"));

    // A number read past the cache leaves the cached number as it was.
    WriteDWORD(kGeneral, "SetupNumber", 7);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("SetupNumber", 1), 7u);
    WriteDWORD(kGeneral, "SetupNumber", 8);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("SetupNumber", 1, nullptr, CString(), TRUE), 8u);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("SetupNumber", 1), 7u);

    // An empty stored text under a non-empty default is read again each time.
    WriteString(kGeneral, "SetupEmpty", "");
    EXPECT_EQ(CVantrelPreferences::GetString("SetupEmpty", "fallback"), CString("fallback"));
    WriteString(kGeneral, "SetupEmpty", "filled");
    EXPECT_EQ(CVantrelPreferences::GetString("SetupEmpty", "fallback"), CString("filled"));
}

TEST_F(InstallerPreferencesTest, KeysInAnyCaseShareOneEntry)
{
    struct Case
    {
        const char* name;
        const char* subkey;
        const char* root; // "" the current user's, "cu" given
    };
    const Case spellings[] = {
        {"CaseName", "", ""},
        {"casename", "", "cu"},
        {"CASENAME", kGeneral, ""},
        {"CaseName", "kvd.halvos.network\\3rd party extensions\\kvd.pex\\general settings", "cu"},
    };
    CVantrelPreferences::SetString("CaseName", "cached", FALSE);
    for (const Case& c : spellings)
    {
        HKEY root = std::strcmp(c.root, "cu") == 0 ? HKEY_CURRENT_USER : nullptr;
        EXPECT_EQ(CVantrelPreferences::GetString(c.name, "default", root, c.subkey), CString("cached"))
            << c.name << " " << c.subkey;
    }
    HKEY root = nullptr;
    CString subkey;
    CString name;
    EXPECT_EQ(CVantrelPreferences::MakeCacheKey(root, subkey, name),
              CString("1_kvd.halvos.network\\3rd party extensions\\kvd.pex\\general settings_default"));
    EXPECT_EQ(root, HKEY_CURRENT_USER);
    HKEY machine = HKEY_LOCAL_MACHINE;
    CString machineKey = "Software\\X";
    CString machineName = "V";
    EXPECT_EQ(CVantrelPreferences::MakeCacheKey(machine, machineKey, machineName), CString("2_software\\x_v"));
}

TEST_F(InstallerPreferencesTest, IntegersAndPerSystemValues)
{
    struct IntCase
    {
        const char* stored; // null: not stored
        int defaultValue;
        int expected;
    };
    const IntCase ints[] = {{nullptr, 5, 5}, {"12", 5, 12}, {"-3", 5, -3}, {"abc", 5, 0}, {"", 5, 5}};
    int n = 0;
    for (const IntCase& c : ints)
    {
        const std::string name = "SetupInt" + std::to_string(n++);
        if (c.stored)
            WriteString(kGeneral, name.c_str(), c.stored);
        EXPECT_EQ(CVantrelPreferences::GetInt(name.c_str(), c.defaultValue), c.expected) << name;
    }

    const std::string communication =
        "Software\\KVD\\Ferrolink Express\\CurrentVersion\\Environments\\Halvos Connections\\SYSA\\Communication";
    struct PortCase
    {
        const char* stored;
        const char* expected;
    };
    const PortCase ports[] = {{"Default", "0"}, {"", "0"}, {"2121", "2121"}};
    for (const PortCase& c : ports)
    {
        CVantrelPreferences::ClearCaches();
        WriteString(communication.c_str(), "FTPPort", c.stored);
        EXPECT_EQ(CVantrelPreferences::GetConnectionString("SYSA", "FTPPort"), CString(c.expected)) << c.stored;
    }
    WriteString(communication.c_str(), "ASPGroup", " iasp1 ");
    WriteString(communication.c_str(), "RDBName", "SysA\t");
    EXPECT_EQ(GetSystemASPGroup("SYSA"), CString("IASP1"));
    EXPECT_EQ(GetSystemRDBName("sysa"), CString("SYSA"));
    WriteDWORD(communication.c_str(), "Port Lookup Mode", 2);
    EXPECT_EQ(CVantrelPreferences::GetConnectionDWORD("SYSA", "Port Lookup Mode"), 2u);
    EXPECT_EQ(CVantrelPreferences::GetConnectionDWORD("SYSA", "Port Lookup Mode", TRUE), 0u);
    EXPECT_EQ(CVantrelPreferences::GetConnectionString("SYSA", "FTPPort", TRUE), CString());
    CVantrelPreferences::SetConnectionString("SYSA", "User ID", "SKIPPED", TRUE);
    CVantrelPreferences::ClearCaches();
    EXPECT_EQ(CVantrelPreferences::GetConnectionString("SYSA", "User ID"), CString());
}

TEST_F(InstallerPreferencesTest, ALockHeldElsewhereMakesAReadGiveUpWithZero)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("prefs.log"));
    g_strLogFilePath.Set(CString(log));
    WriteDWORD(kGeneral, "Locked", 42);

    std::promise<void> held;
    std::promise<void> release;
    std::thread holder(
        [&]
        {
            std::lock_guard lock(CVantrelPreferences::Lock());
            held.set_value();
            release.get_future().wait();
        });
    held.get_future().wait();
    QElapsedTimer timer;
    timer.start();
    const DWORD value = CVantrelPreferences::GetDWORD("Locked", 9);
    const qint64 elapsed = timer.elapsed();
    CVantrelPreferences::SetString("LockedText", "lost", FALSE);
    release.set_value();
    holder.join();
    g_strLogFilePath.Set(CString());

    EXPECT_EQ(value, 0u);
    EXPECT_GE(elapsed, 95);
    EXPECT_LT(elapsed, 1000);
    // Nothing was cached while the lock was held.
    EXPECT_EQ(CVantrelPreferences::GetDWORD("Locked", 9), 42u);
    EXPECT_EQ(CVantrelPreferences::GetString("LockedText", "none"), CString("none"));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("ERROR CVantrelPreferences::GetDWORD failed - in use\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("ERROR CVantrelPreferences::SetString failed - in use\r\n")) << text.toStdString();

    // The owner of the lock goes through.
    std::lock_guard lock(CVantrelPreferences::Lock());
    EXPECT_EQ(CVantrelPreferences::GetDWORD("Locked", 9), 42u);
}

// The state letter of one of this process's threads ('S' while it sleeps).
char ThreadState(pid_t thread)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(thread));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray text = stat.readAll();
    const qsizetype end = text.lastIndexOf(')');
    return end >= 0 && end + 2 < text.size() ? text.at(end + 2) : '?';
}

TEST_F(InstallerPreferencesTest, AReadWhoseWaitOutlastsTheHolderTakesTheLockAfterItsWait)
{
    WriteDWORD(kGeneral, "Briefly", 42);
    std::unique_lock held(CVantrelPreferences::Lock());
    std::atomic<pid_t> reader{0};
    std::promise<DWORD> value;
    std::thread thread(
        [&]
        {
            reader = ::gettid();
            value.set_value(CVantrelPreferences::GetDWORD("Briefly", 9));
        });
    // Let go once the reader found the lock held and sleeps.
    QElapsedTimer timer;
    timer.start();
    while ((reader.load() == 0 || ThreadState(reader.load()) != 'S') && timer.elapsed() < 10000)
        std::this_thread::yield();
    held.unlock();
    const DWORD read = value.get_future().get();
    thread.join();
    EXPECT_EQ(read, 42u);
}

TEST_F(InstallerPreferencesTest, TheWorkbenchReadsWhatTheInstallerWrote)
{
    CVantrelPreferences::SetString("InstallDirectory", "/home/u/Vantrel", TRUE);
    CVantrelPreferences::SetInt("InstallType", 2, TRUE);
    CVantrelPreferences::SetConnectionString("SYSB", "User ID", "QSECOFR");
    const QString tool = ProgramPath(QStringLiteral("vantrel_regtool"));
    const ChildResult directory = RunChild(tool, {"pref-get", "InstallDirectory", "unset"});
    EXPECT_EQ(directory.exitCode, 0) << directory.err.toStdString();
    EXPECT_EQ(directory.out.trimmed(), QStringLiteral("/home/u/Vantrel"));
    const ChildResult type = RunChild(tool, {"pref-get", "InstallType", "unset"});
    EXPECT_EQ(type.out.trimmed(), QStringLiteral("2"));
    const ChildResult user = RunChild(
        tool,
        {"get-string",
         "Software\\KVD\\Ferrolink Express\\CurrentVersion\\Environments\\Halvos Connections\\SYSB\\Communication",
         "User ID"});
    EXPECT_EQ(user.exitCode, 0) << user.err.toStdString();
    EXPECT_EQ(user.out.trimmed(), QStringLiteral("QSECOFR"));

    // A value set without write stays in this process.
    CVantrelPreferences::SetString("NotWritten", "here", FALSE);
    EXPECT_EQ(RunChild(tool, {"pref-get", "NotWritten", "unset"}).out.trimmed(), QStringLiteral("unset"));
}

TEST_F(InstallerPreferencesTest, HighlightAndDerivedValues)
{
    EXPECT_EQ(CVantrelPreferences::GetHighlightColor(nullptr), 0xD9D9D9u);
    EXPECT_TRUE(
        CVantrelPreferences::GetLocalReportsDB().Q().endsWith(QStringLiteral("/KVD/Vantrel/VantrelUserDefined.mdb")));
    WriteString(kGeneral, "TipMaxWidth5", "25");
    const int quarter = CVantrelPreferences::GetTipMaxWidth();
    CVantrelPreferences::SetString("TipMaxWidth5", "50", FALSE);
    EXPECT_NEAR(CVantrelPreferences::GetTipMaxWidth(), quarter * 2, 1);
    EXPECT_GT(quarter, 0);
    EXPECT_NE(CVantrelPreferences::GetHighlightBrush(nullptr), nullptr);
}

TEST_F(InstallerPreferencesTest, FontsFollowTheWorkbenchsFontTextsAndTheOverride)
{
    WriteString(kGeneral, "Font", "-13,0,0,0,400,1,0,0,1,3,2,1,34,DejaVu Sans,255");
    WriteString(kGeneral, "FontSize", "12");
    WriteString(kGeneral, "FixedFont", "");
    WriteString(kGeneral, "OverrideFont", "0");
    // The first build, then one at another DPI with the user's font in force.
    ASSERT_TRUE(CVantrelPreferences::UpdateFonts(96));
    CVantrelFont* font = CVantrelPreferences::GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->m_logFont.lfFaceName, "Segoe UI") << "without the override, the default font";
    EXPECT_EQ(font->m_nPointSize, 9);
    EXPECT_EQ(font->m_logFont.lfHeight, -12);

    CVantrelPreferences::SetInt("OverrideFont", 1, TRUE);
    ASSERT_TRUE(CVantrelPreferences::UpdateFonts(120));
    font = CVantrelPreferences::GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->m_logFont.lfFaceName, "DejaVu Sans");
    EXPECT_EQ(font->m_nPointSize, 12);
    EXPECT_EQ(font->m_logFont.lfHeight, -20) << "the height follows the size, not the stored text";
    EXPECT_EQ(font->m_logFont.lfItalic, 1);
    EXPECT_EQ(font->m_clrFont, 255u);
    ASSERT_NE(CVantrelPreferences::GetBoldFont(), nullptr);
    EXPECT_EQ(CVantrelPreferences::GetBoldFont()->m_logFont.lfWeight, 700);
    EXPECT_STREQ(CVantrelPreferences::GetBoldFont()->m_logFont.lfFaceName, "DejaVu Sans");
    ASSERT_NE(CVantrelPreferences::GetFixedFont(), nullptr);
    EXPECT_STREQ(CVantrelPreferences::GetFixedFont()->m_logFont.lfFaceName, "Courier New");
    EXPECT_EQ(CVantrelPreferences::BuildRTFHeader(),
              CString("{\\rtf1\\ansi\\deff0 {\\fonttbl{\\f0 DejaVu Sans;}}{\\colortbl;\\red255\\green0\\blue0;} "
                      "\\fs24\\f0\\cf1\\i "));

    const char* const broken[] = {"", "1,2,3", "a,0,0,0,400,0,0,0,1,3,2,1,34,Face,0", "-13,0,0,0,400,0,0,0,1,3,2,1,34,,0"};
    for (const char* text : broken)
    {
        LOGFONT parsed;
        COLORREF color = 0;
        EXPECT_FALSE(CVantrelFont::ParseFontText(text, parsed, color)) << text;
    }
    CVantrelPreferences::SetInt("OverrideFont", 0, TRUE);
}

TEST_F(InstallerPreferencesTest, CopyFormatsByTheirDisplayNames)
{
    ASSERT_TRUE(LoadInstallerResources(nullptr));
    WriteString(kGeneral, "CopyQuotes", "1");
    struct Case
    {
        const char* name;
        const char* code;
        const char* headingEnd;
        const char* rowEnd;
        const char* cellEnd;
        bool document;
    };
    const Case cases[] = {
        {"Comma Separated Format (*.csv)", "CSV", ",", "\r\n", ",", false},
        {"Hypertext Markup Language (*.html)", "HTML", "</B></TH>", "</TR>", "</TD>", false},
        {"Rich Text Format (*.rtf)", "RTF", "\\b0\\tab ", "\\par ", "\\tab ", true},
        {"Tab Separated Format (*.txt)", "TXT", "\t", "\r\n", "\t", false},
    };
    for (const Case& each : cases)
    {
        CCopyOptions options;
        ASSERT_TRUE(CVantrelPreferences::GetOutputFormat(options, each.name)) << each.name;
        EXPECT_EQ(options.m_strFormatCode, CString(each.code));
        EXPECT_EQ(options.m_strHeadingEnd, CString(each.headingEnd)) << each.name;
        EXPECT_EQ(options.m_strRowEnd, CString(each.rowEnd)) << each.name;
        EXPECT_EQ(options.m_strCellEnd, CString(each.cellEnd)) << each.name;
        EXPECT_EQ(options.m_strDocumentStart.Q().startsWith(QStringLiteral("{\\rtf1")), each.document) << each.name;
        EXPECT_TRUE(options.m_bQuotes);
        EXPECT_TRUE(options.m_bHeadings);
        EXPECT_TRUE(options.m_bMultilines);
    }
    CCopyOptions options;
    EXPECT_FALSE(CVantrelPreferences::GetOutputFormat(options, CString()));
    EXPECT_TRUE(CVantrelPreferences::GetOutputFormat(options, "Some Other Format"));
    EXPECT_EQ(options.m_strFormatCode, CString()) << "an unknown name has no markup";
    CVantrelPreferences::SetInt("CopyQuotes", 0, TRUE);
}
} // namespace
