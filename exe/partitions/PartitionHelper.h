#pragma once
// The partition helper: one per use, bound to one Frestel connection (a Zebrun or Linux
// partition, a Pellor server, a Tovk console). It runs command lists and scripts through
// the SSH console program, keeps console sessions per system and session index, checks
// and installs the server scripts, and queues downloads. Used by one thread at a time;
// the session table is the program's kept helper processes.
#include "PartitionTexts.h"
#include "RemoteCommand.h"
#include "ZebrunHelper.h"

#include <vector>

class CFolder;
class CWnd;
class CFolderData;
class IVantrelWindow;

class CPartitionHelper : public CZebrunHelper
{
public:
    // A component type of -1 is read from the system's connection type: "Pellor" 10,
    // "Zebrun" 4, anything else 11; with an empty system it stays -1.
    CPartitionHelper(HWND owner, const CString& system, int componentType, BOOL partitionSettings);

    using CZebrunHelper::RunSSHCommands;

    void InitSettings();
    // The partition's server scripts folder (DQScriptDir), with its final "/".
    static CString ScriptDirectory();
    // The system text split at "," (trimmed, duplicates kept).
    void GetSystemList(std::vector<CString>* list) const;
    // The local folder of a console's text files, made when missing.
    CString GetTovkDir() const;
    // The session's key + "_SSHKeepAlive": the base name of the session's files.
    CString GetKeepAliveName() const;
    IVantrelWindow* GetOwnerWnd() const;
    int GetSession() const { return m_iSession; }
    const CString& GetJavaProgram() const { return m_strJavaProgram; }
    bool GetPartitionSettings() const;

    void SetSystem(const CString& system) override;
    // The kind the views take from the folder they act on (3 console, 4 Zebrun, 10 Pellor).
    void SetConnectionKind(int kind) { m_iConnectionKind = kind; }
    // Stores the system as its own collection systems (system + "_Collection_Systems").
    void SetCollectionSystems();
    void SetSession(int session) override { m_iSession = session; }
    CString GetDefaultAnalysisSystem(const CString& system, const CString& systemKind) override;
    bool AskAnalysisDatabase(HWND owner, int componentType) override;
    // Stores the analysis system; an empty name clears it and asks for one at once.
    void SetDefaultAnalysisSystem(const CString& system);

    // The session table: a console process of the system and index still runs.
    static bool IsSSHSessionRunning(const CString& system, int session);
    static void EndAllSSHSessions();
    static bool IsScpAvailable(const CString&) { return true; }
    // The session's key: system, "_", index, trimmed and upper-cased.
    static CString SessionKey(const CString& system, int session);

    // Console sessions and scripts.
    bool RunSSHScript(const CString& script, CString& inputFile, CString& outputFile, bool showWindow, bool wait,
                      bool viewOutput, int sessionMode);
    bool EnsureSSHSession(const CString& system, int session) override;
    void EndSSHSessions(const CString& system);
    void CloseSSHConnection() override { EndSSHSessions(m_strSystem); }
    // A 10 ms step of a wait: events go on on the user-interface thread.
    static void WaitStep();
    // The console's text for an exit code 1 to 8, "" for any other.
    static CString ConsoleExitText(int code);

