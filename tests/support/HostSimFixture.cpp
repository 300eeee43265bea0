#include "HostSimFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "Registry.h"
#include "SelfSignedCertificate.h"
#include "SpawnedProcess.h"
#include "WireProtocol.h"
#include "WireSocket.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
std::string RandomText(int length)
{
    static const char alphabet[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string text;
    for (int i = 0; i < length; ++i)
        text += alphabet[QRandomGenerator::system()->bounded(static_cast<int>(sizeof alphabet - 1))];
    return text;
}

bool WritePrivateFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(content) == content.size();
}

void Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// What halvos-sim --create is given (the options; the folder and password come later).
struct HostCreation
{
    QString program;
    QStringList options;
    int waitMs = 0;
    QString scratch; // where the creator's errors are written
};

// Runs halvos-sim --create into hostDir with a new password, written to passwordFile.
bool CreateHost(const HostCreation& creation, const QString& hostDir, const QString& passwordFile,
                std::string& password, QString* error)
{
    if (password.empty())
        password = RandomText(16);
    if (!WritePrivateFile(passwordFile, QByteArray::fromStdString(password + "\n")))
    {
        Fail(error, QStringLiteral("cannot write the password file"));
        return false;
    }
    const QStringList arguments = QStringList{QStringLiteral("--create"), hostDir, QStringLiteral("--password-file"),
                                              passwordFile} +
                                  creation.options;
    const QString createErrors = creation.scratch + QStringLiteral("/create-errors");
    SpawnedProcess creator;
    QString startError;
    SpawnedProcess::Launch createLaunch;
    createLaunch.errorFile = createErrors;
    const bool createStarted = creator.Start(creation.program, arguments, createLaunch, &startError);
    const int createCode = createStarted ? creator.Wait(creation.waitMs) : -1;
    if (createCode == 0)
        return true;
    QFile errors(createErrors);
    const QString text =
        createStarted && errors.open(QIODevice::ReadOnly) ? QString::fromUtf8(errors.readAll()) : startError;
    Fail(error, QStringLiteral("halvos-sim --create failed: ") + text);
    return false;
}

bool CopyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink())
        {
            if (!QDir().mkpath(target))
                return false;
        }
        else if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

// Made hosts are kept per build as templates, one for each set of create options and
// build of halvos-sim, for a quarter of an hour (the demo's dates follow the clock):
// a suite copies its host from one instead of generating it again. Set
// VANTREL_HOST_TEMPLATES to "off" to create every host anew.
QString TemplateRoot(const QString& program)
{
    const QByteArray given = qgetenv("VANTREL_HOST_TEMPLATES");
    if (given == "off")
        return QString();
    if (!given.isEmpty())
        return QString::fromLocal8Bit(given);
    return QFileInfo(program).absolutePath() + QStringLiteral("/../host-templates");
}

QString TemplateKey(const HostCreation& creation)
{
    const QFileInfo program(creation.program);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(creation.options.join(QChar(0)).toUtf8());
    hash.addData(QByteArray::number(program.size()));
    hash.addData(QByteArray::number(program.lastModified().toMSecsSinceEpoch()));
    return QString::fromLatin1(hash.result().toHex().left(20));
}

constexpr qint64 kTemplateLifeSeconds = 15 * 60;

bool TemplateIsOld(const QString& passwordFile)
{
    const QFileInfo stamp(passwordFile);
    return !stamp.exists() || stamp.lastModified().secsTo(QDateTime::currentDateTime()) > kTemplateLifeSeconds;
}

// Removes the templates past their life that no process holds, so that a build's
// templates of earlier halvos-sim builds and options do not fill the disk.
void RemoveOldTemplates(const QString& root, const QString& keep)
{
    const QStringList locks = QDir(root).entryList({QStringLiteral("*.lock")}, QDir::Files);
    for (const QString& name : locks)
    {
        const QString made = root + QStringLiteral("/") + name.chopped(5);
        if (made == keep || !TemplateIsOld(made + QStringLiteral("/password")))
            continue;
        const int lock = ::open((made + QStringLiteral(".lock")).toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
        if (lock < 0)
            continue;
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0)
        {
            if (TemplateIsOld(made + QStringLiteral("/password")))
                QDir(made).removeRecursively();
            ::flock(lock, LOCK_UN);
        }
        ::close(lock);
    }
}

