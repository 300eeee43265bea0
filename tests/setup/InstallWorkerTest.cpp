// The install worker against a simulated host with its FTP server: a support-tools row
// carried by FTP from an image folder and restored, the setup log against the host's
// own answers, and the worker's refusals (digest, settings, release, stop).
#include "ChildProcess.h"
#include "HostSimFixture.h"
#include "InstallThread.h"
#include "InstallWorkerLinks.h"
#include "InstallerLinks.h"
#include "InstallerHostSignOn.h"
#include "InstallerTestFiles.h"
#include "PumpUntil.h"
#include "ScpSink.h"
#include "SshServerFixture.h"
#include "LoopbackPorts.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelWizData.h"
#include "fklco.h"

#include <gtest/gtest.h>

#include <curl/curl.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <map>
#include <mutex>

namespace
{
// The status rows as the status dialog keeps them, with every text a row showed.
class RecordingStatusRows : public IInstallStatusRows
{
public:
    explicit RecordingStatusRows(CVantrelRPCMgr& sessions) : m_sessions(sessions) {}
    void UpdateRow(const CString& systemText, const CString& release, const CString& component, const CString& text,
                   int state) override
    {
        std::function<void(const CString&)> watch;
        {
            std::lock_guard lock(m_mutex);
            Row& row = m_rows[Key(systemText, release, component)];
            row.text = text;
            row.state = state;
            row.history.push_back(text);
            watch = m_watch;
        }
        if (watch)
            watch(text);
    }
    void SetRowJob(const CString& systemText, const CString& release, const CString& component,
                   const CString& job) override
    {
        std::lock_guard lock(m_mutex);
        m_rows[Key(systemText, release, component)].job = job;
    }
    CString GetRowStatus(const CString& systemText, const CString& release, const CString& component) override
    {
        std::lock_guard lock(m_mutex);
        return m_rows[Key(systemText, release, component)].text;
    }
    void UpdateButtons() override {}
    void ReleaseWorkerSlot(const CString& system, int threadNumber) override
    {
        m_sessions.Disconnect(system, threadNumber, TRUE);
        std::lock_guard lock(m_mutex);
        ++m_released;
    }

    struct Row
    {
        CString text;
        int state = -1;
        CString job;
        std::vector<CString> history;
    };
    Row Get(const CString& key)
    {
        std::lock_guard lock(m_mutex);
        return m_rows[key];
    }
    int Released()
    {
        std::lock_guard lock(m_mutex);
        return m_released;
    }
    // Called on the worker's thread with each text a row shows.
    std::function<void(const CString&)> m_watch;

