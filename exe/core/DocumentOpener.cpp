#include "DocumentOpener.h"

#include "AppWndLink.h"
#include "ErrorTexts.h"
#include "KernelObjects.h"
#include "MessageRouting.h"
#include "ProgramRunner.h"
#include "Registry.h"
#include "Shell.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "WindowStyles.h"
#include "Workstation.h"

#include <QtCore/QUrl>

#include <mutex>

namespace
{
const char* const kProductCaption = "KVD Vantrel for Halvos";
const char* const kManualName = "VantrelV74.pdf";
const char* const kPublicManualSetting = "PublicManualURL";
const char* const kPublicManual = "https://www.kvd-software.example/vantrel/docs/VantrelV74.pdf";
const char* const kTextEditorSetting = "TextEditorPath";
const char* const kLauncherKey = "Software\\Classes\\FrkFile\\Shell\\Open\\Command";

std::mutex g_launcherMutex;
CString g_launcherCommand;

// The window that shows an error: the caller's, or the main window for none.
IVantrelWindow* ErrorOwner(IVantrelWindow* window)
{
    return window ? window : GetAppWnd();
}

// The path or link of a target, without the quotes a caller may have put round it.
CString Unquoted(const CString& target)
{
    CString local;
    return IsOpenableTarget(target, &local) ? local : target;
}
} // namespace

void SetDocumentOpener(DocumentOpener opener)
{
    if (!opener)
    {
        platform::SetDesktopOpener(nullptr);
        return;
    }
    platform::SetDesktopOpener([opener = std::move(opener)](const std::string& target)
                               { return opener(CString(target.c_str())); });
}

bool IsOpenableTarget(const CString& target, CString* localOrLink)
{
    std::string handedOn;
    if (!platform::IsOpenableTarget(target.GetString(), &handedOn))
        return false;
    if (localOrLink)
        *localOrLink = CString(handedOn.c_str());
    return true;
}

int OpenURLOrFile(IVantrelWindow* window, const CString& target)
{
    if (ShellExecute(nullptr, "open", target.GetString(), nullptr, nullptr, SW_SHOWNORMAL) > 32)
        return 1;
    const DWORD error = GetLastError();
    const CString path = Unquoted(target);
    const int dot = path.ReverseFind('.');
    if (error == ERROR_NO_ASSOCIATION && dot > 0)
    {
        CString extension = path.Mid(dot + 1);
        extension.Trim();
        extension.MakeUpper();
        // nmon data is text; without a program of its own it opens in the editor.
        if (extension == "NMON")
        {
            DWORD exitCode = 0;
            return RunProcess(GetTextEditorProgram(), {path}, CString(), SW_SHOWNORMAL, &exitCode);
        }
    }
    SetLastError(error);
    const CString text = "Unable to open the URL or local file specified.  The URL or file to open was '" + target +
                         "'.\r\n\r\n" + GetLastErrorText();
    MsgBox(ErrorOwner(window), text, MB_ICONWARNING, "Unable to open URL or local file");
    return 0;
}

CString ResolveHelpTarget(const CString& helpString)
{
    if (helpString.GetLength() >= 6 && helpString.Left(4) == "http")
        return helpString;
    const CString manual = GetExeDir() + "/" + kManualName;
    if (LocalFileExists(manual))
        return CString(QUrl::fromLocalFile(manual.Q()).toString());
    return CVantrelPreferences::GetString(kPublicManualSetting, kPublicManual);
}

int OpenHelpTopic(UINT stringId)
{
    CString help;
    if (stringId != 0)
    {
        help.LoadString(stringId);
        help.TrimRight();
    }
    return OpenURLOrFile(nullptr, "\"" + ResolveHelpTarget(help) + "\"");
}

void OpenFolderInExplorer(HWND window, const CString& folder)
{
    if (ShellExecute(window, "open", folder.GetString(), nullptr, nullptr, SW_SHOW) > 32)
        return;
    MsgBoxHWnd(window, "Unable to open " + folder + " in File Explorer.  " + GetLastErrorText(), MB_ICONINFORMATION,
               kProductCaption);
}

