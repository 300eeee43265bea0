// The partition helper's own rules, without a partition: its scripts, the pairing of a
// run's output with its commands, the build line, the text transfers and the queued
// downloads.
#include "CoreTestSupport.h"

#include "DataManagerLink.h"
#include "LiveWorkLinks.h"
#include "MappingsBuilder.h"
#include "Partitions.h"
#include "Registry.h"
#include "PartitionHelper.h"
#include "PartitionTexts.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "VantrelPreferences.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <array>
#include <vector>

namespace
{
class PartitionHelperTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        SetSystemTypeSource([](const CString& system)
                            { return CVantrelPreferences::GetConnectionString(system, "Type", TRUE); });
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        SetSystemTypeSource(nullptr);
        CRemoteCommandQueue::Install().Clear();
        CoreTest::TearDown();
    }
    static std::vector<CommandInfo> Queued()
    {
        std::vector<CommandInfo> records;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            records.push_back(CRemoteCommand::GetCommandInfoAt(i));
        return records;
    }
};
} // namespace

TEST_F(PartitionHelperTest, TheComponentTypeComesFromTheConnectionType)
{
    const std::pair<const char*, int> cases[] = {
        {"Pellor", 10}, {"Zebrun", 4}, {"Tovk", 11}, {"Linux", 11}, {"Halvos", 11}, {"", 11}};
    for (const auto& [type, component] : cases)
    {
        CVantrelPreferences::SetConnectionString("PSYS", "Type", type, TRUE);
        EXPECT_EQ(CPartitionHelper(nullptr, "PSYS", -1, FALSE).GetComponentType(), component) << type;
    }
    EXPECT_EQ(CPartitionHelper(nullptr, "", -1, FALSE).GetComponentType(), -1);
    EXPECT_EQ(CPartitionHelper(nullptr, "PSYS", 3, FALSE).GetComponentType(), 3) << "a given type stays";
}

TEST_F(PartitionHelperTest, NamesListsAndTheSystemSwitch)
{
    CPartitionHelper helper(nullptr, "SYS1, SYS2,SYS1", 4, TRUE);
    EXPECT_TRUE(helper.GetPartitionSettings()) << "the flag survives the settings' reset";
    std::vector<CString> list;
    helper.GetSystemList(&list);
    EXPECT_EQ(list, (std::vector<CString>{"SYS1", "SYS2", "SYS1"}));
    helper.GetSystemList(nullptr);

    helper.SetSystem("sys1");
    helper.SetSession(1);
    EXPECT_EQ(helper.GetKeepAliveName(), "SYS1_1_SSHKeepAlive") << "named as the session's key";
    EXPECT_EQ(CPartitionHelper::SessionKey(" sys1", 0), "SYS1_0");
    const CString tovk = helper.GetTovkDir();
    EXPECT_TRUE(tovk.Q().endsWith("/TOVK/sys1/"));
    EXPECT_TRUE(QFileInfo(tovk.Q()).isDir());

    helper.m_strServerBuild = "31";
    helper.m_strServerBuildDate = "2026-12-01 00:00:00";
    helper.m_strPellorLevel = "3.1.4.10";
    helper.SetSystem("sys1");
    EXPECT_EQ(helper.m_strServerBuild, "31") << "the same system keeps its texts";
    helper.SetSystem("SYS2");
    EXPECT_TRUE(helper.m_strServerBuild.IsEmpty());
    EXPECT_TRUE(helper.m_strServerBuildDate.IsEmpty());
    EXPECT_EQ(helper.m_strPellorLevel, "3.1.4.10");

    CVantrelPreferences::SetInt("DQShowJava", 2, FALSE);
    EXPECT_EQ(CPartitionHelper(nullptr, "SYS1", 4, FALSE).GetJavaProgram(), "java");
    CVantrelPreferences::SetInt("DQShowJava", 0, FALSE);
    EXPECT_EQ(CPartitionHelper(nullptr, "SYS1", 4, FALSE).GetJavaProgram(), "javaw");
}

