// The whole install as a user runs it: the program's wizard from Welcome to Finish by real
// clicks against simulated hosts with their FTP servers, the real status dialog and the real
// install workers, every row ending installed and each host holding the products. The second
// host has an older release and its own loopback address, its FTP server on the first one's
// port number, as the transfer page's one port asks.
#include "ComboDropDown.h"
#include "HostApiFrame.h"
#include "InstallStatusDlg.h"
#include "InstallThreadWorker.h"
#include "InstalledUserState.h"
#include "InstallerHostSignOn.h"
#include "ChildProcess.h"
#include "ClientDesktop.h"
#include "InstallerPagesFixture.h"
#include "ListCtrlView.h"
#include "InstallerTestFiles.h"
#include "WinInet.h"
#include "LoopbackPorts.h"
#include "OdbcApi.h"
#include "PumpUntil.h"
#include "ScpSink.h"
#include "SetupLauncherApp.h"
#include "SignonCache.h"
#include "SshServerFixture.h"
#include "UserFolders.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelSetupApp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace
{
class InstallerWholeInstallTest : public InstallerPagesFixture
{
protected:
    struct Row;
    static void SetUpTestSuite()
    {
        // The host as scripts/install makes it, but fresh: none of the product's libraries yet.
        HostSimFixture::Options options;
        options.ftpServer = true;
        options.installTarget = true;
        options.noServerLibraries = true;
        // Its FTP server also speaks explicit TLS, each host with a certificate of its own.
        options.ftpTls = true;
        StartSuiteHost(s_host, options);
        if (!s_host)
            return;
        // The wizard signs on to every system with one user and password.
        HostSimFixture::Options second = options;
        second.systemName = QStringLiteral("simtwo");
        second.release = QStringLiteral("V7R4M0");
        second.address = QStringLiteral("127.0.0.2");
        second.ftpPort = s_host->FtpPort();
        second.password = QString::fromStdString(s_host->Password());
        const QByteArray odbcSysIni = qgetenv("ODBCSYSINI");
        const QByteArray odbcIni = qgetenv("ODBCINI");
        StartSuiteHost(s_second, second);
        qputenv("ODBCSYSINI", odbcSysIni);
        qputenv("ODBCINI", odbcIni);
    }
    static void TearDownTestSuite()
    {
        StopSuiteHost(s_second);
        StopSuiteHost(s_host);
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        InstallerPagesFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        CConnectionRecords::RemoveAll();
        CVantrelPreferences::SetInt("VerifyConnections", 0, TRUE);
        SetClientAccessProduct("4163-RW5");
        CInstallStatusDlg::RegisterAsStatusDialog();
        CInstallThreadWorker::Register();
    }
    void TearDown() override
    {
        m_sessions.DisconnectAll(CString(), TRUE);
        installer_links::SetInstallWorkerMaker({});
        CConnectionRecords::RemoveAll();
        InstallerPagesFixture::TearDown();
    }
    static CString SystemOf(const HostSimFixture& host) { return CString(host.Settings().systemName).MakeUpper(); }
    static CString System() { return SystemOf(*s_host); }
    // A step on the host through a session of the test's own.
    bool OnHost(const HostSimFixture& host, const std::function<void(CVantrelRPC&)>& step)
    {
        // After the wizard: the sheet's sign-on links go with this scope.
        const ScopedHostSignOn signOn([&host](const CString&) { return &host; });
        CString error;
        CVantrelRPC* session = m_sessions.GetConnection(SystemOf(host), static_cast<CWnd*>(nullptr), error, 90,
                                                        CString(host.User()), CString(host.Password()), 0, TRUE);
        if (session)
            step(*session);
        return session != nullptr;
    }
    bool Ran(const HostSimFixture& host, const CString& command)
    {
        bool ran = false;
        OnHost(host, [&](CVantrelRPC& session) { ran = session.RunCommand(SystemOf(host), command, TRUE) == 0; });
        return ran;
    }
    bool Exists(const HostSimFixture& host, const CString& object, const CString& type)
    {
        return Ran(host, "QSYS/CHKOBJ OBJ(" + object + ") OBJTYPE(" + type + ")");
    }
    // A data area's value by the retrieve API (QWCRDTAA), in the session's job; "<none>"
    // when the call fails.
    static CString DataArea(CVantrelRPC& session, const CString& library, const CString& name)
    {
        constexpr int kLength = 200;
        const std::vector<BYTE> receiverLength = Binary4(kLength);
        const std::vector<BYTE> start = Binary4(-1);
        const std::vector<BYTE> length = Binary4(kLength - 36);
        std::vector<BYTE> in[] = {receiverLength, start, length};
        const BOOL called = CallHostApi(&session, "QWCRDTAA", 6,
                                        [&]
                                        {
                                            session.AddParm(kApiBytes, kLength, 0, CString(), TRUE);
                                            session.AddParmBytes(kApiBytes, 4, 1, in[0].data());
                                            session.AddParm(kApiTextIn, 20, 2,
                                                            PadOrTruncate(name, 10) + PadOrTruncate(library, 10), FALSE);
                                            session.AddParmBytes(kApiBytes, 4, 3, in[1].data());
                                            session.AddParmBytes(kApiBytes, 4, 4, in[2].data());
                                            session.AddParm(kApiTextInOut, kApiErrorCodeLength, 5, CString(), FALSE);
                                        });
        if (!called || !CheckAPIError(&session, 5, "QWCRDTAA", TRUE))
            return "<none>";
        const BYTE* text = session.GetParmBuffer(0, TRUE);
        const int returned = ReadBinary4(session.GetParmBuffer(0, FALSE), kLength, 28);
        return ReadFixedText(text, kLength, 36, static_cast<size_t>(std::max(0, returned)));
    }
    // Each host holds the four products with their settings' values and none of the
    // install's work libraries.
    void ExpectInstalled(const HostSimFixture& host)
    {
        SCOPED_TRACE(SystemOf(host).ToStdString());
        for (const char* library : {"QZKMGUI", "ROVADEZ", "QZKMGV", "QZGTOOLS"})
            EXPECT_TRUE(Exists(host, CString("QSYS/") + library, "*LIB")) << library;
        for (const char* library : {"QZKMINSTBA", "QZKMINSTVK", "QZKMINSTGV", "QZKMINSTZG"})
            EXPECT_FALSE(Exists(host, CString("QSYS/") + library, "*LIB")) << library;
        for (const auto& [object, type] : {std::pair<const char*, const char*>{"QZKMGUI/QZKMVRM", "*DTAARA"},
                                           {"QZKMGUI/QZKMCRTFM", "*PGM"},
                                           {"QZKMGUI/QZKMRUNSQL", "*PGM"},
                                           {"QGPL/QZKMVK", "*JOBQ"},
                                           {"QSYS/QZKMVK", "*SBSD"}})
            EXPECT_TRUE(Exists(host, object, type)) << object;
        EXPECT_EQ(host.Control("subsystem QSYS/QZKMVK"), "pool 1 *BASE\nrouting 10 *ANY QSYS/QCMD pool 1\n");
        std::map<CString, CString> values;
        ASSERT_TRUE(OnHost(host,
                           [&](CVantrelRPC& session)
                           {
                               values["QZKMCKQSYS"] = DataArea(session, "QZKMGUI", "QZKMCKQSYS");
                               values["QMONASPLMT"] = DataArea(session, "ROVADEZ", "QMONASPLMT");
                               // The support tools answer in the calling job's QTEMP.
                               values["QGETVER"] =
                                   session.RunCommand(SystemOf(host), "CALL PGM(QZGTOOLS/QGETVER)", TRUE) == 0
                                       ? DataArea(session, "QTEMP", "QZGTOOLVER")
                                       : CString("<no call>");
                           }));
        EXPECT_EQ(values["QZKMCKQSYS"], CString("0"));
        EXPECT_EQ(values["QMONASPLMT"], CString("90"));
        EXPECT_EQ(values["QGETVER"], CString("Build date and version : V5R2 2025-11-03"));
    }

    // The first column of a query's rows on the host, by SQL through our driver.
    static QStringList HostRows(const HostSimFixture& host, std::string sql)
    {
        QStringList rows;
        SQLHENV environment = SQL_NULL_HENV;
        SQLHDBC connection = SQL_NULL_HDBC;
        SQLHSTMT statement = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
        SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
        std::string text = host.DefaultConnectionString();
        if (SQL_SUCCEEDED(SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS,
                                           nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)) &&
            SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement)))
        {
            if (SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS)))
                while (SQL_SUCCEEDED(SQLFetch(statement)))
                {
                    char value[2048] = {};
                    SQLLEN size = 0;
                    SQLGetData(statement, 1, SQL_C_CHAR, value, sizeof value, &size);
                    rows << QString::fromUtf8(value);
                }
            else
                rows << QStringLiteral("<failed> ") + QString::fromStdString(sql);
            SQLFreeHandle(SQL_HANDLE_STMT, statement);
            SQLDisconnect(connection);
        }
        else
            rows << QStringLiteral("<no connection>");
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
        SQLFreeHandle(SQL_HANDLE_ENV, environment);
        return rows;
    }
    // The requests the host's log of the job holds, oldest first, by SQL over JOBLOG_INFO.
    static QStringList HostRequests(const HostSimFixture& host, const CString& job)
    {
        const QString qualified =
            job.Right(6).Q() + "/" + job.Mid(10, 10).Q().trimmed() + "/" + job.Left(10).Q().trimmed();
        return HostRows(host, "SELECT MESSAGE_TEXT FROM TABLE(QSYS2.JOBLOG_INFO('" + qualified.toStdString() +
                                  "')) A WHERE MESSAGE_TYPE = 'REQUEST' ORDER BY ORDINAL_POSITION");
    }
    // Every library and each library's objects, "LIB/NAME *TYPE", sorted.
    static QStringList HostObjects(const HostSimFixture& host)
    {
        QStringList objects;
        for (const QString& library :
             HostRows(host, "SELECT OBJNAME FROM TABLE(QSYS2.OBJECT_STATISTICS('QSYS', '*LIB')) A"))
        {
            objects << QStringLiteral("QSYS/") + library.trimmed() + QStringLiteral(" *LIB");
            for (const QString& object :
                 HostRows(host, "SELECT TRIM(OBJNAME) || ' ' || TRIM(OBJTYPE) FROM TABLE(QSYS2.OBJECT_STATISTICS('" +
                                    library.trimmed().toStdString() + "', '*ALL')) A"))
                objects << library.trimmed() + QLatin1Char('/') + object;
        }
        objects.sort();
        return objects;
    }
    // The workbench's host uninstall, its three commands in one job, leaves the host's
    // libraries and objects as the fresh host had them.
    void ExpectUninstallLeavesTheHostFresh(const HostSimFixture& host, const QStringList& fresh)
    {
        SCOPED_TRACE(SystemOf(host).ToStdString());
        const CString system = SystemOf(host);
        ASSERT_TRUE(OnHost(host,
                           [&](CVantrelRPC& session)
                           {
                               EXPECT_EQ(session.RunCommand(system, "CRTDUPOBJ OBJ(QZKMUNINST) FROMLIB(QZKMGUI) "
                                                                    "OBJTYPE(*PGM) TOLIB(QTEMP)", TRUE),
                                         0);
                               session.RunCommand(system, "RMVLIBLE QZKMGUI", TRUE);
                               EXPECT_EQ(session.RunCommand(system, "CALL PGM(QTEMP/QZKMUNINST)", TRUE), 0);
                           }));
        const QStringList after = HostObjects(host);
        QStringList added;
        QStringList removed;
        for (const QString& object : after)
            if (!fresh.contains(object))
                added << object;
        for (const QString& object : fresh)
            if (!after.contains(object))
                removed << object;
        EXPECT_TRUE(added.isEmpty() && removed.isEmpty())
            << "left: " << added.join(' ').toStdString() << "\ngone: " << removed.join(' ').toStdString();
    }
    // A server row's setup log opens with the run's and the host's facts; the thread
    // number is the slot's, which the run's order decides.
    void ExpectHeader(const QStringList& lines, const HostSimFixture& host, const Row& row)
    {
        const QString release = host.Settings().release.isEmpty() ? QStringLiteral("V7R5M0") : host.Settings().release;
        QStringList expected = {"Vantrel installation log file",
                                "",
                                "App information: " + g_strInstallerBuildStamp.Q(),
                                "Client version information: " + m_buildText.Q(),
                                "Install path: " + m_dir.filePath("client"),
                                "",
                                "Server name: " + row.system.Q(),
                                "Server user name: " + QString::fromStdString(host.User()),
                                "Server OS VRM: " + release,
                                "Installing job: " + row.job.Q(),
                                "GUI thread number: <n>"};
        if (row.component == GetComponentName(GetComponentType("BA")))
            expected << "Server job queue library: QGPL" << "Server job queue name: QZKMVK"
                     << "Server subsystem library: QSYS" << "Server subsystem name: QZKMVK"
                     << "Server subsystem pool: 1";
        expected << "";
        QStringList header = lines.mid(0, expected.size());
        if (header.size() > 10 && header[10].startsWith(QStringLiteral("GUI thread number: ")))
            header[10] = QStringLiteral("GUI thread number: <n>");
        EXPECT_EQ(header, expected);
    }
    // Each server row's setup log sends the commands its job's log holds on its host.
    void ExpectLoggedCommandsAreTheJobsRequests(const std::vector<const HostSimFixture*>& hosts)
    {
        for (const Row& row : m_rows)
        {
            if (row.system == "LOCALPC")
                continue;
            const HostSimFixture* host = nullptr;
            for (const HostSimFixture* each : hosts)
                if (SystemOf(*each) == row.system)
                    host = each;
            ASSERT_NE(host, nullptr) << row.system.ToStdString();
            const QString code = CString(GetComponentCodeFromName(row.component)).Q();
            QFile log(m_dir.filePath("client/setuplogs/setup" + row.system.Q() + "_" + code + ".log"));
            ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
            QStringList commands;
            QString job;
            const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
            ExpectHeader(lines, *host, row);
            for (const QString& line : lines)
                if (line.startsWith(QStringLiteral("Remote Command:  ")))
                    commands << line.mid(17).trimmed();
                else if (line.startsWith(QStringLiteral("Installing job: ")))
                    job = line.mid(16);
            SCOPED_TRACE((row.system + " " + row.component).ToStdString());
            EXPECT_EQ(job, row.job.Q());
            EXPECT_GE(commands.size(), 5);
            // The job ends as the row's session closes, and its log is spooled then. Before
            // the install's commands it holds the session's own start (INITJOB2, INITJOB or the
            // job API), which the setup log does not list.
            QStringList requests;
            EXPECT_TRUE(PumpUntil(
                [&]
                {
                    requests = HostRequests(*host, row.job);
                    for (QString& request : requests)
                        request = request.trimmed();
                    while (!requests.isEmpty() && !commands.isEmpty() && requests.front() != commands.front())
                        requests.pop_front();
                    return requests == commands;
                },
                30000))
                << "setup log:\n" << commands.join('\n').toStdString() << "\nhost:\n"
                << requests.join('\n').toStdString();
        }
    }

    struct Row
    {
        CString system;
        CString component;
        CString status;
        int state;
        CString job;
    };

    static void ClickStatusRow(CInstallStatusDlg& dialog, int row)
    {
        auto* table = dynamic_cast<ListCtrlView*>(dialog.m_list.GetWidget());
        ASSERT_NE(table, nullptr);
        const QModelIndex index = table->model()->index(row, 0);
        table->scrollTo(index);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
        QCoreApplication::processEvents();
    }

    // The server images as the simulator makes them, the wizard set to take them from a
    // folder; "" when they cannot be made.
    QString MakeImages()
    {
        const QString images = m_dir.filePath("images");
        QProcess maker;
        maker.start(QCoreApplication::applicationDirPath() + "/halvos-sim", {"--make-install-images", images});
        if (!maker.waitForFinished(60000) || maker.exitCode() != 0)
            return QString();
        m_commandLine.m_nInstallFrom = 2;
        return images;
    }
    // Welcome (the images' folder, the support tools when asked), the agreements, Options and
    // Connections with the systems and the first host's user and password, by clicks.
    static void ToTransferOptions(CInstallWizardSheetDlg& host, const QString& images,
                                  const std::vector<const HostSimFixture*>& hosts, bool supportTools)
    {
        ASSERT_EQ(ActiveTitle(host), "Welcome");
        Type(*Active(host), IDC_WELCOME_PATH, images);
        if (supportTools)
            Click(*Active(host), IDC_WELCOME_SUPPORT_TOOLS);
        Click(*Active(host), IDC_WELCOME_RELOAD);
        Next(host);
        AcceptAll(host);
        Next(host);
        ASSERT_EQ(ActiveTitle(host), "Options");
        Next(host);
        CWnd& connections = *Active(host);
        for (const HostSimFixture* each : hosts)
        {
            Type(connections, IDC_SERVER_SYSTEM, each->Settings().systemName);
            Click(connections, IDC_SERVER_ADD);
        }
        Type(connections, IDC_SERVER_USER, QString::fromStdString(hosts.front()->User()));
        Type(connections, IDC_SERVER_PASSWORD, QString::fromStdString(hosts.front()->Password()));
        Next(host);
        ASSERT_EQ(ActiveTitle(host), "Transfer Options") << host.GetMessageText().ToStdString();
    }

    // The Transfer Options page's port, typed.
    static void TypeTransferPort(CInstallWizardSheetDlg& host, int port)
    {
        auto* combo = static_cast<QComboBox*>(Control(*Active(host), IDC_FTP_PORT));
        ASSERT_TRUE(combo && combo->lineEdit());
        TypeInto(combo->lineEdit(), QString::number(port));
    }
    // After Next: the check passed with the test file on the first host, and Back returns.
    bool ExpectCheckPassed(CInstallWizardSheetDlg& host, const QByteArray& arrived, const QByteArray& sent)
    {
        EXPECT_EQ(ActiveTitle(host), "Client Options")
            << host.GetMessageText().ToStdString() << host.GetSheet()->m_strTransferStatus.ToStdString();
        if (ActiveTitle(host) != "Client Options")
            return false;
        EXPECT_EQ(arrived, sent);
        EXPECT_TRUE(Exists(*s_host, "QGPL/FTPTEST", "*FILE"));
        Back(host);
        EXPECT_EQ(ActiveTitle(host), "Transfer Options");
        return ActiveTitle(host) == "Transfer Options";
    }
    // Nothing answers on the port: Next keeps the page with the method's text; the sheet
    // keeps what the transfer told (its box shows it).
    static void ExpectCheckFailsWithoutAServer(CInstallWizardSheetDlg& host, const char* method)
    {
        ComboDropDown::Pick(*Active(host), IDC_FTP_METHOD, method);
        TypeTransferPort(host, FreeLoopbackPort());
        Next(host);
        EXPECT_EQ(ActiveTitle(host), "Transfer Options");
        const CString failed = CString(method) + " verification to " + System() + " failed.";
        EXPECT_EQ(host.GetMessageText().Left(failed.GetLength()), failed) << host.GetMessageText().ToStdString();
        EXPECT_FALSE(host.GetSheet()->m_strTransferStatus.IsEmpty());
    }

    using RunEnd = std::function<void(CInstallStatusDlg&)>;
    // Makes the images, walks every page by clicks with the systems added to the list, clicks
    // Finish and, once the run has ended, reads the status rows, calls atEnd and clicks Exit.
    void InstallByClicks(const std::vector<const HostSimFixture*>& hosts, std::vector<Row>& rows, bool& runEnded,
                         const RunEnd& atEnd, const QString& threads = QString(), const CString& method = CString(),
                         const QString& imageFolder = QString())
    {
        // Each system trusts its own host's certificate.
        for (const HostSimFixture* each : hosts)
            CVantrelPreferences::SetConnectionString(SystemOf(*each), "SSLTrustedCertificates",
                                                     CString(each->FtpCertificateFile()));
        const QString images = MakeImages();
        ASSERT_FALSE(images.isEmpty());
        CInstallWizardSheetDlg dialog(&m_commandLine);
        RunWizard(dialog,
                  [&](CInstallWizardSheetDlg& host)
                  {
                      // The installer's own folder, the image it was started from.
                      if (!imageFolder.isEmpty())
                          host.GetSheet()->m_strImageFolder = CString(imageFolder) + "/";
                      ToTransferOptions(host, images, hosts, true);
                      ASSERT_FALSE(HasFatalFailure());
                      if (!method.IsEmpty())
                          ComboDropDown::Pick(*Active(host), IDC_FTP_METHOD, method);
                      auto* port = static_cast<QComboBox*>(Control(*Active(host), IDC_FTP_PORT));
                      ASSERT_TRUE(port && port->lineEdit());
                      TypeInto(port->lineEdit(), QString::number(hosts.front()->FtpPort()));
                      Click(*Active(host), IDC_FTP_CHECK_CONNECTION);
                      Next(host);
                      ASSERT_EQ(ActiveTitle(host), "Client Options") << host.GetMessageText().ToStdString();
                      TypeInto(static_cast<QComboBox*>(Control(*Active(host), IDC_CLIENT_PATH_FOLDER))->lineEdit(),
                               m_dir.filePath("client"));
                      Next(host);
                      ASSERT_EQ(ActiveTitle(host), "Summary");
                      if (!threads.isEmpty())
                          Type(*Active(host), IDC_SUMMARY_THREADS, threads);
                      CInstallWizardSheet& sheet = *host.GetSheet();
                      m_buildText = sheet.GetWizData()->m_strBuildText;
                      // The status dialog is modal from Finish on: the watch reads its rows once
                      // the run has ended and then clicks Exit.
                      QTimer watch;
                      watch.setInterval(50);
                      QObject::connect(&watch, &QTimer::timeout,
                                       [&]
                                       {
                                           CInstallStatusDlg* status = CInstallStatusDlg::GetActive();
                                           if (runEnded || !status || !status->IsWindowVisible() ||
                                               sheet.IsRunInProgress() || status->m_view.IsBusy() ||
                                               sheet.GetBusySlotCount() > 0)
                                               return;
                                           runEnded = true;
                                           watch.stop();
                                           for (int row = 0; row < status->GetRowCount(); ++row)
                                               rows.push_back(Row{status->GetRowText(row, 0),
                                                                  status->GetRowText(row, 2),
                                                                  status->GetRowText(row, 3), status->GetRowState(row),
                                                                  status->GetRowText(row, 4)});
                                           if (atEnd)
                                               atEnd(*status);
                                           Click(*status, CInstallStatusDlg::kAbortId);
                                       });
                      watch.start();
                      Click(sheet, ID_WIZFINISH);
                  });
    }
    // The client's setup logs, for a failure's message.
    QString SetupLogs() const
    {
        QString logs;
        const QDir logDir(m_dir.filePath("client/setuplogs"));
        for (const QString& name : logDir.entryList(QDir::Files))
        {
            QFile log(logDir.filePath(name));
            if (log.open(QIODevice::ReadOnly))
                logs += name + ":\n" + QString::fromUtf8(log.readAll()) + "\n";
        }
        return logs;
    }
    // Every row installed, and this many server rows for each system.
    void ExpectRowsInstalled(const std::vector<Row>& rows, const std::vector<const HostSimFixture*>& hosts)
    {
        const QString logs = SetupLogs();
        for (const Row& row : rows)
            EXPECT_EQ(row.state, 1) << row.system.ToStdString() << " " << row.component.ToStdString() << ": "
                                    << row.status.ToStdString() << "\n" << logs.toStdString();
        for (const HostSimFixture* host : hosts)
        {
            int serverRows = 0;
            for (const Row& row : rows)
                serverRows += row.system == SystemOf(*host) ? 1 : 0;
            EXPECT_EQ(serverRows, 4) << SystemOf(*host).ToStdString();
        }
        EXPECT_EQ(rows.size(), 1 + 4 * hosts.size());
        m_rows = rows;
    }

    static inline HostSimFixture* s_host = nullptr;
    static inline HostSimFixture* s_second = nullptr;
    QTemporaryDir m_dir;
    CVantrelRPCMgr m_sessions;
    std::vector<Row> m_rows;
    CString m_buildText;
};

