// The wizard's Welcome page on the real host dialog and sheet: the install sources, the
// download site's listings over HTTPS, the internal site's entry, the builds of setup.inf
// and the auto-install send options.
#include "InstallerPagesFixture.h"

#include "CListCtrl.h"
#include "HttpServerFixture.h"
#include "InstallWelcomePage.h"
#include "VantrelSetupApp.h"
#include "globals.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <sys/stat.h>

#include <tuple>

namespace
{
constexpr const char* kInstalledBuildKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX";


class InstallerWelcomeTest : public InstallerPagesFixture
{
protected:
    void SetUp() override
    {
        InstallerPagesFixture::SetUp();
        SetClientAccessProduct("4163-RW5");
        CVantrelPreferences::SetString("BuildNumber", "", TRUE, HKEY_CURRENT_USER, kInstalledBuildKey);
        // A run saves its source for the next: each test starts on the image's folder.
        CVantrelPreferences::SetInt("InstallFrom", 1, TRUE);
    }
    static CInstallWelcomePage& Welcome(CInstallWizardSheetDlg& dialog)
    {
        return *dynamic_cast<CInstallWelcomePage*>(Active(dialog));
    }
    static CListCtrl& Images(CInstallWizardSheetDlg& dialog)
    {
        return *dynamic_cast<CListCtrl*>(Welcome(dialog).GetDlgItem(IDC_WELCOME_IMAGES));
    }
    static std::vector<std::string> Rows(CInstallWizardSheetDlg& dialog)
    {
        std::vector<std::string> rows;
        CListCtrl& list = Images(dialog);
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back((list.GetItemText(row, 0) + " " + list.GetItemText(row, 1) + " " + list.GetItemText(row, 2))
                               .ToStdString());
        return rows;
    }
    static QComboBox* Sources(CInstallWizardSheetDlg& dialog)
    {
        return static_cast<QComboBox*>(Control(Welcome(dialog), IDC_WELCOME_SOURCE));
    }
    static void ChooseSource(CInstallWizardSheetDlg& dialog, int index)
    {
        QComboBox* sources = Sources(dialog);
        sources->setFocus();
        while (sources->currentIndex() < index)
            QTest::keyClick(sources, Qt::Key_Down);
        while (sources->currentIndex() > index)
            QTest::keyClick(sources, Qt::Key_Up);
    }
};

void TouchImage(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("savf");
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2025, 6, 12), QTime(12, 0)), QFileDevice::FileModificationTime));
}

TEST_F(InstallerWelcomeTest, ASourceOutsideTheFourStartsOnTheImageAndAFolderIsListedAfterReload)
{
    QTemporaryDir folder;
    for (const char* name : {"BAV7R4.savf", "vkv7r4.savf", "VKV6R1.savf"})
        TouchImage(folder.filePath(name));
    for (int source : {-7, 4, 9})
    {
        m_commandLine.m_nInstallFrom = source;
        CInstallWizardSheetDlg dialog(&m_commandLine);
        RunWizard(dialog,
                  [&](CInstallWizardSheetDlg& host)
                  {
                      ASSERT_EQ(ActiveTitle(host), "Welcome");
                      EXPECT_EQ(Sources(host)->currentText(), QStringLiteral("Download image")) << source;
                      EXPECT_EQ(Sources(host)->count(), 4);
                      if (source != 9)
                          return;
                      // The program's own folder holds no image: leaving asks, and No stays.
                      EXPECT_TRUE(Rows(host).empty());
                      NextAnswering(host, CVantrelDlg::kNoId);
                      EXPECT_EQ(ActiveTitle(host), "Welcome");
                      EXPECT_EQ(host.GetMessageText().Find("No server images are available"), 0);

                      ChooseSource(host, 2);
                      Type(Welcome(host), IDC_WELCOME_PATH, folder.path());
                      Click(Welcome(host), IDC_WELCOME_RELOAD);
                      const CString component = GetComponentName(GetComponentType("BA"));
                      EXPECT_EQ(Rows(host), (std::vector<std::string>{
                                                ("V7R4M0 " + component + " 250612").ToStdString(),
                                                ("V7R4M0 " + GetComponentName(GetComponentType("VK")) + " 250612")
                                                    .ToStdString()}));
                      EXPECT_EQ(host.GetSheet()->GetWizData()->m_strInstallFromPath,
                                CString(folder.path()) + "/");
                      Next(host);
                      EXPECT_EQ(ActiveTitle(host), "License Agreements");
                  });
    }
}

