#pragma once
// Packs the selected collections, monitors, libraries or files into a host save file
// (save mode), or sends them elsewhere (transfer mode). Only checks run while the dialog
// is open; the work itself is queued on the remote command queue, which the opener starts
// after OK.
#include "CComboBox.h"
#include "VantrelDlg.h"
#include "VirtualListCtrl.h"

#include <cstdint>
#include <vector>

class CFolder;
class CImageList;
class CVantrelRPC;
struct CollectionSaveItem;

// The maker's support servers, settings with these defaults.
constexpr const char* kPrefSupportFTPSServer = "SupportFTPSServer";
constexpr const char* kPrefSupportDropServer = "SupportDropServer";
constexpr const char* kDefaultSupportFTPSServer = "ftps.kvd-software.example";
constexpr const char* kDefaultSupportDropServer = "drop.kvd-software.example";

class CVantrelTransferCollectionDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelTransferCollectionDlg)
public:
    static constexpr UINT kTransferTemplate = 718;
    static constexpr UINT kSaveTemplate = 792;

    // mode non-zero: transfer; action 0 to 4, or -1 for the last one chosen.
    CVantrelTransferCollectionDlg(const CString& system, const std::vector<CFolder*>& folders, CImageList* images,
                                  CWnd* parent, int componentType, int mode, int action);

    // Opens the dialog modally for the tree's and the list's commands.
    static INT_PTR Run(const CString& system, const std::vector<CFolder*>& folders, CImageList* images, CWnd* parent,
                       int componentType, int mode, int action);

    // The system combo box's text before " -", trimmed and upper case.
    CString GetTargetSystemName();
    BOOL CheckConnection(const CString& system, BOOL transfer);
    BOOL CheckRemoteASPExists();
    // Queues the save of the items into m_strSaveLib/m_strSaveFile; in save mode it also
    // records the save in QUSRSYS/QAZKMSF1.
    BOOL BuildSaveFile();
    // The item as the save sees it (a monitor's run-file members read from the host).
    CollectionSaveItem SaveItemOf(CFolder* folder);
    // Action 1: the selection into a library of the target host, as a save file the source
    // sends by FTP and the target restores; nonzero when queued.
    int FTPCollectionToLib();
    // Actions 0, 2, 3 and 4 of a host's data: to the PC, an FTP server or support.
    int FTPCollectionToRmtPath();
    // The support-tools upload command of one item ("" for a host object that is no save file).
    CString SupportUploadCommand(CFolder* folder);
    // The server library's FTP command for the source to run (empty when a value cannot
    // be sent); with queue, also queued for the source.
    CString BuildFTPFileCommand(const CString& remoteSystem, const CString& localFile, const CString& remoteFile,
                                const CString& user, const CString& password, BOOL queue);
    // Save mode on a partition: its files and directories into the tar file m_strSaveLib.
    BOOL BuildTarFile();
    // A virtual I/O server's files: action 0 downloads them, the others have the partition's
    // ftp client send them. Nonzero when queued.
    int TransferPartitionFiles();
    // Action 0 for a partition's files: each downloaded to the PC. Nonzero when queued.
    int DownloadPartitionFiles();
    // Adds a warning when the target's ASP is within 5 points of its threshold.
    void CheckASPUsage(const CString& targetSystem, const CString& asp);

    std::vector<CFolder*> m_vecFolders;
    CImageList* m_pImages;
    CVirtualListCtrl m_listCtrl;
    CComboBox m_cbSystems;
    BOOL m_bTransferMode;
    BOOL m_bHostSource = FALSE;
    BOOL m_bSaveFiles = FALSE;
    BOOL m_bLibraries = FALSE;
    BOOL m_bFiles = FALSE;
    CString m_strPlatform;
    int m_iAction;
    int m_iComponentType;
    CString m_strTargetSystem;
    CString m_strFTPServer;
    CString m_strPath;
    CString m_strUser;
    CString m_strPassword;
    CString m_strTargetLib;
    CString m_strTargetASP;
    CString m_strCaseNumber;
    CString m_strSupportID;
    // Kept in memory only; the store holds it sealed.
    CString m_strSupportPassword;
    int m_bIncludeAll = FALSE;
    int m_iCmdPrompt;
    int m_iPause;
    int m_iOpenFiles;
    int m_iExplorer;
    CString m_strRmtPort;
    CString m_strRmtConn;
    CString m_strSaveLib;
    CString m_strSaveFile;
    CString m_strRelease;
    CString m_strDataCompression;
    CString m_strZGType;
    int m_bUseQZGTOOLS;
    int m_bClearRemoteLib = 0;
    int m_bCreateSubDir;
    CString m_strAppID;
    int m_iFTPMethod;
    CString m_strSourceVRM;
    CString m_strSavedLib;
    CString m_strWarnings;
    // What this dialog's operation queued, taken back when the user stops at the warnings.
    std::vector<std::uint64_t> m_vecQueued;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnOK() override;
    void OnActionChanged();
    void OnIncludeAllChanged();
    void OnBrowsePath();
    void OnBrowseRemoteASP();
    // The preferences sheet on its support-upload page; its values come back here.
    void OnSupportPreferences();
    // The FTP server's name replaced by the address it answers on.
    void OnResolveServerAddress();
    DECLARE_MESSAGE_MAP()

private:
    void WorkOutKinds();
    void FillItems();
    void Show(int id, bool shown);
    CString PathKey() const;
    // The first failing check's message (empty: silent), or FALSE when all pass.
    BOOL FailsChecks(CString& message);
    void SavePreferences();
    BOOL Dispatch();
    // QUSRSYS/QAZKMSF1, copied from the server library when the host has none.
    BOOL EnsureRecordTable();
    BOOL RecordSave(const CString& command);
    // Queues for the system and keeps the entry's id.
    void Queue(const CString& system, const CString& command, const CString& message);
    // The FTP test's failure with its host messages and the FTP log, into the warnings.
    void AddFTPFailure(CVantrelRPC* session);
    // The warnings, when there are any, for the user to go on or stop; a stop takes back
    // what was queued. FALSE when the user stopped.
    BOOL ConfirmWarnings();
    // The library saved through the save file library/file on the source, queued.
    // File Explorer on the folder once the queue gets there: the queue opens the record's local path.
    void QueueExplorer(const CString& folder);
    void QueueLibrarySave(const CString& library, const CString& saveLibrary, const CString& saveFile,
                          const CString& readyMessage);
    int DownloadToPC();
    int UploadToServer();
};
