#include "CoreTestSupport.h"
#include "Globals.h"
#include "ResourceIds.h"
#include "ResourceLibrary.h"
#include "ResourceSet.h"
#include "Screen.h"
#include "FTPTransfer.h"
#include "VantrelPreferences.h"
#include "fklco.h"

namespace
{
class PreferencesTest : public CoreTest
{
};

const char* const kGeneralSettingsKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings";
const char* const kConnections = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\Connections";

class FixedScreen : public platform::IScreenService
{
public:
    RECT Desktop() override { return RECT{0, 0, 1000, 800}; }
    RECT WorkArea() override { return Desktop(); }
    std::vector<platform::MonitorInfo> Monitors() override { return {}; }
    int LogicalDpiX() override { return 96; }
    int LogicalDpiY() override { return 96; }
};
} // namespace

TEST_F(PreferencesTest, TheFirstDefaultHandedOutWinsUntilTheCachesAreCleared)
{
    EXPECT_EQ(CVantrelPreferences::GetString("Timeout", "30"), "30");
    EXPECT_EQ(CVantrelPreferences::GetString("Timeout", "45"), "30");
    CVantrelPreferences::Cleanup();
    EXPECT_EQ(CVantrelPreferences::GetString("Timeout", "45"), "45");
}

TEST_F(PreferencesTest, CacheKeysFoldCaseAndEmptyNamesAreCachedAsDefault)
{
    WriteRegText(kGeneralSettingsKey, "CopyQuotes", "1");
    EXPECT_EQ(CVantrelPreferences::GetString("CopyQuotes", "0"), "1");
    WriteRegText(kGeneralSettingsKey, "CopyQuotes", "changed behind the cache");
    EXPECT_EQ(CVantrelPreferences::GetString("COPYQUOTES", "0"), "1");

    HKEY root = nullptr;
    CString path;
    EXPECT_EQ(CVantrelPreferences::MakeCacheKey(root, path, ""),
              CString("1_") + CString(kGeneralSettingsKey).MakeLower() + "_default");
    EXPECT_EQ(root, HKEY_CURRENT_USER);
    EXPECT_EQ(path, kGeneralSettingsKey);
    // Letters beyond ASCII fold too.
    EXPECT_EQ(CVantrelPreferences::MakeCacheKey(root, path, "ÜBERSICHT Größe"),
              CString("1_") + CString(kGeneralSettingsKey).MakeLower() + "_übersicht größe");
    WriteRegText("Software\\KVD\\Unnamed", "", "the key's own value");
    EXPECT_EQ(CVantrelPreferences::GetString("", "d", HKEY_CURRENT_USER, "Software\\KVD\\Unnamed"),
              "the key's own value");
}

TEST_F(PreferencesTest, EmptyStoredTextsGiveTheDefaultAndCachedEmptyTextsAreReadAgain)
{
    WriteRegText(kGeneralSettingsKey, "Blank", "");
    EXPECT_EQ(CVantrelPreferences::GetString("Blank", "fallback"), "fallback");
    EXPECT_EQ(CVantrelPreferences::GetString("Later", ""), "");
    WriteRegText(kGeneralSettingsKey, "Later", "now set");
    EXPECT_EQ(CVantrelPreferences::GetString("Later", ""), "");
    EXPECT_EQ(CVantrelPreferences::GetString("Later", "nonempty"), "now set");
}

TEST_F(PreferencesTest, IntegersAreStoredAsTextAndReadLikeAtoi)
{
    struct Case
    {
        const char* stored;
        int expected;
    };
    const Case cases[] = {{"12abc", 12}, {"abc", 0}, {"  -7", -7}, {"+3x", 3}};
    int i = 0;
    for (const auto& c : cases)
    {
        const CString name = CString::Formatted("Int%d", i++);
        WriteRegText(kGeneralSettingsKey, name.GetString(), c.stored);
        EXPECT_EQ(CVantrelPreferences::GetInt(name, 99), c.expected) << c.stored;
    }
    EXPECT_EQ(CVantrelPreferences::GetInt("IntMissing", 15), 15);
    CVantrelPreferences::SetInt("IntWritten", -4, TRUE);
    EXPECT_EQ(ReadRegText(kGeneralSettingsKey, "IntWritten"), "-4");
}

TEST_F(PreferencesTest, AllBitsSetIsNeverCachedAndForceReadRefreshes)
{
    WriteRegDword(kGeneralSettingsKey, "Huge", 0xFFFFFFFF);
    WriteRegDword(kGeneralSettingsKey, "Small", 5);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("Huge", 1), 0xFFFFFFFFu);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("Small", 1), 5u);
    WriteRegDword(kGeneralSettingsKey, "Huge", 8);
    WriteRegDword(kGeneralSettingsKey, "Small", 6);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("Huge", 1), 8u);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("Small", 1), 5u);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("Small", 1, nullptr, "", TRUE), 6u);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("Small", 1), 6u);
    EXPECT_EQ(CVantrelPreferences::GetDWORD("Missing", 3), 3u);
}

