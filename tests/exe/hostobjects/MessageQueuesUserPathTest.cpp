// The host's message queues on the real main window and the demo host, by real events:
// Work management → Message queues lists the host's queues; the operator's queue opens to its
// messages newest first as the host holds them; Remove takes one message off by its key and
// leaves the others, and a message already gone shows the host's refusal; Clear and Delete on
// a queue row take effect once the command worker ran them.
#include "HostObjectsUserPath.h"

#include "ActiveJobSheet.h"
#include "FolderHistoryLog.h"
#include "FolderJobMsg.h"
#include "FolderMessage.h"
#include "FolderMessageQueue.h"
#include "FolderMessageQueues.h"
#include "FolderSystemMsgs.h"
#include "FoldersResourceIds.h"
#include "OdbcTestHelpers.h"
#include "SheetUserEvents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class MessageQueuesUserPathTest : public HostObjectsUserPath
{
protected:
    // The message ids of the host's queue, newest first, and their keys in hex.
    QStringList HostMessages(const CString& library, const CString& queue, QStringList* keys = nullptr)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem,
            "SELECT COALESCE(MESSAGE_ID, '') AS ID, HEX(MESSAGE_KEY) AS K FROM QSYS2.MESSAGE_QUEUE_INFO WHERE "
            "MESSAGE_QUEUE_LIBRARY = " +
                SqlLiteral(library) + " AND MESSAGE_QUEUE_NAME = " + SqlLiteral(queue) +
                " ORDER BY MESSAGE_TIMESTAMP DESC",
            {}, 1000, m_window.get(), rows));
        QStringList ids;
        for (size_t i = 0; i < rows.rows.size(); ++i)
        {
            ids << CString(rows.Value(i, "ID")).Trim().Q();
            if (keys)
                *keys << CString(rows.Value(i, "K")).Trim().Q();
        }
        return ids;
    }
    // The queue row of the message queues list double-clicked until its messages show.
    void OpenQueue(const CString& name)
    {
        OpenWorkList("Message queues");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(RowNames<CFolderMessageQueue>().isEmpty());
        const int row = RowNamed<CFolderMessageQueue>(name);
        ASSERT_GE(row, 0) << name.GetString();
        DoubleClickRow(row);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                return !m_list->IsListBusy() && !m_list->GetFolderArray().empty() &&
                       dynamic_cast<CFolderMessageQueue*>(m_list->GetFolderArray().front()->GetParent()) != nullptr;
            },
            60000));
    }
    // The sheet's first page shows the message as the host holds it: sender, program and
    // both texts, the help text's format codes as line breaks.
    void ExpectMessagePage(CActiveJobSheet& sheet, const CString& where)
    {
        CActiveJobPageMsg& page = sheet.m_pageMsg;
        ASSERT_EQ(sheet.GetPageIndex(&page), 0);
        // The sheet opens on the page its opener asked for, which the message page put in
        // front of shifts one on; the user clicks the message's tab.
        if (sheet.m_bActive)
        {
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            ClickSheetTab(sheet, page);
        }
        ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone && !page.IsBusy(); }, 30000));
        LookupRows host;
        ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                "SELECT FROM_USER, FROM_PROGRAM, MESSAGE_TEXT, "
                                                "MESSAGE_SECOND_LEVEL_TEXT FROM " +
                                                    where + " AND MESSAGE_TIMESTAMP = " +
                                                    SqlLiteral(sheet.GetRecord().m_strMessageTime),
                                                {}, 10, m_window.get(), host));
        ASSERT_EQ(host.rows.size(), 1u);
        EXPECT_EQ(page.m_strFromUser, host.Value(0, "FROM_USER"));
        EXPECT_EQ(page.m_strFromProgram, host.Value(0, "FROM_PROGRAM"));
        EXPECT_FALSE(page.m_strFromUser.IsEmpty());
        CString help = host.Value(0, "MESSAGE_SECOND_LEVEL_TEXT");
        for (const char* code : {"&N", "&P", "&B"})
            help.Replace(code, "\r\n");
        CString expected = "Message: " + host.Value(0, "MESSAGE_TEXT") + "\r\n";
        if (!help.IsEmpty())
            expected += "Help text: " + help + "\r\n";
        CString shown;
        page.GetDlgItem(CActiveJobPageMsg::kDisplayText)->GetWindowText(shown);
        EXPECT_EQ(shown, expected);
        EXPECT_LT(shown.Find("&N"), 0);
    }
    // A message row as its own: its message texts are its own columns' values, its job's
    // parts make its name, and it holds the job's column set as the list's first row does.
    static void ExpectOwnMessageAndJob(CFolderJobMsg& row, const CFolder* first)
    {
        const std::string name = row.GetValue(0).ToStdString();
        EXPECT_EQ(row.GetMessageId(), row.GetValueByName("MESSAGE_ID").Trim()) << name;
        EXPECT_EQ(row.GetMessageTime(), row.GetValueByName("MESSAGE_TIMESTAMP").Trim()) << name;
        EXPECT_FALSE(row.GetMessageTime().IsEmpty()) << name;
        EXPECT_EQ(row.GetJobName() + "/" + row.GetJobUser() + "/" + row.GetJobNumber(), row.GetValue(0));
        EXPECT_EQ(row.GetColumnSetKey(), "Job_24_10_10") << name;
        EXPECT_NE(row.GetFieldDefinitionsPointer(), nullptr) << name;
        EXPECT_EQ(row.GetFieldDefinitionsPointer(), first->GetFieldDefinitionsPointer()) << name;
    }
    QStringList MessageBarTexts()
    {
        QStringList texts;
        for (const CString& text : m_window->GetMessageBarTexts())
            texts << text.Q();
        return texts;
    }
};
} // namespace

