// The transfer dialog's partition work on stand-in file folders: the tar file of a save
// holds the chosen files and a link's target rather than the link, and a virtual I/O
// server's files go out as one partition command.
#include "CollectionTransferCommands.h"
#include "FolderKinds.h"
#include "FolderTestSupport.h"
#include "ModalDialogRun.h"
#include "TypeIntoControl.h"
#include "PartitionState.h"
#include "RecordingCommandQueue.h"
#include "RemoteCommand.h"
#include "VantrelTransferCollectionDlg.h"
#include "ZebrunHelper.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// The dialog's user and password edits.
constexpr int kPasswordEdit = 4300;
constexpr int kUserEdit = 4301;

// A partition's file as the file folders give it.
class FileFolderDouble : public TestFolder, public IFileSystemFolder
{
public:
    FileFolderDouble(const CString& path, const CString& linkTarget = CString(), const CString& system = "VIOS1",
                     const CString& systemType = kPellorSystemType)
        : TestFolder(nullptr, system), m_strPath(path), m_strLinkTarget(linkTarget)
    {
        EditDocument().m_strSystemType = systemType;
    }
    CString GetFullPath() override { return m_strPath; }
    CString GetDirectoryPath() override { return CString(QFileInfo(m_strPath.Q()).path() + "/"); }
    CString GetLinkTarget() override { return m_strLinkTarget; }

private:
    CString m_strPath;
    CString m_strLinkTarget;
};

class PartitionTransferDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { CRemoteCommand::SetQueue(&m_queue); }
    void TearDown() override { CRemoteCommand::SetQueue(nullptr); }
    CRecordingCommandQueue m_queue;
};
} // namespace

TEST_F(PartitionTransferDlgTest, TheTarFileHoldsTheChosenFilesAndALinksTargetNotTheLink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto make = [&](const QString& name)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
        return CString(dir.filePath(name));
    };
    const CString plain = make("a b.nmon");
    const CString target = make("it's the target.txt");
    const CString link(dir.filePath("the link"));
    ASSERT_TRUE(QFile::link(target.Q(), link.Q()));
    FileFolderDouble first(plain);
    FileFolderDouble linked(link, target);
    const std::vector<CFolder*> folders{&first, &linked};
    CVantrelTransferCollectionDlg dialog("VIOS1", folders, nullptr, nullptr, 0, 0, -1);
    ASSERT_FALSE(dialog.m_bHostSource);
    dialog.m_strSaveLib = CString(dir.filePath("saved.tgz"));
    ASSERT_TRUE(dialog.BuildTarFile());

    const std::vector<CommandInfo> queued = m_queue.GetCommands();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].m_iKind, COMMAND_KIND_PARTITION);
    EXPECT_EQ(queued[0].m_strExpectedResult, "Saved data successfully to tar file " + dialog.m_strSaveLib);
    QProcess shell;
    shell.setWorkingDirectory(dir.path());
    shell.start("sh", {"-c", queued[0].m_strCommand.Q()});
    ASSERT_TRUE(shell.waitForFinished(30000));
    ASSERT_EQ(shell.exitCode(), 0) << queued[0].m_strCommand.GetString();
    QProcess list;
    list.start("tar", {"-tvf", dir.filePath("saved.tgz")});
    ASSERT_TRUE(list.waitForFinished(30000));
    const QStringList members = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(members.size(), 2) << members.join('\n').toStdString();
    EXPECT_TRUE(members[0].endsWith(plain.Q().mid(1)));
    EXPECT_TRUE(members[1].endsWith(target.Q().mid(1)));
    EXPECT_FALSE(members.join('\n').contains("the link")) << "the link itself is not saved";
}

