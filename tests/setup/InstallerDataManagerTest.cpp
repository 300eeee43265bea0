// The installer's data manager against the simulated host and a local SQLite source: its
// connection index, its statement handle's attributes, statements and blocked inserts as
// the host saw them, the statement lock between two threads, and the connection map
// resetting and renewing the managers on a connection it drops or re-makes.
#include "CWnd.h"
#include "CopyOptions.h"
#include "InstallerDataManagerFixture.h"
#include "InstallerResources.h"
#include "InstallerHostTest.h"
#include "InstallerMessages.h"
#include "InstallerSignOn.h"
#include "InstallerTestFiles.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDlg.h"
#include "VantrelODBCMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "globals.h"
#include "WindowStyles.h"

#include "ResourceSet.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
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
public:
    static HostSimFixture* Host() { return s_host; }

protected:
    static std::string Statements() { return s_host->Control("statements"); }
    // A SQLite data source of the given name over a database file.
    static void AddLocalSource(const char* name, const QString& file)
    {
        QFile ini(QString::fromUtf8(qgetenv("ODBCINI")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write(QByteArray("\n[") + name + "]\nDriver = SQLite3\nDatabase = " + file.toUtf8() + "\n");
    }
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

    AddLocalSource("LOCAL_VANTREL", m_dir.filePath(QStringLiteral("catalogue.db")));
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

namespace
{
// The session manager a reconnect signs its own session on through, with the host's user;
// its sign-ons are deleted when it goes.
struct ReconnectSessions
{
    CVantrelRPCMgr sessions;
    std::vector<ULONG> objects;
    ReconnectSessions()
    {
        CVantrelDBConnectionMap::SetSessionManager(&sessions);
        installer_links::SetSignOnRunner([this](const CString& system, int, CString& user, CString& password, HWND) {
            if (user.IsEmpty())
            {
                user = CString(InstallerDataManagerTest::Host()->User());
                password = CString(InstallerDataManagerTest::Host()->Password());
            }
            const ULONG object = SignOnToHost(system, user, password);
            if (object)
                objects.push_back(object);
            return object;
        });
    }
    ~ReconnectSessions()
    {
        CVantrelDBConnectionMap::SetSessionManager(nullptr);
        sessions.DisconnectAll(CString(), TRUE);
        installer_links::SetSignOnRunner({});
        for (ULONG object : objects)
            fklCO_DeleteSystem(object);
    }
    ReconnectSessions(const ReconnectSessions&) = delete;
    ReconnectSessions& operator=(const ReconnectSessions&) = delete;
};
} // namespace

TEST_F(InstallerDataManagerTest, ALostLinkIsMadeAgainUnderTheSameKeysAndTheNextStatementRuns)
{
    ReconnectSessions reconnect;
    CVantrelRPCMgr& sessions = reconnect.sessions;
    const std::vector<ULONG>& systemObjects = reconnect.objects;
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

}

TEST_F(InstallerDataManagerTest, CommentsAreStrippedOutsideQuotesOnly)
{
    struct Case
    {
        const char* sql;
        const char* stripped;
    };
    const Case cases[] = {
        {"SELECT A -- the key\r\nFROM T", "SELECT A \nFROM T"},
        {"SELECT '--kept' FROM T", "SELECT '--kept' FROM T"},
        {"SELECT \"A--B\" /* gone\r\n */FROM T", "SELECT \"A--B\" FROM T"},
        {"SELECT 'it''s' -- x", "SELECT 'it''s' "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CODBCDataManager::ScanSQLStatement(c.sql).m_strStripped, CString(c.stripped)) << c.sql;
    const CStrippedSQL record = CODBCDataManager::ScanSQLStatement("A\r\nB\nC");
    EXPECT_EQ(record.m_vecLineEnds, (std::vector<int>{1, 4}));
    EXPECT_EQ(record.m_vecLineOfPosition, (std::vector<int>{0, 0, -1, 1, 1, 2}));
    // Other data sources keep their text as it is.
    EXPECT_EQ(CODBCDataManager::ScanSQLStatement("SELECT 1 -- x", 2).m_strStripped, CString("SELECT 1 -- x"));
    EXPECT_EQ(CODBCDataManager::CollapseBlanks("   a    b  "), CString("a b"));
    EXPECT_EQ(CODBCDataManager::CollapseBlanks(CString('x', 600)).GetLength(), 600);
}

namespace
{
// A host table of the given number of rows, CODE 0, 1, 2 ...
void FillHostTable(CODBCDataManager& manager, const CString& table, int rows)
{
    ASSERT_TRUE(manager.ExecuteSQLStatement("CREATE TABLE " + table + " (NAME CHAR(8), CODE INTEGER)"))
        << ReadDebugLog().toStdString();
    std::vector<std::map<CString, CString>> values;
    for (int i = 0; i < rows; ++i)
        values.push_back({{"NAME", CString::Formatted("N%d", i)}, {"CODE", CString::Formatted("%d", i)}});
    ASSERT_TRUE(manager.ExecuteBlockedInsert(table, {"NAME CHAR(8)", "CODE VARCHAR(10)"}, values, 50));
}

int CountInLog(const QByteArray& text)
{
    return static_cast<int>(ReadDebugLog().count(text));
}
} // namespace

TEST_F(InstallerDataManagerTest, AHostQueryIsSentForFetchOnlyAndItsWindowsArriveBlockByBlock)
{
    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    FillHostTable(manager, "QGPL/KELWF", 1000);
    s_host->Control("counter reset");
    manager.OpenSQLStatement("SELECT NAME, CODE FROM QGPL/KELWF ORDER BY CODE");
    ASSERT_FALSE(manager.IsInError()) << manager.GetLastErrorText().ToStdString();
    EXPECT_NE(Statements().find("SELECT NAME, CODE FROM QGPL/KELWF ORDER BY CODE OPTIMIZE FOR 400 ROWS FOR FETCH ONLY"),
              std::string::npos)
        << Statements();
    EXPECT_EQ(manager.GetLastSQL(), CString("SELECT NAME, CODE FROM QGPL/KELWF ORDER BY CODE OPTIMIZE FOR 400 ROWS"));
    EXPECT_EQ(manager.GetRecordCount(), 1000) << manager.GetLastErrorText().ToStdString() << Statements();
    ASSERT_EQ(manager.GetColumns().size(), 2u);

    // A window at row 500 on a fresh cursor: the first row set, then the window's own.
    const int before = CountInLog(" - SQLFetchScroll - ");
    manager.PrepareCache(500, 700);
    EXPECT_EQ(manager.GetCursorRow(), 501);
    EXPECT_EQ(CountInLog(" - SQLFetchScroll - SQL_FETCH_ABSOLUTE 501"), 1);
    EXPECT_EQ(manager.GetCachedRow(500), (std::vector<CString>{"N500    ", "500"}));
    EXPECT_TRUE(manager.IsCached(699));
    EXPECT_FALSE(manager.IsCached(700));

    // The whole result: five blocks of the row-set size, the cached window kept.
    manager.PrepareCache(0, 1000);
    EXPECT_EQ(CountInLog(" - SQLFetchScroll - ") - before, 6);
    EXPECT_EQ(manager.GetCachedRowCount(), 1000);
    EXPECT_EQ(manager.GetCachedRow(999), (std::vector<CString>{"N999    ", "999"}));
    EXPECT_EQ(manager.GetBlockSize(), 200);

    // Windows outside the rows never reach past the cache.
    for (const auto& [start, end] : std::vector<std::pair<int, int>>{{-5, 10}, {20, 10}, {990, 5000}, {-1, -1}})
        manager.PrepareCache(start, end);
    EXPECT_EQ(manager.GetCachedRowCount(), 1000);
    EXPECT_FALSE(manager.IsCached(1000));
    EXPECT_FALSE(manager.IsCached(-1));
}

TEST_F(InstallerDataManagerTest, AScriptOpensItsStatementsUpToItsQueryAndAProcedureBlockOnce)
{
    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    FillHostTable(manager, "QGPL/KELWS", 3);
    s_host->Control("counter reset");
    manager.OpenSQLStatement("UPDATE QGPL/KELWS SET NAME = 'X' WHERE CODE = 1;\r\n"
                             "DELETE FROM QGPL/KELWS WHERE CODE = 2;\r\n"
                             "SELECT NAME FROM QGPL/KELWS ORDER BY CODE;\r\n"
                             "DELETE FROM QGPL/KELWS");
    ASSERT_FALSE(manager.IsInError()) << manager.GetLastErrorText().ToStdString();
    const std::string log = Statements();
    EXPECT_NE(log.find("UPDATE QGPL/KELWS SET NAME = 'X' WHERE CODE = 1"), std::string::npos) << log;
    EXPECT_LT(log.find("DELETE FROM QGPL/KELWS WHERE CODE = 2"), log.find("SELECT NAME FROM QGPL/KELWS ORDER BY CODE"));
    EXPECT_EQ(log.find("DELETE FROM QGPL/KELWS\n"), std::string::npos) << "nothing after the query runs";
    manager.PrepareCache(0, 10);
    EXPECT_EQ(manager.GetCachedRowCount(), 2);
    EXPECT_EQ(manager.GetCachedRow(1), std::vector<CString>{"X       "});
    EXPECT_EQ(manager.GetRecordCount(), 2);

    // A procedure block reaches to its marker and is opened once: a plain CREATE opened
    // twice would fail and end the script.
    s_host->Control("counter reset");
    manager.OpenSQLStatement("CREATE PROCEDURE QGPL/KELWP (IN A CHAR(10)) LANGUAGE C EXTERNAL NAME 'QGPL/NOTYET' "
                             "PARAMETER STYLE GENERAL\r\n--ENDPROCEDURE;\r\n"
                             "UPDATE QGPL/KELWS SET NAME = 'P' WHERE CODE = 0");
    EXPECT_FALSE(manager.IsInError()) << manager.GetLastErrorText().ToStdString();
    const std::string procedure = Statements();
    const size_t created = procedure.find("CREATE PROCEDURE QGPL/KELWP");
    ASSERT_NE(created, std::string::npos) << procedure;
    EXPECT_EQ(procedure.find("CREATE PROCEDURE QGPL/KELWP", created + 1), std::string::npos) << procedure;
    EXPECT_NE(procedure.find("UPDATE QGPL/KELWS SET NAME = 'P' WHERE CODE = 0"), std::string::npos) << procedure;

    // A long failing statement: the trace shows its ends, the history its first 3,000.
    CString list;
    while (list.GetLength() < 40000)
        list += "'KELW', ";
    const CString longSql = "SELECT NAME FROM QGPL/NOSUCHFILE WHERE NAME IN (" + list + "'KELW')";
    manager.OpenSQLStatement(longSql);
    EXPECT_TRUE(manager.IsInError());
    EXPECT_NE(manager.GetLastErrorText().Find("OpenSQLStatement - " + longSql.Left(100) + "..." + longSql.Right(100)),
              -1);
    ASSERT_FALSE(manager.GetSQLHistory().empty());
    EXPECT_EQ(manager.GetSQLHistory().back()[0], longSql.Left(3000));
    EXPECT_EQ(manager.GetSQLHistory().back()[4], CString("1"));

    // A failing statement ends the script there.
    manager.OpenSQLStatement("DELETE FROM QGPL/NOSUCHFILE;\r\nDELETE FROM QGPL/KELWS");
    EXPECT_TRUE(manager.IsInError());
    EXPECT_EQ(Statements().find("DELETE FROM QGPL/KELWS\n"), std::string::npos);
}

TEST_F(InstallerDataManagerTest, ResultColumnsGetTheirTypesBuffersAndNames)
{
    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    ASSERT_TRUE(manager.ExecuteSQLStatement("CREATE TABLE QGPL/KELWC (WIDE VARCHAR(300), NARROW VARCHAR(100), "
                                            "STAMP TIMESTAMP, AMOUNT DECIMAL(9, 2), COUNTER BIGINT)"))
        << manager.GetLastErrorText().ToStdString();
    ASSERT_TRUE(manager.ExecuteSQLStatement(
        "INSERT INTO QGPL/KELWC VALUES('w', 'n', '2026-05-04-03.02.01.000000', 12.5, 7)"));
    manager.SetRecordCountUnknown(FALSE);
    manager.OpenSQLStatement("SELECT WIDE, NARROW, STAMP, AMOUNT, COUNTER, NARROW AS \"MY COL\", WIDE "
                             "FROM QGPL/KELWC");
    ASSERT_FALSE(manager.IsInError()) << manager.GetLastErrorText().ToStdString();
    const std::vector<ODBCColumnRecord>& columns = manager.GetColumns();
    ASSERT_EQ(columns.size(), 7u);
    struct Case
    {
        const char* name;
        const char* cType;
        int length;
    };
    const Case cases[] = {{"WIDE", "SQL_C_CHAR", 265},  {"NARROW", "SQL_C_CHAR", 101},
                          {"STAMP", "SQL_C_TIMESTAMP", 16}, {"AMOUNT", "SQL_C_CHAR", -1},
                          {"COUNTER", "SQL_C_SBIGINT", 8},  {"\"MY COL\"", "SQL_C_CHAR", 101}};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(columns[i].m_strName, CString(cases[i].name));
        EXPECT_EQ(columns[i].m_strCTypeName, CString(cases[i].cType)) << cases[i].name;
        if (cases[i].length > 0)
        {
            EXPECT_EQ(columns[i].m_iBufferLength, cases[i].length) << cases[i].name;
        }
    }
    // A buffer cut below the display size marks the column; one that holds it does not.
    EXPECT_EQ(columns[0].m_bFlagA, 1);
    EXPECT_EQ(columns[1].m_bFlagA, 0);
    EXPECT_EQ(columns[5].m_strLabel, CString("MY COL"));
    EXPECT_FALSE(manager.HasUnsupportedType());
    // Look-ups by name and index; out of range gives nothing.
    EXPECT_EQ(manager.FindColumn("T.NARROW"), 1);
    EXPECT_EQ(manager.FindColumn("S.T.NARROW"), -1);
    EXPECT_EQ(manager.FindColumn("NOSUCH"), -1);
    EXPECT_EQ(manager.GetColumnName(4), CString("COUNTER"));
    EXPECT_EQ(manager.GetColumnName(7), CString());
    const BOOL numeric[] = {FALSE, FALSE, TRUE, TRUE, TRUE};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(manager.IsColumnNumeric(i), numeric[i]) << columns[static_cast<size_t>(i)].m_strName.ToStdString();
    EXPECT_FALSE(manager.IsColumnNumeric(-1));
    EXPECT_EQ(manager.GetColumnFlagA(0), 1);
    EXPECT_EQ(manager.GetColumnFlagA(7), 0);
    EXPECT_EQ(manager.GetColumnFlagB(0), 0);
    // The status line: the ODBC connection's job number and idle time after the session's.
    const CString job = manager.GetJobName();
    EXPECT_EQ(manager.GetConnectionStatusText().Left(2 + 11), "  " + job.Left(4) + "-" + job.Right(6))
        << manager.GetConnectionStatusText().ToStdString();
    EXPECT_EQ(manager.GetColumnIndex("WIDE"), 0) << "the first of two columns of one name";
    EXPECT_EQ(manager.GetColumnIndex("\"MY COL\""), 5);
    manager.PrepareCache(0, 10);
    const std::vector<CString> row = manager.GetCachedRow(0);
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[0], CString("w"));
    EXPECT_EQ(row[2], CString("2026-05-04-03.02.01.000000"));
    EXPECT_EQ(row[4], CString("7"));
}

TEST_F(InstallerDataManagerTest, AFirstWindowSetsTheRecordCountByWhatCameBack)
{
    {
        CODBCDataManager filler("simhost", nullptr, FALSE);
        ASSERT_TRUE(filler.CreateConnectionHandles(FALSE));
        FillHostTable(filler, "QGPL/KELWR", 40);
    }
    // A count already known: what a window from row 0 brings decides it.
    struct Case
    {
        int rowset;
        int end;
        long countBefore;
        long countAfter;
    };
    const Case cases[] = {
        {100, 100, 77, 40},   // exactly 100 asked, 40 came
        {50, 50, 77, 40},     // fewer than 100 asked
        {200, 200, 500, 500}, // 200 asked: the count stands
        {200, 200, 0, 10000}, // ... unless there was none
    };
    for (const Case& c : cases)
    {
        // A fresh manager each: a smaller row set lowers the fetch size for good.
        CODBCDataManager manager("simhost", nullptr, FALSE);
        ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
        manager.SetRecordCountUnknown(FALSE);
        manager.SetExplicitRowsetSize(c.rowset);
        manager.OpenSQLStatement("SELECT NAME FROM QGPL/KELWR ORDER BY CODE");
        ASSERT_FALSE(manager.IsInError()) << manager.GetLastErrorText().ToStdString();
        manager.SetRecordCountValue(c.countBefore);
        manager.PrepareCache(0, c.end);
        EXPECT_EQ(manager.GetRecordCount(), c.countAfter) << c.rowset << " rows from a count of " << c.countBefore;
        EXPECT_EQ(manager.GetCachedRowCount(), 40);
    }
}

// A CALL's count is not asked of the host: with the count unknown, a first window of 200 rows
// sets it to the rows that came when fewer came, else to 10000.
TEST_F(InstallerDataManagerTest, ACallsFirstWindowSetsAnUnknownRecordCountByWhatCameBack)
{
    {
        CODBCDataManager filler("simhost", nullptr, FALSE);
        ASSERT_TRUE(filler.CreateConnectionHandles(FALSE));
        FillHostTable(filler, "QGPL/KELWCA", 50);
        FillHostTable(filler, "QGPL/KELWCB", 450);
    }
    const std::pair<const char*, long> cases[] = {{"QGPL/KELWCA", 50}, {"QGPL/KELWCB", 10000}};
    for (const auto& [table, count] : cases)
    {
        CODBCDataManager manager("simhost", nullptr, FALSE);
        ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
        manager.SetExplicitRowsetSize(200);
        s_host->Control("counter reset");
        manager.OpenSQLStatement("CALL QZKMGUI/QZKMRUNSQ2('SELECT NAME FROM " + CString(table) + " ORDER BY CODE')");
        ASSERT_FALSE(manager.IsInError()) << manager.GetLastErrorText().ToStdString();
        EXPECT_EQ(Statements().find("count(*)"), std::string::npos) << "a CALL is not counted first";
        manager.PrepareCache(0, 200);
        EXPECT_EQ(manager.GetRecordCount(), count) << table;
        EXPECT_EQ(manager.GetCachedRowCount(), std::min<long>(count, 200)) << table;
    }
}

TEST_F(InstallerDataManagerTest, AnIdleConnectionIsMadeAgainBeforeTheNextFetch)
{
    ReconnectSessions reconnect;
    CVantrelPreferences::SetInt("KeepAlive2", 1, FALSE, HKEY_CURRENT_USER);
    CVantrelPreferences::SetString("KeepAlive2N", "1", FALSE, HKEY_CURRENT_USER);
    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    CVantrelPreferences::SetInt("KeepAlive2", 0, FALSE, HKEY_CURRENT_USER);
    CVantrelPreferences::SetString("KeepAlive2N", "60", FALSE, HKEY_CURRENT_USER);
    EXPECT_EQ(manager.GetIdleLimit(), 1);
    FillHostTable(manager, "QGPL/KELWI", 300);
    manager.OpenSQLStatement("SELECT NAME, CODE FROM QGPL/KELWI ORDER BY CODE");
    manager.PrepareCache(0, 200);
    ASSERT_EQ(manager.GetCachedRowCount(), 200);
    const CString oldJob = manager.GetConnection()->GetJob();

    // Two minutes without a statement: the next window comes over a new host job.
    manager.GetConnection()->SetLastUsed(FormatLocalTimestamp(QDateTime::currentDateTime().addSecs(-120)));
    manager.PrepareCache(200, 300);
    ASSERT_TRUE(manager.GetConnection());
    EXPECT_NE(manager.GetConnection()->GetJob(), oldJob);
    EXPECT_FALSE(manager.IsInError()) << manager.GetLastErrorText().ToStdString();
    EXPECT_EQ(manager.GetCachedRow(250), (std::vector<CString>{"N250    ", "250"}));
}

TEST_F(InstallerDataManagerTest, ALocalSourcesColumnsAreBoundByItsOwnRulesAndReadInOrder)
{
    AddLocalSource("LOCAL_KELW", m_dir.filePath(QStringLiteral("columns.db")));
    CODBCDataManager local("LOCAL_KELW", nullptr, FALSE);
    ASSERT_TRUE(local.CreateConnectionHandles(FALSE)) << local.GetLastErrorText().ToStdString();
    ASSERT_TRUE(local.ExecuteSQLStatement(
        "CREATE TABLE KELWL (SQLSTMT CHAR(10), NAME CHAR(20), WIDE NCHAR(20), STAMP TIMESTAMP, CODE INTEGER)"));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(local.ExecuteSQLStatement(CString::Formatted(
            "INSERT INTO KELWL VALUES('S%d', 'N%d', 'W%d', '2026-01-0%d 10:11:12', %d)", i, i, i, i + 1, i)));
    local.OpenSQLStatement("SELECT SQLSTMT, NAME, WIDE, STAMP, CODE FROM KELWL ORDER BY CODE");
    ASSERT_FALSE(local.IsInError()) << local.GetLastErrorText().ToStdString();
    EXPECT_EQ(local.GetExecutedSQL(), CString("SELECT SQLSTMT, NAME, WIDE, STAMP, CODE FROM KELWL ORDER BY CODE"));
    const std::vector<ODBCColumnRecord>& columns = local.GetColumns();
    ASSERT_EQ(columns.size(), 5u);
    // Long statement texts get room of their own; other text half its octets; a timestamp
    // its structure; a number its type's size, whatever length the source reports.
    struct Case
    {
        const char* cType;
        int length;
    };
    const Case cases[] = {{"SQL_C_CHAR", 64000}, {"SQL_C_CHAR", 11}, {"SQL_C_CHAR", 11},
                          {"SQL_C_TIMESTAMP", 16}, {"SQL_C_SLONG", 4}};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(columns[i].m_strCTypeName, CString(cases[i].cType)) << columns[i].m_strName.ToStdString();
        EXPECT_EQ(columns[i].m_iBufferLength, cases[i].length) << columns[i].m_strName.ToStdString();
    }
    local.PrepareCache(0, 10);
    EXPECT_EQ(local.GetCachedRowCount(), 3);
    const std::vector<CString> row = local.GetCachedRow(2);
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[0], CString("S2"));
    EXPECT_EQ(row[3], CString("2026-01-03-10.11.12.000000"));
    EXPECT_EQ(row[4], CString("2"));
    EXPECT_FALSE(local.IsScrollable()) << "the rows came by SQL_FETCH_NEXT";
}

