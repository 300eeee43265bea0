// The host's SQL errors through the driver: one case per error class, with the help the
// host's message file gives for its id, and the job serving on after each.
#include "HostSimFixture.h"
#include "MessageHelpCall.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string Repeat(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::string Nested(int depth)
{
    return "SELECT " + Repeat("(", depth) + "1" + Repeat(")", depth) + " FROM SYSKVD/SYSDUMMY1";
}

std::string NestedCase(int depth)
{
    return "SELECT " + Repeat("CASE WHEN 1 = 1 THEN ", depth) + "1" + Repeat(" END", depth) + " FROM SYSKVD/SYSDUMMY1";
}

std::string NestedSubselects(int depth)
{
    return Repeat("SELECT * FROM (", depth) + "SELECT 1 AS X FROM SYSKVD/SYSDUMMY1" + Repeat(") AS T", depth);
}

std::string NestedCalls(int depth)
{
    return "SELECT " + Repeat("ABS(", depth) + "1" + Repeat(")", depth) + " FROM SYSKVD/SYSDUMMY1";
}

std::string ManyUnions(int terms)
{
    std::string text = "SELECT 1 FROM SYSKVD/SYSDUMMY1";
    for (int i = 1; i < terms; ++i)
        text += " UNION ALL SELECT 1 FROM SYSKVD/SYSDUMMY1";
    return text;
}

std::string LongSum(int terms)
{
    return "SELECT 1" + Repeat(" + 1", terms) + " FROM SYSKVD/SYSDUMMY1";
}

class HostSqlErrorsOdbcTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(SQL_SUCCEEDED(m_connection.Connect(s_host->DefaultConnectionString()))) << m_connection.Diag().text;
    }

    bool DummyWorks()
    {
        OdbcStatement statement(m_connection.dbc);
        if (!SQL_SUCCEEDED(statement.Exec("SELECT REQD FROM SYSKVD/SYSDUMMY1")))
            return false;
        return SQLFetch(statement.stmt) == SQL_SUCCESS;
    }

    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};

HostSimFixture* HostSqlErrorsOdbcTest::s_host = nullptr;