TEST_F(PartitionHelperTest, PellorCommandsAreWrappedWithTheirSpecialCharactersEscaped)
{
    const CPartitionHelper pellor(nullptr, "VIOS1", 10, FALSE);
    const CPartitionHelper zebrun(nullptr, "LP01", 4, FALSE);
    const std::pair<const char*, const char*> cases[] = {
        {"ls -l", "print \"ls -l\" | oem_setup_env"},
        {"cat \"a b\"", "print \"cat \\\"a b\\\"\" | oem_setup_env"},
        {"echo $HOME `id` a\\b", "print \"echo \\$HOME \\`id\\` a\\\\b\" | oem_setup_env"},
        {"mkdir 'it'\\''s'", "print \"mkdir 'it'\\\\''s'\" | oem_setup_env"},
    };
    for (const auto& [command, wrapped] : cases)
    {
        EXPECT_EQ(pellor.WrapForPellor(command), wrapped) << command;
        EXPECT_EQ(zebrun.WrapForPellor(command), command);
    }
}

TEST_F(PartitionHelperTest, ScriptsAndTheResultOfEachCommand)
{
    EXPECT_EQ(CPartitionHelper::BuildScript({}, 1), "SEND \"<<WAIT>>\";\n");
    EXPECT_EQ(CPartitionHelper::BuildScript({"cat \"x\""}, 0), "SEND \"cat \"x\"\";\nSEND \"<<ENDSCRIPT>>\";\n");
    EXPECT_EQ(CPartitionHelper::BuildScript({"a"}, 2), "SEND \"a\";\nSEND \"<<WAIT>>\";\n");

    const auto pairs =
        CPartitionHelper::PairResults("> ls\r\nfile1\r\n> rm x\r\n> cat y\r\ncat: y: not found\r\nno end");
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].command, "> ls");
    EXPECT_EQ(pairs[0].result, "file1");
    EXPECT_EQ(pairs[1].command, "> rm x");
    EXPECT_TRUE(pairs[1].result.IsEmpty());
    EXPECT_EQ(pairs[2].result, "cat: y: not found");
    const auto twice = CPartitionHelper::PairResults("> a\r\nsame\r\nsame\r\n> a\r\n> a\r\n");
    ASSERT_EQ(twice.size(), 3u) << "equal output lines count once, echoed commands never";
    EXPECT_EQ(twice[0].result, "same");
}

TEST_F(PartitionHelperTest, OutputIsSplitPerCommandWithoutTheLastPrompt)
{
    QTemporaryDir folder;
    const CString output = CString(folder.path()) + "/run.out";
    ASSERT_TRUE(WriteStringToFile(output, "> ls -l\n  a\n b\n> cat /x|y\nline\n>\n", false));
    CPartitionHelper::SplitOutputPerCommand({"ls -l", "cat /x|y", "missing"}, output, CString(folder.path()), true);
    EXPECT_EQ(ReadFileIntoString(CString(folder.path()) + "/ls -l.txt", true), "a\n b");
    EXPECT_EQ(ReadFileIntoString(CString(folder.path()) + "/cat _x_y.txt", true), "line");
    EXPECT_FALSE(QFile::exists(folder.path() + "/missing.txt"));
}

