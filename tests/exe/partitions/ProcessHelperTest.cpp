// The outside program runner with real children: what they write, what they are given to
// read, where they run, and the end of the wait.
#include "ProcessHelper.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProcessHelperTest, AChildsOutputErrorsAndExitCodeComeBack)
{
    struct Case
    {
        const char* line;
        const char* input;
        int exitCode;
        const char* output;
    };
    for (const Case& c : {Case{"sh -c \"echo out; echo err >&2; exit 3\"", "", 3, "out\nerr\n"},
                          Case{"sh -c \"read word; echo got:$word\"", "secret\n", 0, "got:secret\n"},
                          Case{"sh -c \"exec cat\"", "two\nlines\n", 0, "two\nlines\n"},
                          Case{"sh -c \"exit 0\"", "never read", 0, ""}})
    {
        SCOPED_TRACE(c.line);
        CProcessHelper helper;
        int exitCode = -1;
        EXPECT_TRUE(helper.Run(c.line, "", 0, &exitCode, TRUE, c.input));
        EXPECT_EQ(exitCode, c.exitCode);
        EXPECT_EQ(helper.m_strOutput, c.output);
        EXPECT_TRUE(helper.m_strError.IsEmpty());
    }
}

TEST(ProcessHelperTest, OutputBeyondThePipesBufferDoesNotStallTheWait)
{
    CProcessHelper helper;
    int exitCode = -1;
    ASSERT_TRUE(helper.Run("sh -c \"yes x | head -c 300000\"", "", 0, &exitCode, TRUE));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(helper.m_strOutput.GetLength(), 300000);
    EXPECT_EQ(helper.m_strOutput.Left(4), "x\nx\n");
}

TEST(ProcessHelperTest, AMissingProgramLeavesTheExitCodeAndOutputAlone)
{
    CProcessHelper helper;
    int exitCode = -1;
    EXPECT_TRUE(helper.Run("no-such-program-here --version", "", 0, &exitCode, TRUE));
    EXPECT_EQ(exitCode, -1);
    EXPECT_TRUE(helper.m_strOutput.IsEmpty());
}

TEST(ProcessHelperTest, WithoutAFolderTheProgramRunsInItsOwn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString script = folder.filePath("where.sh");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\npwd -P\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString canonical = QFileInfo(folder.path()).canonicalFilePath();

    CProcessHelper helper;
    int exitCode = -1;
    ASSERT_TRUE(helper.Run(CString(script), "", 0, &exitCode, TRUE));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(helper.m_strOutput, CString(canonical + "\n"));

    // Given a folder, the program is looked for there and runs there.
    CProcessHelper inFolder;
    ASSERT_TRUE(inFolder.Run("where.sh", CString(folder.path()), 0, &exitCode, TRUE));
    EXPECT_EQ(inFolder.m_strOutput, CString(canonical + "\n"));
}

TEST(ProcessHelperTest, AProgramThatOutlastsTheWaitLeavesStillActive)
{
    CProcessHelper helper;
    // The wait looks 3001 times every 10 ms; a few looks show the same end sooner.
    EXPECT_EQ(helper.m_nMaxPolls, 3001);
    helper.m_nMaxPolls = 5;
    int exitCode = -1;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(helper.Run("sh -c \"echo started; exec sleep 3\"", "", 0, &exitCode, TRUE));
    EXPECT_EQ(exitCode, static_cast<int>(CProcessHelper::kStillActive));
    EXPECT_LT(timer.elapsed(), 2500) << "the wait ended before the child";
    EXPECT_EQ(helper.m_strOutput, "started\n") << "what it wrote so far";
}
