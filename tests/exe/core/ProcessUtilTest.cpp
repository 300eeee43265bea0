// The process look-up and the end of leftover helpers, on copies of the child program
// under the names that matter. A leftover is a copy whose starter has gone (a shell that
// started it in the background and ended); a copy the test started itself belongs to a
// run that goes on.
#include "ChildProcess.h"
#include "ProcessUtil.h"
#include "ProcessHandles.h"
#include "Processes.h"
#include "SpawnedProcess.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

namespace
{
class ProcessUtilTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const pid_t pid : m_leftovers)
            ::kill(pid, SIGKILL);
        m_children.clear();
    }

    // A copy of the child program at the folder-relative path.
    QString Copy(const QString& relative)
    {
        const QString path = m_folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(QFile::copy(ProgramPath(QStringLiteral("vantrel_proctool")), path)) << path.toStdString();
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }
    // The copy started in the background by a shell that ends at once: its parent is gone.
    pid_t StartLeftover(const QString& relative)
    {
        std::string output;
        DWORD exitCode = 1;
        const BOOL ran = platform::CaptureProcessOutput(
            "/bin/sh", {"-c", "\"$0\" sleep 30000 >/dev/null 2>&1 & echo $!", Copy(relative).toStdString()}, "",
            output, exitCode, 10000);
        EXPECT_TRUE(ran && exitCode == 0) << output;
        const pid_t pid = static_cast<pid_t>(std::stol(output));
        m_leftovers.push_back(pid);
        EXPECT_TRUE(PumpUntilParentGone(pid)) << relative.toStdString();
        return pid;
    }
    void StartChild(const QString& relative)
    {
        auto child = std::make_unique<SpawnedProcess>();
        QString error;
        ASSERT_TRUE(child->Start(Copy(relative), {QStringLiteral("sleep"), QStringLiteral("30000")}, {}, &error))
            << error.toStdString();
        m_children.push_back(std::move(child));
    }
    // Running: there and not a zombie.
    static bool Alive(pid_t pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        return close > 0 && close + 2 < text.size() && text[close + 2] != 'Z' && text[close + 2] != 'X';
    }
    static bool WaitUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 1000; ++i)
        {
            if (done())
                return true;
            QThread::msleep(10);
        }
        return done();
    }
    static bool PumpUntilParentGone(pid_t pid)
    {
        return WaitUntil([pid] { return platform::GetParentProcessId(static_cast<DWORD>(pid)) <= 1; });
    }

    QTemporaryDir m_folder;
    std::vector<pid_t> m_leftovers;
    std::vector<std::unique_ptr<SpawnedProcess>> m_children;
};
} // namespace

// Leftovers end by their program file's name, not by a folder's; the workbench, the
// build tools and a helper whose run goes on stay.
TEST_F(ProcessUtilTest, EndProcessesEndsOnlyTheLeftoversWhoseProgramNameHoldsThePattern)
{
    const struct
    {
        const char* relative;
        bool ends;
    } cases[] = {
        {"VANTREX.EXE", true},       {"VantrelFTPHelper", true},     {"bin/VANTREL", false},
        {"BUILDERX", false},         {"VANTREBUILDER.EXE", false},   {"VANTREL/helper", false},
        {"vantrel_regtool", false},  {"other/VANTREL.EXE", false},
    };
    std::vector<pid_t> pids;
    for (const auto& entry : cases)
        pids.push_back(StartLeftover(QString::fromLatin1(entry.relative)));
    ASSERT_FALSE(HasFailure());
    StartChild(QStringLiteral("running/VANTREY.EXE"));
    ASSERT_FALSE(HasFailure());

    EXPECT_TRUE(CProcessUtil("").EndProcesses("VANTRE*.EXE", FALSE));
    for (size_t i = 0; i < pids.size(); ++i)
    {
        SCOPED_TRACE(cases[i].relative);
        if (cases[i].ends)
            EXPECT_TRUE(WaitUntil([&] { return !Alive(pids[i]); }));
        else
            EXPECT_TRUE(Alive(pids[i]));
    }
    EXPECT_TRUE(m_children.front()->IsRunning()) << "a helper of a run that goes on is not a leftover";
    EXPECT_TRUE(Alive(::getpid()));
}

TEST_F(ProcessUtilTest, IsProcessRunningMatchesThePathAndTheShortFolderForm)
{
    StartChild(QStringLiteral("long/VANTREX.EXE"));
    StartChild(QStringLiteral("bin/VantrelFTPHelper"));
    ASSERT_FALSE(HasFailure());
    CProcessUtil processes("");
    EXPECT_TRUE(processes.IsProcessRunning("vantrex.exe"));
    EXPECT_TRUE(processes.IsProcessRunning("VANTRELFTPHELPER.EXE")) << "the program file without its Windows ending";
    EXPECT_FALSE(processes.IsProcessRunning("NOSUCHPROGRAM.EXE"));
    EXPECT_FALSE(processes.IsProcessRunning("VANTRE*.EXE")) << "only the short folder form matches the pattern";
    StartChild(QStringLiteral("VANTRE~1/CHILD"));
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(processes.IsProcessRunning("VANTRE*.EXE"));
}
