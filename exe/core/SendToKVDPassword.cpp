#include "SendToKVDPassword.h"

#include "DataProtection.h"

#include <QtCore/QByteArray>

CString ProtectSendToKVDPassword(const CString& password)
{
    if (password.IsEmpty())
        return CString();
    const QByteArray plain = password.Q().toUtf8();
    std::string blob;
    if (!platform::ProtectData(plain.toStdString(), blob))
        return CString();
    return CString(QString::fromLatin1(QByteArray::fromStdString(blob).toBase64()));
}

CString UnprotectSendToKVDPassword(const CString& stored)
{
    if (stored.IsEmpty())
        return CString();
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.Q().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return CString();
    std::string plain;
    if (!platform::UnprotectData(decoded.decoded.toStdString(), plain))
        return CString();
    return CString(QString::fromUtf8(QByteArray::fromStdString(plain)));
}