TEST_F(PreferencesTest, WriteFlagAndFreezeDecideWhatReachesTheRegistry)
{
    CVantrelPreferences::SetString("RunOnly", "cached", FALSE);
    EXPECT_EQ(CVantrelPreferences::GetString("RunOnly", "x"), "cached");
    EXPECT_EQ(ReadRegText(kGeneralSettingsKey, "RunOnly"), "<no key>");
    CVantrelPreferences::SetString("Stored", "yes", TRUE);
    EXPECT_EQ(ReadRegText(kGeneralSettingsKey, "Stored"), "yes");
    CVantrelPreferences::m_bFrozen = true;
    CVantrelPreferences::SetString("Stored", "after reset", TRUE);
    CVantrelPreferences::SetDWORD("Number", 4, TRUE);
    EXPECT_EQ(CVantrelPreferences::GetString("Stored", "x"), "after reset");
    EXPECT_EQ(ReadRegText(kGeneralSettingsKey, "Stored"), "yes");
    EXPECT_EQ(ReadRegText(kGeneralSettingsKey, "Number"), "<missing>");
    CVantrelPreferences::m_bFrozen = false;
}

TEST_F(PreferencesTest, WriteBackAtExitCopiesOtherRootsToTheCurrentUser)
{
    EXPECT_EQ(CVantrelPreferences::GetString("InstallDir", "/opt/vantrel", HKEY_CLASSES_ROOT, "Vantrel\\Install"),
              "/opt/vantrel");
    EXPECT_EQ(CVantrelPreferences::GetString("Usual", "u"), "u");
    CVantrelPreferences::WriteBackAtExit();
    EXPECT_EQ(ReadRegText("vantrel\\install", "installdir"), "/opt/vantrel");
    EXPECT_NE(ReadRegText(kGeneralSettingsKey, "Usual"), "u");
}

TEST_F(PreferencesTest, PerSystemSettingsLiveInTheActiveEnvironment)
{
    CVantrelPreferences::SetConnectionString("SYS1", "Server Alias", "PROD", FALSE);
    EXPECT_EQ(ReadRegText("Software\\KVD\\Ferrolink Express\\CurrentVersion\\Environments\\Halvos "
                          "Connections\\SYS1\\Communication",
                          "Server Alias"),
              "PROD");
    WriteRegText(kFerrolinkCurrentVersionKey, kFerrolinkCurrentEnvironmentValue, "Lab");
    EXPECT_EQ(CVantrelPreferences::GetActiveEnvironmentName(), "Lab");
    CVantrelPreferences::SetConnectionDWORD("SYS2", "Signon Mode", 1, FALSE);
    EXPECT_EQ(CVantrelPreferences::GetConnectionDWORD("SYS2", "Signon Mode", FALSE), 1u);
    CVantrelPreferences::SetConnectionString("PART1", "Type", "HMC", TRUE);
    EXPECT_EQ(ReadRegText((CString(kConnections) + "\\PART1").GetString(), "Type"), "HMC");

    CVantrelPreferences::SetConnectionString("SYS1", "FTPPort", "Default", FALSE);
    EXPECT_EQ(CVantrelPreferences::GetConnectionString("SYS1", "FTPPort", FALSE), "0");
    EXPECT_EQ(CVantrelPreferences::GetConnectionString("SYS9", "FTPPort", FALSE), "0");
    CVantrelPreferences::SetConnectionString("SYS1", "FTPMethod", "ssl (passive)", FALSE);
    EXPECT_EQ(CVantrelPreferences::GetConnectionFTPMethod("SYS1", FALSE), 0);
    CVantrelPreferences::SetConnectionFTPMethod("SYS1", 5, FALSE);
    EXPECT_EQ(CVantrelPreferences::GetConnectionString("SYS1", "FTPMethod", FALSE), "SSH (pscp)");
    EXPECT_EQ(CVantrelPreferences::GetConnectionFTPMethod("SYS1", FALSE), 5);

    // The stored text names the method exactly; anything else is plain FTP, also for the
    // transfer record that reads it.
    const std::vector<std::pair<CString, int>> stored = {
        {"WININET (unsecure)", 0}, {"wininet (unsecure)", 0}, {"", 0},        {"7", 0},
        {"SSL (passive)", 1},      {"SSL (active)", 2},       {"SSH", 3},     {"DISABLED", 4},
        {"SSH (pscp)", 5},         {"SSH ", 0},
    };
    for (const auto& [text, method] : stored)
    {
        CVantrelPreferences::SetConnectionString("SYS3", "FTPMethod", text, FALSE);
        EXPECT_EQ(CVantrelPreferences::GetConnectionFTPMethod("SYS3", FALSE), method) << text.GetString();
        EXPECT_EQ(CFTPTransfer("SYS3", FALSE).GetMethod(), method) << text.GetString();
    }
}

