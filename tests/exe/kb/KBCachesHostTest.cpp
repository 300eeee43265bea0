// The knowledge base's folder and user caches over a simulated host whose tables the
// server routine makes.
#include "CodeLookups.h"
#include "KBCaches.h"
#include "KnowledgeBaseLink.h"
#include "InstallKnowledgeBase.h"
#include "KBHtmlText.h"
#include "SqlHostTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <sstream>

namespace
{
class KBCachesHostTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        StartSuiteHost(s_host, options);
    }
    void SetUp() override
    {
        SqlHostTest::SetUp();
        if (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) !=
            "TheRoutineMakesTheMissingTablesAndFolderOnlyInALibraryThatExists")
        {
            ASSERT_TRUE(Run("CALL QZKMGUI/QZKMKBCRT('QZKMGUI', 'VANTREL')"));
        }
    }
    void TearDown() override
    {
        FreeKBCaches();
        SqlHostTest::TearDown();
    }

    static int StatementsRun()
    {
        std::istringstream counter(s_host->Control("counter"));
        std::string word;
        int executions = -1;
        counter >> word >> executions;
        return executions;
    }
    static bool Run(const CString& sql) { return RunStatementOnDataManager(System(), sql, nullptr); }
    static std::vector<CString> Column(const CString& sql, const char* column)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(System(), sql, {}, 0, nullptr, rows)) << sql;
        std::vector<CString> values;
        for (size_t row = 0; row < rows.rows.size(); ++row)
            values.push_back(rows.Value(row, column));
        return values;
    }
    static CString Padded(const CString& name)
    {
        CString entry = name;
        while (entry.GetLength() < CKBCaches::kFolderNameWidth)
            entry += ' ';
        return entry;
    }
};

// First in the suite: the host's tables are not there until the routine runs.
TEST_F(KBCachesHostTest, TheRoutineMakesTheMissingTablesAndFolderOnlyInALibraryThatExists)
{
    LookupRows rows;
    EXPECT_FALSE(RunLookupQueryOnDataManager(System(), "SELECT * FROM QUSRSYS/QAZKMKBFLD", {}, 0, nullptr, rows));
    EXPECT_FALSE(Run("CALL QZKMGUI/QZKMKBCRT('NOSUCHLIB', 'VANTREL')"));
    ASSERT_TRUE(Run("CALL QZKMGUI/QZKMKBCRT('QZKMGUI', 'VANTREL')"));
    for (const char* table : {"QAZKMKB1", "QAZKMKBFLD", "QAZKMKBVK", "QAZKMUSERS"})
        EXPECT_TRUE(RunLookupQueryOnDataManager(System(), CString("SELECT * FROM QUSRSYS/") + table, {}, 0, nullptr,
                                                rows))
            << table;
    EXPECT_TRUE(QDir(s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/KB/0").exists());
    // A second run keeps what is there.
    ASSERT_TRUE(Run("INSERT INTO QUSRSYS/QAZKMUSERS VALUES('kept', CURRENT TIMESTAMP)"));
    ASSERT_TRUE(Run("CALL QZKMGUI/QZKMKBCRT('QZKMGUI', 'VANTREL')"));
    EXPECT_EQ(Column("SELECT USERNAME FROM QUSRSYS/QAZKMUSERS", "USERNAME"), std::vector<CString>{"kept"});
    Run("DELETE FROM QUSRSYS/QAZKMUSERS");
}

TEST_F(KBCachesHostTest, AnEmptyFolderTableGainsTheJobWaitFoldersWhichTheNextReadAfterADropReturnsPadded)
{
    Run("DELETE FROM QUSRSYS/QAZKMKBFLD");
    ASSERT_TRUE(Column("SELECT * FROM QUSRSYS/QAZKMKBFLD", "FOLDER").empty());
    std::vector<CString> folders;
    ASSERT_TRUE(CKBCaches::GetFolders(System(), folders, nullptr));
    EXPECT_EQ(folders, (std::vector<CString>{"VK Situations", "VK Call Stacks"}));
    EXPECT_EQ(Column("SELECT FOLDER FROM QUSRSYS/QAZKMKBFLD ORDER BY FOLDER", "FOLDER"),
              (std::vector<CString>{"VK Call Stacks", "VK Situations"}));

    // Kept: no statement until the entry is dropped.
    const int before = StatementsRun();
    ASSERT_TRUE(CKBCaches::GetFolders(System(), folders, nullptr));
    EXPECT_EQ(StatementsRun(), before);
    DropKBFolderCache(System());
    ASSERT_TRUE(CKBCaches::GetFolders(System(), folders, nullptr));
    EXPECT_GT(StatementsRun(), before);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0],
              Padded("VK Call Stacks") + "Stores Vorsker call stacks created by the VK - Interval Details interface");
    EXPECT_EQ(CKBCaches::FolderName(folders[1]), "VK Situations");
    EXPECT_EQ(CKBCaches::FolderDescription(folders[1]),
              "Stores Vorsker situations created by the VK - Interval Details interface");
}

