// The installer's data manager against the simulated host and a local SQLite source: its
// connection index, its statement handle's attributes, statements and blocked inserts as
// the host saw them, the statement lock between two threads, and the connection map
// resetting and renewing the managers on a connection it drops or re-makes.
#include "CWnd.h"
#include "InstallerHostTest.h"
#include "InstallerSignOn.h"
#include "InstallerTestFiles.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDlg.h"
#include "VantrelODBCMap.h"
#include "VantrelRPCMgr.h"
#include "WindowStyles.h"

#include "ResourceSet.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <atomic>
#include <string>
#include <thread>

namespace
{
class MainWindow : public IInstallMainWindow
{
public:
    explicit MainWindow(HWND handle) : m_handle(handle) {}
    HWND GetSafeHwnd() const override { return m_handle; }
    void SetError(const CString&, int) override {}
    BOOL IsBusy() const override { return FALSE; }

private:
    HWND m_handle;
};

class PlainDialog : public CVantrelDlg
{
public:
    PlainDialog() : CVantrelDlg(0, "simhost", nullptr, TRUE) {}
    BOOL Open()
    {
        resources::DialogTemplate dialog;
        dialog.rect = RECT{0, 0, 120, 60};
        dialog.caption = QStringLiteral("Host libraries");
        dialog.style = WS_POPUP | WS_CAPTION;
        return CreateFromTemplate(dialog, nullptr, false);
    }
};

class InstallerDataManagerTest : public InstallerHostTest
{
protected:
    void TearDown() override
    {
        installer_links::SetWindowKindRunner({});
        installer_links::SetMainWindow(nullptr);
        s_host->Control("delay 0");
        InstallerHostTest::TearDown();
    }
    static std::string Statements() { return s_host->Control("statements"); }
    static std::string RowsPerExecution()
    {
        const std::string counter = s_host->Control("counter");
        return counter.substr(counter.find(" rows") + 5);
    }
};
} // namespace

TEST_F(InstallerDataManagerTest, TheConnectionIndexFollowsTheOwnersKind)
{
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "Installer", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    MainWindow mainLink(main.GetSafeHwnd());
    installer_links::SetMainWindow(&mainLink);
    PlainDialog dialog;
    ASSERT_TRUE(dialog.Open());
    CWnd page, sheet, list, other;
    for (CWnd* window : {&page, &sheet, &list, &other})
        ASSERT_TRUE(window->CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
    installer_links::SetWindowKindRunner([&](CWnd* window, InstallerWindowKind& kind) {
        kind.kind = window == &page    ? InstallerWindowKind::PropertyPage
                    : window == &sheet ? InstallerWindowKind::PropertySheet
                    : window == &list  ? InstallerWindowKind::OwnerDataList
                                       : InstallerWindowKind::None;
        return true;
    });
    struct Case
    {
        const char* owner;
        CWnd* window;
        int index;
    };
    const Case cases[] = {{"none", nullptr, 1},      {"main window", &main, 1}, {"dialog", &dialog, 3},
                          {"property page", &page, 3}, {"list", &list, 3},      {"property sheet", &sheet, 4},
                          {"other", &other, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CODBCDataManager::ConnectionIndexForOwner(c.window), c.index) << c.owner;

    // A multithreaded manager of the dialog connects as index 3, a single-threaded one as 0.
    CODBCDataManager worker("simhost", &dialog, TRUE);
    ASSERT_TRUE(worker.CreateConnectionHandles(FALSE)) << worker.GetLastErrorText().ToStdString();
    EXPECT_EQ(worker.GetConnectionIndex(), 3);
    EXPECT_TRUE(CVantrelDBConnectionMap::HasConnection("simhost", 3));
    CODBCDataManager inline_("simhost", &dialog, FALSE);
    ASSERT_TRUE(inline_.CreateConnectionHandles(FALSE));
    EXPECT_EQ(inline_.GetConnectionIndex(), 0);
    EXPECT_EQ(inline_.GetConnection(), CVantrelDBConnectionMap::GetConnection("simhost", 0));
    dialog.DestroyWindow();
}

TEST_F(InstallerDataManagerTest, OnlyHostStatementsAreScrollableAndNameTheirJob)
{
    CODBCDataManager host("simhost", nullptr, FALSE);
    ASSERT_TRUE(host.CreateConnectionHandles(FALSE));
    EXPECT_TRUE(host.IsConnected());
    EXPECT_TRUE(host.IsScrollable());
    EXPECT_EQ(host.GetJobName(), host.GetConnection()->GetJob());
    EXPECT_EQ(host.GetJobName().GetLength(), 26);
    SQLULEN scrollable = 0;
    ASSERT_TRUE(SQL_SUCCEEDED(
        SQLGetStmtAttr(host.GetStatementHandle(), SQL_ATTR_CURSOR_SCROLLABLE, &scrollable, 0, nullptr)));
    EXPECT_EQ(scrollable, static_cast<SQLULEN>(SQL_SCROLLABLE));
    EXPECT_FALSE(host.HandlesRenewed());

    const QString file = m_dir.filePath(QStringLiteral("catalogue.db"));
    QFile ini(QString::fromUtf8(qgetenv("ODBCINI")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("\n[LOCAL_VANTREL]\nDriver = SQLite3\nDatabase = " + file.toUtf8() + "\n");
    ini.close();
    CODBCDataManager local("LOCAL_VANTREL", nullptr, TRUE);
    EXPECT_EQ(local.GetConnectionKind(), 2);
    ASSERT_TRUE(local.CreateConnectionHandles(FALSE)) << local.GetLastErrorText().ToStdString();
    EXPECT_FALSE(local.IsScrollable());
    EXPECT_TRUE(local.GetJobName().IsEmpty());
    EXPECT_TRUE(local.ExecuteSQLStatement("CREATE TABLE KELVT (A INTEGER)"));
    // The local source's insert has no row count: three rows two at a time are two statements.
    std::vector<std::map<CString, CString>> rows(3, std::map<CString, CString>{{"A", "7"}});
    EXPECT_TRUE(local.ExecuteBlockedInsert("KELVT", {"A INTEGER(9)"}, rows, 2));
    EXPECT_EQ(local.GetSQLHistory().size(), 3u);
    SQLHSTMT statement = local.GetStatementHandle();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)"SELECT COUNT(*) FROM KELVT", SQL_NTS)));
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(statement)));
    SQLINTEGER count = 0;
    SQLGetData(statement, 1, SQL_C_SLONG, &count, 0, nullptr);
    SQLCloseCursor(statement);
    EXPECT_EQ(count, 3);
}

