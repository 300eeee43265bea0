// Batch jobs, job queues and CL CALL on the simulated host, through the command server,
// the program-call API and the database server: a submitted command changes the host
// and ends with its job log; held queues, scheduled times and ENDJOB keep or end jobs;
// CALL reaches the host's programs with CL's parameter passing; the disk units' statistics
// count the storage's own work.
#include "OdbcApi.h"

#include "ApiFormats.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "JobHelpers.h"
#include "JobQueueFormats.h"
#include "NumberText.h"
#include "OdbcTestHelpers.h"
#include "PumpUntil.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace
{
class BatchJobHostTest : public HostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        HostSuite::SetUp();
        m_session = Session(0);
        ASSERT_NE(m_session, nullptr);
        ASSERT_TRUE(SQL_SUCCEEDED(m_sql.Connect(s_host->DefaultConnectionString()))) << m_sql.Diag().text;
    }
    void TearDown() override
    {
        s_host->Control("clock 0");
        // A case that stopped the batch subsystem leaves it running for the next.
        if (m_session)
            m_session->RunCommand(kSystem, "STRSBS SBSD(QSYS/QZKMVK)");
        HostSuite::TearDown();
    }

    // The host messages of a command that failed; empty when it ran.
    std::string Command(const std::string& command)
    {
        if (m_session->RunCommand(kSystem, CString(command)) == 0)
            return std::string();
        const std::string messages = m_session->GetHostMessages().ToStdString();
        return messages.empty() ? std::string("failed") : messages;
    }

    struct Job
    {
        std::string name, user, number;
        std::string Slashed() const { return number + "/" + user + "/" + name; }
        std::string Qualified() const
        {
            return PadOrTruncate(CString(name), 10).ToStdString() + PadOrTruncate(CString(user), 10).ToStdString() +
                   number;
        }
    };

    // Submits and returns the job that CPC1221 names; an empty name when SBMJOB failed.
    Job Submit(const std::string& parameters)
    {
        if (m_session->RunCommand(kSystem, CString("QSYS/SBMJOB " + parameters)) != 0)
        {
            ADD_FAILURE() << parameters << ": " << m_session->GetHostMessages().ToStdString();
            return {};
        }
        const std::string messages = m_session->GetHostMessages().ToStdString();
        std::smatch parts;
        static const std::regex submitted(R"(Job (\d{6})/(\w+)/(\w+) submitted to job queue)");
        if (!std::regex_search(messages, parts, submitted))
        {
            ADD_FAILURE() << "no CPC1221 in " << messages;
            return {};
        }
        return {parts[3], parts[2], parts[1]};
    }

    std::string Status(const Job& job)
    {
        return GetJobStatus(m_session, CString(job.name), CString(job.user), CString(job.number)).ToStdString();
    }

    bool WaitFor(const Job& job, const std::string& status, int ms = 20000)
    {
        return PumpUntil([&] { return Status(job) == status; }, ms);
    }

    // The job log's lines, copied from its QPJOBLOG into a database file.
    std::string JobLog(const Job& job)
    {
        static int copies = 0;
        const std::string file = "LOGCOPY" + std::to_string(++copies);
        if (!Command("QSYS/CRTPF FILE(QGPL/" + file + ") RCDLEN(200)").empty() ||
            !Command("QSYS/CPYSPLF FILE(QPJOBLOG) TOFILE(QGPL/" + file + ") JOB(" + job.Slashed() + ")").empty())
            return "no job log";
        std::string log;
        for (const auto& row : Rows("SELECT * FROM QGPL/" + file))
            log += row[0] + "\n";
        return log;
    }

    OdbcRows Rows(const std::string& sql) { return FetchRows(m_sql.dbc, sql); }

    // The database server job of the suite's connection; an empty name when it cannot be read.
    Job ServerJob()
    {
        char name[64] = {};
        SQLINTEGER length = 0;
        SQLGetConnectAttr(m_sql.dbc, 2110, name, sizeof name, &length);
        const std::string server(name);
        if (server.size() != 26)
            return {};
        return {CString(server.substr(0, 10).c_str()).Trim().ToStdString(),
                CString(server.substr(10, 10).c_str()).Trim().ToStdString(), server.substr(20, 6)};
    }

    int SpooledFileCount(const Job& job)
    {
        UserSpaceList list;
        if (!ListJobSpooledFiles_QUSLSPL(m_session, list, "SPLF0300", CString(), CString(), CString(),
                                         CString(job.Qualified()), FALSE))
            return -1;
        return list.m_iCount;
    }

    CVantrelRPC* m_session = nullptr;
    OdbcConnection m_sql;
};

TEST_F(BatchJobHostTest, ASubmittedCommandChangesTheHostAndEndsOnTheOutputQueueWithItsLog)
{
    const Job job = Submit("CMD(QSYS/CRTLIB LIB(BATCHLIB) TEXT('Made in batch')) JOB(MKLIB) JOBD(QZKMGUI/RUZEDUD)");
    ASSERT_EQ(job.name, "MKLIB");
    ASSERT_TRUE(WaitFor(job, "*OUTQ")) << Status(job);
    EXPECT_TRUE(LibraryExists(m_session, "BATCHLIB"));
    EXPECT_EQ(Rows("SELECT SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = 'BATCHLIB'"),
              (std::vector<std::vector<std::string>>{{"Made in batch"}}))
        << "the quoted text reached the batch job as written";
    EXPECT_EQ(SpooledFileCount(job), 1);
    ASSERT_TRUE(
        DisplayJobLogOfJob(m_session, nullptr, CString(job.name), CString(job.user), CString(job.number), "QPJOBLOG"));
    ASSERT_EQ(m_window->SpooledFileRequests().size(), 1u);
    EXPECT_EQ(m_window->SpooledFileRequests()[0].m_strFile, "QPJOBLOG");
    const std::string log = JobLog(job);
    EXPECT_NE(log.find("CPC2102"), std::string::npos) << log;
    EXPECT_NE(log.find("Library BATCHLIB created."), std::string::npos) << log;
    EXPECT_NE(log.find("end code 0"), std::string::npos) << log;

    // The job ran on the description's queue, which the data area names.
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveJobInformation_QUSRJOBI(m_session, CString(job.Qualified()), "JOBI0300", 1000, &text, &raw));
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBI0300::JobQueue.offset, 10), "QZKMVK");
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBI0300::JobQueueLibrary.offset, 10), "QGPL");
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBI0300::SubmitterJob.offset, 10), m_session->m_strJob.Left(10).Trim());
}

TEST_F(BatchJobHostTest, AFailingCommandEndsTheJobAbnormallyWithTheEscapeInItsLog)
{
    const Job job = Submit("CMD(DLTLIB LIB(NOSUCHLIB)) JOB(BADDLT)");
    ASSERT_TRUE(WaitFor(job, "*OUTQ")) << Status(job);
    const std::string log = JobLog(job);
    EXPECT_NE(log.find("CPF2110"), std::string::npos) << log;
    EXPECT_NE(log.find("Escape"), std::string::npos) << log;
    EXPECT_NE(log.find("Cause"), std::string::npos) << "LOG(4 00 *SECLVL) keeps the second-level texts: " << log;
    EXPECT_NE(log.find("end code 20"), std::string::npos) << log;
}