// The operator's queue and the signed-on user's are among the host's queues; the operator's
// messages show newest first as the host lists them; Remove on one whose key has letters
// takes that one off and leaves the other; removing it again shows the host's refusal.
TEST_F(MessageQueuesUserPathTest, TheOperatorsMessagesAreListedNewestFirstAndOneIsRemovedByItsKey)
{
    OpenWorkList("Message queues");
    ASSERT_FALSE(HasFatalFailure());
    const QStringList queues = RowNames<CFolderMessageQueue>();
    EXPECT_TRUE(queues.contains("QSYSOPR")) << queues.join(",").toStdString();
    EXPECT_TRUE(queues.contains("TESTUSER")) << queues.join(",").toStdString();

    OpenQueue("QSYSOPR");
    ASSERT_FALSE(HasFatalFailure());
    QStringList keys;
    const QStringList host = HostMessages("QSYS", "QSYSOPR", &keys);
    QStringList withIds = host;
    withIds.removeAll(QString());
    ASSERT_GE(withIds.size(), 2);
    // The queue function of (library, queue), by position and by name, lists the view's rows of that queue.
    for (const char* from : {"TABLE(QSYS2/MESSAGE_QUEUE_INFO('QSYS', 'QSYSOPR')) X",
                             "TABLE(QSYS2/MESSAGE_QUEUE_INFO(QUEUE_NAME => 'QSYSOPR', QUEUE_LIBRARY => 'QSYS')) X"})
    {
        LookupRows listed;
        ASSERT_TRUE(RunLookupQueryOnDataManager(
            kSystem, CString("SELECT COALESCE(MESSAGE_ID, '') AS ID FROM ") + from + " ORDER BY MESSAGE_TIMESTAMP DESC",
            {}, 1000, m_window.get(), listed))
            << from;
        QStringList ids;
        for (size_t i = 0; i < listed.rows.size(); ++i)
            ids << CString(listed.Value(i, "ID")).Trim().Q();
        EXPECT_EQ(ids, host) << from;
    }
    EXPECT_EQ(RowNames<CFolderMessage>(), withIds);

    const int row = RowNamed<CFolderMessage>("CPA4072");
    ASSERT_GE(row, 0);
    const CString key = m_list->GetFolderArray()[static_cast<size_t>(row)]->GetValueByName("MESSAGE_KEY_HEX").Trim();
    EXPECT_EQ(key.GetLength(), 8);
    EXPECT_NE(key.Q().indexOf(QRegularExpression("[A-F]")), -1) << key.GetString();
    EXPECT_TRUE(RemoveRowAnsweringDelete(row));
    ASSERT_FALSE(HasFatalFailure());
    QStringList left;
    const QStringList after = HostMessages("QSYS", "QSYSOPR", &left);
    EXPECT_FALSE(left.contains(key.Q())) << left.join(",").toStdString();
    EXPECT_TRUE(after.contains("CPF1124"));
    EXPECT_EQ(after.size(), host.size() - 1);

    // A shown message the host no longer holds (the queue was cleared meanwhile): its removal
    // is refused with the API's text and the host's message.
    const int stale = RowNamed<CFolderMessage>("CPF1124");
    ASSERT_GE(stale, 0);
    ASSERT_EQ(Run("QSYS/CLRMSGQ MSGQ(QSYS/QSYSOPR)"), 0);
    m_window->ClearMessageBarTexts();
    EXPECT_TRUE(RemoveRowAnsweringDelete(stale));
    EXPECT_TRUE(PumpUntil([&] { return MessageBarTexts().join("\n").contains("QMHRMVM"); }, 30000))
        << MessageBarTexts().join("\n").toStdString();
    EXPECT_TRUE(MessageBarTexts().join("\n").contains("CPF2410")) << MessageBarTexts().join("\n").toStdString();
}