TEST_F(PartitionHelperTest, TheBuildIsTheFirstWordOfTheVersionLine)
{
    struct Case
    {
        const char* output;
        const char* build;
        const char* date;
    };
    const char* const command = "cat '/tmp/vantrel/qzkmvrm.txt'";
    const Case cases[] = {
        {"> cat '/tmp/vantrel/qzkmvrm.txt'\n32 2026-12-01 00:00:00\n", "32", "2026-12-01 00:00:00"},
        {"> cat '/tmp/vantrel/qzkmvrm.txt'\n31 2026-12-01 00:00:00.123456\n", "31", "2026-12-01 00:00:00"},
        {"> cat '/tmp/vantrel/qzkmvrm.txt'\n123456 2026-12-01\n", "", "kept"},
        {"> cat '/tmp/vantrel/qzkmvrm.txt'\n31\n", "", "kept"},
        {"> cat '/tmp/vantrel/qzkmvrm.txt'\n\n", "", "kept"},
        {"> cat '/tmp/vantrel/qzkmvrm.txt'\ncat: /tmp/vantrel/qzkmvrm.txt: No such file or directory\n", "", "kept"},
        {"nothing echoed", "", "kept"},
    };
    for (const Case& c : cases)
    {
        CPartitionHelper helper(nullptr, "LP01", 4, FALSE);
        helper.m_strServerBuildDate = "kept";
        helper.ReadServerBuild(c.output, command);
        EXPECT_EQ(helper.m_strServerBuild, c.build) << c.output;
        EXPECT_EQ(helper.m_strServerBuildDate, c.date) << c.output;
    }
}

TEST_F(PartitionHelperTest, OnlyTextNamesTransferAsText)
{
    const std::pair<const char*, bool> cases[] = {
        {"REPORT.TXT", false}, {"data.nmon.gz", false}, {"image.tar", true}, {"x.HTML", false},
        {"run.log", false},    {"go.bat", false},       {"a.out", false},   {"s.npiv", false},
        {"vantrel.tar", true}, {"", true},
    };
    for (const auto& [name, binary] : cases)
        EXPECT_EQ(CZebrunHelper::IsBinaryTransfer(name), binary) << name;
}

TEST_F(PartitionHelperTest, DownloadsAreQueuedAsGetAndOpen)
{
    CVantrelPreferences::SetConnectionFTPMethod("LP01", 3, TRUE);
    CPartitionHelper helper(nullptr, "LP01", 4, TRUE);
    ASSERT_TRUE(helper.DownloadFile("data.nmon", "/local/", "/tmp/vantrel/data/", 0, -1, 0, 0, 1, 0, 0, 512.0));
    ASSERT_TRUE(helper.DownloadFileTo("/tmp/r.txt", "/local/r.txt", 1, 1, 0, 2, 5, 1, 1, -1.0));
    const std::vector<CommandInfo> records = Queued();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].m_strCommand, "get /tmp/vantrel/data/data.nmon /local/data.nmon");
    EXPECT_EQ(records[0].m_iKind, COMMAND_KIND_LOCAL);
    EXPECT_EQ(records[0].m_iTransferMethod, 3) << "the connection's method";
    EXPECT_EQ(records[0].m_bBinary, 0);
    EXPECT_EQ(records[0].m_strLocalPath, "/local/data.nmon");
    EXPECT_EQ(records[0].m_strRemotePath, "/tmp/vantrel/data/data.nmon");
    EXPECT_EQ(records[1].m_strCommand, "get /tmp/r.txt /local/r.txt");
    EXPECT_EQ(records[1].m_bBinary, 1) << "a download to a path is binary, text or not";
    EXPECT_EQ(records[1].m_iTransferMethod, 1);
    EXPECT_EQ(records[2].m_strCommand, "open /local/r.txt");
    if (HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle())
        WaitForSingleObject(thread, 30000);

    // An upload over a disabled method is refused and queues nothing.
    CRemoteCommandQueue::Install().Clear();
    EXPECT_FALSE(helper.UploadFile("a.txt", "/local/", "/tmp/", 4, 0, 0, 1, 0, 0, -1.0));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

