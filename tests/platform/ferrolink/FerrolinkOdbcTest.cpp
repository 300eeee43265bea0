// The Ferrolink ODBC driver through unixODBC against the simulated host.
#include "HostSimFixture.h"
#include "OdbcTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace
{
class FerrolinkOdbcTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        StartSuiteHost(s_host);
        OdbcConnection connection;
        ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(s_host->DefaultConnectionString())));
        OdbcStatement statement(connection.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CREATE TABLE QGPL/SCROLL (N INTEGER, NAME VARCHAR(20))")))
            << statement.Diag().text;
        // 100 rows through one parameter array.
        std::vector<SQLINTEGER> numbers(100);
        std::vector<char> names(100 * 21, 0);
        std::vector<SQLLEN> nameLengths(100, SQL_NTS);
        for (int i = 0; i < 100; ++i)
        {
            numbers[i] = i + 1;
            std::snprintf(&names[i * 21], 21, "row %03d", i + 1);
        }
        SQLSetStmtAttr(statement.stmt, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(100), 0);
        SQLBindParameter(statement.stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, numbers.data(), 0,
                         nullptr);
        SQLBindParameter(statement.stmt, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 20, 0, names.data(), 21,
                         nameLengths.data());
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("INSERT INTO QGPL/SCROLL VALUES(?, ?)"))) << statement.Diag().text;
        SQLLEN rows = 0;
        SQLRowCount(statement.stmt, &rows);
        ASSERT_EQ(rows, 100);
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(SQL_SUCCEEDED(m_connection.Connect(s_host->DefaultConnectionString()))) << m_connection.Diag().text;
    }
    static std::string JobName(SQLHDBC dbc)
    {
        char job[64] = {};
        SQLINTEGER length = 0;
        SQLGetConnectAttr(dbc, 2110, job, sizeof job, &length);
        return job;
    }

    static HostSimFixture* s_host;
    OdbcConnection m_connection;
};

HostSimFixture* FerrolinkOdbcTest::s_host = nullptr;

TEST_F(FerrolinkOdbcTest, DefaultConnectionStringGivesTheServerJob)
{
    const std::string job = JobName(m_connection.dbc);
    ASSERT_EQ(job.size(), 26u);
    // The server job runs as QUSER; what it makes belongs to the user signed on to it.
    EXPECT_EQ(job.substr(0, 20), "QZDASOINITQUSER     ");
    EXPECT_EQ(job.substr(20).find_first_not_of("0123456789"), std::string::npos);
    {
        OdbcStatement create(m_connection.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(create.Exec("CREATE TABLE QGPL/JOBOWNED (N INTEGER)"))) << create.Diag().text;
    }
    EXPECT_EQ(RowsText(m_connection.dbc, "SELECT TABLE_OWNER FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'JOBOWNED'"),
              s_host->User());
    EXPECT_EQ(RowsText(m_connection.dbc, "DROP TABLE QGPL/JOBOWNED"), "");

    OdbcConnection second;
    ASSERT_TRUE(SQL_SUCCEEDED(second.Connect(s_host->DefaultConnectionString())));
    EXPECT_NE(JobName(second.dbc), job) << "each connection has its own job";
}

TEST_F(FerrolinkOdbcTest, DataSourceConnectAnswersTheDummyTable)
{
    OdbcConnection dsn;
    const std::string user = s_host->User();
    const std::string password = s_host->Password();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLConnect(dsn.dbc, (SQLCHAR*)HostSimFixture::DataSourceName(), SQL_NTS,
                                         (SQLCHAR*)user.c_str(), SQL_NTS, (SQLCHAR*)password.c_str(), SQL_NTS)))
        << dsn.Diag().text;
    OdbcStatement statement(dsn.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1"))) << statement.Diag().text;
    ASSERT_EQ(SQLFetch(statement.stmt), SQL_SUCCESS);
    char value[8] = {};
    SQLLEN indicator = 0;
    ASSERT_EQ(SQLGetData(statement.stmt, 1, SQL_C_CHAR, value, sizeof value, &indicator), SQL_SUCCESS);
    EXPECT_STREQ(value, "Y");
    EXPECT_EQ(SQLFetch(statement.stmt), SQL_NO_DATA);
    EXPECT_EQ(SQLMoreResults(statement.stmt), SQL_NO_DATA);
}

