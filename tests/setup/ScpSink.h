#pragma once
// A host's SSH service for tests: the command sshd forces on a port of its own, which takes
// an scp copy to a /QSYS.LIB path and writes it below a folder that stands for the host's
// IFS. QSYS.LIB names are the host's in any case; a save file there is NAME.FILE to the
// copy and NAME.SAVF in the folder. The SFTP subsystem (OpenSSH's scp speaks it) is
// OpenSSH's own sftp-server shut into that folder, so its paths are the IFS's as they
// stand. Any other command is refused.
#include "ChildProcess.h"
#include "LoopbackPorts.h"
#include "SshServerFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>

#include <memory>
#include <unistd.h>

inline QString SftpServerProgram()
{
    for (const char* path : {"/usr/lib/openssh/sftp-server", "/usr/libexec/openssh/sftp-server",
                             "/usr/libexec/sftp-server", "/usr/lib/ssh/sftp-server"})
        if (QFileInfo(QString::fromLatin1(path)).isExecutable())
            return QString::fromLatin1(path);
    return QString();
}

inline bool WriteScpSink(const QString& scriptPath, const QString& ifsRoot)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Only root may shut a process into a folder; anyone else does it in a user namespace.
    const QByteArray rooting = geteuid() == 0 ? QByteArray() : QByteArray("unshare --user --map-root-user ");
    script.write("#!/bin/sh\n"
                 "target=\"${SSH_ORIGINAL_COMMAND##* -t }\"\n"
                 "case \"$SSH_ORIGINAL_COMMAND\" in\n"
                 "  \"scp -t /\"[Qq][Ss][Yy][Ss].[Ll][Ii][Bb]/*|\"scp -v -t /\"[Qq][Ss][Yy][Ss].[Ll][Ii][Bb]/*)\n"
                 "    target=$(printf '%s' \"$target\" | tr a-z A-Z | sed 's/[.]FILE$/.SAVF/')\n"
                 "    exec scp -t \"" +
                 ifsRoot.toUtf8() +
                 "$target\" ;;\n"
                 "  \"" +
                 SftpServerProgram().toUtf8() + "\")\n    exec " + rooting + "env LD_PRELOAD=\"" +
                 ProgramPath(QStringLiteral("libvantrel_ftp_shim.so")).toUtf8() + "\" VANTREL_SFTP_ROOT=\"" +
                 ifsRoot.toUtf8() + "\" \"" + SftpServerProgram().toUtf8() +
                 "\" ;;\n"
                 "  *) echo \"refused: $SSH_ORIGINAL_COMMAND\" >&2; exit 1 ;;\n"
                 "esac\n");
    script.close();
    return script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// An SSH server whose further port (peerPort) is that service, its copies below ifsRoot,
// taking the user's name in any case as the host does; null with the reason when it
// cannot start.
inline std::unique_ptr<SshServerFixture> StartScpPeer(const QString& scriptPath, const QString& ifsRoot,
                                                      uint16_t& peerPort, QString* error)
{
    auto server = std::make_unique<SshServerFixture>();
    peerPort = FreeLoopbackPort();
    if (SftpServerProgram().isEmpty())
    {
        *error = QStringLiteral("OpenSSH's sftp-server is missing (scripts/deps: openssh-server)");
        return nullptr;
    }
    if (!WriteScpSink(scriptPath, ifsRoot))
    {
        *error = QStringLiteral("cannot write ") + scriptPath;
        return nullptr;
    }
    server->AcceptUserInAnyCase();
    if (!server->Start(error, {peerPort},
                       {QStringLiteral("Subsystem sftp ") + SftpServerProgram(),
                        QStringLiteral("Match LocalPort %1").arg(peerPort), QStringLiteral("    ForceCommand ") + scriptPath}))
        return nullptr;
    return server;
}

// The same for a suite: the service's script in the folder given, the server owned by the
// caller; null after a reported failure.
inline SshServerFixture* StartSuiteScpPeer(const QString& folder, const QString& ifsRoot, uint16_t& peerPort)
{
    QString error;
    std::unique_ptr<SshServerFixture> server =
        StartScpPeer(folder + QStringLiteral("/scp-sink"), ifsRoot, peerPort, &error);
    if (!server)
        ADD_FAILURE() << error.toStdString();
    return server.release();
}

// The user's OpenSSH scp as the installer finds it in the folder it is given, with the
// user's known hosts in that folder: the peer's host key is known there when knownPeer.
inline bool WriteScpClient(const QString& folder, const SshServerFixture& server, uint16_t peerPort, bool knownPeer)
{
    QFile knownHosts(folder + QStringLiteral("/known_hosts"));
    if (!knownHosts.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (knownPeer)
        knownHosts.write(QStringLiteral("[localhost]:%1 ").arg(peerPort).toUtf8() + server.HostPublicKey());
    knownHosts.close();
    QFile client(folder + QStringLiteral("/scp"));
    if (!client.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    client.write("#!/bin/sh\nexec /usr/bin/scp -o UserKnownHostsFile=\"" + knownHosts.fileName().toUtf8() +
                 "\" -o GlobalKnownHostsFile=/dev/null \"$@\"\n");
    client.close();
    return client.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
