// The IFS scripts check asked through the real main window: its question waits in the
// message bar until the user clicks Yes there, and the scripts then reach the host.
#include "AppHostSuite.h"

#include "CoreMessages.h"
#include "FTPTransfer.h"
#include "FtpServerFixture.h"
#include "MessageBarYes.h"
#include "PumpUntil.h"
#include "TransferMethods.h"
#include "Util.h"
#include "VantrelMsgBar.h"
#include "VantrelPaths.h"
#include "Workstation.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
const char* const kScripts = "/QKVD/ProdData/Vantrel/scripts";

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// One simulated host, and a plain FTP server rooted at its IFS folder as the system's
// file transfer.
class IFSScriptsWindowTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        StartHost({});
        QDir().mkpath(s_host->IfsDirectory());
        s_ftp = std::make_unique<FtpServerFixture>(FtpServerFixture::Options{s_host->IfsDirectory(), false});
        QString error;
        s_bFtpStarted = s_ftp->Start(&error);
        s_strFtpError = error.toStdString();
    }
    static void TearDownTestSuite()
    {
        s_ftp.reset();
        AppHostSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        ASSERT_TRUE(s_bFtpStarted) << s_strFtpError;
        m_window->m_bAskInMessageBar = true;
        m_window->m_transferTest = [this](const CString& system) -> ConnectionInfoPtr
        {
            const ConnectionInfoPtr record = m_window->GetConnectionInfo(system);
            if (!record->m_pTransferSession)
                record->m_pTransferSession = std::make_unique<CFTPTransfer>(system, FALSE);
            CFTPTransfer& session = *record->m_pTransferSession;
            if (!session.IsCreatedYet(TRANSFER_WININET) &&
                !session.Connect(TRANSFER_WININET, s_ftp->Port(), FtpServerFixture::User(), CString(s_ftp->Password())))
                return nullptr;
            return record;
        };
    }
    void TearDown() override
    {
        m_window->m_transferTest = nullptr;
        AppHostSuite::TearDown();
    }
    static QString Ifs(const QString& hostPath) { return s_host->IfsDirectory() + hostPath; }

    static std::unique_ptr<FtpServerFixture> s_ftp;
    static bool s_bFtpStarted;
    static std::string s_strFtpError;
};
std::unique_ptr<FtpServerFixture> IFSScriptsWindowTest::s_ftp;
bool IFSScriptsWindowTest::s_bFtpStarted = false;
std::string IFSScriptsWindowTest::s_strFtpError;
} // namespace

TEST_F(IFSScriptsWindowTest, AYesClickedInTheMessageBarInstallsTheScripts)
{
    const CString question = "The Vantrel IFS repository scripts are not yet installed on system simhost (in directory "
                             "/QKVD/ProdData/Vantrel/scripts/).  Would you like to install it now?";
    MessageBarYes clicker(m_window->GetMsgBar(), question);
    // What the sign-on posted to the bar lands first: a later text would replace the question.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    CUtil util(m_window.get());
    EXPECT_TRUE(util.CheckIFSRepositoryScripts(kSystem)) << Logged().toStdString();
    clicker.Stop();
    EXPECT_TRUE(clicker.Clicked());
    EXPECT_TRUE(m_window->m_questions.empty()) << "the question went to the message bar, not to the test";

    const QString source = QString(CVantrelPaths::JoinPath(GetExeDir(), "ServerUpdates/IFSSupport_QShell").Q());
    const QStringList installed = QDir(Ifs(kScripts)).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(installed, QStringList({"getadvisorlist.sh", "getnmonlist.sh", "getovelklist.sh", "listrepository.sh",
                                      "qzkmclntmp.sh", "qzkmlsrep.sh", "qzkmvrm.txt"}));
    for (const QString& name : installed)
        EXPECT_EQ(FileBytes(Ifs(kScripts) + "/" + name), FileBytes(source + "/" + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo(Ifs("/QKVD/UserData/Vantrel/repository/nmon")).isDir());
    // Now current: nothing is asked again.
    const auto asked = [&]
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return std::count(texts.begin(), texts.end(), question);
    };
    const auto before = asked();
    EXPECT_GT(before, 0);
    EXPECT_TRUE(util.CheckIFSRepositoryScripts(kSystem));
    EXPECT_EQ(asked(), before);
}