    static CString Key(const CString& system, const CString& release, const CString& component)
    {
        return system + "|" + release + "|" + component;
    }

private:
    CVantrelRPCMgr& m_sessions;
    std::mutex m_mutex;
    std::map<CString, Row> m_rows;
    int m_released = 0;
};

class InstallWorkerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StartHost(false); }
    static void StartHost(bool tls, const QString& release = QString())
    {
        HostSimFixture::Options options;
        options.systemName = s_system.Q();
        if (!s_user.IsEmpty())
            options.user = s_user.Q();
        options.ftpServer = true;
        options.ftpTls = tls;
        options.release = release;
        StartInstallSuiteHost(s_host, options);
    }
    static void TearDownTestSuite() { StopSuiteHost(s_host); }

    void SetUp() override
    {
        ASSERT_TRUE(s_host && s_host->IsRunning());
        ASSERT_TRUE(m_dir.isValid());
        g_strLogFilePath.Set(CString(m_dir.filePath(QStringLiteral("debug.log"))));
        CVantrelPreferences::SetInt("Timeout", 30, TRUE);
        m_signOn = std::make_unique<ScopedHostSignOn>([](const CString&) { return s_host; });
        m_images = m_dir.filePath(QStringLiteral("images"));
        QDir().mkpath(m_images);
        MakeSettings();
    }
    void MakeSettings()
    {
        m_settings = std::make_unique<CVantrelWizData>(nullptr, CString());
        m_settings->m_strUser = CString(s_host->User());
        m_settings->m_strPassword = CString(s_host->Password());
        m_settings->m_strTransferMethod = "WININET (unsecure)";
        m_settings->m_strTransferPort = CString::Formatted("%d", static_cast<int>(s_host->FtpPort()));
        m_settings->m_nInstallFrom = 2;
        m_settings->m_strInstallFromPath = CString(m_images);
        m_settings->m_strLogDir = CString(m_dir.filePath(QStringLiteral("logs")));
        m_settings->m_strClientDir = "/opt/vantrel";
        m_settings->m_strBuildText = "C25061";
        m_settings->m_bClearLibraries = 1;
        m_settings->m_bIgnoreRestoreErrors = 0;
        m_settings->m_strIASPDevice.Empty();
        m_settings->m_strASPLimit = "90";
        m_settings->m_strVKQueueLib = "QGPL";
        m_settings->m_strVKQueueName = "QZKMVK";
        m_settings->m_strVKSubsystemLib = "QSYS";
        m_settings->m_strVKSubsystemName = "QZKMVK";
        m_settings->m_strVKSubsystemPool = "1";
    }
    void TearDown() override
    {
        m_sessions.DisconnectAll(CString(), TRUE);
        m_signOn.reset();
        m_settings.reset();
        g_strLogFilePath.Set(CString());
    }

    // A command on the test's own session; the host's messages joined by "\n".
    CString Host(const CString& command)
    {
        CString error;
        CVantrelRPC* session =
            m_sessions.GetConnection(s_system, static_cast<CWnd*>(nullptr), error, 90, CString(), CString(), 0, TRUE);
        if (!session)
            return "no session";
        const int rc = session->RunCommand(s_system, command, TRUE);
        CString messages = CString::Formatted("rc=%d", rc);
        for (int index = 0; index < session->GetHostMessageCount(); ++index)
            messages += "\n" + session->GetHostMessageText(index);
        return messages;
    }
    // The command ran without an error.
    bool Ran(const CString& command)
    {
        const CString answer = Host(command);
        return answer == "rc=0" || answer.Left(5) == "rc=0\n";
    }
    bool Exists(const CString& object, const CString& type)
    {
        return Ran("QSYS/CHKOBJ OBJ(" + object + ") OBJTYPE(" + type + ")");
    }

    // The support tools image: QZGTOOLS with a data area saved on the host itself, the
    // library then deleted; the stream and its digest in the image folder.
    void MakeSupportToolsImage(const QByteArray& damage = QByteArray())
    {
        Host("QSYS/DLTLIB QZGTOOLS");
        Host("QSYS/DLTF FILE(QGPL/ZGIMAGE)");
        ASSERT_TRUE(Ran("QSYS/CRTLIB QZGTOOLS"));
        ASSERT_TRUE(Ran("QSYS/CRTDTAARA DTAARA(QZGTOOLS/QGETVER) TYPE(*CHAR) LEN(10) VALUE('V7R5')"));
        ASSERT_TRUE(Ran("QSYS/CRTSAVF FILE(QGPL/ZGIMAGE)"));
        ASSERT_TRUE(Ran("QSYS/SAVLIB LIB(QZGTOOLS) DEV(*SAVF) SAVF(QGPL/ZGIMAGE)"));
        QByteArray stream = ReadFileBytes(s_host->IfsDirectory() + "/QSYS.LIB/QGPL.LIB/ZGIMAGE.SAVF");
        ASSERT_FALSE(stream.isEmpty());
        if (!damage.isEmpty())
            stream = damage;
        Host("QSYS/DLTF FILE(QGPL/ZGIMAGE)");
        ASSERT_TRUE(Ran("QSYS/DLTLIB QZGTOOLS"));
        WriteImage("ZGV7R5.savf", stream);
    }
    // The component's setup library as the product's build ships it, saved on the host as
    // the image's save file of the component, then deleted there.
    void MakeSetupImage(const CString& component)
    {
        const CString library = "QZKMS" + component;
        Host("QSYS/DLTLIB " + library);
        Host("QSYS/DLTF FILE(QGPL/SETUPIMG)");
        ASSERT_EQ(s_host->Control("setuplibrary " + library.ToStdString()), "ok");
        ASSERT_TRUE(Ran("QSYS/CRTSAVF FILE(QGPL/SETUPIMG)"));
        ASSERT_TRUE(Ran("QSYS/SAVLIB LIB(" + library + ") DEV(*SAVF) SAVF(QGPL/SETUPIMG)"));
        const QByteArray stream = ReadFileBytes(s_host->IfsDirectory() + "/QSYS.LIB/QGPL.LIB/SETUPIMG.SAVF");
        ASSERT_FALSE(stream.isEmpty());
        Host("QSYS/DLTF FILE(QGPL/SETUPIMG)");
        ASSERT_TRUE(Ran("QSYS/DLTLIB " + library));
        WriteImage(component.Q() + QStringLiteral("V7R5.savf"), stream);
    }
    void WriteImage(const QString& name, const QByteArray& bytes, bool listed = true)
    {
        QFile file(m_images + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QFile sums(m_images + "/SHA256SUMS");
        ASSERT_TRUE(sums.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (listed)
            sums.write(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "  " +
                       name.toUtf8() + "\n");
    }

    // Runs one row's worker to its end through the run's hook.
    RecordingStatusRows::Row RunRow(const CString& component, RecordingStatusRows& rows)
    {
        InstallThreadRequest request;
        request.systemText = s_system;
        request.component = component;
        request.threadNumber = 3;
        request.settings = m_settings.get();
        request.status = &rows;
        request.sessions = &m_sessions;
        std::shared_ptr<InstallWorkerControl> control = CInstallThread::Start(request);
        EXPECT_TRUE(control);
        if (!control)
            return {};
        m_control = control;
        EXPECT_TRUE(PumpUntil([&] { return !control->running; }, 120000));
        EXPECT_EQ(WaitForSingleObject(control->thread, 30000), WAIT_OBJECT_0);
        return rows.Get(RecordingStatusRows::Key(s_system, m_release, component));
    }
    // halvos-sim's images, then each component installed from the file of the host's release.
    void InstallEveryComponentFromTheSimulatorsImages(const char* release)
    {
        QProcess maker;
        maker.start(ProgramPath(QStringLiteral("halvos-sim")), {QStringLiteral("--make-install-images"), m_images});
        ASSERT_TRUE(maker.waitForFinished(120000));
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
        for (const char* file : {"BAV7R2.savf", "ZGV7R6.savf", "FTPTEST.SAVF", "SHA256SUMS"})
            EXPECT_TRUE(QFile::exists(m_images + "/" + file)) << file;
        ASSERT_TRUE(Ran("QSYS/CRTLIB QSYSINC"));
        for (const char* component : {"BA", "VK", "GV", "ZG"})
        {
            SCOPED_TRACE(component);
            RecordingStatusRows rows(m_sessions);
            m_release = release;
            EXPECT_EQ(RunRow(component, rows).text, CString("Installed successfully"))
                << LogLines(component).join(QLatin1Char('\n')).toStdString();
        }
        for (const auto& [object, type] : {std::pair<const char*, const char*>{"QZKMGUI/QZKMCRTFM", "*PGM"},
                                           {"QZKMGUI/QZKMCKQSYS", "*DTAARA"},
                                           {"ROVADEZ/QMONASPLMT", "*DTAARA"},
                                           {"QSYS/QZKMGV", "*LIB"},
                                           {"QZGTOOLS/QGETVER", "*PGM"}})
            EXPECT_TRUE(Exists(object, type)) << object;
        for (const char* library : {"QSYSINC", "QZKMSBA", "QZKMSVK", "QZKMSGV", "ROVADEZ", "QZKMGV", "QZGTOOLS"})
            Host("QSYS/DLTLIB " + CString(library));
    }
    QStringList LogLines(const CString& component) const
    {
        const QString text = QString::fromUtf8(ReadFileBytes(
            m_settings->m_strLogDir.Q() + QStringLiteral("/setup") + m_logSystem.Q() + QStringLiteral("_") + component.Q() +
            QStringLiteral(".log")));
        return text.split(QLatin1Char('\n'));
    }
    static QStringList Commands(const QStringList& lines)
    {
        QStringList commands;
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("Remote Command:  ")))
                commands << line.mid(17);
        return commands;
    }
    std::string FtpSignOns() const { return s_host->Control("counter ftp"); }

    static inline HostSimFixture* s_host = nullptr;
    // The system's name, also its host name for the secure copies, and its user when not
    // the fixture's own.
    static inline CString s_system = "insthost";
    static inline CString s_user;
    QTemporaryDir m_dir;
    QString m_images;
    CString m_logSystem = s_system;
    CString m_release = "V7R5M0";
    CVantrelRPCMgr m_sessions;
    std::unique_ptr<CVantrelWizData> m_settings;
    std::shared_ptr<InstallWorkerControl> m_control;
    std::unique_ptr<ScopedHostSignOn> m_signOn;
};

