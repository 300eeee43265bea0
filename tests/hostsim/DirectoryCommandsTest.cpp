// MKDIR on a host of the test's own: the directory it makes in the integrated file system,
// and the host's messages for one that exists or whose parent does not; CLRMSGQ of the
// host's message queues.
#include "CommandInterpreter.h"
#include "CommandJobHost.h"
#include "HostJob.h"
#include "HostStore.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace
{
class DirectoryCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HostCreateOptions create;
        create.systemName = "DIRSYS";
        ASSERT_EQ(OpenCommandJobHost(m_folder, create, m_store, m_job), "");
    }
    void TearDown() override { sqlite3_close(m_job.db); }

    CommandOutcome Run(const std::string& text)
    {
        CommandInterpreter interpreter(m_job);
        return interpreter.Run(text);
    }
    bool IsDirectory(const char* path) const
    {
        return QDir(QString::fromStdString(m_store.IfsRoot()) + QString::fromUtf8(path)).exists();
    }

    QTemporaryDir m_folder;
    HostStore m_store;
    HostJob m_job;
};
} // namespace

TEST_F(DirectoryCommandsTest, MkdirMakesTheLastPartOnlyAndRefusesOneThatExists)
{
    ASSERT_TRUE(Run("MKDIR DIR('/QKVD')").ok);
    EXPECT_TRUE(IsDirectory("/QKVD"));
    const struct
    {
        const char* command;
        const char* messageId; // empty: done
        const char* made;
    } cases[] = {
        {"MKDIR DIR('/QKVD/UserData')", "", "/QKVD/UserData"},
        {"MKDIR DIR('/QKVD/UserData/Vantrel reports')", "", "/QKVD/UserData/Vantrel reports"},
        {"MKDIR DIR('/QKVD/UserData')", "CPFA0A0", nullptr},
        {"MKDIR DIR('/NOSUCH/DIR')", "CPFA0A9", nullptr},
        {"MKDIR", "CPF0006", nullptr}, // the missing DIR is its diagnostic
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        const CommandOutcome outcome = Run(c.command);
        EXPECT_EQ(outcome.ok, *c.messageId == '\0') << outcome.text;
        if (*c.messageId)
        {
            EXPECT_EQ(outcome.messageId, c.messageId) << outcome.text;
        }
        if (c.made)
        {
            EXPECT_TRUE(IsDirectory(c.made));
        }
    }
    EXPECT_FALSE(IsDirectory("/NOSUCH"));
}

TEST_F(DirectoryCommandsTest, ClrmsgqClearsTheOperatorsAndAProfilesQueueAndRefusesAnUnknownOne)
{
    const struct
    {
        const char* command;
        const char* messageId;
        bool ok;
    } cases[] = {
        {"QSYS/CLRMSGQ MSGQ(QSYS/QSYSOPR) ", "CPC2402", true},
        {"QSYS/CLRMSGQ MSGQ(QUSRSYS/TUSER)", "CPC2402", true},
        {"CLRMSGQ MSGQ(TUSER)", "CPC2402", true},
        {"CLRMSGQ MSGQ(QUSRSYS/NOSUCHUSR)", "CPF2403", false},
        {"CLRMSGQ MSGQ(QGPL/QSYSOPR)", "CPF2403", false},
        {"CLRMSGQ MSGQ('A B')", "CPF0006", false},
        {"CLRMSGQ", "CPF0006", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        const CommandOutcome outcome = Run(c.command);
        EXPECT_EQ(outcome.ok, c.ok) << outcome.text;
        const std::string id =
            c.ok ? (outcome.messages.empty() ? std::string() : outcome.messages.back().id) : outcome.messageId;
        EXPECT_EQ(id, c.messageId) << outcome.text;
    }
}