TEST_F(InstallerWholeInstallTest, EveryPageByClicksThenTheStatusRowsEndInstalledAndTheHostHoldsTheProducts)
{
    const QStringList fresh = HostObjects(*s_host);
    ASSERT_GT(fresh.size(), 10) << fresh.join('\n').toStdString();
    std::vector<Row> rows;
    bool runEnded = false;
    CString jobLog;
    CString jobLogMessage;
    InstallByClicks({s_host}, rows, runEnded,
                    [&](CInstallStatusDlg& status)
                    {
                        // A server row's job log, through the client package's viewer.
                        CInstallStatusDlg::SetJobLogViewer({});
                        for (int row = 0; row < status.GetRowCount() && jobLog.IsEmpty(); ++row)
                        {
                            if (status.GetRowText(row, 4).GetLength() != 26)
                                continue;
                            jobLog = status.GetRowText(row, 4);
                            ClickStatusRow(status, row);
                            Click(status, CInstallStatusDlg::kJobLogId);
                            jobLogMessage = status.GetMessageText();
                        }
                    });
    ASSERT_TRUE(runEnded);
    // The row's job still runs: the viewer starts, with no message, and reads that job's log.
    ASSERT_EQ(jobLog.GetLength(), 26);
    EXPECT_EQ(jobLogMessage, CString()) << jobLogMessage.ToStdString();
    const std::string qualified =
        (jobLog.Right(6) + "/" + jobLog.Mid(10, 10).Q().trimmed() + "/" + jobLog.Left(10).Q().trimmed()).ToStdString();
    EXPECT_TRUE(PumpUntil(
        [&] { return s_host->Control("statements").find("JOBLOG_INFO('" + qualified) != std::string::npos; }, 60000))
        << s_host->Control("statements");
    // The client row and one row for each server component of the host's release, with
    // the support tools.
    ExpectRowsInstalled(rows, {s_host});
    ExpectInstalled(*s_host);
    ExpectLoggedCommandsAreTheJobsRequests({s_host});
    // The job-log viewer, a program over the same registry store, has come and gone: what
    // another process writes there now still reaches this one.
    ASSERT_EQ(RunChild(ProgramPath("vantrel_regtool"), {"set-string", "Software\\KVD\\WholeInstall", "Seen", "yes"})
                  .exitCode,
              0);
    HKEY written = nullptr;
    char seen[16] = {};
    DWORD size = sizeof seen;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\KVD\\WholeInstall", 0, KEY_READ, &written), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(written, "Seen", nullptr, nullptr, reinterpret_cast<BYTE*>(seen), &size), ERROR_SUCCESS);
    RegCloseKey(written);
    EXPECT_STREQ(seen, "yes");
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KVD\\WholeInstall");

    ExpectUninstallLeavesTheHostFresh(*s_host, fresh);
}