// A copy of a list's selected rows: the cached rows in the list's order in the HTML format's
// markup, the heading line first when the manager's switch says so, quoted cells in mode 1
// only for that copy; a selected row the cache lacks adds nothing, and no selection or
// another window copies nothing.
TEST_F(InstallerDataManagerTest, ACopyOfSelectedRowsWritesTheCachedRowsInTheListsOrder)
{
    AddLocalSource("LOCAL_KELWC", m_dir.filePath(QStringLiteral("copy.db")));
    CODBCDataManager local("LOCAL_KELWC", nullptr, FALSE);
    ASSERT_TRUE(local.CreateConnectionHandles(FALSE)) << local.GetLastErrorText().ToStdString();
    ASSERT_TRUE(local.ExecuteSQLStatement("CREATE TABLE KELWC (NAME CHAR(10), CODE INTEGER)"));
    for (const char* values : {"'A', 1", "'B\"x', 2", "'C', 3", "'D', 4"})
        ASSERT_TRUE(local.ExecuteSQLStatement("INSERT INTO KELWC VALUES(" + CString(values) + ")"));
    local.OpenSQLStatement("SELECT NAME, CODE FROM KELWC ORDER BY CODE");
    ASSERT_FALSE(local.IsInError()) << local.GetLastErrorText().ToStdString();
    local.PrepareCache(0, 10);
    ASSERT_EQ(local.GetCachedRowCount(), 4);

    InstallerListOwnerDialog owner("LOCAL_KELWC");
    ASSERT_TRUE(LoadInstallerResources(nullptr));
    ASSERT_TRUE(owner.Open());
    // A fifth row the cache does not hold.
    owner.Fill(local, 5);
    CCopyOptions format;
    EXPECT_EQ(local.GetSelectedRowsText(0, &owner.m_list, format), CString()) << "nothing selected";
    local.SetHeadingSwitch(1);
    EXPECT_EQ(local.GetSelectedRowsText(0, &owner.m_list, format), CString()) << "nothing selected, headings on";
    EXPECT_EQ(format.m_strFormatCode, CString("HTML"));
    EXPECT_EQ(local.GetSelectedRowsText(0, &owner, format), CString()) << "not one of the installer's lists";

    owner.SelectRows({2, 1, 4, 3});
    ASSERT_EQ(owner.m_list.GetSelectedCount(), 4u);
    EXPECT_EQ(local.GetSelectedRowsText(0, &owner.m_list, format),
              CString("<TH><B>NAME</B></TH>\t<TH><B>CODE</B></TH>\r\n"
                      "<TR><TD>B\"x</TD>\t<TD>2</TD></TR>\r\n"
                      "<TR><TD>C</TD>\t<TD>3</TD></TR>\r\n"
                      "<TR><TD>D</TD>\t<TD>4</TD></TR>\r\n"));
    local.SetHeadingSwitch(0);
    owner.SelectRows({0, 1});
    EXPECT_EQ(local.GetSelectedRowsText(1, &owner.m_list, format),
              CString("<TR><TD>\"A\"</TD>\t<TD>\"1\"</TD></TR>\r\n"
                      "<TR><TD>\"B\"\"x\"</TD>\t<TD>\"2\"</TD></TR>\r\n"));
    EXPECT_FALSE(owner.m_list.IsQuotedForm()) << "the quoted form lasts one copy";
    EXPECT_EQ(local.GetSelectedRowsText(0, &owner.m_list, format),
              CString("<TR><TD>A</TD>\t<TD>1</TD></TR>\r\n<TR><TD>B\"x</TD>\t<TD>2</TD></TR>\r\n"));
    owner.DestroyWindow();
}

