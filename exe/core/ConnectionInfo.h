#pragma once
// The main window's per-system connection record and the request of one host sign-on,
// as the connection code of every subsystem reads them. Records are shared-owned: one
// that the main window drops stays valid for a holder until the holder lets it go.
#include "CString.h"
#include "FTPTransfer.h"
#include "FklHandleTable.h"
#include "Win32Types.h"

#include <memory>

struct ConnectionInfo
{
    CString m_strUserID;
    CString m_strPassword;  // memory only, never logged
    BYTE m_bCanceled = 0;
    BYTE m_bIsHalvos = 1;
    BYTE m_bTransferVerified = 0;
    CString m_strType;
    CString m_strSSHKeyFile;
    CString m_strRDBName;
    CString m_strASPGroup;
    // The file-transfer session, made by the first transfer test of the system.
    std::unique_ptr<CFTPTransfer> m_pTransferSession;
    FKLHANDLE m_hSystem = 0;
    BYTE m_bPrecreating = 0;
    HANDLE m_hSignonThread = nullptr;
};

using ConnectionInfoPtr = std::shared_ptr<ConnectionInfo>;

struct SignonParms
{
    CString m_strSystem;
    int m_iConnectionNumber = 0;
    CString m_strUserID;
    CString m_strPassword;
    BYTE m_bNeedPassword = 0;
    HWND m_hWndOwner = nullptr;
    HWND m_hWndCaller = nullptr;
    FKLHANDLE m_hSystem = 0;  // out: the signed-on system object
};
