// The partition-data views' command lines and upload targets: paths stay one shell word
// whatever they hold, QShell commands are CL literals, and uploads into a library get member
// names that never collide unseen.
#include "DQCommandTexts.h"

#include <gtest/gtest.h>

namespace
{
TEST(DQCommandTexts, PathsAreOneShellWordAndQshCommandsACLLiteral)
{
    struct Case
    {
        CString command;
        const char* expected;
    } cases[] = {
        {DQCommandTexts::ChangeMode("chmod ug+rw", "/home/u/a b.nmon"), "chmod ug+rw '/home/u/a b.nmon'"},
        {DQCommandTexts::ChangeMode("chmod ug-x", "/home/u/dir/"), "chmod ug-x '/home/u/dir/'"},
        {DQCommandTexts::Remove("/tmp/it's;rm -rf ~"), "rm -r '/tmp/it'\\''s;rm -rf ~'"},
        {DQCommandTexts::Copy("/home/$x", "/tmp/x"), "cp -r '/home/$x' '/tmp/x'"},
        {DQCommandTexts::HostShell(DQCommandTexts::Copy("/home/o'brien", "/tmp/x")),
         "QSYS/QSH CMD('cp -r ''/home/o''\\''''brien'' ''/tmp/x''')"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.command, c.expected);
}

TEST(DQCommandTexts, ALibraryTargetIsAnUpperCaseObjectNameOnTheHost)
{
    EXPECT_TRUE(DQCommandTexts::IsLibraryTarget(true, "MYLIB"));
    EXPECT_FALSE(DQCommandTexts::IsLibraryTarget(true, "mylib")) << "lower case is a directory";
    EXPECT_FALSE(DQCommandTexts::IsLibraryTarget(true, "/home/u"));
    EXPECT_FALSE(DQCommandTexts::IsLibraryTarget(true, "TOOLONGNAME1"));
    EXPECT_FALSE(DQCommandTexts::IsLibraryTarget(false, "MYLIB")) << "a partition has no libraries";
}

TEST(DQCommandTexts, UploadPathsFollowTheTargetAndTheNameOption)
{
    struct Case
    {
        std::vector<CString> files;
        const char* target;
        bool library;
        int option;
        std::vector<CString> expected;
    } cases[] = {
        {{"C:\\data\\a.nmon"}, "/home/u", false, 2, {"/home/u/a.nmon"}},
        {{"/pc/My File's.txt", "C:\\b.NMON"}, "/home/u/", false, 0, {"/home/u/My File's.txt", "/home/u/b.NMON"}},
        {{"C:\\x\\first.savf", "C:\\x\\verylongname.savf"}, "MYLIB", true, 2,
         {"/QSYS.LIB/MYLIB.LIB/FIRST.SAVF", "/QSYS.LIB/MYLIB.LIB/VERYLON001.SAVF"}},
        {{"C:\\x\\notes"}, "MYLIB", true, 2, {"/QSYS.LIB/MYLIB.LIB/NOTES.FILE"}},
        {{"C:\\x\\abcdefghijklm.txt"}, "MYLIB", true, 0, {"/QSYS.LIB/MYLIB.LIB/ABCDEFGHIJ.FILE"}},
        {{"C:\\x\\abcdefghijklm.txt"}, "MYLIB", true, 1, {"/QSYS.LIB/MYLIB.LIB/DEFGHIJKLM.FILE"}},
        {{"C:\\x\\abcdefghijklm.txt"}, "MYLIB", true, 3, {"/QSYS.LIB/MYLIB.LIB/ABCDEFGHIJKLM.FILE"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        std::vector<CString> paths;
        CString error;
        ASSERT_TRUE(DQCommandTexts::UploadPaths(c.files, c.target, c.library, c.option, paths, error))
            << error.ToStdString();
        EXPECT_EQ(paths, c.expected);
    }
}

TEST(DQCommandTexts, NamesCutToTheSameMemberAreRefusedBeforeAnythingIsQueued)
{
    std::vector<CString> paths;
    CString error;
    EXPECT_FALSE(DQCommandTexts::UploadPaths({"C:\\x\\collection_monday.nmon", "C:\\x\\collection_tuesday.nmon"},
                                             "MYLIB", true, 0, paths, error));
    EXPECT_TRUE(paths.empty());
    EXPECT_NE(error.Find("/QSYS.LIB/MYLIB.LIB/COLLECTION.FILE"), -1) << error.ToStdString();
    // The position keeps the same two names apart.
    EXPECT_TRUE(DQCommandTexts::UploadPaths({"C:\\x\\collection_monday.nmon", "C:\\x\\collection_tuesday.nmon"},
                                            "MYLIB", true, 2, paths, error));
}
TEST(DQCommandTexts, NmonAndAdvisorStartsMakeTheirDirectoriesAndFindOverTheSearchPath)
{
    EXPECT_EQ(DQCommandTexts::StartNmon("/tmp/", "/tmp/vantrel/", "/tmp /home", "60", "60"),
              (std::vector<CString>{"mkdir -p '/tmp/'", "mkdir -p '/tmp/nmon/'",
                                    "/tmp/vantrel/startnmon.sh 60 60 'cd '\\''/tmp/nmon/'\\'''",
                                    "/tmp/vantrel/findnmon.sh '/tmp /home'"}));
    // A data path the search path lacks is searched too.
    EXPECT_EQ(DQCommandTexts::StartNmon("/data/perf/", "/s/", "/tmp /home", "5", "12").back(),
              "/s/findnmon.sh '/tmp /home /data/perf'");
    const std::vector<CString> advisor = DQCommandTexts::StartAdvisor("/tmp/", "/s/", "/tmp /home", "10", 1);
    EXPECT_EQ(advisor[1], "mkdir -p '/tmp/advisor/'");
    EXPECT_EQ(advisor[2], "/s/startadvisor.sh 10 2 'cd '\\''/tmp/advisor/'\\'''") << "option 1 passes 2";
    EXPECT_EQ(DQCommandTexts::StartAdvisor("/tmp/", "/s/", "/tmp /home", "30", 0)[2].Find("startadvisor.sh 30 1 "), 3);
    // A data path with a blank and an apostrophe stays one directory.
    EXPECT_EQ(DQCommandTexts::StartNmon("/tmp/o'k dir/", "/s/", "/tmp", "5", "12")[0], "mkdir -p '/tmp/o'\\''k dir/'");
}
} // namespace