TEST_F(FerrolinkOdbcTest, StaticCursorScrollsWithChangingRowArraySize)
{
    OdbcStatement statement(m_connection.dbc);
    SQLSetStmtAttr(statement.stmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
    SQLSetStmtAttr(statement.stmt, SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT N, NAME FROM QGPL/SCROLL ORDER BY N FOR READ ONLY")))
        << statement.Diag().text;
    SQLSMALLINT columns = 0;
    SQLNumResultCols(statement.stmt, &columns);
    ASSERT_EQ(columns, 2);
    SQLINTEGER numbers[10] = {};
    SQLLEN indicators[10] = {};
    char names[10][21] = {};
    SQLLEN nameIndicators[10] = {};
    SQLULEN fetched = 0;
    SQLSetStmtAttr(statement.stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(10), 0);
    SQLSetStmtAttr(statement.stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    SQLBindCol(statement.stmt, 1, SQL_C_SLONG, numbers, 0, indicators);
    SQLBindCol(statement.stmt, 2, SQL_C_CHAR, names, 21, nameIndicators);

    struct Step
    {
        SQLSMALLINT orientation;
        SQLLEN offset;
        SQLULEN arraySize;
        SQLINTEGER first;
        SQLULEN rows;
    };
    const Step steps[] = {
        {SQL_FETCH_FIRST, 0, 10, 1, 10},      {SQL_FETCH_ABSOLUTE, 50, 10, 50, 10},
        {SQL_FETCH_ABSOLUTE, 20, 10, 20, 10}, {SQL_FETCH_RELATIVE, 5, 10, 25, 10},
        {SQL_FETCH_NEXT, 0, 3, 35, 3},        {SQL_FETCH_NEXT, 0, 3, 38, 3},
        {SQL_FETCH_ABSOLUTE, -1, 3, 100, 1},  {SQL_FETCH_RELATIVE, -10, 10, 90, 10},
    };
    for (const Step& step : steps)
    {
        SQLSetStmtAttr(statement.stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(step.arraySize), 0);
        ASSERT_EQ(SQLFetchScroll(statement.stmt, step.orientation, step.offset), SQL_SUCCESS)
            << "orientation " << step.orientation << " offset " << step.offset << ": " << statement.Diag().text;
        ASSERT_EQ(fetched, step.rows) << "orientation " << step.orientation << " offset " << step.offset;
        for (SQLULEN i = 0; i < step.rows; ++i)
        {
            EXPECT_EQ(numbers[i], step.first + static_cast<SQLINTEGER>(i));
            char expected[21];
            std::snprintf(expected, sizeof expected, "row %03d", step.first + static_cast<int>(i));
            EXPECT_STREQ(names[i], expected);
        }
    }
    EXPECT_EQ(SQLFetchScroll(statement.stmt, SQL_FETCH_ABSOLUTE, 101), SQL_NO_DATA);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(SQLFetchScroll(statement.stmt, SQL_FETCH_PRIOR, 0), SQL_SUCCESS);
    EXPECT_EQ(numbers[0], 91);
    EXPECT_EQ(SQLCloseCursor(statement.stmt), SQL_SUCCESS);
    EXPECT_EQ(SQLCloseCursor(statement.stmt), SQL_ERROR);
    EXPECT_EQ(statement.Diag().state, "24000");
}

TEST_F(FerrolinkOdbcTest, ForwardOnlyCursorRefusesScrolling)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT N FROM QGPL/SCROLL")));
    EXPECT_EQ(SQLFetchScroll(statement.stmt, SQL_FETCH_ABSOLUTE, 3), SQL_ERROR);
    EXPECT_EQ(statement.Diag().state, "HY106");
}

TEST_F(FerrolinkOdbcTest, DescribesColumnsAndAttributes)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_TRUE(
        SQL_SUCCEEDED(SQLPrepare(statement.stmt, (SQLCHAR*)"SELECT N, NAME FROM QGPL/SCROLL WHERE N > ?", SQL_NTS)))
        << statement.Diag().text;
    SQLSMALLINT columns = 0;
    SQLNumResultCols(statement.stmt, &columns);
    ASSERT_EQ(columns, 2);
    SQLCHAR name[32] = {};
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    ASSERT_EQ(SQLDescribeCol(statement.stmt, 2, name, sizeof name, &nameLength, &type, &size, &digits, &nullable),
              SQL_SUCCESS);
    EXPECT_STREQ(reinterpret_cast<char*>(name), "NAME");
    EXPECT_EQ(type, SQL_VARCHAR);
    EXPECT_EQ(size, 20u);

    struct Attribute
    {
        SQLUSMALLINT column;
        SQLUSMALLINT field;
        SQLLEN number;
        const char* text;
    };
    const Attribute attributes[] = {
        {1, SQL_DESC_NAME, 0, "N"},
        {1, SQL_DESC_LABEL, 0, "N"},
        {1, SQL_DESC_TYPE_NAME, 0, "INTEGER"},
        {2, SQL_DESC_TYPE_NAME, 0, "VARCHAR"},
        {1, SQL_DESC_DISPLAY_SIZE, 11, nullptr},
        {2, SQL_DESC_DISPLAY_SIZE, 20, nullptr},
        {1, SQL_DESC_TYPE, SQL_INTEGER, nullptr},
        {1, SQL_DESC_CONCISE_TYPE, SQL_INTEGER, nullptr},
        {1, SQL_DESC_OCTET_LENGTH, 4, nullptr},
        {2, SQL_DESC_OCTET_LENGTH, 20, nullptr},
        {2, SQL_DESC_LENGTH, 20, nullptr},
        {1, SQL_DESC_UNSIGNED, SQL_FALSE, nullptr},
        {2, SQL_DESC_UNSIGNED, SQL_TRUE, nullptr},
    };
    for (const Attribute& attribute : attributes)
    {
        char text[64] = {};
        SQLSMALLINT textLength = 0;
        SQLLEN number = -99;
        ASSERT_TRUE(SQL_SUCCEEDED(SQLColAttribute(statement.stmt, attribute.column, attribute.field, text, sizeof text,
                                                  &textLength, &number)))
            << attribute.field;
        if (attribute.text)
            EXPECT_STREQ(text, attribute.text) << attribute.field;
        else
            EXPECT_EQ(number, attribute.number) << attribute.field;
    }
    SQLINTEGER limit = 97;
    SQLBindParameter(statement.stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, &limit, 0, nullptr);
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(statement.stmt))) << statement.Diag().text;
    int rows = 0;
    while (SQLFetch(statement.stmt) == SQL_SUCCESS && rows < 1000)
        ++rows;
    EXPECT_EQ(rows, 3);
}

TEST_F(FerrolinkOdbcTest, BitDataColumnsComeAsBinaryUnlessTranslated)
{
    OdbcStatement setup(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(setup.Exec("CREATE TABLE QGPL/BITS (B CHAR(4) FOR BIT DATA, T CHAR(4))")))
        << setup.Diag().text;
    ASSERT_TRUE(SQL_SUCCEEDED(setup.Exec("INSERT INTO QGPL/BITS VALUES(X'C1C2C3C4', 'ABCD')"))) << setup.Diag().text;

    std::string translated = s_host->DefaultConnectionString();
    translated.replace(translated.find("TRANSLATE=0"), 11, "TRANSLATE=1");
    struct Case
    {
        std::string connection;
        SQLLEN type;
    };
    const Case cases[] = {{s_host->DefaultConnectionString(), SQL_BINARY}, {translated, SQL_CHAR}};
    for (const Case& c : cases)
    {
        OdbcConnection connection;
        ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(c.connection))) << connection.Diag().text;
        OdbcStatement statement(connection.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT B, T FROM QGPL/BITS"))) << statement.Diag().text;
        SQLLEN type = 0;
        SQLColAttribute(statement.stmt, 1, SQL_DESC_CONCISE_TYPE, nullptr, 0, nullptr, &type);
        EXPECT_EQ(type, c.type);
        SQLColAttribute(statement.stmt, 2, SQL_DESC_CONCISE_TYPE, nullptr, 0, nullptr, &type);
        EXPECT_EQ(type, SQL_CHAR);
    }
    // The bytes as the host holds them: the client converts them from the job's CCSID.
    OdbcStatement read(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(read.Exec("SELECT B FROM QGPL/BITS")));
    ASSERT_EQ(SQLFetch(read.stmt), SQL_SUCCESS);
    unsigned char bytes[4] = {};
    SQLLEN length = 0;
    ASSERT_EQ(SQLGetData(read.stmt, 1, SQL_C_BINARY, bytes, sizeof bytes, &length), SQL_SUCCESS);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(std::memcmp(bytes, "\xC1\xC2\xC3\xC4", 4), 0);
}

TEST_F(FerrolinkOdbcTest, TruncationAndNullIndicators)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_TRUE(
        SQL_SUCCEEDED(statement.Exec("SELECT NAME, CAST(NULL AS INTEGER) AS NOVALUE FROM QGPL/SCROLL WHERE N = 7")))
        << statement.Diag().text;
    char name[5] = {};
    SQLLEN nameIndicator = 0;
    SQLINTEGER nothing = 0;
    SQLLEN nothingIndicator = 0;
    SQLBindCol(statement.stmt, 1, SQL_C_CHAR, name, sizeof name, &nameIndicator);
    SQLBindCol(statement.stmt, 2, SQL_C_SLONG, &nothing, 0, &nothingIndicator);
    ASSERT_EQ(SQLFetch(statement.stmt), SQL_SUCCESS_WITH_INFO);
    EXPECT_EQ(statement.Diag().state, "01004");
    EXPECT_STREQ(name, "row ");
    EXPECT_EQ(nameIndicator, 7);
    EXPECT_EQ(nothingIndicator, SQL_NULL_DATA);
}

