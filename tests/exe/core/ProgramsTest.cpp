// The workbench's program starters and the helpers around programs, documents and
// local folders. Nothing real opens: the opener is the test's and the programs started
// are the test's child program.
#include "AppLog.h"
#include "ChildProcess.h"
#include "CoreTestSupport.h"
#include "DocumentOpener.h"
#include "EmulatorFolders.h"
#include "ErrorTexts.h"
#include "LocalFileHelpers.h"
#include "ProgramRunner.h"
#include "PumpUntil.h"
#include "RoutingTestSupport.h"
#include "VantrelPreferences.h"
#include "WindowStyles.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

namespace
{
const char* const kLauncherKey = "Software\\Classes\\FrkFile\\Shell\\Open\\Command";

class ProgramsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_record = m_folder.filePath(QStringLiteral("record.txt"));
        qputenv("VANTREL_PROCTOOL_RECORD", m_record.toUtf8());
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", QFileInfo(Tool()).absolutePath().toUtf8() + ':' + m_savedPath);
    }
    void TearDown() override
    {
        SetDocumentOpener(nullptr);
        SetFolderPicker(nullptr);
        qputenv("PATH", m_savedPath);
        qunsetenv("VANTREL_PROCTOOL_RECORD");
        CoreTest::TearDown();
    }
    static QString Tool() { return ProgramPath(QStringLiteral("vantrel_proctool")); }
    static QString ToolFolder() { return QFileInfo(Tool()).canonicalPath(); }
    QList<QStringList> Runs() const { return ProcToolRuns(m_record); }
    CString Local(const char* name) const { return CString(m_folder.filePath(QString::fromLatin1(name))); }
    static void Touch(const CString& path)
    {
        QFile file(path.Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_folder;
    QString m_record;
    QByteArray m_savedPath;
};
} // namespace

TEST_F(ProgramsTest, RunProcessFindsTheProgramAndUsesItsFolder)
{
    DWORD code = 0;
    ASSERT_TRUE(RunProcess("vantrel_proctool.exe", {"exit", "7"}, CString(), SW_HIDE, &code, nullptr, TRUE));
    EXPECT_EQ(code, 7u);
    PROCESS_INFORMATION process;
    ASSERT_TRUE(RunProcess("vantrel_proctool", {"exit", "0", "a b", "x\"y"}, CString(m_folder.path()), SW_SHOW, &code,
                           &process, FALSE));
    // The handle is the caller's.
    ASSERT_EQ(WaitForSingleObject(process.hProcess, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(process.hProcess));
    const QList<QStringList> runs = Runs();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0], (QStringList{ToolFolder(), "exit", "7"}));
    EXPECT_EQ(runs[1], (QStringList{QFileInfo(m_folder.path()).canonicalFilePath(), "exit", "0", "a b", "x\"y"}));

    code = 0;
    EXPECT_FALSE(RunProcess("no-such-program", {}, CString(), SW_SHOW, &code, nullptr, TRUE));
    EXPECT_EQ(code, 2u);
    EXPECT_EQ(GetLastErrorText(), "The system cannot find the file specified.\r\n");
}

TEST_F(ProgramsTest, CaptureReadsBothStreamsWithoutStalling)
{
    CString output;
    DWORD code = 0;
    // Far more than a pipe holds, on both streams of one child.
    ASSERT_TRUE(RunProcessCaptureOutput("vantrel_proctool", {"spew", "1048576"}, output, code));
    EXPECT_EQ(code, 3u);
    EXPECT_EQ(output.GetLength(), 2 * 1048576);
    EXPECT_EQ(output.Q().count(QLatin1Char('o')), 1048576);
    EXPECT_EQ(output.Q().count(QLatin1Char('e')), 1048576);

    ASSERT_TRUE(RunProcessCaptureOutput(CString(Tool()), {"exit", "4"}, output, code));
    EXPECT_EQ(output, "");
    EXPECT_EQ(code, 4u);

    EXPECT_FALSE(RunProcessCaptureOutput("vantrel_proctool", {"sleep", "60000"}, output, code, 200));
    EXPECT_EQ(GetLastError(), ERROR_TIMEOUT);

    EXPECT_FALSE(RunProcessCaptureOutput("no-such-program", {}, output, code));
    EXPECT_EQ(GetLastErrorText(), "The system cannot find the file specified.\r\n");
}