TEST_F(HostSqlErrorsOdbcTest, EachErrorClassHasItsStateCodeIdAndHelp)
{
    {
        OdbcStatement setup(m_connection.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(setup.Exec("CREATE TABLE QGPL/ERRT (K CHAR(4) NOT NULL PRIMARY KEY, V VARCHAR(10))")))
            << setup.Diag().text;
        ASSERT_TRUE(SQL_SUCCEEDED(setup.Exec("INSERT INTO QGPL/ERRT VALUES('A', 'one')"))) << setup.Diag().text;
    }
    struct Case
    {
        const char* what;
        std::string sql;
        const char* state;
        int native;
        const char* id;
    };
    const std::string nul("SELECT 'A\0B' FROM SYSKVD/SYSDUMMY1", 35);
    const Case cases[] = {
        {"syntax", "SELEC 1 FROM SYSKVD/SYSDUMMY1", "42601", -104, "SQL0104"},
        {"missing table", "SELECT * FROM QGPL/NOSUCH", "42704", -204, "SQL0204"},
        {"missing column", "SELECT NOPE FROM SYSKVD/SYSDUMMY1", "42703", -206, "SQL0206"},
        {"ambiguous column", "SELECT REQD FROM SYSKVD/SYSDUMMY1 A, SYSKVD/SYSDUMMY1 B", "42702", -203, "SQL0203"},
        {"null into not null", "INSERT INTO QGPL/ERRT VALUES(NULL, 'x')", "23502", -407, "SQL0407"},
        {"duplicate key", "INSERT INTO QGPL/ERRT VALUES('A', 'two')", "23505", -803, "SQL0803"},
        {"existing object", "CREATE TABLE QGPL/ERRT (K INTEGER)", "42710", -601, "SQL0601"},
        {"unnamed column of a new file", "CREATE TABLE QGPL/ERRC AS (SELECT K, LENGTH(V) FROM QGPL/ERRT) WITH DATA",
         "42908", -153, "SQL0153"},
        {"value too long", "INSERT INTO QGPL/ERRT VALUES('ABCDE', 'x')", "22001", -404, "SQL0404"},
        {"value too long in an update", "UPDATE QGPL/ERRT SET V = 'ABCDEFGHIJK'", "22001", -404, "SQL0404"},
        {"character CCSID 37 cannot hold", "INSERT INTO QGPL/ERRT VALUES('B', 'ohm \xce\xa9')", "22021", -330,
         "SQL0330"},
        {"too few values", "INSERT INTO QGPL/ERRT VALUES('B')", "42802", -117, "SQL0117"},
        {"too many values", "INSERT INTO QGPL/ERRT (K) VALUES('C', 'x')", "42802", -117, "SQL0117"},
        {"wrong argument count", "SELECT SUBSTR('ABC') FROM SYSKVD/SYSDUMMY1", "42884", -440, "SQL0440"},
        {"division by zero", "SELECT 7 / (REQD = 'N') FROM SYSKVD/SYSDUMMY1", "22012", -802, "SQL0802"},
        {"unknown function", "SELECT NOFUNC(1) FROM SYSKVD/SYSDUMMY1", "42704", -204, "SQL0204"},
        {"cast of a bad character", "SELECT CAST('X1' AS INTEGER) FROM SYSKVD/SYSDUMMY1", "22018", -420, "SQL0420"},
        {"bad date", "SELECT DATE('2024-13-45') FROM SYSKVD/SYSDUMMY1", "22007", -181, "SQL0181"},
        {"bad substring argument", "SELECT LEFT('ABC', -1) FROM SYSKVD/SYSDUMMY1", "22011", -138, "SQL0138"},
        {"failing command", "CALL QSYS/QCMDEXC('CHKOBJ OBJ(QGPL/NOPE) OBJTYPE(*FILE)', 0000000036.00000)", "38501",
         -443, "SQL0443"},
        {"NUL in a literal", nul, "42601", -7, "SQL0007"},
        {"deep parentheses", Nested(300), "54001", -101, "SQL0101"},
        {"deep sub-selects", NestedSubselects(150), "54001", -101, "SQL0101"},
        {"deep function calls", NestedCalls(400), "54001", -101, "SQL0101"},
        {"deep CASE", NestedCase(400), "54001", -101, "SQL0101"},
        {"many set operations", ManyUnions(700), "54001", -101, "SQL0101"},
        {"long expression", LongSum(1500), "54001", -101, "SQL0101"},
        {"name over 128 characters", "SELECT " + std::string(129, 'C') + " FROM SYSKVD/SYSDUMMY1", "42622", -107,
         "SQL0107"},
        {"library over 10 characters", "SELECT * FROM LIBRARYNAME1/ERRT", "42622", -107, "SQL0107"},
        {"SQLite function", "SELECT SQLITE_VERSION() FROM SYSKVD/SYSDUMMY1", "42704", -204, "SQL0204"},
        {"SQLite pragma", "PRAGMA TABLE_INFO('x')", "42601", -104, "SQL0104"},
        {"SQLite catalogue", "SELECT * FROM SQLITE_MASTER", "42704", -204, "SQL0204"},
        {"storage name", "SELECT * FROM \"QGPL/ERRT\"", "42704", -204, "SQL0204"},
        {"statement over the length limit", "SELECT '" + std::string(2097152, 'x') + "' FROM SYSKVD/SYSDUMMY1", "54001",
         -101, "SQL0101"},
        {"statement over the frame cap", "SELECT '" + std::string(17u << 20, 'x') + "' FROM SYSKVD/SYSDUMMY1", "54001",
         -101, "SQL0101"},
        {"control characters in a name", "SELECT \"A\x01B\" FROM SYSKVD/SYSDUMMY1", "42703", -206, "SQL0206"},
        {"quoted name of no column", "SELECT \"REQD\", \"NOPE\" FROM SYSKVD/SYSDUMMY1", "42703", -206, "SQL0206"},
        {"row number of a grouped nested select", "SELECT RRN(G) FROM (SELECT COUNT(*) AS N FROM QGPL/ERRT) G", "42999",
         -255, "SQL0255"},
    };
    // Another job's cursor, open with rows left, lives through every case.
    OdbcConnection other;
    ASSERT_TRUE(SQL_SUCCEEDED(other.Connect(s_host->DefaultConnectionString()))) << other.Diag().text;
    OdbcStatement cursor(other.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(cursor.Exec("WITH R(N) AS (SELECT 1 FROM SYSKVD/SYSDUMMY1 UNION ALL SELECT N + 1 FROM R "
                                          "WHERE N < 20000) SELECT N FROM R")))
        << cursor.Diag().text;
    ASSERT_EQ(SQLFetch(cursor.stmt), SQL_SUCCESS);
    for (const Case& c : cases)
    {
        OdbcStatement statement(m_connection.dbc);
        const SQLRETURN rc = SQLExecDirect(statement.stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(c.sql.data())),
                                           static_cast<SQLINTEGER>(c.sql.size()));
        ASSERT_EQ(rc, SQL_ERROR) << c.what;
        const OdbcDiag diag = statement.Diag();
        EXPECT_EQ(diag.state, c.state) << c.what << ": " << diag.text;
        EXPECT_EQ(diag.native, c.native) << c.what << ": " << diag.text;
        const size_t at = diag.text.find("SQL");
        ASSERT_NE(at, std::string::npos) << c.what << ": " << diag.text;
        EXPECT_EQ(diag.text.substr(at, 7), c.id) << c.what << ": " << diag.text;
        EXPECT_EQ(diag.text.find("sqlite"), std::string::npos) << c.what << ": " << diag.text;
        EXPECT_TRUE(DummyWorks()) << "after " << c.what;
    }
    int rest = 0;
    while (SQLFetch(cursor.stmt) == SQL_SUCCESS)
        ++rest;
    EXPECT_EQ(rest, 19999);
    // Every id above has its second-level text in the host's message file.
    for (const char* id : {"SQL0107", "SQL5016", "SQL0104", "SQL0204", "SQL0206", "SQL0203", "SQL0407", "SQL0803",
                           "SQL0601", "SQL0404", "SQL0117", "SQL0330", "SQL0440", "SQL0802", "SQL0420", "SQL0181",
                           "SQL0138", "SQL0443", "SQL0007", "SQL0101", "SQL0901", "SQL0255", "SQL0153"})
    {
        const std::string help = MessageHelpThroughQmhrtvm(*s_host, id);
        EXPECT_NE(help.find("Cause"), std::string::npos) << id << ": " << help;
        EXPECT_NE(help.find("Recovery"), std::string::npos) << id << ": " << help;
    }
    OdbcStatement view(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(view.Exec("SELECT COUNT(*) FROM QSYS2/MESSAGE_FILE_DATA WHERE MESSAGE_FILE = 'QSQLMSG' "
                                        "AND MESSAGE_ID IN ('SQL0101', 'SQL0802', 'SQL0440')")))
        << view.Diag().text;
    ASSERT_EQ(SQLFetch(view.stmt), SQL_SUCCESS);
    SQLINTEGER count = 0;
    SQLGetData(view.stmt, 1, SQL_C_SLONG, &count, 0, nullptr);
    EXPECT_EQ(count, 3);
}