TEST_F(BatchJobHostTest, AHeldQueueKeepsItsJobsUntilReleased)
{
    ASSERT_EQ(Command("HLDJOBQ JOBQ(QGPL/QZKMVK)"), "");
    EXPECT_NE(Command("HLDJOBQ JOBQ(QGPL/QZKMVK)").find("CPF3423"), std::string::npos);
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    const Job held = Submit("CMD(CRTDTAARA DTAARA(QGPL/HELDAREA) TYPE(*CHAR) LEN(4)) JOB(HELD) JOBQ(QGPL/QZKMVK)");
    // A job behind it on a released queue runs and ends; the held one still waits.
    const Job other = Submit("CMD(CRTDTAARA DTAARA(QGPL/FREEAREA) TYPE(*CHAR) LEN(4)) JOB(FREE) JOBQ(QGPL/QBATCH)");
    ASSERT_TRUE(WaitFor(other, "*OUTQ"));
    EXPECT_EQ(Status(held), "*JOBQ");
    ASSERT_TRUE(RetrieveJobQueueInformation_QSPRJOBQ(m_session, "QZKMVK    QGPL", "JOBQ0100", &text, &raw));
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBQ0100::Status.offset, 10), "HELD");
    EXPECT_EQ(ReadBinary4(raw, hostfmt::JOBQ0100::JobCount.offset), 1);
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBQ0100::Subsystem.offset, 10), "QZKMVK");
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBQ0100::SubsystemLibrary.offset, 10), "QSYS");

    ASSERT_EQ(Command("RLSJOBQ JOBQ(QGPL/QZKMVK)"), "");
    ASSERT_TRUE(WaitFor(held, "*OUTQ")) << Status(held);
    EXPECT_TRUE(ChangeDataArea_CHGDTAARA(m_session, "HELDAREA", "QGPL", "DONE"));
    EXPECT_NE(Command("RLSJOBQ JOBQ(QGPL/QZKMVK)").find("CPF3425"), std::string::npos);

    // A job ended while it waits leaves the queue; CLRJOBQ takes the rest.
    ASSERT_EQ(Command("HLDJOBQ JOBQ(QGPL/QZKMVK)"), "");
    const Job ended = Submit("CMD(DLYJOB DLY(1)) JOB(ENDED) JOBQ(QGPL/QZKMVK)");
    const Job cleared = Submit("CMD(DLYJOB DLY(1)) JOB(CLEARED) JOBQ(QGPL/QZKMVK)");
    ASSERT_EQ(Command("ENDJOB JOB(" + ended.Slashed() + ") OPTION(*IMMED)"), "");
    EXPECT_EQ(Status(ended), "*OUTQ");
    ASSERT_EQ(Command("CLRJOBQ JOBQ(QGPL/QZKMVK)"), "");
    EXPECT_EQ(Status(cleared), "*OUTQ");
    ASSERT_EQ(Command("RLSJOBQ JOBQ(QGPL/QZKMVK)"), "");
}

TEST_F(BatchJobHostTest, AQueueOfAnInactiveSubsystemKeepsItsJobsUntilTheSubsystemStarts)
{
    ASSERT_EQ(s_host->Control("endsubsystem QSYS/QZKMVK"), "ok");
    const Job waiting = Submit("CMD(CRTDTAARA DTAARA(QGPL/SBSAREA) TYPE(*CHAR) LEN(4)) JOB(SBSWAIT) JOBQ(QGPL/QZKMVK)");
    const Job other = Submit("CMD(CRTDTAARA DTAARA(QGPL/SBSOTHER) TYPE(*CHAR) LEN(4)) JOB(SBSOTHER) JOBQ(QGPL/QBATCH)");
    ASSERT_TRUE(WaitFor(other, "*OUTQ"));
    EXPECT_EQ(Status(waiting), "*JOBQ");
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveJobQueueInformation_QSPRJOBQ(m_session, "QZKMVK    QGPL", "JOBQ0100", &text, &raw));
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBQ0100::Status.offset, 10), "RELEASED") << "the queue is not held";
    EXPECT_EQ(ReadBinary4(raw, hostfmt::JOBQ0100::JobCount.offset), 1);
    EXPECT_FALSE(ChangeDataArea_CHGDTAARA(m_session, "SBSAREA", "QGPL", "NO")) << "the command has not run";

    ASSERT_EQ(Command("STRSBS SBSD(QSYS/QZKMVK)"), "");
    ASSERT_TRUE(WaitFor(waiting, "*OUTQ")) << Status(waiting);
    EXPECT_TRUE(ChangeDataArea_CHGDTAARA(m_session, "SBSAREA", "QGPL", "RAN"));
}

// The work management views answer from the host's subsystems, queues and jobs as they are
// now: a held queue counts its waiting job, and an ended subsystem serves no queue.
TEST_F(BatchJobHostTest, TheSubsystemAndJobQueueViewsFollowTheHostsWork)
{
    const std::string subsystems = "SELECT SUBSYSTEM_DESCRIPTION_LIBRARY, STATUS, CURRENT_ACTIVE_JOBS, "
                                   "COALESCE(SUBSYSTEM_MONITOR_JOB, '-') FROM QSYS2/SUBSYSTEM_INFO WHERE "
                                   "SUBSYSTEM_DESCRIPTION IN ('QINTER', 'QSPL', 'QZKMSBS', 'QZKMVK') ORDER BY "
                                   "SUBSYSTEM_DESCRIPTION";
    EXPECT_EQ(Rows(subsystems), (OdbcRows{{"QSYS", "ACTIVE", "1", "-"},
                                          {"QSYS", "ACTIVE", "0", "000002/QSYS/QSPL"},
                                          {"QZKMGUI", "INACTIVE", "0", "-"},
                                          {"QSYS", "ACTIVE", "0", "-"}}));
    const std::string queue = "SELECT JOB_QUEUE_STATUS, NUMBER_OF_JOBS, RELEASED_JOBS, SCHEDULED_JOBS, "
                              "COALESCE(SUBSYSTEM_NAME, '-'), COALESCE(CHAR(ACTIVE_JOBS), '-'), MAX_ACT FROM (SELECT "
                              "X.*, CASE WHEN MAXIMUM_ACTIVE_JOBS = -1 THEN 'No max' ELSE "
                              "TRIM(CHAR(MAXIMUM_ACTIVE_JOBS)) END AS MAX_ACT FROM QSYS2/JOB_QUEUE_INFO X) Q WHERE "
                              "JOB_QUEUE_NAME = 'QZKMVK' AND JOB_QUEUE_LIBRARY = 'QGPL'";
    EXPECT_EQ(Rows(queue), (OdbcRows{{"RELEASED", "0", "0", "0", "QZKMVK", "0", "No max"}}));

    ASSERT_EQ(Command("HLDJOBQ JOBQ(QGPL/QZKMVK)"), "");
    const Job held = Submit("CMD(DLYJOB DLY(1)) JOB(VIEWHELD) JOBQ(QGPL/QZKMVK)");
    EXPECT_EQ(Rows(queue), (OdbcRows{{"HELD", "1", "1", "0", "QZKMVK", "0", "No max"}}));
    // *DFT stands alone; the lighter ends go as a list.
    EXPECT_NE(Command("ENDSBS SBS(QZKMVK) OPTION(*IMMED) ENDSBSOPT(*DFT *CHGPTY)").find("CPD0071"), std::string::npos);
    ASSERT_EQ(Command("ENDSBS SBS(QZKMVK) OPTION(*IMMED) DELAY(*NOLIMIT) ENDSBSOPT(*NOJOBLOG *CHGPTY )"), "");
    EXPECT_EQ(Rows(queue), (OdbcRows{{"HELD", "1", "1", "0", "-", "-", "null"}}));
    EXPECT_EQ(Rows("SELECT STATUS FROM QSYS2/SUBSYSTEM_INFO WHERE SUBSYSTEM_DESCRIPTION = 'QZKMVK'"),
              (OdbcRows{{"INACTIVE"}}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QSYS2/JOB_QUEUE_INFO WHERE ACTIVE_JOBS IS NOT NULL AND JOB_QUEUE_NAME = "
                   "'QZKMVK'"),
              (OdbcRows{{"0"}}));
    ASSERT_EQ(Command("CLRJOBQ JOBQ(QGPL/QZKMVK)"), "");
    EXPECT_EQ(Status(held), "*OUTQ");
    ASSERT_EQ(Command("RLSJOBQ JOBQ(QGPL/QZKMVK)"), "");
}

