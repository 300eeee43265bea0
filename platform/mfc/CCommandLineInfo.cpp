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

void ParseCommandLineArguments(CCommandLineInfo& info, const std::vector<std::string>& arguments)
{
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        std::string token = arguments[i];
        const bool isSwitch = !token.empty() && (token[0] == '-' || token[0] == '/');
        if (isSwitch)
            token.erase(0, 1);
        info.ParseParam(token.c_str(), isSwitch ? TRUE : FALSE, i + 1 == arguments.size() ? TRUE : FALSE);
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    if (!QCoreApplication::instance())
        return;
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<std::string> tokens;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        tokens.push_back(arguments[i].toStdString());
    ParseCommandLineArguments(info, tokens);
}
