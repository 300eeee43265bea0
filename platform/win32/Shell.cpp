#include "Shell.h"

#include "Hook.h"
#include "KernelObjects.h"
#include "Processes.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtCore/QUrl>

#include <cstring>

namespace
{
constexpr INT_PTR kSuccess = 42;

enum class TargetKind
{
    Link,
    LocalPath,
    MissingPath,
    Refused
};

platform::Hook<DWORD(const std::string&)>& Opener()
{
    static platform::Hook<DWORD(const std::string&)> opener;
    return opener;
}

TargetKind Classify(const std::string& target, std::string* handedOn)
{
    QString text = QString::fromStdString(target).trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    QString local;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
    {
        if (!url.isValid() || url.host().isEmpty())
            return TargetKind::Refused;
        if (handedOn)
            *handedOn = text.toStdString();
        return TargetKind::Link;
    }
    // A mail link goes to the mail program as it stands.
    if (scheme == QLatin1String("mailto"))
    {
        if (!url.isValid() || url.path().isEmpty())
            return TargetKind::Refused;
        if (handedOn)
            *handedOn = text.toStdString();
        return TargetKind::Link;
    }
    if (scheme == QLatin1String("file"))
        local = url.toLocalFile();
    else if (text.startsWith(QLatin1Char('/')))
        local = text;
    else
        return TargetKind::Refused;
    if (local.isEmpty())
        return TargetKind::Refused;
    if (!QFileInfo::exists(local))
        return TargetKind::MissingPath;
    if (handedOn)
        *handedOn = local.toStdString();
    return TargetKind::LocalPath;
}

// Whether the desktop names a program for the file's type; true when it cannot tell.
bool HasDesktopProgram(const std::string& local)
{
    const std::string query = platform::FindProgram("xdg-mime");
    if (query.empty())
        return true;
    const QString type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(local)).name();
    std::string answer;
    DWORD exitCode = 0;
    if (!platform::CaptureProcessOutput(query, {"query", "default", type.toStdString()}, std::string(), answer,
                                        exitCode, 5000) ||
        exitCode != 0)
        return true;
    return !QString::fromStdString(answer).trimmed().isEmpty();
}

DWORD OpenWithDesktop(const std::string& target)
{
    std::string argument;
    switch (Classify(target, &argument))
    {
    case TargetKind::Refused:
        return ERROR_ACCESS_DENIED;
    case TargetKind::MissingPath:
        return ERROR_FILE_NOT_FOUND;
    case TargetKind::LocalPath:
        if (!HasDesktopProgram(argument))
            return ERROR_NO_ASSOCIATION;
        break;
    case TargetKind::Link:
        break;
    }
    const std::string opener = platform::FindProgram("xdg-open");
    if (opener.empty())
        return ERROR_FILE_NOT_FOUND;
    PROCESS_INFORMATION process;
    if (!CreateProcess(opener.c_str(), {argument}, 0, nullptr, nullptr, &process))
        return GetLastError();
    // The opener runs on by itself; its handle reaps it when it ends.
    CloseHandle(process.hProcess);
    return 0;
}

INT_PTR ShellResult(DWORD error)
{
    switch (error)
    {
    case ERROR_FILE_NOT_FOUND:
        return SE_ERR_FNF;
    case ERROR_PATH_NOT_FOUND:
        return SE_ERR_PNF;
    case ERROR_NO_ASSOCIATION:
        return SE_ERR_NOASSOC;
    default:
        return SE_ERR_ACCESSDENIED;
    }
}

HINSTANCE AsInstance(INT_PTR value)
{
    return reinterpret_cast<HINSTANCE>(value);
}
} // namespace

BOOL ShellExecuteEx(SHELLEXECUTEINFO* info)
{
    if (!info || !info->lpFile || !*info->lpFile)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string program = platform::FindProgram(info->lpFile, info->lpDirectory ? info->lpDirectory : "");
    if (program.empty())
    {
        info->hInstApp = AsInstance(SE_ERR_FNF);
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    PROCESS_INFORMATION process;
    if (!CreateProcess(program.c_str(), info->arguments, 0, info->lpDirectory, nullptr, &process))
    {
        const DWORD error = GetLastError();
        info->hInstApp = AsInstance(ShellResult(error));
        SetLastError(error);
        return FALSE;
    }
    info->hInstApp = AsInstance(kSuccess);
    if (info->fMask & SEE_MASK_NOCLOSEPROCESS)
        info->hProcess = process.hProcess;
    else
        CloseHandle(process.hProcess);
    return TRUE;
}

INT_PTR ShellExecute(HWND, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR, int)
{
    if (!file || (verb && *verb && QString::fromUtf8(verb).compare(QLatin1String("open"), Qt::CaseInsensitive) != 0))
    {
        SetLastError(ERROR_NO_ASSOCIATION);
        return SE_ERR_NOASSOC;
    }
    if (parameters && *parameters)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SE_ERR_ACCESSDENIED;
    }
    const platform::DesktopOpener opener = Opener().Get();
    const DWORD error = opener ? opener(file) : OpenWithDesktop(file);
    if (error == 0)
        return kSuccess;
    SetLastError(error);
    return ShellResult(error);
}

INT_PTR FindExecutable(LPCSTR file, LPCSTR directory, LPSTR result)
{
    const std::string program = platform::FindProgram(file ? file : "", directory ? directory : "");
    if (result)
    {
        std::strncpy(result, program.c_str(), 1023);
        result[1023] = '\0';
    }
    if (program.empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return SE_ERR_FNF;
    }
    return kSuccess;
}

namespace platform
{
void SetDesktopOpener(DesktopOpener opener)
{
    Opener().Set(std::move(opener));
}

bool IsOpenableTarget(const std::string& target, std::string* localOrLink)
{
    const TargetKind kind = Classify(target, localOrLink);
    return kind == TargetKind::Link || kind == TargetKind::LocalPath;
}
} // namespace platform

std::vector<std::string> CommandLineToArguments(const std::string& text)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    size_t at = 0;
    while (at < text.size())
    {
        const char c = text[at];
        if ((c == ' ' || c == '\t') && !quoted)
        {
            if (inArgument)
                arguments.push_back(current);
            current.clear();
            inArgument = false;
            ++at;
            continue;
        }
        inArgument = true;
        if (c == '\\')
        {
            size_t backslashes = 0;
            while (at < text.size() && text[at] == '\\')
            {
                ++backslashes;
                ++at;
            }
            if (at < text.size() && text[at] == '"')
            {
                current.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1)
                {
                    current += '"';
                    ++at;
                }
            }
            else
                current.append(backslashes, '\\');
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        else
            current += c;
        ++at;
    }
    if (inArgument)
        arguments.push_back(current);
    return arguments;
}
