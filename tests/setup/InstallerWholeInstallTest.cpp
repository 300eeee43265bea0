// The whole install as a user runs it: the program's wizard from Welcome to Finish by real
// clicks against a simulated host with its FTP server, the real status dialog and the real
// install workers, every row ending installed and the host holding the products.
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
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }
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
    static CString System() { return CString(s_host->Settings().systemName).MakeUpper(); }
    // A command on the host through a session of the test's own.
    bool Ran(const CString& command)
    {
        // After the wizard: the sheet's sign-on links go with this scope.
        const ScopedHostSignOn signOn([](const CString&) { return s_host; });
        CString error;
        CVantrelRPC* session = m_sessions.GetConnection(System(), static_cast<CWnd*>(nullptr), error, 90,
                                                        CString(s_host->User()), CString(s_host->Password()), 0, TRUE);
        return session && session->RunCommand(System(), command, TRUE) == 0;
    }
    bool Exists(const CString& object, const CString& type)
    {
        return Ran("QSYS/CHKOBJ OBJ(" + object + ") OBJTYPE(" + type + ")");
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

    static inline HostSimFixture* s_host = nullptr;
    QTemporaryDir m_dir;
    CVantrelRPCMgr m_sessions;
};

TEST_F(InstallerWholeInstallTest, EveryPageByClicksThenTheStatusRowsEndInstalledAndTheHostHoldsTheProducts)
{
    const QString images = m_dir.filePath("images");
    QProcess maker;
    maker.start(QCoreApplication::applicationDirPath() + "/halvos-sim", {"--make-install-images", images});
    ASSERT_TRUE(maker.waitForFinished(60000));
    ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    m_commandLine.m_nInstallFrom = 2;
    std::vector<Row> rows;
    bool runEnded = false;
    CString jobLog;
    CString jobLogMessage;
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
                  Type(connections, IDC_SERVER_SYSTEM, CString(s_host->Settings().systemName).Q());
                  Type(connections, IDC_SERVER_USER, QString::fromStdString(s_host->User()));
                  Type(connections, IDC_SERVER_PASSWORD, QString::fromStdString(s_host->Password()));
                  Next(host);
                  ASSERT_EQ(ActiveTitle(host), "Transfer Options") << host.GetMessageText().ToStdString();
                  auto* port = static_cast<QComboBox*>(Control(*Active(host), IDC_FTP_PORT));
                  ASSERT_TRUE(port && port->lineEdit());
                  TypeInto(port->lineEdit(), QString::number(s_host->FtpPort()));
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
                                           rows.push_back(Row{status->GetRowText(row, 0), status->GetRowText(row, 2),
                                                              status->GetRowText(row, 3), status->GetRowState(row)});
                                       // A server row's job log, through the client package's viewer.
                                       CInstallStatusDlg::SetJobLogViewer({});
                                       for (int row = 0; row < status->GetRowCount() && jobLog.IsEmpty(); ++row)
                                       {
                                           if (status->GetRowText(row, 4).GetLength() != 26)
                                               continue;
                                           jobLog = status->GetRowText(row, 4);
                                           ClickStatusRow(*status, row);
                                           Click(*status, CInstallStatusDlg::kJobLogId);
                                           jobLogMessage = status->GetMessageText();
                                       }
                                       Click(*status, CInstallStatusDlg::kAbortId);
                                   });
                  watch.start();
                  Click(sheet, ID_WIZFINISH);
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
    ASSERT_GE(rows.size(), 2u);
    QString logs;
    const QDir logDir(m_dir.filePath("client/setuplogs"));
    for (const QString& name : logDir.entryList(QDir::Files))
    {
        QFile log(logDir.filePath(name));
        if (log.open(QIODevice::ReadOnly))
            logs += name + ":\n" + QString::fromUtf8(log.readAll()) + "\n";
    }
    int serverRows = 0;
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.state, 1) << row.system.ToStdString() << " " << row.component.ToStdString() << ": "
                                << row.status.ToStdString() << "\n" << logs.toStdString();
        serverRows += row.system == System() ? 1 : 0;
    }
    EXPECT_EQ(serverRows, 3);
    for (const char* library : {"QZKMGUI", "ROVADEZ", "QZKMGV"})
        EXPECT_TRUE(Exists(CString("QSYS/") + library, "*LIB")) << library;
    // The install's work libraries are gone again.
    for (const char* library : {"QZKMINSTBA", "QZKMINSTVK", "QZKMINSTGV"})
        EXPECT_FALSE(Exists(CString("QSYS/") + library, "*LIB")) << library;
}
} // namespace
