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