TEST_F(InstallerDataManagerTest, StatementsLeaveTheirTraceAndHistoryAndAFailureItsErrorFlag)
{
    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    ASSERT_TRUE(manager.ExecuteSQLStatement("CREATE TABLE QGPL/KELVA (NAME CHAR(5))"));
    EXPECT_NE(manager.GetLastErrorText().Find("Success! SQLExecDirect ("), -1);
    ASSERT_EQ(manager.GetSQLHistory().size(), 1u);
    EXPECT_EQ(manager.GetSQLHistory()[0],
              (std::vector<CString>{"CREATE TABLE QGPL/KELVA (NAME CHAR(5))", "", "", "", "0"}));
    EXPECT_EQ(manager.GetConnection()->GetLastStatement(), CString("CREATE TABLE QGPL/KELVA (NAME CHAR(5))"));
    EXPECT_FALSE(manager.IsInError());

    EXPECT_FALSE(manager.ExecuteSQLStatement("DELETE FROM QGPL/NOSUCHFILE"));
    EXPECT_TRUE(manager.IsInError());
    EXPECT_NE(manager.GetLastErrorText().Find("Error: "), -1);
    EXPECT_TRUE(ReadDebugLog().contains("Unable to execute SQL statement within job name " +
                                        manager.GetJobName().ToUtf8()));
    EXPECT_EQ(manager.GetSQLHistory().size(), 1u);
}