TEST_F(FerrolinkOdbcTest, ConversionErrorIsFkl0111)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT NAME FROM QGPL/SCROLL WHERE N = 7")));
    ASSERT_EQ(SQLFetch(statement.stmt), SQL_SUCCESS);
    SQLINTEGER number = 0;
    SQLLEN indicator = 0;
    EXPECT_EQ(SQLGetData(statement.stmt, 1, SQL_C_SLONG, &number, 0, &indicator), SQL_ERROR);
    const OdbcDiag diag = statement.Diag();
    EXPECT_EQ(diag.state, "22018");
    EXPECT_NE(diag.text.find("FKL0111"), std::string::npos) << diag.text;
}

TEST_F(FerrolinkOdbcTest, HostErrorsCarryPrefixesCodesAndOffset)
{
    OdbcStatement statement(m_connection.dbc);
    const std::string bad = "SELECT * FROM SYSKVD/SYSDUMMY1 WHERE WHERE";
    ASSERT_EQ(statement.Exec(bad), SQL_ERROR);
    OdbcDiag diag = statement.Diag();
    EXPECT_EQ(diag.state, "42601");
    EXPECT_EQ(diag.native, -104);
    EXPECT_EQ(diag.text.rfind("[KVD][Ferrolink ODBC Driver][Jovane for Halvos]SQL0104 - ", 0), 0u) << diag.text;
    SQLINTEGER records = 0, native = 0;
    EXPECT_EQ(SQLGetDiagField(SQL_HANDLE_STMT, statement.stmt, 0, SQL_DIAG_NUMBER, &records, 0, nullptr), SQL_SUCCESS);
    EXPECT_EQ(records, 1);
    EXPECT_EQ(SQLGetDiagField(SQL_HANDLE_STMT, statement.stmt, 1, SQL_DIAG_NATIVE, &native, 0, nullptr), SQL_SUCCESS);
    EXPECT_EQ(native, -104);
    SQLCHAR state[6] = {};
    SQLSMALLINT stateLength = 0;
    EXPECT_EQ(SQLGetDiagField(SQL_HANDLE_STMT, statement.stmt, 1, SQL_DIAG_SQLSTATE, state, sizeof state, &stateLength),
              SQL_SUCCESS);
    EXPECT_STREQ(reinterpret_cast<char*>(state), "42601");
    SQLINTEGER offset = 0;
    ASSERT_EQ(SQLGetStmtAttr(statement.stmt, 2114, &offset, 0, nullptr), SQL_SUCCESS);
    // 1-based: the offending token starts at the character given.
    ASSERT_GT(offset, 0);
    ASSERT_LE(static_cast<size_t>(offset), bad.size());
    EXPECT_EQ(bad.substr(static_cast<size_t>(offset) - 1, 5), "WHERE");

    ASSERT_EQ(statement.Exec("SELECT * FROM TABLE(QSYS2.NO_SUCH_FUNCTION(NAME => 'X')) AS T"), SQL_ERROR);
    EXPECT_EQ(statement.Diag().native, -204) << statement.Diag().text;

    ASSERT_EQ(statement.Exec("SELECT * FROM QGPL/NOSUCHFILE"), SQL_ERROR);
    diag = statement.Diag();
    EXPECT_EQ(diag.state, "42704");
    EXPECT_EQ(diag.native, -204);
    EXPECT_NE(diag.text.find("SQL0204 - "), std::string::npos) << diag.text;
    SQLGetStmtAttr(statement.stmt, 2114, &offset, 0, nullptr);
    EXPECT_EQ(offset, 0);
}

TEST_F(FerrolinkOdbcTest, BlockedInsertRunsInBlocksOfFifty)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CREATE TABLE QGPL/BLOCKED (ID INTEGER, TEXT VARCHAR(30))")));
    ASSERT_TRUE(
        SQL_SUCCEEDED(SQLPrepare(statement.stmt, (SQLCHAR*)"INSERT INTO QGPL/BLOCKED ? ROWS VALUES(?, ?)", SQL_NTS)))
        << statement.Diag().text;
    SQLINTEGER ids[50];
    char texts[50][31];
    SQLLEN lengths[50];
    SQLBindParameter(statement.stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, ids, 0, nullptr);
    SQLBindParameter(statement.stmt, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 30, 0, texts, 31, lengths);
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    for (int done = 0; done < 120;)
    {
        const int block = std::min(50, 120 - done);
        for (int i = 0; i < block; ++i)
        {
            ids[i] = done + i + 1;
            lengths[i] = std::snprintf(texts[i], sizeof texts[i], "text %d", done + i + 1);
        }
        SQLSetStmtAttr(statement.stmt, SQL_ATTR_PARAMSET_SIZE,
                       reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(block)), 0);
        ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(statement.stmt))) << statement.Diag().text;
        done += block;
    }
    const std::string counter = s_host->Control("counter");
    EXPECT_EQ(counter.substr(0, counter.find(" calls")), "statements 3");
    EXPECT_EQ(counter.substr(counter.find(" rows")), " rows 50 50 20");

    OdbcStatement check(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(check.Exec("SELECT COUNT(*), MAX(ID), MIN(TEXT) FROM QGPL/BLOCKED")));
    ASSERT_EQ(SQLFetch(check.stmt), SQL_SUCCESS);
    SQLINTEGER count = 0, maximum = 0;
    SQLGetData(check.stmt, 1, SQL_C_SLONG, &count, 0, nullptr);
    SQLGetData(check.stmt, 2, SQL_C_SLONG, &maximum, 0, nullptr);
    EXPECT_EQ(count, 120);
    EXPECT_EQ(maximum, 120);
}

