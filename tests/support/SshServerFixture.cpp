#include "SshServerFixture.h"

#include "ChildProcess.h"
#include "LoopbackPorts.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace
{
void Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(
        QString::fromLatin1(name),
        {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin"), QStringLiteral("/bin")});
}
} // namespace

SshServerFixture::SshServerFixture() = default;

SshServerFixture::~SshServerFixture()
{
    Stop();
}

QString SshServerFixture::User()
{
    const passwd* entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QString SshServerFixture::WorkFile(const char* name) const
{
    return m_work->filePath(QString::fromLatin1(name));
}

QString SshServerFixture::UserKeyFile() const
{
    return m_work ? WorkFile("user.ppk") : QString();
}

QString SshServerFixture::OpenSshUserKeyFile() const
{
    return m_work ? WorkFile("user") : QString();
}

QByteArray SshServerFixture::HostPublicKey() const
{
    QFile key(m_work ? WorkFile("host.pub") : QString());
    return m_work && key.open(QIODevice::ReadOnly) ? key.readAll() : QByteArray();
}

QByteArray SshServerFixture::UserPublicKey() const
{
    QFile key(m_work ? WorkFile("user.pub") : QString());
    return m_work && key.open(QIODevice::ReadOnly) ? key.readAll() : QByteArray();
}

bool SshServerFixture::AllowUserKey(bool allow) const
{
    if (!m_work)
        return false;
    QFile keys(WorkFile("authorized_keys"));
    if (!keys.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (allow)
    {
        QFile key(WorkFile("user.pub"));
        if (!key.open(QIODevice::ReadOnly))
            return false;
        keys.write(key.readAll());
    }
    return keys.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

bool SshServerFixture::Start(QString* error)
{
    return Start(error, {}, {});
}

bool SshServerFixture::Start(QString* error, const QList<uint16_t>& morePorts, const QStringList& moreConfig,
                             bool* portTaken)
{
    if (portTaken)
        *portTaken = false;
    const QString sshd = Tool("sshd");
    const QString keygen = Tool("ssh-keygen");
    const QString puttygen = Tool("puttygen");
    if (sshd.isEmpty() || keygen.isEmpty() || puttygen.isEmpty() || Tool("plink").isEmpty())
    {
        Fail(error, QStringLiteral("sshd, ssh-keygen, puttygen or plink is missing (scripts/deps: openssh-server, "
                                   "putty-tools)"));
        return false;
    }
    if (User().isEmpty())
    {
        Fail(error, QStringLiteral("the test's user has no account name"));
        return false;
    }
    // sshd started as root insists on its privilege separation folder.
    if (geteuid() == 0 && !QDir(QStringLiteral("/run/sshd")).exists() && !QDir().mkpath(QStringLiteral("/run/sshd")))
    {
        Fail(error, QStringLiteral("/run/sshd cannot be made"));
        return false;
    }
    m_work = std::make_unique<QTemporaryDir>();
    if (!m_work->isValid())
    {
        Fail(error, QStringLiteral("no work folder"));
        return false;
    }
    for (const char* key : {"host", "user"})
    {
        const ChildResult made =
            RunChild(keygen, {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                              QStringLiteral("-N"), QString(), QStringLiteral("-f"), WorkFile(key)});
        if (made.exitCode != 0)
        {
            Fail(error, QStringLiteral("ssh-keygen failed: ") + made.err);
            return false;
        }
    }
    const ChildResult converted = RunChild(puttygen, {WorkFile("user"), QStringLiteral("-O"), QStringLiteral("private"),
                                                      QStringLiteral("-o"), UserKeyFile()});
    const ChildResult fingerprint =
        RunChild(keygen, {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"), QStringLiteral("-f"),
                          WorkFile("host.pub")});
    m_fingerprint = fingerprint.out.section(QLatin1Char(' '), 1, 1);
    if (converted.exitCode != 0 || fingerprint.exitCode != 0 || !m_fingerprint.startsWith(QStringLiteral("SHA256:")))
    {
        Fail(error, QStringLiteral("the keys cannot be prepared: ") + converted.err + fingerprint.err);
        return false;
    }
    if (!AllowUserKey(true))
    {
        Fail(error, QStringLiteral("authorized_keys cannot be written"));
        return false;
    }

    m_port = FreeLoopbackPort();
    QStringList lines = {
        QStringLiteral("Port %1").arg(m_port),
        QStringLiteral("ListenAddress 127.0.0.1"),
        QStringLiteral("HostKey ") + WorkFile("host"),
        QStringLiteral("PidFile ") + WorkFile("sshd.pid"),
        QStringLiteral("AuthorizedKeysFile ") + WorkFile("authorized_keys"),
        QStringLiteral("UsePAM no"),
        QStringLiteral("PasswordAuthentication yes"),
        QStringLiteral("KbdInteractiveAuthentication no"),
        QStringLiteral("PubkeyAuthentication yes"),
        QStringLiteral("PermitRootLogin prohibit-password"),
        QStringLiteral("StrictModes no"),
        QStringLiteral("MaxAuthTries 20"),
        QStringLiteral("LogLevel VERBOSE"),
    };
    for (const uint16_t port : morePorts)
        lines.insert(1, QStringLiteral("Port %1").arg(port));
    lines += moreConfig;
    QFile config(WorkFile("sshd_config"));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    config.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    config.close();

    m_server = std::make_unique<QProcess>();
    m_server->setProgram(sshd);
    m_server->setArguments({QStringLiteral("-D"), QStringLiteral("-f"), WorkFile("sshd_config"), QStringLiteral("-E"),
                            WorkFile("sshd.log")});
    if (m_anyCaseUser)
    {
        const QString shim = ProgramPath(QStringLiteral("libvantrel_ssh_account_shim.so"));
        if (!QFileInfo(shim).isFile())
        {
            Fail(error, shim + QStringLiteral(" is not built"));
            return false;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), shim);
        environment.insert(QStringLiteral("VANTREL_SSH_ACCOUNT"), User());
        m_server->setProcessEnvironment(environment);
    }
    m_server->start();
    // A port chosen free can be taken by another process before the server binds it: then
    // a connection there would reach that process. The server's log says which ports it
    // bound; it takes connections once it says so of every one.
    QList<uint16_t> ports = morePorts;
    ports.prepend(m_port);
    const auto logged = [this] {
        QFile log(WorkFile("sshd.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    };
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired())
    {
        const QString text = logged();
        bool listening = true;
        for (const uint16_t port : ports)
        {
            if (text.contains(QStringLiteral("Bind to port %1 ").arg(port)))
            {
                if (portTaken)
                    *portTaken = true;
                Fail(error, QStringLiteral("port %1 was taken before sshd bound it").arg(port));
                Stop();
                return false;
            }
            listening = listening && text.contains(QStringLiteral("listening on 127.0.0.1 port %1.").arg(port));
        }
        if (listening && AcceptsOnLoopback(m_port))
            return true;
        if (m_server->state() != QProcess::Running && !m_server->waitForStarted(100))
            break;
        m_server->waitForFinished(20);
    }
    Fail(error, QStringLiteral("sshd did not start: ") + logged());
    Stop();
    return false;
}

void SshServerFixture::Stop()
{
    if (m_server)
        EndChild(*m_server);
    m_server.reset();
}