TEST_F(InstallWorkerTest, SupportToolsTravelByFtpAndAreRestoredWithTheirCommandsLogged)
{
    MakeSupportToolsImage();
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("ZG", rows);
    EXPECT_EQ(row.text, CString("Installed successfully"));
    EXPECT_EQ(row.state, 1);
    EXPECT_FALSE(row.job.IsEmpty());
    EXPECT_EQ(rows.Released(), 1);
    EXPECT_NE(std::find(row.history.begin(), row.history.end(), CString("File transferred successfully")),
              row.history.end());

    EXPECT_TRUE(Exists("QZGTOOLS/QGETVER", "*DTAARA"));
    EXPECT_FALSE(Exists("QSYS/QZKMINSTZG", "*LIB"));

    const QStringList lines = LogLines("ZG");
    const QStringList header = {"Vantrel installation log file",
                                "",
                                "App information: " + g_strInstallerBuildStamp.Q(),
                                "Client version information: C25061",
                                "Install path: /opt/vantrel",
                                "",
                                "Server name: insthost",
                                "Server user name: " + QString::fromStdString(s_host->User()),
                                "Server OS VRM: V7R5M0",
                                "Installing job: " + row.job.Q(),
                                "GUI thread number: 3",
                                ""};
    ASSERT_GE(lines.size(), header.size());
    EXPECT_EQ(lines.mid(0, header.size()), header);
    const QStringList expected = {
        "QSYS/CHGJOB LOG(4 00 *SECLVL) LOGCLPGM(*YES) INQMSGRPY(*DFT)",
        "QSYS/DLTLIB QZKMINSTZG",
        "QSYS/CRTLIB QZKMINSTZG AUT(*LIBCRTAUT) ASP(1) ASPDEV(*ASP) CRTAUT(*SYSVAL) CRTOBJAUD(*SYSVAL) ",
        "QSYS/DLTF FILE(QZKMINSTZG/QZKMINSTZG)",
        "QSYS/CRTSAVF FILE(QZKMINSTZG/QZKMINSTZG)",
        "QSYS/CHKOBJ OBJ(QSYS/QZGTOOLS) OBJTYPE(*LIB)",
        "QSYS/RSTLIB QZGTOOLS *SAVF SAVF(QZKMINSTZG/QZKMINSTZG) MBROPT(*ALL) ALWOBJDIF(*ALL)",
        "QSYS/CLRSAVF QZKMINSTZG/QZKMINSTZG",
        "QSYS/DLTLIB QZKMINSTZG"};
    EXPECT_EQ(Commands(lines), expected) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("File transferred successfully")));
    EXPECT_FALSE(QString::fromUtf8(ReadFileBytes(m_settings->m_strLogDir.Q() + "/setupinsthost_ZG.log"))
                     .contains(QString::fromStdString(s_host->Password())));

    // A second install over the first keeps the library and clears it first.
    RecordingStatusRows again(m_sessions);
    EXPECT_EQ(RunRow("ZG", again).text, CString("Installed successfully"));
    const QStringList second = Commands(LogLines("ZG"));
    EXPECT_TRUE(second.contains(QStringLiteral("QSYS/CHGOBJOWN OBJ(QSYS/QZGTOOLS) OBJTYPE(*LIB) NEWOWN(QSECOFR)")));
    EXPECT_TRUE(second.contains(QStringLiteral("QSYS/CLRLIB QZGTOOLS"))) << LogLines("ZG").join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Exists("QZGTOOLS/QGETVER", "*DTAARA"));
    Host("QSYS/DLTLIB QZGTOOLS");
}

