// Command lists of the partition helper: SEND scripts, their runs and their results.
#include "PartitionHelper.h"

#include "AppLog.h"
#include "FolderData.h"
#include "AppWndLink.h"
#include "NumberText.h"
#include "PartitionTexts.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "TextHelpers.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

namespace
{
CString SendLine(const CString& text)
{
    return "SEND \"" + text + "\";\n";
}
} // namespace

CString CPartitionHelper::WrapForPellor(const CString& command) const
{
    if (m_iConnectionKind != 10)
        return command;
    // Inside the print quotes the shell would expand or end on these.
    CString inner = command;
    inner.Replace("\\", "\\\\");
    inner.Replace("\"", "\\\"");
    inner.Replace("$", "\\$");
    inner.Replace("`", "\\`");
    return "print \"" + inner + "\" | oem_setup_env";
}

CString CPartitionHelper::BuildScript(const std::vector<CString>& commands, int sessionMode)
{
    CString script;
    for (const CString& command : commands)
        script += SendLine(command);
    script += SendLine(sessionMode == 1 || sessionMode == 2 ? "<<WAIT>>" : "<<ENDSCRIPT>>");
    return script;
}

std::vector<CPartitionHelper::CommandResult> CPartitionHelper::PairResults(const CString& output)
{
    const std::vector<CString> lines = CRemoteCommandQueue::KeptOutputLines(output);
    std::vector<CommandResult> results;
    for (size_t k = 0; k < lines.size();)
    {
        CommandResult pair{lines[k], CString()};
        if (k + 1 < lines.size() && lines[k + 1].Left(1) != ">")
        {
            pair.result = lines[k + 1];
            k += 2;
        }
        else
            k += 1;
        results.push_back(pair);
    }
    return results;
}

bool CPartitionHelper::RunSSHCommands(const std::vector<CString>& commands, CString& inputFile, CString& outputFile,
                                      bool showWindow, bool wait, bool viewOutput, int sessionMode,
                                      bool wrapForPellor, bool addToStatus)
{
    CVantrelAppWndLink* appWnd = GetAppWnd();
    if (!appWnd || !appWnd->GetConnectionInfo(m_strSystem))
        return false;
    for (const CString& command : commands)
        if (command.Find('\n') >= 0 || command.Find('\r') >= 0)
        {
            // A line break would start a second line of the script.
            VANTREL_LOG(m_strSystem + " - a command with a line break is refused: " + command, LOG_ERROR,
                        "CZebrunHelper::RunSSHCommands");
            return false;
        }
    CWaitCursorOnUIThread waitCursor(GetOwnerWnd());
    QElapsedTimer started;
    started.start();
    std::vector<CString> sent;
    for (const CString& command : commands)
    {
        sent.push_back(wrapForPellor ? WrapForPellor(command) : command);
        if (!wait && addToStatus)
            CRemoteCommand::AddCommand(m_strSystem, sent.back(), "Completed successfully", COMMAND_KIND_PARTITION);
    }
    const CString script = BuildScript(sent, sessionMode);
    bool result = true;
    if (wait || sessionMode == 1)
        result = RunSSHScript(script, inputFile, outputFile, showWindow, wait, viewOutput, sessionMode);
    if (wait && result && addToStatus)
    {
        const CString output = ReadFileIntoString(outputFile, false);
        const CString elapsed = "Complete (" + FormatDouble(started.elapsed() / 1000.0, 2) + " seconds)";
        for (const CommandResult& pair : PairResults(output))
        {
            CommandInfo note;
            note.m_iKind = COMMAND_KIND_NOTE;
            note.m_strSystem = m_strSystem;
            note.m_strCommand = pair.command;
            note.m_strErrorText = pair.result;
            note.m_strExpectedResult =
                pair.result.Find("rksh") >= 0 || pair.result.Find("cat:") >= 0 ? CString("FAILED") : elapsed;
            CRemoteCommand::AddCommand(note);
        }
    }
    if (addToStatus)
        CRemoteCommand::StartThread();
    return result;
}

bool CPartitionHelper::RunSSHCommands(const std::vector<CString>& commands, CString& text, CString& outputFile,
                                      BOOL readOutput, BOOL notepad, int endMode)
{
    (void)text;
    // The queue's worker has a session of its own beside the user-interface thread's.
    m_iSession = 1;
    CString inputFile;
    return RunSSHCommands(commands, inputFile, outputFile, true, readOutput != FALSE, notepad != FALSE, endMode, false,
                          false);
}