// Fills hostDir with a copy of the template for these options, making the template first
// when there is none or it is old; without templates, creates the host there.
bool CopyOfHost(const HostCreation& creation, const QString& hostDir, std::string& password, QString* error)
{
    const QString root = TemplateRoot(creation.program);
    if (root.isEmpty() || !QDir().mkpath(root))
    {
        const QString passwordFile = creation.scratch + QStringLiteral("/password");
        const bool made = CreateHost(creation, hostDir, passwordFile, password, error);
        QFile::remove(passwordFile);
        return made;
    }
    const QString key = TemplateKey(creation);
    const QString made = root + QStringLiteral("/") + key;
    // One process at a time makes or copies a template of this key.
    const int lock = ::open((made + QStringLiteral(".lock")).toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                            0600);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
    {
        if (lock >= 0)
            ::close(lock);
        Fail(error, QStringLiteral("cannot lock the host template ") + made);
        return false;
    }
    const QString passwordFile = made + QStringLiteral("/password");
    bool ok = true;
    if (TemplateIsOld(passwordFile))
    {
        RemoveOldTemplates(root, made);
        QDir(made).removeRecursively();
        ok = QDir().mkpath(made) &&
             CreateHost(creation, made + QStringLiteral("/host"), passwordFile, password, error);
        if (!ok)
            QDir(made).removeRecursively();
    }
    else
    {
        QFile file(passwordFile);
        ok = file.open(QIODevice::ReadOnly);
        password = file.readAll().trimmed().toStdString();
        if (!ok || password.empty())
        {
            ok = false;
            Fail(error, QStringLiteral("cannot read the host template's password"));
        }
    }
    if (ok && !CopyFolder(made + QStringLiteral("/host"), hostDir))
    {
        ok = false;
        Fail(error, QStringLiteral("cannot copy the host template ") + made);
    }
    ::flock(lock, LOCK_UN);
    ::close(lock);
    return ok;
}
} // namespace

HostSimFixture::HostSimFixture() : HostSimFixture(Options{}) {}

HostSimFixture::HostSimFixture(Options options) : m_options(std::move(options)) {}

HostSimFixture::~HostSimFixture()
{
    Stop();
}

QString HostSimFixture::HostDirectory() const
{
    return m_folder ? m_folder->path() + QStringLiteral("/host") : QString();
}

QString HostSimFixture::OdbcDirectory() const
{
    // The driver manager keeps the first settings path it read for the whole process: every
    // host of a test program writes its settings to one place that outlives the host.
    const QByteArray root = qgetenv("VANTREL_TEST_ROOT");
    if (!root.isEmpty())
        return QString::fromLocal8Bit(root) + QStringLiteral("/odbc");
    return m_folder ? m_folder->path() + QStringLiteral("/odbc") : QString();
}

bool HostSimFixture::IsRunning() const
{
    return m_daemon && m_daemon->IsRunning();
}

long long HostSimFixture::DaemonPeakResidentKb() const
{
    if (!IsRunning())
        return -1;
    QFile status(QStringLiteral("/proc/%1/status").arg(m_daemon->Pid()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double HostSimFixture::DaemonCpuSeconds() const
{
    if (!IsRunning())
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_daemon->Pid()));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const long ticks = sysconf(_SC_CLK_TCK);
    return static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) / static_cast<double>(ticks);
}