TEST_F(InstallWorkerTest, TheJobWaitCollectorsSetupLibraryIsRestoredAndItsInstallCommandRun)
{
    Host("QSYS/DLTLIB ROVADEZ");
    MakeSetupImage("VK");
    m_settings->m_strASPLimit = "75";
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("VK", rows);
    const QStringList lines = LogLines("VK");
    EXPECT_EQ(row.text, CString("Installed successfully")) << lines.join(QLatin1Char('\n')).toStdString();
    const QStringList commands = Commands(lines);
    const QStringList tail = {
        "QSYS/DLTLIB QZKMSVK",
        "QSYS/RSTLIB QZKMSVK *SAVF SAVF(QZKMINSTVK/QZKMINSTVK) MBROPT(*ALL) ALWOBJDIF(*ALL)",
        "QSYS/CHKOBJ OBJ(QSYS/ROVADEZ) OBJTYPE(*LIB)",
        "QZKMSVK/INSTKELVVK",
        "QSYS/CHGDTAARA DTAARA(ROVADEZ/QMONASPLMT *ALL) VALUE('75')",
        "QSYS/CLRSAVF QZKMINSTVK/QZKMINSTVK",
        "QSYS/DLTLIB QZKMINSTVK"};
    ASSERT_GE(commands.size(), tail.size());
    EXPECT_EQ(commands.mid(commands.size() - tail.size()), tail);
    // The data area took the limit: no host message follows its command.
    const int changed = lines.indexOf(QStringLiteral("Remote Command:  QSYS/CHGDTAARA DTAARA(ROVADEZ/QMONASPLMT *ALL) "
                                                     "VALUE('75')"));
    ASSERT_GE(changed, 0);
    EXPECT_TRUE(lines.value(changed + 1).startsWith(QStringLiteral("Remote Command:  ")));
    EXPECT_TRUE(Exists("ROVADEZ/QMONASPLMT", "*DTAARA"));
    EXPECT_TRUE(Exists("QZKMSVK/INSTKELVVK", "*CMD"));
    EXPECT_FALSE(Exists("QSYS/QZKMINSTVK", "*LIB"));
    Host("QSYS/DLTLIB ROVADEZ");
    Host("QSYS/DLTLIB QZKMSVK");
}

TEST_F(InstallWorkerTest, TheTraceAnalysisSetupLibraryIsRestoredAndItsInstallCommandRun)
{
    Host("QSYS/DLTLIB QZKMGV");
    MakeSetupImage("GV");
    RecordingStatusRows rows(m_sessions);
    EXPECT_EQ(RunRow("GV", rows).text, CString("Installed successfully"))
        << LogLines("GV").join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Exists("QSYS/QZKMGV", "*LIB"));

    Host("QSYS/DLTLIB QZKMGV");
    Host("QSYS/DLTLIB QZKMSGV");
    Host("QSYS/DLTLIB QZKMINSTGV");
}

TEST_F(InstallWorkerTest, TheBaseLibraryNeedsQsysincAndRunsNoInstallCommandWithoutIt)
{
    ASSERT_FALSE(Exists("QSYS/QSYSINC", "*LIB"));
    MakeSetupImage("BA");
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("BA", rows);
    const QStringList lines = LogLines("BA");
    EXPECT_EQ(row.text, CString("Errors occurred, view the log file")) << lines.join(QLatin1Char('\n')).toStdString();
    const CString text = "Error: Library QSYSINC is required in order to use Vantrel.  " +
                         CVantrelPreferences::GetString("InstallQSYSINCHelpURL", CString());
    EXPECT_NE(std::find(row.history.begin(), row.history.end(), text), row.history.end());
    EXPECT_TRUE(lines.contains(text.Q()));
    const QStringList commands = Commands(lines);
    // The subsystem there is only given its pool; the install command never runs.
    EXPECT_TRUE(commands.contains(QStringLiteral("QSYS/CHGSBSD SBSD(QSYS/QZKMVK) POOLS((1 *BASE))  ")));
    EXPECT_FALSE(commands.contains(QStringLiteral("QSYS/CRTSBSD SBSD(QSYS/QZKMVK) POOLS((1 *BASE))  "
                                                  "TEXT('Vantrel Subsystem')")));
    EXPECT_EQ(commands.last(), QStringLiteral("QSYS/CHKOBJ OBJ(QSYS/QSYSINC) OBJTYPE(*LIB)"));
    EXPECT_TRUE(Exists("QSYS/QZKMINSTBA", "*LIB"));
    Host("QSYS/DLTLIB QZKMINSTBA");
    Host("QSYS/DLTLIB QZKMSBA");
}