TEST_F(BatchJobHostTest, AScheduledJobWaitsForTheHostClock)
{
    const QDateTime later = QDateTime::currentDateTime().addSecs(2 * 3600);
    const Job scheduled = Submit("CMD(CRTDTAARA DTAARA(QGPL/LATERAREA) TYPE(*CHAR) LEN(4)) JOB(LATER) SCDDATE('" +
                                 later.toString(QStringLiteral("yyyy-MM-dd")).toStdString() + "') SCDTIME(" +
                                 later.toString(QStringLiteral("HHmmss")).toStdString() + ")");
    const Job now = Submit("CMD(CRTDTAARA DTAARA(QGPL/NOWAREA) TYPE(*CHAR) LEN(4)) JOB(NOW)");
    ASSERT_TRUE(WaitFor(now, "*OUTQ"));
    EXPECT_EQ(Status(scheduled), "*JOBQ");
    ASSERT_EQ(s_host->Control("clock 10800"), "ok");
    ASSERT_TRUE(WaitFor(scheduled, "*OUTQ")) << Status(scheduled);
    EXPECT_TRUE(ChangeDataArea_CHGDTAARA(m_session, "LATERAREA", "QGPL", "RAN"));
}

TEST_F(BatchJobHostTest, EndjobEndsARunningBatchJobAndADatabaseServerJob)
{
    const Job delayed = Submit("CMD(DLYJOB DLY(600)) JOB(LONGWAIT)");
    ASSERT_TRUE(WaitFor(delayed, "*ACTIVE"));
    ASSERT_EQ(Command("ENDJOB JOB(" + delayed.Slashed() + ") OPTION(*IMMED)"), "");
    ASSERT_TRUE(WaitFor(delayed, "*OUTQ")) << Status(delayed);
    const std::string log = JobLog(delayed);
    EXPECT_NE(log.find("was ended by ENDJOB"), std::string::npos) << log;
    EXPECT_NE(log.find("end code 50"), std::string::npos) << log;

    // A controlled end with a delay ends the job once the delay is over.
    const Job controlled = Submit("CMD(DLYJOB DLY(600)) JOB(CNTRLD)");
    ASSERT_TRUE(WaitFor(controlled, "*ACTIVE"));
    ASSERT_EQ(Command("ENDJOB JOB(" + controlled.Slashed() + ") OPTION(*CNTRLD) DELAY(1)"), "");
    ASSERT_TRUE(WaitFor(controlled, "*OUTQ")) << Status(controlled);
    EXPECT_NE(JobLog(controlled).find("end code 10"), std::string::npos);

    // The database server job's client finds the link gone, and a new connection serves.
    const Job database = ServerJob();
    ASSERT_FALSE(database.name.empty());
    ASSERT_EQ(Command("ENDJOB JOB(" + database.Slashed() + ") OPTION(*IMMED)"), "");
    OdbcStatement statement(m_sql.dbc);
    EXPECT_EQ(statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1"), SQL_ERROR);
    EXPECT_EQ(statement.Diag().state, "08S01");
    OdbcConnection again;
    ASSERT_TRUE(SQL_SUCCEEDED(again.Connect(s_host->DefaultConnectionString()))) << again.Diag().text;
    OdbcStatement fresh(again.dbc);
    EXPECT_TRUE(SQL_SUCCEEDED(fresh.Exec("SELECT * FROM SYSKVD/SYSDUMMY1"))) << fresh.Diag().text;
}

// LOG(*NOLIST) and SPLFACN(*DETACH) decide what is left of a job when it ends.
TEST_F(BatchJobHostTest, TheLogAndSpooledFileActionDecideWhatAnEndedJobLeaves)
{
    // The job logs waiting on QEZJOBLOG, each a spooled file of its queue.
    const auto jobLogs = [&]
    {
        const auto rows = Rows("SELECT OBJSIZE FROM TABLE(QSYS2.OBJECT_STATISTICS('QUSRSYS', '*OUTQ', 'QEZJOBLOG')) X");
        return rows.size() == 1 ? (std::atoll(rows[0][0].c_str()) - 4096) / 512 - 1 : -1;
    };
    struct Case
    {
        const char* job;
        const char* parameters;
        bool staysOnOutq;
        int logsAdded;
        const char* inLog;
    };
    const std::vector<Case> cases = {
        {"NOLISTOK", "CMD(CRTDTAARA DTAARA(QGPL/NOLISTA) TYPE(*CHAR) LEN(4)) LOG(4 00 *NOLIST)", false, 0, nullptr},
        {"NOLISTBAD", "CMD(DLTLIB LIB(NOSUCHLIB)) LOG(4 00 *NOLIST)", true, 1, "The library NOSUCHLIB does not exist"},
        {"DETACHED", "CMD(CRTDTAARA DTAARA(QGPL/DETACHA) TYPE(*CHAR) LEN(4)) SPLFACN(*DETACH)", false, 1, nullptr},
        {"KEPT", "CMD(CRTDTAARA DTAARA(QGPL/KEPTA) TYPE(*CHAR) LEN(4)) SPLFACN(*KEEP) MSGQ(QSYS/QSYSOPR)", true, 1,
         "CPC0904"},
    };
    for (const Case& c : cases)
    {
        const long long before = jobLogs();
        const Job job = Submit(std::string(c.parameters) + " JOB(" + c.job + ")");
        ASSERT_FALSE(job.name.empty()) << c.job;
        // Ended: on the output queue, or gone from the job table.
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                const std::string status = Status(job);
                return status != "*JOBQ" && status != "*ACTIVE";
            },
            20000))
            << c.job;
        EXPECT_EQ(Status(job) == "*OUTQ", c.staysOnOutq) << c.job << ": " << Status(job);
        EXPECT_EQ(jobLogs() - before, c.logsAdded) << c.job;
        if (c.inLog)
        {
            EXPECT_NE(JobLog(job).find(c.inLog), std::string::npos) << c.job;
        }
    }
    EXPECT_TRUE(ChangeDataArea_CHGDTAARA(m_session, "NOLISTA", "QGPL", "RAN")) << "the command ran without a log";
    EXPECT_TRUE(ChangeDataArea_CHGDTAARA(m_session, "DETACHA", "QGPL", "RAN"));
}