TEST_F(InstallerDataManagerTest, AStatementTheHostHoldsIsCancelledOnTheDriver)
{
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "Installer", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    MainWindow mainLink(main.GetSafeHwnd());
    installer_links::SetMainWindow(&mainLink);
    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    FillHostTable(manager, "QGPL/KELWD", 5);
    manager.SetRecordCountUnknown(FALSE);
    s_host->Control("counter reset");
    s_host->Control("delay 20000 FROM QGPL/KELWD");
    QElapsedTimer timer;
    timer.start();
    std::thread run([&] { manager.OpenSQLStatement("SELECT NAME FROM QGPL/KELWD"); });
    ASSERT_TRUE(PumpUntil([] { return Statements().find("FROM QGPL/KELWD") != std::string::npos; }));
    EXPECT_TRUE(manager.IsRunning());
    manager.SetCanceled(TRUE);
    run.join();
    // The cancel ended the statement, not the host's 20 s delay.
    EXPECT_LT(timer.elapsed(), 15000);
    EXPECT_TRUE(manager.IsInError());
    // The cancel worker adds its driver's answer to the trace, which can come after the
    // statement's own end.
    CString trace;
    int at = -1;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            trace = manager.GetLastErrorText();
            at = trace.Find("RunSQLCancel at ");
            return at >= 0 && trace.Find("Success!", at) > at;
        },
        30000))
        << trace.ToStdString();
    EXPECT_TRUE(ReadDebugLog().contains("simhost - Canceling SQL.  Please wait..."));
    EXPECT_FALSE(manager.IsRunning());
    main.DestroyWindow();
}

