// The helper object's work on a host's integrated file system through the host's SQL,
// and the check and install of the product's IFS scripts, on a simulated host with a
// real FTP server (vsftpd over TLS) as the system's file transfer.
#include "AppLog.h"
#include "ConfirmPrompt.h"
#include "ErrorTexts.h"
#include "FtpServerFixture.h"
#include "Globals.h"
#include "HostTestSupport.h"
#include "IFSTestAppWnd.h"
#include "IFSFiles.h"
#include "PumpUntil.h"
#include "QueueTestSupport.h"
#include "RecordingCommandQueue.h"
#include "RecordingZebrunHelper.h"
#include "RemoteCommandQueue.h"
#include "SqlDataManagerFactory.h"
#include "SqlMessages.h"
#include "TransferMethods.h"
#include "Util.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "WinInet.h"
#include "Workstation.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <atomic>

namespace
{
const char* const kScripts = "/QKVD/ProdData/Vantrel/scripts";

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A suite on one simulated host and one FTP server over TLS rooted at the given folder.
class IFSSuite : public HostSuite
{
protected:
    static void StartSuite(bool ftpAtIfsFolder, bool secure = true)
    {
        StartHost(HostSimFixture::Options());
        CSqlDataManagerFactory::Install();
        s_ftpRoot = std::make_unique<QTemporaryDir>();
        const QString root = ftpAtIfsFolder ? s_host->IfsDirectory() : s_ftpRoot->path();
        s_ftp = std::make_unique<FtpServerFixture>(FtpServerFixture::Options{root, secure});
        QString error;
        s_ftpStarted = s_ftp->Start(&error);
        s_ftpError = error.toStdString();
    }
    static void TearDownTestSuite()
    {
        s_ftp.reset();
        s_ftpRoot.reset();
        HostSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(s_ftpStarted) << s_ftpError;
        m_ifsWindow = new IFSTestAppWnd(*s_host, *s_ftp);
        m_window.reset(m_ifsWindow);
        UseHostSql();
        SetMethod("SSL (passive)");
        CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%d", s_ftp->Port()), FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "SSLTrustedCertificates", CString(s_ftp->CertificateFile()),
                                                 FALSE);
        CRemoteCommand::SetQueue(&m_queue);
        QDir(Ifs("/QKVD")).removeRecursively();
    }
    void TearDown() override
    {
        CRemoteCommand::SetQueue(nullptr);
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        HostSuite::TearDown();
        m_ifsWindow = nullptr;
    }
    static void SetMethod(const CString& method)
    {
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", method, FALSE);
    }
    static QString Ifs(const QString& hostPath) { return s_host->IfsDirectory() + hostPath; }

    static std::unique_ptr<FtpServerFixture> s_ftp;
    static std::unique_ptr<QTemporaryDir> s_ftpRoot;
    static bool s_ftpStarted;
    static std::string s_ftpError;
    IFSTestAppWnd* m_ifsWindow = nullptr;
    CRecordingCommandQueue m_queue;
    QTemporaryDir m_local;
};
std::unique_ptr<FtpServerFixture> IFSSuite::s_ftp;
std::unique_ptr<QTemporaryDir> IFSSuite::s_ftpRoot;
bool IFSSuite::s_ftpStarted = false;
std::string IFSSuite::s_ftpError;

// File reads, with an FTP server of its own folder, so that the transfer's text differs
// from the host's.
class IFSFilesHostTest : public IFSSuite
{
protected:
    static void SetUpTestSuite() { StartSuite(false); }
    static QString FtpSide(const QString& name) { return s_ftpRoot->filePath(name); }
};

// Batch transfers of the command queue through plain FTP, with the log they write.
class IFSBatchHostTest : public IFSSuite
{
protected:
    static void SetUpTestSuite() { StartSuite(false, false); }
    void SetUp() override
    {
        IFSSuite::SetUp();
        SetMethod("WININET (unsecure)");
        CVantrelLog::Close();
        m_logPath = m_local.filePath("batch.log");
        g_strLogFilePath = CString(m_logPath);
        CVantrelLog::SetDebugLog(true);
        CRemoteCommandQueue::Install();
        m_views = std::make_unique<QueueTestViews>();
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000);
        CRemoteCommandQueue::Install().Clear();
        m_views.reset();
        platform::inet::SetReadFailureAfterBytes(-1);
        CVantrelLog::SetDebugLog(false);
        CVantrelLog::Close();
        IFSSuite::TearDown();
    }
    QString LogText() const
    {
        CVantrelLog::Close();
        QFile file(m_logPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static QByteArray Pattern(int size, int step)
    {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * step % 251);
        return bytes;
    }
    // Queues one download of the FTP server's file per name as a batch and runs it.
    std::vector<CommandInfo> RunBatch(const std::vector<std::pair<QString, double>>& files,
                                      int method = TRANSFER_WININET)
    {
        for (size_t i = 0; i < files.size(); ++i)
        {
            TransferParms parms;
            parms.m_iTransferMethod = method;
            parms.m_iBatchIndex = static_cast<int>(i);
            parms.m_iBatchCount = static_cast<int>(files.size());
            parms.m_dSizeKB = files[i].second;
            parms.m_strLocalPath = CString(m_local.filePath(files[i].first));
            parms.m_strRemotePath = CString("/" + files[i].first);
            CRemoteCommand::AddCommand(kSystem, "get " + parms.m_strRemotePath + " " + parms.m_strLocalPath, "",
                                       COMMAND_KIND_LOCAL, &parms);
        }
        CRemoteCommand::StartThread(FALSE);
        const int last = static_cast<int>(files.size()) - 1;
        EXPECT_TRUE(PumpUntil(
            [last]
            {
                const CString status = CRemoteCommand::GetCommandInfoAt(last).m_strStatus;
                return !CRemoteCommand::m_bRunning && status != "Waiting" && status != "Running";
            },
            60000));
        std::vector<CommandInfo> records;
        for (int i = 0; i <= last; ++i)
            records.push_back(CRemoteCommand::GetCommandInfoAt(i));
        return records;
    }

    QString m_logPath;
    std::unique_ptr<QueueTestViews> m_views;
};

