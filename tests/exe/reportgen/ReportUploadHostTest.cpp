// A report set's host copy through the real command queue, its file transfer and an FTP
// server rooted at the simulated host's IFS: the files, whose names hold blanks, are read
// back from the host's IFS.
#include "FolderCollection.h"
#include "FtpServerFixture.h"
#include "HostTestSupport.h"
#include "IFSTestAppWnd.h"
#include "PumpUntil.h"
#include "QueueTestSupport.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "SqlDataManagerFactory.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
constexpr const char* kIfsDir = "/QKVD/UserData/Vantrel/reports";
constexpr const char* kSet = "VantrelReport2027-01-01-10.00.00.000_VK_simhost VKDATA1 M007_";

// A collection of the host whose list is not built here.
class UploadingCollection : public CFolderCollection
{
public:
    UploadingCollection() : CFolderCollection(nullptr, "VKDATA1", "M007") {}
    BOOL BuildList() override { return FALSE; }
};

class ReportUploadHostTest : public HostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.allServerLibraries = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
        s_ftp = std::make_unique<FtpServerFixture>(FtpServerFixture::Options{s_host->IfsDirectory(), false});
        QString error;
        s_started = s_ftp->Start(&error);
        s_error = error.toStdString();
    }
    static void TearDownTestSuite()
    {
        s_ftp.reset();
        HostSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_started) << s_error;
        m_window = std::make_unique<IFSTestAppWnd>(*s_host, *s_ftp);
        UseHostSql();
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%d", s_ftp->Port()), FALSE);
        CVantrelPreferences::SetString("RGReportDir", CString(m_local.path()), FALSE);
        CVantrelPreferences::SetInt("RGUpload", 1, FALSE);
        CRemoteCommandQueue::Install().Clear();
        m_views = std::make_unique<QueueTestViews>();
        m_collection.SetSystemName(kSystem, CString());
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning.load(); }, 60000);
        CRemoteCommandQueue::Install().Clear();
        m_views.reset();
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        m_window.reset();
        HostSuite::TearDown();
    }
    void WriteLocal(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_local.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static std::string QueueText()
    {
        std::string text;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        {
            const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
            text += "\n" + info.m_strCommand.ToStdString() + " -> " + info.m_strStatus.ToStdString();
        }
        return text;
    }

    static std::unique_ptr<FtpServerFixture> s_ftp;
    static bool s_started;
    static std::string s_error;
    QTemporaryDir m_local;
    std::unique_ptr<QueueTestViews> m_views;
    UploadingCollection m_collection;
};
std::unique_ptr<FtpServerFixture> ReportUploadHostTest::s_ftp;
bool ReportUploadHostTest::s_started = false;
std::string ReportUploadHostTest::s_error;
} // namespace

TEST_F(ReportUploadHostTest, TheSetsFilesWithBlanksInTheirNamesArriveInTheHostsIfs)
{
    const QByteArray picture("\xff\xd8\xff\xe0 picture bytes \x00\x01", 22);
    const QByteArray page("<HTML>\r\n</BODY></HTML>");
    WriteLocal(QString(kSet) + "1_VK49044_0.jpg", picture);
    WriteLocal(QString(kSet) + ".html", page);
    const CString host = CString(kIfsDir) + "/" + kSet + "/";
    // The set's directory as the host's MKDIR makes it (the user path sees the host make it).
    ASSERT_TRUE(QDir().mkpath(s_host->IfsDirectory() + host.Q()));
    ASSERT_EQ(CVantrelPreferences::GetConnectionFTPMethod(m_collection.GetSystem(), FALSE), 0)
        << m_collection.GetSystem().GetString();
    ASSERT_EQ(CVantrelPreferences::GetInt("RGUpload", 0), 1);
    m_collection.UploadReports(CString(kSet) + "1_VK49044_0.jpg", 0, 2, host);
    m_collection.UploadReports(CString(kSet) + ".html", 1, 2, host);
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 2) << QueueText();
    CRemoteCommand::StartThread(TRUE);
    const QString folder = s_host->IfsDirectory() + kIfsDir + "/" + kSet;
    const auto read = [&](const QString& name)
    {
        QFile file(folder + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_TRUE(PumpUntil([&] { return read(QString(kSet) + ".html") == page; }, 60000)) << QueueText();
    EXPECT_EQ(read(QString(kSet) + "1_VK49044_0.jpg"), picture) << "sent in binary";
}

TEST_F(ReportUploadHostTest, TransfersSwitchedOffOrUploadOffQueueNothing)
{
    m_collection.UploadReports("a.jpg", 0, 1, "/x/");
    CVantrelPreferences::SetInt("RGUpload", 1, FALSE);
    CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "DISABLED", FALSE);
    const int queued = CRemoteCommand::GetCommandCount();
    m_collection.UploadReports("b.jpg", 0, 1, "/x/");
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), queued);
    CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
    CVantrelPreferences::SetInt("RGUpload", 0, FALSE);
    m_collection.UploadReports("c.jpg", 0, 1, "/x/");
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), queued);
}
