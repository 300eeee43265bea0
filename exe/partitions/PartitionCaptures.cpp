// Configuration captures of the partition helper: a Pellor server's fibre channel list and a
// partition's configuration summary, both kept in local copies; a console's saved text files,
// its managed systems and their partitions.
#include "PartitionHelper.h"

#include "AppWndLink.h"
#include "PartitionTexts.h"
#include "RemoteCommand.h"
#include "TovkConfig.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QFile>

namespace
{
const char kManagedSystemsCommand[] = "lssyscfg -r sys -F name,state";
} // namespace

bool CPartitionHelper::HasConnectionRecord() const
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    return appWnd && appWnd->GetConnectionInfo(m_strSystem);
}

CString CPartitionHelper::CaptureText(const CString& raw, const CString& lastCommand)
{
    CString text = raw;
    const int found = lastCommand.IsEmpty() ? -1 : text.Find(lastCommand);
    if (found >= 0)
        text = text.Mid(found + lastCommand.GetLength() + 1);
    text.Replace("| oem_setup_env \r\n", "");
    text.Replace("| oem_setup_env", "");
    text.Replace("> print \"", "");
    return text;
}

CString CPartitionHelper::GetNPIVConfiguration(bool refresh)
{
    const CString scripts = ScriptDirectory();
    const CString local = GetAppDataDir() + "/PELLOR_" + m_strSystem + "_npivcfg.out";
    const CString listing = "cat ~/zkmnpivcfg.txt";
    if (refresh || !QFile::exists(local.Q()))
    {
        if (!HasConnectionRecord())
            return CString();
        CString input = GetAppDataDir() + "/PELLOR_" + m_strSystem + "_npivcfg.txt";
        CString output;
        const std::vector<CString> commands{"cd " + scripts, scripts + "getVfcList.sh ~/zkmnpivcfgtmp.txt",
                                            "/usr/bin/sort ~/zkmnpivcfgtmp.txt > ~/zkmnpivcfg.txt", listing};
        if (!RunSSHCommands(commands, input, output, true, true, false, 2, true, true))
            return CString();
        QFile::remove(local.Q());
        if (!QFile::copy(output.Q(), local.Q()))
            return CString();
    }
    return CaptureText(ReadFileIntoString(local, false), WrapForPellor(listing));
}

CString CPartitionHelper::BuildConfigSummary(bool refresh)
{
    m_bSettingsFlag = TRUE;
    if (CVantrelPreferences::GetConnectionFTPMethod(m_strSystem, TRUE) == TRANSFER_DISABLED)
    {
        MsgBox(GetOwnerWnd(),
               "FTP use has been disabled to this system within Vantrel.  Edit the connection and set the Transfer "
               "Method to another in order to use this feature.",
               MB_OK | MB_ICONINFORMATION, "FTP use disabled to " + m_strSystem);
        return CString();
    }
    const CString scripts = ScriptDirectory();
    const CString file = m_strSystem + "_zkmsyscfg0.nmon";
    const CString local = GetAppDataDir() + "/" + file;
    if (refresh || !QFile::exists(local.Q()))
    {
        if (!HasConnectionRecord())
            return CString();
        const CString build = WrapForPellor(scripts + "buildcfgsummary.sh " + file);
        QFile::remove(local.Q());
        CString input = GetAppDataDir() + "/" + m_strSystem + "_zkmsyscfg0.txt";
        CString output = GetAppDataDir() + "/" + m_strSystem + "_zkmsyscfg0tmp.txt";
        // Queued for the remote-command worker, the download behind them. A Pellor's restricted
        // shell has no rm of its own: the removal goes to its root shell as the build does.
        if (!RunSSHCommands({WrapForPellor("rm " + scripts + file), build}, input, output, true, false, false, 2, false, true))
            return CString();
        const CString ran = ReadFileIntoString(output, false);
        const int found = ran.Find(build);
        if (found >= 0 && ran.Mid(found + build.GetLength()).Find("completed successfully") < 0)
            return CString();
        DownloadFile(file, GetAppDataDir() + "/", scripts, 0, -1, 0, 0, 1, 0, 0, -1.0);
        CRemoteCommand::StartThread();
    }
    CString text = ReadFileIntoString(local, false);
    if (text.Find("\r\n") < 0)
        text.Replace("\n", "\r\n");
    return text;
}