// Two systems in the list, one user and password and one FTP port for both, the save files
// over FTP with TLS: each host's own FTP server takes its save files, and both end with the
// products.
TEST_F(InstallerWholeInstallTest, TwoSystemsByClicksEachHostTakesItsOwnTransfersAndEndsInstalled)
{
    ASSERT_TRUE(s_second && s_second->IsRunning());
    ASSERT_EQ(s_second->FtpPort(), s_host->FtpPort());
    // The FTP sign-ons each host's server has taken so far.
    const auto ftpSignOns = [](const HostSimFixture& host)
    {
        const std::string text = host.Control("counter ftp");
        return text.rfind("ftp signons ", 0) == 0 ? std::atoi(text.c_str() + 12) : -1;
    };
    const int before[] = {ftpSignOns(*s_host), ftpSignOns(*s_second)};
    const QStringList fresh[] = {HostObjects(*s_host), HostObjects(*s_second)};
    ASSERT_GE(before[0], 0);
    ASSERT_GE(before[1], 0);
    // The hosts' record of their command jobs' work starts with the run; as busy hosts
    // each command takes a while, so that a row's job is at work long enough to meet others.
    for (const HostSimFixture* host : {s_host, s_second})
    {
        ASSERT_EQ(host->Control("counter reset"), "ok");
        ASSERT_EQ(host->Control("pace 40"), "ok");
    }
    std::vector<Row> rows;
    bool runEnded = false;
    InstallByClicks({s_host, s_second}, rows, runEnded, {}, QStringLiteral("2"), "SSL (passive)");
    for (const HostSimFixture* host : {s_host, s_second})
        host->Control("pace 0");
    ASSERT_TRUE(runEnded);
    ExpectRowsInstalled(rows, {s_host, s_second});
    // Two install slots for eight server rows: on the hosts, never more than two of the
    // rows' jobs at work on a request at once, and two at once indeed.
    std::vector<std::pair<long long, int>> edges;
    std::set<QString> busyJobs;
    for (const HostSimFixture* host : {s_host, s_second})
        for (const QString& line : QString::fromStdString(host->Control("worktimes")).split('\n', Qt::SkipEmptyParts))
        {
            const QStringList fields = line.split('|');
            ASSERT_EQ(fields.size(), 3) << line.toStdString();
            const bool isRowJob = std::any_of(rows.begin(), rows.end(),
                                              [&](const Row& row)
                                              { return row.system == SystemOf(*host) && row.job.Q() == fields[0]; });
            if (!isRowJob)
                continue;
            busyJobs.insert(SystemOf(*host).Q() + fields[0]);
            edges.emplace_back(fields[1].toLongLong(), 1);
            edges.emplace_back(fields[2].toLongLong(), -1);
        }
    for (const Row& row : rows)
        EXPECT_TRUE(row.system == "LOCALPC" || busyJobs.count(row.system.Q() + row.job.Q()))
            << (row.system + " " + row.component + " [" + row.job + "]").ToStdString();
    // An end sorts before a start of the same millisecond.
    std::sort(edges.begin(), edges.end());
    int atWork = 0;
    int most = 0;
    for (const auto& [time, step] : edges)
        most = std::max(most, atWork += step);
    EXPECT_EQ(most, 2);
    ExpectInstalled(*s_host);
    ExpectInstalled(*s_second);
    ExpectLoggedCommandsAreTheJobsRequests({s_host, s_second});
    // Every server row's save file went through the secure helper.
    EXPECT_EQ(SetupLogs().count(QStringLiteral("Attempting to establish a PASSIVE mode FTP connection to system ")), 8)
        << SetupLogs().toStdString();
    // Each host's own FTP server took the save files of its components.
    EXPECT_GE(ftpSignOns(*s_host) - before[0], 4);
    EXPECT_GE(ftpSignOns(*s_second) - before[1], 4);
    ExpectUninstallLeavesTheHostFresh(*s_host, fresh[0]);
    ExpectUninstallLeavesTheHostFresh(*s_second, fresh[1]);
}