TEST_F(InstallerWelcomeTest, DoNotInstallHidesItsControlsAndLeavesWithoutAQuestion)
{
    m_commandLine.m_nInstallFrom = 3;
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  for (UINT id : {IDC_WELCOME_IMAGES, IDC_WELCOME_PATH, IDC_WELCOME_RELOAD, IDC_WELCOME_SUPPORT_TOOLS})
                      EXPECT_FALSE(Control(Welcome(host), id)->isVisible()) << id;
                  EXPECT_TRUE(Control(Welcome(host), IDC_WELCOME_SOURCE)->isVisible());
                  Next(host);
                  EXPECT_EQ(ActiveTitle(host), "License Agreements");
                  EXPECT_EQ(host.GetSheet()->GetWizData()->m_nInstallType, 2);
              });
}

std::string SiteListing(const std::vector<const char*>& names)
{
    std::string page = "<html><body><pre>\n";
    for (const char* name : names)
        page += std::string("<a href=\"") + name + "\">" + name + "</a>   2025-06-12 10:30  4096\n";
    return page + "</pre></body></html>\n";
}

TEST_F(InstallerWelcomeTest, TheDownloadSiteIsFetchedOnceReloadListsItsCacheAndTheToolsBoxFetchesAgain)
{
    if (!HttpServerFixture::SecureAvailable())
        GTEST_SKIP() << "no HTTPS server in this build";
    struct Case
    {
        std::vector<const char*> names;
        size_t rows;
        int installType;
    };
    for (const Case& c : {Case{{"BAV7R4.savf", "VKV7R4.savf", "GVV7R4.savf"}, 3, 1},
                          Case{{"BAV7R4.savf", "VKV7R4.savf"}, 0, 2}})
    {
        HttpServerFixture web(true);
        QString error;
        ASSERT_TRUE(web.Start(&error)) << error.toStdString();
        web.SetPage("/vantrel/images/", SiteListing(c.names));
        web.SetPage("/vantrel/qzgtools/", SiteListing({"QZGTOOL740.savf"}));
        CVantrelPreferences::SetString("InstallDownloadCertificates", CString(web.CertificateFile()), FALSE);
        CVantrelPreferences::SetString("InstallImageFolderURL", CString(web.BaseUrl() + "/vantrel/images/"), FALSE);
        CVantrelPreferences::SetString("InstallSupportToolsURL", CString(web.BaseUrl() + "/vantrel/qzgtools/"), FALSE);
        m_commandLine.m_nInstallFrom = 0;
        CInstallWizardSheetDlg dialog(&m_commandLine);
        RunWizard(dialog,
                  [&](CInstallWizardSheetDlg& host)
                  {
                      CVantrelWizData& data = *host.GetSheet()->GetWizData();
                      // A loaded machine can take long over the TLS handshake: wait for the request itself.
                      ASSERT_TRUE(PumpUntil([&] { return !web.Requests().empty() && data.m_pBuildCaches->publicSite.fetched; },
                                            60000))
                          << "requests " << web.Requests().size() << ", fetched " << data.m_pBuildCaches->publicSite.fetched;
                      // The result is listed once the worker's message arrived.
                      ASSERT_TRUE(PumpUntil([&] { return Rows(host).size() == c.rows && data.m_nInstallType == c.installType; },
                                            60000))
                          << Rows(host).size();
                      EXPECT_EQ(web.Requests(), std::vector<std::string>{"/vantrel/images/"});
                      Click(Welcome(host), IDC_WELCOME_RELOAD);
                      EXPECT_EQ(Rows(host).size(), c.rows);
                      EXPECT_EQ(web.Requests().size(), 1u);
                      if (c.rows == 0)
                          return;
                      // The box forgets the cache: tools first, then the image folder.
                      Click(Welcome(host), IDC_WELCOME_SUPPORT_TOOLS);
                      ASSERT_TRUE(PumpUntil([&] { return Rows(host).size() == 4; }, 60000));
                      EXPECT_EQ(web.Requests(), (std::vector<std::string>{"/vantrel/images/", "/vantrel/qzgtools/",
                                                                          "/vantrel/images/"}));
                      Next(host);
                      EXPECT_EQ(ActiveTitle(host), "License Agreements");
                  });
    }
    CVantrelPreferences::SetString("InstallDownloadCertificates", "", FALSE);
}

