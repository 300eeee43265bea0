#include "ErrorTexts.h"
#include "CoreTestSupport.h"
#include "DataManagerLink.h"
#include "OdbcApi.h"
#include "RoutingTestSupport.h"

#include "InternetErrors.h"
#include "KernelObjects.h"

#include <QtCore/QFile>

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

namespace
{
// A connection and a statement through the driver manager.
class OdbcStatement
{
public:
    explicit OdbcStatement(const CString& connectionString)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env);
        SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc);
        const QByteArray text = connectionString.ToUtf8();
        m_connected = SQL_SUCCEEDED(SQLDriverConnect(m_dbc, nullptr, (SQLCHAR*)text.constData(), SQL_NTS, nullptr, 0,
                                                     nullptr, SQL_DRIVER_NOPROMPT));
        if (m_connected)
            SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &m_stmt);
    }
    ~OdbcStatement()
    {
        if (m_stmt)
            SQLFreeHandle(SQL_HANDLE_STMT, m_stmt);
        if (m_connected)
            SQLDisconnect(m_dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
    }
    bool Execute(const char* sql) { return SQL_SUCCEEDED(SQLExecDirect(m_stmt, (SQLCHAR*)sql, SQL_NTS)); }

    SQLHENV m_env = SQL_NULL_HANDLE;
    SQLHDBC m_dbc = SQL_NULL_HANDLE;
    SQLHSTMT m_stmt = SQL_NULL_HANDLE;
    bool m_connected = false;
};

// Diagnostic records that no local driver produces.
struct FakeRecord
{
    const char* state;
    int native;
    const char* message;
};
std::vector<FakeRecord> g_fakeRecords;

short ReadFakeRecord(short, void*, short record, unsigned char* state, int* native, unsigned char* message,
                     short bufferLength, short* textLength)
{
    if (record < 1 || record > static_cast<short>(g_fakeRecords.size()))
        return SQL_NO_DATA;
    const FakeRecord& r = g_fakeRecords[static_cast<size_t>(record - 1)];
    std::strncpy(reinterpret_cast<char*>(state), r.state, 6);
    *native = r.native;
    std::strncpy(reinterpret_cast<char*>(message), r.message, static_cast<size_t>(bufferLength));
    *textLength = static_cast<short>(std::strlen(r.message));
    return SQL_SUCCESS;
}

class SQLErrorTextTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        const std::string root = std::getenv("VANTREL_TEST_ROOT");
        m_database = CString(root + "/catalogue.db");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_database.GetString(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE QAZKMSQL (ID INTEGER)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // A user data source of our own: unixODBC reads the user's odbc.ini from ODBCINI.
        const std::string ini = root + "/odbc.ini";
        QFile file(QString::fromStdString(ini));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[LOCAL_VANTREL_UI]\nDriver=SQLite3\nDatabase=" + m_database.ToUtf8() + "\n");
        file.close();
        ::setenv("ODBCINI", ini.c_str(), 1);
    }
    void TearDown() override
    {
        SetDiagnosticReader(nullptr);
        g_fakeRecords.clear();
        CoreTest::TearDown();
    }
    CString m_database;
};
} // namespace

TEST_F(SQLErrorTextTest, BadStatementOnALocalDataSourceGivesItsLineAndFileLocation)
{
    TestAppWnd appWnd;
    OdbcStatement odbc("DSN=LOCAL_VANTREL_UI;");
    ASSERT_TRUE(odbc.m_connected);
    ASSERT_FALSE(odbc.Execute("SELEC bad"));

    FakeDataManager manager;
    const CString result =
        DisplaySQLError("LOCAL_VANTREL_UI", SQL_HANDLE_STMT, odbc.m_stmt, "Unable to execute SQL statement",
                        "Statement: SELEC bad", 0, "detail", &manager, nullptr);
    const CString expectedLine = "[SQLite]near \"SELEC\": syntax error (1) (1, HY000)";
    EXPECT_EQ(result, expectedLine + "\r\nFile location is " + m_database + " for data source local_vantrel_ui\r\n");
    EXPECT_EQ(manager.m_resets, 0);

    // The line is logged through the main window, then once more as a message-bar text.
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("DEBUG LOCAL_VANTREL_UI - detail ") + expectedLine.Q())) << lines[0];
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("DEBUG Message Bar -  ") + expectedLine.Q())) << lines[1];
}

