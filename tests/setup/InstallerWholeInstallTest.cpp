// The whole install as a user runs it: the program's wizard from Welcome to Finish by real
// clicks against simulated hosts with their FTP servers, the real status dialog and the real
// install workers, every row ending installed and each host holding the products. The second
// host has an older release and its own loopback address, its FTP server on the first one's
// port number, as the transfer page's one port asks.
#include "InstallStatusDlg.h"
#include "InstallThreadWorker.h"
#include "InstallerHostSignOn.h"
#include "InstallerPagesFixture.h"
#include "ListCtrlView.h"
#include "PumpUntil.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
class InstallerWholeInstallTest : public InstallerPagesFixture
{
protected:
    static void SetUpTestSuite()
    {
        // The host as scripts/install makes it.
        HostSimFixture::Options options;
        options.ftpServer = true;
        options.installTarget = true;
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
    // A command on the host through a session of the test's own.
    bool Ran(const HostSimFixture& host, const CString& command)
    {
        // After the wizard: the sheet's sign-on links go with this scope.
        const ScopedHostSignOn signOn([&host](const CString&) { return &host; });
        CString error;
        CVantrelRPC* session = m_sessions.GetConnection(SystemOf(host), static_cast<CWnd*>(nullptr), error, 90,
                                                        CString(host.User()), CString(host.Password()), 0, TRUE);
        return session && session->RunCommand(SystemOf(host), command, TRUE) == 0;
    }
    bool Exists(const HostSimFixture& host, const CString& object, const CString& type)
    {
        return Ran(host, "QSYS/CHKOBJ OBJ(" + object + ") OBJTYPE(" + type + ")");
    }
    // Each host holds the three products and none of the install's work libraries.
    void ExpectInstalled(const HostSimFixture& host)
    {
        SCOPED_TRACE(SystemOf(host).ToStdString());
        for (const char* library : {"QZKMGUI", "ROVADEZ", "QZKMGV"})
            EXPECT_TRUE(Exists(host, CString("QSYS/") + library, "*LIB")) << library;
        for (const char* library : {"QZKMINSTBA", "QZKMINSTVK", "QZKMINSTGV"})
            EXPECT_FALSE(Exists(host, CString("QSYS/") + library, "*LIB")) << library;
        EXPECT_TRUE(Exists(host, "QZKMGUI/QZKMVRM", "*DTAARA"));
    }

    struct Row
    {
        CString system;
        CString component;
        CString status;
        int state;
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

    using RunEnd = std::function<void(CInstallStatusDlg&)>;
    // Makes the images, walks every page by clicks with the systems added to the list, clicks
    // Finish and, once the run has ended, reads the status rows, calls atEnd and clicks Exit.
    void InstallByClicks(const std::vector<const HostSimFixture*>& hosts, std::vector<Row>& rows, bool& runEnded,
                         const RunEnd& atEnd)
    {
        const QString images = m_dir.filePath("images");
        QProcess maker;
        maker.start(QCoreApplication::applicationDirPath() + "/halvos-sim", {"--make-install-images", images});
        ASSERT_TRUE(maker.waitForFinished(60000));
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
        m_commandLine.m_nInstallFrom = 2;
        CInstallWizardSheetDlg dialog(&m_commandLine);
        RunWizard(dialog,
                  [&](CInstallWizardSheetDlg& host)
                  {
                      ASSERT_EQ(ActiveTitle(host), "Welcome");
                      Type(*Active(host), IDC_WELCOME_PATH, images);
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
                      CInstallWizardSheet& sheet = *host.GetSheet();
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
                                                                  status->GetRowText(row, 3), status->GetRowState(row)});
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
            EXPECT_EQ(serverRows, 3) << SystemOf(*host).ToStdString();
        }
        EXPECT_EQ(rows.size(), 1 + 3 * hosts.size());
    }

    static inline HostSimFixture* s_host = nullptr;
    static inline HostSimFixture* s_second = nullptr;
    QTemporaryDir m_dir;
    CVantrelRPCMgr m_sessions;
};

TEST_F(InstallerWholeInstallTest, EveryPageByClicksThenTheStatusRowsEndInstalledAndTheHostHoldsTheProducts)
{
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
    // The client row and one row for each server component the wizard offers by default
    // for the host's release (the support tools are not among them).
    ExpectRowsInstalled(rows, {s_host});
    ExpectInstalled(*s_host);
}

// Two systems in the list, one user and password and one FTP port for both: each host's
// own FTP server takes its save files, and both end with the products.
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
    ASSERT_GE(before[0], 0);
    ASSERT_GE(before[1], 0);
    std::vector<Row> rows;
    bool runEnded = false;
    InstallByClicks({s_host, s_second}, rows, runEnded, {});
    ASSERT_TRUE(runEnded);
    ExpectRowsInstalled(rows, {s_host, s_second});
    ExpectInstalled(*s_host);
    ExpectInstalled(*s_second);
    // Each host's own FTP server took the save files of its components.
    EXPECT_GE(ftpSignOns(*s_host) - before[0], 3);
    EXPECT_GE(ftpSignOns(*s_second) - before[1], 3);
}
} // namespace