TEST_F(InstallerWelcomeTest, TheInternalSiteIsOfferedOnceTheProbeFindsInternalMode)
{
    g_strInternalMode.Set("");
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  // The probe without its endpoints says "not internal" first.
                  ASSERT_TRUE(PumpUntil([] { return g_strInternalMode.Get() == "0"; }));
                  EXPECT_EQ(Sources(host)->count(), 4);
                  EXPECT_TRUE(Welcome(host).IsPollingInternalMode());
                  g_strInternalMode.Set("1");
                  ASSERT_TRUE(PumpUntil([&] { return Sources(host)->count() == 5; }, 30000));
                  EXPECT_EQ(Sources(host)->itemText(4), QStringLiteral("Internal site"));
                  EXPECT_FALSE(Welcome(host).IsPollingInternalMode());
              });
    g_strInternalMode.Set("");
}

// The Welcome page one poll before its last.
class CWelcomeBeforeLastPoll : public CInstallWelcomePage
{
public:
    explicit CWelcomeBeforeLastPoll(CVantrelWizData* data) : CInstallWelcomePage(data)
    {
        m_nPolls = kMaxInternalModePolls - 1;
    }
};

TEST_F(InstallerWelcomeTest, AfterItsLastPollTheInternalSiteIsNeverOffered)
{
    g_strInternalMode.Set("");
    CInstallWizardSheet::RegisterPage(
        1, [](CVantrelWizData* data) { return new CWelcomeBeforeLastPoll(data); }, IDD_INSTALL_WELCOME);
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ASSERT_TRUE(PumpUntil([] { return g_strInternalMode.Get() == "0"; }));
                  // One more poll, then the timer is not armed again.
                  ASSERT_TRUE(PumpUntil([&] { return !Welcome(host).IsPollingInternalMode(); }, 30000));
                  EXPECT_EQ(Welcome(host).GetInternalModePolls(), CInstallWelcomePage::kMaxInternalModePolls);
                  g_strInternalMode.Set("1");
                  EXPECT_FALSE(Welcome(host).IsPollingInternalMode());
                  EXPECT_EQ(Sources(host)->count(), 4);
              });
    g_strInternalMode.Set("");
}

