// Programs started with argument lists, their handles, and the shell's execute calls.
#include "Processes.h"
#include "ChildProcess.h"
#include "KernelObjects.h"
#include "Shell.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
class ProcessesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_record = m_folder.filePath(QStringLiteral("record.txt"));
        qputenv("VANTREL_PROCTOOL_RECORD", m_record.toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("VANTREL_PROCTOOL_RECORD");
        platform::SetDesktopOpener(nullptr);
    }
    static std::string Tool() { return ProgramPath(QStringLiteral("vantrel_proctool")).toStdString(); }
    QList<QStringList> Runs() const { return ProcToolRuns(m_record); }

    QTemporaryDir m_folder;
    QString m_record;
};
} // namespace

TEST_F(ProcessesTest, ArgumentsArriveAsTheyStand)
{
    const std::vector<std::string> arguments = {"exit", "7", "two words", "$(touch pwned)", "a;b|c", "", "\"q\" 'r'"};
    PROCESS_INFORMATION process;
    ASSERT_TRUE(CreateProcess(Tool().c_str(), arguments, 0, m_folder.path().toUtf8().constData(), nullptr, &process));
    ASSERT_EQ(WaitForSingleObject(process.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(process.hProcess, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(GetProcessId(process.hProcess), process.dwProcessId);
    EXPECT_TRUE(CloseHandle(process.hProcess));
    EXPECT_EQ(process.hThread, nullptr);

    const QList<QStringList> runs = Runs();
    ASSERT_EQ(runs.size(), 1);
    QStringList expected = {QFileInfo(m_folder.path()).canonicalFilePath()};
    for (const std::string& argument : arguments)
        expected << QString::fromStdString(argument);
    EXPECT_EQ(runs[0], expected);
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("pwned"))));
}