// The secure helper's input line of each pair, by the rules of downloads and uploads.
TEST(PartitionSecureLines, EachPairBecomesOneLineOfTheHelpersInput)
{
    struct Case
    {
        bool download;
        const char* local;
        const char* remote;
        bool host;
        const char* line;  // "" when the pair is refused
        const char* file;
    };
    const Case cases[] = {
        // The size after the last comma goes into the line; the local name follows the remote one.
        {true, "/pc/in/old.txt", "/tmp/data/a.txt,2048", false, "0,/pc/in/a.txt,/tmp/data/a.txt,2048,1",
         "/tmp/data/a.txt"},
        {true, "/pc/in/x", "/tmp/data/", false, "0,/pc/in/,/tmp/data/*,0,1", "/tmp/data/*"},
        // A comma in the remote name itself is not a size: the pair is refused, not cut.
        {true, "/pc/in/a", "/tmp/a,b.txt", false, "", "/tmp/a,b.txt"},
        {false, "/pc/out/a.savf", "/tmp/up/other", false, "1,/pc/out/a.savf,/tmp/up/a.savf,0,1", "/pc/out/a.savf"},
        {false, "/pc/out/", "/tmp/up/", false, "1,/pc/out/*,/tmp/up/,0,1", "/pc/out/*"},
        // A library on a host connection only, and only a valid name of at most ten characters.
        {false, "/pc/out/a.savf", "MYLIB/", true, "1,/pc/out/a.savf,/QSYS.LIB/MYLIB.LIB/a.savf,0,1", "/pc/out/a.savf"},
        {false, "/pc/out/a.savf", "MYLIB/", false, "1,/pc/out/a.savf,MYLIB/a.savf,0,1", "/pc/out/a.savf"},
        {false, "/pc/out/a.savf", "MY LIB/", true, "1,/pc/out/a.savf,MY LIB/a.savf,0,1", "/pc/out/a.savf"},
        {false, "/pc/out/a.savf", "LIBRARYNAME/", true, "1,/pc/out/a.savf,LIBRARYNAME/a.savf,0,1", "/pc/out/a.savf"},
        {false, "/pc/out/a\nb", "/tmp/up/", false, "", "/pc/out/a\nb"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.local) + " " + c.remote);
        CString line;
        CString file;
        const bool made = CPartitionHelper::MakeSSLTransferLine(c.download, c.local, c.remote, c.host, true, line, file);
        EXPECT_EQ(made, *c.line != '\0');
        if (made)
        {
            EXPECT_EQ(line, CString(c.line));
        }
        EXPECT_EQ(file, CString(c.file));
    }
    CString line;
    CString file;
    ASSERT_TRUE(CPartitionHelper::MakeSSLTransferLine(false, "/pc/a.txt", "/up/", false, false, line, file));
    EXPECT_EQ(line, "1,/pc/a.txt,/up/a.txt,0,0");
}