bool HostSimFixture::Start(QString* error)
{
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid())
    {
        Fail(error, QStringLiteral("no temporary folder"));
        return false;
    }
    m_controlToken = RandomText(32);
    const QString tokenFile = m_folder->path() + QStringLiteral("/control-token");
    if (!WritePrivateFile(tokenFile, QByteArray::fromStdString(m_controlToken + "\n")))
    {
        Fail(error, QStringLiteral("cannot write the control token file"));
        return false;
    }
    const QString program = ProgramPath(QStringLiteral("halvos-sim"));
    QStringList createArguments = {QStringLiteral("--system"), m_options.systemName, QStringLiteral("--user"),
                                   m_options.user, QStringLiteral("--password-hashing"), QStringLiteral("light")};
    if (m_options.demoSeed >= 0)
        createArguments << QStringLiteral("--demo-seed") << QString::number(m_options.demoSeed);
    if (m_options.demoRows > 0)
        createArguments << QStringLiteral("--demo-rows") << QString::number(m_options.demoRows);
    if (m_options.demoCachedLibraries > 0)
        createArguments << QStringLiteral("--demo-cached-libraries") << QString::number(m_options.demoCachedLibraries);
    if (m_options.demoSystemCollections > 0)
        createArguments << QStringLiteral("--demo-system-collections")
                        << QString::number(m_options.demoSystemCollections);
    if (m_options.demoDiskCollections > 0)
        createArguments << QStringLiteral("--demo-disk-collections") << QString::number(m_options.demoDiskCollections);
    if (m_options.demoJobWaitCollections > 0)
        createArguments << QStringLiteral("--demo-job-wait-collections")
                        << QString::number(m_options.demoJobWaitCollections);
    if (m_options.demoTraceCollections > 0)
        createArguments << QStringLiteral("--demo-trace-collections")
                        << QString::number(m_options.demoTraceCollections);
    if (m_options.demoTraceEvents > 0)
        createArguments << QStringLiteral("--demo-trace-events") << QString::number(m_options.demoTraceEvents);
    if (m_options.demoPlanCacheSnapshots > 0)
        createArguments << QStringLiteral("--demo-plan-cache-snapshots")
                        << QString::number(m_options.demoPlanCacheSnapshots);
    if (m_options.demoMetricTables > 0)
        createArguments << QStringLiteral("--demo-metric-tables") << QString::number(m_options.demoMetricTables);
    if (m_options.demoAnalysisTables > 0)
        createArguments << QStringLiteral("--demo-analysis-tables") << QString::number(m_options.demoAnalysisTables);
    if (m_options.demoSearchTables > 0)
        createArguments << QStringLiteral("--demo-search-tables") << QString::number(m_options.demoSearchTables);
    if (m_options.demoJvmCollections > 0)
        createArguments << QStringLiteral("--demo-jvm-collections") << QString::number(m_options.demoJvmCollections);
    if (m_options.demoMonitorCollections)
        createArguments << QStringLiteral("--demo-monitor-collections") << QStringLiteral("yes");
    if (m_options.demoObjects > 0)
        createArguments << QStringLiteral("--demo-objects") << QString::number(m_options.demoObjects);
    if (m_options.demoJobs > 0)
        createArguments << QStringLiteral("--demo-jobs") << QString::number(m_options.demoJobs);
    if (m_options.demoKbDocuments > 0)
        createArguments << QStringLiteral("--demo-kb-documents") << QString::number(m_options.demoKbDocuments);
    if (m_options.demoRequests > 0)
        createArguments << QStringLiteral("--demo-requests") << QString::number(m_options.demoRequests);
    if (m_options.demoSnapshotTables > 0)
        createArguments << QStringLiteral("--demo-snapshot-tables") << QString::number(m_options.demoSnapshotTables);
    if (!m_options.demoJobWait.isEmpty())
        createArguments << QStringLiteral("--demo-job-wait") << m_options.demoJobWait;
    if (!m_options.release.isEmpty())
        createArguments << QStringLiteral("--release") << m_options.release;
    if (!m_options.timeZone.isEmpty())
        createArguments << QStringLiteral("--time-zone") << m_options.timeZone;
    if (m_options.allServerLibraries)
        createArguments << QStringLiteral("--server-libraries") << QStringLiteral("all");
    else if (m_options.noServerLibraries)
        createArguments << QStringLiteral("--server-libraries") << QStringLiteral("none");
    if (m_options.userCollects)
        createArguments << QStringLiteral("--user-collects") << QStringLiteral("yes");
    if (m_options.historyMessages > 0)
        createArguments << QStringLiteral("--history-messages") << QString::number(m_options.historyMessages);
    if (m_options.installTarget)
        createArguments << QStringLiteral("--install-target") << QStringLiteral("yes");
    // The wait is for the creator's exit: a demo host takes seconds under the sanitizers and
    // far longer when many suites create theirs at once, so the bound only catches a hang
    // (ten minutes, a second more per 10,000 rows or trace events and 20 ms more per cached library).
    const int createMs = 600000 + static_cast<int>(std::min<long long>(m_options.demoRows / 10, 600000)) +
                         static_cast<int>(std::min<long long>(m_options.demoTraceEvents / 10, 600000)) +
                         std::min(m_options.demoCachedLibraries, 100000) * 20 +
                         std::min(m_options.demoSystemCollections, 100000) * 20 +
                         std::min(m_options.demoDiskCollections, 100000) * 20 +
                         std::min(m_options.demoJobWaitCollections, 100000) * 20 +
                         std::min(m_options.demoTraceCollections, 100000) * 20 +
                         std::min(m_options.demoPlanCacheSnapshots, 100000) * 20 +
                         std::min(m_options.demoMetricTables, 100000) * 20 +
                         std::min(m_options.demoAnalysisTables, 100000) * 20 +
                         std::min(m_options.demoSearchTables, 100000) * 20 +
                         std::min(m_options.demoJvmCollections, 100000) * 20 +
                         std::min(m_options.demoSnapshotTables, 100000) * 20 +
                         std::min(m_options.demoObjects, 1000000) / 10 + std::min(m_options.demoJobs, 200000) / 10 +
                         std::min(m_options.demoKbDocuments, 1000000) / 10 +
                         std::min(m_options.demoRequests, 1000000) / 10;
    HostCreation creation{program, createArguments, createMs, m_folder->path()};
    // A given password makes a host of its own; the templates keep theirs.
    m_password = m_options.password.toStdString();
    if (m_password.empty() ? !CopyOfHost(creation, HostDirectory(), m_password, error)
                           : !CreateHost(creation, HostDirectory(), m_folder->filePath(QStringLiteral("password")),
                                         m_password, error))
        return false;

    QStringList arguments = {QStringLiteral("--serve"),
                             HostDirectory(),
                             QStringLiteral("--port"),
                             QStringLiteral("0"),
                             QStringLiteral("--control-token-file"),
                             tokenFile};
    if (m_options.maxJobsPerClient > 0)
        arguments << QStringLiteral("--max-jobs-per-client") << QString::number(m_options.maxJobsPerClient);
    if (m_options.maxFrameBytes > 0)
        arguments << QStringLiteral("--max-frame-bytes") << QString::number(m_options.maxFrameBytes);
    if (m_options.signOnTimeoutMs > 0)
        arguments << QStringLiteral("--signon-timeout-ms") << QString::number(m_options.signOnTimeoutMs);
    if (m_options.frameTimeoutMs > 0)
        arguments << QStringLiteral("--frame-timeout-ms") << QString::number(m_options.frameTimeoutMs);
    if (m_options.maxUnsignedLinks > 0)
        arguments << QStringLiteral("--max-unsigned-links") << QString::number(m_options.maxUnsignedLinks);
    if (!m_options.address.isEmpty())
        arguments << QStringLiteral("--address") << m_options.address;
    if (m_options.ftpServer)
        arguments << QStringLiteral("--ftp-port") << QString::number(m_options.ftpPort);
    if (m_options.ftpServer && m_options.ftpTls)
    {
        const QString key = m_folder->filePath(QStringLiteral("ftp-key.pem"));
        QString failure;
        if (!MakeSelfSignedCertificate(key, FtpCertificateFile(), &failure, Address()))
        {
            Fail(error, failure);
            return false;
        }
        arguments << QStringLiteral("--ftp-tls-cert") << FtpCertificateFile() << QStringLiteral("--ftp-tls-key") << key;
    }
    // Should the test process die, the daemon ends with it.
    m_daemon = std::make_unique<SpawnedProcess>();
    SpawnedProcess::Launch serveLaunch;
    serveLaunch.readOutput = true;
    serveLaunch.endWithParent = true;
    QString startError;
    if (!m_daemon->Start(program, arguments, serveLaunch, &startError))
    {
        Fail(error, QStringLiteral("halvos-sim did not start: ") + startError);
        m_daemon.reset();
        return false;
    }
    // The daemon's first line is "port <n>", once it has opened its store: a large demo's
    // store on a loaded machine takes a while.
    constexpr int kPortLineMs = 180000;
    std::string line;
    if (!m_daemon->ReadLine(line, kPortLineMs) || line.rfind("port ", 0) != 0)
    {
        Fail(error, QStringLiteral("halvos-sim gave no port: ") + QString::fromStdString(line));
        Stop();
        return false;
    }
    m_port = static_cast<uint16_t>(std::strtoul(line.c_str() + 5, nullptr, 10));
    // With the FTP server, "ftp-port <n>" follows.
    if (m_options.ftpServer)
    {
        if (!m_daemon->ReadLine(line, 30000) || line.rfind("ftp-port ", 0) != 0)
        {
            Fail(error, QStringLiteral("halvos-sim gave no FTP port: ") + QString::fromStdString(line));
            Stop();
            return false;
        }
        m_ftpPort = static_cast<uint16_t>(std::strtoul(line.c_str() + 9, nullptr, 10));
    }
    return WriteOdbcFiles(error) && WriteRegistryKeys(error);
}