CString CPartitionHelper::ReadTovkTextFile(const CString& name, const CString& marker) const
{
    return TovkText(ReadFileIntoString(GetTovkDir() + name + ".txt", false), marker);
}

CString CPartitionHelper::TovkText(const CString& raw, const CString& marker)
{
    CString text = raw;
    text.Trim();
    if (text.Right(1) == ">")
    {
        text = text.Left(text.GetLength() - 1);
        text.Trim();
    }
    if (marker.IsEmpty())
        return text;
    const int found = text.Find(marker);
    if (found < 0)
        return text;
    const int feed = text.Find('\n', found);
    CString line = feed < 0 ? text.Mid(found) : text.Mid(found, feed - found);
    line.TrimRight("\r");
    return line;
}

CString CPartitionHelper::ConsoleFolder() const
{
    CString folder = GetTovkDir();
    if (folder.Right(1) == "/")
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

void CPartitionHelper::RunSaved(const CString& command)
{
    CString input;
    CString output;
    if (RunSSHCommands({command}, input, output, true, true, false, 2, false, true))
        SplitOutputPerCommand({command}, output, ConsoleFolder(), true);
}

void CPartitionHelper::GetManagedSystems(bool withStates)
{
    RunSaved(kManagedSystemsCommand);
    ParseManagedSystemsFile(CommandOutputFile(ConsoleFolder(), kManagedSystemsCommand), withStates);
}

std::vector<CString> CPartitionHelper::ManagedSystemsOf(const CString& text, bool withStates)
{
    std::vector<CString> systems;
    int begin = 0;
    while (begin < text.GetLength())
    {
        const int feed = text.Find('\n', begin);
        const int end = feed < 0 ? text.GetLength() : feed + 1;
        CString line = text.Mid(begin, end - begin);
        begin = end;
        line.Replace("\r\n", "");
        line.Replace("\n", "");
        line.TrimRight();
        const int comma = line.Find(',');
        if (comma < 0)
            continue;
        const CString name = line.Left(comma);
        CString state = line.Mid(comma + 1);
        if (const int second = state.Find(','); second >= 0)
            state = state.Left(second);
        if (name.IsEmpty())
            continue;
        if (withStates)
            systems.push_back(name + ", " + state);
        else if (state == "Operating" || state == "Standby")
            systems.push_back(name);
    }
    return systems;
}

void CPartitionHelper::ParseManagedSystemsFile(const CString& path, bool withStates)
{
    const CString text = "\n" + ReadFileIntoString(path, true);
    if (text == "\n")
        return;
    m_vecManagedSystems = ManagedSystemsOf(text, withStates);
}

bool CPartitionHelper::SetManagedSystems(const CString& names, bool withStates)
{
    std::vector<CString> split;
    SplitDelimitedString(names, &split, false, ",", false, true);
    m_vecManagedSystems.clear();
    if (!split.empty())
        m_vecManagedSystems = split;
    else
        GetManagedSystems(withStates);
    return true;
}

bool CPartitionHelper::GetPartitions(const CString& managedSystem, std::vector<KeyValueRecord>* records)
{
    if (!records)
        return false;
    records->clear();
    // The name is one word of the console's command line, whatever it holds.
    const CString command = "lssyscfg -r lpar -m " + CTovkConfig::ConsoleWord(managedSystem);
    RunSaved(command);
    ParseKeyValueLines(ReadFileIntoString(CommandOutputFile(ConsoleFolder(), command), true), records, nullptr, 0,
                       ",");
    return true;
}