// A user's queue with messages sent to it by SNDMSG and SNDPGMMSG: Clear empties it on the host once the worker ran
// CLRMSGQ; the queue of a profile without active jobs is gone after Delete.
TEST_F(MessageQueuesUserPathTest, ClearAndDeleteOfAQueueTakeEffectAfterTheWorker)
{
    ASSERT_EQ(Control("addprofile MSGUSR " + s_host->User()), "ok");
    ASSERT_EQ(Run("QSYS/SNDMSG MSG('Backup done') TOUSR(MSGUSR)"), 0);
    ASSERT_EQ(Run("QSYS/SNDPGMMSG MSGID(CPF2403) MSGF(QSYS/QCPFMSG) MSGDTA('QX') TOMSGQ(QUSRSYS/MSGUSR)"), 0);
    // Newest first: the file's message with its id, then the text of its own without one.
    ASSERT_EQ(HostMessages("QUSRSYS", "MSGUSR"), QStringList({"CPF2403", ""}));

    OpenWorkList("Message queues");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RowNames<CFolderMessageQueue>().contains("MSGUSR"));
    int row = RowNamed<CFolderMessageQueue>("MSGUSR");
    ASSERT_GE(row, 0);
    CRemoteCommandQueue::Install().Clear();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    m_window->m_questions.clear();
    ChooseFromRowMenu(row, ID_FOLDER_CLEAR);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand, "QSYS/CLRMSGQ MSGQ(QUSRSYS/MSGUSR) ");
    EXPECT_TRUE(HostMessages("QUSRSYS", "MSGUSR").isEmpty());

    row = RowNamed<CFolderMessageQueue>("MSGUSR");
    ASSERT_GE(row, 0);
    CString command;
    CString answer;
    EXPECT_TRUE(DeleteRowFromMenu(row, command, answer)) << answer.GetString();
    EXPECT_EQ(command, "QSYS/DLTMSGQ MSGQ(QUSRSYS/MSGUSR) ");
    EXPECT_TRUE(HostObjects({"QUSRSYS"}, "MSGUSR").isEmpty());
}

