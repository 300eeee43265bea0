#pragma once
// The partition helper as the base layers see it: transfers over SSH and FTPS and
// commands run on a partition's shell (Unix, virtual I/O server, management console).
// The partition layer registers how a helper is made; until it does none is made and
// callers report the work as not available.
#include "CString.h"
#include "Win32Types.h"

#include <functional>
#include <memory>
#include <vector>

class CZebrunHelper
{
public:
    // A connection kind of -1 is looked up from the system; the settings flag selects the
    // program's own connection keys over the client-access environment's.
    CZebrunHelper(HWND owner, const CString& system, int connectionKind, BOOL settingsFlag)
        : m_hOwner(owner), m_strSystem(system), m_iConnectionKind(connectionKind), m_bSettingsFlag(settingsFlag)
    {
    }
    virtual ~CZebrunHelper() = default;
    CZebrunHelper(const CZebrunHelper&) = delete;
    CZebrunHelper& operator=(const CZebrunHelper&) = delete;

    // How the programs the helper starts show their window (1 = normal).
    void SetShowMode(int mode) { m_iShowMode = mode; }
    int GetShowMode() const { return m_iShowMode; }

    // Whether PuTTY's pscp is installed and enabled for the "SSH (pscp)" method; taken as
    // present until the partition layer tests for it.
    virtual bool IsPuttyAvailable() const { return true; }

    // Moves the files over SSH, local and remote lists pairwise; a download's remote entry
    // may end in "," and the expected size in bytes. True on success, else the error text.
    virtual bool TransferFilesSSH(const std::vector<CString>& localPaths, const std::vector<CString>& remotePaths,
                                  const CString& remotePath, CString& errorText, bool download, bool option,
                                  int showWindow) = 0;
    // The same over FTPS through the secure-transfer program, its command window shown for
    // a show-window value of 1.
    virtual bool TransferFilesSSL(const std::vector<CString>& localPaths, const std::vector<CString>& remotePaths,
                                  const CString& remotePath, CString& errorText, bool download, bool option,
                                  int showWindow, bool binary) = 0;
    // Runs the commands as one script on the partition; with readOutput the session's
    // output is written to a local file whose path comes back. True when the script ran.
    virtual bool RunSSHCommands(const std::vector<CString>& commands, CString& text, CString& outputFile,
                                BOOL readOutput, BOOL notepad, int endMode) = 0;
    // Writes each command's part of the output file to its CommandOutputFile in the folder.
    virtual void SplitCommandOutput(const std::vector<CString>& commands, const CString& outputFile,
                                    const CString& folder, BOOL trimLeft) = 0;
    // The text of a file of the helper's system, fetched by FTP; "" on failure.
    virtual CString ReadRemoteFile(const CString& remotePath, int size, BOOL flag) = 0;
    // One file of a batch to the remote directory ("put"), or from it to the local one
    // ("get", then "open" with the open flag), as records of the remote command queue. The
    // transfer layer is not in this build yet: both answer false, nothing queued.
    virtual bool UploadFile(const CString& file, const CString& localDirectory, const CString& remoteDirectory,
                            int transferMethod, int binary, int batchIndex, int batchCount, int option,
                            int showWindow, double sizeKB)
    {
        (void)file, (void)localDirectory, (void)remoteDirectory, (void)transferMethod, (void)binary;
        (void)batchIndex, (void)batchCount, (void)option, (void)showWindow, (void)sizeKB;
        return false;
    }
    virtual bool DownloadFile(const CString& file, const CString& localDirectory, const CString& remoteDirectory,
                              int open, int transferMethod, int binary, int batchIndex, int batchCount, int option,
                              int showWindow, double sizeKB)
    {
        (void)file, (void)localDirectory, (void)remoteDirectory, (void)open, (void)transferMethod, (void)binary;
        (void)batchIndex, (void)batchCount, (void)option, (void)showWindow, (void)sizeKB;
        return false;
    }
    // Ends the console sessions 0 and 1 of the helper's system; nothing when none runs.
    virtual void CloseSSHConnection() {}

    // The system the helper works on (a list separated by "," for the list operations);
    // pointing it at another forgets the server build texts.
    const CString& GetSystem() const { return m_strSystem; }
    virtual void SetSystem(const CString& system) { m_strSystem = system; }
    // The component type: 3 a console connection, 4 Zebrun, 10 Pellor, 11 anything else.
    int GetComponentType() const { return m_iConnectionKind; }
    // The console session the helper's runs use: 0 the user-interface thread's, 1 the
    // remote-command worker's.
    virtual void SetSession(int session) { (void)session; }
    // Starts the system's console session and waits until it is connected.
    virtual bool EnsureSSHSession(const CString& system, int session)
    {
        (void)system, (void)session;
        return false;
    }

