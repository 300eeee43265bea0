#include "SelfSignedCertificate.h"

#include "SpawnedProcess.h"

#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

bool MakeSelfSignedCertificate(const QString& keyFile, const QString& certificateFile, QString* error,
                               const QString& address)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (program.isEmpty())
    {
        if (error)
            *error = QStringLiteral("openssl is not installed");
        return false;
    }
    SpawnedProcess openssl;
    SpawnedProcess::Launch launch;
    launch.errorFile = keyFile + QStringLiteral(".log");
    const bool made =
        openssl.Start(program,
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyFile,
                       QStringLiteral("-out"), certificateFile, QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=") + address, QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:") + address + QStringLiteral(",DNS:localhost")},
                      launch, error) &&
        openssl.Wait(30000) == 0;
    QFile log(launch.errorFile);
    const QString text = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    log.remove();
    if (!made && error)
        *error = QStringLiteral("openssl could not make the certificate: ") + text;
    return made;
}