TEST_F(KBCachesHostTest, EntriesCutLongNamesAndSystemsThatDifferInCaseAreKeptApart)
{
    const CString longName = CString('L', 160);
    ASSERT_TRUE(Run("INSERT INTO QUSRSYS/QAZKMKBFLD VALUES('" + longName + "', 'far')"));
    ASSERT_TRUE(Run("INSERT INTO QUSRSYS/QAZKMKBFLD VALUES('O''Hare', 'it''s')"));
    std::vector<CString> folders;
    ASSERT_TRUE(CKBCaches::GetFolders(System(), folders, nullptr));
    std::vector<CString> names;
    for (const CString& entry : folders)
        names.push_back(CKBCaches::FolderName(entry));
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], longName.Left(150));
    EXPECT_EQ(folders[0].Mid(150), "far");
    EXPECT_EQ(folders[1], Padded("O'Hare") + "it's");

    // The same host under another spelling is another entry: it sees the folder added since.
    ASSERT_TRUE(Run("INSERT INTO QUSRSYS/QAZKMKBFLD VALUES('Zed', '')"));
    std::vector<CString> other;
    const CString lower = System().Q().toLower() == System().Q() ? System().Q().toUpper() : System().Q().toLower();
    ASSERT_TRUE(CKBCaches::GetFolders(lower, other, nullptr));
    EXPECT_EQ(other.size(), 5u);
    ASSERT_TRUE(CKBCaches::GetFolders(System(), folders, nullptr));
    EXPECT_EQ(folders.size(), 4u) << "the first spelling's entry is kept";
    ASSERT_TRUE(Run("DELETE FROM QUSRSYS/QAZKMKBFLD WHERE FOLDER IN ('" + longName + "', 'O''Hare', 'Zed')"));
}

TEST_F(KBCachesHostTest, UsersComeInTableOrderThroughTheProgramsLinkAndAFailedReadCachesNothing)
{
    std::vector<CString> users{"stale"};
    EXPECT_FALSE(GetKBUsers(System(), users, nullptr)) << "no reader before the knowledge base is installed";
    EXPECT_TRUE(users.empty());
    InstallKnowledgeBase();
    ASSERT_TRUE(Run("INSERT INTO QUSRSYS/QAZKMUSERS VALUES('Pat O''Brien pat@example.com', CURRENT TIMESTAMP)"));
    ASSERT_TRUE(Run("INSERT INTO QUSRSYS/QAZKMUSERS VALUES('ANN ann@example.com', CURRENT TIMESTAMP)"));
    ASSERT_TRUE(GetKBUsers(System(), users, nullptr));
    EXPECT_EQ(users, (std::vector<CString>{"ANN ann@example.com", "Pat O'Brien pat@example.com"}));
    // A caller's copy outlives a drop.
    DropKBUserCache(System());
    EXPECT_EQ(users.size(), 2u);

    // Without the table the read fails and leaves no entry: the next read tries again.
    DropKBUserCache(System());
    ASSERT_TRUE(Run("DROP TABLE QUSRSYS/QAZKMUSERS"));
    EXPECT_FALSE(GetKBUsers(System(), users, nullptr));
    EXPECT_TRUE(users.empty());
    ASSERT_TRUE(Run("CALL QZKMGUI/QZKMKBCRT('QZKMGUI', 'VANTREL')"));
    ASSERT_TRUE(GetKBUsers(System(), users, nullptr));
    EXPECT_TRUE(users.empty()) << "the table made afresh is empty";
    SetKnowledgeBaseListReaders(nullptr, nullptr);
}
// The demo host has its knowledge base as installed: its folders, users, documents and
// their files, which the caches and the decoder read as the lists show them.
class KBCachesDemoHostTest : public SqlHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartSuiteHost(s_host, options);
    }
    void TearDown() override
    {
        FreeKBCaches();
        SqlHostTest::TearDown();
    }
};

TEST_F(KBCachesDemoHostTest, TheDemosFoldersUsersAndDocumentsAreThereAndTheMissingJobWaitFolderIsAdded)
{
    std::vector<CString> folders;
    ASSERT_TRUE(CKBCaches::GetFolders(System(), folders, nullptr));
    std::vector<CString> names;
    for (const CString& entry : folders)
        names.push_back(CKBCaches::FolderName(entry));
    EXPECT_EQ(names, (std::vector<CString>{"General", "Locks and seizes", "VK Situations", "VK Call Stacks"}));
    EXPECT_EQ(folders.back(), "VK Call Stacks") << "added bare";
    std::vector<CString> users;
    ASSERT_TRUE(CKBCaches::GetUsers(System(), users, nullptr));
    EXPECT_EQ(users, (std::vector<CString>{"Ann Smith ann.smith@example.com", "JOHN DOE JOHN.DOE@EXAMPLE.COM",
                                           "Pat O'Brien pat.obrien@example.com"}));

    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(System(),
                                            "SELECT K.DOCID, K.\"DESC\", K.URL, V.TASKCOUNT FROM QUSRSYS/QAZKMKB1 K "
                                            "LEFT OUTER JOIN QUSRSYS/QAZKMKBVK V ON K.DOCID = V.DOCID ORDER BY K.DOCID",
                                            {}, 0, nullptr, rows));
    ASSERT_EQ(rows.rows.size(), 3u);
    EXPECT_EQ(rows.Value(0, "URL"), "https://example.com/work-management") << "the link row has no id";
    CString description = rows.Value(1, "DESC");
    DecodeHTMLText(description);
    EXPECT_EQ(description, "CPU & memory queueing at month end");
    description = rows.Value(2, "DESC");
    DecodeHTMLText(description);
    EXPECT_EQ(description, "Record lock waits in ORDENTRY's update\r\nseen twice");
    EXPECT_EQ(rows.Value(2, "TASKCOUNT").Trim(), "4") << "the job-wait document's context";
    const QString folder = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/KB/";
    for (const QString& file : {rows.Value(1, "DOCID").Q() + ".html", rows.Value(2, "DOCID").Q() + ".html",
                                "0/" + rows.Value(1, "DOCID").Q() + "/I20261201100001.bmp"})
        EXPECT_TRUE(QFile::exists(folder + file)) << file.toStdString();
}
} // namespace