TEST_F(InstallerDataManagerTest, ARetrievalRunsToTheEndByItsPagingClauseOrTheServersProcedure)
{
    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    FillHostTable(manager, "QGPL/KELWA", 450);
    ASSERT_TRUE(manager.ExecuteSQLStatement("UPDATE QGPL/KELWA SET NAME = 'it''s' WHERE CODE = 7"));
    struct Case
    {
        BOOL procedure;
        int maxRows;
        int rowCount;
        const char* sent;
        long records;
        int cached;
    };
    const Case cases[] = {
        {FALSE, 0, -1, "SELECT NAME, CODE FROM QGPL/KELWA ORDER BY CODE OPTIMIZE FOR 400 ROWS FOR FETCH ONLY", 450, 450},
        {FALSE, 100, -1, "ORDER BY CODE FETCH FIRST 100 ROWS ONLY  OPTIMIZE FOR 400 ROWS", 100, 100},
        {TRUE, 0, -1, "CALL QZKMGUI/QZKMRUNSQ2('SELECT NAME, CODE FROM QGPL/KELWA ORDER BY CODE', ?)", 450, 450},
        {TRUE, 0, 120, "CALL QZKMGUI/QZKMRUNSQ2(", 450, 200}, // a window takes at least the fetch size
    };
    for (const Case& c : cases)
    {
        CODBCDataManager run("simhost", nullptr, FALSE);
        CVantrelQueryDefinition definition(c.procedure ? "SELECT NAME, CODE FROM <<LIBNAME>>/KELWA ORDER BY CODE"
                                                       : "SELECT NAME, CODE FROM QGPL/KELWA ORDER BY CODE");
        definition.SetCollectionLibrary("QGPL");
        run.SetDefinition(&definition);
        s_host->Control("counter reset");
        EXPECT_TRUE(run.RetrieveAllRecordsIntoCache(c.procedure, c.maxRows, c.rowCount))
            << run.GetLastErrorText().ToStdString();
        EXPECT_NE(Statements().find(c.sent), std::string::npos) << Statements();
        EXPECT_EQ(Statements().find("count(*)"), std::string::npos) << "the run counts its rows itself";
        EXPECT_EQ(run.GetRecordCount(), c.records) << c.sent;
        EXPECT_EQ(run.GetCachedRowCount(), c.cached) << c.sent;
        EXPECT_EQ(run.GetCachedRow(7), (std::vector<CString>{"it's    ", "7"}));
        EXPECT_EQ(definition.GetNumberOfRows(), c.procedure ? 0 : (c.maxRows < 1 ? 10000 : c.maxRows));
    }
}

