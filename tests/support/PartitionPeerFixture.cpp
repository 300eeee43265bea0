#include "PartitionPeerFixture.h"

#include "LoopbackPorts.h"
#include "PartitionState.h"
#include "PeerCollections.h"
#include "SourcePath.h"
#include "VantrelPreferences.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <utility>

PartitionPeerFixture::PartitionPeerFixture(int seed, QString halvos) : m_iSeed(seed), m_strHalvos(std::move(halvos)) {}

PartitionPeerFixture::~PartitionPeerFixture()
{
    Stop();
}

QStringList PartitionPeerFixture::ConsolePids(const QString& file)
{
    QStringList pids;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs))
    {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (commandLine.open(QIODevice::ReadOnly))
        {
            const QByteArray line = commandLine.readAll();
            if (line.contains("SSHConsole") && line.contains(file.toUtf8()))
                pids << pid;
        }
    }
    return pids;
}

std::vector<PartitionPeerFixture::SessionFailure> PartitionPeerFixture::SessionFailures(const QString& system) const
{
    const CString name(system);
    return {
        {[this, system] { AllowUserKey(system, false); }, "Unable to signon with user provided"},
        {[name] { CVantrelPreferences::SetConnectionString(name, "SSHKeyFile", "/nonexistent/user.ppk", TRUE); },
         "Putty key file specified but not found"},
        {[name]
         {
             CVantrelPreferences::SetConnectionString(name, "SSHHostKey",
                                                      "SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", TRUE);
         },
         "ConnectException occurred (firewall issue?)"},
    };
}

QString PartitionPeerFixture::Home()
{
    return QStringLiteral("/home/") + SshServerFixture::User();
}

QStringList PartitionPeerFixture::Systems() const
{
    QStringList systems = m_ports.keys();
    for (const QString& host : m_hostRoles.keys())
        systems.removeAll(host);
    return systems;
}

void PartitionPeerFixture::AddHostRole(const QString& system, const QString& ifsFolder)
{
    m_hostRoles.insert(system, ifsFolder);
}

bool PartitionPeerFixture::Start(QString* error)
{
    const QString shell = QCoreApplication::applicationDirPath() + QStringLiteral("/partsim-shell");
    if (!QFileInfo(shell).isExecutable())
    {
        if (error)
            *error = shell + QStringLiteral(" is not built");
        return false;
    }
    m_state = std::make_unique<QTemporaryDir>();
    std::string reason;
    if (!m_state->isValid() ||
        !partsim::Generate(m_state->path().toStdString(), m_iSeed, SshServerFixture::User().toStdString(), &reason,
                           m_strHalvos.toStdString()))
    {
        if (error)
            *error = QStringLiteral("the partitions' state cannot be made: ") + QString::fromStdString(reason);
        return false;
    }
    std::vector<partsim::SystemState> systems = partsim::SystemsOfSeed(m_iSeed, SshServerFixture::User().toStdString());
    for (auto role = m_hostRoles.cbegin(); role != m_hostRoles.cend(); ++role)
    {
        partsim::SystemState host;
        host.name = role.key().toStdString();
        host.type = "Halvos";
        host.user = SshServerFixture::User().toStdString();
        const QString folder = m_state->path() + QLatin1Char('/') + role.key();
        if (!QDir().mkpath(role.value()) || !QDir().mkpath(folder) ||
            !QFile::link(role.value(), folder + QStringLiteral("/fs")) ||
            !partsim::WriteSystem(m_state->path().toStdString(), host))
        {
            if (error)
                *error = QStringLiteral("the host role of ") + role.key() + QStringLiteral(" cannot be made");
            return false;
        }
        systems.push_back(host);
    }
    // A host's SSH service signs its profiles on by their names in any case.
    if (!m_hostRoles.isEmpty())
        m_ssh.AcceptUserInAnyCase();
    // Ports chosen free can be taken by another process before the server binds them:
    // then they are chosen again.
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt)
    {
        QList<uint16_t> ports;
        QStringList config;
        m_ports.clear();
        for (const partsim::SystemState& system : systems)
        {
            const QString name = QString::fromStdString(system.name);
            uint16_t port = FreeLoopbackPort();
            while (ports.contains(port))
                port = FreeLoopbackPort();
            ports.push_back(port);
            m_ports.insert(name, port);
            config << QStringLiteral("Match LocalPort %1").arg(port)
                   << QStringLiteral("    ForceCommand %1 --state %2 --system %3").arg(shell, m_state->path(), name)
                   << QStringLiteral("    AuthorizedKeysFile %1/%2/authorized_keys").arg(m_state->path(), name)
                   << QStringLiteral("    PasswordAuthentication no");
        }
        bool portTaken = false;
        started = m_ssh.Start(error, ports, config, &portTaken);
        if (!started && !portTaken)
            return false;
    }
    if (!started)
        return false;
    for (const QString& name : m_ports.keys())
        if (!AllowUserKey(name, true))
        {
            if (error)
                *error = QStringLiteral("authorized_keys of ") + name + QStringLiteral(" cannot be written");
            return false;
        }
    return true;
}

void PartitionPeerFixture::Stop()
{
    m_ssh.Stop();
}