TEST_F(FerrolinkOdbcTest, ClobAndBlobComeInPieces)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CREATE TABLE QGPL/DOCS (BODY CLOB(1M), DATA BLOB(1M))")))
        << statement.Diag().text;
    std::string body(600000, 'x');
    for (size_t i = 0; i < body.size(); i += 1000)
        body[i] = static_cast<char>('A' + (i / 1000) % 26);
    std::vector<unsigned char> data(500000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i * 7);
    SQLLEN bodyLength = static_cast<SQLLEN>(body.size());
    SQLLEN dataLength = static_cast<SQLLEN>(data.size());
    SQLBindParameter(statement.stmt, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_LONGVARCHAR, body.size(), 0, body.data(),
                     bodyLength, &bodyLength);
    SQLBindParameter(statement.stmt, 2, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY, data.size(), 0, data.data(),
                     dataLength, &dataLength);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("INSERT INTO QGPL/DOCS VALUES(?, ?)"))) << statement.Diag().text;

    OdbcStatement read(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(read.Exec("SELECT BODY, DATA FROM QGPL/DOCS")));
    ASSERT_EQ(SQLFetch(read.stmt), SQL_SUCCESS);
    std::vector<char> piece(262145);
    std::string received;
    std::vector<SQLLEN> reported;
    for (int call = 0; call < 10; ++call)
    {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(read.stmt, 1, SQL_C_CHAR, piece.data(), static_cast<SQLLEN>(piece.size()), &indicator);
        if (rc == SQL_NO_DATA)
            break;
        ASSERT_TRUE(SQL_SUCCEEDED(rc));
        if (rc == SQL_SUCCESS_WITH_INFO)
        {
            EXPECT_EQ(read.Diag().state, "01004");
        }
        reported.push_back(indicator);
        received.append(piece.data(),
                        indicator == SQL_NO_TOTAL || indicator > 262144 ? 262144 : static_cast<size_t>(indicator));
    }
    EXPECT_EQ(reported, (std::vector<SQLLEN>{600000, 337856, 75712}));
    EXPECT_EQ(received, body);

    std::vector<unsigned char> blob(500000);
    SQLLEN blobLength = 0;
    ASSERT_EQ(SQLGetData(read.stmt, 2, SQL_C_BINARY, blob.data(), static_cast<SQLLEN>(blob.size()), &blobLength),
              SQL_SUCCESS);
    EXPECT_EQ(blobLength, 500000);
    EXPECT_EQ(blob, data);
}

TEST_F(FerrolinkOdbcTest, ProcedureGivesRowsAndOutputParameter)
{
    OdbcStatement statement(m_connection.dbc);
    SQLINTEGER count = -1;
    SQLLEN countIndicator = 4;
    SQLBindParameter(statement.stmt, 1, SQL_PARAM_OUTPUT, SQL_C_LONG, SQL_INTEGER, 4, 0, &count, 4, &countIndicator);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("CALL QZKMGUI/QZKMRUNSQ2('SELECT N FROM QGPL/SCROLL WHERE N <= 42', ?)")))
        << statement.Diag().text;
    EXPECT_EQ(count, 42);
    int rows = 0;
    while (SQLFetch(statement.stmt) == SQL_SUCCESS && rows < 1000)
        ++rows;
    EXPECT_EQ(rows, 42);
}

TEST_F(FerrolinkOdbcTest, CommandsThroughQcmdexc)
{
    OdbcStatement statement(m_connection.dbc);
    EXPECT_TRUE(SQL_SUCCEEDED(statement.Exec("CALL QSYS/QCMDEXC('CRTLIB LIB(CMDLIB)', 0000000018.00000)")))
        << statement.Diag().text;
    ASSERT_EQ(statement.Exec("CALL QSYS/QCMDEXC('NOSUCHCMD X(1)', 0000000014.00000)"), SQL_ERROR);
    EXPECT_NE(statement.Diag().text.find("CPF"), std::string::npos) << statement.Diag().text;
    ASSERT_EQ(statement.Exec("CALL QSYS/QCMDEXC('SNDPGMMSG MSGID(CPF9898) MSGF(QCPFMSG) MSGDTA(''Stop here'') "
                             "MSGTYPE(*ESCAPE)', 0000000075.00000)"),
              SQL_ERROR);
    EXPECT_NE(statement.Diag().text.find("CPF9898 - Stop here"), std::string::npos) << statement.Diag().text;
    // A shorter length cuts the command as the host does: "CRTLIB LIB(CMDLIB)" without its end is invalid.
    EXPECT_EQ(statement.Exec("CALL QSYS/QCMDEXC('CRTLIB LIB(CMDLIC)', 0000000012.00000)"), SQL_ERROR);
}

TEST_F(FerrolinkOdbcTest, CancelEndsADelayedStatementAtOnce)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_EQ(s_host->Control("delay 30000"), "ok");
    SQLRETURN rc = SQL_SUCCESS;
    std::chrono::steady_clock::time_point ended;
    std::thread worker(
        [&]
        {
            rc = statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1");
            ended = std::chrono::steady_clock::now();
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto canceled = std::chrono::steady_clock::now();
    EXPECT_EQ(SQLCancel(statement.stmt), SQL_SUCCESS);
    worker.join();
    EXPECT_EQ(rc, SQL_ERROR);
    EXPECT_EQ(statement.Diag().state, "HY008");
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(ended - canceled).count(), 1000);
    // The job serves the next statement as usual.
    EXPECT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1")));
}