// The scripts check, with the FTP server rooted at the host's IFS folder.
class IFSScriptsHostTest : public IFSSuite
{
protected:
    static void SetUpTestSuite() { StartSuite(true); }
    void SetUp() override
    {
        IFSSuite::SetUp();
        SetConfirmPrompt(
            [this](const ConfirmRequest& request)
            {
                m_asked.push_back(request);
                return m_iConfirmAnswer;
            });
    }
    void TearDown() override
    {
        SetConfirmPrompt(nullptr);
        IFSSuite::TearDown();
    }
    BOOL Check()
    {
        CUtil util(m_window.get());
        return util.CheckIFSRepositoryScripts(kSystem);
    }
    static QStringList HostScripts() { return QDir(Ifs(kScripts)).entryList(QDir::Files, QDir::Name); }
    static QString SourceFolder()
    {
        return QString(CVantrelPaths::JoinPath(GetExeDir(), "ServerUpdates/IFSSupport_QShell").Q());
    }
    // Every host folder the install makes, present or not.
    static bool FoldersMade()
    {
        return QFileInfo(Ifs("/QKVD/UserData/Vantrel/tmp")).isDir() &&
               QFileInfo(Ifs("/QKVD/UserData/Vantrel/repository/nmon")).isDir();
    }
    // The delivered scripts arrived unchanged, and only they.
    void ExpectInstalled()
    {
        EXPECT_EQ(HostScripts(), QStringList({"getadvisorlist.sh", "getnmonlist.sh", "getovelklist.sh",
                                              "listrepository.sh", "qzkmclntmp.sh", "qzkmlsrep.sh", "qzkmvrm.txt"}));
        for (const QString& name : HostScripts())
            EXPECT_EQ(FileBytes(Ifs(kScripts) + "/" + name), FileBytes(SourceFolder() + "/" + name))
                << name.toStdString();
        EXPECT_TRUE(FoldersMade());
    }

    std::vector<ConfirmRequest> m_asked;
    int m_iConfirmAnswer = IDCANCEL;
};
} // namespace

TEST_F(IFSFilesHostTest, FilesBelowTheLimitComeThroughSQLByteForByte)
{
    // Every byte value, NULs and line ends among them, in a file one byte below the limit.
    QByteArray binary(499999, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 7 + i / 256) % 256);
    WriteFile(Ifs("/QKVD/UserData/Vantrel/tmp/capture.bin"), binary);
    CUtil util(m_window.get());
    const QString local = m_local.filePath("capture.bin");
    WriteFile(local, "an older copy that is longer than nothing");
    EXPECT_TRUE(util.CopyIFSFileToPC(kSystem, "/QKVD/UserData/Vantrel/tmp/capture.bin", CString(local)));
    EXPECT_TRUE(FileBytes(local) == binary);
    EXPECT_TRUE(m_queue.GetCommands().empty());

    QByteArray text;
    const QByteArray line = "Zeile mit Umlauten \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x80\x93 und Tab\t\r\n";
    while (text.size() + line.size() <= 499999)
        text += line;
    text += QByteArray(499999 - text.size(), 'x');
    WriteFile(Ifs("/QKVD/UserData/Vantrel/kb/page.html"), text);
    CString stamp;
    CString size;
    CString content;
    ASSERT_TRUE(util.GetIFSFileInfo(kSystem, "/QKVD/UserData/Vantrel/kb/page.html", stamp, size, content));
    EXPECT_EQ(size, "499999");
    EXPECT_TRUE(content.ToUtf8() == text);
    const QDateTime changed = QFileInfo(Ifs("/QKVD/UserData/Vantrel/kb/page.html")).lastModified();
    EXPECT_EQ(stamp, CString(changed.toString("yyyy-MM-dd-HH.mm.ss.zzz000")));
}