    // Command lists.
    bool RunSSHCommands(const std::vector<CString>& commands, CString& inputFile, CString& outputFile,
                        bool showWindow, bool wait, bool viewOutput, int sessionMode, bool wrapForPellor,
                        bool addToStatus) override;
    // The remote-command queue's call: waits for the output, no wrapping, no status entries.
    bool RunSSHCommands(const std::vector<CString>& commands, CString& text, CString& outputFile, BOOL readOutput,
                        BOOL notepad, int endMode) override;
    bool RunSSHCommand(const CString& command, CString* result, bool returnOutput, bool trimLeft,
                       bool wrapForPellor) override;
    CString WrapForPellor(const CString& command) const override;
    // Queues the commands for each listed system, then waits until every system's session
    // has taken its script; false when the limit (ms) passes first.
    bool RunCommandsOnSystems(const std::vector<CString>& systems, const std::vector<CString>& commands,
                              int limitMs);
    // The find script of the data kind (865 nmon, 867 Ovelk, any other advisor) started for
    // the directories asked for (remembered per kind and system): on every system of the
    // helper, or queued inside a host command. False when cancelled or not started.
    bool FindData(int kind, bool onHost, bool ask, CWnd* parent);
    static CString FindCommand(int kind, bool onHost, const CString& scriptDir, const CString& directories);
    // The same search for the remembered directories, queued behind what the queue holds
    // already (one partition command per system of the helper, or one host command).
    void QueueFindData(int kind, bool onHost);
    // The run's output without the echoed command lines; "" when the run fails.
    CString RunScriptToBuildFile(const std::vector<CString>& commands);
    // One new row under the parent per output line (columns split at commas when asked),
    // appended to rows, which the caller then owns.
    bool BuildFolderDataRows(const std::vector<CString>& commands, CFolder* parent, int rowKind,
                             std::vector<CFolderData*>& rows, bool wrapForPellor, bool splitColumns);
    // The SEND script of the commands, closed by the wait line for modes 1 and 2.
    static CString BuildScript(const std::vector<CString>& commands, int sessionMode);
    // The console output's command lines paired with their result lines.
    struct CommandResult
    {
        CString command;
        CString result;
    };
    static std::vector<CommandResult> PairResults(const CString& output);
    static void SplitOutputPerCommand(const std::vector<CString>& commands, const CString& outputFile,
                                      const CString& folder, bool trimLeft);
    void SplitCommandOutput(const std::vector<CString>& commands, const CString& outputFile, const CString& folder,
                            BOOL trimLeft) override
    {
        SplitOutputPerCommand(commands, outputFile, folder, trimLeft != FALSE);
    }

    // Checks.
    CString CheckServerBuild() override;
    CString CheckPellorLevel() override;
    bool CheckOvelkLevel(CString* level) override;
    bool CreateProblemInfo(const CString& remoteDirectory) override;
    bool FileExistsFTP(const CString& remotePath) override;
    // Cuts the build and date out of the version file's output after the echoed command.
    bool ReadServerBuild(const CString& output, const CString& command);

    // Install.
    bool InstallServerScripts(const CString& systems) override;

    // Queued transfers.
    bool DownloadFile(const CString& file, const CString& localDirectory, const CString& remoteDirectory, int open,
                      int transferMethod, int runNow, int batchIndex, int batchCount, int option, int showWindow,
                      double size) override;
    bool DownloadFileTo(const CString& remotePath, const CString& localPath, int open, int transferMethod, int runNow,
                        int batchIndex, int batchCount, int option, int showWindow, double size) override;
    bool UploadFile(const CString& file, const CString& localDirectory, const CString& remoteDirectory,
                    int transferMethod, int runNow, int batchIndex, int batchCount, int option, int showWindow,
                    double size) override;

    // The pairs copied by PuTTY's pscp over SCP, one run per file, the host key pinned and
    // a password only through a pipe; false when the copy could not be set up (the reason
    // in status), else the final status line. Before uploads to a host its targets are
    // removed through the host's remote commands.
    bool TransferFilesSSH(const std::vector<CString>& localPaths, const std::vector<CString>& remotePaths,
                          const CString& remotePath, CString& status, bool download, bool option,
                          int showWindow) override;
    // The pairs moved by one run of the FTPS helper program, its progress on the message bar;
    // false only when the run could not be set up (the reason in status), else the final
    // status line. A pair whose path holds a comma or a line break fails alone.
    bool TransferFilesSSL(const std::vector<CString>& localPaths, const std::vector<CString>& remotePaths,
                          const CString& remotePath, CString& status, bool download, bool option, int showWindow,
                          bool binary) override;
    // The helper program's input line of one pair: a download's remote entry loses its
    // ",size" (the size goes into the line) and lands in the local entry's folder, a remote
    // folder ("/" at the end) becoming every file of it; an upload goes into the remote
    // entry's folder, a local folder taking each of its files, and on a host connection a
    // remote "LIBRARY/" into that library. False when a path holds a comma or a line
    // break; file is the pair's file either way.
    static bool MakeSSLTransferLine(bool download, const CString& localEntry, const CString& remoteEntry,
                                    bool hostConnection, bool binary, CString& line, CString& file);
    // A remote text file read over the system's plain FTP connection; "" on failure, said
    // in a message unless quiet.
    CString ReadRemoteFile(const CString& remotePath, int size, BOOL quiet) override;

