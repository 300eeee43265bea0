#include "FolderFTPBase.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "FTPTransfer.h"
#include "FolderTreeView.h"
#include "SheetFactories.h"
#include "VantrelTreeView.h"

IMPLEMENT_DYNAMIC(CFolderFTPBase, CFolder)

CFolderFTPBase::CFolderFTPBase(CFolder* parent, const CString& system, const CString& directory, const CString& name)
    : CFolder(parent, system), m_strDirectory(directory), m_strName(name)
{
}

BOOL CFolderFTPBase::ConnectFTP()
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return FALSE;
    DWORD error = 0;
    CString details;
    const BOOL partition = GetDocument().IsHalvosSystem() ? FALSE : TRUE;
    const ConnectionInfoPtr record =
        app->IsFTPConnectionAvailable(GetSystem(), FALSE, &error, details, -1, FALSE, partition);
    if (!record || !record->m_pTransferSession)
        return FALSE;
    m_pConnectionRecord = record;
    m_pTransfer = record->m_pTransferSession.get();
    m_hInternet = m_pTransfer->GetSession();
    m_hConnection = m_pTransfer->GetConnection();
    return TRUE;
}

void CFolderFTPBase::AnalyzeOnHalvos(const std::vector<CString>& files)
{
    if (!ConnectFTP())
        return;
    IFolderTreeView* tree = GetTreeView();
    CWnd* owner = tree ? dynamic_cast<CWnd*>(tree->GetFolderViewWindow()) : nullptr;
    m_pTransfer->SetMainFramePointer(owner);
    m_pTransfer->m_strMessage.Empty();
    VANTREL_LOG(CString::Formatted("%d remote files to import", static_cast<int>(files.size())), LOG_DEBUG,
                "CFolderFTPBase::AnalyzeOnHalvos");
    m_pTransfer->AnalyzeOnHalvos(files, GetDocument().m_strSystemType);
}

CString CFolderFTPBase::GetFullPath() const
{
    return m_strDirectory + m_strName;
}

void CFolderFTPBase::ImportIntoHost(CWnd* owner, const CString& system, const std::vector<CString>& files,
                                    const CString& systemType)
{
    const TypedDialogFactory dialog = GetTypedDialogFactory("CVantrelImportFrestelDataDlg");
    if (!dialog)
    {
        VANTREL_LOG("The import dialog is not available", LOG_ERROR, "CFolderFTPBase::ImportIntoHost");
        return;
    }
    DialogRequest request;
    request.m_strSystem = system;
    request.m_files = files;
    request.m_strSourceKind = systemType;
    request.m_strSourceSystem = system;
    if (dialog(owner, request) != IDOK)
        return;
    if (auto* tree = dynamic_cast<CVantrelTreeView*>(owner))
        tree->SelectRootAndRefresh();
}