TEST_F(InstallerDataManagerTest, ARetrievalsLibraryTakesOnlyALibraryNameAndAFailedCommandKeepsTheStatementsQueued)
{
    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    FillHostTable(manager, "QGPL/KELWB", 3);
    CVantrelQueryDefinition definition("SELECT NAME FROM <<LIBNAME>>/KELWB");
    manager.SetDefinition(&definition);
    const char* const libraries[] = {"QGPL/KELWB') --", "", "1QGPL", "QGPLQGPLQGP"};
    for (const char* library : libraries)
    {
        definition.SetCollectionLibrary(library);
        s_host->Control("counter reset");
        EXPECT_FALSE(manager.RetrieveAllRecordsIntoCache(TRUE, 0)) << library;
        EXPECT_EQ(Statements(), "") << library;
        EXPECT_NE(manager.GetLastErrorText().Find("Invalid library name '" + CString(library) + "'"), -1);
    }
    // The definition's library stands in when there is no collection library.
    definition.SetCollectionLibrary("");
    definition.SetLibraryName("qgpl");
    EXPECT_TRUE(manager.RetrieveAllRecordsIntoCache(TRUE, 0)) << manager.GetLastErrorText().ToStdString();
    EXPECT_EQ(manager.GetCachedRowCount(), 3);

    definition.SetNewSQL("SELECT NAME FROM QGPL/KELWB");
    manager.AddPreSQLCommand("DLTLIB LIB(KELWNOSUCH)");
    manager.AddPreSQLStatement("DELETE FROM QGPL/KELWB");
    s_host->Control("counter reset");
    EXPECT_FALSE(manager.RetrieveAllRecordsIntoCache(FALSE, 0));
    EXPECT_TRUE(manager.GetPreSQLCommands().empty());
    EXPECT_EQ(manager.GetPreSQLStatements(), std::vector<CString>{"DELETE FROM QGPL/KELWB"});
    EXPECT_EQ(Statements().find("DELETE FROM QGPL/KELWB"), std::string::npos);
    EXPECT_TRUE(ReadDebugLog().contains("RetrieveAllRecordsIntoCache failed.  A pre-SQL CL command failed to run"));
    // With the command gone the queued statement runs before the query.
    EXPECT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 0)) << manager.GetLastErrorText().ToStdString();
    EXPECT_TRUE(manager.GetPreSQLStatements().empty());
    EXPECT_EQ(manager.GetCachedRowCount(), 0);
}

