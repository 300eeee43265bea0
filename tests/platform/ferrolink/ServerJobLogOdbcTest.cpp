// The database server job's log: its SQL errors, the commands QCMDEXC ran with their
// messages, read by JOBLOG_INFO while the job runs and from its QPJOBLOG once it ended.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace
{
class ServerJobLogOdbcTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override { ASSERT_TRUE(s_host && s_host->IsRunning()); }

    // Each message as "ID|TYPE|text", the id "-" for a request.
    static std::string Log(OdbcConnection& connection, const std::string& job)
    {
        std::string log;
        for (const auto& row : FetchRows(connection.dbc, "SELECT COALESCE(MESSAGE_ID, '-') || '|' || MESSAGE_TYPE || "
                                                         "'|' || MESSAGE_TEXT FROM TABLE(QSYS2.JOBLOG_INFO('" +
                                                             job + "')) X ORDER BY ORDINAL_POSITION"))
            log += row[0] + "\n";
        return log;
    }

    static HostSimFixture* s_host;
};

HostSimFixture* ServerJobLogOdbcTest::s_host = nullptr;

TEST_F(ServerJobLogOdbcTest, StatementsAndCommandsLogTheirMessages)
{
    OdbcConnection job;
    ASSERT_TRUE(SQL_SUCCEEDED(job.Connect(s_host->DefaultConnectionString()))) << job.Diag().text;
    {
        OdbcStatement statement(job.dbc);
        EXPECT_EQ(statement.Exec("SELECT * FROM QGPL/NOSUCHFILE"), SQL_ERROR);
        EXPECT_TRUE(SQL_SUCCEEDED(statement.Exec("CALL QSYS2.QCMDEXC('CRTLIB LIB(LOGGEDLIB)')")))
            << statement.Diag().text;
        EXPECT_EQ(statement.Exec("CALL QSYS/QCMDEXC('CRTLIB LIB(LOGGEDLIB)', 0000000021.00000)"), SQL_ERROR);
    }
    const std::string active = Log(job, "*");
    // The job names itself in its first message: "Job 000123/QUSER/QZDASOINIT started."
    const size_t at = active.find("Job ");
    ASSERT_NE(at, std::string::npos) << active;
    const std::string name = active.substr(at + 4, active.find(' ', at + 4) - at - 4);
    ASSERT_EQ(name.substr(6), "/QUSER/QZDASOINIT") << active;
    const std::string expected = "CPF1124|INFORMATIONAL|Job " + name + " started.\n"
                                 "SQL0204|DIAGNOSTIC|NOSUCHFILE in QGPL type *FILE not found.\n"
                                 "-|REQUEST|CRTLIB LIB(LOGGEDLIB)\n"
                                 "CPC2102|COMPLETION|Library LOGGEDLIB created.\n"
                                 "-|REQUEST|CRTLIB LIB(LOGGEDLIB)\n"
                                 "CPF2111|ESCAPE|Library LOGGEDLIB already exists.\n";
    EXPECT_EQ(active.substr(0, expected.size()), expected);
    EXPECT_NE(active.find("SQL0443|DIAGNOSTIC|"), std::string::npos) << active;

    // Ended, the job's log is its spooled file, with the same messages.
    SQLDisconnect(job.dbc);
    OdbcConnection reader;
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Connect(s_host->DefaultConnectionString()))) << reader.Diag().text;
    // The job ends once the server has seen the link close; its spooled log closes with its end.
    std::string ended;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((ended = Log(reader, name)).find("Database server job") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(ended.find("Database server job"), std::string::npos) << ended;
    EXPECT_NE(ended.find("SQL0204|DIAGNOSTIC|NOSUCHFILE in QGPL type *FILE not found."), std::string::npos) << ended;
    EXPECT_NE(ended.find("CPF2111|ESCAPE|Library LOGGEDLIB already exists."), std::string::npos) << ended;
    OdbcStatement cleanup(reader.dbc);
    cleanup.Exec("CALL QSYS2.QCMDEXC('DLTLIB LIB(LOGGEDLIB)')");
}
} // namespace
