#include "FolderDQFTPRoot.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FTPLister.h"
#include "FolderBaseLibraries.h"
#include "FolderBaseObjects.h"
#include "FolderDQDir.h"
#include "FolderDQIFSRoot.h"
#include "FolderTableSearch.h"
#include "FolderBaseLib.h"
#include "LinkSearch.h"
#include "PartitionMenuIds.h"
#include "VantrelComponentDoc.h"
#include "VantrelErrorDlg.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

IMPLEMENT_DYNAMIC(CFolderDQFTPRoot, CFolderDQRoot)

namespace
{
constexpr int kFtpErrorIcon = 4719;
} // namespace

CFolderDQFTPRoot::CFolderDQFTPRoot(CFolder* parent, const CString& name, int componentType)
    : CFolderDQRoot(parent, name, componentType)
{
    SetFolderType(kFolderType);
    m_strRootDir = name.IsEmpty() ? CString("/") : CVantrelPreferences::GetString(LinkSearchKeys::kPath, "/");
}

CFolderDQFTPRoot::~CFolderDQFTPRoot() = default;

UINT CFolderDQFTPRoot::GetMenuId()
{
    return PartitionMenuIds::kIfsRootMenu;
}

BOOL CFolderDQFTPRoot::BuildList()
{
    if (m_doc->IsHalvosSystem())
    {
        if (!IsNewClientAccessInstalled())
            return TRUE;
        if (!GetLibrary().IsEmpty())
        {
            AddChild(new CFolderBaseLib(this, GetLibrary(), CString()), -1);
            return TRUE;
        }
        AddChild(new CFolderDQIFSRoot(this, CString(), CString(), CString()), -1);
        AddChild(new CFolderBaseLibraries(this, m_strSystem), -1);
        AddChild(new CFolderBaseObjects(this, m_strSystem), -1);
        AddChild(new CFolderTableSearch(this), -1);
        return TRUE;
    }
    CVantrelAppWndLink* app = GetAppWnd();
    DWORD error = 0;
    CString details;
    const ConnectionInfoPtr record =
        app ? app->IsFTPConnectionAvailable(m_strSystem, FALSE, &error, details, -1, FALSE, TRUE) : nullptr;
    if (!record)
    {
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderDQFTPRoot::BuildList");
        CVantrelErrorDlg dialog("An FTP connection to system " + m_strSystem + " is not available.", details,
                                kFtpErrorIcon, dynamic_cast<CWnd*>(GetOwnerWindow()), m_strSystem, CString());
        dialog.DoModal();
        return FALSE;
    }
    m_strRootDir = CVantrelPreferences::GetString(LinkSearchKeys::kPath, "/");
    // An "Other" system has no SSH: its site lists over FTP.
    if (!m_ftpLister)
        m_ftpLister = std::make_unique<CFTPLister>();
    auto* site = new CFolderDQDir(this, CFolderDQCore::kFtpSiteType, CString(), m_ftpLister.get());
    site->SetPath(m_strRootDir, false);
    AddChild(site, -1);
    return TRUE;
}