void HostSimFixture::Stop()
{
    if (!m_daemon)
        return;
    m_daemon->End();
    m_daemon.reset();
}

bool HostSimFixture::WriteOdbcFiles(QString* error) const
{
    QDir().mkpath(OdbcDirectory());
    const QString driver = ProgramPath(QStringLiteral("libfklodbc.so"));
    // The local catalogues keep the system's SQLite3 driver beside ours.
    const QByteArray instIni =
        "[Ferrolink ODBC Driver]\nDescription = Ferrolink ODBC Driver\nDriver = " + driver.toUtf8() +
        "\nThreading = 0\nFileUsage = 1\n\n[SQLite3]\nDescription = SQLite3 ODBC Driver\n"
        "Driver = libsqlite3odbc.so\n";
    const QByteArray odbcIni = QByteArray("[") + DataSourceName() +
                               "]\nDriver = Ferrolink ODBC Driver\nSYSTEM = " + Address().toUtf8() + ":" + QByteArray::number(m_port) +
                               "\nNAMING = 1\nDBQ = QGPL\n";
    if (!WritePrivateFile(OdbcDirectory() + QStringLiteral("/odbcinst.ini"), instIni) ||
        !WritePrivateFile(OdbcDirectory() + QStringLiteral("/odbc.ini"), odbcIni))
    {
        Fail(error, QStringLiteral("cannot write the ODBC settings"));
        return false;
    }
    qputenv("ODBCSYSINI", OdbcDirectory().toUtf8());
    qputenv("ODBCINI", (OdbcDirectory() + QStringLiteral("/odbc.ini")).toUtf8());
    return true;
}

