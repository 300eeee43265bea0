// The host's trace analyses over a time range called as the stored-procedure manager calls
// them: what each refuses, with the host's message, and that a refused call leaves its
// table without rows of the collection.
#include "CodeLookups.h"
#include "OdbcApi.h"
#include "OdbcTestHelpers.h"
#include "TextHelpers.h"
#include "TraceHostSuite.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class TraceAnalysisRoutinesHostTest : public TraceHostSuite
{
protected:
    struct RefusedCall
    {
        const char* what;
        CString call;
        const char* hostText;
    };
    // Each call fails with its text in the host's message.
    static void ExpectRefused(const std::vector<RefusedCall>& cases)
    {
        OdbcConnection connection;
        ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString()))) << connection.Diag().text;
        for (const RefusedCall& c : cases)
        {
            SCOPED_TRACE(c.what);
            OdbcStatement statement(connection.dbc);
            EXPECT_FALSE(SQL_SUCCEEDED(statement.Exec(c.call.ToStdString()))) << c.call.GetString();
            EXPECT_NE(statement.Diag().text.find(c.hostText), std::string::npos) << statement.Diag().text;
        }
    }
};

constexpr const char* kWhole = "'2000-01-01-00.00.00.000000', '2100-01-01-00.00.00.000000'";
} // namespace

TEST_F(TraceAnalysisRoutinesHostTest, TheDiskAndCallStackAnalysesRefuseWhatTheHostCannotRun)
{
    RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/QAZKMDBKT", nullptr);
    const CString disk = "CALL QZKMGUI/QZKMGVPIO3('PEXLAB', 'TRACE1', ";
    const CString stacks = "CALL QZKMGUI/QZKMGVSTK1('PEXLAB', ";
    const struct
    {
        const char* what;
        CString call;
        const char* hostText;
    } cases[] = {
        {"no bucket table", disk + kWhole + ", 'DFT', '1')", "CPF9812"},
        {"a mapping that is none", disk + kWhole + ", 'NOSUCH', '1')", "not found in QUSRSYS/QAZKMDBKT"},
        {"a mapping that is no name", disk + kWhole + ", 'A B', '1')", "Mapping A B not valid"},
        {"a range size of 0", disk + kWhole + ", 'DFT', '0')", "Range size 0 not valid"},
        {"an end before the start", disk + "'2100-01-01-00.00.00.000000', '2000-01-01-00.00.00.000000', 'DFT', '1')",
         "not valid"},
        {"a grouping beyond 3", stacks + "'TRACE1', 'N4YYYNY', " + kWhole + ", '1')", "options N4YYYNY not valid"},
        {"options too short", stacks + "'TRACE1', 'NY', " + kWhole + ", '1')", "options NY not valid"},
        {"a collection without stacks", stacks + "'TCPIP1', 'N0YYYNY', " + kWhole + ", '1')", "CPF3C26"},
    };
    OdbcConnection connection;
    ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString()))) << connection.Diag().text;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The table, with its default mapping, from the second case on.
        if (CString(c.what) == "a mapping that is none")
        {
            ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CALL QZKMGUI/QZKMCDBKT('QUSRSYS')", nullptr));
        }
        OdbcStatement statement(connection.dbc);
        EXPECT_FALSE(SQL_SUCCEEDED(statement.Exec(c.call.ToStdString()))) << c.call.GetString();
        EXPECT_NE(statement.Diag().text.find(c.hostText), std::string::npos) << statement.Diag().text;
    }
    LookupRows left;
    EXPECT_FALSE(
        RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM PEXLAB/QAZKMGVPIO", {}, 1, nullptr, left))
        << "no refused call made the disk table";
    RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/QAZKMDBKT", nullptr);
}

