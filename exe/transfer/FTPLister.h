#pragma once
// One FTP conversation with a system for browsing its files: commands and their replies,
// the current directory, and directory listings turned into directory, link and file
// folders. Commands go over the WinINet connection of the system's transfer session
// (method 0) or through the secure helper program (methods 1 and 2); the SSH methods
// connect but every command fails. User-interface thread only.
#include "CString.h"
#include "ConnectionInfo.h"
#include "WinInet.h"

#include <vector>

class CFolder;

class CFTPLister
{
public:
    CFTPLister() = default;
    CFTPLister(const CFTPLister&) = delete;
    CFTPLister& operator=(const CFTPLister&) = delete;

    // Connects for the system and asks its type ("syst"); over WinINet also sets the name
    // and list formats. FALSE only when no connection could be made.
    BOOL Open(const CString& system, BOOL nonHost);
    // Takes the system's transfer session again (empty: the lister's own system); the
    // connected state.
    BOOL Connect(const CString& system = CString());
    // Changes to the directory; on a refusal the error text names the reply and the
    // current directory falls back to "/".
    BOOL ChangeDirectory(const CString& directory);
    // Sends one command; with data expected its data becomes the last data. Non-zero on
    // success.
    DWORD_PTR SendCommand(const CString& command, BOOL dataExpected);
    // Lists the path (over WinINet a last part without "/" is the name filter) into the
    // list, which is emptied first; the folders are made with the parent and belong to
    // the caller. FALSE when not connected, when the directory cannot be entered, or
    // without a list.
    BOOL ListDirectory(const CString& path, CFolder* parent, std::vector<CFolder*>* folders, CString filter);

    // The folders of a raw listing as ListDirectory makes them (the limit: at most limit + 1
    // lines; 0 takes all), listed from the directory.
    void MakeFolders(const CString& listing, const CString& directory, CFolder* parent, std::vector<CFolder*>& folders,
                     const CString& filter, int limit);

    const CString& GetSystemName() const { return m_strSystemName; }
    const CString& GetSystemType() const { return m_strSystemType; }
    BOOL IsConnected() const { return m_bConnected; }
    int GetTransferMethod() const { return m_iTransferMethod; }
    // The WinINet connection of the system's session (method 0 only; else null).
    HINTERNET GetConnection() const { return m_hConnection; }
    const CString& GetCurrentDirectory() const { return m_strCurrentDirectory; }
    const CString& GetLastCommand() const { return m_strLastCommand; }
    const CString& GetLastData() const { return m_strLastData; }
    const CString& GetReplyText() const { return m_strReplyText; }
    const CString& GetReplyCode() const { return m_strReplyCode; }
    const CString& GetErrorText() const { return m_strErrorText; }
    const std::vector<CString>& GetCommandsSent() const { return m_commands; }
    const std::vector<CString>& GetReplies() const { return m_replies; }

    // How long the helper may run before the user is asked whether to wait on.
    static constexpr int kHelperQuestionMs = 6000;

private:
    DWORD_PTR SendWinInet(const CString& command, BOOL dataExpected);
    DWORD_PTR SendThroughHelper(const CString& command);
    void ReadWinInetReply();
    void KeepReply(const CString& reply);

    CString m_strSystemName;
    CString m_strSystemType;
    BOOL m_bConnected = FALSE;
    std::vector<CString> m_commands;
    std::vector<CString> m_replies;
    int m_iTransferMethod = -1;
    HINTERNET m_hInternet = nullptr;
    HINTERNET m_hConnection = nullptr;
    CString m_strCurrentDirectory;
    CString m_strLastCommand;
    CString m_strLastData;
    CString m_strReplyText;
    CString m_strReplyCode;
    CString m_strErrorText;
    BOOL m_bNonHost = FALSE;
    // Keeps the system's record, and so its transfer session's handles, alive.
    ConnectionInfoPtr m_record;
};
