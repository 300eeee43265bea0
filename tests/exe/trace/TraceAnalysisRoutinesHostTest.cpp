// The host's trace analyses over a time range called as the stored-procedure manager calls
// them: what each refuses, with the host's message, and that a refused call leaves its
// table without rows of the collection.
#include "CodeLookups.h"
#include "OdbcTestHelpers.h"
#include "TraceHostSuite.h"

#include <gtest/gtest.h>

namespace
{
using TraceAnalysisRoutinesHostTest = TraceHostSuite;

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
        {"a collection without stacks", stacks + "'PROFILE1', 'N0YYYNY', " + kWhole + ", '1')", "CPF3C26"},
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
    const struct
    {
        const char* what;
        CString call;
        const char* hostText;
    } cases[] = {
        {"no disk units wanted", hot + "'TRACE1', 0)", "Value 0 not valid"},
        {"a trace without disk events", hot + "'PROFILE1', 256)", "CPF3C26"},
        {"a collection that is none", hot + "'NOSUCH', 256)", "NOSUCH"},
        {"one call level", statistics + "'STATFLAT', 1)", "Call levels 1 not valid"},
        {"call levels beyond 90", statistics + "'STATFLAT', 91)", "Call levels 91 not valid"},
        {"a trace without statistics", statistics + "'TRACE1', 5)", "CPF3C26"},
        {"a value that is no number", profile + "'TRACE1', 'x', " + kWhole + ")", "Value x not valid"},
        {"a negative value", profile + "'TRACE1', '-4', " + kWhole + ")", "Value -4 not valid"},
        {"a profile without stacks", profile + "'PROFILE1', '0', " + kWhole + ")", "CPF3C26"},
        {"an unreadable start", profile + "'TRACE1', '0', 'abc', '2100-01-01-00.00.00.000000')", "not valid"},
    };
    OdbcConnection connection;
    ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString()))) << connection.Diag().text;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        OdbcStatement statement(connection.dbc);
        EXPECT_FALSE(SQL_SUCCEEDED(statement.Exec(c.call.ToStdString()))) << c.call.GetString();
        EXPECT_NE(statement.Diag().text.find(c.hostText), std::string::npos) << statement.Diag().text;
    }
    for (const char* table : {"QAZKMGVHOT", "QAZKMGVSDF", "QAZKMGVTPR"})
    {
        LookupRows left;
        EXPECT_FALSE(RunLookupQueryOnDataManager(kSystem, CString("SELECT COUNT(*) AS N FROM PEXLAB/") + table, {}, 1,
                                                 nullptr, left))
            << table << ": no refused call made the table";
    }
}
