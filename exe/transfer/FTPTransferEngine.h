#pragma once
// The transfer engine: the queued commands of one system's transfer session (downloads
// and uploads by the system's method, the raw FTP command, opening files, folders and
// libraries, the collection import and the spooled-file opener) and the test of an
// existing connection.
#include "TransferEngineLink.h"

#include "CString.h"
#include "Win32Types.h"

struct CommandInfo;

class CFTPTransferEngine : public ITransferEngine
{
public:
    int RunCommand(CFTPTransfer& transfer, CommandInfo& info) override;
    BOOL CheckConnection(CFTPTransfer& transfer, int method, CString& details, DWORD& error) override;
    BOOL EnsureConnected(CFTPTransfer& transfer) override;
    BOOL IsSecureFTPConnectionAvailable(CFTPTransfer& transfer, CString& log, BOOL verbose, BOOL keepRunning) override;
    BOOL DownloadSecure(CFTPTransfer& transfer, const CString& remote, const CString& local, BOOL binary,
                        CString& log) override;

    static void Install();
    static void Uninstall();

    // The spooled file of the product's output queue named by "opensplf <name> <user
    // data>" copied on the host to a stream file (PDF from release 7.1, else text), then
    // downloaded and opened, as three queued commands; 0 when they were queued.
    static int OpenSpooledFile(CFTPTransfer& transfer, CommandInfo& info);

private:
    struct Command;
    static int Download(Command& command);
    static int Upload(Command& command);
    static int DownloadWinInet(Command& command);
    static int UploadWinInet(Command& command);
    static int TransferSecure(Command& command, bool download);
    static int TransferSSH(Command& command, bool download);
    static int DownloadSQL(Command& command);
    static int CopySaveFileBetweenSystems(Command& command);
    static int SendRawCommand(Command& command);
    static int OpenLibrary(Command& command);
    static int OpenTarget(Command& command);
    static int ImportNmonData(Command& command, const CString& parameters);
};