TEST_F(IFSFilesHostTest, AFileOfTheLimitIsNotCopiedThroughSQLButQueuedForTheTransfer)
{
    const QByteArray big(500000, 'a');
    WriteFile(Ifs("/QKVD/big.txt"), big);
    CUtil util(m_window.get());
    const QString local = m_local.filePath("big.txt");
    EXPECT_TRUE(util.CopyIFSFileToPC(kSystem, "/QKVD/big.txt", CString(local)));
    EXPECT_FALSE(QFileInfo::exists(local));
    const std::vector<CommandInfo> commands = m_queue.GetCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].m_iKind, COMMAND_KIND_TRANSFER);
    EXPECT_EQ(commands[0].m_strCommand, "get /QKVD/big.txt " + CString(local));
    EXPECT_EQ(commands[0].m_iTransferMethod, TRANSFER_SSL_PASSIVE);
    EXPECT_EQ(commands[0].m_bBinary, 1);
    EXPECT_EQ(commands[0].m_strRemotePath, "/QKVD/big.txt");
    EXPECT_EQ(commands[0].m_strLocalPath, CString(local));
    EXPECT_EQ(m_queue.GetStartRequests().size(), 1u);

    // The facts still come; the content is left as it was.
    CString stamp;
    CString size;
    CString content = "kept";
    ASSERT_TRUE(util.GetIFSFileInfo(kSystem, "/QKVD/big.txt", stamp, size, content));
    EXPECT_EQ(size, "500000");
    EXPECT_FALSE(stamp.IsEmpty());
    EXPECT_EQ(content, "kept");
}

TEST_F(IFSFilesHostTest, AQueuedDownloadArrivesThroughTheQueueAndTheTransfer)
{
    CRemoteCommandQueue& queue = CRemoteCommandQueue::Install();
    QueueTestViews views;
    WriteFile(Ifs("/QKVD/big.txt"), QByteArray(500000, 'h'));
    // The FTP server's copy differs from the host's, so the bytes tell the path they took.
    QByteArray served(500000, '\0');
    for (int i = 0; i < served.size(); ++i)
        served[i] = static_cast<char>(i * 7 % 251);
    WriteFile(FtpSide("QKVD/big.txt"), served);
    CUtil util(m_window.get());
    const QString local = m_local.filePath("big.txt");
    ASSERT_TRUE(util.CopyIFSFileToPC(kSystem, "/QKVD/big.txt", CString(local)));
    ASSERT_TRUE(PumpUntil(
        []
        {
            const CString status = CRemoteCommand::GetCommandInfoAt(0).m_strStatus;
            return !CRemoteCommand::m_bRunning && status != "Waiting" && status != "Running";
        },
        60000));
    const CommandInfo record = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_TRUE(record.m_bSucceeded) << record.m_strStatus.GetString();
    EXPECT_EQ(record.m_strExpectedResult, "SSL (passive) File downloaded successfully");
    EXPECT_TRUE(record.m_strStatus.Q().startsWith(record.m_strExpectedResult.Q() + " ("))
        << record.m_strStatus.GetString();
    EXPECT_TRUE(FileBytes(local) == served);
    queue.Clear();
}

TEST_F(IFSBatchHostTest, TheLastDownloadOfABatchTransfersThemAll)
{
    const QByteArray first = Pattern(2048 * 1024, 7);
    const QByteArray second = Pattern(300000, 11);
    const QByteArray third = Pattern(1000, 13);
    WriteFile(s_ftpRoot->filePath("a.bin"), first);
    WriteFile(s_ftpRoot->filePath("b.bin"), second);
    WriteFile(s_ftpRoot->filePath("c.bin"), third);
    const std::vector<CommandInfo> records = RunBatch({{"a.bin", 2048.0}, {"b.bin", -1.0}, {"c.bin", 1.0}});
    ASSERT_EQ(records.size(), 3u);
    for (int i : {0, 1})
        EXPECT_TRUE(records[i].m_strStatus.Q().startsWith(
            QLatin1String("WININET (unsecure) Added to batch download process (")))
            << records[i].m_strStatus.GetString();
    EXPECT_TRUE(records[2].m_bSucceeded);
    EXPECT_TRUE(
        records[2].m_strStatus.Q().startsWith(QLatin1String("WININET (unsecure) Batch download process complete (")))
        << records[2].m_strStatus.GetString();
    EXPECT_TRUE(FileBytes(m_local.filePath("a.bin")) == first);
    EXPECT_TRUE(FileBytes(m_local.filePath("b.bin")) == second);
    EXPECT_TRUE(FileBytes(m_local.filePath("c.bin")) == third);

    const QString log = LogText();
    const QString prefix = QStringLiteral("Simhost - WININET (unsecure) ");
    for (int position = 1; position <= 3; ++position)
        EXPECT_TRUE(log.contains(prefix + QStringLiteral("Downloading (%1/3) ").arg(position))) << position;
    EXPECT_TRUE(log.contains(prefix + QStringLiteral("Batch transfer completed")));
    // A known size shows its total and a share; an unknown one the megabytes alone.
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("a\\.bin\\.\\.\\. \\d+\\.\\d / 2\\.0 MB \\(\\d+%\\)"))))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("b\\.bin\\.\\.\\. \\d+\\.\\d MB"))));
    EXPECT_FALSE(log.contains(QRegularExpression(QStringLiteral("b\\.bin\\.\\.\\. [^\\r\\n]*/"))));
    EXPECT_TRUE(log.contains(prefix + QStringLiteral("Downloaded (3/3) ") + m_local.filePath("c.bin") +
                             QStringLiteral(" - (100%)")));
}