TEST_F(HostSqlErrorsOdbcTest, TheUnknownFunctionNamesItsTypeAndTextsKeepTheirEnd)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_EQ(statement.Exec("SELECT NOFUNC(1) FROM SYSKVD/SYSDUMMY1"), SQL_ERROR);
    EXPECT_NE(statement.Diag().text.find("SQL0204 - NOFUNC in *LIBL type *N not found."), std::string::npos)
        << statement.Diag().text;
    const std::string nul("SELECT 'A\0B' FROM SYSKVD/SYSDUMMY1", 35);
    ASSERT_EQ(SQLExecDirect(statement.stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(nul.data())),
                            static_cast<SQLINTEGER>(nul.size())),
              SQL_ERROR);
    EXPECT_NE(statement.Diag().text.find("Character X'00' not valid in SQL statement."), std::string::npos)
        << statement.Diag().text;
}

TEST_F(HostSqlErrorsOdbcTest, DefaultStringWithoutPasswordSignsOnThroughTheSignonCache)
{
    // The connect string as the workbench builds it with FKLLOGON 1: no password at all.
    const std::string text = "SYSTEM=" + s_host->Settings().systemName.toLower().toStdString() +
                             ";UID=" + s_host->User() +
                             ";SIGNON=1;SSL=0;DATABASE=;EXTCOLINFO=1;NAMING=1;Driver={Ferrolink ODBC Driver};"
                             "BLOCKFETCH=1;BLOCKSIZE=256;COMPRESSION=1;CONCURRENCY=0;CMT=0;DFT=5;DSP=1;DEC=0;"
                             "DECFLOATERROROPTION=1;QUERYTIMEOUT=0;DBQ=QZKMGUI;KEEPALIVE=1;LAZYCLOSE=0;"
                             "LONGDATACOMPAT=1;MAXFIELDLEN=100;BITDATA=0;HEXPARSEROPT=0;TRANSLATE=0";
    ASSERT_TRUE(SignOnThroughClientAccess(*s_host, true));
    OdbcConnection connection;
    // The password comes from the cache the client-access sign-on filled.
    ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(text))) << connection.Diag().text;
    OdbcStatement statement(connection.dbc);
    EXPECT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1"))) << statement.Diag().text;

    // Without a cached password the same string is refused before anything reaches the host.
    ClearSignonCache();
    OdbcConnection refused;
    ASSERT_EQ(refused.Connect(text), SQL_ERROR);
    EXPECT_EQ(refused.Diag().state, "28000");
    EXPECT_EQ(refused.Diag().native, 8020);
}

