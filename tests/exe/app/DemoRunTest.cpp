// The demo part of scripts/run without a display: a throwaway host, the workbench's
// connection checks, and nothing left behind; the password never shows.
#include "ChildProcess.h"
#include "PumpUntil.h"
#include "SourcePath.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace
{
// How long a run may take at most: only a hung run comes near it. A loaded machine, and the
// sanitizer builds above all, run the demo several times slower than an idle one.
constexpr int kRunLimitMs = 180000;

// The processes of one run (the daemon and the workbench: their programs in the bin
// folder, their arguments in the run's temporary folder): whether one shows the text in
// its command line or environment.
struct ProcScan
{
    int running = 0;
    bool sawDaemon = false;
    bool sawWorkbench = false;
    bool sawTaskRunner = false;
    QStringList leaks;
};

void ScanProcesses(const QString& bin, const QString& tmp, const QByteArray& secret, ProcScan& scan)
{
    scan.running = 0;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids)
    {
        QFile cmdline(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray command = cmdline.readAll();
        const QByteArray program = command.left(command.indexOf('\0'));
        const bool daemon = program == (bin + QStringLiteral("/halvos-sim")).toUtf8();
        const bool workbench = program == (bin + QStringLiteral("/Vantrel")).toUtf8();
        // The task runner is the run's by its data folder, in its environment.
        const bool runner = program == (bin + QStringLiteral("/vantrel-taskrun")).toUtf8();
        QFile environ(QStringLiteral("/proc/") + pid + QStringLiteral("/environ"));
        const QByteArray environment =
            (daemon || workbench || runner) && environ.open(QIODevice::ReadOnly) ? environ.readAll() : QByteArray();
        if (runner ? !environment.contains(("XDG_DATA_HOME=" + tmp).toUtf8())
                   : (!daemon && !workbench) || !command.contains(tmp.toUtf8()))
            continue;
        ++scan.running;
        scan.sawDaemon |= daemon;
        scan.sawWorkbench |= workbench;
        scan.sawTaskRunner |= runner;
        if (command.contains(secret) || environment.contains(secret))
            scan.leaks << QString::fromUtf8(program);
    }
}

class DemoRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid() && m_logs.isValid() && m_secrets.isValid() && m_reports.isValid());
        static const char alphabet[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        for (int i = 0; i < 16; ++i)
            m_password += alphabet[QRandomGenerator::system()->bounded(static_cast<int>(sizeof alphabet - 1))];
        QFile file(m_secrets.path() + QStringLiteral("/password"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(m_password + "\n");
        file.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("TMPDIR"), m_tmp.path());
        environment.insert(QStringLiteral("VANTREL_BIN"), Bin());
        environment.insert(QStringLiteral("VANTREL_DEMO_PASSWORD_FILE"), file.fileName());
        environment.insert(QStringLiteral("VANTREL_DEMO_LOG_DIR"), m_logs.path());
        environment.insert(QStringLiteral("VANTREL_DEMO_REPORT_DIR"), m_reports.path());
        m_demo.setProcessEnvironment(environment);
        m_demo.setProcessChannelMode(QProcess::SeparateChannels);
    }
    void TearDown() override { EndChild(m_demo); }

    static QString Bin() { return QCoreApplication::applicationDirPath(); }
    static QString Script() { return QString::fromStdString(SourcePath("scripts/demo")); }
    // The run's own folder, while it exists.
    QStringList RunFolders() const
    {
        return QDir(m_tmp.path()).entryList({QStringLiteral("vantrel-run.*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QByteArray Logs() const
    {
        QByteArray all;
        for (const QString& name : QDir(m_logs.path()).entryList(QDir::Files))
        {
            QFile log(m_logs.path() + QStringLiteral("/") + name);
            if (log.open(QIODevice::ReadOnly))
                all += log.readAll();
        }
        return all;
    }

    QTemporaryDir m_tmp;
    QTemporaryDir m_logs;
    QTemporaryDir m_secrets;
    QTemporaryDir m_reports;
    QByteArray m_password;
    QProcess m_demo;
};
} // namespace

TEST_F(DemoRunTest, WithoutADisplayTheChecksPassAndNothingIsLeftBehind)
{
    m_demo.start(QStringLiteral("/bin/bash"), {Script()});
    ASSERT_TRUE(m_demo.waitForStarted(10000));
    ProcScan scan;
    // Watch the processes of the run as it goes, until it ends.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            ScanProcesses(Bin(), m_tmp.path(), m_password, scan);
            return m_demo.state() == QProcess::NotRunning;
        },
        kRunLimitMs));
    ASSERT_EQ(m_demo.state(), QProcess::NotRunning);
    const QString out = QString::fromUtf8(m_demo.readAllStandardOutput());
    const QString err = QString::fromUtf8(m_demo.readAllStandardError());
    EXPECT_EQ(m_demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_demo.exitCode(), 0) << out.toStdString() << err.toStdString();

    QStringList checks;
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral(": OK ")) || line.contains(QStringLiteral(": FAILED ")))
            checks << line;
    ASSERT_EQ(checks.size(), 6) << out.toStdString();
    EXPECT_TRUE(checks[0].startsWith(QStringLiteral("Sign-on: OK DEMO as VANTDEMO"))) << checks[0].toStdString();
    EXPECT_EQ(checks[1], QStringLiteral("Host release: OK 750"));
    EXPECT_TRUE(checks[2].startsWith(QStringLiteral("Remote-command job: OK QZRCSRVS  QUSER")))
        << checks[2].toStdString();
    EXPECT_TRUE(checks[3].startsWith(QStringLiteral("ODBC connection 0 server job: OK QZDASOINITQUSER")))
        << checks[3].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Pulse response time: OK \\d+ ms$")).match(checks[4]).hasMatch())
        << checks[4].toStdString();
    // The host's FTP server signs the demo profile on with the same password.
    EXPECT_EQ(checks[5], QStringLiteral("File transfer: OK WININET (unsecure) FTP Connection to DEMO: OK")) << out.toStdString();
    // The demo partitions beside the host: each system's connection keys read back from the store.
    if (QFileInfo::exists(QStringLiteral("/usr/sbin/sshd")) && !QStandardPaths::findExecutable("puttygen").isEmpty())
    {
        for (const char* system : {"LP01", "LP02", "VIOS1", "TOVK1"})
            EXPECT_TRUE(QRegularExpression(QStringLiteral("demo partition %1 at 127\\.0\\.0\\.1:\\d+\n").arg(system))
                            .match(out)
                            .hasMatch())
                << out.toStdString() << err.toStdString();
    }

    // The password is in no output, log line, command line or environment.
    EXPECT_FALSE(out.toUtf8().contains(m_password));
    EXPECT_FALSE(err.toUtf8().contains(m_password));
    const QByteArray logs = Logs();
    EXPECT_TRUE(logs.contains("SQLDriverConnect OK") && logs.contains("Closing log file"));
    EXPECT_FALSE(logs.contains(m_password));
    EXPECT_TRUE(scan.sawDaemon && scan.sawWorkbench);
    EXPECT_TRUE(scan.sawTaskRunner) << "the task runner runs beside the workbench";
    EXPECT_TRUE(scan.leaks.isEmpty()) << scan.leaks.join(QLatin1Char(' ')).toStdString();

    // The run's folder, its daemon and its task runner are gone.
    EXPECT_TRUE(RunFolders().isEmpty());
    ProcScan after;
    ScanProcesses(Bin(), m_tmp.path(), m_password, after);
    EXPECT_EQ(after.running, 0);
}