TEST_F(IFSBatchHostTest, ADownloadFailingMidwayLeavesNoFileAndTheBatchGoesOn)
{
    const QByteArray first = Pattern(50000, 7);
    const QByteArray third = Pattern(1000, 13);
    WriteFile(s_ftpRoot->filePath("a.bin"), first);
    WriteFile(s_ftpRoot->filePath("b.bin"), Pattern(300000, 11));
    WriteFile(s_ftpRoot->filePath("c.bin"), third);
    platform::inet::SetReadFailureAfterBytes(200000);
    const std::vector<CommandInfo> records = RunBatch({{"a.bin", -1.0}, {"b.bin", -1.0}, {"c.bin", -1.0}});
    ASSERT_EQ(records.size(), 3u);
    EXPECT_TRUE(records[2].m_bSucceeded) << records[2].m_strStatus.GetString();
    EXPECT_TRUE(FileBytes(m_local.filePath("a.bin")) == first);
    EXPECT_FALSE(QFileInfo::exists(m_local.filePath("b.bin")));
    EXPECT_TRUE(FileBytes(m_local.filePath("c.bin")) == third);
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Download FAILED - InternetReadFile error"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Download failed: Incomplete file ") + m_local.filePath("b.bin") +
                             QStringLiteral(" deleted")));
}

// The last entry of a batch stands for its own file: a file the server does not have, alone
// or last, fails its entry with the reason and leaves no local file.
TEST_F(IFSBatchHostTest, AMissingLastFileFailsItsEntry)
{
    WriteFile(s_ftpRoot->filePath("here.bin"), Pattern(1000, 3));
    for (const std::vector<std::pair<QString, double>>& files :
         {std::vector<std::pair<QString, double>>{{"gone.bin", -1.0}},
          std::vector<std::pair<QString, double>>{{"here.bin", -1.0}, {"gone.bin", -1.0}}})
    {
        SCOPED_TRACE(files.size());
        CRemoteCommandQueue::Install().Clear();
        const std::vector<CommandInfo> records = RunBatch(files);
        ASSERT_EQ(records.size(), files.size());
        EXPECT_FALSE(records.back().m_bSucceeded);
        EXPECT_GE(records.back().m_strStatus.Find("Download FAILED"), 0) << records.back().m_strStatus.GetString();
        EXPECT_FALSE(QFileInfo::exists(m_local.filePath("gone.bin")));
    }
    EXPECT_TRUE(FileBytes(m_local.filePath("here.bin")) == Pattern(1000, 3));
}

TEST_F(IFSBatchHostTest, AnUploadBelowAMegabyteShowsItsProgressWithoutATotal)
{
    const QByteArray bytes = Pattern(400000, 17);
    WriteFile(m_local.filePath("up.bin"), bytes);
    TransferParms parms;
    parms.m_iTransferMethod = TRANSFER_WININET;
    parms.m_strLocalPath = CString(m_local.filePath("up.bin"));
    parms.m_strRemotePath = "/up.bin";
    CRemoteCommand::AddCommand(kSystem, "put " + parms.m_strLocalPath + " /up.bin", "", COMMAND_KIND_LOCAL, &parms);
    CRemoteCommand::StartThread(FALSE);
    ASSERT_TRUE(PumpUntil(
        []
        {
            const CString status = CRemoteCommand::GetCommandInfoAt(0).m_strStatus;
            return !CRemoteCommand::m_bRunning && status != "Waiting" && status != "Running";
        },
        60000));
    const CommandInfo record = CRemoteCommand::GetCommandInfoAt(0);
    EXPECT_TRUE(record.m_strStatus.Q().startsWith(QLatin1String("WININET (unsecure) File uploaded successfully (")))
        << record.m_strStatus.GetString();
    EXPECT_TRUE(FileBytes(s_ftpRoot->filePath("up.bin")) == bytes);
    const QString log = LogText();
    const QString prefix = QStringLiteral("Simhost - WININET (unsecure) ");
    EXPECT_TRUE(log.contains(prefix + QStringLiteral("Uploading (1/1) /up.bin... 0.1 MB"))) << log.toStdString();
    EXPECT_TRUE(log.contains(prefix + QStringLiteral("Uploaded (1/1) /up.bin - (100%)")));
}