// ENDJOB *IMMED of a database server job in the middle of a statement: the statement stops
// and its client gets the lost link, not a wait for the statement's end.
TEST_F(BatchJobHostTest, EndjobImmediateInterruptsARunningStatement)
{
    const Job database = ServerJob();
    ASSERT_FALSE(database.name.empty());
    const std::string before = s_host->Control("counter");
    auto running = std::async(std::launch::async,
                              [&]
                              {
                                  OdbcStatement statement(m_sql.dbc);
                                  const SQLRETURN rc =
                                      statement.Exec("WITH T(N) AS (SELECT 1 FROM SYSKVD/SYSDUMMY1 UNION ALL SELECT "
                                                     "N + 1 FROM T WHERE N < 300000000) SELECT COUNT(*) FROM T");
                                  return std::make_pair(rc, statement.Diag().state);
                              });
    // The daemon has taken the statement.
    ASSERT_TRUE(PumpUntil([&] { return s_host->Control("counter") != before; }, 20000));
    const auto ending = std::chrono::steady_clock::now();
    ASSERT_EQ(Command("ENDJOB JOB(" + database.Slashed() + ") OPTION(*IMMED)"), "");
    ASSERT_EQ(running.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the client still waits";
    const auto [rc, state] = running.get();
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - ending).count(), 10);
    EXPECT_EQ(rc, SQL_ERROR);
    EXPECT_EQ(state, "08S01");
    // The job itself stops its statement and ends, well before the statement would have.
    EXPECT_TRUE(PumpUntil([&] { return Status(database) != "*ACTIVE"; }, 10000)) << Status(database);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - ending).count(), 10);
}

TEST_F(BatchJobHostTest, ChgjobChangesWhatQusrjobiReadsBack)
{
    const std::string own = m_session->m_strJob.ToStdString();
    ASSERT_EQ(Command("CHGJOB LOG(2 10 *MSG) LOGCLPGM(*YES) INQMSGRPY(*DFT) RUNPTY(25) JOBPTY(3) OUTQ(QUSRSYS/QEZDEBUG)"),
              "");
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveJobInformation_QUSRJOBI(m_session, CString(own), "JOBI0100", 1000, &text, &raw));
    EXPECT_EQ(ReadBinary4(raw, hostfmt::JOBI0100::RunPriority.offset), 25);
    ASSERT_TRUE(RetrieveJobInformation_QUSRJOBI(m_session, CString(own), "JOBI0400", 1000, &text, &raw));
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBI0400::LogClPrograms.offset, 10), "*YES");
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBI0400::InquiryReply.offset, 10), "*DFT");
    ASSERT_TRUE(RetrieveJobInformation_QUSRJOBI(m_session, CString(own), "JOBI0500", 1000, &text, &raw));
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBI0500::LogLevel.offset, 1), "2");
    EXPECT_EQ(ReadBinary4(raw, hostfmt::JOBI0500::LogSeverity.offset), 10);
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBI0500::LogText.offset, 10), "*MSG");
    ASSERT_TRUE(RetrieveJobInformation_QUSRJOBI(m_session, CString(own), "JOBI0300", 1000, &text, &raw));
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBI0300::JobQueuePriority.offset, 2), "3");
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBI0300::OutputQueue.offset, 10), "QEZDEBUG");
}

TEST_F(BatchJobHostTest, JobDescriptionsAndQueuesAreObjectsOfTheHost)
{
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveJobDescription_QWDRJOBD(m_session, "RUZEDUD   QZKMGUI", &text, &raw));
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBD0100::Name.offset, 10), "RUZEDUD");
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBD0100::JobQueue.offset, 10), "QZKMVK");
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBD0100::JobQueueLibrary.offset, 10), "QGPL");
    EXPECT_EQ(ReadFixedText(text, hostfmt::JOBD0100::LogText.offset, 10), "*SECLVL");
    EXPECT_FALSE(RetrieveJobDescription_QWDRJOBD(m_session, "NOSUCH    QGPL", &text, &raw));
    EXPECT_FALSE(RetrieveJobQueueInformation_QSPRJOBQ(m_session, "NOSUCH    QGPL", "JOBQ0100", &text, &raw));

    struct Case
    {
        const char* command;
        const char* message; // empty: the command runs
    };
    const Case cases[] = {
        {"CHKOBJ OBJ(QZKMGUI/RUZEDUD) OBJTYPE(*JOBD)", ""},   {"CHKOBJ OBJ(QGPL/QZKMVK) OBJTYPE(*JOBQ)", ""},
        {"CHKOBJ OBJ(QSYS/QZKMVK) OBJTYPE(*SBSD)", ""},       {"CHKOBJ OBJ(QGPL/RUZEDUD) OBJTYPE(*JOBD)", "CPF9801"},
        {"CHKOBJ OBJ(QZKMGUI/QZKMCPYMBR) OBJTYPE(*PGM)", ""}, {"CHKOBJ OBJ(QGPL/QZKMVK) OBJTYPE(*OUTQX)", "CPD0071"},
    };
    for (const Case& c : cases)
    {
        const std::string messages = Command(c.command);
        if (*c.message == '\0')
            EXPECT_EQ(messages, "") << c.command;
        else
            EXPECT_NE(messages.find(c.message), std::string::npos) << c.command << ": " << messages;
    }
}

TEST_F(BatchJobHostTest, BadSubmissionsAndJobCommandsAnswerTheHostsMessages)
{
    struct Case
    {
        std::string command;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"SBMJOB CMD(NOSUCHCMD X(1)) JOB(NOPE)", "CPD0030"},
        {"SBMJOB CMD(OTHERLIB/CRTLIB LIB(X)) JOB(NOPE)", "CPF1338"},
        {"SBMJOB JOB(NOCMD)", "CPD0074"},
        {"SBMJOB CMD(CRTLIB LIB(X) TEXT('open)) JOB(QUOTE)", "CPF0006"},
        {"SBMJOB CMD(CRTLIB LIB(X) JOB(PAREN)", "CPF0006"},
        {"SBMJOB CMD(CRTLIB LIB(X)) JOBQ(QGPL/NOSUCHQ)", "CPF3307"},
        {"SBMJOB CMD(CRTLIB LIB(X)) JOBD(QGPL/NOSUCHD)", "CPF1629"},
        {"SBMJOB CMD(CRTLIB LIB(X)) USER(NOBODY)", "CPF2204"},
        {"SBMJOB CMD(CRTLIB LIB(X)) INLLIBL(NOSUCHLIB)", "CPF2110"},
        {"SBMJOB CMD(CRTLIB LIB(X)) INLASPGRP(NOSUCHASP)", "CPF9814"},
        {"SBMJOB CMD(CRTLIB LIB(X)) INLASPGRP(*SYSBAS)", "CPD0071"},
        {"SBMJOB CMD(CRTLIB LIB(X)) MSGQ(QGPL/NOSUCHMSGQ)", "CPF2403"},
        {"SBMJOB CMD(CRTLIB LIB(X)) MSGQ(QUSRSYS/NOBODY)", "CPF2403"},
        {"SBMJOB CMD(CRTLIB LIB(X)) SPLFACN(*MAYBE)", "CPD0071"},
        {"SBMJOB CMD(CRTLIB LIB(X)) LOG(4 00 *ALL)", "CPD0071"},
        {"SBMJOB CMD(CRTLIB LIB(X)) OUTQ(QGPL/NOSUCHQ)", "CPF3357"},
        {"SBMJOB CMD(CRTLIB LIB(X)) SCDTIME(2561)", "CPD0071"},
        {"SBMJOB CMD(CRTLIB LIB(X)) ALWMLTTHD(*MAYBE)", "CPD0071"},
        {"ENDJOB JOB(999999/NOBODY/NOJOB)", "CPF1321"},
        {"ENDJOB JOB(" + std::string(m_session->m_strJob.Mid(20, 6).ToStdString()) + "/" +
             m_session->m_strJob.Mid(10, 10).Trim().ToStdString() + "/" +
             m_session->m_strJob.Left(10).Trim().ToStdString() + ")",
         "CPF1362"},
        {"ENDJOB JOB(000001/QSYS/QSYSARB) OPTION(*NOW)", "CPD0071"},
        {"ENDJOB JOB(000001/QSYS/QSYSARB)", "CPF1343"},
        {"CHGJOB RUNPTY(100)", "CPD0071"},
        {"CHGJOB LOG(5 00 *SECLVL)", "CPD0071"},
        {"HLDJOBQ JOBQ(QGPL/NOSUCHQ)", "CPF3307"},
        {"DLYJOB DLY(0)", "CPD0071"},
        {"HLDJOB JOB(000001/QSYS/QSYSARB)", "CPD0030"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Command(c.command).find(c.message), std::string::npos) << c.command;
}