bool HostSimFixture::WriteRegistryKeys(QString* error) const
{
    const std::string path = std::string("Software\\KVD\\Ferrolink Express\\CurrentVersion\\Environments\\") +
                             "Halvos Connections\\" + m_options.systemName.toStdString() + "\\Communication";
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
    {
        Fail(error, QStringLiteral("cannot write the system's registry key"));
        return false;
    }
    const QByteArray address = Address().toLatin1();
    const DWORD port = m_port;
    const bool ok = RegSetValueExA(key, "IP Address", 0, REG_SZ, reinterpret_cast<const BYTE*>(address.constData()),
                                   static_cast<DWORD>(address.size() + 1)) == ERROR_SUCCESS &&
                    RegSetValueExA(key, "Database Server Port", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&port),
                                   sizeof port) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (!ok)
        Fail(error, QStringLiteral("cannot write the system's registry values"));
    return ok;
}

std::string HostSimFixture::DefaultConnectionString() const
{
    return "SYSTEM=" + m_options.systemName.toLower().toStdString() + ";UID=" + User() + ";PWD={" + m_password +
           "};SIGNON=1;SSL=0;DATABASE=;EXTCOLINFO=1;NAMING=1;Driver={Ferrolink ODBC Driver};BLOCKFETCH=1;"
           "BLOCKSIZE=256;COMPRESSION=1;CONCURRENCY=0;CMT=0;DFT=5;DSP=1;DEC=0;DECFLOATERROROPTION=1;QUERYTIMEOUT=0;"
           "DBQ=QZKMGUI;KEEPALIVE=1;LAZYCLOSE=0;LONGDATACOMPAT=1;MAXFIELDLEN=100;BITDATA=0;HEXPARSEROPT=0;TRANSLATE=0";
}

std::string HostSimFixture::Control(const std::string& command) const
{
    WireSocket socket;
    std::string failure;
    if (!socket.Connect(Address().toStdString(), m_port, failure))
        return {};
    WireWriter writer;
    writer.PutU8(wire::kControl);
    writer.PutText(m_controlToken);
    writer.PutText(command);
    std::vector<uint8_t> reply;
    if (socket.Send(writer.Take()) != WireStatus::Ok || socket.Receive(reply) != WireStatus::Ok)
        return {};
    WireReader reader(reply);
    if (reader.GetU8() != wire::kText)
        return {};
    return reader.GetText();
}

void StartSuiteHost(HostSimFixture*& host, HostSimFixture::Options options)
{
    host = new HostSimFixture(std::move(options));
    QString error;
    ASSERT_TRUE(host->Start(&error)) << error.toStdString();
}

void StopSuiteHost(HostSimFixture*& host)
{
    delete host;
    host = nullptr;
}

QString HostSimFixture::FtpCertificateFile() const
{
    return m_folder ? m_folder->filePath(QStringLiteral("ftp-certificate.pem")) : QString();
}

QString HostSimFixture::Address() const
{
    return m_options.address.isEmpty() ? QStringLiteral("127.0.0.1") : m_options.address;
}