    // The commands as one console script (Part of the partition layer): file names are
    // in-out, "" the defaults; mode 0 one-shot, 1 opens a session, 2 uses it; without
    // wait in mode 2 the commands are only queued. With addToStatus each command's result
    // is listed in the remote-command status view.
    virtual bool RunSSHCommands(const std::vector<CString>& commands, CString& inputFile, CString& outputFile,
                                bool showWindow, bool wait, bool viewOutput, int sessionMode, bool wrapForPellor,
                                bool addToStatus)
    {
        (void)commands, (void)inputFile, (void)outputFile, (void)showWindow, (void)wait, (void)viewOutput;
        (void)sessionMode, (void)wrapForPellor, (void)addToStatus;
        return false;
    }
    // One command in the user-interface session; with returnOutput its own output.
    virtual bool RunSSHCommand(const CString& command, CString* result, bool returnOutput, bool trimLeft,
                               bool wrapForPellor)
    {
        (void)command, (void)result, (void)returnOutput, (void)trimLeft, (void)wrapForPellor;
        return false;
    }
    // On a Pellor server the command through the root shell, else unchanged.
    virtual CString WrapForPellor(const CString& command) const { return command; }

    // The checks of what is installed on the partition; "" or false while unknown.
    virtual CString CheckServerBuild() { return CString(); }
    virtual CString CheckPellorLevel() { return CString(); }
    virtual bool CheckOvelkLevel(CString* level)
    {
        (void)level;
        return false;
    }
    virtual bool CreateProblemInfo(const CString& remoteDirectory)
    {
        (void)remoteDirectory;
        return false;
    }
    virtual bool FileExistsFTP(const CString& remotePath)
    {
        (void)remotePath;
        return false;
    }
    // Installs the server scripts on the listed systems ("" the helper's own) after asking.
    virtual bool InstallServerScripts(const CString& systems)
    {
        (void)systems;
        return false;
    }
    // A download of the full paths, always binary, queued like DownloadFile.
    virtual bool DownloadFileTo(const CString& remotePath, const CString& localPath, int open, int transferMethod,
                                int runNow, int batchIndex, int batchCount, int option, int showWindow, double size)
    {
        (void)remotePath, (void)localPath, (void)open, (void)transferMethod, (void)runNow, (void)batchIndex;
        (void)batchCount, (void)option, (void)showWindow, (void)size;
        return false;
    }
    // False for a name holding one of the text extensions (.txt, .html, .log, .bat, .out,
    // .nmon, .npiv), case-insensitive, anywhere in it.
    static bool IsBinaryTransfer(const CString& fileName);
    // The file SplitCommandOutput writes a command's part to: folder, "/", the command as a
    // valid file name, ".txt".
    static CString CommandOutputFile(const CString& folder, const CString& command);

    // The partition's Pellor level and server-script build, as the checks find them; "" while
    // unknown. The build's timestamp is the one the last build check found.
    virtual CString GetPellorLevel() { return CheckPellorLevel(); }
    virtual CString GetBuildNumber() { return CheckServerBuild(); }
    const CString& GetBuildTimestamp() const { return m_strServerBuildDate; }

    // What the checks found: the server scripts' build and date, the Pellor level.
    CString m_strServerBuild;
    CString m_strServerBuildDate;
    CString m_strPellorLevel;
    // The analysis system that holds the partition data of the system; "" when none.
    virtual CString GetDefaultAnalysisSystem(const CString& system, const CString& systemKind)
    {
        (void)system, (void)systemKind;
        return CString();
    }
    // The partition's configuration summary in nmon header form, kept in a local copy that
    // refresh makes again; "" when it cannot be had (yet).
    virtual CString GetConfigurationSummary(BOOL refresh)
    {
        (void)refresh;
        return CString();
    }
    // A Pellor server's virtual fibre channel lines, sorted, kept in a local copy; "" on failure.
    virtual CString GetFibreChannelConfig(BOOL refresh)
    {
        (void)refresh;
        return CString();
    }
    // Asks modally, over the owner, for the host that holds the analysis tables of a console
    // (3) or Pellor (10) window; true once the choice is stored. Without the partition layer
    // nothing can be chosen.
    virtual bool AskAnalysisDatabase(HWND owner, int componentType)
    {
        (void)owner, (void)componentType;
        return false;
    }

protected:
    HWND m_hOwner;
    CString m_strSystem;
    int m_iConnectionKind;
    BOOL m_bSettingsFlag;
    int m_iShowMode = 0;
};

using ZebrunHelperFactory = std::function<std::unique_ptr<CZebrunHelper>(HWND owner, const CString& system,
                                                                         int connectionKind, BOOL settingsFlag)>;
// Empty removes the registered factory.
void SetZebrunHelperFactory(ZebrunHelperFactory factory);
// Null while no factory is registered.
std::unique_ptr<CZebrunHelper> CreateZebrunHelper(HWND owner, const CString& system, int connectionKind = -1,
                                                  BOOL settingsFlag = FALSE);

// Whether an SSH copy moved its files: TransferFilesSSH returns true once its batch has run,
// whatever its status line then says.
inline bool SshCopyMovedAll(bool returned, const CString& status)
{
    return returned && status.Find(" Transfer FAILED ") < 0;
}

// The folder into which the console-configuration capture has the output of its queued
// console commands stored, one file per command; "" otherwise. Any thread.
void SetConsoleCaptureFolder(const CString& folder);
CString GetConsoleCaptureFolder();
