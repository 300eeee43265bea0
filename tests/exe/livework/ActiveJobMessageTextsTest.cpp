// The live-job message page's statement and display text, without a window.
#include "ActiveJobPageMsg.h"

#include <gtest/gtest.h>

namespace
{
TEST(ActiveJobMessageTexts, OnlyTheExactQueueNameQhstReadsTheHistoryLog)
{
    const struct
    {
        const char* library;
        const char* queue;
        const char* statement;
    } rows[] = {
        {"", "QHST",
         "SELECT * FROM TABLE(QSYS2.HISTORY_LOG_INFO()) X WHERE MESSAGE_ID = 'CPF0981' AND MESSAGE_TIMESTAMP = "
         "'2026-01-01-10.00.00.000000'"},
        {"QSYS", "QHST",
         "SELECT * FROM TABLE(QSYS2.HISTORY_LOG_INFO()) X WHERE MESSAGE_ID = 'CPF0981' AND MESSAGE_TIMESTAMP = "
         "'2026-01-01-10.00.00.000000'"},
        {"QSYS", "qhst",
         "SELECT * FROM QSYS2/MESSAGE_QUEUE_INFO WHERE MESSAGE_QUEUE_LIBRARY = 'QSYS' AND MESSAGE_QUEUE_NAME = 'qhst' "
         "AND MESSAGE_ID = 'CPF0981' AND MESSAGE_TIMESTAMP = '2026-01-01-10.00.00.000000'"},
        // A quote in a value stays inside its literal.
        {"QSYS", "O'Q",
         "SELECT * FROM QSYS2/MESSAGE_QUEUE_INFO WHERE MESSAGE_QUEUE_LIBRARY = 'QSYS' AND MESSAGE_QUEUE_NAME = 'O''Q' "
         "AND MESSAGE_ID = 'CPF0981' AND MESSAGE_TIMESTAMP = '2026-01-01-10.00.00.000000'"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CActiveJobPageMsg::MessageStatement(row.library, row.queue, "CPF0981", "2026-01-01-10.00.00.000000"),
                  row.statement)
            << row.queue;
}

TEST(ActiveJobMessageTexts, FormatCodesOfTheHelpTextBecomeLineBreaks)
{
    EXPECT_EQ(CActiveJobPageMsg::DisplayText("Tape needed.", ""), "Message: Tape needed.\r\n");
    EXPECT_EQ(CActiveJobPageMsg::DisplayText("Job ended.", "Cause . . : A.&N Recovery:&PB.&BC."),
              "Message: Job ended.\r\nHelp text: Cause . . : A.\r\n Recovery:\r\nB.\r\nC.\r\n");
}
} // namespace