TEST_F(FerrolinkOdbcTest, CancelInterruptsWhatTheDatabaseRuns)
{
    // A statement that runs for minutes unless it is interrupted.
    OdbcStatement statement(m_connection.dbc);
    std::atomic<bool> done{false};
    SQLRETURN rc = SQL_SUCCESS;
    std::thread worker(
        [&]
        {
            rc = statement.Exec("WITH C(N) AS (SELECT 1 FROM SYSKVD/SYSDUMMY1 UNION ALL SELECT N + 1 FROM C "
                                "WHERE N < 2000000000) SELECT COUNT(*) FROM C");
            done = true;
        });
    // A cancel reaches only a request that runs: it is repeated until the statement ends.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done && std::chrono::steady_clock::now() < deadline)
    {
        EXPECT_EQ(SQLCancel(statement.stmt), SQL_SUCCESS);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    worker.join();
    EXPECT_EQ(rc, SQL_ERROR);
    EXPECT_EQ(statement.Diag().state, "HY008");
    EXPECT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1"))) << statement.Diag().text;
}

TEST_F(FerrolinkOdbcTest, EndedJobIsALostLink)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_EQ(s_host->Control("endjob " + JobName(m_connection.dbc)), "ok");
    ASSERT_EQ(statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1"), SQL_ERROR);
    OdbcDiag diag = statement.Diag();
    EXPECT_EQ(diag.state, "08S01");
    // The host had closed the link: the request never left.
    EXPECT_EQ(diag.native, 10038);
    EXPECT_NE(diag.text.find("FKLCO1047"), std::string::npos) << diag.text;
    ASSERT_EQ(statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1"), SQL_ERROR);
    EXPECT_EQ(statement.Diag().state, "08S01");
    SQLUINTEGER dead = 0;
    SQLGetConnectAttr(m_connection.dbc, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    EXPECT_EQ(dead, static_cast<SQLUINTEGER>(SQL_CD_TRUE));

    // The driver manager frees a connection's statements when it disconnects.
    SQLFreeHandle(SQL_HANDLE_STMT, statement.stmt);
    statement.stmt = SQL_NULL_HSTMT;
    SQLDisconnect(m_connection.dbc);
    SQLHSTMT closed = SQL_NULL_HSTMT;
    EXPECT_EQ(SQLAllocHandle(SQL_HANDLE_STMT, m_connection.dbc, &closed), SQL_ERROR);
    EXPECT_EQ(m_connection.Diag().state, "08003");
}

TEST_F(FerrolinkOdbcTest, DroppedConnectionIsALostLink)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_EQ(s_host->Control("drop " + JobName(m_connection.dbc)), "ok");
    ASSERT_EQ(statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1"), SQL_ERROR);
    EXPECT_EQ(statement.Diag().state, "08S01");
    EXPECT_EQ(statement.Diag().native, 10038);
}

TEST_F(FerrolinkOdbcTest, ALinkDroppedAfterTheRequestLeftHasItsOwnNative)
{
    // The host holds the statement while its link drops: it may have run it.
    OdbcStatement statement(m_connection.dbc);
    const std::string job = JobName(m_connection.dbc);
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ASSERT_EQ(s_host->Control("delay 5000"), "ok");
    SQLRETURN rc = SQL_SUCCESS;
    std::thread worker([&] { rc = statement.Exec("SELECT * FROM SYSKVD/SYSDUMMY1"); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (s_host->Control("statements").empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(s_host->Control("drop " + job), "ok");
    worker.join();
    EXPECT_EQ(rc, SQL_ERROR);
    EXPECT_EQ(statement.Diag().state, "08S01");
    EXPECT_EQ(statement.Diag().native, 10053);
}

TEST_F(FerrolinkOdbcTest, SignOnFailuresHaveTheirOwnDiagnostics)
{
    const std::string good = s_host->DefaultConnectionString();
    std::string wrong = good;
    wrong.replace(wrong.find("PWD={") + 5, s_host->Password().size(), "not-the-password");
    const int lostLinkNatives[] = {8002, 8011, 8405, 8413, 10038, 10053};

    struct Case
    {
        const char* hook;
        const char* undo;
        bool wrongPassword;
        const char* state;
        SQLINTEGER native;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, "28000", 8015},
        {"expire", "renew", false, "08004", 8016},
        {"disable", "enable", false, "08004", 8017},
    };
    for (const Case& c : cases)
    {
        if (c.hook)
        {
            ASSERT_EQ(s_host->Control(std::string(c.hook) + " " + s_host->User()), "ok");
        }
        OdbcConnection connection;
        EXPECT_EQ(connection.Connect(c.wrongPassword ? wrong : good), SQL_ERROR);
        const OdbcDiag diag = connection.Diag();
        EXPECT_EQ(diag.state, c.state);
        EXPECT_EQ(diag.native, c.native);
        for (int native : lostLinkNatives)
            EXPECT_NE(diag.native, native);
        EXPECT_EQ(diag.text.find(s_host->Password()), std::string::npos);
        if (c.undo)
        {
            ASSERT_EQ(s_host->Control(std::string(c.undo) + " " + s_host->User()), "ok");
        }
    }
    OdbcConnection again;
    EXPECT_TRUE(SQL_SUCCEEDED(again.Connect(good)));

    // Signing on by itself without a password needs the sign-on cache, which holds none here.
    std::string cached = good;
    cached.erase(cached.find(";PWD={"), 6 + s_host->Password().size() + 1);
    OdbcConnection fromCache;
    EXPECT_EQ(fromCache.Connect(cached), SQL_ERROR);
    EXPECT_EQ(fromCache.Diag().state, "28000");
    EXPECT_EQ(fromCache.Diag().native, 8020);
}

TEST_F(FerrolinkOdbcTest, CursorsOfOneConnectionRunFromSeveralThreads)
{
    constexpr int kThreads = 4;
    std::vector<std::thread> threads;
    std::vector<int> sums(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&, t]
            {
                OdbcStatement statement(m_connection.dbc);
                for (int round = 0; round < 5; ++round)
                {
                    if (!SQL_SUCCEEDED(statement.Exec("SELECT N FROM QGPL/SCROLL")))
                        return;
                    SQLINTEGER n = 0;
                    SQLBindCol(statement.stmt, 1, SQL_C_SLONG, &n, 0, nullptr);
                    for (int row = 0; row < 200 && SQLFetch(statement.stmt) == SQL_SUCCESS; ++row)
                        sums[t] += n;
                    SQLFreeStmt(statement.stmt, SQL_CLOSE);
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    for (int sum : sums)
        EXPECT_EQ(sum, 5 * 5050);
}

TEST_F(FerrolinkOdbcTest, StaticCursorKeepsItsRowsWhileAnotherJobWrites)
{
    OdbcStatement reader(m_connection.dbc);
    SQLSetStmtAttr(reader.stmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Exec("CREATE TABLE QGPL/KEEP (N INTEGER)")));
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Exec("INSERT INTO QGPL/KEEP VALUES(1), (2), (3)")));
    ASSERT_TRUE(SQL_SUCCEEDED(reader.Exec("SELECT N FROM QGPL/KEEP ORDER BY N")));
    OdbcConnection other;
    ASSERT_TRUE(SQL_SUCCEEDED(other.Connect(s_host->DefaultConnectionString())));
    OdbcStatement writer(other.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(writer.Exec("DELETE FROM QGPL/KEEP"))) << writer.Diag().text;
    SQLINTEGER n = 0;
    SQLBindCol(reader.stmt, 1, SQL_C_SLONG, &n, 0, nullptr);
    int rows = 0;
    while (SQLFetchScroll(reader.stmt, SQL_FETCH_NEXT, 0) == SQL_SUCCESS && rows < 10)
        ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(SQLFetchScroll(reader.stmt, SQL_FETCH_FIRST, 0), SQL_SUCCESS);
    EXPECT_EQ(n, 1);
}

// A result larger than a block streams: the rows another job deletes meanwhile still come,
// blocks follow BLOCKSIZE, rows read before come back when the cursor scrolls back, and a
// cursor that has not read its last row lets its job's next write commit at once.
TEST_F(FerrolinkOdbcTest, CursorsStreamInBlocksUnderTheirSnapshotAndScrollBack)
{
    constexpr int kRows = 5000;
    {
        OdbcStatement fill(m_connection.dbc);
        ASSERT_TRUE(SQL_SUCCEEDED(fill.Exec("CREATE TABLE QGPL/STREAMED (N INTEGER, NAME VARCHAR(20))")));
        std::vector<SQLINTEGER> numbers(kRows);
        for (int i = 0; i < kRows; ++i)
            numbers[static_cast<size_t>(i)] = i + 1;
        SQLSetStmtAttr(fill.stmt, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(kRows), 0);
        SQLBindParameter(fill.stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, numbers.data(), 0, nullptr);
        ASSERT_TRUE(SQL_SUCCEEDED(fill.Exec("INSERT INTO QGPL/STREAMED VALUES(?, 'row')"))) << fill.Diag().text;
    }
    std::string smallBlocks = s_host->DefaultConnectionString();
    smallBlocks.replace(smallBlocks.find("BLOCKSIZE=256"), 13, "BLOCKSIZE=1");
    OdbcConnection reading;
    ASSERT_TRUE(SQL_SUCCEEDED(reading.Connect(smallBlocks))) << reading.Diag().text;
    OdbcConnection other;
    ASSERT_TRUE(SQL_SUCCEEDED(other.Connect(s_host->DefaultConnectionString())));

    // Every row in rowsets of 10 from a static cursor; the fetch requests it took.
    auto readAll = [&](SQLHDBC dbc, std::vector<SQLINTEGER>& seen, int& requests)
    {
        OdbcStatement cursor(dbc);
        SQLSetStmtAttr(cursor.stmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
        ASSERT_TRUE(SQL_SUCCEEDED(cursor.Exec("SELECT N, NAME FROM QGPL/STREAMED"))) << cursor.Diag().text;
        SQLINTEGER numbers[10] = {};
        SQLULEN fetched = 0;
        SQLSetStmtAttr(cursor.stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(10), 0);
        SQLSetStmtAttr(cursor.stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
        SQLBindCol(cursor.stmt, 1, SQL_C_SLONG, numbers, 0, nullptr);
        ASSERT_EQ(s_host->Control("counter reset"), "ok");
        ASSERT_EQ(SQLFetchScroll(cursor.stmt, SQL_FETCH_NEXT, 0), SQL_SUCCESS);
        seen.assign(numbers, numbers + fetched);
        if (dbc == reading.dbc)
        {
            // Another job deletes most rows and adds one while the cursor reads.
            OdbcStatement writer(other.dbc);
            ASSERT_TRUE(SQL_SUCCEEDED(writer.Exec("DELETE FROM QGPL/STREAMED WHERE N > 100"))) << writer.Diag().text;
            ASSERT_TRUE(SQL_SUCCEEDED(writer.Exec("INSERT INTO QGPL/STREAMED VALUES(99999, 'new')")));
        }
        while (SQLFetchScroll(cursor.stmt, SQL_FETCH_NEXT, 0) == SQL_SUCCESS)
            seen.insert(seen.end(), numbers, numbers + fetched);
        const std::string counter = s_host->Control("counter");
        requests = std::atoi(counter.c_str() + counter.find("calls ") + 6);
        if (dbc != reading.dbc)
            return;
        // Back over rows read long ago, and to the end.
        const struct
        {
            SQLSMALLINT orientation;
            SQLLEN offset;
            SQLINTEGER first;
        } moves[] = {{SQL_FETCH_ABSOLUTE, 2500, 2500},
                     {SQL_FETCH_FIRST, 0, 1},
                     {SQL_FETCH_LAST, 0, kRows - 9},
                     {SQL_FETCH_RELATIVE, -1000, kRows - 1009},
                     {SQL_FETCH_ABSOLUTE, -kRows, 1}};
        for (const auto& move : moves)
        {
            ASSERT_EQ(SQLFetchScroll(cursor.stmt, move.orientation, move.offset), SQL_SUCCESS) << move.orientation;
            EXPECT_EQ(numbers[0], move.first) << move.orientation << " " << move.offset;
            EXPECT_EQ(fetched, 10u);
        }
    };
    std::vector<SQLINTEGER> seen;
    int smallRequests = 0;
    readAll(reading.dbc, seen, smallRequests);
    ASSERT_EQ(seen.size(), static_cast<size_t>(kRows));
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), kRows);
    // About 20 bytes a row: a kilobyte block holds some 50 rows.
    EXPECT_GT(smallRequests, kRows / 100);

    int largeRequests = 0;
    readAll(other.dbc, seen, largeRequests);
    EXPECT_EQ(seen.size(), 101u);
    EXPECT_LE(largeRequests, 2);

    // A cursor that has not read to its end leaves its job's writes to commit at once.
    OdbcStatement open(reading.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(open.Exec("SELECT S.N FROM QGPL/STREAMED S, QGPL/SCROLL")));
    ASSERT_EQ(SQLFetch(open.stmt), SQL_SUCCESS);
    OdbcStatement write(reading.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(write.Exec("INSERT INTO QGPL/STREAMED VALUES(77777, 'mine')"))) << write.Diag().text;
    OdbcStatement look(other.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(look.Exec("SELECT COUNT(*) FROM QGPL/STREAMED WHERE N = 77777")));
    ASSERT_EQ(SQLFetch(look.stmt), SQL_SUCCESS);
    SQLINTEGER count = 0;
    SQLGetData(look.stmt, 1, SQL_C_SLONG, &count, 0, nullptr);
    EXPECT_EQ(count, 1);
    int more = 1;
    while (SQLFetch(open.stmt) == SQL_SUCCESS)
        ++more;
    EXPECT_EQ(more, 101 * 100);
}

// A first rowset larger than the block the host reads with the statement comes back in one
// answer, and so does each later one the host has read ahead meanwhile.
TEST_F(FerrolinkOdbcTest, AFirstRowsetPastTheStatementsFirstBlockIsOneAnswer)
{
    OdbcStatement cursor(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(cursor.Exec("SELECT S.N, T.N FROM QGPL/SCROLL S, QGPL/SCROLL T"))) << cursor.Diag().text;
    constexpr SQLULEN kRowset = 1000;
    std::vector<SQLINTEGER> first(kRowset), second(kRowset);
    SQLULEN fetched = 0;
    SQLSetStmtAttr(cursor.stmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kRowset), 0);
    SQLSetStmtAttr(cursor.stmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    SQLBindCol(cursor.stmt, 1, SQL_C_SLONG, first.data(), 0, nullptr);
    SQLBindCol(cursor.stmt, 2, SQL_C_SLONG, second.data(), 0, nullptr);
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    ASSERT_EQ(SQLFetchScroll(cursor.stmt, SQL_FETCH_NEXT, 0), SQL_SUCCESS) << cursor.Diag().text;
    ASSERT_EQ(fetched, kRowset);
    const std::string counter = s_host->Control("counter");
    EXPECT_EQ(std::atoi(counter.c_str() + counter.find("calls ") + 6), 1) << counter;
    // Every row once, in order, through the rowsets the host read ahead.
    std::set<std::pair<SQLINTEGER, SQLINTEGER>> rows;
    do
        for (SQLULEN r = 0; r < fetched; ++r)
            rows.insert({first[r], second[r]});
    while (SQLFetchScroll(cursor.stmt, SQL_FETCH_NEXT, 0) == SQL_SUCCESS);
    const OdbcRows count = FetchRows(m_connection.dbc, "SELECT COUNT(*) FROM QGPL/SCROLL");
    ASSERT_EQ(count.size(), 1u);
    const size_t n = static_cast<size_t>(std::stoi(count[0][0]));
    EXPECT_EQ(rows.size(), n * n);
}

// A row that fails past the first block fails its fetch with the host's error, and again
// after the job has run other statements; the job serves on.
TEST_F(FerrolinkOdbcTest, ARowFailingPastTheFirstBlockFailsItsFetch)
{
    std::string smallBlocks = s_host->DefaultConnectionString();
    smallBlocks.replace(smallBlocks.find("BLOCKSIZE=256"), 13, "BLOCKSIZE=1");
    OdbcConnection connection;
    ASSERT_TRUE(SQL_SUCCEEDED(connection.Connect(smallBlocks))) << connection.Diag().text;
    OdbcStatement cursor(connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(cursor.Exec("SELECT N, 10 / (N - 90) FROM QGPL/SCROLL"))) << cursor.Diag().text;
    int rows = 0;
    SQLRETURN rc = SQL_SUCCESS;
    while ((rc = SQLFetch(cursor.stmt)) == SQL_SUCCESS)
        ++rows;
    ASSERT_EQ(rc, SQL_ERROR);
    EXPECT_EQ(rows, 89);
    const OdbcDiag first = cursor.Diag();
    EXPECT_EQ(first.state, "22012") << first.text;
    EXPECT_NE(first.text.find("SQL0802"), std::string::npos) << first.text;
    OdbcStatement other(connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(other.Exec("SELECT COUNT(*) FROM QGPL/SCROLL"))) << other.Diag().text;
    ASSERT_EQ(SQLFetch(cursor.stmt), SQL_ERROR);
    EXPECT_NE(cursor.Diag().text.find("SQL0802"), std::string::npos) << cursor.Diag().text;
}

TEST_F(FerrolinkOdbcTest, HostOfFortyLibrariesJoinsTheFirstAndTheLast)
{
    OdbcStatement statement(m_connection.dbc);
    for (int i = 1; i <= 40; ++i)
    {
        char command[128];
        const int length = std::snprintf(command, sizeof command, "CRTLIB LIB(LIB%02d)", i);
        char call[200];
        std::snprintf(call, sizeof call, "CALL QSYS/QCMDEXC('%s', %010d.00000)", command, length);
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec(call))) << statement.Diag().text;
        char create[128];
        std::snprintf(create, sizeof create, "CREATE TABLE LIB%02d/ITEMS (ID INTEGER, LIB VARCHAR(10))", i);
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec(create))) << statement.Diag().text;
        char insert[160];
        std::snprintf(insert, sizeof insert, "INSERT INTO LIB%02d/ITEMS VALUES(1, 'LIB%02d'), (%d, 'LIB%02d')", i, i,
                      i + 1, i);
        ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec(insert))) << statement.Diag().text;
    }
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT A.LIB, B.LIB FROM LIB01/ITEMS A JOIN LIB40 / ITEMS B "
                                             "ON A.ID = B.ID ORDER BY A.ID")))
        << statement.Diag().text;
    char first[16] = {}, last[16] = {};
    SQLBindCol(statement.stmt, 1, SQL_C_CHAR, first, sizeof first, nullptr);
    SQLBindCol(statement.stmt, 2, SQL_C_CHAR, last, sizeof last, nullptr);
    ASSERT_EQ(SQLFetch(statement.stmt), SQL_SUCCESS);
    EXPECT_STREQ(first, "LIB01");
    EXPECT_STREQ(last, "LIB40");
    EXPECT_EQ(SQLFetch(statement.stmt), SQL_NO_DATA);

    OdbcStatement catalogue(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(
        catalogue.Exec("SELECT COUNT(*) FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'ITEMS' AND TABLE_SCHEMA LIKE 'LIB%'")))
        << catalogue.Diag().text;
    SQLINTEGER count = 0;
    ASSERT_EQ(SQLFetch(catalogue.stmt), SQL_SUCCESS);
    SQLGetData(catalogue.stmt, 1, SQL_C_SLONG, &count, 0, nullptr);
    EXPECT_EQ(count, 40);
}
} // namespace

