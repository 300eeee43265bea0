#pragma once
// A throwaway key and self-signed certificate for a loopback address (127.0.0.1 unless
// given) and localhost, made with the openssl program for the test servers that speak TLS.
#include <QtCore/QString>

// Writes both PEM files; false, with the reason in error, when openssl is missing or fails.
bool MakeSelfSignedCertificate(const QString& keyFile, const QString& certificateFile, QString* error,
                               const QString& address = QStringLiteral("127.0.0.1"));