// The Transfer Options page's connection check by real clicks: by each method the image's
// test save file reaches QGPL/FTPTEST on the first host and the wizard goes on; a server
// that does not answer keeps the page with the method's text and the transfer's output.
TEST_F(InstallerWholeInstallTest, TheTransferCheckSendsTheTestFileToTheFirstHostByEachMethod)
{
    const QByteArray savf("the image's test save file");
    const ProgramFolderFile test("FTPTEST.SAVF", savf);
    const ProgramFolderFile sums("SHA256SUMS",
                                 QCryptographicHash::hash(savf, QCryptographicHash::Sha256).toHex() + " *FTPTEST.SAVF\n");
    CVantrelPreferences::SetConnectionString(System(), "SSLTrustedCertificates", CString(s_host->FtpCertificateFile()));
    const QString images = MakeImages();
    ASSERT_FALSE(images.isEmpty());
    // The stream as the route wrote it: WinInet's name ends ".savf", the helper's ".SAVF".
    const QString library = s_host->IfsDirectory() + "/QSYS.LIB/QGPL.LIB/";
    const auto testFile = [&]
    { return ReadFileBytes(library + "FTPTEST.SAVF") + ReadFileBytes(library + "FTPTEST.savf"); };
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToTransferOptions(host, images, {s_host}, false);
                  ASSERT_FALSE(HasFatalFailure());
                  auto* check = qobject_cast<QAbstractButton*>(Control(*Active(host), IDC_FTP_CHECK_CONNECTION));
                  ASSERT_TRUE(check && check->isChecked());
                  const bool activeRefused = !platform::inet::IsActiveSecureFtpAvailable();
                  for (const char* method : {"WININET (unsecure)", "SSL (passive)", "SSL (active)"})
                  {
                      SCOPED_TRACE(method);
                      ComboDropDown::Pick(*Active(host), IDC_FTP_METHOD, method);
                      TypeTransferPort(host, s_host->FtpPort());
                      Ran(*s_host, "QSYS/CRTSAVF FILE(QGPL/FTPTEST)");
                      QFile::remove(library + "FTPTEST.SAVF");
                      QFile::remove(library + "FTPTEST.savf");
                      Next(host);
                      if (QString(method) == "SSL (active)" && activeRefused)
                      {
                          EXPECT_EQ(ActiveTitle(host), "Transfer Options");
                          const CString failed = "SSL (active) verification to " + System() + " failed. ";
                          EXPECT_EQ(host.GetMessageText().Left(failed.GetLength()), failed)
                              << host.GetMessageText().ToStdString();
                          EXPECT_NE(host.GetMessageText().Find("Active data connections over TLS are not available"),
                                    -1)
                              << host.GetMessageText().ToStdString();
                          EXPECT_TRUE(testFile().isEmpty());
                          continue;
                      }
                      ASSERT_TRUE(ExpectCheckPassed(host, testFile(), savf));
                  }
                  ExpectCheckFailsWithoutAServer(host, "WININET (unsecure)");
              });
    Ran(*s_host, "QSYS/DLTF FILE(QGPL/FTPTEST)");
}

