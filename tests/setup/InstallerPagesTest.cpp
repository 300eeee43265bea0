// The installer's wizard pages on the real host dialog and sheet, driven by real clicks
// and keys: the licence agreements, the install type and the client folder.
#include "InstallerPagesFixture.h"

#include "CButton.h"
#include "CComboBox.h"
#include "InstallClientPathPage.h"
#include "InstallLicenseAgreementPage.h"
#include "InstallOptionsPage.h"
#include "InstallPageIds.h"
#include "InstallerPages.h"
#include "Registry.h"
#include "Shell.h"
#include "VantrelWizData.h"
#include "globals.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace
{
class InstallerPagesTest : public InstallerPagesFixture
{
protected:
    void SetUp() override
    {
        InstallerPagesFixture::SetUp();
        UseStartPage();
    }
};

TEST_F(InstallerPagesTest, EveryAgreementMustBeAcceptedBeforeNextGoesOn)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToLicense(host);
                  CVantrelWizPage& page = *Active(host);
                  EXPECT_EQ(CheckOf(page, IDC_LICENSE_ACCEPT_VORSKER), 0);
                  for (UINT id : {IDC_LICENSE_ACCEPT_VORSKER, IDC_LICENSE_ACCEPT_GAVREX, IDC_LICENSE_ACCEPT_TOOLS})
                      Click(page, id);
                  Next(host);
                  EXPECT_EQ(ActiveTitle(host), "License Agreements");
                  EXPECT_EQ(host.GetMessageText(), "Click 'Accept All' in order to continue.");

                  AcceptAll(host);
                  for (UINT id : {IDC_LICENSE_ACCEPT_VORSKER, IDC_LICENSE_ACCEPT_GAVREX, IDC_LICENSE_ACCEPT_TOOLS,
                                  IDC_LICENSE_ACCEPT_EXPLORER})
                      EXPECT_EQ(CheckOf(page, id), 1) << id;
                  Click(page, IDC_LICENSE_ACCEPT_GAVREX);
                  Next(host);
                  EXPECT_EQ(ActiveTitle(host), "License Agreements");

                  AcceptAll(host);
                  Next(host);
                  // The older client-access product: straight to the client folder.
                  EXPECT_EQ(ActiveTitle(host), "Client Options");
                  Back(host);
                  ASSERT_EQ(ActiveTitle(host), "License Agreements");
                  EXPECT_EQ(CheckOf(*Active(host), IDC_LICENSE_ACCEPT_EXPLORER), 1);
              });
}

TEST_F(InstallerPagesTest, TheOptionsPageIsOnTheRouteOnlyWithTheNewClientAccessAndAnImage)
{
    struct Case
    {
        const char* product;
        bool images;
        const char* expected;
    };
    for (const Case& c : {Case{"4163-RW5", true, "Options"}, Case{"4163-RW5", false, "Client Options"},
                          Case{"5770-XE1", true, "Client Options"}})
    {
        SetClientAccessProduct(c.product);
        CInstallWizardSheetDlg dialog(&m_commandLine);
        RunWizard(dialog,
                  [&](CInstallWizardSheetDlg& host)
                  {
                      if (c.images)
                          host.GetSheet()->GetWizData()->m_vecAvailableImages = {"740VK250612"};
                      ToLicense(host);
                      AcceptAll(host);
                      Next(host);
                      EXPECT_EQ(ActiveTitle(host), c.expected) << c.product << " " << c.images;
                  });
    }
}