TEST_F(InstallerDataManagerTest, ABlockedInsertSendsFiftyRowsAStatementCutAndPaddedToTheColumns)
{
    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    ASSERT_TRUE(manager.ExecuteSQLStatement("CREATE TABLE QGPL/KELVB (NAME CHAR(5), CODE VARCHAR(26))"));
    std::vector<std::map<CString, CString>> rows;
    for (int i = 0; i < 120; ++i)
        rows.push_back({{"NAME", i == 0 ? "ABCDEFG" : "AB"}, {"CODE", CString::Formatted("%d", i)}});
    s_host->Control("counter reset");
    ASSERT_TRUE(manager.ExecuteBlockedInsert("QGPL/KELVB", {"NAME CHAR(5)", "CODE VARCHAR"}, rows, 100))
        << manager.GetLastErrorText().ToStdString();
    EXPECT_EQ(RowsPerExecution(), " 50 50 20");
    EXPECT_NE(Statements().find("INSERT INTO QGPL/KELVB  ? ROWS VALUES(?, ?)"), std::string::npos);

    // What the host holds: the long name cut, the short one padded, the entry without a
    // length taken as 26 characters.
    SQLHSTMT statement = manager.GetStatementHandle();
    ASSERT_TRUE(SQL_SUCCEEDED(SQLExecDirect(
        statement, (SQLCHAR*)"SELECT COUNT(*), MIN(NAME), MAX(LENGTH(CODE)) FROM QGPL/KELVB", SQL_NTS)));
    ASSERT_TRUE(SQL_SUCCEEDED(SQLFetch(statement)));
    SQLINTEGER count = 0, longest = 0;
    char name[16] = {};
    SQLGetData(statement, 1, SQL_C_SLONG, &count, 0, nullptr);
    SQLGetData(statement, 2, SQL_C_CHAR, name, sizeof name, nullptr);
    SQLGetData(statement, 3, SQL_C_SLONG, &longest, 0, nullptr);
    SQLCloseCursor(statement);
    EXPECT_EQ(count, 120);
    EXPECT_STREQ(name, "AB   ");
    EXPECT_EQ(longest, 26);
    EXPECT_EQ(manager.GetSQLHistory().size(), 4u); // the table and three inserts
}

