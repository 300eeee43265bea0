// The server build check over the host's install state, and the import batches run on
// an ODBC connection of the simulated host.
#include "AppHostSuite.h"
#include "AppLog.h"
#include "ODBCConnection.h"
#include "SystemCache.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
const char* const kMinimumName = "BASEMinimumV7R5Server750BuildNumber";
const char* const kReasonName = "BASEMinimumV7R5Server750BuildReason";

class ServerBuildTest : public AppHostSuite
{
protected:
    void TearDown() override
    {
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        AppHostSuite::TearDown();
    }
    // The host's own install state with one field of the base part replaced.
    CString InstallWith(int offset, const CString& field)
    {
        CString install = CSystemCache::GetCHKINSTALL(kSystem);
        EXPECT_GT(install.GetLength(), 32);
        return install.Left(10 + offset) + field + install.Mid(10 + offset + field.GetLength());
    }
    CODBCConnection* Connection()
    {
        CVantrelPreferences::SetInt("FKLLOGON", 0, TRUE);
        LoadClientJobOptions();
        CString error;
        const HWND frame = m_window->GetSafeHwnd();
        CODBCConnection* connection =
            CVantrelDBConnectionMap::ODBCConnectMulti(frame, frame, kSystem, error, 0, "", "", 7, "", FALSE);
        EXPECT_TRUE(connection && connection->IsConnected()) << error.ToStdString();
        return connection;
    }
    // The statements the host ran since the last look.
    std::vector<std::string> HostStatements()
    {
        std::vector<std::string> lines;
        std::string text = Control("statements");
        Control("counter reset");
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
};
} // namespace

TEST_F(ServerBuildTest, InstalledBuildAgainstTheMinimumAndTheHostsRelease)
{
    CString message;
    // The host's server code fits its release.
    EXPECT_TRUE(m_window->CheckServerBuild(kSystem, 11, message)) << message.ToStdString();

    CSystemCache::SetCHKINSTALL(kSystem, InstallWith(17, "01499"));
    CVantrelPreferences::SetString(kMinimumName, "1,500", TRUE, HKEY_CURRENT_USER);
    EXPECT_FALSE(m_window->CheckServerBuild(kSystem, 11, message));
    EXPECT_EQ(message, "Suggested level of server code for QZKMGUI library not found.  Please update your Vantrel "
                       "server build levels to the latest or click Launch to continue anyway.  ");
    CVantrelPreferences::SetString(kReasonName, "Collection wizard", TRUE, HKEY_CURRENT_USER);
    EXPECT_FALSE(m_window->CheckServerBuild(kSystem, 2, message));
    EXPECT_EQ(message, "Suggested level of server code not found.  Please update your Vantrel server build levels to "
                       "the latest or click Launch to continue anyway.  Functions affected: Collection wizard");
    CSystemCache::SetCHKINSTALL(kSystem, InstallWith(17, "01500"));
    EXPECT_TRUE(m_window->CheckServerBuild(kSystem, 2, message));

    CSystemCache::SetCHKINSTALL(kSystem, InstallWith(0, "V7R4"));
    EXPECT_FALSE(m_window->CheckServerBuild(kSystem, 2, message));
    EXPECT_EQ(message.Find("Server code version 'V7R4' does not match version of Halvos 'V7R5M0'  Reinstall the "
                           "server builds in order to resolve this issue.  Download the latest version at our "
                           "website: https://"),
              0)
        << message.ToStdString();

    // A state shorter than the part's positions: builds 0 and empty releases.
    CSystemCache::SetCHKINSTALL(kSystem, "1");
    EXPECT_FALSE(m_window->CheckServerBuild(kSystem, 2, message));
    EXPECT_EQ(message.Find("Server code version '' does not match version of Halvos ''  Reinstall"), 0);
}

TEST_F(ServerBuildTest, BatchesSplitOnlyBetweenStatements)
{
    CODBCConnection* connection = Connection();
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(CVantrelAppWnd::ExecuteSQLBatch(connection, "CREATE TABLE QGPL/BATCHT (A VARCHAR(10))", "create"));
    HostStatements();
    struct Case
    {
        const char* batch;
        BOOL result;
        size_t statements;
    };
    const Case cases[] = {
        {"INSERT INTO QGPL/BATCHT VALUES('x');INSERT INTO QGPL/BATCHT VALUES ", TRUE, 1},
        {"INSERT INTO QGPL/BATCHT VALUES('a;b')", TRUE, 1},
        // The table exists: the failing CREATE TABLE does not stop the inserts.
        {"CREATE TABLE QGPL/BATCHT (A VARCHAR(10)); INSERT INTO QGPL/BATCHT VALUES('y'); "
         "INSERT INTO QGPL/BATCHT VALUES('z')",
         TRUE, 3},
        // An update of no rows is no lost connection.
        {"UPDATE QGPL/BATCHT SET A = 'w' WHERE A = 'none'; INSERT INTO QGPL/BATCHT VALUES('v')", TRUE, 2},
        {"INSERT INTO QGPL/NOSUCH VALUES('u')", FALSE, 1},
        {"", TRUE, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CVantrelAppWnd::ExecuteSQLBatch(connection, c.batch, "import"), c.result) << c.batch;
        EXPECT_EQ(HostStatements().size(), c.statements) << c.batch;
    }
    EXPECT_FALSE(CVantrelAppWnd::ExecuteSQLBatch(nullptr, "INSERT INTO QGPL/BATCHT VALUES('t')", "import"));
    CODBCConnection* check = Connection();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(CVantrelAppWnd::ExecuteSQLBatch(
        check, "DELETE FROM QGPL/BATCHT WHERE A IN ('x', 'a;b', 'y', 'z', 'v'); DROP TABLE QGPL/BATCHT", "clean"));
    EXPECT_TRUE(Logged().contains("simhost (7) - import took "));
}

TEST_F(ServerBuildTest, ALostLinkEndsTheBatchAndDropsTheConnection)
{
    CODBCConnection* connection = Connection();
    ASSERT_NE(connection, nullptr);
    const std::string job = connection->m_strJobName.ToStdString();
    Control("counter reset");
    // The link drops while the host holds the first statement: it was sent, no answer comes.
    ASSERT_EQ(Control("delay 3000"), "ok");
    std::thread dropper(
        [&]
        {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (Control("statements").find("VALUES 1") == std::string::npos &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            Control("drop " + job);
        });
    EXPECT_FALSE(CVantrelAppWnd::ExecuteSQLBatch(connection, "VALUES 1; VALUES 2", "import"));
    dropper.join();
    EXPECT_FALSE(CVantrelDBConnectionMap::HasConnection(kSystem, 7));
    const QString log = Logged();
    EXPECT_TRUE(log.contains("CONNECTION LOST! simhost (7) import- SQLExecDirect failed: rc=-1, SQLSTATE=08S01, "
                             "Native=10053"))
        << log.right(3000).toStdString();
}