TEST_F(SQLErrorTextTest, DriverManagerPrefixesAreStripped)
{
    // A statement on a connection that is not open: the driver manager's own 08003.
    OdbcStatement odbc("DSN=LOCAL_VANTREL_UI;");
    ASSERT_TRUE(odbc.m_connected);
    SQLDisconnect(odbc.m_dbc);
    odbc.m_connected = false;
    odbc.m_stmt = SQL_NULL_HANDLE;
    SQLHSTMT stmt = SQL_NULL_HANDLE;
    ASSERT_FALSE(SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, odbc.m_dbc, &stmt)));

    FakeDataManager manager;
    const CString result =
        DisplaySQLError("HOSTSYS", SQL_HANDLE_DBC, odbc.m_dbc, "Unable to connect", "", 0, "", &manager, nullptr);
    EXPECT_EQ(result, "Connection not open (0, 08003)\r\n");
    // 08003 is not one of the lost-link states: only 08S01 and the five native codes are.
    EXPECT_EQ(manager.m_resets, 0);
    // Without a main window nothing is logged.
    EXPECT_TRUE(LogLines().isEmpty());
}

TEST_F(SQLErrorTextTest, DsnLessCatalogueNamesItsRegisteredFile)
{
    OdbcStatement odbc("DRIVER=SQLite3;Database=" + m_database + ";");
    ASSERT_TRUE(odbc.m_connected);
    ASSERT_FALSE(odbc.Execute("SELECT * FROM NOSUCH"));
    RegisterDataSourceFile("LOCAL_VANTREL_VK", m_database);
    const CString result =
        DisplaySQLError("LOCAL_VANTREL_VK", SQL_HANDLE_STMT, odbc.m_stmt, "", "", 0, "", nullptr, nullptr);
    EXPECT_EQ(result, "[SQLite]no such table: NOSUCH (1) (1, HY000)\r\nFile location is " + m_database +
                          " for data source local_vantrel_vk\r\n");
    RegisterDataSourceFile("LOCAL_VANTREL_VK", "");
    EXPECT_EQ(GetDataSourceFile("LOCAL_VANTREL_VK"), "");
    EXPECT_EQ(GetDataSourceFile("local_vantrel_ui"), m_database);
}

TEST_F(SQLErrorTextTest, HandleWithoutDiagnosticsGivesTheStatementDetail)
{
    TestAppWnd appWnd;
    OdbcStatement odbc("DSN=LOCAL_VANTREL_UI;");
    ASSERT_TRUE(odbc.Execute("SELECT 1"));
    EXPECT_EQ(
        DisplaySQLError("HOSTSYS", SQL_HANDLE_STMT, odbc.m_stmt, "", "Statement: SELECT 1", 0, "", nullptr, nullptr),
        "SQL FAILED (SQLGetDiagRec rc = 100): Statement: SELECT 1\r\n");
    EXPECT_EQ(DisplaySQLError("HOSTSYS", SQL_HANDLE_STMT, nullptr, "", "Statement: x", 0, "", nullptr, nullptr),
              "SQL FAILED (SQLGetDiagRec rc = -2): Statement: x\r\n");
    EXPECT_EQ(LogLines().size(), 4);
}

TEST_F(SQLErrorTextTest, LostLinkStopsReadingAndResetsTheDataManager)
{
    SetDiagnosticReader(ReadFakeRecord);
    struct Case
    {
        std::vector<FakeRecord> records;
        const char* result;
        int resets;
    } cases[] = {
        {{{"42704", -204, "[KVD][Ferrolink ODBC Driver][Jovane for Halvos]SQL0204 - T in L not found."}},
         "SQL0204 - T in L not found. (-204, 42704)\r\n",
         0},
        {{{"08S01", -99999, "[KVD]Link gone"}, {"HY000", 1, "second"}}, "Link gone (-99999, 08S01)\r\n", 1},
        {{{"08s01", -99999, "Link gone"}, {"HY000", 1, "second"}},
         "Link gone (-99999, 08s01)\r\nsecond (1, HY000)\r\n",
         0},
        // Only 08S01 among the SQLSTATEs means a lost link; 08003 reads on.
        {{{"08003", -99999, "Connection not open"}, {"HY000", 1, "second"}},
         "Connection not open (-99999, 08003)\r\nsecond (1, HY000)\r\n",
         0},
        {{{"HY000", 10053, "Aborted"}, {"HY000", 1, "second"}}, "Aborted (10053, HY000)\r\n", 1},
        {{{"HY000", 8405, "x"}}, "x (8405, HY000)\r\n", 1},
        {{{"HY000", 8002, "x"}}, "x (8002, HY000)\r\n", 1},
        {{{"HY000", 8011, "x"}}, "x (8011, HY000)\r\n", 1},
        {{{"HY000", 10038, "x"}}, "x (10038, HY000)\r\n", 1},
        {{{"01000", 0, "[Microsoft][ODBC Driver Manager]"}}, " (0, 01000)\r\n", 0},
    };
    for (const Case& c : cases)
    {
        g_fakeRecords = c.records;
        FakeDataManager manager;
        EXPECT_EQ(DisplaySQLError("HOSTSYS", SQL_HANDLE_STMT, nullptr, "", "", 0, "", &manager, nullptr), c.result);
        EXPECT_EQ(manager.m_resets, c.resets) << c.result;
    }
}

