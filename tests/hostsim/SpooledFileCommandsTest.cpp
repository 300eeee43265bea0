// DLTSPLF over the selection of the current user's spooled files, and spooled files' owners,
// on a host of the test's own.
#include "CommandInterpreter.h"
#include "CommandJobHost.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostStore.h"

#include <QtCore/QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace
{
class SpooledFileSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HostCreateOptions create;
        create.systemName = "SPLSYS";
        ASSERT_EQ(OpenCommandJobHost(m_folder, create, m_store, m_job, false), "");
    }
    void AddFile(const char* jobName, const char* user, const char* number, const char* file, const char* owner = "")
    {
        HostSpooledFile spooled;
        spooled.owner = owner;
        spooled.jobName = jobName;
        spooled.jobUser = user;
        spooled.jobNumber = number;
        spooled.file = file;
        spooled.created = HostJobTable::NowText();
        ASSERT_TRUE(HostJobTable::AddSpooledFile(m_store, spooled));
    }
    size_t FilesOf(const char* user) { return HostJobTable::SpooledFiles(m_store, "", user, "", "", "").size(); }
    CommandOutcome Run(const std::string& text)
    {
        CommandInterpreter interpreter(m_job);
        return interpreter.Run(text);
    }

    QTemporaryDir m_folder;
    HostStore m_store;
    HostJob m_job;
};
} // namespace

TEST_F(SpooledFileSelectionTest, TheCurrentSelectionDeletesEveryFileOfTheUserOnly)
{
    AddFile("REPORTS", "TUSER", "100010", "QPRINT");
    AddFile("REPORTS", "TUSER", "100010", "QSYSPRT");
    AddFile("OTHERJOB", "TUSER", "100011", "QPJOBLOG");
    AddFile("THEIRS", "OTHER", "100012", "QPRINT");
    // Made in a server job for TUSER; the server job's own log stays QUSER's.
    AddFile("QZRCSRVS", "QUSER", "100001", "QPCSMPRT", "TUSER");
    AddFile("QZRCSRVS", "QUSER", "100001", "QPJOBLOG");
    ASSERT_EQ(FilesOf("TUSER"), 4u);
    ASSERT_EQ(FilesOf("QUSER"), 1u);

    const CommandOutcome outcome = Run("DLTSPLF FILE(*SELECT) SELECT(*CURRENT)");
    EXPECT_TRUE(outcome.ok) << outcome.text;
    ASSERT_EQ(outcome.messages.size(), 4u);
    EXPECT_EQ(outcome.messages[0].id, "CPC3306");
    EXPECT_EQ(FilesOf("TUSER"), 0u);
    EXPECT_EQ(FilesOf("OTHER"), 1u);
    EXPECT_EQ(FilesOf("QUSER"), 1u);

    // Nothing left: the host's escape, and the other user's file stays.
    const CommandOutcome again = Run("DLTSPLF FILE(*SELECT) SELECT(*CURRENT)");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.messageId, "CPF3309");
    EXPECT_EQ(FilesOf("OTHER"), 1u);
}

TEST_F(SpooledFileSelectionTest, AnotherUsersSelectionIsRefusedAndDeletesNothing)
{
    AddFile("THEIRS", "OTHER", "100012", "QPRINT");
    AddFile("MINE", "TUSER", "100013", "QPRINT");
    const CommandOutcome outcome = Run("DLTSPLF FILE(*SELECT) SELECT(OTHER)");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(FilesOf("OTHER"), 1u);
    EXPECT_EQ(FilesOf("TUSER"), 1u);
    // The user's own name selects as *CURRENT does.
    EXPECT_TRUE(Run("DLTSPLF FILE(*SELECT) SELECT(TUSER)").ok);
    EXPECT_EQ(FilesOf("TUSER"), 0u);
}

TEST_F(SpooledFileSelectionTest, AStateFileWithoutOwnersOpensAndItsFilesBelongToTheirJobUsers)
{
    AddFile("REPORTS", "TUSER", "100010", "QPRINT");
    // A state file written before spooled files had owners.
    ASSERT_TRUE(m_store.WithState(true, [](sqlite3* db)
                                  { return sqlite3_exec(db, "ALTER TABLE spooled_files DROP COLUMN owner", nullptr,
                                                        nullptr, nullptr) == SQLITE_OK; }));
    const std::string directory = m_folder.path().toStdString() + "/host";
    HostStore reopened;
    std::string error;
    ASSERT_TRUE(reopened.Open(directory, error)) << error;
    const std::vector<HostSpooledFile> files = HostJobTable::SpooledFiles(reopened, "", "TUSER", "", "", "");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].owner, "TUSER");
    HostSpooledFile made;
    made.jobName = "QZRCSRVS";
    made.jobUser = "QUSER";
    made.jobNumber = "100020";
    made.file = "QSYSPRT";
    made.owner = "TUSER";
    made.created = HostJobTable::NowText();
    EXPECT_TRUE(HostJobTable::AddSpooledFile(reopened, made));
    EXPECT_EQ(HostJobTable::SpooledFiles(reopened, "", "TUSER", "", "", "").size(), 2u);
    EXPECT_TRUE(HostJobTable::SpooledFiles(reopened, "", "QUSER", "", "", "").empty());
}
