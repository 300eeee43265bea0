#include "RunSQLScripts.h"

#include "AnsiText.h"
#include "AppLog.h"
#include "ProgramRunner.h"
#include "WindowRouting.h"
#include "WindowStyles.h"
#include "Workstation.h"

#include <QtCore/QFile>

namespace
{
constexpr const char* kCaption = "KVD Vantrel for Halvos";
constexpr const char* kOldLauncher = "fklundbs.exe";
constexpr UINT kInformation = 0x40;

// Splits a command line into words; double quotes group blanks into one word.
std::vector<CString> CommandWords(const CString& command)
{
    std::vector<CString> words;
    CString word;
    bool quoted = false;
    bool inWord = false;
    for (int i = 0; i < command.GetLength(); ++i)
    {
        const QChar c = command[i];
        if (c == '"')
        {
            quoted = !quoted;
            inWord = true;
        }
        else if (c.isSpace() && !quoted)
        {
            if (inWord)
                words.push_back(word);
            word.Empty();
            inWord = false;
        }
        else
        {
            word += CString(QString(c));
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}
} // namespace

CRunSQLScripts::CRunSQLScripts(IVantrelWindow* owner, const CString& systemName, const CString& sql)
    : m_pOwner(owner), m_strSystemName(systemName), m_strSQL(sql)
{
}

CString CRunSQLScripts::ScriptPath()
{
    CString folder = GetTempDir();
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    return folder + "KelvTemp.sql";
}

std::vector<CString> CRunSQLScripts::LauncherArguments(const CString& openCommand, const CString& system,
                                                       const CString& script)
{
    CString command = openCommand;
    command.Replace("\"%1\"", "rss");
    // The launcher runs with an argument list: the system and the file stay one word each.
    std::vector<CString> words = CommandWords(command);
    words.push_back("/SYSTEM=" + system);
    words.push_back("/FILE=" + script);
    return words;
}

void CRunSQLScripts::Inform(const CString& text)
{
    MsgBox(m_pOwner, text, kInformation, kCaption);
}

bool CRunSQLScripts::WriteScript(const CString& path)
{
    CString text = m_strSQL;
    text.Replace("\r\n", "\n");
    text.Replace("\n", "\r\n");
    QFile file(path.Q());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !WriteAnsiText(file, text))
    {
        Inform("Unable to write " + path + ": " + CString(file.errorString()));
        return false;
    }
    return true;
}

bool CRunSQLScripts::Launch()
{
    const CString script = ScriptPath();
    if (!WriteScript(script))
        return false;
    if (const CString open = GetNewClientOpenCommand(); !open.IsEmpty())
    {
        std::vector<CString> words = LauncherArguments(open, m_strSystemName, script);
        const CString program = words.empty() ? CString() : words.front();
        words.erase(words.begin());
        if (!program.IsEmpty() && RunProcess(program, words, CString(), SW_SHOWNORMAL, nullptr))
            return true;
        Inform("Unable to launch Run SQL Scripts");
        return false;
    }
    CString folder = GetClientAccessInstallPath();
    if (!folder.IsEmpty() && folder.Right(1) != "/" && folder.Right(1) != "\\")
        folder += folder.Find('\\') >= 0 ? "\\" : "/";
    folder += "Shared";
    const CString program = folder + "/" + kOldLauncher;
    if (QFile::exists(program.Q()))
    {
        if (!RunProcess(program, {script, "/s=" + m_strSystemName, "/c=Vantrel.exe"}, folder, SW_SHOWNORMAL,
                        nullptr))
            Inform("Unable to launch Run SQL Scripts");
        return true;
    }
    Inform("Unable to locate the required program at the following path: \r\n" + folder +
           "\r\n\r\nEnsure that the required database components of Ferrolink for Windows are installed before using "
           "this option.");
    return false;
}