TEST_F(InstallerWelcomeTest, TheBuildTextNamesTheInstalledAndTheImagesBuild)
{
    struct Case
    {
        const char* installed;
        const char* third;
        const char* text;
    };
    const Case cases[] = {
        {"C01001", "C01020",
         "Build #C01001 of the Vantrel client is installed on this computer.  \nThis build level will be replaced "
         "with build #C01020."},
        {"", "C01020", "The Vantrel client is not installed on this computer.  "},
        {"C01001", "X01020", ""},
    };
    for (const Case& c : cases)
    {
        CVantrelPreferences::SetString("BuildNumber", c.installed, TRUE, HKEY_CURRENT_USER, kInstalledBuildKey);
        CVantrelPreferences::ClearCaches();
        const ProgramFolderFile inf("setup.inf", QByteArray("Vantrel 9.1 image   \nunused\n") + c.third + "\n");
        CInstallWizardSheetDlg dialog(&m_commandLine);
        RunWizard(dialog,
                  [&](CInstallWizardSheetDlg& host)
                  {
                      CString text;
                      Welcome(host).GetDlgItem(IDC_WELCOME_TEXT2)->GetWindowText(text);
                      EXPECT_EQ(text, CString(c.text)) << c.third;
                      EXPECT_EQ(Welcome(host).m_strSetupText, CString("Vantrel 9.1 image"));
                      EXPECT_EQ(host.GetMessageText(), CString("Press the 'Next' button to continue."));
                      // The page's picture beside its texts, painted from the installer's own resources.
                      auto* picture = qobject_cast<QLabel*>(Control(Welcome(host), IDC_WELCOME_PICTURE));
                      ASSERT_NE(picture, nullptr);
                      const QImage image = picture->pixmap().toImage();
                      EXPECT_EQ(image.size(), QSize(72, 60));
                      EXPECT_GT(image.pixelColor(1, 1).blue(), 150);
                      EXPECT_TRUE(picture->isVisible());
                      for (UINT id : {IDC_INSTALL_PAGE_LABEL, IDC_WELCOME_TEXT2})
                          EXPECT_LE(Control(Welcome(host), id)->geometry().right(), picture->geometry().left()) << id;
                  });
    }
}

TEST_F(InstallerWelcomeTest, ResizingTheWizardGrowsTheListAndKeepsReloadAndThePictureAtTheRight)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  CInstallWelcomePage& page = Welcome(host);
                  // Each control's distances to the page's right and bottom edges.
                  const auto margins = [&](UINT id)
                  {
                      const QRect area = page.GetWidget()->rect();
                      const QRect place = Control(page, id)->geometry();
                      return std::make_tuple(place.left(), area.right() - place.right(), place.top(),
                                             area.bottom() - place.bottom());
                  };
                  const auto list = margins(IDC_WELCOME_IMAGES);
                  const auto reload = margins(IDC_WELCOME_RELOAD);
                  const auto picture = margins(IDC_WELCOME_PICTURE);
                  const auto source = margins(IDC_WELCOME_SOURCE_LABEL);
                  const QSize before = page.GetWidget()->size();
                  QWidget* window = host.GetWidget()->window();
                  window->resize(window->width() + 150, window->height() + 90);
                  ASSERT_TRUE(PumpUntil([&] { return page.GetWidget()->width() > before.width() + 100; }));
                  // The list keeps its left, top, right and bottom margins.
                  EXPECT_EQ(margins(IDC_WELCOME_IMAGES), list);
                  // Reload and the picture keep their distance to the right edge and their row.
                  EXPECT_EQ(std::get<1>(margins(IDC_WELCOME_RELOAD)), std::get<1>(reload));
                  EXPECT_EQ(std::get<2>(margins(IDC_WELCOME_RELOAD)), std::get<2>(reload));
                  EXPECT_EQ(std::get<1>(margins(IDC_WELCOME_PICTURE)), std::get<1>(picture));
                  EXPECT_EQ(std::get<2>(margins(IDC_WELCOME_PICTURE)), std::get<2>(picture));
                  // A label anchored at the top left stays where it was.
                  EXPECT_EQ(std::get<0>(margins(IDC_WELCOME_SOURCE_LABEL)), std::get<0>(source));
                  EXPECT_EQ(std::get<2>(margins(IDC_WELCOME_SOURCE_LABEL)), std::get<2>(source));
              });
}

TEST_F(InstallerWelcomeTest, WithoutTheNewClientAccessOnlyTheClientIsInstalled)
{
    SetClientAccessProduct("");
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  EXPECT_EQ(host.GetMessageText(),
                            CString("FRK Windows application package is NOT installed.  See the FAQ section 2.1!"));
                  EXPECT_EQ(host.GetSheet()->GetWizData()->m_nInstallType, 2);
                  CString text;
                  Welcome(host).GetDlgItem(IDC_WELCOME_TEXT2)->GetWindowText(text);
                  EXPECT_EQ(text.Find("FRK Windows application package is NOT installed."), 0);
                  EXPECT_GT(text.Find("\nhttps://"), 0);
              });
}

