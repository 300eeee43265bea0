// The install-image catalogue: listing dates, the download site's listings over HTTPS,
// image folders and the auto-install system list.
#include "HttpServerFixture.h"
#include "InstallImageCatalog.h"
#include "VantrelPreferences.h"
#include "WizardData.h"
#include "globals.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
std::string Listing(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string page = "<html><body><pre>\n";
    for (const auto& [name, date] : files)
        page += "<a href=\"" + name + "\">" + name + "</a>     " + date + "  1234567\n";
    return page + "</pre></body></html>\n";
}

std::vector<std::string> Texts(const std::vector<CString>& entries)
{
    std::vector<std::string> texts;
    for (const CString& entry : entries)
        texts.push_back(entry.ToStdString());
    return texts;
}

TEST(InstallCatalogDates, TheDateAfterAFilesLinkInEitherForm)
{
    struct Case
    {
        const char* date;
        const char* expected;
    };
    const Case cases[] = {
        {"2025-06-12", "250612"},   {"2025-06-12 10:30", "250612"}, {"12-Jun-2025 10:30", "250612"},
        {"03-nov-2024", "241103"},  {"12-Foo-2025", "251212"},      {"", ""},
        {"1234567", ""},            {"2025-06", ""},
    };
    for (const Case& c : cases)
    {
        const std::string page = Listing({{"VKV7R3.savf", c.date}});
        EXPECT_EQ(CProcessUtil::FindListingDate(CString(page), "VKV7R3.savf").ToStdString(), c.expected) << c.date;
    }
    EXPECT_EQ(CProcessUtil::FindListingDate(CString(Listing({{"VKV7R3.savf", "2025-06-12"}})), "VKV7R4.savf"),
              CString());
}

TEST(InstallCatalogEntries, DisplayAndComponentCodes)
{
    EXPECT_EQ(FormatImageEntry("730VK250612"), CString("V7R3M0 ") + GetComponentName(GetComponentType("VK")) + " 250612");
    EXPECT_EQ(FormatImageEntry("73"), CString());
    EXPECT_EQ(SplitComponentCodes("BAVKGV"), (std::vector<CString>{"BA", "VK", "GV"}));
    EXPECT_EQ(SplitComponentCodes("BA V "), (std::vector<CString>{"BA", " V"}));
    EXPECT_TRUE(SplitComponentCodes("").empty());
}

class InstallCatalogWeb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!HttpServerFixture::SecureAvailable())
            GTEST_SKIP() << "no HTTPS server in this build";
        QString error;
        ASSERT_TRUE(m_web.Start(&error)) << error.toStdString();
        CVantrelPreferences::SetString("InstallDownloadCertificates", CString(m_web.CertificateFile()), FALSE);
        CVantrelPreferences::SetString("InstallSupportToolsURL", Url("/vantrel/qzgtools/"), FALSE);
        CVantrelPreferences::SetString("InstallInternalHost", "builds.kvd.internal", FALSE);
    }
    void TearDown() override
    {
        CVantrelPreferences::SetString("InstallDownloadCertificates", "", FALSE);
        CVantrelPreferences::SetString("InstallSupportToolsURL", "", FALSE);
        CVantrelPreferences::ClearCaches();
    }
    CString Url(const std::string& path) const { return CString(m_web.BaseUrl() + path); }

    HttpServerFixture m_web{true};
};

TEST_F(InstallCatalogWeb, AListingNamesTheKnownSaveFilesInTableOrder)
{
    m_web.SetPage("/vantrel/images/",
                  Listing({{"VKV7R3.savf", "2025-06-12"}, {"BAV7R4.savf", "01-Feb-2025 09:00"},
                           {"VKV7R3.savf", "2025-06-12"}, {"GVV7R9.savf", "2025-01-01"}, {"readme.txt", "2025-01-01"}}));
    std::vector<CString> entries;
    CProcessUtil util;
    ASSERT_TRUE(util.FetchBuildList(Url("/vantrel/images/"), &entries, nullptr));
    // A name listed twice is found once: the search is per known name.
    EXPECT_EQ(Texts(entries), (std::vector<std::string>{"740BA250201", "730VK250612"}));
    EXPECT_EQ(util.GetStatusCode(), 200);
    EXPECT_FALSE(util.FetchBuildList(Url("/vantrel/images/"), nullptr, nullptr));
}

