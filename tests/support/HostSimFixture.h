#pragma once
// A simulated host for tests: a new host in a temporary folder, its daemon on a free
// loopback port, the odbcinst.ini/odbc.ini that point unixODBC at our driver, and the
// client-access registry keys of the system. The daemon always stops with the fixture.
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

class SpawnedProcess;

class HostSimFixture
{
public:
    struct Options
    {
        QString systemName = QStringLiteral("simhost");
        QString user = QStringLiteral("TESTUSER");
        int maxJobsPerClient = 0; // 0: the daemon's default
        int maxFrameBytes = 0;
        int signOnTimeoutMs = 0; // 0: the daemon's default for each of these three
        int frameTimeoutMs = 0;
        int maxUnsignedLinks = 0;
        int demoSeed = -1; // from 0: the host is filled with the demo data of that seed
        long long demoRows = 0; // from 1: the running demo collection's job file has this many rows
        int demoCachedLibraries = 0; // from 1: this many more libraries with a cached collection each
        int demoSystemCollections = 0; // from 1: library CSMANY with this many system collections
        int demoDiskCollections = 0; // from 1: library QXMANY with this many disk collections
        int demoJobWaitCollections = 0; // from 1: library VKMANY with this many job-wait collections
        int demoTraceCollections = 0; // from 1: library PEXMANY with this many trace collections
        long long demoTraceEvents = 0; // from 1: PEXLAB's TRACE1 holds this many events
        int demoPlanCacheSnapshots = 0; // from 1: this many more snapshots recorded in SQLPERF
        int demoMetricTables = 0; // from 1: library TBLMANY with this many tables
        int demoAnalysisTables = 0; // from 1: library ANLMANY with this many analysis tables
        int demoSearchTables = 0;   // from 1: library SRCHMANY with this many find-collections results
        int demoJvmCollections = 0; // from 1: library JVMMANY with this many JVM collection tables
        int demoSnapshotTables = 0; // from 1: library TBLSNAPS with this many table snapshots
        int demoObjects = 0; // from 1: library OBJMANY with this many data areas
        int demoJobs = 0;    // from 1: this many more active batch jobs in QBATCH
        int demoKbDocuments = 0; // from 1: this many more knowledge-base documents (QAZKMKB1)
        QString demoJobWait; // "NxM": VKDATA1's newest job-wait collection of N intervals of M threads
        QString release;   // empty: the daemon's default
        QString timeZone;  // the host clock's IANA zone; empty: the daemon's own
        bool allServerLibraries = false; // ROVADEZ and QZKMGV installed beside QZKMGUI
        bool noServerLibraries = false;  // a host before any install: none of the product's libraries
        bool ftpServer = false;          // the host's FTP server on a port of its own (FtpPort)
        bool ftpTls = false; // with ftpServer: explicit TLS with a self-signed certificate (FtpCertificateFile)
        bool demoMonitorCollections = false; // the demo monitors' collections named after them
        bool userCollects = false; // the user has the collectors' functions and authorities, as ADDZKMUSR grants
        int historyMessages = 0;   // from 1: this many job start and end messages of the last hour in QHST
        bool installTarget = false; // ready for the installer: QSECOFR, the user's *ALLOBJ *SECADM, QSYSINC

        int demoRequests = 0;      // from 1: this many change requests (QAZKMREQS), statuses in turn
        // The host's own loopback address (127.x.y.z) for its database and FTP servers; empty: 127.0.0.1.
        QString address;
        int ftpPort = 0;  // with ftpServer: the FTP server's port; 0: any free one
        QString password; // the user's password; empty: a new random one
    };

    HostSimFixture();
    explicit HostSimFixture(Options options);
    ~HostSimFixture();
    HostSimFixture(const HostSimFixture&) = delete;
    HostSimFixture& operator=(const HostSimFixture&) = delete;