TEST_F(PreferencesTest, ListConnectionsOfTypeMatchesTheTypeExactly)
{
    std::vector<CString> names{"stale"};
    CVantrelPreferences::ListConnectionsOfType("HMC", names);
    EXPECT_TRUE(names.empty());
    WriteRegText((CString(kConnections) + "\\CONSOLE1").GetString(), "Type", "HMC");
    WriteRegText((CString(kConnections) + "\\vios2").GetString(), "Type", "hmc");
    WriteRegText((CString(kConnections) + "\\Lpar3").GetString(), "Type", "LPAR");
    CVantrelPreferences::ListConnectionsOfType("HMC", names);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "Console1");
}

TEST_F(PreferencesTest, ExportFilterPutsTheRememberedTypeFirst)
{
    struct Case
    {
        const char* type;
        const char* firstExtension;
        const char* defaultExtension;
    };
    const Case cases[] = {{"CSV", "*.csv", "csv"}, {"TSV", "*.tsv", "tsv"}, {"HTM", "*.html", "html"}, {"TXT", "*.csv", ""}};
    for (const auto& c : cases)
    {
        CString extension = "unset";
        const CString filter = CVantrelPreferences::BuildExportFilter(c.type, extension);
        const QStringList parts = filter.Q().split(QLatin1Char('|'), Qt::SkipEmptyParts);
        ASSERT_EQ(parts.size(), 6) << c.type;
        EXPECT_EQ(parts[1].toStdString(), c.firstExtension) << c.type;
        EXPECT_EQ(extension, c.defaultExtension) << c.type;
    }
    CString extension;
    const QStringList order = CVantrelPreferences::BuildExportFilter("TXT", extension).Q().split(QLatin1Char('|'));
    EXPECT_EQ(order[3].toStdString(), "*.tsv");
    EXPECT_EQ(order[5].toStdString(), "*.html");
}

TEST_F(PreferencesTest, ChooseExportFileRemembersTheChosenTypeAndNameOnly)
{
    CString seenTitle;
    CString seenName;
    CString answer = "/tmp/out/report.html";
    CVantrelPreferences::SetSaveFileDialog([&](const CString& title, const CString& button, const CString&,
                                               const CString&, const CString& name, CWnd*) {
        seenTitle = title + "/" + button;
        seenName = name;
        return answer;
    });
    EXPECT_EQ(CVantrelPreferences::ChooseExportFile(TRUE, nullptr), "/tmp/out/report.html");
    EXPECT_EQ(seenTitle, "Export Selection/Export");
    EXPECT_EQ(seenName, "output");
    EXPECT_EQ(ReadRegText(kGeneralSettingsKey, "DefaultExportFileType"), "HTM");
    EXPECT_EQ(ReadRegText(kGeneralSettingsKey, "DefaultExportFileName"), "report.html");
    answer = "";
    EXPECT_EQ(CVantrelPreferences::ChooseExportFile(FALSE, nullptr), "");
    EXPECT_EQ(seenTitle, "Export/Export");
    EXPECT_EQ(seenName, "report.html");
    EXPECT_EQ(ReadRegText(kGeneralSettingsKey, "DefaultExportFileType"), "HTM");
    CVantrelPreferences::SetSaveFileDialog(nullptr);
}

TEST_F(PreferencesTest, TipWidthIsAPercentageOfTheScreen)
{
    FixedScreen screen;
    platform::SetScreenService(&screen);
    EXPECT_EQ(CVantrelPreferences::GetTipMaxWidth(), 500);
    CVantrelPreferences::SetString("TipMaxWidth5", "33.35", FALSE);
    EXPECT_EQ(CVantrelPreferences::GetTipMaxWidth(), 333); // the fraction is cut off
    platform::SetScreenService(nullptr);
}

TEST_F(PreferencesTest, SettingsPathFollowsTheResourcesInUse)
{
    EXPECT_EQ(CVantrelPreferences::GeneralSettingsPath(), kGeneralSettingsKey);
    auto set = std::make_shared<resources::ResourceSet>();
    set->strings[IDS_GENERAL_SETTINGS_KEY] = QStringLiteral("Other Vendor\\Settings");
    resources::SetResources(set);
    EXPECT_EQ(CVantrelPreferences::GeneralSettingsPath(), "Other Vendor\\Settings");
    WriteRegText("Other Vendor\\Settings", "CopyQuotes", "1");
    EXPECT_EQ(CVantrelPreferences::GetString("CopyQuotes", "0"), "1");
    resources::UnloadResourceLibrary();
    EXPECT_EQ(CVantrelPreferences::GeneralSettingsPath(), kGeneralSettingsKey);
}
