#pragma once
// The file-transfer session of one system, owned by the system's connection record:
// the system's transfer method and, for the FTP methods (plain FTP, FTP over TLS with
// passive or active data connections), one WinINet session and FTP connection that
// every transfer of the system uses. The main window's connection test sets it up;
// the transfer engine (registered through TransferEngineLink.h) runs the queued
// commands on it and the host-file readers use it. Not locked: the connection test serialises its set-up, and WinINet
// refuses a second call on a connection that is busy.
#include "CString.h"
#include "WinInet.h"

#include <vector>

class CWnd;
struct CommandInfo;

class CFTPTransfer
{
public:
    // Reads the system's method ("FTPMethod"; partition connections from the program's
    // own connection key).
    CFTPTransfer(const CString& system, BOOL partition);
    ~CFTPTransfer();
    CFTPTransfer(const CFTPTransfer&) = delete;
    CFTPTransfer& operator=(const CFTPTransfer&) = delete;

    const CString& GetSystem() const { return m_strSystem; }
    BOOL IsPartition() const { return m_bPartition; }
    int GetMethod() const { return m_iMethod; }
    int GetPort() const { return m_iPort; }

    // TRUE when the session is connected for that method.
    BOOL IsCreatedYet(int method) const;
    // Opens the WinINet session, closing any session before; FALSE with the last error.
    BOOL OpenSession();
    // Signs on to the system's FTP server for method 0, 1 or 2 (port 0: 21) in the open
    // session (it opens one when none is). The server is the system's address as the
    // client-access configuration names it, else the system name. FTP over TLS trusts
    // the certificates of the system's "SSLTrustedCertificates" file when one is set.
    // FALSE with the WinINet error as the last error; nothing stays open then.
    BOOL Connect(int method, int port, const CString& user, const CString& password);
    // The secure set-up of methods 1 and 2: connects, appending the attempt and, on
    // failure, its reason to the details; error is 0 or the WinINet error.
    BOOL TestSecureConnection(int method, int port, const CString& user, const CString& password, CString& details,
                              DWORD& error);
    // The liveness test of a connected session (the server's current folder); error is
    // 0 when it passed, 1 when it failed or there was nothing to test.
    BOOL TestConnection(int method, CString& details, DWORD& error);
    // The test of an existing connection through the transfer engine; without one the
    // liveness test above.
    BOOL CheckConnection(int method, CString& details, DWORD& error);
    // Makes sure the system's transfer session is connected (the main window's test,
    // interactive); FALSE when it could not be.
    BOOL EnsureConnected();
    // For method 0 both handles are set; for the others the connected flag.
    BOOL IsConnected(int method) const;
    // Forgets the handles without closing them (the connection test makes them again).
    void ClearHandles();
    // Closes the handles, so that the session can be set up again.
    void Close();
    // Records the outcome of a test that set up no FTP session.
    void SetConnected(BOOL connected, int method);
    // Takes the method the connection's settings now name: a session of another method is
    // closed, so that nothing goes on by the method the user changed away from.
    void UseMethod(int method);

    // The FTP connection, for FtpPutFile and the other WinINet calls; null while none.
    HINTERNET GetConnection() const { return m_hConnection; }
    HINTERNET GetSession() const { return m_hSession; }
    // Transfers through the connection; FALSE with the WinINet or Windows error.
    BOOL GetFile(const CString& remotePath, const CString& localPath, BOOL binary);
    BOOL PutFile(const CString& localPath, const CString& remotePath, BOOL binary);

    // Runs a queued command of the record through the transfer engine; 0 on success.
    // Without an engine only "get" (its remote path to its local path) and "put" run;
    // other verbs fail, logged.
    int RunCommand(CommandInfo* info);
    // The WinINet flags of RunCommand's transfers: reload plus binary or ASCII type.
    DWORD m_dwTransferFlags = INTERNET_FLAG_RELOAD | FTP_TRANSFER_TYPE_BINARY;
    // The window that owns the transfers (the active explorer tree as a queued command
    // starts): remembered with its handle while the handle is a window, else both cleared.
    void SetFrameWindow(CWnd* window, HWND handle);
    // The owner while its handle is still a window, else null.
    CWnd* GetOwnerWindow() const;
    // The owner window with its own handle; null forgets the owner.
    void SetMainFramePointer(CWnd* window);

    // Offers the remote files for import into host collections: while the owner window is
    // still a window, the registered import dialog opens over it with the system type text
    // (which tells the dialog whether the data lies on a host); nothing happens otherwise.
    void AnalyzeOnHalvos(const std::vector<CString>& files, const CString& systemType);
    // The status text the last operation left for its caller.
    CString m_strMessage;

    // The text of a file of the remote system, read through the system's method after
    // the main window's connection test; "" on failure, which is logged.
    CString ReadRemoteTextFile(const CString& remotePath);

    // What the engine keeps of the last command: the WinINet error of a failed transfer
    // and its text (both cleared as each command starts), and when it ran.
    DWORD m_dwLastError = 0;
    CString m_strLastErrorText;
    CString m_strLastUsed;
    // Attributes of downloaded files (normal).
    DWORD m_dwDownloadAttributes = FILE_ATTRIBUTE_NORMAL;
    // The save-file copy between two systems: the folder and name of the save file on
    // this system, the library on the other, and the other system's session. Nothing
    // fills them yet; the copy refuses to run while they are empty.
    CString m_strSourceFolder;
    CString m_strFileName;
    CString m_strTargetLibrary;
    HINTERNET m_hSecondSession = nullptr;
    HINTERNET m_hSecondConnection = nullptr;
    // The system the collection import creates its collection on ("": this system).
    CString m_strImportSystem;

private:
    // The SSH branch of the read: the helper copies the file to the working file.
    CString ReadRemoteTextFileSSH(CString remotePath, const CString& local, ULONGLONG started);

    CString m_strSystem;
    BOOL m_bPartition = FALSE;
    int m_iMethod = 0;
    int m_iPort = 0;
    int m_iConnectedMethod = -1;
    BOOL m_bConnected = FALSE;
    HINTERNET m_hSession = nullptr;
    HINTERNET m_hConnection = nullptr;
    CWnd* m_pFrameWnd = nullptr;
    HWND m_hFrameWnd = nullptr;
};