TEST_F(InstallerDataManagerTest, ASecondThreadOnTheSameManagerGivesUpWhileTheFirstRuns)
{
    CODBCDataManager manager("simhost", nullptr, TRUE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    ASSERT_TRUE(manager.ExecuteSQLStatement("CREATE TABLE QGPL/KELVC (A INTEGER)"));
    s_host->Control("delay 1500 KELVC VALUES(1)");
    std::atomic<bool> firstDone{false};
    BOOL firstResult = FALSE;
    std::thread first([&] {
        firstResult = manager.ExecuteSQLStatement("INSERT INTO QGPL/KELVC VALUES(1)");
        firstDone = true;
    });
    // The host has the first statement and holds its answer.
    ASSERT_TRUE(PumpUntil([] { return Statements().find("KELVC VALUES(1)") != std::string::npos; }));
    QElapsedTimer timer;
    timer.start();
    const BOOL second = manager.ExecuteSQLStatement("INSERT INTO QGPL/KELVC VALUES(2)");
    const qint64 waited = timer.elapsed();
    EXPECT_FALSE(second);
    EXPECT_GE(waited, 9);
    EXPECT_LT(waited, 1000);
    EXPECT_TRUE(PumpUntil([&] { return firstDone.load(); }));
    first.join();
    EXPECT_TRUE(firstResult);
    EXPECT_EQ(ReadDebugLog().count("simhost - Connection already in use"), 1);
    EXPECT_EQ(Statements().find("KELVC VALUES(2)"), std::string::npos);
}

TEST_F(InstallerDataManagerTest, TheMapResetsItsManagersOnADropAndRenewsThemOnAReconnect)
{
    CODBCDataManager manager("simhost", nullptr, TRUE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    const CString oldJob = manager.GetJobName();

    CVantrelDBConnectionMap::ReconnectAll(nullptr, "simhost");
    EXPECT_TRUE(manager.IsConnected());
    EXPECT_TRUE(manager.HandlesRenewed());
    EXPECT_NE(manager.GetJobName(), oldJob);
    EXPECT_EQ(manager.GetConnection(), CVantrelDBConnectionMap::GetConnection("simhost", 1));
    EXPECT_TRUE(manager.ExecuteSQLStatement("CREATE TABLE QGPL/KELVD (A INTEGER)"));

    CVantrelDBConnectionMap::DisconnectAll("simhost");
    EXPECT_FALSE(manager.IsConnected());
    EXPECT_TRUE(manager.GetStatementHandle() == SQL_NULL_HSTMT);
    EXPECT_EQ(manager.GetConnection(), nullptr);
    EXPECT_FALSE(manager.ExecuteSQLStatement("CREATE TABLE QGPL/KELVE (A INTEGER)"));
}

TEST_F(InstallerDataManagerTest, ACLCommandGoesThroughQcmdexcWithItsQuotesDoubledAndItsLength)
{
    struct Case
    {
        CString command;
        CString call;
    };
    const CString longCommand = "SNDMSG MSG('" + CString('x', 3980) + "') TOUSR(QSYSOPR)";
    const Case cases[] = {
        {"DLTLIB KELVX", "CALL QSYS/QCMDEXC ('DLTLIB KELVX', 0000000012.00000)"},
        {"CRTLIB LIB(A) TEXT('b')", "CALL QSYS/QCMDEXC ('CRTLIB LIB(A) TEXT(''b'')', 0000000025.00000)"},
        {longCommand, "CALL QSYS/QCMDEXC ('SNDMSG MSG(''" + CString('x', 3980) + "'') TOUSR(QSYSOPR)', 0000004011.00000)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CODBCDataManager::BuildQcmdexcCall(c.command), c.call) << c.command.Left(40).ToStdString();

    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    EXPECT_TRUE(manager.RunCLCommand("CRTLIB LIB(KELVQ) TEXT('Vantrel''s test')"))
        << manager.GetLastErrorText().ToStdString();
    EXPECT_NE(Statements().find("QCMDEXC ('CRTLIB LIB(KELVQ) TEXT(''Vantrel''''s test'')', 0000000045.00000)"),
              std::string::npos);
    // A quote left open cannot end the literal: the host sees one command and refuses it.
    EXPECT_FALSE(manager.RunCLCommand("DLTLIB LIB(KELVQ)') , ('X"));
    EXPECT_TRUE(manager.RunCLCommand("DLTLIB LIB(KELVQ)"));
}

TEST_F(InstallerDataManagerTest, ALostLinkIsMadeAgainUnderTheSameKeysAndTheNextStatementRuns)
{
    CVantrelRPCMgr sessions;
    CVantrelDBConnectionMap::SetSessionManager(&sessions);
    std::vector<ULONG> systemObjects;
    installer_links::SetSignOnRunner([&](const CString& system, int, CString& user, CString& password, HWND) {
        if (user.IsEmpty())
        {
            user = CString(s_host->User());
            password = CString(s_host->Password());
        }
        const ULONG object = SignOnToHost(system, user, password);
        if (object)
            systemObjects.push_back(object);
        return object;
    });
    CODBCDataManager lost("simhost", nullptr, TRUE);
    CODBCDataManager neighbour("simhost", nullptr, FALSE);
    ASSERT_TRUE(lost.CreateConnectionHandles(FALSE) && neighbour.CreateConnectionHandles(FALSE));
    const CString oldJobs[] = {neighbour.GetJobName(), lost.GetJobName()};

    // The host ends the server job: the statement fails with the link's message.
    ASSERT_EQ(s_host->Control("endjob " + oldJobs[1].ToStdString()).empty(), false);
    EXPECT_FALSE(lost.ExecuteSQLStatement("CREATE TABLE QGPL/KELVF (A INTEGER)"));
    SQLCHAR state[6] = {};
    SQLCHAR message[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    ASSERT_TRUE(SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, lost.GetStatementHandle(), 1, state, &native, message,
                                            sizeof message, &length)));
    EXPECT_NE(std::string(reinterpret_cast<char*>(message)).find("FKLCO1047"), std::string::npos);

    lost.SetConnected(FALSE);
    lost.ReconnectIfLost();
    EXPECT_TRUE(lost.IsConnected());
    EXPECT_TRUE(ReadDebugLog().contains("simhost - Connection lost, reconnecting.  This may take a minute..."));
    // Every connection of the system again, under its key, served by a new host job.
    for (int index : {0, 1})
    {
        const auto record = CVantrelDBConnectionMap::GetConnection("simhost", index);
        ASSERT_TRUE(record) << index;
        EXPECT_NE(record->GetJob(), oldJobs[index]);
        EXPECT_NE(s_host->Control("jobs").find(record->GetJob().ToStdString()), std::string::npos);
    }
    EXPECT_EQ(lost.GetJobName(), CVantrelDBConnectionMap::GetConnection("simhost", 1)->GetJob());
    // The reconnect signed its own session on once, and it is gone again.
    EXPECT_EQ(systemObjects.size(), 1u);
    EXPECT_TRUE(sessions.GetJobName("simhost", 9999).IsEmpty());
    EXPECT_TRUE(lost.ExecuteSQLStatement("CREATE TABLE QGPL/KELVF (A INTEGER)")) << lost.GetLastErrorText().ToStdString();
    EXPECT_TRUE(neighbour.ExecuteSQLStatement("CREATE TABLE QGPL/KELVG (A INTEGER)"));

    CVantrelDBConnectionMap::SetSessionManager(nullptr);
    sessions.DisconnectAll(CString(), TRUE);
    installer_links::SetSignOnRunner({});
    for (ULONG object : systemObjects)
        fklCO_DeleteSystem(object);
}