TEST_F(InstallerDataManagerTest, AResortRunsTheStatementAgainInTheColumnsOrder)
{
    // The sort part: a reserved word goes bare unless the criterion quotes it.
    EXPECT_EQ(CSortCriteria("ORDER", TRUE).GetSQL(), CString("ORDER ASC"));
    EXPECT_EQ(CSortCriteria("ORDER", FALSE, TRUE).GetSQL(), CString("\"ORDER\" DESC"));
    EXPECT_EQ(CSortCriteria("\"MY COL\"", TRUE, TRUE).GetSQL(), CString("\"MY COL\" ASC"));

    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    FillHostTable(manager, "QGPL/KELWO", 30);
    CVantrelQueryDefinition definition("SELECT NAME, CODE, CODE FROM QGPL/KELWO WHERE CODE IN (SELECT CODE FROM "
                                       "QGPL/KELWO ORDER BY CODE) ORDER BY NAME");
    manager.SetDefinition(&definition);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 0)) << manager.GetLastErrorText().ToStdString();
    EXPECT_EQ(manager.GetCachedRow(29)[0], CString("N9      "));

    s_host->Control("counter reset");
    manager.Resort(0, FALSE, TRUE);
    EXPECT_NE(Statements().find("ORDER BY CODE) ORDER BY NAME DESC OPTIMIZE FOR 400 ROWS"), std::string::npos)
        << Statements();
    EXPECT_EQ(manager.GetRecordCount(), 30);
    EXPECT_EQ(manager.GetCachedRowCount(), 0);
    manager.PrepareCache(0, 30);
    EXPECT_EQ(manager.GetCachedRow(0)[0], CString("N9      "));
    // A second column joins the order; a name two columns share is sorted by position.
    manager.Resort(1, TRUE, FALSE);
    EXPECT_NE(Statements().find("ORDER BY NAME DESC, 2 ASC"), std::string::npos) << Statements();
    manager.Resort(0, TRUE, FALSE);
    EXPECT_NE(Statements().find("ORDER BY NAME ASC, 2 ASC"), std::string::npos) << Statements();
    manager.PrepareCache(0, 30);
    EXPECT_EQ(manager.GetCachedRow(0)[0], CString("N0      "));
}

