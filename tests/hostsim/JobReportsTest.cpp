// Reports a job prints of another job, read back through SQL: DSPJOB OPTION(*ENVVAR) lists the
// job's variables and PRTJVMJOB the JVM's report items as QPJVAWRKVM, whose lines
// SPOOLED_FILE_DATA gives for the newest file SPOOLED_FILE_INFO names; a job without a JVM is
// refused and prints nothing. ENVIRONMENT_VARIABLE_INFO lists the system's and the job's own.
// A list read right after its count agrees with it, and a job started in between is listed;
// one read a second later is read anew.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace
{
class JobReportsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(SQL_SUCCEEDED(m_connection.Connect(s_host->DefaultConnectionString()))) << m_connection.Diag().text;
    }
    std::string Rows(const std::string& sql) { return RowsText(m_connection.dbc, sql); }
    // Empty when the command ran, else the host's message.
    std::string Command(const std::string& text)
    {
        char length[32];
        std::snprintf(length, sizeof length, "%015.5f", static_cast<double>(text.size()));
        OdbcStatement statement(m_connection.dbc);
        const SQLRETURN rc = statement.Exec("CALL QSYS/QCMDEXC('" + text + "', " + length + ")");
        return SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA ? std::string() : statement.Diag().text;
    }
    // The newest file of the name the connected user printed, its lines joined by ";".
    std::string Printed(const std::string& file)
    {
        return Rows("SELECT SPOOLED_DATA FROM TABLE(SYSTOOLS.SPOOLED_FILE_DATA(JOB_NAME => (SELECT JOB_NUMBER CONCAT "
                    "'/' CONCAT JOB_USER CONCAT '/' CONCAT JOB_NAME FROM TABLE(QSYS2.SPOOLED_FILE_INFO(USER_NAME => "
                    "'*CURRENT')) WHERE SPOOLED_FILE_NAME = '" +
                    file + "' ORDER BY CREATION_TIMESTAMP DESC FETCH FIRST 1 ROWS ONLY), SPOOLED_FILE_NAME => '" +
                    file + "')) ORDER BY ORDINAL_POSITION");
    }
    std::string Count(const std::string& file)
    {
        return Rows("SELECT COUNT(*) FROM TABLE(QSYS2.SPOOLED_FILE_INFO(USER_NAME => '*CURRENT')) WHERE "
                    "SPOOLED_FILE_NAME = '" +
                    file + "'");
    }

    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};

HostSimFixture* JobReportsTest::s_host = nullptr;
} // namespace

TEST_F(JobReportsTest, PrtjvmjobPrintsTheJvmsItemsAndRefusesAJobWithoutOne)
{
    const std::string before = Count("QPJVAWRKVM");
    EXPECT_NE(Command("QSYS/PRTJVMJOB JOB(000007/QSECOFR/QPADEV0001) OPTION(*CRTOPT)").find("JVAB602"),
              std::string::npos);
    EXPECT_EQ(Count("QPJVAWRKVM"), before) << "no file for a job without a JVM";
    EXPECT_NE(Command("QSYS/PRTJVMJOB JOB(000008/QSECOFR/QJVACMDSRV) OPTION(*NONE)"), "");

    ASSERT_EQ(Command("QSYS/PRTJVMJOB JOB(000008/QSECOFR/QJVACMDSRV) OPTION(*PASEENVVAR)"), "");
    const std::string report = Printed("QPJVAWRKVM");
    EXPECT_NE(report.find("  Page  1"), std::string::npos) << report;
    EXPECT_NE(report.find("Job  . . . . . . :   QJVACMDSRV"), std::string::npos) << report;
    EXPECT_NE(report.find("; LANG=C; -;"), std::string::npos) << report;
    // The long PATH goes on in a second line.
    EXPECT_NE(report.find("; PATH=/QOpenSys/pkgs/bin"), std::string::npos) << report;
    EXPECT_NE(report.find(";   "), std::string::npos) << report;
    // The newest file is the one read.
    ASSERT_EQ(Command("QSYS/PRTJVMJOB JOB(000008/QSECOFR/QJVACMDSRV) OPTION(*GC)"), "");
    EXPECT_NE(Printed("QPJVAWRKVM").find("Garbage collection cycles: 42"), std::string::npos);
    EXPECT_EQ(Printed("QPJVAWRKVM").find("LANG=C"), std::string::npos);
}

