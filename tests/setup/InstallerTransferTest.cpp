// The wizard's Transfer Options page on the real host dialog and sheet: the fields of each
// method, the port, the secure-copy checks and the test transfer of the image's checked
// test save file.
#include "InstallerPagesFixture.h"

#include "InstallServerFTPParmsPage.h"
#include "globals.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace
{
// The page before the transfer options for these tests.
class CTransferTestStartPage : public CTestWizardPage
{
    DECLARE_DYNAMIC(CTransferTestStartPage)
public:
    explicit CTransferTestStartPage(CVantrelWizData* data)
        : CTestWizardPage(data, "Start", RUNTIME_CLASS(CInstallServerFTPParmsPage), true)
    {
    }
};
IMPLEMENT_DYNAMIC(CTransferTestStartPage, CVantrelWizPage)


class InstallerTransferTest : public InstallerPagesFixture
{
protected:
    void SetUp() override
    {
        InstallerPagesFixture::SetUp();
        AddTestPageTemplate(kStartTemplate, 200, 120);
        CInstallWizardSheet::RegisterPage(
            1, [](CVantrelWizData* data) { return new CTransferTestStartPage(data); }, kStartTemplate);
        CVantrelPreferences::SetString("InstallFTPMethod2023", "WININET (unsecure)", TRUE);
        CVantrelPreferences::SetString("InstallFTPPortNew", "0", TRUE);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        CInstallServerFTPParmsPage::SetTransferTester(nullptr);
        InstallerPagesFixture::TearDown();
    }
    static void ToTransfer(CInstallWizardSheetDlg& host)
    {
        CVantrelWizData& data = *host.GetSheet()->GetWizData();
        data.m_vecSystems = {"nohost.invalid"};
        data.m_nInstallType = 0;
        Next(host);
        ASSERT_EQ(ActiveTitle(host), "Transfer Options");
    }
    static QComboBox* Combo(CInstallWizardSheetDlg& host, UINT id)
    {
        return static_cast<QComboBox*>(Control(*Active(host), id));
    }
    static void Choose(CInstallWizardSheetDlg& host, UINT id, int index)
    {
        QComboBox* combo = Combo(host, id);
        combo->setFocus();
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }
    static void TypePort(CInstallWizardSheetDlg& host, const QString& text)
    {
        TypeInto(Combo(host, IDC_FTP_PORT)->lineEdit(), text);
    }
    static bool Shown(CInstallWizardSheetDlg& host, UINT id) { return Control(*Active(host), id)->isVisible(); }
    static CString Help(CInstallWizardSheetDlg& host)
    {
        CString text;
        Active(host)->GetDlgItem(IDC_FTP_HELP)->GetWindowText(text);
        return text;
    }

    QTemporaryDir m_dir;
};

TEST_F(InstallerTransferTest, EachMethodShowsItsOwnFieldsAndHelp)
{
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToTransfer(host);
                  EXPECT_EQ(Combo(host, IDC_FTP_PORT)->currentText(), QStringLiteral("Default"));
                  EXPECT_EQ(Combo(host, IDC_FTP_METHOD)->count(), 5);
                  struct Case
                  {
                      int method;
                      bool ssl;
                      bool key;
                      bool putty;
                      const char* help;
                  };
                  const Case cases[] = {
                      {2, true, false, false, "Secure SSL active mode FTP."},
                      {3, false, false, true, "SSH file transfers using Putty's PSCP.exe."},
                      {4, false, true, false, "SSH file transfers using SCP.exe."},
                      {1, true, false, false, "Secure SSL passive mode FTP (recommended setting)."},
                      {0, false, false, false, "Fastest transfer method but not secure."},
                  };
                  for (const Case& c : cases)
                  {
                      Choose(host, IDC_FTP_METHOD, c.method);
                      EXPECT_EQ(Shown(host, IDC_FTP_SSL_PROTOCOL), c.ssl) << c.method;
                      EXPECT_EQ(Shown(host, IDC_FTP_SSL_PROTOCOL_LABEL), c.ssl) << c.method;
                      EXPECT_EQ(Shown(host, IDC_FTP_SSH_KEY), c.key) << c.method;
                      EXPECT_EQ(Shown(host, IDC_FTP_PUTTY_DIR), c.putty) << c.method;
                      EXPECT_EQ(Help(host).Find(c.help), 0) << c.method;
                  }
              });
}

