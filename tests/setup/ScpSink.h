#pragma once
// A host's SSH service for tests: the command sshd forces on a port of its own, which takes
// an scp copy to a /QSYS.LIB path and writes it below a folder that stands for the host's
// IFS. QSYS.LIB names are the host's in any case; a save file there is NAME.FILE to the
// copy and NAME.SAVF in the folder. Any other command is refused.
#include <QtCore/QFile>
#include <QtCore/QString>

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
