#pragma once
// Everything one installer run needs to know: the client folder, the systems and
// components, how save files travel, the server's job queue and subsystem, and the run's
// limits. Built from the preference store; the persistent part is written back when the
// record goes, so the next run starts with this run's values. Folder settings keep their
// Windows texts and are mapped where a folder is used.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CWnd;

class CWizardData
{
public:
    CWizardData();
    ~CWizardData();
    CWizardData(const CWizardData&) = delete;
    CWizardData& operator=(const CWizardData&) = delete;

    // The protocol flags of the SSL protocol's exact name as decimal text, "0" for any other.
    CString GetSSLProtocolValue() const;

    int m_nRunMode = 0;
    // 0 server and client, 1 server only, 2 client only.
    int m_nInstallType = 0;
    CString m_strTransferMethod;
    CString m_strTransferPort;
    CString m_strSSLProtocol;
    CString m_strPuttyDir;
    CString m_strSSHKeyFile;
    CString m_strDownloadUser;
    int m_bUseDefaultSettings = 1;
    CString m_strClientDir;
    CString m_strAppDataDir;
    int m_bCreateShortcuts = 1;
    CString m_strUser;
    CString m_strPassword;
    CString m_strVKQueueName;
    CString m_strVKQueueLib;
    CString m_strVKSubsystemName;
    CString m_strVKSubsystemLib;
    CString m_strVKSubsystemPool;
    int m_bCreateUserProfile = 0;
    int m_nInstallFrom = 1;
    CString m_strInstallFromPath;
    int m_bIgnoreRestoreErrors = 0;
    CString m_strLogDir;
    // Kept as text; judged where the run uses it.
    CString m_strMaxThreads;
    int m_bRemoveLibsAboveQSYS = 0;
    CString m_strASPLimit;
    CString m_strIASPDevice;
    int m_bSkipValidation = 0;
    // Always 1 at the start of a run; saved at the end.
    int m_bClearLibraries = 1;
    int m_bAdvanced = 0;
    std::vector<CString> m_vecSystems;
    std::vector<CString> m_vecComponents;
    std::vector<CString> m_vecAvailableImages;
    // The saved InstallRemoveLibsAboveQSYS at start; never written back.
    int m_bRemoveLibsAboveQSYSInitial = 0;
    int m_bInstallSupportTools = 0;
    // Filled from the install image by the Welcome page; never saved.
    CString m_strBuildText;
    CString m_strBuildDate;
    CString m_strSetupInfoLine;
};

// The transfer method's name by index (0 to 5), "" for any other.
CString GetInstallTransferMethodName(int index);
// TRUE when the folder (trailing blanks dropped, mapped) exists or was made. Asked, the
// question goes through the installer's message box, which answers OK; a folder that
// still is not there is then reported and FALSE. Not asked, TRUE whatever came of it.
BOOL EnsureDirectoryExists(const CString& path, BOOL ask);
// The folder the user picks in the folder dialog, starting at the initial folder with a
// trailing separator; "" when cancelled or not a folder of the file system.
CString BrowseForFolder(CWnd* owner, const CString& initialFolder, const CString& title);