TEST_F(DemoRunTest, WithoutADisplayTheNewestSystemCollectionsReportSetIsGeneratedUnattended)
{
    m_demo.start(QStringLiteral("/bin/bash"), {Script()});
    ASSERT_TRUE(m_demo.waitForStarted(10000));
    ASSERT_TRUE(PumpUntil([&] { return m_demo.state() == QProcess::NotRunning; }, kRunLimitMs));
    const QString out = QString::fromUtf8(m_demo.readAllStandardOutput());
    EXPECT_EQ(m_demo.exitCode(), 0) << out.toStdString() << "\nstandard error:\n"
                                    << QString::fromUtf8(m_demo.readAllStandardError()).right(6000).toStdString();
    // The checks once, then the unattended run, which signs on by its own password file.
    EXPECT_EQ(out.count(QStringLiteral("\nSign-on: ")), 1) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\nReport generation: OK\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\nReport set: ") + m_reports.path())) << out.toStdString();

    // The saved list of the host's user-defined reports library chose the reports: its graph
    // of the newest QPFRDATA collection is photographed and named in the page.
    const QDir reports(m_reports.path());
    const QStringList pages =
        reports.entryList({QStringLiteral("VantrelReport*_CS_DEMO QPFRDATA *.html")}, QDir::Files);
    ASSERT_EQ(pages.size(), 1) << reports.entryList().join(QLatin1Char('|')).toStdString();
    const QString set = pages.front().chopped(5);
    QFile page(reports.filePath(pages.front()));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const QString picture = set + QStringLiteral("1_CS40001_0.jpg");
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"") + picture + QStringLiteral("\">"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("(CS) DEMO, QPFRDATA (")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</BODY></HTML>")));
    EXPECT_TRUE(QFileInfo(reports.filePath(picture)).size() > 0);
    // A PDF needs the administrator: run as root it lies beside the page.
    EXPECT_EQ(QFileInfo::exists(reports.filePath(set + QStringLiteral(".pdf"))), ::geteuid() == 0);
    const QByteArray logs = Logs();
    EXPECT_TRUE(logs.contains("m_cmdLine.DoReportGen() completed - shutting down"));
    EXPECT_FALSE(logs.contains(m_password));
    EXPECT_TRUE(RunFolders().isEmpty());
}

