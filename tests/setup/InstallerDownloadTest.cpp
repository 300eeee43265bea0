#include "HttpServerFixture.h"
#include "ImageDownload.h"
#include "InstallWizardSheet.h"
#include "VantrelPreferences.h"
#include "VantrelSetupApp.h"
#include "WizardData.h"
#include "globals.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
std::string Sha256(const std::string& body)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(body), QCryptographicHash::Sha256).toHex().toStdString();
}

class InstallerDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        if (!HttpServerFixture::SecureAvailable())
            GTEST_SKIP() << "no HTTPS server in this build";
        ASSERT_TRUE(m_web.Start());
        const CString base(m_web.BaseUrl().c_str());
        CVantrelPreferences::SetString("InstallImageSiteURL", base + "/images", FALSE);
        CVantrelPreferences::SetString("InstallToolsSiteURL", base + "/tools/", FALSE);
        CVantrelPreferences::SetString("InstallInternalSiteURL", base + "/internal", FALSE);
        CVantrelPreferences::SetString("InstallTrustedCertificates", CString(m_web.CertificateFile()), FALSE);
        m_sheet.m_strImageFolder = CString(m_dir.path()) + "/";
        m_settings.m_nInstallFrom = 0;
    }
    void TearDown() override
    {
        for (const char* name :
             {"InstallImageSiteURL", "InstallToolsSiteURL", "InstallInternalSiteURL", "InstallTrustedCertificates"})
            CVantrelPreferences::SetString(name, CString(), FALSE);
        QFile::remove((GetTempDir() + "/VKV7R3.savf").Q());
    }
    CString Cached() const { return CString(m_dir.filePath(QStringLiteral("VKV7R3.savf"))); }
    void Cache(const std::string& body, const QDate& written, bool keepDigest)
    {
        QFile file(Cached().Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body.data(), static_cast<qint64>(body.size()));
        file.flush();
        file.setFileTime(QDateTime(written, QTime(12, 0)), QFileDevice::FileModificationTime);
        file.close();
        if (keepDigest)
        {
            QFile digest(Cached().Q() + ".sha256");
            ASSERT_TRUE(digest.open(QIODevice::WriteOnly));
            digest.write(QByteArray::fromStdString(Sha256(body) + "\n"));
        }
    }

    QTemporaryDir m_dir;
    HttpServerFixture m_web{true};
    CInstallWizardSheet m_sheet{nullptr, nullptr};
    CWizardData m_settings;
};
} // namespace

TEST(InstallerImageAddressTest, EachSourceAndComponentHasItsSiteAndFile)
{
    CVantrelPreferences::SetString("InstallImageSiteURL", "https://images/", FALSE);
    CVantrelPreferences::SetString("InstallToolsSiteURL", "https://tools/", FALSE);
    CVantrelPreferences::SetString("InstallInternalSiteURL", "https://internal/", FALSE);
    const struct
    {
        int source;
        const char* code;
        const char* release;
        const char* site;
        const char* file;
    } cases[] = {
        {0, "VK", "V7R3", "https://images/", "VKV7R3.savf"},
        {0, "ZG", "V7R4", "https://tools/", "qzgtool740.savf"},
        {4, "BA", "V7R5", "https://internal/", "BAV7R5.savf"},
        {4, "ZG", "V7R5", "https://tools/", "qzgtool750.savf"},
    };
    for (const auto& test : cases)
    {
        CString site;
        CString file;
        CImageDownload::ImageAddress(test.source, test.code, test.release, site, file);
        EXPECT_EQ(site, CString(test.site)) << test.code;
        EXPECT_EQ(file, CString(test.file)) << test.code;
    }
    CVantrelPreferences::SetString("InstallInternalSiteURL", CString(), FALSE);
    CImageDownload download("SYS1");
    CInstallWizardSheet sheet(nullptr, nullptr);
    CWizardData settings;
    settings.m_nInstallFrom = 4;
    CString result;
    EXPECT_FALSE(download.FetchServerImage(&sheet, "BA", "V7R5M0", "250612", settings, result));
    EXPECT_NE(result.Find("no download address"), -1) << result.GetString();
    for (const char* name : {"InstallImageSiteURL", "InstallToolsSiteURL"})
        CVantrelPreferences::SetString(name, CString(), FALSE);
}