    // Creates the host, starts its daemon and writes the ODBC and registry settings.
    bool Start(QString* error = nullptr);
    void Stop();
    bool IsRunning() const;
    // The daemon's peak resident memory so far (VmHWM) in kilobytes; -1 when unknown.
    long long DaemonPeakResidentKb() const;
    // The daemon's CPU time so far (user and system) in seconds; -1 when unknown.
    double DaemonCpuSeconds() const;

    uint16_t Port() const { return m_port; }
    uint16_t FtpPort() const { return m_ftpPort; }
    // Where both servers listen: the address option or 127.0.0.1.
    QString Address() const;
    // The FTP server's certificate (PEM), to be trusted by the client; with ftpTls only.
    QString FtpCertificateFile() const;
    QString HostDirectory() const;
    QString OdbcDirectory() const;
    QString IfsDirectory() const { return HostDirectory() + QStringLiteral("/ifs"); }
    const Options& Settings() const { return m_options; }
    std::string User() const { return m_options.user.toStdString(); }
    std::string Password() const { return m_password; }
    static const char* DataSourceName() { return "HALVOSSIM"; }

    // The workbench's default host connection string with this host's user and password.
    std::string DefaultConnectionString() const;

    // A fault hook or counter of the daemon: "endjob <job>", "drop <job>", "delay <ms>"
    // (the next statement or command-job start), "expire <user>", "renew <user>",
    // "disable <user>", "enable <user>", "dropafter <command or program>" (runs it, then
    // drops the link), "exitprogram reject|fail|none", "holdsignon" (sign-on validations wait
    // until "releasesignon"), "counter", "counter reset", "counter command <name>" (runs of
    // one CL command), "counter ftp" (the FTP server's accepted sign-ons), "jobs",
    // "clock <seconds>" (the host's clock that far from now),
    // "clock hold" (the host's clock stands at its present second until a "clock <seconds>"),
    // "addprofile <user> <like> [count]" (a profile with the password of another; with a
    // count, that many named <user>0001 …),
    // "signon <device> <user>" (an interactive job at the display device; "ok <number/user/device>"),
    // "endsubsystem <lib>/<name>" (inactive until STRSBS), "special <user> <authority>..."
    // (the profile's special authorities), "profile <user>" ("home " and its home
    // directory), "tcpserver *SSHD" ("active" or "inactive"), "usage <user> <function>
    // allowed|denied" (the profile's own usage of a registered function), "firmware <level>"
    // (what RTVFMWLVL reports, "AL770_048" unless set), "ptf <product> <ptf> <status> [release]"
    // (a PTF's state, NONE removes it), "resource remove <name>" (a hardware resource taken out),
    // "lockwait <ms>" (the jobs' wait for a lock another job holds, 30000 unless set),
    // "dropstatement <n> <text>" (the next n statements holding the text lose their link;
    // "dropstatement left", how many drops are still to come),
    // "setuplibrary <lib>" (a setup library of the product, QZKMSVK or QZKMSGV, with its
    // install command), "queryoptions <job>" (the server job's time limit, degree, storage
    // limit and options library as its set-up left them), "subsystem <lib>/<name>" (the
    // description's pools and routing entries, one line each), "worktimes" (each request a
    // command job ran since "counter reset", its start and answer: "<job>|<ms>|<ms>"),
    // "pace <ms>" (every command of a command job takes at least that long; 0 ends it).
    // Returns the daemon's answer, or empty on failure.
    std::string Control(const std::string& command) const;

private:
    bool WriteOdbcFiles(QString* error) const;
    bool WriteRegistryKeys(QString* error) const;

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SpawnedProcess> m_daemon;
    std::string m_password;
    std::string m_controlToken;
    uint16_t m_port = 0;
    uint16_t m_ftpPort = 0;
};

// One host shared by the tests of a suite: StartSuiteHost in SetUpTestSuite (a test
// failure when it does not start), StopSuiteHost in TearDownTestSuite.
void StartSuiteHost(HostSimFixture*& host, HostSimFixture::Options options = {});
void StopSuiteHost(HostSimFixture*& host);