TEST_F(ProcessesTest, RunningChildrenCanBeEnded)
{
    PROCESS_INFORMATION process;
    ASSERT_TRUE(
        CreateProcess(Tool().c_str(), {"sleep", "60000"}, CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &process));
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(process.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(TerminateProcess(process.hProcess, 42));
    ASSERT_EQ(WaitForSingleObject(process.hProcess, INFINITE), WAIT_OBJECT_0);
    ASSERT_TRUE(GetExitCodeProcess(process.hProcess, &code));
    EXPECT_EQ(code, 42u);
    // Ended children cannot be ended again.
    EXPECT_FALSE(TerminateProcess(process.hProcess, 1));
    CloseHandle(process.hProcess);
}

TEST_F(ProcessesTest, ProgramsThatCannotStart)
{
    PROCESS_INFORMATION process;
    EXPECT_FALSE(CreateProcess(m_folder.filePath(QStringLiteral("none")).toUtf8().constData(), {}, 0, nullptr, nullptr,
                               &process));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    const QString plain = m_folder.filePath(QStringLiteral("plain.txt"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(CreateProcess(plain.toUtf8().constData(), {}, 0, nullptr, nullptr, &process));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(ProcessesTest, ProgramNamesAreFoundInTheFolderThenOnThePath)
{
    const std::string folder = QFileInfo(QString::fromStdString(Tool())).absolutePath().toStdString();
    EXPECT_EQ(platform::FindProgram("vantrel_proctool", folder), Tool());
    // The Windows name of a program finds the Linux one.
    EXPECT_EQ(platform::FindProgram("vantrel_proctool.exe", folder), Tool());
    EXPECT_EQ(platform::FindProgram("./vantrel_proctool", folder), Tool());
    EXPECT_EQ(platform::FindProgram("sh"), QStandardPaths::findExecutable(QStringLiteral("sh")).toStdString());
    EXPECT_EQ(platform::FindProgram("no-such-program-here", folder), "");
    // A folder of that name is no program.
    QDir(m_folder.path()).mkdir(QStringLiteral("tool"));
    EXPECT_EQ(platform::FindProgram("tool", m_folder.path().toStdString()), "");

    char found[1024] = {};
    EXPECT_GT(FindExecutable("vantrel_proctool", folder.c_str(), found), 32);
    EXPECT_EQ(std::string(found), Tool());
    EXPECT_EQ(FindExecutable("no-such-program-here", nullptr, found), SE_ERR_FNF);
}

TEST_F(ProcessesTest, ShellStartsProgramsAndHandsDocumentsToTheOpener)
{
    SHELLEXECUTEINFO info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = "runas";
    const std::string tool = Tool();
    info.lpFile = tool.c_str();
    info.arguments = {"exit", "5"};
    const std::string folder = m_folder.path().toStdString();
    info.lpDirectory = folder.c_str();
    ASSERT_TRUE(ShellExecuteEx(&info));
    ASSERT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    EXPECT_EQ(code, 5u);
    CloseHandle(info.hProcess);

    info.lpFile = "no-such-program-here";
    EXPECT_FALSE(ShellExecuteEx(&info));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    std::vector<std::string> opened;
    platform::SetDesktopOpener(
        [&](const std::string& target) -> DWORD
        {
            opened.push_back(target);
            return target.find(".dat") != std::string::npos ? ERROR_NO_ASSOCIATION : 0;
        });
    EXPECT_GT(ShellExecute(nullptr, "open", "https://example.com/a", nullptr, nullptr, 1), 32);
    EXPECT_GT(ShellExecute(nullptr, nullptr, "/tmp", nullptr, nullptr, 1), 32);
    EXPECT_EQ(ShellExecute(nullptr, "open", "/tmp/x.dat", nullptr, nullptr, 1), SE_ERR_NOASSOC);
    EXPECT_EQ(GetLastError(), ERROR_NO_ASSOCIATION);
    // Programs never start through this call: no parameters, no other verbs.
    EXPECT_LE(ShellExecute(nullptr, "open", "/tmp/x", "-rf", nullptr, 1), 32);
    EXPECT_LE(ShellExecute(nullptr, "print", "/tmp/x", nullptr, nullptr, 1), 32);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a", "/tmp", "/tmp/x.dat"}));

    // The default opener refuses what it must not open before starting anything.
    platform::SetDesktopOpener(nullptr);
    EXPECT_EQ(ShellExecute(nullptr, "open", "/no/such/file.txt", nullptr, nullptr, 1), SE_ERR_FNF);
    EXPECT_EQ(ShellExecute(nullptr, "open", "javascript:alert(1)", nullptr, nullptr, 1), SE_ERR_ACCESSDENIED);
}

// A start-up record that names its standard handles gives the child only those: one it
// leaves empty writes nowhere, so a child that outlives its parent holds none of the
// parent's outputs open; started without a record, the child writes where its parent does.
TEST_F(ProcessesTest, AChildGetsOnlyTheStandardHandlesItsStartUpRecordNames)
{
    const auto written = [](const STARTUPINFO* startup)
    {
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0)
            return std::string("no pipe");
        std::fflush(stdout);
        std::fflush(stderr);
        const int savedOut = ::dup(STDOUT_FILENO);
        const int savedErr = ::dup(STDERR_FILENO);
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        ::close(ends[1]);
        PROCESS_INFORMATION process;
        const BOOL created = CreateProcess("/bin/sh", {"-c", "echo out; echo err >&2"}, 0, nullptr, startup, &process);
        ::dup2(savedOut, STDOUT_FILENO);
        ::dup2(savedErr, STDERR_FILENO);
        ::close(savedOut);
        ::close(savedErr);
        if (created)
        {
            WaitForSingleObject(process.hProcess, INFINITE);
            CloseHandle(process.hProcess);
        }
        std::string text;
        char buffer[256];
        for (ssize_t n = 0; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        ::close(ends[0]);
        return created ? text : std::string("not started");
    };
    EXPECT_EQ(written(nullptr), "out\nerr\n");
    STARTUPINFO named;
    named.dwFlags = STARTF_USESTDHANDLES;
    EXPECT_EQ(written(&named), "");
}
