// The wizard's Connections page on the real host dialog and sheet: the system list's Add,
// Remove, Load and Save, and the checks of every host on Next against the simulated host.
#include "InstallerPagesFixture.h"

#include "CFileDialogEx.h"
#include "CListCtrl.h"
#include "ConnectionRecords.h"
#include "HostSimFixture.h"
#include "InstallServerInfoPage.h"
#include "InstallerHostChecks.h"
#include "VantrelRPC.h"
#include "VantrelSetupApp.h"
#include "fklco.h"
#include "globals.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace
{
class InstallerConnectionsTest : public InstallerPagesFixture
{
protected:
    void SetUp() override
    {
        InstallerPagesFixture::SetUp();
        UseStartPage();
        SetClientAccessProduct("4163-RW5");
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        CFileDialogEx::SetHandler(nullptr);
        InstallerPagesFixture::TearDown();
    }
    // Licence accepted, "Server only" chosen: the wizard on "Connections".
    static void ToConnections(CInstallWizardSheetDlg& host)
    {
        host.GetSheet()->GetWizData()->m_vecAvailableImages = {"720VK250612", "730VK250612", "740VK250612",
                                                               "750VK250612", "760VK250612"};
        ToLicense(host);
        AcceptAll(host);
        Next(host);
        ASSERT_EQ(ActiveTitle(host), "Options");
        Click(*Active(host), IDC_OPTIONS_SERVER_ONLY);
        Next(host);
        ASSERT_EQ(ActiveTitle(host), "Connections");
    }
    // The host's system, the user as given and its password in the page's fields.
    static void TypeSignOn(CWnd& page, const HostSimFixture& host, const QString& user)
    {
        Type(page, IDC_SERVER_SYSTEM, host.Settings().systemName);
        Type(page, IDC_SERVER_USER, user);
        Type(page, IDC_SERVER_PASSWORD, QString::fromStdString(host.Password()));
    }
    static std::vector<CString> Rows(CInstallWizardSheetDlg& host)
    {
        return dynamic_cast<CInstallServerInfoPage*>(Active(host))->Systems();
    }
    static void Answer(const CString& path)
    {
        CFileDialogEx::SetHandler(
            [path](CFileDialogEx& dialog)
            {
                if (path.IsEmpty())
                    return INT_PTR{IDCANCEL};
                dialog.SetResult({path});
                return INT_PTR{IDOK};
            });
    }
    static void SelectRow(CInstallWizardSheetDlg& host, int row)
    {
        auto* list = dynamic_cast<CListCtrl*>(Active(host)->GetDlgItem(IDC_SERVER_SYSTEMS));
        list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }

    QTemporaryDir m_dir;
};

TEST_F(InstallerConnectionsTest, AddRemoveLoadAndSaveTheSystemList)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToConnections(host);
                  CWnd& page = *Active(host);
                  struct Typed
                  {
                      const char* text;
                      const char* message;
                  };
                  for (const Typed& t : {Typed{"hosta", ""}, Typed{"  HostA ", ""}, Typed{"hostb.example.com", ""},
                                         Typed{"", "The system name is invalid."},
                                         Typed{"host c", "The system name is invalid."},
                                         Typed{"x;rm -rf", "The system name is invalid."}})
                  {
                      host.SetError("", 0);
                      Type(page, IDC_SERVER_SYSTEM, t.text);
                      Click(page, IDC_SERVER_ADD);
                      EXPECT_EQ(host.GetMessageText(), CString(t.message)) << t.text;
                  }
                  EXPECT_EQ(Rows(host), (std::vector<CString>{"HOSTA", "HOSTB.EXAMPLE.COM"}));

                  Click(page, IDC_SERVER_REMOVE);
                  EXPECT_EQ(host.GetMessageText(), CString("Nothing selected"));
                  SelectRow(host, 0);
                  Click(page, IDC_SERVER_REMOVE);
                  EXPECT_EQ(Rows(host), (std::vector<CString>{"HOSTB.EXAMPLE.COM"}));

                  // Save writes each row and CR LF; Load keeps case and duplicates, and
                  // skips blanks inside, empty lines, 250 characters and other bytes.
                  Type(page, IDC_SERVER_SYSTEM, "hostc");
                  Click(page, IDC_SERVER_ADD);
                  const QString saved = m_dir.filePath("Systems.txt");
                  Answer(CString(saved));
                  Click(page, IDC_SERVER_SAVE);
                  QFile written(saved);
                  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
                  EXPECT_EQ(written.readAll(), QByteArray("HOSTB.EXAMPLE.COM\r\nHOSTC\r\n"));

                  const QString list = m_dir.filePath("list.txt");
                  QFile file(list);
                  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                  file.write("plain\r\nwith blank\n\nplain\n" + QByteArray(250, 'a') + "\n" +
                             QByteArray("bin\x01\x02ary\n") + "Last-One\n");
                  file.close();
                  Answer(CString(list));
                  Click(page, IDC_SERVER_LOAD);
                  EXPECT_EQ(Rows(host), (std::vector<CString>{"plain", "plain", "Last-One"}));

                  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                  file.write("with blank\n\n");
                  file.close();
                  Click(page, IDC_SERVER_LOAD);
                  EXPECT_TRUE(Rows(host).empty());
                  EXPECT_EQ(host.GetMessageText(), CString("No system names were found in the file specified"));
                  Click(page, IDC_SERVER_SAVE);
                  EXPECT_EQ(host.GetMessageText(), CString("Add systems to the list first."));
                  // A cancelled dialog changes nothing.
                  Answer(CString());
                  Click(page, IDC_SERVER_LOAD);
                  EXPECT_TRUE(Rows(host).empty());
              });
}