TEST_F(IFSBatchHostTest, AnSSHBatchGoesToThePartitionHelperInOneCall)
{
    CZebrunRecorder recorder;
    const std::vector<CommandInfo> records =
        RunBatch({{"a.bin", -1.0}, {"b.bin", -1.0}, {"c.bin", 2048.0}}, TRANSFER_SSH);
    ASSERT_EQ(records.size(), 3u);
    for (int i : {0, 1})
        EXPECT_TRUE(records[i].m_strStatus.Q().startsWith(QLatin1String("SSH Added to batch download process (")))
            << records[i].m_strStatus.GetString();
    EXPECT_TRUE(records[2].m_bSucceeded) << records[2].m_strStatus.GetString();
    EXPECT_TRUE(records[2].m_strStatus.Q().startsWith(QLatin1String("SSH Batch download process complete (")))
        << records[2].m_strStatus.GetString();

    std::vector<ZebrunCall> calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(recorder.HelpersMade(), 1);
    EXPECT_EQ(calls[0].m_strOperation, "TransferFilesSSH");
    EXPECT_EQ(calls[0].m_strSystem, "Simhost");
    EXPECT_EQ(calls[0].m_localPaths,
              (std::vector<CString>{CString(m_local.filePath("a.bin")), CString(m_local.filePath("b.bin")),
                                    CString(m_local.filePath("c.bin"))}));
    // A download's remote entry carries its expected size in bytes, -1024 when unknown.
    EXPECT_EQ(calls[0].m_remotePaths, (std::vector<CString>{"/a.bin,-1024", "/b.bin,-1024", "/c.bin,2097152"}));
    EXPECT_EQ(calls[0].m_strRemotePath, "/c.bin");
    EXPECT_TRUE(calls[0].m_bDownload);
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Simhost - SSH Creating connection..."))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Downloading (")));

    // A failed helper call leaves its error text as the last entry's status.
    CRemoteCommandQueue::Install().Clear();
    recorder.SetTransferResult(false, "pscp: unable to open /a.bin: no such file");
    const std::vector<CommandInfo> failed = RunBatch({{"a.bin", 1.0}}, TRANSFER_SSH_PSCP);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_FALSE(failed[0].m_bSucceeded);
    EXPECT_TRUE(failed[0].m_strStatus.Q().startsWith(QLatin1String("pscp: unable to open /a.bin: no such file (")))
        << failed[0].m_strStatus.GetString();
    calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].m_strOperation, "TransferFilesSSH");
    EXPECT_EQ(calls[1].m_remotePaths, std::vector<CString>{"/a.bin,1024"});
    EXPECT_TRUE(LogText().contains(QStringLiteral("pscp: unable to open /a.bin: no such file")));
}

TEST_F(IFSBatchHostTest, WithTransfersDisabledABatchReadsOnlyItsFirstFileThroughSQL)
{
    SetMethod("DISABLED");
    QByteArray text;
    const QByteArray line = "Zeile \xC3\xA4\xC3\xB6\xC3\xBC mit Tab\t und Ende\r\n";
    while (text.size() < 20000)
        text += line;
    WriteFile(Ifs("/QKVD/first.txt"), text);
    WriteFile(Ifs("/QKVD/second.txt"), "the second file\r\n");
    const std::vector<CommandInfo> records =
        RunBatch({{"QKVD/first.txt", -1.0}, {"QKVD/second.txt", -1.0}}, TRANSFER_DISABLED);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[1].m_bSucceeded) << records[1].m_strStatus.GetString();
    EXPECT_TRUE(records[1].m_strStatus.Q().startsWith(QLatin1String("DISABLED Batch download process complete (")))
        << records[1].m_strStatus.GetString();
    EXPECT_TRUE(FileBytes(m_local.filePath("QKVD/first.txt")) == text);
    EXPECT_FALSE(QFileInfo::exists(m_local.filePath("QKVD/second.txt")));
    // The batch tested no transfer connection; the read's own test found transfers disabled.
    EXPECT_EQ(m_ifsWindow->m_iTransferTests, 1);
    EXPECT_FALSE(LogText().contains(QStringLiteral("Creating connection")));

    // A text read that cannot be written fails instead of ending as done.
    CRemoteCommandQueue::Install().Clear();
    ASSERT_TRUE(QDir().mkpath(m_local.filePath("QKVD/taken.txt")));
    WriteFile(Ifs("/QKVD/taken.txt"), "text\r\n");
    const std::vector<CommandInfo> unwritten = RunBatch({{"QKVD/taken.txt", -1.0}}, TRANSFER_DISABLED);
    ASSERT_EQ(unwritten.size(), 1u);
    EXPECT_FALSE(unwritten[0].m_bSucceeded);
    EXPECT_TRUE(unwritten[0].m_strStatus.Q().startsWith(
        QLatin1String("Simhost - DISABLED Download FAILED - Cannot create local file, error ")))
        << unwritten[0].m_strStatus.GetString();
}