// The same command in the simulated partition's own shell, as the partition's session runs it:
// the tar file lands in the partition's tree with the chosen files and the link's target.
TEST_F(PartitionTransferDlgTest, ThePartitionsShellMakesTheTarFileOfTheChosenFilesInItsTree)
{
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    std::string error;
    ASSERT_TRUE(partsim::Generate(state.path().toStdString(), 1, "tester", &error)) << error;
    const QString home = state.path() + "/LP01/fs/home/tester/";
    for (const char* name : {"a b.nmon", "it's the target.txt"})
    {
        QFile file(home + QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write(name);
    }
    ASSERT_TRUE(QFile::link(QStringLiteral("it's the target.txt"), home + "the link"));
    FileFolderDouble first("/home/tester/a b.nmon");
    FileFolderDouble linked("/home/tester/the link", "/home/tester/it's the target.txt");
    CVantrelTransferCollectionDlg dialog("LP01", {&first, &linked}, nullptr, nullptr, 0, 0, -1);
    dialog.m_strSaveLib = "/home/tester/saved $HOME.tgz";
    ASSERT_TRUE(dialog.BuildTarFile());
    const std::vector<CommandInfo> queued = m_queue.GetCommands();
    ASSERT_EQ(queued.size(), 1u);

    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SSH_ORIGINAL_COMMAND", queued[0].m_strCommand.Q());
    shell.setProcessEnvironment(environment);
    shell.start(QCoreApplication::applicationDirPath() + "/partsim-shell",
                {"--state", state.path(), "--system", "LP01"});
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(30000));
    ASSERT_EQ(shell.exitCode(), 0) << queued[0].m_strCommand.GetString() << "\n"
                                   << shell.readAllStandardError().constData();
    ASSERT_TRUE(QFile::exists(home + "saved $HOME.tgz")) << "the name reached the shell unexpanded";
    QProcess list;
    list.start("tar", {"-tf", home + "saved $HOME.tgz"});
    ASSERT_TRUE(list.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"a b.nmon", "it's the target.txt"}));
}

TEST_F(PartitionTransferDlgTest, AVirtualIOServersFilesGoOutAsOnePartitionCommandAndNoneWithoutFiles)
{
    FileFolderDouble file("/home/padmin/cap.nmon");
    CVantrelTransferCollectionDlg dialog("VIOS1", {&file}, nullptr, nullptr, 0, 1, 2);
    dialog.m_strFTPServer = "ftp.example";
    dialog.m_strUser = "u";
    dialog.m_strPassword = "p";
    dialog.m_strPath = "/in/";
    dialog.m_bCreateSubDir = FALSE;
    ASSERT_EQ(dialog.TransferPartitionFiles(), 1);
    const std::vector<CommandInfo> queued = m_queue.GetCommands();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].m_iKind, COMMAND_KIND_PARTITION);
    EXPECT_EQ(queued[0].m_strExpectedResult, "Success");
    EXPECT_NE(queued[0].m_strCommand.Find("'put /home/padmin/cap.nmon cap.nmon'"), -1)
        << queued[0].m_strCommand.GetString();

    CVantrelTransferCollectionDlg empty("VIOS1", {}, nullptr, nullptr, 0, 1, 2);
    EXPECT_EQ(empty.TransferPartitionFiles(), 0);
    EXPECT_FALSE(empty.BuildTarFile());
    EXPECT_EQ(m_queue.GetCommands().size(), 1u);
}

// A file of a partition that is no virtual I/O server only comes down to the PC: any other
// action's OK says so in the dialog, which stays open, and queues nothing.
TEST_F(PartitionTransferDlgTest, AnOtherPartitionsFileIsOnlyDownloadedAndTheOtherActionsSaySo)
{
    FileFolderDouble file("/tmp/vantrel/data/lp01.nmon", CString(), "LP01", "Zebrun");
    for (const int action : {1, 2})
    {
        SCOPED_TRACE(action);
        CVantrelTransferCollectionDlg dialog("LP01", {&file}, nullptr, nullptr, 0, 1, action);
        CString shown;
        bool open = false;
        const INT_PTR result = RunModalWithStep<CVantrelTransferCollectionDlg>(
            dialog,
            [&](CVantrelTransferCollectionDlg& running)
            {
                // The dialog's user and password, which an FTP server's transfer asks for.
                TypeIntoControl(running, kUserEdit, "u");
                TypeIntoControl(running, kPasswordEdit, "p");
                ClickDialogControl(running, IDOK);
                PumpUntil(
                    [&]
                    {
                        if (CWnd* bar = running.GetMessageBar())
                            bar->GetWindowText(shown);
                        return !shown.IsEmpty();
                    },
                    10000);
                open = running.GetSafeHwnd() && running.IsWindowVisible();
            });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(open);
        EXPECT_EQ(shown, "Only the download to the PC is available for files of a partition.");
        EXPECT_TRUE(m_queue.GetCommands().empty());
    }
}
