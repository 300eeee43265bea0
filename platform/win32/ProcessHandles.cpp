#include "ProcessHandles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
QString ProcFolder(DWORD processId) { return QStringLiteral("/proc/%1").arg(processId); }
} // namespace

BOOL EnumProcesses(DWORD* processIds, DWORD bytes, DWORD* bytesReturned)
{
    if (!processIds || !bytesReturned)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    QDir proc(QStringLiteral("/proc"));
    if (!proc.exists())
    {
        SetLastError(ERROR_CANTREAD);
        return FALSE;
    }
    const DWORD room = bytes / sizeof(DWORD);
    DWORD count = 0;
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        bool number = false;
        const uint id = name.toUInt(&number);
        if (!number)
            continue;
        if (count == room)
            break;
        processIds[count++] = id;
    }
    *bytesReturned = count * sizeof(DWORD);
    return TRUE;
}

HANDLE OpenProcess(DWORD, BOOL, DWORD processId)
{
    struct stat owner = {};
    const std::string folder = ProcFolder(processId).toStdString();
    if (processId == 0 || ::stat(folder.c_str(), &owner) != 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (owner.st_uid != ::geteuid())
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(processId), 0));
    if (pidfd < 0)
    {
        SetLastError(errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return platform::AdoptOpenedProcess(static_cast<int>(processId), pidfd);
}

DWORD GetProcessImageFileName(HANDLE process, LPSTR imageFileName, DWORD size)
{
    const DWORD processId = GetProcessId(process);
    if (!processId || !imageFileName || size == 0)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    const QString target = QFile::symLinkTarget(ProcFolder(processId) + QStringLiteral("/exe"));
    if (target.isEmpty())
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    const QByteArray path = target.toLocal8Bit();
    const DWORD length = std::min<DWORD>(static_cast<DWORD>(path.size()), size - 1);
    std::memcpy(imageFileName, path.constData(), length);
    imageFileName[length] = '\0';
    return length;
}

namespace platform
{
DWORD GetParentProcessId(DWORD processId)
{
    QFile status(ProcFolder(processId) + QStringLiteral("/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("PPid:"))
            return line.mid(5).trimmed().toUInt();
    return 0;
}
} // namespace platform