// Messages sent to the operator's queue show first under System → Messages, each named by the
// job that sent it as the host records it (number/user/name shown as name/user/number); the
// newest row's Properties open the live-job sheet on the sending job with its message.
TEST_F(MessageQueuesUserPathTest, OperatorMessagesShowNewestFirstWithTheirSendingJobAndOpenItsSheet)
{
    ASSERT_EQ(Run("QSYS/SNDMSG MSG('Tape needed on TAP01') TOMSGQ(QSYSOPR)"), 0);
    ASSERT_EQ(Run("QSYS/SNDPGMMSG MSGID(CPF2403) MSGF(QSYS/QCPFMSG) MSGDTA('QX') TOMSGQ(QSYS/QSYSOPR)"), 0);
    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT FROM_JOB, MESSAGE_TEXT FROM QSYS2.MESSAGE_QUEUE_INFO WHERE "
                                            "MESSAGE_QUEUE_LIBRARY = 'QSYS' AND MESSAGE_QUEUE_NAME = 'QSYSOPR' "
                                            "ORDER BY MESSAGE_TIMESTAMP DESC",
                                            {}, 1000, m_window.get(), host));
    ASSERT_GE(host.rows.size(), 2u);
    ASSERT_EQ(CString(host.Value(1, "MESSAGE_TEXT")).Trim(), "Tape needed on TAP01");
    QStringList senders;
    for (size_t i = 0; i < host.rows.size(); ++i)
    {
        CString name, user, number;
        CFolderJobMsg::SplitFromJob(CString(host.Value(i, "FROM_JOB")).Trim(), name, user, number);
        senders << (name + "/" + user + "/" + number).Q();
    }
    CString senderName, senderUser, senderNumber;
    CFolderJobMsg::SplitFromJob(CString(host.Value(0, "FROM_JOB")).Trim(), senderName, senderUser, senderNumber);
    ASSERT_FALSE(senderName.IsEmpty());
    ASSERT_EQ(senderNumber.GetLength(), 6);

    OpenExplorerFolder("System", true);
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth", "Halvos Explorer", "System", "Messages"}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return RowsSettled() && !m_list->GetFolderArray().empty() &&
                   dynamic_cast<CFolderSystemMsgs*>(m_list->GetFolderArray().front()->GetParent()) != nullptr;
        },
        60000));
    EXPECT_EQ(RowNames<CFolderJobMsg>(), senders);
    for (CFolder* folder : m_list->GetFolderArray())
        if (auto* row = dynamic_cast<CFolderJobMsg*>(folder))
            ExpectOwnMessageAndJob(*row, m_list->GetFolderArray().front());
    auto* newest = dynamic_cast<CFolderJobMsg*>(m_list->GetFolderArray().front());
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->GetMessageId(), "CPF2403");
    EXPECT_EQ(newest->GetMessageQueueLibrary(), "QSYS");
    EXPECT_EQ(newest->GetMessageQueue(), "QSYSOPR");
    EXPECT_FALSE(newest->GetMessageTime().IsEmpty());
    EXPECT_EQ(newest->GetMessageTime(), newest->GetValueByName("MESSAGE_TIMESTAMP"));
    auto* plain = dynamic_cast<CFolderJobMsg*>(m_list->GetFolderArray()[1]);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetValueByName("MESSAGE_TEXT").Trim(), "Tape needed on TAP01");

    CActiveJobSheet* sheet = OpenedJobSheet(0);
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    const CActiveJobRecord& record = sheet->GetRecord();
    EXPECT_EQ(record.m_strJobName, senderName);
    EXPECT_EQ(record.m_strJobUser, senderUser);
    EXPECT_EQ(record.m_strJobNumber, senderNumber);
    EXPECT_EQ(record.m_strMessageId, "CPF2403");
    EXPECT_EQ(sheet->m_strMessageId, "CPF2403");
    // The sheet has the message page, read from the operator's queue.
    ExpectMessagePage(*sheet, "QSYS2.MESSAGE_QUEUE_INFO WHERE MESSAGE_QUEUE_LIBRARY = 'QSYS' AND "
                              "MESSAGE_QUEUE_NAME = 'QSYSOPR' AND MESSAGE_ID = 'CPF2403'");
    sheet->DestroyWindow();
}