TEST_F(InstallWorkerTest, TheBaseLibraryIsMadeWholeWithItsJobQueueAndSubsystem)
{
    ASSERT_TRUE(Ran("QSYS/CRTLIB QSYSINC"));
    MakeSetupImage("BA");
    m_settings->m_bRemoveLibsAboveQSYS = 1;
    m_settings->m_strVKQueueLib = "ZKMJQLIB";
    m_settings->m_strVKSubsystemLib = "ZKMSBLIB";
    m_settings->m_strVKSubsystemPool = "2";
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("BA", rows);
    const QStringList lines = LogLines("BA");
    EXPECT_EQ(row.text, CString("Installed successfully")) << lines.join(QLatin1Char('\n')).toStdString();
    const QStringList commands = Commands(lines);
    const QStringList tail = {"QSYS/CHKOBJ OBJ(QSYS/QSYSINC) OBJTYPE(*LIB)",
                              "QZKMSBA/INSTKELVBA",
                              "QSYS/CHKOBJ OBJ(QZKMGUI/QZKMCRTFM) OBJTYPE(*PGM)",
                              "QSYS/CHKOBJ OBJ(QZKMGUI/QZKMRUNSQL) OBJTYPE(*PGM)",
                              "QSYS/CHGDTAARA DTAARA(QZKMGUI/QZKMCKQSYS *ALL) VALUE('1')",
                              "QZKMSBA/INSTSBSD JOBQ(ZKMJQLIB/QZKMVK) CRTJOBQ(*YES) SBSD(ZKMSBLIB/QZKMVK) CRTSBSD(*YES) "
                              "POOLID(2) ",
                              "QSYS/CLRSAVF QZKMINSTBA/QZKMINSTBA",
                              "QSYS/DLTLIB QZKMINSTBA"};
    ASSERT_GE(commands.size(), tail.size());
    EXPECT_EQ(commands.mid(commands.size() - tail.size()), tail);
    EXPECT_TRUE(commands.contains(QStringLiteral("QSYS/CLRLIB QZKMGUI")));
    for (const auto& [object, type] : {std::pair<const char*, const char*>{"QZKMGUI/QZKMCKQSYS", "*DTAARA"},
                                       {"QZKMGUI/QZKMJOBQ", "*DTAARA"},
                                       {"QZKMGUI/QZKMVRM", "*DTAARA"},
                                       {"QZKMGUI/VANTREL", "*OUTQ"},
                                       {"ZKMJQLIB/QZKMVK", "*JOBQ"},
                                       {"ZKMSBLIB/QZKMVK", "*SBSD"}})
        EXPECT_TRUE(Exists(object, type)) << object;
    EXPECT_NE(Host("QSYS/ADDRTGE SBSD(ZKMSBLIB/QZKMVK) SEQNBR(10) CMPVAL(*ANY) PGM(QSYS/QCMD)").Find("CPF1691"), -1);
    EXPECT_FALSE(Exists("QSYS/QZKMINSTBA", "*LIB"));

    // The workbench's host uninstall, its three commands, removes what the install made.
    EXPECT_TRUE(Ran("CRTDUPOBJ OBJ(QZKMUNINST) FROMLIB(QZKMGUI) OBJTYPE(*PGM) TOLIB(QTEMP)"));
    Host("QSYS/RMVLIBLE QZKMGUI");
    EXPECT_TRUE(Ran("CALL PGM(QTEMP/QZKMUNINST)"));
    for (const auto& [object, type] : {std::pair<const char*, const char*>{"QSYS/QZKMGUI", "*LIB"},
                                       {"QSYS/QZKMSBA", "*LIB"},
                                       {"ZKMJQLIB/QZKMVK", "*JOBQ"},
                                       {"ZKMSBLIB/QZKMVK", "*SBSD"}})
        EXPECT_FALSE(Exists(object, type)) << object;
    for (const char* library : {"QSYSINC", "ZKMJQLIB", "ZKMSBLIB"})
        Host("QSYS/DLTLIB " + CString(library));
}

TEST_F(InstallWorkerTest, TheSimulatorsServerImagesInstallEveryComponent)
{
    InstallEveryComponentFromTheSimulatorsImages("V7R5M0");
}

TEST_F(InstallWorkerTest, AStreamThatDoesNotRestoreFailsTheRowAndLogsTheHostsReason)
{
    // The digest holds for the bytes sent, yet they are no save file.
    MakeSupportToolsImage("not a save file");
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("ZG", rows);
    EXPECT_EQ(row.text, CString("Errors occurred, view the log file"));
    EXPECT_EQ(row.state, 2);
    const QStringList lines = LogLines("ZG");
    const int failed = lines.indexOf(QStringLiteral("Unable to install Zagmor Tools\r"));
    ASSERT_GE(failed, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.value(failed + 1).startsWith(QStringLiteral("  CPF3707")));
    // After a failure the work library stays for a look.
    EXPECT_TRUE(Exists("QSYS/QZKMINSTZG", "*LIB"));
    EXPECT_EQ(Commands(lines).last(),
              QStringLiteral("QSYS/RSTLIB QZGTOOLS *SAVF SAVF(QZKMINSTZG/QZKMINSTZG) MBROPT(*ALL) ALWOBJDIF(*ALL)"));
    Host("QSYS/DLTLIB QZKMINSTZG");
}

TEST_F(InstallWorkerTest, ASetupLibrarysStreamThatDoesNotRestoreGivesTheFtpText)
{
    WriteImage("VKV7R5.savf", "damaged on its way");
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("VK", rows);
    EXPECT_EQ(row.text, CString("Errors occurred, view the log file"));
    const CString text = "FTP has failed to transfer a required save file to your server.  Use STRTCPSVR command to "
                         "start the FTP server if it is not started.\r\n";
    EXPECT_NE(std::find(row.history.begin(), row.history.end(), text), row.history.end());
    const QStringList lines = LogLines("VK");
    EXPECT_TRUE(lines.contains(QStringLiteral("A fatal error has occurred.")));
    EXPECT_FALSE(Commands(lines).contains(QStringLiteral("QZKMSVK/INSTKELVVK")));
    Host("QSYS/DLTLIB QZKMINSTVK");
}