TEST_F(InstallerTransferTest, PortsAreCheckedAndDefaultIsStoredAsZero)
{
    struct Case
    {
        const char* typed;
        bool accepted;
        const char* stored;
    };
    const Case cases[] = {{"65535", true, "65535"}, {"Default", true, "0"}, {"abc", true, "abc"},
                          {"65536", false, ""},     {"-1", false, ""},      {"99999999999", false, ""}};
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToTransfer(host);
                  Click(*Active(host), IDC_FTP_CHECK_CONNECTION);
                  CVantrelWizData& data = *host.GetSheet()->GetWizData();
                  for (const Case& c : cases)
                  {
                      TypePort(host, c.typed);
                      Next(host);
                      if (!c.accepted)
                      {
                          EXPECT_EQ(host.GetMessageText(), CString("The port is invalid.")) << c.typed;
                          EXPECT_EQ(ActiveTitle(host), "Transfer Options");
                          continue;
                      }
                      EXPECT_EQ(data.m_strTransferPort, CString(c.stored)) << c.typed;
                      // Server and client: the client folder follows.
                      EXPECT_EQ(ActiveTitle(host), "Client Options") << c.typed;
                      Back(host);
                      ASSERT_EQ(ActiveTitle(host), "Transfer Options");
                  }
                  data.m_nInstallType = 1;
                  TypePort(host, "21");
                  Next(host);
                  EXPECT_EQ(ActiveTitle(host), "Summary");
              });
}

TEST_F(InstallerTransferTest, SecureCopyNeedsScpOnThePathAndTheKeyFile)
{
    const QByteArray path = qgetenv("PATH");
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToTransfer(host);
                  Click(*Active(host), IDC_FTP_CHECK_CONNECTION);
                  Choose(host, IDC_FTP_METHOD, 4);
                  qputenv("PATH", m_dir.path().toUtf8());
                  Next(host);
                  EXPECT_EQ(host.GetMessageText(), CString("scp.exe not found.  OpenSSH must be installed on your Windows system"));
                  QFile scp(m_dir.filePath("scp"));
                  ASSERT_TRUE(scp.open(QIODevice::WriteOnly));
                  scp.write("#!/bin/sh\nexit 0\n");
                  scp.close();
                  scp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                  Type(*Active(host), IDC_FTP_SSH_KEY, m_dir.filePath("id_rsa.pub"));
                  Next(host);
                  EXPECT_EQ(host.GetMessageText(), CString("The specified SSH key file was not found.  See the Vantrel FAQ."));
                  QFile key(m_dir.filePath("id_rsa.pub"));
                  ASSERT_TRUE(key.open(QIODevice::WriteOnly));
                  key.close();
                  Next(host);
                  EXPECT_EQ(ActiveTitle(host), "Client Options");
                  qputenv("PATH", path);
              });
    qputenv("PATH", path);
}

TEST_F(InstallerTransferTest, TheTestSendsTheCheckedTestFileAndReportsTheTransfersOutput)
{
    const QByteArray savf("the image's test save file");
    const ProgramFolderFile test("FTPTEST.SAVF", savf);
    std::vector<std::string> sent;
    bool transferred = false;
    CInstallServerFTPParmsPage::SetTransferTester(
        [&](const CString& system, const CString& local, const CString& library, const CString& file, CString& output)
        {
            sent.push_back((system + " " + local + " " + library + "/" + file).ToStdString());
            output = CString(m_dir.filePath("output.txt"));
            QFile out(output.Q());
            out.open(QIODevice::WriteOnly);
            out.write("550 Access denied.");
            return transferred ? TRUE : FALSE;
        });
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToTransfer(host);
                  {
                      const ProgramFolderFile sums("SHA256SUMS", "0000  FTPTEST.SAVF\n");
                      Next(host);
                      EXPECT_EQ(host.GetMessageText(),
                                CString("The test save file FTPTEST.SAVF does not match its line in the image's SHA256SUMS."));
                      EXPECT_TRUE(sent.empty());
                  }
                  const ProgramFolderFile sums("SHA256SUMS", QCryptographicHash::hash(savf, QCryptographicHash::Sha256).toHex() +
                                                           " *FTPTEST.SAVF\n");
                  Next(host);
                  EXPECT_EQ(host.GetMessageText(),
                            CString("WININET (unsecure) verification to nohost.invalid failed. 550 Access denied."));
                  ASSERT_EQ(sent.size(), 1u);
                  EXPECT_EQ(sent[0], ("nohost.invalid " + GetProgramDirectory() + "FTPTEST.SAVF QGPL/FTPTEST").ToStdString());
                  // Sent, but no host to look for it on.
                  transferred = true;
                  Next(host);
                  EXPECT_EQ(host.GetMessageText(), CString("WININET (unsecure) verification to nohost.invalid failed.  "));
                  EXPECT_EQ(ActiveTitle(host), "Transfer Options");
              });
}
} // namespace
