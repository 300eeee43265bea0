// The message queue folders without a host: the queue commands with their names cleaned, the
// message statement with its names as literals, and the message key's bytes from its hex text.
#include "CoreTestSupport.h"
#include "FolderHalvosExplorer.h"
#include "FolderHistoryLog.h"
#include "FolderJobMsg.h"
#include "FolderMessage.h"
#include "FolderMessageQueue.h"
#include "FolderSystemMsgs.h"

#include <gtest/gtest.h>

namespace
{
using MessageFoldersTest = CoreTest;
using Operation = CFolderMessageQueue::Operation;
} // namespace

TEST_F(MessageFoldersTest, QueueCommandsNameTheQueueTrimmedAndUpperCased)
{
    struct Case
    {
        Operation operation;
        CString name, library, command, description;
    };
    const Case cases[] = {
        {Operation::Clear, "QSYSOPR", "QSYS", "QSYS/CLRMSGQ MSGQ(QSYS/QSYSOPR) ", "Message queue QSYSOPR cleared"},
        {Operation::Delete, " msgusr ", "qusrsys ", "QSYS/DLTMSGQ MSGQ(QUSRSYS/MSGUSR) ", "Message queue MSGUSR deleted"},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(CFolderMessageQueue::QueueCommand(test.operation, test.name, test.library), test.command);
        EXPECT_EQ(CFolderMessageQueue::QueueDescription(test.operation, test.name), test.description);
    }
}

TEST_F(MessageFoldersTest, TheMessageStatementTakesTheNamesAsGivenInsideLiterals)
{
    EXPECT_EQ(CFolderMessageQueue::Statement("qsys", "qsysopr", "MESSAGE_TIMESTAMP DESC"),
              "SELECT X.*, CHAR(HEX(MESSAGE_KEY)) AS MESSAGE_KEY_HEX, CHAR(HEX(ASSOCIATED_MESSAGE_KEY)) AS "
              "ASSOCIATED_MESSAGE_KEY_HEX FROM QSYS2/MESSAGE_QUEUE_INFO X WHERE MESSAGE_QUEUE_LIBRARY='qsys' AND  "
              "MESSAGE_QUEUE_NAME='qsysopr'  order by MESSAGE_TIMESTAMP DESC");
    // A quote in a name stays inside its literal.
    EXPECT_NE(CFolderMessageQueue::Statement("QSYS", "A' OR '1'='1", "X").Find("'A'' OR ''1''=''1'"), -1);

    CFolderHalvosExplorer root(nullptr, "SYS1");
    CFolderMessageQueue queue(&root, "QSYSOPR", "QSYS", "Operator");
    EXPECT_EQ(queue.GetOrderBy(), "MESSAGE_TIMESTAMP DESC");
    EXPECT_EQ(queue.GetFolderType(), 772);
}

TEST_F(MessageFoldersTest, AMessageKeyIsItsEightHexDigitsAsFourBytes)
{
    using Key = std::array<BYTE, 4>;
    EXPECT_EQ(CFolderMessage::KeyBytes("000001A0"), Key({0x00, 0x00, 0x01, 0xA0}));
    EXPECT_EQ(CFolderMessage::KeyBytes("DEADBEEF"), Key({0xDE, 0xAD, 0xBE, 0xEF}));
    EXPECT_EQ(CFolderMessage::KeyBytes("0a0b0c0d"), Key({0x0A, 0x0B, 0x0C, 0x0D}));
    for (const char* bad : {"", "1A0", "000001A00", "0000 1A0", "+0000001", "0000001G", "0x0001A0"})
        EXPECT_FALSE(CFolderMessage::KeyBytes(bad).has_value()) << bad;
}

// The data manager gives a *_HEX column as its decimal value: the row takes back the key's hex.
TEST_F(MessageFoldersTest, TheKeysHexIsTakenBackFromTheCellsDecimal)
{
    const std::pair<const char*, const char*> cases[] = {
        {"186", "000000BA"}, {"0", "00000000"}, {"4294967295", "FFFFFFFF"},
        {"4294967296", ""},  {"", ""},           {"00000BA", ""},
        {"-1", ""},
    };
    for (const auto& [cell, hex] : cases)
        EXPECT_EQ(CFolderMessage::KeyHexFromCell(cell), hex) << cell;
}

// A key that is not 8 hex digits calls nothing: the removal says so and fails without a session.
TEST_F(MessageFoldersTest, ARemovalWithABadKeyCallsNothing)
{
    CFolderHalvosExplorer root(nullptr, "SYS1");
    CFolderMessageQueue queue(&root, "QSYSOPR", "QSYS", "Operator");
    CFolderMessage message(&queue, "CPF1124", "QSYSOPR", "QSYS");
    EXPECT_FALSE(message.RemoveMessage("12345"));
}

// The host writes a sending job as number/user/name; a user may hold no part, and a text
// without a slash names no job.
TEST_F(MessageFoldersTest, ASendingJobIsSplitFromTheHostsNumberUserAndName)
{
    struct Case
    {
        CString fromJob, name, user, number;
    };
    const Case cases[] = {
        {"123456/QSYS/QSYSARB", "QSYSARB", "QSYS", "123456"},
        {"000001/QSYS/QSYSARB", "QSYSARB", "QSYS", "000001"},
        {"104720/PAUL", "PAUL", "", "104720"},
        {"1/A/B/JOB", "JOB", "A/B", "1"},
        {"QSYSARB", "", "", ""},
    };
    for (const Case& test : cases)
    {
        CString name = "x", user = "x", number = "x";
        CFolderJobMsg::SplitFromJob(test.fromJob, name, user, number);
        EXPECT_EQ(name, test.name) << test.fromJob.GetString();
        EXPECT_EQ(user, test.user) << test.fromJob.GetString();
        EXPECT_EQ(number, test.number) << test.fromJob.GetString();
    }
}

TEST_F(MessageFoldersTest, TheOperatorMessagesAreTheSystemOperatorsQueueInTheListsOrder)
{
    EXPECT_EQ(CFolderSystemMsgs::Statement("MESSAGE_TIMESTAMP DESC"),
              "SELECT * FROM QSYS2.MESSAGE_QUEUE_INFO  WHERE MESSAGE_QUEUE_LIBRARY='QSYS' AND  "
              "MESSAGE_QUEUE_NAME='QSYSOPR'  order by MESSAGE_TIMESTAMP DESC");
}

// The last hour of the history log in the list's order, newest first until another column is chosen.
TEST_F(MessageFoldersTest, TheHistoryLogIsTheLastHourInTheListsOrder)
{
    EXPECT_EQ(CFolderHistoryLog::Statement("FROM_USER"),
              "SELECT MESSAGE_ID, MESSAGE_TYPE, MESSAGE_SUBTYPE, SEVERITY, MESSAGE_TIMESTAMP, FROM_USER, FROM_JOB, "
              "MESSAGE_TEXT, MESSAGE_SECOND_LEVEL_TEXT, SYSLOG_SEVERITY FROM TABLE(QSYS2/HISTORY_LOG_INFO(CURRENT "
              "TIMESTAMP - 1 HOUR,GENERATE_SYSLOG =>'RFC3164')) X  order by FROM_USER");
    CFolderHalvosExplorer root(nullptr, "SYS1");
    CFolderHistoryLog log(&root);
    EXPECT_EQ(log.GetOrderBy(), "MESSAGE_TIMESTAMP DESC");
    EXPECT_EQ(log.GetFolderType(), 94);
    log.SetSortColumn("FROM_USER");
    log.SetSortAscending(TRUE);
    EXPECT_EQ(log.GetOrderBy(), "FROM_USER ");
}