TEST_F(InstallWorkerTest, AnImageFileOutsideItsDigestsFailsItsRowAndReachesNoHost)
{
    struct Case
    {
        const char* what;
        bool listed;
        bool changed;
        const char* text;
    };
    const Case cases[] = {
        {"unlisted", false, false, "The save file ZGV7R5.savf is not listed in the image's SHA256SUMS"},
        {"changed", true, true, "The save file ZGV7R5.savf does not match the image's SHA256SUMS"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        WriteImage("ZGV7R5.savf", "VANTREL-SAVF\n1\n", test.listed);
        if (test.changed)
        {
            QFile file(m_images + "/ZGV7R5.savf");
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("x");
        }
        const std::string before = FtpSignOns();
        RecordingStatusRows rows(m_sessions);
        const RecordingStatusRows::Row row = RunRow("ZG", rows);
        EXPECT_EQ(row.state, 2);
        EXPECT_NE(std::find(row.history.begin(), row.history.end(), CString(test.text)), row.history.end());
        EXPECT_TRUE(LogLines("ZG").contains(QString::fromUtf8(test.text)));
        EXPECT_FALSE(Commands(LogLines("ZG")).contains(QStringLiteral(
            "QSYS/RSTLIB QZGTOOLS *SAVF SAVF(QZKMINSTZG/QZKMINSTZG) MBROPT(*ALL) ALWOBJDIF(*ALL)")));
        EXPECT_EQ(FtpSignOns(), before);
    }
    Host("QSYS/DLTLIB QZKMINSTZG");
}

TEST_F(InstallWorkerTest, SettingsThatWouldEnterCommandTextBadlyFailTheRowBeforeAnyCommand)
{
    struct Case
    {
        const char* component;
        std::function<void(CVantrelWizData&)> change;
        const char* text;
    };
    const Case cases[] = {
        {"BA", [](CVantrelWizData& s) { s.m_strVKSubsystemPool = "1) CMD(X"; },
         "The subsystem pool '1) CMD(X' is not a number of one or two digits"},
        {"BA", [](CVantrelWizData& s) { s.m_strVKQueueName = "Q ZKM"; }, "The job queue name 'Q ZKM' is not a valid name"},
        {"BA", [](CVantrelWizData& s) { s.m_strVKSubsystemLib = "QSYS/X"; },
         "The subsystem library name 'QSYS/X' is not a valid name"},
        {"VK", [](CVantrelWizData& s) { s.m_strASPLimit = "49"; }, "The ASP limit '49' is not a number from 50 to 99"},
        {"VK", [](CVantrelWizData& s) { s.m_strASPLimit = "9') X"; },
         "The ASP limit '9') X' is not a number from 50 to 99"},
        {"GV", [](CVantrelWizData& s) { s.m_strIASPDevice = "IASP1')"; },
         "The IASP device 'IASP1')' is not a valid name"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.text);
        MakeSettings();
        test.change(*m_settings);
        RecordingStatusRows rows(m_sessions);
        const RecordingStatusRows::Row row = RunRow(test.component, rows);
        EXPECT_EQ(row.state, 2);
        EXPECT_NE(std::find(row.history.begin(), row.history.end(), CString(test.text)), row.history.end());
        EXPECT_TRUE(Commands(LogLines(test.component)).isEmpty());
    }
}

TEST_F(InstallWorkerTest, AStopDuringACommandEndsTheRowCanceledWithNothingRunAfterIt)
{
    MakeSupportToolsImage();
    RecordingStatusRows rows(m_sessions);
    // The control is kept before the thread can reach the command.
    InstallThreadRequest request;
    request.systemText = "insthost";
    request.component = "ZG";
    request.threadNumber = 4;
    request.settings = m_settings.get();
    request.status = &rows;
    request.sessions = &m_sessions;
    // What the host ran after the stop: none of the commands that follow the save file's.
    const std::string restores = s_host->Control("counter command RSTLIB");
    const std::string clears = s_host->Control("counter command CLRSAVF");
    const std::string signOns = FtpSignOns();
    std::mutex started;
    {
        std::lock_guard hold(started);
        rows.m_watch = [this, &started](const CString& text) {
            std::lock_guard wait(started);
            if (text.Left(12) == "QSYS/CRTSAVF")
                m_control->stop = true;
        };
        m_control = CInstallThread::Start(request);
        ASSERT_TRUE(m_control);
    }
    ASSERT_TRUE(PumpUntil([&] { return !m_control->running; }, 120000));
    const RecordingStatusRows::Row row = rows.Get(RecordingStatusRows::Key("insthost", "V7R5M0", "ZG"));
    EXPECT_EQ(row.text, CString("Canceled"));
    EXPECT_EQ(row.state, 2);
    EXPECT_EQ(Commands(LogLines("ZG")).last(), QStringLiteral("QSYS/CRTSAVF FILE(QZKMINSTZG/QZKMINSTZG)"));
    EXPECT_EQ(s_host->Control("counter command RSTLIB"), restores);
    EXPECT_EQ(s_host->Control("counter command CLRSAVF"), clears);
    EXPECT_EQ(FtpSignOns(), signOns);
    EXPECT_FALSE(Exists("QSYS/QZGTOOLS", "*LIB"));
    Host("QSYS/DLTLIB QZKMINSTZG");
}

TEST_F(InstallWorkerTest, TheBaseLibraryHeldByAnotherJobEndsTheRowUnableToAllocateIt)
{
    ASSERT_TRUE(Ran("QSYS/CRTLIB QSYSINC"));
    MakeSetupImage("BA");
    ASSERT_TRUE(Exists("QSYS/QZKMGUI", "*LIB") || Ran("QSYS/CRTLIB QZKMGUI"));
    ASSERT_TRUE(Ran("QSYS/CRTDTAARA DTAARA(QZKMGUI/KEPT) TYPE(*CHAR) LEN(1)"));
    // Another job of the host holds the library for itself; the row's worker would delete it.
    ASSERT_TRUE(Ran("QSYS/ALCOBJ OBJ((QSYS/QZKMGUI *LIB *EXCL)) WAIT(0)"));
    m_settings->m_bClearLibraries = 0;
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("BA", rows);
    const QStringList lines = LogLines("BA");
    EXPECT_EQ(row.text, CString("Unable to allocate library 'QZKMGUI'")) << lines.join('\n').toStdString();
    EXPECT_EQ(row.state, 2);
    const QStringList commands = Commands(lines);
    EXPECT_EQ(commands.last(), QStringLiteral("QSYS/ALCOBJ OBJ((QSYS/QZKMGUI *LIB *EXCLRD)) WAIT(3) SCOPE(*JOB)"));
    EXPECT_FALSE(commands.contains(QStringLiteral("QZKMSBA/INSTKELVBA")));
    EXPECT_TRUE(Exists("QZKMGUI/KEPT", "*DTAARA"));
    Host("QSYS/DLCOBJ OBJ((QSYS/QZKMGUI *LIB *EXCL))");
    Host("QSYS/DLTDTAARA DTAARA(QZKMGUI/KEPT)");
    for (const char* library : {"QSYSINC", "QZKMSBA", "QZKMINSTBA"})
        Host("QSYS/DLTLIB " + CString(library));
}

TEST_F(InstallWorkerTest, AComponentWithoutStepsStillRemovesTheWorkLibraryAndSucceeds)
{
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("XX", rows);
    EXPECT_EQ(row.text, CString("Installed successfully"));
    EXPECT_EQ(Commands(LogLines("XX")),
              QStringList({"QSYS/CLRSAVF QZKMINSTXX/QZKMINSTXX", "QSYS/DLTLIB QZKMINSTXX"}));
}
TEST_F(InstallWorkerTest, AWorkerWithoutASessionFailsItsRowAndRunsNothing)
{
    ScopedHostSignOn::RefuseSignOns();
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("ZG", rows);
    EXPECT_EQ(row.state, 2);
    EXPECT_NE(std::find(row.history.begin(), row.history.end(), CString("No connection")), row.history.end());
    EXPECT_EQ(row.text, CString("Errors occurred, view the log file"));
    const QStringList lines = LogLines("ZG");
    EXPECT_TRUE(Commands(lines).isEmpty());
    EXPECT_FALSE(lines.contains(QStringLiteral("Installing job: ")));
    EXPECT_EQ(rows.Released(), 1);
}

// The same host with its FTP server in TLS, which the secure FTP helper beside the
// installer reaches with the password on its standard input.
class InstallWorkerTlsTest : public InstallWorkerTest
{
protected:
    static void SetUpTestSuite() { StartHost(true); }
    // The support tools' row by a secure FTP method, the host's certificate trusted.
    RecordingStatusRows::Row RunSecureRow(const char* method, RecordingStatusRows& rows)
    {
        CVantrelPreferences::SetConnectionString("insthost", "SSLTrustedCertificates",
                                                 CString(s_host->FtpCertificateFile()), FALSE);
        MakeSupportToolsImage();
        m_settings->m_strTransferMethod = method;
        m_settings->m_strSSLProtocol = "Tls12";
        return RunRow("ZG", rows);
    }
};

TEST_F(InstallWorkerTlsTest, SupportToolsTravelByTheSecureHelperAndAreRestored)
{
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunSecureRow("SSL (passive)", rows);
    EXPECT_EQ(row.text, CString("Installed successfully")) << LogLines("ZG").join(QLatin1Char('\n')).toStdString();
    EXPECT_NE(std::find(row.history.begin(), row.history.end(),
                        CString("Transferring ZGV7R5.savf to QZKMINSTZG/QZKMINSTZG on system 'insthost'.  This may "
                                "take several minutes.  Please wait...")),
              row.history.end());
    EXPECT_TRUE(Exists("QZGTOOLS/QGETVER", "*DTAARA"));
    const QStringList lines = LogLines("ZG");
    EXPECT_TRUE(lines.contains(QStringLiteral("Attempting to establish a PASSIVE mode FTP connection to system "
                                              "insthost on port ") +
                               m_settings->m_strTransferPort.Q()));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QString::fromStdString(s_host->Password())));
    Host("QSYS/DLTLIB QZGTOOLS");
}
// Active TLS data connections: where the transfer library cannot make them (libcurl 7.87
// and 7.88), the row fails with the refusal's text and nothing is restored.
TEST_F(InstallWorkerTlsTest, ActiveTlsCarriesTheSaveFileWhereTheTransferLibraryAllowsIt)
{
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunSecureRow("SSL (active)", rows);
    const QStringList lines = LogLines("ZG");
    const QString log = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Attempting to establish a ACTIVE mode FTP connection to system "
                                              "insthost on port ") +
                               m_settings->m_strTransferPort.Q()));
    const curl_version_info_data* curl = curl_version_info(CURLVERSION_NOW);
    const bool refused = curl->version_num >= 0x075700 && curl->version_num < 0x075900;
    if (refused)
    {
        EXPECT_EQ(row.text, CString("Errors occurred, view the log file"));
        EXPECT_EQ(row.state, 2);
        EXPECT_TRUE(log.contains(QStringLiteral("Active data connections over TLS are not available with libcurl ") +
                                 QString::fromLatin1(curl->version)))
            << log.toStdString();
        EXPECT_FALSE(Commands(lines).contains(
            QStringLiteral("QSYS/RSTLIB QZGTOOLS *SAVF SAVF(QZKMINSTZG/QZKMINSTZG) MBROPT(*ALL) ALWOBJDIF(*ALL)")));
        EXPECT_FALSE(Exists("QSYS/QZGTOOLS", "*LIB"));
    }
    else
    {
        EXPECT_EQ(row.text, CString("Installed successfully")) << log.toStdString();
        EXPECT_TRUE(Exists("QZGTOOLS/QGETVER", "*DTAARA"));
    }
    EXPECT_FALSE(log.contains(QString::fromStdString(s_host->Password())));
    Host("QSYS/DLTLIB QZGTOOLS");
    Host("QSYS/DLTLIB QZKMINSTZG");
}

