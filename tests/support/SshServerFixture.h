#pragma once
// A real SSH server for tests: sshd from openssh-server, run as the test's user on a free
// loopback port with a configuration, host key and authorized keys of its own. The
// host key's SHA256 fingerprint is what clients pin. An sshd not started as root signs
// on only the user it runs as, and no sshd checks a password without a system account
// that has one: the fixture signs the test's user on by key (a PuTTY key file for
// plink), which the test allows or withdraws; every password login is refused.
#include <QtCore/QList>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <memory>

class SshServerFixture
{
public:
    SshServerFixture();
    ~SshServerFixture();
    SshServerFixture(const SshServerFixture&) = delete;
    SshServerFixture& operator=(const SshServerFixture&) = delete;

    // Makes the keys, starts the server and waits until it takes connections. FALSE
    // with the reason when this machine cannot run one.
    bool Start(QString* error);
    // The same, listening on the further ports too, with the lines added at the end of
    // the server's configuration (Match blocks). A port another process took between its
    // choice and the server's start fails the start with portTaken set: choose again.
    bool Start(QString* error, const QList<uint16_t>& morePorts, const QStringList& moreConfig,
               bool* portTaken = nullptr);
    void Stop();
    // Before Start: the user's name in any case signs on as the user, as a Halvos host's SSH
    // service takes a profile's name.
    void AcceptUserInAnyCase() { m_anyCaseUser = true; }

    uint16_t Port() const { return m_port; }
    static QString User();
    QString HostKeyFingerprint() const { return m_fingerprint; }
    // The host's public key, one known_hosts key ("type key comment").
    QByteArray HostPublicKey() const;
    // The user's private key in PuTTY's format.
    QString UserKeyFile() const;
    // The same key in OpenSSH's format; its public half is this path with ".pub".
    QString OpenSshUserKeyFile() const;
    // The user's public key, one authorized_keys line.
    QByteArray UserPublicKey() const;
    // Whether the user's key signs on; sshd reads the file for every connection.
    bool AllowUserKey(bool allow) const;

private:
    QString WorkFile(const char* name) const;

    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<QProcess> m_server;
    QString m_fingerprint;
    uint16_t m_port = 0;
    bool m_anyCaseUser = false;
};