namespace
{
// An owner that counts the runs' finished messages it receives.
class RunOwner : public CWnd
{
public:
    int finished = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_INSTALLER_SQL_FINISHED)
            ++finished;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST_F(InstallerDataManagerTest, ARunEndsWithItsFinishedMessageInlineOrOnItsWorker)
{
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "Installer", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    MainWindow mainLink(main.GetSafeHwnd());
    installer_links::SetMainWindow(&mainLink);
    RunOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
    {
        CODBCDataManager filler("simhost", nullptr, FALSE);
        ASSERT_TRUE(filler.CreateConnectionHandles(FALSE));
        FillHostTable(filler, "QGPL/KELWX", 250);
    }
    CVantrelQueryDefinition definition("SELECT NAME, CODE FROM QGPL/KELWX ORDER BY CODE");
    for (const BOOL worker : {FALSE, TRUE})
    {
        CODBCDataManager manager("simhost", &owner, worker);
        manager.SetDefinition(&definition);
        ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
        owner.finished = 0;
        EXPECT_TRUE(manager.PrepareAndExecuteCurrentSQL()) << manager.GetLastErrorText().ToStdString();
        EXPECT_EQ(manager.GetCachedRowCount(), 200) << "the first window";
        EXPECT_EQ(manager.GetRecordCount(), 250);
        EXPECT_TRUE(PumpUntil([&] { return owner.finished == 1; })) << worker;
        EXPECT_FALSE(manager.IsRunning());
    }

    // A range from -1 runs the statement and fetches nothing; clearing the error flag puts
    // a set range back to the first window.
    {
        CODBCDataManager manager("simhost", &owner, FALSE);
        manager.SetDefinition(&definition);
        ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
        EXPECT_EQ(manager.GetRowRangeEnd(), 200);
        manager.SetRowRange(-1, -1);
        owner.finished = 0;
        EXPECT_TRUE(manager.PrepareAndExecuteCurrentSQL()) << manager.GetLastErrorText().ToStdString();
        EXPECT_EQ(manager.GetCachedRowCount(), 0);
        EXPECT_TRUE(PumpUntil([&] { return owner.finished == 1; }));
        manager.SetRowRange(20, 50);
        manager.SetInError(FALSE);
        EXPECT_EQ(manager.GetRowRangeStart(), 0);
        EXPECT_EQ(manager.GetRowRangeEnd(), 200);
    }

    // A blank statement: the error flag, its trace line and the message all the same.
    CVantrelQueryDefinition blank("   ");
    CODBCDataManager manager("simhost", &owner, TRUE);
    manager.SetDefinition(&blank);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    owner.finished = 0;
    EXPECT_FALSE(manager.PrepareAndExecuteCurrentSQL());
    EXPECT_TRUE(manager.IsInError());
    EXPECT_NE(manager.GetLastErrorText().Find(" - Error: SQL statement is blank.\r\n"), -1);
    EXPECT_TRUE(PumpUntil([&] { return owner.finished == 1; }));

    // A cancelled run returns at once; the manager going waits for its worker.
    auto held = std::make_unique<CODBCDataManager>("simhost", &owner, TRUE);
    held->SetDefinition(&definition);
    ASSERT_TRUE(held->CreateConnectionHandles(FALSE));
    s_host->Control("counter reset");
    s_host->Control("delay 20000 FROM QGPL/KELWX ORDER BY CODE OPTIMIZE");
    QElapsedTimer timer;
    timer.start();
    std::thread canceller([&] {
        PumpUntil([] { return Statements().find("ORDER BY CODE OPTIMIZE") != std::string::npos; });
        held->SetCanceled(TRUE);
    });
    EXPECT_FALSE(held->PrepareAndExecuteCurrentSQL());
    canceller.join();
    held.reset();
    EXPECT_LT(timer.elapsed(), 2000);
    owner.DestroyWindow();
    main.DestroyWindow();
}

TEST_F(InstallerDataManagerTest, TheStatusLineNamesTheSessionAndTheConnectionWithTheirIdleTimes)
{
    // Job numbers and idle times vary from run to run; the rest of the line is fixed.
    const auto masked = [](const CString& text) {
        QString line = text.Q();
        line.replace(QRegularExpression(QStringLiteral("-\\d{6}")), QStringLiteral("-######"));
        line.replace(QRegularExpression(QStringLiteral("\\d+\\.\\d+ (mins|hrs)")), QStringLiteral("#.# \\1"));
        return line.toStdString();
    };
    ReconnectSessions reconnect;
    CODBCDataManager manager("simhost", nullptr, FALSE);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    const CString odbcJob = manager.GetJobName();
    ASSERT_EQ(odbcJob.GetLength(), 26);
    const std::string odbcPart = (odbcJob.Left(4) + "-######  #.# mins").ToStdString();
    // No session of the manager's index yet.
    EXPECT_EQ(masked(manager.GetConnectionStatusText()), "No connection  " + odbcPart);

    CString error;
    CVantrelRPC* session = reconnect.sessions.GetConnection("simhost", static_cast<CWnd*>(nullptr), error, 0,
                                                            CString(Host()->User()), CString(Host()->Password()), 0,
                                                            TRUE);
    ASSERT_TRUE(session && session->IsConnected()) << error.ToStdString();
    const CString sessionJob = session->GetJob();
    ASSERT_EQ(sessionJob.GetLength(), 26);
    EXPECT_EQ(masked(manager.GetConnectionStatusText()),
              "0: " + sessionJob.Left(4).ToStdString() + "-######  (" + std::to_string(session->GetJobCCSID()) +
                  ") #.# mins  " + odbcPart);
    EXPECT_NE(sessionJob, odbcJob);
    // Another index's session is not this manager's.
    CODBCDataManager other("simhost", nullptr, TRUE);
    ASSERT_TRUE(other.CreateConnectionHandles(FALSE));
    EXPECT_EQ(masked(other.GetConnectionStatusText()),
              "No connection  " + (other.GetJobName().Left(4) + "-######  #.# mins").ToStdString());
}

namespace
{
struct FieldRow
{
    CString name;
    CString type;
    CString length;
    CString description;
    CString qualifier;
    int numeric;
    int timestamp;
};

std::vector<FieldRow> FieldRows(const CVantrelQueryDefinition& definition)
{
    std::vector<FieldRow> rows;
    for (int i = 0; i < definition.GetFieldDefCount(); ++i)
    {
        const CFieldDefCriteria& field = definition.GetFieldDef(i);
        rows.push_back({field.m_strFieldName, field.m_strDataType, field.m_strLength, field.m_strDescription,
                        field.m_strQualifier, field.m_bNumeric, field.m_bTimestamp});
    }
    return rows;
}

bool operator==(const FieldRow& a, const FieldRow& b)
{
    return a.name == b.name && a.type == b.type && a.length == b.length && a.description == b.description &&
           a.qualifier == b.qualifier && a.numeric == b.numeric && a.timestamp == b.timestamp;
}

std::ostream& operator<<(std::ostream& out, const FieldRow& row)
{
    return out << row.name.ToStdString() << " " << row.type.ToStdString() << "(" << row.length.ToStdString() << ") '"
               << row.description.ToStdString() << "' " << row.qualifier.ToStdString() << " " << row.numeric
               << row.timestamp;
}
} // namespace

TEST_F(InstallerDataManagerTest, TheFieldDefinitionsComeFromTheHostsListsOfEachFileDescribedOnce)
{
    ReconnectSessions reconnect;
    CODBCDataManager::PurgeFieldDefinitions(CString());
    CODBCDataManager creator("simhost", nullptr, FALSE);
    ASSERT_TRUE(creator.CreateConnectionHandles(FALSE));
    ASSERT_TRUE(creator.ExecuteSQLStatement(
        "CREATE TABLE QGPL/KELWQ (NAME CHAR(8), CODE INTEGER, AMOUNT DECIMAL(9, 2), STAMP TIMESTAMP)"));
    ASSERT_TRUE(creator.ExecuteSQLStatement("LABEL ON COLUMN QGPL/KELWQ.NAME TEXT IS 'Kelw name'"));
    ASSERT_TRUE(creator.ExecuteSQLStatement("CREATE TABLE QGPL/KELWQLONGFILE (CODE INTEGER, LONGCOLUMNNAME12 "
                                            "VARCHAR(20))"));

    ASSERT_TRUE(LoadInstallerResources(nullptr));
    InstallerListOwnerDialog owner("simhost");
    ASSERT_TRUE(owner.Open());
    CVantrelQueryDefinition definition("SELECT A.NAME, B.CODE FROM QGPL/KELWQ A, QGPL/KELWQLONGFILE B");
    definition.AddTableRef({"QGPL", "KELWQ", "A", 0});
    definition.AddTableRef({"qgpl", "KELWQLONGFILE", "B", 0});
    // Skipped: a file the host lacks, a common table expression, QTEMP without its library.
    definition.AddTableRef({"QGPL", "KELWNONE", "", 0});
    definition.AddTableRef({"", "RECENT", "", 1});
    definition.AddTableRef({"QTEMP", "KELWT", "", 0});
    definition.SetColumnList("NAME, -- the key\r\ncode");
    CODBCDataManager manager("simhost", &owner, FALSE);
    manager.SetDefinition(&definition);
    ASSERT_TRUE(manager.InitializeFieldDefinitions()) << ReadDebugLog().right(2000).toStdString();

    const std::vector<FieldRow> expected = {
        {"NAME", "A", "8", "Kelw name", "A", 0, 0}, {"CODE", "B", "4", "CODE", "A", 1, 0},
        {"AMOUNT", "P", "5", "AMOUNT", "A", 1, 0},  {"STAMP", "Z", "26", "STAMP", "A", 0, 1},
        {"CODE", "B", "4", "CODE", "B", 1, 0},      {"LONGCOLUMNNAME12", "A", "22", "LONGCOLUMNNAME12", "B", 0, 0},
    };
    EXPECT_EQ(FieldRows(definition), expected);
    EXPECT_EQ(definition.m_strDefaultFieldList,
              CString("A.NAME, A.CODE, A.AMOUNT, A.STAMP, B.CODE, B.LONGCOLUMNNAME12"));
    EXPECT_EQ(definition.m_strHiddenFieldList, CString("AMOUNT, STAMP, LONGCOLUMNNAME12"));
    EXPECT_EQ(definition.GetColumnList(), CString("NAME, code")) << "its comment and line end stripped";

    // Described once: the dropped file's fields still come from the cache, until it is purged.
    ASSERT_TRUE(creator.ExecuteSQLStatement("DROP TABLE QGPL/KELWQ"));
    CVantrelQueryDefinition again("SELECT * FROM QGPL/KELWQ");
    again.AddTableRef({"QGPL", "KELWQ", "", 0});
    CODBCDataManager second("simhost", &owner, FALSE);
    second.SetDefinition(&again);
    ASSERT_TRUE(second.InitializeFieldDefinitions());
    EXPECT_EQ(again.GetFieldDefCount(), 4);
    EXPECT_EQ(again.m_strHiddenFieldList, CString()) << "every column is selected";
    EXPECT_EQ(again.m_strDefaultFieldList, CString("NAME, CODE, AMOUNT, STAMP"));
    CODBCDataManager::PurgeFieldDefinitions("SIMHOST");
    ASSERT_TRUE(second.InitializeFieldDefinitions());
    EXPECT_EQ(again.GetFieldDefCount(), 0);
    owner.DestroyWindow();
}

TEST_F(InstallerDataManagerTest, FieldDefinitionsNeedAnOwnerAFileAndAHostSession)
{
    ReconnectSessions reconnect;
    ASSERT_TRUE(LoadInstallerResources(nullptr));
    InstallerListOwnerDialog owner("simhost");
    ASSERT_TRUE(owner.Open());
    InstallerListOwnerDialog localOwner("LOCAL_VANTREL");
    ASSERT_TRUE(localOwner.Open());
    struct Case
    {
        const char* what;
        const char* system;
        CWnd* owner;
        bool withFile;
        BOOL skip;
        BOOL result;
    };
    const Case cases[] = {
        {"no owner window", "simhost", nullptr, true, FALSE, FALSE},
        {"no file", "simhost", &owner, false, FALSE, FALSE},
        {"a local source has no host lists", "LOCAL_VANTREL", &localOwner, true, FALSE, FALSE},
        {"lists skipped", "simhost", &owner, true, TRUE, TRUE},
    };
    for (const Case& c : cases)
    {
        CVantrelQueryDefinition definition("SELECT * FROM QGPL/KELWQ");
        if (c.withFile)
            definition.AddTableRef({"QGPL", "KELWQ", "", 0});
        definition.m_bSkipFieldLists = c.skip;
        definition.AddFieldDef(CFieldDefCriteria("KEPT", "Kept"));
        CODBCDataManager manager(c.system, c.owner, FALSE);
        manager.SetDefinition(&definition);
        EXPECT_EQ(manager.InitializeFieldDefinitions(), c.result) << c.what;
        EXPECT_EQ(definition.GetFieldDefCount(), 1) << c.what << ": the definitions are left as they were";
    }
    localOwner.DestroyWindow();
    owner.DestroyWindow();
}

TEST_F(InstallerDataManagerTest, AFullCacheKeepsOnlyTheWindowBeingFetched)
{
    CVantrelPreferences::SetInt("MaxCacheSize", 150, TRUE);
    CODBCDataManager manager("simhost", nullptr, FALSE);
    CVantrelPreferences::SetInt("MaxCacheSize", 2000, TRUE);
    ASSERT_EQ(manager.GetMaxCacheSize(), 150);
    ASSERT_TRUE(manager.CreateConnectionHandles(FALSE));
    FillHostTable(manager, "QGPL/KELWE", 1000);
    manager.OpenSQLStatement("SELECT NAME, CODE FROM QGPL/KELWE ORDER BY CODE");
    ASSERT_FALSE(manager.IsInError()) << manager.GetLastErrorText().ToStdString();
    manager.PrepareCache(0, 100);
    manager.PrepareCache(100, 200);
    ASSERT_TRUE(manager.IsCached(0));
    ASSERT_GE(manager.GetCachedRowCount(), 200);
    // Over the limit: what lies outside the next window goes before it is fetched.
    manager.PrepareCache(600, 700);
    EXPECT_FALSE(manager.IsCached(0));
    EXPECT_FALSE(manager.IsCached(199));
    EXPECT_TRUE(manager.IsCached(600));
    EXPECT_TRUE(manager.IsCached(699));
    EXPECT_EQ(manager.GetCachedRow(650), (std::vector<CString>{"N650    ", "650"}));
    EXPECT_LE(manager.GetCachedRowCount(), 200);

    manager.ClearCachedPages(610, 619);
    EXPECT_EQ(manager.GetCachedRowCount(), 10);
    EXPECT_TRUE(manager.IsCached(610) && manager.IsCached(619) && !manager.IsCached(620));
    manager.ClearCachedPages(-1, -1);
    EXPECT_EQ(manager.GetCachedRowCount(), 0);
}
