// The transfer test on the real wizard sheet: the shipped test save file copied to the
// simulated host's FTP server, and a refused connection's text in the wizard's message box.
#include "HostSimFixture.h"
#include "InstallerTestFiles.h"
#include "InstallerWizardFixture.h"
#include "LoopbackPorts.h"
#include "SaveFileTransfer.h"
#include "VantrelWizData.h"

#include <QtCore/QTemporaryDir>

namespace
{
class TransferTestFormTest : public InstallerWizardFixture
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.systemName = QStringLiteral("testhost");
        options.ftpServer = true;
        StartSuiteHost(s_host, options);
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    static inline HostSimFixture* s_host = nullptr;
};

TEST_F(TransferTestFormTest, TheTestSaveFileReachesTheHostAndAFailureGoesToTheWizardsMessageBox)
{
    ASSERT_TRUE(s_host && s_host->IsRunning());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    g_strLogFilePath.Set(CString(folder.filePath(QStringLiteral("debug.log"))));
    const QString testFile = folder.filePath(QStringLiteral("FTPTEST.SAVF"));
    {
        QFile file(testFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the shipped test save file");
    }
    CVantrelCmdLineInfo commandLine;
    CInstallWizardSheetDlg dialog(&commandLine);
    bool ran = false;
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ran = true;
                  CInstallWizardSheet& sheet = *host.GetSheet();
                  CVantrelWizData& settings = *sheet.GetWizData();
                  settings.m_strUser = CString(s_host->User());
                  settings.m_strPassword = CString(s_host->Password());
                  settings.m_strTransferMethod = "WININET (unsecure)";
                  settings.m_strTransferPort = CString::Formatted("%d", static_cast<int>(s_host->FtpPort()));
                  // The test file is named by its full path, whatever the install source.
                  settings.m_nInstallFrom = 0;
                  CString output;
                  EXPECT_TRUE(sheet.TestTransferSaveFile("testhost", CString(testFile), "QGPL", "FTPTEST", output));
                  EXPECT_EQ(sheet.m_strTransferStatus, CString("File transferred successfully"));
                  EXPECT_EQ(ReadFileBytes(s_host->IfsDirectory() + QStringLiteral("/QSYS.LIB/QGPL.LIB/FTPTEST.savf")),
                            QByteArray("the shipped test save file"));

                  // A put the host refuses (no such library) on an open connection.
                  EXPECT_FALSE(sheet.TestTransferSaveFile("testhost", CString(testFile), "NOSUCHLIB", "FTPTEST", output));
                  EXPECT_EQ(sheet.m_strTransferStatus.Left(20), CString("Unable to send file "));
                  const SaveFileTransferResult refused = TransferSaveFileByMethod(
                      TransferRequestFromSettings(settings, "testhost", CString(testFile), "NOSUCHLIB", "FTPTEST", 0));
                  EXPECT_TRUE(refused.putFailed);
                  EXPECT_EQ(refused.caption, CString("Transfer failed"));
                  EXPECT_EQ(refused.icon, 0x10u);

                  settings.m_strTransferPort = CString::Formatted("%d", static_cast<int>(FreeLoopbackPort()));
                  EXPECT_FALSE(sheet.TestTransferSaveFile("testhost", CString(testFile), "QGPL", "FTPTEST", output));
                  EXPECT_EQ(sheet.m_strTransferStatus, CString("FATAL ERROR:  FTP connection attempt failed..."));
              });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ReadDebugLog().contains("FATAL ERROR:  FTP connection attempt failed..."));
    EXPECT_FALSE(ReadDebugLog().contains(QByteArray::fromStdString(s_host->Password())));
    g_strLogFilePath.Set(CString());
}
} // namespace
