// fkljoblog: the client-access job-log viewer.
//   fkljoblog /system SYSTEM /job NUMBER/USER/NAME
// Signs on with the password that the shared sign-on cache holds for the system (the job's
// user first) and prints the messages of the job's log, one a line. It takes no password
// on its command line. Exit 1 with the reason on standard error.
#include "SignonCache.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace
{
int Fail(const std::string& reason)
{
    std::fprintf(stderr, "fkljoblog: %s\n", reason.c_str());
    return 1;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool SameSwitch(const char* argument, const char* name)
{
    return Upper(argument) == Upper(name);
}

std::string Diagnostic(SQLSMALLINT type, SQLHANDLE handle)
{
    SQLCHAR state[6] = {};
    SQLCHAR text[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length)))
        return "no diagnostic";
    return reinterpret_cast<const char*>(text);
}

std::string Column(SQLHSTMT statement, SQLUSMALLINT column)
{
    char text[4100] = {};
    SQLLEN length = 0;
    if (!SQL_SUCCEEDED(SQLGetData(statement, column, SQL_C_CHAR, text, sizeof text, &length)) ||
        length == SQL_NULL_DATA)
        return std::string();
    std::string value = text;
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    return value;
}

struct Handles
{
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    bool connected = false;
    ~Handles()
    {
        if (statement)
            SQLFreeHandle(SQL_HANDLE_STMT, statement);
        if (connected)
            SQLDisconnect(connection);
        if (connection)
            SQLFreeHandle(SQL_HANDLE_DBC, connection);
        if (environment)
            SQLFreeHandle(SQL_HANDLE_ENV, environment);
    }
};
} // namespace

int main(int argc, char** argv)
{
    std::string system;
    std::string job;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (SameSwitch(argv[i], "/system"))
            system = argv[i + 1];
        else if (SameSwitch(argv[i], "/job"))
            job = Upper(argv[i + 1]);
        else
            return Fail(std::string("unknown switch ") + argv[i]);
    }
    if (argc % 2 == 0 || system.empty() || job.empty())
        return Fail("usage: fkljoblog /system SYSTEM /job NUMBER/USER/NAME");
    // Only a job's name reaches the statement.
    static const std::regex jobPattern(R"(^([0-9]{6})/([A-Z$#@][A-Z0-9$#@_.]{0,9})/([A-Z$#@][A-Z0-9$#@_.]{0,9})$)");
    std::smatch parts;
    if (!std::regex_match(job, parts, jobPattern))
        return Fail("the job " + job + " is not a job name NUMBER/USER/NAME");
    std::vector<std::string> users;
    if (!fklSignonCacheUsers(system, users) || users.empty())
        return Fail("no sign-on is cached for system " + system);
    std::string user = users.front();
    for (const std::string& each : users)
        if (each == parts[2].str())
            user = each;

    Handles handles;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handles.environment)) ||
        !SQL_SUCCEEDED(
            SQLSetEnvAttr(handles.environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, handles.environment, &handles.connection)))
        return Fail("the ODBC driver manager cannot start");
    const std::string connection = "DRIVER={Ferrolink ODBC Driver};SYSTEM=" + system + ";UID=" + user + ";SIGNON=1";
    if (!SQL_SUCCEEDED(SQLDriverConnect(handles.connection, nullptr,
                                        reinterpret_cast<SQLCHAR*>(const_cast<char*>(connection.c_str())), SQL_NTS,
                                        nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
        return Fail("cannot sign on to " + system + ": " + Diagnostic(SQL_HANDLE_DBC, handles.connection));
    handles.connected = true;
    const std::string query = "SELECT MESSAGE_TIMESTAMP, MESSAGE_ID, MESSAGE_TYPE, MESSAGE_TEXT FROM "
                              "TABLE(QSYS2.JOBLOG_INFO('" +
                              job + "')) X ORDER BY ORDINAL_POSITION";
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, handles.connection, &handles.statement)) ||
        !SQL_SUCCEEDED(
            SQLExecDirect(handles.statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(query.c_str())), SQL_NTS)))
        return Fail("the job log of " + job + " cannot be read: " + Diagnostic(SQL_HANDLE_STMT, handles.statement));
    std::printf("Job log of job %s on %s\n", job.c_str(), system.c_str());
    SQLRETURN fetched = SQL_SUCCESS;
    while (SQL_SUCCEEDED(fetched = SQLFetch(handles.statement)))
    {
        const std::string id = Column(handles.statement, 2);
        std::printf("%s %-7s %-13s %s\n", Column(handles.statement, 1).c_str(), id.c_str(),
                    Column(handles.statement, 3).c_str(), Column(handles.statement, 4).c_str());
    }
    if (fetched != SQL_NO_DATA)
        return Fail("the job log of " + job + " was not read whole: " + Diagnostic(SQL_HANDLE_STMT, handles.statement));
    return 0;
}
