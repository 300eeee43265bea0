#pragma once
// The simulated partitions for tests: a state folder made by the generator (seed 1:
// LP01 Zebrun, LP02 Linux, VIOS1 Pellor) and one sshd that listens on one loopback port
// per system and runs partsim-shell for it, signing the test's user on by key only.
// The systems' connection keys point the workbench at them.
#include "SshServerFixture.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PartitionPeerFixture
{
public:
    // halvos, when given, names the console's Halvos partition (else HALV1).
    explicit PartitionPeerFixture(int seed = 1, QString halvos = QString());
    ~PartitionPeerFixture();
    PartitionPeerFixture(const PartitionPeerFixture&) = delete;
    PartitionPeerFixture& operator=(const PartitionPeerFixture&) = delete;

    // Before Start: the peer also serves a simulated host's SSH service, its "/" the host's
    // IFS folder (system type "Halvos").
    void AddHostRole(const QString& system, const QString& ifsDirectory);
    // FALSE with the reason when this machine cannot run the peer.
    bool Start(QString* error);
    void Stop();

    // The partitions (the host roles left out).
    QStringList Systems() const;
    uint16_t Port(const QString& system) const { return m_ports.value(system); }
    QString HostKeyFingerprint() const { return m_ssh.HostKeyFingerprint(); }
    QString UserKeyFile() const { return m_ssh.UserKeyFile(); }
    QString StateFolder() const { return m_state ? m_state->path() : QString(); }
    // The local path of a partition's path.
    QString LocalPath(const QString& system, const QString& path) const;
    // What the partition's collections have written by the peer's time is there first.
    QByteArray ReadFile(const QString& system, const QString& path) const;
    bool Exists(const QString& system, const QString& path) const;
    // The names in a partition's directory, after its collections caught up.
    QStringList List(const QString& system, const QString& path) const;
    // The peer's clock: it runs scale times as fast as the real one, and jumps ahead.
    bool SetTimeScale(double scale) const;
    bool AdvanceClock(double seconds) const;
    bool WriteFile(const QString& system, const QString& path, const QByteArray& bytes) const;
    // The package's server scripts put into the partition's script directory /tmp/vantrel/,
    // as an install leaves them.
    bool InstallServerScripts(const QString& system) const;
    // The partition user's home, "/home/" + the test's user.
    static QString Home();
    // The lines the system's shell received, oldest first; ClearCommandLog starts it afresh.
    QStringList CommandLog(const QString& system) const;
    void ClearCommandLog(const QString& system) const;
    // Whether the user's key signs on to the system.
    bool AllowUserKey(const QString& system, bool allow) const;
    // Ovelk installed ("" removes it).
    bool SetOvelkLevel(const QString& system, const QString& level) const;

    // The ways a console's session start fails on the system, each with the console's text:
    // the user's key withdrawn, a key file that is not there, another pinned host key.
    struct SessionFailure
    {
        std::function<void()> arrange;
        const char* text;
    };
    std::vector<SessionFailure> SessionFailures(const QString& system) const;
    // The ids of the running SSH console processes whose command line names the file.
    static QStringList ConsolePids(const QString& file);

    // The system's connection keys: type, "IP Address" 127.0.0.1, port, host key pin,
    // key file, user and transfer method.
    void WriteConnectionKeys(const QString& system, int transferMethod = 0) const;
    // The same keys on a host's side of its connection settings (no type).
    void WriteHostRoleKeys(const QString& system, int transferMethod) const;
    // A host role's SSH keys on the host's connection: address, port, host key pin, key file.
    void WriteHostSshKeys(const QString& system) const;

private:
    // The SSH keys on the partition's or the host's side of the connection settings.
    void WriteKeys(const QString& system, int transferMethod, bool partition) const;

    int m_iSeed;
    QString m_strHalvos;
    std::unique_ptr<QTemporaryDir> m_state;
    SshServerFixture m_ssh;
    QMap<QString, uint16_t> m_ports;
    QMap<QString, QString> m_hostRoles;
};
