#include "SelfSignedCertificate.h"

#include "ChildProcess.h"

bool MakeSelfSignedCertificate(const QString& keyFile, const QString& certificateFile, QString* error)
{
    const ChildResult result = RunChild(
        QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
         QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyFile, QStringLiteral("-out"), certificateFile,
         QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
         QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")},
        30000);
    if (result.exitCode != 0)
    {
        if (error)
            *error = QStringLiteral("openssl could not make the certificate: ") + result.err;
        return false;
    }
    return true;
}
