#include "CoreTestSupport.h"
#include "TransferMethods.h"
#include "VantrelPaths.h"

#include <QtCore/QFileInfo>

TEST(Paths, FoldersFollowTheXdgVariables)
{
    const CString root = std::getenv("VANTREL_TEST_ROOT");
    EXPECT_EQ(CVantrelPaths::AppDataDir(), root + "/data/KVD/Vantrel");
    EXPECT_TRUE(QFileInfo(CVantrelPaths::AppDataDir().Q()).isDir());
    EXPECT_EQ(CVantrelPaths::TempDir(), root + "/runtime/Vantrel");
    EXPECT_TRUE(QFileInfo(CVantrelPaths::ProgramDir().Q()).isDir());
}

TEST(Paths, FixedWindowsFoldersMapBelowTheDataAndTemporaryFolders)
{
    const CString root = std::getenv("VANTREL_TEST_ROOT");
    EXPECT_EQ(CVantrelPaths::MapWindowsPath("C:\\CrashDumps\\Vantrel\\currentstatus.txt"),
              root + "/data/KVD/CrashDumps/Vantrel/currentstatus.txt");
    EXPECT_EQ(CVantrelPaths::MapWindowsPath("c:\\TEMP\\SendVantrelMail.txt"), root + "/runtime/Vantrel/SendVantrelMail.txt");
    EXPECT_EQ(CVantrelPaths::MapWindowsPath("C:\\Vantrel\\reports"), root + "/data/KVD/Vantrel/reports");
    EXPECT_EQ(CVantrelPaths::MapWindowsPath("relative\\name.txt"), "relative/name.txt");
}

TEST(Paths, JoinAndSplitUseSlashes)
{
    EXPECT_EQ(CVantrelPaths::JoinPath("/a/b/", "\\c.txt"), "/a/b/c.txt");
    EXPECT_EQ(CVantrelPaths::JoinPath("", "c"), "c");
    EXPECT_EQ(CVantrelPaths::FileNamePart("/x/y/file name.log"), "file name.log");
    EXPECT_EQ(CVantrelPaths::FolderPart("/x/y/file"), "/x/y");
    EXPECT_EQ(CVantrelPaths::FolderPart("file"), "");
}

TEST(TransferMethods, NamesAndNumbers)
{
    const char* const names[] = {"WININET (unsecure)", "SSL (passive)", "SSL (active)", "SSH", "DISABLED", "SSH (pscp)"};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(GetTransferMethodName(i), names[i]);
        EXPECT_EQ(GetTransferMethodNumber(names[i]), i);
    }
    EXPECT_EQ(GetTransferMethodName(6), "");
    EXPECT_EQ(GetTransferMethodName(-1), "");
    EXPECT_EQ(GetTransferMethodNumber("ssh"), 0);
}