TEST_F(DemoRunTest, CtrlCEndsTheHostAndRemovesTheRunsFolder)
{
    // Ctrl+C at a terminal interrupts the run's whole process group: the shell alone would
    // wait for its foreground command and take the interrupt as that command's own.
    m_demo.setChildProcessModifier([] { ::setpgid(0, 0); });
    m_demo.start(QStringLiteral("/bin/bash"), {Script()});
    ASSERT_TRUE(m_demo.waitForStarted(10000));
    // Once the host serves, interrupt the run.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const QString& folder : RunFolders())
            {
                QFile out(m_tmp.path() + QStringLiteral("/") + folder + QStringLiteral("/daemon.out"));
                if (out.open(QIODevice::ReadOnly) && out.readAll().startsWith("port "))
                    return true;
            }
            return false;
        },
        kRunLimitMs));
    ::kill(-static_cast<pid_t>(m_demo.processId()), SIGINT);
    EXPECT_TRUE(PumpUntil([&] { return m_demo.state() == QProcess::NotRunning; }, kRunLimitMs));
    EXPECT_EQ(m_demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_demo.exitCode(), 130);
    EXPECT_TRUE(RunFolders().isEmpty());
    ProcScan after;
    ScanProcesses(Bin(), m_tmp.path(), m_password, after);
    EXPECT_EQ(after.running, 0) << "the host ends with the run";
}

TEST_F(DemoRunTest, AHostThatEndedFirstFailsTheSignOnWithItsTextAndExitCodeOne)
{
    QProcessEnvironment environment = m_demo.processEnvironment();
    environment.insert(QStringLiteral("VANTREL_DEMO_END_HOST_FIRST"), QStringLiteral("1"));
    m_demo.setProcessEnvironment(environment);
    m_demo.start(QStringLiteral("/bin/bash"), {Script()});
    ASSERT_TRUE(m_demo.waitForStarted(10000));
    ASSERT_TRUE(PumpUntil([&] { return m_demo.state() == QProcess::NotRunning; }, kRunLimitMs));
    const QString out = QString::fromUtf8(m_demo.readAllStandardOutput());
    EXPECT_EQ(m_demo.exitCode(), 1) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\nSign-on: FAILED demo - "))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral(": OK "))) << "the checks stop at the first failure";
    EXPECT_TRUE(RunFolders().isEmpty());
    ProcScan after;
    ScanProcesses(Bin(), m_tmp.path(), m_password, after);
    EXPECT_EQ(after.running, 0) << "no daemon is left";
}

TEST_F(DemoRunTest, ADisplayThatCannotBeOpenedGivesTheChecksWithoutAWindow)
{
    // Without a platform named, and with the X platform asked for by name.
    for (const char* platform : {"", "xcb"})
    {
        SCOPED_TRACE(platform);
        QProcessEnvironment environment = m_demo.processEnvironment();
        // No X server listens on this display, nor a compositor on that socket.
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4987"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("vantrel-test-no-such-socket"));
        if (*platform)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        QProcess demo;
        demo.setProcessEnvironment(environment);
        demo.start(QStringLiteral("/bin/bash"), {Script()});
        ASSERT_TRUE(demo.waitForStarted(10000));
        ASSERT_TRUE(PumpUntil([&] { return demo.state() == QProcess::NotRunning; }, kRunLimitMs));
        const QString out = QString::fromUtf8(demo.readAllStandardOutput());
        EXPECT_EQ(demo.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("\nSign-on: OK DEMO as VANTDEMO"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("\nODBC connection 0 server job: OK "))) << out.toStdString();
        EXPECT_TRUE(RunFolders().isEmpty());
    }
}