// The history log lists the last hour of the host's QHST newest first: the subsystem the test
// starts, named by the system arbiter that sent it, and the starts and ends of the test's own
// server jobs; the demo's subsystem starts two hours back are not listed. A row opens the job sheet
// on its job with the message read from the history log.
TEST_F(MessageQueuesUserPathTest, TheHistoryLogListsTheLastHourNewestFirstWithTheSendingJobs)
{
    ASSERT_EQ(Run("QSYS/STRSBS SBSD(QZKMGUI/QZKMSBS)"), 0);
    // A connection of the test's own, opened and closed: its server job starts and ends.
    {
        OdbcConnection own;
        EXPECT_TRUE(SQL_SUCCEEDED(own.Connect(s_host->DefaultConnectionString()))) << own.Diag().text;
    }
    LookupRows host;
    QStringList hostJobs;
    bool ownServerJobStarted = false;
    bool ownServerJobEnded = false;
    // The job's end is logged as it ends, a moment after the disconnect returns.
    const auto read = [&]
    {
        host = LookupRows();
        hostJobs.clear();
        if (!RunLookupQueryOnDataManager(kSystem,
                                         "SELECT MESSAGE_ID, FROM_JOB, MESSAGE_TEXT FROM "
                                         "TABLE(QSYS2.HISTORY_LOG_INFO(CURRENT TIMESTAMP - 1 HOUR)) X "
                                         "ORDER BY MESSAGE_TIMESTAMP DESC",
                                         {}, 5000, m_window.get(), host))
            return false;
        QStringList started;
        QStringList ended;
        for (size_t i = 0; i < host.rows.size(); ++i)
        {
            CString name, user, number;
            const CString fromJob = CString(host.Value(i, "FROM_JOB")).Trim();
            CFolderJobMsg::SplitFromJob(fromJob, name, user, number);
            hostJobs << (name + "/" + user + "/" + number).Q();
            const CString id = CString(host.Value(i, "MESSAGE_ID")).Trim();
            if (name == "QZDASOINIT" && id == "CPF1124")
                started << fromJob.Q();
            else if (name == "QZDASOINIT" && id == "CPF1164")
                ended << fromJob.Q();
        }
        ownServerJobStarted = !started.isEmpty();
        ownServerJobEnded =
            std::any_of(ended.begin(), ended.end(), [&](const QString& job) { return started.contains(job); });
        return ownServerJobStarted && ownServerJobEnded;
    };
    EXPECT_TRUE(PumpUntil(read, 30000)) << "a server job's start and end within the hour";
    for (size_t i = 0; i < host.rows.size(); ++i)
        EXPECT_EQ(CString(host.Value(i, "MESSAGE_TEXT")).Find("QCTL"), -1) << "a start from two hours back";
    EXPECT_TRUE(ownServerJobStarted);
    EXPECT_TRUE(ownServerJobEnded);
    // The newest message is stamped in the host's own time, within the hour before its now;
    // a syslog form the host does not know is refused.
    LookupRows newest;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT MAX(MESSAGE_TIMESTAMP) AS NEWEST, CURRENT TIMESTAMP AS NOW FROM "
                                            "TABLE(QSYS2.HISTORY_LOG_INFO()) X",
                                            {}, 10, m_window.get(), newest));
    ASSERT_EQ(newest.rows.size(), 1u);
    const QString format = QStringLiteral("yyyy-MM-dd-HH.mm.ss");
    const QDateTime hostNow = QDateTime::fromString(CString(newest.Value(0, "NOW")).Q().left(19), format);
    const QDateTime stamped = QDateTime::fromString(CString(newest.Value(0, "NEWEST")).Q().left(19), format);
    ASSERT_TRUE(hostNow.isValid() && stamped.isValid()) << newest.Value(0, "NEWEST");
    EXPECT_LE(stamped, hostNow.addSecs(1));
    EXPECT_GE(stamped, hostNow.addSecs(-3600));
    LookupRows refused;
    EXPECT_FALSE(RunLookupQueryOnDataManager(kSystem,
                                             "SELECT * FROM TABLE(QSYS2.HISTORY_LOG_INFO(GENERATE_SYSLOG => 'RFC1')) X",
                                             {}, 10, m_window.get(), refused));

    OpenExplorerFolder("System", true);
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth", "Halvos Explorer", "System", "History log"}, false);
    ASSERT_FALSE(HasFatalFailure());
    // More rows than the first block: the list is scrolled to its end (Ctrl+End) to fill the rest.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const auto& rows = m_list->GetFolderArray();
            if (m_list->IsListBusy() || rows.empty() || !CFolder::IsValidFolder(rows.front()) ||
                !dynamic_cast<CFolderHistoryLog*>(rows.front()->GetParent()))
                return false;
            if (RowsSettled())
                return true;
            if (ListCtrlView* table = ListRowMouse::Table(m_list->GetListCtrl()))
                QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
            return false;
        },
        60000))
        << Logged().right(1500).toStdString();
    // The list may hold the jobs its own listing started after the host's answer above.
    const QStringList listed = RowNames<CFolderJobMsg>();
    ASSERT_GE(listed.size(), hostJobs.size());
    EXPECT_EQ(listed.mid(listed.size() - hostJobs.size()), hostJobs);
    CString previous;
    int arbiter = -1;
    for (size_t i = 0; i < m_list->GetFolderArray().size(); ++i)
    {
        auto* row = dynamic_cast<CFolderJobMsg*>(m_list->GetFolderArray()[i]);
        ASSERT_NE(row, nullptr);
        const CString stamp = row->GetValueByName("MESSAGE_TIMESTAMP");
        if (i > 0)
        {
            EXPECT_LE(stamp, previous) << "newest first";
        }
        previous = stamp;
        EXPECT_EQ(row->GetMessageQueue(), "QHST");
        EXPECT_TRUE(row->GetMessageQueueLibrary().IsEmpty());
        ExpectOwnMessageAndJob(*row, m_list->GetFolderArray().front());
        if (arbiter < 0 && row->GetValue(0) == "QSYSARB/QSYS/000001")
            arbiter = static_cast<int>(i);
    }
    ASSERT_GE(arbiter, 0) << listed.join(", ").toStdString();
    auto* started = dynamic_cast<CFolderJobMsg*>(m_list->GetFolderArray()[static_cast<size_t>(arbiter)]);
    EXPECT_EQ(started->GetMessageId(), "CPF0981");
    EXPECT_EQ(started->GetValueByName("MESSAGE_TEXT").Trim(), "Subsystem QZKMSBS in library QZKMGUI started.");

    CActiveJobSheet* sheet = OpenedJobSheet(arbiter);
    ASSERT_NE(sheet, nullptr) << Logged().right(2000).toStdString();
    const CActiveJobRecord& record = sheet->GetRecord();
    EXPECT_EQ(record.m_strJobName, "QSYSARB");
    EXPECT_EQ(record.m_strJobUser, "QSYS");
    EXPECT_EQ(record.m_strJobNumber, "000001");
    EXPECT_EQ(record.m_strMessageId, "CPF0981");
    ExpectMessagePage(*sheet, "TABLE(QSYS2.HISTORY_LOG_INFO()) X WHERE MESSAGE_ID = 'CPF0981'");
    sheet->DestroyWindow();
}