    // Configuration captures. The fibre channel list of a Pellor server (getVfcList.sh,
    // sorted), its echoes cut out; the local copy is used unless refresh is asked or it is
    // missing. "" on failure.
    CString GetNPIVConfiguration(bool refresh);
    // The configuration summary's local copy, in CR LF lines. With refresh (or no copy) the
    // build on the partition and the download are queued first, so the copy is there only
    // once the queue has run them. "" on failure or while the transfers are disabled (said).
    CString BuildConfigSummary(bool refresh);
    CString GetConfigurationSummary(BOOL refresh) override { return BuildConfigSummary(refresh != FALSE); }
    CString GetFibreChannelConfig(BOOL refresh) override { return GetNPIVConfiguration(refresh != FALSE); }
    // A console text file of the console folder, without the prompt; with a marker found,
    // only its line from the marker on.
    CString ReadTovkTextFile(const CString& name, const CString& marker) const;
    static CString TovkText(const CString& raw, const CString& marker);
    // The output after the last command's echo (and the character after it) with the
    // echoes of Pellor-wrapped commands removed.
    static CString CaptureText(const CString& raw, const CString& lastCommand);

    // Managed systems of a console. The console is asked, its answer saved in the console
    // folder, and the saved answer read (a failed run leaves the last one in effect).
    void GetManagedSystems(bool withStates);
    // A saved answer's managed systems ("name, state" with states, else only the Operating
    // and Standby ones); a missing or empty file leaves the list as it is.
    void ParseManagedSystemsFile(const CString& path, bool withStates);
    // The lines' managed systems: the name before the first comma, the state up to a second.
    static std::vector<CString> ManagedSystemsOf(const CString& text, bool withStates);
    // The listed names, or the console's when the list is empty; true.
    bool SetManagedSystems(const CString& names, bool withStates);
    // The partitions of a managed system as key/value records, from the console's saved
    // answer; false only without a list.
    bool GetPartitions(const CString& managedSystem, std::vector<KeyValueRecord>* records);

    std::vector<CString> m_vecManagedSystems;
    CString m_strSourceDir;
    int m_iAnalysisDBType = 0;
    BOOL m_bPuttyFound = TRUE;

private:
    bool HasConnectionRecord() const;
    // The console folder without its final "/".
    CString ConsoleFolder() const;
    // Runs the console command alone and saves its output in the console folder.
    void RunSaved(const CString& command);
    void QueueTransfer(const CString& command, const TransferParms& parms, int runNow) const;
    TransferParms MakeTransferParms(bool binary, int transferMethod, int batchIndex, int batchCount, int option,
                                    int showWindow, double size) const;
    // Runs one command alone in the session with the given files; false when the run fails.
    bool RunAlone(const CString& command, const CString& inputName, const CString& outputName, bool showWindow,
                  int sessionMode, bool wrap, CString& output);

    IVantrelWindow* m_pOwnerWnd = nullptr;
    int m_iSession = 0;
    CString m_strJavaProgram;
};

// The script's output without the echoed command lines; false when the script does not run.
bool RunScriptForOutput(CZebrunHelper& helper, const std::vector<CString>& commands, CString& output);
// One row of the kind under the parent per line of the text (columns split at commas when
// asked), appended to rows; an empty text gives none.
void AppendTextRows(CString text, CFolder* parent, int rowKind, std::vector<CFolderData*>& rows, bool splitColumns);