// The host reached by name as "localhost", with an SSH service beside it whose copies land
// in the host's IFS: the support tools travel by pscp with the peer's key and restore.
class InstallWorkerSshTest : public InstallWorkerTest
{
protected:
    static void SetUpTestSuite()
    {
        // The host's user is the one the SSH service signs on, as a host's own profile.
        s_system = "localhost";
        s_user = CString(SshServerFixture::User());
        StartHost(false);
        if (!s_host)
            return;
        s_server = StartSuiteScpPeer(s_host->HostDirectory(), s_host->IfsDirectory(), s_peerPort);
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
        InstallWorkerTest::TearDownTestSuite();
        s_system = "insthost";
        s_user.Empty();
    }
    static inline SshServerFixture* s_server = nullptr;
    static inline uint16_t s_peerPort = 0;
};

TEST_F(InstallWorkerSshTest, SupportToolsTravelByPscpWithThePeersKeyAndAreRestored)
{
    ASSERT_NE(s_server, nullptr);
    CVantrelPreferences::SetConnectionString(s_system, "SSHHostKey", CString(s_server->HostKeyFingerprint()));
    CVantrelPreferences::SetConnectionString(s_system, "SSHKeyFile", CString(s_server->UserKeyFile()));
    MakeSupportToolsImage();
    m_settings->m_strTransferMethod = "SSH (PSCP.exe)";
    m_settings->m_strTransferPort = CString::Formatted("%d", static_cast<int>(s_peerPort));
    // The PuTTY folder as the transfer page takes it.
    m_settings->m_strPuttyDir = CString(QFileInfo(QStandardPaths::findExecutable(QStringLiteral("pscp"))).path());
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("ZG", rows);
    const QStringList lines = LogLines("ZG");
    EXPECT_EQ(row.text, CString("Installed successfully")) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Commands(lines).contains(
        QStringLiteral("QSYS/RSTLIB QZGTOOLS *SAVF SAVF(QZKMINSTZG/QZKMINSTZG) MBROPT(*ALL) ALWOBJDIF(*ALL)")));
    EXPECT_TRUE(Exists("QZGTOOLS/QGETVER", "*DTAARA"));
    CVantrelPreferences::SetConnectionString(s_system, "SSHHostKey", CString());
    CVantrelPreferences::SetConnectionString(s_system, "SSHKeyFile", CString());
    Host("QSYS/DLTLIB QZGTOOLS");
}