TEST_F(ProgramsTest, NmonFilesWithoutAProgramOpenInTheEditor)
{
    TestAppWnd main;
    CVantrelPreferences::SetString("TextEditorPath", CString(Tool()), FALSE);
    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target) -> DWORD
        {
            opened.push_back(target);
            return ERROR_NO_ASSOCIATION;
        });
    const CString data = Local("host 1.nmon");
    Touch(data);
    EXPECT_EQ(OpenURLOrFile(nullptr, "\"" + data + "\""), 1);
    ASSERT_TRUE(PumpUntil([&] { return Runs().size() == 1; }));
    EXPECT_EQ(Runs()[0].mid(1), QStringList{data.Q()});
    EXPECT_TRUE(main.ShownTexts().empty());

    const CString other = Local("host.dat");
    Touch(other);
    EXPECT_EQ(OpenURLOrFile(nullptr, other), 0);
    ASSERT_EQ(main.ShownTexts().size(), 1u);
    EXPECT_EQ(main.ShownTexts()[0].text,
              "Unable to open the URL or local file specified.  The URL or file to open was '" + other +
                  "'.\r\n\r\nNo application is associated with the specified file for "
                  "this operation.\r\n");
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(Runs().size(), 1);
}

TEST_F(ProgramsTest, HelpTopicsOpenLinksOrTheManual)
{
    EXPECT_EQ(ResolveHelpTarget("https://help.example/topic"), "https://help.example/topic");
    CVantrelPreferences::SetString("PublicManualURL", "https://manual.example/VantrelV74.pdf", FALSE);
    EXPECT_EQ(ResolveHelpTarget("See the chapter on waits"), "https://manual.example/VantrelV74.pdf");
    EXPECT_EQ(ResolveHelpTarget("http"), "https://manual.example/VantrelV74.pdf");

    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target) -> DWORD
        {
            opened.push_back(target);
            return 0;
        });
    const CString manual = GetExeDir() + "/VantrelV74.pdf";
    Touch(manual);
    EXPECT_EQ(OpenHelpTopic(0), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "\"file://" + manual + "\"");
    CString local;
    EXPECT_TRUE(IsOpenableTarget(opened[0], &local));
    EXPECT_EQ(local, manual);
    QFile::remove(manual.Q());
}

TEST_F(ProgramsTest, FoldersOpenThroughTheOpener)
{
    TestAppWnd main;
    DWORD answer = 0;
    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target) -> DWORD
        {
            opened.push_back(target);
            return answer;
        });
    const CString folder(m_folder.path());
    EXPECT_EQ(OpenFileExplorer(nullptr, folder), 0);
    OpenFolderInExplorer(main.GetWindowHandle(), folder);
    EXPECT_TRUE(main.ShownTexts().empty());

    answer = ERROR_PATH_NOT_FOUND;
    EXPECT_EQ(OpenFileExplorer(nullptr, folder + "/gone"), -1);
    ASSERT_EQ(main.ShownTexts().size(), 1u);
    EXPECT_EQ(main.ShownTexts()[0].text,
              "Unable to open File Explorer\r\n\r\nThe system cannot find the path specified.\r\n");
    OpenFolderInExplorer(main.GetWindowHandle(), folder + "/gone");
    EXPECT_EQ(main.ShownTexts().size(), 1u);
    CVantrelLog::LogFlushTimer();
    EXPECT_TRUE(
        LogText().contains("Unable to open " + (folder + "/gone").Q() + " in File Explorer.  The system cannot"));
    EXPECT_EQ(opened, (std::vector<CString>{folder, folder, folder + "/gone", folder + "/gone"}));
}