namespace
{
TEST_F(FerrolinkOdbcTest, CatalogueFunctionsListTablesAndColumns)
{
    OdbcStatement tables(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(
        SQLTables(tables.stmt, nullptr, 0, (SQLCHAR*)"QGPL", SQL_NTS, (SQLCHAR*)"SCROLL", SQL_NTS, nullptr, 0)))
        << tables.Diag().text;
    char schema[16] = {}, name[16] = {}, type[16] = {};
    SQLBindCol(tables.stmt, 2, SQL_C_CHAR, schema, sizeof schema, nullptr);
    SQLBindCol(tables.stmt, 3, SQL_C_CHAR, name, sizeof name, nullptr);
    SQLBindCol(tables.stmt, 4, SQL_C_CHAR, type, sizeof type, nullptr);
    ASSERT_EQ(SQLFetch(tables.stmt), SQL_SUCCESS);
    EXPECT_STREQ(schema, "QGPL");
    EXPECT_STREQ(name, "SCROLL");
    EXPECT_STREQ(type, "TABLE");
    EXPECT_EQ(SQLFetch(tables.stmt), SQL_NO_DATA);

    OdbcStatement columns(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(
        SQLColumns(columns.stmt, nullptr, 0, (SQLCHAR*)"QGPL", SQL_NTS, (SQLCHAR*)"SCROLL", SQL_NTS, nullptr, 0)))
        << columns.Diag().text;
    char column[16] = {};
    SQLBindCol(columns.stmt, 4, SQL_C_CHAR, column, sizeof column, nullptr);
    std::vector<std::string> names;
    while (SQLFetch(columns.stmt) == SQL_SUCCESS && names.size() < 10)
        names.emplace_back(column);
    EXPECT_EQ(names, (std::vector<std::string>{"N", "NAME"}));
}

TEST_F(FerrolinkOdbcTest, TimestampsBindAsOdbcTwoAndThreeStructures)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT CURRENT TIMESTAMP, CURRENT TIMESTAMP FROM SYSKVD/SYSDUMMY1")))
        << statement.Diag().text;
    SQL_TIMESTAMP_STRUCT odbc2 = {}, odbc3 = {};
    SQLLEN length2 = 0, length3 = 0;
    ASSERT_EQ(SQLBindCol(statement.stmt, 1, 11, &odbc2, sizeof odbc2, &length2), SQL_SUCCESS);
    ASSERT_EQ(SQLBindCol(statement.stmt, 2, SQL_C_TYPE_TIMESTAMP, &odbc3, sizeof odbc3, &length3), SQL_SUCCESS);
    ASSERT_EQ(SQLFetch(statement.stmt), SQL_SUCCESS) << statement.Diag().text;
    EXPECT_EQ(length2, static_cast<SQLLEN>(sizeof odbc2));
    EXPECT_GE(odbc2.year, 2024);
    EXPECT_GE(odbc2.month, 1);
    EXPECT_LE(odbc2.month, 12);
    EXPECT_EQ(odbc2.year, odbc3.year);
    EXPECT_EQ(odbc2.day, odbc3.day);
}