// OpenSSH's scp by the user's key to a peer its known hosts hold: the copy goes over SFTP
// into the host's IFS, which restores it.
TEST_F(InstallWorkerSshTest, SupportToolsTravelByScpWithTheUsersKeyAndAreRestored)
{
    ASSERT_NE(s_server, nullptr);
    QTemporaryDir client;
    ASSERT_TRUE(client.isValid() && WriteScpClient(client.path(), *s_server, s_peerPort, true));
    MakeSupportToolsImage();
    m_settings->m_strTransferMethod = "SSH (SCP.exe)";
    m_settings->m_strTransferPort = CString::Formatted("%d", static_cast<int>(s_peerPort));
    m_settings->m_strPuttyDir = CString(client.path());
    m_settings->m_strSSHKeyFile = CString(s_server->OpenSshUserKeyFile()) + ".pub";
    RecordingStatusRows rows(m_sessions);
    const RecordingStatusRows::Row row = RunRow("ZG", rows);
    const QStringList lines = LogLines("ZG");
    EXPECT_EQ(row.text, CString("Installed successfully")) << lines.join(QLatin1Char('\n')).toStdString();
    const QStringList commands = Commands(lines);
    const qsizetype removed = commands.indexOf(QStringLiteral("QSYS/QSH CMD('rm /QSYS.LIB/QZKMINSTZG.LIB/QZKMINSTZG.FILE')"));
    const qsizetype restored = commands.indexOf(
        QStringLiteral("QSYS/RSTLIB QZGTOOLS *SAVF SAVF(QZKMINSTZG/QZKMINSTZG) MBROPT(*ALL) ALWOBJDIF(*ALL)"));
    EXPECT_GE(removed, 0) << commands.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(restored, removed);
    EXPECT_TRUE(Exists("QZGTOOLS/QGETVER", "*DTAARA"));
    Host("QSYS/DLTLIB QZGTOOLS");
}

// A host of the oldest release the install takes, and one of the release below it.
class InstallWorkerReleaseTest : public InstallWorkerTest
{
protected:
    static void SetUpTestSuite() { StartHost(false, QStringLiteral("V6R1M0")); }
    RecordingStatusRows::Row RunOn(const CString& system, const char* release)
    {
        RecordingStatusRows rows(m_sessions);
        InstallThreadRequest request;
        request.systemText = system;
        request.component = "XX";
        request.settings = m_settings.get();
        request.status = &rows;
        request.sessions = &m_sessions;
        std::shared_ptr<InstallWorkerControl> control = CInstallThread::Start(request);
        EXPECT_TRUE(control && PumpUntil([&] { return !control->running; }, 120000));
        m_sessions.DisconnectAll(CString(), TRUE);
        m_logSystem = system;
        return rows.Get(RecordingStatusRows::Key(system, release, "XX"));
    }
};

TEST_F(InstallWorkerReleaseTest, Release610InstallsAndAnUnknownReleaseIsRefusedBeforeAnyCommand)
{
    EXPECT_EQ(RunOn("insthost", "V6R1M0").text, CString("Installed successfully"));

    // A host this process never signed on to: its release stays unknown.
    HostSimFixture::Options options;
    options.systemName = QStringLiteral("oldhost");
    HostSimFixture other(options);
    ASSERT_TRUE(other.Start());
    ScopedHostSignOn::RefuseSignOns();
    const RecordingStatusRows::Row row = RunOn("oldhost", "");
    EXPECT_EQ(row.state, 2);
    EXPECT_NE(std::find(row.history.begin(), row.history.end(),
                        CString("Unable to locate server install image for Halvos .")),
              row.history.end());
    EXPECT_TRUE(Commands(LogLines("XX")).isEmpty());
}
// A host of the release before: the images of its own release are the ones sent.
class InstallWorkerV7R4Test : public InstallWorkerTest
{
protected:
    static void SetUpTestSuite() { StartHost(false, QStringLiteral("V7R4M0")); }
};

TEST_F(InstallWorkerV7R4Test, TheSimulatorsServerImagesOfItsReleaseInstallEveryComponent)
{
    InstallEveryComponentFromTheSimulatorsImages("V7R4M0");
    EXPECT_TRUE(LogLines("ZG").contains(QStringLiteral("Server OS VRM: V7R4M0")));
}
} // namespace