TEST_F(InstallerPagesTest, AnAgreementOpensInTheChosenLanguageOrNamesThePathItLookedFor)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToLicense(host);
                  CVantrelWizPage& page = *Active(host);
                  Click(page, IDC_LICENSE_VIEW_VORSKER);
                  ASSERT_EQ(m_opened.size(), 1u);
                  EXPECT_EQ(m_opened[0], (GetModuleDirectory() + "license/Vorsker/en.html").ToStdString());
                  Click(page, IDC_LICENSE_VIEW_EXPLORER);
                  ASSERT_EQ(m_opened.size(), 2u);
                  EXPECT_EQ(m_opened[1], (GetModuleDirectory() + "license/FrestelConn/en.html").ToStdString());

                  // "Czech[cs]" is the fourth entry; the image ships English texts only.
                  QWidget* languages = Control(page, IDC_LICENSE_LANGUAGE);
                  ASSERT_NE(languages, nullptr);
                  languages->setFocus();
                  for (int i = 0; i < 3; ++i)
                      QTest::keyClick(languages, Qt::Key_Down);
                  ASSERT_EQ(static_cast<QComboBox*>(languages)->currentText(), QStringLiteral("Czech[cs]"));
                  Click(page, IDC_LICENSE_VIEW_TOOLS);
                  EXPECT_EQ(m_opened.size(), 2u);
                  const CString path = GetModuleDirectory() + "license/QZGTOOLS/cs.html";
                  EXPECT_TRUE(host.GetMessageText().Find(
                                  "The correct license agreement file was not found in the install image.  For "
                                  "assistance contact ") == 0)
                      << host.GetMessageText().ToStdString();
                  EXPECT_TRUE(host.GetMessageText().Right(path.GetLength() + 15) == ".  Path used was " + path ||
                              host.GetMessageText().Find(".  Path used was " + path) > 0)
                      << host.GetMessageText().ToStdString();
              });
}

TEST_F(InstallerPagesTest, TheInstallTypeChosenOnOptionsSteersTheRoute)
{
    SetClientAccessProduct("4163-RW5");
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  CVantrelWizData& data = *host.GetSheet()->GetWizData();
                  data.m_vecAvailableImages = {"740VK250612"};
                  data.m_nInstallType = 1;
                  ToLicense(host);
                  AcceptAll(host);
                  Next(host);
                  ASSERT_EQ(ActiveTitle(host), "Options");
                  // The page's own choice, not the install type, is shown first.
                  EXPECT_EQ(CheckOf(*Active(host), IDC_OPTIONS_SERVER_AND_CLIENT), 1);
                  Click(*Active(host), IDC_OPTIONS_CLIENT_ONLY);
                  Next(host);
                  EXPECT_EQ(ActiveTitle(host), "Client Options");
                  EXPECT_EQ(data.m_nInstallType, 2);
                  Back(host);
                  ASSERT_EQ(ActiveTitle(host), "Options");
                  EXPECT_EQ(CheckOf(*Active(host), IDC_OPTIONS_CLIENT_ONLY), 1);
              });
}

class InstallerClientPathTest : public InstallerPagesTest
{
protected:
    // No earlier install folders: an editable list completes what is typed from them.
    void SetUp() override
    {
        InstallerPagesTest::SetUp();
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "KVD.Vantrel");
        CVantrelPreferences::ClearCaches();
    }
    void TearDown() override
    {
        RegDeleteTreeA(HKEY_CLASSES_ROOT, "KVD.Vantrel");
        InstallerPagesTest::TearDown();
    }
    // Licence accepted, the older client access: the wizard on "Client Options".
    static void ToClientOptions(CInstallWizardSheetDlg& host)
    {
        ToLicense(host);
        AcceptAll(host);
        Next(host);
        ASSERT_EQ(ActiveTitle(host), "Client Options");
    }
    static QComboBox* Folders(CInstallWizardSheetDlg& host)
    {
        return static_cast<QComboBox*>(Control(*Active(host), IDC_CLIENT_PATH_FOLDER));
    }
    static void TypeFolder(CInstallWizardSheetDlg& host, const QString& text) { TypeInto(Folders(host)->lineEdit(), text); }
};