TEST_F(ProgramsTest, RunElevatedStartsWithTheUsersOwnRights)
{
    ASSERT_TRUE(
        RunElevated(nullptr, "vantrel_proctool", {"exit", "0", "--flag=a b"}, CString(m_folder.path()), SW_SHOW, TRUE));
    ASSERT_EQ(Runs().size(), 1);
    EXPECT_EQ(Runs()[0], (QStringList{QFileInfo(m_folder.path()).canonicalFilePath(), "exit", "0", "--flag=a b"}));
    EXPECT_FALSE(RunElevated(nullptr, "no-such-program", {}, CString(), SW_SHOW, FALSE));
}

TEST_F(ProgramsTest, LauncherCommandIsKeptAndRunAsArguments)
{
    SetClientAccessLauncherCommand("");
    EXPECT_EQ(ReadRegText(kLauncherKey, ""), "<no key>");
    WriteRegText(kLauncherKey, "", "\"/opt/frk/bin/frkrun\" \"%1\"");
    EXPECT_EQ(GetClientAccessLauncherCommand(), "\"/opt/frk/bin/frkrun\" \"%1\"");
    // Read once: a later change of the value is not seen.
    WriteRegText(kLauncherKey, "", "other");
    EXPECT_EQ(GetClientAccessLauncherCommand(), "\"/opt/frk/bin/frkrun\" \"%1\"");

    const CString command = "\"" + CString(Tool()) + "\" exit 0 \"%1\"";
    SetClientAccessLauncherCommand(command);
    EXPECT_EQ(GetClientAccessLauncherCommand(), command);
    EXPECT_EQ(ReadRegText(kLauncherKey, ""), command);

    struct Case
    {
        const char* command;
        std::vector<CString> words;
    };
    const Case cases[] = {
        {"\"C:\\Program Files\\KVD\\run.exe\" \"%1\"", {"C:\\Program Files\\KVD\\run.exe", "a b; rm -rf ~"}},
        {"run.exe /open=%1 /quiet", {"run.exe", "/open=a b; rm -rf ~", "/quiet"}},
        {"run \"say \\\"hi\\\"\" c:\\dir\\ %1", {"run", "say \"hi\"", "c:\\dir\\", "a b; rm -rf ~"}},
        {"  ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitFileTypeCommand(c.command, "a b; rm -rf ~"), c.words) << c.command;

    ASSERT_TRUE(RunFileTypeCommand(command, "SQL script $(id).sql"));
    ASSERT_TRUE(PumpUntil([&] { return Runs().size() == 1; }));
    EXPECT_EQ(Runs()[0].mid(1), (QStringList{"exit", "0", "SQL script $(id).sql"}));
}

TEST_F(ProgramsTest, EmulatorFolders)
{
    const CString data = GetPlimborDataDir();
    EXPECT_EQ(data, CString(qEnvironmentVariable("XDG_DATA_HOME")) + "/KVD/Plimbor/");
    EXPECT_TRUE(QDir(data.Q()).exists());
    EXPECT_EQ(GetPlimborSessionsDir(), data);
    EXPECT_EQ(GetPlimborInstallDir(), "/opt/KVD/Plimbor/");

    CVantrelPreferences::SetString("PLIMBDir2", CString(m_folder.path()), FALSE);
    EXPECT_EQ(GetPlimborInstallDir(), CString(m_folder.path()) + "/");
    EXPECT_FALSE(IsPlimborInstalled());
    Touch(Local("plbws.exe"));
    EXPECT_TRUE(IsPlimborInstalled());
    EXPECT_EQ(GetLongPath("/a/PROGRA~1/x"), "/a/PROGRA~1/x");
}

TEST_F(ProgramsTest, TabPreviewNames)
{
    EXPECT_EQ(MakeTabPreviewName("C0138020240501", "SQL: a/b <1>", 3), "TabPreview_C01380202405013_SQL_a-b_-1-.bmp");
    EXPECT_EQ(MakeTabPreviewName("C01380 x", "Jobs\\Waits\r\n*[all]", 12),
              "TabPreview_C01380_x12_Jobs-Waits--all-.bmp");
    EXPECT_FALSE(SaveTabPreview(nullptr, "t", 1));
}

TEST_F(ProgramsTest, FreshLocalFileNamesStepPastFilesThatStay)
{
    const CString folder(m_folder.path());
    Touch(Local("out.txt"));
    EXPECT_EQ(MakeFreshLocalFileName(folder, "out", ".txt"), Local("out.txt"));
    EXPECT_FALSE(QFile::exists(Local("out.txt").Q()));

    // A folder that holds a file cannot be deleted as a file: the name stays taken.
    QString name = QStringLiteral("out");
    for (int i = 0; i < 100; ++i)
    {
        QDir(m_folder.path()).mkpath(name + QStringLiteral(".txt/keep"));
        if (i == 0)
        {
            EXPECT_EQ(MakeFreshLocalFileName(folder, "out", ".txt"), Local("out1.txt"));
        }
        name += QLatin1Char('1');
    }
    const CString last = MakeFreshLocalFileName(folder, "out", ".txt");
    EXPECT_EQ(last, folder + "/out" + CString(QString(99, QLatin1Char('1'))) + ".txt");
    EXPECT_TRUE(QFileInfo(last.Q()).isDir());
}

TEST_F(ProgramsTest, DeleteFolderContentsKeepsTheFolderAndWhatLinksPointTo)
{
    QTemporaryDir outside;
    Touch(CString(outside.filePath(QStringLiteral("precious.txt"))));
    const QString root = m_folder.filePath(QStringLiteral("work"));
    QDir().mkpath(root + QStringLiteral("/sub/deeper"));
    Touch(CString(root + QStringLiteral("/a.txt")));
    Touch(CString(root + QStringLiteral("/sub/deeper/b.txt")));
    ASSERT_TRUE(QFile::link(outside.path(), root + QStringLiteral("/link")));
    DeleteFolderContents(CString(root));
    EXPECT_TRUE(QDir(root).exists());
    EXPECT_TRUE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
    EXPECT_TRUE(QFile::exists(outside.filePath(QStringLiteral("precious.txt"))));
}

TEST_F(ProgramsTest, BrowseForFolderReplacesTheFolderOnlyWhenChosen)
{
    RoutedTestWindow window(WindowKind::Dialog, true);
    std::vector<CString> starts;
    CString answer;
    SetFolderPicker(
        [&](HWND owner, const CString& title, CString& folder)
        {
            EXPECT_EQ(owner, window.GetWindowHandle());
            EXPECT_EQ(title, "Pick");
            starts.push_back(folder);
            if (answer.IsEmpty())
                return false;
            folder = answer;
            return true;
        });
    CString folder = "/start";
    EXPECT_TRUE(BrowseForFolder(&window, folder, "Pick"));
    EXPECT_EQ(folder, "/start");
    answer = "/chosen";
    EXPECT_TRUE(BrowseForFolder(&window, folder, "Pick"));
    EXPECT_EQ(folder, "/chosen");
    EXPECT_EQ(starts, (std::vector<CString>{"/start", "/start"}));
    EXPECT_FALSE(BrowseForFolder(nullptr, folder, "Pick"));
}

TEST_F(ProgramsTest, ShellOpenRefusesMissingFiles)
{
    EXPECT_FALSE(ShellOpen(nullptr, Local("missing.txt")));
    EXPECT_FALSE(ShellOpen(nullptr, "relative.txt"));
    std::vector<CString> opened;
    SetDocumentOpener(
        [&](const CString& target) -> DWORD
        {
            opened.push_back(target);
            return 0;
        });
    EXPECT_TRUE(ShellOpen(nullptr, "https://example.com"));
    EXPECT_EQ(opened, std::vector<CString>{"https://example.com"});
}
