// What is installed on a partition: the server scripts' build, the Pellor level, Ovelk.
#include "PartitionHelper.h"

#include "AppWndLink.h"
#include "ConnectionInfo.h"
#include "FTPTransfer.h"
#include "PartitionTexts.h"
#include "Quoting.h"
#include "VantrelPreferences.h"
#include "WinInet.h"
#include "Workstation.h"

bool CPartitionHelper::RunAlone(const CString& command, const CString& inputName, const CString& outputName,
                                bool showWindow, int sessionMode, bool wrap, CString& output)
{
    CString input = GetAppDataDir() + "/" + inputName;
    CString outputFile = GetAppDataDir() + "/" + outputName;
    if (!RunSSHCommands({command}, input, outputFile, showWindow, true, false, sessionMode, wrap, true))
        return false;
    output = ReadFileIntoString(outputFile, true);
    return true;
}

bool CPartitionHelper::ReadServerBuild(const CString& output, const CString& command)
{
    const int found = output.Find(command);
    if (found < 0)
    {
        m_strServerBuild.Empty();
        return false;
    }
    const CString text = output.Mid(found + command.GetLength() + 1);
    const int blank = text.Find(' ');
    if (text.Find("cat:") >= 0 || blank < 1 || blank > 4)
    {
        m_strServerBuild.Empty();
        return false;
    }
    m_strServerBuildDate = text.Mid(blank + 1, 19);
    m_strServerBuild = text.Left(blank);
    m_strServerBuild.Replace("\r\n", "");
    m_strServerBuild.Replace("\n", "");
    return true;
}

CString CPartitionHelper::CheckServerBuild()
{
    if (m_iConnectionKind == 3)
        return "31";
    if (!HasConnectionRecord())
        return CString();
    const CString command = "cat " + ShellWord(ScriptDirectory() + "qzkmvrm.txt");
    CString output;
    if (!RunAlone(command, m_strSystem + "_CheckBuildNbr.txt", m_strSystem + "_CheckBuildNbr.out", true, 2, true,
                  output))
    {
        m_strServerBuild.Empty();
        return CString();
    }
    ReadServerBuild(output, WrapForPellor(command));
    return m_strServerBuild;
}

CString CPartitionHelper::CheckPellorLevel()
{
    if (m_iConnectionKind != 10)
        return CString();
    const CString command = "ioscli ioslevel";
    CString output;
    if (!RunAlone(command, m_strSystem + "_CheckPellorLevel.txt", m_strSystem + "_CheckPellorLevel.out", true, 2,
                  false, output))
    {
        m_strPellorLevel.Empty();
        return CString();
    }
    const int found = output.Find(command);
    if (found < 0)
    {
        m_strPellorLevel.Empty();
        return CString();
    }
    // The level follows the echoed command's line end, however the console ends its lines.
    m_strPellorLevel = output.Mid(found + command.GetLength());
    m_strPellorLevel.Replace("\r", "");
    m_strPellorLevel.Replace("\n", "");
    return m_strPellorLevel;
}

bool CPartitionHelper::CheckOvelkLevel(CString* level)
{
    CString folder = ScriptDirectory();
    folder.TrimRight();
    if (folder.Right(1) != "/")
        folder += "/";
    const CString command = ShellWord(folder + "getovelkver.sh");
    CString output;
    if (!RunAlone(command, m_strSystem + "_CheckOvelk.txt", m_strSystem + "_CheckOvelk.out", true, 2,
                  m_iConnectionKind == 10, output))
        return false;
    const int found = output.Find(command);
    if (found < 0)
        return false;
    CString text = output.Mid(found + command.GetLength());
    text.TrimRight();
    if (text.Right(1) == "#")
        text = text.Left(text.GetLength() - 1);
    if (level)
        *level = text;
    return text.Find("Not installed") < 0;
}

bool CPartitionHelper::CreateProblemInfo(const CString& remoteDirectory)
{
    if (!CheckOvelkLevel(nullptr))
        return true;
    if (!HasConnectionRecord())
        return false;
    const CString command =
        "cp " + ShellWord(m_strSourceDir + "/PROBLEM.INFO") + " " + ShellWord(remoteDirectory + "/PROBLEM.INFO");
    CString output;
    RunAlone(command, "CreateProblemInfoFile_" + m_strSystem + ".txt", "CreateProblemInfoTempFile_" + m_strSystem + ".txt",
             false, 0, false, output);
    return true;
}

bool CPartitionHelper::FileExistsFTP(const CString& remotePath)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd)
        return false;
    DWORD error = 0;
    CString details;
    const ConnectionInfoPtr record =
        appWnd->IsFTPConnectionAvailable(m_strSystem, FALSE, &error, details, -1, TRUE, m_bSettingsFlag);
    if (!record || !record->m_pTransferSession || record->m_pTransferSession->GetMethod() != 0)
        return false;
    HINTERNET file = FtpOpenFileA(record->m_pTransferSession->GetConnection(), remotePath.Q().toUtf8().constData(),
                                  GENERIC_READ, FTP_TRANSFER_TYPE_ASCII | INTERNET_FLAG_RELOAD, 0);
    if (!file)
        return false;
    // The transfer starts with the first read: a file that is not there fails it.
    char first = 0;
    DWORD read = 0;
    const BOOL readable = InternetReadFile(file, &first, 1, &read);
    InternetCloseHandle(file);
    return readable != FALSE;
}