TEST_F(IFSFilesHostTest, AnFTPSBatchGoesToThePartitionHelperInOneCall)
{
    CRemoteCommandQueue& queue = CRemoteCommandQueue::Install();
    QueueTestViews views;
    CZebrunRecorder recorder;
    const char* const names[] = {"up1.bin", "up2.bin"};
    for (int i = 0; i < 2; ++i)
    {
        TransferParms parms;
        parms.m_iTransferMethod = TRANSFER_SSL_PASSIVE;
        parms.m_bBinary = 0;
        parms.m_bTransferOption = 1;
        parms.m_iShowWindow = 1;
        parms.m_iBatchIndex = i;
        parms.m_iBatchCount = 2;
        parms.m_strLocalPath = CString(m_local.filePath(names[i]));
        parms.m_strRemotePath = CString("/up/") + names[i];
        CRemoteCommand::AddCommand(kSystem, "put " + parms.m_strLocalPath + " " + parms.m_strRemotePath, "",
                                   COMMAND_KIND_LOCAL, &parms);
    }
    CRemoteCommand::StartThread(FALSE);
    ASSERT_TRUE(PumpUntil(
        []
        {
            const CString status = CRemoteCommand::GetCommandInfoAt(1).m_strStatus;
            return !CRemoteCommand::m_bRunning && status != "Waiting" && status != "Running";
        },
        60000));
    const CommandInfo last = CRemoteCommand::GetCommandInfoAt(1);
    EXPECT_TRUE(last.m_bSucceeded) << last.m_strStatus.GetString();
    EXPECT_TRUE(last.m_strStatus.Q().startsWith(
        QLatin1String("SSL (passive) Batch upload process started.  Check the command prompt window for status. (")))
        << last.m_strStatus.GetString();
    const std::vector<ZebrunCall> calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].m_strOperation, "TransferFilesSSL");
    EXPECT_EQ(calls[0].m_localPaths,
              (std::vector<CString>{CString(m_local.filePath("up1.bin")), CString(m_local.filePath("up2.bin"))}));
    // Uploads carry no size.
    EXPECT_EQ(calls[0].m_remotePaths, (std::vector<CString>{"/up/up1.bin", "/up/up2.bin"}));
    EXPECT_EQ(calls[0].m_strRemotePath, "/up/up2.bin");
    EXPECT_FALSE(calls[0].m_bDownload);
    EXPECT_TRUE(calls[0].m_bOption);
    EXPECT_EQ(calls[0].m_iShowWindow, 1);
    EXPECT_FALSE(calls[0].m_bBinary);
    // The batch's connection test ran once, with the batch's method.
    EXPECT_EQ(m_ifsWindow->m_iTransferTests, 1);
    queue.Clear();
}

TEST_F(IFSFilesHostTest, PlainFtpCopiesOnlyThroughTheTransfer)
{
    SetMethod("WININET (unsecure)");
    WriteFile(Ifs("/QKVD/small.txt"), "small\n");
    CUtil util(m_window.get());
    const QString local = m_local.filePath("small.txt");
    EXPECT_TRUE(util.CopyIFSFileToPC(kSystem, "/QKVD/small.txt", CString(local)));
    EXPECT_FALSE(QFileInfo::exists(local));
    ASSERT_EQ(m_queue.GetCommands().size(), 1u);
    EXPECT_EQ(m_queue.GetCommands()[0].m_iTransferMethod, TRANSFER_WININET);
}