QString PartitionPeerFixture::LocalPath(const QString& system, const QString& path) const
{
    return m_state->path() + QLatin1Char('/') + system + QStringLiteral("/fs") + path;
}

QByteArray PartitionPeerFixture::ReadFile(const QString& system, const QString& path) const
{
    partsim::AdvanceCollections(m_state->path().toStdString(), system.toStdString());
    QFile file(LocalPath(system, path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList PartitionPeerFixture::CommandLog(const QString& system) const
{
    QFile file(m_state->path() + QLatin1Char('/') + system + QStringLiteral("/commands.log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void PartitionPeerFixture::ClearCommandLog(const QString& system) const
{
    QFile::remove(m_state->path() + QLatin1Char('/') + system + QStringLiteral("/commands.log"));
}

bool PartitionPeerFixture::Exists(const QString& system, const QString& path) const
{
    partsim::AdvanceCollections(m_state->path().toStdString(), system.toStdString());
    return QFileInfo::exists(LocalPath(system, path));
}

QStringList PartitionPeerFixture::List(const QString& system, const QString& path) const
{
    partsim::AdvanceCollections(m_state->path().toStdString(), system.toStdString());
    return QDir(LocalPath(system, path)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name);
}

bool PartitionPeerFixture::SetTimeScale(double scale) const
{
    return partsim::SetClockScale(m_state->path().toStdString(), scale);
}

bool PartitionPeerFixture::AdvanceClock(double seconds) const
{
    return partsim::AdvanceClock(m_state->path().toStdString(), seconds);
}

bool PartitionPeerFixture::WriteFile(const QString& system, const QString& path, const QByteArray& bytes) const
{
    QFile file(LocalPath(system, path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool PartitionPeerFixture::InstallServerScripts(const QString& system) const
{
    const QDir scripts(QString::fromStdString(SourcePath("serverupdates/Zebrun")));
    if (!QDir().mkpath(LocalPath(system, QStringLiteral("/tmp/vantrel"))))
        return false;
    for (const QString& name : scripts.entryList(QDir::Files))
    {
        QFile file(scripts.filePath(name));
        if (!file.open(QIODevice::ReadOnly) || !WriteFile(system, "/tmp/vantrel/" + name, file.readAll()))
            return false;
    }
    return true;
}

bool PartitionPeerFixture::AllowUserKey(const QString& system, bool allow) const
{
    QFile keys(m_state->path() + QLatin1Char('/') + system + QStringLiteral("/authorized_keys"));
    if (!keys.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (allow)
        keys.write(m_ssh.UserPublicKey());
    return keys.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

bool PartitionPeerFixture::SetOvelkLevel(const QString& system, const QString& level) const
{
    std::optional<partsim::SystemState> state =
        partsim::ReadSystem(m_state->path().toStdString(), system.toStdString());
    if (!state)
        return false;
    state->ovelkLevel = level.toStdString();
    return partsim::WriteSystem(m_state->path().toStdString(), *state) &&
           partsim::WriteOvelkVersion(m_state->path().toStdString(), system.toStdString(), state->ovelkLevel);
}

void PartitionPeerFixture::WriteKeys(const QString& system, int transferMethod, bool partitionSide) const
{
    const CString name(system);
    const BOOL partition = partitionSide ? TRUE : FALSE;
    CVantrelPreferences::SetConnectionString(name, "IP Address", "127.0.0.1", partition);
    CVantrelPreferences::SetConnectionString(name, "SSHPort", CString::Formatted("%d", Port(system)), partition);
    CVantrelPreferences::SetConnectionString(name, "SSHHostKey", CString(HostKeyFingerprint()), partition);
    CVantrelPreferences::SetConnectionString(name, "SSHKeyFile", CString(UserKeyFile()), partition);
    CVantrelPreferences::SetConnectionString(name, "User ID", CString(SshServerFixture::User()), partition);
    CVantrelPreferences::SetConnectionFTPMethod(name, transferMethod, partition);
}

void PartitionPeerFixture::WriteHostRoleKeys(const QString& system, int transferMethod) const
{
    WriteKeys(system, transferMethod, false);
}

void PartitionPeerFixture::WriteConnectionKeys(const QString& system, int transferMethod) const
{
    const std::optional<partsim::SystemState> state =
        partsim::ReadSystem(m_state->path().toStdString(), system.toStdString());
    CVantrelPreferences::SetConnectionString(CString(system), "Type",
                                             CString(QString::fromStdString(state ? state->type : "")), TRUE);
    WriteKeys(system, transferMethod, true);
}

void PartitionPeerFixture::WriteHostSshKeys(const QString& system) const
{
    const CString name(system);
    CVantrelPreferences::SetConnectionString(name, "IP Address", "127.0.0.1", FALSE);
    CVantrelPreferences::SetConnectionString(name, "SSHPort", CString::Formatted("%d", Port(system)), FALSE);
    CVantrelPreferences::SetConnectionString(name, "SSHHostKey", CString(HostKeyFingerprint()), FALSE);
    CVantrelPreferences::SetConnectionString(name, "SSHKeyFile", CString(UserKeyFile()), FALSE);
}