TEST_F(TraceAnalysisRoutinesHostTest, TheHotDataStatisticsAndProfileAnalysesRefuseWhatTheHostCannotRun)
{
    const CString hot = "CALL QZKMGUI/QZKMGVPIOC('PEXLAB', ";
    const CString statistics = "CALL QZKMGUI/QZKMGVSDF1('PEXLAB', ";
    const CString profile = "CALL QZKMGUI/QZKMGVTPRF('PEXLAB', ";
    const std::vector<RefusedCall> cases = {
        {"no disk units wanted", hot + "'TRACE1', 0)", "Value 0 not valid"},
        {"a trace without disk events", hot + "'PROFILE1', 256)", "CPF3C26"},
        {"a collection that is none", hot + "'NOSUCH', 256)", "NOSUCH"},
        {"one call level", statistics + "'STATFLAT', 1)", "Call levels 1 not valid"},
        {"call levels beyond 90", statistics + "'STATFLAT', 91)", "Call levels 91 not valid"},
        {"a trace without statistics", statistics + "'TRACE1', 5)", "CPF3C26"},
        {"a value that is no number", profile + "'TRACE1', 'x', " + kWhole + ")", "Value x not valid"},
        {"a negative value", profile + "'TRACE1', '-4', " + kWhole + ")", "Value -4 not valid"},
        {"a trace without stacks", profile + "'TCPIP1', '0', " + kWhole + ")", "CPF3C26"},
        {"an unreadable start", profile + "'TRACE1', '0', 'abc', '2100-01-01-00.00.00.000000')", "not valid"},
    };
    ExpectRefused(cases);
    for (const char* table : {"QAZKMGVHOT", "QAZKMGVSDF", "QAZKMGVTPR"})
    {
        LookupRows left;
        EXPECT_FALSE(RunLookupQueryOnDataManager(kSystem, CString("SELECT COUNT(*) AS N FROM PEXLAB/") + table, {}, 1,
                                                 nullptr, left))
            << table << ": no refused call made the table";
    }
}

TEST_F(TraceAnalysisRoutinesHostTest, TheTcpIpAnalysisRefusesWhatTheHostCannotRun)
{
    const CString tcp = "CALL QZKMGUI/QZKMGVCMN1('PEXLAB', ";
    const CString reserved = ", '', '', '', '')";
    const std::vector<RefusedCall> cases = {
        {"the operations switched off", tcp + "'TCPIP1', " + kWhole + ", '01110'" + reserved,
         "options 01110 not valid"},
        {"four switches", tcp + "'TCPIP1', " + kWhole + ", '1111'" + reserved, "options 1111 not valid"},
        {"a switch that is no digit", tcp + "'TCPIP1', " + kWhole + ", '1111Y'" + reserved, "options 1111Y not valid"},
        {"a trace without TCP/IP events", tcp + "'TRACE1', " + kWhole + ", '11110'" + reserved, "CPF3C26"},
        {"an unreadable end", tcp + "'TCPIP1', '2000-01-01-00.00.00.000000', '2100-13'" + ", '11110'" + reserved,
         "not valid"},
        {"a collection that is none", tcp + "'NOSUCH', " + kWhole + ", '11110'" + reserved, "NOSUCH"},
        {"no reserved arguments", tcp + "'TCPIP1', " + kWhole + ", '11110')", "SQL0440"},
    };
    ExpectRefused(cases);
    LookupRows left;
    EXPECT_FALSE(
        RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM PEXLAB/QAZKMGVCMN", {}, 1, nullptr, left))
        << "no refused call made the TCP/IP table";
}

// The profile's sampled stacks: the profile analysis of the demo profile counts each of its
// stacked samples once for every procedure on the stack.
TEST_F(TraceAnalysisRoutinesHostTest, TheProfileAnalysisOfTheDemoProfileCountsItsSampledStacks)
{
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "CALL QZKMGUI/QZKMGVTPRF('PEXLAB', 'PROFILE1', '0', " + CString(kWhole) + ")", nullptr))
        << Logged().right(2000).toStdString();
    LookupRows profile;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT PROCEDURE, HITS, LEAFHITS, SAMPLES FROM PEXLAB/QAZKMGVTPR WHERE "
                                            "COLNAME = 'PROFILE1' ORDER BY HITS DESC, PROCEDURE",
                                            {}, 0, nullptr, profile));
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85PIAD", nullptr);
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE ALIAS QGPL/H85PIAD FOR PEXLAB/QAYPEIAD(PROFILE1)", nullptr));
    LookupRows stacked;
    ASSERT_TRUE(
        RunLookupQueryOnDataManager(kSystem, "SELECT COUNT(*) AS N FROM QGPL/H85PIAD", {}, 1, nullptr, stacked));
    RunStatementOnDataManager(kSystem, "DROP ALIAS QGPL/H85PIAD", nullptr);
    RunStatementOnDataManager(kSystem, "DROP TABLE PEXLAB/QAZKMGVTPR", nullptr);
    const CString samples = CString(stacked.Value(0, "N")).Trim();
    ASSERT_EQ(samples, "80") << "every fifth of the profile's 400 events";
    ASSERT_GE(profile.rows.size(), 4u);
    EXPECT_EQ(CString(profile.Value(0, "HITS")).Trim(), samples) << "the outermost procedure is on every stack";
    int leaves = 0;
    for (size_t i = 0; i < profile.rows.size(); ++i)
    {
        EXPECT_EQ(CString(profile.Value(i, "SAMPLES")).Trim(), samples);
        leaves += TextToInt(profile.Value(i, "LEAFHITS"));
    }
    EXPECT_EQ(leaves, TextToInt(samples)) << "each sample has one leaf";
}