// Every part of a timestamp, date and time reaches its structure; the fraction in nanoseconds.
TEST_F(FerrolinkOdbcTest, DateAndTimePartsReachTheirStructures)
{
    OdbcStatement statement(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(statement.Exec("SELECT TIMESTAMP('2026-12-01-10.20.30.123456'), "
                                             "TIMESTAMP('1999-01-09-00.00.09.000001'), DATE('2026-02-28'), "
                                             "TIME('23.59.58') FROM SYSKVD/SYSDUMMY1")))
        << statement.Diag().text;
    SQL_TIMESTAMP_STRUCT first = {}, second = {};
    SQL_DATE_STRUCT date = {};
    SQL_TIME_STRUCT time = {};
    SQLLEN lengths[4] = {};
    SQLBindCol(statement.stmt, 1, SQL_C_TYPE_TIMESTAMP, &first, sizeof first, &lengths[0]);
    SQLBindCol(statement.stmt, 2, SQL_C_TYPE_TIMESTAMP, &second, sizeof second, &lengths[1]);
    SQLBindCol(statement.stmt, 3, SQL_C_TYPE_DATE, &date, sizeof date, &lengths[2]);
    SQLBindCol(statement.stmt, 4, SQL_C_TYPE_TIME, &time, sizeof time, &lengths[3]);
    ASSERT_EQ(SQLFetch(statement.stmt), SQL_SUCCESS) << statement.Diag().text;
    const auto parts = [](const SQL_TIMESTAMP_STRUCT& t)
    {
        return std::vector<long>{t.year, t.month, t.day, t.hour, t.minute, t.second, static_cast<long>(t.fraction)};
    };
    EXPECT_EQ(parts(first), (std::vector<long>{2026, 12, 1, 10, 20, 30, 123456000}));
    EXPECT_EQ(parts(second), (std::vector<long>{1999, 1, 9, 0, 0, 9, 1000}));
    EXPECT_EQ((std::vector<int>{date.year, date.month, date.day}), (std::vector<int>{2026, 2, 28}));
    EXPECT_EQ((std::vector<int>{time.hour, time.minute, time.second}), (std::vector<int>{23, 59, 58}));
}
} // namespace

