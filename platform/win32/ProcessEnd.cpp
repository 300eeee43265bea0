#include "ProcessHandles.h"

#include <QtCore/QFile>
#include <QtCore/QThread>

#include <signal.h>

namespace
{
bool Gone(DWORD id, int ms)
{
    for (int waited = 0;; waited += 50)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        if (close >= 0 && close + 2 < text.size() && (text[close + 2] == 'Z' || text[close + 2] == 'X'))
            return true;
        if (waited >= ms)
            return false;
        QThread::msleep(50);
    }
}
} // namespace

namespace platform
{
bool EndProcessGracefully(HANDLE process, DWORD processId, int graceMs)
{
    ::kill(static_cast<pid_t>(processId), SIGTERM);
    if (Gone(processId, graceMs))
        return true;
    return TerminateProcess(process, 12) && Gone(processId, graceMs);
}
} // namespace platform