TEST_F(BatchJobHostTest, AJobThatSubmitsItselfStopsAtTheCapOfQueuedJobs)
{
    ASSERT_EQ(Command("HLDJOBQ JOBQ(QGPL/QZKMVK)"), "");
    int submitted = 0;
    std::string failed;
    for (int i = 0; i < 200 && failed.empty(); ++i)
    {
        const std::string messages =
            Command("SBMJOB CMD(SBMJOB CMD(DLYJOB DLY(1)) JOB(LOOP)) JOB(LOOP) JOBQ(QGPL/QZKMVK)");
        if (messages.empty())
            ++submitted;
        else
            failed = messages;
    }
    EXPECT_NE(failed.find("CPF1338"), std::string::npos) << failed;
    EXPECT_GT(submitted, 0);
    EXPECT_LT(submitted, 200);
    ASSERT_EQ(Command("CLRJOBQ JOBQ(QGPL/QZKMVK)"), "");
    ASSERT_EQ(Command("RLSJOBQ JOBQ(QGPL/QZKMVK)"), "");
    EXPECT_EQ(Command("SBMJOB CMD(DLYJOB DLY(1)) JOB(AFTERCAP) JOBQ(QGPL/QZKMVK)"), "")
        << "the cap counts waiting jobs";
}

// A keyword these commands do not apply is refused with the host's message, and the
// command does nothing; the keywords they apply still run.
TEST_F(BatchJobHostTest, JobObjectAndSaveCommandsRefuseKeywordsTheyDoNotApply)
{
    ASSERT_EQ(Command("CRTPF FILE(QGPL/KWFILE) RCDLEN(10)"), "");
    ASSERT_EQ(Command("CRTSAVF FILE(QGPL/KWSAVED)"), "");
    const std::string user = s_host->User();
    struct Case
    {
        std::string command;
        const char* message; // "" when the command runs
    };
    const Case cases[] = {
        {"SBMJOB CMD(DLYJOB DLY(1)) JOB(KWHOLD) HOLD(*YES)", "CPD0043"},
        {"SBMJOB CMD(DLYJOB DLY(1)) JOB(KWPTY) JOBPTY(3) SPLFACN(*DETACH)", "CPD0043"},
        {"CHGJOB JOB(*) PRTTXT('Kept')", "CPD0043"},
        {"CHGOBJOWN OBJ(QGPL/KWFILE) OBJTYPE(*FILE) NEWOWN(" + user + ") CUROWNAUT(*SAME)", "CPD0071"},
        {"CHGOBJOWN OBJ(QGPL/KWFILE) OBJTYPE(*FILE) NEWOWN(" + user + ") ASPDEV(*)", "CPD0043"},
        {"CRTSAVF FILE(QGPL/KWSAVF) AUT(*ALL)", "CPD0043"},
        {"SAVLIB LIB(QGPL) DEV(*SAVF) SAVF(QGPL/KWSAVED) SAVACT(*LIB)", "CPD0043"},
        {"SAVOBJ OBJ(KWFILE) LIB(QGPL) DEV(*SAVF) SAVF(QGPL/KWSAVED) ACCPTH(*YES)", "CPD0043"},
        {"RSTOBJ OBJ(*ALL) SAVLIB(QGPL) DEV(*SAVF) SAVF(QGPL/KWSAVED) SAVDATE(010125)", "CPD0043"},
        {"RSTLIB SAVLIB(QGPL) DEV(*SAVF) SAVF(QGPL/KWSAVED) OPTION(*NEW)", "CPD0043"},
        {"CLRSAVF FILE(QGPL/KWSAVED) TEXT('x')", "CPD0043"},
        {"CHGOBJOWN OBJ(QGPL/KWFILE) OBJTYPE(*FILE) NEWOWN(" + user + ") CUROWNAUT(*REVOKE)", ""},
        {"CHGJOB JOB(*) RUNPTY(30)", ""},
        {"SAVOBJ OBJ(KWFILE) LIB(QGPL) DEV(*SAVF) SAVF(QGPL/KWSAVED) DTACPR(*YES) CLEAR(*ALL)", ""},
    };
    for (const Case& c : cases)
    {
        const std::string messages = Command(c.command);
        if (*c.message)
            EXPECT_NE(messages.find(c.message), std::string::npos) << c.command << ": " << messages;
        else
            EXPECT_EQ(messages, "") << c.command;
        EXPECT_EQ(messages.find("submitted to job queue"), std::string::npos) << c.command;
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE', 'KWSAVF')) X"),
              (std::vector<std::vector<std::string>>{{"0"}}));
    EXPECT_EQ(Rows("SELECT OBJOWNER FROM TABLE(QSYS2.OBJECT_STATISTICS('QGPL', '*FILE', 'KWFILE')) X"),
              (std::vector<std::vector<std::string>>{{user}}));
    for (const char* file : {"QGPL/KWFILE", "QGPL/KWSAVED"})
        EXPECT_EQ(Command(std::string("DLTF FILE(") + file + ")"), "") << file;
}

// The server library's QZKMCKQSYS and CHGOBJOWN are programs of its own: a CALL in a batch
// job runs them, and CHGOBJOWN gives every object of the library it names to QSECOFR.
TEST_F(BatchJobHostTest, TheServerLibrarysOwnerAndListProgramsRunInABatchJob)
{
    for (const char* command : {"CRTLIB LIB(OWNLIB)", "CRTDTAARA DTAARA(OWNLIB/AREA) TYPE(*CHAR) LEN(4)",
                                "CRTPF FILE(OWNLIB/DATA) RCDLEN(10)", "CRTSAVF FILE(OWNLIB/SAVED)"})
        ASSERT_EQ(Command(command), "") << command;
    const char* const owners = "SELECT COUNT(*), MIN(OBJOWNER), MAX(OBJOWNER) FROM "
                               "TABLE(QSYS2.OBJECT_STATISTICS('OWNLIB', '*ALL')) X";
    ASSERT_NE(Rows(owners)[0][1], "QSECOFR");
    struct Case
    {
        const char* job;
        const char* command;
        const char* endCode;
        const char* inLog; // a message the log holds; null for none
    };
    const Case cases[] = {
        {"CKQSYS", "CALL PGM(QZKMGUI/QZKMCKQSYS)", "end code 0", nullptr},
        {"OWNERS", "CALL PGM(QZKMGUI/CHGOBJOWN) PARM('OWNLIB')", "end code 0", nullptr},
        {"NOLIB", "CALL PGM(QZKMGUI/CHGOBJOWN) PARM('NOSUCHLIB')", "end code 20", "CPF2110"},
        {"NOPARM", "CALL PGM(QZKMGUI/CHGOBJOWN)", "end code 20", "CPD0172"},
    };
    for (const Case& c : cases)
    {
        const Job job = Submit(std::string("CMD(") + c.command + ") JOB(" + c.job + ")");
        ASSERT_TRUE(WaitFor(job, "*OUTQ")) << c.job << ": " << Status(job);
        const std::string log = JobLog(job);
        EXPECT_EQ(log.find("CPD0170"), std::string::npos) << log;
        EXPECT_NE(log.find(c.endCode), std::string::npos) << log;
        EXPECT_TRUE(!c.inLog || log.find(c.inLog) != std::string::npos) << log;
    }
    EXPECT_EQ(Rows(owners), (std::vector<std::vector<std::string>>{{"3", "QSECOFR", "QSECOFR"}}));
    EXPECT_EQ(Command("DLTLIB LIB(OWNLIB)"), "");
}