namespace
{
// The Java runtime keys of the registry, emptied before and after each case.
class LocalJavaVersionTest : public CoreTest
{
protected:
    static constexpr const char* kPaths[] = {"SOFTWARE\\JavaSoft\\Java Runtime Environment",
                                             "SOFTWARE\\WOW6432Node\\JavaSoft\\Java Runtime Environment",
                                             "SOFTWARE\\Ombrin\\JRE"};
    void SetUp() override
    {
        CoreTest::SetUp();
        Clear();
    }
    void TearDown() override
    {
        Clear();
        CoreTest::TearDown();
    }
    static void Clear()
    {
        for (const char* path : kPaths)
            RegDeleteTree(HKEY_LOCAL_MACHINE, path);
    }
    static void AddVersion(int path, const char* version)
    {
        HKEY key = nullptr;
        const std::string name = std::string(kPaths[path]) + "\\" + version;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
};
} // namespace

TEST(ParseVersionNumbersTest, FourNumbersEndedByDotsOrUnderscores)
{
    struct Case
    {
        const char* text;
        std::array<int, 4> numbers;
    };
    for (const Case& c : {Case{"1.8.0_281", {1, 8, 0, 281}}, Case{"11.0.2", {11, 0, 2, 0}},
                          Case{"1..8", {1, 8, 0, 0}}, Case{"", {0, 0, 0, 0}}, Case{"17", {17, 0, 0, 0}},
                          Case{"1.2.3.4.5", {1, 2, 3, 4}}, Case{"jre-1.8b", {1, 8, 0, 0}},
                          Case{"99999999999.1", {2147483647, 1, 0, 0}}})
        EXPECT_EQ(ParseVersionNumbers(c.text), c.numbers) << c.text;
}

TEST_F(LocalJavaVersionTest, TheNewestRuntimeOfEveryPathWins)
{
    struct Case
    {
        std::vector<std::pair<int, const char*>> keys;
        const char* newest;
    };
    const Case cases[] = {
        {{{0, "1.8"}, {0, "1.8.0_281"}}, "1.8.0_281"},
        {{{0, "1.8"}, {1, "11"}}, "11"},
        {{{1, "1.8.0_281"}, {2, "1.8.0_301"}, {0, "1.8.0_281"}}, "1.8.0_301"},
        {{{2, "17.0.2"}, {0, "9"}}, "17.0.2"},
        {{}, ""},
    };
    for (const Case& c : cases)
    {
        Clear();
        for (const auto& [path, version] : c.keys)
            AddVersion(path, version);
        EXPECT_EQ(CMappingsBuilder::FindNewestJavaVersion(), c.newest);
    }
}

TEST_F(LocalJavaVersionTest, TheLookupRunsOncePerRunAndTheLinkAnswersWithIt)
{
    AddVersion(0, "1.8.0_281");
    const CString first = CMappingsBuilder::GetLocalJavaVersion();
    Clear();
    AddVersion(0, "21.0.1");
    EXPECT_EQ(CMappingsBuilder::GetLocalJavaVersion(), first) << "not searched again";
    EXPECT_EQ(CMappingsBuilder::FindNewestJavaVersion(), "21.0.1");
    InstallPartitions();
    EXPECT_EQ(GetLocalJavaVersion(), first) << "the properties page's answer";
}

// A run of the builder logs what it ran, its code and its output, and never the input.
TEST(MappingsBuilderRunTest, ARunLogsItsCommandCodeAndOutput)
{
    struct Case
    {
        const char* command;
        const char* logText;
        const char* input;
        int code;
        const char* logged;
    };
    const Case cases[] = {
        {"sh -c \"read p; echo got ${#p}; exit 3\"", "the key run", "secret\n", 3, "the key run\r\nrc=3\r\ngot 6\n\r\n"},
        {"sh -c \"echo version 9010300\"", "", "", 0, "sh -c \"echo version 9010300\"\r\nrc=0\r\nversion 9010300\n\r\n"},
        {"no-such-key-tool version", "", "", -1, "no-such-key-tool version\r\nrc=-1\r\n\r\n"},
    };
    for (const Case& c : cases)
    {
        CMappingsBuilder builder;
        int code = 12345;
        EXPECT_TRUE(builder.RunAndLog(c.command, &code, c.logText, c.input)) << c.command;
        EXPECT_EQ(code, c.code) << c.command;
        EXPECT_EQ(builder.m_strRunLog, c.logged) << c.command;
        EXPECT_LT(builder.m_strRunLog.Find("secret"), 0);
    }
}

TEST(MappingsBuilderRunTest, TheKeyToolsAnswersAsTexts)
{
    EXPECT_EQ(CMappingsBuilder::KeyToolExitText(3, "hmc1"),
              "Authentication failed.  The user id and/or password are not correct.");
    EXPECT_EQ(CMappingsBuilder::KeyToolExitText(2, "hmc1").Find("Unable to connect to the system manager hmc1.\r\n"
                                                                "Probable causes:\r\n"),
              0);
    EXPECT_EQ(CMappingsBuilder::KeyToolExitText(5, ""), "Internal error: Error issuing the mkauthkeys ?r command.");
    for (const int code : {-1, 7, 259})
        EXPECT_EQ(CMappingsBuilder::KeyToolExitText(code, "hmc1"),
                  CString::Formatted("Internal error: Unexpected return code %d when calling ViVaroZuvi.jar.", code));
}
