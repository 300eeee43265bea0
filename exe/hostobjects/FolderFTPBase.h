#pragma once
// The base of a folder that stands for a directory or a file on a system reached by file
// transfer: the remote directory and name, and the transfer session of the system's connection
// record, which the record keeps and the folder only refers to.
#include "ConnectionInfo.h"
#include "Folder.h"

#include <vector>

class CFTPTransfer;

class CFolderFTPBase : public CFolder
{
    DECLARE_DYNAMIC(CFolderFTPBase)
public:
    // TRUE when the system's file-transfer connection is there; the folder then refers to its
    // session and keeps copies of the session's Internet and FTP connection handles.
    BOOL ConnectFTP();
    // Connects, then offers the remote files to the host's import dialog over the tree view the
    // folder is bound to, with the system type text of the folder's component document.
    void AnalyzeOnHalvos(const std::vector<CString>& files);
    // The directory text followed at once by the name text.
    CString GetFullPath() const;

    // The import dialog of a transfer session (registered at start): the partition-data import
    // dialog by its class name over the owner, then, after OK, the owner tree's root selected
    // and refreshed.
    static void ImportIntoHost(CWnd* owner, const CString& system, const std::vector<CString>& files,
                               const CString& systemType);

    CFTPTransfer* GetTransfer() const { return m_pTransfer; }
    HINTERNET GetInternetHandle() const { return m_hInternet; }
    HINTERNET GetConnectionHandle() const { return m_hConnection; }

protected:
    CFolderFTPBase(CFolder* parent, const CString& system, const CString& directory, const CString& name);

    CFTPTransfer* m_pTransfer = nullptr;
    CString m_strDirectory;
    CString m_strName;
    HINTERNET m_hInternet = nullptr;
    HINTERNET m_hConnection = nullptr;

private:
    // Holds the record whose session the folder refers to, so that the session outlives a
    // record the main window drops.
    ConnectionInfoPtr m_pConnectionRecord;
};