TEST_F(InstallerConnectionsTest, NextNeedsASystemAUserAndAPassword)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToConnections(host);
                  CWnd& page = *Active(host);
                  Next(host);
                  EXPECT_EQ(host.GetMessageText(), CString("The system list is empty.  Type a system name and click Add"));
                  // A typed name is added by Next itself.
                  Type(page, IDC_SERVER_SYSTEM, "hosta");
                  Next(host);
                  EXPECT_EQ(Rows(host), (std::vector<CString>{"HOSTA"}));
                  EXPECT_EQ(host.GetMessageText(), CString("Enter a username and try again."));
                  Type(page, IDC_SERVER_USER, "someone");
                  Next(host);
                  EXPECT_EQ(host.GetMessageText(), CString("Enter a password and try again."));
                  EXPECT_EQ(ActiveTitle(host), "Connections");
              });
}

using InstallerConnectionsHostTest = WithSuiteHost<InstallerConnectionsTest>;

TEST_F(InstallerConnectionsHostTest, EveryHostIsSignedOnToAndCheckedBeforeTheWizardGoesOn)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToConnections(host);
                  CWnd& page = *Active(host);
                  CVantrelWizData& data = *host.GetSheet()->GetWizData();
                  TypeSignOn(page, *s_host, QString::fromStdString(s_host->User()).toLower());
                  const CString prefix = System() + " (0) - ";
                  Next(host);
                  // Every check passed: without the advanced options the whole catalogue
                  // goes, and the transfer options follow.
                  EXPECT_EQ(ActiveTitle(host), "Transfer Options");
                  EXPECT_EQ(data.m_vecComponents, data.m_vecAvailableImages);
                  EXPECT_EQ(data.m_vecSystems, (std::vector<CString>{System()}));
                  EXPECT_EQ(data.m_strUser, CString(s_host->User()).MakeUpper());
                  data.m_vecComponents.clear();
                  Back(host);
                  ASSERT_EQ(ActiveTitle(host), "Connections");
                  // With the advanced options the images are chosen on their own page.
                  Click(page, IDC_SERVER_ADVANCED);
                  Next(host);
                  EXPECT_EQ(ActiveTitle(host), "Advanced Options");
                  EXPECT_TRUE(data.m_vecComponents.empty());
                  Back(host);
                  ASSERT_EQ(ActiveTitle(host), "Connections");
                  Click(page, IDC_SERVER_ADVANCED);
                  const CString release = GetServerVRMBySystem(nullptr, System());
                  ASSERT_EQ(release.GetLength(), 3);

                  CVantrelRPC* session = host.GetSheet()->GetRPCConnection(System());
                  ASSERT_NE(session, nullptr);
                  ASSERT_EQ(session->RunCommand(System(), "CHGSYSVAL SYSVAL(QALWOBJRST) VALUE(*ALWSYSSTT)"), 0);
                  Next(host);
                  EXPECT_EQ(host.GetMessageText(),
                            prefix + "The system value QALWOBJRST must be *ALL or (*ALWSYSSTT and *ALWPGMADP)");
                  ASSERT_EQ(session->RunCommand(System(), "CHGSYSVAL SYSVAL(QALWOBJRST) VALUE(*ALL)"), 0);

                  s_host->Control("special " + s_host->User() + " *ALLOBJ");
                  Next(host);
                  const CString user = CString(s_host->User()).MakeUpper();
                  EXPECT_EQ(host.GetMessageText(), prefix + "User " + user + " lacks *SECADM and *ALLOBJ special authorities");
                  s_host->Control("special " + s_host->User() + " *ALLOBJ *SECADM");

                  data.m_vecAvailableImages = {"710VK250612"};
                  Next(host);
                  EXPECT_EQ(host.GetMessageText().Find("The server version of Vantrel for " + release +
                                                       " is not available in this install image."),
                            0)
                      << host.GetMessageText().ToStdString();
                  EXPECT_EQ(ActiveTitle(host), "Connections");
                  EXPECT_TRUE(data.m_vecComponents.empty());
              });
}
} // namespace

namespace
{
// A host of a release no image of the catalogue is for.
class InstallerConnectionsOldHostTest : public WithSuiteHost<InstallerConnectionsTest>
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        // A name of its own: the release another suite's host of the default name left
        // cached is not this host's.
        options.systemName = QStringLiteral("oldrelhost");
        options.release = QStringLiteral("V7R1M0");
        StartSuiteHost(s_host, options);
    }
};

TEST_F(InstallerConnectionsOldHostTest, AReleaseWithoutItsImageIsNamedAndWithItTheChecksPass)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToConnections(host);
                  CWnd& page = *Active(host);
                  CVantrelWizData& data = *host.GetSheet()->GetWizData();
                  TypeSignOn(page, *s_host, QString::fromStdString(s_host->User()));
                  Next(host);
                  EXPECT_EQ(host.GetMessageText().Find("The server version of Vantrel for 710 is not available in this "
                                                       "install image."),
                            0)
                      << host.GetMessageText().ToStdString();
                  EXPECT_EQ(ActiveTitle(host), "Connections");
                  EXPECT_TRUE(data.m_vecComponents.empty());
                  data.m_vecAvailableImages.push_back("710VK250612");
                  Next(host);
                  EXPECT_EQ(ActiveTitle(host), "Transfer Options") << host.GetMessageText().ToStdString();
              });
}
} // namespace