QString SendLine(const QString& user, const QString& password, const QString& source)
{
    return QString("opt1").leftJustified(100) + user.leftJustified(50) + password.leftJustified(20) +
           QString("opt2").leftJustified(10) + "12" + source.leftJustified(255) + QString("opt3").leftJustified(255) +
           "3";
}

TEST_F(InstallerWelcomeTest, SendOptionsAreReadOnlyFromTheUsersOwnPrivateFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("VantrelAutoInstallSendOptions.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SendLine("FIRST", "one", "a.zip").toUtf8() + "\n");
    file.write(QString("-- ").leftJustified(200, 'x').toUtf8() + "\n");
    file.write(QString("short").leftJustified(110).toUtf8() + "\n");
    file.write(SendLine("SECOND", "two", "image.tar").toUtf8() + "\n");
    file.close();
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  CInstallWelcomePage& page = Welcome(host);
                  CVantrelWizData& data = *host.GetSheet()->GetWizData();
                  ASSERT_EQ(::chmod(path.toUtf8().constData(), 0644), 0);
                  EXPECT_TRUE(page.ReadAutoInstallSendOptions(CString(path)));
                  EXPECT_TRUE(data.m_strUser.IsEmpty());
                  EXPECT_GT(host.GetMessageText().Find("mode 0600"), 0);

                  ASSERT_EQ(::chmod(path.toUtf8().constData(), 0600), 0);
                  EXPECT_TRUE(page.ReadAutoInstallSendOptions(CString(path)));
                  EXPECT_EQ(data.m_strUser, CString("SECOND"));
                  EXPECT_EQ(data.m_strPassword, CString("two"));
                  EXPECT_EQ(page.m_sendOptions.number1, 1);
                  EXPECT_EQ(page.m_sendOptions.number2, 2);
                  EXPECT_EQ(page.m_sendOptions.number3, 3);
                  EXPECT_EQ(page.m_sendOptions.text3, CString("opt3"));
                  EXPECT_EQ(host.GetMessageText(),
                            CString("The source file name supplied within the file image.tar must end with .zip"));
              });
}
} // namespace

namespace
{
// The program's own registration and InitInstance, as the installer starts.
TEST_F(InstallerWelcomeTest, TheProgramsWizardGoesFromWelcomeThroughTheAgreementsToTheClientFolder)
{
    SetClientAccessProduct("");
    CVantrelSetupApp app;
    bool walked = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         auto* host = dynamic_cast<CInstallWizardSheetDlg*>(
                             CWnd::FromHandle(GetAppWnd() ? GetAppWnd()->GetSafeHwnd() : nullptr));
                         CVantrelWizPage* page = host && host->GetSheet() ? host->GetSheet()->GetActivatedPage() : nullptr;
                         if (walked || !page || !page->IsInitDone() || !host->IsWindowVisible())
                             return;
                         walked = true;
                         EXPECT_EQ(ActiveTitle(*host), "Welcome");
                         NextAnswering(*host, CVantrelDlg::kYesId);
                         EXPECT_EQ(ActiveTitle(*host), "License Agreements");
                         AcceptAll(*host);
                         Next(*host);
                         EXPECT_EQ(ActiveTitle(*host), "Client Options");
                         EXPECT_EQ(host->GetSheet()->GetWizData()->m_nInstallType, 2);
                         Click(*host->GetSheet(), IDCANCEL);
                     });
    watch.start();
    EXPECT_EQ(app.InitInstance(), TRUE);
    EXPECT_TRUE(walked);
    EXPECT_EQ(GetAppWnd(), nullptr);
}
} // namespace