int OpenFileExplorer(IVantrelWindow* window, const CString& folder)
{
    if (ShellExecute(nullptr, "open", folder.GetString(), nullptr, nullptr, SW_SHOWNORMAL) > 32)
        return 0;
    MsgBox(ErrorOwner(window), "Unable to open File Explorer\r\n\r\n" + GetLastErrorText(), MB_ICONINFORMATION,
           kProductCaption);
    return -1;
}

BOOL RunElevated(HWND owner, const CString& program, const std::vector<CString>& arguments, const CString& folder,
                 int showMode, BOOL wait)
{
    SHELLEXECUTEINFO info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = owner;
    info.lpVerb = "runas";
    info.lpFile = program.GetString();
    for (const CString& argument : arguments)
        info.arguments.emplace_back(argument.GetString());
    const std::string directory = folder.GetString();
    info.lpDirectory = directory.empty() ? nullptr : directory.c_str();
    info.nShow = showMode;
    if (!ShellExecuteEx(&info))
        return FALSE;
    if (wait)
        WaitForSingleObject(info.hProcess, INFINITE);
    CloseHandle(info.hProcess);
    return TRUE;
}

CString GetTextEditorProgram()
{
    const CString configured = CVantrelPreferences::GetString(kTextEditorSetting, "");
    if (!configured.IsEmpty())
        return configured;
    for (const char* editor : {"gnome-text-editor", "gedit", "kate", "mousepad", "pluma", "xed", "featherpad"})
    {
        const std::string found = platform::FindProgram(editor);
        if (!found.empty())
            return CString(found.c_str());
    }
    return CString();
}

CString GetClientAccessLauncherCommand()
{
    std::lock_guard<std::mutex> lock(g_launcherMutex);
    if (g_launcherCommand.IsEmpty())
        g_launcherCommand = CVantrelPreferences::GetString("", "", HKEY_CURRENT_USER, kLauncherKey, TRUE);
    return g_launcherCommand;
}

void SetClientAccessLauncherCommand(const CString& command)
{
    if (command.IsEmpty())
        return;
    std::lock_guard<std::mutex> lock(g_launcherMutex);
    RegDeleteTreeA(HKEY_CURRENT_USER, kLauncherKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kLauncherKey);
    g_launcherCommand = command;
    CVantrelPreferences::SetString("", command, TRUE, HKEY_CURRENT_USER, kLauncherKey);
}

std::vector<CString> SplitFileTypeCommand(const CString& command, const CString& target)
{
    // The words as a Windows command line quotes them: blanks outside quotes divide,
    // backslashes are literal unless a quote follows them.
    const QString text = command.Q();
    std::vector<CString> words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        const QChar c = text[i];
        if (c == QLatin1Char('\\'))
        {
            qsizetype run = 0;
            while (i + run < text.size() && text[i + run] == QLatin1Char('\\'))
                ++run;
            const bool beforeQuote = i + run < text.size() && text[i + run] == QLatin1Char('"');
            word += QString(beforeQuote ? run / 2 : run, QLatin1Char('\\'));
            i += run - 1;
            if (beforeQuote && run % 2 == 1)
            {
                word += QLatin1Char('"');
                ++i;
            }
            inWord = true;
        }
        else if (c == QLatin1Char('"'))
        {
            quoted = !quoted;
            inWord = true;
        }
        else if ((c == QLatin1Char(' ') || c == QLatin1Char('\t')) && !quoted)
        {
            if (inWord)
                words.emplace_back(word);
            word.clear();
            inWord = false;
        }
        else
        {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.emplace_back(word);
    for (CString& argument : words)
        ReplaceText(argument, "%1", target);
    return words;
}

BOOL RunFileTypeCommand(const CString& command, const CString& target)
{
    std::vector<CString> words = SplitFileTypeCommand(command, target);
    if (words.empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    const CString program = words.front();
    words.erase(words.begin());
    DWORD exitCode = 0;
    return RunProcess(program, words, CString(), SW_SHOWNORMAL, &exitCode);
}