namespace
{
// SQL_C_WCHAR buffers: UTF-16 in 2-byte units, lengths in bytes, a terminator when there is
// room, 01004 with the whole length when there is not, and an odd length refused.
TEST_F(FerrolinkOdbcTest, WideCharacterBuffersCarryUtf16)
{
    auto wide = [](const std::u16string& text)
    {
        std::vector<SQLWCHAR> units(text.begin(), text.end());
        units.resize(21, 0);
        return units;
    };
    OdbcStatement setup(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(setup.Exec("CREATE TABLE QGPL/WIDE (K INTEGER, T VARCHAR(20))"))) << setup.Diag().text;
    OdbcStatement insert(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(SQLPrepare(
        insert.stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>("INSERT INTO QGPL/WIDE VALUES(?, ?)")), SQL_NTS)));
    SQLINTEGER key = 1;
    SQLLEN keyIndicator = 0;
    std::vector<SQLWCHAR> text = wide(u"Gr\u00fc\u00dfe");
    SQLLEN textIndicator = SQL_NTS;
    SQLBindParameter(insert.stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &key, 0, &keyIndicator);
    ASSERT_TRUE(
        SQL_SUCCEEDED(SQLBindParameter(insert.stmt, 2, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR, 20, 0, text.data(),
                                       static_cast<SQLLEN>(text.size() * sizeof(SQLWCHAR)), &textIndicator)))
        << insert.Diag().text;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(insert.stmt))) << insert.Diag().text;
    key = 2;
    textIndicator = 3 * sizeof(SQLWCHAR); // "Grü" by its length in bytes
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecute(insert.stmt))) << insert.Diag().text;
    key = 3;
    textIndicator = 5;
    EXPECT_EQ(SQLExecute(insert.stmt), SQL_ERROR);
    EXPECT_EQ(insert.Diag().state, "HY090");
    EXPECT_EQ(FetchRows(m_connection.dbc, "SELECT T FROM QGPL/WIDE ORDER BY K"), (OdbcRows{{"Gr\xc3\xbc\xc3\x9f"
                                                                                            "e"},
                                                                                           {"Gr\xc3\xbc"}}));

    OdbcStatement select(m_connection.dbc);
    ASSERT_TRUE(SQL_SUCCEEDED(select.Exec("SELECT T, T FROM QGPL/WIDE WHERE K = 1"))) << select.Diag().text;
    SQLWCHAR bound[21] = {};
    SQLLEN boundIndicator = 0;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLBindCol(select.stmt, 1, SQL_C_WCHAR, bound, sizeof bound, &boundIndicator)))
        << select.Diag().text;
    ASSERT_EQ(SQLFetch(select.stmt), SQL_SUCCESS);
    EXPECT_EQ(boundIndicator, 5 * static_cast<SQLLEN>(sizeof(SQLWCHAR)));
    EXPECT_EQ(std::u16string(bound, bound + 5), u"Gr\u00fc\u00dfe");
    EXPECT_EQ(bound[5], 0);
    // In pieces: three units and the terminator, then the rest.
    SQLWCHAR piece[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    SQLLEN pieceIndicator = 0;
    ASSERT_EQ(SQLGetData(select.stmt, 2, SQL_C_WCHAR, piece, sizeof piece, &pieceIndicator), SQL_SUCCESS_WITH_INFO);
    EXPECT_EQ(select.Diag().state, "01004");
    EXPECT_EQ(pieceIndicator, 5 * static_cast<SQLLEN>(sizeof(SQLWCHAR)));
    EXPECT_EQ(std::u16string(piece, piece + 3), u"Gr\u00fc");
    EXPECT_EQ(piece[3], 0);
    ASSERT_EQ(SQLGetData(select.stmt, 2, SQL_C_WCHAR, piece, sizeof piece, &pieceIndicator), SQL_SUCCESS);
    EXPECT_EQ(pieceIndicator, 2 * static_cast<SQLLEN>(sizeof(SQLWCHAR)));
    EXPECT_EQ(std::u16string(piece, piece + 2), u"\u00dfe");
    EXPECT_EQ(SQLGetData(select.stmt, 2, SQL_C_WCHAR, piece, sizeof piece, &pieceIndicator), SQL_NO_DATA);
}
} // namespace