TEST_F(InstallerClientPathTest, EarlierFoldersAreOfferedAndAnOlderBuildsFolderMakesWayForTheImages)
{
    CVantrelPreferences::SetString("InstallLocation", "/opt/vantrel-a", TRUE, HKEY_CLASSES_ROOT, "KVD.Vantrel\\one");
    CVantrelPreferences::SetString("InstallLocation", "/opt/vantrel-a", TRUE, HKEY_CLASSES_ROOT, "KVD.Vantrel\\two");
    CVantrelPreferences::SetString("InstallLocation", "/opt/vantrel-b", TRUE, HKEY_CLASSES_ROOT, "KVD.Vantrel\\three");
    struct Case
    {
        const char* remembered;
        const char* shown;
        int entries;
    };
    for (const Case& c : {Case{"C:\\Vantrel\\C01000", "C:\\Vantrel\\C01020", 3},
                          Case{"/srv/elsewhere", "/srv/elsewhere", 2}})
    {
        CInstallWizardSheetDlg dialog(&m_commandLine);
        RunWizard(dialog,
                  [&](CInstallWizardSheetDlg& host)
                  {
                      CVantrelWizData& data = *host.GetSheet()->GetWizData();
                      data.m_strClientDir = c.remembered;
                      data.m_strBuildText = "C01020";
                      ToClientOptions(host);
                      QComboBox* folders = Folders(host);
                      ASSERT_EQ(folders->count(), c.entries) << c.remembered;
                      EXPECT_EQ(folders->itemText(0), QStringLiteral("/opt/vantrel-a"));
                      EXPECT_EQ(folders->itemText(1), QStringLiteral("/opt/vantrel-b"));
                      EXPECT_EQ(folders->currentText(), QString::fromUtf8(c.shown));
                      CString label;
                      Active(host)->GetDlgItem(IDC_INSTALL_PAGE_LABEL)->GetWindowText(label);
                      EXPECT_EQ(label.Find("The directory below is the location the Vantrel client"), 0);
                  });
    }
}

TEST_F(InstallerClientPathTest, ProtectedAndMissingFoldersAreRefusedAndAGoodOneSetsTheLogFolder)
{
    QTemporaryDir dir;
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  CVantrelWizData& data = *host.GetSheet()->GetWizData();
                  ToClientOptions(host);
                  struct Case
                  {
                      QString typed;
                      CString message;
                  };
                  const Case refused[] = {
                      {"/", "The install path / is protected and cannot be used"},
                      {"/usr/lib", "The install path /usr/lib is protected and cannot be used"},
                      {dir.filePath("no/such"), "The path specified does not exist and could not be created."},
                  };
                  for (const Case& c : refused)
                  {
                      TypeFolder(host, c.typed);
                      Next(host);
                      EXPECT_EQ(ActiveTitle(host), "Client Options");
                      EXPECT_EQ(host.GetMessageText(), c.message) << c.typed.toStdString();
                  }
                  TypeFolder(host, dir.filePath("client") + "/");
                  Next(host);
                  EXPECT_EQ(data.m_strClientDir, CString(dir.filePath("client")));
                  EXPECT_EQ(data.m_strLogDir, CString(dir.filePath("client/setuplogs")));
                  EXPECT_TRUE(QFileInfo(dir.filePath("client")).isDir());
              });
}

TEST(InstallerLicenseTexts, LanguageCodesAndPaths)
{
    struct Case
    {
        const char* entry;
        const char* code;
    };
    for (const Case& c : {Case{"English [en]", "en"}, Case{"Chinese - Traditional [zh_TW]", "zh_TW"},
                          Case{"Czech[cs]", "cs"}, Case{"Klingon", ""}})
        EXPECT_EQ(CInstallLicenseAgreementPage::LanguageCode(c.entry), CString(c.code)) << c.entry;
    EXPECT_EQ(CInstallLicenseAgreementPage::Languages().size(), 18u);
    EXPECT_EQ(CInstallLicenseAgreementPage::AgreementPath(1, "German [de]"),
              GetModuleDirectory() + "license/Gavrex/de.html");
}
} // namespace
IMPLEMENT_DYNAMIC(CPagesTestStartPage, CVantrelWizPage)
