#pragma once
// A host's SSH service for tests: the command sshd forces on a port of its own, which takes
// an scp copy to a /QSYS.LIB path and writes it below a folder that stands for the host's
// IFS. QSYS.LIB names are the host's in any case; a save file there is NAME.FILE to the
// copy and NAME.SAVF in the folder. Any other command is refused.
#include "LoopbackPorts.h"
#include "SshServerFixture.h"

#include <QtCore/QFile>
#include <QtCore/QString>

#include <memory>

inline bool WriteScpSink(const QString& scriptPath, const QString& ifsRoot)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    script.write("#!/bin/sh\n"
                 "target=\"${SSH_ORIGINAL_COMMAND##* -t }\"\n"
                 "case \"$SSH_ORIGINAL_COMMAND\" in\n"
                 "  \"scp -t /\"[Qq][Ss][Yy][Ss].[Ll][Ii][Bb]/*|\"scp -v -t /\"[Qq][Ss][Yy][Ss].[Ll][Ii][Bb]/*)\n"
                 "    target=$(printf '%s' \"$target\" | tr a-z A-Z | sed 's/[.]FILE$/.SAVF/')\n"
                 "    exec scp -t \"" +
                 ifsRoot.toUtf8() +
                 "$target\" ;;\n"
                 "  *) echo \"refused: $SSH_ORIGINAL_COMMAND\" >&2; exit 1 ;;\n"
                 "esac\n");
    script.close();
    return script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// An SSH server whose further port (peerPort) is that service, its copies below ifsRoot;
// null with the reason when it cannot start.
inline std::unique_ptr<SshServerFixture> StartScpPeer(const QString& scriptPath, const QString& ifsRoot,
                                                      uint16_t& peerPort, QString* error)
{
    auto server = std::make_unique<SshServerFixture>();
    peerPort = FreeLoopbackPort();
    if (!WriteScpSink(scriptPath, ifsRoot))
    {
        *error = QStringLiteral("cannot write ") + scriptPath;
        return nullptr;
    }
    if (!server->Start(error, {peerPort},
                       {QStringLiteral("Match LocalPort %1").arg(peerPort), QStringLiteral("    ForceCommand ") + scriptPath}))
        return nullptr;
    return server;
}