bool CPartitionHelper::RunSSHCommand(const CString& command, CString* result, bool returnOutput, bool trimLeft,
                                     bool wrapForPellor)
{
    CString inputFile = GetTempDir() + "/SSHCmd.txt";
    CString outputFile;
    if (!RunSSHCommands({command}, inputFile, outputFile, true, true, false, 2, wrapForPellor, true))
        return false;
    if (returnOutput && result)
    {
        const CString sent = wrapForPellor ? WrapForPellor(command) : command;
        SplitOutputPerCommand({sent}, outputFile, GetTempDir(), trimLeft);
        *result = ReadFileIntoString(CommandOutputFile(GetTempDir(), sent), true);
    }
    return true;
}

void CPartitionHelper::SplitOutputPerCommand(const std::vector<CString>& commands, const CString& outputFile,
                                             const CString& folder, bool trimLeft)
{
    const CString output = ReadFileIntoString(outputFile, true);
    for (size_t i = 0; i < commands.size(); ++i)
    {
        const int found = output.Find(commands[i]);
        if (found < 0 || commands[i].IsEmpty())
            continue;
        const int begin = found + commands[i].GetLength() + 1;
        int end = output.GetLength();
        if (i + 1 < commands.size() && !commands[i + 1].IsEmpty())
        {
            const int next = output.Find(commands[i + 1]);
            if (next >= 0)
                end = next;
        }
        CString part = begin < end ? output.Mid(begin, end - begin) : CString();
        part.TrimRight();
        if (trimLeft)
            part.TrimLeft();
        if (part.Right(1) == ">")
        {
            part = part.Left(part.GetLength() - 1);
            part.TrimRight();
        }
        WriteStringToFile(CommandOutputFile(folder, commands[i]), part, false);
    }
}

bool CPartitionHelper::RunCommandsOnSystems(const std::vector<CString>& systems, const std::vector<CString>& commands,
                                            int limitMs)
{
    for (const CString& system : systems)
    {
        SetSystem(system);
        CString input;
        CString output;
        RunSSHCommands(commands, input, output, false, false, false, 2, true, true);
    }
    for (const CString& system : systems)
    {
        QElapsedTimer waited;
        waited.start();
        const CString pending = GetAppDataDir() + "/" + SessionKey(system, m_iSession) + "_SSHKeepAlive.txt";
        while (QFile::exists(pending.Q()))
        {
            if (waited.elapsed() > limitMs)
                return false;
            WaitStep();
        }
    }
    return true;
}

bool RunScriptForOutput(CZebrunHelper& helper, const std::vector<CString>& commands, CString& output)
{
    CString input;
    CString outputFile;
    output.Empty();
    if (!helper.RunSSHCommands(commands, input, outputFile, true, true, false, 2, true, true))
        return false;
    output = ReadFileIntoString(outputFile, false);
    for (const CString& command : commands)
        output.Replace("> " + helper.WrapForPellor(command) + "\r\n", "");
    return true;
}

CString CPartitionHelper::RunScriptToBuildFile(const std::vector<CString>& commands)
{
    CString output;
    RunScriptForOutput(*this, commands, output);
    return output;
}

bool CPartitionHelper::BuildFolderDataRows(const std::vector<CString>& commands, CFolder* parent, int rowKind,
                                           std::vector<CFolderData*>& rows, bool wrapForPellor, bool splitColumns)
{
    const int kind = m_iConnectionKind;
    if (!wrapForPellor)
        m_iConnectionKind = 4;
    CString text = RunScriptToBuildFile(commands);
    m_iConnectionKind = kind;
    AppendTextRows(text, parent, rowKind, rows, splitColumns);
    return true;
}

void AppendTextRows(CString text, CFolder* parent, int rowKind, std::vector<CFolderData*>& rows, bool splitColumns)
{
    text.TrimRight();
    while (!text.IsEmpty())
    {
        const int end = text.Find('\n');
        CString line = end < 0 ? text : text.Left(end);
        line.TrimRight("\r");
        auto* row = new CFolderData(parent, rowKind);
        if (splitColumns)
        {
            std::vector<CString> columns;
            SplitDelimitedString(line, &columns, false, ",", false, true);
            for (size_t i = 0; i < columns.size(); ++i)
                row->SetValue(static_cast<int>(i), columns[i]);
        }
        else
            row->SetValue(0, line);
        rows.push_back(row);
        if (end < 0)
            break;
        text = text.Mid(end + 1);
        text.TrimRight();
    }
}
