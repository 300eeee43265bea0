#pragma once
// What the installer's tests read back: a file's bytes and this run's debug log.
#include "VantrelSetupApp.h"

#include <QtCore/QFile>

inline QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray ReadDebugLog()
{
    return ReadFileBytes(g_strLogFilePath.Get().Q());
}