TEST_F(IFSFilesHostTest, PathsStayLiteralsBelowTheIfsFolder)
{
    WriteFile(Ifs("/QKVD/it's here.txt"), "quoted\n");
    WriteFile(s_host->HostDirectory() + "/outside.txt", "not for the host's SQL\n");
    QDir().mkpath(Ifs("/QKVD/links"));
    ASSERT_TRUE(QFile::link(s_host->HostDirectory() + "/outside.txt", Ifs("/QKVD/links/out.txt")));
    ASSERT_TRUE(QFile::link(Ifs("/QKVD/it's here.txt"), Ifs("/QKVD/links/in.txt")));
    CUtil util(m_window.get());
    struct Case
    {
        const char* path;
        BOOL answered;
        bool facts;
        const char* content;
    };
    const Case cases[] = {
        {"/QKVD/it's here.txt", TRUE, true, "quoted\n"},
        {"/QKVD/links/in.txt", TRUE, true, "quoted\n"},
        // A missing file still answers, with empty values: the explorer's test for a name.
        {"/QKVD/missing.txt", TRUE, false, ""},
        {"/../outside.txt", FALSE, false, "-"},
        {"/QKVD/links/out.txt", FALSE, false, "-"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        CString stamp;
        CString size;
        CString content = "-";
        EXPECT_EQ(util.GetIFSFileInfo(kSystem, c.path, stamp, size, content), c.answered);
        EXPECT_EQ(content, c.content);
        EXPECT_EQ(!stamp.IsEmpty(), c.facts);
        EXPECT_EQ(!size.IsEmpty(), c.facts);
    }
    CString stamp;
    CString size;
    CString content;
    ASSERT_TRUE(util.GetIFSFileInfo(kSystem, "/QKVD/it's here.txt", stamp, size, content));
    EXPECT_EQ(size, "7");

    // A refused path is no copy through SQL: the transfer gets it.
    const QString local = m_local.filePath("outside.txt");
    EXPECT_TRUE(util.CopyIFSFileToPC(kSystem, "/QKVD/links/out.txt", CString(local)));
    EXPECT_FALSE(QFileInfo::exists(local));
    EXPECT_EQ(m_queue.GetCommands().size(), 1u);
}

TEST_F(IFSFilesHostTest, DirectoriesAreCountedAndListedInTheHostsOrder)
{
    const QString nmon = "/QKVD/UserData/Vantrel/repository/nmon";
    WriteFile(Ifs(nmon + "/b.nmon"), "b");
    WriteFile(Ifs(nmon + "/a.nmon"), "a");
    QDir().mkpath(Ifs(nmon + "/2024/05"));
    CUtil util(m_window.get());
    // The directory itself is one of its rows; the folder below it is not entered.
    EXPECT_EQ(util.CountIFSDirectoryEntries(kSystem, CString(nmon)), 4);
    std::vector<CString> names{"kept"};
    EXPECT_TRUE(util.ListIFSDirectory(kSystem, CString(nmon), &names));
    EXPECT_EQ(names, (std::vector<CString>{"kept", CString(nmon), CString(nmon + "/2024"), CString(nmon + "/a.nmon"),
                                           CString(nmon + "/b.nmon")}));

    // The root lists its entries but never itself.
    const int rootEntries = static_cast<int>(
        QDir(s_host->IfsDirectory()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size());
    EXPECT_EQ(util.CountIFSDirectoryEntries(kSystem, "/"), rootEntries);
    names.clear();
    EXPECT_TRUE(util.ListIFSDirectory(kSystem, "/", &names));
    EXPECT_EQ(static_cast<int>(names.size()), rootEntries);
    EXPECT_NE(std::find(names.begin(), names.end(), "/QKVD"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "/"), names.end());

    EXPECT_EQ(util.CountIFSDirectoryEntries(kSystem, "/QKVD/none"), 0);
    EXPECT_FALSE(util.ListIFSDirectory(kSystem, CString(nmon), nullptr));
    util.m_dwSignature = CUtil::kDestroyedSignature;
    names.clear();
    EXPECT_FALSE(util.ListIFSDirectory(kSystem, CString(nmon), &names));
    EXPECT_TRUE(names.empty());
    util.m_dwSignature = CUtil::kSignature;
}

TEST_F(IFSFilesHostTest, HostTextFilesComeThroughSQLUnlessItGivesNothing)
{
    WriteFile(Ifs("/QKVD/both.txt"), "the host's text\n");
    WriteFile(FtpSide("QKVD/both.txt"), "the transfer's text\n");
    WriteFile(FtpSide("QKVD/ftponly.txt"), "only the transfer has it\n");
    EXPECT_EQ(ReadHostFileViaSQL(m_window.get(), kSystem, "/QKVD/both.txt"), "the host's text\n");
    EXPECT_EQ(ReadHostFileViaSQL(nullptr, kSystem, "/QKVD/ftponly.txt"), "only the transfer has it\n");

    // Without a transfer session only SQL reads.
    CVantrelAppWndLink* window = m_window.get();
    window->GetConnectionInfo(kSystem)->m_pTransferSession.reset();
    SetMethod("DISABLED");
    EXPECT_EQ(ReadHostFileViaSQL(nullptr, kSystem, "/QKVD/both.txt"), "the host's text\n");
    EXPECT_EQ(ReadHostFileViaSQL(nullptr, kSystem, "/QKVD/ftponly.txt"), "");

    // Plain FTP never asks SQL: this server speaks only TLS, so nothing is read.
    SetMethod("WININET (unsecure)");
    window->GetConnectionInfo(kSystem)->m_pTransferSession = std::make_unique<CFTPTransfer>(kSystem, FALSE);
    EXPECT_EQ(ReadHostFileViaSQL(nullptr, kSystem, "/QKVD/both.txt"), "");
}

TEST_F(IFSScriptsHostTest, ACurrentLevelAsksNothing)
{
    WriteFile(Ifs(QString(kScripts) + "/qzkmvrm.txt"), "20 2027-01-04\n");
    EXPECT_TRUE(Check());
    EXPECT_EQ(m_window->m_iQuestions, 0);
    EXPECT_TRUE(m_asked.empty());
    EXPECT_EQ(HostScripts(), QStringList{"qzkmvrm.txt"});
}

TEST_F(IFSScriptsHostTest, AnOldLevelIsReplacedOnlyWhenTheUserAgrees)
{
    WriteFile(Ifs(QString(kScripts) + "/qzkmvrm.txt"), "18 2023-02-01\n");
    EXPECT_FALSE(Check());
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0].m_strMessage, "The Vantrel IFS repository scripts on system simhost are out of date and must "
                                       "be replaced.  Would you like to install it now?");
    EXPECT_EQ(m_asked[0].m_strPrefKey, "IFSScriptsCheck");
    EXPECT_EQ(m_asked[0].m_bDefaultYes, FALSE);
    EXPECT_EQ(m_asked[0].m_strTitle, "Install IFS repository scripts?");
    EXPECT_EQ(m_window->m_iQuestions, 0);
    EXPECT_EQ(HostScripts(), QStringList{"qzkmvrm.txt"});
    EXPECT_EQ(FileBytes(Ifs(QString(kScripts) + "/qzkmvrm.txt")), QByteArray("18 2023-02-01\n"));
    EXPECT_FALSE(QFileInfo::exists(Ifs("/QKVD/UserData")));

    m_iConfirmAnswer = IDOK;
    EXPECT_TRUE(Check());
    ExpectInstalled();
    // Now current: no second question.
    EXPECT_TRUE(Check());
    EXPECT_EQ(m_asked.size(), 2u);
}