TEST_F(InstallCatalogWeb, TheSupportToolsListingIsSearchedForItsOwnNamesAndCountsForTheNextFetch)
{
    m_web.SetPage("/vantrel/qzgtools/", Listing({{"QZGTOOL740.savf", "2025-03-04"}, {"VKV7R3.savf", "2025-06-12"}}));
    m_web.SetPage("/vantrel/images/", Listing({{"readme.txt", "2025-01-01"}}));
    std::vector<CString> entries;
    CProcessUtil util;
    ASSERT_TRUE(util.FetchBuildList(Url("/vantrel/qzgtools/"), &entries, nullptr));
    EXPECT_EQ(Texts(entries), (std::vector<std::string>{"740ZG250304"}));
    // The image folder lists nothing known, yet the list is not empty.
    EXPECT_TRUE(util.FetchBuildList(Url("/vantrel/images/"), &entries, nullptr));
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(InstallCatalogWeb, FailedAndOversizedListingsYieldNothing)
{
    m_web.SetPage("/gone/", HttpServerFixture::Page{404, "<html>gone</html>", -1});
    m_web.SetPage("/empty/", "");
    std::string huge(10 * 1024 * 1024, 'x');
    huge += Listing({{"VKV7R3.savf", "2025-06-12"}});
    m_web.SetPage("/huge/", huge);
    CProcessUtil util;
    for (const char* path : {"/gone/", "/empty/", "/huge/"})
    {
        std::vector<CString> entries;
        EXPECT_FALSE(util.FetchBuildList(Url(path), &entries, nullptr)) << path;
        EXPECT_TRUE(entries.empty()) << path;
    }
    std::vector<CString> entries;
    EXPECT_FALSE(util.FetchBuildList("https://127.0.0.1:1/none/", &entries, nullptr));
}

TEST_F(InstallCatalogWeb, PlainHttpAddressesAndTheInternalSiteAreAskedOverHttps)
{
    m_web.SetPage("/list/", Listing({{"GVV7R5.savf", "2025-05-05"}}));
    CVantrelPreferences::SetString("InstallInternalHost", "127.0.0.1", FALSE);
    CString plain = Url("/list/");
    plain.Replace("https://", "http://");
    std::vector<CString> entries;
    CProcessUtil util;
    ASSERT_TRUE(util.FetchBuildList(plain, &entries, nullptr));
    EXPECT_EQ(Texts(entries), (std::vector<std::string>{"750GV250505"}));
}

void Touch(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("savf");
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

TEST(InstallCatalogFolder, OnlyElevenCharacterSaveFilesOfKnownCodesFromV7R2)
{
    QTemporaryDir dir;
    const QDateTime when(QDate(2025, 6, 12), QTime(12, 0));
    for (const char* name : {"vkv7r4.savf", "VKV6R1.savf", "QZGTOOL730.savf", "ZGV7R3.savf", "BLV7R5.savf",
                             "XXV7R3.savf", "BAV7R2.SAVF", "VKV7R3.txt", "x.savf"})
        Touch(dir.filePath(name), when);
    ASSERT_TRUE(QDir(dir.path()).mkdir("GVV7R5.savf"));
    const CString folder = CString(dir.path()) + "/";
    std::vector<CString> without;
    ScanImageFolder(folder, false, without);
    EXPECT_EQ(Texts(without), (std::vector<std::string>{"720BA250612", "750BL250612", "740VK250612"}));
    std::vector<CString> with;
    ScanImageFolder(folder, true, with);
    EXPECT_EQ(Texts(with), (std::vector<std::string>{"720BA250612", "750BL250612", "740VK250612", "730ZG250612"}));
    std::vector<CString> none;
    ScanImageFolder(folder + "missing/", true, none);
    EXPECT_TRUE(none.empty());
}

QString Fixed(const QString& system, const QString& codes, const QString& alias)
{
    return system.leftJustified(100) + QString("QSECOFR").leftJustified(10) + QString("/pw").leftJustified(128) +
           codes.leftJustified(20) + alias;
}

TEST(InstallCatalogAutoList, LinesByTheirColumnsPickTheImagesOfEachHostsRelease)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("VantrelAutoInstallSystemList.txt");
    CWizardData settings;
    settings.m_vecAvailableImages = {"730VK250612", "740BA250101", "740VK250612", "740GV250612", "740BA250101"};
    std::vector<std::pair<CString, CString>> notices;
    auto notify = [&](const CString& text, const CString& caption) { notices.emplace_back(text, caption); };
    auto release = [](const CString& system) -> CString
    {
        if (system == "HOSTA" || system == "HOSTB")
            return "740";
        return CString();
    };
    EXPECT_TRUE(ReadAutoInstallSystemList(CString(path), settings, release, notify));
    EXPECT_TRUE(notices.empty());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("-- " + Fixed("COMMENT", "BA", "c")).toUtf8() + "\r\n");
    file.write(QString("SHORT").leftJustified(110, 'x').toUtf8() + "\n");
    file.write(Fixed("HOSTA", "BAVK", "Alpha").toUtf8() + "\r\n");
    file.write(Fixed("HOSTB", "GV", "").toUtf8() + "\n\n");
    file.close();
    settings.m_vecSystems = {"OLD"};
    EXPECT_TRUE(ReadAutoInstallSystemList(CString(path), settings, release, notify));
    EXPECT_EQ(settings.m_vecSystems, (std::vector<CString>{"HOSTA (Alpha)", "HOSTB"}));
    EXPECT_EQ(Texts(settings.m_vecComponents), (std::vector<std::string>{"740BA250101", "740VK250612", "740GV250612"}));
    EXPECT_TRUE(notices.empty());

    // An unreachable host after a good one stops the reading; the good one stays.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Fixed("HOSTA", "VK", "HOSTA").toUtf8() + "\n");
    file.write(Fixed("NOHOST", "BA", "Lost").toUtf8() + "\n");
    file.close();
    EXPECT_FALSE(ReadAutoInstallSystemList(CString(path), settings, release, notify));
    EXPECT_EQ(settings.m_vecSystems, (std::vector<CString>{"HOSTA"}));
    EXPECT_EQ(Texts(settings.m_vecComponents), (std::vector<std::string>{"740VK250612"}));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].first, "Cannot connect to system Lost using supplied system name, user ID, password file " +
                                    CString(QFileInfo(path).absoluteFilePath()));
    EXPECT_EQ(notices[0].second, CString("Cannot connect to system"));

    // A host with no image of its release and codes.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Fixed("HOSTB", "ZG", "").toUtf8() + "\n");
    file.close();
    notices.clear();
    EXPECT_FALSE(ReadAutoInstallSystemList(CString(path), settings, release, notify));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].first, CString("No install images were found for system HOSTB running Halvos 740."));
}
} // namespace