// The host reached as "localhost" with its SSH service beside it, whose copies land in the
// host's IFS and which takes a profile's name in any case, as a host's does. The SSH account
// is this machine's user, given on Connections as typed (lower case) and upper-cased there.
class InstallerSshTransferTest : public InstallerWholeInstallTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.systemName = QStringLiteral("localhost");
        options.user = SshServerFixture::User();
        options.ftpServer = true;
        options.installTarget = true;
        options.noServerLibraries = true;
        StartSuiteHost(s_host, options);
        if (!s_host)
            return;
        s_server = StartSuiteScpPeer(s_host->HostDirectory(), s_host->IfsDirectory(), s_peerPort);
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
        StopSuiteHost(s_host);
    }
    static inline SshServerFixture* s_server = nullptr;
    static inline uint16_t s_peerPort = 0;
};

// The Transfer Options page's check by PSCP (the system's PuTTY key and pinned host key)
// and by OpenSSH's scp (the page's key file, the user's known hosts): the image's test save
// file reaches QGPL/FTPTEST as the upper-cased user, and with nothing on the port the page
// stays with the method's text and the copy's output.
TEST_F(InstallerSshTransferTest, TheTransferCheckBySecureCopySendsTheTestFileAsTheUpperCasedUser)
{
    ASSERT_NE(s_server, nullptr);
    QTemporaryDir client;
    ASSERT_TRUE(client.isValid() && WriteScpClient(client.path(), *s_server, s_peerPort, true));
    const QByteArray savf("the image's test save file");
    const ProgramFolderFile test("FTPTEST.SAVF", savf);
    const ProgramFolderFile sums("SHA256SUMS",
                                 QCryptographicHash::hash(savf, QCryptographicHash::Sha256).toHex() + " *FTPTEST.SAVF\n");
    CVantrelPreferences::SetConnectionString(System(), "SSHHostKey", CString(s_server->HostKeyFingerprint()));
    CVantrelPreferences::SetConnectionString(System(), "SSHKeyFile", CString(s_server->UserKeyFile()));
    const QString images = MakeImages();
    ASSERT_FALSE(images.isEmpty());
    const QString library = s_host->IfsDirectory() + "/QSYS.LIB/QGPL.LIB/";
    const auto testFile = [&]
    {
        QByteArray bytes;
        for (const char* name : {"FTPTEST.SAVF", "FTPTEST.savf", "FTPTEST.FILE"})
            bytes += ReadFileBytes(library + name);
        return bytes;
    };
    // As in the FTP case: an old test file the check deletes before it sends.
    const auto clear = [&]
    {
        Ran(*s_host, "QSYS/CRTSAVF FILE(QGPL/FTPTEST)");
        for (const char* name : {"FTPTEST.SAVF", "FTPTEST.savf", "FTPTEST.FILE"})
            QFile::remove(library + name);
    };
    CInstallWizardSheetDlg dialog(&m_commandLine);
    RunWizard(dialog,
              [&](CInstallWizardSheetDlg& host)
              {
                  ToTransferOptions(host, images, {s_host}, false);
                  ASSERT_FALSE(HasFatalFailure());
                  EXPECT_EQ(host.GetSheet()->GetWizData()->m_strUser, CString(SshServerFixture::User()).MakeUpper());
                  auto* check = qobject_cast<QAbstractButton*>(Control(*Active(host), IDC_FTP_CHECK_CONNECTION));
                  ASSERT_TRUE(check && check->isChecked());
                  ComboDropDown::Pick(*Active(host), IDC_FTP_METHOD, "SSH (PSCP.exe)");
                  // The folder the secure-copy programs are looked for in first.
                  Type(*Active(host), IDC_FTP_PUTTY_DIR, client.path());
                  for (const char* method : {"SSH (PSCP.exe)", "SSH (SCP.exe)"})
                  {
                      SCOPED_TRACE(method);
                      ComboDropDown::Pick(*Active(host), IDC_FTP_METHOD, method);
                      if (QString(method) == "SSH (SCP.exe)")
                          Type(*Active(host), IDC_FTP_SSH_KEY, s_server->OpenSshUserKeyFile() + ".pub");
                      TypeTransferPort(host, s_peerPort);
                      clear();
                      Next(host);
                      ASSERT_TRUE(ExpectCheckPassed(host, testFile(), savf));
                  }
                  clear();
                  ExpectCheckFailsWithoutAServer(host, "SSH (PSCP.exe)");
                  EXPECT_TRUE(testFile().isEmpty());
              });
    Ran(*s_host, "QSYS/DLTF FILE(QGPL/FTPTEST)");
    CVantrelPreferences::SetConnectionString(System(), "SSHHostKey", CString());
    CVantrelPreferences::SetConnectionString(System(), "SSHKeyFile", CString());
}