TEST_F(HostSqlErrorsOdbcTest, SlashQualifiedNamesNeedSystemNaming)
{
    std::string sqlNaming = s_host->DefaultConnectionString();
    const size_t at = sqlNaming.find(";NAMING=1");
    ASSERT_NE(at, std::string::npos);
    sqlNaming.replace(at, 9, ";NAMING=0");
    OdbcConnection connection;
    ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(sqlNaming))) << connection.Diag().text;
    OdbcStatement statement(connection.dbc);
    ASSERT_EQ(statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1"), SQL_ERROR);
    EXPECT_EQ(statement.Diag().state, "42833");
    EXPECT_EQ(statement.Diag().native, -5016);
    EXPECT_NE(statement.Diag().text.find("SQL5016 - Qualified object name SYSDUMMY1 not valid."), std::string::npos)
        << statement.Diag().text;
    EXPECT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT * FROM SYSKVD.SYSDUMMY1"))) << statement.Diag().text;
}

TEST_F(HostSqlErrorsOdbcTest, LargeParameterArraysGoInSeveralRequests)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CREATE TABLE QGPL/BIGARRAY (V VARCHAR(2000))"))) << statement.Diag().text;
    // 6,000 rows of 1,500 bytes: more than one request can hold.
    constexpr int kRows = 6000;
    constexpr int kWidth = 1501;
    std::vector<char> values(static_cast<size_t>(kRows) * kWidth, 'v');
    for (int i = 0; i < kRows; ++i)
        values[static_cast<size_t>(i) * kWidth + kWidth - 1] = '\0';
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    SQLSetStmtAttr(statement.stmt, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(kRows), 0);
    SQLBindParameter(statement.stmt, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 2000, 0, values.data(), kWidth,
                     nullptr);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("INSERT INTO QGPL/BIGARRAY VALUES(?)"))) << statement.Diag().text;
    SQLLEN rows = 0;
    SQLRowCount(statement.stmt, &rows);
    EXPECT_EQ(rows, kRows);
    // The daemon saw several executions whose rows add up to the array.
    std::istringstream counter(s_host->Control("counter"));
    std::string word;
    int executions = 0;
    counter >> word >> executions;
    while (counter >> word && word != "rows")
        ;
    int total = 0;
    for (int part = 0; counter >> part;)
        total += part;
    EXPECT_GT(executions, 1);
    EXPECT_EQ(total, kRows);
    OdbcStatement count(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(count.Exec("SELECT COUNT(*) FROM QGPL/BIGARRAY WHERE LENGTH(V) = 1500")));
    ASSERT_EQ(SQLFetch(count.stmt), SQL_SUCCESS);
    SQLINTEGER n = 0;
    SQLGetData(count.stmt, 1, SQL_C_SLONG, &n, 0, nullptr);
    EXPECT_EQ(n, kRows);
}
// The server library's programs answer from the job's state, and fail as on a host
// once the library is gone; the connection works either way.
class ServerLibraryOdbcTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartSuiteHost(s_host); }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    static std::string JobName(SQLHDBC dbc)
    {
        char job[64] = {};
        SQLINTEGER length = 0;
        SQLGetConnectAttr(dbc, 2110, job, sizeof job, &length);
        return job;
    }
    static HostSimFixture* s_host;
};

