#include "CCommandLineInfo.h"

#include "WinApp.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

void CCommandLineInfo::ParseParam(const char*, BOOL, BOOL) {}

CString GetCommandLineText()
{
    if (!QCoreApplication::instance())
        return CString();
    QStringList parts;
    for (const QString& argument : QCoreApplication::arguments())
        parts << (argument.contains(' ') ? '"' + argument + '"' : argument);
    return CString(parts.join(' '));
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    if (!QCoreApplication::instance())
        return;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
    {
        QString token = arguments[i];
        const bool isSwitch = token.startsWith('-') || token.startsWith('/');
        if (isSwitch)
            token.remove(0, 1);
        info.ParseParam(token.toUtf8().constData(), isSwitch ? TRUE : FALSE, i + 1 == arguments.size() ? TRUE : FALSE);
    }
}