// The whole install from the launcher: KelvSetup's checks of this PC (its packages, the
// client-access package from its image on Yes), then the installer it starts, here in this
// process so that the wizard's windows take real clicks, from Welcome to Finish. A suite of
// its own, so a process of its own: this user's folders and registry store hold no earlier
// case's install.
class InstallerLauncherInstallTest : public InstallerWholeInstallTest
{
};

TEST_F(InstallerLauncherInstallTest, TheLauncherChecksThePcAndItsInstallerRunsToTheEnd)
{
    const QString image = m_dir.filePath("kelv");
    ASSERT_TRUE(QDir().mkpath(image + "/Ferrolink"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTREL_LAUNCHER_PACKAGES), image + "/KelvSetup.packages"));
    ASSERT_TRUE(QFile::copy(ProgramPath("InstallVantrel"), image + "/InstallVantrel"));
    for (const char* name : {"fklinstall", "libfklodbc.so", "fkllogon", "fkljoblog", "fklnltbl"})
        ASSERT_TRUE(QFile::copy(ProgramPath(name), image + "/Ferrolink/" + name)) << name;
    const QStringList fresh[] = {HostObjects(*s_host), HostObjects(*s_second)};
    // No client-access package on this PC yet.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, CSetuplauncherApp::kClientAccessKey);
    ASSERT_TRUE(LayWorkbenchImage(image));
    // The systems with their FTP ports and certificates, and each signing on as its user, as
    // scripts/install sets them before the launcher; none of the product's own settings yet
    // (the one the fixture wrote holds the default).
    for (const HostSimFixture* each : {s_host, s_second})
    {
        CVantrelPreferences::SetConnectionDWORD(SystemOf(*each), "Signon Mode", 1, FALSE);
        CVantrelPreferences::SetConnectionString(SystemOf(*each), "User ID", CString(each->User()), FALSE);
        CVantrelPreferences::SetConnectionString(SystemOf(*each), "SSLTrustedCertificates",
                                                 CString(each->FtpCertificateFile()));
        CVantrelPreferences::SetConnectionString(SystemOf(*each), "FTPPort",
                                                 CString::Formatted("%d", int(each->FtpPort())), FALSE);
    }
    HKEY settings = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\General Settings", 0,
                            KEY_SET_VALUE, &settings),
              ERROR_SUCCESS);
    RegDeleteValueA(settings, "VerifyConnections");
    RegCloseKey(settings);
    CVantrelPreferences::ClearCaches();
    const std::vector<QString> filesBefore = InstalledUserFiles();
    const QStringList registryBefore = RegistryStoreLines();
    // Each launcher box is read and answered Yes with a real click.
    QStringList boxes;
    QTimer answerer;
    answerer.setInterval(20);
    QObject::connect(&answerer, &QTimer::timeout,
                     [&]
                     {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (!box || !box->isVisible() || box->windowTitle() != CSetuplauncherApp::kCaption)
                             return;
                         boxes << box->text();
                         QAbstractButton* yes = box->button(QMessageBox::Yes);
                         QTest::mouseClick(yes ? yes : box->buttons().value(0), Qt::LeftButton);
                     });
    answerer.start();
    std::vector<Row> rows;
    bool runEnded = false;
    QString started;
    CSetuplauncherApp::SetInstallerStarter(
        [&](const QString& installer)
        {
            started = installer;
            answerer.stop();
            // The installer reads the client-access package the launcher put in place afresh.
            CVantrelPreferences::ClearCaches();
            InstallByClicks({s_host, s_second}, rows, runEnded, {}, QString(), CString(), image);
        });
    {
        CSetuplauncherApp launcher;
        launcher.m_strFolder = image;
        EXPECT_FALSE(launcher.InitInstance());
    }
    CSetuplauncherApp::SetInstallerStarter({});
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral("The client-access package was not found on this PC.  Install it now?")});
    EXPECT_EQ(started, image + "/InstallVantrel");
    const QString package = QString::fromStdString(UserDataFolder()) + QStringLiteral("/Ferrolink");
    EXPECT_TRUE(QFile::exists(package + "/libfklodbc.so"));
    ASSERT_TRUE(runEnded);
    ExpectRowsInstalled(rows, {s_host, s_second});
    // The installer's sign-on of each host is in the client-access package's shared cache.
    for (const HostSimFixture* each : {s_host, s_second})
    {
        std::string cached;
        EXPECT_TRUE(fklSignonCacheGetPassword(SystemOf(*each).ToStdString(), each->User(), cached) &&
                    cached == each->Password())
            << SystemOf(*each).ToStdString();
    }
    // The installed workbench started from its entry, as the menu starts it, with no password
    // of its own: it signs on from the installer's sign-on in the shared cache and its checks
    // pass on each host.
    QFile entry(client_desktop::DataHome() + "/applications/" + client_desktop::kEntryName);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QString exec;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n'))
        if (line.startsWith("Exec="))
            exec = line.mid(5);
    const QStringList arguments = client_desktop::SplitExecLine(exec);
    ASSERT_EQ(arguments.size(), 5) << exec.toStdString();
    for (const HostSimFixture* each : {s_host, s_second})
    {
        QProcess workbench;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        workbench.setProcessEnvironment(environment);
        workbench.start(arguments[0], arguments.mid(1, 3) + QStringList{"--system", SystemOf(*each).Q()});
        ASSERT_TRUE(workbench.waitForFinished(120000));
        const QString checks = QString::fromUtf8(workbench.readAllStandardOutput());
        EXPECT_EQ(workbench.exitCode(), 0) << checks.toStdString() << workbench.readAllStandardError().toStdString();
        for (const char* check : {"Sign-on: OK ", "ODBC connection 0 server job: OK ", "File transfer: OK "})
            EXPECT_TRUE(checks.contains(QLatin1String(check))) << check << "\n" << checks.toStdString();
        // The password stayed out of what the workbench printed.
        EXPECT_FALSE(checks.contains(QString::fromStdString(each->Password())));
    }
    // The installed workbench's uninstall, then the package's own removal, leave this
    // user's folders and registry store as they were before the launcher ran.
    const ChildResult uninstalled = RunChild(m_dir.filePath("client/VantrelUninstall"), {QStringLiteral("-y")});
    EXPECT_EQ(uninstalled.exitCode, 0) << uninstalled.out.toStdString() << uninstalled.err.toStdString();
    EXPECT_EQ(RunChild(package + "/fklinstall", {QStringLiteral("--remove")}).exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(package));
    // This user's data-protection key is the platform's, as a Windows user's own key is.
    QStringList filesChanged = ChangedLines(filesBefore, InstalledUserFiles());
    filesChanged.removeIf([](const QString& line) { return line.endsWith("/KVD/protect.key"); });
    EXPECT_TRUE(filesChanged.isEmpty()) << filesChanged.join('\n').toStdString();
    // The systems' entries in the client-access configuration are the user's: a sign-on
    // keeps its user id there and the workbench its host's release.
    QStringList keysChanged = ChangedLines(registryBefore, RegistryStoreLines());
    keysChanged.removeIf(
        [](const QString& line)
        {
            return line.startsWith("+ HKCU\\Software\\KVD\\Ferrolink Express\\CurrentVersion\\Environments\\Halvos "
                                   "Connections\\") &&
                   (line.contains("\\Communication\\User ID=") ||
                    line.contains("\\Communication\\Version Release Level="));
        });
    EXPECT_TRUE(keysChanged.isEmpty()) << keysChanged.join('\n').toStdString();
    SetClientAccessProduct("4163-RW5");
    ExpectInstalled(*s_host);
    ExpectInstalled(*s_second);
    ExpectUninstallLeavesTheHostFresh(*s_host, fresh[0]);
    ExpectUninstallLeavesTheHostFresh(*s_second, fresh[1]);
}
} // namespace