HostSimFixture* ServerLibraryOdbcTest::s_host = nullptr;

TEST_F(ServerLibraryOdbcTest, SetUpValuesReachTheJobAndAMissingLibraryFailsAsOnAHost)
{
    OdbcConnection connection;
    ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString())));
    OdbcStatement statement(connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CALL QZKMGUI/QZKMIODBC ('30', '2000', '500', '*YES', '0', '0', "
                                             "'*NOMAX', '*SAME', '*NOMAX', '*SAME', '1')")))
        << statement.Diag().text;
    int priority = 0, timeSlice = 0, ccsid = 0;
    ASSERT_TRUE(JobRunAttributes(*s_host, JobName(connection.dbc), priority, timeSlice, ccsid));
    EXPECT_EQ(priority, 30);
    EXPECT_EQ(timeSlice, 2000);
    EXPECT_EQ(ccsid, 500);
    // *SAME keeps what the job has.
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CALL QZKMGUI/QZKMIODBC ('*SAME', '*SAME', '*SAME', '*SAME', '0', '0', "
                                             "'*SAME', '*SAME', '*SAME', '*SAME', '1')")));
    ASSERT_TRUE(JobRunAttributes(*s_host, JobName(connection.dbc), priority, timeSlice, ccsid));
    EXPECT_EQ(priority, 30);
    struct Case
    {
        const char* sql;
        const char* state;
        const char* id;
    };
    const Case wrong[] = {
        {"CALL QZKMGUI/QZKMIODBC ('20', '*SAME')", "42884", "SQL0440"},
        {"CALL QZKMGUI/QZKMIODBC ('200', '*SAME', '*SAME', '*SAME', '0', '0', '*SAME', '*SAME', '*SAME', '*SAME', "
         "'1')",
         "38501", "SQL0443"},
    };
    for (const Case& c : wrong)
    {
        ASSERT_EQ(statement.Exec(c.sql), SQL_ERROR) << c.sql;
        EXPECT_EQ(statement.Diag().state, c.state) << statement.Diag().text;
        EXPECT_NE(statement.Diag().text.find(c.id), std::string::npos) << statement.Diag().text;
    }
    // The job's name through GETJOBINFO's escape message.
    ASSERT_EQ(statement.Exec("CALL QSYS/QCMDEXC('QZKMGUI/GETJOBINFO', 0000000018.00000)"), SQL_ERROR);
    const std::string text = statement.Diag().text;
    const size_t at = text.find("CPF9898");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.substr(at + 10, 26), JobName(connection.dbc));

    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CALL QSYS/QCMDEXC('DLTLIB LIB(QZKMGUI)', 0000000019.00000)")))
        << statement.Diag().text;
    const Case gone[] = {
        {"CALL QZKMGUI/QZKMIODBC ('*SAME', '*SAME', '37', '*SAME', '0', '0', '*SAME', '*SAME', '*SAME', '*SAME', '1')",
         "42704", "SQL0204"},
        {"CALL QSYS/QCMDEXC('QZKMGUI/GETJOBINFO', 0000000018.00000)", "38501", "CPF0006"},
        {"CALL QSYS/QCMDEXC('CALL QZKMGUI/QZKMCKQSYS', 0000000023.00000)", "38501", "CPF0001"},
    };
    for (const Case& c : gone)
    {
        ASSERT_EQ(statement.Exec(c.sql), SQL_ERROR) << c.sql;
        EXPECT_EQ(statement.Diag().state, c.state) << statement.Diag().text;
        EXPECT_NE(statement.Diag().text.find(c.id), std::string::npos) << statement.Diag().text;
    }
    EXPECT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1")));
    OdbcConnection later;
    EXPECT_TRUE(SQL_SUCCEEDED(later.Connect(s_host->DefaultConnectionString()))) << later.Diag().text;
}
} // namespace