// What a download gives for what the site serves: the file only once its published digest
// matches, and an error text naming what failed.
TEST_F(InstallerDownloadTest, AFileIsKeptOnlyWhenItsPublishedDigestMatches)
{
    const std::string body(200000, 'x');
    const struct
    {
        const char* name;
        HttpServerFixture::Page file;
        HttpServerFixture::Page digest;
        bool ok;
        const char* text;
    } cases[] = {
        {"good", {200, body, -1}, {200, Sha256(body) + "  VKV7R3.savf\n", -1}, true, "URLDownloadToFile rc= 0"},
        {"missing file", {404, "gone", -1}, {200, Sha256(body), -1}, false, "URLDownloadToFile rc= -2146697208"},
        {"empty body", {200, "", -1}, {200, Sha256(body), -1}, false, "SHA-256 check failed"},
        {"wrong digest", {200, body, -1}, {200, Sha256("other"), -1}, false, "SHA-256 check failed"},
        {"no digest file", {200, body, -1}, {404, "", -1}, false, "no SHA-256 digest file"},
        {"malformed digest", {200, body, -1}, {200, "abc123 VKV7R3.savf", -1}, false, "is malformed"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_web.SetPage("/images/VKV7R3.savf", test.file);
        m_web.SetPage("/images/VKV7R3.savf.sha256", test.digest);
        CImageDownload download("SYS1");
        CString result;
        EXPECT_EQ(download.FetchServerImage(&m_sheet, "VK", "V7R3M0", "250612", m_settings, result), test.ok);
        EXPECT_NE(result.Find(test.text), -1) << result.GetString();
        EXPECT_EQ(QFile::exists(Cached().Q()), test.ok);
        EXPECT_EQ(QFile::exists((GetTempDir() + "/VKV7R3.savf").Q()), test.ok);
        if (!test.ok)
        {
            EXPECT_NE(result.Find(test.file.status == 404 ? "rc=" : Cached().GetString()), -1) << result.GetString();
        }
        QFile::remove((GetTempDir() + "/VKV7R3.savf").Q());
        QFile::remove(Cached().Q());
        QFile::remove(Cached().Q() + ".sha256");
    }
}

TEST_F(InstallerDownloadTest, ACheckedCachedFileAsNewAsTheImageIsUsedWithoutARequest)
{
    const std::string fresh(1000, 'n');
    m_web.SetPage("/images/VKV7R3.savf", fresh);
    m_web.SetPage("/images/VKV7R3.savf.sha256", Sha256(fresh));
    const struct
    {
        const char* name;
        QDate written;
        bool keepDigest;
        bool ok;
        size_t requests;
    } cases[] = {
        {"newer than the image", QDate(2025, 6, 20), true, true, 0},
        {"older than the image", QDate(2025, 6, 1), true, true, 2},
        {"newer but changed since its download", QDate(2025, 6, 20), false, false, 0},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        const size_t before = m_web.Requests().size();
        Cache("cached", test.written, test.keepDigest);
        CImageDownload download("SYS1");
        CString result;
        EXPECT_EQ(download.FetchServerImage(&m_sheet, "VK", "V7R3", "250612", m_settings, result), test.ok);
        EXPECT_EQ(m_web.Requests().size() - before, test.requests);
        QFile copy((GetTempDir() + "/VKV7R3.savf").Q());
        if (test.ok)
        {
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_EQ(copy.readAll().toStdString(), test.requests ? fresh : std::string("cached"));
        }
        else
        {
            EXPECT_FALSE(QFile::exists(Cached().Q()));
            EXPECT_NE(result.Find("SHA-256 check failed for the cached file"), -1) << result.GetString();
        }
        copy.remove();
    }
}

TEST_F(InstallerDownloadTest, AnAddressThatIsNotHttpsIsRefused)
{
    CVantrelPreferences::SetString("InstallImageSiteURL", "http://127.0.0.1:1/images/", FALSE);
    CImageDownload download("SYS1");
    CString result;
    EXPECT_FALSE(download.FetchServerImage(&m_sheet, "VK", "V7R3", "250612", m_settings, result));
    EXPECT_NE(result.Find("URLDownloadToFile rc= -2146697212"), -1) << result.GetString();
    EXPECT_TRUE(m_web.Requests().empty());
}