TEST(LastErrorText, WindowsAndInternetCodes)
{
    struct Case
    {
        DWORD code;
        const char* text;
    } cases[] = {
        {6, "rc: ERROR_INVALID_HANDLE"},
        {18, "rc: ERROR_NO_MORE_FILES"},
        {234, "rc: ERROR_MORE_DATA"},
        {259, "rc: ERROR_NO_MORE_ITEMS"},
        {5, "Access is denied.\r\n"},
        {2, "The system cannot find the file specified.\r\n"},
        {12002, "rc: 12002\r\nThe request has timed out."},
        {12007, "rc: 12007\r\nThe server name could not be resolved."},
        {12029, "rc: 12029 \r\nThe attempt to connect to the server failed."},
        {12112, "rc: 12112 \r\nPassive mode is not available on the server."},
        {12027, "rc: 12027 \r\n The format of the request is invalid."},
        {12056, "rc: 12056\r\nERROR_INTERNET_SEC_CERT_NO_REV"},
        {12057, "rc: 12057\r\nERROR_INTERNET_SEC_CERT_REV_FAILED"},
        {12173, "rc: 12173\r\nNot currently implemented."},
        {12013, "rc: 12013 \r\nThe request to connect and log on to an FTP server could not be completed because the "
                "supplied user name is incorrect."},
        {12014, "rc: 12014 \r\nThe request to connect and log on to an FTP server could not be completed because the "
                "supplied password is incorrect."},
        {12015, "rc: 12015\r\nThe request to connect and log on to an FTP server failed."},
        {12110, "rc: 12110 \r\nThe requested operation cannot be made on the FTP session handle because an operation "
                "is already in progress."},
        {12111, "rc: 12111 \r\nThe FTP operation was not completed because the session was aborted."},
        {12035, "Unknown error 12035"},
        {4242424, "Unknown error 4242424"},
    };
    for (const Case& c : cases)
    {
        SetLastError(c.code);
        EXPECT_EQ(GetLastErrorText(), c.text) << c.code;
    }
}

TEST(LastErrorText, EveryDescribedInternetCodeHasItsText)
{
    int described = 0;
    for (DWORD code = 12001; code <= 12175; ++code)
    {
        SetLastError(code);
        const CString text = GetLastErrorText();
        if (!text.Q().startsWith(QStringLiteral("rc: ")))
            continue;
        ++described;
        EXPECT_TRUE(text.Q().startsWith(QStringLiteral("rc: %1").arg(code))) << text;
        const int brk = text.Find("\r\n");
        EXPECT_GT(text.GetLength(), brk + 3) << code;
    }
    EXPECT_EQ(described, 83);
}

TEST(LastErrorText, ExtendedErrorCarriesTheServerResponseOfThisThread)
{
    platform::inet::SetLastResponseInfo(ERROR_INTERNET_EXTENDED_ERROR, "530 Login incorrect.");
    SetLastError(ERROR_INTERNET_EXTENDED_ERROR);
    EXPECT_EQ(GetLastErrorText(), "Error: 530 Login incorrect. rc 12003\r\n");
    platform::inet::SetLastResponseInfo(0, "");
    SetLastError(ERROR_INTERNET_EXTENDED_ERROR);
    EXPECT_EQ(GetLastErrorText(), "Error:  rc 12003\r\n");
}