TEST_F(IFSScriptsHostTest, WithoutALevelFileOnlyAnExplicitYesInstalls)
{
    const CString question = "The Vantrel IFS repository scripts are not yet installed on system simhost (in directory "
                             "/QKVD/ProdData/Vantrel/scripts/).  Would you like to install it now?";
    // No, and the answers of a question that could not be put.
    for (const int answer : {ID_MESSAGE_BAR_NO, IDOK, IDCANCEL})
    {
        SCOPED_TRACE(answer);
        m_window->m_iAnswer = answer;
        EXPECT_FALSE(Check());
        EXPECT_TRUE(m_window->WasShown(question));
        EXPECT_FALSE(QFileInfo::exists(Ifs("/QKVD")));
    }
    EXPECT_EQ(m_window->m_iQuestions, 3);
    EXPECT_TRUE(m_asked.empty());

    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_TRUE(Check());
    ExpectInstalled();
}

TEST_F(IFSScriptsHostTest, AFailedUploadStopsTheInstall)
{
    // The scripts folder cannot be made: a file stands in its place.
    WriteFile(Ifs(kScripts), "in the way\n");
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_FALSE(Check());
    const std::vector<CString> shown = m_window->Shown();
    const auto failures = std::count_if(shown.begin(), shown.end(),
                                        [](const CString& text) { return text.Find("Unable to upload file") >= 0; });
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(m_window->WasShown("Unable to upload file getadvisorlist.sh to simhost.  The destination file was "
                                   "/QKVD/ProdData/Vantrel/scripts/getadvisorlist.sh\r\n"));
    // The folder commands ran all the same.
    EXPECT_TRUE(FoldersMade());
}

TEST_F(IFSScriptsHostTest, AnInstallThatStopsHalfWayLeavesNoCurrentLevel)
{
    // A folder stands where one script goes: the upload before it lands, the level file does not.
    ASSERT_TRUE(QDir().mkpath(Ifs(QString(kScripts) + "/qzkmlsrep.sh")));
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_FALSE(Check());
    EXPECT_EQ(HostScripts(), QStringList({"getadvisorlist.sh", "getnmonlist.sh", "getovelklist.sh",
                                          "listrepository.sh", "qzkmclntmp.sh"}));
    // The next check finds no level and asks again.
    ASSERT_TRUE(QDir(Ifs(QString(kScripts) + "/qzkmlsrep.sh")).removeRecursively());
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_TRUE(Check());
    ExpectInstalled();
}

TEST_F(IFSScriptsHostTest, UploadsGoOnlyThroughTheSystemsMethod)
{
    // A method without an FTP session: nothing goes up by plain FTP behind its back.
    SetMethod("SSH");
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_FALSE(Check());
    SetLastError(ERROR_NOT_SUPPORTED);
    EXPECT_TRUE(m_window->WasShown("Unable to upload file getadvisorlist.sh to simhost.  The destination file was "
                                   "/QKVD/ProdData/Vantrel/scripts/getadvisorlist.sh\r\n" +
                                   GetLastErrorText()));
    EXPECT_TRUE(HostScripts().isEmpty());
}

TEST_F(IFSScriptsHostTest, WithoutAFileTransferNothingIsAsked)
{
    SetMethod("DISABLED");
    EXPECT_FALSE(Check());
    EXPECT_EQ(m_window->m_iQuestions, 0);
    EXPECT_TRUE(m_asked.empty());
    EXPECT_TRUE(m_window->Shown().empty());
}

TEST_F(IFSScriptsHostTest, NothingIsMadeOnTheHostWithoutScriptsToInstall)
{
    const QString folder = SourceFolder();
    const QString aside = folder + ".aside";
    ASSERT_TRUE(QDir().rename(folder, aside));
    QDir().mkpath(folder);
    WriteFile(folder + "/README.md", "not a script\n");
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    const BOOL installed = Check();
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().rename(aside, folder));

    EXPECT_FALSE(installed);
    EXPECT_TRUE(m_window->WasShown("No files were found in " + CString(folder) + "/.  Unable to continue."));
    EXPECT_FALSE(QFileInfo::exists(Ifs("/QKVD")));
}