// CALL through the command server and QCMDEXC: the program table's programs with CL's
// parameters; a member copied into a user space decodes to the collection's facts.
TEST_F(BatchJobHostTest, CallReachesTheHostsProgramsThroughEveryPath)
{
    EXPECT_EQ(Command("QSYS/CALL PGM(QZKMGUI/CHKINSTALL) PARM(' ')"), "");
    OdbcStatement statement(m_sql.dbc);
    const std::string call = "CALL QSYS/QCMDEXC('CALL PGM(QZKMGUI/CHKINSTALL) PARM('' '')', 0000000041.00000)";
    EXPECT_TRUE(SQL_SUCCEEDED(statement.Exec(call))) << statement.Diag().text;

    struct Case
    {
        const char* command;
        const char* message;
    };
    const Case cases[] = {
        {"CALL PGM(QZKMGUI/NOSUCHPGM)", "CPD0170"},
        {"CALL PGM(NOSUCHLIB/CHKINSTALL)", "CPF0001"},
        {"CALL PGM(QZKMGUI/CHKINSTALL) PARM('a' 'b')", "CPD0172"},
        {"CALL PGM(QZKMGUI/QZKMCPYMBR) PARM('QGPL/NOFILE(X)' 'TSPACE    QTEMP' '16' '1000')", "CPF9812"},
        {"CALL PGM(QZKMGUI/QZKMCPYMBR) PARM('not a member' 'TSPACE    QTEMP' '16' '1000')", "CPF9898"},
        {"CALL PGM(QZKMGUI/QZKMCPYMBR) PARM('QUSRSYS/QAZKMCOLS(QAZKMCOLS)' 'TSPACE    QGPL' '16' '1000')", "CPF9898"},
        {"CALL PGM(QZKMGUI/CHKINSTALL) PARM(12345678901234567890)", "CPD0071"},
        {"CALL PGM(QZKMGUI/1BAD)", "CPF0006"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Command(c.command).find(c.message), std::string::npos) << c.command;
    // In a batch job: the job ends normally, its log naming the call.
    const Job called = Submit("CMD(CALL PGM(QZKMGUI/CHKINSTALL) PARM(' ')) JOB(CALLER)");
    ASSERT_TRUE(WaitFor(called, "*OUTQ")) << Status(called);
    const std::string log = JobLog(called);
    EXPECT_NE(log.find("CALL PGM(QZKMGUI/CHKINSTALL)"), std::string::npos) << log;
    EXPECT_EQ(log.find("CALL PGM(QZKMGUI/CHKINSTALL)"), log.rfind("CALL PGM(QZKMGUI/CHKINSTALL)")) << "logged once";
    EXPECT_NE(log.find("end code 0"), std::string::npos) << log;
    // The submitted command is the job's request message.
    EXPECT_EQ(Rows("SELECT MESSAGE_TEXT FROM TABLE(QSYS2.JOBLOG_INFO('" + called.Slashed() +
                   "')) X WHERE MESSAGE_TYPE = 'REQUEST'"),
              (std::vector<std::vector<std::string>>{{"CALL PGM(QZKMGUI/CHKINSTALL) PARM(' ')"}}));
    OdbcStatement missing(m_sql.dbc);
    EXPECT_EQ(missing.Exec("CALL QSYS/QCMDEXC('CALL PGM(QZKMGUI/NOSUCHPGM)', 0000000027.00000)"), SQL_ERROR);
    EXPECT_NE(missing.Diag().text.find("CPF0001"), std::string::npos) << missing.Diag().text;

    // QZKMCPYMBR of each collection's configuration, read as the collection information reads it.
    const auto collections =
        Rows("SELECT LIBNAME, COLNAME, SYSOSVRM, STARTTOD, ENDTOD FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' "
             "ORDER BY LIBNAME, COLNAME");
    ASSERT_FALSE(collections.empty());
    // Through QCMDEXC the copy lands in the database job's own QTEMP.
    const std::string copy = "CALL PGM(QZKMGUI/QZKMCPYMBR) PARM(''" + collections[0][0] + "/QAPMCONF(" +
                             collections[0][1] + ")'' ''TCOPY     QTEMP'' ''16'' ''    100000'')";
    OdbcStatement copied(m_sql.dbc);
    EXPECT_TRUE(SQL_SUCCEEDED(copied.Exec("CALL QSYS/QCMDEXC('" + copy + "', " + std::to_string(copy.size()) + ")")))
        << copied.Diag().text;
    for (const auto& collection : collections)
    {
        SCOPED_TRACE(collection[0] + "/" + collection[1]);
        CString space;
        ASSERT_TRUE(CopyMemberToUserSpace_QZKMCPYMBR(
            m_session, CString(collection[0] + "/QAPMCONF(" + collection[1] + ")"), "16", "    100000", space))
            << m_session->GetHostMessages().ToStdString();
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        ASSERT_TRUE(RetrieveUserSpace_QUSRTVUS(m_session, space, 1, 10, &text, &raw));
        const int count = std::atoi(ReadFixedText(text, 0, 10).ToStdString().c_str());
        ASSERT_GT(count, 0);
        ASSERT_TRUE(RetrieveUserSpace_QUSRTVUS(m_session, space, 11, count * 16, &text, &raw));
        std::map<std::string, std::vector<BYTE>> keys;
        std::map<std::string, std::string> texts;
        for (int i = 0; i < count; ++i)
        {
            const std::string key = ReadFixedText(text, i * 16 + 4, 2).Trim().ToStdString();
            keys[key].assign(raw + i * 16 + 6, raw + i * 16 + 16);
            texts[key] = ReadFixedText(text, i * 16 + 6, 10).ToStdString();
        }
        auto packed = [](const std::vector<BYTE>& bytes, size_t length)
        {
            long long value = 0;
            for (size_t i = 0; i < length; ++i)
            {
                value = value * 10 + (bytes[i] >> 4);
                if (i + 1 < length)
                    value = value * 10 + (bytes[i] & 0x0F);
            }
            return value;
        };
        ASSERT_TRUE(keys.count("R") && keys.count("IS") && keys.count("1") && keys.count("2"));
        const long long version = packed(keys["R"], 2);
        const long long release = packed({keys["R"].begin() + 2, keys["R"].end()}, 2);
        EXPECT_EQ("V" + std::to_string(version) + "R" + std::to_string(release / 10) + "M0", collection[2]);
        const long long seconds = packed(keys["IS"], 3);
        EXPECT_TRUE(seconds == 300 || seconds == 900) << seconds;
        // The date rule: CYYMMDD with its century digit last, then HHMMSS.
        auto timestamp = [](const std::string& date, const std::string& time)
        {
            if (date.size() != 7)
                return std::string();
            const std::string century = date.substr(6, 1) == "1" ? "20" : "19";
            return century + date.substr(0, 2) + "-" + date.substr(2, 2) + "-" + date.substr(4, 2) + "-" +
                   time.substr(0, 2) + "." + time.substr(2, 2) + "." + time.substr(4, 2);
        };
        EXPECT_EQ(timestamp(texts["1"], texts["2"]), collection[3].substr(0, 19));
        if (collection[4] != "null")
        {
            EXPECT_EQ(timestamp(texts["ED"], texts["ET"]), collection[4].substr(0, 19));
        }
        DeleteUserSpace_DLTUSRSPC(m_session, space);
    }
}
TEST_F(BatchJobHostTest, RunsqlstmStopsAtAStatementWhoseSeverityPassesTheErrorLevel)
{
    const std::string folder = (s_host->IfsDirectory() + "/scripts").toStdString();
    std::filesystem::create_directories(folder);
    {
        std::ofstream script(folder + "/third.sql");
        script << "-- the table; a comment's semicolon ends nothing\n"
                  "CREATE TABLE QGPL/SCRIPTED (N INTEGER, T VARCHAR(20));\n"
                  "INSERT INTO QGPL/SCRIPTED VALUES(1, 'semi;colon');\n"
                  "/* the third fails */ INSERT INTO QGPL/NOSUCHTABLE VALUES(2);\n"
                  "INSERT INTO QGPL/SCRIPTED VALUES(3, 'after')\n";
    }
    const std::string run = "QSYS/RUNSQLSTM SRCSTMF('/scripts/third.sql') COMMIT(*NONE) NAMING(*SYS) DECMPT(*PERIOD) ";
    const std::string failed = Command(run + "ERRLVL(10)");
    EXPECT_NE(failed.find("SQL9010"), std::string::npos) << failed;
    EXPECT_NE(failed.find("SQL0204"), std::string::npos) << failed;
    EXPECT_EQ(Rows("SELECT N, T FROM QGPL/SCRIPTED ORDER BY N"),
              (std::vector<std::vector<std::string>>{{"1", "semi;colon"}}));

    ASSERT_TRUE(Rows("DROP TABLE QGPL/SCRIPTED").empty());
    EXPECT_EQ(Command(run + "ERRLVL(40)"), "");
    EXPECT_EQ(Rows("SELECT N, T FROM QGPL/SCRIPTED ORDER BY N"),
              (std::vector<std::vector<std::string>>{{"1", "semi;colon"}, {"3", "after"}}));
    // Each run's listing is a spooled file of the job that ran it.
    const std::string own = m_session->m_strJob.ToStdString();
    const Job session{CString(own.substr(0, 10).c_str()).Trim().ToStdString(),
                      CString(own.substr(10, 10).c_str()).Trim().ToStdString(), own.substr(20, 6)};
    EXPECT_EQ(SpooledFileCount(session), 2);

    // In batch: the job ends with its log and the listing.
    ASSERT_TRUE(Rows("DROP TABLE QGPL/SCRIPTED").empty());
    const Job batch = Submit("CMD(" + run + "ERRLVL(40)) JOB(SCRIPT)");
    ASSERT_TRUE(WaitFor(batch, "*OUTQ")) << Status(batch);
    EXPECT_EQ(SpooledFileCount(batch), 2);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QGPL/SCRIPTED"), (std::vector<std::vector<std::string>>{{"2"}}));

    // A source member's lines are a script too.
    ASSERT_EQ(Command("CRTPF FILE(QGPL/SQLSRC) RCDLEN(80)"), "");
    for (const char* line : {"INSERT INTO QGPL/SCRIPTED", " VALUES(4, ''member'');"})
        ASSERT_TRUE(Rows(std::string("INSERT INTO QGPL/SQLSRC VALUES('") + line + "')").empty());
    EXPECT_EQ(Command("RUNSQLSTM SRCFILE(QGPL/SQLSRC) SRCMBR(SQLSRC) COMMIT(*NONE) NAMING(*SYS)"), "");
    EXPECT_EQ(Rows("SELECT T FROM QGPL/SCRIPTED WHERE N = 4"), (std::vector<std::vector<std::string>>{{"member"}}));

    // DECMPT(*COMMA): "2,5" is a number, ", " separates, and literals keep their commas.
    {
        std::ofstream script(folder + "/comma.sql");
        script << "CREATE TABLE QGPL/COMMAS (N DECIMAL(5, 2), M DECIMAL(5, 2), T VARCHAR(10));\n"
                  "INSERT INTO QGPL/COMMAS VALUES(2,5, 10,25, '1,5');\n"
                  "INSERT INTO QGPL/COMMAS VALUES(3, 4, 'x')\n";
    }
    EXPECT_EQ(Command("RUNSQLSTM SRCSTMF('/scripts/comma.sql') COMMIT(*NONE) NAMING(*SYS) DECMPT(*COMMA)"), "");
    EXPECT_EQ(Rows("SELECT N, M, T FROM QGPL/COMMAS ORDER BY N"),
              (std::vector<std::vector<std::string>>{{"2.50", "10.25", "1,5"}, {"3.00", "4.00", "x"}}));
    // With the period, "2,5" is two values: too many for the table, and the script stops there.
    ASSERT_TRUE(Rows("DROP TABLE QGPL/COMMAS").empty());
    EXPECT_NE(Command("RUNSQLSTM SRCSTMF('/scripts/comma.sql') COMMIT(*NONE) NAMING(*SYS) DECMPT(*PERIOD)")
                  .find("SQL9010"),
              std::string::npos);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM QGPL/COMMAS"), (std::vector<std::vector<std::string>>{{"0"}}));

    EXPECT_NE(Command("RUNSQLSTM SRCSTMF('/../../etc/passwd') COMMIT(*NONE)").find("CPFA0A9"), std::string::npos);
    EXPECT_NE(Command(run + "ERRLVL(50)").find("CPD0071"), std::string::npos);
    EXPECT_NE(Command("RUNSQLSTM COMMIT(*NONE)").find("CPD0074"), std::string::npos);
}

// JVM_INFO lists the active jobs that run a JVM; the server library's dump writes the JVM's
// garbage collection cycles into the library, its analysis table as the JVM counts them;
// a job without a JVM, a missing library and an ended job get the host's messages.
TEST_F(BatchJobHostTest, AJobsJvmIsListedWhileActiveAndItsDumpWritesItsCycles)
{
    const std::string jvms = "SELECT JOB_NAME, GC_CYCLE_NUMBER, MAX_HEAP_SIZE FROM TABLE(QSYS2.JVM_INFO()) X";
    ASSERT_EQ(Rows(jvms + " ORDER BY JOB_NAME"), (OdbcRows{{"000008/QSECOFR/QJVACMDSRV", "42", "2097152"},
                                                          {"000009/QSECOFR/QJVAEXEC", "7", "524288"}}));
    ASSERT_EQ(Command("CRTLIB LIB(JVMOUT)"), "");
    ASSERT_TRUE(Rows("CREATE OR REPLACE PROCEDURE QZKMGUI/QZKMJVMDMP (IN A CHAR(10), IN B CHAR(10), IN C CHAR(6), "
                     "IN D CHAR(10), IN E CHAR(10)) LANGUAGE C EXTERNAL NAME 'QZKMGUI/QZKMJVMDMP'")
                    .empty());
    const auto call = [&](const std::string& arguments)
    {
        OdbcStatement statement(m_sql.dbc);
        return SQL_SUCCEEDED(statement.Exec("CALL QZKMGUI/QZKMJVMDMP(" + arguments + ")")) ? std::string()
                                                                                           : statement.Diag().text;
    };
    ASSERT_EQ(call("'QJVACMDSRV', 'QSECOFR', '000008', '', 'JVMOUT'"), "");
    EXPECT_EQ(Rows("SELECT COUNT(*), SUM(GCDURMS), MIN(GCCYCLE), MAX(GCCYCLE) FROM "
                   "JVMOUT/QAZKMJVMGC_QJVACMDSRV_QSECOFR_000008"),
              (OdbcRows{{"42", "1596.000", "1", "42"}}));
    EXPECT_EQ(Rows("SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'JVMOUT' ORDER BY 1"),
              (OdbcRows{{"QAZKMJVMGC_QJVACMDSRV_QSECOFR_000008"}, {"QAZKMJVMGCRAW_QJVACMDSRV_QSECOFR_000008"}}));
    // A second dump makes the tables afresh.
    ASSERT_EQ(call("'QJVACMDSRV', 'QSECOFR', '000008', '', 'JVMOUT'"), "");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM JVMOUT/QAZKMJVMGCRAW_QJVACMDSRV_QSECOFR_000008"), (OdbcRows{{"42"}}));

    const struct
    {
        const char* arguments;
        const char* message;
    } refused[] = {
        {"'QPADEV0001', 'QSECOFR', '000007', '', 'JVMOUT'", "JVAB602"},
        {"'QJVACMDSRV', 'QSECOFR', '000008', '', 'NOSUCHLIB'", "CPF9810"},
        {"'NOSUCHJOB', 'QSECOFR', '000099', '', 'JVMOUT'", "CPF1321"},
    };
    for (const auto& c : refused)
        EXPECT_NE(call(c.arguments).find(c.message), std::string::npos) << c.arguments;

    ASSERT_EQ(Command("ENDJOB JOB(000008/QSECOFR/QJVACMDSRV) OPTION(*IMMED)"), "");
    EXPECT_EQ(Rows(jvms), (OdbcRows{{"000009/QSECOFR/QJVAEXEC", "7", "524288"}})) << "the other JVM runs on";
    EXPECT_NE(call("'QJVACMDSRV', 'QSECOFR', '000008', '', 'JVMOUT'").find("CPF1321"), std::string::npos);
}

// JOB_INFO lists the host's jobs in the state its status filter names: a job on a held queue
// waits there with its queue, moves to the output queue once it has run, and filters the
// function does not take are refused.
TEST_F(BatchJobHostTest, JobInfoListsTheJobsOfEachStateWithTheirQueue)
{
    ASSERT_EQ(Command("HLDJOBQ JOBQ(QGPL/QZKMVK)"), "");
    const Job job = Submit("CMD(DLYJOB DLY(1)) JOB(INFOJOB) JOBQ(QGPL/QZKMVK)");
    const std::string row = "SELECT JOB_STATUS, JOB_TYPE, COALESCE(JOB_QUEUE_NAME, '-'), "
                            "COALESCE(JOB_QUEUE_STATUS, '-') FROM TABLE(JOB_INFO('";
    const std::string where = "', '*ALL', '*ALL', '*ALL', '*ALL')) A WHERE JOB_NAME = '" + job.Slashed() + "'";
    EXPECT_EQ(Rows(row + "*JOBQ" + where), (OdbcRows{{"JOBQ", "BCH", "QZKMVK", "RELEASED"}}));
    EXPECT_TRUE(Rows(row + "*ACTIVE" + where).empty());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TABLE(QSYS2.JOB_INFO(JOB_STATUS_FILTER => '*ACTIVE')) A WHERE JOB_NAME = "
                   "'000007/QSECOFR/QPADEV0001'"),
              (OdbcRows{{"1"}}));
    ASSERT_EQ(Command("RLSJOBQ JOBQ(QGPL/QZKMVK)"), "");
    EXPECT_TRUE(PumpUntil([&] { return Rows(row + "*OUTQ" + where).size() == 1; }, 60000));
    EXPECT_EQ(Rows(row + "*ALL" + where), (OdbcRows{{"OUTQ", "BCH", "QZKMVK", "-"}}));
    for (const char* bad : {"TABLE(JOB_INFO('*NOPE')) A", "TABLE(JOB_INFO('*ALL', '*ALL', '*ALL', '*ALL', '*JOB')) A",
                            "TABLE(JOB_INFO(NO_SUCH_FILTER => '*ALL')) A"})
    {
        OdbcStatement statement(m_sql.dbc);
        EXPECT_EQ(statement.Exec(std::string("SELECT * FROM ") + bad), SQL_ERROR) << bad;
        EXPECT_NE(statement.Diag().text.find("SQL0171"), std::string::npos) << statement.Diag().text;
    }
}
} // namespace

