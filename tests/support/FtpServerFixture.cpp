#include "FtpServerFixture.h"
#include "ChildProcess.h"

#include "LoopbackPorts.h"
#include "SelfSignedCertificate.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
void Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

FtpServerFixture::FtpServerFixture(Options options) : m_options(std::move(options)) {}

FtpServerFixture::~FtpServerFixture()
{
    Stop();
}

QString FtpServerFixture::WorkFile(const char* name) const
{
    return m_work->filePath(QString::fromLatin1(name));
}

QString FtpServerFixture::CertificateFile() const
{
    return m_options.secure && m_work ? WorkFile("certificate.pem") : QString();
}

bool FtpServerFixture::MakeCertificate(QString* error) const
{
    return MakeSelfSignedCertificate(WorkFile("key.pem"), WorkFile("certificate.pem"), error);
}

bool FtpServerFixture::WriteConfiguration(uint16_t port) const
{
    QStringList lines = {
        QStringLiteral("listen=YES"),
        QStringLiteral("listen_ipv6=NO"),
        QStringLiteral("listen_address=127.0.0.1"),
        QStringLiteral("listen_port=%1").arg(port),
        QStringLiteral("background=NO"),
        QStringLiteral("run_as_launching_user=YES"),
        QStringLiteral("anonymous_enable=YES"),
        QStringLiteral("local_enable=NO"),
        QStringLiteral("anon_root=/"),
        QStringLiteral("ftp_username=vantrel"),
        QStringLiteral("secure_email_list_enable=YES"),
        QStringLiteral("email_password_file=") + WorkFile("passwords"),
        QStringLiteral("write_enable=YES"),
        QStringLiteral("anon_upload_enable=YES"),
        QStringLiteral("anon_mkdir_write_enable=YES"),
        QStringLiteral("anon_other_write_enable=YES"),
        QStringLiteral("anon_world_readable_only=NO"),
        QStringLiteral("anon_umask=022"),
        QStringLiteral("file_open_mode=0666"),
        QStringLiteral("ascii_upload_enable=YES"),
        QStringLiteral("ascii_download_enable=YES"),
        QStringLiteral("pasv_enable=YES"),
        QStringLiteral("pasv_address=127.0.0.1"),
        QStringLiteral("port_enable=YES"),
        QStringLiteral("connect_from_port_20=NO"),
        QStringLiteral("seccomp_sandbox=NO"),
        QStringLiteral("hide_ids=YES"),
        QStringLiteral("use_localtime=NO"),
        QStringLiteral("dirmessage_enable=NO"),
        QStringLiteral("xferlog_enable=YES"),
        QStringLiteral("xferlog_std_format=NO"),
        QStringLiteral("vsftpd_log_file=") + WorkFile("server.log"),
        QStringLiteral("secure_chroot_dir=") + WorkFile("empty"),
        QStringLiteral("max_per_ip=0"),
        QStringLiteral("delay_failed_login=0"),
    };
    if (m_options.secure)
        lines << QStringLiteral("ssl_enable=YES") << QStringLiteral("allow_anon_ssl=YES")
              << QStringLiteral("force_anon_logins_ssl=YES") << QStringLiteral("force_anon_data_ssl=YES")
              << QStringLiteral("ssl_sslv2=NO") << QStringLiteral("ssl_sslv3=NO") << QStringLiteral("ssl_tlsv1=NO")
              << QStringLiteral("ssl_ciphers=HIGH") << QStringLiteral("rsa_cert_file=") + WorkFile("certificate.pem")
              << QStringLiteral("rsa_private_key_file=") + WorkFile("key.pem");
    QFile file(WorkFile("vsftpd.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    return true;
}

bool FtpServerFixture::WaitUntilListening() const
{
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired())
    {
        if (!m_server->IsRunning())
            return false;
        if (AcceptsOnLoopback(m_port))
            return true;
        m_server->Wait(20);
    }
    return false;
}

bool FtpServerFixture::Start(QString* error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("vsftpd"),
                                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (program.isEmpty())
    {
        Fail(error, QStringLiteral("vsftpd is not installed (scripts/deps)"));
        return false;
    }
    if (m_options.rootFolder.isEmpty() || !QDir(m_options.rootFolder).exists())
    {
        Fail(error, QStringLiteral("the FTP root folder does not exist"));
        return false;
    }
    m_work = std::make_unique<QTemporaryDir>();
    QDir(m_work->path()).mkpath(QStringLiteral("empty"));
    m_password = QStringLiteral("ftp%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    QFile passwords(WorkFile("passwords"));
    if (!passwords.open(QIODevice::WriteOnly) || passwords.write(m_password.toUtf8() + '\n') <= 0)
    {
        Fail(error, QStringLiteral("cannot write the password file"));
        return false;
    }
    passwords.close();
    if (m_options.secure && !MakeCertificate(error))
        return false;
    // This vsftpd loses TLS 1.3 uploads now and then ("426 Failure reading network
    // stream"); its OpenSSL is held to TLS 1.2.
    QFile tls(WorkFile("openssl.cnf"));
    if (!tls.open(QIODevice::WriteOnly) ||
        tls.write("openssl_conf = vantrel_ftp\n[vantrel_ftp]\nssl_conf = vantrel_ssl\n[vantrel_ssl]\n"
                  "system_default = vantrel_tls\n[vantrel_tls]\nMaxProtocol = TLSv1.2\n") <= 0)
    {
        Fail(error, QStringLiteral("cannot write the TLS settings"));
        return false;
    }
    tls.close();

    // Started without fork: a forked child of a process full of threads would upset the
    // thread sanitizer's view of the test's own locks.
    SpawnedProcess::Launch launch;
    launch.endWithParent = true;
    launch.environment = {QStringLiteral("OPENSSL_CONF=") + WorkFile("openssl.cnf"),
                          QStringLiteral("LD_PRELOAD=") + ProgramPath(QStringLiteral("libvantrel_ftp_shim.so")),
                          QStringLiteral("VANTREL_FTP_ROOT=") + QDir(m_options.rootFolder).absolutePath(),
                          QStringLiteral("VANTREL_FTP_KEEP=") + WorkFile("passwords") + ':' + WorkFile("server.log")};
    // Only root may shut a process into a folder; anyone else gets a user namespace of
    // its own in which it may, and which maps its files back to the test's user.
    QString launcher = program;
    QStringList prefix;
    if (::geteuid() != 0)
    {
        launcher = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        prefix = {QStringLiteral("--user"), QStringLiteral("--map-root-user"), program};
    }

    // A port found free may be taken meanwhile; try a few.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        m_port = FreeLoopbackPort();
        if (m_port == 0 || !WriteConfiguration(m_port))
            continue;
        m_server = std::make_unique<SpawnedProcess>();
        if (m_server->Start(launcher, QStringList(prefix) << WorkFile("vsftpd.conf"), launch, error) &&
            WaitUntilListening())
        {
            // The probe that found the server listening is a connection of its log too;
            // it is not counted.
            const QDeadlineTimer logged(5000);
            while (LoggedConnections() < 1 && !logged.hasExpired())
                m_server->Wait(10);
            m_probes = LoggedConnections();
            return true;
        }
        Stop();
    }
    Fail(error, QStringLiteral("vsftpd did not start listening"));
    return false;
}

void FtpServerFixture::Stop()
{
    if (!m_server)
        return;
    m_server->End();
    m_server.reset();
}

int FtpServerFixture::ConnectionCount() const
{
    return LoggedConnections() - m_probes;
}

int FtpServerFixture::LoggedConnections() const
{
    if (!m_work)
        return 0;
    QFile log(WorkFile("server.log"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(log.readAll().count("CONNECT: Client"));
}

void FtpSuiteServer::Start(bool secure)
{
    root = std::make_unique<QTemporaryDir>();
    server = std::make_unique<FtpServerFixture>(FtpServerFixture::Options{root->path(), secure});
    QString failure;
    started = server->Start(&failure);
    error = failure.toStdString();
}

void FtpSuiteServer::Stop()
{
    server.reset();
    root.reset();
}

QString FtpSuiteServer::RootPath(const QString& name) const
{
    return root->filePath(name);
}