TEST_F(JobReportsTest, DspjobPrintsAnotherJobsVariablesAndTheViewListsTheSystemsAndItsOwn)
{
    ASSERT_EQ(Command("QSYS/DSPJOB JOB(000007/QSECOFR/QPADEV0001) OUTPUT(*PRINT) OPTION(*ENVVAR) DUPJOBOPT(*MSG)"), "");
    const std::string listing = Printed("QPDSPJOB");
    EXPECT_NE(listing.find(";Lang                                     'de'"), std::string::npos) << listing;
    EXPECT_NE(listing.find("E N D  O F  L I S T I N G"), std::string::npos);
    EXPECT_NE(listing.find(" 1208;"), std::string::npos) << "the CCSID in the last five columns";

    ASSERT_EQ(Command("ADDENVVAR ENVVAR(MY_VAR) VALUE(''here'')"), "");
    EXPECT_EQ(Rows("SELECT VAR_TYPE, VAR_NAME, VAR_VALUE FROM QSYS2/ENVIRONMENT_VARIABLE_INFO WHERE VAR_NAME IN "
                   "('MY_VAR', 'TZ') ORDER BY VAR_NAME"),
              "JOB,MY_VAR,here;SYSTEM,TZ,UTC");
    ASSERT_EQ(Command("DSPJOB OUTPUT(*PRINT) OPTION(*ENVVAR)"), "");
    EXPECT_NE(Printed("QPDSPJOB").find(";MY_VAR                                   'here'"), std::string::npos)
        << Printed("QPDSPJOB");
}

TEST_F(JobReportsTest, TheActiveJobsReadAfterTheirCountAreTheHostsJobsAsTheyAreThen)
{
    const std::string list = "SELECT JOB_NAME FROM TABLE(QSYS2.ACTIVE_JOB_INFO(DETAILED_INFO => 'NONE')) X";
    const std::string count = "select count(*) FROM (" + list + "\r\n) RECCOUNT OPTIMIZE FOR 1 ROW";
    const auto rows = [](const std::string& text)
    { return text.empty() ? 0L : std::count(text.begin(), text.end(), ';') + 1L; };
    const long counted = std::stol(Rows(count));
    ASSERT_GT(counted, 0);
    EXPECT_EQ(rows(Rows(list)), counted);
    // A job that starts between the count and the list is one more row of the list.
    EXPECT_EQ(std::stol(Rows(count)), counted);
    auto other = std::make_unique<OdbcConnection>();
    ASSERT_TRUE(SQL_SUCCEEDED(other->Connect(s_host->DefaultConnectionString()))) << other->Diag().text;
    EXPECT_EQ(rows(Rows(list)), counted + 1);
    // And once it has ended, a count and its list agree on the jobs without it.
    other.reset();
    const auto agree = [&] { return std::stol(Rows(count)) == counted && rows(Rows(list)) == counted; };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool agreed = agree();
    while (!agreed && std::chrono::steady_clock::now() < until)
        agreed = agree();
    EXPECT_TRUE(agreed);
}

// The count's rows stand for the list after it for less than a second of the host's clock:
// once the clock has moved on, the list shows the jobs as they are then.
TEST_F(JobReportsTest, AListReadASecondAfterItsCountShowsTheJobsAsTheyAreThen)
{
    const std::string list = "SELECT ELAPSED_TIME FROM TABLE(QSYS2.ACTIVE_JOB_INFO(DETAILED_INFO => 'NONE')) X";
    const std::string count = "select count(*) FROM (" + list + "\r\n) RECCOUNT OPTIMIZE FOR 1 ROW";
    const auto first = [](const std::string& text) { return std::stol(text.substr(0, text.find(';'))); };
    const long before = first(Rows(list));
    ASSERT_GT(std::stol(Rows(count)), 0);
    // The clock's passing is what is waited for; nothing may reach the host in between, as any
    // statement would take the count's offer away.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_GE(first(Rows(list)), before + 1);
}

// Each active job counts its initial thread and the threads it runs beside it: the
// collector's two, one for every other job.
TEST_F(JobReportsTest, EachActiveJobCountsItsOwnThreads)
{
    EXPECT_EQ(Rows("SELECT SUBSTR(JOB_NAME, 1, 6), THREAD_COUNT FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) X "
                   "WHERE THREAD_COUNT <> 1"),
              "000006,3");
    EXPECT_GT(std::stol(Rows("SELECT COUNT(*) FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) X WHERE THREAD_COUNT = 1")), 1);
}