// The disk units' statistics are the storage's own reads and writes: work on the host's files
// adds to their totals, and the elapsed seconds count for the reading job from its first read
// or its last reset, by the host's clock. An argument the function lacks is the host's error.
TEST_F(BatchJobHostTest, TheDiskUnitStatisticsCountTheStoragesWorkSinceTheReadersLastReset)
{
    const std::string totals = "SELECT SUM(TOTAL_READ_REQUESTS + TOTAL_WRITE_REQUESTS), MIN(ELAPSED_TIME) FROM "
                               "TABLE(QSYS2/SYSDISKSTAT()) X WHERE RESOURCE_STATUS = 'ACTIVE'";
    const OdbcRows before = Rows(totals);
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(before[0].size(), 2u) << before[0][0];
    EXPECT_EQ(Rows("CREATE TABLE QGPL/DISKWORK (TEXT CHAR(80))"), OdbcRows{});
    EXPECT_EQ(Rows("INSERT INTO QGPL/DISKWORK VALUES('one'), ('two'), ('three')"), OdbcRows{});
    ASSERT_EQ(s_host->Control("clock 100"), "ok");
    const OdbcRows after = Rows(totals);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_GT(std::atoll(after[0][0].c_str()), std::atoll(before[0][0].c_str()));
    EXPECT_GE(std::atoi(after[0][1].c_str()), 100);

    EXPECT_EQ(Rows("SELECT MAX(ELAPSED_TIME) FROM TABLE(QSYS2/SYSDISKSTAT(RESET_STATISTICS => 'YES')) X"),
              (OdbcRows{{"0"}}));
    EXPECT_EQ(Rows("SELECT MAX(ELAPSED_TIME) FROM TABLE(QSYS2/SYSDISKSTAT()) X"), (OdbcRows{{"0"}}))
        << "the reset holds for the next read";
    // The solid-state flag, the serial number and the capacity in bytes as the list reads them.
    EXPECT_EQ(Rows("SELECT UNIT_NUMBER, UNIT_TYPE, SERIAL_NUMBER, UNIT_MEDIA_CAPACITY FROM TABLE(QSYS2/SYSDISKSTAT()) X "
                   "WHERE UNIT_TYPE = 1"),
              (OdbcRows{{"3", "1", "ZS91C05D4A", "283800000000"}}));
    const OdbcRows refused = Rows("SELECT * FROM TABLE(QSYS2/SYSDISKSTAT(ASP_NUMBER => 1)) X");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0][0].find("SQL0171"), std::string::npos) << refused[0][0];
    Rows("DROP TABLE QGPL/DISKWORK");
}
