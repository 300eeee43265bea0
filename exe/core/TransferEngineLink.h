#pragma once
// The transfer engine as the system's transfer session reaches it: the queued commands
// of the remote command queue and the test of an existing connection. The transfer
// subsystem registers its engine at start; without one the session runs plain "get"
// and "put" only.
#include "CString.h"
#include "Win32Types.h"

class CFTPTransfer;
struct CommandInfo;

class ITransferEngine
{
public:
    virtual ~ITransferEngine() = default;
    // Runs one command of the queue for the session's system; 0 on success, the outcome
    // in the record's status text.
    virtual int RunCommand(CFTPTransfer& transfer, CommandInfo& info) = 0;
    // Tests the session's existing connection for the method; the error code is 0 when
    // it passed, 1 when it failed, 70004/70005 for the SSH methods and 70000 for a method
    // without transfer.
    virtual BOOL CheckConnection(CFTPTransfer& transfer, int method, CString& details, DWORD& error) = 0;
    // Makes sure the session is connected through the main window's test.
    virtual BOOL EnsureConnected(CFTPTransfer& transfer) = 0;
    // The secure methods' check of the system: TRUE when it can be reached by FTP over
    // TLS; with keepRunning the check stays signed on for later transfers. The attempt and
    // any failure go into the log.
    virtual BOOL IsSecureFTPConnectionAvailable(CFTPTransfer& transfer, CString& log, BOOL verbose,
                                                BOOL keepRunning) = 0;
    // One secure download to the local file; FALSE with the reason in the log.
    virtual BOOL DownloadSecure(CFTPTransfer& transfer, const CString& remote, const CString& local, BOOL binary,
                                CString& log) = 0;
};

// Any thread; null forgets the registered engine.
void RegisterTransferEngine(ITransferEngine* engine);
ITransferEngine* GetTransferEngine();
